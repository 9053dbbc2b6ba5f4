#ifndef YVWOSHISTORYWIN_H
#define YVWOSHISTORYWIN_H

#include "YVQPaneWindow.h"

// "Wos. History" (window code "WOS_WOSHISTORY"): from the ship's code tree and equipment (lent by
// the equipment plug-in) to the work orders recorded against one piece of equipment, with the
// chosen work order's detail and parts (read-only) and the equipment's detail.
class YVWosHistoryWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVWosHistoryWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
