#ifndef YVWOSSCHEDULEDPRTADD_H
#define YVWOSSCHEDULEDPRTADD_H

#include "YVWosPartDialog.h"

// Adds a part to the parts scheduled for a work order (or job), or changes one.
class YVWosScheduledPrtAdd : public YVWosPartDialog
{
    Q_OBJECT
public:
    YVWosScheduledPrtAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                         const QVariantMap &row, const QString &compNo, bool forJob = false);
};

#endif
