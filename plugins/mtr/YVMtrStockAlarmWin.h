#ifndef YVMTRSTOCKALARMWIN_H
#define YVMTRSTOCKALARMWIN_H

#include "YVQPaneWindow.h"

// "Mtr. Stock Alarm" (window code "MTR_STOCKALARM"): the shortages of the ship chosen in the list's
// own selector over the current material's detail.
class YVMtrStockAlarmWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVMtrStockAlarmWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
