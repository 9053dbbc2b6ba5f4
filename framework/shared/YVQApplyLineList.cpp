/*
 * Takes a sheet's number and status through changeByKey, lets the base pane fetch the lines, and
 * passes on each reply's line count.
 */
#include "YVQApplyLineList.h"

#include "YVQRecordFamily.h"
#include "YVQReply.h"

YVQApplyLineList::YVQApplyLineList(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                                   const YVQRecordFamily &family)
    : YVQRecordListPane(texts, QStringLiteral("lines"), owner, parent, family)
{}

void YVQApplyLineList::changeByKey(QString apsNo, QString apsStatCd)
{
    follow({{QStringLiteral("apsNo"), apsNo}, {QStringLiteral("apsStatCd"), apsStatCd}});
}

void YVQApplyLineList::getListReply(YVQReply *reply)
{
    YVQRecordListPane::getListReply(reply);
    // Its opener hears of every answer; only one with the lines counts them.
    emit listDataGetFinish();
    if (!reply || reply->rtnStatus() != YVQReplySuccess)
        return;
    const QString count = reply->totalCnt();
    // The number comes from the list's own parameters; an empty total is sent as "0", which
    // YVQApplySheetList::submit refuses.
    emit canNotSubmitSignal(listParam(QStringLiteral("apsNo")), count.isEmpty() ? QStringLiteral("0") : count);
}
