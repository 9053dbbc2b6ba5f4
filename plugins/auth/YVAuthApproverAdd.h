#ifndef YVAUTHAPPROVERADD_H
#define YVAUTHAPPROVERADD_H

#include "YVQRecordDialog.h"

// Names the approver of one kind of record at one unit (the list's row): a user of the company who
// may decide on such records, in place of whoever was named there.
class YVAuthApproverAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVAuthApproverAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key);
    static YVQRecordFamily dialogFamily();
};

#endif
