/*
 * Lists expenses within a date range, shows one of them in full, and adds or edits one in a
 * dialog. Much of this is data: each class has a static function that fills a YVQRecordFamily,
 * starting from expenseBase(), and its constructor hands the result to the YVQ base class. The
 * overrides add what the tables do not hold: the date range and its check, the count in wan yuan,
 * and the rule that a stored expense keeps its budget item. The three classes share the
 * FinDisburseInfo record, its key disburseNo and the constants at the top.
 */
#include "YVFinExpensePanes.h"

#include "YVFinBudgetItemTree.h"
#include "YVQRecordFamily.h"

#include "YVQClock.h"
#include "YVQFamilyRegistry.h"
#include "YVQFieldBinding.h"

#include "YVQDateEdit.h"
#include "YVQLabel.h"
#include "YVQMoneyEdit.h"

#include <YVQDtoObject.h>

#include "CmnUnit.h"
#include "FinDisburseInfo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {
// The same text stands as a literal in every QT_TRANSLATE_NOOP below, because lupdate reads
// literals and not constants. Change them together, or the marked texts are filed under another
// context than the one the families name. The tr() calls do not use it: they go by class name.
const char *const kExpenseContext = "YVFinExpense";
const QString kExpenseModule = QStringLiteral("fin");
const QString kExpenseWindow = QStringLiteral("FIN_EXPENSE");
// Both the list's request in listFamily() and the test in sendRequest() use this constant, so the
// date check keeps hitting the right request if the name changes.
const QString kExpenseGet = QStringLiteral("YVFinExpenseList_GetFinExpenseList");
const QString kExpenseDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kExpenseYuan = QStringLiteral("100801");

QString expenseSeparator()
{
    return QLatin1String(YVQRecordListPane::Separator);
}

// Each call builds a new value, so a family function may change its copy without touching the
// others. The record function likewise makes a new FinDisburseInfo on the heap at each call and
// keeps no pointer to it.
YVQRecordFamily expenseBase()
{
    YVQRecordFamily f;
    f.module = kExpenseModule;
    f.textContext = kExpenseContext;
    f.record = [] {
        return new FinDisburseInfo;
    };
    f.keyProperty = QStringLiteral("disburseNo");
    return f;
}
} // namespace

YVQRecordFamily YVFinExpenseList::listFamily()
{
    YVQRecordFamily f = expenseBase();
    f.rightsWindow = kExpenseWindow;
    f.rightsPane = QStringLiteral("LIST");
    f.bound = {QStringLiteral("stdName")};
    f.columns = {YVQColumnSpec("orgName", QT_TRANSLATE_NOOP("YVFinExpense", "Org Name")).wide(100),
                 YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVFinExpense", "Std Name")).wide(100),
                 YVQColumnSpec("disburseCost", QT_TRANSLATE_NOOP("YVFinExpense", "Disburse Cost")).amount().wide(100),
                 YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVFinExpense", "Cry Name")).wide(80),
                 YVQColumnSpec("disburseDate", QT_TRANSLATE_NOOP("YVFinExpense", "Disburse Date")).wide(100)};
    // The name has to agree in three places: here, in the lock on YVQSYSACTION_ADD below, and in
    // the window's link, which passes its shipNo on as orgNo.
    f.upstreamParams = {QStringLiteral("orgNo")};
    f.listGet = {kExpenseGet, QStringLiteral("finDisburseInfoList")};
    f.listDelete = {QStringLiteral("YVFinExpenseList_DelFinExpense")};
    f.options = YVQRecordFamily::Paged;
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     expenseSeparator(),
                 QStringLiteral("YVQSYSACTION_REFRESH"), expenseSeparator(),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.selectToEdit = QStringLiteral(QT_TRANSLATE_NOOP("YVFinExpense", "Please select a expense to edit."));
    f.selectToEditDetail = QStringLiteral(
        QT_TRANSLATE_NOOP("YVFinExpense", "Please select a expense to edit,or you won't edit"));
    f.selectToDelete =
        QStringLiteral(QT_TRANSLATE_NOOP("YVFinExpense", "Please select a Fin Expense number to delete."));
    f.deleteQuestion =
        QStringLiteral(QT_TRANSLATE_NOOP("YVFinExpense", "Are you sure to delete a Fin Expense number?"));
    f.deleted =
        QStringLiteral(QT_TRANSLATE_NOOP("YVFinExpense", "A Fin Expense has been deleted successfully."));
    // The list reaches its dialog only through this function; mode and key go to the dialog
    // unchanged.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) -> YVQRecordDialog * {
        return new YVFinExpenseAdd(owner, mode, key);
    };
    // A new expense is of the ship on show.
    f.locks = {YVQLock::on(QStringLiteral("YVQSYSACTION_ADD"))
                   .needs(QStringLiteral("orgNo"), QT_TRANSLATE_NOOP("YVFinExpense", "Please select a ship."))};
    return f;
}

YVFinExpenseList::YVFinExpenseList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("expenses"), owner, parent, listFamily())
{
    setObjectName(QStringLiteral("finExpenseList"));
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // Read once for both ends, so that they agree even if midnight passes in between: on
    // 2024-12-31 the range is 2024-01-01 to 2024-12-31, never a start in one year and an end
    // worked out in another.
    const QDate today = YVQClock::today();
    // The kit's date edits: a date is typed where it is clicked.
    m_start = new YVQDateEdit(bar);
    m_end = new YVQDateEdit(bar);
    m_start->setDate(QDate(today.year(), 1, 1));
    m_end->setDate(today);
    for (QDateEdit *edit : {m_start, m_end}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(kExpenseDateFormat);
        edit->setCurrentSection(QDateTimeEdit::YearSection);
    }
    m_start->setObjectName(QStringLiteral("startDate"));
    m_end->setObjectName(QStringLiteral("endDate"));
    auto *caption = new QLabel(tr("Operation Date"), bar);
    caption->setContentsMargins(10, 3, 10, 3);
    row->addWidget(caption);
    row->addWidget(m_start);
    row->addWidget(new QLabel(tr(" -- "), bar));
    row->addWidget(m_end);
    // A fixed width policy holds the bar at its size hint, so spare width is not spent on
    // stretching the date edits.
    bar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    putBeforeToolBar(bar);
    // Connected only now, after both dates are set, so filling in the first range does not set off
    // a refresh. Later each edit refreshes by itself: moving both ends means two refreshes, and
    // the range between the two steps may be one that sendRequest() refuses.
    for (QDateEdit *edit : {m_start, m_end})
        connect(edit, &QDateEdit::dateChanged, this, [this] { refreshList(); });
}

QMap<QString, QString> YVFinExpenseList::listParams() const
{
    QMap<QString, QString> params = YVQRecordListPane::listParams();
    // The server takes the end as the first day not shown.
    params.insert(QStringLiteral("disburseDateAst"), m_start->date().toString(kExpenseDateFormat));
    // addDays carries over month and year ends: an end of 2024-12-31 is sent as 2025-01-01. With
    // the same day at both ends, say 2024-05-10, the server gets 2024-05-10 and 2024-05-11, which
    // is that one day.
    params.insert(QStringLiteral("disburseDateAed"), m_end->date().addDays(1).toString(kExpenseDateFormat));
    return params;
}

// Stands between the pane and the server for its requests, but holds back only the list's read; a
// delete, for instance, goes on to the base class whatever the dates say.
void YVFinExpenseList::sendRequest(QString requestId, QMap<QString, QString> params)
{
    // Equal dates pass, since they make a range of one day.
    if (requestId == kExpenseGet && m_start && m_start->date() > m_end->date()) {
        const QString text = tr("DateStart can be early than DateEnd.");
        warn(text, text);
        return;
    }
    YVQRecordListPane::sendRequest(requestId, params);
}

YVQRecordFamily YVFinExpenseDetail::detailFamily()
{
    YVQRecordFamily f = expenseBase();
    f.detailGet = {QStringLiteral("YVFinExpenseDetail_GetFinExpenseInfo"),
                   QStringLiteral("finDisburseInfoList")};
    f.detailFailure =
        QStringLiteral(QT_TRANSLATE_NOOP("YVFinExpense", "Failed to get the fin expense detail."));
    f.detailMargin = 6;
    using F = YVQFieldSpec;
    // Each row has six grid columns: a caption and its field from column 0, and again from column
    // 3. The two amounts in row 2 have no span(2), which leaves columns 2 and 5 free for the unit
    // labels the constructor puts there. Move a field here and those labels must move too.
    f.detailFields = {
        F::line("stdName", QT_TRANSLATE_NOOP("YVFinExpense", "Std Name")).at(0, 0).span(2),
        F::line("orgName", QT_TRANSLATE_NOOP("YVFinExpense", "Org Name")).at(0, 3).span(2),
        F::line("unitName", QT_TRANSLATE_NOOP("YVFinExpense", "Currency")).at(1, 0).span(2),
        F::line("disburseDate", QT_TRANSLATE_NOOP("YVFinExpense", "Disburse Date")).at(1, 3).span(2),
        F::money("disburseCost", QT_TRANSLATE_NOOP("YVFinExpense", "Disburse Expense")).at(2, 0),
        F::line("disburseCostWan", QT_TRANSLATE_NOOP("YVFinExpense", "Count")).at(2, 3),
        F::line("empName", QT_TRANSLATE_NOOP("YVFinExpense", "Emp Name")).at(3, 0).span(2),
        F::memo("memo", QT_TRANSLATE_NOOP("YVFinExpense", "Remark")).at(4, 0).span(5)};
    return f;
}

YVFinExpenseDetail::YVFinExpenseDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, detailFamily())
{
    setObjectName(QStringLiteral("finExpenseDetail"));
    // Kept as a member because fillFields() and clearDetail() change its text; the wan yuan label
    // beside the count stays as it is and needs no pointer.
    m_costCurrency = new YVQLabel(false, tr("Yuan"), this);
    m_costCurrency->setObjectName(QStringLiteral("costCurrency"));
    grid()->addWidget(m_costCurrency, 2, 2);
    grid()->addWidget(new YVQLabel(false, tr("Wan Yuan"), this), 2, 5);
}

void YVFinExpenseDetail::clearDetail(bool warn)
{
    // Without this the label would go on naming the currency of the expense shown before.
    m_costCurrency->setText(tr("Yuan"));
    YVQRecordDetailPane::clearDetail(warn);
}

void YVFinExpenseDetail::fillFields(const YVQDtoObject &record)
{
    // The base class fills the fields first, so that the count worked out below is the last value
    // written to disburseCostWan.
    YVQRecordDetailPane::fillFields(record);
    const QString unit = record.getPropertyValue(QStringLiteral("unitNo")).toString();
    const QString unitName = record.getPropertyValue(QStringLiteral("unitName")).toString();
    // The currency's own name appears only when the unit is given, is not yuan and has a name; in
    // the other cases the label reads yuan.
    m_costCurrency->setText(unit.isEmpty() || unit == kExpenseYuan || unitName.isEmpty() ? tr("Yuan")
                                                                                         : unitName);
    // Counted in yuan: an amount in another currency at its exchange, as the settlements count it.
    const QString inYuan = record.getPropertyValue(QStringLiteral("disburseCostYuan")).toString();
    // Without a value in yuan the amount itself is counted. An expense of 10000 in another
    // currency with 72000 in disburseCostYuan gives 7.2 wan yuan, not 1.
    const double cost = inYuan.isEmpty() ? record.getPropertyValue(QStringLiteral("disburseCost")).toDouble()
                                         : inYuan.toDouble();
    // Six significant digits, not six decimals: 123456 yuan shows as 12.3456, and 1234567.89 yuan
    // as 123.457.
    YVQFieldBinding::setValue(field(QStringLiteral("disburseCostWan")),
                              QString::number(cost / 10000.0, 'g', 6));
}

// One family serves both adding and editing. What sets an edit apart is the picker's
// onlyWhenAdding(), the EditSendsKey option and saveParams().
YVQRecordFamily YVFinExpenseAdd::dialogFamily()
{
    YVQRecordFamily f = expenseBase();
    f.rightsWindow = kExpenseWindow;
    f.rightsPane = QStringLiteral("LIST");
    // The reply is read under finDisburseList here, while the list and the detail pane use
    // finDisburseInfoList.
    f.dialogGet = {QStringLiteral("YVFinExpenseAdd_GetFinExpenseInfo"), QStringLiteral("finDisburseList")};
    f.dialogAdd = {QStringLiteral("YVFinExpenseAdd_AddExpense"), QStringLiteral("finDisburse")};
    f.dialogEdit = {QStringLiteral("YVFinExpenseAdd_EditExpense")};
    f.addTitle = QStringLiteral(QT_TRANSLATE_NOOP("YVFinExpense", "Add Fin Expense"));
    f.editTitle = QStringLiteral(QT_TRANSLATE_NOOP("YVFinExpense", "Edit Fin Expense"));
    f.added = QStringLiteral(QT_TRANSLATE_NOOP("YVFinExpense", "A fin expense has been added successfully."));
    f.edited =
        QStringLiteral(QT_TRANSLATE_NOOP("YVFinExpense", "A fin expense has been edited successfully."));
    using F = YVQFieldSpec;
    using V = YVQValueSpec;
    // The picker is limited to adding before it goes into the inputs. It goes with saveParams(),
    // which leaves stdNo out of an edit.
    YVQFieldPicker items = YVFinBudgetItemTree::field();
    items.onlyWhenAdding();
    // The amount refers to the currency input by its name, unitNo, so the two must be renamed
    // together. The currencies come from a request of the prt module, which is why that lookup
    // names its module when the family's own is fin.
    f.inputs = {F::picker("stdName", QT_TRANSLATE_NOOP("YVFinExpense", "Budget Project"), items)
                    .at(0, 0)
                    .required()
                    .tip(QT_TRANSLATE_NOOP("YVFinExpense", "Please select budget project.")),
                F::date("disburseDate", QT_TRANSLATE_NOOP("YVFinExpense", "Disburse Date"))
                    .at(0, 2)
                    .required()
                    .defaultsTo(V::today())
                    .tip(QT_TRANSLATE_NOOP("YVFinExpense", "Please select disburse date .")),
                F::money("disburseCost", QT_TRANSLATE_NOOP("YVFinExpense", "Disburse Money"))
                    .at(1, 0)
                    .required()
                    .defaultsTo(V::fixed(QStringLiteral("0")))
                    .inCurrency(QStringLiteral("unitNo")),
                F::combo("unitNo", QT_TRANSLATE_NOOP("YVFinExpense", "Currency"))
                    .at(1, 2)
                    .choices(YVQLookupSpec(YVQRequestSpec(QStringLiteral("YVPrtApplyAdd_GetUnit"),
                                                          QStringLiteral("cmnUnitList"))
                                               .inModule(QStringLiteral("prt")))
                                 .with(QStringLiteral("unitTypeCd"), V::fixed(QStringLiteral("100008")))
                                 .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName"))
                                 .choosing(kExpenseYuan))
                    .defaultsTo(V::fixed(kExpenseYuan)),
                F::memo("memo", QT_TRANSLATE_NOOP("YVFinExpense", "Remark"))
                    .at(2, 0)
                    .span(3)
                    .bytes(1024)
                    .tip(QT_TRANSLATE_NOOP("YVFinExpense", "Please input remark."))};
    // The amount has two checks: one with its own wording for an empty field, and one against the
    // pattern of YVQMoneyEdit, so the limit on digits is defined in one place.
    f.checks = {
        YVQCheckSpec::notEmpty("stdName", QT_TRANSLATE_NOOP("YVFinExpense", "Please input budget project."))
            .detailed(QT_TRANSLATE_NOOP("YVFinExpense", "A budget project can not be null")),
        YVQCheckSpec::notEmpty("disburseCost",
                               QT_TRANSLATE_NOOP("YVFinExpense", "Please input disburse expense."))
            .detailed(QT_TRANSLATE_NOOP("YVFinExpense", "A disburse expense can not be null")),
        YVQCheckSpec::matches("disburseCost", YVQMoneyEdit::amountPattern(),
                              QT_TRANSLATE_NOOP("YVFinExpense",
                                                "Please input an amount of at most ten digits and two decimals.")),
        YVQCheckSpec::notEmpty("unitNo", QT_TRANSLATE_NOOP("YVFinExpense", "Please select currency.")),
        YVQCheckSpec::notEmpty("disburseDate",
                               QT_TRANSLATE_NOOP("YVFinExpense", "Please input the date of disburse."))
            .detailed(QT_TRANSLATE_NOOP("YVFinExpense", "A date of disburse can not be null"))};
    // The ship is no input of the dialog; it comes from the owner window, and the list's lock asks
    // for a ship before adding.
    f.addParams = {{QStringLiteral("orgNo"), V::ownerShip()}};
    f.options = YVQRecordFamily::EditSendsKey;
    f.resetFocus = QStringLiteral("stdName");
    f.dialogSize = QSize(640, 260);
    // The same function as in listFamily(); a change to how the dialog is made belongs in both.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) -> YVQRecordDialog * {
        return new YVFinExpenseAdd(owner, mode, key);
    };
    return f;
}

YVFinExpenseAdd::YVFinExpenseAdd(YVQAppWinBase *owner, int mode, const QString &key)
    : YVQRecordDialog(staticMetaObject, owner, owner, mode, key, dialogFamily())
{
    setObjectName(QStringLiteral("finExpenseAdd"));
    relaySaves(&YVFinExpenseAdd::expenseUpdatedSignal);
    // The cast gives null if the input is not a combo box, hence the test. Disabling a combo box
    // stops the user only; code can still set its value.
    auto *currency = qobject_cast<QComboBox *>(input(QStringLiteral("unitNo")));
    // The currency is the program's to set: yuan for a new expense, the stored one for an edit.
    if (currency)
        currency->setEnabled(false);
}

// Starts from the base class's parameters and changes them for an edit only; a new expense sends
// stdNo along. Removing a key that is not in the map does nothing.
QMap<QString, QString> YVFinExpenseAdd::saveParams() const
{
    QMap<QString, QString> params = YVQRecordDialog::saveParams();
    // A stored expense keeps its budget item.
    if (mode() == EditMode)
        params.remove(QStringLiteral("stdNo"));
    return params;
}

namespace {
// The expense families, held against the stand-in's routes and rights by the contract test.
const YVQFamilyJoin<YVFinExpenseList> joinExpenses(&YVFinExpenseList::listFamily);
// Nothing reads these objects by name; they are there for what their construction does at load
// time. Within one source file such objects are built in order of definition, so the string
// constants at the top, which the family functions use, exist by then.
const YVQFamilyJoin<YVFinExpenseDetail> joinExpenseDetail(&YVFinExpenseDetail::detailFamily);
const YVQFamilyJoin<YVFinExpenseAdd> joinExpenseForm(&YVFinExpenseAdd::dialogFamily);
} // namespace
