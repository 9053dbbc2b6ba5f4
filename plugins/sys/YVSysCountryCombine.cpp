#include "YVSysCountryCombine.h"

#include "CmnCountry.h"
#include "YVQSelect.h"

#include <QCoreApplication>

#include <memory>

YVSysCountryCombine::YVSysCountryCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("country"), owner, parent)
{
    assemble(new YVSysCountryList(QStringLiteral("country"), owner, this),
             new YVSysCmnCountryDetail(owner, this));
}

YVQSelect *YVSysCountryCombine::countryPicker(YVQAppWinBase *owner, int columnWidth)
{
    std::unique_ptr<CmnCountry> prototype(new CmnCountry);
    prototype->setKeyProperty(QStringLiteral("countryCode"));
    const QStringList shown{QStringLiteral("countryCode"), QStringLiteral("countryName")};
    prototype->setShowProperties(shown);
    prototype->setBindProperties(shown);
    prototype->setPropertyAlias(
        {{QStringLiteral("countryCode"), QCoreApplication::translate("YVSysCountryCombine", "Country Code")},
         {QStringLiteral("countryName"),
          QCoreApplication::translate("YVSysCountryCombine", "Country Name")}});
    YVQSelect *picker = new YVQSelect(
        owner, nullptr, QStringLiteral("YVCrtInfoAdd_GetCountry"), QStringLiteral("cmnCountryList"),
        QStringLiteral("crt"), prototype.get(), QStringLiteral("countryCode"), QStringLiteral("countryName"));
    QMap<QString, int> widths{{QStringLiteral("countryCode"), columnWidth},
                              {QStringLiteral("countryName"), columnWidth}};
    picker->setColWidths(widths);
    return picker;
}

YVQRecordFamily YVSysCountryCombine::countryFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("COUNTRY_LIST");
    f.record = [] {
        return new CmnCountry;
    };
    f.keyProperty = QStringLiteral("countryCode");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysCmnCountryAdd(owner, owner, mode, key);
    };
    f.columns = {
        {QStringLiteral("countryCode"), QT_TRANSLATE_NOOP("YVSysCountryList", "Country Code"), 100},
        {QStringLiteral("countryName"), QT_TRANSLATE_NOOP("YVSysCountryList", "Country Name"), 100},
        {QStringLiteral("countryNameEn"), QT_TRANSLATE_NOOP("YVSysCountryList", "Country Name_En"), 120},
        {QStringLiteral("countryFullName"), QT_TRANSLATE_NOOP("YVSysCountryList", "Full Name"), 160},
        {QStringLiteral("countryShortName"), QT_TRANSLATE_NOOP("YVSysCountryList", "Short Name"), 100}};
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
    f.detailFields = {
        {QStringLiteral("countryName"), QT_TRANSLATE_NOOP("YVSysCmnCountryDetail", "Country Name"), 0, 0},
        {QStringLiteral("countryNameEn"), QT_TRANSLATE_NOOP("YVSysCmnCountryDetail", "English Name"), 0, 2},
        {QStringLiteral("countryFullName"), QT_TRANSLATE_NOOP("YVSysCmnCountryDetail", "Country Full Name"),
         1, 0},
        {QStringLiteral("countryFullNameEn"),
         QT_TRANSLATE_NOOP("YVSysCmnCountryDetail", "Country Full English Name"), 1, 2},
        {QStringLiteral("countryShortName"), QT_TRANSLATE_NOOP("YVSysCmnCountryDetail", "Country Short Name"),
         2, 0},
        {QStringLiteral("countryShortNameEn"),
         QT_TRANSLATE_NOOP("YVSysCmnCountryDetail", "Country Short English Name"), 2, 2},
        {QStringLiteral("countryCode"), QT_TRANSLATE_NOOP("YVSysCmnCountryDetail", "Country Cd"), 3, 0},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysCmnCountryDetail", "Memo"), 4, 0, 3,
         YVQFieldSpec::Memo}};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Add Country");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Edit Country");
    f.added = QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "A country has been added successly.");
    f.edited = QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "A country has been edited successfully.");
    const QString any100 = QStringLiteral("^.{0,100}$");
    f.inputs = {
        {QStringLiteral("countryCode"), QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Country Code"), 0, 0, 1,
         YVQFieldSpec::Line, true, 6, QStringLiteral("^.{6}$"),
         QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Please input the country code"), true},
        {QStringLiteral("countryName"), QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Country Name"), 0, 2, 1,
         YVQFieldSpec::Line, true, 100, any100,
         QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Please input the country name.")},
        {QStringLiteral("countryNameEn"), QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Country Name_En"), 1, 0, 1,
         YVQFieldSpec::Line, false, 100, any100,
         QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Please input the English name of country")},
        {QStringLiteral("countryFullName"), QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Country Full Name"), 2,
         0, 3, YVQFieldSpec::Line, false, 100, any100,
         QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Please input the country full name")},
        {QStringLiteral("countryFullNameEn"),
         QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Country Full English Name"), 3, 0, 3, YVQFieldSpec::Line,
         false, 100, any100,
         QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Please input the country full english name.")},
        {QStringLiteral("countryShortName"), QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Country Short Name"), 4,
         0, 1, YVQFieldSpec::Line, false, 100, any100,
         QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Please input the country short name")},
        {QStringLiteral("countryShortNameEn"),
         QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Country Short English Name"), 4, 2, 1, YVQFieldSpec::Line,
         false, 100, any100,
         QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Please input the country short english name.")},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Memo"), 5, 0, 3, YVQFieldSpec::Memo,
         false, 0, QString(),
         QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Please input the remark of the country.")}};
    // The name is judged before the code.
    f.checks = {
        {QStringLiteral("countryName"), YVQCheckSpec::NotEmpty, 0, QString(),
         QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Please input a country name."),
         QT_TRANSLATE_NOOP("YVSysCmnCountryAdd",
                           "A country name can't be null,length limited in 100 characters.")},
        {QStringLiteral("countryCode"), YVQCheckSpec::ExactLength, 6, QString(),
         QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "Please update a country code set 6 characters."),
         QT_TRANSLATE_NOOP("YVSysCmnCountryAdd", "A country code can't be null,length is 6 characters.")}};
    f.resetFocus = QStringLiteral("countryCode");
    f.dialogSize = QSize(400, 300);
    return f;
}
