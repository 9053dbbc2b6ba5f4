/*
 * Describes the crew applications as data: each function fills a new description and returns it by
 * value, and the generic lists, panes and dialogs act on it. The key "psnApplyNo" ties list, card,
 * form and workflow together, and the code in "applyStatusCd" decides what may be done. Submitted
 * and Approved are closed in two places, by the workflow's refusals for submitting and by the
 * application list's locks for editing and deleting, so a change to the life cycle has to touch
 * both. No state is kept between calls, and many names are matched as plain text across these
 * functions.
 */
#include "YVPsnApplyFamily.h"

#include "YVPsnApplyAdd.h"
#include "YVPsnApproveMsgEdit.h"
#include "YVPsnSelectWin.h"
#include "YVQRecordFamily.h"

#include "YVQDecision.h"
#include "YVQRecordDialog.h"
#include "YVQWorkflowHistory.h"

#include "BpmBizApplyHistDetail.h"
#include "PsnApplyApprove.h"
#include "PsnApplyInfo.h"
#include "PsnApplyType.h"

// These point to literals and are compared by their text, never by address, which is why each use
// wraps them in QLatin1String. The codes have to equal the ones the server puts in
// "applyStatusCd".
const char *const YVPsnApplyFamily::New = "010001";
const char *const YVPsnApplyFamily::Submitted = "020001";
const char *const YVPsnApplyFamily::Approved = "030001";
const char *const YVPsnApplyFamily::Rejected = "040001";

namespace {

const QString kModule = QStringLiteral("psn");

// The comment dialog's texts, shown in its own context, and the inbox's commands.
[[maybe_unused]] const char *const kDialogTexts[] = {
    QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve"),
    QT_TRANSLATE_NOOP("YVQTransitionDialog", "Reject"),
    QT_TRANSLATE_NOOP("YVQTransitionDialog", "Are you sure to approve a piece of psn application?"),
    QT_TRANSLATE_NOOP("YVQTransitionDialog", "Are you sure to reject a piece of psn application?"),
    QT_TRANSLATE_NOOP("YVQTransitionDialog", "A  psn  has been approved successfully."),
    QT_TRANSLATE_NOOP("YVQTransitionDialog", "A psn apply has been rejected."),
    QT_TRANSLATE_NOOP("YVPsnApproveList", "Approved"),
    QT_TRANSLATE_NOOP("YVPsnApproveList", "Rejected")};

// The columns both lists show, with their widths; their titles are the application list's texts.
QList<YVQColumnSpec> columns(int dateWidth, int contentWidth)
{
    // Only the date and content widths vary; the other three columns are fixed at 100 each.
    // applyList() passes 100 and 160, which makes 560 in all, and approveList() passes 120 and
    // 100, which makes 520.
    return {
        YVQColumnSpec(QStringLiteral("empName"), QT_TRANSLATE_NOOP("YVPsnApplyList", "Applicant")).wide(100),
        YVQColumnSpec(QStringLiteral("applyTypeName"), QT_TRANSLATE_NOOP("YVPsnApplyList", "Apply Type"))
            .wide(100),
        YVQColumnSpec(QStringLiteral("psnApplyDate"), QT_TRANSLATE_NOOP("YVPsnApplyList", "Apply Date"))
            .wide(dateWidth),
        YVQColumnSpec(QStringLiteral("psnApplyContent"), QT_TRANSLATE_NOOP("YVPsnApplyList", "Apply Context"))
            .wide(contentWidth),
        YVQColumnSpec(QStringLiteral("applyStatusName"), QT_TRANSLATE_NOOP("YVPsnApplyList", "Apply Status"))
            .wide(100)};
}

} // namespace

// Builds all the transitions first and then keeps the ones named in commands. Names are compared
// exactly, case included, so "submit" would not find "SUBMIT". A name that matches nothing is
// dropped silently, and an empty list gives a workflow with statuses but no commands.
YVQWorkflow YVPsnApplyFamily::workflow(const QStringList &commands)
{
    YVQWorkflow w;
    w.module = kModule;
    w.keyProperty = QStringLiteral("psnApplyNo");
    w.statusProperty = QStringLiteral("applyStatusCd");
    // Each entry joins a status code to its text and colour: white, pale yellow, pale green and
    // pale red. Only Approved gives the fourth value; the other three leave it at its default.
    w.statuses = {
        {QLatin1String(New), QT_TRANSLATE_NOOP("YVPsnApplyList", "New"), QColor(255, 255, 255)},
        {QLatin1String(Submitted), QT_TRANSLATE_NOOP("YVPsnApplyList", "Submitted"), QColor(255, 255, 171)},
        {QLatin1String(Approved), QT_TRANSLATE_NOOP("YVPsnApplyList", "Approved"), QColor(204, 255, 204),
         false},
        {QLatin1String(Rejected), QT_TRANSLATE_NOOP("YVPsnApplyList", "Rejected"), QColor(255, 204, 204)}};

    YVQTransition submit;
    // The name is the key that the command lists are matched against; the text below it is what
    // gets translated. YVPsnApplyList.cpp spells the name twice, so a rename must reach both
    // places.
    submit.name = QStringLiteral("SUBMIT");
    submit.text = QT_TRANSLATE_NOOP("YVPsnApplyList", "submit");
    submit.icon = QStringLiteral("submit.png");
    submit.right = QStringLiteral("PSN_APPLY_LIST_SUBMIT");
    // Any status but these two may be submitted (an empty one too).
    submit.refusedIn({QLatin1String(Submitted)}, QT_TRANSLATE_NOOP("YVPsnApplyList", "This application has been submitted."))
        .refusedIn({QLatin1String(Approved)},
                   QT_TRANSLATE_NOOP("YVPsnApplyList", "This application has been pass approve.Can not be submitted again."));
    // Once a row holds this status, the first refusal above and the edit and delete locks of
    // applyList() apply to it. For example, a rejected application "040001" passes both refusals
    // and goes to "020001"; a second submit is then refused.
    submit.to = QLatin1String(Submitted);
    submit.selectFirst =
        QT_TRANSLATE_NOOP("YVPsnApplyList", "Please select a piece of crew apply to submit.");
    submit.request = {QStringLiteral("YVPsnApplyList_SubmitApplyList")};
    // The unit chosen in the tree goes along.
    submit.listParams = {{QStringLiteral("deptNo"), QStringLiteral("deptNo")}};
    submit.question =
        QT_TRANSLATE_NOOP("YVPsnApplyList", "Are you sure to submit a piece of crew application? ");
    submit.done =
        QT_TRANSLATE_NOOP("YVPsnApplyList", "A piece of crew apply has been submitted successfully.");

    // Approve and reject differ in their flag, their request, the status they lead to, the question
    // and what they say when done. The comment starts empty, so a decision always carries what the
    // approver wrote, and the question names the decision being made.
    const YVQDecision decide =
        YVQDecision()
            .withoutRowSaying(QT_TRANSLATE_NOOP("YVPsnApproveList", "Please select a piece of crew apply to approve."))
            .commentCaption(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve Comments"))
            .commentTip(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Input the comment of approve."))
            .commentMissing(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Please input the comments of approve."))
            .commentTrimmed()
            .shownIn<YVPsnApproveMsgEdit>();
    // Each decision starts from its own copy of decide, so the flag, request or target set on one
    // cannot reach the other. Approving sends approveFlag "true" and leads to "030001"; rejecting
    // sends "false" and leads to "040001". The titles, questions and closing messages are plain
    // strings here and are marked for translation only in kDialogTexts. Qt finds a translation by
    // the exact source text, so a wording changed here, even by one of its double blanks, must be
    // changed there too.
    const QList<YVQTransition> all = {
        submit,
        YVQDecision(decide)
            .named(QStringLiteral("Approved"), QStringLiteral("Approved"))
            .right(QStringLiteral("PSN_APPROVE_LIST_APPROVED"))
            .icon(QStringLiteral("approved.png"))
            .request({QStringLiteral("YVPsnApproveMsgEdit_Approve")})
            .flag(QStringLiteral("approveFlag"), QStringLiteral("true"))
            .leadsTo(QLatin1String(Approved))
            .titled(QStringLiteral("Approve"))
            .asking(QStringLiteral("Are you sure to approve a piece of psn application?"))
            .saying(QStringLiteral("A  psn  has been approved successfully."))
            .transition(),
        YVQDecision(decide)
            .named(QStringLiteral("Rejected"), QStringLiteral("Rejected"))
            .right(QStringLiteral("PSN_APPROVE_LIST_REFUSED"))
            .icon(QStringLiteral("reject.png"))
            .request({QStringLiteral("YVPsnApproveMsgEdit_Reject")})
            .flag(QStringLiteral("approveFlag"), QStringLiteral("false"))
            .leadsTo(QLatin1String(Rejected))
            .titled(QStringLiteral("Reject"))
            .asking(QStringLiteral("Are you sure to reject a piece of psn application?"))
            .saying(QStringLiteral("A psn apply has been rejected."))
            .transition()};
    // The table's order wins over the caller's: {"Rejected", "Approved"} still gives Approved
    // first, and a name passed twice adds its transition once.
    for (const YVQTransition &t : all) {
        if (commands.contains(t.name))
            w.transitions.append(t);
    }
    return w;
}

YVQRecordFamily YVPsnApplyFamily::applyList()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.textContext = "YVPsnApplyList";
    f.rightsWindow = QStringLiteral("PSN_APPLY");
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new PsnApplyInfo;
    };
    f.keyProperty = QStringLiteral("psnApplyNo");
    // The columns show "applyStatusName", but the locks and the workflow's refusals go by the code
    // in "applyStatusCd", so the row needs the code as well as the name.
    f.bound = {QStringLiteral("applyStatusCd"), QStringLiteral("empNo"), QStringLiteral("empName")};
    f.columns = columns(100, 160);
    // Submitting is not listed here: it comes from the workflow that YVPsnApplyList passes along
    // with this family.
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // "deptNo" has two uses: it selects the rows here, and the submit transition takes it from the
    // list's parameters. Renaming it in one place only would break the other.
    f.upstreamParams = {QStringLiteral("deptNo"), QStringLiteral("queryType")};
    // The rows depend on the unit, which is unknown until the tree has chosen one, so nothing is
    // loaded at the start.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    f.listGet = {QStringLiteral("YVPsnApplyList_GetApplyList"), QStringLiteral("psnApplyInfoList")};
    f.listDelete = {QStringLiteral("YVPsnApplyList_DelApplyList")};
    f.deleteKeyParam = QStringLiteral("psnApplyNo");
    f.selectToEdit = QT_TRANSLATE_NOOP("YVPsnApplyList", "Please select a piece of crew apply to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVPsnApplyList", "Please select a piece of crew apply to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVPsnApplyList",
                                         "Are you sure to delete a piece of crew application? You'll delete "
                                         "crew detail application information if you are sure.");
    f.deleted = QT_TRANSLATE_NOOP("YVPsnApplyList", "A piece of crew apply has been deleted successfully.");
    // The owner is passed twice, as application window and as parent widget, so the dialog belongs
    // to the window that asked for it. Mode and key go through unchanged.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVPsnApplyAdd(owner, owner, mode, key);
    };
    // A submitted or approved application is neither edited nor deleted.
    f.locks = {YVQLock::on(QStringLiteral("YVQSYSACTION_EDIT"))
                   .refusedIn({QLatin1String(Submitted)},
                              QT_TRANSLATE_NOOP("YVPsnApplyList", "This application has been submitted and can not be edited."))
                   .refusedIn({QLatin1String(Approved)},
                              QT_TRANSLATE_NOOP("YVPsnApplyList", "This application has passed approval and can not be edited."))
                   .guarding({QStringLiteral("YVPsnApplyAdd_EditApply")}),
               YVQLock::on(QStringLiteral("YVQSYSACTION_DEL"))
                   .refusedIn({QLatin1String(Submitted)},
                              QT_TRANSLATE_NOOP("YVPsnApplyList", "This application has been submitted and can not be deleted."))
                   .refusedIn({QLatin1String(Approved)},
                              QT_TRANSLATE_NOOP("YVPsnApplyList", "This application has passed approval and can not be deleted."))};
    // New and Rejected appear in neither lock. A rejected application "040001" can therefore be
    // edited and submitted again, while at "020001" or "030001" both editing and deleting are
    // refused, each with its own message.
    return f;
}

// Unlike applyList(), this names no dialog, no delete request and no locks; approving and
// rejecting come from workflow(), when its caller asks for "Approved" and "Rejected".
YVQRecordFamily YVPsnApplyFamily::approveList()
{
    YVQRecordFamily f;
    f.module = kModule;
    // The columns' titles are the application list's.
    f.textContext = "YVPsnApplyList";
    f.rightsWindow = QStringLiteral("PSN_APPROVE");
    f.rightsPane = QStringLiteral("LIST");
    // The inbox has a record type of its own but shares columns() with the application list, so
    // PsnApplyApprove must offer the same five column properties as PsnApplyInfo, and the bound
    // ones too.
    f.record = [] {
        return new PsnApplyApprove;
    };
    f.keyProperty = QStringLiteral("psnApplyNo");
    f.bound = {QStringLiteral("applyStatusCd"), QStringLiteral("empNo"), QStringLiteral("empName")};
    f.columns = columns(120, 100);
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // The unit arrives as "stdNo" here but as "deptNo" in applyList(), and there is no
    // "queryType", so parameters meant for one list do not fit the other.
    f.upstreamParams = {QStringLiteral("stdNo")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    f.listGet = {QStringLiteral("YVPsnApproveList_GetApproveList"), QStringLiteral("psnApplyApproveList")};
    return f;
}

YVQRecordFamily YVPsnApplyFamily::applyDetail()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.textContext = "YVPsnApplyDetail";
    f.record = [] {
        return new PsnApplyInfo;
    };
    f.keyProperty = QStringLiteral("psnApplyNo");
    f.detailGet = {QStringLiteral("YVPsnApplyDetail_GetDetail"), QStringLiteral("psnApplyInfoList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVPsnApplyDetail", "Failed to get the crew sheet detail.");
    // The positions and spans repeat those of the inputs in applyForm(), so a field stands in the
    // same place on the card and in the form. Move a field in both.
    f.detailFields = {
        YVQFieldSpec::line(QStringLiteral("empName"), QT_TRANSLATE_NOOP("YVPsnApplyDetail", "Applicant"))
            .at(0, 0),
        YVQFieldSpec::line(QStringLiteral("applyTypeName"),
                           QT_TRANSLATE_NOOP("YVPsnApplyDetail", "Apply Type"))
            .at(0, 2),
        YVQFieldSpec::line(QStringLiteral("psnApplyDate"),
                           QT_TRANSLATE_NOOP("YVPsnApplyDetail", "Apply Date"))
            .at(1, 0),
        YVQFieldSpec::memo(QStringLiteral("psnApplyContent"),
                           QT_TRANSLATE_NOOP("YVPsnApplyDetail", "Apply Context"))
            .at(2, 0)
            .span(3),
        YVQFieldSpec::memo(QStringLiteral("psnApplyCause"),
                           QT_TRANSLATE_NOOP("YVPsnApplyDetail", "Apply Reason"))
            .at(3, 0)
            .span(3),
        YVQFieldSpec::memo(QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVPsnApplyDetail", "Remark"))
            .at(4, 0)
            .span(3)};
    f.detailMargin = 6;
    return f;
}

// Serves adding and editing alike: the texts and requests come in pairs, one for each mode, while
// the inputs and checks are shared.
YVQRecordFamily YVPsnApplyFamily::applyForm()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.textContext = "YVPsnApplyAdd";
    // The listed record, so an edit shows the applicant's name the server answers with it.
    f.record = [] {
        return new PsnApplyInfo;
    };
    f.keyProperty = QStringLiteral("psnApplyNo");
    // The application's number is not among the inputs, so an edit has to send it separately for
    // the server to know which application is meant.
    f.options = YVQRecordFamily::EditSendsKey;
    // The answer's list is called "psnApplyList" here but "psnApplyInfoList" for the list and the
    // card, although all three fill a PsnApplyInfo. The names follow the request and cannot be
    // swapped.
    f.dialogGet = {QStringLiteral("YVPsnApplyAdd_GetApplyInfo"), QStringLiteral("psnApplyList")};
    f.dialogAdd = {QStringLiteral("YVPsnApplyAdd_AddApply"), QStringLiteral("psnApply")};
    // The edit lock in applyList() guards this request by its name, so the two must be renamed
    // together.
    f.dialogEdit = {QStringLiteral("YVPsnApplyAdd_EditApply")};
    f.addTitle = QT_TRANSLATE_NOOP("YVPsnApplyAdd", "Add Crew Apply");
    f.editTitle = QT_TRANSLATE_NOOP("YVPsnApplyAdd", "Edit Crew Apply");
    f.added = QT_TRANSLATE_NOOP("YVPsnApplyAdd", "A piece of crew apply has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVPsnApplyAdd", "A piece of crew apply has been edit successfully.");
    // Applicant and type are shown by name but kept by number or code: the picker hands over
    // "empNo" along with "empName", and the combo pairs "applyTypeCd" with "applyTypeName". Names
    // alone would not tell two employees of the same name apart.
    f.inputs = {
        // The applicant comes only from "Select Person" (every employee shown), or from the record.
        YVQFieldSpec::picker(QStringLiteral("empName"), QT_TRANSLATE_NOOP("YVPsnApplyAdd", "Applicant"),
                             YVQFieldPicker::window([](YVQRecordDialog *dialog) -> YVQPickerWin * {
                                 return new YVPsnSelectWin(dialog, dialog, true);
                             })
                                 .showing(QStringLiteral("empName"))
                                 .handing(QStringLiteral("empNo"), QStringLiteral("empNo"))
                                 .button(QStringLiteral("pickApplicant")))
            .at(0, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVPsnApplyAdd", "Please select apply person.")),
        YVQFieldSpec::combo(QStringLiteral("applyTypeCd"), QT_TRANSLATE_NOOP("YVPsnApplyAdd", "Apply Type"))
            .at(0, 2)
            .required()
            .choices(
                YVQLookupSpec({QStringLiteral("YVPsnApplyAdd_GetType"), QStringLiteral("psnApplyTypeList")})
                    .of<PsnApplyType>(QStringLiteral("applyTypeCd"), QStringLiteral("applyTypeName"))),
        YVQFieldSpec::date(QStringLiteral("psnApplyDate"), QT_TRANSLATE_NOOP("YVPsnApplyAdd", "Apply Date"))
            .at(1, 0)
            .tip(QT_TRANSLATE_NOOP("YVPsnApplyAdd", "Please select date of the crew application."))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::memo(QStringLiteral("psnApplyContent"),
                           QT_TRANSLATE_NOOP("YVPsnApplyAdd", "Apply Context"))
            .at(2, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVPsnApplyAdd", "Please input apply context.")),
        YVQFieldSpec::memo(QStringLiteral("psnApplyCause"),
                           QT_TRANSLATE_NOOP("YVPsnApplyAdd", "Apply Reason"))
            .at(3, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVPsnApplyAdd", "Please input apply reason.")),
        YVQFieldSpec::memo(QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVPsnApplyAdd", "Remark"))
            .at(4, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVPsnApplyAdd", "Please input apply remark."))};
    // Only the applicant and the type are checked. A new application's date starts as today, and
    // the content, reason and remark may stay empty. The applicant is tested by the name shown,
    // which the picker sets in the same choice as the number.
    f.checks = {YVQCheckSpec::notEmpty(QStringLiteral("empName"),
                                       QT_TRANSLATE_NOOP("YVPsnApplyAdd", "Please select an applicant.")),
                YVQCheckSpec::notEmpty(QStringLiteral("applyTypeCd"),
                                       QT_TRANSLATE_NOOP("YVPsnApplyAdd", "Please select apply type"))};
    f.resetFocus = QStringLiteral("empName");
    f.dialogSize = QSize(500, 280);
    return f;
}

// The shared history supplies the rest of the family; this gives it the request, the record type
// and the two parts of its rights name, "PSN" and "APPROVEHISLIST". Neither part names a window,
// so the same rights hold wherever the history is shown.
YVQRecordFamily YVPsnApplyFamily::history()
{
    return YVQWorkflowHistory::family(
        kModule,
        {QStringLiteral("YVPsnApplyHisList_GetHisList"), QStringLiteral("bpmBizApplyHistDetailList")},
        [] { return new BpmBizApplyHistDetail; }, QStringLiteral("PSN"), QStringLiteral("APPROVEHISLIST"));
}
