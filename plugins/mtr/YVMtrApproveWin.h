#ifndef YVMTRAPPROVEWIN_H
#define YVMTRAPPROVEWIN_H

#include "YVQPaneWindow.h"

// "Mtr. Approve" (window code "MTR_APPROVE"): the organisation tree the spare-parts plug-in lends beside
// the material application sheets of a department that wait for the logged-in user's decision, over the
// chosen sheet's header, lines (changeable while the sheet is submitted) and approval history.
class YVMtrApproveWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVMtrApproveWin(QWidget *parent = nullptr);

private:
    YVQWindowSpec description();
};

#endif
