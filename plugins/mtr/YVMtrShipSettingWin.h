#ifndef YVMTRSHIPSETTINGWIN_H
#define YVMTRSHIPSETTINGWIN_H

#include "YVQPaneWindow.h"

// "Mtr. Ship Setting" (window code "MTR_MTRSHIPSETTING"): the window's ship selector, the company
// material tree on the left, the ship's settings of the chosen node upper right and the current
// material's detail lower right.
class YVMtrShipSettingWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVMtrShipSettingWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
