/*
 * Lists an employee's wages, pays one on request, opens the window of past payments, and holds the
 * dialog that adds or edits a wage. Both classes are set up from static family functions; the list
 * also has a workflow with one transition for the payment. Pressing Send leads to askToPay(), and
 * only a Yes there starts the request. The employee number comes from the list's parameters for
 * payment and history, and from the dialog context for a new wage.
 */
#include "YVPsnSalaryList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPsnSalaryParollSelect.h"
#include "YVPsnTabFamily.h"

#include "YVQAppWinBase.h"
#include "YVQMoneyEdit.h"
#include "YVQPaneRequest.h"
#include "YVQReply.h"
#include "YVQWorkflowCommands.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"

#include "CmnUnit.h"
#include "PsnWage.h"
#include "PsnWageInfo.h"
#include "PsnWageType.h"

#include <YVQDtoRtn.h>

#include <QComboBox>
#include <QLineEdit>

namespace {

// One string names the toolbar entry, the workflow transition and the command askToPay() starts;
// the three have to agree for Send to work.
const QString kSend = QStringLiteral("GRAND");
const QString kHistory = QStringLiteral("GRANDRECORD");
// The currency a new wage is paid in.
const QString kWageCurrency = QStringLiteral("100801");

} // namespace

const char *const YVPsnSalaryList::SendRequest = "YVPsnSalaryList_SendSalary";

// Builds the payment as a workflow with a single transition, keyed by wageNo. It carries the texts
// and the request but no confirmation; the list's constructor adds that through run.
YVQWorkflow YVPsnSalaryList::sendCommand()
{
    // Pays the chosen wage to the employee on show.
    YVQWorkflow w;
    w.module = QStringLiteral("psn");
    w.keyProperty = QStringLiteral("wageNo");
    YVQTransition send;
    send.name = kSend;
    send.text = QT_TRANSLATE_NOOP("YVPsnSalaryList", "Send");
    send.request = YVQRequestSpec(QLatin1String(SendRequest));
    send.listParams = {{QStringLiteral("empNo"), QStringLiteral("empNo")}};
    send.selectFirst = QT_TRANSLATE_NOOP("YVPsnSalaryList", "Please select a piece of salary info to send.");
    send.done = QT_TRANSLATE_NOOP("YVPsnSalaryList", "This kind of Salary been send successfully.");
    w.transitions = {send};
    return w;
}

YVQRecordFamily YVPsnSalaryList::listFamily()
{
    YVQRecordFamily f = YVPsnTabFamily::list(QStringLiteral("SALARYLIST"), "YVPsnSalaryList");
    f.record = [] {
        return new PsnWageInfo;
    };
    f.keyProperty = QStringLiteral("wageNo");
    // What the question before a payment names.
    f.bound = {QStringLiteral("unitNo"),       QStringLiteral("empNo"),      QStringLiteral("empName"),
               QStringLiteral("wageTypeName"), QStringLiteral("wageAmount"), QStringLiteral("unitName")};
    f.columns = {
        YVQColumnSpec("wageTypeCd", QT_TRANSLATE_NOOP("YVPsnSalaryList", "wageTypeCd")).wide(100),
        YVQColumnSpec("wageTypeName", QT_TRANSLATE_NOOP("YVPsnSalaryList", "wageTypeName")).wide(120),
        YVQColumnSpec("wageAmount", QT_TRANSLATE_NOOP("YVPsnSalaryList", "wageAmount")).amount().wide(120),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVPsnSalaryList", "unitName")).wide(80),
        YVQColumnSpec("wageDate", QT_TRANSLATE_NOOP("YVPsnSalaryList", "nextWageDate")).wide(90)};
    // Send, history and the "|" entry go in front of the buttons the shared tab list brings, which
    // are kept by appending the old value.
    f.toolbar = QStringList{kSend, kHistory, QStringLiteral("|")} + f.toolbar;
    f.listGet = {QStringLiteral("YVPsnSalaryList_GetSalaryList"), QStringLiteral("psnWageInfoList")};
    f.listDelete = {QStringLiteral("YVPsnSalaryList_DelSalaryInfo")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVPsnSalaryList", "Please select a piece of salary info to edit.");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVPsnSalaryList", "Please select a piece of salary info to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVPsnSalaryList", "Are you sure to delete this pice of salary info ?");
    f.deleted = QT_TRANSLATE_NOOP("YVPsnSalaryList", "A pice of salary info delete successfully.");
    // A new record goes to the employee chosen above the tabs.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &context) {
        return new YVPsnSalaryAdd(owner, owner, mode, key, context.value(QStringLiteral("empNo")));
    };
    return f;
}

// The outer lambda is called on the spot to make the base's workflow argument, and sets run on the
// transition before the workflow is handed over. The list is not yet built at that point, so run
// only keeps this for a later call to askToPay(). The history button is no transition of the
// workflow, so its text and slot are set by hand in the body, while the text of Send is given in
// sendCommand().
YVPsnSalaryList::YVPsnSalaryList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(staticMetaObject, QStringLiteral("wages"), owner, parent, listFamily(), [this] {
        YVQWorkflow w = sendCommand();
        w.transition(kSend)->run = [this](const QVariantMap &row) {
            askToPay(row);
        };
        return w;
    }())
{
    setObjectName(QStringLiteral("psnSalaryList"));
    if (YVQAction *send = getToolbar()->findActionByName(kSend))
        send->setIcon(YVQAction::installedIcon(QStringLiteral("finPayment.png")));
    if (YVQAction *history = getToolbar()->findActionByName(kHistory)) {
        history->setText(tr("SalarySendList"));
        history->setIcon(YVQAction::installedIcon(QStringLiteral("complete.png")));
        connect(history, &QAction::triggered, this, &YVPsnSalaryList::openSalarySendWin);
    }
    getToolbar()->setEnabled(false);
}

// Gives the history window opened last, as openSalarySendWin() overwrites m_history at each
// opening.
YVPsnSalaryParollSelect *YVPsnSalaryList::historyWindow() const
{
    return m_history;
}

// Puts the row's values into the question: type "Bonus", amount "500" and unit "USD" read as the
// wage "Bonus" of 500 USD, followed by the employee's name. All four go into one arg() call, which
// fills the places in a single pass; with chained calls a "%2" inside a wage type name would be
// replaced by the amount.
void YVPsnSalaryList::askToPay(const QVariantMap &row)
{
    // Money leaves the company: say whom and what before it goes.
    const QString question = tr("Pay the wage \"%1\" of %2 %3 to %4 now?")
                                 .arg(row.value(QStringLiteral("wageTypeName")).toString(),
                                      row.value(QStringLiteral("wageAmount")).toString(),
                                      row.value(QStringLiteral("unitName")).toString(),
                                      row.value(QStringLiteral("empName")).toString());
    // No is the default button and anything but Yes sends nothing, so a stray Enter does not pay.
    if (YVQMessageBox::question(this, tr("Confirm"), question, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes)
        commands()->start(kSend);
}

// The employee is read when the button is pressed. A missing number and a missing owning window
// end in the same warning. Each further press makes another window, registered with the owning
// window before it is shown.
void YVPsnSalaryList::openSalarySendWin()
{
    const QString empNo = listParam(QStringLiteral("empNo"));
    if (empNo.isEmpty() || !owningWindow()) {
        const QString text = tr("Please select a  employ info to check salary send history info.");
        warn(text, text);
        return;
    }
    m_history = new YVPsnSalaryParollSelect(owningWindow(), owningWindow(), empNo);
    owningWindow()->addChildWin(m_history);
    m_history->show();
}

YVQRecordFamily YVPsnSalaryAdd::dialogFamily()
{
    YVQRecordFamily f = YVPsnTabFamily::dialog("YVPsnSalaryAdd");
    f.record = [] {
        return new PsnWage;
    };
    f.keyProperty = QStringLiteral("wageNo");
    f.dialogGet = {QStringLiteral("YVPsnSalaryAdd_GetSalaryInfoList"), QStringLiteral("psnWageList")};
    f.dialogAdd = {QStringLiteral("YVPsnSalaryAdd_AddSalary"), QStringLiteral("psnWage")};
    f.dialogEdit = {QStringLiteral("YVPsnSalaryAdd_EditSalary")};
    f.addTitle = QT_TRANSLATE_NOOP("YVPsnSalaryAdd", "Add Salary.");
    f.editTitle = QT_TRANSLATE_NOOP("YVPsnSalaryAdd", "Edit Salary.");
    f.added =
        QT_TRANSLATE_NOOP("YVPsnSalaryAdd", "A piece of salary information has been added successfully.");
    f.edited =
        QT_TRANSLATE_NOOP("YVPsnSalaryAdd", "A piece of salary information has been edited successfully.");
    // The amount pattern takes 1 to 13 digits and optionally a point with one or two decimals:
    // "1234.5" fits, while "1234.567", ".5", "12." and "-5" do not. The date stands beside the
    // type at (0, 2), with amount and currency in the row below, which is why tabOrder is spelled
    // out further down. The currencies come from a request of module "prt"; kWageCurrency is given
    // both to the lookup and as the field's default, so the two agree.
    f.inputs = {
        YVQFieldSpec::combo(QStringLiteral("wageTypeCd"), QT_TRANSLATE_NOOP("YVPsnSalaryAdd", "SalaryType"))
            .at(0, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVPsnSalaryAdd", "Please select employ Salary Type."))
            .choices(YVQLookupSpec(
                         {QStringLiteral("YVPsnSalaryAdd_GetSalaryType"), QStringLiteral("psnWageTypeList")})
                         .of<PsnWageType>(QStringLiteral("wageTypeCd"), QStringLiteral("wageTypeName"))),
        YVQFieldSpec::date(QStringLiteral("wageDate"), QT_TRANSLATE_NOOP("YVPsnSalaryAdd", "SalarySendDate"))
            .at(0, 2)
            .tip(QT_TRANSLATE_NOOP("YVPsnSalaryAdd", "Please Select employ Salary Send Date."))
            .defaultsTo(YVQValueSpec::today()),
        // An amount of money: at most two decimals, also shown in ten thousands of its currency.
        YVQFieldSpec::line(QStringLiteral("wageAmount"), QT_TRANSLATE_NOOP("YVPsnSalaryAdd", "SalaryAmount"))
            .at(1, 0)
            .required()
            .matching(QStringLiteral("^([0-9]{1,13})(\\.[0-9]{1,2})?$"))
            .tip(QT_TRANSLATE_NOOP("YVPsnSalaryAdd", "Please input employ Salary Amount."))
            .defaultsTo(YVQValueSpec::fixed(QStringLiteral("0"))),
        // The currencies: the units of type "100008".
        YVQFieldSpec::combo(QStringLiteral("unitNo"), QT_TRANSLATE_NOOP("YVPsnSalaryAdd", "Currency"))
            .at(1, 2)
            .tip(QT_TRANSLATE_NOOP("YVPsnSalaryAdd", "Please select the currency of the salary."))
            .choices(YVQLookupSpec(YVQRequestSpec(QStringLiteral("YVPrtApplyAdd_GetUnit"),
                                                  QStringLiteral("cmnUnitList"))
                                       .inModule(QStringLiteral("prt")))
                         .with(QStringLiteral("unitTypeCd"), YVQValueSpec::fixed(QStringLiteral("100008")))
                         .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName"))
                         .choosing(kWageCurrency))
            .defaultsTo(YVQValueSpec::fixed(kWageCurrency)),
        YVQFieldSpec::memo(QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVPsnSalaryAdd", "Memo"))
            .at(2, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVPsnSalaryAdd", "Please Input Salary send Memo."))};
    // Only type and amount are demanded; date, currency and memo have no check here.
    f.checks = {
        YVQCheckSpec::notEmpty(QStringLiteral("wageTypeCd"),
                               QT_TRANSLATE_NOOP("YVPsnSalaryAdd", "Please select employ Salary Type.")),
        YVQCheckSpec::notEmpty(QStringLiteral("wageAmount"),
                               QT_TRANSLATE_NOOP("YVPsnSalaryAdd", "Please input employ Salary Amount."))};
    f.resetFocus = QStringLiteral("wageTypeCd");
    // The amount and its currency before the date.
    f.tabOrder = {QStringLiteral("wageTypeCd"), QStringLiteral("wageAmount"), QStringLiteral("unitNo"),
                  QStringLiteral("wageDate"), QStringLiteral("memo")};
    f.dialogSize = QSize(620, 240);
    return f;
}

// The two casts in the body give null if an input is of another class, so wageAmount has to stay a
// line edit and unitNo a combo box in dialogFamily() for the count to have both its fields.
YVPsnSalaryAdd::YVPsnSalaryAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                               const QString &empNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, dialogFamily(),
                      YVPsnTabFamily::employeeContext(empNo))
{
    setObjectName(QStringLiteral("psnSalaryAdd"));
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVPsnSalaryAdd::salaryUpdateSignal);
    // The amount is a money field: its count in ten thousands of the chosen currency beside it.
    YVQMoneyEdit::countBeside(qobject_cast<QLineEdit *>(input(QStringLiteral("wageAmount"))),
                              qobject_cast<QComboBox *>(input(QStringLiteral("unitNo"))));
}

namespace {

// Constructed at load time in order of definition, so kSend, kHistory and kWageCurrency already
// exist if a join calls its family function at once; the joins have to stay below them.
const YVQFamilyJoin<YVPsnSalaryList> joinSalaryList(&YVPsnSalaryList::listFamily);
const YVQFamilyJoin<YVPsnSalaryAdd> joinSalaryAdd(&YVPsnSalaryAdd::dialogFamily);

} // namespace
