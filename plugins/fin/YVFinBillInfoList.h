#ifndef YVFINBILLINFOLIST_H
#define YVFINBILLINFOLIST_H

#include "YVQWorkflowList.h"
#include "fin_names.h"

#include <QDate>

class QButtonGroup;
class QDateEdit;

// The ship's bills in "Bill Management": bounded by a date of the kind chosen (business, receipt,
// bill or payment date) from the first of January to today, read again whenever the kind or a
// date changes; add, edit, delete and the apply for payment. A range whose start is after its end
// is refused before anything is sent. A bill applied for, approved, paid or filed is no longer its
// author's to edit or delete (the locks).
class YVFinBillInfoList : public YVQWorkflowList
{
    Q_OBJECT
    YV_NAMES(YVFinBillInfoList)
public:
    YVFinBillInfoList(YVQAppWinBase *owner, QWidget *parent);

    // The date kinds' buttons, their ids 0 to 3 in the order business, receipt, bill, payment.
    QButtonGroup *dateKind() const { return m_kind; }
    QDateEdit *startDate() const { return m_start; }
    QDateEdit *endDate() const { return m_end; }

protected:
    QMap<QString, QString> listParams() const override;
    void sendRequest(QString requestId, QMap<QString, QString> params) override;

private:
    QButtonGroup *m_kind = nullptr;
    QDateEdit *m_start = nullptr;
    QDateEdit *m_end = nullptr;
};

#endif
