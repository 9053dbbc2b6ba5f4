#ifndef YVPSNSHIPDETAIL_H
#define YVPSNSHIPDETAIL_H

#include "YVQRecordDetailPane.h"

// The particulars of the ship chosen in the unit list: sixty values in five boxes, the two
// technical ones unfolded by ">>"; names where the ship names by code.
class YVPsnShipDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVPsnShipDetail(YVQAppWinBase *owner, QWidget *parent);

public slots:
    // Shows (true) or hides the folded boxes, as ">>" does.
    void changeText(bool on);
};

#endif
