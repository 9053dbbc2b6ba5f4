#ifndef YVWHSINVENMANAGEWIN_H
#define YVWHSINVENMANAGEWIN_H

#include "YVQPaneWindow.h"

// "Whs.": every warehouse on the left; what the chosen one holds and its stock in alarm as two
// tabs on the right.
class YVWhsInvenManageWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVWhsInvenManageWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
