#ifndef YVWHSSTOCKSHEETIN_H
#define YVWHSSTOCKSHEETIN_H

#include "YVWhsStockSheet.h"

// The stock-in sheet of a warehouse (see YVWhsStockSheet); also lent as "YVWHS_NewStockInDlg".
class YvWhsStockSheetIn : public YVWhsStockSheet
{
    Q_OBJECT
public:
    YvWhsStockSheetIn(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key, const QString &whsNo);
signals:
    void stockInUpdateSignal(QString key, int mode);
};

#endif
