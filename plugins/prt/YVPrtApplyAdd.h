#ifndef YVPRTAPPLYADD_H
#define YVPRTAPPLYADD_H

#include "YVQApplySheetDialog.h"

// A spare-part application sheet's header, added or edited from "Part Apply" or mended by the
// approver in "Part Approve" (context: see YVQApplySheets::sheetForm()).
class YVPrtApplyAdd : public YVQApplySheetDialog
{
    Q_OBJECT
public:
    YVPrtApplyAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                  const QMap<QString, QString> &context);

signals:
    // A save: the sheet and 0 after an add, 1 after an edit.
    void prtApplyUpdateSignal(QString apsNo, int typeFlag);

public slots:
    // Nothing sends an expense count to the sheet; the slot stays for those who connect it.
    void changeByDisburseExpense(QString expense);
};

#endif
