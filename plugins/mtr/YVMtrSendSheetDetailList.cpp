#include "YVMtrSendSheetDetailList.h"
#include "YVQFamilyRegistry.h"

#include "YVMtrSdsFamily.h"
#include "YVMtrSendSheetDetailAdd.h"

#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

YVMtrSendSheetDetailList::YVMtrSendSheetDetailList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("lines"), owner, parent, YVMtrSdsFamily::lineList())
{
    setObjectName(QStringLiteral("mtrSendSheetDetailList"));
    lockChanges();
}

void YVMtrSendSheetDetailList::changeByKey(QString sdsNo, QString sdsStatusCd)
{
    m_sdsNo = sdsNo;
    m_status = sdsStatusCd;
    lockChanges();
    follow({{QStringLiteral("sdsNo"), sdsNo}});
}

void YVMtrSendSheetDetailList::lockChanges()
{
    const bool open = !m_sdsNo.isEmpty() && m_status != QLatin1String(YVMtrSdsFamily::Started);
    for (const char *name : {"YVQSYSACTION_ADD", "YVQSYSACTION_EDIT", "YVQSYSACTION_DEL"}) {
        if (YVQAction *action = getToolbar()->findActionByName(QLatin1String(name)))
            action->setEnabled(open);
    }
}

YVQRecordDialog *YVMtrSendSheetDetailList::createDialog(int mode, const QString &key)
{
    if (!owningWindow() || m_status == QLatin1String(YVMtrSdsFamily::Started))
        return nullptr;
    return new YVMtrSendSheetDetailAdd(owningWindow(), owningWindow(), mode, key, m_sdsNo);
}

void YVMtrSendSheetDetailList::getListReply(YVQReply *reply)
{
    YVQRecordListPane::getListReply(reply);
    if (!reply || reply->rtnStatus() != YVQReplySuccess)
        return;
    const QString count = reply->totalCnt();
    emit detailCount(m_sdsNo, count.isEmpty() ? QStringLiteral("0") : count);
}

namespace {

const YVQFamilyJoin<YVMtrSendSheetDetailList> joinSdsLines(&YVMtrSdsFamily::lineList);

} // namespace
