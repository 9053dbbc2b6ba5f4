/*
 * Builds the one specification behind the part application sheets and derives the families of
 * their lines, detail pane and line form from it. makeSpec() gathers record factories, request
 * names, the two decisions, the dialogs to open and the texts; spec() runs it once and keeps the
 * result. The remaining functions hand spec() to YVQApplySheets and add what is particular to
 * parts: the name column, the part picker and the unit lookup.
 */
#include "YVPrtApplyFamily.h"

#include "YVPrtApplyAdd.h"
#include "YVPrtApplyDetailAdd.h"
#include "YVPrtApproveAdd.h"
#include "YVPrtCmnWin.h"
#include "YVQRecordFamily.h"

#include "YVQPickerWin.h"
#include "YVQPickers.h"

#include "CmnUnit.h"
#include "PrtApplySheet.h"
#include "PrtApplySheetDetailInfo.h"
#include "PrtApsApprove.h"
#include "PrtFindDetailInfoAps.h"
#include "PrtFindListAps.h"

namespace {

// Spare parts send the tree's include-children flag as "queryType"; the approver's requests
// answer under their own names.
YVQApplySheetSpec makeSpec()
{
    YVQApplySheetSpec s;
    s.module = QStringLiteral("prt");
    s.applyWindow = QStringLiteral("PRT_APPLY");
    s.approveWindow = QStringLiteral("PRT_APPROVE");
    // The literal stays untranslated here. Its context must match the one used at lookup: sheet
    // texts use "YVQApplySheets", while the decision's question, comment texts and result messages
    // use "YVQTransitionDialog".
    s.numberPrefix = QT_TRANSLATE_NOOP("YVQApplySheets", "P-APS-");
    s.includeParam = QStringLiteral("queryType");
    s.listDepartment = QStringLiteral("applyDepartName");
    // Each factory returns a new object through a raw pointer, so its caller becomes responsible
    // for it. The list, the approval list, the header, the lines and the detail pane have a record
    // class each.
    s.listRecord = [] { return new PrtFindListAps; };
    s.approveRecord = [] { return new PrtApsApprove; };
    s.sheetRecord = [] { return new PrtApplySheet; };
    s.lineRecord = [] { return new PrtApplySheetDetailInfo; };
    s.detailRecord = [] { return new PrtFindDetailInfoAps; };
    // The first string names the request, the second the key of the records in its answer; both
    // have to agree with the server.
    s.detailGet = {QStringLiteral("YVPrtSheetDetail_GetPrtSheetInfo"), QStringLiteral("prtFindDetailInfoApsList")};
    s.detailDepartment = QStringLiteral("applyDepartName");
    s.detailFounder = QStringLiteral("empName");
    s.detailShowsStatus = true;
    s.detailFailure = QT_TRANSLATE_NOOP("YVQApplySheets", "Failed to get the part sheet detail.");
    s.listGet = {QStringLiteral("YVPrtApplyList_GetApplyList"), QStringLiteral("prtFindListApsList")};
    // With a single string the answer key keeps its default. Deleting, submitting and editing name
    // no key, whereas copying and adding do, because they answer with a record.
    s.listDelete = {QStringLiteral("YVPrtApplyList_DelApplyList")};
    s.submit = {QStringLiteral("YVPrtApplyList_SubmitApplyList")};
    s.copy = {QStringLiteral("YVPrtApplyList_CopyApplySheetOrNot"), QStringLiteral("prtApplySheet")};
    s.approveGet = {QStringLiteral("YVPrtApproveList_GetApproveList"), QStringLiteral("prtApsApproveList")};
    s.sheetGet = {QStringLiteral("YVPrtApplyAdd_GetApplyInfo"), QStringLiteral("prtApplySheetList")};
    s.sheetAdd = {QStringLiteral("YVPrtApplyAdd_AddApply"), QStringLiteral("prtApplySheet")};
    s.sheetEdit = {QStringLiteral("YVPrtApplyAdd_EditApply")};
    // The editor saves through its own request, not through sheetEdit, so a change to what a
    // header save sends concerns both.
    s.editorEdit = {QStringLiteral("YVPrtApplySheetEdit_EditApply")};
    s.linesGet = {QStringLiteral("YVPrtApplyDetailList_GetDetailList"), QStringLiteral("prtApplySheetDetailInfoList")};
    s.linesDelete = {QStringLiteral("YVPrtApplyDetailList_DelDetail")};
    // One line arrives under the same answer key as the whole list, which fits the single
    // lineRecord factory for both.
    s.lineGet = {QStringLiteral("YVPrtApplyDetailAdd_GetApplyDetailInfo"), QStringLiteral("prtApplySheetDetailInfoList")};
    s.lineAdd = {QStringLiteral("YVPrtApplyDetailAdd_AddApplyDetail"), QStringLiteral("prtApplySheetDetail")};
    s.lineEdit = {QStringLiteral("YVPrtApplyDetailAdd_EditApplyDetail")};
    // The members go by position. The two success messages differ in spacing, and the source text
    // is itself the translation key, so each literal must be kept exactly.
    s.approve = {QStringLiteral("APPROVE"), QT_TRANSLATE_NOOP("YVQApplySheets", "Approve"),
                 {QStringLiteral("YVPrtApproveAdd_Approve")}, QT_TRANSLATE_NOOP("YVQTransitionDialog", "Pass"),
                 QT_TRANSLATE_NOOP("YVQTransitionDialog", "A  part  has been approved successfully."),
                 QT_TRANSLATE_NOOP("YVQTransitionDialog", "A  part has been approved successfully.")};
    // One text fewer than in approve, so the last message stays at its default.
    s.reject = {QStringLiteral("REJECT"), QT_TRANSLATE_NOOP("YVQApplySheets", "Reject"),
                {QStringLiteral("YVPrtApproveAdd_Reject")}, QT_TRANSLATE_NOOP("YVQTransitionDialog", "Fail"),
                QT_TRANSLATE_NOOP("YVQTransitionDialog", "A part apply has been rejected.")};
    s.decisionQuestion =
        QT_TRANSLATE_NOOP("YVQTransitionDialog", "Are you sure to approve a piece of part application?");
    s.commentTip = QT_TRANSLATE_NOOP("YVQTransitionDialog", "Input the comment of approve.");
    s.commentMissing = QT_TRANSLATE_NOOP("YVQTransitionDialog", "Please input the comments of approve.");
    // The transition comes by reference and is changed in place; the comment dialog's class is
    // given as the template argument.
    s.decisionDialog = [](YVQTransition &t) { t.commentIn<YVPrtApproveAdd>(); };
    // The owner serves as both owner window and parent widget. The stated return type makes the
    // lambda yield the base class, whichever dialog it creates.
    s.sheetDialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &context)
        -> YVQRecordDialog * { return new YVPrtApplyAdd(owner, owner, mode, key, context); };
    // The last argument is the number of the sheet a new line goes to, where the header dialog
    // takes a context map.
    s.lineDialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QString &apsNo)
        -> YVQRecordDialog * { return new YVPrtApplyDetailAdd(owner, owner, mode, key, apsNo); };

    // The reference matters: a plain auto would copy the texts, and everything assigned below
    // would be lost when s is returned.
    auto &t = s.texts;
    t.selectToSubmit = {QT_TRANSLATE_NOOP("YVQApplySheets", "Please select a piece of part apply to submit.")};
    t.submittedAgain = {
        QT_TRANSLATE_NOOP("YVQApplySheets", "This application has been submitted, can't be submitted again.")};
    t.approvedSubmit = {QT_TRANSLATE_NOOP("YVQApplySheets", "This application has been approved, can't be submitted.")};
    t.submitQuestion = {QT_TRANSLATE_NOOP("YVQApplySheets", "Are you sure to submit a piece of part application? ")};
    t.submitted = {QT_TRANSLATE_NOOP("YVQApplySheets", "A piece of part apply has been submitted successfully.")};
    t.noLines = {QT_TRANSLATE_NOOP("YVQApplySheets", "This application has no detail info,can not submit")};
    t.selectToEdit = {QT_TRANSLATE_NOOP("YVQApplySheets", "Please select a piece of part apply to edit.")};
    // Must stay after selectToEdit is assigned; any earlier, it would copy the default instead of
    // this wording.
    t.selectToMend = t.selectToEdit;
    t.submittedEdit = {QT_TRANSLATE_NOOP("YVQApplySheets", "This application has been submitted,can't be submitted again.")};
    t.approvedEdit = {QT_TRANSLATE_NOOP("YVQApplySheets", "This application has been approved, can't be edited again.")};
    t.selectToDelete = {QT_TRANSLATE_NOOP("YVQApplySheets", "Please select a piece of part apply to delete.")};
    // Only a new sheet is deleted.
    t.notNewDelete = {QT_TRANSLATE_NOOP("YVQApplySheets", "This application has been submitted or approved.")};
    t.deleteQuestion = {QT_TRANSLATE_NOOP("YVQApplySheets",
                                          "Are you sure to delete a piece of part application? You'll delete part "
                                          "detail application information if you are sure.")};
    t.deleted = {QT_TRANSLATE_NOOP("YVQApplySheets", "A piece of part apply has been deleted successfully.")};
    t.selectToCopy = {QT_TRANSLATE_NOOP("YVQApplySheets", "Please select a piece of part apply to copy.")};
    t.copied = {QT_TRANSLATE_NOOP("YVQApplySheets", "Part apply sheet has finished copying,now you will edit the "
                                                    "Part apply sheet information.")};
    t.selectToApprove = {QT_TRANSLATE_NOOP("YVQApplySheets", "Please select a piece of part apply to approve.")};
    t.departmentMissing = {QT_TRANSLATE_NOOP("YVQApplySheets", "Please select a department of part.")};
    // Unlike its neighbours this entry holds two texts. The 100 in the second is only wording, so
    // editing it changes no length check.
    t.applicantMissing = {QT_TRANSLATE_NOOP("YVQApplySheets", "Please input applicant"),
                          QT_TRANSLATE_NOOP("YVQApplySheets", "Applicant can't be null,length limited in 100 characters.")};
    t.addTitle = QT_TRANSLATE_NOOP("YVQApplySheets", "Add Part Apply");
    t.editTitle = QT_TRANSLATE_NOOP("YVQApplySheets", "Edit Part Apply");
    t.added = QT_TRANSLATE_NOOP("YVQApplySheets", "A piece of part apply has been added successfully.");
    t.edited = QT_TRANSLATE_NOOP("YVQApplySheets", "A piece of part apply has been edit successfully.");
    t.editorTitle = QT_TRANSLATE_NOOP("YVQApplySheets", "Edit Prt. Apply Sheet");
    t.editorDone = QT_TRANSLATE_NOOP("YVQApplySheets", "A piece of part application has been edited successfully,you "
                                                       "can edit detail infomation at part apply ui.");
    // The order is the contract, since the tips carry no field names: code, applicant, department,
    // date, wanted date, wanted place, reason, remark.
    const char *const tips[] = {
        QT_TRANSLATE_NOOP("YVQApplySheets", "Please input aps. code of the part application."),
        QT_TRANSLATE_NOOP("YVQApplySheets", "Please input applicant of the part applicant."),
        QT_TRANSLATE_NOOP("YVQApplySheets", "Please select department of the part application."),
        QT_TRANSLATE_NOOP("YVQApplySheets", "Please select date of the part application."),
        QT_TRANSLATE_NOOP("YVQApplySheets", "Please select wanted date of the part application."),
        QT_TRANSLATE_NOOP("YVQApplySheets", "Please input wanted place of the part application."),
        QT_TRANSLATE_NOOP("YVQApplySheets", "Please input apply reason of the part."),
        QT_TRANSLATE_NOOP("YVQApplySheets", "Please input apply remark of the part.")};
    // std::copy doesn't check the target's size, so t.tips needs room for all eight entries. The
    // literals live for the whole run and outlast the local array.
    std::copy(std::begin(tips), std::end(tips), t.tips);
    t.lineColumns[0] = QT_TRANSLATE_NOOP("YVQApplySheets", "Part Name");
    t.lineColumns[1] = QT_TRANSLATE_NOOP("YVQApplySheets", "Apply Part Quantity");
    t.lineColumns[2] = QT_TRANSLATE_NOOP("YVQApplySheets", "Request");
    t.selectLineToEdit = {QT_TRANSLATE_NOOP("YVQApplySheets", "Please Select a apply detail.")};
    t.selectLineToDelete = {QT_TRANSLATE_NOOP("YVQApplySheets", "Please select an detail to delete.")};
    t.lineDeleteQuestion = {QT_TRANSLATE_NOOP("YVQApplySheets", "Are you sure to delete an detail?")};
    t.lineDeleted = {QT_TRANSLATE_NOOP("YVQApplySheets", "An part detail has been deleted successfully.")};
    t.lineAdded = QT_TRANSLATE_NOOP("YVQApplySheets", "A part detail has been added successfully.");
    t.lineEdited = QT_TRANSLATE_NOOP("YVQApplySheets", "A part detail has been edited successfully.");
    // Again by position: quantity, unit, special request, remark.
    t.lineTips[0] = QT_TRANSLATE_NOOP("YVQApplySheets", "Please input quantity of the part.");
    t.lineTips[1] = QT_TRANSLATE_NOOP("YVQApplySheets", "Please select quantity unit of the part.");
    t.lineTips[2] = QT_TRANSLATE_NOOP("YVQApplySheets", "Please input special request of the part.");
    t.lineTips[3] = QT_TRANSLATE_NOOP("YVQApplySheets", "Please input remark of the part.");
    // The slots stand for no part, no quantity, a quantity not above zero, and no unit. An empty
    // quantity thus belongs to slot 1, while 0 or -2 belongs to slot 2.
    t.lineChecks[0] = {QT_TRANSLATE_NOOP("YVQApplySheets", "Please select a part")};
    t.lineChecks[1] = {QT_TRANSLATE_NOOP("YVQApplySheets", "Please input quantity")};
    t.lineChecks[2] = {QT_TRANSLATE_NOOP("YVQApplySheets", "The quantity of  material can not <=0")};
    t.lineChecks[3] = {QT_TRANSLATE_NOOP("YVQApplySheets", "Please select a quantity of unit")};
    return s;
}

} // namespace

// Built on the first call and shared by reference from then on. Joins in other source files are
// constructed during static initialisation, whose order between files isn't fixed; a
// namespace-scope object might not exist yet if one of them asked for it, but a function-local
// static does.
const YVQApplySheetSpec &YVPrtApplyFamily::spec()
{
    static const YVQApplySheetSpec s = makeSpec();
    return s;
}

// The window code passes through unchanged; prtName is the record field behind the lines' name
// column.
YVQRecordFamily YVPrtApplyFamily::lineList(const QString &window)
{
    return YVQApplySheets::lineList(spec(), window, QStringLiteral("prtName"));
}

// Needs no more than the specification: the members of makeSpec() whose names start with "detail"
// are there for this pane.
YVQRecordFamily YVPrtApplyFamily::sheetDetail()
{
    return YVQApplySheets::sheetDetail(spec());
}

// The picker shows prtName and hands over two values, with different names on the unit's side:
// prtNo goes to prtNo, unitNo to asdQtyUnit. Picking a part whose unitNo is "U1" therefore sets
// asdQtyUnit to "U1", and the unit lookup, keyed by unitNo, can show the matching unitName. The
// lookup's request carries a fixed unitTypeCd, so the choice of units doesn't depend on the part.
YVQRecordFamily YVPrtApplyFamily::lineForm()
{
    // The part comes from the part picker, with its unit; a stored line keeps its part.
    return YVQApplySheets::lineForm(
        spec(),
        YVQFieldSpec::picker("prtName", QT_TRANSLATE_NOOP("YVQApplySheets", "Part Name"),
                             YVQPickers::window(YVPrtCmnWin::pickerSpec())
                                 .showing(QStringLiteral("prtName"))
                                 .handing(QStringLiteral("prtNo"), QStringLiteral("prtNo"))
                                 .handing(QStringLiteral("unitNo"), QStringLiteral("asdQtyUnit"))
                                 .button(QStringLiteral("pickPart"))
                                 .onlyWhenAdding())
            .tip(QT_TRANSLATE_NOOP("YVQApplySheets", "Please select a part.")),
        YVQLookupSpec({QStringLiteral("YVPrtApplyDetailAdd_GetQuantityUnit"), QStringLiteral("cmnUnitList")})
            .with(QStringLiteral("unitTypeCd"), YVQValueSpec::fixed(QStringLiteral("100005")))
            .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName"))
            .ofOneKind());
}
