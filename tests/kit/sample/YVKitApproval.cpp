/*
 * Describes an approval process in which an application is submitted and then approved or
 * rejected, and builds the panes and the window that show it. The KitApproval functions return
 * descriptions of lists, forms and transitions as values, which the pane constructors hand to
 * their base classes. KitApprovalWin puts an application list, its history and its lines together
 * and passes the selected row on to the other two. The status codes tie it all together: the
 * transitions and the locks on editing both depend on them. The join objects at the end repeat the
 * descriptions the panes are built with, so the two must stay in step.
 */
#include "YVKitApproval.h"

#include "YVQDecision.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordDialog.h"
#include "YVQRecordFamily.h"

namespace {
// Defined ahead of the join objects at the end, so it is initialized before them; objects in one
// source file are set up in order of definition.
const QString kKitModule = QStringLiteral("kit");
} // namespace

// Values of applyStatCd. An application goes from 100001 to 100002 on submission and from there to
// 100003 or 100004. A rejected one is open again for changes and for another submission.
const char *const KitApproval::New = "100001";
const char *const KitApproval::Submitted = "100002";
const char *const KitApproval::Approved = "100003";
const char *const KitApproval::Rejected = "100004";

// Builds every transition and then keeps those named in commands, so the applicant's list gets
// SUBMIT and the inbox gets APPROVE and REJECT from one description. A name that matches no
// transition adds nothing.
YVQWorkflow KitApproval::workflow(const QStringList &commands)
{
    YVQWorkflow w;
    w.module = kKitModule;
    w.keyProperty = QStringLiteral("applyNo");
    w.statusProperty = QStringLiteral("applyStatCd");
    w.statuses = {{New, "New", QColor(255, 255, 255)},
                  {Submitted, "Submitted", QColor(255, 255, 171)},
                  {Approved, "Approved", QColor(204, 255, 204), false},
                  {Rejected, "Rejected", QColor(255, 204, 204)}};

    // Refused for submitted and approved applications, each with its own message. New and Rejected
    // are not refused, which is how a rejected application can go round again.
    YVQTransition submit;
    submit.name = QStringLiteral("SUBMIT");
    submit.text = QStringLiteral("Submit");
    submit.right = QStringLiteral("KIT_APPLY_LIST_SUBMIT");
    submit.to = QLatin1String(Submitted);
    submit.selectFirst = QStringLiteral("Please select an application.");
    submit.request = {QStringLiteral("YVKitApplyList_Submit")};
    // The unit chosen upstream of the list goes along.
    submit.listParams = {{QStringLiteral("submitDept"), QStringLiteral("chosenDept")}};
    submit.question = QStringLiteral("Submit the application?");
    submit.done = QStringLiteral("The application has been submitted.");
    submit.refusedIn({Submitted}, QStringLiteral("The application has been submitted, it cannot be submitted again."))
        .refusedIn({Approved}, QStringLiteral("The application has been approved, it cannot be submitted."));

    // What approve and reject share; they differ in their flag, first comment, status and text.
    const YVQDecision decide =
        YVQDecision()
            .withoutRowSaying(QStringLiteral("Please select an application to decide."))
            .asking(QStringLiteral("Are you sure to decide the application?"))
            .commentCaption(QStringLiteral("Approve Comments"))
            .commentTip(QStringLiteral("Input the comment of approve."))
            .commentMissing(QStringLiteral("Please input the comments of approve."))
            .onlyWhile({Submitted}, QStringLiteral("The application waits for no decision."))
            .shownIn<KitApproveAdd>();
    // Each decision works on its own copy of decide, so what is set for one cannot reach the
    // other. Approve sends approveFlag "true" and leads to 100003, reject sends "false" and leads
    // to 100004.
    const QList<YVQTransition> all = {
        submit,
        YVQDecision(decide)
            .named(QStringLiteral("APPROVE"), QStringLiteral("Approve"))
            .right(QStringLiteral("KIT_APPROVE_LIST_APPROVE"))
            .request({QStringLiteral("YVKitApproveAdd_Approve")})
            .flag(QStringLiteral("approveFlag"), QStringLiteral("true"))
            .leadsTo(QLatin1String(Approved))
            .commentStartingWith(QStringLiteral("Pass"))
            .saying(QStringLiteral("The application has been approved."))
            .transition(),
        YVQDecision(decide)
            .named(QStringLiteral("REJECT"), QStringLiteral("Reject"))
            .right(QStringLiteral("KIT_APPROVE_LIST_REJECT"))
            .request({QStringLiteral("YVKitApproveAdd_Reject")})
            .flag(QStringLiteral("approveFlag"), QStringLiteral("false"))
            .leadsTo(QLatin1String(Rejected))
            .commentStartingWith(QStringLiteral("Fail"))
            .saying(QStringLiteral("The application has been rejected."))
            .transition()};
    // The result follows the order of the list above, not the order of the names in commands.
    for (const YVQTransition &t : all) {
        if (commands.contains(t.name))
            w.transitions.append(t);
    }
    return w;
}

// Describes the application list for both windows. They share the record, key and columns; the
// window name decides the rights and whether editing and deleting are set up at all.
YVQRecordFamily KitApproval::listFamily(const QString &window, const QString &listGet)
{
    YVQRecordFamily f;
    f.module = kKitModule;
    f.rightsWindow = window;
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new KitApply;
    };
    f.keyProperty = QStringLiteral("applyNo");
    f.columns = {YVQColumnSpec("applyCd", "Code").wide(120),
                 YVQColumnSpec("applyName", "Application").wide(200),
                 YVQColumnSpec("applyStatName", "Status").wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH")};
    f.listGet = {listGet, QStringLiteral("kitApplyList")};
    // Any window other than KIT_APPLY stops here, with refresh as its whole toolbar and no delete
    // request, dialog or locks. Settings meant for both windows must go above this line.
    if (window != QLatin1String("KIT_APPLY"))
        return f;
    // The applicant changes and deletes an application only before anybody decides on it.
    f.toolbar = {QStringLiteral("YVQSYSACTION_EDIT"), QStringLiteral("YVQSYSACTION_DEL"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH")};
    f.listDelete = {QStringLiteral("YVKitApplyList_Delete")};
    f.selectToEdit = QStringLiteral("Please select an application to edit.");
    f.selectToDelete = QStringLiteral("Please select an application to delete.");
    f.deleteQuestion = QStringLiteral("Delete the application?");
    f.deleted = QStringLiteral("The application has been deleted.");
    // The form description is built when a dialog is opened. The lambda captures nothing, so it
    // stays valid however long the family is kept.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVQRecordDialog(owner, owner, mode, key, formFamily());
    };
    // Edit names the statuses that refuse it, delete the ones that allow it, so a new status code
    // has to be considered in both. The guarded request must be the same name that formFamily uses
    // for dialogEdit.
    f.locks = {
        YVQLock::on(QStringLiteral("YVQSYSACTION_EDIT"))
            .refusedIn({Submitted}, QStringLiteral("The application has been submitted, it cannot be edited."))
            .refusedIn({Approved}, QStringLiteral("The application has been approved, it cannot be edited."))
            .guarding({QStringLiteral("YVKitApplyAdd_Edit")}),
        YVQLock::on(QStringLiteral("YVQSYSACTION_DEL"))
            .onlyWhile({New, Rejected}, QStringLiteral("Only a new or rejected application can be deleted."))};
    return f;
}

// Describes the form for an existing application. It has no add request or add title, in line with
// the list's toolbar, which offers no add.
YVQRecordFamily KitApproval::formFamily()
{
    YVQRecordFamily f;
    f.module = kKitModule;
    f.record = [] {
        return new KitApply;
    };
    f.keyProperty = QStringLiteral("applyNo");
    f.options = YVQRecordFamily::EditSendsKey;
    f.dialogGet = {QStringLiteral("YVKitApplyAdd_Get"), QStringLiteral("kitApplyList")};
    f.dialogEdit = {QStringLiteral("YVKitApplyAdd_Edit")};
    f.editTitle = QStringLiteral("Edit Application");
    f.edited = QStringLiteral("The application has been edited.");
    f.inputs = {YVQFieldSpec::line("applyName", "Application").at(0, 0).required()};
    return f;
}

// Describes the lines of one application. The window decides the rights and also which statuses
// leave the lines open; any name other than KIT_APPROVE is treated as the applicant's.
YVQRecordFamily KitApproval::lineFamily(const QString &window)
{
    const bool approving = window == QLatin1String("KIT_APPROVE");
    YVQRecordFamily f;
    f.module = kKitModule;
    f.rightsWindow = window;
    f.rightsPane = QStringLiteral("LINELIST");
    f.record = [] {
        return new KitApplyLine;
    };
    f.keyProperty = QStringLiteral("lineNo");
    f.columns = {YVQColumnSpec("lineName", "Line").wide(200)};
    // There is no applyNo to ask with until a row is selected in the application list. This name
    // and applyStatCd below must match the keys that KitApprovalWin passes to follow.
    f.upstreamParams = {QStringLiteral("applyNo")};
    // The application's status locks its lines; it is not sent with the list's request.
    f.contextParams = {QStringLiteral("applyStatCd")};
    f.options = YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    f.listGet = {QStringLiteral("YVKitApplyLineList_GetList"), QStringLiteral("kitApplyLineList")};
    f.listDelete = {QStringLiteral("YVKitApplyLineList_Delete")};
    f.selectToEdit = QStringLiteral("Please select a line.");
    f.selectToDelete = QStringLiteral("Please select a line to delete.");
    f.deleteQuestion = QStringLiteral("Delete the line?");
    f.deleted = QStringLiteral("The line has been deleted.");
    // A new line goes to the application the list shows.
    f.dialogContext = {{QStringLiteral("applyNo"), YVQValueSpec::listValue(QStringLiteral("applyNo"))}};
    // The context brings the application's number to the form. If application 7 is selected,
    // follow gives the list applyNo 7, dialogContext copies it into the context, and addParams in
    // lineForm puts it into the add request.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &context) {
        return new YVQRecordDialog(owner, owner, mode, key, lineForm(), context);
    };
    // The applicant changes the lines before the decision, the approver while deciding.
    const QStringList open = approving ? QStringList{Submitted} : QStringList{New, Rejected};
    const QString locked = approving ? QStringLiteral("Only the lines of a submitted application can change here.")
                                     : QStringLiteral("The lines of a submitted or approved application cannot change.");
    // The status is taken from the list's context, because it belongs to the application and not
    // to the single line.
    const auto lock = [&](const char *action) {
        return YVQLock::on(QLatin1String(action)).statusOfList(QStringLiteral("applyStatCd"));
    };
    // Only adding needs the check for an applyNo, since editing and deleting start from a line
    // that already belongs to an application. The guarded names must match dialogAdd and
    // dialogEdit in lineForm.
    f.locks = {lock("YVQSYSACTION_ADD")
                   .needs(QStringLiteral("applyNo"), QStringLiteral("Please select an application first."))
                   .onlyWhile(open, locked)
                   .guarding({QStringLiteral("YVKitApplyLineAdd_Add")}),
               lock("YVQSYSACTION_EDIT").onlyWhile(open, locked).guarding({QStringLiteral("YVKitApplyLineAdd_Edit")}),
               lock("YVQSYSACTION_DEL").onlyWhile(open, locked)};
    return f;
}

// Serves both adding and editing a line. The applyNo goes along only through addParams, so a
// dialog opened for adding needs it in its context.
YVQRecordFamily KitApproval::lineForm()
{
    YVQRecordFamily f;
    f.module = kKitModule;
    f.record = [] {
        return new KitApplyLine;
    };
    f.keyProperty = QStringLiteral("lineNo");
    f.options = YVQRecordFamily::EditSendsKey;
    f.dialogGet = {QStringLiteral("YVKitApplyLineAdd_Get"), QStringLiteral("kitApplyLineList")};
    f.dialogAdd = {QStringLiteral("YVKitApplyLineAdd_Add"), QStringLiteral("kitApplyLine")};
    f.dialogEdit = {QStringLiteral("YVKitApplyLineAdd_Edit")};
    f.addTitle = QStringLiteral("Add Line");
    f.editTitle = QStringLiteral("Edit Line");
    f.added = QStringLiteral("The line has been added.");
    f.edited = QStringLiteral("The line has been edited.");
    f.inputs = {YVQFieldSpec::line("lineName", "Line").at(0, 0).required()};
    f.addParams = {{QStringLiteral("applyNo"), YVQValueSpec::context(QStringLiteral("applyNo"))}};
    return f;
}

// The class's meta-object is passed explicitly because a virtual metaObject call made while the
// base class is being constructed would not reach this class yet.
KitApplyList::KitApplyList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(
          staticMetaObject, QStringLiteral("applications"), owner, parent,
          KitApproval::listFamily(QStringLiteral("KIT_APPLY"), QStringLiteral("YVKitApplyList_GetList")),
          KitApproval::workflow({QStringLiteral("SUBMIT")}))
{
    setObjectName(QStringLiteral("kitApplyList"));
}

// Shows the same kind of record as KitApplyList, but with its own list request, rights window and
// transitions.
KitApproveList::KitApproveList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(
          staticMetaObject, QStringLiteral("inbox"), owner, parent,
          KitApproval::listFamily(QStringLiteral("KIT_APPROVE"), QStringLiteral("YVKitApproveList_GetList")),
          KitApproval::workflow({QStringLiteral("APPROVE"), QStringLiteral("REJECT")}))
{
    setObjectName(QStringLiteral("kitApproveList"));
}

// The caller chooses the window name, and with it the statuses in which the lines can change.
KitApplyLineList::KitApplyLineList(YVQAppWinBase *owner, QWidget *parent, const QString &window)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("lines"), owner, parent,
                        KitApproval::lineFamily(window))
{
    setObjectName(QStringLiteral("kitApplyLineList"));
}

// The dialog for both decisions, named by shownIn in workflow; the transition passed in tells
// which one it is. It passes the base dialog's update signal on under its own name.
KitApproveAdd::KitApproveAdd(YVQAppWinBase *owner, QWidget *parent, const YVQTransition &transition,
                             const QString &key, const QString &workItem)
    : YVQTransitionDialog(staticMetaObject, owner, parent, transition, key, workItem)
{
    connect(this, &YVQRecordDialog::updatedSignal, this, [this] { emit kitApproveUpdateSignal(); });
}

// The rights window is fixed here, so the history uses KIT_APPLY in the approver's window as well.
KitApplyHistory::KitApplyHistory(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowHistory(
          staticMetaObject, QStringLiteral("applyNo"), owner, parent,
          YVQWorkflowHistory::family(
              kKitModule,
              {QStringLiteral("YVKitApplyHistory_GetList"), QStringLiteral("bpmBizApplyHistDetailList")},
              [] { return new KitApplyStep; }, QStringLiteral("KIT_APPLY"), QStringLiteral("APPROVEHISTORY")))
{
    setObjectName(QStringLiteral("kitApplyHistory"));
}

// The inbox flag picks the list class, the window name for the lines and the name of the main
// window. These must agree, as the rights and locks depend on the same names.
KitApprovalWin::KitApprovalWin(bool inbox)
    : YVQAppMainWin(nullptr, Qt::WindowFlags())
{
    // The cast gives both branches a common type, because pointers to two sibling classes do not
    // convert to each other.
    YVQWorkflowList *list =
        inbox ? static_cast<YVQWorkflowList *>(new KitApproveList(this, this)) : new KitApplyList(this, this);
    auto *history = new KitApplyHistory(this, this);
    auto *lines = new KitApplyLineList(this, this, inbox ? QStringLiteral("KIT_APPROVE") : QStringLiteral("KIT_APPLY"));
    addAppWidget(QStringLiteral("Applications"), YVQAppMainWinRightTop, list);
    addAppWidget(QStringLiteral("Approval History"), YVQAppMainWinRightBottom, history);
    addAppWidget(QStringLiteral("Lines"), YVQAppMainWinRightBottom, lines);
    connect(list, &YVQRecordListPane::selectedItemChangedSignal, history, &YVQWorkflowHistory::changeByKey);
    // The history needs only the key, but the lines need the status too, so they listen to the
    // whole row. With applyStatCd 100002 the lines are open in the approver's window and locked in
    // the applicant's.
    connect(list, &YVQRecordListPane::rowSelected, lines, [lines](const QVariantMap &row) {
        lines->follow({{QStringLiteral("applyNo"), row.value(QStringLiteral("applyNo"))},
                       {QStringLiteral("applyStatCd"), row.value(QStringLiteral("applyStatCd"))}});
    });
    setMainWinName(inbox ? QStringLiteral("KIT_APPROVE") : QStringLiteral("KIT_APPLY"));
}

namespace {
// Constructed during static initialization and not used by name afterwards. It takes functions, so
// the descriptions are built when these are called. The arguments must match those in the
// KitApplyList constructor.
const YVQWorkflowJoin<KitApplyList> joinApplications(
    [] { return KitApproval::listFamily(QStringLiteral("KIT_APPLY"), QStringLiteral("YVKitApplyList_GetList")); },
    [] { return KitApproval::workflow({QStringLiteral("SUBMIT")}); });
const YVQWorkflowJoin<KitApproveList> joinInbox(
    [] { return KitApproval::listFamily(QStringLiteral("KIT_APPROVE"), QStringLiteral("YVKitApproveList_GetList")); },
    [] { return KitApproval::workflow({QStringLiteral("APPROVE"), QStringLiteral("REJECT")}); });
// KitApplyLineList is joined twice because lineFamily gives different rights and locks for each
// window.
const YVQFamilyJoin<KitApplyLineList> joinApplyLines([] { return KitApproval::lineFamily(QStringLiteral("KIT_APPLY")); });
const YVQFamilyJoin<KitApplyLineList> joinApproveLines([] { return KitApproval::lineFamily(QStringLiteral("KIT_APPROVE")); },
                                                       QStringLiteral("approval"));
} // namespace
