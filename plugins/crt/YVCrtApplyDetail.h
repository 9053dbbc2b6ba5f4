#ifndef YVCRTAPPLYDETAIL_H
#define YVCRTAPPLYDETAIL_H

#include "YVQRecordDetailPane.h"

// The read-only detail of the application chosen in the list: its type, applicant, date, who
// entered it and when, and its remark.
class YVCrtApplyDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVCrtApplyDetail(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();
public slots:
    void changeByApplyId(QString crtReqListNo, QString stdNo);

signals:
    // Declared for callers that connect to it; the detail changes nothing, so it is never emitted.
    void crtApplyUpdatedSignal(int mode, QString key);
};

#endif
