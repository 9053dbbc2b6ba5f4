#ifndef YVPSNFLEETDEPTDETAIL_H
#define YVPSNFLEETDEPTDETAIL_H

#include "YVQRecordDetailPane.h"

// The fleet chosen in the unit list (by its fleet number), with its company's name.
class YVPsnFleetDeptDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVPsnFleetDeptDetail(YVQAppWinBase *owner, QWidget *parent);
};

#endif
