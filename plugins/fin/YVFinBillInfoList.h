#ifndef YVFINBILLINFOLIST_H
#define YVFINBILLINFOLIST_H

#include "YVQWorkflowList.h"

class QComboBox;
class QDateEdit;

// The ship's bills in "Bill Management": bounded by a date of the kind chosen (business, invoice,
// account or payment date) from the first of January to today; add, edit, delete and the apply
// for payment. A range whose start is after its end is refused before anything is sent. A bill
// applied for, approved, paid or filed is no longer its author's to edit or delete (the locks).
class YVFinBillInfoList : public YVQWorkflowList
{
    Q_OBJECT
public:
    YVFinBillInfoList(YVQAppWinBase *owner, QWidget *parent);

    QComboBox *dateKind() const { return m_kind; }
    QDateEdit *startDate() const { return m_start; }
    QDateEdit *endDate() const { return m_end; }

protected:
    QMap<QString, QString> listParams() const override;
    void sendRequest(QString requestId, QMap<QString, QString> params) override;

private:
    QComboBox *m_kind = nullptr;
    QDateEdit *m_start = nullptr;
    QDateEdit *m_end = nullptr;
};

#endif
