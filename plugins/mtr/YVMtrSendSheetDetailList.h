#ifndef YVMTRSENDSHEETDETAILLIST_H
#define YVMTRSENDSHEETDETAILLIST_H

#include "YVQSendSheetLines.h"

// The lines of one send sheet of "Mtr. Send sheet" (see YVQSendSheetLines).
class YVMtrSendSheetDetailList : public YVQSendSheetLines
{
    Q_OBJECT
public:
    YVMtrSendSheetDetailList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    void deleteMtrSdsDetailInfo();

protected:
    YVQRecordDialog *createLineDialog(int mode, const QString &key) override;
};

#endif
