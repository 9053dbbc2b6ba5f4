#ifndef YVPRTSDSDETAILADD_H
#define YVPRTSDSDETAILADD_H

#include "YVQRecordDialog.h"
#include "prt_names.h"

// One line of a send sheet, added or edited: the part (from the part picker, with its unit), the
// count (a decimal above 0) and a remark. A stored line keeps its part.
class YVPrtSdsDetailAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVPrtSdsDetailAdd)
public:
    YVPrtSdsDetailAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                      const QString &sdsNo);

signals:
    void refreshSdsDetailListSignal(QString ssdNo, int typeFlag);
};

#endif
