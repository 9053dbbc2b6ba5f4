#ifndef YVFINBILLINFOADD_H
#define YVFINBILLINFOADD_H

#include "YVQRecordDialog.h"

class YVQMoneyEdit;

// The bill dialog (add and edit) of the bill windows: the declared form of the bill, its amount in
// the money field, which shows it in yuan and, beside it, counted in ten-thousands (wan yuan).
class YVFinBillInfoAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVFinBillInfoAdd(YVQAppWinBase *owner, int mode, const QString &key, const QString &window);

    YVQMoneyEdit *money() const { return m_money; }

protected:
    QWidget *createInput(const YVQFieldSpec &field) override;
    void exchangeData(bool toRecord) override;

private:
    YVQMoneyEdit *m_money = nullptr;
};

#endif
