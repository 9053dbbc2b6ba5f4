#ifndef YVAUTHRESOURCEWIN_H
#define YVAUTHRESOURCEWIN_H

#include "YVQPaneWindow.h"

// "Configure Management" (window code "SYS_CONFIGURE"): the roles on the left, the current role's
// resources of one tree below on the right.
class YVAuthResourceWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVAuthResourceWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
