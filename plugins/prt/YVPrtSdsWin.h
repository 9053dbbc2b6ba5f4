#ifndef YVPRTSDSWIN_H
#define YVPRTSDSWIN_H

#include "YVQPaneWindow.h"

// "Part Send Detail Sheet" (window code "PRT_SENDSHEET"): the organisation tree beside a
// department's send sheets (with those of its sub-departments when the box is ticked) over the
// chosen sheet's header and lines.
class YVPrtSdsWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVPrtSdsWin(QWidget *parent = nullptr);

private:
    YVQWindowSpec description();
};

#endif
