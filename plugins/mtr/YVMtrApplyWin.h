#ifndef YVMTRAPPLYWIN_H
#define YVMTRAPPLYWIN_H

#include "YVQPaneWindow.h"

// "Mtr. Apply" (window code "MTR_APPLY"): the organisation tree the spare-parts plug-in lends beside a
// department's material application sheets (with those of its sub-departments when the box is ticked)
// over the chosen sheet's header, lines and approval history. Without the spare-parts plug-in the tree's
// tab says that it is missing, and the list stays empty.
class YVMtrApplyWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVMtrApplyWin(QWidget *parent = nullptr);

signals:
    // Kept for those who connect it: the window takes no department from outside (see
    // YVMtrApp::openApplyWin), so nothing emits it.
    void sendStdNoSignal(QString stdNo);

private:
    YVQWindowSpec description();
};

#endif
