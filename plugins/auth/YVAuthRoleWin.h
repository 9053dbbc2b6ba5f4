#ifndef YVAUTHROLEWIN_H
#define YVAUTHROLEWIN_H

#include "YVQPaneWindow.h"

// "Role Management" (window code "SYS_ROLE"): the roles on the left, the authorities of the
// current role below on the right.
class YVAuthRoleWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVAuthRoleWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
