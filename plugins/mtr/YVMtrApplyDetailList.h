#ifndef YVMTRAPPLYDETAILLIST_H
#define YVMTRAPPLYDETAILLIST_H

#include "YVQApplyLineList.h"
#include "mtr_names.h"

// The lines of one material application sheet (YVQApplyLineList).
class YVMtrApplyDetailList : public YVQApplyLineList
{
    Q_OBJECT
    YV_NAMES(YVMtrApplyDetailList)
public:
    // window: "MTR_APPLY" or "MTR_APPROVE", whose rights and rules the pane follows.
    YVMtrApplyDetailList(YVQAppWinBase *owner, QWidget *parent, const QString &window);
};

#endif
