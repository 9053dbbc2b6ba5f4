#ifndef YVVYGLINEMANAGEMENTWIN_H
#define YVVYGLINEMANAGEMENTWIN_H

#include "YVQPaneWindow.h"

// "Vyg. LineManagement" (window code "VYG_PASSAGEINFO"): the company's shipping lines above, the
// chosen line's detail and its standard preparation items in tabs below.
class YVVygLineManagementWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVVygLineManagementWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
