#include "YVSysCmnUnitCombine.h"

#include "CmnUnit.h"
#include "CmnUnitDetailInfo.h"
#include "CmnUnitType.h"
#include "YVQSelect.h"

#include <QCoreApplication>

#include <memory>

YVSysCmnUnitCombine::YVSysCmnUnitCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("unit"), owner, parent)
{
    assemble(new YVSysCmnUnitList(QStringLiteral("unit"), owner, this), new YVSysCmnUnitDetail(owner, this));
}

YVSysCmnUnitDetail::YVSysCmnUnitDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVSysDetailBase(owner, parent, [] {
        YVQRecordFamily f = YVSysCmnUnitCombine::unitFamily();
        f.record = [] {
            return new CmnUnitDetailInfo;
        };
        return f;
    }())
{}

YVQRecordFamily YVSysCmnUnitCombine::unitFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("UNIT_LIST");
    f.record = [] {
        return new CmnUnit;
    };
    f.keyProperty = QStringLiteral("unitNo");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysCmnUnitAdd(owner, owner, mode, key);
    };
    f.columns = {{QStringLiteral("unitName"), QT_TRANSLATE_NOOP("YVSysCmnUnitList", "Unit Name")},
                 {QStringLiteral("unitSymbol"), QT_TRANSLATE_NOOP("YVSysCmnUnitList", "Symbol")},
                 {QStringLiteral("unitExchange"), QT_TRANSLATE_NOOP("YVSysCmnUnitList", "Exchange")}};
    f.listGet = {QStringLiteral("YVSysCmnUnitList_GetUnitInfoList"), QStringLiteral("cmnUnitList")};
    f.listDelete = {QStringLiteral("YVSysCmnUnitList_DeleteUnitInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysCmnUnitDetail_GetUnitDetail"),
                   QStringLiteral("cmnUnitDetailInfoList")};
    f.dialogGet = {QStringLiteral("YVSysCmnUnitAdd_GetUnitInfo"), QStringLiteral("cmnUnitList")};
    f.dialogAdd = {QStringLiteral("YVSysCmnUnitAdd_AddUnit"), QStringLiteral("cmnUnit")};
    f.dialogEdit = {QStringLiteral("YVSysCmnUnitAdd_EditUnit"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysCmnUnitList", "Please select a unit to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysCmnUnitList", "Please select unit to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysCmnUnitList", "Are you sure to delete a unit?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysCmnUnitList", "A unit has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysCmnUnitDetail", "Failed to get the unit detail .");
    f.detailMargin = 6;
    f.detailFields = {
        {QStringLiteral("unitNo"), QT_TRANSLATE_NOOP("YVSysCmnUnitDetail", "Unit Number"), 0, 0},
        {QStringLiteral("unitStd"), QT_TRANSLATE_NOOP("YVSysCmnUnitDetail", "StdNo"), 0, 2},
        {QStringLiteral("unitName"), QT_TRANSLATE_NOOP("YVSysCmnUnitDetail", "Unit Name"), 1, 0},
        {QStringLiteral("unitSymbol"), QT_TRANSLATE_NOOP("YVSysCmnUnitDetail", "Unit Symbol"), 1, 2},
        {QStringLiteral("unitTypeName"), QT_TRANSLATE_NOOP("YVSysCmnUnitDetail", "Unit Type Name"), 2, 0},
        {QStringLiteral("unitTypeNameEn"), QT_TRANSLATE_NOOP("YVSysCmnUnitDetail", "Unit Type English Name"),
         2, 2},
        {QStringLiteral("unitExchange"), QT_TRANSLATE_NOOP("YVSysCmnUnitDetail", "Unit Exchange"), 3, 0},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysCmnUnitDetail", "Memo"), 4, 0, 3,
         YVQFieldSpec::Memo}};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Add Unit");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Edit Unit");
    f.added = QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "A unit has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "A unit has been edited successfully.");
    f.inputs = {{QStringLiteral("unitTypeCd"), QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Unit Type"), 0, 0, 3,
                 YVQFieldSpec::Custom, true, 0, QString(),
                 QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Please select the unit type.")},
                {QStringLiteral("unitName"), QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Unit Name"), 1, 0, 1,
                 YVQFieldSpec::Line, true, 100, QStringLiteral("^.{0,100}$"),
                 QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Please input the unit name.")},
                {QStringLiteral("unitSymbol"), QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Symbol"), 1, 2, 1,
                 YVQFieldSpec::Line, true, 100, QStringLiteral("^.{0,100}$"),
                 QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Please input the symbol of unit.")},
                {QStringLiteral("unitStd"), QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Std No"), 2, 0, 1,
                 YVQFieldSpec::Line, true, 0, QStringLiteral("^([0-9]{1,16})?$"),
                 QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Please input std No. of the unit.")},
                {QStringLiteral("unitExchange"), QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Exchange"), 2, 2, 1,
                 YVQFieldSpec::Line, true, 0, QStringLiteral("^([0-9]{1,15})(\\.[0-9]{1,15})?$"),
                 QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Please input exchange of the unit.")},
                {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Memo"), 3, 0, 3,
                 YVQFieldSpec::Memo, false, 0, QString(),
                 QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Please input the memo.")}};
    auto filled = [](const char *property, const char *text) {
        YVQCheckSpec check(QString::fromLatin1(property), YVQCheckSpec::NotEmpty, 0, QString(), text);
        check.trimmed = false;
        return check;
    };
    // The unit type is judged by its code: its shown name may not have arrived.
    f.checks = {
        filled("unitTypeCd", QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Please select unit type,can not be null")),
        filled("unitName", QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "unit name can not be null")),
        filled("unitSymbol", QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "symbol can not be null")),
        filled("unitStd", QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "std unit can not be null")),
        filled("unitExchange", QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Exchange can not be null"))};
    f.resetFocus = QStringLiteral("unitName");
    return f;
}

YVSysCmnUnitAdd::YVSysCmnUnitAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
    : YVSysDialogBase(owner, parent, mode, key.toString(), YVSysCmnUnitCombine::unitFamily(), Deferred)
{
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysCmnUnitAdd::unitUpdatedSignal);
    setUp();
}

QWidget *YVSysCmnUnitAdd::createInput(const YVQFieldSpec &field)
{
    if (field.property != QLatin1String("unitTypeCd"))
        return nullptr;
    std::unique_ptr<CmnUnitType> prototype(new CmnUnitType);
    prototype->setKeyProperty(QStringLiteral("unitTypeCd"));
    const QStringList shown{QStringLiteral("unitTypeCd"), QStringLiteral("unitTypeName")};
    prototype->setShowProperties(shown);
    prototype->setBindProperties(shown);
    prototype->setPropertyAlias(
        {{QStringLiteral("unitTypeCd"), QCoreApplication::translate("YVSysCmnUnitAdd", "UnitType Code")},
         {QStringLiteral("unitTypeName"), QCoreApplication::translate("YVSysCmnUnitAdd", "UnitType Name")}});
    // Owned by the settings window: its request and pick list never touch the dialog's state.
    auto *picker = new YVQSelect(owningWindow(), nullptr, QStringLiteral("YVSysCmnUnitAdd_GetUnitType"),
                                 QStringLiteral("cmnUnitTypeList"), QStringLiteral("sys"), prototype.get(),
                                 QStringLiteral("unitTypeCd"), QStringLiteral("unitTypeName"));
    QMap<QString, int> widths{{QStringLiteral("unitTypeCd"), 180}, {QStringLiteral("unitTypeName"), 180}};
    picker->setColWidths(widths);
    return picker;
}
