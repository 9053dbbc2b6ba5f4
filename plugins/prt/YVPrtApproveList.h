#ifndef YVPRTAPPROVELIST_H
#define YVPRTAPPROVELIST_H

#include "YVQWorkflowList.h"

// The approver's inbox in "Part Approve": the sheets of the chosen department that wait for the
// logged-in user, each with its work item; approve and reject with a comment, edit the header.
class YVPrtApproveList : public YVQWorkflowList
{
    Q_OBJECT
public:
    YVPrtApproveList(YVQAppWinBase *owner, QWidget *parent);

signals:
    void selectedItemChangedSignal(QString apsNo, QString apsStatCd);

public slots:
    void openSelfPrintDlg();
    void openRejectWin();
    void openApproveWin();
    void changeByKey(QString stdNo, QString includeFlag, QString stdName, QString stdRootNo);
};

#endif
