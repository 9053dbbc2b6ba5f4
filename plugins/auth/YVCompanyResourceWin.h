#ifndef YVCOMPANYRESOURCEWIN_H
#define YVCOMPANYRESOURCEWIN_H

#include "YVQPaneWindow.h"

// "Company Resource Win" (window code "SYS_COMPANYRESOURCE"): the companies with the editors of
// the menus, actions and reports each may use. Reached only by its function key.
class YVCompanyResourceWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVCompanyResourceWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
