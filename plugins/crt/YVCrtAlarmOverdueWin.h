#ifndef YVCRTALARMOVERDUEWIN_H
#define YVCRTALARMOVERDUEWIN_H

#include "YVQPaneWindow.h"

// "Certificate Alarm Overdue" (window code "CRT_ALARMOVERDUE"): the overdue certificates upper
// right and the card of the chosen one below.
class YVCrtAlarmOverdueWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVCrtAlarmOverdueWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();

public slots:
    // The panes are made once, with the window: a later call finds them made.
    void initUI();
};

#endif
