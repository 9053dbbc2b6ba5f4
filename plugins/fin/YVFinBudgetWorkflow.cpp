/*
 * Holds the declarations behind the budget windows: the statuses and commands of a budget, and one
 * family for each list, detail or dialog, naming its requests, columns, inputs, texts and locks.
 * Each function builds a new value and shares no changing state, so panes and joins can call them
 * repeatedly. A budget goes from entered to submitted, then to passed or failed, and a failed one
 * can be submitted again. The same status codes stand in the workflow, in the locks and in
 * YVFinBudgetDetailList::allowEdit(), so a changed code has to be changed in all three. Dialog
 * factories lead back to the classes in YVFinBudgetPanes.
 */
#include "YVFinBudgetWorkflow.h"

#include "YVFinBudgetApprovalEdit.h"
#include "YVFinBudgetPanes.h"
#include "YVQRecordFamily.h"

#include "YVQClock.h"
#include "YVQDecision.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQWorkflowHistory.h"

#include "BpmBizApplyHistDetail.h"
#include "CmnUnit.h"
#include "FinBudgetApprove.h"
#include "FinBudgetDetailInfo.h"
#include "FinBudgetInfoDetail.h"

#include <QDate>
#include <QDateEdit>

namespace {
// The translation context of most texts here. QT_TRANSLATE_NOOP needs a literal, so the same name
// is written out in each macro; if the two differ, a marked text is not found when it is looked
// up.
const char *const kContext = "YVFinBudget";
const QString kModule = QStringLiteral("fin");

// Does not translate: it only turns the marked source text into a QString, which is looked up
// later under the context that goes with it.
QString tx(const char *source)
{
    return QString::fromUtf8(source);
}

QString separator()
{
    return QLatin1String(YVQRecordListPane::Separator);
}

// The choices for the currency input of itemDialogFamily(). The request belongs to the prt module,
// so it names that module itself instead of relying on the family's kModule.
YVQLookupSpec currencies()
{
    return YVQLookupSpec(YVQRequestSpec(QStringLiteral("YVPrtApplyAdd_GetUnit"), QStringLiteral("cmnUnitList"))
                             .inModule(QStringLiteral("prt")))
        .with(QStringLiteral("unitTypeCd"), YVQValueSpec::fixed(QStringLiteral("100008")))
        .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName"))
        .choosing(QStringLiteral("100801"));
}
} // namespace

// Prepares all three commands and returns only those whose names are asked for. The order is the
// one prepared here: asking for REJECT, APPROVE still gives APPROVE first. A name that matches
// none adds nothing, so a misspelt one gives a workflow without that command and no error; an
// empty list leaves the statuses alone.
YVQWorkflow YVFinBudgetWorkflow::workflow(const QStringList &commands)
{
    YVQWorkflow w;
    w.module = kModule;
    w.textContext = kContext;
    w.keyProperty = QStringLiteral("budgetNo");
    w.statusProperty = QStringLiteral("budgetStatusCd");
    // Each entry joins a status code to its text and colour. The codes are compared as texts
    // elsewhere, so they have to be written in exactly the same way there.
    w.statuses = {{"010001", QT_TRANSLATE_NOOP("YVFinBudget", "Entered"), QColor(255, 255, 255)},
                  {"020001", QT_TRANSLATE_NOOP("YVFinBudget", "Submitted"), QColor(255, 255, 171)},
                  {"030001", QT_TRANSLATE_NOOP("YVFinBudget", "Passed"), QColor(204, 255, 204), false},
                  {"040001", QT_TRANSLATE_NOOP("YVFinBudget", "Failed"), QColor(255, 204, 204)}};

    QList<YVQTransition> all;
    YVQTransition submit;
    submit.name = QStringLiteral("SUBMIT");
    submit.text = tx(QT_TRANSLATE_NOOP("YVFinBudget", "Submit"));
    submit.icon = QStringLiteral("submit.png");
    submit.right = QStringLiteral("FIN_SHIPBUDGET_LIST_SUBMIT");
    // Needs a ship, then turns away submitted and passed budgets. What remains is entered (010001)
    // and failed (040001), so a budget that failed can be corrected and submitted once more, which
    // takes it to 020001.
    submit.needs(QStringLiteral("orgNo"), tx(QT_TRANSLATE_NOOP("YVFinBudget", "Please select a ship.")))
        .refusedIn({QStringLiteral("020001")}, tx(QT_TRANSLATE_NOOP("YVFinBudget", "This piece of budget has already been submitted.")))
        .refusedIn({QStringLiteral("030001")}, tx(QT_TRANSLATE_NOOP("YVFinBudget", "This piece of budget has already pass check .")),
                   tx(QT_TRANSLATE_NOOP("YVFinBudget", "This piece of budget has already pass check,or you won't submit.")));
    submit.to = QStringLiteral("020001");
    submit.selectFirst = tx(QT_TRANSLATE_NOOP("YVFinBudget", "Please select a piece of budget to submit."));
    submit.request = YVQRequestSpec(QStringLiteral("YVFinBudgetList_SubmitFinBudget"));
    submit.question = tx(QT_TRANSLATE_NOOP("YVFinBudget", "Are you sure to submit budget information?"));
    submit.done = tx(QT_TRANSLATE_NOOP("YVFinBudget", "A pice of budget has been submitted successfully."));
    all.append(submit);
    // Pass and refuse share the request, the question's answer and the comment dialog.
    const YVQDecision decide =
        YVQDecision()
            .withoutRowSaying(tx(QT_TRANSLATE_NOOP("YVFinBudget", "Please select a budget no.")))
            .request(YVQRequestSpec(QStringLiteral("YVFinBudgetApprovalEdit_AddBudgetApproval")))
            .saying(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "A budget approval has been added successfully.")))
            .commentCaption(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approval")))
            .commentTip(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Input the comment of approve.")))
            .commentMissing(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Please input the comments of approve.")))
            .commentBytes(1024)
            .commentTrimmed()
            .shownIn<YVFinBudgetApprovalEdit>();
    // Works on a copy of the shared decision, so the name, flag and target set here don't reach
    // REJECT below. The server is told of the choice by approveFlag: both decisions send the same
    // request, and "true" is what makes this one a pass.
    all.append(YVQDecision(decide)
                   .named(QStringLiteral("APPROVE"), tx(QT_TRANSLATE_NOOP("YVFinBudget", "ApprovaPass")))
                   .icon(QStringLiteral("approved.png"))
                   .right(QStringLiteral("FIN_BUDGETAPPROVE_LIST_APPROVE"))
                   .flag(QStringLiteral("approveFlag"), QStringLiteral("true"))
                   .leadsTo(QStringLiteral("030001"))
                   .titled(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve")))
                   .commentStartingWith(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approved")))
                   .transition());
    // Differs from APPROVE in the flag "false", the target 040001, and its own right, icon and
    // texts. The two flags must stay opposite, or a refusal would be sent as a pass.
    all.append(YVQDecision(decide)
                   .named(QStringLiteral("REJECT"), tx(QT_TRANSLATE_NOOP("YVFinBudget", "ApprovaRefuse")))
                   .icon(QStringLiteral("reject.png"))
                   .right(QStringLiteral("FIN_BUDGETAPPROVE_LIST_REJECT"))
                   .flag(QStringLiteral("approveFlag"), QStringLiteral("false"))
                   .leadsTo(QStringLiteral("040001"))
                   .titled(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Reject")))
                   .commentStartingWith(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Rejected")))
                   .transition());
    // Filters by name while keeping the order of the list. std::as_const keeps the loop from
    // detaching, and so copying, the shared QList.
    for (const YVQTransition &t : std::as_const(all)) {
        if (commands.contains(t.name))
            w.transitions.append(t);
    }
    return w;
}

// The ship's own budgets, with adding, editing and deleting. Its locks decide by status what the
// ship may still do, and must agree with the statuses in workflow(); the SUBMIT command is not
// part of the family but comes from the workflow given beside it.
YVQRecordFamily YVFinBudgetWorkflow::budgetsFamily()
{
    const QString window = QStringLiteral("FIN_SHIPBUDGET");
    YVQRecordFamily f;
    f.module = kModule;
    f.textContext = kContext;
    f.rightsWindow = window;
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new FinBudgetInfoDetail;
    };
    f.keyProperty = QStringLiteral("budgetNo");
    // No column shows the status code, only its name, yet YVFinBudgetList reads the code from the
    // selected row to report it. It is therefore bound in addition to the columns.
    f.bound = {QStringLiteral("budgetStatusCd")};
    f.columns = {YVQColumnSpec("orgName", QT_TRANSLATE_NOOP("YVFinBudget", "Org Name")).wide(120),
                 YVQColumnSpec("sum", QT_TRANSLATE_NOOP("YVFinBudget", " Budget Sum")).amount().wide(120),
                 YVQColumnSpec("startDate", QT_TRANSLATE_NOOP("YVFinBudget", "Start Date")).wide(120),
                 YVQColumnSpec("endDate", QT_TRANSLATE_NOOP("YVFinBudget", "End Date")).wide(120),
                 YVQColumnSpec("budgetStatusName", QT_TRANSLATE_NOOP("YVFinBudget", "Budget Status Name")).wide(120)};
    f.upstreamParams = {QStringLiteral("orgNo")};
    f.listGet = {QStringLiteral("YVFinBudgetList_GetFinBudgetList"), QStringLiteral("finBudgetInfoDetailList")};
    f.listDelete = {QStringLiteral("YVFinBudgetList_DelFinBudget")};
    f.options = YVQRecordFamily::Paged;
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"), QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"), separator(),
                 QStringLiteral("YVQSYSACTION_REFRESH"), separator(),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.selectToEdit = tx(QT_TRANSLATE_NOOP("YVFinBudget", "Please select a piece of bugget to edit."));
    f.selectToDelete = tx(QT_TRANSLATE_NOOP("YVFinBudget", "Please select a pice of budget to delete."));
    f.deleteQuestion = tx(QT_TRANSLATE_NOOP("YVFinBudget", "Are you sure to delete this pice of budget ?"));
    f.deleted = tx(QT_TRANSLATE_NOOP("YVFinBudget", "A pice of budget has been deleted successfully."));
    // Only the factory is taken from the dialog's family. The inputs, checks and requests don't
    // need copying, because YVFinBudgetAdd calls dialogFamily() again with the same window when it
    // is made.
    f.dialog = dialogFamily(window).dialog;
    // A budget submitted or passed is not edited; one submitted, passed or failed not deleted.
    // Every command asks for the ship first, then for the budget.
    const auto ship = [](const QString &action) {
        return YVQLock::on(action).needs(QStringLiteral("orgNo"),
                                         QT_TRANSLATE_NOOP("YVFinBudgetList", "Please select a ship."));
    };
    // Adding needs a ship and nothing more: there is no budget yet whose status could refuse it.
    YVQLock add = ship(QStringLiteral("YVQSYSACTION_ADD"));
    // Entered and failed budgets are absent from the refusals and so can be edited, the same two
    // that allowEdit() opens for the item amounts in mode 0. Changing one place alone would let
    // the header and its amounts follow different rules.
    YVQLock edit =
        ship(QStringLiteral("YVQSYSACTION_EDIT"))
            .refusedIn({QStringLiteral("020001")},
                       QT_TRANSLATE_NOOP("YVFinBudgetList", "This piece of budget has already been submitted.you can not edit"),
                       QT_TRANSLATE_NOOP("YVFinBudgetList", "This piece of budget has already been submitted.you can not edited"))
            .refusedIn({QStringLiteral("030001")},
                       QT_TRANSLATE_NOOP("YVFinBudgetList", "This piece of budget has already pass check.you can not edit"),
                       QT_TRANSLATE_NOOP("YVFinBudgetList", "This piece of budget has already pass check.you can not edited"))
            .guarding({QStringLiteral("YVFinBudgetAdd_EditFinBudget")});
    // Stricter than editing: failed budgets are refused too, so of the four statuses only 010001
    // can be deleted. A failed budget can thus be edited and submitted again but not removed.
    YVQLock remove =
        ship(QStringLiteral("YVQSYSACTION_DEL"))
            .refusedIn({QStringLiteral("020001")},
                       QT_TRANSLATE_NOOP("YVFinBudgetList", "This piece of bugdet information has already been submit you can not delete"))
            .refusedIn({QStringLiteral("030001")},
                       QT_TRANSLATE_NOOP("YVFinBudgetList", "This piece of bugdet information has already pass checked you can not delete"),
                       QT_TRANSLATE_NOOP("YVFinBudgetList", "This piece of bugdet information has already been pass checked you can not delete"))
            .refusedIn({QStringLiteral("040001")},
                       QT_TRANSLATE_NOOP("YVFinBudgetList", "This piece of bugdet information has already fail checked  you can not delete"),
                       QT_TRANSLATE_NOOP("YVFinBudgetList", "This piece of bugdet information has already been fail checked you can not delete"));
    // The lock texts are marked under YVFinBudgetList, not under the family's own context. All
    // three locks need this setting, or their texts would be looked up in the wrong context and
    // stay untranslated.
    add.textContext = edit.textContext = remove.textContext = "YVFinBudgetList";
    f.locks = {add, edit, remove};
    return f;
}

// The approver's list. It reads another record type and request than the ship's list but has the
// same key, so the detail, items and history panes can follow either one.
YVQRecordFamily YVFinBudgetWorkflow::inboxFamily()
{
    const QString window = QStringLiteral("FIN_BUDGETAPPROVE");
    YVQRecordFamily f;
    f.module = kModule;
    f.textContext = kContext;
    f.rightsWindow = window;
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new FinBudgetApprove;
    };
    f.keyProperty = QStringLiteral("budgetNo");
    f.columns = {YVQColumnSpec("orgName", QT_TRANSLATE_NOOP("YVFinBudget", "Org Name")).wide(120),
                 YVQColumnSpec("budgetStatusName", QT_TRANSLATE_NOOP("YVFinBudget", "Budget Status Name")).wide(120),
                 YVQColumnSpec("startDate", QT_TRANSLATE_NOOP("YVFinBudget", "Start Date")).wide(120),
                 YVQColumnSpec("endDate", QT_TRANSLATE_NOOP("YVFinBudget", "End Date")).wide(120),
                 YVQColumnSpec("sum", QT_TRANSLATE_NOOP("YVFinBudget", "sum budget")).amount().wide(120)};
    // YVFinBudgetApprovalList::refreshList() removes this parameter by name when it asks for every
    // ship, so a new name here has to be carried over there.
    f.upstreamParams = {QStringLiteral("orgNo")};
    f.listGet = {QStringLiteral("YVFinBudgetApprovalList_GetBudgetApprovalList"),
                 QStringLiteral("finBudgetApproveList")};
    // "Show All": every ship's budgets, the same rows and paging.
    f.otherListGets = {{QStringLiteral("YVFinBudgetApprovalList_GetAllBudgetApprovalList"),
                        QStringLiteral("finBudgetApproveList")}};
    f.options = YVQRecordFamily::Paged;
    // Has neither add nor delete: an approver edits budgets here, and the pass and refuse commands
    // come from workflow().
    f.toolbar = {QStringLiteral("YVQSYSACTION_EDIT"), separator(), QStringLiteral("YVQSYSACTION_REFRESH"),
                 separator(), QStringLiteral("YVQSYSACTION_PRINT")};
    f.selectToEdit = tx(QT_TRANSLATE_NOOP("YVFinBudget", "Please select a budget approva to edit."));
    f.selectToEditDetail =
        tx(QT_TRANSLATE_NOOP("YVFinBudget", "Please select a budget approva to edit,or you won't edit"));
    // The same dialog as the ship's, but built for the approval window, so that its rights are
    // looked up under FIN_BUDGETAPPROVE.
    f.dialog = dialogFamily(window).dialog;
    return f;
}

// One budget's header, read by its number. The sumWan line is not filled from the record but by
// YVFinBudgetDetail::fillFields(), which finds it by that name; renaming it needs a change in both
// places. The two sums have no span, because a wider field would cover the units placed beside
// them.
YVQRecordFamily YVFinBudgetWorkflow::detailFamily()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.textContext = kContext;
    f.record = [] {
        return new FinBudgetInfoDetail;
    };
    f.keyProperty = QStringLiteral("budgetNo");
    f.detailGet = {QStringLiteral("YVFinBudgetDetail_GetFinBudgetDetail"), QStringLiteral("finBudgetInfoDetailList")};
    f.detailFailure = tx(QT_TRANSLATE_NOOP("YVFinBudget", "Failed to get the budget detail."));
    using F = YVQFieldSpec;
    // The sums' units stand beside them (columns 2 and 5, YVFinBudgetDetail).
    f.detailFields = {F::line("orgName", QT_TRANSLATE_NOOP("YVFinBudget", "Org Name")).at(0, 0).span(2),
                      F::line("budgetDate", QT_TRANSLATE_NOOP("YVFinBudget", "Budget Date")).at(0, 3).span(2),
                      F::line("startDate", QT_TRANSLATE_NOOP("YVFinBudget", "Start Date")).at(1, 0).span(2),
                      F::line("endDate", QT_TRANSLATE_NOOP("YVFinBudget", "End Date")).at(1, 3).span(2),
                      F::money("sum", QT_TRANSLATE_NOOP("YVFinBudget", "Budget Sum")).at(2, 0),
                      F::line("sumWan", QT_TRANSLATE_NOOP("YVFinBudget", "Total Budget Sum")).at(2, 3),
                      F::line("budgetStatusName", QT_TRANSLATE_NOOP("YVFinBudget", "Budget Status Name")).at(3, 0).span(2),
                      F::memo("memo", QT_TRANSLATE_NOOP("YVFinBudget", "Remark")).at(4, 0).span(5)};
    return f;
}

// The item amounts of one budget. The rights are those of the ship budget window, although the
// same pane also stands in the approval window; which amounts are open there is decided by the
// pane's mode, not by this family.
YVQRecordFamily YVFinBudgetWorkflow::itemsFamily()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.textContext = kContext;
    f.rightsWindow = QStringLiteral("FIN_SHIPBUDGET");
    f.rightsPane = QStringLiteral("DETAILLIST");
    f.record = [] {
        return new FinBudgetDetailInfo;
    };
    f.keyProperty = QStringLiteral("budgetDetailNo");
    f.bound = {QStringLiteral("stdName")};
    f.columns = {YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVFinBudget", "Std Name")).wide(160),
                 YVQColumnSpec("budgetAmount", QT_TRANSLATE_NOOP("YVFinBudget", "Budget Amount")).amount().wide(120),
                 YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVFinBudget", "Cry Name")).wide(90)};
    // The number is the only thing the request needs. The status that comes along the same link is
    // taken out by YVFinBudgetDetailList::follow() before the base sees it.
    f.upstreamParams = {QStringLiteral("budgetNo")};
    f.listGet = {QStringLiteral("YVFinBudgetDetailList_GetBudgetDetailList"),
                 QStringLiteral("finBudgetDetailInfoList")};
    f.options = YVQRecordFamily::Paged;
    f.toolbar = {QStringLiteral("YVQSYSACTION_EDIT"), separator(), QStringLiteral("YVQSYSACTION_REFRESH"),
                 separator(), QStringLiteral("YVQSYSACTION_PRINT")};
    f.selectToEdit = tx(QT_TRANSLATE_NOOP("YVFinBudget", "Please select a pice of ship fin budget"));
    // The dialog made here is also connected by YVFinBudgetDetailList::createDialog(), which
    // reports each save so that the budget's sum is loaded again.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) -> YVQRecordDialog * {
        return new YVFinBudgetDetailEdit(owner, mode, key);
    };
    return f;
}

// An amount can only be edited: there is neither an add request nor an add title, since this form
// changes items that the budget already has. The currency takes part as an input because the money
// field refers to it by the name unitNo; YVFinBudgetDetailEdit then disables it.
YVQRecordFamily YVFinBudgetWorkflow::itemDialogFamily()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.textContext = kContext;
    f.record = [] {
        return new FinBudgetDetailInfo;
    };
    f.keyProperty = QStringLiteral("budgetDetailNo");
    f.dialogGet = {QStringLiteral("YVFinBudgetDetailEdit_GetFinBudgetDetailInfo"),
                   QStringLiteral("finBudgetDetailInfoList")};
    f.dialogEdit = {QStringLiteral("YVFinBudgetDetailEdit_EditFinBudgetDetailInfo")};
    f.editTitle = tx(QT_TRANSLATE_NOOP("YVFinBudget", "Fin Budget Detail Edit"));
    f.edited = tx(QT_TRANSLATE_NOOP("YVFinBudget",
                                    "A piece of fin budget detail information has been edited successfully."));
    using F = YVQFieldSpec;
    f.inputs = {F::line("stdName", QT_TRANSLATE_NOOP("YVFinBudget", "Std Name"))
                    .at(0, 0)
                    .span(5)
                    .readOnly()
                    .shownOnly()
                    .tip(QT_TRANSLATE_NOOP("YVFinBudget", "Please input Std Name.")),
                F::money("budgetAmount", QT_TRANSLATE_NOOP("YVFinBudget", "money"))
                    .inCurrency(QStringLiteral("unitNo"))
                    .countNamed(QStringLiteral("budgetAmountWan"))
                    .at(1, 0)
                    .required(),
                F::combo("unitNo", QT_TRANSLATE_NOOP("YVFinBudget", "Currency")).at(1, 2).choices(currencies())};
    // Allows 1 to 12 digits, then at most a point with one or two decimals. So "1500" and
    // "1500.25" pass, while an empty text, "-5", "1,500", "1500." and "1500.255" are refused with
    // the message.
    f.checks = {YVQCheckSpec::matches("budgetAmount", "^[0-9]{1,12}(\\.[0-9]{1,2})?$",
                                      QT_TRANSLATE_NOOP("YVFinBudget", "Please input the budget amount."))};
    f.options = YVQRecordFamily::EditSendsKey;
    f.dialogSize = QSize(560, 130);
    return f;
}

// Takes the kit's common history family and adds the request, the record type and the rights.
// Those rights are the ship budget window's, also when the history is shown in the approval
// window.
YVQRecordFamily YVFinBudgetWorkflow::historyFamily()
{
    YVQRecordFamily f = YVQWorkflowHistory::family(
        kModule,
        {QStringLiteral("YVFinBudgetApproveHisList_GetApproveHisList"), QStringLiteral("bpmBizApplyHistDetailList")},
        [] { return new BpmBizApplyHistDetail; }, QStringLiteral("FIN_SHIPBUDGET"), QStringLiteral("HISTORYLIST"));
    // The history's own column titles, translated where the kit declares them.
    return f;
}

// The form for a new budget and for editing one. The window is the code of the window that opens
// it, FIN_SHIPBUDGET or FIN_BUDGETAPPROVE in the calls here; it sets the rights and is passed on
// to the dialog, and everything else is the same for both.
YVQRecordFamily YVFinBudgetWorkflow::dialogFamily(const QString &window)
{
    YVQRecordFamily f;
    f.module = kModule;
    f.textContext = kContext;
    f.rightsWindow = window;
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new FinBudgetInfoDetail;
    };
    f.keyProperty = QStringLiteral("budgetNo");
    f.dialogGet = {QStringLiteral("YVFinBudgetAdd_GetFinBudgetInfo"), QStringLiteral("finBudgetInfoList")};
    f.dialogAdd = {QStringLiteral("YVFinBudgetAdd_AddFinBudget"), QStringLiteral("finBudgetInfo")};
    f.dialogEdit = {QStringLiteral("YVFinBudgetAdd_EditFinBudget")};
    f.addTitle = tx(QT_TRANSLATE_NOOP("YVFinBudget", "Add Finance Budget"));
    f.editTitle = tx(QT_TRANSLATE_NOOP("YVFinBudget", "Edit Finance Budget"));
    f.added = tx(QT_TRANSLATE_NOOP("YVFinBudget", "A piece of fin budget information has been added successfully."));
    f.edited = tx(QT_TRANSLATE_NOOP("YVFinBudget", "A piece of fin budget information has been edited successfully."));
    using F = YVQFieldSpec;
    // A new form starts with today as its end date, which the check below accepts. The memo is
    // limited in bytes, not characters, so a text with multi-byte characters reaches the limit of
    // 1024 sooner.
    f.inputs = {F::date("endDate", QT_TRANSLATE_NOOP("YVFinBudget", "End Date"))
                    .at(0, 0)
                    .required()
                    .defaultsTo(YVQValueSpec::today())
                    .tip(QT_TRANSLATE_NOOP("YVFinBudget", "Please Select The End Date.")),
                F::memo("memo", QT_TRANSLATE_NOOP("YVFinBudget", "Memo"))
                    .at(1, 0)
                    .span(3)
                    .bytes(1024)
                    .tip(QT_TRANSLATE_NOOP("YVFinBudget", "Please Input Memo."))};
    // Only a new budget's end date is judged against today: an edit changes the memo alone, so the
    // memo of a budget that has already ended can still be corrected.
    f.checks = {YVQCheckSpec::custom(
        "endDate", QT_TRANSLATE_NOOP("YVFinBudget", "Budget date can be early than today."), [](QWidget *dialog) {
            // The check gets a plain widget, so both casts can give null. Without the form or its
            // date input there is nothing to judge, and the check passes.
            auto *form = qobject_cast<YVQRecordDialog *>(dialog);
            auto *end = form ? qobject_cast<QDateEdit *>(form->input(QStringLiteral("endDate"))) : nullptr;
            // True means accepted. If today is 10 March, a new budget may end on 10 March or later
            // but not on 9 March; in any mode other than AddMode the date is not looked at.
            return !form || form->mode() != YVQRecordDialog::AddMode || !end ||
                   end->date() >= YVQClock::today();
        })};
    // A new budget has no number yet, so the ship of the window is sent along to say whose budget
    // it is.
    f.addParams = {{QStringLiteral("orgNo"), YVQValueSpec::ownerShip()}};
    f.options = YVQRecordFamily::EditSendsKey;
    f.dialogSize = QSize(420, 220);
    // The window is captured by value because the factory outlives this call. YVFinBudgetAdd's
    // constructor calls dialogFamily() again, which doesn't loop: building a family only stores
    // this lambda and does not run it.
    f.dialog = [window](YVQAppWinBase *owner, int mode, const QString &key) -> YVQRecordDialog * {
        return new YVFinBudgetAdd(owner, mode, key, window);
    };
    return f;
}
