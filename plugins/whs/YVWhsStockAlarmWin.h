#ifndef YVWHSSTOCKALARMWIN_H
#define YVWHSSTOCKALARMWIN_H

#include "YVQPaneWindow.h"

// "Warehouse Alarm": the warehouses on the left, the chosen warehouse's stock alarm rules on the
// right.
class YVWhsStockAlarmWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    static YVQWindowSpec description();

    explicit YVWhsStockAlarmWin(QWidget *parent = nullptr);
};

#endif
