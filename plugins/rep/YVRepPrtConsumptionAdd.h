#ifndef YVREPPRTCONSUMPTIONADD_H
#define YVREPPRTCONSUMPTIONADD_H

#include "YVRepPartDialog.h"

// One of the parts a repair order consumed, added or changed.
class YVRepPrtConsumptionAdd : public YVRepPartDialog
{
    Q_OBJECT
public:
    YVRepPrtConsumptionAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                           const QVariantMap &row, const QString &repairNo, const QString &equipment);
};

#endif
