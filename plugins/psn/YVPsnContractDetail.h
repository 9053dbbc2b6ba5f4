#ifndef YVPSNCONTRACTDETAIL_H
#define YVPSNCONTRACTDETAIL_H

#include "YVQRecordDetailPane.h"

// The read-only card of one employment contract: holder, code, dates, the contract text and the
// remark.
class YVPsnContractDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVPsnContractDetail(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();
};

#endif
