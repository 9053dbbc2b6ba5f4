#ifndef YVWHSTYPEWIN_H
#define YVWHSTYPEWIN_H

#include "YVQPaneWindow.h"

// "Warehouse Type": the company's warehouse types.
class YVWhsTypeWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    static YVQWindowSpec description();

    explicit YVWhsTypeWin(QWidget *parent = nullptr);
};

#endif
