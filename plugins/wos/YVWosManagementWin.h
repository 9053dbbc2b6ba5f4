#ifndef YVWOSMANAGEMENTWIN_H
#define YVWOSMANAGEMENTWIN_H

#include "YVQPaneWindow.h"

// "Wos. Management" (window code "WOS_WOSMANAGE"): the open work orders of a ship under their
// command strip, and the same on a month calendar; below, the chosen work order's detail, its
// scheduled and consumed parts and the equipment detail lent by the equipment plug-in (when it is
// loaded).
class YVWosManagementWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVWosManagementWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();

public slots:
    void windowRefreshSlot();
    void tabIndexChangedSlot(int index);
};

#endif
