#ifndef YVPRTSDSDETAILLIST_H
#define YVPRTSDSDETAILLIST_H

#include "YVQSendSheetLines.h"

// The lines of one send sheet of "Part Send Detail Sheet" (see YVQSendSheetLines).
class YVPrtSdsDetailList : public YVQSendSheetLines
{
    Q_OBJECT
public:
    YVPrtSdsDetailList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    void deleteSendSheet();
    void openSendSheetEditWin();
    void openSendSheetAddWin();

protected:
    YVQRecordDialog *createLineDialog(int mode, const QString &key) override;
};

#endif
