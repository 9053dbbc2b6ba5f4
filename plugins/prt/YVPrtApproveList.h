#ifndef YVPRTAPPROVELIST_H
#define YVPRTAPPROVELIST_H

#include "YVQApplyApproveList.h"

// The spare-part application sheets of a department that wait for the user's decision in
// "Part Approve" (YVQApplyApproveList); the decisions' comment dialog is YVPrtApproveAdd.
class YVPrtApproveList : public YVQApplyApproveList
{
    Q_OBJECT
public:
    YVPrtApproveList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    void openApproveWin();
    void openRejectWin();
};

#endif
