#ifndef YVPRTSTOCKALARMLIST_H
#define YVPRTSTOCKALARMLIST_H

#include "YVQStockAlarmList.h"

// The parts of one ship below their minimum setting (YVQStockAlarmList).
class YVPrtStockAlarmList : public YVQStockAlarmList
{
    Q_OBJECT
public:
    YVPrtStockAlarmList(YVQAppWinBase *owner, QWidget *parent);
};

#endif
