#ifndef YVWOSTEMPJOBLIST_H
#define YVWOSTEMPJOBLIST_H

#include "YVWosPickWin.h"

// "Temp Job List": the jobs of one ship that may be raised as a temporary work order.
class YVWosTempJobList : public YVWosPickWin
{
    Q_OBJECT
public:
    YVWosTempJobList(QWidget *parent, const QString &shipNo);
    static YVQRecordFamily family();

signals:
    void selectedItemChangedSignal(QString jobNo, QString jobName);

protected:
    void chosen(const QVariantMap &row) override;
};

#endif
