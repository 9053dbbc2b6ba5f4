#ifndef YVWHSSTOCKSHEETOUT_H
#define YVWHSSTOCKSHEETOUT_H

#include "YVWhsStockSheet.h"

// The stock-out sheet of a warehouse (see YVWhsStockSheet); also lent as "YVWHS_NewStockOutDlg".
class YvWhsStockSheetOut : public YVWhsStockSheet
{
    Q_OBJECT
public:
    YvWhsStockSheetOut(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key, const QString &whsNo);
signals:
    void stockOutUpdateSignal(QString key, int mode);
};

#endif
