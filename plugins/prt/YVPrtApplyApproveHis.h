#ifndef YVPRTAPPLYAPPROVEHIS_H
#define YVPRTAPPLYAPPROVEHIS_H

#include "YVQWorkflowHistory.h"

// The approval steps of the chosen application sheet, in "Part Apply" and "Part Approve".
class YVPrtApplyApproveHis : public YVQWorkflowHistory
{
    Q_OBJECT
public:
    // window: the window code whose rights the refresh and print follow.
    YVPrtApplyApproveHis(YVQAppWinBase *owner, QWidget *parent, const QString &window);
};

#endif
