#ifndef YVWOSPRTCONSUMPTIONADD_H
#define YVWOSPRTCONSUMPTIONADD_H

#include "YVWosPartDialog.h"

// Adds a part to the parts a work order consumed, or changes one.
class YVWosPrtConsumptionAdd : public YVWosPartDialog
{
    Q_OBJECT
public:
    YVWosPrtConsumptionAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                           const QVariantMap &row, const QString &compNo, bool forJob = false);
};

#endif
