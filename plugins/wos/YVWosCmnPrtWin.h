#ifndef YVWOSCMNPRTWIN_H
#define YVWOSCMNPRTWIN_H

#include "YVWosPickWin.h"

#include <QVariant>

class YVQAppWinBase;

// "Wos. Common use Part": the spare parts fitted to one equipment component, to choose one of
// them for a scheduled or consumed part. Lent to other plug-ins ("YVPRT_NewWosCmnWin").
class YVWosCmnPrtWin : public YVWosPickWin
{
    Q_OBJECT
public:
    // owner: the window the picker belongs to (kept for callers; the picker asks for itself).
    YVWosCmnPrtWin(YVQAppWinBase *owner, QWidget *parent, const QVariant &compNo);
    static YVQRecordFamily family();

signals:
    void selectedCommonPartSignal(QString ecpPartNo, QString prtName, QString ecpUnit);

protected:
    void chosen(const QVariantMap &row) override;
};

#endif
