#ifndef YVREPSCHEDULEDPRTADD_H
#define YVREPSCHEDULEDPRTADD_H

#include "YVRepPartDialog.h"

// One of the parts scheduled for a repair order, added or changed.
class YVRepScheduledPrtAdd : public YVRepPartDialog
{
    Q_OBJECT
public:
    YVRepScheduledPrtAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                         const QVariantMap &row, const QString &repairNo, const QString &equipment);
};

#endif
