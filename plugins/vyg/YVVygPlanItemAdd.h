#ifndef YVVYGPLANITEMADD_H
#define YVVYGPLANITEMADD_H

#include "YVQRecordDialog.h"

// The dialog of one item planned for a voyage (the voyage in the context as "voyageNo"): its name
// (required), planned date-time, content and memo.
class YVVygPlanItemAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVVygPlanItemAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key, const QString &voyageNo);
    static YVQRecordFamily family();

signals:
    void planItemDetailListUpdatedSignal(QString key, int mode);

protected:
};

#endif
