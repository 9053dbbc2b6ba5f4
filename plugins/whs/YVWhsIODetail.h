#ifndef YVWHSIODETAIL_H
#define YVWHSIODETAIL_H

#include "YVQRecordListPane.h"
#include "whs_names.h"

// The lines of the sheet chosen in the tab in front, read only.
class YVWhsIODetail : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVWhsIODetail)
public:
    YVWhsIODetail(YVQAppWinBase *owner, QWidget *parent);
};

#endif
