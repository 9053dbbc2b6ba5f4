/*
 * Describes the annual repair plans: their life cycle, the list in which they are drawn up, the
 * list in which they are approved, the form, the detail page and the approval history. Each
 * function fills a description and returns it by value; lists and dialogs act on it later. The
 * status codes link workflow(), whose commands change them, with planList(), whose locks test
 * them. "annualPlanNo" is the key in lists, form and detail alike. The ship travels from a list
 * through its dialogContext to the form, and planForm() sends it with the plan.
 */
#include "YVRepPlanFamily.h"

#include "YVQRecordFamily.h"
#include "YVRepAnnualPlanAdd.h"
#include "YVRepAnnualPlanApproveAdd.h"

#include "YVQCommonPickers.h"
#include "YVQDecision.h"
#include "YVQRecordDialog.h"
#include "YVQWorkflowHistory.h"

#include <QDateEdit>

#include "BpmBizApplyHistDetail.h"
#include "CmnPort.h"
#include "CmnUnit.h"
#include "RepAnnualPlan.h"
#include "RepAnnualPlanApprove.h"
#include "RepRepairAnnualPlan.h"

// Compared as text with the "annualPlanStatCd" of a plan, so the leading zero counts. As pointers
// to literals they are set before dynamic initialisation begins, and code running that early can
// use them.
const char *const YVRepPlanFamily::New = "010001";
const char *const YVRepPlanFamily::Submitted = "020001";
const char *const YVRepPlanFamily::Approved = "030001";
const char *const YVRepPlanFamily::Rejected = "040001";

namespace {

const QString kPlanModule = QStringLiteral("rep");

// What both plan lists show.
QList<YVQColumnSpec> planColumns()
{
    // Both lists make RepAnnualPlanApprove records, so a column added here must be a property of
    // that one type. The status is shown by its name, "annualPlanStatName"; the code that locks
    // and workflow go by is bound separately in each list.
    return {YVQColumnSpec("annualPlanName", QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Plan Name")).wide(120),
            YVQColumnSpec("planYear", QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Plan Year")).wide(80),
            YVQColumnSpec("shipNameCn", QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Ship Name")).wide(120),
            YVQColumnSpec("createPerson", QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Create Person")).wide(80),
            YVQColumnSpec("budget", QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "budget")).amount().wide(80),
            YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Budget Unit")).wide(80),
            YVQColumnSpec("annualPlanStatName", QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Plan Status"))
                .wide(100)};
}

} // namespace

// Takes the command names a list wants and returns the life cycle with just those transitions.
// {"SUBMIT"} gives one, {"PASS", "FAIL"} two; a name that is not known here is passed over, and an
// empty list leaves the four statuses without a command.
YVQWorkflow YVRepPlanFamily::workflow(const QStringList &commands)
{
    YVQWorkflow w;
    w.module = kPlanModule;
    w.textContext = "YVRepAnnualPlanList";
    w.keyProperty = QStringLiteral("annualPlanNo");
    // Must be a property the lists bind, since no column carries it; both name it in their bound
    // properties.
    w.statusProperty = QStringLiteral("annualPlanStatCd");
    // Each code gets a text and a colour, written as red, green and blue up to 255: white for a
    // new plan, pale yellow, green and red for the other three.
    w.statuses = {
        {QLatin1String(New), QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "New"), QColor(255, 255, 255)},
        {QLatin1String(Submitted), QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Submitted"), QColor(255, 255, 171)},
        {QLatin1String(Approved), QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Approved"), QColor(204, 255, 204),
         false},
        {QLatin1String(Rejected), QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Rejected"), QColor(255, 214, 214)}};

    // Submit has a right of its own: whoever may draw plans up need not be the one who sends them.
    YVQTransition submit;
    // Callers select the transition by this name, and the comparison in the loop below is
    // case-sensitive.
    submit.name = QStringLiteral("SUBMIT");
    submit.text = QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Submit");
    submit.icon = QStringLiteral("submit.png");
    submit.right = QStringLiteral("REP_YEARPLAN_LIST_SUBMIT");
    // The approved code is named before the submitted one.
    submit.refusedIn({QLatin1String(Approved)}, QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "This piece of annual plan has pass approve."))
        .refusedIn({QLatin1String(Submitted)},
                   QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "This piece of annual plan has been submitted."));
    // New and rejected plans are not refused above, so both can be submitted: a plan at "040001"
    // goes back to "020001" and can be decided on again.
    submit.to = QLatin1String(Submitted);
    submit.selectFirst = QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Please select a piece of annual plan to submit.");
    submit.request = {QStringLiteral("YVRepAnnualPlanList_SubmitAnnualPlan")};
    submit.question = QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Are you sure to submit an annual plan?");
    submit.done = QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "A pice of Annual Plan has been submitted successfully.");

    // Pass and Fail each ask their own question.
    const YVQDecision decide = YVQDecision()
                                   .commentCaption(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve Comments"))
                                   .commentTip(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Please input the comment of approve."))
                                   .commentMissing(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Please input a approve remark."))
                                   .commentTrimmed()
                                   .shownIn<YVRepAnnualPlanApproveAdd>();
    // Pass and Fail are built from copies of the shared decision, so the texts set for one do not
    // reach the other. They differ in request and target status, and each also sets "approveFlag"
    // to the text "true" or "false". All three transitions are made in full first; the choice
    // follows in the loop.
    const QList<YVQTransition> all = {
        submit,
        YVQDecision(decide)
            .named(QStringLiteral("PASS"), QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Pass"))
            .icon(QStringLiteral("approved.png"))
            .right(QStringLiteral("REP_YEARPLANAPPROVE_LIST_PASS"))
            .request({QStringLiteral("YVRepAnnualPlanApproveAdd_Approve")})
            .flag(QStringLiteral("approveFlag"), QStringLiteral("true"))
            .leadsTo(QLatin1String(Approved))
            .commentStartingWith(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve Pass"))
            .asking(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Are you sure to approve a piece of rep application?"))
            .saying(QT_TRANSLATE_NOOP("YVQTransitionDialog", "A  rep  has been approved successfully."))
            .withoutRowSaying(QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Please select a piece of annual plan to approve."))
            .titled(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve"))
            .transition(),
        YVQDecision(decide)
            .named(QStringLiteral("FAIL"), QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Fail"))
            .icon(QStringLiteral("reject.png"))
            .right(QStringLiteral("REP_YEARPLANAPPROVE_LIST_FAIL"))
            .request({QStringLiteral("YVRepAnnualPlanApproveAdd_Reject")})
            .flag(QStringLiteral("approveFlag"), QStringLiteral("false"))
            .leadsTo(QLatin1String(Rejected))
            .commentStartingWith(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve Fail"))
            .asking(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Are you sure to reject a piece of rep application?"))
            .saying(QT_TRANSLATE_NOOP("YVQTransitionDialog", "A rep has been rejected successfully."))
            .withoutRowSaying(QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Please select a piece of annual plan to submit."))
            .titled(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Reject"))
            .transition()};
    // Walks the fixed list rather than the caller's, so the order is Submit, Pass, Fail whatever
    // order the names came in, and a name given twice adds its transition once.
    for (const YVQTransition &t : all) {
        if (commands.contains(t.name))
            w.transitions.append(t);
    }
    return w;
}

// With manage the list has the commands for drawing plans up and the locks that go with them;
// without it, Refresh alone and no locks. The other settings are the same, the dialog included.
YVQRecordFamily YVRepPlanFamily::planList(bool manage)
{
    YVQRecordFamily f;
    f.module = kPlanModule;
    f.textContext = "YVRepAnnualPlanList";
    // Together with the pane this gives the prefix of the submit command's own right in
    // workflow(), "REP_YEARPLAN_LIST_SUBMIT"; a change on one side needs the other.
    f.rightsWindow = QStringLiteral("REP_YEARPLAN");
    f.rightsPane = QStringLiteral("LIST");
    // The plan with its budget as the server writes it (the number record would show large budgets
    // in six digits).
    f.record = [] {
        // Qt writes a double with six significant digits by default: 1234567 would become
        // "1.23457e+06".
        return new RepAnnualPlanApprove;
    };
    f.keyProperty = QStringLiteral("annualPlanNo");
    // Locks and workflow test this code. It has no column, so without the binding a row could not
    // tell them its status.
    f.bound = {QStringLiteral("annualPlanStatCd")};
    f.columns = planColumns();
    f.upstreamParams = {QStringLiteral("shipNo")};
    // The ship comes from outside through "shipNo", so the list waits for it instead of loading at
    // once. Paging is asked for here but not in approveList().
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    // The names here are the ones the locks below are set on; a renamed command would lose its
    // lock. Each "|" separates groups of buttons.
    if (manage)
        f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),
                     QStringLiteral("COPY"),
                     QStringLiteral("YVQSYSACTION_EDIT"),
                     QStringLiteral("YVQSYSACTION_DEL"),
                     QStringLiteral("|"),
                     QStringLiteral("YVQSYSACTION_REFRESH"),
                     QStringLiteral("|"),
                     QStringLiteral("YVQSYSACTION_PRINT")};
    else
        f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH")};
    f.listGet = {QStringLiteral("YVRepAnnualPlanList_GetAnnualPlanList"), QStringLiteral("repAnnualPlanList")};
    f.listDelete = {QStringLiteral("YVRepAnnualPlanList_DelAnnualPlan")};
    f.deleteKeyParam = QStringLiteral("annualPlanNo");
    f.selectToEdit = QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Please select a piece of plan to edit.");
    f.selectToEditDetail =
        QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Please select a piece of plan to edit,or you won't edit");
    // The locks on copy and delete carry texts of their own for the case without a row, so a new
    // wording here has to be repeated there.
    f.selectToCopy = QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Please select a piece of plan to copy.");
    f.selectToCopyDetail =
        QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Please select a piece of plan to copy,or you won't copy");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Please select a annual plan number to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Are you sure to delete a annual plan number?");
    f.deleted = QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "A Annual Plan has been deleted successfully.");
    if (manage) {
        // A new plan needs the ship; a submitted or approved one is neither edited nor deleted.
        const auto locked = [](const char *action) {
            // Refuses "020001" and "030001" and leaves "010001" and "040001" open: a rejected plan
            // can be corrected and then submitted again. Edit and delete share it, so a status
            // added here locks both.
            return YVQLock::on(QLatin1String(action))
                .refusedIn({QLatin1String(Submitted)},
                           QT_TRANSLATE_NOOP("YVRepAnnualPlanList",
                                             "This piece of annual plan has already been submitted.you can not edited"))
                .refusedIn({QLatin1String(Approved)},
                           QT_TRANSLATE_NOOP("YVRepAnnualPlanList",
                                             "This piece of annual plan has already been pass approve.you can not edited"));
        };
        // Adding depends on the ship, not on a row; copying needs a row, of whatever status. The
        // request guarded for edit is the one planForm() uses as dialogEdit, and the two names
        // have to agree.
        f.locks = {
            YVQLock::on(QStringLiteral("YVQSYSACTION_ADD"))
                .needs(QStringLiteral("shipNo"), QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Please select a ship.")),
            YVQLock::on(QStringLiteral("COPY"))
                .withoutRow(QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Please select a piece of plan to copy."),
                            QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Please select a piece of plan to copy,or you won't copy")),
            locked("YVQSYSACTION_EDIT").guarding({QStringLiteral("YVRepAnnualPlanAdd_EditPlan")}),
            locked("YVQSYSACTION_DEL")
                .withoutRow(QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Please select a annual plan number to delete."),
                            QT_TRANSLATE_NOOP("YVRepAnnualPlanList",
                                              "Please select a annual plan number to detele,or you won't delete"))};
    }
    // A plan is made for the ship the list shows.
    f.dialogContext = {{QStringLiteral("shipNo"), YVQValueSpec::listValue(QStringLiteral("shipNo"))}};
    // One form serves adding, copying and editing; the mode tells it which. The ship is the single
    // value taken over from the list, and the owner stands in as parent too.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &c) {
        return new YVRepAnnualPlanAdd(owner, owner, mode, key,
                                      YVRepAnnualPlanAdd::context(c.value(QStringLiteral("shipNo"))));
    };
    return f;
}

// Same columns and record type as planList(), but a request and rights of its own, no paging and
// no adding, copying or deleting. Editing opens the same form as there.
YVQRecordFamily YVRepPlanFamily::approveList()
{
    YVQRecordFamily f;
    f.module = kPlanModule;
    f.textContext = "YVRepAnnualPlanList";
    f.rightsWindow = QStringLiteral("REP_YEARPLANAPPROVE");
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new RepAnnualPlanApprove;
    };
    // Keyed by the plan, so the row of a plan just edited is chosen again.
    f.keyProperty = QStringLiteral("annualPlanNo");
    // None of the three has a column, so the rows hold them through this line. The dialog context
    // below reads the row's "shipNo", and the workflow goes by the status code.
    f.bound = {QStringLiteral("annualPlanStatCd"), QStringLiteral("workItemId"), QStringLiteral("shipNo")};
    f.columns = planColumns();
    f.upstreamParams = {QStringLiteral("shipNo")};
    f.options = YVQRecordFamily::NoFirstLoad;
    f.toolbar = {QStringLiteral("YVQSYSACTION_EDIT"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVRepAnnualPlanApproveList_GetAnnualPlanList"),
                 QStringLiteral("repAnnualPlanApproveList")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Please select a piece of plan to edit.");
    f.selectToEditDetail =
        QT_TRANSLATE_NOOP("YVRepAnnualPlanList", "Please select a piece of plan to edit,or you won't edit");
    // A plan waiting for the user is edited under its own ship, else the one the list shows.
    f.dialogContext = {{QStringLiteral("rowShip"), YVQValueSpec::row(QStringLiteral("shipNo"))},
                       {QStringLiteral("shipNo"), YVQValueSpec::listValue(QStringLiteral("shipNo"))}};
    // The return type is written out because the two returns differ: nullptr and a
    // YVRepAnnualPlanAdd pointer give no common type to deduce.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key,
                  const QMap<QString, QString> &c) -> YVQRecordDialog * {
        // Of the commands that open a form, the toolbar offers editing alone; a call in another
        // mode gets no dialog.
        if (mode != YVQRecordDialog::EditMode)
            return nullptr;
        // The second argument of QMap::value() counts when "rowShip" is absent from the map. With
        // row ship "S2" and list ship "S1" the form works on "S2"; without the row's entry it
        // works on "S1".
        const QString ship = c.value(QStringLiteral("rowShip"), c.value(QStringLiteral("shipNo")));
        return new YVRepAnnualPlanAdd(owner, owner, mode, key, YVRepAnnualPlanAdd::context(ship));
    };
    return f;
}

// The form for adding, copying and editing a plan. It describes the inputs, then the checks, then
// the values that are sent without an input. Names tie the parts together: checks, default values
// and resetFocus refer to inputs or context entries by the strings used here.
YVQRecordFamily YVRepPlanFamily::planForm()
{
    YVQRecordFamily f;
    f.module = kPlanModule;
    f.textContext = "YVRepAnnualPlanAdd";
    f.record = [] {
        return new RepRepairAnnualPlan;
    };
    f.keyProperty = QStringLiteral("annualPlanNo");
    // No input holds "annualPlanNo", so an edit has to send the key by itself for the server to
    // know the plan.
    f.options = YVQRecordFamily::EditSendsKey;
    f.dialogGet = {QStringLiteral("YVRepAnnualPlanAdd_GetPlanInfo"), QStringLiteral("repRepairAnnualPlanList")};
    f.dialogAdd = {QStringLiteral("YVRepAnnualPlanAdd_AddPlan"), QStringLiteral("repRepairAnnualPlan")};
    f.dialogEdit = {QStringLiteral("YVRepAnnualPlanAdd_EditPlan")};
    f.addTitle = QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Add Annual Plan");
    f.copyTitle = QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Copy Annual Plan");
    f.editTitle = QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Edit Annual Plan");
    f.added = QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "an annual plan has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "an annual plan has been edit successfully.");
    // Counts characters, while bytes(100) beside it counts bytes: 40 Chinese characters match the
    // pattern but take 120 bytes in UTF-8. Both limits are therefore set for the plan's name and
    // code.
    const QString line100 = QStringLiteral("^.{0,100}$");
    // The plan's facts on one page, what the repair is to do on the other.
    f.groups = {YVQFormGroup(QStringLiteral("basic"), QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Plan Basic Info"))
                    .asPage(true),
                YVQFormGroup(QStringLiteral("content"), QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Plan Content"))
                    .asPage(true)};
    // The positions are row and column in a grid of eight columns. A caption takes one column and
    // the input its span, so at(0, 0) with span 3 fills columns 0 to 3 and the next field starts
    // at 4; a memo with span 7 fills the row. Rows start again at 0 on the second page. The
    // pattern of "estRepairDays" takes "12.5" but neither "12." nor "12.123456".
    f.inputs = {
        YVQFieldSpec::line("annualPlanName", QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Annual Plan Name"))
            .at(0, 0)
            .in(QStringLiteral("basic"))
            .span(3)
            .required()
            .bytes(100)
            .matching(line100)
            .tip(QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Please input the name of annual plan.")),
        YVQFieldSpec::line("planYear", QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Plan year"))
            .at(0, 4)
            .in(QStringLiteral("basic"))
            .span(3)
            .required()
            .matching(QStringLiteral("^[0-9]{0,4}$"))
            .tip(QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Please input annual plan year"))
            .defaultsTo(YVQValueSpec::context(QStringLiteral("planYear"))),
        // The amount with its count, the currency beside it.
        YVQFieldSpec::money("budget", QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Budget"))
            .inCurrency(QStringLiteral("budgetUnit"))
            .countNamed(QStringLiteral("budgetWan"))
            .at(1, 0)
            .in(QStringLiteral("basic"))
            .span(1)
            .required()
            .defaultsTo(YVQValueSpec::fixed(QStringLiteral("0"))),
        YVQFieldSpec::combo("budgetUnit")
            .at(1, 2)
            .in(QStringLiteral("basic"))
            .tip(QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Please input budget unit"))
            .choices(
                YVQLookupSpec({QStringLiteral("YVRepAnnualPlanAdd_GetUnit"), QStringLiteral("cmnUnitList")})
                    .with(QStringLiteral("unitTypeCd"), YVQValueSpec::fixed(QStringLiteral("100008")))
                    .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName"))
                    .choosing(QStringLiteral("100801"))),
        YVQFieldSpec::line("annualPlanCd", QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Annual Plan Code"))
            .at(2, 0)
            .in(QStringLiteral("basic"))
            .span(3)
            .bytes(100)
            .matching(line100)
            .tip(QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Please input annual plan code."))
            .defaultsTo(YVQValueSpec::documentNumber(QStringLiteral("AP-"), {QStringLiteral("shipPart")})),
        YVQFieldSpec::line("estRepairDays", QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Repair Days"))
            .at(2, 4)
            .in(QStringLiteral("basic"))
            .span(3)
            .matching(QStringLiteral("^([0-9]{1,10})(\\.[0-9]{1,5})?$"))
            .tip(QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Please input estimate repair days.")),
        YVQFieldSpec::date("createDate", QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Create Date"))
            .at(3, 0)
            .in(QStringLiteral("basic"))
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Please select create date of the plan."))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::line("createPerson", QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Creater  person"))
            .at(3, 4)
            .in(QStringLiteral("basic"))
            .span(3)
            .bytes(100)
            .tip(QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Please input person of the plan."))
            .defaultsTo(YVQValueSpec::context(QStringLiteral("employeeName"))),
        YVQFieldSpec::date("estRepairStartDate", QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Begin Date"))
            .at(4, 0)
            .in(QStringLiteral("basic"))
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Please select Begin date of the plan."))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::date("estRepairFinishDate", QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Finish Date"))
            .at(4, 4)
            .in(QStringLiteral("basic"))
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Please select Finish date of the plan."))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::picker(
            "repairVendor", QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Repair Vendor"),
            YVQCommonPickers::vendor(
                {QStringLiteral("YVRepAnnualPlanAdd_GetProvider"), QStringLiteral("cmnVendorList")})
                .with(QStringLiteral("vendorTpCd"), YVQValueSpec::fixed(QStringLiteral("100009"))))
            .at(5, 0)
            .in(QStringLiteral("basic"))
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Please select repair vendor.")),
        YVQFieldSpec::picker(
            "repairPort", QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Repair Port"),
            YVQFieldPicker::byRequest(
                {QStringLiteral("YVRepAnnualPlanAdd_GetPort"), QStringLiteral("cmnPortList")})
                .of<CmnPort>(QStringLiteral("portNo"), QStringLiteral("portName"))
                .column(QStringLiteral("portNo"), QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Port Code"), 175)
                .column(QStringLiteral("portName"), QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Port Name"),
                        175))
            .at(5, 4)
            .in(QStringLiteral("basic"))
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Please select repair port.")),
        YVQFieldSpec::memo("loadPrerequest", QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Load Request"))
            .at(6, 0)
            .in(QStringLiteral("basic"))
            .span(7)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Please input load request.")),
        YVQFieldSpec::memo("dangerousPrerequest",
                           QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Dangerous Request"))
            .at(7, 0)
            .in(QStringLiteral("basic"))
            .span(7)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Please input dangerous request.")),
        YVQFieldSpec::memo("drawPrerequest", QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Draw Request"))
            .at(8, 0)
            .in(QStringLiteral("basic"))
            .span(7)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Please input draw request.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Remarks"))
            .at(9, 0)
            .in(QStringLiteral("basic"))
            .span(7)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Please input remarks.")),
        YVQFieldSpec::memo("planContent", QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Plan Content"))
            .at(0, 0)
            .in(QStringLiteral("content"))
            .span(7)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Please input plan content."))
            .defaultsTo(YVQValueSpec::context(QStringLiteral("planContent")))};
    // The four inputs marked required each have a check here, and so does the budget unit, which
    // is not marked. The year's check is stricter than its input pattern: "20" fits the input, as
    // it must while a year is being typed, but the check wants all four digits.
    f.checks = {
        YVQCheckSpec::notEmpty("annualPlanName",
                               QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Please input annual plan name.")),
        YVQCheckSpec::matches("planYear", QStringLiteral("^[0-9]{4}$"),
                              QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Please input annual plan year")),
        YVQCheckSpec::notEmpty("budget", QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Please input budget")),
        YVQCheckSpec::notEmpty("budgetUnit", QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Please input budget unit")),
        // Equal dates pass.
        YVQCheckSpec::custom("estRepairFinishDate",
                             QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Finish date can not be earlier than begin date"),
                             [](QWidget *dialog) {
                                 // The check receives a plain QWidget. If it is no YVQRecordDialog
                                 // the cast gives null, and both inputs below are then null as
                                 // well.
                                 auto *form = qobject_cast<YVQRecordDialog *>(dialog);
                                 // Looked up by the names used in the inputs; qobject_cast also
                                 // gives null for a widget that is not a QDateEdit.
                                 auto *begin =
                                     form ? qobject_cast<QDateEdit *>(form->input("estRepairStartDate")) : nullptr;
                                 auto *finish =
                                     form ? qobject_cast<QDateEdit *>(form->input("estRepairFinishDate")) : nullptr;
                                 // Without both inputs there is nothing to compare and the check
                                 // passes. Begin on the 10th and finish on the 9th of one month is
                                 // refused.
                                 return !begin || !finish || begin->date() <= finish->date();
                             }),
        YVQCheckSpec::notEmpty("planContent", QT_TRANSLATE_NOOP("YVRepAnnualPlanAdd", "Please input plan content"))};
    // The form has no input for the ship, so both requests take it from the context.
    f.addParams = {{QStringLiteral("shipNo"), YVQValueSpec::context(QStringLiteral("shipNo"))}};
    f.editParams = {{QStringLiteral("shipNo"), YVQValueSpec::context(QStringLiteral("shipNo"))}};
    // Has to be the name of one of the inputs above; here it is the first.
    f.resetFocus = QStringLiteral("annualPlanName");
    f.dialogSize = QSize(600, 500);
    return f;
}

// The page that shows one plan, fetched by its key. It uses RepAnnualPlan, a third record type
// beside those of the lists and the form, so a property must exist there before a field here can
// show it.
YVQRecordFamily YVRepPlanFamily::planDetail()
{
    YVQRecordFamily f;
    f.module = kPlanModule;
    f.textContext = "YVRepAnnualPlanDetail";
    f.record = [] {
        return new RepAnnualPlan;
    };
    f.keyProperty = QStringLiteral("annualPlanNo");
    f.detailGet = {QStringLiteral("YVRepAnnualPlanDetail_GetPlanInfo"), QStringLiteral("repAnnualPlanList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVRepAnnualPlanDetail", "Failed to get annual plan detail.");
    // A field finds its page by the first name, "detail" or "content", which must be repeated
    // exactly in its in() call.
    f.groups = {
        YVQFormGroup(QStringLiteral("detail"), QT_TRANSLATE_NOOP("YVRepAnnualPlanDetail", "Plan Detail")).asPage(),
        YVQFormGroup(QStringLiteral("content"), QT_TRANSLATE_NOOP("YVRepAnnualPlanDetail", "Plan Content")).asPage()};
    // Caption and value take a column each here, so fields start at 0 and 2. Where the form holds
    // a code, the page shows the name: "vendorName", "portName" and "unitName" stand for
    // "repairVendor", "repairPort" and "budgetUnit". Dates are shown as lines of text.
    f.detailFields = {
        YVQFieldSpec::line("annualPlanName", QT_TRANSLATE_NOOP("YVRepAnnualPlanDetail", "Annual Plan Name")).at(0, 0).in(QStringLiteral("detail")),
        YVQFieldSpec::line("annualPlanCd", QT_TRANSLATE_NOOP("YVRepAnnualPlanDetail", "Annual Plan Code")).at(0, 2).in(QStringLiteral("detail")),
        YVQFieldSpec::line("planYear", QT_TRANSLATE_NOOP("YVRepAnnualPlanDetail", "Plan year")).at(1, 0).in(QStringLiteral("detail")),
        YVQFieldSpec::line("annualPlanStatName", QT_TRANSLATE_NOOP("YVRepAnnualPlanDetail", "Plan Status")).at(1, 2).in(QStringLiteral("detail")),
        YVQFieldSpec::line("createDate", QT_TRANSLATE_NOOP("YVRepAnnualPlanDetail", "Create Date")).at(2, 0).in(QStringLiteral("detail")),
        YVQFieldSpec::line("createPerson", QT_TRANSLATE_NOOP("YVRepAnnualPlanDetail", "Create person")).at(2, 2).in(QStringLiteral("detail")),
        YVQFieldSpec::money("budget", QT_TRANSLATE_NOOP("YVRepAnnualPlanDetail", "Bugdet")).at(3, 0).in(QStringLiteral("detail")),
        YVQFieldSpec::line("unitName", QT_TRANSLATE_NOOP("YVRepAnnualPlanDetail", "Budget Unit")).at(3, 2).in(QStringLiteral("detail")),
        YVQFieldSpec::line("estRepairStartDate", QT_TRANSLATE_NOOP("YVRepAnnualPlanDetail", "Begin Date")).at(4, 0).in(QStringLiteral("detail")),
        YVQFieldSpec::line("estRepairFinishDate", QT_TRANSLATE_NOOP("YVRepAnnualPlanDetail", "Finish Date")).at(4, 2).in(QStringLiteral("detail")),
        YVQFieldSpec::line("vendorName", QT_TRANSLATE_NOOP("YVRepAnnualPlanDetail", "Repair Vendor")).at(5, 0).in(QStringLiteral("detail")),
        YVQFieldSpec::line("empName", QT_TRANSLATE_NOOP("YVRepAnnualPlanDetail", "Creator")).at(5, 2).in(QStringLiteral("detail")),
        YVQFieldSpec::line("oprTime", QT_TRANSLATE_NOOP("YVRepAnnualPlanDetail", "Create Time")).at(6, 0).in(QStringLiteral("detail")),
        YVQFieldSpec::line("portName", QT_TRANSLATE_NOOP("YVRepAnnualPlanDetail", "Repire Port")).at(6, 2).in(QStringLiteral("detail")),
        YVQFieldSpec::line("estRepairDays", QT_TRANSLATE_NOOP("YVRepAnnualPlanDetail", "Repair Days")).at(7, 0).in(QStringLiteral("detail")),
        YVQFieldSpec::memo("loadPrerequest", QT_TRANSLATE_NOOP("YVRepAnnualPlanDetail", "Load Request")).at(8, 0).in(QStringLiteral("detail")),
        YVQFieldSpec::memo("dangerousPrerequest", QT_TRANSLATE_NOOP("YVRepAnnualPlanDetail", "Dangerous Request"))
            .at(8, 2).in(QStringLiteral("detail")),
        YVQFieldSpec::memo("drawPrerequest", QT_TRANSLATE_NOOP("YVRepAnnualPlanDetail", "Draw Request")).at(9, 0).in(QStringLiteral("detail")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVRepAnnualPlanDetail", "Remarks")).at(9, 2).in(QStringLiteral("detail")),
        YVQFieldSpec::memo("planContent", QT_TRANSLATE_NOOP("YVRepAnnualPlanDetail", "Plan Content"))
            .at(0, 0)
            .in(QStringLiteral("content"))};
    f.detailMargin = 6;
    return f;
}

// The approval steps of a plan, taken from the shared workflow history; this function supplies the
// request, the record type and the rights names.
YVQRecordFamily YVRepPlanFamily::history()
{
    // The flag is joined on afterwards with |=, which keeps the options the shared description
    // brings; an assignment would drop them.
    YVQRecordFamily f = YVQWorkflowHistory::family(
        kPlanModule,
        {QStringLiteral("YVRepAnnualPlanApproveHistoryList_GetApproveHistoryList"),
         QStringLiteral("bpmBizApplyHistDetailList")},
        [] { return new BpmBizApplyHistDetail; }, QStringLiteral("REP_PLAN"), QStringLiteral("APPROVEHISTORY"));
    // Without a plan the rows go; Refresh and Print stay.
    f.options |= YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}
