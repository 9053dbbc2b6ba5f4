#ifndef YVCRTCHECKWIN_H
#define YVCRTCHECKWIN_H

#include "YVQPaneWindow.h"

// "Certificate Check" (window code "CRT_CHECK"): the type tree on the left, the check schedules of
// the chosen type's certificates upper right, and below the card and the check history of the
// certificate whose schedule is chosen.
class YVCrtCheckWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVCrtCheckWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
