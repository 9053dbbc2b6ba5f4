#ifndef YVPSNSHIPDETAIL_H
#define YVPSNSHIPDETAIL_H

#include "YVQRecordDetailPane.h"
#include "psn_names.h"

// The particulars of the ship chosen in the unit list: sixty values in five boxes, the two
// technical ones unfolded by ">>"; names where the ship names by code.
class YVPsnShipDetail : public YVQRecordDetailPane
{
    Q_OBJECT
    YV_NAMES(YVPsnShipDetail)
public:
    YVPsnShipDetail(YVQAppWinBase *owner, QWidget *parent);
};

#endif
