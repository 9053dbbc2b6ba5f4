#ifndef YVPSNAPPROVELIST_H
#define YVPSNAPPROVELIST_H

#include "YVQWorkflowList.h"

// The approver's inbox in "Psn. Approve": the applications under the chosen unit whose work item
// waits for the logged-in user, approved or rejected with a comment.
class YVPsnApproveList : public YVQWorkflowList
{
    Q_OBJECT
public:
    YVPsnApproveList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    // A tree node: its number (the node whose inbox is listed), the include flag, name and
    // organisation type code.
    void changeByKey(QString stdNo, QString includeFlag, QString stdName, QString orgTypeCd);
    void refresh();
    void approveApply();
    void rejectApply();
    void openSelfPrintDlg();
};

#endif
