#ifndef YVWHSCHECKRECORDADD_H
#define YVWHSCHECKRECORDADD_H

#include "YVQRecordDialog.h"
#include "whs_names.h"

// A stock check of one warehouse: its header (form number, checker, date, warehouse, remark) is
// saved first (the server gives a new check its number and the status new), then it locks and
// the check's difference lines open below it. A new check's header may be saved again from the
// list (EditMode), its lines shown meanwhile; its warehouse stays the one it was recorded for.
class YVWhsCheckRecordAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVWhsCheckRecordAdd)
public:
    YVWhsCheckRecordAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &wscNo);

protected:
    // A stored check shows its lines from the load on, not for change until it is saved again.
    void exchangeData(bool toRecord) override;
};

#endif
