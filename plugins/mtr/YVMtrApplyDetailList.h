#ifndef YVMTRAPPLYDETAILLIST_H
#define YVMTRAPPLYDETAILLIST_H

#include "YVQApplyLineList.h"

// The lines of one material application sheet (YVQApplyLineList).
class YVMtrApplyDetailList : public YVQApplyLineList
{
    Q_OBJECT
public:
    // window: "MTR_APPLY" or "MTR_APPROVE", whose rights and rules the pane follows.
    YVMtrApplyDetailList(YVQAppWinBase *owner, QWidget *parent, const QString &window);

public slots:
    void deleteMtrApplyDetail();
};

#endif
