#ifndef YVWOSSCHEDULEDPRTLIST_H
#define YVWOSSCHEDULEDPRTLIST_H

#include "YVWosPartList.h"

// The parts scheduled for a work order (or a maintenance job, forJob); printed under its own name.
class YVWosScheduledPrtList : public YVWosPartList
{
    Q_OBJECT
public:
    YVWosScheduledPrtList(YVQAppWinBase *owner, QWidget *parent, bool editable,
                          const QString &rightsWindow = QStringLiteral("WOS_WOSMANAGE"), bool forJob = false);

public slots:
    // Add, Edit and Delete of the toolbar.
    void openShdPrtAddWin();
    void openShdPrtEditWin();
    void deleteShdPart();
};

#endif
