#ifndef YVPSNAPPLYHISLIST_H
#define YVPSNAPPLYHISLIST_H

#include "YVQWorkflowHistory.h"

// The approval steps of the chosen crew application, in "Psn. Apply" and "Psn. Approve".
class YVPsnApplyHisList : public YVQWorkflowHistory
{
    Q_OBJECT
public:
    YVPsnApplyHisList(YVQAppWinBase *owner, QWidget *parent);
};

#endif
