#ifndef YVPRTAPPLYDETAILLIST_H
#define YVPRTAPPLYDETAILLIST_H

#include "YVQApplyLineList.h"

// The lines of one spare-part application sheet (YVQApplyLineList).
class YVPrtApplyDetailList : public YVQApplyLineList
{
    Q_OBJECT
public:
    // window: "PRT_APPLY" or "PRT_APPROVE", whose rights and rules the pane follows.
    YVPrtApplyDetailList(YVQAppWinBase *owner, QWidget *parent, const QString &window);

public slots:
    void deleteApplyDetail();
};

#endif
