#ifndef YVREPANNUALPLANARRANGEADD_H
#define YVREPANNUALPLANARRANGEADD_H

#include "YVQRecordDialog.h"


// An arrangement of an approved annual plan, added or edited: code (proposed
// "APP-<plan>-<time>"), arranging person (the logged-in user), budget in the money field with its
// currency, execution dates, what is arranged and a remark.
class YVRepAnnualPlanArrangeAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    // context: see YVRepArrangeFamily::arrangeForm().
    YVRepAnnualPlanArrangeAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                              const QMap<QString, QString> &context);
signals:
    void arrangeUpdatedSignal(QString key, int mode);
};

#endif
