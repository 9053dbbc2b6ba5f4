/*
 * Opens the check tree of one role's actions, using the same helper as the report editor with
 * other texts and another request name.
 */
#include "YVAuthResourceEdit.h"

#include "YVAuthResourceTree.h"

YVQLinkEditorSpec YVAuthResourceEdit::spec()
{
    // The five texts go by position, so swapping the last two would report a deletion as an
    // addition.
    return YVAuthResourceTree::role(
        "YVAuthResourceEdit",
        {QT_TRANSLATE_NOOP("YVAuthResourceEdit", "Edit User Resource Item"),
         QT_TRANSLATE_NOOP("YVAuthResourceEdit", "User Name"),
         QT_TRANSLATE_NOOP("YVAuthResourceEdit",
                           "You didn't config a user resource, it is no needed to save."),
         QT_TRANSLATE_NOOP("YVAuthResourceEdit", "Role resource information has been added successfully."),
         QT_TRANSLATE_NOOP("YVAuthResourceEdit", "Role resource information has been deleted successfully.")},
        "AuthResource");
}

// The role number is the key and the role name the caption; both are texts, so the compiler would
// not notice an exchange.
YVAuthResourceEdit::YVAuthResourceEdit(YVQAppWinBase *owner, QWidget *parent, const QString &roleNo,
                                       const QString &roleName)
    : YVQLinkEditor(owner, parent, roleNo, roleName, spec())
{
    connect(this, &YVQLinkEditor::updatedSignal, this, &YVAuthResourceEdit::authResourceEditSignal);
}
