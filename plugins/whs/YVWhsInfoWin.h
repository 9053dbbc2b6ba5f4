#ifndef YVWHSINFOWIN_H
#define YVWHSINFOWIN_H

#include "YVQPaneWindow.h"

// "Warehouse Info": the department tree and the warehouses of the chosen department.
class YVWhsInfoWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    static YVQWindowSpec description();

    explicit YVWhsInfoWin(QWidget *parent = nullptr);
};

#endif
