#ifndef YVWOSJOBMANAGEMENTWIN_H
#define YVWOSJOBMANAGEMENTWIN_H

#include "YVQPaneWindow.h"

// "Wos. Job Management" (window code "EQU_WORKINFO"): the ship's code tree, equipment and its
// maintenance jobs (lent by the equipment plug-in), the parts scheduled for the chosen job and
// the equipment's detail.
class YVWosJobManagementWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVWosJobManagementWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
