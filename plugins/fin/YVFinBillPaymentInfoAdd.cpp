/*
 * Opens the kit's transition dialog on the payment form for one bill and passes its update signal
 * on, key included, under the name the payment's callers connect to.
 */
#include "YVFinBillPaymentInfoAdd.h"

#include "YVFinBillWorkflow.h"
#include "YVQRecordFamily.h"

YVFinBillPaymentInfoAdd::YVFinBillPaymentInfoAdd(YVQAppWinBase *owner, QWidget *parent,
                                                 const YVQTransition &transition, const QString &accountNo)
    : YVQTransitionDialog(staticMetaObject, owner, parent, transition, accountNo, QString(),
                          YVFinBillWorkflow::paymentFamily())
{
    connect(this, &YVQRecordDialog::updatedSignal, this,
            [this](const QString &key) { emit finPaymentInfoUpdatedSignal(key); });
}
