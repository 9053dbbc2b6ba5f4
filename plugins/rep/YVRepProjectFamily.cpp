/*
 * Describes repair projects and the works below them as data for the generic lists, dialogs and
 * detail panes. Projects and works each get a workflow, a list, a form and a detail, and each
 * function builds its description afresh and returns it by value. The lists open their forms for
 * adding, copying and editing, while the completing variant of a form is asked for with complete
 * set to true. Small helpers hold what both sides share: the two commands, the money fields and
 * the date check. Requests, properties and commands are tied together by name, so a name changed
 * in one place must be changed wherever it recurs.
 */
#include "YVRepProjectFamily.h"
#include "YVQRecordFamily.h"
#include "YVRepProjectAdd.h"
#include "YVRepWorkAdd.h"

#include "YVQCommonPickers.h"
#include "YVQRecordDialog.h"

#include <QDateEdit>

#include "CmnUnit.h"
#include "RepProject.h"
#include "RepProjectDetail.h"
#include "RepProjectList.h"
#include "RepWork.h"
#include "RepWorkDetail.h"
#include "RepWorkType.h"

// Projects and works share these two codes. The workflows list them as statuses, and Completed
// also closes Edit in both lists, so a changed value affects both levels at once.
const char *const YVRepProjectFamily::Open = "100010";
const char *const YVRepProjectFamily::Completed = "100020";

namespace {

const QString kProjectModule = QStringLiteral("rep");
// Matches one line of 0 to 100 characters. Empty text matches as well, so a field that must be
// filled needs a check of its own. The fields that use it also set bytes(100), a separate limit.
const QString kLine100 = QStringLiteral("^.{0,100}$");
// One to ten digits, then optionally a point with one to five digits. "1234.5" matches; "1234.",
// ".5", "-3" and empty text do not.
const QString kAmount = QStringLiteral("^([0-9]{1,10})(\\.[0-9]{1,5})?$");

// Complete and Detail of a list; their runs are the list's own.
YVQWorkflow commands(const QString &pane, const char *context, const char *selectToComplete,
                     const char *selectToView, const char *completed)
{
    // Built for one pane at a time. The context and the messages come in from the caller because
    // they differ between projects and works, while command names, icons and the target status are
    // the same for both.
    YVQWorkflow w;
    w.module = kProjectModule;
    w.textContext = context;
    // The comparison is with the exact name "PROJECTLIST"; a pane of any other name gets the
    // work's properties. The status read here is the code, not the translated name that the list
    // shows in its column.
    w.statusProperty = pane == QLatin1String("PROJECTLIST") ? QStringLiteral("projectStatCd")
                                                           : QStringLiteral("workStatCd");
    w.keyProperty = pane == QLatin1String("PROJECTLIST") ? QStringLiteral("projectNo") : QStringLiteral("workNo");
    YVQTransition complete;
    complete.name = QStringLiteral("COMPLETE");
    complete.icon = QStringLiteral("complete.png");
    // The right is put together from the pane: "WORKLIST" gives "REP_PROJECT_WORKLIST_COMPLETE".
    // The first two parts repeat the rightsWindow and rightsPane of the list descriptions, so a
    // pane renamed there must be renamed here too.
    complete.right = QStringLiteral("REP_PROJECT_") + pane + QStringLiteral("_COMPLETE");
    // The refused status and the target status are the same, so a row that has reached Completed
    // cannot be completed a second time; the caller's text says why.
    complete.refusedIn({QLatin1String(YVRepProjectFamily::Completed)}, QLatin1String(completed));
    complete.to = QLatin1String(YVRepProjectFamily::Completed);
    complete.selectFirst = QLatin1String(selectToComplete);
    // Detail names no refused status and no target, so it stays open for completed rows and moves
    // nothing.
    YVQTransition detail;
    detail.name = QStringLiteral("DETAIL");
    detail.icon = QStringLiteral("detail.png");
    detail.right = QStringLiteral("REP_PROJECT_") + pane + QStringLiteral("_DETAIL");
    detail.selectFirst = QLatin1String(selectToView);
    // The order matters: projectWorkflow() and workWorkflow() reach COMPLETE as transitions[0] and
    // DETAIL as transitions[1] to set their texts. Swapping the two here would put the captions on
    // the wrong commands.
    w.transitions = {complete, detail};
    return w;
}

// The money of a form: the amount with its count, and its currency.
QList<YVQFieldSpec> money(int row, const char *caption, const QString &unitRequest,
                          const char *unitTip)
{
    // Two fields on one row, the amount at column 0 and its currency at column 2. The amount
    // refers to the currency field by its property, "moneyUnit", so the two names must stay equal.
    // The budget starts at "0". The request for the units is a parameter because the project form
    // and the work form each ask under their own name; the unit type and the unit chosen at first
    // are the same for both.
    return {YVQFieldSpec::money("budget", QLatin1String(caption))
                .inCurrency(QStringLiteral("moneyUnit"))
                .countNamed(QStringLiteral("budgetWan"))
                .at(row, 0)
                .required()
                .defaultsTo(YVQValueSpec::fixed(QStringLiteral("0"))),
            YVQFieldSpec::combo("moneyUnit")
                .at(row, 2)
                .tip(QLatin1String(unitTip))
                .choices(YVQLookupSpec({unitRequest, QStringLiteral("cmnUnitList")})
                             .with(QStringLiteral("unitTypeCd"), YVQValueSpec::fixed(QStringLiteral("100008")))
                             .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName"))
                             .choosing(QStringLiteral("100801")))};
}

// Start not after end (equal dates pass).
YVQCheckSpec datesInOrder(const char *start, const char *end, const char *text)
{
    // The names become strings of their own and are captured by value, because the check runs long
    // after this function has returned.
    const QString from = QLatin1String(start);
    const QString to = QLatin1String(end);
    return YVQCheckSpec::custom(from, QLatin1String(text), [from, to](QWidget *dialog) {
        // The check finds its inputs by property name when it runs. If the dialog is not a record
        // dialog, or either input is missing or is no date edit, the pointer is null and the check
        // passes, so it judges nothing but two dates that are really there. A start one day after
        // the end fails.
        auto *form = qobject_cast<YVQRecordDialog *>(dialog);
        auto *a = form ? qobject_cast<QDateEdit *>(form->input(from)) : nullptr;
        auto *b = form ? qobject_cast<QDateEdit *>(form->input(to)) : nullptr;
        return !a || !b || a->date() <= b->date();
    });
}

} // namespace

// Takes the shared commands and adds what belongs to projects: the statuses with their colours,
// and the captions. The context given to commands() is the same "YVRepProjectList" under which the
// texts are marked; the two must agree for the translations to be found.
YVQWorkflow YVRepProjectFamily::projectWorkflow()
{
    YVQWorkflow w = commands(QStringLiteral("PROJECTLIST"), "YVRepProjectList",
                             QT_TRANSLATE_NOOP("YVRepProjectList", "Please select a repair project to complete."),
                             QT_TRANSLATE_NOOP("YVRepProjectList", "Please select a project plan to search detail."),
                             QT_TRANSLATE_NOOP("YVRepProjectList", "It couldn't be edited since it has been completed."));
    // Index 1 is DETAIL. This longer text is set for projects alone; workWorkflow() leaves it out.
    w.transitions[1].selectFirstDetail = QT_TRANSLATE_NOOP(
        "YVRepProjectList", "Please select a project plan to search detail,or you won't search project detail.");
    // Each status joins a code with its text and colour: white while the project is open, pale
    // green once it is completed. The codes have to be those the rows carry in projectStatCd.
    w.statuses = {{QLatin1String(Open), QT_TRANSLATE_NOOP("YVRepProjectList", "Not Completed"), QColor(255, 255, 255)},
                  {QLatin1String(Completed), QT_TRANSLATE_NOOP("YVRepProjectList", "Completed"), QColor(204, 255, 204),
                   false}};
    // The captions are set here and not in commands(), because QT_TRANSLATE_NOOP needs its context
    // and text as literals for lupdate to collect them, and the context differs between the two
    // lists.
    w.transitions[0].text = QT_TRANSLATE_NOOP("YVRepProjectList", "COMPLETE");
    w.transitions[1].text = QT_TRANSLATE_NOOP("YVRepProjectList", "Detail");
    return w;
}

// The counterpart for works. It uses the same two codes as projects, but they are compared with
// workStatCd, and the texts are marked under "YVRepWorkList".
YVQWorkflow YVRepProjectFamily::workWorkflow()
{
    YVQWorkflow w = commands(QStringLiteral("WORKLIST"), "YVRepWorkList",
                             QT_TRANSLATE_NOOP("YVRepWorkList", "Please select a repair work to complete."),
                             QT_TRANSLATE_NOOP("YVRepWorkList", "Please select a repair work to view."),
                             QT_TRANSLATE_NOOP("YVRepWorkList", "It couldn't be finished since it has been completed."));
    // Codes and colours repeat those of projectWorkflow(), so both lists look alike; a status
    // added to one is not added to the other by itself.
    w.statuses = {{QLatin1String(Open), QT_TRANSLATE_NOOP("YVRepWorkList", "Not Completed"), QColor(255, 255, 255)},
                  {QLatin1String(Completed), QT_TRANSLATE_NOOP("YVRepWorkList", "Completed"), QColor(204, 255, 204),
                   false}};
    w.transitions[0].text = QT_TRANSLATE_NOOP("YVRepWorkList", "COMPLETE");
    w.transitions[1].text = QT_TRANSLATE_NOOP("YVRepWorkList", "Detail");
    return w;
}

// The list of a ship's projects. It takes the ship from outside, hands ship number and name on to
// the dialog, and guards Add, Copy and Edit with locks.
YVQRecordFamily YVRepProjectFamily::projectList()
{
    YVQRecordFamily f;
    f.module = kProjectModule;
    f.textContext = "YVRepProjectList";
    f.rightsWindow = QStringLiteral("REP_PROJECT");
    f.rightsPane = QStringLiteral("PROJECTLIST");
    // Each call makes a new, empty record. The columns, the key and the bound properties name this
    // type's properties as strings, so a misspelt name is not caught by the compiler.
    f.record = [] {
        return new RepProjectList;
    };
    f.keyProperty = QStringLiteral("projectNo");
    // Neither property has a column. The column shows the status by name, while the lock on Edit
    // and the workflow compare the code, so the code has to be carried along with the row.
    f.bound = {QStringLiteral("projectStatCd"), QStringLiteral("shipNo")};
    f.columns = {
        YVQColumnSpec("projectName", QT_TRANSLATE_NOOP("YVRepProjectList", "Project Name")).wide(120),
        YVQColumnSpec("projectStatName", QT_TRANSLATE_NOOP("YVRepProjectList", "Project Status")).wide(80),
        YVQColumnSpec("chargePerson", QT_TRANSLATE_NOOP("YVRepProjectList", "Charger")).wide(100),
        YVQColumnSpec("repairPlanStartDate", QT_TRANSLATE_NOOP("YVRepProjectList", "Plan Start Date")).wide(100),
        YVQColumnSpec("repairPlanFinishDate", QT_TRANSLATE_NOOP("YVRepProjectList", "Plan Finish Date")).wide(100),
        YVQColumnSpec("cost", QT_TRANSLATE_NOOP("YVRepProjectList", "Cost")).amount().wide(80),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVRepProjectList", "Unit")).wide(60)};
    // The ship comes from outside the list, under the same name that the lock on Add asks for and
    // that the dialog's context reads.
    f.upstreamParams = {QStringLiteral("shipNo")};
    // NoFirstLoad goes with the parameter above: when the list is made there may be no ship yet to
    // ask for.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    // "|" separates groups of buttons. The other entries are command names, and the locks below
    // refer to Add, Copy and Edit by exactly these names. Complete and Detail are not listed here;
    // they come from the workflow.
    f.toolbar = {QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_ADD"),
                 QStringLiteral("COPY"),
                 QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // The first string names the request, the second the list of records in its answer. It must
    // fit the record type made above.
    f.listGet = {QStringLiteral("YVRepProjectList_GetProjectList"), QStringLiteral("repProjectListList")};
    f.listDelete = {QStringLiteral("YVRepProjectList_DelProjectList")};
    // The number of the project to delete is sent under this name, the same as the key property.
    f.deleteKeyParam = QStringLiteral("projectNo");
    f.selectToEdit = QT_TRANSLATE_NOOP("YVRepProjectList", "Please select a repair project to edit.");
    f.selectToCopy = QT_TRANSLATE_NOOP("YVRepProjectList", "Please select a repair project to copy.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVRepProjectList", "Please select a repair project to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVRepProjectList", "Are you sure to delete a repair project?");
    f.deleted = QT_TRANSLATE_NOOP("YVRepProjectList", "A repair project has been deleted successfully.");
    // A project of the ship on show.
    f.dialogContext = {{QStringLiteral("shipNo"), YVQValueSpec::listValue(QStringLiteral("shipNo"))},
                       {QStringLiteral("shipName"), YVQValueSpec::listValue(QStringLiteral("shipName"))}};
    // Add, Copy and Edit share this one dialog and differ by mode. The fixed false asks for the
    // ordinary form, so completing never starts from here. The list's window serves both as the
    // owner and as the parent widget.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &context) {
        return new YVRepProjectAdd(owner, owner, mode, key, false, context);
    };
    // A new project needs the ship; a completed one is not edited.
    f.locks = {YVQLock::on(QStringLiteral("YVQSYSACTION_ADD"))
                   .needs(QStringLiteral("shipNo"), QT_TRANSLATE_NOOP("YVRepProjectList", "Please select a ship.")),
               YVQLock::on(QStringLiteral("COPY"))
                   .withoutRow(QT_TRANSLATE_NOOP("YVRepProjectList", "Please select a repair project to copy.")),
               YVQLock::on(QStringLiteral("YVQSYSACTION_EDIT"))
                   .refusedIn({QLatin1String(Completed)},
                              QT_TRANSLATE_NOOP("YVRepProjectList", "It couldn't be edited since it has been completed."))
                   .guarding({QStringLiteral("YVRepProjectAdd_EditProject")})};
    return f;
}

// One description serves two dialogs. With complete set, the edit request, the edit title, the
// success text and the size change, and the fields for the real course of the repair are added;
// record type, key, reading and adding stay the same.
YVQRecordFamily YVRepProjectFamily::projectForm(bool complete)
{
    YVQRecordFamily f;
    f.module = kProjectModule;
    f.textContext = "YVRepProjectAdd";
    f.record = [] {
        return new RepProject;
    };
    f.keyProperty = QStringLiteral("projectNo");
    // An edit has to say which project it changes, and projectNo is not among the inputs, so the
    // key is sent by this option.
    f.options = YVQRecordFamily::EditSendsKey;
    // Reading names a list, "repProjectList", even though the form shows one project; adding names
    // a single "repProject".
    f.dialogGet = {QStringLiteral("YVRepProjectAdd_GetProjectInfo"), QStringLiteral("repProjectList")};
    f.dialogAdd = {QStringLiteral("YVRepProjectAdd_AddProject"), QStringLiteral("repProject")};
    // Completing is an edit sent under another request. The lock on Edit in projectList() names
    // the plain edit request alone, so the completing request is not among those it guards.
    f.dialogEdit = {complete ? QStringLiteral("YVRepProjectAdd_CompleteProject")
                             : QStringLiteral("YVRepProjectAdd_EditProject")};
    f.addTitle = QT_TRANSLATE_NOOP("YVRepProjectAdd", "Add Repair Project");
    f.copyTitle = QT_TRANSLATE_NOOP("YVRepProjectAdd", "Copy Repair Project");
    f.editTitle = complete ? QT_TRANSLATE_NOOP("YVRepProjectAdd", "Complete Repir Project")
                           : QT_TRANSLATE_NOOP("YVRepProjectAdd", "Edit Repair Project");
    // The English text is also the key of its translation: a changed word here loses the
    // translation until the language files follow.
    f.added = QT_TRANSLATE_NOOP("YVRepProjectAdd", "A repair project has been added successfully.");
    f.edited = complete ? QT_TRANSLATE_NOOP("YVRepProjectAdd", "A repair project has been completed successfully.")
                        : QT_TRANSLATE_NOOP("YVRepProjectAdd", "A repair project has been edited successfully.");
    // The places are row and column. A field at column 4 with span 3 ends where a full-width field
    // at column 0 with span 7 ends, since 4 + 3 = 7, so halves and full rows line up. Both plan
    // dates start as today, which passes the date check because equal dates are allowed.
    f.inputs = {
        YVQFieldSpec::line("projectName", QT_TRANSLATE_NOOP("YVRepProjectAdd", "Project Name"))
            .at(0, 0)
            .span(7)
            .required()
            .bytes(100)
            .matching(kLine100)
            .tip(QT_TRANSLATE_NOOP("YVRepProjectAdd", "Please input project name of the repair.")),
        YVQFieldSpec::date("repairPlanStartDate", QT_TRANSLATE_NOOP("YVRepProjectAdd", "Plan Start Date"))
            .at(1, 0)
            .span(3)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVRepProjectAdd", "Please select project plan start date of the repair."))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::date("repairPlanFinishDate", QT_TRANSLATE_NOOP("YVRepProjectAdd", "Plan End Date"))
            .at(1, 4)
            .span(3)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVRepProjectAdd", "Please select project plan end date of the repair."))
            .defaultsTo(YVQValueSpec::today())};
    // The budget and its unit take row 2, between the dates in row 1 and the charger in row 3. A
    // row added above means moving this number too.
    f.inputs += money(2, QT_TRANSLATE_NOOP("YVRepProjectAdd", "Budget"),
                      QStringLiteral("YVRepProjectAdd_GetUnit"),
                      QT_TRANSLATE_NOOP("YVRepProjectAdd", "Please select unit of expense."));
    // Rows 3 to 5. The proposed code needs "shipPart" in the context, which YVRepProjectAdd adds
    // before the form is built. The ship name is read-only and shown only, so it is not part of
    // what is saved; the ship itself travels as a number in addParams.
    f.inputs += {
        YVQFieldSpec::line("chargePerson", QT_TRANSLATE_NOOP("YVRepProjectAdd", "Project Charger"))
            .at(3, 0)
            .span(3)
            .bytes(100)
            .matching(kLine100)
            .tip(QT_TRANSLATE_NOOP("YVRepProjectAdd", "Please select project charger of the repair.")),
        YVQFieldSpec::line("projectCd", QT_TRANSLATE_NOOP("YVRepProjectAdd", "Project Code"))
            .at(3, 4)
            .span(3)
            .bytes(100)
            .matching(kLine100)
            .tip(QT_TRANSLATE_NOOP("YVRepProjectAdd", "Please input project code of the repair."))
            // A copy is a project of its own: it takes a new code, never the copied one's.
            .defaultsTo(YVQValueSpec::documentNumber(QStringLiteral("PRO-"), {QStringLiteral("shipPart")}), true),
        YVQFieldSpec::line("shipName", QT_TRANSLATE_NOOP("YVRepProjectAdd", "Ship Name"))
            .at(4, 0)
            .span(3)
            .readOnly()
            .shownOnly()
            .tip(QT_TRANSLATE_NOOP("YVRepProjectAdd", "Display ship of repair project"))
            .defaultsTo(YVQValueSpec::context(QStringLiteral("shipName")), true),
        YVQFieldSpec::memo("projectContent", QT_TRANSLATE_NOOP("YVRepProjectAdd", "Project Context"))
            .at(5, 0)
            .span(7)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVRepProjectAdd", "Please input project context of the repair."))};
    // One statement without braces, reaching to the closing brace of the list. The rows go on at
    // 6, below the project content, so the common fields keep their places. None of these fields
    // is marked as required. The cost is a plain line held to kAmount, unlike the budget, which is
    // a money field with a currency beside it.
    if (complete)
        f.inputs += {
            YVQFieldSpec::date("repairStartDate", QT_TRANSLATE_NOOP("YVRepProjectAdd", "Start Date"))
                .at(6, 0)
                .span(3)
                .tip(QT_TRANSLATE_NOOP("YVRepProjectAdd", "Please select project start date of the repair."))
                .defaultsTo(YVQValueSpec::today()),
            YVQFieldSpec::date("repairFinishDate", QT_TRANSLATE_NOOP("YVRepProjectAdd", "End Date"))
                .at(6, 4)
                .span(3)
                .tip(QT_TRANSLATE_NOOP("YVRepProjectAdd", "Please select project completed date of the repair."))
                .defaultsTo(YVQValueSpec::today()),
            YVQFieldSpec::line("cost", QT_TRANSLATE_NOOP("YVRepProjectAdd", "Cost"))
                .at(7, 0)
                .span(3)
                .matching(kAmount)
                .tip(QT_TRANSLATE_NOOP("YVRepProjectAdd", "Please input project cost of the repair.")),
            YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVRepProjectAdd", "Remark"))
                .at(8, 0)
                .span(7)
                .tip(QT_TRANSLATE_NOOP("YVRepProjectAdd", "Please input project remark of the repair."))};
    // These checks hold for both variants. The unit is not marked as required in money(), so the
    // check on "moneyUnit" is what demands one here.
    f.checks = {
        YVQCheckSpec::notEmpty("projectName", QT_TRANSLATE_NOOP("YVRepProjectAdd", "Please input project name."))
            .detailed(QT_TRANSLATE_NOOP("YVRepProjectAdd",
                                        "A project name can't be null,length limited in 100 characters.")),
        YVQCheckSpec::notEmpty("moneyUnit", QT_TRANSLATE_NOOP("YVRepProjectAdd", "Please select unit of expense.")),
        // In every mode: a plan that ends before it starts is no plan.
        datesInOrder("repairPlanStartDate", "repairPlanFinishDate",
                     QT_TRANSLATE_NOOP("YVRepProjectAdd", "Plan start date should be earlier than plan end date.")),
        YVQCheckSpec::notEmpty("budget", QT_TRANSLATE_NOOP("YVRepProjectAdd", "Please input fin."))};
    // The ship is no input that the user could change, so its number goes along from the context
    // when a project is added.
    f.addParams = {{QStringLiteral("shipNo"), YVQValueSpec::context(QStringLiteral("shipNo"))}};
    f.resetFocus = QStringLiteral("projectName");
    // The completing form is larger because it has three more rows, 6 to 8.
    f.dialogSize = complete ? QSize(600, 500) : QSize(500, 380);
    return f;
}

// Describes a read-out of one project: one request, one record and a grid of fields. It has no
// toolbar, checks or save requests.
YVQRecordFamily YVRepProjectFamily::projectDetail()
{
    YVQRecordFamily f;
    f.module = kProjectModule;
    f.textContext = "YVRepProjectDetail";
    f.record = [] {
        return new RepProjectDetail;
    };
    f.keyProperty = QStringLiteral("projectNo");
    f.detailGet = {QStringLiteral("YVRepProjectDetail_GetProDetail"), QStringLiteral("repProjectDetailList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVRepProjectDetail", "Failed to get the repair project detail.");
    // Pairs stand at columns 0 and 2, and the two memos span 3, so they reach as far as a pair
    // does. Status and unit are shown by name, not by code. "shipNameCn" is also the name under
    // which YVRepProjectDetail hands in the ship it was given, so the two must stay the same.
    f.detailFields = {
        YVQFieldSpec::line("projectCd", QT_TRANSLATE_NOOP("YVRepProjectDetail", "Project Code")).at(0, 0),
        YVQFieldSpec::line("shipNameCn", QT_TRANSLATE_NOOP("YVRepProjectDetail", "Ship Name")).at(0, 2),
        YVQFieldSpec::line("projectName", QT_TRANSLATE_NOOP("YVRepProjectDetail", "Project Name")).at(1, 0),
        YVQFieldSpec::line("projectStatName", QT_TRANSLATE_NOOP("YVRepProjectDetail", "Project Status")).at(1, 2),
        YVQFieldSpec::line("chargePerson", QT_TRANSLATE_NOOP("YVRepProjectDetail", "Project Charger")).at(2, 0),
        YVQFieldSpec::line("repairPlanStartDate", QT_TRANSLATE_NOOP("YVRepProjectDetail", "Plan Start Date")).at(2, 2),
        YVQFieldSpec::line("repairPlanFinishDate", QT_TRANSLATE_NOOP("YVRepProjectDetail", "Plan End Date")).at(3, 0),
        YVQFieldSpec::line("repairStartDate", QT_TRANSLATE_NOOP("YVRepProjectDetail", "Start Date")).at(3, 2),
        YVQFieldSpec::line("repairFinishDate", QT_TRANSLATE_NOOP("YVRepProjectDetail", "End Date")).at(4, 0),
        YVQFieldSpec::money("budget", QT_TRANSLATE_NOOP("YVRepProjectDetail", "Budget")).at(4, 2),
        YVQFieldSpec::line("unitName", QT_TRANSLATE_NOOP("YVRepProjectDetail", "Expense Unit")).at(5, 0),
        YVQFieldSpec::money("cost", QT_TRANSLATE_NOOP("YVRepProjectDetail", "Cost")).at(5, 2),
        YVQFieldSpec::line("empName", QT_TRANSLATE_NOOP("YVRepProjectDetail", "Creator")).at(6, 0),
        YVQFieldSpec::line("oprTime", QT_TRANSLATE_NOOP("YVRepProjectDetail", "Create Time")).at(6, 2),
        YVQFieldSpec::memo("projectContent", QT_TRANSLATE_NOOP("YVRepProjectDetail", "Project Context")).at(7, 0).span(3),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVRepProjectDetail", "Remark")).at(8, 0).span(3)};
    f.detailMargin = 6;
    return f;
}

// The list of the works of one project. It is built like projectList(), but it hangs on a project
// number, and its dialog has to settle which project a copied work belongs to.
YVQRecordFamily YVRepProjectFamily::workList()
{
    YVQRecordFamily f;
    f.module = kProjectModule;
    f.textContext = "YVRepWorkList";
    f.rightsWindow = QStringLiteral("REP_PROJECT");
    f.rightsPane = QStringLiteral("WORKLIST");
    // The list uses the same record type as workDetail(), so a property renamed in that type
    // concerns both descriptions.
    f.record = [] {
        return new RepWorkDetail;
    };
    f.keyProperty = QStringLiteral("workNo");
    // The repair orders below a work take its number, status and ship.
    f.bound = {QStringLiteral("projectNo"), QStringLiteral("workStatCd"), QStringLiteral("shipNo")};
    // Status, type, unit and vendor appear by name. The status code that the lock on Edit compares
    // is carried in the bound properties above.
    f.columns = {
        YVQColumnSpec("workName", QT_TRANSLATE_NOOP("YVRepWorkList", "Work Name")).wide(120),
        YVQColumnSpec("workStatName", QT_TRANSLATE_NOOP("YVRepWorkList", "Work Status")).wide(100),
        YVQColumnSpec("chargePerson", QT_TRANSLATE_NOOP("YVRepWorkList", "Charger")).wide(100),
        YVQColumnSpec("workTypeName", QT_TRANSLATE_NOOP("YVRepWorkList", "Work Type")).wide(100),
        YVQColumnSpec("repairPlanStartDate", QT_TRANSLATE_NOOP("YVRepWorkList", "Plan Start Date")).wide(90),
        YVQColumnSpec("repairPlanFinishDate", QT_TRANSLATE_NOOP("YVRepWorkList", "Plan Finish Date")).wide(90),
        YVQColumnSpec("cost", QT_TRANSLATE_NOOP("YVRepWorkList", "Cost")).amount().wide(100),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVRepWorkList", "Cost Unit")).wide(80),
        YVQColumnSpec("vendorName", QT_TRANSLATE_NOOP("YVRepWorkList", "Rep. Vendor")).wide(120)};
    // The project number alone selects the works. The ship number is not needed for loading, but a
    // new work asks for it, so the lock on Add names both.
    f.upstreamParams = {QStringLiteral("projectNo")};
    // ToolbarStaysEnabled is the one option that projectList() does not have.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    f.toolbar = {QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_ADD"),
                 QStringLiteral("COPY"),
                 QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // The answer's list is "repWorkListList", while its records are made as RepWorkDetail; the two
    // names need not be alike, but the properties have to fit.
    f.listGet = {QStringLiteral("YVRepWorkList_GetInfoList"), QStringLiteral("repWorkListList")};
    f.listDelete = {QStringLiteral("YVRepWorkList_DelInfoList")};
    f.deleteKeyParam = QStringLiteral("workNo");
    f.selectToEdit = QT_TRANSLATE_NOOP("YVRepWorkList", "Please select a repair work to edit.");
    f.selectToCopy = QT_TRANSLATE_NOOP("YVRepWorkList", "Please select a repair work to copy.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVRepWorkList", "Please select a repair work to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVRepWorkList", "Are you sure to delete a repair work?");
    f.deleted = QT_TRANSLATE_NOOP("YVRepWorkList", "An engineering has been deleted successfully.");
    // A work of the project and ship on show; a copy stays in the project of the work it copies.
    f.dialogContext = {{QStringLiteral("projectNo"), YVQValueSpec::listValue(QStringLiteral("projectNo"))},
                       {QStringLiteral("shipNo"), YVQValueSpec::listValue(QStringLiteral("shipNo"))},
                       {QStringLiteral("rowProjectNo"), YVQValueSpec::row(QStringLiteral("projectNo"))}};
    // The context is taken by value, unlike in projectList(), because the next lines change it.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, QMap<QString, QString> context) {
        // take() removes the helper entry in every mode, so the form sees just "projectNo" and
        // "shipNo".
        const QString copied = context.take(QStringLiteral("rowProjectNo"));
        // With project "7" on show and a copied row of project "5", the new work goes to "5". When
        // adding or editing, or when the row has no project number, "7" stays.
        if (mode == YVQRecordDialog::CopyMode && !copied.isEmpty())
            context.insert(QStringLiteral("projectNo"), copied);
        // As with projects, the fixed false opens the ordinary form and leaves completing aside.
        return new YVRepWorkAdd(owner, owner, mode, key, false, context);
    };
    // A new work needs its project and ship; a completed one is not edited.
    f.locks = {YVQLock::on(QStringLiteral("YVQSYSACTION_ADD"))
                   .needs(QStringLiteral("projectNo"), QT_TRANSLATE_NOOP("YVRepWorkList", "The project Number is null."))
                   .needs(QStringLiteral("shipNo"), QT_TRANSLATE_NOOP("YVRepWorkList", "Please select a ship.")),
               YVQLock::on(QStringLiteral("COPY"))
                   .withoutRow(QT_TRANSLATE_NOOP("YVRepWorkList", "Please select a repair work to copy.")),
               YVQLock::on(QStringLiteral("YVQSYSACTION_EDIT"))
                   .refusedIn({QLatin1String(Completed)},
                              QT_TRANSLATE_NOOP("YVRepWorkList", "It couldn't be edited since it has been completed."))
                   .guarding({QStringLiteral("YVRepWorkAdd_EditWork")})};
    return f;
}

// Describes the form of a work in its two variants. Unlike projectForm(), it holds the same fields
// in both: the real dates, the cost and the remark are always there, and complete decides whether
// they can be written.
YVQRecordFamily YVRepProjectFamily::workForm(bool complete)
{
    YVQRecordFamily f;
    f.module = kProjectModule;
    f.textContext = "YVRepWorkAdd";
    f.record = [] {
        return new RepWork;
    };
    f.keyProperty = QStringLiteral("workNo");
    // The work number is not an input either, so an edit needs the key sent along to name its
    // work.
    f.options = YVQRecordFamily::EditSendsKey;
    f.dialogGet = {QStringLiteral("YVRepWorkAdd_GetWorkInfo"), QStringLiteral("repWorkList")};
    f.dialogAdd = {QStringLiteral("YVRepWorkAdd_AddWork"), QStringLiteral("repWork")};
    // The request alone tells the server whether a work is being completed or merely changed;
    // reading and adding are the same in both variants.
    f.dialogEdit = {complete ? QStringLiteral("YVRepWorkAdd_CompleteWork") : QStringLiteral("YVRepWorkAdd_EditWork")};
    f.addTitle = QT_TRANSLATE_NOOP("YVRepWorkAdd", "Add Repair Work");
    f.editTitle = complete ? QT_TRANSLATE_NOOP("YVRepWorkAdd", "Complete Repair Work")
                           : QT_TRANSLATE_NOOP("YVRepWorkAdd", "Edit Repair Work");
    f.added = QT_TRANSLATE_NOOP("YVRepWorkAdd", "A repair work has been added successfully.");
    f.edited = complete ? QT_TRANSLATE_NOOP("YVRepWorkAdd", "A repair work has been completed successfully.")
                        : QT_TRANSLATE_NOOP("YVRepWorkAdd", "A repair work has been edited successfully.");
    // The vendor comes from a picker and the type from a combo, each filled by its own request.
    // The type's choices pair workTypeCd with workTypeName, so the field deals in the code while
    // the name is there to be read.
    f.inputs = {
        YVQFieldSpec::line("workName", QT_TRANSLATE_NOOP("YVRepWorkAdd", "Repair Work Name"))
            .at(0, 0)
            .span(7)
            .required()
            .bytes(100)
            .matching(kLine100)
            .tip(QT_TRANSLATE_NOOP("YVRepWorkAdd", "Please input a repair work name.")),
        YVQFieldSpec::picker("repairVendor", QT_TRANSLATE_NOOP("YVRepWorkAdd", "Repair Shop"),
                             YVQCommonPickers::vendor(
                                 {QStringLiteral("YVRepWorkAdd_GetVendor"), QStringLiteral("cmnVendorList")}))
            .at(1, 0)
            .span(3)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVRepWorkAdd", "Please select a repair shop.")),
        YVQFieldSpec::combo("workTypeCd", QT_TRANSLATE_NOOP("YVRepWorkAdd", "Repair Work Type"))
            .at(1, 4)
            .span(3)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVRepWorkAdd", "Please select a repair work type."))
            .choices(
                YVQLookupSpec({QStringLiteral("YVRepWorkAdd_GetType"), QStringLiteral("repWorkTypeList")})
                    .of<RepWorkType>(QStringLiteral("workTypeCd"), QStringLiteral("workTypeName")))};
    // Row 2 again, as in the project form, but the units are asked for under the work form's own
    // request.
    f.inputs += money(2, QT_TRANSLATE_NOOP("YVRepWorkAdd", "Budget"),
                      QStringLiteral("YVRepWorkAdd_GetUnit"),
                      QT_TRANSLATE_NOOP("YVRepWorkAdd", "Please select unit of expense."));
    // The proposed code reads "codePart" from the context. The list does not supply that entry, so
    // it has to be added before the description is used. This default is given without the second
    // argument that projectCd passes for copies. The plan dates start as today, as they do for a
    // project.
    f.inputs += {
        YVQFieldSpec::line("workCd", QT_TRANSLATE_NOOP("YVRepWorkAdd", "Repair Work Code"))
            .at(3, 0)
            .span(3)
            .bytes(100)
            .matching(kLine100)
            .tip(QT_TRANSLATE_NOOP("YVRepWorkAdd", "Please input a repair work code."))
            .defaultsTo(YVQValueSpec::documentNumber(QStringLiteral("WORK-"), {QStringLiteral("codePart")})),
        YVQFieldSpec::line("chargePerson", QT_TRANSLATE_NOOP("YVRepWorkAdd", "Charge"))
            .at(3, 4)
            .span(3)
            .bytes(100)
            .matching(kLine100)
            .tip(QT_TRANSLATE_NOOP("YVRepWorkAdd", "Please input the name of charge.")),
        YVQFieldSpec::date("repairPlanStartDate", QT_TRANSLATE_NOOP("YVRepWorkAdd", "Plan Start Date"))
            .at(4, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVRepWorkAdd", "Please select a plan start date."))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::date("repairPlanFinishDate", QT_TRANSLATE_NOOP("YVRepWorkAdd", "Plan End Date"))
            .at(4, 4)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVRepWorkAdd", "Please select a plan end date."))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::memo("workContent", QT_TRANSLATE_NOOP("YVRepWorkAdd", "Work Context"))
            .at(5, 0)
            .span(7)
            .tip(QT_TRANSLATE_NOOP("YVRepWorkAdd", "Please input work context of repair."))};
    // What was done stands in every mode; only completing a work writes it. Elsewhere it is shown
    // read-only, so nothing typed there is lost on a save.
    QList<YVQFieldSpec> done = {
        YVQFieldSpec::date("repairStartDate", QT_TRANSLATE_NOOP("YVRepWorkAdd", "Real Start Date"))
            .at(6, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVRepWorkAdd", "Please select a real start date."))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::date("repairFinishDate", QT_TRANSLATE_NOOP("YVRepWorkAdd", "Real End Date"))
            .at(6, 4)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVRepWorkAdd", "Please select a real end date."))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::line("cost", QT_TRANSLATE_NOOP("YVRepWorkAdd", "Real Cost"))
            .at(7, 0)
            .span(3)
            .matching(kAmount)
            .tip(QT_TRANSLATE_NOOP("YVRepWorkAdd", "Please input real cost.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVRepWorkAdd", "Remark"))
            .at(8, 0)
            .span(7)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVRepWorkAdd", "Please input the remark."))};
    // The loop goes by reference, since readOnly() and shownOnly() have to change the fields in
    // the list itself; on copies the change would be lost.
    for (YVQFieldSpec &field : done) {
        if (!complete)
            field.readOnly().shownOnly();
    }
    // This must come after the loop, because the fields are copied into the inputs here and a
    // later change to "done" would not reach them.
    f.inputs += done;
    // These checks apply in both variants. Both plan dates are compared even though neither is
    // marked as required in this form.
    f.checks = {
        YVQCheckSpec::notEmpty("workTypeCd", QT_TRANSLATE_NOOP("YVRepWorkAdd", "Please set the repair work type")),
        YVQCheckSpec::notEmpty("workName", QT_TRANSLATE_NOOP("YVRepWorkAdd", "Please input the name of repair work")),
        YVQCheckSpec::notEmpty("budget", QT_TRANSLATE_NOOP("YVRepWorkAdd", "Please input the fin of repair work")),
        YVQCheckSpec::notEmpty("repairVendor", QT_TRANSLATE_NOOP("YVRepWorkAdd", "Please select repair vendor."))
            .keepingFocus(),
        datesInOrder("repairPlanStartDate", "repairPlanFinishDate",
                     QT_TRANSLATE_NOOP("YVRepWorkAdd", "Plan start date should be earlier than plan end date."))};
    // The real dates are checked when completing and not otherwise: elsewhere they are read-only,
    // and a user could not mend a pair that fails.
    if (complete)
        f.checks.append(datesInOrder(
            "repairStartDate", "repairFinishDate",
            QT_TRANSLATE_NOOP("YVRepWorkAdd", "Execute start date should be earlier than finish end date.")));
    // Neither number is an input, so both come from the context. For a copy, "projectNo" is by
    // then the project of the copied work, put there by the list's dialog function.
    f.addParams = {{QStringLiteral("projectNo"), YVQValueSpec::context(QStringLiteral("projectNo"))},
                   {QStringLiteral("shipNo"), YVQValueSpec::context(QStringLiteral("shipNo"))}};
    f.resetFocus = QStringLiteral("workName");
    // Both variants have rows 0 to 8, so here the size does not follow from the number of fields.
    f.dialogSize = complete ? QSize(600, 500) : QSize(500, 360);
    return f;
}

// The read-out of one work, built like projectDetail(). It has no ship field, so its description
// expects no ship name from the window.
YVQRecordFamily YVRepProjectFamily::workDetail()
{
    YVQRecordFamily f;
    f.module = kProjectModule;
    f.textContext = "YVRepWorkDetail";
    f.record = [] {
        return new RepWorkDetail;
    };
    f.keyProperty = QStringLiteral("workNo");
    f.detailGet = {QStringLiteral("YVRepWorkDetail_GetWorkInfoDetail"), QStringLiteral("repWorkDetailList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVRepWorkDetail", "Failed to get the repair work info detail info.");
    // The work's name takes a whole row, and the pairs follow from row 1 on. One unit field serves
    // both amounts in the row above it, the budget and the real cost. Type, status and vendor are
    // again shown by name.
    f.detailFields = {
        YVQFieldSpec::line("workName", QT_TRANSLATE_NOOP("YVRepWorkDetail", "Repair Work Name")).at(0, 0).span(3),
        YVQFieldSpec::line("workCd", QT_TRANSLATE_NOOP("YVRepWorkDetail", "Repair Work Code")).at(1, 0),
        YVQFieldSpec::line("chargePerson", QT_TRANSLATE_NOOP("YVRepWorkDetail", "Charge")).at(1, 2),
        YVQFieldSpec::line("workStatName", QT_TRANSLATE_NOOP("YVRepWorkDetail", "Repair Work Status")).at(2, 0),
        YVQFieldSpec::line("workTypeName", QT_TRANSLATE_NOOP("YVRepWorkDetail", "Repair Work Type")).at(2, 2),
        YVQFieldSpec::line("repairPlanStartDate", QT_TRANSLATE_NOOP("YVRepWorkDetail", "Plan Start Date")).at(3, 0),
        YVQFieldSpec::line("repairPlanFinishDate", QT_TRANSLATE_NOOP("YVRepWorkDetail", "Plan End Date")).at(3, 2),
        YVQFieldSpec::line("repairStartDate", QT_TRANSLATE_NOOP("YVRepWorkDetail", "Real Start Date")).at(4, 0),
        YVQFieldSpec::line("repairFinishDate", QT_TRANSLATE_NOOP("YVRepWorkDetail", "Real End Date")).at(4, 2),
        YVQFieldSpec::money("budget", QT_TRANSLATE_NOOP("YVRepWorkDetail", "Budget")).at(5, 0),
        YVQFieldSpec::money("cost", QT_TRANSLATE_NOOP("YVRepWorkDetail", "Real Cost")).at(5, 2),
        YVQFieldSpec::line("unitName", QT_TRANSLATE_NOOP("YVRepWorkDetail", "Cost Unit")).at(6, 0),
        YVQFieldSpec::line("vendorName", QT_TRANSLATE_NOOP("YVRepWorkDetail", "Repair Shop")).at(6, 2),
        YVQFieldSpec::line("empName", QT_TRANSLATE_NOOP("YVRepWorkDetail", "Creator")).at(7, 0),
        YVQFieldSpec::line("oprTime", QT_TRANSLATE_NOOP("YVRepWorkDetail", "Create Time")).at(7, 2),
        YVQFieldSpec::memo("workContent", QT_TRANSLATE_NOOP("YVRepWorkDetail", "Work Context")).at(8, 0).span(3),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVRepWorkDetail", "Remark")).at(9, 0).span(3)};
    f.detailMargin = 6;
    return f;
}
