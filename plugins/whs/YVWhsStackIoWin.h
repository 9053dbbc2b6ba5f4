#ifndef YVWHSSTACKIOWIN_H
#define YVWHSSTACKIOWIN_H

#include "YVQPaneWindow.h"

// "Whs.IO": every warehouse on the left, the chosen warehouse's stock-in and stock-out sheets as
// two tabs, and below them the lines of the current sheet of the tab in front.
class YVWhsStackIoWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVWhsStackIoWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();

public slots:
    // Brings the sheet list of that tab (0 stock in, 1 stock out) to the front: it reads its sheets
    // again and the lines below follow its current sheet.
    void tabIndexChangedSlot(int index);
};

#endif
