#ifndef YVAUTHUSERWIN_H
#define YVAUTHUSERWIN_H

#include "YVQPaneWindow.h"

// "User Management" (window code "SYS_USER"): the department tree lent by the spare-parts plug-in
// on the left, the users of the chosen department above, and the chosen user's detail, roles,
// login history and the departments whose data the user sees below. Without the lender the window
// opens without the tree, and the list stays empty.
class YVAuthUserWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVAuthUserWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
