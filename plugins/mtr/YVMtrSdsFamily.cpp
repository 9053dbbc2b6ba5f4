/*
 * Supplies the record families, workflow and wizard for material send sheets. sheetSpec() gathers
 * the services, record types and texts that set this module apart, and YVQSendSheets turns that
 * one description into the workflow, sheet list, header form, line form and wizard. The header
 * form then gets its own requests, while the sheet detail and the line list are written out here
 * in full. A sheet is identified by sdsNo and a line by ssdNo, and the line list takes its sheet's
 * sdsNo from upstream. Each call builds a fresh value, so the functions share no changing state.
 */
#include "YVMtrSdsFamily.h"

#include "YVMtrCorpManualSubWin.h"
#include "YVQRecordFamily.h"

#include "YVQPickerWin.h"
#include "YVQPickers.h"
#include "YVQSendSheets.h"


#include "CmnUnit.h"
#include "MtrFindApsDetailList.h"
#include "MtrFindApsList.h"
#include "MtrSdsDetailInfo.h"
#include "MtrSsdList.h"

namespace {

// Used by both the spec and the families written out below, so a sheet and its lines fall under
// the same module and window name.
const QString kModule = QStringLiteral("mtr");
const QString kWindow = QStringLiteral("MTR_SENDSHEET");

// Most texts here are marked with the context YVQSendSheets, one with YVQApplySheets.
// QT_TRANSLATE_NOOP only marks the source text and returns it unchanged, so the context written
// here must agree with the one used for the lookup at run time, or the text stays untranslated.
YVQSendSheetSpec sheetSpec()
{
    YVQSendSheetSpec s;
    s.module = kModule;
    s.window = kWindow;
    s.record = [] {
        return new MtrSdsDetailInfo;
    };
    s.numberPrefix = QStringLiteral("M-SDS-");
    // The first name is the service called, the second the list expected in its reply; the get
    // requests below pair them the same way. Requests such as edit and delete give the service
    // alone.
    s.vendors = YVQRequestSpec(QStringLiteral("YVMtrSendSheetAdd_GetVendor"), QStringLiteral("cmnVendorList"))
                    .inModule(kModule);
    s.startService = QStringLiteral("YVMtrSendSheetList_StartSds");
    // sheetForm() names the same service in dialogEdit, so a change of service has to be made in
    // both places.
    s.edit = {QStringLiteral("YVMtrSendSheetAdd_EditSds")};
    s.detailedChecks = true;
    s.started = QT_TRANSLATE_NOOP("YVQSendSheets", "A piece of mtr. sds has been start successfully.");
    // The list's warnings.
    s.selectToDelete = QT_TRANSLATE_NOOP("YVQSendSheets", "Please select a piece of send sheet to delete.");
    s.selectToEdit = QT_TRANSLATE_NOOP("YVQSendSheets", "Please select a sds.");
    s.deleted = QT_TRANSLATE_NOOP("YVQSendSheets", "A piece of mtr. sds. detail has been deleted successfully.");
    // The compiler joins the two literals into one source text, by which a translation is found.
    // Where the text is split doesn't matter, but the space before the break does.
    s.deleteQuestion = QT_TRANSLATE_NOOP("YVQSendSheets", "Are you sure to delete a piece of send sheet? You'll "
                                                          "delete dispatch detail order if you are sure.");
    s.listDepartment = QStringLiteral("stdName");
    s.listGet = {QStringLiteral("YVMtrSendSheetList_GetSdsList"), QStringLiteral("mtrSdsListList")};
    s.listDelete = {QStringLiteral("YVMtrSendSheetList_DelSds")};

    s.lineRecord = [] {
        return new MtrSsdList;
    };
    s.lineGet = {QStringLiteral("YVMtrSendSheetDetailAdd_GetDetailInfo"), QStringLiteral("mtrSendSheetDetailList")};
    s.lineAdd = {QStringLiteral("YVMtrSendSheetDetailAdd_AddSdsDetail"), QStringLiteral("mtrSendSheetDetail")};
    s.lineEdit = {QStringLiteral("YVMtrSendSheetDetailAdd_EditSdsDetail")};
    // The material comes from the company-material picker, with its unit; a stored line keeps its
    // material.
    s.item = YVQFieldSpec::picker("materialInfoName", QT_TRANSLATE_NOOP("YVQSendSheets", "Material Name"),
                                  YVQPickers::window(YVMtrCorpManualSubWin::pickerSpec())
                                      .showing(QStringLiteral("materialInfoName"))
                                      .handing(QStringLiteral("materialInfoNo"), QStringLiteral("materialInfoNo"))
                                      .handing(QStringLiteral("unitNo"), QStringLiteral("qtyUnit"))
                                      .button(QStringLiteral("pickMaterial"))
                                      .onlyWhenAdding())
                 .tip(QT_TRANSLATE_NOOP("YVQSendSheets", "Please select a Material."));
    s.itemNumber = QStringLiteral("materialInfoNo");
    s.itemName = QStringLiteral("materialInfoName");
    // The lookup's unitNo is the number the picker hands into qtyUnit, so a picked material's unit
    // can be found among these.
    s.units = YVQLookupSpec({QStringLiteral("YVMtrSendSheetDetailAdd_GetUnit"), QStringLiteral("cmnUnitList")})
                  .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName"))
                  .ofOneKind();
    s.countTip = QT_TRANSLATE_NOOP("YVQSendSheets", "Please input count of the material.");
    s.remarkTip = QT_TRANSLATE_NOOP("YVQSendSheets", "Please input remark of the material");
    s.lineAdded = QT_TRANSLATE_NOOP("YVQSendSheets", "A piece of mtr. sds. detail has been added successfully.");
    s.lineEdited = QT_TRANSLATE_NOOP("YVQSendSheets", "A piece of mtr. sds. detail has been edited successfully.");
    s.itemMissing =
        YVQCheckSpec::notEmpty("materialInfoName", QT_TRANSLATE_NOOP("YVQSendSheets", "Please select a material"))
            .detailed(QT_TRANSLATE_NOOP("YVQSendSheets", "Material can not be null，Please select a material."));
    s.countMissing =
        YVQCheckSpec::notEmpty("prtQty", QT_TRANSLATE_NOOP("YVQSendSheets", "Please input sds. count"))
            .detailed(
                QT_TRANSLATE_NOOP("YVQSendSheets", "Sds. count can not be null, length limited in 100 charactrs."));
    // Zero has its own message because "0" is not an empty text and so passes the notEmpty check
    // on prtQty.
    s.countZero = QT_TRANSLATE_NOOP("YVQSendSheets", "mrt count can not be zero");

    s.applicationRecord = [] {
        return new MtrFindApsList;
    };
    s.applications = {QStringLiteral("YVMtrNewSendSheet_GetApplySheet"), QStringLiteral("mtrFindApsListList")};
    s.approvedOnly = QStringLiteral("optType");
    s.applicationDepartment = QStringLiteral("stdName");
    s.applicationWidths = {90, 210, 100, 150, 100, 100, 100, 90};
    s.applicationsTitle = QT_TRANSLATE_NOOP("YVQSendSheets", "Select Apply Sheet");
    s.applicationNumber = QT_TRANSLATE_NOOP("YVQApplySheets", "Aps. No");
    s.applicationLineRecord = [] {
        return new MtrFindApsDetailList;
    };
    s.applicationLines = {QStringLiteral("YVMtrNewSendSheet_GetApplySheetDetailList"),
                          QStringLiteral("mtrFindApsDetailListList")};
    s.applicationLineCaptions = {
        QT_TRANSLATE_NOOP("YVQSendSheets", "Asd. No"),
        QT_TRANSLATE_NOOP("YVQSendSheets", "Material Name"),
        QT_TRANSLATE_NOOP("YVQSendSheets", "Apply Quantity"),
        QT_TRANSLATE_NOOP("YVQSendSheets", "Approve Quantity"),
        QT_TRANSLATE_NOOP("YVQSendSheets", "Apply Cost"),
        QT_TRANSLATE_NOOP("YVQSendSheets", "Special Request")};
    s.applicationLineWidths = {80, 160, 100, 110, 100, 80, 80, 120, 120};
    s.linesTitle = QT_TRANSLATE_NOOP("YVQSendSheets", "Select Detail Info");
    s.formTitle = QT_TRANSLATE_NOOP("YVQSendSheets", "Send Sheet Info");
    s.wizardAdd = {QStringLiteral("YVMtrNewSendSheet_AddSendSheet"), QStringLiteral("mtrSendSheet")};
    s.wizardDone = QT_TRANSLATE_NOOP("YVQSendSheets", "A piece of mtr. sds. has been added successfully.");
    // For the case where the sheet itself was added but some lines were refused: the sheet stays,
    // and the text leads into the names of the materials left out, hence the closing colon.
    s.linesRefused = QT_TRANSLATE_NOOP("YVQSendSheets",
                                       "The send sheet has been added, but these materials could not be added to it:");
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
    // Starts from the shared header form and replaces only its requests and success texts. The
    // assignments must follow this call, which returns a whole family and would overwrite anything
    // set earlier.
    YVQRecordFamily f = YVQSendSheets::headerForm(sheetSpec());
    f.dialogGet = {QStringLiteral("YVMtrSendSheetAdd_GetPrtInfo"), QStringLiteral("mtrSendSheetList")};
    // The dialog and the wizard add through different services, though both name mtrSendSheet for
    // the reply.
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
    // Has to equal the context in the QT_TRANSLATE_NOOP calls below, since the captions are looked
    // up in it at run time.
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
    // The index runs left to right, then down: i / 2 gives the row and i % 2 * 2 the column, 0 or
    // 2. For i = 5, sdsReceiveDate, that is row 2, column 2. QLatin1String doesn't copy the
    // characters; it points at the string literals, which outlive the local list.
    for (int i = 0; i < fields.size(); ++i)
        f.detailFields.append(
            YVQFieldSpec::line(QLatin1String(fields[i].first), QLatin1String(fields[i].second)).at(i / 2, i % 2 * 2));
    // The 14 fields above fill rows 0 to 6, so the remark takes row 7; a fifteenth field would
    // need it moved to row 8.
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
    // ssdNo is the line's own number, while sdsNo in upstreamParams is the sheet's. The names
    // differ only in the order of their letters, and swapping them would make a request name the
    // wrong record.
    f.keyProperty = QStringLiteral("ssdNo");
    f.bound = {QStringLiteral("materialInfoName")};
    f.columns = {
        YVQColumnSpec("materialInfoName", QT_TRANSLATE_NOOP("YVMtrSendSheetDetailList", "Mtr. Name"))
            .wide(140),
        YVQColumnSpec("prtQty", QT_TRANSLATE_NOOP("YVMtrSendSheetDetailList", "Mtr. Quantity")).wide(100),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVMtrSendSheetDetailList", "Unit Name")).wide(100)};
    // The "|" entries divide the buttons into groups: editing, refresh and print.
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.upstreamParams = {QStringLiteral("sdsNo")};
    // Without a sheet's sdsNo there are no lines to ask for, so the list stays empty until a sheet
    // is chosen.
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
    // The material picker, units and checks come from sheetSpec(). lineList() doesn't read that
    // spec, so a change to a line's properties or services may have to be made in both.
    return YVQSendSheets::lineForm(sheetSpec());
}

YVQWizardSpec YVMtrSdsFamily::wizard()
{
    return YVQSendSheets::wizard(sheetSpec());
}
