#ifndef YVWOSCMNPRTWIN_H
#define YVWOSCMNPRTWIN_H

#include "YVQPickerWin.h"

#include <QVariant>

// "Wos. Common use Part": the spare parts fitted to one equipment component, to choose one of
// them for a scheduled or consumed part ({ecpPartNo, prtName, ecpUnit}, also as
// selectedCommonPartSignal). Lent to other plug-ins ("YVPRT_NewWosCmnWin").
class YVWosCmnPrtWin : public YVQPickerWin
{
    Q_OBJECT
public:
    // owner: the window the picker belongs to (kept for callers; the picker asks for itself).
    YVWosCmnPrtWin(YVQAppWinBase *owner, QWidget *parent, const QVariant &compNo);
    static YVQPickerSpec pickerSpec(const QString &compNo);

signals:
    void selectedCommonPartSignal(QString ecpPartNo, QString prtName, QString ecpUnit);
};

#endif
