#include "YVPrtSdsFamily.h"

#include "YVPrtCmnWin.h"

#include "YVQPickerWin.h"
#include "YVQPickers.h"
#include "YVQRecordDialog.h"
#include "YVQSendSheets.h"

#include <QLineEdit>

#include "CmnUnit.h"
#include "PrtApplySheetDetailInfo.h"
#include "PrtFindListAps.h"
#include "PrtFindSdsDetailInfo.h"
#include "PrtSendSheetDetailInfo.h"

namespace {

const QString kModule = QStringLiteral("prt");
const QString kWindow = QStringLiteral("PRT_SENDSHEET");

YVQSendSheetSpec sheetSpec()
{
    YVQSendSheetSpec s;
    s.module = kModule;
    s.window = kWindow;
    s.record = [] {
        return new PrtFindSdsDetailInfo;
    };
    s.numberPrefix = QStringLiteral("P-SDS-");
    // The vendors are the materials module's list.
    s.vendors = YVQRequestSpec(QStringLiteral("YVMtrSendSheetAdd_GetVendor"), QStringLiteral("cmnVendorList"))
                    .inModule(QStringLiteral("mtr"));
    s.startService = QStringLiteral("YVPrtSdsList_StartSds");
    s.edit = {QStringLiteral("YVPrtSdsAdd_EditSds")};
    s.receiverMissing = QT_TRANSLATE_NOOP("YVQSendSheets", "Please input a Receiver.");
    s.startQuestion = QT_TRANSLATE_NOOP("YVQSendSheets", "Are you sure to send the sds?");
    s.started = QT_TRANSLATE_NOOP("YVQSendSheets", "An Sds has been start successfully.");
    s.listGet = {QStringLiteral("YVPrtSdsList_GetSdsList"), QStringLiteral("prtFindSdsDetailInfoList")};
    s.listDelete = {QStringLiteral("YVPrtSdsList_DelSds")};
    s.listDepartment = QStringLiteral("sdsDeptName");
    s.selectToEdit = QT_TRANSLATE_NOOP("YVQSendSheets", "Please select a sds");
    s.selectToDelete = QT_TRANSLATE_NOOP("YVQSendSheets", "Please select an sds to delete.");
    s.deleteQuestion = QT_TRANSLATE_NOOP(
        "YVQSendSheets", "Are you sure to delete a sds? You'll delete dispatch detail order if you are sure.");
    s.deleted = QT_TRANSLATE_NOOP("YVQSendSheets", "An Sds has been deleted successfully.");
    return s;
}

} // namespace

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
    YVQRecordFamily f = YVQSendSheets::headerForm(sheetSpec());
    f.dialogGet = {QStringLiteral("YVPrtSdsAdd_GetPrtInfo"), QStringLiteral("prtFindSdsDetailInfoList")};
    f.dialogAdd = {QStringLiteral("YVPrtSdsAdd_AddSds"), QStringLiteral("prtSendSheetList")};
    f.dialogEdit = {QStringLiteral("YVPrtSdsAdd_EditSds")};
    f.added = QT_TRANSLATE_NOOP("YVQSendSheets", "A sds has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVQSendSheets", "A sds has been edited successfully.");
    return f;
}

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
    const auto field = [](const char *property, const char *caption, int row, int column) {
        return YVQFieldSpec::line(QLatin1String(property), QLatin1String(caption)).at(row, column);
    };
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
    f.rightsWindow = kWindow;
    f.rightsPane = QStringLiteral("DETAILLIST");
    f.record = [] {
        return new PrtSendSheetDetailInfo;
    };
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

YVQRecordFamily YVPrtSdsFamily::lineForm()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.textContext = "YVPrtSdsDetailAdd";
    f.record = [] {
        return new PrtSendSheetDetailInfo;
    };
    f.keyProperty = QStringLiteral("ssdNo");
    f.options = YVQRecordFamily::EditSendsKey;
    f.dialogGet = {QStringLiteral("YVPrtSdsDetailAdd_GetDetailInfo"),
                   QStringLiteral("prtSendSheetDetailList")};
    f.dialogAdd = {QStringLiteral("YVPrtSdsDetailAdd_AddSdsDetail"), QStringLiteral("prtSendSheetDetail")};
    f.dialogEdit = {QStringLiteral("YVPrtSdsDetailAdd_EditSdsDetail")};
    f.addTitle = QT_TRANSLATE_NOOP("YVPrtSdsDetailAdd", "Add Sds Detail");
    f.editTitle = QT_TRANSLATE_NOOP("YVPrtSdsDetailAdd", "Edit Sds Detail");
    f.added = QT_TRANSLATE_NOOP("YVPrtSdsDetailAdd", "Sds detail has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVPrtSdsDetailAdd", "Sds detail has been edited successfully.");
    f.inputs = {
        // The part comes from the part picker, with its unit; a stored line keeps its part.
        YVQFieldSpec::picker("prtName", QT_TRANSLATE_NOOP("YVPrtSdsDetailAdd", "Part"),
                             YVQPickers::window(YVPrtCmnWin::pickerSpec())
                                 .showing(QStringLiteral("prtName"))
                                 .handing(QStringLiteral("prtNo"), QStringLiteral("prtNo"))
                                 .handing(QStringLiteral("unitNo"), QStringLiteral("qtyUnit"))
                                 .button(QStringLiteral("pickPart"))
                                 .onlyWhenAdding())
            .at(0, 0)
            .span(3)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVPrtSdsDetailAdd", "Please select a part.")),
        YVQFieldSpec::line("prtQty", QT_TRANSLATE_NOOP("YVPrtSdsDetailAdd", "Count"))
            .at(1, 0)
            .required()
            .matching(QStringLiteral("^([0-9]{1,10})(\\.[0-9]{1,5})?$"))
            .tip(QT_TRANSLATE_NOOP("YVPrtSdsDetailAdd", "Please input count of the part.")),
        // The unit follows the part.
        YVQFieldSpec::combo("qtyUnit", QT_TRANSLATE_NOOP("YVPrtSdsDetailAdd", "Unit"))
            .at(1, 2)
            .required()
            .readOnly()
            .tip(QT_TRANSLATE_NOOP("YVPrtSdsDetailAdd", "Please select a unit"))
            .choices(
                YVQLookupSpec({QStringLiteral("YVPrtSdsDetailAdd_GetUnit"), QStringLiteral("cmnUnitList")})
                    .with(QStringLiteral("unitTypeCd"), YVQValueSpec::fixed(QStringLiteral("100005")))
                    .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName"))),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVPrtSdsDetailAdd", "Remark"))
            .at(2, 0)
            .span(3)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVPrtSdsDetailAdd", "Please input remark of the part"))};
    f.checks = {
        YVQCheckSpec::notEmpty("prtName", QT_TRANSLATE_NOOP("YVPrtSdsDetailAdd", "Please select a part.")),
        YVQCheckSpec::notEmpty("qtyUnit", QT_TRANSLATE_NOOP("YVPrtSdsDetailAdd", "Please select a uint.")),
        YVQCheckSpec::notEmpty("prtQty", QT_TRANSLATE_NOOP("YVPrtSdsDetailAdd", "Please input a count.")),
        // A decimal count above 0 (2.5 boxes are sent as such).
        YVQCheckSpec::custom(
            "prtQty", QT_TRANSLATE_NOOP("YVPrtSdsDetailAdd", "count can not be zero.or less zero."),
            [](QWidget *dialog) {
                auto *form = qobject_cast<YVQRecordDialog *>(dialog);
                auto *edit = form ? qobject_cast<QLineEdit *>(form->input("prtQty")) : nullptr;
                bool ok = false;
                const double count = edit ? edit->text().trimmed().toDouble(&ok) : 0;
                return ok && count > 0;
            })};
    f.addParams = {{QStringLiteral("sdsNo"), YVQValueSpec::context(QStringLiteral("sdsNo"))}};
    f.dialogSize = QSize(420, 240);
    return f;
}

YVQWizardSpec YVPrtSdsFamily::wizard()
{
    YVQWizardSpec w;
    w.textContext = "YVPrtNewSendSheet";
    w.title = QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "New Send Sheet");

    YVQWizardStep sheets;
    sheets.title = QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "Select Part Apply Sheet(1/3)");
    sheets.list.module = kModule;
    sheets.list.record = [] {
        return new PrtFindListAps;
    };
    sheets.list.keyProperty = QStringLiteral("apsNo");
    sheets.list.columns = {
        YVQColumnSpec("apsNo", QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "aps. No")).wide(90),
        YVQColumnSpec("apsCd", QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "Aps. Code")).wide(180),
        YVQColumnSpec("applier", QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "Applicant")).wide(80),
        YVQColumnSpec("applyDepartName", QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "Apply Department Name"))
            .wide(150),
        YVQColumnSpec("applyDate", QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "Apply Date")).wide(80),
        YVQColumnSpec("wantedDate", QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "Wanted Date")).wide(80),
        YVQColumnSpec("wantedAddr", QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "Wanted Address")).wide(120),
        YVQColumnSpec("apsStatName", QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "Aps. Status")).wide(90)};
    sheets.list.listGet = {QStringLiteral("YVPrtNewSendSheet_GetApplySheet"),
                           QStringLiteral("prtFindListApsList")};
    sheets.params = {{QStringLiteral("stdNo"), YVQValueSpec::context(QStringLiteral("stdNo"))},
                     {QStringLiteral("queryType"), YVQValueSpec::fixed(QStringLiteral("1"))}};
    sheets.noneTicked = QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "Please select aps.");
    sheets.loadFailed = QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "Apply sheet is empty.");

    YVQWizardStep lines;
    lines.title = QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "Select Detail Info(2/3)");
    lines.list.module = kModule;
    lines.list.record = [] {
        return new PrtApplySheetDetailInfo;
    };
    lines.list.keyProperty = QStringLiteral("asdNo");
    lines.list.bound = {QStringLiteral("prtNo"),      QStringLiteral("prtName"),
                        QStringLiteral("asdPrtQty"),  QStringLiteral("approvePrtQty"),
                        QStringLiteral("asdQtyUnit"), QStringLiteral("approveQtyUnit"),
                        QStringLiteral("memo")};
    lines.list.columns = {
        YVQColumnSpec("asdNo", QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "asd. No")).wide(90),
        YVQColumnSpec("prtName", QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "Part Name")).wide(160),
        YVQColumnSpec("asdPrtQty", QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "Apply Part Quantity")).wide(140),
        // What is sent is what was approved: its quantity and unit are shown too.
        YVQColumnSpec("approvePrtQty", QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "Approve Part Quantity"))
            .wide(150),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "Unit")).wide(80),
        YVQColumnSpec("asdCost", QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "Estimate Cost")).wide(100),
        YVQColumnSpec("approveCostUnitName", QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "Approve Cost Unit"))
            .wide(120),
        YVQColumnSpec("asdRequest", QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "Request")).wide(100)};
    lines.list.listGet = {QStringLiteral("YVPrtNewSendSheet_GetApplySheetDetailList"),
                          QStringLiteral("prtApplySheetDetailInfoList")};
    lines.tickedParam = QStringLiteral("apsNoAin");
    lines.noneTicked = QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "Please select sds.");
    lines.loadFailed = QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "Apply sheet detail is empty.");
    w.steps = {sheets, lines};

    w.formTitle = QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "Send Sheet Info(3/3)");
    w.form = YVQSendSheets::wizardForm(sheetSpec());
    w.form.dialogAdd = {QStringLiteral("YVPrtNewSendSheet_AddSendSheet"), QStringLiteral("prtSendSheet")};

    w.lineAdd = {QStringLiteral("YVPrtSdsDetailAdd_AddSdsDetail"), QStringLiteral("prtSendSheetDetail")};
    w.lineRecordParam = QStringLiteral("TDto.sdsNo");
    // What was approved is sent; a line nobody changed on approval has its applied values.
    w.lineParams = {
        {QStringLiteral("TDto.prtNo"), {QStringLiteral("prtNo")}},
        {QStringLiteral("TDto.prtQty"), {QStringLiteral("approvePrtQty"), QStringLiteral("asdPrtQty")}},
        {QStringLiteral("TDto.qtyUnit"), {QStringLiteral("approveQtyUnit"), QStringLiteral("asdQtyUnit")}},
        {QStringLiteral("TDto.memo"), {QStringLiteral("memo")}}};
    w.lineCaption = QStringLiteral("prtName");
    w.done =
        QT_TRANSLATE_NOOP("YVPrtNewSendSheet", "A piece of prt. Send Sheet. has been added successfully.");
    w.linesFailed = QT_TRANSLATE_NOOP(
        "YVPrtNewSendSheet", "The send sheet has been added, but these parts could not be added to it:");
    return w;
}
