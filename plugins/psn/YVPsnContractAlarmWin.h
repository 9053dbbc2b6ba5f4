#ifndef YVPSNCONTRACTALARMWIN_H
#define YVPSNCONTRACTALARMWIN_H

#include "YVPsnAlarmList.h"
#include "YVQPaneWindow.h"

// The employment contracts of a unit's crew that the server reports as due.
class YVPsnContractAlarmList : public YVPsnAlarmList
{
    Q_OBJECT
public:
    static YVQRecordFamily listFamily();

    YVPsnContractAlarmList(YVQAppWinBase *owner, QWidget *parent);
};

// "Psn. Contract Alarm": the organisation tree, the contract alarms of the chosen unit and, below,
// the card of the chosen contract.
class YVPsnContractAlarmWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    static YVQWindowSpec description();

    explicit YVPsnContractAlarmWin(QWidget *parent = nullptr);
};

#endif
