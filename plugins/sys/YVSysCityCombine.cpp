#include "YVSysCityCombine.h"

#include "YVSysCountryCombine.h"

#include "CmnCity.h"
#include "CmnCityInfo.h"
#include "YVQSelect.h"

#include <QCoreApplication>

#include <memory>

YVSysCityCombine::YVSysCityCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("city"), owner, parent)
{
    assemble(new YVSysCityList(QStringLiteral("city"), owner, this), new YVSysCmnCityDetail(owner, this));
}

YVSysCmnCityAdd::YVSysCmnCityAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key)
    : YVSysDialogBase(owner, parent, mode, key, YVSysCityCombine::cityFamily(), Deferred)
{
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysCmnCityAdd::cityUpdatedSignal);
    setUp();
}

QWidget *YVSysCmnCityAdd::createInput(const YVQFieldSpec &field)
{
    if (field.property == QLatin1String("countryCode"))
        return YVSysCountryCombine::countryPicker(owningWindow(), 175);
    return nullptr;
}

YVQSelect *YVSysCityCombine::cityPicker(YVQAppWinBase *owner, int columnWidth)
{
    std::unique_ptr<CmnCity> prototype(new CmnCity);
    prototype->setKeyProperty(QStringLiteral("cityNo"));
    const QStringList shown{QStringLiteral("cityNo"), QStringLiteral("cityName")};
    prototype->setShowProperties(shown);
    prototype->setBindProperties(shown);
    prototype->setPropertyAlias(
        {{QStringLiteral("cityNo"), QCoreApplication::translate("YVSysCityCombine", "City Number")},
         {QStringLiteral("cityName"), QCoreApplication::translate("YVSysCityCombine", "City Name")}});
    YVQSelect *picker = new YVQSelect(owner, nullptr, QStringLiteral("YVSysCmnPortAdd_GetCity"),
                                      QStringLiteral("cmnCityList"), QStringLiteral("sys"), prototype.get(),
                                      QStringLiteral("cityNo"), QStringLiteral("cityName"));
    QMap<QString, int> widths{{QStringLiteral("cityNo"), columnWidth},
                              {QStringLiteral("cityName"), columnWidth}};
    picker->setColWidths(widths);
    return picker;
}

YVQRecordFamily YVSysCityCombine::cityDetailFamily()
{
    YVQRecordFamily f = cityFamily();
    f.record = [] {
        return new CmnCityInfo;
    };
    return f;
}

YVQRecordFamily YVSysCityCombine::cityFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("CITY_LIST");
    f.record = [] {
        return new CmnCity;
    };
    f.keyProperty = QStringLiteral("cityNo");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysCmnCityAdd(owner, owner, mode, key);
    };
    f.columns = {{QStringLiteral("cityNo"), QT_TRANSLATE_NOOP("YVSysCityList", "City Number")},
                 {QStringLiteral("cityName"), QT_TRANSLATE_NOOP("YVSysCityList", "City Name")},
                 {QStringLiteral("cityNameEn"), QT_TRANSLATE_NOOP("YVSysCityList", "City English Name")}};
    f.listGet = {QStringLiteral("YVSysCityList_GetCityInfoList"), QStringLiteral("cmnCityList")};
    f.listDelete = {QStringLiteral("YVSysCityList_DeleteCityInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysCmnCityDetail_GetCityDetail"), QStringLiteral("cmnCityInfoList")};
    f.dialogGet = {QStringLiteral("YVSysCmnCityAdd_GetCityInfo"), QStringLiteral("cmnCityList")};
    f.dialogAdd = {QStringLiteral("YVSysCmnCityAdd_AddCity"), QStringLiteral("cmnCity")};
    f.dialogEdit = {QStringLiteral("YVSysCmnCityAdd_EditCity"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysCityList", "Please select a city to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysCityList", "Please select a city to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysCityList", "Are you sure to delete a city?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysCityList", "A city has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysCmnCityDetail", "Failed to get the city detail.");
    f.detailMargin = 6;
    f.detailFields = {
        {QStringLiteral("cityName"), QT_TRANSLATE_NOOP("YVSysCmnCityDetail", "City Name"), 0, 0},
        {QStringLiteral("cityNameEn"), QT_TRANSLATE_NOOP("YVSysCmnCityDetail", "English Name"), 0, 2},
        {QStringLiteral("countryName"), QT_TRANSLATE_NOOP("YVSysCmnCityDetail", "Country Name"), 1, 0},
        {QStringLiteral("countryNameEn"), QT_TRANSLATE_NOOP("YVSysCmnCityDetail", "Country English Name"), 1,
         2},
        {QStringLiteral("cityNo"), QT_TRANSLATE_NOOP("YVSysCmnCityDetail", "City No."), 2, 0},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysCmnCityDetail", "Memo"), 3, 0, 3,
         YVQFieldSpec::Memo}};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "Add City");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "Edit City");
    f.added = QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "A city has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "A city has been edited successfully.");
    const QString any100 = QStringLiteral("^.{0,100}$");
    f.inputs = {{QStringLiteral("cityName"), QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "City Name"), 0, 0, 1,
                 YVQFieldSpec::Line, true, 100, any100,
                 QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "Please input the city name.")},
                {QStringLiteral("cityNameEn"), QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "City Name_En"), 1, 0, 1,
                 YVQFieldSpec::Line, false, 100, any100,
                 QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "Please input the city Name_En.")},
                {QStringLiteral("countryCode"), QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "Country"), 2, 0, 1,
                 YVQFieldSpec::Custom, false, 0, QString(),
                 QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "Please select country of the city.")},
                {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "Memo"), 3, 0, 1,
                 YVQFieldSpec::Memo, false, 0, QString(),
                 QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "Please input the remark of the city.")}};
    YVQCheckSpec name(QStringLiteral("cityName"), YVQCheckSpec::NotEmpty, 0, QString(),
                      QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "Please input city name."));
    name.trimmed = false;
    name.moveFocus = false;
    f.checks = {name};
    f.resetFocus = QStringLiteral("cityName");
    return f;
}
