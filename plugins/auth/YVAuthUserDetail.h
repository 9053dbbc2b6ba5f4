#ifndef YVAUTHUSERDETAIL_H
#define YVAUTHUSERDETAIL_H

#include "YVQRecordDetailPane.h"

// The account of the user the user list announces, read-only: login name (without the company
// prefix), employee, valid date, whether it is locked, and the remark. No password is shown: the
// server never sends one.
class YVAuthUserDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVAuthUserDetail(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily detailFamily();

public slots:
    // The lock box shows the record's state and takes no click (the detail's fields cannot be
    // changed), so there is no state to put back.
    void fixChkIsLock();
};

#endif
