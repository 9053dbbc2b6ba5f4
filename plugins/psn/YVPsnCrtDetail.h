#ifndef YVPSNCRTDETAIL_H
#define YVPSNCRTDETAIL_H

#include "YVQRecordDetailPane.h"

// The read-only detail of one crew certificate: type, number, holder, dates, file code, the
// stored scan's path and the remark.
class YVPsnCrtDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVPsnCrtDetail(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();
};

#endif
