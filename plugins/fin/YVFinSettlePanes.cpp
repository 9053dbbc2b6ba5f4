/*
 * Describes the panes and dialogs of a ship's settlements mostly as data: a static family function
 * per class names its requests, columns, inputs, checks and parameters, and the base classes work
 * from that. The settlement list opens two dialogs, one to enter a first settlement and one to
 * have the server settle up to a date; the line list opens a third to edit one line. The families
 * start from settleBase(), so module and text context are the same throughout. The member
 * functions add what a family does not express: a derived count, a currency that must survive a
 * save, a zero sum on reset, fixed save parameters.
 */
#include "YVFinSettlePanes.h"

#include "YVQClock.h"
#include "YVQFamilyRegistry.h"
#include "YVQFieldBinding.h"
#include "YVQRecordFamily.h"

#include "YVQAction.h"
#include "YVQLabel.h"
#include "YVQMoneyEdit.h"
#include "YVQListToolBar.h"
#include "YVQToolBar.h"

#include "CmnCurrency.h"
#include "FinSettleAccount.h"
#include "FinSettleAccountDetail.h"
#include "FinSettleAccountDetailInfo.h"
#include "FinSettleAccountInfo.h"

#include <YVQDtoModel.h>
#include <YVQDtoObject.h>

#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>

namespace {
// Must equal the context literal in the QT_TRANSLATE_NOOP calls below. The macro only marks a text
// for the translation tools and returns it unchanged, so a text marked under another context would
// not be found under this one.
const char *const kSettleContext = "YVFinSettle";
// The strings from here on are built at load time in the order written, so kRemainAmount, cut from
// kSettleAmount, must stay below it. mid(1) drops the first character of the pattern, its "^", and
// "^-?" takes that place: where "12.50" matches, "-12.50" then matches too.
const QString kSettleModule = QStringLiteral("fin");
const QString kSettleWindow = QStringLiteral("FIN_PAYMENT");
// Amounts of money: as many decimals as the server keeps.
const QString kSettleAmount = YVQMoneyEdit::amountPattern();
// What is left of a budget item goes below 0 where the item was overspent.
const QString kRemainAmount = QStringLiteral("^-?") + kSettleAmount.mid(1);

QString settleSeparator()
{
    return QLatin1String(YVQRecordListPane::Separator);
}

// Gives a family what all of them share; the caller fills in the rest. The key differs by record:
// settleAccountNo for a settlement, sadNo for one of its lines.
YVQRecordFamily settleBase(const QString &key)
{
    YVQRecordFamily f;
    f.module = kSettleModule;
    f.textContext = kSettleContext;
    f.keyProperty = key;
    return f;
}

// The value an input of the dialog holds now.
QString settleInputOf(QWidget *dialog, const char *property)
{
    // A check gets its dialog as a plain QWidget, so the cast finds the record dialog again. Null
    // or another kind of widget gives an empty text, which the checks then treat like an empty
    // input.
    auto *form = qobject_cast<YVQRecordDialog *>(dialog);
    return form ? YVQFieldBinding::value(form->input(QLatin1String(property))) : QString();
}
} // namespace

YVQRecordFamily YVFinSettleList::listFamily()
{
    YVQRecordFamily f = settleBase(QStringLiteral("settleAccountNo"));
    f.record = [] {
        return new FinSettleAccountInfo;
    };
    f.rightsWindow = kSettleWindow;
    f.rightsPane = QStringLiteral("LIST");
    f.columns = {
        YVQColumnSpec("orgName", QT_TRANSLATE_NOOP("YVFinSettle", "Org Name")).wide(100),
        YVQColumnSpec("sum", QT_TRANSLATE_NOOP("YVFinSettle", "Sum")).amount().wide(80),
        YVQColumnSpec("settleAccountDate", QT_TRANSLATE_NOOP("YVFinSettle", "Settle Account Date")).wide(100),
        YVQColumnSpec("startDate", QT_TRANSLATE_NOOP("YVFinSettle", "Start Date")).wide(100),
        YVQColumnSpec("endDate", QT_TRANSLATE_NOOP("YVFinSettle", "End Date")).wide(100)};
    // The ship's number comes in as orgNo through the window's link, which renames the ship's
    // shipNo. The locks below need the same name, so a change here has to be made in the link and
    // the locks as well.
    f.upstreamParams = {QStringLiteral("orgNo")};
    f.listGet = {QStringLiteral("YVFinSettleList_GetFinSettleList"),
                 QStringLiteral("finSettleAccountInfoList")};
    f.options = YVQRecordFamily::Paged;
    // INITSETTLE and SETTLE are looked up by these names again in the locks below and in the
    // constructor, which sets their icon, text and method. Rename one in all these places or in
    // none.
    f.toolbar = {QStringLiteral("INITSETTLE"),
                 settleSeparator(),
                 QStringLiteral("SETTLE"),
                 settleSeparator(),
                 QStringLiteral("YVQSYSACTION_REFRESH"),
                 settleSeparator(),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // Both commands are of the ship on show.
    for (const char *action : {"INITSETTLE", "SETTLE"})
        f.locks.append(YVQLock::on(QLatin1String(action))
                           .needs(QStringLiteral("orgNo"), QT_TRANSLATE_NOOP("YVFinSettle", "Please select a ship.")));
    return f;
}

YVFinSettleList::YVFinSettleList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("settlements"), owner, parent, listFamily())
{
    setObjectName(QStringLiteral("finSettleList"));
    // Pairs each command of this pane with its method, so that icon and connection are set in one
    // loop. triggered() carries a bool which these methods do not take; Qt drops the surplus
    // argument.
    const QList<QPair<const char *, void (YVFinSettleList::*)()>> own = {
        {"INITSETTLE", &YVFinSettleList::settleInit}, {"SETTLE", &YVFinSettleList::openSettleWin}};
    for (const auto &entry : own) {
        if (YVQAction *action = getToolbar()->findActionByName(QLatin1String(entry.first))) {
            action->setIcon(YVQAction::installedIcon(QStringLiteral("finSettleAccount.png")));
            connect(action, &QAction::triggered, this, entry.second);
        }
    }
    getToolbar()->findActionByName(QStringLiteral("INITSETTLE"))->setText(tr("Settle Init"));
    getToolbar()->findActionByName(QStringLiteral("SETTLE"))->setText(tr("Settle"));
}

// Opens the dialog for a first settlement after two gates: the command must be permitted and the
// list must hold no rows. The second is judged by the table model as it is now, so one loaded row
// is enough to refuse, while a missing model counts as no rows.
void YVFinSettleList::settleInit()
{
    if (!permits(QStringLiteral("INITSETTLE")))
        return;
    // A ship's first settlement is entered once; later ones are settled by the server.
    if (getTableModel() && getTableModel()->rowCount() > 0) {
        const QString text = tr("This ship has ready doing settle init,can not init Settle info again.");
        return warn(text, text);
    }
    showDialog(new YVFinSettleInitAdd(owningWindow()));
}

// Opens the settlement run once the command is permitted. Unlike settleInit() it does not look at
// the rows, since a run may follow earlier settlements.
void YVFinSettleList::openSettleWin()
{
    if (!permits(QStringLiteral("SETTLE")))
        return;
    showDialog(new YVFinSettlementSetting(owningWindow()));
}

// The header uses the same record type and key as the settlement list, so the key of a chosen row
// is enough to read it. sumWan is the one field worked out on the client, in fillFields().
YVQRecordFamily YVFinSettleDetail::detailFamily()
{
    YVQRecordFamily f = settleBase(QStringLiteral("settleAccountNo"));
    f.record = [] {
        return new FinSettleAccountInfo;
    };
    f.detailGet = {QStringLiteral("YVFinSettleDetail_GetFinSettleInfo"),
                   QStringLiteral("finSettleAccountInfoList")};
    f.detailFailure =
        QStringLiteral(QT_TRANSLATE_NOOP("YVFinSettle", "Failed to get the fin settle detail."));
    f.detailMargin = 6;
    using F = YVQFieldSpec;
    // The sum and the count take no span, which leaves columns 2 and 5 of grid row 1 free for the
    // "Yuan" and "Wan Yuan" labels the constructor puts there. Moving either field means moving
    // its label too.
    f.detailFields = {F::line("orgName", QT_TRANSLATE_NOOP("YVFinSettle", "Org Name")).at(0, 0).span(2),
                      F::line("settleAccountDate", QT_TRANSLATE_NOOP("YVFinSettle", "Settle Account Date"))
                          .at(0, 3)
                          .span(2),
                      F::money("sum", QT_TRANSLATE_NOOP("YVFinSettle", "Sum")).at(1, 0),
                      F::line("sumWan", QT_TRANSLATE_NOOP("YVFinSettle", "Count")).at(1, 3),
                      F::line("startDate", QT_TRANSLATE_NOOP("YVFinSettle", "Start Date")).at(2, 0).span(2),
                      F::line("endDate", QT_TRANSLATE_NOOP("YVFinSettle", "End Date")).at(2, 3).span(2),
                      F::line("empName", QT_TRANSLATE_NOOP("YVFinSettle", "Emp Name")).at(3, 0).span(2),
                      F::memo("memo", QT_TRANSLATE_NOOP("YVFinSettle", "Remark")).at(4, 0).span(5)};
    return f;
}

YVFinSettleDetail::YVFinSettleDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, detailFamily())
{
    setObjectName(QStringLiteral("finSettleDetail"));
    grid()->addWidget(new YVQLabel(false, tr("Yuan"), this), 1, 2);
    grid()->addWidget(new YVQLabel(false, tr("Wan Yuan"), this), 1, 5);
}

// Lets the base fill the fields from the record first and then writes the count over whatever
// stands in sumWan. In the other order the base could overwrite the derived value.
void YVFinSettleDetail::fillFields(const YVQDtoObject &record)
{
    YVQRecordDetailPane::fillFields(record);
    // The count in wan yuan to six digits.
    const double sum = record.getPropertyValue(QStringLiteral("sum")).toDouble();
    // One wan is 10000, so a sum of 1234567.89 gives 123.456789 and is shown as "123.457"; 50000
    // is shown as "5", as the 'g' format drops trailing zeros. A sum that is no number converts to
    // 0 and shows "0".
    YVQFieldBinding::setValue(field(QStringLiteral("sumWan")), QString::number(sum / 10000.0, 'g', 6));
}

YVQRecordFamily YVFinSettleDetailList::listFamily()
{
    YVQRecordFamily f = settleBase(QStringLiteral("sadNo"));
    f.record = [] {
        return new FinSettleAccountDetailInfo;
    };
    f.rightsWindow = kSettleWindow;
    f.rightsPane = QStringLiteral("DETAILLIST");
    f.bound = {QStringLiteral("stdName"), QStringLiteral("cryCd"), QStringLiteral("cryName")};
    f.columns = {
        YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVFinSettle", "Std Name")).wide(120),
        YVQColumnSpec("settleAccountSum", QT_TRANSLATE_NOOP("YVFinSettle", "Settle Account Sum")).wide(120),
        YVQColumnSpec("budgetRemain", QT_TRANSLATE_NOOP("YVFinSettle", "Budget Remain")).wide(120),
        YVQColumnSpec("disburseSum", QT_TRANSLATE_NOOP("YVFinSettle", "Disburse Sum")).wide(120),
        YVQColumnSpec("unpaidAccount", QT_TRANSLATE_NOOP("YVFinSettle", "Unpaid Account")).wide(120),
        YVQColumnSpec("cryName", QT_TRANSLATE_NOOP("YVFinSettle", "Cry Name")).wide(120)};
    // The settlement list hands this number over through the window's link, so the lines change
    // with the chosen settlement.
    f.upstreamParams = {QStringLiteral("settleAccountNo")};
    f.listGet = {QStringLiteral("YVFinSettleDetailList_GetFinSettleDetailList"),
                 QStringLiteral("finSettleAccountDetailInfoList")};
    f.options = YVQRecordFamily::Paged;
    // Lines are edited here but not added or deleted: the toolbar offers no such action, and the
    // dialog opened below is fixed to EditMode by its constructor.
    f.toolbar = {QStringLiteral("YVQSYSACTION_EDIT"), settleSeparator(),
                 QStringLiteral("YVQSYSACTION_REFRESH"), settleSeparator(),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.selectToEdit = QStringLiteral(QT_TRANSLATE_NOOP("YVFinSettle", "Please select a fin settle to edit."));
    f.selectToEditDetail = QStringLiteral(
        QT_TRANSLATE_NOOP("YVFinSettle", "Please select a fin settle to edit,or you won't edit"));
    // The line's budget item is shown by the name the list holds.
    f.dialogContext = {{QStringLiteral("stdName"), YVQValueSpec::row(QStringLiteral("stdName"))}};
    // Receives the chosen line's sadNo as key, and the stdName that dialogContext takes from the
    // row. If the context lacks the name, value() gives an empty text and the dialog shows no item
    // name. The unnamed int is left unused because the dialog sets its own mode.
    f.dialog = [](YVQAppWinBase *owner, int, const QString &key,
                  const QMap<QString, QString> &context) -> YVQRecordDialog * {
        return new YVFinSettleDetailAdd(owner, key, context.value(QStringLiteral("stdName")));
    };
    return f;
}

YVFinSettleDetailList::YVFinSettleDetailList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("settleLines"), owner, parent, listFamily())
{
    setObjectName(QStringLiteral("finSettleDetailList"));
}

// Reads and saves one line by sadNo. The rights are those of the DETAILLIST pane the dialog is
// opened from, so list and dialog are governed together.
YVQRecordFamily YVFinSettleDetailAdd::dialogFamily()
{
    YVQRecordFamily f = settleBase(QStringLiteral("sadNo"));
    f.record = [] {
        return new FinSettleAccountDetail;
    };
    f.rightsWindow = kSettleWindow;
    f.rightsPane = QStringLiteral("DETAILLIST");
    f.dialogGet = {QStringLiteral("YVFinSettleDetailAdd_GetSettleDetailInfo"),
                   QStringLiteral("finSettleAccountDetailList")};
    f.dialogEdit = {QStringLiteral("YVFinSettleDetailAdd_EditSettleDetail")};
    f.editTitle = QStringLiteral(QT_TRANSLATE_NOOP("YVFinSettle", "Edit Fin Expense"));
    f.edited =
        QStringLiteral(QT_TRANSLATE_NOOP("YVFinSettle", "A settlement line has been saved successfully."));
    using F = YVQFieldSpec;
    // Builds one amount input and picks its pattern by property name: budgetRemain may carry a
    // minus, the other four may not use that wider pattern. qstrcmp compares the characters;
    // comparing the two pointers would not tell whether the names are equal.
    const auto amount = [](const char *property, const char *caption, int row, int column, const char *tip) {
        return F::line(QLatin1String(property), QLatin1String(caption))
            .at(row, column)
            .matching(qstrcmp(property, "budgetRemain") == 0 ? kRemainAmount : kSettleAmount)
            .tip(QLatin1String(tip));
    };
    // The currency keeps its list of choices although the constructor disables the input, because
    // the choices turn the stored cryCd into the cryName the user reads.
    f.inputs = {
        F::line("stdName", QT_TRANSLATE_NOOP("YVFinSettle", "Amount Name")).at(0, 0).readOnly().shownOnly(),
        F::combo("cryCd", QT_TRANSLATE_NOOP("YVFinSettle", "Currency"))
            .at(0, 2)
            .tip(QT_TRANSLATE_NOOP("YVFinSettle", "Please select Currency."))
            .choices(YVQLookupSpec({QStringLiteral("YVFinBudgetDetailEdit_GetCurrency"),
                                    QStringLiteral("cmnCurrencyList")})
                         .of<CmnCurrency>(QStringLiteral("cryCd"), QStringLiteral("cryName"))),
        amount("settleAccountSum", QT_TRANSLATE_NOOP("YVFinSettle", "Settle Account Sum"), 1, 0,
               QT_TRANSLATE_NOOP("YVFinSettle", "Please input Settle Account Sum")),
        amount("budgetRemain", QT_TRANSLATE_NOOP("YVFinSettle", "Budget Remain"), 1, 2,
               QT_TRANSLATE_NOOP("YVFinSettle", "Please input Budget Remain")),
        amount("stockSum", QT_TRANSLATE_NOOP("YVFinSettle", "Stock Sum"), 2, 0,
               QT_TRANSLATE_NOOP("YVFinSettle", "Please input Stock Sum")),
        amount("disburseSum", QT_TRANSLATE_NOOP("YVFinSettle", "Disburse Sum"), 2, 2,
               QT_TRANSLATE_NOOP("YVFinSettle", "Please input Settle Disburse Sum")),
        amount("unpaidAccount", QT_TRANSLATE_NOOP("YVFinSettle", "Unpaid Account"), 3, 0,
               QT_TRANSLATE_NOOP("YVFinSettle", "Please input Unpaid Account"))};
    // Each amount whole: an empty one, or one ending in a point, is not an amount to store.
    for (const YVQFieldSpec &input : std::as_const(f.inputs)) {
        // The pattern marks an input as an amount. An amount added to the inputs above through the
        // helper thus gets its checks here without a further entry, and inputs with no pattern are
        // passed over.
        if (input.pattern.isEmpty())
            continue;
        // Two checks go in for each amount, so the five amounts make ten. The empty check reports
        // the input's own tip, which names the missing amount, while the pattern check has one
        // text for all.
        f.checks.append(YVQCheckSpec::notEmpty(input.property, input.statusTip));
        f.checks.append(YVQCheckSpec::matches(
            input.property, input.pattern,
            QT_TRANSLATE_NOOP("YVFinSettle",
                              "Please input an amount of at most ten digits and two decimals.")));
    }
    f.options = YVQRecordFamily::EditSendsKey;
    f.dialogSize = QSize(640, 200);
    // This way of opening the dialog knows only the key, so the item name stays empty. The line
    // list has its own factory, which passes the name of the chosen row.
    f.dialog = [](YVQAppWinBase *owner, int, const QString &key) -> YVQRecordDialog * {
        return new YVFinSettleDetailAdd(owner, key, QString());
    };
    return f;
}

YVFinSettleDetailAdd::YVFinSettleDetailAdd(YVQAppWinBase *owner, const QString &sadNo, const QString &stdName)
    : YVQRecordDialog(staticMetaObject, owner, owner, EditMode, sadNo, dialogFamily(),
                      {{QStringLiteral("stdName"), stdName}})
{
    setObjectName(QStringLiteral("finSettleDetailAdd"));
    // The line's currency is shown, not chosen here.
    if (QWidget *currency = input(QStringLiteral("cryCd")))
        currency->setEnabled(false);
    // The item name comes from the context given to the base constructor, not from the record.
    // exchangeData() sets it again after each load.
    YVQFieldBinding::setValue(input(QStringLiteral("stdName")), contextValue(QStringLiteral("stdName")));
    // Saves are passed on as this class's own signal, with the line's key and the mode, so that
    // callers need not connect to the base.
    relaySaves(&YVFinSettleDetailAdd::settleDetailUpdatedSignal);
}

// Moves values between inputs and record through the base, then mends two of them: the currency
// when writing to the record, the item name when filling the inputs. With no record there is
// nothing to mend and it stops after the base call.
void YVFinSettleDetailAdd::exchangeData(bool toRecord)
{
    // Must be read before the base call, which may write the input's empty value into the record.
    // If the line holds a cryCd that is not among the choices, the input reads as empty, and this
    // copy is what puts the code back; read afterwards, it would already be lost.
    const QString currency =
        record() ? record()->getPropertyValue(QStringLiteral("cryCd")).toString() : QString();
    YVQRecordDialog::exchangeData(toRecord);
    if (!record())
        return;
    // A currency the choices do not hold is still the line's: it is kept, not emptied.
    if (toRecord && YVQFieldBinding::value(input(QStringLiteral("cryCd"))).isEmpty())
        record()->setProperty("cryCd", currency);
    // Filling the inputs from the record may clear the name or replace it, so it is taken from the
    // context once more.
    if (!toRecord)
        YVQFieldBinding::setValue(input(QStringLiteral("stdName")), contextValue(QStringLiteral("stdName")));
}

// Only adds: there is a request to store a first settlement but none to read or edit one. The
// rights are those of the LIST pane, where the command sits.
YVQRecordFamily YVFinSettleInitAdd::dialogFamily()
{
    YVQRecordFamily f = settleBase(QStringLiteral("settleAccountNo"));
    f.record = [] {
        return new FinSettleAccount;
    };
    f.rightsWindow = kSettleWindow;
    f.rightsPane = QStringLiteral("LIST");
    f.dialogAdd = {QStringLiteral("YVFinSettleInitAdd_InitSettleInfo"), QStringLiteral("finSettleAccount")};
    f.addTitle = QStringLiteral(QT_TRANSLATE_NOOP("YVFinSettle", "Init Fin Expense"));
    f.added = QStringLiteral(
        QT_TRANSLATE_NOOP("YVFinSettle", "The first settlement of the ship has been saved successfully."));
    using F = YVQFieldSpec;
    using V = YVQValueSpec;
    // All three dates start as today. Left untouched they pass the checks below, since a period
    // may start and end on the same day; the sum is what the user still has to enter.
    f.inputs = {F::date("startDate", QT_TRANSLATE_NOOP("YVFinSettle", "Start Date"))
                    .at(0, 0)
                    .required()
                    .defaultsTo(V::today())
                    .tip(QT_TRANSLATE_NOOP("YVFinSettle", "Please select the Start date.")),
                F::date("endDate", QT_TRANSLATE_NOOP("YVFinSettle", "End Date"))
                    .at(0, 2)
                    .required()
                    .defaultsTo(V::today())
                    .tip(QT_TRANSLATE_NOOP("YVFinSettle", "Please select the End date.")),
                F::date("settleAccountDate", QT_TRANSLATE_NOOP("YVFinSettle", "Sttle Account Date"))
                    .at(1, 0)
                    .required()
                    .defaultsTo(V::today())
                    .tip(QT_TRANSLATE_NOOP("YVFinSettle", "Please select the Sttle Account Date.")),
                // The sum is typed in yuan; beside it, in wan yuan, it is only shown.
                F::money("sum", QT_TRANSLATE_NOOP("YVFinSettle", "Sum"))
                    .at(2, 0)
                    .span(3)
                    .required()
                    .unit(QT_TRANSLATE_NOOP("YVFinSettle", "Yuan"))
                    .currencyNamed(QT_TRANSLATE_NOOP("YVFinSettle", "Yuan"))
                    .countShownOnly()
                    .tip(QT_TRANSLATE_NOOP("YVFinSettle", "Please input the Count")),
                F::memo("memo", QT_TRANSLATE_NOOP("YVFinSettle", "Remark"))
                    .at(3, 0)
                    .span(3)
                    .bytes(1024)
                    .tip(QT_TRANSLATE_NOOP("YVFinSettle", "Please input memo."))};
    // The sum is checked for being present and for its form, the dates for being present, and then
    // the two ends of the period against each other. That last check hangs on startDate, so it is
    // the start date that is reported.
    f.checks = {
        YVQCheckSpec::notEmpty("sum", QT_TRANSLATE_NOOP("YVFinSettle", "Please input sum."))
            .detailed(QT_TRANSLATE_NOOP("YVFinSettle", "A sum can not be null")),
        YVQCheckSpec::matches("sum", kSettleAmount,
                              QT_TRANSLATE_NOOP("YVFinSettle",
                                                "Please input an amount of at most ten digits and two decimals.")),
        YVQCheckSpec::notEmpty("startDate", QT_TRANSLATE_NOOP("YVFinSettle", "Start Date can not be null.")),
        YVQCheckSpec::notEmpty("endDate", QT_TRANSLATE_NOOP("YVFinSettle", "End Date can not be null.")),
        YVQCheckSpec::notEmpty("settleAccountDate",
                               QT_TRANSLATE_NOOP("YVFinSettle", "Sttle Account Date can not be null.")),
        YVQCheckSpec::custom(
            "startDate", QT_TRANSLATE_NOOP("YVFinSettle", "Start Date can not late End Date."),
            [](QWidget *dialog) {
                // Compares texts, not dates. That works because the values are in yyyy-MM-dd form,
                // where text order is date order: "2024-09-30" comes before "2024-10-01". Equal
                // dates pass. An empty start date passes here too and is caught by its own
                // notEmpty check.
                return settleInputOf(dialog, "startDate") <= settleInputOf(dialog, "endDate");
            })};
    // The ship is not an input of the dialog; its number is taken from the owner and sent with the
    // add.
    f.addParams = {{QStringLiteral("orgNo"), V::ownerShip()}};
    f.resetFocus = QStringLiteral("sum");
    f.dialogSize = QSize(640, 280);
    return f;
}

// Starts in AddMode with an empty key, as the settlement has no number before the server has
// stored it.
YVFinSettleInitAdd::YVFinSettleInitAdd(YVQAppWinBase *owner)
    : YVQRecordDialog(staticMetaObject, owner, owner, AddMode, QString(), dialogFamily())
{
    setObjectName(QStringLiteral("finSettleInitAdd"));
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVFinSettleInitAdd::settleInfoUpdatedSignal);
}

// Runs the base reset first and sets the sum afterwards; the other way round the base could clear
// the zero again.
void YVFinSettleInitAdd::resetInput()
{
    YVQRecordDialog::resetInput();
    // The sum starts empty, so that saving at once asks for one; a reset offers a zero sum.
    YVQFieldBinding::setValue(input(QStringLiteral("sum")), QStringLiteral("0"));
}

// Built on the same add path as the first settlement, but the user gives only a date. The sum and
// the lines are not entered here; the stored settlement comes from the server's answer.
YVQRecordFamily YVFinSettlementSetting::dialogFamily()
{
    YVQRecordFamily f = settleBase(QStringLiteral("settleAccountNo"));
    f.record = [] {
        return new FinSettleAccount;
    };
    f.rightsWindow = kSettleWindow;
    f.rightsPane = QStringLiteral("LIST");
    // The stored settlement comes back under this key.
    f.dialogAdd = {QStringLiteral("YVFinSettlementSetting_AddSettlementSetting"),
                   QStringLiteral("finAccountInfoList")};
    f.addTitle = QStringLiteral(QT_TRANSLATE_NOOP("YVFinSettle", "Edit Fin Expense"));
    f.added = QStringLiteral(QT_TRANSLATE_NOOP(
        "YVFinSettle", "A piece of settlement setting information has been added successfully."));
    f.inputs = {YVQFieldSpec::date("endDate", QT_TRANSLATE_NOOP("YVFinSettle", "Under Date"))
                    .at(0, 0)
                    .defaultsTo(YVQValueSpec::today())};
    // Holds for today and earlier days and fails from tomorrow on. An empty date passes, so that
    // the user is told once, by the notEmpty check, and not twice. The texts compare as dates
    // because both sides are in yyyy-MM-dd form.
    const auto notAfterToday = [](QWidget *dialog) {
        const QString date = settleInputOf(dialog, "endDate");
        return date.isEmpty() || date <= YVQClock::today().toString(QStringLiteral("yyyy-MM-dd"));
    };
    f.checks = {
        YVQCheckSpec::notEmpty("endDate", QT_TRANSLATE_NOOP("YVFinSettle", "Please select the End date.")),
        YVQCheckSpec::custom("endDate",
                             QT_TRANSLATE_NOOP("YVFinSettle", "The end date must be earlier than today."),
                             notAfterToday)};
    // As in the first settlement, the owner supplies the ship, so the run applies to the ship on
    // show there.
    f.addParams = {{QStringLiteral("orgNo"), YVQValueSpec::ownerShip()}};
    // The run is confirmed with "OK"; the dialog closes by its window frame.
    f.commands = {YVQCommandSpec::shownAs(QStringLiteral("YVQSYSACTION_SAVE"),
                                          QT_TRANSLATE_NOOP("YVFinSettle", "OK"), QStringLiteral("ok.png")),
                  YVQCommandSpec::without(QStringLiteral("YVQSYSACTION_CLOSE"))};
    f.dialogSize = QSize(200, 100);
    return f;
}

YVFinSettlementSetting::YVFinSettlementSetting(YVQAppWinBase *owner)
    : YVQRecordDialog(staticMetaObject, owner, owner, AddMode, QString(), dialogFamily())
{
    setObjectName(QStringLiteral("finSettlementSetting"));
    // Signal connected to signal: a save is announced under this class's own name, without
    // arguments.
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVFinSettlementSetting::finSettlementSettingCommandSignal);
}

// Takes the base's parameters and adds two fixed ones. insert() replaces a value already held
// under the same name, so these two win over anything the base might supply.
QMap<QString, QString> YVFinSettlementSetting::saveParams() const
{
    QMap<QString, QString> params = YVQRecordDialog::saveParams();
    // Parts and materials are valued at their new price ("1"); the choice is not offered.
    params.insert(QStringLiteral("prtPriceType"), QStringLiteral("1"));
    params.insert(QStringLiteral("mtrPriceType"), QStringLiteral("1"));
    return params;
}

namespace {
// The settlement families, held against the stand-in's routes and rights by the contract test.
const YVQFamilyJoin<YVFinSettleList> joinSettlements(&YVFinSettleList::listFamily);
// Each object ties a class to the function that builds its family; a new pane or dialog here needs
// a line of its own. They stand at the end of the source so that the string constants at its top,
// initialised in order of definition, are filled before any of these is constructed.
const YVQFamilyJoin<YVFinSettleDetail> joinSettleDetail(&YVFinSettleDetail::detailFamily);
const YVQFamilyJoin<YVFinSettleDetailList> joinSettleLines(&YVFinSettleDetailList::listFamily);
const YVQFamilyJoin<YVFinSettleDetailAdd> joinSettleLineForm(&YVFinSettleDetailAdd::dialogFamily);
const YVQFamilyJoin<YVFinSettleInitAdd> joinSettleInit(&YVFinSettleInitAdd::dialogFamily);
const YVQFamilyJoin<YVFinSettlementSetting> joinSettleRun(&YVFinSettlementSetting::dialogFamily);
} // namespace
