#ifndef YVPSNAPPLYDETAIL_H
#define YVPSNAPPLYDETAIL_H

#include "YVQRecordDetailPane.h"

// The read-only card of the application chosen in "Psn. Apply" or "Psn. Approve": applicant,
// type, date, content, reason and remark.
class YVPsnApplyDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVPsnApplyDetail(YVQAppWinBase *owner, QWidget *parent);
};

#endif
