#ifndef YVFINEXPENSEPANES_H
#define YVFINEXPENSEPANES_H

#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "fin_names.h"

#include <QDate>

class QDateEdit;
class QLabel;

// The panes of "Fin. Expense": a ship's actual expenses, amounts paid out against one of its
// budget items.

// The picked ship's expenses paid between two dates (1 January and today at first); the list asks
// up to the day after the end date, so the end date is included. A start after the end is refused
// before anything is sent. Add, edit and delete in the expense dialog.
class YVFinExpenseList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVFinExpenseList)
public:
    YVFinExpenseList(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily listFamily();
    QDateEdit *startDate() const { return m_start; }
    QDateEdit *endDate() const { return m_end; }

protected:
    QMap<QString, QString> listParams() const override;
    void sendRequest(QString requestId, QMap<QString, QString> params) override;

private:
    QDateEdit *m_start = nullptr;
    QDateEdit *m_end = nullptr;
};

// One expense: its budget item, ship, currency, date, amount in yuan and in wan yuan, who entered
// it and its remark.
class YVFinExpenseDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVFinExpenseDetail(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily detailFamily();

protected:
    // The amount beside its own currency, its count in wan yuan of its value in yuan.
    void fillFields(const YVQDtoObject &record) override;
    // With no amount on show, the currency beside it is the yuan's.
    void clearDetail(bool warn) override;

private:
    QLabel *m_costCurrency = nullptr;
};

// The expense dialog: the budget project from the ship's budget item picker (kept once the expense
// is stored), the date paid (today at first), the amount with its count in wan yuan, the currency
// (yuan at first, set by the program only) and a remark.
class YVFinExpenseAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVFinExpenseAdd)
public:
    YVFinExpenseAdd(YVQAppWinBase *owner, int mode, const QString &key);

    static YVQRecordFamily dialogFamily();

signals:
    void expenseUpdatedSignal(QString key, int mode);

protected:
    QMap<QString, QString> saveParams() const override;
};

#endif
