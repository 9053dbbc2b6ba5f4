#ifndef YVWOSDEFECTEDIT_H
#define YVWOSDEFECTEDIT_H

#include "YVWosOrderDialog.h"

#include <QVariant>

// Records a defect of an arranged work order (defect flag true) or appends one to an executed
// work order (false): the defect text, required, and a remark.
class YVWosDefectEdit : public YVWosOrderDialog
{
    Q_OBJECT
public:
    YVWosDefectEdit(YVQAppWinBase *owner, QWidget *parent, const QVariant &woNo, bool defect);
    static YVQRecordFamily family();

signals:
    // The change went through: the work order's number and 1.
    void wosDefectEditSignal(QString woNo, int mode);
};

#endif
