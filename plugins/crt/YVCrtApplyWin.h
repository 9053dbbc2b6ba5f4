#ifndef YVCRTAPPLYWIN_H
#define YVCRTAPPLYWIN_H

#include "YVQPaneWindow.h"

// "Certificate Apply" (window code "CRT_APPLY"): the type tree on the left, the applications of
// the chosen type upper right and the chosen application's detail below.
class YVCrtApplyWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVCrtApplyWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
