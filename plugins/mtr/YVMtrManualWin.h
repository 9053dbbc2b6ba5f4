#ifndef YVMTRMANUALWIN_H
#define YVMTRMANUALWIN_H

#include "YVQPickerWin.h"
#include "mtr_names.h"

#include <QStringList>

// "Select Material": the standard material manual (type tree, entries of the chosen type over the
// entry's detail) to take an entry over into a company material. OK, or a double click on a row,
// hands back the entry last shown (also after moving to a type without entries) and closes; without
// one it warns and closes.
class YVMtrManualWin : public YVQPickerWin
{
    Q_OBJECT
    YV_NAMES(YVMtrManualWin)
public:
    YVMtrManualWin(YVQAppWinBase *callingWindow, QWidget *parent);
    static YVQPickerSpec pickerSpec();
    // The entry's properties in the order sendMtrInfoSignal carries them.
    static QStringList materialOrder();
};

#endif
