#ifndef YVREPAPARRANGEWIN_H
#define YVREPAPARRANGEWIN_H

#include "YVQPaneWindow.h"

// "Annual Plan Arrange" (window code "REP_ARRANGE"): a ship's annual plans (submit and refresh
// only) beside the chosen plan's arrangements over the chosen arrangement's detail.
class YVRepAPArrangeWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVRepAPArrangeWin(QWidget *parent = nullptr);

private:
    YVQWindowSpec description();
};

#endif
