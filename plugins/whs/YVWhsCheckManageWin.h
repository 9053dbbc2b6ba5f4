#ifndef YVWHSCHECKMANAGEWIN_H
#define YVWHSCHECKMANAGEWIN_H

#include "YVQPaneWindow.h"

// "Stock Check": every stock check on the left (recorded, submitted, regulated), the difference
// lines of the chosen one on the right.
class YVWhsCheckManageWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVWhsCheckManageWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
