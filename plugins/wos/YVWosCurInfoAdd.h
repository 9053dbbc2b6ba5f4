#ifndef YVWOSCURINFOADD_H
#define YVWOSCURINFOADD_H

#include "YVQRecordDialog.h"

// "Temp Wos. Add": a temporary work order for a ship from one of its temporary jobs (chosen in
// the temporary job picker) and a plan date.
class YVWosCurInfoAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVWosCurInfoAdd(YVQAppWinBase *owner, QWidget *parent, const QString &shipNo);
    static YVQRecordFamily family();

signals:
    void wosCurUpdateSignal();

public slots:
    // The picker of the ship's temporary jobs, and the job it hands back.
    void openTempJobList();
    void getJobName(QString jobNo, QString jobName);
};

#endif
