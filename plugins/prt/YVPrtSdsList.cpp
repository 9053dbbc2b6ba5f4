/*
 * Fits the send sheets' own dialog and wizard into the shared list pane, which gets its workflow
 * beside the list description. Both windows are given a context: the wizard's is passed in, the
 * dialog's is fetched with formContext().
 */
#include "YVPrtSdsList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPrtNewSendSheet.h"
#include "YVPrtSdsAdd.h"
#include "YVPrtSdsFamily.h"

YVPrtSdsList::YVPrtSdsList(YVQAppWinBase *owner, QWidget *parent)
    : YVQSendSheetList(staticMetaObject, owner, parent, YVPrtSdsFamily::sheetList(),
                       YVPrtSdsFamily::workflow())
{
    setObjectName(QStringLiteral("prtSdsList"));
}

YVQRecordWizard *YVPrtSdsList::createWizard(const QMap<QString, QString> &context)
{
    return new YVPrtNewSendSheet(owningWindow(), this, context);
}

YVQRecordDialog *YVPrtSdsList::createDialog(int mode, const QString &key)
{
    // Without an owning window no dialog is made, so callers must allow for null.
    if (!owningWindow())
        return nullptr;
    return new YVPrtSdsAdd(owningWindow(), owningWindow(), mode, key, formContext());
}

void YVPrtSdsList::createSds() {}

namespace {

const YVQWorkflowJoin<YVPrtSdsList> joinSendSheets(&YVPrtSdsFamily::sheetList, &YVPrtSdsFamily::workflow);

} // namespace
