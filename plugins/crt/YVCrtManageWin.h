#ifndef YVCRTMANAGEWIN_H
#define YVCRTMANAGEWIN_H

#include "YVQPaneWindow.h"
#include "crt_names.h"

// "Certificate Info" (window code "CRT_INFO"), the certificate register: the type tree on the
// left, the valid and the out-of-date certificates of the chosen type as two tabs upper right, and
// below the card, the check schedules and the check history of the certificate chosen in the list
// whose tab is in front. Bringing a list's tab to the front reads that list again.
class YVCrtManageWin : public YVQPaneWindow
{
    Q_OBJECT
    YV_NAMES(YVCrtManageWin)
public:
    explicit YVCrtManageWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
