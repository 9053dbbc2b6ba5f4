#include "YVAuthReportConfigAdd.h"

#include "AuthUiResource.h"

#include <QCoreApplication>

YVQLinkEditorSpec YVAuthReportConfigAdd::spec()
{
    YVQLinkEditorSpec s;
    s.context = "YVAuthReportConfigAdd";
    s.module = QStringLiteral("auth");
    s.title = QT_TRANSLATE_NOOP("YVAuthReportConfigAdd", "Edit User Report Item");
    s.ownerLabel = QT_TRANSLATE_NOOP("YVAuthReportConfigAdd", "User Name");
    s.hint = true;
    s.view = YVQLinkEditorSpec::CheckTree;
    s.propagation = YVQLinkEditorSpec::ToDescendantsAndAncestors;
    s.linksRequest = QStringLiteral("YVAuthReportConfigAdd_GetChildList");
    s.ownerParam = QStringLiteral("roleNo");
    s.linksListKey = QStringLiteral("authRoleUiResourceList");
    s.linkItemKey = QStringLiteral("stdNo");
    s.linkNumber = QStringLiteral("roleUiNo");
    s.candidatesRequest = QStringLiteral("YVAuthReportConfigAdd_GetAllList");
    s.candidatesListKey = QStringLiteral("authUiResourceList");
    s.prototype = [] {
        AuthUiResource *node = new AuthUiResource;
        node->setKeyProperty(QStringLiteral("stdNo"));
        node->setCheckableProperty(QStringLiteral("stdNo"));
        node->setShowProperties({QStringLiteral("stdNo")});
        return node;
    };
    s.addRequest = QStringLiteral("YVAuthReportConfigAdd_AddAuthReport");
    s.addOwnerParam = QStringLiteral("TDto.roleNo");
    s.addItemParam = QStringLiteral("TDto.stdNo");
    s.deleteRequest = QStringLiteral("YVAuthReportConfigAdd_DelAuthReport");
    s.deleteParam = QStringLiteral("roleUiNo");
    s.nothingChanged = QT_TRANSLATE_NOOP("YVAuthReportConfigAdd", "You didn't config a user resource, it is no needed to save.");
    s.added = QT_TRANSLATE_NOOP("YVAuthReportConfigAdd", "Role report configure information has been added successfully.");
    s.deleted = QT_TRANSLATE_NOOP("YVAuthReportConfigAdd", "Role report configue information has been deleted successfully.");
    return s;
}

YVAuthReportConfigAdd::YVAuthReportConfigAdd(YVQAppWinBase *owner, QWidget *parent, const QString &roleNo, const QString &roleName)
    : YVQLinkEditor(owner, parent, roleNo, roleName, spec())
{
    connect(this, &YVQLinkEditor::updatedSignal, this, &YVAuthReportConfigAdd::authReportConfigSignal);
}
