/*
 * Sets up the link editor for the reports of one company from the shared company tree spec, and
 * passes the base's update signal on as comReportUpdatedSignal.
 */
#include "YVCompanyReportConfig.h"

#include "YVAuthResourceTree.h"

YVQLinkEditorSpec YVCompanyReportConfig::spec()
{
    // Root "300000" selects the reports; the other arguments follow the same order as in the menu
    // and action editors.
    return YVAuthResourceTree::company(
        "YVCompanyReportConfig",
        {QT_TRANSLATE_NOOP("YVCompanyReportConfig", "Edit Company Report Resource"),
         QT_TRANSLATE_NOOP("YVCompanyReportConfig", "Company Name"),
         QT_TRANSLATE_NOOP("YVCompanyReportConfig",
                           "You didn't config a company report resource, it is no needed to save."),
         QT_TRANSLATE_NOOP("YVCompanyReportConfig",
                           "A company report resource has been edited successfully.")},
        "300000");
}

YVCompanyReportConfig::YVCompanyReportConfig(YVQAppWinBase *owner, QWidget *parent, const QString &companyNo,
                                             const QString &companyName)
    : YVQLinkEditor(owner, parent, companyNo, companyName, spec())
{
    connect(this, &YVQLinkEditor::updatedSignal, this, &YVCompanyReportConfig::comReportUpdatedSignal);
}
