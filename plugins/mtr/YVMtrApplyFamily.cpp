#include "YVMtrApplyFamily.h"

#include "YVMtrApplyAdd.h"
#include "YVMtrApplyDetailAdd.h"
#include "YVMtrCorpManualSubWin.h"

#include "YVQDecision.h"
#include "YVQDeptSelect.h"
#include "YVQPickerWin.h"
#include "YVQPickers.h"
#include "YVQRecordDialog.h"
#include "YVQWorkflowHistory.h"

#include <QLineEdit>

#include "BpmBizApplyHistDetail.h"
#include "CmnUnit.h"
#include "MtrApplySheet.h"
#include "MtrApsApprove.h"
#include "MtrFindApsDetailList.h"
#include "MtrFindApsInfo.h"
#include "MtrFindApsList.h"

const char *const YVMtrApplyFamily::New = "100001";
const char *const YVMtrApplyFamily::Submitted = "100002";
const char *const YVMtrApplyFamily::Approved = "100003";

namespace {

const QString kModule = QStringLiteral("mtr");

// The locks of a sheet's lines: greyed while the sheet's status does not let the window change
// them (the applicant's before submission, the approver's while submitted).
QList<YVQLock> lineLocks(bool approving)
{
    QList<YVQLock> locks;
    for (const char *action : {"YVQSYSACTION_ADD", "YVQSYSACTION_EDIT", "YVQSYSACTION_DEL"}) {
        YVQLock lock = YVQLock::on(QLatin1String(action)).statusOfList(QStringLiteral("apsStatCd")).greying();
        if (approving)
            lock.onlyWhile({QLatin1String(YVMtrApplyFamily::Submitted)}, QString());
        else
            lock.refusedIn({QLatin1String(YVMtrApplyFamily::Submitted), QLatin1String(YVMtrApplyFamily::Approved)},
                           QString());
        locks.append(lock);
    }
    locks[0].guarding({QStringLiteral("YVMtrApplyDetailAdd_AddApplyDetail")});
    locks[1].guarding({QStringLiteral("YVMtrApplyDetailAdd_EditApplyDetail")});
    return locks;
}

// What both lists of sheets share: the key, the status bound for the commands and the lines.
YVQRecordFamily sheetListBase(const QString &window)
{
    YVQRecordFamily f;
    f.module = kModule;
    f.rightsWindow = window;
    f.rightsPane = QStringLiteral("LIST");
    f.keyProperty = QStringLiteral("apsNo");
    f.bound = {QStringLiteral("apsStatCd")};
    f.upstreamParams = {QStringLiteral("stdNo")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

} // namespace

YVQWorkflow YVMtrApplyFamily::workflow(const QStringList &commands)
{
    YVQWorkflow w;
    w.module = kModule;
    w.keyProperty = QStringLiteral("apsNo");
    w.statusProperty = QStringLiteral("apsStatCd");
    w.statuses = {
        {QLatin1String(New), QT_TRANSLATE_NOOP("YVMtrApplyList", "New"), QColor(255, 255, 255)},
        {QLatin1String(Submitted), QT_TRANSLATE_NOOP("YVMtrApplyList", "Submitted"), QColor(255, 255, 171)},
        {QLatin1String(Approved), QT_TRANSLATE_NOOP("YVMtrApplyList", "Approved"), QColor(204, 255, 204),
         false}};

    YVQTransition submit;
    submit.name = QStringLiteral("SUBMIT");
    submit.text = QT_TRANSLATE_NOOP("YVMtrApplyList", "submit");
    submit.icon = QStringLiteral("submit.png");
    submit.right = QStringLiteral("MTR_APPLY_LIST_SUBMIT");
    submit.refusedIn({QLatin1String(Submitted)},
                     QT_TRANSLATE_NOOP("YVMtrApplyList", "This application has been submitted ,you can not submitted again."))
        .refusedIn({QLatin1String(Approved)},
                   QT_TRANSLATE_NOOP("YVMtrApplyList", "This application has been approved ,you can not submitted again."));
    submit.to = QLatin1String(Submitted);
    submit.selectFirst = QT_TRANSLATE_NOOP("YVMtrApplyList", "Please select a piece of mtr apply to submit.");
    submit.request = {QStringLiteral("YVMtrApplyList_SubmitApplyList")};
    submit.question =
        QT_TRANSLATE_NOOP("YVMtrApplyList", "Are you sure to submit a piece of mtr application? ");
    submit.done = QT_TRANSLATE_NOOP("YVMtrApplyList",
                                    "A piece of mtr. application detail has been submited successfully.");

    // Pass and refuse differ in their flag, request, status, first comment, title and what they
    // say.
    const YVQDecision decide =
        YVQDecision()
            .withoutRowSaying(QT_TRANSLATE_NOOP("YVMtrApproveList", "Please select a piece of mtr. application ."))
            .asking(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Are you sure to approve a piece of mtr application?"))
            .commentCaption(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve Comments"))
            .commentTip(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Please input the comment of approve."))
            .commentMissing(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Please input a approve remark."))
            .commentBytes(1024)
            // A comment of blanks alone says nothing; one with blanks around goes as typed.
            .commentTrimmed();
    const auto decision = [&decide](const char *name, const char *right, const char *text, const char *icon,
                                    const char *flag, const char *request, const char *to, const char *initial,
                                    const char *title, const char *done) {
        // Both decisions answer under the list key the approval service has always used.
        return YVQDecision(decide)
            .named(QLatin1String(name), QLatin1String(text))
            .right(QLatin1String(right))
            .icon(QLatin1String(icon))
            .request({QLatin1String(request), QStringLiteral("prtApproveSheet")})
            .flag(QStringLiteral("approveFlag"), QLatin1String(flag))
            .leadsTo(QLatin1String(to))
            .commentStartingWith(QLatin1String(initial))
            .titled(QLatin1String(title))
            .saying(QLatin1String(done))
            .transition();
    };
    const QList<YVQTransition> all = {
        submit,
        decision("PASS", "MTR_APPROVE_LIST_APPROVE", QT_TRANSLATE_NOOP("YVMtrApproveList", "ApprovePass"),
                 "approved.png", "true", "YVMtrApproveAdd_Approve", Approved,
                 QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve Pass"),
                 QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve"),
                 QT_TRANSLATE_NOOP("YVQTransitionDialog", "A  mrt  has been approved successfully.")),
        // A rejected sheet is new again: its applicant mends it and submits it once more.
        decision("REFUSE", "MTR_APPROVE_LIST_REJECT", QT_TRANSLATE_NOOP("YVMtrApproveList", "ApproveRefuse"),
                 "reject.png", "false", "YVMtrApproveAdd_Reject", New,
                 QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve Fail"),
                 QT_TRANSLATE_NOOP("YVQTransitionDialog", "Reject"),
                 QT_TRANSLATE_NOOP("YVQTransitionDialog", "A mrt has been rejected successfully."))};
    for (const YVQTransition &t : all) {
        if (commands.contains(t.name))
            w.transitions.append(t);
    }
    return w;
}

YVQRecordFamily YVMtrApplyFamily::applyList()
{
    YVQRecordFamily f = sheetListBase(QStringLiteral("MTR_APPLY"));
    f.textContext = "YVMtrApplyList";
    f.record = [] {
        return new MtrFindApsList;
    };
    f.columns = {
        YVQColumnSpec("apsCd", QT_TRANSLATE_NOOP("YVMtrApplyList", "Aps. Code")).wide(250),
        YVQColumnSpec("applier", QT_TRANSLATE_NOOP("YVMtrApplyList", "Applicant")).wide(100),
        YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVMtrApplyList", "Apply Department Name")).wide(120),
        YVQColumnSpec("applyDate", QT_TRANSLATE_NOOP("YVMtrApplyList", "Apply Date")).wide(100),
        YVQColumnSpec("wantedDate", QT_TRANSLATE_NOOP("YVMtrApplyList", "Wanted Date")).wide(100),
        YVQColumnSpec("wantedAddr", QT_TRANSLATE_NOOP("YVMtrApplyList", "Wanted Address")).wide(160),
        YVQColumnSpec("apsStatName", QT_TRANSLATE_NOOP("YVMtrApplyList", "Aps. Status")).wide(100)};
    // The include-children flag of the tree travels as "optType".
    f.upstreamParams = {QStringLiteral("stdNo"), QStringLiteral("optType")};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),
                 QStringLiteral("COPY"),
                 QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVMtrApplyList_GetApplyList"), QStringLiteral("mtrFindApsListList")};
    f.listDelete = {QStringLiteral("YVMtrApplyList_DelApplyList")};
    f.deleteKeyParam = QStringLiteral("apsNo");
    f.selectToEdit =
        QT_TRANSLATE_NOOP("YVMtrApplyList", "Please select a piece of mtr. application to edit.");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVMtrApplyList", "Please select a piece of mtr. application to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVMtrApplyList", "Are you sure to delete a piece of mtr. application? "
                                            "You'll delete mtr. detail application information if "
                                            "you are sure.");
    f.deleted = QT_TRANSLATE_NOOP("YVMtrApplyList",
                                  "A piece of mtr. application detail has been deleted successfully.");
    // Submitted and approved sheets are neither edited nor deleted, only copied.
    f.locks = {
        YVQLock::on(QStringLiteral("YVQSYSACTION_EDIT"))
            .withoutRow(QT_TRANSLATE_NOOP("YVMtrApplyList", "Please select a piece of mtr. application to edit."),
                        QT_TRANSLATE_NOOP("YVMtrApplyList",
                                          "Please select a piece of mtr. application to edit,or you won't edit"))
            .refusedIn({QLatin1String(Submitted)},
                       QT_TRANSLATE_NOOP("YVMtrApplyList", "This application has been submitted ,you can not edit again."))
            .refusedIn({QLatin1String(Approved)},
                       QT_TRANSLATE_NOOP("YVMtrApplyList", "This application has been approved ,you can not edit again."))
            .guarding({QStringLiteral("YVMtrApplyAdd_EditApply")}),
        YVQLock::on(QStringLiteral("YVQSYSACTION_DEL"))
            .withoutRow(QT_TRANSLATE_NOOP("YVMtrApplyList", "Please select a piece of mtr. application to delete."),
                        QT_TRANSLATE_NOOP("YVMtrApplyList",
                                          "Please select a piece of mtr. application to delete,or you won't delete"))
            .refusedIn({QLatin1String(Submitted)},
                       QT_TRANSLATE_NOOP("YVMtrApplyList", "This application has been submitted ,you can not delete ."),
                       QT_TRANSLATE_NOOP("YVMtrApplyList", "This application has been submitted ,you can not delete."))
            .refusedIn({QLatin1String(Approved)},
                       QT_TRANSLATE_NOOP("YVMtrApplyList", "This application has been approved ,you can not delete.")),
        YVQLock::on(QStringLiteral("COPY"))
            .withoutRow(QT_TRANSLATE_NOOP("YVMtrApplyList", "Please select a piece of mtr. application to copy."),
                        QT_TRANSLATE_NOOP("YVMtrApplyList",
                                          "Please select a piece of mtr. application to copy,or you won't copy"))};
    return f;
}

YVQRecordFamily YVMtrApplyFamily::approveList()
{
    YVQRecordFamily f = sheetListBase(QStringLiteral("MTR_APPROVE"));
    f.textContext = "YVMtrApproveList";
    f.record = [] {
        return new MtrApsApprove;
    };
    f.columns = {
        YVQColumnSpec("apsCd", QT_TRANSLATE_NOOP("YVMtrApproveList", "Aps. Code")).wide(250),
        YVQColumnSpec("applier", QT_TRANSLATE_NOOP("YVMtrApproveList", "Applicant")).wide(100),
        YVQColumnSpec("applyDepartName", QT_TRANSLATE_NOOP("YVMtrApproveList", "Apply Department Name"))
            .wide(120),
        YVQColumnSpec("applyDate", QT_TRANSLATE_NOOP("YVMtrApproveList", "Apply Date")).wide(100),
        YVQColumnSpec("wantedDate", QT_TRANSLATE_NOOP("YVMtrApproveList", "Wanted Date")).wide(100),
        YVQColumnSpec("wantedAddr", QT_TRANSLATE_NOOP("YVMtrApproveList", "Wanted Address")).wide(160),
        YVQColumnSpec("apsStatName", QT_TRANSLATE_NOOP("YVMtrApproveList", "Aps. Status")).wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_EDIT"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVMtrApproveList_GetApplyList"), QStringLiteral("mtrApsApproveList")};
    f.selectToEdit =
        QT_TRANSLATE_NOOP("YVMtrApproveList", "Please select a piece of mtr. application to edit.");
    // The approver mends what was asked for; the sheet's own status (submitted) keeps who asked,
    // when and for which department as they are.
    f.dialogContext = {{QStringLiteral("stdNo"), YVQValueSpec::listValue(QStringLiteral("stdNo"))},
                       {QStringLiteral("apsStatCd"), YVQValueSpec::row(QStringLiteral("apsStatCd"))}};
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key,
                  const QMap<QString, QString> &context) -> YVQRecordDialog * {
        return mode == YVQRecordDialog::EditMode ? new YVMtrApplyAdd(owner, owner, mode, key, context) : nullptr;
    };
    return f;
}

namespace {
// Both forms of a sheet's header; they differ in their requests, titles and the order of checks.
YVQRecordFamily headerForm()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.textContext = "YVMtrApplyAdd";
    f.record = [] {
        return new MtrApplySheet;
    };
    f.keyProperty = QStringLiteral("apsNo");
    f.options = YVQRecordFamily::EditSendsKey;
    f.dialogGet = {QStringLiteral("YVMtrApplyAdd_GetApplyInfo"), QStringLiteral("mtrApplySheetList")};
    const QString line100 = QStringLiteral("^.{0,100}$");
    f.inputs = {
        YVQFieldSpec::line("apsCd", QT_TRANSLATE_NOOP("YVMtrApplyAdd", "Aps. Code"))
            .at(0, 0)
            .span(3)
            .bytes(100)
            .matching(line100)
            .tip(QT_TRANSLATE_NOOP("YVMtrApplyAdd", "Please input aps. code of the material application."))
            .defaultsTo(YVQValueSpec::documentNumber(QStringLiteral("M-APS-"), {QStringLiteral("deptPart")})),
        YVQFieldSpec::line("applier", QT_TRANSLATE_NOOP("YVMtrApplyAdd", "Applicant"))
            .at(0, 4)
            .span(3)
            .required()
            .bytes(100)
            .matching(line100)
            .tip(QT_TRANSLATE_NOOP("YVMtrApplyAdd", "Please input applicant of the material applicant."))
            .defaultsTo(YVQValueSpec::context(QStringLiteral("employeeName"))),
        // The department field (YVQDeptSelect), made by the dialog.
        YVQFieldSpec::department("applyDepart", QT_TRANSLATE_NOOP("YVMtrApplyAdd", "Apply Department"))
            .at(1, 0)
            .span(3)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVMtrApplyAdd", "Please select department of the material application."))
            .defaultsTo(YVQValueSpec::context(QStringLiteral("stdNo"))),
        YVQFieldSpec::date("applyDate", QT_TRANSLATE_NOOP("YVMtrApplyAdd", "Apply Date"))
            .at(1, 4)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVMtrApplyAdd", "Please select date of the material application."))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::date("wantedDate", QT_TRANSLATE_NOOP("YVMtrApplyAdd", "Wanted Date"))
            .at(2, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVMtrApplyAdd", "Please select wanted date of the material application."))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::line("wantedAddr", QT_TRANSLATE_NOOP("YVMtrApplyAdd", "Wanted Place"))
            .at(2, 4)
            .span(3)
            .bytes(1024)
            .matching(QStringLiteral("^.{0,1024}$"))
            .tip(
                QT_TRANSLATE_NOOP("YVMtrApplyAdd", "Please input wanted place of the material application.")),
        YVQFieldSpec::memo("apsReason", QT_TRANSLATE_NOOP("YVMtrApplyAdd", "Apply Reason"))
            .at(3, 0)
            .span(7)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVMtrApplyAdd", "Please input apply reason of the material.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVMtrApplyAdd", "Remark"))
            .at(4, 0)
            .span(7)
            .tip(QT_TRANSLATE_NOOP("YVMtrApplyAdd", "Please input apply remark of the material."))};
    // Wide enough for a whole proposed code and a department name.
    f.dialogSize = QSize(700, 360);
    return f;
}

YVQCheckSpec departmentCheck()
{
    return YVQCheckSpec::notEmpty("applyDepart",
                                  QT_TRANSLATE_NOOP("YVMtrApplyAdd", "Please select a department."))
        .detailed(QT_TRANSLATE_NOOP("YVMtrApplyAdd", "Department can not be null"));
}

YVQCheckSpec applicantCheck()
{
    return YVQCheckSpec::notEmpty("applier", QT_TRANSLATE_NOOP("YVMtrApplyAdd", "Please input applicant."))
        .detailed(QT_TRANSLATE_NOOP("YVMtrApplyAdd",
                                    "An applicant can't be null,length limited in 100 characters."));
}

// Equal dates pass; the wanted date may not come before the application's.
YVQCheckSpec datesCheck()
{
    return YVQCheckSpec::notAfter(
        "applyDate", "wantedDate",
        QT_TRANSLATE_NOOP("YVMtrApplyAdd", "Please ensure wanted date not earlier than apply date."));
}
} // namespace

YVQRecordFamily YVMtrApplyFamily::sheetForm()
{
    YVQRecordFamily f = headerForm();
    f.checks = {departmentCheck(), applicantCheck(), datesCheck()};
    f.dialogAdd = {QStringLiteral("YVMtrApplyAdd_AddApply"), QStringLiteral("mtrApplySheet")};
    f.dialogEdit = {QStringLiteral("YVMtrApplyAdd_EditApply")};
    f.addTitle = QT_TRANSLATE_NOOP("YVMtrApplyAdd", "Add Mtr. Apply");
    f.editTitle = QT_TRANSLATE_NOOP("YVMtrApplyAdd", "Edit Mtr. Apply");
    f.added = QT_TRANSLATE_NOOP("YVMtrApplyAdd", "A piece of mtr. application has been added  successfully.");
    f.edited =
        QT_TRANSLATE_NOOP("YVMtrApplyAdd", "A piece of mtr. application has been edited successfully.");
    return f;
}

YVQRecordFamily YVMtrApplyFamily::editorForm()
{
    YVQRecordFamily f = headerForm();
    f.checks = {departmentCheck(), datesCheck(), applicantCheck()};
    f.dialogEdit = {QStringLiteral("YVMtrApplySheetEdit_EditApply")};
    f.editTitle = QT_TRANSLATE_NOOP("YVMtrApplyAdd", "Edit Mtr. Apply Sheet");
    f.edited =
        QT_TRANSLATE_NOOP("YVMtrApplyAdd", "A piece of mtr application has been edited successfully,you "
                                           "can edit detail infomation at mtr apply ui.");
    return f;
}

YVQRecordFamily YVMtrApplyFamily::sheetDetail()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.textContext = "YVMtrApplyDetail";
    f.record = [] {
        return new MtrFindApsInfo;
    };
    f.keyProperty = QStringLiteral("apsNo");
    f.detailGet = {QStringLiteral("YVMtrApplyDetail_GetMtrSheetInfo"), QStringLiteral("mtrFindApsInfoList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVMtrApplyDetail", "Failed to get mtr. application detail.");
    f.detailFields = {
        YVQFieldSpec::line("apsCd", QT_TRANSLATE_NOOP("YVMtrApplyDetail", "Aps. code")).at(0, 0),
        YVQFieldSpec::line("applier", QT_TRANSLATE_NOOP("YVMtrApplyDetail", "Applicant")).at(0, 2),
        YVQFieldSpec::line("stdName", QT_TRANSLATE_NOOP("YVMtrApplyDetail", "Apply Department")).at(1, 0),
        YVQFieldSpec::line("applyDate", QT_TRANSLATE_NOOP("YVMtrApplyDetail", "Apply Date")).at(1, 2),
        YVQFieldSpec::line("wantedDate", QT_TRANSLATE_NOOP("YVMtrApplyDetail", "Wanted Date")).at(2, 0),
        YVQFieldSpec::line("wantedAddr", QT_TRANSLATE_NOOP("YVMtrApplyDetail", "Wanted Place")).at(2, 2),
        YVQFieldSpec::line("oprPerson", QT_TRANSLATE_NOOP("YVMtrApplyDetail", "Founder")).at(3, 0),
        YVQFieldSpec::line("oprTime", QT_TRANSLATE_NOOP("YVMtrApplyDetail", "Create Time")).at(3, 2),
        YVQFieldSpec::memo("apsReason", QT_TRANSLATE_NOOP("YVMtrApplyDetail", "Apply Reason")).at(4, 0),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVMtrApplyDetail", "Remark")).at(4, 2)};
    f.detailMargin = 6;
    return f;
}

YVQRecordFamily YVMtrApplyFamily::lineList(const QString &window)
{
    YVQRecordFamily f;
    f.module = kModule;
    f.textContext = "YVMtrApplyDetailList";
    f.rightsWindow = window;
    f.rightsPane = QStringLiteral("DETAILLIST");
    f.record = [] {
        return new MtrFindApsDetailList;
    };
    f.keyProperty = QStringLiteral("asdNo");
    f.bound = {QStringLiteral("materialInfoName"), QStringLiteral("materialInfoNo")};
    f.columns = {
        YVQColumnSpec("materialInfoName", QT_TRANSLATE_NOOP("YVMtrApplyDetailList", "Material Name"))
            .wide(120),
        YVQColumnSpec("asdPrtQty", QT_TRANSLATE_NOOP("YVMtrApplyDetailList", "Apply Quantity")).wide(80),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVMtrApplyDetailList", "Unit")).wide(80),
        YVQColumnSpec("asdRequest", QT_TRANSLATE_NOOP("YVMtrApplyDetailList", "Special Request")).wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.upstreamParams = {QStringLiteral("apsNo")};
    // The sheet's status comes with the sheet and is not sent.
    f.contextParams = {QStringLiteral("apsStatCd")};
    f.locks = lineLocks(window == QLatin1String("MTR_APPROVE"));
    // A new line goes to the sheet on show.
    f.dialogContext = {{QStringLiteral("apsNo"), YVQValueSpec::listValue(QStringLiteral("apsNo"))}};
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &context) {
        return new YVMtrApplyDetailAdd(owner, owner, mode, key, context.value(QStringLiteral("apsNo")));
    };
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    f.listGet = {QStringLiteral("YVMtrApplyDetailList_GetMtrApplyDetailList"),
                 QStringLiteral("mtrFindApsDetailListList")};
    f.listDelete = {QStringLiteral("YVMtrApplyDetailList_DeleteMtrApplyDetail")};
    f.deleteKeyParam = QStringLiteral("asdNo");
    f.selectToEdit =
        QT_TRANSLATE_NOOP("YVMtrApplyDetailList", "Please select a material application detail to edit.");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVMtrApplyDetailList", "Please select a material application detail to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVMtrApplyDetailList", "Are you sure to delete a material apply detail?");
    f.deleted = QT_TRANSLATE_NOOP("YVMtrApplyDetailList",
                                  "A piece of mtr. application detail has been deleted successfully.");
    return f;
}

YVQRecordFamily YVMtrApplyFamily::lineForm()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.textContext = "YVMtrApplyDetailAdd";
    // The stored line as listed: it names its material, which the form shows.
    f.record = [] {
        return new MtrFindApsDetailList;
    };
    f.keyProperty = QStringLiteral("asdNo");
    f.options = YVQRecordFamily::EditSendsKey;
    f.dialogGet = {QStringLiteral("YVMtrApplyDetailAdd_GetApplyDetailInfo"),
                   QStringLiteral("mtrApplySheetDetailList")};
    f.dialogAdd = {QStringLiteral("YVMtrApplyDetailAdd_AddApplyDetail"),
                   QStringLiteral("mtrApplySheetDetail")};
    f.dialogEdit = {QStringLiteral("YVMtrApplyDetailAdd_EditApplyDetail")};
    f.addTitle = QT_TRANSLATE_NOOP("YVMtrApplyDetailAdd", "Add Application Detail");
    f.editTitle = QT_TRANSLATE_NOOP("YVMtrApplyDetailAdd", "Edit Application Detail");
    f.added = QT_TRANSLATE_NOOP("YVMtrApplyDetailAdd",
                                "A piece of mtr. application detail has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVMtrApplyDetailAdd",
                                 "A piece of mtr. application detail has been edited successfully.");
    f.inputs = {
        // The material comes from the company-material picker, with its unit; a stored line keeps
        // its material.
        YVQFieldSpec::picker("materialInfoName", QT_TRANSLATE_NOOP("YVMtrApplyDetailAdd", "Material Name"),
                             YVQPickers::window(YVMtrCorpManualSubWin::pickerSpec())
                                 .showing(QStringLiteral("materialInfoName"))
                                 .handing(QStringLiteral("materialInfoNo"), QStringLiteral("materialInfoNo"))
                                 .handing(QStringLiteral("unitNo"), QStringLiteral("asdQtyUnit"))
                                 .button(QStringLiteral("pickMaterial"))
                                 .onlyWhenAdding())
            .at(0, 0)
            .span(7)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVMtrApplyDetailAdd", "Please select a material.")),
        YVQFieldSpec::line("asdPrtQty", QT_TRANSLATE_NOOP("YVMtrApplyDetailAdd", "Quantity"))
            .at(1, 0)
            .span(3)
            .required()
            .matching(QStringLiteral("^([0-9]{1,10})(\\.[0-9]{1,5})?$"))
            .tip(QT_TRANSLATE_NOOP("YVMtrApplyDetailAdd", "Please input quantity of the material.")),
        // The unit follows the material.
        YVQFieldSpec::combo("asdQtyUnit", QT_TRANSLATE_NOOP("YVMtrApplyDetailAdd", "Quantity Unit"))
            .at(1, 4)
            .span(3)
            .required()
            .readOnly()
            .tip(QT_TRANSLATE_NOOP("YVMtrApplyDetailAdd", "Please select quantity unit of the material."))
            .choices(YVQLookupSpec({QStringLiteral("YVMtrApplyDetailAdd_GetQuantityUnit"),
                                    QStringLiteral("cmnUnitList")})
                         .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName"))),
        YVQFieldSpec::memo("asdRequest", QT_TRANSLATE_NOOP("YVMtrApplyDetailAdd", "Special Request"))
            .at(2, 0)
            .span(7)
            .tip(QT_TRANSLATE_NOOP("YVMtrApplyDetailAdd", "Please input special request of the material.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVMtrApplyDetailAdd", "Remark"))
            .at(3, 0)
            .span(7)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVMtrApplyDetailAdd", "Please input remark of the material."))};
    f.checks = {
        YVQCheckSpec::notEmpty("materialInfoName",
                               QT_TRANSLATE_NOOP("YVMtrApplyDetailAdd", "Please select a material.")),
        YVQCheckSpec::notEmpty(
            "asdPrtQty", QT_TRANSLATE_NOOP("YVMtrApplyDetailAdd", "Please input apply detail quantity."))
            .detailed(QT_TRANSLATE_NOOP("YVMtrApplyDetailAdd", "Apply detail quantity can't be null")),
        // A decimal quantity above 0.
        YVQCheckSpec::custom(
            "asdPrtQty", QT_TRANSLATE_NOOP("YVMtrApplyDetailAdd", "The quantity of mtr can not <=0."),
            [](QWidget *dialog) {
                auto *form = qobject_cast<YVQRecordDialog *>(dialog);
                auto *edit = form ? qobject_cast<QLineEdit *>(form->input("asdPrtQty")) : nullptr;
                return edit && edit->text().trimmed().toDouble() > 0;
            }),
        YVQCheckSpec::notEmpty("asdQtyUnit",
                               QT_TRANSLATE_NOOP("YVMtrApplyDetailAdd", "Please select quantity unit."))
            .detailed(QT_TRANSLATE_NOOP("YVMtrApplyDetailAdd", "Quantity unit can not be null"))};
    // The approved unit of a new line is the one applied for.
    f.addParams = {{QStringLiteral("apsNo"), YVQValueSpec::context(QStringLiteral("apsNo"))},
                   {QStringLiteral("approveQtyUnit"), YVQValueSpec::record(QStringLiteral("asdQtyUnit"))}};
    f.dialogSize = QSize(420, 300);
    return f;
}

YVQRecordFamily YVMtrApplyFamily::history(const QString &window)
{
    return YVQWorkflowHistory::family(
        kModule,
        {QStringLiteral("YVMtrApplyHistoryList_GetApplyHisList"),
         QStringLiteral("bpmBizApplyHistDetailList")},
        [] { return new BpmBizApplyHistDetail; }, window, QStringLiteral("APPROVEHISTORY"));
}
