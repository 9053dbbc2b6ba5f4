#ifndef YVMTRCORPMANAULWIN_H
#define YVMTRCORPMANAULWIN_H

#include "YVQPaneWindow.h"

// "Mtr. Corporation Manaul" (window code "MTR_CORPLIST"): the company's material standard tree on
// the left, the materials of the chosen node upper right, and the selected material's detail and
// warehouse movements as two tabs lower right.
class YVMtrCorpManaulWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVMtrCorpManaulWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
