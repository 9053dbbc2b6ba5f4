#ifndef YVPSNCRTALARMWIN_H
#define YVPSNCRTALARMWIN_H

#include "YVPsnAlarmList.h"
#include "YVQPaneWindow.h"

// The crew certificates of a unit that the server reports as due.
class YVPsnCrtAlarmList : public YVPsnAlarmList
{
    Q_OBJECT
public:
    static YVQRecordFamily listFamily();

    YVPsnCrtAlarmList(YVQAppWinBase *owner, QWidget *parent);
};

// "Psn. Certificate Alarm": the organisation tree, the certificate alarms of the chosen unit and,
// below, the detail of the chosen certificate.
class YVPsnCrtAlarmWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    static YVQWindowSpec description();

    explicit YVPsnCrtAlarmWin(QWidget *parent = nullptr);
};

#endif
