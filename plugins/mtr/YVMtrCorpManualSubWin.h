#ifndef YVMTRCORPMANUALSUBWIN_H
#define YVMTRCORPMANUALSUBWIN_H

#include "YVQPickerWin.h"

// "Select Corp Material", the company-material picker other windows and plug-ins borrow
// ("MTR_NewMtrCmnWin"): the company's material tree, the materials of the chosen node (without
// their actions) over the material's detail, and OK. OK, or a double click on a row, hands back
// the material on show ({materialInfoNo, materialInfoName, unitNo}) and closes the window;
// without one it warns and closes. Its panes send through the picker itself.
class YVMtrCorpManualSubWin : public YVQPickerWin
{
    Q_OBJECT
public:
    YVMtrCorpManualSubWin(YVQAppWinBase *callingWindow, QWidget *parent);
    static YVQPickerSpec pickerSpec();

signals:
    void sendMtrSignal(QString materialInfoNo);
    void sendMtrInfoSignal(QString materialInfoNo, QString materialInfoName, QString unitNo);

public slots:
    // OK: hands back the material on show, or warns; the window closes either way.
    void selected();
    // Records the material OK hands back and enables OK (an empty number changes nothing).
    void setMaterial(QString materialInfoNo, QString materialInfoName, QString unitNo);
};

#endif
