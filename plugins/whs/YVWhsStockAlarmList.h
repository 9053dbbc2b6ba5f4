#ifndef YVWHSSTOCKALARMLIST_H
#define YVWHSSTOCKALARMLIST_H

#include "YVQRecordListPane.h"
#include "whs_names.h"

// The chosen warehouse's stock that its alarm rules flag (the server decides which), every cell
// in dark red.
class YVWhsStockAlarmList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVWhsStockAlarmList)
public:
    YVWhsStockAlarmList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    void openPrintWin() override;
};

#endif
