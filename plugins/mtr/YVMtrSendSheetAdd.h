#ifndef YVMTRSENDSHEETADD_H
#define YVMTRSENDSHEETADD_H

#include "YVQRecordDialog.h"
#include "mtr_names.h"

// The header of a send sheet, added or edited: physical number (proposed
// "M-SDS-<department>-<time>"), send and receive dates, receiver and receiving department,
// vendor, contacts and remark. Who made it and when the server records.
class YVMtrSendSheetAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVMtrSendSheetAdd)
public:
    // context: "stdNo" and "deptPart" (see YVMtrSdsFamily::sheetForm()).
    YVMtrSendSheetAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                      const QMap<QString, QString> &context);

signals:
    // A save: the sheet and 0 after an add, 1 after an edit.
    void refreshSdsListSignal(QString sdsNo, int typeFlag);

protected:
};

#endif
