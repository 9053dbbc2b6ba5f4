#ifndef YVWHSINFOADD_H
#define YVWHSINFOADD_H

#include "YVQRecordDialog.h"

// Adds a warehouse under a department or edits one: its type (the company's warehouse types), its
// department (the department field; a new warehouse's is the one chosen in the tree), names,
// address, phone and remark.
class YVWhsInfoAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    // deptNo, deptName: the department chosen in the tree.
    YVWhsInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key, const QString &deptNo,
                 const QString &deptName);
signals:
    void whsUpdateSignal(QString key, int mode);
};

#endif
