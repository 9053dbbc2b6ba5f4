#include "YVWosWorkflow.h"

#include "YVQRecordFamily.h"
#include "YVWosArrange.h"
#include "YVWosCancelEdit.h"
#include "YVWosCompleteEdit.h"
#include "YVWosDefectEdit.h"
#include "YVWosInfoAdd.h"

namespace {
const QStringList kNotStarted = {QStringLiteral("100001"), QStringLiteral("100002"),
                                 QStringLiteral("100003")};
const QStringList kArranged = {QStringLiteral("100004"), QStringLiteral("200004")};
const QStringList kNeverDone = {QStringLiteral("100005"), QStringLiteral("100006")};

QString of(const QVariantMap &row, const char *property)
{
    return row.value(QLatin1String(property)).toString();
}

// A command of the strip: its name is its text, translated as the strip's.
YVQTransition command(const char *name, const char *icon, const char *right, bool separatorBefore = false)
{
    YVQTransition t;
    t.name = QLatin1String(name);
    t.icon = QLatin1String(icon);
    t.right = QLatin1String(right);
    t.separatorBefore = separatorBefore;
    return t;
}

// A change of a work order in a dialog of its own: sent under the request name and mapping key,
// with "updateType".
YVQTransition change(const char *name, const char *icon, const char *right, const char *requestId,
                     const char *service, const char *updateType)
{
    YVQTransition t = command(name, icon, right);
    t.selectFirst =
        QStringLiteral(QT_TRANSLATE_NOOP("YVWosCommandSelect", "Please select a wos. to change status."));
    t.request = YVQRequestSpec(QLatin1String(requestId)).mappedTo(QLatin1String(service));
    t.params = {{QStringLiteral("updateType"), QLatin1String(updateType)}};
    t.input = YVQTransition::Form;
    return t;
}

YVQTransition plain(const char *name, const char *icon, const char *right, bool separatorBefore = false)
{
    YVQTransition t = command(name, icon, right, separatorBefore);
    t.needsRow = false;
    return t;
}

// The texts are the dialogs' own: each dialog shows them in its class's context.
QList<YVQTransition> openCommands()
{
    YVQTransition arrange =
        change(QT_TRANSLATE_NOOP("YVWosCommandSelect", "Arrange"), "arrange.png",
               "WOS_COMMANSELECT_ARRANGE", "YVWosCommandSelect_ChangeToArrange", "", "0");
    // The strip greys what a work order's status does not allow, as the panel's table says.
    arrange.refusedIn(kArranged, QString()).greying();
    arrange.to = QStringLiteral("100004");
    arrange.question = QStringLiteral(
        QT_TRANSLATE_NOOP("YVWosArrange", "Are you sure to change the wos's status to arrange?"));
    arrange.title = QStringLiteral(QT_TRANSLATE_NOOP("YVWosArrange", "Wos Arrange Edit"));
    arrange.done =
        QStringLiteral(QT_TRANSLATE_NOOP("YVWosArrange", "A work order has been arranged successfully."));
    arrange.dialog = [](YVQAppWinBase *owner, const QVariantMap &row) {
        return new YVWosArrange(owner, owner, of(row, "woNo"), true, of(row, "shipNo"));
    };

    YVQTransition defect = change(QT_TRANSLATE_NOOP("YVWosCommandSelect", "Defect"),
                                  "defect.png", "WOS_COMMANSELECT_DEFECT",
                                  "YVWosDefectEdit_SaveInfo", "YVWosCommandSelect_ChangeToDefect", "0");
    defect.refusedIn(kNotStarted, QString()).greying();
    defect.to = QStringLiteral("200004");
    defect.question = QStringLiteral(
        QT_TRANSLATE_NOOP("YVWosDefectEdit", "Are you sure to change the wos's status to defect?"));
    defect.title = QStringLiteral(QT_TRANSLATE_NOOP("YVWosDefectEdit", "Defect Edit"));
    defect.done =
        QStringLiteral(QT_TRANSLATE_NOOP("YVWosDefectEdit", "A defect has been edited successfully."));
    defect.dialog = [](YVQAppWinBase *owner, const QVariantMap &row) {
        return new YVWosDefectEdit(owner, owner, of(row, "woNo"), true);
    };

    YVQTransition finish = change(QT_TRANSLATE_NOOP("YVWosCommandSelect", "Finish"),
                                  "complete.png", "WOS_COMMANSELECT_FINISH",
                                  "YVWosCompleteEdit_SaveInfo", "YVWosCommandSelect_ChangeToComlpete", "0");
    finish.refusedIn(kNotStarted, QString()).greying();
    // A work order left with a defect is not finished but improved.
    finish.textByStatus = {
        {QStringLiteral("200004"), QStringLiteral(QT_TRANSLATE_NOOP("YVWosCommandSelect", "Improve"))}};
    finish.question = QStringLiteral(
        QT_TRANSLATE_NOOP("YVWosCompleteEdit", "Are you sure to change the wos's status to complete?"));
    finish.title = QStringLiteral(QT_TRANSLATE_NOOP("YVWosCompleteEdit", "Complete Edit"));
    finish.done =
        QStringLiteral(QT_TRANSLATE_NOOP("YVWosCompleteEdit", "A complete has been edited successfully."));
    finish.dialog = [](YVQAppWinBase *owner, const QVariantMap &row) {
        return new YVWosCompleteEdit(owner, owner, of(row, "woNo"), of(row, "woStatusCd"));
    };

    // Leaving a work order out is a right of its own, not the defect's.
    YVQTransition legacy = change(QT_TRANSLATE_NOOP("YVWosCommandSelect", "Legacy"),
                                  "leaveOut.png", "WOS_COMMANSELECT_LEGACY",
                                  "YVWosCancelEdit_SaveLeaveInfo", "YVWosCommandSelect_ChangeToLeave", "0");
    legacy.refusedIn(kArranged, QString()).greying();
    legacy.to = QStringLiteral("100005");
    legacy.question = QStringLiteral(
        QT_TRANSLATE_NOOP("YVWosCancelEdit", "Are you sure to change the wos's status to leave?"));
    legacy.title = QStringLiteral(QT_TRANSLATE_NOOP("YVWosCancelEdit", "Leave Edit"));
    legacy.done =
        QStringLiteral(QT_TRANSLATE_NOOP("YVWosCancelEdit", "A leaveout has been edited successfully."));
    legacy.dialog = [](YVQAppWinBase *owner, const QVariantMap &row) {
        return new YVWosCancelEdit(owner, owner, 1, of(row, "woNo"));
    };

    YVQTransition cancel = change(QT_TRANSLATE_NOOP("YVWosCommandSelect", "Cancel"),
                                  "cancel.png", "WOS_COMMANSELECT_CANCLE",
                                  "YVWosCancelEdit_SaveCancelInfo", "YVWosCommandSelect_ChangeToCancel", "0");
    cancel.refusedIn(kArranged, QString()).greying();
    cancel.to = QStringLiteral("100006");
    cancel.question = QStringLiteral(
        QT_TRANSLATE_NOOP("YVWosCancelEdit", "Are you sure to change the wos's status to cancel?"));
    cancel.title = QStringLiteral(QT_TRANSLATE_NOOP("YVWosCancelEdit", "Cancel Edit"));
    cancel.done =
        QStringLiteral(QT_TRANSLATE_NOOP("YVWosCancelEdit", "A cancel has been edited successfully."));
    cancel.dialog = [](YVQAppWinBase *owner, const QVariantMap &row) {
        return new YVWosCancelEdit(owner, owner, 0, of(row, "woNo"));
    };

    YVQTransition edit =
        change(QT_TRANSLATE_NOOP("YVWosCommandSelect", "Edit CurWos"), "edit.png",
               "WOS_COMMANSELECT_EDITCURWOS", "YVWosInfoAdd_EditWos", "", "0");
    edit.refusedIn(kArranged, QString()).greying();
    edit.selectFirst = QStringLiteral(QT_TRANSLATE_NOOP("YVWosCommandSelect", "Please select edited wos"));
    edit.title = QStringLiteral(QT_TRANSLATE_NOOP("YVWosInfoAdd", "Edit Wos"));
    edit.done = QStringLiteral(QT_TRANSLATE_NOOP("YVWosInfoAdd", "Wos has been edited  successfully."));
    edit.dialog = [](YVQAppWinBase *owner, const QVariantMap &row) {
        return new YVWosInfoAdd(owner, owner, of(row, "woNo"), of(row, "woDept"), of(row, "stdName"), true,
                                of(row, "shipNo"));
    };

    return {arrange,
            defect,
            finish,
            legacy,
            cancel,
            plain(QT_TRANSLATE_NOOP("YVWosCommandSelect", "Add CurWos"), "addTempWos.png",
                  "WOS_COMMANSELECT_ADDCURWOS", true),
            edit};
}

QList<YVQTransition> closedCommands()
{
    YVQTransition again =
        change(QT_TRANSLATE_NOOP("YVWosCommandSelect", "Arrange Again"), "arrange.png",
               "WOS_COMMANSELECT_ARRANGEAGAIN", "YVWosCommandSelect_ChangeToArrange", "", "1");
    again.to = QStringLiteral("100004");
    again.question = QStringLiteral(
        QT_TRANSLATE_NOOP("YVWosArrange", "Are you sure to change the wos's status to arrange?"));
    again.title = QStringLiteral(QT_TRANSLATE_NOOP("YVWosArrange", "Wos Arrange Again Edit"));
    again.done =
        QStringLiteral(QT_TRANSLATE_NOOP("YVWosArrange", "A work order has been arranged successfully."));
    again.dialog = [](YVQAppWinBase *owner, const QVariantMap &row) {
        return new YVWosArrange(owner, owner, of(row, "woNo"), false, of(row, "shipNo"));
    };

    YVQTransition append = change(QT_TRANSLATE_NOOP("YVWosCommandSelect", "Defect Add"),
                                  "defect.png", "WOS_COMMANSELECT_DEFECTADD",
                                  "YVWosDefectEdit_SaveInfo", "YVWosCommandSelect_ChangeToDefect", "1");
    // A work order that was never done has nothing to add a defect to.
    append.refusedIn(kNeverDone, QString()).greying();
    append.to = QStringLiteral("200004");
    append.question = QStringLiteral(
        QT_TRANSLATE_NOOP("YVWosDefectEdit", "Are you sure to change the wos's status to defect?"));
    append.title = QStringLiteral(QT_TRANSLATE_NOOP("YVWosDefectEdit", "Defect Append Edit"));
    append.done =
        QStringLiteral(QT_TRANSLATE_NOOP("YVWosDefectEdit", "A defect has been edited successfully."));
    append.dialog = [](YVQAppWinBase *owner, const QVariantMap &row) {
        return new YVWosDefectEdit(owner, owner, of(row, "woNo"), false);
    };

    // Filing asks and is sent at once; only a work order not filed yet can be filed.
    YVQTransition file = command(QT_TRANSLATE_NOOP("YVWosCommandSelect", "Filed"), "filed.png",
                                 "WOS_COMMANSELECT_FILED", true);
    file.selectFirst =
        QStringLiteral(QT_TRANSLATE_NOOP("YVWosCommandSelect", "Please select a wos. to file."));
    file.refusedWhere(QStringLiteral("woIsarchive"), {QStringLiteral("1")},
                      QStringLiteral(QT_TRANSLATE_NOOP("YVWosCommandSelect", "This work order can't be filed since it has been filed.")))
        .refuse({YVQRefusal::Unless, QStringLiteral("woIsarchive"), false, {QStringLiteral("0")}, QString(), QString()});
    file.request = {QStringLiteral("YVWosCommandSelect_WosFile")};
    file.question =
        QStringLiteral(QT_TRANSLATE_NOOP("YVWosCommandSelect", "Are you sure to file the work order?"));
    file.done =
        QStringLiteral(QT_TRANSLATE_NOOP("YVWosCommandSelect", "A work order has been filed successfully."));

    return {again, append, file,
            plain(QT_TRANSLATE_NOOP("YVWosCommandSelect", "Add RepWorkOrder"), "repairAdd.png",
                  "WOS_COMMANSELECT_ADDREPWORKORDER", true)};
}
} // namespace

YVQWorkflow YVWosWorkflow::workflow(bool openView)
{
    YVQWorkflow w;
    w.module = QStringLiteral("wos");
    w.keyProperty = QStringLiteral("woNo");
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
    for (const YVQStatusSpec &s : statuses) {
        if (s.open == openView)
            w.statuses.append(s);
    }
    w.transitions = openView ? openCommands() : closedCommands();
    w.transitions.append(plain(QT_TRANSLATE_NOOP("YVWosCommandSelect", "Refresh"),
                               "refresh.png", "WOS_COMMANSELECT_REFRESH", true));
    YVQTransition print = plain("Print", "", "WOS_COMMANSELECT_PRINT", true);
    print.sysAction = QStringLiteral("YVQSYSACTION_PRINT");
    w.transitions.append(print);
    return w;
}

YVQTransition YVWosWorkflow::transition(const QString &name)
{
    for (bool open : {true, false}) {
        const YVQWorkflow view = workflow(open);
        if (const YVQTransition *t = view.transition(name))
            return *t;
    }
    return YVQTransition();
}
