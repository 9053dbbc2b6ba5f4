#include "YVPrtSdsDetailList.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtSdsDetailAdd.h"
#include "YVPrtSdsFamily.h"

#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

YVPrtSdsDetailList::YVPrtSdsDetailList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("lines"), owner, parent, YVPrtSdsFamily::lineList())
{
    setObjectName(QStringLiteral("prtSdsDetailList"));
    lockChanges();
}

void YVPrtSdsDetailList::changeByKey(QString sdsNo, QString sdsStatusCd)
{
    m_sdsNo = sdsNo;
    m_status = sdsStatusCd;
    lockChanges();
    follow({{QStringLiteral("sdsNo"), sdsNo}});
}

void YVPrtSdsDetailList::lockChanges()
{
    const bool open = !m_sdsNo.isEmpty() && m_status != QLatin1String(YVPrtSdsFamily::Started);
    for (const char *name : {"YVQSYSACTION_ADD", "YVQSYSACTION_EDIT", "YVQSYSACTION_DEL"}) {
        if (YVQAction *action = getToolbar()->findActionByName(QLatin1String(name)))
            action->setEnabled(open);
    }
}

YVQRecordDialog *YVPrtSdsDetailList::createDialog(int mode, const QString &key)
{
    if (!owningWindow() || m_status == QLatin1String(YVPrtSdsFamily::Started))
        return nullptr;
    return new YVPrtSdsDetailAdd(owningWindow(), owningWindow(), mode, key, m_sdsNo);
}

void YVPrtSdsDetailList::getListReply(YVQReply *reply)
{
    YVQRecordListPane::getListReply(reply);
    if (!reply || reply->rtnStatus() != YVQReplySuccess)
        return;
    const QString count = reply->totalCnt();
    emit detailCount(m_sdsNo, count.isEmpty() ? QStringLiteral("0") : count);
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

void YVPrtSdsDetailList::openSelfPrintDlg()
{
    openPrintWin();
}

namespace {

const YVQFamilyJoin<YVPrtSdsDetailList> joinSdsLines(&YVPrtSdsFamily::lineList);

} // namespace
