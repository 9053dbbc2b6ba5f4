#ifndef YVPSNAPPLYADD_H
#define YVPSNAPPLYADD_H

#include "YVQRecordDialog.h"
#include "psn_names.h"

// One crew application, added or edited: the applicant picked in "Select Person" (every employee
// shown), the type from the server's list, the date (today for a new one), content, reason and
// remark. The server numbers a new application and gives it its status.
class YVPsnApplyAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVPsnApplyAdd)
public:
    YVPsnApplyAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key);

signals:
    // The saved application's number; 0 added, 1 edited.
    void psnApplyUpdateSignal(QString psnApplyNo, int mode);
};

#endif
