#ifndef YVWOSSCHEDULEDPRTLIST_H
#define YVWOSSCHEDULEDPRTLIST_H

#include "YVWosPartList.h"
#include "wos_names.h"

// The parts scheduled for a work order (or a maintenance job, forJob); printed under its own name.
class YVWosScheduledPrtList : public YVWosPartList
{
    Q_OBJECT
    YV_NAMES(YVWosScheduledPrtList)
public:
    YVWosScheduledPrtList(YVQAppWinBase *owner, QWidget *parent, bool editable,
                          const QString &rightsWindow = QStringLiteral("WOS_WOSMANAGE"), bool forJob = false);
};

#endif
