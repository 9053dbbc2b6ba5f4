#ifndef YVMTRSENDSHEETDETAILADD_H
#define YVMTRSENDSHEETDETAILADD_H

#include "YVQRecordDialog.h"
#include "mtr_names.h"

// One line of a material send sheet, added or edited: the material (from the company-material
// picker, with its unit), the count (a decimal above 0) and a remark. A stored line keeps its
// material.
class YVMtrSendSheetDetailAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVMtrSendSheetDetailAdd)
public:
    YVMtrSendSheetDetailAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                            const QString &sdsNo);

signals:
    // A save: the line and 0 after an add, 1 after an edit.
    void refreshSdsDetailListSignal(QString ssdNo, int typeFlag);
};

#endif
