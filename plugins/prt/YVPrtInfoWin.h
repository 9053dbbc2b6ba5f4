#ifndef YVPRTINFOWIN_H
#define YVPRTINFOWIN_H

#include "YVQPaneWindow.h"

// "Part Information" (window code "PRT_CORPLIST"): the part type tree on the left, the catalogue
// of the chosen type upper right, and the selected part's detail and warehouse movements as two
// tabs lower right.
class YVPrtInfoWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVPrtInfoWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
