#ifndef YVMTRSENDSHEETDETAILLIST_H
#define YVMTRSENDSHEETDETAILLIST_H

#include "YVQSendSheetLines.h"
#include "mtr_names.h"

// The lines of one send sheet of "Mtr. Send sheet" (see YVQSendSheetLines).
class YVMtrSendSheetDetailList : public YVQSendSheetLines
{
    Q_OBJECT
    YV_NAMES(YVMtrSendSheetDetailList)
public:
    YVMtrSendSheetDetailList(YVQAppWinBase *owner, QWidget *parent);

signals:
    // The sheet's line count after each load, with the sheet it was counted for.
    void ifSubmitSignal(QString sdsNo, QString lineCount);

protected:
    YVQRecordDialog *createLineDialog(int mode, const QString &key) override;
    void lineCountLoaded(const QString &sdsNo, const QString &lineCount) override;
};

#endif
