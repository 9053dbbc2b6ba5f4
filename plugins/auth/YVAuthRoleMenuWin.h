#ifndef YVAUTHROLEMENUWIN_H
#define YVAUTHROLEMENUWIN_H

#include "YVQPaneWindow.h"

// "Role Menu Management" (window code "SYS_ROLEMENU"): the roles on the left, the current role's
// resources of one tree below on the right.
class YVAuthRoleMenuWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVAuthRoleMenuWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
