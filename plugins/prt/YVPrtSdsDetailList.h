#ifndef YVPRTSDSDETAILLIST_H
#define YVPRTSDSDETAILLIST_H

#include "YVQSendSheetLines.h"
#include "prt_names.h"

// The lines of one send sheet of "Part Send Detail Sheet" (see YVQSendSheetLines).
class YVPrtSdsDetailList : public YVQSendSheetLines
{
    Q_OBJECT
    YV_NAMES(YVPrtSdsDetailList)
public:
    YVPrtSdsDetailList(YVQAppWinBase *owner, QWidget *parent);

signals:
    // The sheet's line count after each load, with the sheet it was counted for.
    void detailCount(QString sdsNo, QString lineCount);

protected:
    YVQRecordDialog *createLineDialog(int mode, const QString &key) override;
    void lineCountLoaded(const QString &sdsNo, const QString &lineCount) override;
};

#endif
