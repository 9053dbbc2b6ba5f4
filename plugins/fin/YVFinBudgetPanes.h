#ifndef YVFINBUDGETPANES_H
#define YVFINBUDGETPANES_H

#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQWorkflowHistory.h"
#include "YVQWorkflowList.h"
#include "fin_names.h"

class QCheckBox;

// The panes of the budget windows.

// "Fin. ShipBudget": the picked ship's budgets; add, edit and delete by status, and submit.
class YVFinBudgetList : public YVQWorkflowList
{
    Q_OBJECT
    YV_NAMES(YVFinBudgetList)
public:
    // A submitted or passed budget is no longer its ship's to edit; only an entered one is deleted
    // (the family's locks).
    YVFinBudgetList(YVQAppWinBase *owner, QWidget *parent);

signals:
    // The current budget and its status; two empty texts when there is none.
    void selectedItemChangedSignal(QString budgetNo, QString budgetStatusCd);
};

// "Budget Approvel": the budgets waiting for the user, of the picked ship or, with "Show All", of
// every ship; passed or rejected with a comment, or edited.
class YVFinBudgetApprovalList : public YVQWorkflowList
{
    Q_OBJECT
    YV_NAMES(YVFinBudgetApprovalList)
public:
    YVFinBudgetApprovalList(YVQAppWinBase *owner, QWidget *parent);

    QCheckBox *showAllBox() const { return m_all; }

public slots:
    // Every ship's budgets while "Show All" is ticked, whether a ship is chosen or not.
    void refreshList() override;

private:
    QCheckBox *m_all = nullptr;

signals:
    // The current budget and its status; two empty texts when there is none.
    void selectedItemChangedSignal(QString budgetNo, QString budgetStatusCd);
};

// One budget's header, its sum in yuan and in wan yuan.
class YVFinBudgetDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVFinBudgetDetail(YVQAppWinBase *owner, QWidget *parent);

protected:
    void fillFields(const YVQDtoObject &record) override;
};

// A budget's item amounts. In the ship budget window (mode 0) they are edited only while the
// budget is entered or failed; in the approval window (mode 1) whenever it is listed.
class YVFinBudgetDetailList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVFinBudgetDetailList)
public:
    YVFinBudgetDetailList(YVQAppWinBase *owner, QWidget *parent, int mode);

    // The budget number ("budgetNo") and its status ("budgetStatusCd").
    void follow(const QVariantMap &params) override;

signals:
    // An item amount was saved: the budget's sum has changed with it (the budget's number, and
    // the edit mode the list reloads it in).
    void budgetChanged(QString budgetNo, int mode);

protected:
    YVQRecordDialog *createDialog(int mode, const QString &key) override;

private:
    void allowEdit();

    int m_mode = 0;
    QString m_status;
};

// The approval steps of the budget chosen.
class YVFinBudgetApproveHisList : public YVQWorkflowHistory
{
    Q_OBJECT
public:
    YVFinBudgetApproveHisList(YVQAppWinBase *owner, QWidget *parent);
};

// The budget dialog: a new budget's end date (not before today) and memo; an edit changes the
// memo alone.
class YVFinBudgetAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVFinBudgetAdd(YVQAppWinBase *owner, int mode, const QString &key, const QString &window);
signals:
    void finBudgetInfoUpdatedSignal(QString key, int mode);
};

// One item amount of a budget: the money field (yuan, and the same in wan yuan) under the item's
// currency, which is shown but not changed here.
class YVFinBudgetDetailEdit : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVFinBudgetDetailEdit(YVQAppWinBase *owner, int mode, const QString &key);
signals:
    void finBudgetDetailListUpdatedSignal(QString key, int mode);
};

// "Ship Budget Config": the budget items the picked ship is given; "Config" ticks them in the
// item tree.
class YVFinShipBudgetList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVFinShipBudgetList)
public:
    YVFinShipBudgetList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    void openEditWin() override;
};

#endif
