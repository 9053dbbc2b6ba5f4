#ifndef YVWOSTEMPJOBLIST_H
#define YVWOSTEMPJOBLIST_H

#include "YVQPickerWin.h"

// "Temp Job List": the jobs of one ship that may be raised as a temporary work order; the pick
// ({jobNo, jobName}) goes out as selectedItemChangedSignal.
class YVWosTempJobList : public YVQPickerWin
{
    Q_OBJECT
public:
    YVWosTempJobList(QWidget *parent, const QString &shipNo);
    static YVQPickerSpec pickerSpec(const QString &shipNo);

signals:
    void selectedItemChangedSignal(QString jobNo, QString jobName);
};

#endif
