#ifndef YVMTRAPPROVELIST_H
#define YVMTRAPPROVELIST_H

#include "YVQWorkflowList.h"

// The approver's inbox in "Mtr. Approve": the sheets of the chosen department that wait for the
// logged-in user, each with its work item; pass and refuse with a comment, edit the header.
class YVMtrApproveList : public YVQWorkflowList
{
    Q_OBJECT
public:
    YVMtrApproveList(YVQAppWinBase *owner, QWidget *parent);

signals:
    void selectedItemChangedSignal(QString apsNo, QString apsStatCd);

public slots:
    void changeByKey(QString stdNo, QString includeFlag, QString stdName, QString stdRootNo);
};

#endif
