/*
 * Builds the descriptions from which the generic lists, dialogs and detail panes for a ship's
 * parts work: record type, key, columns, server calls, texts and options. Every function returns a
 * new value, so a caller can change its copy without affecting another. settings() takes module,
 * record and key from settingForm(), which keeps list and dialog on the same records. The other
 * descriptions stand alone.
 */
#include "YVPrtShipStockFamily.h"

#include "YVPrtCmnWin.h"
#include "YVQRecordFamily.h"

#include "YVQPickerWin.h"
#include "YVQPickers.h"
#include "YVQRecordDialog.h"
#include "YVQShipSettings.h"


#include "MtrMaterialInfo.h"
#include "PrtFindPrtListByShip.h"
#include "PrtShipPartAlarm.h"
#include "PrtShipPartConfigDetail.h"

namespace {

const QString kModule = QStringLiteral("prt");

} // namespace

// The key names a part, not a row: a part with 3 pieces in one warehouse and 5 in another gives
// two rows with the same prtNo, told apart by whsName and stockQuantity.
YVQRecordFamily YVPrtShipStockFamily::stock()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.rightsWindow = QStringLiteral("PRT_SHIPLIST");
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new PrtFindPrtListByShip;
    };
    // A part may lie in several of the ship's warehouses: each row is its stock in one of them.
    f.keyProperty = QStringLiteral("prtNo");
    f.bound = {QStringLiteral("prtName")};
    f.columns = {
        YVQColumnSpec("prtName", QT_TRANSLATE_NOOP("YVPrtShipPartList", "Part Name")).wide(150),
        YVQColumnSpec("whsName", QT_TRANSLATE_NOOP("YVPrtShipPartList", "Warehouse")).wide(120),
        YVQColumnSpec("stockQuantity", QT_TRANSLATE_NOOP("YVPrtShipPartList", "Stock Quantity")).wide(120),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVPrtShipPartList", "Part Unit")).wide(150)};
    // EDITAPPLYLIST is this list's own action beside the two system ones, so its icon is named
    // separately below. There is no add, edit or delete, as the rows are only looked at here.
    f.toolbar = {QStringLiteral("EDITAPPLYLIST"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"), QStringLiteral("YVQSYSACTION_PRINT")};
    f.actionIcons.insert(QStringLiteral("EDITAPPLYLIST"), QStringLiteral("editApplyList.png"));
    f.listGet = {QStringLiteral("YVPrtShipPartList_GetList"), QStringLiteral("prtFindPrtListByShipList")};
    // The list is asked for by ship and by type, and both values come from outside it. The names
    // must be the ones under which they are handed to the list.
    f.upstreamParams = {QStringLiteral("shipNo"), QStringLiteral("stdNo")};
    // NoFirstLoad keeps the list from asking the server before a ship is known.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

YVQRecordFamily YVPrtShipStockFamily::alarms()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.rightsWindow = QStringLiteral("PRT_STOCKALARM");
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new PrtShipPartAlarm;
    };
    // The same key as in settingForm(), since each shortage belongs to one setting. prtNo is
    // announced in its place because a detail pane looks up the part, not the setting.
    f.keyProperty = QStringLiteral("spcNo");
    // A row is a setting of the ship; its selection names the part.
    f.announced = QStringLiteral("prtNo");
    // Wanted amount, minimum and stock stand side by side so that a shortage can be read from the
    // row: a minimum of 4 with a stock of 1 is 3 short. Nothing is compared here; the rows are
    // shown as the server returns them.
    f.columns = {
        YVQColumnSpec("prtName", QT_TRANSLATE_NOOP("YVPrtStockAlarmList", "Part Name")).wide(140),
        YVQColumnSpec("prtModel", QT_TRANSLATE_NOOP("YVPrtStockAlarmList", "Part Model")).wide(130),
        YVQColumnSpec("prtWantedNum", QT_TRANSLATE_NOOP("YVPrtStockAlarmList", "Part Wanted Num")).wide(120),
        YVQColumnSpec("prtMinNum", QT_TRANSLATE_NOOP("YVPrtStockAlarmList", "Part Min. No.")).wide(120),
        YVQColumnSpec("stockQuantity", QT_TRANSLATE_NOOP("YVPrtStockAlarmList", "Part Stock Quantity"))
            .wide(120),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVPrtStockAlarmList", "Unit Name")).wide(120)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVPrtStockAlarmList_GetAlarmList"), QStringLiteral("prtShipPartAlarmList")};
    f.printTitle = QT_TRANSLATE_NOOP("YVPrtStockAlarmList", "Part Stock Alarm List");
    // Only the ship narrows this list. Unlike stock() and settings() it takes no stdNo, so the
    // shortages are not limited to one part type.
    f.upstreamParams = {QStringLiteral("shipNo")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    f.printTitle = QT_TRANSLATE_NOOP("YVPrtStockAlarmList", "Part Stock Alarm List");
    return f;
}

// Builds the list on top of the dialog's description. A change of record or key in settingForm()
// therefore reaches the list as well, while columns, toolbar and messages are set here alone.
YVQRecordFamily YVPrtShipStockFamily::settings()
{
    // The list shows the settings the form keeps; its texts are its own.
    const YVQRecordFamily form = settingForm();
    YVQRecordFamily f;
    f.module = form.module;
    f.record = form.record;
    f.keyProperty = form.keyProperty;
    f.rightsWindow = QStringLiteral("PRT_PRTSHIPSETTING");
    f.rightsPane = QStringLiteral("LIST");
    // shipNo is bound without being a column because the edit dialog reads it from the row;
    // without it an edit would open with an empty ship.
    f.bound = {QStringLiteral("prtName"), QStringLiteral("shipNo")};
    // The key of a row is spcNo, the setting, but the selection hands on prtNo, which is what the
    // window's link to the part detail needs.
    f.announced = QStringLiteral("prtNo");
    f.columns = {
        YVQColumnSpec("prtNo", QT_TRANSLATE_NOOP("YVPrtShipSettingList", "prt No")).wide(150),
        YVQColumnSpec("prtName", QT_TRANSLATE_NOOP("YVPrtShipSettingList", "prt Name")).wide(90),
        YVQColumnSpec("prtWantedNum", QT_TRANSLATE_NOOP("YVPrtShipSettingList", "prt Wanted Num")).wide(100),
        YVQColumnSpec("prtMinNum", QT_TRANSLATE_NOOP("YVPrtShipSettingList", "prt Min Num")),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVPrtShipSettingList", "unit Name"))};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // The first name is the server call, the second the list in its answer. The list name is the
    // same as in the dialog's get call, as both read the same records.
    f.listGet = {QStringLiteral("YVPrtShipSettingList_GetPrtShipSettingList"),
                 QStringLiteral("prtShipPartConfigDetailList")};
    f.listDelete = {QStringLiteral("YVPrtShipSettingList_DelPrtShipSettingInfo")};
    f.upstreamParams = {QStringLiteral("shipNo"), QStringLiteral("stdNo")};
    // The texts speak of a part, but the key of the row is spcNo, so edit and delete are about the
    // ship's setting and not the part in the catalogue.
    f.selectToEdit = QT_TRANSLATE_NOOP("YVPrtShipSettingList", "Please select a part to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVPrtShipSettingList", "Please select a part to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVPrtShipSettingList", "Are you sure to delete a part?");
    f.deleted = QT_TRANSLATE_NOOP("YVPrtShipSettingList", "A part has been deleted successfully.");
    // The toolbar stays usable even before a ship is chosen, which is why
    // YVPrtShipSettingList::openAddWin() checks shipNo itself.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

// Fills a Spec with what is particular to parts and lets YVQShipSettings::form() turn it into the
// dialog's description. settings() calls this too, so it must not depend on a dialog being open.
YVQRecordFamily YVPrtShipStockFamily::settingForm()
{
    YVQShipSettings::Spec s;
    s.module = kModule;
    s.record = [] { return new PrtShipPartConfigDetail; };
    s.key = QStringLiteral("spcNo");
    // The get call names a list of detail records, the add call a single prtShipPartConfig, and
    // the edit call names no record at all.
    s.get = {QStringLiteral("YVPrtShipSettingAdd_GetShipSettingInfo"), QStringLiteral("prtShipPartConfigDetailList")};
    s.add = {QStringLiteral("YVPrtShipSettingAdd_AddShipSetting"), QStringLiteral("prtShipPartConfig")};
    s.edit = {QStringLiteral("YVPrtShipSettingAdd_EditShipSetting")};
    // The field shows the name while the picker hands over the number, so the user never types a
    // prtNo. onlyWhenAdding() keeps the part of a stored setting fixed; to change the part, a new
    // setting has to be added.
    s.item = YVQFieldSpec::picker("prtName", QT_TRANSLATE_NOOP("YVQShipStock", "Prt Name"),
                                  YVQPickers::window(YVPrtCmnWin::pickerSpec())
                                      .showing(QStringLiteral("prtName"))
                                      .handing(QStringLiteral("prtNo"), QStringLiteral("prtNo"))
                                      .button(QStringLiteral("pickPart"))
                                      .onlyWhenAdding())
                 .tip(QT_TRANSLATE_NOOP("YVQShipStock", "Please select Prt."));
    // Must be the name under which the picker above hands over its number; otherwise the chosen
    // part would not be found under it.
    s.itemNumber = QStringLiteral("prtNo");
    // Both names are properties of the record and also columns in settings(), so renaming one
    // means changing both places.
    s.wanted = QStringLiteral("prtWantedNum");
    s.minimum = QStringLiteral("prtMinNum");
    s.itemMissing = QT_TRANSLATE_NOOP("YVQShipStock", "Please select a name of prt.");
    s.added = QT_TRANSLATE_NOOP("YVQShipStock", "A piece of corp. prt. information has been added successfully.");
    s.edited = QT_TRANSLATE_NOOP("YVQShipStock", "A piece of corp. prt. information has been edited successfully.");
    // Only s is handed on, so everything particular to parts has to be set before this call.
    return YVQShipSettings::form(s);
}

// Describes a material rather than a setting: module, record and key are those of the material
// catalogue. The key to supply is therefore a materialInfoNo; neither the spcNo of a setting nor a
// prtNo takes its place.
YVQRecordFamily YVPrtShipStockFamily::settingDetail()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("mtr");
    f.record = [] {
        return new MtrMaterialInfo;
    };
    f.keyProperty = QStringLiteral("materialInfoNo");
    f.detailGet = {QStringLiteral("YVPrtShipSettingDetail_GetShipSettingInfoDetail"),
                   QStringLiteral("mtrMaterialInfoList")};
    f.detailFailure =
        QT_TRANSLATE_NOOP("YVPrtShipSettingDetail", "Failed to get the material info detail info.");
    // Positions are row and column, with columns counted in steps of two: (0, 0) and (0, 2) are
    // neighbours in the first row, the English name has row 1 to itself, and the two memo fields
    // share row 2.
    f.detailFields = {
        YVQFieldSpec::line("msiCd", QT_TRANSLATE_NOOP("YVPrtShipSettingDetail", "Material Info Number"))
            .at(0, 0),
        YVQFieldSpec::line("materialInfoName", QT_TRANSLATE_NOOP("YVPrtShipSettingDetail", "Material Name"))
            .at(0, 2),
        YVQFieldSpec::line("materialInfoNameEn",
                           QT_TRANSLATE_NOOP("YVPrtShipSettingDetail", "Material English Name"))
            .at(1, 0),
        YVQFieldSpec::memo("materialInfoModel", QT_TRANSLATE_NOOP("YVPrtShipSettingDetail", "Material Model"))
            .at(2, 0),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVPrtShipSettingDetail", "Remark")).at(2, 2)};
    f.detailMargin = 6;
    return f;
}
