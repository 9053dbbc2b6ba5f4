#ifndef YVMTRAPPLYADD_H
#define YVMTRAPPLYADD_H

#include "YVQApplySheetDialog.h"

// A material application sheet's header, added or edited from "Mtr. Apply" or mended by the
// approver in "Mtr. Approve" (context: see YVQApplySheets::sheetForm()).
class YVMtrApplyAdd : public YVQApplySheetDialog
{
    Q_OBJECT
public:
    YVMtrApplyAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                  const QMap<QString, QString> &context);

signals:
    // A save: the sheet and 0 after an add, 1 after an edit.
    void mtrApplyUpdateSignal(QString applyNo, int typeFlag);

public slots:
    // Nothing sends an expense count to the sheet; the slot stays for those who connect it.
    void changeByDisburseExpense(QString count);
};

#endif
