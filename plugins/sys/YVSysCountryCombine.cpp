/*
 * Describes the country records in one family object, from which the list, the detail and the
 * dialog take their requests, texts and fields. The combine only creates the list and the detail
 * and hands them to assemble(); the dialog is built by the family's creator function. The records
 * depend on no outside choice such as a ship, so no context travels with them, and their key is a
 * code the user types. A separate picker offers countries by code and name.
 */
#include "YVSysCountryCombine.h"

#include "CmnCountry.h"
#include "YVQRecordFamily.h"

YVSysCountryCombine::YVSysCountryCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("country"), owner, parent)
{
    assemble(new YVSysCountryList(QStringLiteral("country"), owner, this),
             new YVSysCmnCountryDetail(owner, this));
}

YVQFieldPicker YVSysCountryCombine::countryPicker(int columnWidth)
{
    // The rows come from a request of the crt module, not from the family's listGet, so a change
    // to the list request does not reach the picker. columnWidth applies to both columns: 120
    // makes 240 together. The context named in titlesIn() has to match the one the titles are
    // marked in, or they stay untranslated.
    return YVQFieldPicker::byRequest(
               YVQRequestSpec("YVCrtInfoAdd_GetCountry", "cmnCountryList").inModule("crt"))
        .of<CmnCountry>("countryCode", "countryName")
        .column("countryCode", QT_TRANSLATE_NOOP("YVSysCountryCombine", "Country Code"), columnWidth)
        .column("countryName", QT_TRANSLATE_NOOP("YVSysCountryCombine", "Country Name"), columnWidth)
        .titlesIn("YVSysCountryCombine");
}

YVQRecordFamily YVSysCountryCombine::countryFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("COUNTRY_LIST");
    f.record = [] {
        return new CmnCountry;
    };
    f.keyProperty = QStringLiteral("countryCode");
    // Takes no context map, unlike the counter family's creator, since a new country needs nothing
    // from the list.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysCmnCountryAdd(owner, owner, mode, key);
    };
    // Texts are marked in the context of the class they are written for, so one property can be
    // titled differently: countryCode is "Country Code" here and "Country Cd" in the detail.
    f.columns = {
        YVQColumnSpec("countryCode", QT_TRANSLATE_NOOP("YVSysCountryList", "Country Code")).wide(100),
        YVQColumnSpec("countryName", QT_TRANSLATE_NOOP("YVSysCountryList", "Country Name")).wide(100),
        YVQColumnSpec("countryNameEn", QT_TRANSLATE_NOOP("YVSysCountryList", "Country Name_En")).wide(120),
        YVQColumnSpec("countryFullName", QT_TRANSLATE_NOOP("YVSysCountryList", "Full Name")).wide(160),
        YVQColumnSpec("countryShortName", QT_TRANSLATE_NOOP("YVSysCountryList", "Short Name")).wide(100)};
    // Shared by the three reading requests, for the list, the detail and the dialog; the add
    // request names the singular cmnCountry instead.
    const QString listKey = QStringLiteral("cmnCountryList");
    f.listGet = {QStringLiteral("YVSysCountryList_GetCountryInfoList"), listKey};
    f.listDelete = {QStringLiteral("YVSysCountryList_DeleteCountryInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysCmnCountryDetail_GetCountryDetail"), listKey};
    f.dialogGet = {QStringLiteral("YVSysCmnCountryAdd_GetCountryInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysCmnCountryAdd_AddCountry"), QStringLiteral("cmnCountry")};
    f.dialogEdit = {QStringLiteral("YVSysCmnCountryAdd_EditCountry"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysCountryList", "Please select a country to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysCountryList", "Please select country to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysCountryList", "Are you sure to delete a country?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysCountryList", "A country has been deleted successfully.");

    // Read-only like every detail pane: nothing typed there would ever be saved.
    f.detailFailure = QT_TRANSLATE_NOOP("YVSysCmnCountryDetail", "Failed to get the country detail.");
    f.detailMargin = 6;
    // Covers the same eight properties as the dialog's inputs, in another order. The two sets are
    // written out separately, so a new property has to be added to both.
    f.detailFields = {
        YVQFieldSpec::line("countryName", QT_TRANSLATE_NOOP("YVSysCmnCountryDetail", "Country Name"))
            .at(0, 0),
        YVQFieldSpec::line("countryNameEn", QT_TRANSLATE_NOOP("YVSysCmnCountryDetail", "English Name"))
            .at(0, 2),
        YVQFieldSpec::line("countryFullName", QT_TRANSLATE_NOOP("YVSysCmnCountryDetail", "Country Full Name"))
            .at(1, 0),
        YVQFieldSpec::line("countryFullNameEn",
                           QT_TRANSLATE_NOOP("YVSysCmnCountryDetail", "Country Full English Name"))
            .at(1, 2),
        YVQFieldSpec::line("countryShortName",
                           QT_TRANSLATE_NOOP("YVSysCmnCountryDetail", "Country Short Name"))
            .at(2, 0),
        YVQFieldSpec::line("countryShortNameEn",
                           QT_TRANSLATE_NOOP("YVSysCmnCountryDetail", "Country Short English Name"))
            .at(2, 2),
        YVQFieldSpec::line("countryCode", QT_TRANSLATE_NOOP("YVSysCmnCountryDetail", "Country Cd")).at(3, 0),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysCmnCountryDetail", "Memo")).at(4, 0).span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Add Country");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Edit Country");
    f.added = QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "A country has been added successly.");
    f.edited = QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "A country has been edited successfully.");
    // Bounds the length but does not demand a value: an empty text and 100 letters match, 101
    // letters do not. A missing country name is therefore caught by the notEmpty check, not by
    // this pattern.
    const QString any100 = QStringLiteral("^.{0,100}$");
    // The pattern for countryCode wants exactly six characters: "ABCDEF" fits, "ABC" does not. The
    // exactLength check repeats this and also covers an empty code, as 0 is not 6, so no notEmpty
    // check is needed for it. bytes() is a second limit beside the pattern: 40 characters of three
    // bytes each match any100 but make 120 bytes, over the 100 given for a name.
    f.inputs = {
        YVQFieldSpec::line("countryCode", QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Country Code"))
            .at(0, 0)
            .required()
            .bytes(6)
            .matching("^.{6}$")
            .tip(QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Please input the country code"))
            .keyInput(),
        YVQFieldSpec::line("countryName", QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Country Name"))
            .at(0, 2)
            .required()
            .bytes(100)
            .matching(any100)
            .tip(QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Please input the country name.")),
        YVQFieldSpec::line("countryNameEn", QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Country Name_En"))
            .at(1, 0)
            .bytes(100)
            .matching(any100)
            .tip(QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Please input the English name of country")),
        YVQFieldSpec::line("countryFullName", QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Country Full Name"))
            .at(2, 0)
            .span(3)
            .bytes(100)
            .matching(any100)
            .tip(QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Please input the country full name")),
        YVQFieldSpec::line("countryFullNameEn",
                           QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Country Full English Name"))
            .at(3, 0)
            .span(3)
            .bytes(100)
            .matching(any100)
            .tip(QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Please input the country full english name.")),
        YVQFieldSpec::line("countryShortName", QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Country Short Name"))
            .at(4, 0)
            .bytes(100)
            .matching(any100)
            .tip(QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Please input the country short name")),
        YVQFieldSpec::line("countryShortNameEn",
                           QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Country Short English Name"))
            .at(4, 2)
            .bytes(100)
            .matching(any100)
            .tip(QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Please input the country short english name.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Memo"))
            .at(5, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Please input the remark of the country."))};
    // The name is judged before the code.
    f.checks = {
        YVQCheckSpec::notEmpty("countryName",
                               QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Please input a country name."))
            .detailed(QT_TRANSLATE_NOOP("YVSysCmnCountryAdd",
                                        "A country name can't be null,length limited in 100 characters.")),
        YVQCheckSpec::exactLength(
            "countryCode", 6,
            QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Please update a country code set 6 characters."))
            .detailed(QT_TRANSLATE_NOOP("YVSysCmnCountryAdd",
                                        "A country code can't be null,length is 6 characters."))};
    // Reset returns to the code, the first input in the grid, although the checks look at the name
    // first.
    f.resetFocus = QStringLiteral("countryCode");
    f.dialogSize = QSize(400, 300);
    // Added to the options a new family starts with, where counterFamily() replaces them by
    // assignment.
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

// One join serves the three classes because they share one family and its CmnCountry record. It is
// given the function and not a finished family.
const YVSysFamilyJoin<YVSysCountryList, YVSysCmnCountryDetail, YVSysCmnCountryAdd>
    joinCountries(&YVSysCountryCombine::countryFamily);

} // namespace
