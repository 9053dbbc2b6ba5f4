#ifndef YVFINBILLINFOADD_H
#define YVFINBILLINFOADD_H

#include "YVQRecordDialog.h"
#include "fin_names.h"

class QRadioButton;

// The bill dialog (add and edit) of the bill windows: the declared form of the bill, its amount in
// the money field, which shows it in yuan and, beside it, counted in ten-thousands (wan yuan). A new
// bill may be entered as already paid: the payment fields then show and go with it; an edit never
// shows or sends them (payment is the payment window's).
class YVFinBillInfoAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVFinBillInfoAdd)
public:
    YVFinBillInfoAdd(YVQAppWinBase *owner, int mode, const QString &key, const QString &window);
    // Add mode only: "Already Payment" (null in edit mode).
    QRadioButton *paidButton() const { return m_paid; }

protected:
    QMap<QString, QString> saveParams() const override;

private:
    void showPayment(bool shown);

    QRadioButton *m_unpaid = nullptr;
    QRadioButton *m_paid = nullptr;
};

#endif
