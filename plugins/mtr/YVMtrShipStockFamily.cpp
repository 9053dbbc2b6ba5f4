/*
 * Describes, as data for the shared panes and dialogs, the stock of a ship's materials, the alarms
 * on that stock, and the settings that hold the wanted and minimum amounts. Each function builds a
 * new family on every call, so a caller may change its copy freely. The settings list takes its
 * module, record and key from the form's description. Request ids, parameter names and property
 * names are plain strings that the pane classes use too, so they must be changed together.
 */
#include "YVMtrShipStockFamily.h"

#include "YVMtrCorpManualSubWin.h"
#include "YVQRecordFamily.h"

#include "YVQPickerWin.h"
#include "YVQPickers.h"
#include "YVQRecordDialog.h"
#include "YVQShipSettings.h"


#include "MtrShipMtrAlarm.h"
#include "MtrShipMtrConfigDetail.h"
#include "MtrShipMtrStock.h"

namespace {

// Constructed during static initialisation, whose order across source files is not fixed. The
// joins in the pane files therefore pass the address of a function such as stock(), not a family
// already built with this string.
const QString kModule = QStringLiteral("mtr");

} // namespace

YVQRecordFamily YVMtrShipStockFamily::stock()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.rightsWindow = QStringLiteral("MTR_SHIPLIST");
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new MtrShipMtrStock;
    };
    // The key names the material, not the row: material 5 held in two warehouses gives two rows
    // with the key 5. Code that looks for a row by its key must reckon with that.
    f.keyProperty = QStringLiteral("materialInfoNo");
    f.columns = {
        YVQColumnSpec("materialInfoName", QT_TRANSLATE_NOOP("YVMtrShipConfigList", "Entity Name")).wide(160),
        YVQColumnSpec("whsName", QT_TRANSLATE_NOOP("YVMtrShipConfigList", "Warehouse Name")).wide(120),
        YVQColumnSpec("stockQuantity", QT_TRANSLATE_NOOP("YVMtrShipConfigList", "Stock Quantity")).wide(160),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVMtrShipConfigList", "Entity Unit")).wide(100)};
    f.toolbar = {QStringLiteral("EDITAPPLYLIST"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"), QStringLiteral("YVQSYSACTION_PRINT")};
    // The action has no YVQSYSACTION code, so its icon is named here, under exactly the code used
    // in the toolbar.
    f.actionIcons.insert(QStringLiteral("EDITAPPLYLIST"), QStringLiteral("editApplyList.png"));
    // YVMtrShipConfigList compares this id in sendRequest() and reply(), and reuses the list key
    // for its request by ship alone, so both answers must hold the same kind of list.
    f.listGet = {QStringLiteral("YVMtrShipConfigList_GetList"), QStringLiteral("mtrShipMtrStockList")};
    // The names under which changeByKey() of YVMtrShipConfigList hands over its values. At the
    // tree's root that class takes stdNo out again before sending.
    f.upstreamParams = {QStringLiteral("shipNo"), QStringLiteral("stdNo")};
    // NoFirstLoad, because ship and node come from other panes and there is nothing to ask for
    // until they arrive.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

// The rows put a setting's wanted and minimum amounts beside the ship's stock. Which rows count as
// alarms is not decided here: the list shows what its request returns.
YVQRecordFamily YVMtrShipStockFamily::alarms()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.rightsWindow = QStringLiteral("MTR_STOCKALARM");
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new MtrShipMtrAlarm;
    };
    f.keyProperty = QStringLiteral("smcNo");
    // A row is a setting of the ship; its selection names the material.
    f.announced = QStringLiteral("materialInfoNo");
    f.columns = {
        YVQColumnSpec("materialInfoName", QT_TRANSLATE_NOOP("YVMtrStockAlarmList", "Mtr. Name")).wide(140),
        YVQColumnSpec("materialInfoModel", QT_TRANSLATE_NOOP("YVMtrStockAlarmList", "Mtr. Model")).wide(130),
        YVQColumnSpec("mtrWantedNum", QT_TRANSLATE_NOOP("YVMtrStockAlarmList", "Wanted No.")).wide(120),
        YVQColumnSpec("mtrMinNum", QT_TRANSLATE_NOOP("YVMtrStockAlarmList", "Min. No.")).wide(120),
        YVQColumnSpec("stockQuantity", QT_TRANSLATE_NOOP("YVMtrStockAlarmList", "Stock Quantity")).wide(120),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVMtrStockAlarmList", "Unit Name")).wide(120)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVMtrStockAlarmList_GetAlarmList"), QStringLiteral("mtrShipMtrAlarmList")};
    f.printTitle = QT_TRANSLATE_NOOP("YVMtrStockAlarmList", "Mtr. Stock Alarm List");
    // Alarms are asked for by ship alone; unlike the other two lists, no tree node narrows them.
    f.upstreamParams = {QStringLiteral("shipNo")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    f.printTitle = QT_TRANSLATE_NOOP("YVMtrStockAlarmList", "Mtr. Stock Alarm List");
    return f;
}

YVQRecordFamily YVMtrShipStockFamily::settings()
{
    // The list shows the settings the form keeps; its texts are its own.
    const YVQRecordFamily form = settingForm();
    YVQRecordFamily f;
    // Taken from the form so that the two can't drift apart: the key of a listed row is then also
    // the key by which the form knows the setting.
    f.module = form.module;
    f.record = form.record;
    f.keyProperty = form.keyProperty;
    f.rightsWindow = QStringLiteral("MTR_MTRSHIPSETTING");
    f.rightsPane = QStringLiteral("LIST");
    // YVMtrShipSettingList reads both from the row when it opens the dialog for an edit. shipNo
    // has no column, so don't drop it as unused.
    f.bound = {QStringLiteral("shipNo"), QStringLiteral("materialInfoName")};
    // The key smcNo identifies the setting, but listeners such as the detail pane need the
    // material.
    f.announced = QStringLiteral("materialInfoNo");
    f.columns = {
        YVQColumnSpec("msiCd", QT_TRANSLATE_NOOP("YVMtrShipSettingList", "IMPA Num")).wide(160),
        YVQColumnSpec("materialInfoName", QT_TRANSLATE_NOOP("YVMtrShipSettingList", "Material Name"))
            .wide(160),
        YVQColumnSpec("mtrWantedNum", QT_TRANSLATE_NOOP("YVMtrShipSettingList", "Wanted Num")).wide(160),
        YVQColumnSpec("mtrMinNum", QT_TRANSLATE_NOOP("YVMtrShipSettingList", "Min Num")).wide(160),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVMtrShipSettingList", "unit Name")).wide(160)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVMtrShipSettingList_GetMtrSettingInfoList"),
                 QStringLiteral("mtrShipMtrConfigDetailList")};
    f.listDelete = {QStringLiteral("YVMtrShipSettingList_DelMtrSettingInfoList")};
    // YVMtrShipSettingList also reads shipNo back through listParam(), both to refuse an add
    // without a ship and to give a new setting its ship. A rename here must reach those calls.
    f.upstreamParams = {QStringLiteral("shipNo"), QStringLiteral("stdNo")};
    f.selectToEdit =
        QT_TRANSLATE_NOOP("YVMtrShipSettingList", "Please select a piece of crop. Information to edit.");
    f.selectToEditDetail = QT_TRANSLATE_NOOP(
        "YVMtrShipSettingList", "Please select a piece of crop. Information to edit,or you won't edit");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVMtrShipSettingList",
                                         "Please select a piece of crop. mtr. Information to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVMtrShipSettingList", "Are you sure to delete piece of corp. mtr. info?");
    f.deleted = QT_TRANSLATE_NOOP("YVMtrShipSettingList",
                                  "A piece of corp. information has been deleted successfully.");
    // As the toolbar stays enabled, add can be pressed before a ship is chosen; openAddWin() of
    // the list answers that with a warning.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

// States only what is particular to materials and leaves it to YVQShipSettings::form() to make the
// family. settings() calls this as well, so a new module, record or key here also changes the
// list.
YVQRecordFamily YVMtrShipStockFamily::settingForm()
{
    YVQShipSettings::Spec s;
    s.module = kModule;
    s.record = [] { return new MtrShipMtrConfigDetail; };
    s.key = QStringLiteral("smcNo");
    // The material's number identifies it in the setting; the name in the picker's field is what
    // the user sees.
    s.itemNumber = QStringLiteral("materialInfoNo");
    s.wanted = QStringLiteral("mtrWantedNum");
    s.minimum = QStringLiteral("mtrMinNum");
    // Picking a material fills two properties: for number 42 named "Paint", the field shows
    // "Paint" and materialInfoNo receives 42. Without the handing() step the name would change
    // while the number stayed behind. Picking is limited to adding, so a stored setting keeps its
    // material.
    s.item = YVQFieldSpec::picker("materialInfoName", QT_TRANSLATE_NOOP("YVQShipStock", "Mtr Name"),
                                  YVQPickers::window(YVMtrCorpManualSubWin::pickerSpec())
                                      .showing(QStringLiteral("materialInfoName"))
                                      .handing(QStringLiteral("materialInfoNo"), QStringLiteral("materialInfoNo"))
                                      .button(QStringLiteral("pickMaterial"))
                                      .onlyWhenAdding())
                 .tip(QT_TRANSLATE_NOOP("YVQShipStock", "Please select Mtr."));
    s.itemMissing = QT_TRANSLATE_NOOP("YVQShipStock", "Please select a name of mtr.");
    // Reading uses the same list key as the list in settings(), while add and edit share a key of
    // their own, mtrShipMtrConfig. The two are easily confused, as they differ only in their
    // ending.
    s.get = {QStringLiteral("YVMtrShipSettingAdd_GetShipSettingInfo"), QStringLiteral("mtrShipMtrConfigDetailList")};
    s.add = {QStringLiteral("YVMtrShipSettingAdd_AddShipSetting"), QStringLiteral("mtrShipMtrConfig")};
    s.edit = {QStringLiteral("YVMtrShipSettingAdd_EditShipSetting"), QStringLiteral("mtrShipMtrConfig")};
    s.added = QT_TRANSLATE_NOOP("YVQShipStock", "A piece of corp. mtr. information has been added successfully.");
    s.edited = QT_TRANSLATE_NOOP("YVQShipStock", "A piece of corp. mtr. information has been edited successfully.");
    return YVQShipSettings::form(s);
}
