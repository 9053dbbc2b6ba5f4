#ifndef YVPRTAPPLYDETAILADD_H
#define YVPRTAPPLYDETAILADD_H

#include "YVQRecordDialog.h"
#include "prt_names.h"

// One line of an application sheet, added or edited: the part (from the part picker, which also
// gives the unit), the quantity (a decimal above 0), a special request and a remark. A stored line
// keeps its part.
class YVPrtApplyDetailAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVPrtApplyDetailAdd)
public:
    // apsNo: the sheet a new line goes to.
    YVPrtApplyDetailAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                        const QString &apsNo);

signals:
    void applyDetailUpdateSignal(QString asdNo, int typeFlag);
};

#endif
