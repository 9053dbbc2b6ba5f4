#ifndef YVFINEXPENSEWIN_H
#define YVFINEXPENSEWIN_H

#include "YVQPaneWindow.h"

// "Fin. Expense" (FIN_EXPENSE): the picked ship's actual expenses between two dates over the
// chosen expense's detail.
class YVFinExpenseWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVFinExpenseWin(QWidget *parent = nullptr);
};

#endif
