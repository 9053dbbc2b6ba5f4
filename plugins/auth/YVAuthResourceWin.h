#ifndef YVAUTHRESOURCEWIN_H
#define YVAUTHRESOURCEWIN_H

#include "YVQAppMainWin.h"

// "Configure Management" (window code "SYS_CONFIGURE"): the roles on the left, the current role's resources
// of one tree below on the right.
class YVAuthResourceWin : public YVQAppMainWin
{
    Q_OBJECT
public:
    explicit YVAuthResourceWin(QWidget *parent = nullptr);
};

#endif
