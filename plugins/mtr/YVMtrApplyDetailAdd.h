#ifndef YVMTRAPPLYDETAILADD_H
#define YVMTRAPPLYDETAILADD_H

#include "YVQRecordDialog.h"

// One line of a material application sheet, added or edited: the material (from the company-material picker,
// which also gives the unit), the quantity (a decimal above 0), a special request and a remark. A stored line
// keeps its material.
class YVMtrApplyDetailAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    // apsNo: the sheet a new line goes to.
    YVMtrApplyDetailAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                        const QString &apsNo);
};

#endif
