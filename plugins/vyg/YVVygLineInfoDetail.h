#ifndef YVVYGLINEINFODETAIL_H
#define YVVYGLINEINFODETAIL_H

#include "YVQRecordDetailPane.h"

// The read-only detail of the shipping line chosen in the list: names, code, type, ports, remark.
class YVVygLineInfoDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVVygLineInfoDetail(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();
};

#endif
