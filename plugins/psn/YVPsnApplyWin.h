#ifndef YVPSNAPPLYWIN_H
#define YVPSNAPPLYWIN_H

#include "YVQPaneWindow.h"

// "Psn. Apply" (window code "PSN_APPLY"): the organisation tree with its include-children box
// beside the crew applications of the chosen unit, over the chosen application's card and its
// approval history.
class YVPsnApplyWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    static YVQWindowSpec description();

    explicit YVPsnApplyWin(QWidget *parent = nullptr);
};

#endif
