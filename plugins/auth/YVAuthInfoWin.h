#ifndef YVAUTHINFOWIN_H
#define YVAUTHINFOWIN_H

#include "YVQPaneWindow.h"

// "Auth Management" (window code "SYS_AUTHORITY"): the authorities on the left, the resources the
// current authority groups below on the right.
class YVAuthInfoWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVAuthInfoWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
