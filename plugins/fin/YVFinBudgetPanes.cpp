/*
 * Builds the panes and dialogs of the budget windows on the kit's generic classes, which are
 * configured by the families of YVFinBudgetWorkflow and, for the ship's items, by configFamily().
 * A pane adds only what a family can't express: the "Show All" request, the sum in wan yuan, or
 * the lock on item amounts. Selection travels out of the lists as number and status, and a saved
 * item amount travels back as budgetChanged. The joins at the end register the same families and
 * commands that the constructors use, so both places have to change together.
 */
#include "YVFinBudgetPanes.h"

#include "YVFinBudgetWorkflow.h"
#include "YVFinShipBudgetUpdateList.h"
#include "YVQRecordFamily.h"

#include "YVQAppMainWin.h"
#include "YVQFamilyRegistry.h"
#include "YVQFieldBinding.h"
#include "YVQMoneyEdit.h"
#include "YVQPaneRequest.h"

#include "YVQAction.h"
#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQListToolBar.h"
#include "YVQToolBar.h"

#include "FinBudgetItem.h"

#include <YVQDtoObject.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>

#include <tuple>

namespace {
// The one family kept in this file, as only YVFinShipBudgetList uses it. It has no dialog factory:
// the CONFIG action opens an editor window instead, wired up in that pane's constructor.
YVQRecordFamily configFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("fin");
    f.textContext = "YVFinBudget";
    f.rightsWindow = QStringLiteral("FIN_CONFIG");
    f.rightsPane = QStringLiteral("SHIPBUDGETLIST");
    f.record = [] {
        return new FinBudgetItem;
    };
    f.keyProperty = QStringLiteral("stdNo");
    f.columns = {YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVFinBudget", "Name")).wide(120),
                 YVQColumnSpec("stdNameEn", QT_TRANSLATE_NOOP("YVFinBudget", "English Name")).wide(120)};
    f.upstreamParams = {QStringLiteral("orgNo")};
    f.listGet = {QStringLiteral("YVFinShipBudgetList_GetBudgetList"), QStringLiteral("finBudgetItemList")};
    f.options = YVQRecordFamily::Paged;
    f.toolbar = {QStringLiteral("CONFIG"), QLatin1String(YVQRecordListPane::Separator),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QLatin1String(YVQRecordListPane::Separator),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    return f;
}

} // namespace

YVFinBudgetList::YVFinBudgetList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(staticMetaObject, QStringLiteral("budgets"), owner, parent,
                      YVFinBudgetWorkflow::budgetsFamily(),
                      YVFinBudgetWorkflow::workflow({QStringLiteral("SUBMIT")}))
{
    setObjectName(QStringLiteral("finBudgetList"));
    // The row arrives as a map; the signal carries its number and status as texts, and a map
    // without these keys gives two empty texts.
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        emit selectedItemChangedSignal(row.value(QStringLiteral("budgetNo")).toString(),
                                       row.value(QStringLiteral("budgetStatusCd")).toString());
    });
}

YVFinBudgetApprovalList::YVFinBudgetApprovalList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(staticMetaObject, QStringLiteral("inbox"), owner, parent,
                      YVFinBudgetWorkflow::inboxFamily(),
                      YVFinBudgetWorkflow::workflow({QStringLiteral("APPROVE"), QStringLiteral("REJECT")}))
{
    setObjectName(QStringLiteral("finBudgetApprovalList"));
    m_all = new QCheckBox(tr("Show All"), this);
    m_all->setObjectName(QStringLiteral("showAll"));
    m_all->setFixedWidth(120);
    putBeforeToolBar(m_all);
    // Ticking and unticking both come here. The new state is not passed on, because refreshList()
    // reads the box itself.
    connect(m_all, &QCheckBox::toggled, this, [this] { refreshList(); });
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        emit selectedItemChangedSignal(row.value(QStringLiteral("budgetNo")).toString(),
                                       row.value(QStringLiteral("budgetStatusCd")).toString());
    });
}

void YVFinBudgetApprovalList::refreshList()
{
    // The box is null until the constructor has made it, so an earlier refresh takes the base's
    // way, as does a refresh with the box unticked.
    if (!m_all || !m_all->isChecked())
        return YVQWorkflowList::refreshList();
    // The base's refreshList() is not run on this path, so the toolbar is enabled here, whether a
    // ship is chosen or not.
    getToolbar()->setEnabled(true);
    QMap<QString, QString> params = listParams();
    // Paging is merged over the list's own parameters; for a key in both, the paging value wins
    // because insert() replaces.
    const QMap<QString, QString> paging = getPageParams();
    for (auto it = paging.begin(); it != paging.end(); ++it)
        params.insert(it.key(), it.value());
    // Every ship's budgets: the same rows and paging, without the ship.
    params.remove(QStringLiteral("orgNo"));
    // Takes the first entry of otherListGets, which inboxFamily() fills with the request for all
    // ships. Another request put before it there would be sent instead.
    refresh(family().otherListGets.value(0).id, params);
}

YVFinBudgetDetail::YVFinBudgetDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, YVFinBudgetWorkflow::detailFamily())
{
    setObjectName(QStringLiteral("finBudgetDetail"));
    // The units stand in row 2, in the columns that detailFamily() leaves free beside the two
    // sums. The texts are only marked in this table and are translated by tr() in the loop.
    for (const auto &[column, name, unit] : {std::tuple{2, "sumUnit", QT_TR_NOOP("Yuan")},
                                              std::tuple{5, "sumWanUnit", QT_TR_NOOP(" Wan Yuan")}}) {
        auto *label = new YVQLabel(false, tr(unit), this);
        label->setObjectName(QLatin1String(name));
        grid()->addWidget(label, 2, column);
    }
}

void YVFinBudgetDetail::fillFields(const YVQDtoObject &record)
{
    // The base fills the fields from the record first; sumWan is worked out here and set last, so
    // the base can't overwrite it.
    YVQRecordDetailPane::fillFields(record);
    // A sum of 250000 is shown as 25 and 1234567 as 123.457, as six significant digits are kept. A
    // text that is not a number counts as 0.
    const double sum = record.getPropertyValue(QStringLiteral("sum")).toString().toDouble();
    YVQFieldBinding::setValue(field(QStringLiteral("sumWan")), QString::number(sum / 10000.0, 'g', 6));
}

YVFinBudgetDetailList::YVFinBudgetDetailList(YVQAppWinBase *owner, QWidget *parent, int mode)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("items"), owner, parent,
                        YVFinBudgetWorkflow::itemsFamily())
    , m_mode(mode)
{
    setObjectName(QStringLiteral("finBudgetDetailList"));
}

void YVFinBudgetDetailList::follow(const QVariantMap &params)
{
    QVariantMap budget = params;
    // take() also removes the status from the copy, so the base follows the budget number alone,
    // while the status is kept for allowEdit().
    m_status = budget.take(QStringLiteral("budgetStatusCd")).toString();
    YVQRecordListPane::follow(budget);
    // Runs last, after m_status is set and the base has followed, so that its setting of the
    // actions is the one that stays.
    allowEdit();
}

YVQRecordDialog *YVFinBudgetDetailList::createDialog(int mode, const QString &key)
{
    YVQRecordDialog *dialog = YVQRecordListPane::createDialog(mode, key);
    if (dialog) {
        // The number is fixed when the dialog opens, so a save reports the budget the dialog was
        // opened for even if the list has moved on to another.
        const QString budgetNo = listParam(QStringLiteral("budgetNo"));
        connect(dialog, &YVQRecordDialog::updatedSignal, this,
                [this, budgetNo] { emit budgetChanged(budgetNo, YVQRecordDialog::EditMode); });
    }
    return dialog;
}

void YVFinBudgetDetailList::allowEdit()
{
    // A budget under approval or passed keeps its amounts in its ship's window.
    const bool open = m_mode == 1 || m_status == QLatin1String("010001") || m_status == QLatin1String("040001");
    for (const char *name : {"YVQSYSACTION_EDIT", "YVQSYSACTION_REFRESH"}) {
        if (YVQAction *action = getToolbar()->findActionByName(QLatin1String(name)))
            action->setEnabled(open);
    }
}

YVFinBudgetApproveHisList::YVFinBudgetApproveHisList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowHistory(staticMetaObject, QStringLiteral("budgetNo"), owner, parent,
                         YVFinBudgetWorkflow::historyFamily())
{
    setObjectName(QStringLiteral("finBudgetApproveHisList"));
}

YVFinBudgetAdd::YVFinBudgetAdd(YVQAppWinBase *owner, int mode, const QString &key, const QString &window)
    : YVQRecordDialog(staticMetaObject, owner, owner, mode, key, YVFinBudgetWorkflow::dialogFamily(window))
{
    relaySaves(&YVFinBudgetAdd::finBudgetInfoUpdatedSignal);
    // The server sets a budget's span when it is made; an edit changes its memo.
    if (mode != AddMode) {
        if (QWidget *end = input(QStringLiteral("endDate")))
            end->setEnabled(false);
    }
    auto *hint = new YVQLabel(tr("End date must be later than end date of previous budget information."), this);
    hint->setObjectName(QStringLiteral("endDateHint"));
    hint->setWordWrap(true);
    // Row 2 lies below the end date (row 0) and the memo (row 1) that dialogFamily() places. An
    // input added there in row 2 would share the cell with this hint.
    grid()->addWidget(hint, 2, 0, 1, 4);
}

YVFinBudgetDetailEdit::YVFinBudgetDetailEdit(YVQAppWinBase *owner, int mode, const QString &key)
    : YVQRecordDialog(staticMetaObject, owner, owner, mode, key, YVFinBudgetWorkflow::itemDialogFamily())
{
    relaySaves(&YVFinBudgetDetailEdit::finBudgetDetailListUpdatedSignal);
    // The item's currency is shown, not chosen here.
    if (QWidget *currency = input(QStringLiteral("unitNo")))
        currency->setEnabled(false);
}

YVFinShipBudgetList::YVFinShipBudgetList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("shipItems"), owner, parent, configFamily())
{
    setObjectName(QStringLiteral("finShipBudgetList"));
    // The action is looked up by the name given in configFamily()'s toolbar. If it is not found,
    // the pane works on without the editor.
    if (YVQAction *config = getToolbar()->findActionByName(QStringLiteral("CONFIG"))) {
        config->setIcon(YVQAction::installedIcon(QStringLiteral("config.png")));
        config->setText(tr("Config"));
        connect(config, &QAction::triggered, this, &YVFinShipBudgetList::openEditWin);
    }
}

void YVFinShipBudgetList::openEditWin()
{
    const QString ship = listParam(QStringLiteral("orgNo"));
    if (ship.isEmpty())
        return warn(tr("Please select a ship to config budget info."), tr("Please select a ship to config budget info."));
    QString shipName;
    // Only a YVQAppMainWin can tell the ship's name; under another window the editor gets an empty
    // name and still the right number.
    if (auto *window = qobject_cast<YVQAppMainWin *>(owningWindow()))
        shipName = window->getShipName();
    auto *editor = new YVFinShipBudgetUpdateList(owningWindow(), owningWindow(), ship, shipName);
    // The editor deletes itself when closed, so no pointer to it is kept here.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    owningWindow()->addChildWin(editor);
    connect(editor, &YVFinShipBudgetUpdateList::shipBudgetUpdatedSignal, this, [this] { refreshList(); });
    editor->show();
}

namespace {
// The budget families, held against the stand-in's routes and rights by the contract test.
const YVQWorkflowJoin<YVFinBudgetList> joinBudgets(&YVFinBudgetWorkflow::budgetsFamily, [] {
    // The command list repeats the one in YVFinBudgetList's constructor.
    return YVFinBudgetWorkflow::workflow({QStringLiteral("SUBMIT")});
});
const YVQWorkflowJoin<YVFinBudgetApprovalList> joinBudgetInbox(&YVFinBudgetWorkflow::inboxFamily, [] {
    return YVFinBudgetWorkflow::workflow({QStringLiteral("APPROVE"), QStringLiteral("REJECT")});
});
const YVQFamilyJoin<YVFinBudgetDetail> joinDetail(&YVFinBudgetWorkflow::detailFamily);
const YVQFamilyJoin<YVFinBudgetDetailList> joinItems(&YVFinBudgetWorkflow::itemsFamily);
const YVQFamilyJoin<YVFinBudgetDetailEdit> joinItemForm(&YVFinBudgetWorkflow::itemDialogFamily);
const YVQFamilyJoin<YVFinBudgetApproveHisList> joinHistory(&YVFinBudgetWorkflow::historyFamily);
const YVQFamilyJoin<YVFinBudgetAdd> joinForm([] { return YVFinBudgetWorkflow::dialogFamily(QStringLiteral("FIN_SHIPBUDGET")); });
// The budget dialog is joined twice, because its rights window depends on who opens it; the extra
// text "approval" tells the second join from the first.
const YVQFamilyJoin<YVFinBudgetAdd> joinApproverForm(
    [] { return YVFinBudgetWorkflow::dialogFamily(QStringLiteral("FIN_BUDGETAPPROVE")); }, QStringLiteral("approval"));
const YVQFamilyJoin<YVFinShipBudgetList> joinShipItems(&configFamily);
} // namespace
