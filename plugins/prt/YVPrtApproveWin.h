#ifndef YVPRTAPPROVEWIN_H
#define YVPRTAPPROVEWIN_H

#include "YVQPaneWindow.h"

// "Part Approve" (window code "PRT_APPROVE"): the organisation tree beside the sheets of a department that
// wait for the logged-in user's decision over the chosen sheet's header, lines (changeable while the sheet is
// submitted) and approval history.
class YVPrtApproveWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVPrtApproveWin(QWidget *parent = nullptr);

private:
    YVQWindowSpec description();
};

#endif
