#include "YVPrtApplyFamily.h"

#include "YVPrtApplyAdd.h"
#include "YVPrtApplyDetailAdd.h"
#include "YVPrtApproveAdd.h"
#include "YVPrtCmnWin.h"

#include "YVQDecision.h"
#include "YVQDeptSelect.h"

#include "YVQPickerWin.h"
#include "YVQPickers.h"
#include "YVQRecordDialog.h"
#include <QLineEdit>

#include "BpmBizApplyHistDetail.h"
#include "CmnUnit.h"
#include "PrtApplySheet.h"
#include "PrtApplySheetDetailInfo.h"
#include "PrtApsApprove.h"
#include "PrtFindDetailInfoAps.h"
#include "PrtFindListAps.h"

const char *const YVPrtApplyFamily::New = "100001";
const char *const YVPrtApplyFamily::Submitted = "100002";
const char *const YVPrtApplyFamily::Approved = "100003";

namespace {

const QString kModule = QStringLiteral("prt");

// The comment dialog's titles, shown in its own context.
[[maybe_unused]] const char *const kDialogTitles[] = {QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve"),
                                                      QT_TRANSLATE_NOOP("YVQTransitionDialog", "Reject")};

// The locks of a sheet's lines in the approval window or the application window.
QList<YVQLock> lineLocks(bool approving, const QString &add, const QString &edit)
{
    QList<YVQLock> locks;
    for (const char *action : {"YVQSYSACTION_ADD", "YVQSYSACTION_EDIT", "YVQSYSACTION_DEL"}) {
        YVQLock lock = YVQLock::on(QLatin1String(action)).statusOfList(QStringLiteral("apsStatCd")).greying();
        if (approving)
            lock.onlyWhile({QLatin1String(YVPrtApplyFamily::Submitted)}, QString());
        else
            lock.refusedIn({QLatin1String(YVPrtApplyFamily::Submitted), QLatin1String(YVPrtApplyFamily::Approved)},
                           QString());
        locks.append(lock);
    }
    locks[0].guarding({add});
    locks[1].guarding({edit});
    return locks;
}

// What both lists of sheets share: the record, the key, the status bound for the commands.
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
    f.selectToEdit = QT_TRANSLATE_NOOP("YVPrtApplyList", "Please select a piece of part apply to edit.");
    return f;
}

} // namespace

YVQWorkflow YVPrtApplyFamily::workflow(const QStringList &commands)
{
    YVQWorkflow w;
    w.module = kModule;
    w.keyProperty = QStringLiteral("apsNo");
    w.statusProperty = QStringLiteral("apsStatCd");
    w.statuses = {
        {QLatin1String(New), QT_TRANSLATE_NOOP("YVPrtApplyList", "New"), QColor(255, 255, 255)},
        {QLatin1String(Submitted), QT_TRANSLATE_NOOP("YVPrtApplyList", "Submitted"), QColor(255, 255, 171)},
        {QLatin1String(Approved), QT_TRANSLATE_NOOP("YVPrtApplyList", "Approved"), QColor(204, 255, 204),
         false}};

    YVQTransition submit;
    submit.name = QStringLiteral("SUBMIT");
    submit.text = QT_TRANSLATE_NOOP("YVPrtApplyList", "submit");
    submit.icon = QStringLiteral("submit.png");
    submit.right = QStringLiteral("PRT_APPLY_LIST_SUBMIT");
    submit.refusedIn({QLatin1String(Submitted)},
                     QT_TRANSLATE_NOOP("YVPrtApplyList", "This application has been submitted, can't be submitted again."))
        .refusedIn({QLatin1String(Approved)},
                   QT_TRANSLATE_NOOP("YVPrtApplyList", "This application has been approved, can't be submitted."));
    submit.to = QLatin1String(Submitted);
    submit.selectFirst =
        QT_TRANSLATE_NOOP("YVPrtApplyList", "Please select a piece of part apply to submit.");
    submit.request = {QStringLiteral("YVPrtApplyList_SubmitApplyList")};
    submit.question =
        QT_TRANSLATE_NOOP("YVPrtApplyList", "Are you sure to submit a piece of part application? ");
    submit.done =
        QT_TRANSLATE_NOOP("YVPrtApplyList", "A piece of part apply has been submitted successfully.");

    // Approve and reject differ in their flag, the status they lead to, the first comment and what
    // they say; the comment dialog is the Part's YVPrtApproveAdd.
    const YVQDecision decide =
        YVQDecision()
            .withoutRowSaying(QT_TRANSLATE_NOOP("YVPrtApproveList", "Please select a piece of part apply to approve."))
            .asking(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Are you sure to approve a piece of part application?"))
            .commentCaption(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve Comments"))
            .commentTip(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Input the comment of approve."))
            .commentMissing(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Please input the comments of approve."))
            .shownIn<YVPrtApproveAdd>();
    const auto decision = [&decide](const char *name, const char *text, const char *icon, const char *flag,
                                    const char *to, const char *initial, const char *done) {
        return YVQDecision(decide)
            .named(QLatin1String(name), QLatin1String(text))
            .icon(QLatin1String(icon))
            .right(QStringLiteral("PRT_APPROVE_LIST_") + QLatin1String(name))
            .request({QStringLiteral("YVPrtApproveAdd_") + QLatin1String(text)})
            .flag(QStringLiteral("approveFlag"), QLatin1String(flag))
            .leadsTo(QLatin1String(to))
            .commentStartingWith(QLatin1String(initial))
            .saying(QLatin1String(done))
            .transition();
    };
    const QList<YVQTransition> all = {
        submit,
        decision("APPROVE", QT_TRANSLATE_NOOP("YVPrtApproveList", "Approve"), "approved.png",
                 "true", Approved, QT_TRANSLATE_NOOP("YVQTransitionDialog", "Pass"),
                 QT_TRANSLATE_NOOP("YVQTransitionDialog", "A  part  has been approved successfully.")),
        // A rejected sheet is new again: its applicant mends it and submits it once more.
        decision("REJECT", QT_TRANSLATE_NOOP("YVPrtApproveList", "Reject"), "reject.png",
                 "false", New, QT_TRANSLATE_NOOP("YVQTransitionDialog", "Fail"),
                 QT_TRANSLATE_NOOP("YVQTransitionDialog", "A part apply has been rejected."))};
    for (const YVQTransition &t : all) {
        if (commands.contains(t.name))
            w.transitions.append(t);
    }
    return w;
}

YVQRecordFamily YVPrtApplyFamily::applyList()
{
    YVQRecordFamily f = sheetListBase(QStringLiteral("PRT_APPLY"));
    f.textContext = "YVPrtApplyList";
    f.record = [] {
        return new PrtFindListAps;
    };
    f.columns = {
        YVQColumnSpec("apsCd", QT_TRANSLATE_NOOP("YVPrtApplyList", "Aps. Code")).wide(260),
        YVQColumnSpec("applier", QT_TRANSLATE_NOOP("YVPrtApplyList", "Applicant")).wide(100),
        YVQColumnSpec("applyDepartName", QT_TRANSLATE_NOOP("YVPrtApplyList", "Apply Department Name"))
            .wide(150),
        YVQColumnSpec("applyDate", QT_TRANSLATE_NOOP("YVPrtApplyList", "Apply Date")).wide(100),
        YVQColumnSpec("wantedDate", QT_TRANSLATE_NOOP("YVPrtApplyList", "Wanted Date")).wide(100),
        YVQColumnSpec("wantedAddr", QT_TRANSLATE_NOOP("YVPrtApplyList", "Wanted Address")).wide(160),
        YVQColumnSpec("apsStatName", QT_TRANSLATE_NOOP("YVPrtApplyList", "Aps. Status")).wide(100)};
    f.upstreamParams = {QStringLiteral("stdNo"), QStringLiteral("queryType")};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),
                 QStringLiteral("COPY"),
                 QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVPrtApplyList_GetApplyList"), QStringLiteral("prtFindListApsList")};
    f.listDelete = {QStringLiteral("YVPrtApplyList_DelApplyList")};
    f.deleteKeyParam = QStringLiteral("apsNo");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVPrtApplyList", "Please select a piece of part apply to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVPrtApplyList", "Are you sure to delete a piece of part application? "
                                            "You'll delete part detail application information if "
                                            "you are sure.");
    f.deleted = QT_TRANSLATE_NOOP("YVPrtApplyList", "A piece of part apply has been deleted successfully.");
    // Only a new sheet is deleted (a code the server set is too); submitted and approved ones
    // are not edited, only copied.
    f.locks = {
        YVQLock::on(QStringLiteral("YVQSYSACTION_EDIT"))
            .refusedIn({QLatin1String(Submitted)},
                       QT_TRANSLATE_NOOP("YVPrtApplyList", "This application has been submitted,can't be submitted again."))
            .refusedIn({QLatin1String(Approved)},
                       QT_TRANSLATE_NOOP("YVPrtApplyList", "This application has been approved, can't be edited again."))
            .guarding({QStringLiteral("YVPrtApplyAdd_EditApply")}),
        YVQLock::on(QStringLiteral("YVQSYSACTION_DEL"))
            .onlyWhile({QLatin1String(New)}, QT_TRANSLATE_NOOP("YVPrtApplyList", "This application has been submitted or approved.")),
        YVQLock::on(QStringLiteral("COPY"))
            .withoutRow(QT_TRANSLATE_NOOP("YVPrtApplyList", "Please select a piece of part apply to copy."))};
    return f;
}

YVQRecordFamily YVPrtApplyFamily::approveList()
{
    YVQRecordFamily f = sheetListBase(QStringLiteral("PRT_APPROVE"));
    f.textContext = "YVPrtApproveList";
    f.record = [] {
        return new PrtApsApprove;
    };
    f.columns = {
        YVQColumnSpec("apsCd", QT_TRANSLATE_NOOP("YVPrtApproveList", "Aps. Code")).wide(250),
        YVQColumnSpec("applier", QT_TRANSLATE_NOOP("YVPrtApproveList", "Applicant")).wide(100),
        YVQColumnSpec("applyDepartName", QT_TRANSLATE_NOOP("YVPrtApproveList", "Apply Department Name"))
            .wide(120),
        YVQColumnSpec("applyDate", QT_TRANSLATE_NOOP("YVPrtApproveList", "Apply Date")).wide(100),
        YVQColumnSpec("wantedDate", QT_TRANSLATE_NOOP("YVPrtApproveList", "Wanted Date")).wide(100),
        YVQColumnSpec("wantedAddr", QT_TRANSLATE_NOOP("YVPrtApproveList", "Wanted Address")).wide(160),
        YVQColumnSpec("apsStatName", QT_TRANSLATE_NOOP("YVPrtApproveList", "Aps. Status")).wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_EDIT"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVPrtApproveList_GetApproveList"), QStringLiteral("prtApsApproveList")};
    // The approver mends what was asked for; who asked, when and for which department stay.
    f.dialogContext = {{QStringLiteral("stdNo"), YVQValueSpec::listValue(QStringLiteral("stdNo"))}};
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key,
                  const QMap<QString, QString> &context) -> YVQRecordDialog * {
        return mode == YVQRecordDialog::EditMode ? new YVPrtApplyAdd(owner, owner, mode, key, context) : nullptr;
    };
    f.selectToEdit = QT_TRANSLATE_NOOP("YVPrtApproveList", "Please select a piece of part apply to edit.");
    return f;
}

namespace {
// Both forms of a sheet's header; they differ in their requests and titles.
YVQRecordFamily headerForm()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.record = [] {
        return new PrtApplySheet;
    };
    f.keyProperty = QStringLiteral("apsNo");
    f.options = YVQRecordFamily::EditSendsKey;
    f.dialogGet = {QStringLiteral("YVPrtApplyAdd_GetApplyInfo"), QStringLiteral("prtApplySheetList")};
    const QString line100 = QStringLiteral("^.{0,100}$");
    f.inputs = {
        YVQFieldSpec::line("apsCd", QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Aps. Code"))
            .at(0, 0)
            .span(3)
            .bytes(100)
            .matching(line100)
            .tip(QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Please input aps. code of the part application."))
            // "P-APS-", the department and a dash as the list translates them, then the time.
            .defaultsTo(YVQValueSpec::documentNumber(QString(), {QStringLiteral("apsPrefix"), QStringLiteral("deptPart")})),
        YVQFieldSpec::line("applier", QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Applicant"))
            .at(0, 4)
            .span(3)
            .required()
            .bytes(100)
            .matching(line100)
            .tip(QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Please input applicant of the part applicant."))
            .defaultsTo(YVQValueSpec::context(QStringLiteral("employeeName"))),
        // The department field (YVQDeptSelect), made by the dialog.
        YVQFieldSpec::department("applyDepart", QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Apply Department"))
            .at(1, 0)
            .span(3)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Please select department of the part application."))
            .defaultsTo(YVQValueSpec::context(QStringLiteral("stdNo"))),
        YVQFieldSpec::date("applyDate", QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Apply Date"))
            .at(1, 4)
            .span(3)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Please select date of the part application."))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::date("wantedDate", QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Wanted Date"))
            .at(2, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Please select wanted date of the part application."))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::line("wantedAddr", QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Wanted Place"))
            .at(2, 4)
            .span(3)
            .bytes(1024)
            .matching(QStringLiteral("^.{0,1024}$"))
            .tip(QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Please input wanted place of the part application.")),
        YVQFieldSpec::memo("apsReason", QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Apply Reason"))
            .at(3, 0)
            .span(7)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Please input apply reason of the part.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Remark"))
            .at(4, 0)
            .span(7)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Please input apply remark of the part."))};
    // Wide enough for a whole proposed code and a department name.
    f.dialogSize = QSize(700, 360);
    return f;
}

// Equal dates pass; the wanted date may not come before the application's.
YVQCheckSpec datesCheck()
{
    return YVQCheckSpec::notAfter(
        "applyDate", "wantedDate",
        QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Please ensure wanted date not earlier than apply date."));
}
} // namespace

YVQRecordFamily YVPrtApplyFamily::sheetForm()
{
    YVQRecordFamily f = headerForm();
    f.checks = {
        YVQCheckSpec::notEmpty("applyDepart",
                               QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Please select a department of part.")),
        YVQCheckSpec::notEmpty("applier", QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Please input applicant"))
            .detailed(QT_TRANSLATE_NOOP("YVPrtApplyAdd",
                                        "Applicant can't be null,length limited in 100 characters.")),
        datesCheck()};
    f.dialogAdd = {QStringLiteral("YVPrtApplyAdd_AddApply"), QStringLiteral("prtApplySheet")};
    f.dialogEdit = {QStringLiteral("YVPrtApplyAdd_EditApply")};
    f.addTitle = QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Add Part Apply");
    f.editTitle = QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Edit Part Apply");
    f.added = QT_TRANSLATE_NOOP("YVPrtApplyAdd", "A piece of part apply has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVPrtApplyAdd", "A piece of part apply has been edit successfully.");
    return f;
}

YVQRecordFamily YVPrtApplyFamily::editorForm()
{
    YVQRecordFamily f = headerForm();
    // The editor's texts are its own, also those of the shared inputs.
    f.textContext = "YVPrtApplyAdd";
    f.checks = {
        YVQCheckSpec::notEmpty("applyDepart", QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Please select a department."))
            .detailed(QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Department can not be null")),
        datesCheck(),
        YVQCheckSpec::notEmpty("applier", QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Please input applicant."))
            .detailed(QT_TRANSLATE_NOOP("YVPrtApplyAdd",
                                        "An applicant can't be null,length limited in 100 characters."))};
    f.dialogEdit = {QStringLiteral("YVPrtApplySheetEdit_EditApply")};
    f.editTitle = QT_TRANSLATE_NOOP("YVPrtApplyAdd", "Edit Prt. Apply Sheet");
    f.edited =
        QT_TRANSLATE_NOOP("YVPrtApplyAdd", "A piece of part application has been edited successfully,you can "
                                           "edit detail infomation at part apply ui.");
    return f;
}

YVQRecordFamily YVPrtApplyFamily::sheetDetail()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.textContext = "YVPrtSheetDetail";
    f.record = [] {
        return new PrtFindDetailInfoAps;
    };
    f.keyProperty = QStringLiteral("apsNo");
    f.detailGet = {QStringLiteral("YVPrtSheetDetail_GetPrtSheetInfo"),
                   QStringLiteral("prtFindDetailInfoApsList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVPrtSheetDetail", "Failed to get the part sheet detail.");
    f.detailFields = {
        YVQFieldSpec::line("apsCd", QT_TRANSLATE_NOOP("YVPrtSheetDetail", "Aps. code")).at(0, 0),
        YVQFieldSpec::line("applier", QT_TRANSLATE_NOOP("YVPrtSheetDetail", "Applicant")).at(0, 2),
        YVQFieldSpec::line("applyDepartName", QT_TRANSLATE_NOOP("YVPrtSheetDetail", "Apply Department"))
            .at(1, 0),
        YVQFieldSpec::line("apsStatName", QT_TRANSLATE_NOOP("YVPrtSheetDetail", "Apply Status")).at(1, 2),
        YVQFieldSpec::line("applyDate", QT_TRANSLATE_NOOP("YVPrtSheetDetail", "Apply Date")).at(2, 0),
        YVQFieldSpec::line("wantedDate", QT_TRANSLATE_NOOP("YVPrtSheetDetail", "Wanted Date")).at(2, 2),
        YVQFieldSpec::line("wantedAddr", QT_TRANSLATE_NOOP("YVPrtSheetDetail", "Wanted Place")).at(3, 0),
        YVQFieldSpec::line("empName", QT_TRANSLATE_NOOP("YVPrtSheetDetail", "Founder")).at(3, 2),
        YVQFieldSpec::line("oprTime", QT_TRANSLATE_NOOP("YVPrtSheetDetail", "Create Time")).at(4, 0),
        YVQFieldSpec::memo("apsReason", QT_TRANSLATE_NOOP("YVPrtSheetDetail", "Apply Reason")).at(5, 0),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVPrtSheetDetail", "Remark")).at(5, 2)};
    f.detailMargin = 6;
    return f;
}

YVQRecordFamily YVPrtApplyFamily::lineList(const QString &window)
{
    YVQRecordFamily f;
    f.module = kModule;
    f.textContext = "YVPrtApplyDetailList";
    f.rightsWindow = window;
    f.rightsPane = QStringLiteral("DETAILLIST");
    f.record = [] {
        return new PrtApplySheetDetailInfo;
    };
    f.keyProperty = QStringLiteral("asdNo");
    f.columns = {
        YVQColumnSpec("prtName", QT_TRANSLATE_NOOP("YVPrtApplyDetailList", "Part Name")).wide(120),
        YVQColumnSpec("asdPrtQty", QT_TRANSLATE_NOOP("YVPrtApplyDetailList", "Apply Part Quantity")).wide(80),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVPrtApplyDetailList", "Unit")).wide(80),
        YVQColumnSpec("asdRequest", QT_TRANSLATE_NOOP("YVPrtApplyDetailList", "Request")).wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.upstreamParams = {QStringLiteral("apsNo")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    f.listGet = {QStringLiteral("YVPrtApplyDetailList_GetDetailList"),
                 QStringLiteral("prtApplySheetDetailInfoList")};
    f.listDelete = {QStringLiteral("YVPrtApplyDetailList_DelDetail")};
    f.deleteKeyParam = QStringLiteral("asdNo");
    // The sheet's status comes with the sheet and is not sent: the lines' actions are greyed while
    // it does not let this window change them (the applicant's before submission, the approver's
    // while submitted).
    f.contextParams = {QStringLiteral("apsStatCd")};
    f.locks = lineLocks(window == QLatin1String("PRT_APPROVE"), QStringLiteral("YVPrtApplyDetailAdd_AddApplyDetail"),
                        QStringLiteral("YVPrtApplyDetailAdd_EditApplyDetail"));
    // A new line goes to the sheet on show.
    f.dialogContext = {{QStringLiteral("apsNo"), YVQValueSpec::listValue(QStringLiteral("apsNo"))}};
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &context) {
        return new YVPrtApplyDetailAdd(owner, owner, mode, key, context.value(QStringLiteral("apsNo")));
    };
    f.selectToEdit = QT_TRANSLATE_NOOP("YVPrtApplyDetailList", "Please Select a apply detail.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVPrtApplyDetailList", "Please select an detail to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVPrtApplyDetailList", "Are you sure to delete an detail?");
    f.deleted = QT_TRANSLATE_NOOP("YVPrtApplyDetailList", "An part detail has been deleted successfully.");
    return f;
}

YVQRecordFamily YVPrtApplyFamily::lineForm()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.record = [] {
        return new PrtApplySheetDetailInfo;
    };
    f.keyProperty = QStringLiteral("asdNo");
    f.options = YVQRecordFamily::EditSendsKey;
    f.dialogGet = {QStringLiteral("YVPrtApplyDetailAdd_GetApplyDetailInfo"),
                   QStringLiteral("prtApplySheetDetailInfoList")};
    f.dialogAdd = {QStringLiteral("YVPrtApplyDetailAdd_AddApplyDetail"),
                   QStringLiteral("prtApplySheetDetail")};
    f.dialogEdit = {QStringLiteral("YVPrtApplyDetailAdd_EditApplyDetail")};
    f.addTitle = QT_TRANSLATE_NOOP("YVPrtApplyDetailAdd", "Add Application Detail");
    f.editTitle = QT_TRANSLATE_NOOP("YVPrtApplyDetailAdd", "Edit Application Detail");
    f.added = QT_TRANSLATE_NOOP("YVPrtApplyDetailAdd", "A part detail has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVPrtApplyDetailAdd", "A part detail has been edited successfully.");
    f.inputs = {
        // The part comes from the part picker, with its unit; a stored line keeps its part.
        YVQFieldSpec::picker("prtName", QT_TRANSLATE_NOOP("YVPrtApplyDetailAdd", "Part Name"),
                             YVQPickers::window(YVPrtCmnWin::pickerSpec())
                                 .showing(QStringLiteral("prtName"))
                                 .handing(QStringLiteral("prtNo"), QStringLiteral("prtNo"))
                                 .handing(QStringLiteral("unitNo"), QStringLiteral("asdQtyUnit"))
                                 .button(QStringLiteral("pickPart"))
                                 .onlyWhenAdding())
            .at(0, 0)
            .span(7)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVPrtApplyDetailAdd", "Please select a part.")),
        YVQFieldSpec::line("asdPrtQty", QT_TRANSLATE_NOOP("YVPrtApplyDetailAdd", "Quantity"))
            .at(1, 0)
            .span(3)
            .required()
            .matching(QStringLiteral("^([0-9]{1,10})(\\.[0-9]{1,5})?$"))
            .tip(QT_TRANSLATE_NOOP("YVPrtApplyDetailAdd", "Please input quantity of the part.")),
        // The unit follows the part.
        YVQFieldSpec::combo("asdQtyUnit", QT_TRANSLATE_NOOP("YVPrtApplyDetailAdd", "Quantity Unit"))
            .at(1, 4)
            .span(3)
            .required()
            .readOnly()
            .tip(QT_TRANSLATE_NOOP("YVPrtApplyDetailAdd", "Please select quantity unit of the part."))
            .choices(YVQLookupSpec({QStringLiteral("YVPrtApplyDetailAdd_GetQuantityUnit"),
                                    QStringLiteral("cmnUnitList")})
                         .with(QStringLiteral("unitTypeCd"), YVQValueSpec::fixed(QStringLiteral("100005")))
                         .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName"))),
        YVQFieldSpec::memo("asdRequest", QT_TRANSLATE_NOOP("YVPrtApplyDetailAdd", "Special Request"))
            .at(2, 0)
            .span(7)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVPrtApplyDetailAdd", "Please input special request of the part.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVPrtApplyDetailAdd", "Remark"))
            .at(3, 0)
            .span(7)
            .tip(QT_TRANSLATE_NOOP("YVPrtApplyDetailAdd", "Please input remark of the part."))};
    f.checks = {
        YVQCheckSpec::notEmpty("prtName", QT_TRANSLATE_NOOP("YVPrtApplyDetailAdd", "Please select a part")),
        YVQCheckSpec::notEmpty("asdPrtQty",
                               QT_TRANSLATE_NOOP("YVPrtApplyDetailAdd", "Please input quantity")),
        // A decimal quantity above 0.
        YVQCheckSpec::custom(
            "asdPrtQty", QT_TRANSLATE_NOOP("YVPrtApplyDetailAdd", "The quantity of  material can not <=0"),
            [](QWidget *dialog) {
                auto *form = qobject_cast<YVQRecordDialog *>(dialog);
                auto *edit = form ? qobject_cast<QLineEdit *>(form->input("asdPrtQty")) : nullptr;
                return edit && edit->text().trimmed().toDouble() > 0;
            }),
        YVQCheckSpec::notEmpty("asdQtyUnit",
                               QT_TRANSLATE_NOOP("YVPrtApplyDetailAdd", "Please select a quantity of unit"))};
    // The approved unit is the one applied for; the costs, which the form does not show, stay as
    // stored (a new line has none).
    f.addParams = {{QStringLiteral("apsNo"), YVQValueSpec::context(QStringLiteral("apsNo"))},
                   {QStringLiteral("asdCost"), YVQValueSpec::fixed(QString())},
                   {QStringLiteral("asdCostUnit"), YVQValueSpec::fixed(QString())},
                   {QStringLiteral("approveQtyUnit"), YVQValueSpec::record(QStringLiteral("asdQtyUnit"))},
                   {QStringLiteral("approveCostUnit"), YVQValueSpec::fixed(QString())}};
    f.editParams = {{QStringLiteral("asdCost"), YVQValueSpec::record(QStringLiteral("asdCost"))},
                    {QStringLiteral("asdCostUnit"), YVQValueSpec::record(QStringLiteral("asdCostUnit"))},
                    {QStringLiteral("approveQtyUnit"), YVQValueSpec::record(QStringLiteral("asdQtyUnit"))},
                    {QStringLiteral("approveCostUnit"), YVQValueSpec::record(QStringLiteral("approveCostUnit"))}};
    f.dialogSize = QSize(400, 300);
    return f;
}
