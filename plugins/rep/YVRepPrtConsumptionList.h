#ifndef YVREPPRTCONSUMPTIONLIST_H
#define YVREPPRTCONSUMPTIONLIST_H

#include "YVRepPartList.h"

// The parts a repair order consumed.
class YVRepPrtConsumptionList : public YVRepPartList
{
    Q_OBJECT
public:
    YVRepPrtConsumptionList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    // Add, Edit and Delete of the toolbar.
    void openPrtCmpAddWin();
    void openPrtCmpEditWin();
    void deletePartCmp();
};

#endif
