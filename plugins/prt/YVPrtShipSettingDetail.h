#ifndef YVPRTSHIPSETTINGDETAIL_H
#define YVPRTSHIPSETTINGDETAIL_H

#include "YVQRecordDetailPane.h"

// A material of the company catalogue, read-only, for a setting's detail. No window shows it: the
// setting windows show the part's own detail (YVPrtInfoDetail).
class YVPrtShipSettingDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVPrtShipSettingDetail(YVQAppWinBase *owner, QWidget *parent = nullptr);
};

#endif
