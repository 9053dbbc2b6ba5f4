#ifndef YVCRTTYPEWIN_H
#define YVCRTTYPEWIN_H

#include "YVQPaneWindow.h"

// "Certificate Type" (window code "CRT_TYPEMANAGE"): the editable type tree on the left and the
// types filed under the chosen type on the right.
class YVCrtTypeWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVCrtTypeWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
