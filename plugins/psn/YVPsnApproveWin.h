#ifndef YVPSNAPPROVEWIN_H
#define YVPSNAPPROVEWIN_H

#include "YVQPaneWindow.h"

// "Psn. Approve" (window code "PSN_APPROVE"): the organisation tree (no include-children box)
// beside the applications under the chosen unit that wait for the logged-in user's decision,
// over the chosen application's card and its approval history.
class YVPsnApproveWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    static YVQWindowSpec description();

    explicit YVPsnApproveWin(QWidget *parent = nullptr);
};

#endif
