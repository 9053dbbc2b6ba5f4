#ifndef YVMTRAPPLYLIST_H
#define YVMTRAPPLYLIST_H

#include "YVQApplySheetList.h"

// A department's material application sheets in "Mtr. Apply" (YVQApplySheetList); a copy opens
// YVMtrApplySheetEdit.
class YVMtrApplyList : public YVQApplySheetList
{
    Q_OBJECT
public:
    YVMtrApplyList(YVQAppWinBase *owner, QWidget *parent);

signals:
    void mtrApplyCopyCompleteSignal(QString applyNo, int flag);

public slots:
    // The line list's count, with the sheet it was counted for (a count never counts for another
    // sheet).
    void detailListCount(QString apsNo, QString totalCount);
};

#endif
