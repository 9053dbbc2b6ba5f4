#ifndef YVPRTCMNWIN_H
#define YVPRTCMNWIN_H

#include "YVQPickerWin.h"
#include "prt_names.h"

// The part picker other plug-ins borrow ("YVPRT_NewPrtCmnWin"): the part type tree, the catalogue
// of the chosen type (without its actions) over the part's detail, and OK. OK, or a double click
// on a row, hands back the part on show ({prtNo, prtName, unitNo}) and closes the window; without
// one it warns and closes. Its panes send through the picker itself, not through the borrower's
// window.
class YVPrtCmnWin : public YVQPickerWin
{
    Q_OBJECT
    YV_NAMES(YVPrtCmnWin)
public:
    YVPrtCmnWin(YVQAppWinBase *callingWindow, QWidget *parent);
    static YVQPickerSpec pickerSpec();
};

#endif
