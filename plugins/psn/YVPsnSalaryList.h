#ifndef YVPSNSALARYLIST_H
#define YVPSNSALARYLIST_H

#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQWorkflowList.h"
#include "psn_names.h"

#include <QPointer>

class YVPsnSalaryParollSelect;

// The wages of the employee chosen in "Psn. Information", with add, edit, delete and print; Send
// pays the chosen wage out to the employee (after a question naming both), and the payment
// history lists what has been paid.
class YVPsnSalaryList : public YVQWorkflowList
{
    Q_OBJECT
    YV_NAMES(YVPsnSalaryList)
public:
    static const char *const SendRequest;

    static YVQRecordFamily listFamily();
    // Send: the chosen wage paid out (after the list's question).
    static YVQWorkflow sendCommand();

    YVPsnSalaryList(YVQAppWinBase *owner, QWidget *parent);

    // The payment history opened last (null once it has gone).
    YVPsnSalaryParollSelect *historyWindow() const;

private:
    void askToPay(const QVariantMap &row);

    QPointer<YVPsnSalaryParollSelect> m_history;
};

// Adds a wage to the employee, or edits one: its type, amount and currency, date and memo.
class YVPsnSalaryAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    static YVQRecordFamily dialogFamily();

    YVPsnSalaryAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key, const QString &empNo);

signals:
    // A save went through: the wage's number, 0 after an add, 1 after an edit.
    void salaryUpdateSignal(QString wageNo, int mode);
};

#endif
