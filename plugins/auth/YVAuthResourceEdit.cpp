#include "YVAuthResourceEdit.h"

#include "AuthUiResource.h"

#include <QCoreApplication>

YVQLinkEditorSpec YVAuthResourceEdit::spec()
{
    YVQLinkEditorSpec s;
    s.context = "YVAuthResourceEdit";
    s.module = QStringLiteral("auth");
    s.title = QT_TRANSLATE_NOOP("YVAuthResourceEdit", "Edit User Resource Item");
    s.ownerLabel = QT_TRANSLATE_NOOP("YVAuthResourceEdit", "User Name");
    s.hint = true;
    s.view = YVQLinkEditorSpec::CheckTree;
    s.propagation = YVQLinkEditorSpec::ToDescendantsAndAncestors;
    s.linksRequest = QStringLiteral("YVAuthResourceEdit_GetChildList");
    s.ownerParam = QStringLiteral("roleNo");
    s.linksListKey = QStringLiteral("authRoleUiResourceList");
    s.linkItemKey = QStringLiteral("stdNo");
    s.linkNumber = QStringLiteral("roleUiNo");
    s.candidatesRequest = QStringLiteral("YVAuthResourceEdit_GetAllList");
    s.candidatesListKey = QStringLiteral("authUiResourceList");
    s.prototype = [] {
        AuthUiResource *node = new AuthUiResource;
        node->setKeyProperty(QStringLiteral("stdNo"));
        node->setCheckableProperty(QStringLiteral("stdNo"));
        node->setShowProperties({QStringLiteral("stdNo")});
        return node;
    };
    s.addRequest = QStringLiteral("YVAuthResourceEdit_AddAuthResource");
    s.addOwnerParam = QStringLiteral("TDto.roleNo");
    s.addItemParam = QStringLiteral("TDto.stdNo");
    s.deleteRequest = QStringLiteral("YVAuthResourceEdit_DelAuthResource");
    s.deleteParam = QStringLiteral("roleUiNo");
    s.nothingChanged = QT_TRANSLATE_NOOP("YVAuthResourceEdit", "You didn't config a user resource, it is no needed to save.");
    s.added = QT_TRANSLATE_NOOP("YVAuthResourceEdit", "Role resource information has been added successfully.");
    s.deleted = QT_TRANSLATE_NOOP("YVAuthResourceEdit", "Role resource information has been deleted successfully.");
    return s;
}

YVAuthResourceEdit::YVAuthResourceEdit(YVQAppWinBase *owner, QWidget *parent, const QString &roleNo, const QString &roleName)
    : YVQLinkEditor(owner, parent, roleNo, roleName, spec())
{
    connect(this, &YVQLinkEditor::updatedSignal, this, &YVAuthResourceEdit::authResourceEditSignal);
}
