#ifndef YVPRTSDSADD_H
#define YVPRTSDSADD_H

#include "YVQRecordDialog.h"
#include "prt_names.h"

// The header of a send sheet, added or edited: physical number (proposed
// "P-SDS-<department>-<time>"), send and receive dates, receiver and receiving department,
// vendor, contacts and remark. Who made it and when the server records.
class YVPrtSdsAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVPrtSdsAdd)
public:
    // context: "stdNo" and "deptPart" (see YVPrtSdsFamily::sheetForm()).
    YVPrtSdsAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                const QMap<QString, QString> &context);

signals:
    void refreshSdsListSignal(QString sdsNo, int typeFlag);

protected:
};

#endif
