#ifndef YVVYGNUMINFODETAIL_H
#define YVVYGNUMINFODETAIL_H

#include "YVQRecordDetailPane.h"

// The read-only detail of the voyage chosen in the voyage list: code, line, names, ports, planned
// and real times, sailing time, range, real arrival port and memo.
class YVVygNumInfoDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVVygNumInfoDetail(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();
};

#endif
