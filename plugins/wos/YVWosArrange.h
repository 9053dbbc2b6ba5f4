#ifndef YVWOSARRANGE_H
#define YVWOSARRANGE_H

#include "YVWosOrderDialog.h"

#include <QVariant>

// Arranges a work order (arrange flag true) or arranges a closed one again (false): job name,
// arrange date (today at the earliest), department, ship duty, content and memo.
class YVWosArrange : public YVWosOrderDialog
{
    Q_OBJECT
public:
    YVWosArrange(YVQAppWinBase *owner, QWidget *parent, const QVariant &woNo, bool arrange,
                 const QString &shipNo = QString());
    static YVQRecordFamily family();

signals:
    // The change went through: the work order's number and 1.
    void arrangeStatusUpdateSignal(QString woNo, int mode);

protected:
    void exchangeData(bool toRecord) override;
};

#endif
