#ifndef YVVYGITEMALARMLIST_H
#define YVVYGITEMALARMLIST_H

#include "YVQRecordListPane.h"
#include "vyg_names.h"

// The items of the chosen voyage the server alarms of (what counts as an alarm is the server's);
// the chosen one shows its execution records with its status.
class YVVygItemAlarmList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVVygItemAlarmList)
public:
    YVVygItemAlarmList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();

signals:
    // The current item's voyage and number, and an empty text.
    void selectedItemChangedSignal(QString voyageNo, QString itemPlanNo, QString unused);
};

#endif
