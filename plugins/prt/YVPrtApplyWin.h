#ifndef YVPRTAPPLYWIN_H
#define YVPRTAPPLYWIN_H

#include "YVQPaneWindow.h"

// "Part Apply" (window code "PRT_APPLY"): the organisation tree beside a department's application sheets
// (with those of its sub-departments when the box is ticked) over the chosen sheet's header, lines and
// approval history.
class YVPrtApplyWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVPrtApplyWin(QWidget *parent = nullptr);

private:
    YVQWindowSpec description();
};

#endif
