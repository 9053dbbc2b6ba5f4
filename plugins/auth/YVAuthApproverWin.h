#ifndef YVAUTHAPPROVERWIN_H
#define YVAUTHAPPROVERWIN_H

#include "YVQPaneWindow.h"

// "Approvers" (window code "SYS_APPROVER"): the organisation tree on the left; on the right, for the
// unit chosen, who is named there to decide on each kind of record submitted from it, and who
// decides as things stand (named there or at a unit above it). An approver is named or taken away
// from the list.
class YVAuthApproverWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVAuthApproverWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
