#include "YVMtrShipStockFamily.h"

#include "YVMtrCorpManualSubWin.h"

#include "YVQPickerWin.h"
#include "YVQPickers.h"
#include "YVQRecordDialog.h"

#include <QLineEdit>

#include "MtrShipMtrAlarm.h"
#include "MtrShipMtrConfigDetail.h"
#include "MtrShipMtrStock.h"

namespace {

const QString kModule = QStringLiteral("mtr");

// The amount typed into the input, 0 when there is none.
double amount(QWidget *dialog, const char *property)
{
    auto *form = qobject_cast<YVQRecordDialog *>(dialog);
    auto *edit = form ? qobject_cast<QLineEdit *>(form->input(QLatin1String(property))) : nullptr;
    return edit ? edit->text().trimmed().toDouble() : 0;
}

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
    f.keyProperty = QStringLiteral("materialInfoNo");
    f.columns = {
        YVQColumnSpec("materialInfoName", QT_TRANSLATE_NOOP("YVMtrShipConfigList", "Entity Name")).wide(160),
        YVQColumnSpec("whsName", QT_TRANSLATE_NOOP("YVMtrShipConfigList", "Warehouse Name")).wide(120),
        YVQColumnSpec("stockQuantity", QT_TRANSLATE_NOOP("YVMtrShipConfigList", "Stock Quantity")).wide(160),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVMtrShipConfigList", "Entity Unit")).wide(100)};
    f.toolbar = {QStringLiteral("EDITAPPLYLIST"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"), QStringLiteral("YVQSYSACTION_PRINT")};
    f.actionIcons.insert(QStringLiteral("EDITAPPLYLIST"), QStringLiteral("editApplyList.png"));
    f.listGet = {QStringLiteral("YVMtrShipConfigList_GetList"), QStringLiteral("mtrShipMtrStockList")};
    f.upstreamParams = {QStringLiteral("shipNo"), QStringLiteral("stdNo")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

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
    f.upstreamParams = {QStringLiteral("shipNo")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    f.printTitle = QT_TRANSLATE_NOOP("YVMtrStockAlarmList", "Mtr. Stock Alarm List");
    return f;
}

YVQRecordFamily YVMtrShipStockFamily::settings()
{
    YVQRecordFamily f = settingForm();
    f.rightsWindow = QStringLiteral("MTR_MTRSHIPSETTING");
    f.rightsPane = QStringLiteral("LIST");
    f.bound = {QStringLiteral("shipNo"), QStringLiteral("materialInfoName")};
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
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

YVQRecordFamily YVMtrShipStockFamily::settingForm()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.record = [] {
        return new MtrShipMtrConfigDetail;
    };
    f.keyProperty = QStringLiteral("smcNo");
    f.dialogGet = {QStringLiteral("YVMtrShipSettingAdd_GetShipSettingInfo"),
                   QStringLiteral("mtrShipMtrConfigDetailList")};
    f.dialogAdd = {QStringLiteral("YVMtrShipSettingAdd_AddShipSetting"), QStringLiteral("mtrShipMtrConfig")};
    f.dialogEdit = {QStringLiteral("YVMtrShipSettingAdd_EditShipSetting"),
                    QStringLiteral("mtrShipMtrConfig")};
    f.addTitle = QT_TRANSLATE_NOOP("YVMtrShipSettingAdd", "Add Ship Setting");
    f.editTitle = QT_TRANSLATE_NOOP("YVMtrShipSettingAdd", "Edit Ship Setting");
    f.added = QT_TRANSLATE_NOOP("YVMtrShipSettingAdd",
                                "A piece of corp. mtr. information has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVMtrShipSettingAdd",
                                 "A piece of corp. mtr. information has been edited successfully.");
    const QString amountPattern = QStringLiteral("\\d{0,8}");
    f.inputs = {
        // A stored setting keeps its material.
        YVQFieldSpec::picker("materialInfoName", QT_TRANSLATE_NOOP("YVMtrShipSettingAdd", "Mtr Name"),
                             YVQPickers::window(YVMtrCorpManualSubWin::pickerSpec())
                                 .showing(QStringLiteral("materialInfoName"))
                                 .handing(QStringLiteral("materialInfoNo"), QStringLiteral("materialInfoNo"))
                                 .button(QStringLiteral("pickMaterial"))
                                 .onlyWhenAdding())
            .at(0, 0)
            .span(3)
            .required()
            .shownOnly()
            .tip(QT_TRANSLATE_NOOP("YVMtrShipSettingAdd", "Please select Mtr.")),
        YVQFieldSpec::line("mtrWantedNum", QT_TRANSLATE_NOOP("YVMtrShipSettingAdd", "Material Retain Amount"))
            .at(1, 0)
            .required()
            .matching(amountPattern)
            .tip(QT_TRANSLATE_NOOP("YVMtrShipSettingAdd", "Please input retain amount of the material.")),
        YVQFieldSpec::line("mtrMinNum", QT_TRANSLATE_NOOP("YVMtrShipSettingAdd", "Material Min Amount"))
            .at(1, 2)
            .required()
            .matching(amountPattern)
            .tip(QT_TRANSLATE_NOOP("YVMtrShipSettingAdd", "Please input min amount of the material.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVMtrShipSettingAdd", "Remark"))
            .at(2, 0)
            .span(3)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVMtrShipSettingAdd", "Please input the remark."))};
    // Amounts are whole numbers above 0: a zero however spelt ("0", "00") is refused.
    f.checks = {
        YVQCheckSpec::notEmpty("materialInfoName",
                               QT_TRANSLATE_NOOP("YVMtrShipSettingAdd", "Please select a name of mtr."))
            .detailed(QT_TRANSLATE_NOOP("YVMtrShipSettingAdd", "A name of prt. can not be null.")),
        YVQCheckSpec::notEmpty("mtrWantedNum",
                               QT_TRANSLATE_NOOP("YVMtrShipSettingAdd", "Please input retain amount."))
            .detailed(QT_TRANSLATE_NOOP("YVMtrShipSettingAdd", "A retain amount. can not be null.")),
        YVQCheckSpec::custom("mtrWantedNum",
                             QT_TRANSLATE_NOOP("YVMtrShipSettingAdd", "Retain amount should pass 0."),
                             [](QWidget *dialog) { return amount(dialog, "mtrWantedNum") > 0; }),
        YVQCheckSpec::notEmpty("mtrMinNum",
                               QT_TRANSLATE_NOOP("YVMtrShipSettingAdd", "Please input min amount."))
            .detailed(QT_TRANSLATE_NOOP("YVMtrShipSettingAdd", "A min amount. can not be null.")),
        YVQCheckSpec::custom("mtrMinNum",
                             QT_TRANSLATE_NOOP("YVMtrShipSettingAdd", "Min amount should pass 0."),
                             [](QWidget *dialog) { return amount(dialog, "mtrMinNum") > 0; }),
        YVQCheckSpec::custom(
            "mtrMinNum",
            QT_TRANSLATE_NOOP("YVMtrShipSettingAdd", "The Min Amount can not large than Retain Amount."),
            [](QWidget *dialog) { return amount(dialog, "mtrWantedNum") >= amount(dialog, "mtrMinNum"); })};
    // The setting's ship is the one its opener names: the list's for a new one, the row's for an
    // edit.
    f.addParams = {{QStringLiteral("shipNo"), YVQValueSpec::context(QStringLiteral("shipNo"))}};
    f.editParams = {
        {QStringLiteral("shipNo"), YVQValueSpec::context(QStringLiteral("shipNo"))},
        {QStringLiteral("materialInfoNo"), YVQValueSpec::context(QStringLiteral("materialInfoNo"))}};
    f.resetFocus = QStringLiteral("materialInfoName");
    f.dialogSize = QSize(400, 200);
    return f;
}
