#ifndef YVWOSCURINFOADD_H
#define YVWOSCURINFOADD_H

#include "YVQRecordDialog.h"
#include "wos_names.h"

// "Temp Wos. Add": a temporary work order for a ship from one of its temporary jobs (chosen in
// the temporary job picker) and a plan date.
class YVWosCurInfoAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVWosCurInfoAdd)
public:
    YVWosCurInfoAdd(YVQAppWinBase *owner, QWidget *parent, const QString &shipNo);
    static YVQRecordFamily family();

signals:
    void wosCurUpdateSignal();
};

#endif
