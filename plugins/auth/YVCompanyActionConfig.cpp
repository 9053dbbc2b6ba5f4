/*
 * Sets up the link editor for the actions of one company, using the tree spec shared with the menu
 * and report editors, and passes the base's update signal on as its own.
 */
#include "YVCompanyActionConfig.h"

#include "YVAuthResourceTree.h"

YVQLinkEditorSpec YVCompanyActionConfig::spec()
{
    // The four texts go by position: title, owner label, nothing changed, saved. The root "200000"
    // sets this tree apart from the menus' "100000".
    return YVAuthResourceTree::company(
        "YVCompanyActionConfig",
        {QT_TRANSLATE_NOOP("YVCompanyActionConfig", "Edit Company Action Resource"),
         QT_TRANSLATE_NOOP("YVCompanyActionConfig", "Company Name"),
         QT_TRANSLATE_NOOP("YVCompanyActionConfig",
                           "You didn't config a user resource, it is no needed to save."),
         QT_TRANSLATE_NOOP("YVCompanyActionConfig",
                           "A company action resource has been edited successfully.")},
        "200000");
}

YVCompanyActionConfig::YVCompanyActionConfig(YVQAppWinBase *owner, QWidget *parent, const QString &companyNo,
                                             const QString &companyName)
    : YVQLinkEditor(owner, parent, companyNo, companyName, spec())
{
    connect(this, &YVQLinkEditor::updatedSignal, this, &YVCompanyActionConfig::comActionUpdatedSignal);
}
