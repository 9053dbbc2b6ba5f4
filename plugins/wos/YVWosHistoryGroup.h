#ifndef YVWOSHISTORYGROUP_H
#define YVWOSHISTORYGROUP_H

#include "YVWosEquGroup.h"

// The equipment list beside the chosen equipment's work-order history; the work order chosen in
// the history reaches the window's other panes through it.
class YVWosHistoryGroup : public YVWosEquGroup
{
    Q_OBJECT
public:
    YVWosHistoryGroup(YVQAppWinBase *owner, QWidget *parent);

signals:
    void sendWosID(QString woNo);

public slots:
    // Hands the work order on unchanged.
    void getWosID(QString woNo);
};

#endif
