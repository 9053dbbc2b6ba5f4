#ifndef YVMTRCORPMANUALSUBWIN_H
#define YVMTRCORPMANUALSUBWIN_H

#include "YVQPickerWin.h"
#include "mtr_names.h"

// "Select Corp Material", the company-material picker other windows and plug-ins borrow
// ("MTR_NewMtrCmnWin"): the company's material tree, the materials of the chosen node (without
// their actions) over the material's detail, and OK. OK, or a double click on a row, hands back
// the material last shown ({materialInfoNo, materialInfoName, unitNo}), also after moving to a node
// without materials, and closes the window; without one it warns and closes. Its panes send through the
// picker itself.
class YVMtrCorpManualSubWin : public YVQPickerWin
{
    Q_OBJECT
    YV_NAMES(YVMtrCorpManualSubWin)
public:
    YVMtrCorpManualSubWin(YVQAppWinBase *callingWindow, QWidget *parent);
    static YVQPickerSpec pickerSpec();

signals:
    void sendMtrSignal(QString materialInfoNo);
    void sendMtrInfoSignal(QString materialInfoNo, QString materialInfoName, QString unitNo);
};

#endif
