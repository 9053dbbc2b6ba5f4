#ifndef YVPSNSHIPDEPTDETAIL_H
#define YVPSNSHIPDEPTDETAIL_H

#include "YVQRecordDetailPane.h"

// The ship department chosen in the unit list (by its department number).
class YVPsnShipDeptDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVPsnShipDeptDetail(YVQAppWinBase *owner, QWidget *parent);
};

#endif
