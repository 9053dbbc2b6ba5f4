#ifndef YVPSNAPPROVELIST_H
#define YVPSNAPPROVELIST_H

#include "YVQWorkflowList.h"
#include "psn_names.h"

// The approver's inbox in "Psn. Approve": the applications under the chosen unit whose work item
// waits for the logged-in user, approved or rejected with a comment.
class YVPsnApproveList : public YVQWorkflowList
{
    Q_OBJECT
    YV_NAMES(YVPsnApproveList)
public:
    YVPsnApproveList(YVQAppWinBase *owner, QWidget *parent);
};

#endif
