/*
 * Describes the cities once, as a record family that holds the columns, fields, texts, request
 * names and checks, and builds the settings node from a list and a detail made from it. The list
 * and the dialog take the family as it is; the detail takes a copy with another record type. The
 * node also offers a city picker to other dialogs and itself uses the country picker of the
 * countries node.
 */
#include "YVSysCityCombine.h"

#include "YVQRecordFamily.h"
#include "YVSysCountryCombine.h"

#include "CmnCity.h"
#include "CmnCityInfo.h"

YVSysCityCombine::YVSysCityCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("city"), owner, parent)
{
    assemble(new YVSysCityList(QStringLiteral("city"), owner, this), new YVSysCmnCityDetail(owner, this));
}

YVQFieldPicker YVSysCityCombine::cityPicker(int columnWidth)
{
    // QT_TRANSLATE_NOOP only marks a title for translation and yields the English text, so
    // titlesIn has to name the same context as the macros for the lookup to find it. Both columns
    // get the same width.
    return YVQFieldPicker::byRequest({"YVSysCmnPortAdd_GetCity", "cmnCityList"})
        .of<CmnCity>("cityNo", "cityName")
        .column("cityNo", QT_TRANSLATE_NOOP("YVSysCityCombine", "City Number"), columnWidth)
        .column("cityName", QT_TRANSLATE_NOOP("YVSysCityCombine", "City Name"), columnWidth)
        .titlesIn("YVSysCityCombine");
}

YVQRecordFamily YVSysCityCombine::cityDetailFamily()
{
    // Only the record factory is replaced; a change to cityFamily therefore reaches the detail
    // too, including its fields and its request.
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
    // The owning window is passed twice, as the owner and as the parent widget of the dialog.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysCmnCityAdd(owner, owner, mode, key);
    };
    f.columns = {{QStringLiteral("cityNo"), QT_TRANSLATE_NOOP("YVSysCityList", "City Number")},
                 {QStringLiteral("cityName"), QT_TRANSLATE_NOOP("YVSysCityList", "City Name")},
                 {QStringLiteral("cityNameEn"), QT_TRANSLATE_NOOP("YVSysCityList", "City English Name")}};
    f.listGet = {QStringLiteral("YVSysCityList_GetCityInfoList"), QStringLiteral("cmnCityList")};
    f.listDelete = {QStringLiteral("YVSysCityList_DeleteCityInfo"), QString()};
    // The reply list is named cmnCityInfoList here and cmnCityList for the list and the dialog, in
    // step with the record type that each of them creates.
    f.detailGet = {QStringLiteral("YVSysCmnCityDetail_GetCityDetail"), QStringLiteral("cmnCityInfoList")};
    f.dialogGet = {QStringLiteral("YVSysCmnCityAdd_GetCityInfo"), QStringLiteral("cmnCityList")};
    f.dialogAdd = {QStringLiteral("YVSysCmnCityAdd_AddCity"), QStringLiteral("cmnCity")};
    f.dialogEdit = {QStringLiteral("YVSysCmnCityAdd_EditCity"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysCityList", "Please select a city to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysCityList", "Please select a city to delete.");
    f.selectToDeleteDetail = QT_TRANSLATE_NOOP("YVSysCityList", "Please select city to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysCityList", "Are you sure to delete a city?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysCityList", "A city has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysCmnCityDetail", "Failed to get the city detail.");
    f.detailFailureFocus = QStringLiteral("cityNo");
    f.detailMargin = 6;
    // at() takes row and column: the English name at(0, 2) stands beside the city name at(0, 0).
    f.detailFields = {
        YVQFieldSpec::line("cityName", QT_TRANSLATE_NOOP("YVSysCmnCityDetail", "City Name")).at(0, 0),
        YVQFieldSpec::line("cityNameEn", QT_TRANSLATE_NOOP("YVSysCmnCityDetail", "English Name")).at(0, 2),
        YVQFieldSpec::line("countryName", QT_TRANSLATE_NOOP("YVSysCmnCityDetail", "Country Name")).at(1, 0),
        YVQFieldSpec::line("countryNameEn", QT_TRANSLATE_NOOP("YVSysCmnCityDetail", "Country English Name"))
            .at(1, 2),
        YVQFieldSpec::line("cityNo", QT_TRANSLATE_NOOP("YVSysCmnCityDetail", "City No.")).at(2, 0),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysCmnCityDetail", "Memo")).at(3, 0).span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "Add City");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "Edit City");
    f.added = QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "A city has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "A city has been edited successfully.");
    // Matches 0 to 100 characters, so an empty name passes here and is left to the notEmpty check.
    // The limit in bytes is a separate one: 40 characters of three bytes each match the pattern
    // but take 120 bytes.
    const QString any100 = QStringLiteral("^.{0,100}$");
    f.inputs = {YVQFieldSpec::line("cityName", QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "City Name"))
                    .at(0, 0)
                    .required()
                    .bytes(100)
                    .matching(any100)
                    .tip(QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "Please input the city name.")),
                YVQFieldSpec::line("cityNameEn", QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "City Name_En"))
                    .at(1, 0)
                    .bytes(100)
                    .matching(any100)
                    .tip(QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "Please input the city Name_En.")),
                YVQFieldSpec::picker("countryCode", QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "Country"),
                                     YVSysCountryCombine::countryPicker(175))
                    .at(2, 0)
                    .tip(QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "Please select country of the city.")),
                YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "Memo"))
                    .at(3, 0)
                    .tip(QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "Please input the remark of the city."))};
    const YVQCheckSpec name =
        YVQCheckSpec::notEmpty("cityName", QT_TRANSLATE_NOOP("YVSysCmnCityAdd", "Please input city name."))
            .asTyped()
            .keepingFocus();
    // The city name is the only input checked here; the English name, the country and the memo may
    // stay empty.
    f.checks = {name};
    f.resetFocus = QStringLiteral("cityName");
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

// These objects are built during static initialisation and get the address of the family function.
// The pairing follows the constructors in the header: cityFamily for the list and the dialog,
// cityDetailFamily for the detail.
const YVSysFamilyJoin<YVSysCityList, YVSysCmnCityAdd> joinCities(&YVSysCityCombine::cityFamily);
const YVSysFamilyJoin<YVSysCmnCityDetail> joinCityDetails(&YVSysCityCombine::cityDetailFamily);

} // namespace
