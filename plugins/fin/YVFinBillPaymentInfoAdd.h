#ifndef YVFINBILLPAYMENTINFOADD_H
#define YVFINBILLPAYMENTINFOADD_H

#include "YVQTransitionDialog.h"

// The payment dialog of an approved bill (payee, payment date and memo): the kit's form dialog for
// the payment the payment list's command declares (YVFinBillWorkflow), under the name its callers
// know and with the signal they connect.
class YVFinBillPaymentInfoAdd : public YVQTransitionDialog
{
    Q_OBJECT
public:
    YVFinBillPaymentInfoAdd(YVQAppWinBase *owner, QWidget *parent, const YVQTransition &transition,
                            const QString &accountNo);

signals:
    // The server has taken the payment of the bill.
    void finPaymentInfoUpdatedSignal(QString accountNo);
};

#endif
