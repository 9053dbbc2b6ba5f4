#ifndef YVCRTALARMCHECKWIN_H
#define YVCRTALARMCHECKWIN_H

#include "YVQPaneWindow.h"

// "Certificate Alarm Check" (window code "CRT_ALARMCHECK"): the checks due upper right and the card
// of the chosen check's certificate below.
class YVCrtAlarmCheckWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVCrtAlarmCheckWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
