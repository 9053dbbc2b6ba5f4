#ifndef YVWOSEQUGROUP_H
#define YVWOSEQUGROUP_H

#include "YVQPaneGroup.h"

// The borrowed equipment list beside a list of the chosen equipment's, in one tab of a work-order
// window: the code chosen in the tree and the window's ship reach the equipment list through it,
// the equipment chosen there the window's other panes. YVWosHistoryGroup and YVWosEquJobCompose
// add what their second list chooses.
class YVWosEquGroup : public YVQPaneGroup
{
    Q_OBJECT
public:
    YVWosEquGroup(YVQAppWinBase *owner, QWidget *parent);

signals:
    void sendParamInfo(QString stdNo, QString includeFlag, QString stdCode);
    void sendShipID(QString shipNo);
    void sendEquID(QString compNo);

public slots:
    // Each hands its values on unchanged, under the signal of the same kind.
    void changeByStdID(QString stdNo, QString includeFlag, QString stdCode);
    void getShipID(QString shipNo);
    void getEquID(QString compNo);
};

#endif
