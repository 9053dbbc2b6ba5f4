#ifndef YVPSNCORPDEPTADD_H
#define YVPSNCORPDEPTADD_H

#include "YVQRecordDialog.h"

// Adds a company department under a company or department node, or edits one.
class YVPsnCorpDeptAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    // parentNo: the organisation node a new unit goes under (empty for an edit); key: the unit's own
    // record number (edit).
    YVPsnCorpDeptAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                     const QString &parentNo);

signals:
    // A save went through: the unit's number, 0 after an add, 1 after an edit.
    void psnCorpDeptUpdateSignal(QString deptNo, int mode);
};

#endif
