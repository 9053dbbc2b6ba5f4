#ifndef YVMTRAPPROVELIST_H
#define YVMTRAPPROVELIST_H

#include "YVQApplyApproveList.h"
#include "mtr_names.h"

// The material application sheets of a department that wait for the user's decision in
// "Mtr. Approve" (YVQApplyApproveList); the decisions' comment dialog is YVMtrApproveAdd.
class YVMtrApproveList : public YVQApplyApproveList
{
    Q_OBJECT
    YV_NAMES(YVMtrApproveList)
public:
    YVMtrApproveList(YVQAppWinBase *owner, QWidget *parent);
};

#endif
