#ifndef YVREPANNUALPLANADD_H
#define YVREPANNUALPLANADD_H

#include "YVQRecordDialog.h"


// A ship's annual repair plan drawn up, copied or changed: name, year, budget in the money field
// with its currency (the company's currency "100801" first), code (proposed
// "AP-<ship>-<time>"), repair days, dates, creating person (the logged-in user), the repair
// vendor and port from their pick lists, the requests, remarks and the plan's content. Opened by
// the plan list (add, copy, edit) and by the approver's inbox (edit).
class YVRepAnnualPlanAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    // The context its opener knows of the ship and the user (see YVRepPlanFamily::planForm());
    // ship: the plan's ship.
    static QMap<QString, QString> context(const QString &ship);

    YVRepAnnualPlanAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                       const QMap<QString, QString> &context);
signals:
    void planUpdatedSignal(QString key, int mode);
};

#endif
