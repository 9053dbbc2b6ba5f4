#include "YVKitApproval.h"

namespace {
const QString kKitModule = QStringLiteral("kit");
} // namespace

YVQWorkflow KitApproval::workflow(const QStringList &commands)
{
    YVQWorkflow w;
    w.module = kKitModule;
    w.keyProperty = QStringLiteral("applyNo");
    w.statusProperty = QStringLiteral("applyStatCd");
    w.statuses = {{"100001", "New", QColor(255, 255, 255)},
                  {"100002", "Submitted", QColor(255, 255, 171)},
                  {"100003", "Approved", QColor(204, 255, 204), false},
                  {"100004", "Rejected", QColor(255, 204, 204)}};

    YVQTransition submit;
    submit.name = QStringLiteral("SUBMIT");
    submit.text = QStringLiteral("Submit");
    submit.right = QStringLiteral("KIT_APPLY_LIST_SUBMIT");
    submit.from = {QStringLiteral("100001"), QStringLiteral("100004")};
    submit.to = QStringLiteral("100002");
    submit.selectFirst = QStringLiteral("Please select an application.");
    submit.request = {QStringLiteral("YVKitApplyList_Submit")};
    // The unit chosen upstream of the list goes along.
    submit.listParams = {{QStringLiteral("submitDept"), QStringLiteral("chosenDept")}};
    submit.question = QStringLiteral("Submit the application?");
    submit.done = QStringLiteral("The application has been submitted.");

    // Approve and reject differ in their flag, their first comment and what they say.
    const auto decide = [](const char *name, const char *flag, const char *initial, const char *to,
                           const char *done) {
        YVQTransition t;
        t.name = QLatin1String(name);
        t.text = t.name.left(1) + t.name.mid(1).toLower();
        t.right = QStringLiteral("KIT_APPROVE_LIST_") + QLatin1String(name);
        t.from = {QStringLiteral("100002")};
        t.to = QLatin1String(to);
        t.selectFirst = QStringLiteral("Please select an application to decide.");
        t.request = {QStringLiteral("YVKitApproveAdd_") + t.text};
        t.params = {{QStringLiteral("approveFlag"), QLatin1String(flag)}};
        t.workItemParam = QStringLiteral("workItemId");
        t.question = QStringLiteral("Are you sure to decide the application?");
        t.done = QLatin1String(done);
        t.input = YVQTransition::Comment;
        t.comment.caption = QStringLiteral("Approve Comments");
        t.comment.initial = QLatin1String(initial);
        t.comment.statusTip = QStringLiteral("Input the comment of approve.");
        t.comment.missing = QStringLiteral("Please input the comments of approve.");
        t.comment.title = t.text;
        return t;
    };
    const QList<YVQTransition> all = {
        submit, decide("APPROVE", "true", "Pass", "100003", "The application has been approved."),
        decide("REJECT", "false", "Fail", "100004", "The application has been rejected.")};
    for (const YVQTransition &t : all) {
        if (commands.contains(t.name))
            w.transitions.append(t);
    }
    return w;
}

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
    return f;
}

KitApplyList::KitApplyList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(
          QStringLiteral("applications"), owner, parent,
          KitApproval::listFamily(QStringLiteral("KIT_APPLY"), QStringLiteral("YVKitApplyList_GetList")),
          KitApproval::workflow({QStringLiteral("SUBMIT")}))
{
    setObjectName(QStringLiteral("kitApplyList"));
}

KitApproveList::KitApproveList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(
          QStringLiteral("inbox"), owner, parent,
          KitApproval::listFamily(QStringLiteral("KIT_APPROVE"), QStringLiteral("YVKitApproveList_GetList")),
          KitApproval::workflow({QStringLiteral("APPROVE"), QStringLiteral("REJECT")}))
{
    setObjectName(QStringLiteral("kitApproveList"));
}

KitApplyHistory::KitApplyHistory(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowHistory(
          QStringLiteral("applyNo"), owner, parent,
          YVQWorkflowHistory::family(
              kKitModule,
              {QStringLiteral("YVKitApplyHistory_GetList"), QStringLiteral("bpmBizApplyHistDetailList")},
              [] { return new KitApplyStep; }, QStringLiteral("KIT_APPLY"), QStringLiteral("APPROVEHISTORY")))
{
    setObjectName(QStringLiteral("kitApplyHistory"));
}

KitApprovalWin::KitApprovalWin(bool inbox)
    : YVQAppMainWin(nullptr, Qt::WindowFlags())
{
    YVQWorkflowList *list =
        inbox ? static_cast<YVQWorkflowList *>(new KitApproveList(this, this)) : new KitApplyList(this, this);
    auto *history = new KitApplyHistory(this, this);
    addAppWidget(QStringLiteral("Applications"), YVQAppMainWinRightTop, list);
    addAppWidget(QStringLiteral("Approval History"), YVQAppMainWinRightBottom, history);
    connect(list, &YVQRecordListPane::selectedItemChangedSignal, history, &YVQWorkflowHistory::changeByKey);
    setMainWinName(inbox ? QStringLiteral("KIT_APPROVE") : QStringLiteral("KIT_APPLY"));
}
