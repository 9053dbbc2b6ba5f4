/*
 * Lists a sheet's lines from lineList() and fills in two hooks of the shared base: the dialog for
 * a line and the way out for the line count.
 */
#include "YVMtrSendSheetDetailList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVMtrSdsFamily.h"
#include "YVMtrSendSheetDetailAdd.h"

YVMtrSendSheetDetailList::YVMtrSendSheetDetailList(YVQAppWinBase *owner, QWidget *parent)
    : YVQSendSheetLines(staticMetaObject, owner, parent, YVMtrSdsFamily::lineList())
{
    setObjectName(QStringLiteral("mtrSendSheetDetailList"));
}

YVQRecordDialog *YVMtrSendSheetDetailList::createLineDialog(int mode, const QString &key)
{
    // sheet() is read as the dialog is made, so a new line goes to the sheet listed then.
    return new YVMtrSendSheetDetailAdd(owningWindow(), owningWindow(), mode, key, sheet());
}

namespace {

const YVQFamilyJoin<YVMtrSendSheetDetailList> joinSdsLines(&YVMtrSdsFamily::lineList);

} // namespace

void YVMtrSendSheetDetailList::lineCountLoaded(const QString &sdsNo, const QString &lineCount)
{
    emit ifSubmitSignal(sdsNo, lineCount);
}
