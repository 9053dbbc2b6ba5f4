/*
 * Describes and opens the editor that ties authorities to one role, as a table with tick boxes.
 * spec() names the requests for the present links, for the candidates, and for adding and
 * deleting; the base editor is constructed from it with the role's number and name.
 * YVAuthRoleAuthList creates it from its editor function, and an update comes back out as
 * roleAuthUpdatedSignal.
 */
#include "YVAuthRoleAuthUpdateList.h"

#include "AuthAuthority.h"

#include <QCoreApplication>

YVQLinkEditorSpec YVAuthRoleAuthUpdateList::spec()
{
    YVQLinkEditorSpec s;
    s.context = "YVAuthRoleAuthUpdateList";
    s.module = QStringLiteral("auth");
    s.title = QT_TRANSLATE_NOOP("YVAuthRoleAuthUpdateList", "Edit Role Auth");
    s.ownerLabel = QT_TRANSLATE_NOOP("YVAuthRoleAuthUpdateList", "Role Name");
    s.view = YVQLinkEditorSpec::CheckTable;
    s.size = QSize(350, 600);
    s.linksRequest = QStringLiteral("YVAuthRoleAuthUpdateList_GetChildAuthList");
    s.ownerParam = QStringLiteral("roleNo");
    s.linksListKey = QStringLiteral("authRoleAuthList");
    // authNo joins a link to its candidate, so it must be the key property of the prototype below
    // too. roleAuthNo numbers the link itself and is what a delete sends.
    s.linkItemKey = QStringLiteral("authNo");
    s.linkNumber = QStringLiteral("roleAuthNo");
    s.candidatesRequest = QStringLiteral("YVAuthRoleAuthUpdateList_GetAllAuthList");
    s.candidatesListKey = QStringLiteral("authAuthorityList");
    // Returns a new object on each call. The shown properties and the aliases list the same three
    // names; a column added to one needs an entry in the other to get a heading.
    s.prototype = [] {
        AuthAuthority *auth = new AuthAuthority;
        auth->setKeyProperty(QStringLiteral("authNo"));
        auth->setCheckableProperty(QStringLiteral("authNo"));
        auth->setShowProperties({QStringLiteral("authNo"), QStringLiteral("authName"), QStringLiteral("authNameEn")});
        auth->setPropertyAlias({{QStringLiteral("authNo"), YVAuthRoleAuthUpdateList::tr("Auth. Number")},
                                {QStringLiteral("authName"), YVAuthRoleAuthUpdateList::tr("Auth. Chinese Name")},
                                {QStringLiteral("authNameEn"), YVAuthRoleAuthUpdateList::tr("Auth. English Name")}});
        return auth;
    };
    s.addRequest = QStringLiteral("YVAuthRoleAuthUpdateList_AddRoleAuth");
    // An add carries the pair of role and authority, with no link number, while a delete needs
    // only the link number.
    s.addOwnerParam = QStringLiteral("TDto.roleNo");
    s.addItemParam = QStringLiteral("TDto.authNo");
    s.deleteRequest = QStringLiteral("YVAuthRoleAuthUpdateList_DelRoleAuth");
    s.deleteParam = QStringLiteral("roleAuthNo");
    s.nothingChanged = QT_TRANSLATE_NOOP("YVAuthRoleAuthUpdateList", "You didn't config a user resource, it is no needed to save.");
    s.added = QT_TRANSLATE_NOOP("YVAuthRoleAuthUpdateList", "A role auth has been edited successfully.");
    // Add and delete share one message; the copy works only after s.added is set.
    s.deleted = s.added;
    return s;
}

YVAuthRoleAuthUpdateList::YVAuthRoleAuthUpdateList(YVQAppWinBase *owner, QWidget *parent, const QString &roleNo, const QString &roleName)
    : YVQLinkEditor(owner, parent, roleNo, roleName, spec())
{
    // One signal is connected straight to another, so the class's own signal goes out whenever the
    // base emits its update, with no slot between.
    connect(this, &YVQLinkEditor::updatedSignal, this, &YVAuthRoleAuthUpdateList::roleAuthUpdatedSignal);
}
