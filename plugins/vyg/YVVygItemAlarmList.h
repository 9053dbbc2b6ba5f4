#ifndef YVVYGITEMALARMLIST_H
#define YVVYGITEMALARMLIST_H

#include "YVQRecordListPane.h"

// The items of the chosen voyage the server alarms of (what counts as an alarm is the server's);
// the chosen one shows its execution records with its status.
class YVVygItemAlarmList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVVygItemAlarmList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();
};

#endif
