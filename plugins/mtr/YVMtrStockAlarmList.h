#ifndef YVMTRSTOCKALARMLIST_H
#define YVMTRSTOCKALARMLIST_H

#include "YVQStockAlarmList.h"

// The materials of one ship below their minimum setting (YVQStockAlarmList).
class YVMtrStockAlarmList : public YVQStockAlarmList
{
    Q_OBJECT
public:
    YVMtrStockAlarmList(YVQAppWinBase *owner, QWidget *parent);
};

#endif
