#ifndef YVWOSPRTCONSUMPTION_H
#define YVWOSPRTCONSUMPTION_H

#include "YVWosPartList.h"
#include "wos_names.h"

// The parts a work order consumed; printed under its own name.
class YVWosPrtConsumption : public YVWosPartList
{
    Q_OBJECT
    YV_NAMES(YVWosPrtConsumption)
public:
    YVWosPrtConsumption(YVQAppWinBase *owner, QWidget *parent, bool editable,
                        const QString &rightsWindow = QStringLiteral("WOS_WOSMANAGE"));
};

#endif
