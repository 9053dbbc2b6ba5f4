/*
 * Gives the shared line grid what it needs for this kind of sheet: the lineList() description, the
 * dialog for one line, and a signal passing on the line count.
 */
#include "YVPrtSdsDetailList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPrtSdsDetailAdd.h"
#include "YVPrtSdsFamily.h"

YVPrtSdsDetailList::YVPrtSdsDetailList(YVQAppWinBase *owner, QWidget *parent)
    : YVQSendSheetLines(staticMetaObject, owner, parent, YVPrtSdsFamily::lineList())
{
    setObjectName(QStringLiteral("prtSdsDetailList"));
}

YVQRecordDialog *YVPrtSdsDetailList::createLineDialog(int mode, const QString &key)
{
    // sheet() becomes the dialog's "sdsNo" context, which ties a new line to its sheet.
    return new YVPrtSdsDetailAdd(owningWindow(), owningWindow(), mode, key, sheet());
}

namespace {

const YVQFamilyJoin<YVPrtSdsDetailList> joinSdsLines(&YVPrtSdsFamily::lineList);

} // namespace

void YVPrtSdsDetailList::lineCountLoaded(const QString &sdsNo, const QString &lineCount)
{
    emit detailCount(sdsNo, lineCount);
}
