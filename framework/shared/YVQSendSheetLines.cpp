/*
 * Shows the lines of one send sheet and locks add, edit and delete while that sheet is started. A
 * new choice stores number and status, then sets the toolbar, then loads. Each successful reply
 * ends in lineCountLoaded().
 */
#include "YVQSendSheetLines.h"

#include "YVQRecordFamily.h"
#include "YVQReply.h"
#include "YVQSendSheets.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

YVQSendSheetLines::YVQSendSheetLines(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                                     const YVQRecordFamily &family)
    : YVQRecordListPane(texts, QStringLiteral("lines"), owner, parent, family)
{
    // No sheet is chosen yet, so this leaves add, edit and delete disabled from the start.
    lockChanges();
}

QString YVQSendSheetLines::sheet() const
{
    return m_sdsNo;
}

void YVQSendSheetLines::changeByKey(QString sdsNo, QString sdsStatusCd)
{
    m_sdsNo = sdsNo;
    m_status = sdsStatusCd;
    lockChanges();
    follow({{QStringLiteral("sdsNo"), sdsNo}});
}

void YVQSendSheetLines::lockChanges()
{
    const bool open = !m_sdsNo.isEmpty() && m_status != QLatin1String(YVQSendSheets::Started);
    for (const char *name : {"YVQSYSACTION_ADD", "YVQSYSACTION_EDIT", "YVQSYSACTION_DEL"}) {
        if (YVQAction *action = getToolbar()->findActionByName(QLatin1String(name)))
            action->setEnabled(open);
    }
}

YVQRecordDialog *YVQSendSheetLines::createDialog(int mode, const QString &key)
{
    if (!owningWindow() || m_status == QLatin1String(YVQSendSheets::Started))
        return nullptr;
    return createLineDialog(mode, key);
}

void YVQSendSheetLines::getListReply(YVQReply *reply)
{
    YVQRecordListPane::getListReply(reply);
    // A failed load announces no count: passing on "0" would make a sheet with lines look empty.
    if (!reply || reply->rtnStatus() != YVQReplySuccess)
        return;
    const QString count = reply->totalCnt();
    lineCountLoaded(m_sdsNo, count.isEmpty() ? QStringLiteral("0") : count);
}
