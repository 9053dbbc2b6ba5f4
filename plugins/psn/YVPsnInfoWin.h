#ifndef YVPSNINFOWIN_H
#define YVPSNINFOWIN_H

#include "YVQPaneWindow.h"

// "Psn. Information": the organisation tree, the employees of the chosen unit and, below, the
// card of the current employee.
class YVPsnInfoWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    static YVQWindowSpec description();

    explicit YVPsnInfoWin(QWidget *parent = nullptr);
};

#endif
