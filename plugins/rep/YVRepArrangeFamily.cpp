/*
 * Describes a plan's arrangements purely as data: four functions each build a fresh description
 * for the generic workflow, list, dialog and detail code. The list is asked for by the chosen
 * plan's number, and a row's status decides whether it may be edited, deleted or arranged. The
 * list's dialog factory hands plan number and employee name on as context, from which the form
 * proposes its code and names the plan when it adds. The functions agree only through strings: the
 * key arrangeNo, the status codes and the request names must match wherever they recur.
 */
#include "YVRepArrangeFamily.h"
#include "YVQRecordFamily.h"
#include "YVRepAnnualPlanArrangeAdd.h"

#include "YVQRecordDialog.h"

#include <QCoreApplication>
#include <QDateEdit>

#include "CmnUnit.h"
#include "RepRepairArrange.h"
#include "RepRepairArrangeInfo.h"
#include "RepRepairArrangeList.h"

const char *const YVRepArrangeFamily::NotArranged = "100010";
const char *const YVRepArrangeFamily::Arranged = "100020";

namespace {
const QString kArrangeModule = QStringLiteral("rep");
} // namespace

// The life cycle has a single step, from not arranged to arranged, and no transition leads back.
YVQWorkflow YVRepArrangeFamily::workflow()
{
    YVQWorkflow w;
    w.module = kArrangeModule;
    // Has to equal the context in the QT_TRANSLATE_NOOP marks below, which only flag a text for
    // extraction and leave it untranslated until it is looked up.
    w.textContext = "YVRepAnnualPlanArrangeList";
    w.keyProperty = QStringLiteral("arrangeNo");
    w.statusProperty = QStringLiteral("repairArrangeStatCd");
    w.statuses = {{QLatin1String(NotArranged), QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeList", "Not Arranged"),
                   QColor(255, 255, 255)},
                  {QLatin1String(Arranged), QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeList", "Arranged"),
                   QColor(204, 255, 204), false}};
    YVQTransition arrange;
    arrange.name = QStringLiteral("ARRANGE");
    arrange.text = QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeList", "Arrange");
    arrange.icon = QStringLiteral("arrange.png");
    arrange.right = QStringLiteral("REP_ARRANGE_LIST_ARRANGE");
    // A row at 100010 passes and moves to 100020, the step's target; asked again, the same row is
    // refused with this text, because 100020 is not in the list.
    arrange.onlyWhile({QLatin1String(NotArranged)},
                      QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeList", "This arrange has been arranged,not allowed to arrange again."));
    arrange.to = QLatin1String(Arranged);
    arrange.selectFirst =
        QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeList", "Please fill an arrange information before you arrange it.");
    arrange.request = {QStringLiteral("YVRepAnnualPlanArrangeList_Arrange")};
    arrange.question = QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeList", "Are you sure to arrange the plan annual?");
    arrange.done = QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeList", "An arrange has been arranged successfully.");
    w.transitions = {arrange};
    return w;
}

// The parameters taken from the chosen plan, the locks that judge them and the dialog's context
// depend on one another here, so a parameter renamed in one must be renamed in all.
YVQRecordFamily YVRepArrangeFamily::arrangeList()
{
    YVQRecordFamily f;
    f.module = kArrangeModule;
    f.textContext = "YVRepAnnualPlanArrangeList";
    f.rightsWindow = QStringLiteral("REP_ARRANGE");
    f.rightsPane = QStringLiteral("LIST");
    // The arrangement with its budget as the server writes it (the number record would show large
    // budgets in six digits).
    f.record = [] {
        // Makes a new object at each call and keeps no pointer to it, so the caller has to own it.
        // The form and the detail use other record classes for the same arrangement.
        return new RepRepairArrangeInfo;
    };
    f.keyProperty = QStringLiteral("arrangeNo");
    // The status code travels with the row without being a column; only the status name is shown.
    // The EDIT and DEL locks and the workflow compare codes, so without it they would have nothing
    // to judge by.
    f.bound = {QStringLiteral("repairArrangeStatCd")};
    f.columns = {
        YVQColumnSpec("arrangeDate", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeList", "Arrange Date")).wide(90),
        YVQColumnSpec("arrangePerson", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeList", "Arrange Person")).wide(90),
        YVQColumnSpec("execStartDate", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeList", "Exec. Start Date")).wide(100),
        YVQColumnSpec("execFinishDate", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeList", "Exec. Finish Date"))
            .wide(100),
        YVQColumnSpec("budget", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeList", "Budget")).amount().wide(120),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeList", "Budget Unit")).wide(80),
        YVQColumnSpec("repairArrangeStatName", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeList", "Arrange Status"))
            .wide(90)};
    f.upstreamParams = {QStringLiteral("annualPlanNo")};
    // There is nothing to list before a plan is chosen, hence no load at the start. With the
    // toolbar staying enabled, it is up to the locks below to refuse an action.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVRepAnnualPlanArrangeList_GetRepairAnnualPlanList"),
                 QStringLiteral("repRepairArrangeListList")};
    f.listDelete = {QStringLiteral("YVRepAnnualPlanArrangeList_DeleteArrange")};
    f.deleteKeyParam = QStringLiteral("arrangeNo");
    f.selectToEdit = QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeList", "Please select an arrange to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeList", "Please select an arrange to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeList", "Are you sure to delete an arrange?");
    f.deleted = QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeList", "An arrange has been deleted successfully.");
    // The plan's status comes with the plan and is not sent: only an approved plan is arranged. An
    // arrangement is edited while not arranged yet, deleted unless arranged.
    f.contextParams = {QStringLiteral("annualPlanStatCd")};
    // ADD is judged by the plan's status, EDIT and DEL by the selected row's. With plan status
    // 030001 and a plan number ADD is open; another status or an empty number refuses it.
    // onlyWhile() lists what is allowed and refusedIn() what is not, so a row with a third code,
    // say 100030, could be deleted but not edited. The requests named in guarding() are those of
    // arrangeForm(), and a rename has to be made in both places.
    f.locks = {
        YVQLock::on(QStringLiteral("YVQSYSACTION_ADD"))
            .statusOfList(QStringLiteral("annualPlanStatCd"))
            .needs(QStringLiteral("annualPlanNo"), QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeList", "The plan number is null."))
            .onlyWhile({QStringLiteral("030001")},
                       QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeList",
                                         "The current plan also does not approve the annual maintenance by or has been "
                                         "completed, maintenance arrangements can not be added"))
            .guarding({QStringLiteral("YVRepAnnualPlanArrangeAdd_AddArrange")}),
        YVQLock::on(QStringLiteral("YVQSYSACTION_EDIT"))
            .onlyWhile({QLatin1String(NotArranged)},
                       QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeList", "This arrange has been arranged,not allowed to edit."))
            .guarding({QStringLiteral("YVRepAnnualPlanArrangeAdd_EditArrange")}),
        YVQLock::on(QStringLiteral("YVQSYSACTION_DEL"))
            .refusedIn({QLatin1String(Arranged)},
                       QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeList", "This arrange has been arranged,not allowed to delete."))};
    // An arrangement is made under the approved plan chosen beside it, by the logged-in employee.
    f.dialogContext = {{QStringLiteral("annualPlanNo"), YVQValueSpec::listValue(QStringLiteral("annualPlanNo"))},
                       {QStringLiteral("employeeName"), YVQValueSpec::session(QStringLiteral("EMPLOYEE_NAME"))}};
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, QMap<QString, QString> context) {
        // A missing entry gives an empty string, and planPart would then be the dash alone; for an
        // add, the ADD lock demands a plan number first.
        const QString plan = context.value(QStringLiteral("annualPlanNo"));
        // For plan P12 planPart becomes "P12-". The dash goes through translate(), so a
        // translation may replace it; without one the source text comes back. The context is this
        // call's own copy, so the caller's map stays as it was.
        context.insert(QStringLiteral("planPart"),
                       plan + QCoreApplication::translate("YVRepAnnualPlanArrangeList", "-"));
        return new YVRepAnnualPlanArrangeAdd(owner, owner, mode, key, context);
    };
    return f;
}

// One description serves both modes: an edit has its record read through dialogGet, an add starts
// from the defaults of the inputs.
YVQRecordFamily YVRepArrangeFamily::arrangeForm()
{
    YVQRecordFamily f;
    f.module = kArrangeModule;
    f.textContext = "YVRepAnnualPlanArrangeAdd";
    f.record = [] {
        return new RepRepairArrange;
    };
    f.keyProperty = QStringLiteral("arrangeNo");
    // arrangeNo is not among the inputs, so an edit has to send it separately to name the record
    // it changes.
    f.options = YVQRecordFamily::EditSendsKey;
    f.dialogGet = {QStringLiteral("YVRepAnnualPlanArrangeAdd_GetArrangeInfo"), QStringLiteral("repRepairArrangeList")};
    f.dialogAdd = {QStringLiteral("YVRepAnnualPlanArrangeAdd_AddArrange"), QStringLiteral("repRepairArrange")};
    f.dialogEdit = {QStringLiteral("YVRepAnnualPlanArrangeAdd_EditArrange")};
    f.addTitle = QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeAdd", "Add Repair Arrange");
    f.editTitle = QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeAdd", "Edit Repair Arrange");
    f.added = QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeAdd", "A repair arrange has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeAdd", "A repair arrange has been edited successfully.");
    // Accepts an empty line and up to 100 characters without a line break. The byte limit set
    // beside it counts differently: 40 characters of three bytes each match the pattern but make
    // 120 bytes, over the limit of 100.
    const QString line100 = QStringLiteral("^.{0,100}$");
    // A captioned field covers its caption's column plus its span: at(0, 0) with span(3) fills
    // columns 0 to 3, so the next starts at 4 and ends at 7, where the memos with span(7) end too.
    // The budget names its currency input and its count by string; budgetWan is also the name
    // YVRepBudget::place() gives the count's edit. The unit list is fetched for one fixed unit
    // type, shows unitName, keeps unitNo and starts on a fixed unit. Both dates start at today, so
    // an untouched pair passes the date check below.
    f.inputs = {
        YVQFieldSpec::line("arrangeCd", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeAdd", "Arrange Code"))
            .at(0, 0)
            .span(3)
            .bytes(100)
            .matching(line100)
            .tip(QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeAdd", "Please input arrange code of the repair."))
            .defaultsTo(YVQValueSpec::documentNumber(QStringLiteral("APP-"), {QStringLiteral("planPart")})),
        YVQFieldSpec::line("arrangePerson", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeAdd", "Arrange Person"))
            .at(0, 4)
            .span(3)
            .bytes(100)
            .matching(line100)
            .tip(QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeAdd", "Please input arrange person of the repair."))
            .defaultsTo(YVQValueSpec::context(QStringLiteral("employeeName"))),
        YVQFieldSpec::money("budget", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeAdd", "Budget"))
            .inCurrency(QStringLiteral("budgetUnit"))
            .countNamed(QStringLiteral("budgetWan"))
            .at(1, 0)
            .required()
            .defaultsTo(YVQValueSpec::fixed(QStringLiteral("0"))),
        YVQFieldSpec::combo("budgetUnit")
            .at(1, 2)
            .tip(QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeAdd", "Please select unit of expense."))
            .choices(YVQLookupSpec({QStringLiteral("YVRepAnnualPlanArrangeAdd_GetUnit"), QStringLiteral("cmnUnitList")})
                         .with(QStringLiteral("unitTypeCd"), YVQValueSpec::fixed(QStringLiteral("100008")))
                         .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName"))
                         .choosing(QStringLiteral("100801"))),
        YVQFieldSpec::date("execStartDate", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeAdd", "Start Date"))
            .at(2, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeAdd", "Please select arrange start date of the repair."))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::date("execFinishDate", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeAdd", "End Date"))
            .at(2, 4)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeAdd", "Please select arrange completed date of the repair."))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::memo("arrangeContent", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeAdd", "Arrange Context"))
            .at(3, 0)
            .span(7)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeAdd", "Please input arrange context of the repair.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeAdd", "Remark"))
            .at(4, 0)
            .span(7)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeAdd", "Please input arrange remark of the repair."))};
    f.checks = {
        YVQCheckSpec::notEmpty("budget", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeAdd", "Please input expense budget."))
            .detailed(QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeAdd",
                                        "A expense budget of annual plan arrange can be null")),
        YVQCheckSpec::notEmpty("budgetUnit",
                               QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeAdd", "Please select unit of expense.")),
        // Equal dates pass.
        YVQCheckSpec::custom("execStartDate",
                             QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeAdd", "ExecStartDate should be early execFinishDate."),
                             [](QWidget *dialog) {
                                 // A cast yields null for an unexpected type, and the check then
                                 // passes instead of blocking the form: it refuses only when both
                                 // dates can be read. A start on 10 May with an end on 9 May
                                 // fails.
                                 auto *form = qobject_cast<YVQRecordDialog *>(dialog);
                                 auto *start = form ? qobject_cast<QDateEdit *>(form->input("execStartDate")) : nullptr;
                                 auto *end = form ? qobject_cast<QDateEdit *>(form->input("execFinishDate")) : nullptr;
                                 return !start || !end || start->date() <= end->date();
                             }),
        YVQCheckSpec::notEmpty("arrangeContent",
                               QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeAdd", "Please input content of arrange."))};
    // Goes with an add alone: the plan is no input, and a new arrangement must say which plan it
    // belongs to, while an edit finds its record by key.
    f.addParams = {{QStringLiteral("annualPlanNo"), YVQValueSpec::context(QStringLiteral("annualPlanNo"))}};
    f.resetFocus = QStringLiteral("arrangeCd");
    f.dialogSize = QSize(600, 320);
    return f;
}

// What the form keeps as a code appears here as a name, such as unitName for the currency, and the
// dates are plain text lines, since nothing is edited.
YVQRecordFamily YVRepArrangeFamily::arrangeDetail()
{
    YVQRecordFamily f;
    f.module = kArrangeModule;
    f.textContext = "YVRepAnnualPlanArrangeDetail";
    f.record = [] {
        return new RepRepairArrangeList;
    };
    f.keyProperty = QStringLiteral("arrangeNo");
    f.detailGet = {QStringLiteral("YVRepAnnaulPlanArrangeDetail_GetArrDetail"), QStringLiteral("repArrangeDetailList")};
    f.detailFailure =
        QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeDetail", "Failed to get the repair arrange detail.");
    // Two captioned fields share a row, at columns 0 and 2, each one column wide; a memo with
    // span(3) covers columns 1 to 3 beside its caption. The budget names no currency input, as the
    // unit has a field of its own.
    f.detailFields = {
        YVQFieldSpec::line("arrangeCd", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeDetail", "Arrange Code")).at(0, 0),
        YVQFieldSpec::line("repairArrangeStatName",
                           QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeDetail", "Arrange Status"))
            .at(0, 2),
        YVQFieldSpec::line("execStartDate", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeDetail", "Start Date")).at(1, 0),
        YVQFieldSpec::line("execFinishDate", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeDetail", "End Date")).at(1, 2),
        YVQFieldSpec::money("budget", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeDetail", "Budget")).at(2, 0),
        YVQFieldSpec::line("unitName", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeDetail", "Expense Unit")).at(2, 2),
        YVQFieldSpec::line("arrangePerson", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeDetail", "Arrange Person"))
            .at(3, 0),
        YVQFieldSpec::line("arrangeDate", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeDetail", "Arrange Date")).at(3, 2),
        YVQFieldSpec::line("empName", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeDetail", "Creator")).at(4, 0),
        YVQFieldSpec::line("oprTime", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeDetail", "Create Time")).at(4, 2),
        YVQFieldSpec::memo("arrangeContent", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeDetail", "Arrange Context"))
            .at(5, 0)
            .span(3),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVRepAnnualPlanArrangeDetail", "Remark")).at(6, 0).span(3)};
    f.detailMargin = 6;
    return f;
}
