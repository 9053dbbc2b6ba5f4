#ifndef YVWOSHISTORYGROUP_H
#define YVWOSHISTORYGROUP_H

#include "YVQPaneGroup.h"

// The equipment list beside the chosen equipment's work-order history, in the work-order history
// window (the window's description places them in it). The keys chosen in it reach the window's
// other panes through it: the work order chosen in the history, the equipment chosen in the list.
class YVWosHistoryGroup : public YVQPaneGroup
{
    Q_OBJECT
public:
    YVWosHistoryGroup(YVQAppWinBase *owner, QWidget *parent);

signals:
    void sendParamInfo(QString stdNo, QString includeFlag, QString stdCode);
    void sendShipID(QString shipNo);
    void sendWosID(QString woNo);
    void sendEquID(QString compNo);

public slots:
    // Each hands its values on unchanged, under the signal of the same kind.
    void changeByStdID(QString stdNo, QString includeFlag, QString stdCode);
    void getShipID(QString shipNo);
    void getWosID(QString woNo);
    void getEquID(QString compNo);
};

#endif
