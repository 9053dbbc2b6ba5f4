#ifndef YVMTRSENDSHEETDETAILADD_H
#define YVMTRSENDSHEETDETAILADD_H

#include "YVQRecordDialog.h"

// One line of a material send sheet, added or edited: the material (from the company-material
// picker, with its unit), the count (a decimal above 0) and a remark. A stored line keeps its
// material.
class YVMtrSendSheetDetailAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVMtrSendSheetDetailAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                            const QString &sdsNo);

signals:
    // A save: the line and 0 after an add, 1 after an edit.
    void refreshSdsDetailListSignal(QString ssdNo, int typeFlag);

public slots:
    void openMtrSelect();
    void selectMtrID(QString materialInfoNo, QString materialInfoName, QString unitNo);
};

#endif
