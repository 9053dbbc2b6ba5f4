#ifndef YVAUTHROLEMENUWIN_H
#define YVAUTHROLEMENUWIN_H

#include "YVQAppMainWin.h"

// "Role Menu Management" (window code "SYS_ROLEMENU"): the roles on the left, the current role's resources
// of one tree below on the right.
class YVAuthRoleMenuWin : public YVQAppMainWin
{
    Q_OBJECT
public:
    explicit YVAuthRoleMenuWin(QWidget *parent = nullptr);
};

#endif
