#ifndef YVMTRSENDSHEETWIN_H
#define YVMTRSENDSHEETWIN_H

#include "YVQPaneWindow.h"

// "Mtr. Send sheet" (window code "MTR_SENDSHEET"): the organisation tree the spare-parts plug-in
// lends beside a department's material send sheets (with those of its sub-departments when the box
// is ticked) over the chosen sheet's header and lines. Without the spare-parts plug-in the tree's
// tab says that it is missing, and the list stays empty.
class YVMtrSendSheetWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVMtrSendSheetWin(QWidget *parent = nullptr);

private:
    YVQWindowSpec description();
};

#endif
