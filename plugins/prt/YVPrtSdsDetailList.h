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

protected:
    YVQRecordDialog *createLineDialog(int mode, const QString &key) override;
};

#endif
