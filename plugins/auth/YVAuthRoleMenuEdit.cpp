/*
 * Opens the tree editor for the menus of a role, with its spec taken from
 * YVAuthResourceTree::role().
 */
#include "YVAuthRoleMenuEdit.h"

#include "YVAuthResourceTree.h"

YVQLinkEditorSpec YVAuthRoleMenuEdit::spec()
{
    // The first argument must stay the class name, since the request names are built from it. Only
    // four texts are given, so a delete reports the same message as an add.
    return YVAuthResourceTree::role(
        "YVAuthRoleMenuEdit",
        {QT_TRANSLATE_NOOP("YVAuthRoleMenuEdit", "Edit Role Menu Item"),
         QT_TRANSLATE_NOOP("YVAuthRoleMenuEdit", "User Name"),
         QT_TRANSLATE_NOOP("YVAuthRoleMenuEdit",
                           "You didn't config a user resource, it is no needed to save."),
         QT_TRANSLATE_NOOP("YVAuthRoleMenuEdit", "Role Menu information has been edited successfully.")},
        "AuthResource");
}

YVAuthRoleMenuEdit::YVAuthRoleMenuEdit(YVQAppWinBase *owner, QWidget *parent, const QString &roleNo,
                                       const QString &roleName)
    : YVQLinkEditor(owner, parent, roleNo, roleName, spec())
{
    connect(this, &YVQLinkEditor::updatedSignal, this, &YVAuthRoleMenuEdit::authRoleMenuEditSignal);
}
