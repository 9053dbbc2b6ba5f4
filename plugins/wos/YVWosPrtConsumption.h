#ifndef YVWOSPRTCONSUMPTION_H
#define YVWOSPRTCONSUMPTION_H

#include "YVWosPartList.h"

// The parts a work order consumed; printed under its own name.
class YVWosPrtConsumption : public YVWosPartList
{
    Q_OBJECT
public:
    YVWosPrtConsumption(YVQAppWinBase *owner, QWidget *parent, bool editable,
                        const QString &rightsWindow = QStringLiteral("WOS_WOSMANAGE"));

public slots:
    void openPrtCmpAddWin();
    void openPrtCmpEditWin();
    void deletePartCmp();
};

#endif
