#ifndef YVPRTSHIPPARTWIN_H
#define YVPRTSHIPPARTWIN_H

#include "YVQPaneWindow.h"

// "Ship Part Information" (window code "PRT_SHIPLIST"): the window's ship selector, the part type
// tree on the left, the ship's stock of the chosen type upper right and the current part's detail
// lower right.
class YVPrtShipPartWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVPrtShipPartWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
