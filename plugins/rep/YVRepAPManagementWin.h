#ifndef YVREPAPMANAGEMENTWIN_H
#define YVREPAPMANAGEMENTWIN_H

#include "YVQPaneWindow.h"

// "Annual Plan Management" (window code "REP_YEARPLAN"): a ship's annual repair plans over the
// chosen plan's detail and its approval history.
class YVRepAPManagementWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVRepAPManagementWin(QWidget *parent = nullptr);

private:
    YVQWindowSpec description();
};

#endif
