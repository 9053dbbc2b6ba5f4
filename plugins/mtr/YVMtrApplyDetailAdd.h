#ifndef YVMTRAPPLYDETAILADD_H
#define YVMTRAPPLYDETAILADD_H

#include "YVQRecordDialog.h"
#include "mtr_names.h"

// One line of a material application sheet, added or edited: the material (from the company-material picker,
// which also gives the unit), the quantity (a decimal above 0), a special request and a remark. A stored line
// keeps its material.
class YVMtrApplyDetailAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVMtrApplyDetailAdd)
public:
    // apsNo: the sheet a new line goes to.
    YVMtrApplyDetailAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                        const QString &apsNo);

signals:
    // A save: the line and 0 after an add, 1 after an edit.
    void applyDetailUpdateSignal(QString asdNo, int typeFlag);
};

#endif
