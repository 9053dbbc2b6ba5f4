#ifndef YVFINBILLCHECKEDIT_H
#define YVFINBILLCHECKEDIT_H

#include "YVQTransitionDialog.h"

// The check dialog of a paid bill (check correct, check error): the kit's comment dialog for the
// check the check list's command declares (YVFinBillWorkflow), under the name its callers know and
// with the signal they connect.
class YVFinBillCheckEdit : public YVQTransitionDialog
{
    Q_OBJECT
public:
    YVFinBillCheckEdit(YVQAppWinBase *owner, QWidget *parent, const YVQTransition &transition,
                       const QString &accountNo, const QString &workItemId);

signals:
    // The server has taken the check of the bill.
    void finBillCheckUpdatedSignal(QString accountNo);
};

#endif
