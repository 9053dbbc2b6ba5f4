#ifndef YVPRTSHIPSETTINGWIN_H
#define YVPRTSHIPSETTINGWIN_H

#include "YVQPaneWindow.h"

// "Part Ship Setting" (window code "PRT_PRTSHIPSETTING"): the window's ship selector, the part
// type tree on the left, the ship's settings of the chosen type upper right and the current part's
// detail lower right.
class YVPrtShipSettingWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVPrtShipSettingWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
