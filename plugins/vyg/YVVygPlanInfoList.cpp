/*
 * Describes and runs one voyage list in two variants chosen by planMode: planning (add, edit,
 * delete, assign crew, start) and tracing (finish, file). family() supplies record, columns,
 * requests and locks, workflow() supplies status colours and status changes, and the constructor
 * hands both to YVQWorkflowList before hooking in the two commands that open forms. The ship
 * selector drives the list through changeByShip, and a selected row goes out as two signals. The
 * joins at the end register both variants from the same two functions, so a change there reaches
 * the registry and the window alike.
 */
#include "YVVygPlanInfoList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQWorkflowCommands.h"

#include "YVVygAssignmentWin.h"
#include "YVVygFinishEdit.h"
#include "YVVygPlanInfoAdd.h"

#include "YVQAppWinBase.h"

#include "YVQShipSelect.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"

#include "VygVoyageInfo.h"

// These texts are compared with voyageStatusCd. In trace mode 100020 can be finished and 100030
// can be filed. They are plain pointers to literals, set before dynamic initialisation, so the
// static joins below can use family() and workflow() at load time.
const char *const YVVygPlanInfoList::Started = "100020";
const char *const YVVygPlanInfoList::Finished = "100030";
// Has no colour in workflow(); in this file it serves the rule that refuses crew assignment.
const char *const YVVygPlanInfoList::Filed = "100040";

// Static, because the joins and the constructor's base call both need the description before a
// list object is ready. planMode changes the leave time column, the toolbar and the list request,
// and adds the dialog, the delete request and the locks.
YVQRecordFamily YVVygPlanInfoList::family(bool planMode)
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    // QT_TRANSLATE_NOOP marks a text and returns it untranslated; the lookup comes later and needs
    // this same context name. The source text is the lookup key too, so rewording a message here
    // without updating the translations loses its translation.
    f.textContext = "YVVygPlanInfoList";
    // Refresh and print keep the plan window's right names in both windows.
    f.rightsWindow = QStringLiteral("VYG_PLAN");
    f.rightsPane = QStringLiteral("LIST");
    // Returns a raw pointer to a fresh record, so whoever calls this has to take ownership of it.
    f.record = [] {
        return new VygVoyageInfo;
    };
    // The same property is the key in workflow() and is what the selection signal and the form
    // slots read from a row.
    f.keyProperty = QStringLiteral("voyageNo");
    // voyageStatusCd is in no column, yet the status rules and the crew pane of the plan window
    // depend on it. realLeaveTime is no column in plan mode, yet the row handler in the
    // constructor reads it. Dropping either one here would leave those readers with an empty text.
    f.bound = {QStringLiteral("planStartPort"),  QStringLiteral("planStartPortName"),
               QStringLiteral("planArrivePort"), QStringLiteral("planArrivePortName"),
               QStringLiteral("comPassgaeName"), QStringLiteral("voyageStatusCd"),
               QStringLiteral("planLeaveTime"),  QStringLiteral("planArriveTime"),
               QStringLiteral("realLeaveTime")};
    // The two modes differ in one column: planning shows the planned leave time, tracing the real
    // one. The arrival time stays the planned one in both.
    f.columns = {
        YVQColumnSpec("voyageName", QT_TRANSLATE_NOOP("YVVygPlanInfoList", "Voyage Name")).wide(80),
        YVQColumnSpec("voyageNameEn", QT_TRANSLATE_NOOP("YVVygPlanInfoList", "Voyage Name En")).wide(120),
        YVQColumnSpec("planStartPortName", QT_TRANSLATE_NOOP("YVVygPlanInfoList", "Start Port Name"))
            .wide(100),
        YVQColumnSpec("planArrivePortName", QT_TRANSLATE_NOOP("YVVygPlanInfoList", "Arrive Port Name"))
            .wide(100),
        planMode ? YVQColumnSpec("planLeaveTime", QT_TRANSLATE_NOOP("YVVygPlanInfoList", "plan Leave Time"))
                       .wide(150)
                 : YVQColumnSpec("realLeaveTime", QT_TRANSLATE_NOOP("YVVygPlanInfoList", "Real Leave Time"))
                       .wide(150),
        YVQColumnSpec("planArriveTime", QT_TRANSLATE_NOOP("YVVygPlanInfoList", "plan Arrive Time")).wide(150),
        YVQColumnSpec("voyageStatusName", QT_TRANSLATE_NOOP("YVVygPlanInfoList", "voyageStatusName"))
            .wide(80)};
    // In plan mode the new plan leads the toolbar, before the voyage commands (the constructor
    // moves it there).
    if (planMode)
        f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                     QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                     QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                     QStringLiteral("YVQSYSACTION_PRINT")};
    else
        f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                     QStringLiteral("YVQSYSACTION_PRINT")};
    // The name is shared with the dialog context, the lock on adding and shipNo(); they have to
    // change together.
    f.upstreamParams = {QStringLiteral("shipNo")};
    // The modes send different requests but name the same vygVoyageInfoList, so one record type
    // and one set of columns serve both.
    f.listGet = {planMode ? QStringLiteral("YVVygPlanInfoList_GetVygPlanInfoList")
                          : QStringLiteral("YVVygPlanInfoList_GetVygTraceInfoList"),
                 QStringLiteral("vygVoyageInfoList")};
    // Everything that edits plans is set in this branch. In trace mode the dialog, the delete
    // request and the locks keep their default state, which fits a toolbar with just refresh and
    // print.
    if (planMode) {
        f.listDelete = {QStringLiteral("YVVygPlanInfoList_DelPlanInfo")};
        // The plan form of the list's ship.
        f.dialogContext = {{QStringLiteral("shipNo"), YVQValueSpec::listValue(QStringLiteral("shipNo"))}};
        // The ship comes from dialogContext above. A missing entry would give an empty text here,
        // so it is the lock on adding that asks for a ship first.
        f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key,
                      const QMap<QString, QString> &context) -> YVQRecordDialog * {
            return new YVVygPlanInfoAdd(owner, owner, mode, key, context.value(QStringLiteral("shipNo")));
        };
        // A new voyage needs the ship; only a voyage not yet under way may go (the server refuses
        // the others as well).
        f.locks = {YVQLock::on(QStringLiteral("YVQSYSACTION_ADD"))
                       .needs(QStringLiteral("shipNo"),
                              QT_TRANSLATE_NOOP("YVVygPlanInfoList", "Please select a ship.")),
                   YVQLock::on(QStringLiteral("YVQSYSACTION_DEL"))
                       .refusedIn({QLatin1String(Started)},
                                  QT_TRANSLATE_NOOP("YVVygPlanInfoList", "This plan started,can not delete."))
                       .refusedIn({QLatin1String(Finished)},
                                  QT_TRANSLATE_NOOP("YVVygPlanInfoList",
                                                    "The voyage has been finished,can not delete."))};
    }
    f.selectToEdit = QT_TRANSLATE_NOOP("YVVygPlanInfoList", "Please select a piece of plan info to edit.");
    f.selectToEditDetail =
        QT_TRANSLATE_NOOP("YVVygPlanInfoList", "Please select a piece of plan info to edit");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVVygPlanInfoList", "Please select a piece of plan info to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVVygPlanInfoList", "Are you sure to delete this piece of vyg plan info ?");
    f.deleted =
        QT_TRANSLATE_NOOP("YVVygPlanInfoList", "A piece of plan voyage info has been deleted successfully.");
    // The list does not load by itself, since it has no ship yet; the constructor supplies one
    // through changeByShip.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

// Static like family(), so it has no list to act on. Commands that open a form are left without a
// handler here, and the constructor finds them by name to add one; renaming "ASSIGN" or "Finish"
// in one place would silently unhook them.
YVQWorkflow YVVygPlanInfoList::workflow(bool planMode)
{
    YVQWorkflow w;
    w.module = QStringLiteral("vyg");
    w.textContext = "YVVygPlanInfoList";
    w.keyProperty = QStringLiteral("voyageNo");
    w.statusProperty = QStringLiteral("voyageStatusCd");
    // A planned or filed voyage matches neither entry and so gets no colour from this table.
    w.statuses = {
        {QLatin1String(Started), QT_TRANSLATE_NOOP("YVVygPlanInfoList", "Navigation Started"),
         QColor(255, 255, 171)},
        {QLatin1String(Finished), QT_TRANSLATE_NOOP("YVVygPlanInfoList", "Finished"), QColor(204, 255, 204)}};
    if (planMode) {
        // A voyage at 100020 is refused as already started and one at 100030 as not fitting; other
        // codes pass these rules and go on to the question and the request.
        YVQTransition start;
        start.name = QStringLiteral("StartNavigation");
        start.text = QT_TRANSLATE_NOOP("YVVygPlanInfoList", "StartNavigation");
        start.icon = QStringLiteral("startNavigation.png");
        start.right = QStringLiteral("VYG_PLAN_LIST_START");
        // A started voyage cannot start again, nor can a finished one start anew (said as every
        // command of the list says a status that does not fit). The other statuses (planned,
        // filed) are the server's own, so the rule names those it refuses.
        start
            .refusedIn({QLatin1String(Started)},
                       QT_TRANSLATE_NOOP("YVVygPlanInfoList",
                                         "This of plan has already started,can not start again."))
            .refusedIn(
                {QLatin1String(Finished)},
                QT_TRANSLATE_NOOP("YVVygPlanInfoList", "The voyage status did't match operate processing."));
        // The target is the first code refused above, so a voyage that has reached 100020 cannot
        // be started a second time.
        start.to = QLatin1String(Started);
        start.selectFirst =
            QT_TRANSLATE_NOOP("YVVygPlanInfoList", "Please select a piece of plan info to start.");
        // Starting is described completely by its request, question and closing text, so the
        // constructor hooks no handler to it.
        start.request = {QStringLiteral("YVVygPlanInfoList_StartNavigation")};
        start.question = QT_TRANSLATE_NOOP("YVVygPlanInfoList", "Are you sure to start navigation?");
        start.done =
            QT_TRANSLATE_NOOP("YVVygPlanInfoList", "A piece of plan voyage Start Navigation successfully.");
        // Assigning crew moves the voyage to no new status and names no request; openAssignWin
        // does the work.
        YVQTransition assign;
        assign.name = QStringLiteral("ASSIGN");
        assign.text = QT_TRANSLATE_NOOP("YVVygPlanInfoList", "AssignPsn");
        assign.icon = QStringLiteral("config.png");
        assign.right = QStringLiteral("VYG_PLAN_LIST_ASSIGN");
        // A voyage that is over keeps the crew who served: refused when asked, before any form
        // opens, as the server refuses the assignment.
        assign.refusedIn(
            {QLatin1String(Finished), QLatin1String(Filed)},
            QT_TRANSLATE_NOOP("YVVygPlanInfoList", "The voyage is over: no crew can be assigned to it."));
        assign.selectFirst =
            QT_TRANSLATE_NOOP("YVVygPlanInfoList", "Please select a piece of plan to assign.");
        assign.selectFirstDetail =
            QT_TRANSLATE_NOOP("YVVygPlanInfoList", "Please select a piece of plan to assign");
        // Assign stands before start, the order putNewPlanFirst() relies on when it places its
        // separators.
        w.transitions = {assign, start};
    } else {
        YVQTransition finish;
        finish.name = QStringLiteral("Finish");
        finish.text = QT_TRANSLATE_NOOP("YVVygPlanInfoList", "Finish");
        finish.icon = QStringLiteral("complete.png");
        finish.right = QStringLiteral("VYG_TRACE_LIST_FINISH");
        // One text for both trace commands. QLatin1String keeps just the pointer, which stays
        // valid after the return because a string literal lives as long as the program.
        const char *mismatch =
            QT_TRANSLATE_NOOP("YVVygPlanInfoList", "The voyage status did't match operate processing.");
        // A finished voyage would fail the second rule as well; the first gives it a clearer text.
        // So 100020 passes, 100030 is told it is already finished, and 100040 gets the general
        // mismatch.
        finish
            .refusedIn({QLatin1String(Finished)},
                       QT_TRANSLATE_NOOP("YVVygPlanInfoList",
                                         "The voyage has been finished,can't be finished again."))
            .onlyWhile({QLatin1String(Started)}, QLatin1String(mismatch));
        // No request or question is set, because finishNavigation() asks the user itself and then
        // opens the finish form.
        finish.to = QLatin1String(Finished);
        finish.selectFirst = QT_TRANSLATE_NOOP(
            "YVVygPlanInfoList", "Please select a plan voyage information to finish navigation.");
        finish.selectFirstDetail = QT_TRANSLATE_NOOP(
            "YVVygPlanInfoList", "Please select a plan voyage information to finish navigation");
        YVQTransition file;
        file.name = QStringLiteral("Filed");
        file.text = QT_TRANSLATE_NOOP("YVVygPlanInfoList", "Filed");
        file.icon = QStringLiteral("filed.png");
        file.right = QStringLiteral("VYG_TRACE_LIST_FILE");
        // Filing follows finishing: 100030 passes, while 100020 and 100040 get the mismatch text.
        file.onlyWhile({QLatin1String(Finished)}, QLatin1String(mismatch));
        file.selectFirst = QT_TRANSLATE_NOOP("YVVygPlanInfoList",
                                             "Please select a plan voyage information to filed navigation.");
        file.selectFirstDetail = QT_TRANSLATE_NOOP(
            "YVVygPlanInfoList", "Please select a plan voyage information to filed navigation");
        file.request = {QStringLiteral("YVVygPlanInfoList_filedNavigation")};
        file.question = QT_TRANSLATE_NOOP("YVVygPlanInfoList", "Are you sure to filed navigation?");
        file.done = QT_TRANSLATE_NOOP("YVVygPlanInfoList",
                                      "A piece of plan voyage has been filed Navigation successfully.");
        w.transitions = {finish, file};
    }
    return w;
}

// The workflow is completed before it goes to the base class. The handlers capture this while the
// base is not yet built, which works because they are just stored here and run later, on a
// command.
YVVygPlanInfoList::YVVygPlanInfoList(YVQAppWinBase *owner, QWidget *parent, bool planMode)
    : YVQWorkflowList(staticMetaObject, QStringLiteral("voyages"), owner, parent, family(planMode),
                      [this, planMode] {
                          // Takes the planMode argument, not m_planMode: members are initialised
                          // after the base class, so the field is not set yet.
                          YVQWorkflow w = workflow(planMode);
                          // ASSIGN exists in plan mode and Finish in trace mode, so one of the two
                          // lookups finds nothing and its block is skipped. The pointer leads into
                          // w, so the handler must be set before w is returned.
                          if (YVQTransition *assign = w.transition(QStringLiteral("ASSIGN")))
                              assign->run = [this](const QVariantMap &row) {
                                  openAssignWin(row);
                              };
                          if (YVQTransition *finish = w.transition(QStringLiteral("Finish")))
                              finish->run = [this](const QVariantMap &row) {
                                  finishNavigation(row);
                              };
                          return w;
                      }())
    , m_planMode(planMode)
{
    setObjectName(planMode ? QStringLiteral("vygPlanList") : QStringLiteral("vygTraceList"));
    if (planMode)
        putNewPlanFirst();
    // For a row without these keys value() gives an invalid QVariant, whose text is empty; in that
    // way the panes below learn that no voyage is chosen.
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        emit selectedItemChangedSignal(row.value(QStringLiteral("voyageNo")).toString(), QString());
        emit realStatrtTimeSignal(row.value(QStringLiteral("realLeaveTime")).toString());
    });
    m_shipSelect = new YVQShipSelect(owner, this, QVariant());
    m_shipSelect->setObjectName(QStringLiteral("vygShipSelect"));
    // Fixed keeps the selector at its size hint, so it does not stretch beside the toolbar.
    m_shipSelect->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    putBeforeToolBar(m_shipSelect);
    // This catches later changes. A ship set inside the selector's own constructor came before the
    // connection, hence the direct call at the end.
    connect(m_shipSelect, &YVQShipSelect::shipChanged, this,
            [this](const QString &shipNo, const QString &) { changeByShip(shipNo); });
    // The selector starts on the workbench's current ship, whose voyages the list shows at once.
    changeByShip(m_shipSelect->getShipNo());
}

// Called from the constructor in plan mode, after the base class has been given the family and
// workflow whose commands are rearranged here.
void YVVygPlanInfoList::putNewPlanFirst()
{
    // NewPlanVyg | AssignPsn | StartNavigation | Edit Delete | Refresh | Print
    YVQListToolBar *bar = getToolbar();
    YVQAction *add = bar->findActionByName(QStringLiteral("YVQSYSACTION_ADD"));
    QAction *assign = bar->findActionByName(QStringLiteral("ASSIGN"));
    QAction *start = bar->findActionByName(QStringLiteral("StartNavigation"));
    // If one of the three commands is not on the bar, its order and texts stay as they were; the
    // check comes before the first change so that the bar is not left half rearranged.
    if (!add || !assign || !start)
        return;
    add->setText(tr("NewPlanVyg"));
    // The action is taken off and put back, not made anew, so it stays the same command with its
    // lock.
    bar->removeAction(add);
    bar->insertAction(assign, add);
    // A separator goes in front of the action named, so these two calls put one between new plan
    // and assign and one between assign and start.
    bar->insertSeparator(assign);
    bar->insertSeparator(start);
}

bool YVVygPlanInfoList::planMode() const
{
    return m_planMode;
}

// Read from the list's own parameter, not from the selector, so it tells which ship the list is
// working with.
QString YVVygPlanInfoList::shipNo() const
{
    return listParam(QStringLiteral("shipNo"));
}

YVQShipSelect *YVVygPlanInfoList::shipSelect() const
{
    return m_shipSelect;
}

// The status is not looked at here; the rules of the ASSIGN command refuse finished and filed
// voyages before the handler runs. A caller using the slot directly has to see to that itself.
void YVVygPlanInfoList::openAssignWin(const QVariantMap &row)
{
    // An empty row has an empty voyageNo and ends here without a message.
    if (!owningWindow() || row.value(QStringLiteral("voyageNo")).toString().isEmpty())
        return;
    showDialog(new YVVygAssignmentWin(owningWindow(), owningWindow(), QString(), row));
}

// Changes nothing by itself: after the question it opens the finish form with the whole row. As
// with the assignment, the status rules sit in the command and not in this slot.
void YVVygPlanInfoList::finishNavigation(const QVariantMap &row)
{
    if (!owningWindow() || row.value(QStringLiteral("voyageNo")).toString().isEmpty())
        return;
    // Yes is the default button; an answer other than Yes leaves the voyage as it is.
    if (YVQMessageBox::question(this, tr("Confirm"), tr("Are you sure to finish navigation?"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    showDialog(new YVVygFinishEdit(owningWindow(), owningWindow(), row));
}

namespace {

// Both joins use the same class, so the names "plan" and "trace" tell them apart. The lambdas fix
// the mode, because a join takes functions without arguments.
const YVQWorkflowJoin<YVVygPlanInfoList> joinPlanList([] { return YVVygPlanInfoList::family(true); },
                                                      [] { return YVVygPlanInfoList::workflow(true); },
                                                      QStringLiteral("plan"));
const YVQWorkflowJoin<YVVygPlanInfoList> joinTraceList([] { return YVVygPlanInfoList::family(false); },
                                                       [] { return YVVygPlanInfoList::workflow(false); },
                                                       QStringLiteral("trace"));

} // namespace
