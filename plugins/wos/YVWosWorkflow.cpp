/*
 * Builds the statuses and commands of the strip above a work-order list, one set for each view.
 * Every command starts in command(); change() adds a request and the wording for a missing row,
 * plain() marks one that is no transition, and the two list functions add refusals, texts and
 * dialogs. workflow() joins the view's statuses and commands, and transition() searches both views
 * by name. Rows reach the dialogs as property maps, and nothing is cached between calls.
 */
#include "YVWosWorkflow.h"

#include "YVQDecision.h"
#include "YVQRecordFamily.h"
#include "YVWosArrange.h"
#include "YVWosCancelEdit.h"
#include "YVWosCompleteEdit.h"
#include "YVWosDefectEdit.h"
#include "YVWosInfoAdd.h"

namespace {
// Plan, Command and Delay of the open view; DEFECT and FINISH are refused in them.
const QStringList kNotStarted = {QStringLiteral("100001"), QStringLiteral("100002"),
                                 QStringLiteral("100003")};
// Arg. and Legacy Defect. With kNotStarted this covers the five open statuses without overlap:
// "100002" leaves ARRANGE, LEGACY, CANCLE and EDITCURWOS available, "100004" leaves DEFECT and
// FINISH. A new open status has to join one of the lists, or none of these commands is refused for
// it.
const QStringList kArranged = {QStringLiteral("100004"), QStringLiteral("200004")};
// Leave out and Cancel, the closed statuses in which DEFECTADD is refused.
const QStringList kNeverDone = {QStringLiteral("100005"), QStringLiteral("100006")};

// An absent property gives an empty string, not an error.
QString of(const QVariantMap &row, const char *property)
{
    return row.value(QLatin1String(property)).toString();
}

// Only converts: QT_TRANSLATE_NOOP marks a text for translation and returns it unchanged, so the
// source text is what goes into the decision.
QString tx(const char *source)
{
    return QString::fromUtf8(source);
}

// A command of the strip by the server's action name (its right is the strip's action of that
// name); its text is translated as the strip's.
YVQDecision command(const char *name, const char *text, const char *icon)
{
    // The name is also the tail of the right, so "CANCLE" needs "WOS_COMMANSELECT_CANCLE";
    // changing its spelling changes the right asked for.
    return YVQDecision()
        .named(QLatin1String(name), tx(text))
        .icon(QLatin1String(icon))
        .right(QStringLiteral("WOS_COMMANSELECT_") + QLatin1String(name))
        .withoutWorkItem();
}

// A change of a work order in a dialog of its own, sent under the request with "updateType". The
// dialog's texts are its own: each dialog shows them in its class's context.
YVQDecision change(const char *name, const char *text, const char *icon, const YVQRequestSpec &request,
                   const char *updateType)
{
    // updateType is "0" for the changes of the open view and "1" for those of the closed one.
    // ARRANGE and ARRANGEAGAIN use the same request id, as do DEFECT and DEFECTADD, and differ in
    // this flag. EDITCURWOS sets its own missing-row text after this default.
    return command(name, text, icon)
        .withoutRowSaying(
            tx(QT_TRANSLATE_NOOP("YVWosCommandSelect", "Please select a wos. to change status.")))
        .request(request)
        .flag(QStringLiteral("updateType"), QLatin1String(updateType));
}

// A command that is no transition: the strip gives it its work (YVQWorkflow::runs).
YVQTransition plain(const char *name, const char *text, const char *icon)
{
    return command(name, text, icon).withoutRow().sentDirectly().separated().transition();
}

YVQRequestSpec mapped(const char *requestId, const char *service)
{
    // The first id names the request, the second the service it is mapped to:
    // "YVWosDefectEdit_SaveInfo" goes with "YVWosCommandSelect_ChangeToDefect".
    return YVQRequestSpec(QLatin1String(requestId)).mappedTo(QLatin1String(service));
}

// The strip greys what a work order's status does not allow, as the panel's table says.
QList<YVQTransition> openCommands()
{
    // Among the changes, FINISH and EDITCURWOS name no next status with leadsTo().
    return {
        change("ARRANGE", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Arrange"), "arrange.png",
               mapped("YVWosCommandSelect_ChangeToArrange", ""), "0")
            .refusedIn(kArranged, QString())
            .greying()
            .leadsTo(QStringLiteral("100004"))
            .asking(
                tx(QT_TRANSLATE_NOOP("YVWosArrange", "Are you sure to change the wos's status to arrange?")))
            .titled(tx(QT_TRANSLATE_NOOP("YVWosArrange", "Wos Arrange Edit")))
            .saying(tx(QT_TRANSLATE_NOOP("YVWosArrange", "A work order has been arranged successfully.")))
            .inDialog([](YVQAppWinBase *owner, const QVariantMap &row) {
                // The dialog is told true here and false from ARRANGEAGAIN; owner serves as both
                // window owner and parent.
                return new YVWosArrange(owner, owner, of(row, "woNo"), true, of(row, "shipNo"));
            })
            .transition(),
        change("DEFECT", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Defect"), "defect.png",
               mapped("YVWosDefectEdit_SaveInfo", "YVWosCommandSelect_ChangeToDefect"), "0")
            .refusedIn(kNotStarted, QString())
            .greying()
            .leadsTo(QStringLiteral("200004"))
            .asking(tx(
                QT_TRANSLATE_NOOP("YVWosDefectEdit", "Are you sure to change the wos's status to defect?")))
            .titled(tx(QT_TRANSLATE_NOOP("YVWosDefectEdit", "Defect Edit")))
            .saying(tx(QT_TRANSLATE_NOOP("YVWosDefectEdit", "A defect has been edited successfully.")))
            .inDialog([](YVQAppWinBase *owner, const QVariantMap &row) {
                return new YVWosDefectEdit(owner, owner, of(row, "woNo"), true);
            })
            .transition(),
        // A work order left with a defect is not finished but improved.
        change("FINISH", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Finish"), "complete.png",
               mapped("YVWosCompleteEdit_SaveInfo", "YVWosCommandSelect_ChangeToComlpete"), "0")
            .refusedIn(kNotStarted, QString())
            .greying()
            .textFor(QStringLiteral("200004"), tx(QT_TRANSLATE_NOOP("YVWosCommandSelect", "Improve")))
            .asking(tx(QT_TRANSLATE_NOOP("YVWosCompleteEdit",
                                         "Are you sure to change the wos's status to complete?")))
            .titled(tx(QT_TRANSLATE_NOOP("YVWosCompleteEdit", "Complete Edit")))
            .saying(tx(QT_TRANSLATE_NOOP("YVWosCompleteEdit", "A complete has been edited successfully.")))
            .inDialog([](YVQAppWinBase *owner, const QVariantMap &row) {
                // The status goes along because one dialog serves both open statuses that
                // kNotStarted leaves: "100004", shown as Finish, and "200004", shown as Improve.
                return new YVWosCompleteEdit(owner, owner, of(row, "woNo"), of(row, "woStatusCd"));
            })
            .transition(),
        // Leaving a work order out is a right of its own, not the defect's.
        change("LEGACY", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Legacy"), "leaveOut.png",
               mapped("YVWosCancelEdit_SaveLeaveInfo", "YVWosCommandSelect_ChangeToLeave"), "0")
            .refusedIn(kArranged, QString())
            .greying()
            .leadsTo(QStringLiteral("100005"))
            .asking(
                tx(QT_TRANSLATE_NOOP("YVWosCancelEdit", "Are you sure to change the wos's status to leave?")))
            .titled(tx(QT_TRANSLATE_NOOP("YVWosCancelEdit", "Leave Edit")))
            .saying(tx(QT_TRANSLATE_NOOP("YVWosCancelEdit", "A leaveout has been edited successfully.")))
            .inDialog([](YVQAppWinBase *owner, const QVariantMap &row) {
                // One dialog class serves LEGACY with 1 and CANCLE with 0; the number has to agree
                // with the request and the next status set above.
                return new YVWosCancelEdit(owner, owner, 1, of(row, "woNo"));
            })
            .transition(),
        change("CANCLE", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Cancel"), "cancel.png",
               mapped("YVWosCancelEdit_SaveCancelInfo", "YVWosCommandSelect_ChangeToCancel"), "0")
            .refusedIn(kArranged, QString())
            .greying()
            .leadsTo(QStringLiteral("100006"))
            .asking(tx(
                QT_TRANSLATE_NOOP("YVWosCancelEdit", "Are you sure to change the wos's status to cancel?")))
            .titled(tx(QT_TRANSLATE_NOOP("YVWosCancelEdit", "Cancel Edit")))
            .saying(tx(QT_TRANSLATE_NOOP("YVWosCancelEdit", "A cancel has been edited successfully.")))
            .inDialog([](YVQAppWinBase *owner, const QVariantMap &row) {
                return new YVWosCancelEdit(owner, owner, 0, of(row, "woNo"));
            })
            .transition(),
        plain("ADDCURWOS", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Add CurWos"), "addTempWos.png"),
        change("EDITCURWOS", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Edit CurWos"), "edit.png",
               mapped("YVWosInfoAdd_EditWos", ""), "0")
            .refusedIn(kArranged, QString())
            .greying()
            .withoutRowSaying(tx(QT_TRANSLATE_NOOP("YVWosCommandSelect", "Please select edited wos")))
            .titled(tx(QT_TRANSLATE_NOOP("YVWosInfoAdd", "Edit Wos")))
            .saying(tx(QT_TRANSLATE_NOOP("YVWosInfoAdd", "Wos has been edited  successfully.")))
            .inDialog([](YVQAppWinBase *owner, const QVariantMap &row) {
                // Four properties of the row fill the dialog; one the row lacks arrives as empty
                // text through of(), unnoticed here.
                return new YVWosInfoAdd(owner, owner, of(row, "woNo"), of(row, "woDept"), of(row, "stdName"),
                                        true, of(row, "shipNo"));
            })
            .transition()};
}

QList<YVQTransition> closedCommands()
{
    // ARRANGEAGAIN has no refusals, so no closed status rules it out. It and DEFECTADD lead to
    // statuses of the open view ("100004", "200004"), so a work order changed here belongs to the
    // management list afterwards. FILED refuses twice: woIsarchive "1" gets the explaining text,
    // and the Unless rule lets only "0" through, which also stops a missing or unexpected value.
    return {
        change("ARRANGEAGAIN", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Arrange Again"), "arrange.png",
               mapped("YVWosCommandSelect_ChangeToArrange", ""), "1")
            .leadsTo(QStringLiteral("100004"))
            .asking(
                tx(QT_TRANSLATE_NOOP("YVWosArrange", "Are you sure to change the wos's status to arrange?")))
            .titled(tx(QT_TRANSLATE_NOOP("YVWosArrange", "Wos Arrange Again Edit")))
            .saying(tx(QT_TRANSLATE_NOOP("YVWosArrange", "A work order has been arranged successfully.")))
            .inDialog([](YVQAppWinBase *owner, const QVariantMap &row) {
                return new YVWosArrange(owner, owner, of(row, "woNo"), false, of(row, "shipNo"));
            })
            .transition(),
        // A work order that was never done has nothing to add a defect to.
        change("DEFECTADD", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Defect Add"), "defect.png",
               mapped("YVWosDefectEdit_SaveInfo", "YVWosCommandSelect_ChangeToDefect"), "1")
            .refusedIn(kNeverDone, QString())
            .greying()
            .leadsTo(QStringLiteral("200004"))
            .asking(tx(
                QT_TRANSLATE_NOOP("YVWosDefectEdit", "Are you sure to change the wos's status to defect?")))
            .titled(tx(QT_TRANSLATE_NOOP("YVWosDefectEdit", "Defect Append Edit")))
            .saying(tx(QT_TRANSLATE_NOOP("YVWosDefectEdit", "A defect has been edited successfully.")))
            .inDialog([](YVQAppWinBase *owner, const QVariantMap &row) {
                return new YVWosDefectEdit(owner, owner, of(row, "woNo"), false);
            })
            .transition(),
        // Filing asks and is sent at once; only a work order not filed yet can be filed.
        command("FILED", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Filed"), "filed.png")
            .separated()
            .sentDirectly()
            .withoutRowSaying(tx(QT_TRANSLATE_NOOP("YVWosCommandSelect", "Please select a wos. to file.")))
            .refusedWhere(QStringLiteral("woIsarchive"), {QStringLiteral("1")},
                          tx(QT_TRANSLATE_NOOP("YVWosCommandSelect",
                                               "This work order can't be filed since it has been filed.")))
            .refuse({YVQRefusal::Unless,
                     QStringLiteral("woIsarchive"),
                     false,
                     {QStringLiteral("0")},
                     QString(),
                     QString()})
            .request({QStringLiteral("YVWosCommandSelect_WosFile")})
            .asking(tx(QT_TRANSLATE_NOOP("YVWosCommandSelect", "Are you sure to file the work order?")))
            .saying(tx(QT_TRANSLATE_NOOP("YVWosCommandSelect", "A work order has been filed successfully.")))
            .transition(),
        plain("ADDREPWORKORDER", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Add RepWorkOrder"),
              "repairAdd.png")};
}
} // namespace

YVQWorkflow YVWosWorkflow::workflow(bool openView)
{
    YVQWorkflow w;
    w.module = QStringLiteral("wos");
    w.keyProperty = QStringLiteral("woNo");
    // The codes in refusedIn(), textFor() and leadsTo() are values of this property.
    w.statusProperty = QStringLiteral("woStatusCd");
    // One colour stands for a different code in each view.
    const QList<YVQStatusSpec> statuses = {
        {"100001", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Plan"), QColor(204, 255, 204), true},
        {"100002", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Command"), QColor(255, 255, 171), true},
        {"100004", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Arg."), QColor(204, 236, 255), true},
        {"100003", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Delay"), QColor(255, 204, 204), true},
        {"200004", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Legacy Defect"), QColor(255, 204, 153), true},
        {"200001", QT_TRANSLATE_NOOP("YVWosCommandSelect", "On Time"), QColor(204, 255, 204), false},
        {"200003", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Delay"), QColor(255, 255, 171), false},
        {"200002", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Advance"), QColor(204, 236, 255), false},
        {"100006", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Cancel"), QColor(255, 204, 204), false},
        {"100005", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Leave out"), QColor(255, 204, 153), false},
        {"200005", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Defect Finish"), QColor(209, 209, 209), false}};
    // One table holds both views: true keeps the first five entries, false the last six, in table
    // order. The same codes, legends and colours stand in YVWosStatus::entries(), so a change
    // belongs in both places.
    for (const YVQStatusSpec &s : statuses) {
        if (s.open == openView)
            w.statuses.append(s);
    }
    w.transitions = openView ? openCommands() : closedCommands();
    // Both views end with REFRESH and PRINT, giving nine commands in the open view and six in the
    // closed one. PRINT is tied to a system action, so it is not built with plain().
    w.transitions << plain("REFRESH", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Refresh"), "refresh.png")
                  << command("PRINT", "", "")
                         .systemAction(QStringLiteral("YVQSYSACTION_PRINT"))
                         .withoutRow()
                         .sentDirectly()
                         .separated()
                         .transition();
    return w;
}

YVQTransition YVWosWorkflow::transition(const QString &name)
{
    // The open view is searched first, so REFRESH and PRINT, which both views have, come from it.
    // The workflow stays in a local so that it is still alive when the match is copied.
    const YVQWorkflow open = workflow(true);
    // No match is normal here, since the name may belong to the closed view; "ARRANGEAGAIN" goes
    // on to the second search.
    if (const YVQTransition *t = open.transition(name))
        return *t;
    const YVQWorkflow closed = workflow(false);
    // This last search uses command(), which also takes a caller's name for the log entry on an
    // unknown command.
    const YVQTransition *t = closed.command(name, "YVWosWorkflow");
    // A null result becomes a default transition, so callers need no null test but may get one
    // without a name, request or dialog.
    return t ? *t : YVQTransition();
}
