#ifndef YVPSNSIGNONOFFDETAIL_H
#define YVPSNSIGNONOFFDETAIL_H

#include "YVQRecordDetailPane.h"

// The read-only crew assignment chosen in the tab in front: person, voyage, duty, the planned and
// real sign-on and sign-off dates and ports, the reason for signing off, the appraisal and remark.
class YVPsnSignOnOffDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVPsnSignOnOffDetail(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();
};

#endif
