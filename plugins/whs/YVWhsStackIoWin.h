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
    // The tab in front changed: the pane below follows its choice (done on every tab change).
    void tabIndexChangedSlot(int index);
};

#endif
