/*
 * Builds the descriptions that the send-sheet panes, dialogs and wizard run on. sheetSpec()
 * gathers services, record types and texts in one value, and workflow(), sheetList(), sheetForm(),
 * lineForm() and wizard() hand it to the shared YVQSendSheets builders. sheetDetail() and
 * lineList() are written out by hand instead and take only the module and window constants from
 * here. A service or text changed in sheetSpec() therefore does not reach those two. Nothing is
 * cached: a description is built anew on each call.
 */
#include "YVPrtSdsFamily.h"

#include "YVPrtCmnWin.h"
#include "YVQRecordFamily.h"

#include "YVQPickerWin.h"
#include "YVQPickers.h"
#include "YVQSendSheets.h"


#include "CmnUnit.h"
#include "PrtApplySheetDetailInfo.h"
#include "PrtFindListAps.h"
#include "PrtFindSdsDetailInfo.h"
#include "PrtSendSheetDetailInfo.h"

namespace {

const QString kModule = QStringLiteral("prt");
const QString kWindow = QStringLiteral("PRT_SENDSHEET");

// The texts are only marked for translation here and stay in the source language. Their context,
// "YVQSendSheets", is part of the lookup, so a text moved to another context loses its
// translation.
YVQSendSheetSpec sheetSpec()
{
    YVQSendSheetSpec s;
    s.module = kModule;
    s.window = kWindow;
    // The factory keeps no pointer to the record it makes, so whoever calls it must take
    // ownership. The same goes for the other record lambdas here.
    s.record = [] {
        return new PrtFindSdsDetailInfo;
    };
    // Start of the proposed physical number. The context's "deptPart" brings its own trailing
    // hyphen, so for department 12 the proposal begins "P-SDS-12-" and the time follows.
    s.numberPrefix = QStringLiteral("P-SDS-");
    // The vendors are the materials module's list.
    s.vendors = YVQRequestSpec(QStringLiteral("YVMtrSendSheetAdd_GetVendor"), QStringLiteral("cmnVendorList"))
                    .inModule(QStringLiteral("mtr"));
    s.startService = QStringLiteral("YVPrtSdsList_StartSds");
    // The same service as dialogEdit in sheetForm(); if it is renamed, both places have to change.
    s.edit = {QStringLiteral("YVPrtSdsAdd_EditSds")};
    s.receiverMissing = QT_TRANSLATE_NOOP("YVQSendSheets", "Please input a Receiver.");
    s.startQuestion = QT_TRANSLATE_NOOP("YVQSendSheets", "Are you sure to send the sds?");
    s.started = QT_TRANSLATE_NOOP("YVQSendSheets", "An Sds has been start successfully.");
    // Read into PrtFindSdsDetailInfo, the record set above. The dialog's and the detail pane's
    // reads use the same list name, "prtFindSdsDetailInfoList", though each has its own service.
    s.listGet = {QStringLiteral("YVPrtSdsList_GetSdsList"), QStringLiteral("prtFindSdsDetailInfoList")};
    s.listDelete = {QStringLiteral("YVPrtSdsList_DelSds")};
    s.listDepartment = QStringLiteral("sdsDeptName");
    s.selectToEdit = QT_TRANSLATE_NOOP("YVQSendSheets", "Please select a sds");
    s.selectToDelete = QT_TRANSLATE_NOOP("YVQSendSheets", "Please select an sds to delete.");
    s.deleteQuestion = QT_TRANSLATE_NOOP(
        "YVQSendSheets", "Are you sure to delete a sds? You'll delete dispatch detail order if you are sure.");
    s.deleted = QT_TRANSLATE_NOOP("YVQSendSheets", "An Sds has been deleted successfully.");

    s.lineRecord = [] {
        return new PrtSendSheetDetailInfo;
    };
    // The line names differ by a few letters only: "prtSendSheetDetailList" for this read,
    // "prtSendSheetDetail" for the add, and "prtSendSheetDetailInfoList" for the grid in
    // lineList(). They are not interchangeable.
    s.lineGet = {QStringLiteral("YVPrtSdsDetailAdd_GetDetailInfo"), QStringLiteral("prtSendSheetDetailList")};
    s.lineAdd = {QStringLiteral("YVPrtSdsDetailAdd_AddSdsDetail"), QStringLiteral("prtSendSheetDetail")};
    s.lineEdit = {QStringLiteral("YVPrtSdsDetailAdd_EditSdsDetail")};
    // The part comes from the part picker, with its unit; a stored line keeps its part.
    s.item = YVQFieldSpec::picker("prtName", QT_TRANSLATE_NOOP("YVQSendSheets", "Part"),
                                  YVQPickers::window(YVPrtCmnWin::pickerSpec())
                                      .showing(QStringLiteral("prtName"))
                                      .handing(QStringLiteral("prtNo"), QStringLiteral("prtNo"))
                                      .handing(QStringLiteral("unitNo"), QStringLiteral("qtyUnit"))
                                      .button(QStringLiteral("pickPart"))
                                      .onlyWhenAdding())
                 .tip(QT_TRANSLATE_NOOP("YVQSendSheets", "Please select a part."));
    s.itemNumber = QStringLiteral("prtNo");
    s.itemName = QStringLiteral("prtName");
    // Units are identified by unitNo, the same value the part picker pairs with "qtyUnit", so the
    // unit that comes with a picked part can be matched to an entry of this lookup. The unitTypeCd
    // sent is fixed and does not depend on the part.
    s.units = YVQLookupSpec({QStringLiteral("YVPrtSdsDetailAdd_GetUnit"), QStringLiteral("cmnUnitList")})
                  .with(QStringLiteral("unitTypeCd"), YVQValueSpec::fixed(QStringLiteral("100005")))
                  .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName"))
                  .ofOneKind();
    // Goes with unitMissing below, which holds the message for a line without a unit.
    s.unitRequired = true;
    s.countTip = QT_TRANSLATE_NOOP("YVQSendSheets", "Please input count of the part.");
    s.remarkTip = QT_TRANSLATE_NOOP("YVQSendSheets", "Please input remark of the part");
    s.lineAdded = QT_TRANSLATE_NOOP("YVQSendSheets", "Sds detail has been added successfully.");
    s.lineEdited = QT_TRANSLATE_NOOP("YVQSendSheets", "Sds detail has been edited successfully.");
    // Tests prtName, the property the picker shows, and not prtNo, which the picker fills along
    // with it.
    s.itemMissing = YVQCheckSpec::notEmpty("prtName", QT_TRANSLATE_NOOP("YVQSendSheets", "Please select a part."));
    s.unitMissing = QT_TRANSLATE_NOOP("YVQSendSheets", "Please select a uint.");
    // Covers an empty count only. A count of 0 or -2 is not empty, so it needs the separate
    // countZero text.
    s.countMissing = YVQCheckSpec::notEmpty("prtQty", QT_TRANSLATE_NOOP("YVQSendSheets", "Please input a count."));
    s.countZero = QT_TRANSLATE_NOOP("YVQSendSheets", "count can not be zero.or less zero.");

    s.applicationRecord = [] {
        return new PrtFindListAps;
    };
    s.applications = {QStringLiteral("YVPrtNewSendSheet_GetApplySheet"), QStringLiteral("prtFindListApsList")};
    // Holds a name, "queryType", and not a flag, whatever the member's own name suggests.
    s.approvedOnly = QStringLiteral("queryType");
    s.applicationDepartment = QStringLiteral("applyDepartName");
    // Plain numbers, tied to the columns by position alone: eight widths, 870 together. A column
    // put in or moved needs the same change here.
    s.applicationWidths = {90, 180, 80, 150, 80, 80, 120, 90};
    s.applicationsTitle = QT_TRANSLATE_NOOP("YVQSendSheets", "Select Part Apply Sheet(1/3)");
    // Marked under "YVQApplySheets", unlike the texts around it, so its translation is found with
    // the application sheets' texts.
    s.applicationNumber = QT_TRANSLATE_NOOP("YVQApplySheets", "aps. No");
    s.applicationLineRecord = [] {
        return new PrtApplySheetDetailInfo;
    };
    s.applicationLines = {QStringLiteral("YVPrtNewSendSheet_GetApplySheetDetailList"),
                          QStringLiteral("prtApplySheetDetailInfoList")};
    // The captions carry no property names; their order is all that links them to the columns.
    s.applicationLineCaptions = {
        QT_TRANSLATE_NOOP("YVQSendSheets", "asd. No"),
        QT_TRANSLATE_NOOP("YVQSendSheets", "Part Name"),
        QT_TRANSLATE_NOOP("YVQSendSheets", "Apply Part Quantity"),
        QT_TRANSLATE_NOOP("YVQSendSheets", "Approve Part Quantity"),
        QT_TRANSLATE_NOOP("YVQSendSheets", "Estimate Cost"),
        QT_TRANSLATE_NOOP("YVQSendSheets", "Request")};
    s.applicationLineWidths = {90, 160, 140, 150, 110, 80, 100, 120, 100};
    s.linesTitle = QT_TRANSLATE_NOOP("YVQSendSheets", "Select Detail Info(2/3)");
    s.formTitle = QT_TRANSLATE_NOOP("YVQSendSheets", "Send Sheet Info(3/3)");
    // The wizard adds a sheet through its own service, not through dialogAdd of sheetForm(). A
    // change to how sheets are added has to be considered for both.
    s.wizardAdd = {QStringLiteral("YVPrtNewSendSheet_AddSendSheet"), QStringLiteral("prtSendSheet")};
    s.wizardDone = QT_TRANSLATE_NOOP("YVQSendSheets", "A piece of prt. Send Sheet. has been added successfully.");
    // Worded for a partial result: the sheet already exists when some of its lines are refused,
    // and it stays.
    s.linesRefused =
        QT_TRANSLATE_NOOP("YVQSendSheets", "The send sheet has been added, but these parts could not be added to it:");
    return s;
}

} // namespace

// Uses the same sheetSpec() as sheetList(), so the start service and its messages belong to the
// same records that the list shows.
YVQWorkflow YVPrtSdsFamily::workflow()
{
    return YVQSendSheets::workflow(sheetSpec());
}

YVQRecordFamily YVPrtSdsFamily::sheetList()
{
    return YVQSendSheets::sheetList(sheetSpec());
}

YVQRecordFamily YVPrtSdsFamily::sheetForm()
{
    // The shared header form comes first and the dialog's services and texts are set on top. In
    // the reverse order this assignment would overwrite them.
    YVQRecordFamily f = YVQSendSheets::headerForm(sheetSpec());
    // The service name speaks of a part, but the list name is that of the send sheets, as in
    // listGet.
    f.dialogGet = {QStringLiteral("YVPrtSdsAdd_GetPrtInfo"), QStringLiteral("prtFindSdsDetailInfoList")};
    f.dialogAdd = {QStringLiteral("YVPrtSdsAdd_AddSds"), QStringLiteral("prtSendSheetList")};
    f.dialogEdit = {QStringLiteral("YVPrtSdsAdd_EditSds")};
    f.added = QT_TRANSLATE_NOOP("YVQSendSheets", "A sds has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVQSendSheets", "A sds has been edited successfully.");
    return f;
}

// The field captions are marked under "YVPrtSdsDetail", which has to stay equal to textContext for
// their translations to be found.
YVQRecordFamily YVPrtSdsFamily::sheetDetail()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.textContext = "YVPrtSdsDetail";
    f.record = [] {
        return new PrtFindSdsDetailInfo;
    };
    f.keyProperty = QStringLiteral("sdsNo");
    f.detailGet = {QStringLiteral("YVPrtSdsDetail_GetSdsInfoDetail"),
                   QStringLiteral("prtFindSdsDetailInfoList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVPrtSdsDetail", "Failed to get the send sheet detail info.");
    // The captions are marked at each call and not in here, because the translation tools collect
    // only literals written inside the macro. QLatin1String also limits property names and
    // captions to Latin-1 characters.
    const auto field = [](const char *property, const char *caption, int row, int column) {
        return YVQFieldSpec::line(QLatin1String(property), QLatin1String(caption)).at(row, column);
    };
    // Columns 0 and 2 put two fields in a row: the twelve single-line fields fill rows 0 to 5, and
    // the remark takes row 6 with a span of 3. A further field needs a free cell or a lower
    // remark.
    f.detailFields = {
        field("sdsCd", QT_TRANSLATE_NOOP("YVPrtSdsDetail", "Physical Number"), 0, 0),
        field("sdsSendDate", QT_TRANSLATE_NOOP("YVPrtSdsDetail", "Send Date"), 0, 2),
        field("sdsReceiveDate", QT_TRANSLATE_NOOP("YVPrtSdsDetail", "Receive Date"), 1, 0),
        field("sdsReceiveAddr", QT_TRANSLATE_NOOP("YVPrtSdsDetail", "Receive Address"), 1, 2),
        field("sdsReceivePerson", QT_TRANSLATE_NOOP("YVPrtSdsDetail", "Receiver"), 2, 0),
        field("sdsDeptName", QT_TRANSLATE_NOOP("YVPrtSdsDetail", "Receive Department"), 2, 2),
        field("sdsZipcode", QT_TRANSLATE_NOOP("YVPrtSdsDetail", "Post Code"), 3, 0),
        field("sdsVendor", QT_TRANSLATE_NOOP("YVPrtSdsDetail", "Vender"), 3, 2),
        field("sdsContact", QT_TRANSLATE_NOOP("YVPrtSdsDetail", "Contact Person"), 4, 0),
        field("sdsFax", QT_TRANSLATE_NOOP("YVPrtSdsDetail", "Contact Fax"), 4, 2),
        field("sdsTelephone", QT_TRANSLATE_NOOP("YVPrtSdsDetail", "Contact Phone"), 5, 0),
        field("empName", QT_TRANSLATE_NOOP("YVPrtSdsDetail", "Operator"), 5, 2),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVPrtSdsDetail", "Remark")).at(6, 0).span(3)};
    f.detailMargin = 6;
    return f;
}

YVQRecordFamily YVPrtSdsFamily::lineList()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.textContext = "YVPrtSdsDetailList";
    // The same code as the window's rightsCode; "DETAILLIST" then names this pane within it.
    f.rightsWindow = kWindow;
    f.rightsPane = QStringLiteral("DETAILLIST");
    f.record = [] {
        return new PrtSendSheetDetailInfo;
    };
    // Mind the swapped letters: "ssdNo" is the line's own number, used here and for deleting,
    // while "sdsNo" in upstreamParams is the sheet the lines belong to.
    f.keyProperty = QStringLiteral("ssdNo");
    f.columns = {YVQColumnSpec("prtName", QT_TRANSLATE_NOOP("YVPrtSdsDetailList", "Part Name")).wide(160),
                 YVQColumnSpec("prtModel", QT_TRANSLATE_NOOP("YVPrtSdsDetailList", "Part Model")).wide(160),
                 YVQColumnSpec("prtQty", QT_TRANSLATE_NOOP("YVPrtSdsDetailList", "Part Quantity")).wide(80),
                 YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVPrtSdsDetailList", "Unit")).wide(80)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.upstreamParams = {QStringLiteral("sdsNo")};
    // Until a sheet is chosen there is no "sdsNo" to ask for, hence NoFirstLoad. The first choice
    // in the sheet list brings it, through the link made in YVPrtSdsWin::description().
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    f.listGet = {QStringLiteral("YVPrtSdsDetailList_GetSsdList"),
                 QStringLiteral("prtSendSheetDetailInfoList")};
    f.listDelete = {QStringLiteral("YVPrtSdsDetailList_DeleteSendSheetDetail")};
    f.deleteKeyParam = QStringLiteral("ssdNo");
    f.selectToEdit = QT_TRANSLATE_NOOP("YVPrtSdsDetailList", "Please select a send sheet detail to edit.");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVPrtSdsDetailList", "Please select a send sheet detail to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVPrtSdsDetailList", "Are you sure to delete a send sheet detail?");
    f.deleted = QT_TRANSLATE_NOOP("YVPrtSdsDetailList", "A send sheet detail has been deleted successfully.");
    return f;
}

// Part picker, units and checks come from sheetSpec(), so the form is changed there; the grid's
// columns are separate, in lineList().
YVQRecordFamily YVPrtSdsFamily::lineForm()
{
    return YVQSendSheets::lineForm(sheetSpec());
}

// Starts from the plain sheetSpec(), so the services and texts that sheetForm() sets on its own
// copy do not apply to the wizard.
YVQWizardSpec YVPrtSdsFamily::wizard()
{
    return YVQSendSheets::wizard(sheetSpec());
}
