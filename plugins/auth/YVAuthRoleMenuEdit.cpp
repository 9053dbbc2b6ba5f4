#include "YVAuthRoleMenuEdit.h"

#include "AuthUiResource.h"

#include <QCoreApplication>

YVQLinkEditorSpec YVAuthRoleMenuEdit::spec()
{
    YVQLinkEditorSpec s;
    s.context = "YVAuthRoleMenuEdit";
    s.module = QStringLiteral("auth");
    s.title = QT_TRANSLATE_NOOP("YVAuthRoleMenuEdit", "Edit Role Menu Item");
    s.ownerLabel = QT_TRANSLATE_NOOP("YVAuthRoleMenuEdit", "User Name");
    s.hint = true;
    s.view = YVQLinkEditorSpec::CheckTree;
    s.propagation = YVQLinkEditorSpec::ToDescendantsAndAncestors;
    s.linksRequest = QStringLiteral("YVAuthRoleMenuEdit_GetChildList");
    s.ownerParam = QStringLiteral("roleNo");
    s.linksListKey = QStringLiteral("authRoleUiResourceList");
    s.linkItemKey = QStringLiteral("stdNo");
    s.linkNumber = QStringLiteral("roleUiNo");
    s.candidatesRequest = QStringLiteral("YVAuthRoleMenuEdit_GetAllList");
    s.candidatesListKey = QStringLiteral("authUiResourceList");
    s.prototype = [] {
        AuthUiResource *node = new AuthUiResource;
        node->setKeyProperty(QStringLiteral("stdNo"));
        node->setCheckableProperty(QStringLiteral("stdNo"));
        node->setShowProperties({QStringLiteral("stdNo")});
        return node;
    };
    s.addRequest = QStringLiteral("YVAuthRoleMenuEdit_AddAuthResource");
    s.addOwnerParam = QStringLiteral("TDto.roleNo");
    s.addItemParam = QStringLiteral("TDto.stdNo");
    s.deleteRequest = QStringLiteral("YVAuthRoleMenuEdit_DelAuthResource");
    s.deleteParam = QStringLiteral("roleUiNo");
    s.nothingChanged = QT_TRANSLATE_NOOP("YVAuthRoleMenuEdit", "You didn't config a user resource, it is no needed to save.");
    s.added = QT_TRANSLATE_NOOP("YVAuthRoleMenuEdit", "Role Menu information has been edited successfully.");
    s.deleted = QT_TRANSLATE_NOOP("YVAuthRoleMenuEdit", "Role Menu information has been edited successfully.");
    return s;
}

YVAuthRoleMenuEdit::YVAuthRoleMenuEdit(YVQAppWinBase *owner, QWidget *parent, const QString &roleNo, const QString &roleName)
    : YVQLinkEditor(owner, parent, roleNo, roleName, spec())
{
    connect(this, &YVQLinkEditor::updatedSignal, this, &YVAuthRoleMenuEdit::authRoleMenuEditSignal);
}
