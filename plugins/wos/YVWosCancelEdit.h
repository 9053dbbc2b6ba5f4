#ifndef YVWOSCANCELEDIT_H
#define YVWOSCANCELEDIT_H

#include "YVWosOrderDialog.h"

#include <QVariant>

// Cancels a work order (mode 0) or leaves it out (mode 1), with a remark.
class YVWosCancelEdit : public YVWosOrderDialog
{
    Q_OBJECT
public:
    YVWosCancelEdit(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &woNo);
    static YVQRecordFamily family();

signals:
    // The change went through: the work order's number and 1.
    void wosCancelEditSignal(QString woNo, int mode);
};

#endif
