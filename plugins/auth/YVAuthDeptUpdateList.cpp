/*
 * Describes the check tree that grants departments to one user, and opens it for a full login
 * name. The spec pairs two requests: the candidates are all offered departments, the links those
 * the user already has. Both are compared by department number, and ticks become add requests and
 * cleared ticks delete requests. The kit's editor does the work; this class supplies the spec and
 * passes its update signal on.
 */
#include "YVAuthDeptUpdateList.h"

#include "OrgInfo.h"
#include "YVAuthLoginName.h"

#include <QCoreApplication>

YVQLinkEditorSpec YVAuthDeptUpdateList::spec()
{
    YVQLinkEditorSpec s;
    // Has to equal the context in the QT_TRANSLATE_NOOP marks below. Those only mark the English
    // text, and a later lookup under another context would not find the translation.
    s.context = "YVAuthDeptUpdateList";
    s.module = QStringLiteral("auth");
    s.title = QT_TRANSLATE_NOOP("YVAuthDeptUpdateList", "Edit Dept Data Access");
    s.ownerLabel = QT_TRANSLATE_NOOP("YVAuthDeptUpdateList", "User ID");
    s.hint = true;
    s.view = YVQLinkEditorSpec::CheckTree;
    s.propagation = YVQLinkEditorSpec::ToDescendants;
    s.linksRequest = QStringLiteral("YVAuthDeptUpdateList_GetChildList");
    s.ownerParam = QStringLiteral("loginName");
    s.linksListKey = QStringLiteral("authUserDeptDetailList");
    s.linkItemKey = QStringLiteral("stdNo");
    // A link has a number of its own besides the department's. If link 345 ties the user to
    // department 12, adding sends stdNo 12 while deleting sends userDeptNo 345.
    s.linkNumber = QStringLiteral("userDeptNo");
    s.candidatesRequest = QStringLiteral("YVAuthDeptUpdateList_GetAllList");
    s.candidatesListKey = QStringLiteral("orgInfoList");
    s.prototype = [] {
        OrgInfo *node = new OrgInfo;
        // The same property as linkItemKey, so that a candidate and a link to it carry the same
        // value.
        node->setKeyProperty(QStringLiteral("stdNo"));
        node->setCheckableProperty(QStringLiteral("stdNo"));
        node->setShowProperties({QStringLiteral("stdNo")});
        return node;
    };
    s.addRequest = QStringLiteral("YVAuthDeptUpdateList_AddAuthDept");
    s.addOwnerParam = QStringLiteral("TDto.loginName");
    s.addItemParam = QStringLiteral("TDto.stdNo");
    s.deleteRequest = QStringLiteral("YVAuthDeptUpdateList_DelAuthDept");
    s.deleteParam = QStringLiteral("userDeptNo");
    s.nothingChanged = QT_TRANSLATE_NOOP("YVAuthDeptUpdateList", "You didn't config a user resource, it is no needed to save.");
    s.added = QT_TRANSLATE_NOOP("YVAuthDeptUpdateList", "A piece of dept data access information  has been added successfully.");
    s.deleted = QT_TRANSLATE_NOOP("YVAuthDeptUpdateList", "A piece of dept data access information  has been edited successfully.");
    return s;
}

// The full name is the key the requests use, the shown name is just the caption. With company C01,
// "C01-anna" is sent and "anna" is displayed; a name without the prefix is displayed unchanged.
YVAuthDeptUpdateList::YVAuthDeptUpdateList(YVQAppWinBase *owner, QWidget *parent, const QString &loginName)
    : YVQLinkEditor(owner, parent, loginName, YVAuthLoginName::shown(loginName), spec())
{
    connect(this, &YVQLinkEditor::updatedSignal, this, &YVAuthDeptUpdateList::userRoleUpdatedSignal);
}
