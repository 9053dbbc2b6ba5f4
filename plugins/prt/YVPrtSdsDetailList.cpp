#include "YVPrtSdsDetailList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPrtSdsDetailAdd.h"
#include "YVPrtSdsFamily.h"

YVPrtSdsDetailList::YVPrtSdsDetailList(YVQAppWinBase *owner, QWidget *parent)
    : YVQSendSheetLines(owner, parent, YVPrtSdsFamily::lineList())
{
    setObjectName(QStringLiteral("prtSdsDetailList"));
}

YVQRecordDialog *YVPrtSdsDetailList::createLineDialog(int mode, const QString &key)
{
    return new YVPrtSdsDetailAdd(owningWindow(), owningWindow(), mode, key, sheet());
}

void YVPrtSdsDetailList::openSendSheetAddWin()
{
    openAddWin();
}

void YVPrtSdsDetailList::openSendSheetEditWin()
{
    openEditWin();
}

void YVPrtSdsDetailList::deleteSendSheet()
{
    deleteBaseList();
}

namespace {

const YVQFamilyJoin<YVPrtSdsDetailList> joinSdsLines(&YVPrtSdsFamily::lineList);

} // namespace
