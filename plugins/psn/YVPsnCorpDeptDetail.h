#ifndef YVPSNCORPDEPTDETAIL_H
#define YVPSNCORPDEPTDETAIL_H

#include "YVQRecordDetailPane.h"

// The company department chosen in the unit list (by its department number).
class YVPsnCorpDeptDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVPsnCorpDeptDetail(YVQAppWinBase *owner, QWidget *parent);
};

#endif
