/*
 * Fills in a link editor that ticks and unticks the roles of one user. The spec names the server
 * requests, the parameter names and the texts, and the constructor hands it to YVQLinkEditor
 * together with the login name. The base's update signal is then passed on under the name used by
 * this class.
 */
#include "YVAuthUserRoleUpdateList.h"

#include "AuthRole.h"
#include "YVAuthLoginName.h"

#include <QCoreApplication>

YVQLinkEditorSpec YVAuthUserRoleUpdateList::spec()
{
    YVQLinkEditorSpec s;
    // Qt finds a translation by context and source text, so this string has to equal the first
    // argument of the QT_TRANSLATE_NOOP calls below, which only mark the texts.
    s.context = "YVAuthUserRoleUpdateList";
    s.module = QStringLiteral("auth");
    s.title = QT_TRANSLATE_NOOP("YVAuthUserRoleUpdateList", "Edit User Role");
    s.ownerLabel = QT_TRANSLATE_NOOP("YVAuthUserRoleUpdateList", "User ID");
    s.view = YVQLinkEditorSpec::CheckTable;
    s.linksRequest = QStringLiteral("YVAuthUserRoleUpdateList_GetChildList");
    s.ownerParam = QStringLiteral("loginName");
    s.linksListKey = QStringLiteral("authUserRoleDetailList");
    s.linkItemKey = QStringLiteral("roleNo");
    s.linkNumber = QStringLiteral("empRoleNo");
    s.candidatesRequest = QStringLiteral("YVAuthUserRoleUpdateList_GetAllList");
    s.candidatesListKey = QStringLiteral("authRoleList");
    // Each call makes a new AuthRole. Its tr() captions are looked up at that moment, not when the
    // spec is built.
    s.prototype = [] {
        AuthRole *role = new AuthRole;
        role->setKeyProperty(QStringLiteral("roleNo"));
        role->setCheckableProperty(QStringLiteral("roleNo"));
        role->setShowProperties({QStringLiteral("roleNo"), QStringLiteral("roleName"), QStringLiteral("roleNameEn")});
        role->setPropertyAlias({{QStringLiteral("roleNo"), YVAuthUserRoleUpdateList::tr("Role Number")},
                                {QStringLiteral("roleName"), YVAuthUserRoleUpdateList::tr("Role Name")},
                                {QStringLiteral("roleNameEn"), YVAuthUserRoleUpdateList::tr("Role English Name")}});
        return role;
    };
    s.addRequest = QStringLiteral("YVAuthUserRoleUpdateList_AddUserRole");
    s.addOwnerParam = QStringLiteral("TDto.loginName");
    s.addItemParam = QStringLiteral("TDto.roleNo");
    s.deleteRequest = QStringLiteral("YVAuthUserRoleUpdateList_DelUserRole");
    // An add names the pair loginName and roleNo, but a delete names only empRoleNo, the same
    // property that linkNumber reads from an existing link.
    s.deleteParam = QStringLiteral("empRoleNo");
    s.nothingChanged = QT_TRANSLATE_NOOP("YVAuthUserRoleUpdateList", "You didn't config a user resource, it is no needed to save.");
    s.added = QT_TRANSLATE_NOOP("YVAuthUserRoleUpdateList", "A piece of user role information  has been edited successfully.");
    s.deleted = s.added;
    return s;
}

// The raw login name is the owner key, while YVAuthLoginName::shown() supplies only the text to
// display.
YVAuthUserRoleUpdateList::YVAuthUserRoleUpdateList(YVQAppWinBase *owner, QWidget *parent, const QString &loginName)
    : YVQLinkEditor(owner, parent, loginName, YVAuthLoginName::shown(loginName), spec())
{
    connect(this, &YVQLinkEditor::updatedSignal, this, &YVAuthUserRoleUpdateList::userRoleUpdatedSignal);
}
