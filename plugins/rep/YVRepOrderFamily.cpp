/*
 * Describes repair orders as data for the generic panes and dialogs: the order list, its finish
 * and confirm workflow, the order form in its variants, the read-only detail, the affected work
 * orders and the editor that links them. Each function builds a fresh description on every call
 * and keeps no state. The parts hold together by name: property names, request names and command
 * names set in one function are relied on in another, and the status codes below decide which
 * commands are refused. Change a name or code in every place it occurs.
 */
#include "YVRepOrderFamily.h"
#include "YVQRecordFamily.h"
#include "YVRepEffectWosUpdateList.h"
#include "YVRepInfoAdd.h"

#include "YVQFieldBinding.h"
#include "YVQPickerWinBase.h"
#include "YVQRecordDialog.h"

#include "CmnUnit.h"
#include "RepOrderDetail.h"
#include "RepRepairWo.h"
#include "WosWorkOrderList.h"

// Finished and Confirmed are values of an order's repairStatCd, while WorkCompleted is a value of
// the work's workStatCd, which YVRepInfoList::openAddWin() compares. The two sets must not be
// mixed. As plain character pointers they need a QLatin1String wherever a QString is expected.
const char *const YVRepOrderFamily::Finished = "100030";
const char *const YVRepOrderFamily::Confirmed = "100040";
const char *const YVRepOrderFamily::WorkCompleted = "100020";

namespace {

// These strings are objects set up when the plug-in loads. The joins in the pane files pass
// functions instead of finished families, so a family can be built after these strings exist.
const QString kOrderModule = QStringLiteral("rep");
// Any single line of up to 100 characters, the empty one included, so this pattern does not make a
// field mandatory. The fields using it also carry bytes(100), a separate limit that text with
// multi-byte characters reaches sooner.
const QString kOrderLine = QStringLiteral("^.{0,100}$");
// One to ten digits, then optionally a point with one to five decimals. "1200.50" and "0" match;
// "12.", ".5", "-3" and "1,200" do not.
const QString kOrderAmount = QStringLiteral("^([0-9]{1,10})(\\.[0-9]{1,5})?$");

// Reads what the user has entered now, trimmed, so blanks alone count as empty. A widget that is
// not a YVQRecordDialog also gives an empty text, which the date check below lets pass.
QString orderInputText(QWidget *dialog, const QString &property)
{
    auto *form = qobject_cast<YVQRecordDialog *>(dialog);
    return form ? YVQFieldBinding::value(form->input(property)).trimmed() : QString();
}

// Start not after end (equal dates pass; a date not given is another check's business). Dates
// are "yyyy-MM-dd", so their texts compare as the dates do.
YVQCheckSpec orderDatesInOrder(const char *start, const char *end, const char *text)
{
    // The names are copied into QStrings because the check runs later, when the dialog is saved or
    // tested, and captures them by value. With "2024-09-30" and "2024-10-01" the text comparison
    // finds '0' before '1' in the month and passes; swapped, it fails.
    const QString from = QLatin1String(start);
    const QString to = QLatin1String(end);
    return YVQCheckSpec::custom(from, QLatin1String(text), [from, to](QWidget *dialog) {
        const QString a = orderInputText(dialog, from);
        const QString b = orderInputText(dialog, to);
        return a.isEmpty() || b.isEmpty() || a <= b;
    });
}

// Fills in what both workflow commands share; the caller adds text, status rules and target. The
// right is built from the name: "ADDFINISH" gives "REP_PROJECT_REPINFO_ADDFINISH", the same window
// and pane names that list() sets. Renaming a command therefore changes its right as well as the
// name YVRepInfoList looks up.
YVQTransition orderCommand(const char *name, const char *icon)
{
    YVQTransition t;
    t.name = QLatin1String(name);
    t.icon = QLatin1String(icon);
    t.right = QStringLiteral("REP_PROJECT_REPINFO_") + t.name;
    t.selectFirst = QT_TRANSLATE_NOOP("YVRepInfoList", "Please select a piece of rep to edit.");
    return t;
}

} // namespace

// An order moves from 100010 to Finished to Confirmed. The workflow holds rules and texts only;
// what a command does is its run handler, which YVRepInfoList sets on its own copy. The copy
// joined to the registry has no such handlers.
YVQWorkflow YVRepOrderFamily::workflow()
{
    YVQWorkflow w;
    w.module = kOrderModule;
    w.textContext = "YVRepInfoList";
    // Both properties must be readable from a list row: the key names the order to act on and the
    // status decides whether a command is allowed. list() uses the same key and binds
    // repairStatCd, which is not a column there.
    w.keyProperty = QStringLiteral("repairNo");
    w.statusProperty = QStringLiteral("repairStatCd");
    // The colours run from white through pale yellow to pale green as the order advances. The code
    // 100010 has no constant, since no rule here tests for it: what is not Finished or Confirmed
    // is simply not yet finished.
    w.statuses = {
        {QStringLiteral("100010"), QT_TRANSLATE_NOOP("YVRepInfoList", "Not Finished"), QColor(255, 255, 255)},
        {QLatin1String(Finished), QT_TRANSLATE_NOOP("YVRepInfoList", "Finished"), QColor(255, 255, 204)},
        {QLatin1String(Confirmed), QT_TRANSLATE_NOOP("YVRepInfoList", "Confirmed"), QColor(204, 255, 204),
         false}};
    // Finished again as often as needed, until it is confirmed.
    YVQTransition finish = orderCommand("ADDFINISH", "complete.png");
    finish.text = QT_TRANSLATE_NOOP("YVRepInfoList", "addfinish");
    const char *confirmed =
        QT_TRANSLATE_NOOP("YVRepInfoList", "This rep had been confirmed,you can not edit.");
    // Only Confirmed is refused, so an order in 100010 moves to 100030 and one already in 100030
    // stays there with its new finish data.
    finish.refusedIn({QLatin1String(Confirmed)}, QLatin1String(confirmed));
    finish.to = QLatin1String(Finished);
    YVQTransition confirm = orderCommand("CONFIRM", "submit.png");
    confirm.text = QT_TRANSLATE_NOOP("YVRepInfoList", "confirm");
    // Two rules with two texts: an order in 100040 has been confirmed already, one in 100010 must
    // be finished first. Only 100030 meets both. Dropping the first rule would still refuse a
    // confirmed order, but with the advice to finish it.
    confirm.refusedIn({QLatin1String(Confirmed)}, QLatin1String(confirmed))
        .onlyWhile(
            {QLatin1String(Finished)},
            QT_TRANSLATE_NOOP("YVRepInfoList", "This rep had not been finished,you should finish firstly."));
    confirm.to = QLatin1String(Confirmed);
    // The list takes copies, so rules, texts and targets must be complete before this line; later
    // changes to finish or confirm would not reach the workflow.
    w.transitions = {finish, confirm};
    return w;
}

// Describes the order list of YVRepInfoList: what it asks for, shows and allows. Finish and
// confirm are not in its toolbar or locks; they come from workflow(), and both descriptions are
// handed to the list and to its registry join together.
YVQRecordFamily YVRepOrderFamily::list()
{
    YVQRecordFamily f;
    f.module = kOrderModule;
    f.textContext = "YVRepInfoList";
    f.rightsWindow = QStringLiteral("REP_PROJECT");
    f.rightsPane = QStringLiteral("REPINFO");
    f.record = [] {
        return new RepOrderDetail;
    };
    f.keyProperty = QStringLiteral("repairNo");
    // Values the code needs from a row whether or not a column shows them. repairEqu feeds the
    // selectedEquID signal and repairStatCd the locks and the workflow; the columns show only the
    // readable compName and repairStatName in their place. Removing one of these would leave its
    // reader with an empty value.
    f.bound = {QStringLiteral("repairName"), QStringLiteral("repairEqu"), QStringLiteral("repairStatCd"),
               QStringLiteral("workNo"), QStringLiteral("shipNo")};
    f.columns = {
        YVQColumnSpec("repairCd", QT_TRANSLATE_NOOP("YVRepInfoList", "Repair Code")).wide(180),
        YVQColumnSpec("repairName", QT_TRANSLATE_NOOP("YVRepInfoList", "Repair Name")).wide(100),
        YVQColumnSpec("repairStatName", QT_TRANSLATE_NOOP("YVRepInfoList", "Repair Status")).wide(80),
        YVQColumnSpec("shipNameCn", QT_TRANSLATE_NOOP("YVRepInfoList", "Ship")).wide(80),
        YVQColumnSpec("compName", QT_TRANSLATE_NOOP("YVRepInfoList", "Equipment")).wide(150),
        YVQColumnSpec("repairPlanStartDate", QT_TRANSLATE_NOOP("YVRepInfoList", "Plan Start Date")).wide(100),
        YVQColumnSpec("repairPlanFinishDate", QT_TRANSLATE_NOOP("YVRepInfoList", "Plan Finish Date"))
            .wide(100),
        YVQColumnSpec("cost", QT_TRANSLATE_NOOP("YVRepInfoList", "Cost")).amount().wide(80),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVRepInfoList", "Unit")).wide(60)};
    // The list depends on the work chosen elsewhere: workNo comes from upstream, and NoFirstLoad
    // goes with it, as there is no work to ask for when the pane is opened.
    f.upstreamParams = {QStringLiteral("workNo")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    // "COPY" is the name by which the YVRepInfoList constructor finds the action to set its
    // caption, and the YVQSYSACTION names are those the locks below refer to.
    f.toolbar = {QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_ADD"),
                 QStringLiteral("COPY"),
                 QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVRepInfoList_GetRepInfoList"), QStringLiteral("repOrderDetailList")};
    f.listDelete = {QStringLiteral("YVRepInfoList_DelRepInfo")};
    // An order of the work (and ship) on show, added, copied or edited.
    f.dialogContext = {{QStringLiteral("workNo"), YVQValueSpec::listValue(QStringLiteral("workNo"))},
                       {QStringLiteral("shipNo"), YVQValueSpec::listValue(QStringLiteral("shipNo"))}};
    // Serves add, copy and edit only; any mode other than AddMode and CopyMode opens as Edit.
    // Finish and Confirm also run in EditMode and could not be told apart here, which is why they
    // go through YVRepInfoList::openKind(). The context keys read here must be those filled in
    // dialogContext.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &context) {
        const Kind kind = mode == YVQRecordDialog::AddMode    ? Add
                          : mode == YVQRecordDialog::CopyMode ? Copy
                                                              : Edit;
        return new YVRepInfoAdd(owner, owner, kind, key, context.value(QStringLiteral("workNo")),
                                context.value(QStringLiteral("shipNo")));
    };
    // The key goes out under this parameter name in the delete request.
    f.deleteKeyParam = QStringLiteral("repairNo");
    f.selectToEdit = QT_TRANSLATE_NOOP("YVRepInfoList", "Please select a piece of rep to edit.");
    f.selectToEditDetail =
        QT_TRANSLATE_NOOP("YVRepInfoList", "Please select a piece of rep to edit,or you won't edit");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVRepInfoList", "Please select a piece of rep Information to delete.");
    f.selectToDeleteDetail = QT_TRANSLATE_NOOP(
        "YVRepInfoList", "Please select a piece of rep Information to delete,or you won't delete");
    f.deleteQuestion = QT_TRANSLATE_NOOP(
        "YVRepInfoList", "Are you sure to delete piece of rep info?If you choose 'yes',the spare "
                         "parts info,consumption of spare parts and affected work orders will be "
                         "deleted abandoned.");
    f.deleted = QT_TRANSLATE_NOOP("YVRepInfoList", "A repair order has been deleted successfully.");
    // A new order needs its work; a confirmed one changes no more.
    f.locks = {
        YVQLock::on(QStringLiteral("YVQSYSACTION_ADD"))
            .needs(
                QStringLiteral("workNo"),
                QT_TRANSLATE_NOOP(
                    "YVRepInfoList",
                    "Please select project work at first.If project work is null,Please add project work.")),
        YVQLock::on(QStringLiteral("YVQSYSACTION_EDIT"))
            .refusedIn({QLatin1String(Confirmed)},
                       QT_TRANSLATE_NOOP("YVRepInfoList", "This rep had been confirmed,you can not edit."))
            .guarding({QStringLiteral("YVRepInfoAdd_EditRepire")}),
        YVQLock::on(QStringLiteral("YVQSYSACTION_DEL"))
            .refusedIn(
                {QLatin1String(Confirmed)},
                QT_TRANSLATE_NOOP("YVRepInfoList", "This rep had been confirmed,you can not delete."))};
    return f;
}

// Builds the form for one kind. Name, code, equipment, plan, money and memo fields are common to
// all five; the kind chooses the edit request, its texts and the dialog size, and Finish and
// Confirm get a further group with the real dates. The add request and its texts are set for each
// kind, while modeOf() in the dialog decides whether the form adds or edits.
YVQRecordFamily YVRepOrderFamily::form(Kind kind)
{
    // Finish and Confirm share the execution fields and their checks, so a confirmation can still
    // correct the real dates and the remark.
    const bool done = kind == Finish || kind == Confirm;
    YVQRecordFamily f;
    f.module = kOrderModule;
    f.textContext = "YVRepInfoAdd";
    f.record = [] {
        return new RepOrderDetail;
    };
    f.keyProperty = QStringLiteral("repairNo");
    f.dialogGet = {QStringLiteral("YVRepInfoAdd_GetRepInfo"), QStringLiteral("repOrderDetailList")};
    f.dialogAdd = {QStringLiteral("YVRepInfoAdd_AddRepair"), QStringLiteral("repRepair")};
    f.addTitle = QT_TRANSLATE_NOOP("YVRepInfoAdd", "Add Rep");
    f.added = QT_TRANSLATE_NOOP("YVRepInfoAdd", "an rep has been added successfully.");
    // Add and Copy take the default branch with Edit. Their dialogs open in AddMode and CopyMode,
    // so dialogAdd is the request meant for them, not the dialogEdit set there.
    switch (kind) {
    case Finish:
        f.dialogEdit = {QStringLiteral("YVRepInfoAdd_FinishRepire")};
        f.editTitle = QT_TRANSLATE_NOOP("YVRepInfoAdd", "Finish Rep");
        f.edited = QT_TRANSLATE_NOOP("YVRepInfoAdd", "an finish infor has been edit successfully.");
        // The extra 110 pixels over the 350 of a plain form make room for the execution group.
        f.dialogSize = QSize(600, 460);
        break;
    case Confirm:
        f.dialogEdit = {QStringLiteral("YVRepInfoAdd_Confirm")};
        f.editTitle = QT_TRANSLATE_NOOP("YVRepInfoAdd", "Confirm Finish");
        f.edited = QT_TRANSLATE_NOOP("YVRepInfoAdd", "an confirm has been edit successfully.");
        f.editedDetail = QT_TRANSLATE_NOOP("YVRepInfoAdd", "an confirm infor has been edit successfully.");
        // Taller again than the finish form, 700 against 460, because YVRepInfoAdd places the list
        // of affected work orders below the fields.
        f.dialogSize = QSize(600, 700);
        break;
    default:
        // The edit lock in list() names this request in guarding(), so the two spellings must stay
        // the same.
        f.dialogEdit = {QStringLiteral("YVRepInfoAdd_EditRepire")};
        f.editTitle = QT_TRANSLATE_NOOP("YVRepInfoAdd", "Edit Rep");
        f.edited = QT_TRANSLATE_NOOP("YVRepInfoAdd", "an rep has been edit successfully.");
        f.dialogSize = QSize(600, 350);
        break;
    }
    // The equipment comes from the equipment plug-in's picker, on the ship of the order.
    const YVQFieldPicker equipment =
        YVQFieldPicker::window([](YVQRecordDialog *dialog) {
            // The ship is read from the dialog's context when the picker is opened; YVRepInfoAdd
            // puts it there under "shipNo". The picker's answer is split: compName is what the
            // user sees, while compNo is handed on as repairEqu, the value that identifies the
            // equipment.
            return YVQPickerWinBase::borrow(
                QStringLiteral("Yorvan.TivApp.Equ"), QStringLiteral("YVEQU_NewCmnWin"), dialog, dialog,
                {{QStringLiteral("param"), dialog->contextValue(QStringLiteral("shipNo"))}});
        })
            .showing(QStringLiteral("compName"))
            .handing(QStringLiteral("compNo"), QStringLiteral("repairEqu"))
            .button(QStringLiteral("equButton"));
    // The grid has two halves, starting at columns 0 and 4. The currency combo has no caption of
    // its own: it stands at (3, 2), beside the cost it belongs to, and the cost names it in
    // inCurrency("moneyUnit"). New rows must avoid the positions taken here, up to row 6.
    f.inputs = {
        YVQFieldSpec::line("repairName", QT_TRANSLATE_NOOP("YVRepInfoAdd", "Rep Name"))
            .at(0, 0)
            .span(3)
            .required()
            .bytes(100)
            .matching(kOrderLine)
            .tip(QT_TRANSLATE_NOOP("YVRepInfoAdd", "Please input the name of rep.")),
        YVQFieldSpec::line("repairCd", QT_TRANSLATE_NOOP("YVRepInfoAdd", "Rep Code"))
            .at(0, 4)
            .span(3)
            .bytes(100)
            .matching(kOrderLine)
            .tip(QT_TRANSLATE_NOOP("YVRepInfoAdd", "Please input Rep code."))
            .defaultsTo(YVQValueSpec::documentNumber(QStringLiteral("REP-"), {QStringLiteral("codePart")})),
        YVQFieldSpec::picker("compName", QT_TRANSLATE_NOOP("YVRepInfoAdd", "Equ"), equipment)
            .at(1, 0)
            .span(3)
            .required()
            .shownOnly()
            .tip(QT_TRANSLATE_NOOP("YVRepInfoAdd", "Please select equ of the rep.")),
        YVQFieldSpec::line("supervisor", QT_TRANSLATE_NOOP("YVRepInfoAdd", "Supervisor"))
            .at(1, 4)
            .span(3)
            .bytes(100)
            .matching(kOrderLine)
            .tip(QT_TRANSLATE_NOOP("YVRepInfoAdd", "Please select charge person")),
        YVQFieldSpec::date("repairPlanStartDate", QT_TRANSLATE_NOOP("YVRepInfoAdd", "Plan Begin Date"))
            .at(2, 0)
            .span(3)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVRepInfoAdd", "Please select begin date of the plan."))
            .defaultsTo(YVQValueSpec::today()),
        // The system's own caption of the plan's finish date.
        YVQFieldSpec::date("repairPlanFinishDate", QT_TRANSLATE_NOOP("YVRepInfoAdd", "Plan Finish Person"))
            .at(2, 4)
            .span(3)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVRepInfoAdd", "Please select finish date of the plan."))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::money("cost", QT_TRANSLATE_NOOP("YVRepInfoAdd", "money"))
            .inCurrency(QStringLiteral("moneyUnit"))
            .countNamed(QStringLiteral("budgetWan"))
            .at(3, 0)
            .required()
            .defaultsTo(YVQValueSpec::fixed(QStringLiteral("0"))),
        YVQFieldSpec::combo("moneyUnit")
            .at(3, 2)
            .tip(QT_TRANSLATE_NOOP("YVRepInfoAdd", "Please select unit of expense."))
            .choices(YVQLookupSpec({QStringLiteral("YVRepInfoAdd_GetUnit"), QStringLiteral("cmnUnitList")})
                         .with(QStringLiteral("unitTypeCd"), YVQValueSpec::fixed(QStringLiteral("100008")))
                         .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName"))
                         .choosing(QStringLiteral("100801"))),
        YVQFieldSpec::line("budget", QT_TRANSLATE_NOOP("YVRepInfoAdd", "Budget"))
            .at(4, 0)
            .span(3)
            .matching(kOrderAmount)
            .tip(QT_TRANSLATE_NOOP("YVRepInfoAdd", "Please input budget of the rep.")),
        YVQFieldSpec::line("chargePerson", QT_TRANSLATE_NOOP("YVRepInfoAdd", "Charge Person"))
            .at(4, 4)
            .span(3)
            .bytes(100)
            .matching(kOrderLine)
            .tip(QT_TRANSLATE_NOOP("YVRepInfoAdd", "Please select charge person")),
        YVQFieldSpec::memo("damageInfo", QT_TRANSLATE_NOOP("YVRepInfoAdd", "Damage"))
            .at(5, 0)
            .span(3)
            .bytes(1024)
            .atMostHigh(60)
            .tip(QT_TRANSLATE_NOOP("YVRepInfoAdd", "Please input damage.")),
        YVQFieldSpec::memo("repairRequirement", QT_TRANSLATE_NOOP("YVRepInfoAdd", "Repair Request"))
            .at(5, 4)
            .span(3)
            .bytes(1024)
            .atMostHigh(60)
            .tip(QT_TRANSLATE_NOOP("YVRepInfoAdd", "Please input repair request.")),
        YVQFieldSpec::memo("repairContent", QT_TRANSLATE_NOOP("YVRepInfoAdd", "Project"))
            .at(6, 0)
            .span(3)
            .bytes(1024)
            .atMostHigh(60)
            .tip(QT_TRANSLATE_NOOP("YVRepInfoAdd", "Please input repair content.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVRepInfoAdd", "Remarks"))
            .at(6, 4)
            .span(3)
            .bytes(1024)
            .atMostHigh(60)
            .tip(QT_TRANSLATE_NOOP("YVRepInfoAdd", "Please input remarks."))};
    // The plan dates have today as their default, and equal dates pass, so an untouched new form
    // meets the date rule. The name and the equipment have no default and must be given by the
    // user.
    f.checks = {
        YVQCheckSpec::notEmpty("repairName", QT_TRANSLATE_NOOP("YVRepInfoAdd", "Please input rep name.")),
        YVQCheckSpec::notEmpty("compName", QT_TRANSLATE_NOOP("YVRepInfoAdd", "Please input Equ")),
        orderDatesInOrder(
            "repairPlanStartDate", "repairPlanFinishDate",
            QT_TRANSLATE_NOOP("YVRepInfoAdd", "Plan begin date should be eariler than plan end date."))};
    // Positions in this group count from (0, 0) again, so they do not collide with the name field
    // at (0, 0) of the common part.
    if (done) {
        // The execution: only where an order is finished or confirmed.
        f.groups = {YVQFormGroup(QStringLiteral("execution"))};
        // Unlike the plan dates, the real dates get no default here: the user has to state when
        // the repair took place. The remark is optional and spans both halves of the grid.
        f.inputs +=
            {YVQFieldSpec::date("repairStartDate", QT_TRANSLATE_NOOP("YVRepInfoAdd", "Repair Begin Date"))
                 .in(QStringLiteral("execution"))
                 .at(0, 0)
                 .span(3)
                 .required()
                 .tip(QT_TRANSLATE_NOOP("YVRepInfoAdd", "Please select begin date of the repair.")),
             YVQFieldSpec::date("repairFinishDate", QT_TRANSLATE_NOOP("YVRepInfoAdd", "Repair Finish Date"))
                 .in(QStringLiteral("execution"))
                 .at(0, 4)
                 .span(3)
                 .required()
                 .tip(QT_TRANSLATE_NOOP("YVRepInfoAdd", "Please select finish date of the repair.")),
             YVQFieldSpec::memo("finishMemo", QT_TRANSLATE_NOOP("YVRepInfoAdd", "Finish Remark"))
                 .in(QStringLiteral("execution"))
                 .at(1, 0)
                 .span(7)
                 .bytes(1024)
                 .atMostHigh(60)
                 .tip(QT_TRANSLATE_NOOP("YVRepInfoAdd", "Please input finish remark."))};
        // The two notEmpty checks are needed beside the order check, because orderDatesInOrder()
        // passes as soon as one of its dates is empty. Without them an order could be finished
        // with no start or no end.
        f.checks +=
            {YVQCheckSpec::notEmpty(
                 "repairStartDate",
                 QT_TRANSLATE_NOOP("YVRepInfoAdd", "Please select begin date of the repair.")),
             YVQCheckSpec::notEmpty(
                 "repairFinishDate",
                 QT_TRANSLATE_NOOP("YVRepInfoAdd", "Please select finish date of the repair.")),
             orderDatesInOrder(
                 "repairStartDate", "repairFinishDate",
                 QT_TRANSLATE_NOOP("YVRepInfoAdd", "Fact begin date should be eariler than Fact end date."))};
    }
    // Appended after the execution block so that it comes last in either form. The cost starts at
    // "0", so on a new order this check matters only once the user has cleared the field.
    f.checks.append(YVQCheckSpec::notEmpty("cost", QT_TRANSLATE_NOOP("YVRepInfoAdd", "Please input fin")));
    // A copy lands in the work the list shows.
    f.addParams = {{QStringLiteral("workNo"), YVQValueSpec::context(QStringLiteral("workNo"))},
                   {QStringLiteral("shipNo"), YVQValueSpec::context(QStringLiteral("shipNo"))}};
    // Must name one of the inputs above; it is the first field of the form.
    f.resetFocus = QStringLiteral("repairName");
    // Fixes the size of Add and Copy apart from the switch: a new size in the default branch then
    // affects Edit alone.
    if (kind == Add || kind == Copy)
        f.dialogSize = QSize(600, 350);
    return f;
}

// Describes the read-only pane for one order. It has its own request, but the same record type and
// key as the list and the form, so a property renamed in the record has to be changed in all
// three.
YVQRecordFamily YVRepOrderFamily::detail()
{
    YVQRecordFamily f;
    f.module = kOrderModule;
    f.textContext = "YVRepInfoDetail";
    f.record = [] {
        return new RepOrderDetail;
    };
    f.keyProperty = QStringLiteral("repairNo");
    f.detailGet = {QStringLiteral("YVRepInfoDetail_GetPlanInfo"), QStringLiteral("repOrderDetailList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVRepInfoDetail", "Failed to get the repair order detail.");
    // The names given here are the ones the fields below refer to through in(); o and g hold them
    // so that each is spelled once more only.
    f.groups = {YVQFormGroup(QStringLiteral("order")), YVQFormGroup(QStringLiteral("finish"))};
    const QString o = QStringLiteral("order");
    const QString g = QStringLiteral("finish");
    // Each group counts its rows from 0. Short fields stand in pairs at columns 0 and 2, and memos
    // take a row to themselves with span(3). Status and currency appear through repairStatName and
    // unitName, not through their codes. The general remark, memo, is placed in the finish box,
    // although the form has it among the order's own fields.
    f.detailFields = {
        YVQFieldSpec::line("repairName", QT_TRANSLATE_NOOP("YVRepInfoDetail", "Rep Name")).in(o).at(0, 0),
        YVQFieldSpec::line("repairCd", QT_TRANSLATE_NOOP("YVRepInfoDetail", "Rep Code")).in(o).at(0, 2),
        YVQFieldSpec::line("repairStatName", QT_TRANSLATE_NOOP("YVRepInfoDetail", "Rep Status"))
            .in(o)
            .at(1, 0),
        YVQFieldSpec::line("compName", QT_TRANSLATE_NOOP("YVRepInfoDetail", "Equ")).in(o).at(1, 2),
        YVQFieldSpec::line("repairPlanStartDate", QT_TRANSLATE_NOOP("YVRepInfoDetail", "Plan Begin Date"))
            .in(o)
            .at(2, 0),
        YVQFieldSpec::line("repairPlanFinishDate", QT_TRANSLATE_NOOP("YVRepInfoDetail", "Plan Finish Date"))
            .in(o)
            .at(2, 2),
        YVQFieldSpec::line("repairStartDate", QT_TRANSLATE_NOOP("YVRepInfoDetail", "Repair Begin Date"))
            .in(o)
            .at(3, 0),
        YVQFieldSpec::line("repairFinishDate", QT_TRANSLATE_NOOP("YVRepInfoDetail", "Repair Finish Date"))
            .in(o)
            .at(3, 2),
        YVQFieldSpec::money("cost", QT_TRANSLATE_NOOP("YVRepInfoDetail", "money")).in(o).at(4, 0),
        YVQFieldSpec::line("unitName", QT_TRANSLATE_NOOP("YVRepInfoDetail", "Money Unit")).in(o).at(4, 2),
        YVQFieldSpec::money("budget", QT_TRANSLATE_NOOP("YVRepInfoDetail", "Budget")).in(o).at(5, 0),
        YVQFieldSpec::line("chargePerson", QT_TRANSLATE_NOOP("YVRepInfoDetail", "Charge Person"))
            .in(o)
            .at(5, 2),
        YVQFieldSpec::line("supervisor", QT_TRANSLATE_NOOP("YVRepInfoDetail", "Supervisor")).in(o).at(6, 0),
        YVQFieldSpec::line("oprName", QT_TRANSLATE_NOOP("YVRepInfoDetail", "Opr Name")).in(o).at(6, 2),
        YVQFieldSpec::line("oprTime", QT_TRANSLATE_NOOP("YVRepInfoDetail", "Opr Time")).in(o).at(7, 0),
        YVQFieldSpec::memo("damageInfo", QT_TRANSLATE_NOOP("YVRepInfoDetail", "Damage"))
            .in(o)
            .at(8, 0)
            .span(3),
        YVQFieldSpec::memo("repairRequirement", QT_TRANSLATE_NOOP("YVRepInfoDetail", "Repair Request"))
            .in(o)
            .at(9, 0)
            .span(3),
        YVQFieldSpec::memo("repairContent", QT_TRANSLATE_NOOP("YVRepInfoDetail", "Project"))
            .in(o)
            .at(10, 0)
            .span(3),
        YVQFieldSpec::line("finishOprName", QT_TRANSLATE_NOOP("YVRepInfoDetail", "Opr Finish Person"))
            .in(g)
            .at(0, 0),
        YVQFieldSpec::line("finishOprTime", QT_TRANSLATE_NOOP("YVRepInfoDetail", "Create Time"))
            .in(g)
            .at(0, 2),
        YVQFieldSpec::memo("finishMemo", QT_TRANSLATE_NOOP("YVRepInfoDetail", "Description"))
            .in(g)
            .at(1, 0)
            .span(3),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVRepInfoDetail", "Remarks")).in(g).at(2, 0).span(3)};
    f.detailMargin = 6;
    return f;
}

// Describes the list of work orders that one repair order affects. Its rows are work orders, not
// repair orders, which is why the record type differs from the other families here and why the
// order's status has to come from outside the row.
YVQRecordFamily YVRepOrderFamily::linkedWorkOrders()
{
    YVQRecordFamily f;
    f.module = kOrderModule;
    f.textContext = "YVRepEffectWosList";
    f.rightsWindow = QStringLiteral("REP_PROJECT");
    f.rightsPane = QStringLiteral("EFFECTWOSLIST");
    f.record = [] {
        return new WosWorkOrderList;
    };
    // No key: the pages carry no sort key, the server's order stands.
    f.columns = {
        YVQColumnSpec("woCd", QT_TRANSLATE_NOOP("YVRepEffectWosList", "Wos. Code")).wide(100),
        YVQColumnSpec("woName", QT_TRANSLATE_NOOP("YVRepEffectWosList", "Wos. Name")).wide(120),
        YVQColumnSpec("compName", QT_TRANSLATE_NOOP("YVRepEffectWosList", "comp. Name")).wide(90),
        YVQColumnSpec("pmsCd", QT_TRANSLATE_NOOP("YVRepEffectWosList", "Pms. Code")).wide(80),
        YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVRepEffectWosList", "Wos. Department")).wide(90),
        YVQColumnSpec("woPlanDate", QT_TRANSLATE_NOOP("YVRepEffectWosList", "Wos. Plan Date")).wide(90),
        YVQColumnSpec("woArrangeDate", QT_TRANSLATE_NOOP("YVRepEffectWosList", "Wos. Arrange Date"))
            .wide(90)};
    // The chosen repair order drives this list as the chosen work drives the order list: repairNo
    // comes from upstream, and NoFirstLoad goes with it.
    f.upstreamParams = {QStringLiteral("repairNo")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    // CONFIG is the one command here that changes data. There is no add, edit or delete, since
    // work orders are only linked to a repair order or unlinked from it, in the editor
    // linkEditor() describes.
    f.toolbar = {QStringLiteral("CONFIG"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"), QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVRepEffectWosList_GetWosList"), QStringLiteral("wosWorkOrderListList")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVRepEffectWosList", "Please select a repair receipt to edit.");
    // A confirmed order's work orders are locked with it.
    f.contextParams = {QStringLiteral("repairStatCd")};
    // statusOfList() points the lock at the repairStatCd the list was given as context, because a
    // work order row has no such status of the repair order. The two guarded names are the
    // requests linkEditor() saves with; if one is renamed there, it must be renamed here too, or
    // the lock no longer covers that request.
    f.locks = {
        YVQLock::on(QStringLiteral("CONFIG"))
            .statusOfList(QStringLiteral("repairStatCd"))
            .refusedIn({QLatin1String(Confirmed)},
                       QT_TRANSLATE_NOOP(
                           "YVRepEffectWosList",
                           "The repair order has been confirmed: its work orders can no longer be changed."))
            .guarding({QStringLiteral("YVRepEffectWosUpdateList_AddEffectWos")})
            .guarding({QStringLiteral("YVRepEffectWosUpdateList_DelEffectWos")})};
    return f;
}

// Describes the editor that ticks work orders for one repair order. It works from two lists: the
// links that exist now and the work orders on offer for the ship, matched by woNo. Say order 7 is
// linked to A (link 51) and B (link 52), and the user leaves B and C ticked: the save adds C and
// deletes link 51, while B needs no request.
YVQLinkEditorSpec YVRepOrderFamily::linkEditor(const QString &shipNo)
{
    YVQLinkEditorSpec s;
    s.context = "YVRepEffectWosUpdateList";
    s.title = QT_TRANSLATE_NOOP("YVRepEffectWosUpdateList", "Edit Effect Wos");
    s.ownerLabel = QT_TRANSLATE_NOOP("YVRepEffectWosUpdateList", "Repair Number");
    s.module = kOrderModule;
    // These names describe the existing links. A link has two numbers: woNo says which work order
    // it points to and is compared with the candidates, while repairWoNo is the number of the link
    // itself and is needed to delete it.
    s.linksRequest = QStringLiteral("YVRepEffectWosUpdateList_GetChildWosList");
    s.ownerParam = QStringLiteral("repairNo");
    s.linksListKey = QStringLiteral("repRepairWoList");
    s.linkItemKey = QStringLiteral("woNo");
    s.linkNumber = QStringLiteral("repairWoNo");
    s.candidatesRequest = QStringLiteral("YVRepEffectWosUpdateList_GetAllWosList");
    // Only the ship varies; the other three values are the same for every repair order. They
    // narrow what the server offers, so changing one changes which work orders can be ticked.
    s.candidatesParams = {{QStringLiteral("shipNo"), shipNo},
                          {QStringLiteral("optType"), QStringLiteral("0")},
                          {QStringLiteral("queryType"), QStringLiteral("0")},
                          {QStringLiteral("woStatusCd"), QStringLiteral("100005")}};
    s.candidatesListKey = QStringLiteral("wosWorkOrderListList");
    // Makes a new, configured record on each call; the shape of the candidate table is set on the
    // record itself, not through YVQColumnSpec as in the lists.
    s.prototype = [] {
        auto *wo = new WosWorkOrderList;
        // The key must be the property linkItemKey names, or existing links would not find their
        // row. The check box is tied to the same woNo.
        wo->setKeyProperty(QStringLiteral("woNo"));
        wo->setCheckableProperty(QStringLiteral("woNo"));
        wo->setShowProperties({QStringLiteral("woNo"), QStringLiteral("woCd"), QStringLiteral("woName"),
                               QStringLiteral("compName"), QStringLiteral("pmsCd"),
                               QStringLiteral("shipDutiesName"), QStringLiteral("stdName"),
                               QStringLiteral("woPlanDate"), QStringLiteral("woArrangeDate"),
                               QStringLiteral("woCompleteDate"), QStringLiteral("woStatusName")});
        // Each property shown above has its caption here, so one added there needs an entry here
        // as well. tr() translates when the record is made, whereas the QT_TRANSLATE_NOOP texts
        // elsewhere are only marked and get translated later by their context.
        wo->setPropertyAlias(
            {{QStringLiteral("woNo"), YVRepEffectWosUpdateList::tr("Wos. Number")},
             {QStringLiteral("woCd"), YVRepEffectWosUpdateList::tr("Wos. Code")},
             {QStringLiteral("woName"), YVRepEffectWosUpdateList::tr("Wos. Name")},
             {QStringLiteral("compName"), YVRepEffectWosUpdateList::tr("comp. Name")},
             {QStringLiteral("pmsCd"), YVRepEffectWosUpdateList::tr("Pms. Code")},
             {QStringLiteral("shipDutiesName"), YVRepEffectWosUpdateList::tr("Ship Duties Name")},
             {QStringLiteral("stdName"), YVRepEffectWosUpdateList::tr("Wos. Department")},
             {QStringLiteral("woPlanDate"), YVRepEffectWosUpdateList::tr("Wos. Plan Date")},
             {QStringLiteral("woArrangeDate"), YVRepEffectWosUpdateList::tr("Wos. Arrange Date")},
             {QStringLiteral("woCompleteDate"), YVRepEffectWosUpdateList::tr("Wos. Complete Date")},
             {QStringLiteral("woStatusName"), YVRepEffectWosUpdateList::tr("Wos. Status")}});
        return wo;
    };
    // Adding names both ends of the link, the repair order and the work order, each with the
    // "TDto." prefix in its parameter name.
    s.addRequest = QStringLiteral("YVRepEffectWosUpdateList_AddEffectWos");
    s.addOwnerParam = QStringLiteral("TDto.repairNo");
    s.addItemParam = QStringLiteral("TDto.woNo");
    // Deleting needs only the link's own number, sent without a prefix; the parameter has the same
    // name as linkNumber, from which the value is taken.
    s.deleteRequest = QStringLiteral("YVRepEffectWosUpdateList_DelEffectWos");
    s.deleteParam = QStringLiteral("repairWoNo");
    s.nothingChanged =
        QT_TRANSLATE_NOOP("YVRepEffectWosUpdateList", "You didn't config, it is no needed to save.");
    // Adding and deleting report the same text, so a save that does both speaks of one kind of
    // change to the user.
    s.added = QT_TRANSLATE_NOOP("YVRepEffectWosUpdateList", "A repair wos has been edited successfully.");
    s.deleted = QT_TRANSLATE_NOOP("YVRepEffectWosUpdateList", "A repair wos has been edited successfully.");
    s.noCandidates =
        QT_TRANSLATE_NOOP("YVRepEffectWosUpdateList", "Current repair wos have no effective wos.");
    s.columnWidths = {60, 100, 140, 100, 60, 100, 100, 100, 100, 100};
    // A work order no longer offered (done, or moved off the ship) is no longer one the order affects.
    s.dropUnoffered = true;
    return s;
}
