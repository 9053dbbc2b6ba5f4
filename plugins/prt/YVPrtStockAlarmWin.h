#ifndef YVPRTSTOCKALARMWIN_H
#define YVPRTSTOCKALARMWIN_H

#include "YVQPaneWindow.h"

// "Part Stock Alarm" (window code "PRT_STOCKALARM"): the shortages of the ship chosen in the list's
// own selector over the current part's detail, sharing the height equally.
class YVPrtStockAlarmWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVPrtStockAlarmWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
