#ifndef YVREPSCHEDULEDPRTLIST_H
#define YVREPSCHEDULEDPRTLIST_H

#include "YVRepPartList.h"

// The parts scheduled for a repair order.
class YVRepScheduledPrtList : public YVRepPartList
{
    Q_OBJECT
public:
    YVRepScheduledPrtList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    // Add, Edit and Delete of the toolbar.
    void openShdPrtAddWin();
    void openShdPrtEditWin();
    void deleteShdPart();
};

#endif
