#ifndef YVCRTAPPLYDETAIL_H
#define YVCRTAPPLYDETAIL_H

#include "YVQRecordDetailPane.h"
#include "crt_names.h"

// The read-only detail of the application chosen in the list: its type, applicant, date, who
// entered it and when, and its remark.
class YVCrtApplyDetail : public YVQRecordDetailPane
{
    Q_OBJECT
    YV_NAMES(YVCrtApplyDetail)
public:
    YVCrtApplyDetail(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();

signals:
    // Declared for callers that connect to it; the detail changes nothing, so it is never emitted.
    void crtApplyUpdatedSignal(int mode, QString key);
};

#endif
