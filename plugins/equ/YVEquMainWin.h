#ifndef YVEQUMAINWIN_H
#define YVEQUMAINWIN_H

#include "YVQPaneWindow.h"

// The window "Equ.": the ship's code tree (left), the equipment under the chosen node (upper
// right) and, in five tabs below, the chosen equipment's detail, fitted parts, jobs, counter and
// drawings. One selection flows from the ship to the tree, from the tree to the list and from the
// list's current row to the tabs.
class YVEquMainWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVEquMainWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
