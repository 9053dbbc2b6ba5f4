#ifndef YVCRTCHECKWIN_H
#define YVCRTCHECKWIN_H

#include "YVQPaneWindow.h"

class YVQReply;

// "Certificate Check" (window code "CRT_CHECK"): the type tree on the left, the check schedules of
// the chosen type's certificates upper right, and below the card and the check history of the
// certificate whose schedule is chosen.
class YVCrtCheckWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVCrtCheckWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();

public slots:
    // The window itself edits nothing and asks nothing: its panes do, and take their own answers.
    void openEditWin();
    void reply(QString requestId, YVQReply *reply);
};

#endif
