/*
 * Builds the specs of the link editors that show the resource tree. A shared helper fills in what
 * both kinds have in common: the view, the node prototype, the node key and the messages.
 * company() and role() then add what depends on the owner: its parameter, the list its links
 * arrive in, and the requests that add and delete. Nothing is sent from here; each call returns a
 * spec by value for an editor to be constructed with.
 */
#include "YVAuthResourceTree.h"

#include "AuthUiResource.h"

namespace {

// What every editor of the tree shares: a check tree of the nodes by their number, a tick
// reaching the node's descendants and ancestors.
YVQLinkEditorSpec tree(const char *context, const YVAuthResourceTree::Texts &texts)
{
    // The context doubles as the request prefix: "YVAuthRoleMenuEdit" yields
    // "YVAuthRoleMenuEdit_GetChildList". Renaming an editor class therefore also changes the
    // request name.
    const QString name = QLatin1String(context);
    YVQLinkEditorSpec s;
    s.context = context;
    s.module = QStringLiteral("auth");
    s.title = QString::fromUtf8(texts.title);
    s.ownerLabel = QString::fromUtf8(texts.ownerLabel);
    s.view = YVQLinkEditorSpec::CheckTree;
    s.propagation = YVQLinkEditorSpec::ToDescendantsAndAncestors;
    s.linksRequest = name + QStringLiteral("_GetChildList");
    s.linkItemKey = QStringLiteral("stdNo");
    s.candidatesListKey = QStringLiteral("authUiResourceList");
    // Each call makes a fresh node, with stdNo as key, tick property and shown column alike, the
    // same name linkItemKey uses for a link's node.
    s.prototype = [] {
        AuthUiResource *node = new AuthUiResource;
        node->setKeyProperty(QStringLiteral("stdNo"));
        node->setCheckableProperty(QStringLiteral("stdNo"));
        node->setShowProperties({QStringLiteral("stdNo")});
        return node;
    };
    s.addItemParam = QStringLiteral("TDto.stdNo");
    s.nothingChanged = QString::fromUtf8(texts.nothingChanged);
    s.added = QString::fromUtf8(texts.added);
    // Aggregate initialisation with four texts leaves deleted null, and the added text then serves
    // for both messages.
    s.deleted = QString::fromUtf8(texts.deleted ? texts.deleted : texts.added);
    return s;
}

} // namespace

YVQLinkEditorSpec YVAuthResourceTree::company(const char *context, const Texts &texts, const char *rootNo)
{
    // Only the child list request follows the context here; the other three names are fixed, and
    // rootNo limits the candidates.
    YVQLinkEditorSpec s = tree(context, texts);
    s.ownerParam = QStringLiteral("companyNo");
    s.linksListKey = QStringLiteral("authCompanyUiResourceList");
    s.linkNumber = QStringLiteral("companyUiNo");
    s.candidatesRequest = QStringLiteral("YVCompanyResourceConfig_GetAllList");
    s.candidatesParams = {{QStringLiteral("stdRootNo"), QLatin1String(rootNo)}};
    s.addRequest = QStringLiteral("YVCompanyResourceConfig_AddAuthRes");
    s.addOwnerParam = QStringLiteral("TDto.companyNo");
    // Adding names the owner and the node, whereas deleting names the link itself by companyUiNo,
    // the same property as linkNumber.
    s.deleteRequest = QStringLiteral("YVCompanyResourceConfig_DelAuthRes");
    s.deleteParam = QStringLiteral("companyUiNo");
    return s;
}

YVQLinkEditorSpec YVAuthResourceTree::role(const char *context, const Texts &texts, const char *saveName)
{
    const QString name = QLatin1String(context);
    YVQLinkEditorSpec s = tree(context, texts);
    s.hint = true;
    s.ownerParam = QStringLiteral("roleNo");
    s.linksListKey = QStringLiteral("authRoleUiResourceList");
    s.linkNumber = QStringLiteral("roleUiNo");
    s.candidatesRequest = name + QStringLiteral("_GetAllList");
    // With the context "YVAuthRoleMenuEdit" and saveName "AuthResource" this gives
    // "YVAuthRoleMenuEdit_AddAuthResource", and below "YVAuthRoleMenuEdit_DelAuthResource".
    s.addRequest = name + QStringLiteral("_Add") + QLatin1String(saveName);
    s.addOwnerParam = QStringLiteral("TDto.roleNo");
    s.deleteRequest = name + QStringLiteral("_Del") + QLatin1String(saveName);
    s.deleteParam = QStringLiteral("roleUiNo");
    return s;
}
