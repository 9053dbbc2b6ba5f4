#ifndef YVPSNSHIPDEPTADD_H
#define YVPSNSHIPDEPTADD_H

#include "YVQRecordDialog.h"

// Adds a department on board under a ship node, or edits one.
class YVPsnShipDeptAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    // parentNo: the organisation node a new unit goes under (empty for an edit); key: the unit's own
    // record number (edit).
    YVPsnShipDeptAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                     const QString &parentNo);

signals:
    // A save went through: the unit's number, 0 after an add, 1 after an edit.
    void psnShipDeptUpdateSignal(QString deptNo, int mode);
};

#endif
