#ifndef YVPRTAPPROVELIST_H
#define YVPRTAPPROVELIST_H

#include "YVQApplyApproveList.h"
#include "prt_names.h"

// The spare-part application sheets of a department that wait for the user's decision in
// "Part Approve" (YVQApplyApproveList); the decisions' comment dialog is YVPrtApproveAdd.
class YVPrtApproveList : public YVQApplyApproveList
{
    Q_OBJECT
    YV_NAMES(YVPrtApproveList)
public:
    YVPrtApproveList(YVQAppWinBase *owner, QWidget *parent);
};

#endif
