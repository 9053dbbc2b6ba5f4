/*
 * Sets up the link editor for the menus of one company from the shared company tree spec, and
 * passes the base's update signal on as comMenuUpdatedSignal, on which the company list refreshes.
 */
#include "YVCompanyMenuConfig.h"

#include "YVAuthResourceTree.h"

YVQLinkEditorSpec YVCompanyMenuConfig::spec()
{
    // The context string must match the one in the marked texts, or their translations are not
    // found.
    return YVAuthResourceTree::company(
        "YVCompanyMenuConfig",
        {QT_TRANSLATE_NOOP("YVCompanyMenuConfig", "Edit Company Menu Resource"),
         QT_TRANSLATE_NOOP("YVCompanyMenuConfig", "Company Name"),
         QT_TRANSLATE_NOOP("YVCompanyMenuConfig",
                           "You didn't config a company menu resource, it is no needed to save."),
         QT_TRANSLATE_NOOP("YVCompanyMenuConfig", "A company menu resource has been edited successfully.")},
        "100000");
}

YVCompanyMenuConfig::YVCompanyMenuConfig(YVQAppWinBase *owner, QWidget *parent, const QString &companyNo,
                                         const QString &companyName)
    : YVQLinkEditor(owner, parent, companyNo, companyName, spec())
{
    connect(this, &YVQLinkEditor::updatedSignal, this, &YVCompanyMenuConfig::comMenuUpdatedSignal);
}
