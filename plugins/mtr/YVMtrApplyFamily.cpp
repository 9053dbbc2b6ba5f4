/*
 * Fills one shared description of the material application sheets and derives record families from
 * it. makeSpec() gathers the record factories, service operations, dialogs and texts, and spec()
 * keeps the single result. lineList(), lineForm() and sheetDetail() pass that result to
 * YVQApplySheets, while history() builds on YVQWorkflowHistory and shares just the module name.
 * Since the application and approval windows draw on the same spec, a change in makeSpec() can
 * show in both.
 */
#include "YVMtrApplyFamily.h"

#include "YVMtrApplyAdd.h"
#include "YVMtrApplyDetailAdd.h"
#include "YVMtrApproveAdd.h"
#include "YVMtrCorpManualSubWin.h"
#include "YVQRecordFamily.h"

#include "YVQPickerWin.h"
#include "YVQPickers.h"
#include "YVQWorkflowHistory.h"

#include "BpmBizApplyHistDetail.h"
#include "CmnUnit.h"
#include "MtrApplySheet.h"
#include "MtrApsApprove.h"
#include "MtrFindApsDetailList.h"
#include "MtrFindApsInfo.h"
#include "MtrFindApsList.h"

namespace {

// Constructed during static initialisation, so spec() and history() must first run after that. The
// registry joins in the other files hand over functions, not finished families.
const QString kModule = QStringLiteral("mtr");

// Fills the value that spec() keeps for the rest of the run, so nothing stored here may depend on
// later state. QT_TRANSLATE_NOOP marks a text for the translation tools and yields the
// untranslated literal. The context beside it, "YVQApplySheets" or "YVQTransitionDialog", has to
// be the one used when the text is looked up.
YVQApplySheetSpec makeSpec()
{
    YVQApplySheetSpec s;
    s.module = kModule;
    s.applyWindow = QStringLiteral("MTR_APPLY");
    s.approveWindow = QStringLiteral("MTR_APPROVE");
    s.numberPrefix = QT_TRANSLATE_NOOP("YVQApplySheets", "M-APS-");
    // The include-children flag of the tree travels as "optType".
    s.includeParam = QStringLiteral("optType");
    s.listDepartment = QStringLiteral("stdName");
    // The record factories return a new object on each call and keep no hold on it, so deleting it
    // falls to the caller. A factory's class has to suit the reply it reads: MtrFindApsList, for
    // instance, goes with the key "mtrFindApsListList" in listGet.
    s.listRecord = [] { return new MtrFindApsList; };
    s.approveRecord = [] { return new MtrApsApprove; };
    s.sheetRecord = [] { return new MtrApplySheet; };
    // The stored line as listed: it names its material, which the form shows.
    s.lineRecord = [] { return new MtrFindApsDetailList; };
    // The header pane names its department and founder as the sheet's lists do.
    s.detailRecord = [] { return new MtrFindApsInfo; };
    s.detailFailure = QT_TRANSLATE_NOOP("YVQApplySheets", "Failed to get mtr. application detail.");
    s.detailDepartment = QStringLiteral("stdName");
    s.detailFounder = QStringLiteral("oprPerson");
    s.detailGet = {QStringLiteral("YVMtrApplyDetail_GetMtrSheetInfo"), QStringLiteral("mtrFindApsInfoList")};
    // The window is passed twice, as owner and as parent widget. The context map goes through
    // unchanged, whereas the line dialog below takes the bare sheet number and makes its own
    // "apsNo" entry from it.
    s.sheetDialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &context)
        -> YVQRecordDialog * { return new YVMtrApplyAdd(owner, owner, mode, key, context); };
    s.lineDialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QString &apsNo)
        -> YVQRecordDialog * { return new YVMtrApplyDetailAdd(owner, owner, mode, key, apsNo); };

    // The first string names a service operation and the second, where there is one, the key its
    // reply is read under. Both are agreed with the service and must match it letter for letter.
    s.listGet = {QStringLiteral("YVMtrApplyList_GetApplyList"), QStringLiteral("mtrFindApsListList")};
    s.listDelete = {QStringLiteral("YVMtrApplyList_DelApplyList")};
    s.submit = {QStringLiteral("YVMtrApplyList_SubmitApplyList")};
    // Uses the singular key "mtrApplySheet", as sheetAdd does, while sheetGet uses
    // "mtrApplySheetList"; the two are not interchangeable.
    s.copy = {QStringLiteral("YVMtrApplyList_CopyApplySheetOrNot"), QStringLiteral("mtrApplySheet")};
    s.sheetGet = {QStringLiteral("YVMtrApplyAdd_GetApplyInfo"), QStringLiteral("mtrApplySheetList")};
    s.sheetAdd = {QStringLiteral("YVMtrApplyAdd_AddApply"), QStringLiteral("mtrApplySheet")};
    s.sheetEdit = {QStringLiteral("YVMtrApplyAdd_EditApply")};
    // The editor saves through an operation of its own, so changing sheetEdit leaves it untouched.
    s.editorEdit = {QStringLiteral("YVMtrApplySheetEdit_EditApply")};
    s.linesGet = {QStringLiteral("YVMtrApplyDetailList_GetMtrApplyDetailList"),
                  QStringLiteral("mtrFindApsDetailListList")};
    s.linesDelete = {QStringLiteral("YVMtrApplyDetailList_DeleteMtrApplyDetail")};
    s.lineGet = {QStringLiteral("YVMtrApplyDetailAdd_GetApplyDetailInfo"), QStringLiteral("mtrApplySheetDetailList")};
    s.lineAdd = {QStringLiteral("YVMtrApplyDetailAdd_AddApplyDetail"), QStringLiteral("mtrApplySheetDetail")};
    s.lineEdit = {QStringLiteral("YVMtrApplyDetailAdd_EditApplyDetail")};

    // Pass and refuse, on the approval rights; both answer under the list key the approval service
    // has always used.
    s.approveGet = {QStringLiteral("YVMtrApproveList_GetApplyList"), QStringLiteral("mtrApsApproveList")};
    // The last two messages differ by a single space ("mrt  has" against "mrt has"). Qt looks a
    // translation up by its exact source text, so these are two catalogue entries, and tidying the
    // spacing would detach a text from its translation.
    s.approve = {QStringLiteral("PASS"),
                 QT_TRANSLATE_NOOP("YVQApplySheets", "ApprovePass"),
                 {QStringLiteral("YVMtrApproveAdd_Approve"), QStringLiteral("prtApproveSheet")},
                 QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve Pass"),
                 QT_TRANSLATE_NOOP("YVQTransitionDialog", "A  mrt  has been approved successfully."),
                 QT_TRANSLATE_NOOP("YVQTransitionDialog", "A  mrt has been approved successfully.")};
    // Stops one value short of approve, which leaves the last text at its default.
    s.reject = {QStringLiteral("REFUSE"), QT_TRANSLATE_NOOP("YVQApplySheets", "ApproveRefuse"),
                {QStringLiteral("YVMtrApproveAdd_Reject"), QStringLiteral("prtApproveSheet")},
                QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve Fail"),
                QT_TRANSLATE_NOOP("YVQTransitionDialog", "A mrt has been rejected successfully.")};
    s.decisionQuestion =
        QT_TRANSLATE_NOOP("YVQTransitionDialog", "Are you sure to approve a piece of mtr application?");
    s.commentTip = QT_TRANSLATE_NOOP("YVQTransitionDialog", "Please input the comment of approve.");
    s.commentMissing = QT_TRANSLATE_NOOP("YVQTransitionDialog", "Please input a approve remark.");
    s.commentChecked = true;
    // Names YVMtrApproveAdd as the dialog class that takes the comment. This t is the transition
    // handed in and has nothing to do with the reference t to the texts declared next.
    s.decisionDialog = [](YVQTransition &t) { t.commentIn<YVMtrApproveAdd>(); };

    // The warnings without a row say what is lost in their details.
    auto &t = s.texts;
    // The first string is the message and the second its detail. Entries with one string leave the
    // detail at its default.
    t.selectToEdit = {QT_TRANSLATE_NOOP("YVQApplySheets", "Please select a piece of mtr. application to edit."),
                      QT_TRANSLATE_NOOP("YVQApplySheets",
                                        "Please select a piece of mtr. application to edit,or you won't edit")};
    // Takes the message without the detail. The value is copied here, so selectToEdit has to be
    // filled first.
    t.selectToMend = {t.selectToEdit.text};
    t.selectToDelete = {
        QT_TRANSLATE_NOOP("YVQApplySheets", "Please select a piece of mtr. application to delete."),
        QT_TRANSLATE_NOOP("YVQApplySheets", "Please select a piece of mtr. application to delete,or you won't delete")};
    t.selectToCopy = {
        QT_TRANSLATE_NOOP("YVQApplySheets", "Please select a piece of mtr. application to copy."),
        QT_TRANSLATE_NOOP("YVQApplySheets", "Please select a piece of mtr. application to copy,or you won't copy")};
    t.selectToSubmit = {QT_TRANSLATE_NOOP("YVQApplySheets", "Please select a piece of mtr apply to submit.")};
    t.selectToApprove = {QT_TRANSLATE_NOOP("YVQApplySheets", "Please select a piece of mtr. application .")};
    t.submittedEdit = {
        QT_TRANSLATE_NOOP("YVQApplySheets", "This application has been submitted ,you can not edit again.")};
    t.approvedEdit = {QT_TRANSLATE_NOOP("YVQApplySheets", "This application has been approved ,you can not edit again.")};
    // Message and detail are the same sentence except for the space before the full stop, which
    // makes them separate entries for translation.
    t.submittedDelete = {
        QT_TRANSLATE_NOOP("YVQApplySheets", "This application has been submitted ,you can not delete ."),
        QT_TRANSLATE_NOOP("YVQApplySheets", "This application has been submitted ,you can not delete.")};
    t.approvedDelete = {QT_TRANSLATE_NOOP("YVQApplySheets", "This application has been approved ,you can not delete.")};
    t.submittedAgain = {
        QT_TRANSLATE_NOOP("YVQApplySheets", "This application has been submitted ,you can not submitted again.")};
    t.approvedSubmit = {
        QT_TRANSLATE_NOOP("YVQApplySheets", "This application has been approved ,you can not submitted again.")};
    t.noLines = {QT_TRANSLATE_NOOP("YVQApplySheets", "This piece of mtr apply has no detail list.can not submit")};
    t.submitQuestion = {QT_TRANSLATE_NOOP("YVQApplySheets", "Are you sure to submit a piece of mtr application? ")};
    t.submitted = {
        QT_TRANSLATE_NOOP("YVQApplySheets", "A piece of mtr. application detail has been submited successfully.")};
    // The compiler joins adjacent literals into one source text, so the space that ends a piece
    // belongs to the sentence. Without it, "mtr. detail" would become "mtr.detail" and no longer
    // match its translation.
    t.deleteQuestion = {QT_TRANSLATE_NOOP("YVQApplySheets",
                                          "Are you sure to delete a piece of mtr. application? You'll delete mtr. "
                                          "detail application information if you are sure.")};
    t.deleted = {
        QT_TRANSLATE_NOOP("YVQApplySheets", "A piece of mtr. application detail has been deleted successfully.")};
    t.copied = {QT_TRANSLATE_NOOP("YVQApplySheets", "Mtr. apply sheet has finished copying,now you will edit the "
                                                    "material apply sheet information.")};
    t.copyTitle = QT_TRANSLATE_NOOP("YVQApplySheets", "Copy Mtr Apply Send Sheet");
    // The sheet dialog checks as the editor does.
    t.departmentMissing = {QT_TRANSLATE_NOOP("YVQApplySheets", "Please select a department."),
                           QT_TRANSLATE_NOOP("YVQApplySheets", "Department can not be null")};
    t.applicantMissing = {QT_TRANSLATE_NOOP("YVQApplySheets", "Please input applicant."),
                          QT_TRANSLATE_NOOP("YVQApplySheets",
                                            "An applicant can't be null,length limited in 100 characters.")};
    t.addTitle = QT_TRANSLATE_NOOP("YVQApplySheets", "Add Mtr. Apply");
    t.added = QT_TRANSLATE_NOOP("YVQApplySheets", "A piece of mtr. application has been added  successfully.");
    t.editTitle = QT_TRANSLATE_NOOP("YVQApplySheets", "Edit Mtr. Apply");
    t.edited = QT_TRANSLATE_NOOP("YVQApplySheets", "A piece of mtr. application has been edited successfully.");
    t.editorTitle = QT_TRANSLATE_NOOP("YVQApplySheets", "Edit Mtr. Apply Sheet");
    t.editorDone = QT_TRANSLATE_NOOP("YVQApplySheets", "A piece of mtr. application has been edited successfully.");
    t.editorDoneDetail = QT_TRANSLATE_NOOP("YVQApplySheets", "A piece of mtr application has been edited "
                                                             "successfully,you can edit detail infomation at mtr "
                                                             "apply ui.");
    // Headings go by position: 0 is the material, 1 the quantity, 2 the special request.
    t.lineColumns[0] = QT_TRANSLATE_NOOP("YVQApplySheets", "Material Name");
    t.lineColumns[1] = QT_TRANSLATE_NOOP("YVQApplySheets", "Apply Quantity");
    t.lineColumns[2] = QT_TRANSLATE_NOOP("YVQApplySheets", "Special Request");
    t.selectLineToEdit = {QT_TRANSLATE_NOOP("YVQApplySheets", "Please select a material application detail to edit.")};
    t.selectLineToDelete = {
        QT_TRANSLATE_NOOP("YVQApplySheets", "Please select a material application detail to delete.")};
    t.lineDeleteQuestion = {QT_TRANSLATE_NOOP("YVQApplySheets", "Are you sure to delete a material apply detail?")};
    // Shares the message of a deleted sheet, whose wording already speaks of an "application
    // detail". It must stay below the assignment to deleted, and rewording that one changes both.
    t.lineDeleted = {t.deleted.text};
    t.lineAdded = QT_TRANSLATE_NOOP("YVQApplySheets", "A piece of mtr. application detail has been added successfully.");
    t.lineEdited = QT_TRANSLATE_NOOP("YVQApplySheets", "A piece of mtr. application detail has been edited successfully.");
    // Tips go by position: quantity, unit, special request, remark. The array is local, but its
    // pointers lead to string literals, which live as long as the program, so the copies stay
    // valid.
    const char *const lineTips[] = {
        QT_TRANSLATE_NOOP("YVQApplySheets", "Please input quantity of the material."),
        QT_TRANSLATE_NOOP("YVQApplySheets", "Please select quantity unit of the material."),
        QT_TRANSLATE_NOOP("YVQApplySheets", "Please input special request of the material."),
        QT_TRANSLATE_NOOP("YVQApplySheets", "Please input remark of the material.")};
    // std::copy does not check the destination, so t.lineTips needs room for all four entries; a
    // fifth tip would need a fifth place there too.
    std::copy(std::begin(lineTips), std::end(lineTips), t.lineTips);
    // The order carries the meaning: 0 is a missing material, 1 a missing quantity, 2 a quantity
    // not above zero, 3 a missing unit. A quantity of 0 or -2 therefore belongs to entry 2, an
    // empty one to entry 1. Reordering would attach messages to the wrong check.
    const YVQSheetText lineChecks[] = {
        {QT_TRANSLATE_NOOP("YVQApplySheets", "Please select a material.")},
        {QT_TRANSLATE_NOOP("YVQApplySheets", "Please input apply detail quantity."),
         QT_TRANSLATE_NOOP("YVQApplySheets", "Apply detail quantity can't be null")},
        {QT_TRANSLATE_NOOP("YVQApplySheets", "The quantity of mtr can not <=0.")},
        {QT_TRANSLATE_NOOP("YVQApplySheets", "Please select quantity unit."),
         QT_TRANSLATE_NOOP("YVQApplySheets", "Quantity unit can not be null")}};
    // Copies whole message-and-detail pairs, again without a bounds check, so t.lineChecks needs
    // four places.
    std::copy(std::begin(lineChecks), std::end(lineChecks), t.lineChecks);
    // The header's tips.
    t.tips[0] = QT_TRANSLATE_NOOP("YVQApplySheets", "Please input aps. code of the material application.");
    // Tips 0 to 7 follow the header fields in this order: sheet code, applicant, department, date,
    // wanted date, wanted place, reason, remark.
    t.tips[1] = QT_TRANSLATE_NOOP("YVQApplySheets", "Please input applicant of the material applicant.");
    t.tips[2] = QT_TRANSLATE_NOOP("YVQApplySheets", "Please select department of the material application.");
    t.tips[3] = QT_TRANSLATE_NOOP("YVQApplySheets", "Please select date of the material application.");
    t.tips[4] = QT_TRANSLATE_NOOP("YVQApplySheets", "Please select wanted date of the material application.");
    t.tips[5] = QT_TRANSLATE_NOOP("YVQApplySheets", "Please input wanted place of the material application.");
    t.tips[6] = QT_TRANSLATE_NOOP("YVQApplySheets", "Please input apply reason of the material.");
    t.tips[7] = QT_TRANSLATE_NOOP("YVQApplySheets", "Please input apply remark of the material.");
    return s;
}

} // namespace

const YVQApplySheetSpec &YVMtrApplyFamily::spec()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // C++ guarantees that simultaneous first calls still run makeSpec() once.
    static const YVQApplySheetSpec s = makeSpec();
    return s;
}

YVQRecordFamily YVMtrApplyFamily::lineList(const QString &window)
{
    // The family comes back by value, so the binding set next belongs to this copy and leaves the
    // shared spec alone. The window code selects which window's variant is built.
    YVQRecordFamily f = YVQApplySheets::lineList(spec(), window, QStringLiteral("materialInfoName"));
    // Pairs the material's name, shown in the list, with its number, so a line is tied to the
    // record and not just to a name.
    f.bound = {QStringLiteral("materialInfoName"), QStringLiteral("materialInfoNo")};
    return f;
}

// Combines the material picker with a lookup of units. The picked material's number is handed on
// as "materialInfoNo" and its "unitNo" goes into the line's "asdQtyUnit". If the material has
// unitNo "U1", the line receives "U1", and the CmnUnit lookup pairs that number with its unitName
// for display.
YVQRecordFamily YVMtrApplyFamily::lineForm()
{
    // The material comes from the company-material picker, with its unit; a stored line keeps its
    // material.
    return YVQApplySheets::lineForm(
        spec(),
        YVQFieldSpec::picker("materialInfoName", QT_TRANSLATE_NOOP("YVQApplySheets", "Material Name"),
                             YVQPickers::window(YVMtrCorpManualSubWin::pickerSpec())
                                 .showing(QStringLiteral("materialInfoName"))
                                 .handing(QStringLiteral("materialInfoNo"), QStringLiteral("materialInfoNo"))
                                 .handing(QStringLiteral("unitNo"), QStringLiteral("asdQtyUnit"))
                                 .button(QStringLiteral("pickMaterial"))
                                 .onlyWhenAdding())
            .tip(QT_TRANSLATE_NOOP("YVQApplySheets", "Please select a material.")),
        YVQLookupSpec({QStringLiteral("YVMtrApplyDetailAdd_GetQuantityUnit"), QStringLiteral("cmnUnitList")})
            .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName"))
            .ofOneKind());
}

YVQRecordFamily YVMtrApplyFamily::sheetDetail()
{
    return YVQApplySheets::sheetDetail(spec());
}

// Takes the module name and the window code directly, not the spec, so the operation and reply key
// for the steps are set here.
YVQRecordFamily YVMtrApplyFamily::history(const QString &window)
{
    YVQRecordFamily f = YVQWorkflowHistory::family(
        kModule,
        {QStringLiteral("YVMtrApplyHistoryList_GetApplyHisList"),
         QStringLiteral("bpmBizApplyHistDetailList")},
        [] { return new BpmBizApplyHistDetail; }, window, QStringLiteral("APPROVEHISTORY"));
    // The steps of the sheet chosen; once one was shown, a list of sheets emptied only clears them.
    f.upstreamParams = {QStringLiteral("apsNo")};
    // Added with |= so that options already set by YVQWorkflowHistory::family() survive.
    f.options |= YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}
