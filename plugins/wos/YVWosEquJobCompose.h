#ifndef YVWOSEQUJOBCOMPOSE_H
#define YVWOSEQUJOBCOMPOSE_H

#include "YVWosEquGroup.h"

// The equipment list beside the chosen equipment's maintenance jobs; the job chosen in the job list
// reaches the window's other panes through it.
class YVWosEquJobCompose : public YVWosEquGroup
{
    Q_OBJECT
public:
    YVWosEquJobCompose(YVQAppWinBase *owner, QWidget *parent);

signals:
    void sendJobID(QString jobNo);

public slots:
    // Hands the job on unchanged.
    void getJobID(QString jobNo);
};

#endif
