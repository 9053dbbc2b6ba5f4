#ifndef YVPSNFLEETDEPTADD_H
#define YVPSNFLEETDEPTADD_H

#include "YVQRecordDialog.h"

// Adds a fleet under the company, or edits one; a new fleet's code is proposed as "FLEET-", the parent node,
// "-" and the time.
class YVPsnFleetDeptAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    // parentNo: the organisation node a new unit goes under (empty for an edit); key: the unit's own
    // record number (edit).
    YVPsnFleetDeptAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                      const QString &parentNo);

signals:
    // A save went through: the unit's number, 0 after an add, 1 after an edit.
    void fleetUpdatedSignal(QString fleetNo, int mode);
};

#endif
