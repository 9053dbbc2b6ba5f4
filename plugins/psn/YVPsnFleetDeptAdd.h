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
};

#endif
