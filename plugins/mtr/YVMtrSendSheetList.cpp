/*
 * Shows a department's send sheets from sheetList(), governed by workflow(), and makes the two
 * windows that add or change them: the header's dialog and the wizard.
 */
#include "YVMtrSendSheetList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVMtrNewSendSheet.h"
#include "YVMtrSdsFamily.h"
#include "YVMtrSendSheetAdd.h"

YVMtrSendSheetList::YVMtrSendSheetList(YVQAppWinBase *owner, QWidget *parent)
    : YVQSendSheetList(staticMetaObject, owner, parent, YVMtrSdsFamily::sheetList(),
                       YVMtrSdsFamily::workflow())
{
    setObjectName(QStringLiteral("mtrSendSheetList"));
}

YVQRecordWizard *YVMtrSendSheetList::createWizard(const QMap<QString, QString> &context)
{
    return new YVMtrNewSendSheet(owningWindow(), this, context);
}

YVQRecordDialog *YVMtrSendSheetList::createDialog(int mode, const QString &key)
{
    // Without an owning window no dialog is made, so callers must be ready for null.
    if (!owningWindow())
        return nullptr;
    return new YVMtrSendSheetAdd(owningWindow(), owningWindow(), mode, key, formContext());
}

void YVMtrSendSheetList::outputSds() {}

void YVMtrSendSheetList::createSds() {}

namespace {

// The list is built on both descriptions, so keep these two the same as those given to the
// constructor.
const YVQWorkflowJoin<YVMtrSendSheetList> joinSendSheets(&YVMtrSdsFamily::sheetList,
                                                         &YVMtrSdsFamily::workflow);

} // namespace
