#ifndef YVPRTAPPLYDETAILLIST_H
#define YVPRTAPPLYDETAILLIST_H

#include "YVQApplyLineList.h"
#include "prt_names.h"

// The lines of one spare-part application sheet (YVQApplyLineList).
class YVPrtApplyDetailList : public YVQApplyLineList
{
    Q_OBJECT
    YV_NAMES(YVPrtApplyDetailList)
public:
    // window: "PRT_APPLY" or "PRT_APPROVE", whose rights and rules the pane follows.
    YVPrtApplyDetailList(YVQAppWinBase *owner, QWidget *parent, const QString &window);
};

#endif
