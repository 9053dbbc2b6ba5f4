#ifndef YVMTRSHIPCONFIGWIN_H
#define YVMTRSHIPCONFIGWIN_H

#include "YVQPaneWindow.h"

// "Ship & Mtr. Configure Management" (window code "MTR_SHIPLIST"): the window's ship selector, the
// company material tree on the left, the ship's stock of the chosen node upper right and the
// current material's detail lower right.
class YVMtrShipConfigWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVMtrShipConfigWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
