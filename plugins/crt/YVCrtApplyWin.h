#ifndef YVCRTAPPLYWIN_H
#define YVCRTAPPLYWIN_H

#include "YVQPaneWindow.h"

class YVQReply;

// "Certificate Apply" (window code "CRT_APPLY"): the type tree on the left, the applications of
// the chosen type upper right and the chosen application's detail below.
class YVCrtApplyWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVCrtApplyWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();

public slots:
    // The window itself edits nothing and asks nothing: its panes do, and take their own answers.
    void openEditWin();
    void reply(QString requestId, YVQReply *reply);
    // The panes are made once, with the window: a later call finds them made.
    void initUI();
};

#endif
