/*
 * Opens the check tree of one role's reports, with the spec built by the helper it shares with the
 * role's action editor.
 */
#include "YVAuthReportConfigAdd.h"

#include "YVAuthResourceTree.h"

YVQLinkEditorSpec YVAuthReportConfigAdd::spec()
{
    // The texts are positional: title, owner label, nothing changed, added, deleted. The first
    // argument repeats their translation context, and the last sets this editor apart from the
    // action editor, which passes "AuthResource".
    return YVAuthResourceTree::role(
        "YVAuthReportConfigAdd",
        {QT_TRANSLATE_NOOP("YVAuthReportConfigAdd", "Edit User Report Item"),
         QT_TRANSLATE_NOOP("YVAuthReportConfigAdd", "User Name"),
         QT_TRANSLATE_NOOP("YVAuthReportConfigAdd",
                           "You didn't config a user resource, it is no needed to save."),
         QT_TRANSLATE_NOOP("YVAuthReportConfigAdd",
                           "Role report configure information has been added successfully."),
         QT_TRANSLATE_NOOP("YVAuthReportConfigAdd",
                           "Role report configue information has been deleted successfully.")},
        "AuthReport");
}

YVAuthReportConfigAdd::YVAuthReportConfigAdd(YVQAppWinBase *owner, QWidget *parent, const QString &roleNo,
                                             const QString &roleName)
    : YVQLinkEditor(owner, parent, roleNo, roleName, spec())
{
    // Relays the kit's signal under this class's own name, so listeners need not know the base
    // class.
    connect(this, &YVQLinkEditor::updatedSignal, this, &YVAuthReportConfigAdd::authReportConfigSignal);
}
