#ifndef YVREPANNUALPLANAPPROVEWIN_H
#define YVREPANNUALPLANAPPROVEWIN_H

#include "YVQPaneWindow.h"

// "Annual Plan Approve" (window code "REP_APPROVE"): the plans waiting for the user's approval
// over the chosen plan's detail and approval history.
class YVRepAnnualPlanApproveWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVRepAnnualPlanApproveWin(QWidget *parent = nullptr);

private:
    YVQWindowSpec description();
};

#endif
