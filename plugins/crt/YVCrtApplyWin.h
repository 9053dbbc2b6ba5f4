#ifndef YVCRTAPPLYWIN_H
#define YVCRTAPPLYWIN_H

#include "YVQPaneWindow.h"
#include "crt_names.h"

class YVQReply;

// "Certificate Apply" (window code "CRT_APPLY"): the type tree on the left, the applications of
// the chosen type upper right and the chosen application's detail below.
class YVCrtApplyWin : public YVQPaneWindow
{
    Q_OBJECT
    YV_NAMES(YVCrtApplyWin)
public:
    explicit YVCrtApplyWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
