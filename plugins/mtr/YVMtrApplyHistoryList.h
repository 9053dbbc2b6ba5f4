#ifndef YVMTRAPPLYHISTORYLIST_H
#define YVMTRAPPLYHISTORYLIST_H

#include "YVQWorkflowHistory.h"

// The approval steps of the chosen material application sheet, in "Mtr. Apply" and
// "Mtr. Approve".
class YVMtrApplyHistoryList : public YVQWorkflowHistory
{
    Q_OBJECT
public:
    // window: the window code whose rights the refresh and print follow.
    YVMtrApplyHistoryList(YVQAppWinBase *owner, QWidget *parent, const QString &window);
};

#endif
