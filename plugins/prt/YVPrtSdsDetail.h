#ifndef YVPRTSDSDETAIL_H
#define YVPRTSDSDETAIL_H

#include "YVQRecordDetailPane.h"

// The header of the send sheet chosen in "Part Send Detail Sheet", read-only.
class YVPrtSdsDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVPrtSdsDetail(YVQAppWinBase *owner, QWidget *parent);
};

#endif
