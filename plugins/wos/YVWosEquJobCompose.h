#ifndef YVWOSEQUJOBCOMPOSE_H
#define YVWOSEQUJOBCOMPOSE_H

#include "YVQPaneGroup.h"

// The equipment list beside the chosen equipment's maintenance jobs, in the job management window
// (the window's description places them in it). The keys chosen in it reach the window's other
// panes through it: the job chosen in the job list, the equipment chosen in the equipment list.
class YVWosEquJobCompose : public YVQPaneGroup
{
    Q_OBJECT
public:
    YVWosEquJobCompose(YVQAppWinBase *owner, QWidget *parent);

signals:
    void sendParamInfo(QString stdNo, QString includeFlag, QString stdCode);
    void sendShipID(QString shipNo);
    void sendJobID(QString jobNo);
    void sendEquID(QString compNo);

public slots:
    // Each hands its values on unchanged, under the signal of the same kind.
    void changeByStdID(QString stdNo, QString includeFlag, QString stdCode);
    void getShipID(QString shipNo);
    void getJobID(QString jobNo);
    void getEquID(QString compNo);
};

#endif
