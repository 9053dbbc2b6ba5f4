#ifndef YVPRTAPPLYLIST_H
#define YVPRTAPPLYLIST_H

#include "YVQApplySheetList.h"

// A department's application sheets in "Part Apply" (YVQApplySheetList); a copy opens
// YVPrtApplySheetEdit.
class YVPrtApplyList : public YVQApplySheetList
{
    Q_OBJECT
public:
    YVPrtApplyList(YVQAppWinBase *owner, QWidget *parent);

signals:
    void prtApplyCopyCompleteSignal(QString apsNo, int mode);
};

#endif
