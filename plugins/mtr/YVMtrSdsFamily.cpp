#include "YVMtrSdsFamily.h"

#include "YVMtrCorpManualSubWin.h"

#include "YVQPickerWin.h"
#include "YVQPickers.h"
#include "YVQRecordDialog.h"
#include "YVQSendSheets.h"

#include <QLineEdit>

#include "CmnUnit.h"
#include "MtrFindApsDetailList.h"
#include "MtrFindApsList.h"
#include "MtrSdsDetailInfo.h"
#include "MtrSsdList.h"

namespace {

const QString kModule = QStringLiteral("mtr");
const QString kWindow = QStringLiteral("MTR_SENDSHEET");

YVQSendSheetSpec sheetSpec()
{
    YVQSendSheetSpec s;
    s.module = kModule;
    s.window = kWindow;
    s.record = [] {
        return new MtrSdsDetailInfo;
    };
    s.numberPrefix = QStringLiteral("M-SDS-");
    s.vendors = YVQRequestSpec(QStringLiteral("YVMtrSendSheetAdd_GetVendor"), QStringLiteral("cmnVendorList"))
                    .inModule(kModule);
    s.startService = QStringLiteral("YVMtrSendSheetList_StartSds");
    s.edit = {QStringLiteral("YVMtrSendSheetAdd_EditSds")};
    s.detailedChecks = true;
    s.started = QT_TRANSLATE_NOOP("YVQSendSheets", "A piece of mtr. sds has been start successfully.");
    // The list's warnings.
    s.selectToDelete = QT_TRANSLATE_NOOP("YVQSendSheets", "Please select a piece of send sheet to delete.");
    s.selectToEdit = QT_TRANSLATE_NOOP("YVQSendSheets", "Please select a sds.");
    s.deleted = QT_TRANSLATE_NOOP("YVQSendSheets", "A piece of mtr. sds. detail has been deleted successfully.");
    s.deleteQuestion = QT_TRANSLATE_NOOP("YVQSendSheets", "Are you sure to delete a piece of send sheet? You'll "
                                                          "delete dispatch detail order if you are sure.");
    s.listDepartment = QStringLiteral("stdName");
    s.listGet = {QStringLiteral("YVMtrSendSheetList_GetSdsList"), QStringLiteral("mtrSdsListList")};
    s.listDelete = {QStringLiteral("YVMtrSendSheetList_DelSds")};
    return s;
}

} // namespace

YVQWorkflow YVMtrSdsFamily::workflow()
{
    return YVQSendSheets::workflow(sheetSpec());
}

YVQRecordFamily YVMtrSdsFamily::sheetList()
{
    return YVQSendSheets::sheetList(sheetSpec());
}

YVQRecordFamily YVMtrSdsFamily::sheetForm()
{
    YVQRecordFamily f = YVQSendSheets::headerForm(sheetSpec());
    f.dialogGet = {QStringLiteral("YVMtrSendSheetAdd_GetPrtInfo"), QStringLiteral("mtrSendSheetList")};
    f.dialogAdd = {QStringLiteral("YVMtrSendSheetAdd_AddSds"), QStringLiteral("mtrSendSheet")};
    f.dialogEdit = {QStringLiteral("YVMtrSendSheetAdd_EditSds")};
    f.added = QT_TRANSLATE_NOOP("YVQSendSheets", "A piece of mtr. sds. has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVQSendSheets", "A piece of mtr. sds. has been edited successfully.");
    return f;
}

YVQRecordFamily YVMtrSdsFamily::sheetDetail()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.textContext = "YVMtrSendSheetDetail";
    f.record = [] {
        return new MtrSdsDetailInfo;
    };
    f.keyProperty = QStringLiteral("sdsNo");
    f.detailGet = {QStringLiteral("YVMtrSendSheetDetail_GetSendSheetDetail"),
                   QStringLiteral("mtrSdsDetailInfoList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVMtrSendSheetDetail", "Failed to get the send sheet detail info.");
    // Two to a row, the remark across the pane.
    const QList<QPair<const char *, const char *>> fields = {
        {"sdsCd", QT_TRANSLATE_NOOP("YVMtrSendSheetDetail", "Physical Number")},
        {"sdsSendDate", QT_TRANSLATE_NOOP("YVMtrSendSheetDetail", "Send Date")},
        {"oprPersonName", QT_TRANSLATE_NOOP("YVMtrSendSheetDetail", "Creator")},
        {"oprTime", QT_TRANSLATE_NOOP("YVMtrSendSheetDetail", "Create Time")},
        {"sdsReceivePerson", QT_TRANSLATE_NOOP("YVMtrSendSheetDetail", "Receiver")},
        {"sdsReceiveDate", QT_TRANSLATE_NOOP("YVMtrSendSheetDetail", "Receive Date")},
        {"sdsReceiveAddr", QT_TRANSLATE_NOOP("YVMtrSendSheetDetail", "Receive Address")},
        {"stdName", QT_TRANSLATE_NOOP("YVMtrSendSheetDetail", "Receive Department")},
        {"sdsOperator", QT_TRANSLATE_NOOP("YVMtrSendSheetDetail", "Operator")},
        {"sdsZipcode", QT_TRANSLATE_NOOP("YVMtrSendSheetDetail", "Postcode")},
        {"sdsVendor", QT_TRANSLATE_NOOP("YVMtrSendSheetDetail", "Vendor")},
        {"sdsContact", QT_TRANSLATE_NOOP("YVMtrSendSheetDetail", "Contact Person")},
        {"sdsTelephone", QT_TRANSLATE_NOOP("YVMtrSendSheetDetail", "Contact telephone")},
        {"sdsFax", QT_TRANSLATE_NOOP("YVMtrSendSheetDetail", "Contact Fax")}};
    for (int i = 0; i < fields.size(); ++i)
        f.detailFields.append(
            YVQFieldSpec::line(QLatin1String(fields[i].first), QLatin1String(fields[i].second)).at(i / 2, i % 2 * 2));
    f.detailFields.append(
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVMtrSendSheetDetail", "Remark")).at(7, 0).span(3));
    f.detailMargin = 6;
    return f;
}

YVQRecordFamily YVMtrSdsFamily::lineList()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.textContext = "YVMtrSendSheetDetailList";
    f.rightsWindow = kWindow;
    f.rightsPane = QStringLiteral("DETAILLIST");
    f.record = [] {
        return new MtrSsdList;
    };
    f.keyProperty = QStringLiteral("ssdNo");
    f.bound = {QStringLiteral("materialInfoName")};
    f.columns = {
        YVQColumnSpec("materialInfoName", QT_TRANSLATE_NOOP("YVMtrSendSheetDetailList", "Mtr. Name"))
            .wide(140),
        YVQColumnSpec("prtQty", QT_TRANSLATE_NOOP("YVMtrSendSheetDetailList", "Mtr. Quantity")).wide(100),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVMtrSendSheetDetailList", "Unit Name")).wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.upstreamParams = {QStringLiteral("sdsNo")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    f.listGet = {QStringLiteral("YVMtrSendSheetDetailList_GetSdsDetailList"),
                 QStringLiteral("mtrSsdListList")};
    f.listDelete = {QStringLiteral("YVMtrSendSheetDetailList_DelssdDetailList")};
    f.deleteKeyParam = QStringLiteral("ssdNo");
    f.selectToEdit = QT_TRANSLATE_NOOP("YVMtrSendSheetDetailList", "Please select a material sds. to edit.");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVMtrSendSheetDetailList", "Please select a send sheet detail to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVMtrSendSheetDetailList", "Are you sure to delete an send sheet detail?");
    f.deleted = QT_TRANSLATE_NOOP("YVMtrSendSheetDetailList",
                                  "A piece of mtr. sds. detail has been deleted successfully.");
    return f;
}

YVQRecordFamily YVMtrSdsFamily::lineForm()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.textContext = "YVMtrSendSheetDetailAdd";
    f.record = [] {
        return new MtrSsdList;
    };
    f.keyProperty = QStringLiteral("ssdNo");
    f.options = YVQRecordFamily::EditSendsKey;
    f.dialogGet = {QStringLiteral("YVMtrSendSheetDetailAdd_GetDetailInfo"),
                   QStringLiteral("mtrSendSheetDetailList")};
    f.dialogAdd = {QStringLiteral("YVMtrSendSheetDetailAdd_AddSdsDetail"),
                   QStringLiteral("mtrSendSheetDetail")};
    f.dialogEdit = {QStringLiteral("YVMtrSendSheetDetailAdd_EditSdsDetail")};
    f.addTitle = QT_TRANSLATE_NOOP("YVMtrSendSheetDetailAdd", "Add Sds Detail");
    f.editTitle = QT_TRANSLATE_NOOP("YVMtrSendSheetDetailAdd", "Edit Sds Detail");
    f.added = QT_TRANSLATE_NOOP("YVMtrSendSheetDetailAdd",
                                "A piece of mtr. sds. detail has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVMtrSendSheetDetailAdd",
                                 "A piece of mtr. sds. detail has been edited successfully.");
    f.inputs = {
        // The material comes from the company-material picker, with its unit; a stored line keeps
        // its material.
        YVQFieldSpec::picker("materialInfoName",
                             QT_TRANSLATE_NOOP("YVMtrSendSheetDetailAdd", "Material Name"),
                             YVQPickers::window(YVMtrCorpManualSubWin::pickerSpec())
                                 .showing(QStringLiteral("materialInfoName"))
                                 .handing(QStringLiteral("materialInfoNo"), QStringLiteral("materialInfoNo"))
                                 .handing(QStringLiteral("unitNo"), QStringLiteral("qtyUnit"))
                                 .button(QStringLiteral("pickMaterial"))
                                 .onlyWhenAdding())
            .at(0, 0)
            .span(3)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVMtrSendSheetDetailAdd", "Please select a Material.")),
        YVQFieldSpec::line("prtQty", QT_TRANSLATE_NOOP("YVMtrSendSheetDetailAdd", "Count"))
            .at(1, 0)
            .required()
            .matching(QStringLiteral("^([0-9]{1,10})(\\.[0-9]{1,5})?$"))
            .tip(QT_TRANSLATE_NOOP("YVMtrSendSheetDetailAdd", "Please input count of the material.")),
        // The unit follows the material.
        YVQFieldSpec::combo("qtyUnit", QT_TRANSLATE_NOOP("YVMtrSendSheetDetailAdd", "Unit"))
            .at(1, 2)
            .readOnly()
            .tip(QT_TRANSLATE_NOOP("YVMtrSendSheetDetailAdd", "Please select a unit"))
            .choices(YVQLookupSpec(
                         {QStringLiteral("YVMtrSendSheetDetailAdd_GetUnit"), QStringLiteral("cmnUnitList")})
                         .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName"))),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVMtrSendSheetDetailAdd", "Remark"))
            .at(2, 0)
            .span(3)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVMtrSendSheetDetailAdd", "Please input remark of the material"))};
    f.checks = {YVQCheckSpec::notEmpty("materialInfoName", QT_TRANSLATE_NOOP("YVMtrSendSheetDetailAdd",
                                                                             "Please select a material"))
                    .detailed(QT_TRANSLATE_NOOP("YVMtrSendSheetDetailAdd",
                                                "Material can not be null，Please select a material.")),
                YVQCheckSpec::notEmpty(
                    "prtQty", QT_TRANSLATE_NOOP("YVMtrSendSheetDetailAdd", "Please input sds. count"))
                    .detailed(QT_TRANSLATE_NOOP("YVMtrSendSheetDetailAdd",
                                                "Sds. count can not be null, length limited in 100 charactrs.")),
                // A decimal count above 0 (2.5 coils are sent as such).
                YVQCheckSpec::custom(
                    "prtQty", QT_TRANSLATE_NOOP("YVMtrSendSheetDetailAdd", "mrt count can not be zero"),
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

YVQWizardSpec YVMtrSdsFamily::wizard()
{
    YVQWizardSpec w;
    w.textContext = "YVMtrNewSendSheet";
    w.title = QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "New Send Sheet");

    YVQWizardStep sheets;
    sheets.title = QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "Select Apply Sheet");
    sheets.list.module = kModule;
    sheets.list.record = [] {
        return new MtrFindApsList;
    };
    sheets.list.keyProperty = QStringLiteral("apsNo");
    sheets.list.columns = {
        YVQColumnSpec("apsNo", QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "Aps. No")).wide(90),
        YVQColumnSpec("apsCd", QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "Aps. Code")).wide(210),
        YVQColumnSpec("applier", QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "Applicant")).wide(100),
        YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "Apply Department Name")).wide(150),
        YVQColumnSpec("applyDate", QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "Apply Date")).wide(100),
        YVQColumnSpec("wantedDate", QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "Wanted Date")).wide(100),
        YVQColumnSpec("wantedAddr", QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "Wanted Address")).wide(100),
        YVQColumnSpec("apsStatName", QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "Aps. Status")).wide(90)};
    sheets.list.listGet = {QStringLiteral("YVMtrNewSendSheet_GetApplySheet"),
                           QStringLiteral("mtrFindApsListList")};
    sheets.params = {{QStringLiteral("stdNo"), YVQValueSpec::context(QStringLiteral("stdNo"))},
                     {QStringLiteral("optType"), YVQValueSpec::fixed(QStringLiteral("1"))}};
    sheets.noneTicked = QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "Please select aps.");
    sheets.loadFailed = QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "Apply sheet is empty.");

    YVQWizardStep lines;
    lines.title = QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "Select Detail Info");
    lines.list.module = kModule;
    lines.list.record = [] {
        return new MtrFindApsDetailList;
    };
    lines.list.keyProperty = QStringLiteral("asdNo");
    lines.list.bound = {QStringLiteral("materialInfoName"),
                        QStringLiteral("materialInfoNo"),
                        QStringLiteral("asdPrtQty"),
                        QStringLiteral("approvePrtQty"),
                        QStringLiteral("asdQtyUnit"),
                        QStringLiteral("approveQtyUnit"),
                        QStringLiteral("memo")};
    lines.list.columns = {
        YVQColumnSpec("asdNo", QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "Asd. No")).wide(80),
        YVQColumnSpec("materialInfoName", QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "Material Name")).wide(160),
        YVQColumnSpec("asdPrtQty", QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "Apply Quantity")).wide(100),
        YVQColumnSpec("approvePrtQty", QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "Approve Quantity")).wide(110),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "Unit")).wide(80),
        YVQColumnSpec("asdCost", QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "Apply Cost")).wide(80),
        YVQColumnSpec("approveCostUnitName", QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "Approve Cost Unit"))
            .wide(120),
        YVQColumnSpec("asdRequest", QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "Special Request")).wide(120)};
    lines.list.listGet = {QStringLiteral("YVMtrNewSendSheet_GetApplySheetDetailList"),
                          QStringLiteral("mtrFindApsDetailListList")};
    lines.tickedParam = QStringLiteral("apsNoAin");
    lines.noneTicked = QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "Please select sds.");
    lines.loadFailed = QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "Apply sheet detail is empty.");
    w.steps = {sheets, lines};

    w.formTitle = QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "Send Sheet Info");
    w.form = YVQSendSheets::wizardForm(sheetSpec());
    w.form.dialogAdd = {QStringLiteral("YVMtrNewSendSheet_AddSendSheet"), QStringLiteral("mtrSendSheet")};

    w.lineAdd = {QStringLiteral("YVMtrSendSheetDetailAdd_AddSdsDetail"),
                 QStringLiteral("mtrSendSheetDetail")};
    w.lineRecordParam = QStringLiteral("TDto.sdsNo");
    // What was approved is sent; a line nobody changed on approval has its applied values.
    w.lineParams = {
        {QStringLiteral("TDto.materialInfoNo"), {QStringLiteral("materialInfoNo")}},
        {QStringLiteral("TDto.prtQty"), {QStringLiteral("approvePrtQty"), QStringLiteral("asdPrtQty")}},
        {QStringLiteral("TDto.qtyUnit"), {QStringLiteral("approveQtyUnit"), QStringLiteral("asdQtyUnit")}},
        {QStringLiteral("TDto.memo"), {QStringLiteral("memo")}}};
    w.lineCaption = QStringLiteral("materialInfoName");
    w.done = QT_TRANSLATE_NOOP("YVMtrNewSendSheet", "A piece of mtr. sds. has been added successfully.");
    w.linesFailed = QT_TRANSLATE_NOOP(
        "YVMtrNewSendSheet", "The send sheet has been added, but these materials could not be added to it:");
    return w;
}
