#ifndef YVMTRSENDSHEETDETAIL_H
#define YVMTRSENDSHEETDETAIL_H

#include "YVQRecordDetailPane.h"

// The header of the send sheet chosen in "Mtr. Send sheet", read-only.
class YVMtrSendSheetDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVMtrSendSheetDetail(YVQAppWinBase *owner, QWidget *parent);
};

#endif
