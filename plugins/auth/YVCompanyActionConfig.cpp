#include "YVCompanyActionConfig.h"

#include "AuthUiResource.h"

#include <QCoreApplication>

YVQLinkEditorSpec YVCompanyActionConfig::spec()
{
    YVQLinkEditorSpec s;
    s.context = "YVCompanyActionConfig";
    s.module = QStringLiteral("auth");
    s.title = QT_TRANSLATE_NOOP("YVCompanyActionConfig", "Edit Company Action Resource");
    s.ownerLabel = QT_TRANSLATE_NOOP("YVCompanyActionConfig", "Company Name");
    s.view = YVQLinkEditorSpec::CheckTree;
    s.propagation = YVQLinkEditorSpec::ToDescendantsAndAncestors;
    s.linksRequest = QStringLiteral("YVCompanyActionConfig_GetChildList");
    s.ownerParam = QStringLiteral("companyNo");
    s.linksListKey = QStringLiteral("authCompanyUiResourceList");
    s.linkItemKey = QStringLiteral("stdNo");
    s.linkNumber = QStringLiteral("companyUiNo");
    s.candidatesRequest = QStringLiteral("YVCompanyResourceConfig_GetAllList");
    s.candidatesParams = {{QStringLiteral("stdRootNo"), QStringLiteral("200000")}};
    s.candidatesListKey = QStringLiteral("authUiResourceList");
    s.prototype = [] {
        AuthUiResource *node = new AuthUiResource;
        node->setKeyProperty(QStringLiteral("stdNo"));
        node->setCheckableProperty(QStringLiteral("stdNo"));
        node->setShowProperties({QStringLiteral("stdNo")});
        return node;
    };
    s.addRequest = QStringLiteral("YVCompanyResourceConfig_AddAuthRes");
    s.addOwnerParam = QStringLiteral("TDto.companyNo");
    s.addItemParam = QStringLiteral("TDto.stdNo");
    s.deleteRequest = QStringLiteral("YVCompanyResourceConfig_DelAuthRes");
    s.deleteParam = QStringLiteral("companyUiNo");
    s.nothingChanged = QT_TRANSLATE_NOOP("YVCompanyActionConfig", "You didn't config a user resource, it is no needed to save.");
    s.added = QT_TRANSLATE_NOOP("YVCompanyActionConfig", "A company action resource has been edited successfully.");
    s.deleted = s.added;
    return s;
}

YVCompanyActionConfig::YVCompanyActionConfig(YVQAppWinBase *owner, QWidget *parent, const QString &companyNo, const QString &companyName)
    : YVQLinkEditor(owner, parent, companyNo, companyName, spec())
{
    connect(this, &YVQLinkEditor::updatedSignal, this, &YVCompanyActionConfig::comActionUpdatedSignal);
}
