#include "YVPrtShipStockFamily.h"

#include "YVPrtCmnWin.h"

#include "YVQPickerWin.h"
#include "YVQPickers.h"
#include "YVQRecordDialog.h"

#include <QLineEdit>

#include "MtrMaterialInfo.h"
#include "PrtFindPrtListByShip.h"
#include "PrtShipPartAlarm.h"
#include "PrtShipPartConfigDetail.h"

namespace {

const QString kModule = QStringLiteral("prt");

// The amount typed into the input, 0 when there is none.
double amount(QWidget *dialog, const char *property)
{
    auto *form = qobject_cast<YVQRecordDialog *>(dialog);
    auto *edit = form ? qobject_cast<QLineEdit *>(form->input(QLatin1String(property))) : nullptr;
    return edit ? edit->text().trimmed().toDouble() : 0;
}

} // namespace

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
    f.toolbar = {QStringLiteral("EDITAPPLYLIST"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"), QStringLiteral("YVQSYSACTION_PRINT")};
    f.actionIcons.insert(QStringLiteral("EDITAPPLYLIST"), QStringLiteral("editApplyList.png"));
    f.listGet = {QStringLiteral("YVPrtShipPartList_GetList"), QStringLiteral("prtFindPrtListByShipList")};
    f.upstreamParams = {QStringLiteral("shipNo"), QStringLiteral("stdNo")};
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
    f.keyProperty = QStringLiteral("spcNo");
    // A row is a setting of the ship; its selection names the part.
    f.announced = QStringLiteral("prtNo");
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
    f.upstreamParams = {QStringLiteral("shipNo")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    f.printTitle = QT_TRANSLATE_NOOP("YVPrtStockAlarmList", "Part Stock Alarm List");
    return f;
}

YVQRecordFamily YVPrtShipStockFamily::settings()
{
    YVQRecordFamily f = settingForm();
    f.rightsWindow = QStringLiteral("PRT_PRTSHIPSETTING");
    f.rightsPane = QStringLiteral("LIST");
    f.bound = {QStringLiteral("prtName"), QStringLiteral("shipNo")};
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
    f.listGet = {QStringLiteral("YVPrtShipSettingList_GetPrtShipSettingList"),
                 QStringLiteral("prtShipPartConfigDetailList")};
    f.listDelete = {QStringLiteral("YVPrtShipSettingList_DelPrtShipSettingInfo")};
    f.upstreamParams = {QStringLiteral("shipNo"), QStringLiteral("stdNo")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVPrtShipSettingList", "Please select a part to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVPrtShipSettingList", "Please select a part to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVPrtShipSettingList", "Are you sure to delete a part?");
    f.deleted = QT_TRANSLATE_NOOP("YVPrtShipSettingList", "A part has been deleted successfully.");
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

YVQRecordFamily YVPrtShipStockFamily::settingForm()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.record = [] {
        return new PrtShipPartConfigDetail;
    };
    f.keyProperty = QStringLiteral("spcNo");
    f.dialogGet = {QStringLiteral("YVPrtShipSettingAdd_GetShipSettingInfo"),
                   QStringLiteral("prtShipPartConfigDetailList")};
    f.dialogAdd = {QStringLiteral("YVPrtShipSettingAdd_AddShipSetting"), QStringLiteral("prtShipPartConfig")};
    f.dialogEdit = {QStringLiteral("YVPrtShipSettingAdd_EditShipSetting")};
    f.addTitle = QT_TRANSLATE_NOOP("YVPrtShipSettingAdd", "Add Ship Setting");
    f.editTitle = QT_TRANSLATE_NOOP("YVPrtShipSettingAdd", "Edit Ship Setting");
    f.added = QT_TRANSLATE_NOOP("YVPrtShipSettingAdd",
                                "A piece of corp. prt. information has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVPrtShipSettingAdd",
                                 "A piece of corp. prt. information has been edited successfully.");
    const QString amountPattern = QStringLiteral("\\d{0,8}");
    f.inputs = {
        // A stored setting keeps its part.
        YVQFieldSpec::picker("prtName", QT_TRANSLATE_NOOP("YVPrtShipSettingAdd", "Prt Name"),
                             YVQPickers::window(YVPrtCmnWin::pickerSpec())
                                 .showing(QStringLiteral("prtName"))
                                 .handing(QStringLiteral("prtNo"), QStringLiteral("prtNo"))
                                 .button(QStringLiteral("pickPart"))
                                 .onlyWhenAdding())
            .at(0, 0)
            .span(3)
            .required()
            .shownOnly()
            .tip(QT_TRANSLATE_NOOP("YVPrtShipSettingAdd", "Please select Prt.")),
        YVQFieldSpec::line("prtWantedNum", QT_TRANSLATE_NOOP("YVPrtShipSettingAdd", "Material Retain Amount"))
            .at(1, 0)
            .required()
            .matching(amountPattern)
            .tip(QT_TRANSLATE_NOOP("YVPrtShipSettingAdd", "Please input retain amount of the material.")),
        YVQFieldSpec::line("prtMinNum", QT_TRANSLATE_NOOP("YVPrtShipSettingAdd", "Material Min Amount"))
            .at(1, 2)
            .required()
            .matching(amountPattern)
            .tip(QT_TRANSLATE_NOOP("YVPrtShipSettingAdd", "Please input min amount of the material.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVPrtShipSettingAdd", "Remark"))
            .at(2, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVPrtShipSettingAdd", "Please input the remark."))};
    // Amounts are whole numbers above 0: a zero however spelt ("0", "00") is refused.
    f.checks = {
        YVQCheckSpec::notEmpty("prtName",
                               QT_TRANSLATE_NOOP("YVPrtShipSettingAdd", "Please select a name of prt."))
            .detailed(QT_TRANSLATE_NOOP("YVPrtShipSettingAdd", "A name of prt. can not be null.")),
        YVQCheckSpec::notEmpty("prtWantedNum",
                               QT_TRANSLATE_NOOP("YVPrtShipSettingAdd", "Please input retain amount."))
            .detailed(QT_TRANSLATE_NOOP("YVPrtShipSettingAdd", "A retain amount. can not be null.")),
        YVQCheckSpec::custom("prtWantedNum",
                             QT_TRANSLATE_NOOP("YVPrtShipSettingAdd", "Retain amount should pass 0."),
                             [](QWidget *dialog) { return amount(dialog, "prtWantedNum") > 0; }),
        YVQCheckSpec::notEmpty("prtMinNum",
                               QT_TRANSLATE_NOOP("YVPrtShipSettingAdd", "Please input min amount."))
            .detailed(QT_TRANSLATE_NOOP("YVPrtShipSettingAdd", "A min amount. can not be null.")),
        YVQCheckSpec::custom("prtMinNum",
                             QT_TRANSLATE_NOOP("YVPrtShipSettingAdd", "Min amount should pass 0."),
                             [](QWidget *dialog) { return amount(dialog, "prtMinNum") > 0; }),
        YVQCheckSpec::custom(
            "prtMinNum",
            QT_TRANSLATE_NOOP("YVPrtShipSettingAdd", "The Min Amount can not large than Retain Amount."),
            [](QWidget *dialog) { return amount(dialog, "prtWantedNum") >= amount(dialog, "prtMinNum"); })};
    // The setting's ship is the one its opener names: the list's for a new one, the row's for an
    // edit. A new setting's number is the server's to give.
    f.addParams = {{QStringLiteral("shipNo"), YVQValueSpec::context(QStringLiteral("shipNo"))}};
    f.editParams = {{QStringLiteral("shipNo"), YVQValueSpec::context(QStringLiteral("shipNo"))},
                    {QStringLiteral("prtNo"), YVQValueSpec::context(QStringLiteral("prtNo"))}};
    f.resetFocus = QStringLiteral("prtName");
    f.dialogSize = QSize(400, 200);
    return f;
}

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
