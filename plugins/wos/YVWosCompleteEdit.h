#ifndef YVWOSCOMPLETEEDIT_H
#define YVWOSCOMPLETEEDIT_H

#include "YVWosOrderDialog.h"

#include <QVariant>

// Completes an arranged work order, or records the improvement of one left with a defect
// ("200004"): begin and finish date (not after today, not before the begin) and a remark.
class YVWosCompleteEdit : public YVWosOrderDialog
{
    Q_OBJECT
public:
    YVWosCompleteEdit(YVQAppWinBase *owner, QWidget *parent, const QVariant &woNo, const QString &statusCd);
    static YVQRecordFamily family();

signals:
    // The change went through: the work order's number and 1.
    void wosCompleteEditSignal(QString woNo, int mode);

protected:
    void exchangeData(bool toRecord) override;
};

#endif
