#include "YVSysLanguageCombine.h"

#include "YVSysCountryCombine.h"

#include "CmnLanguage.h"
#include "CmnLanguagePcountry.h"
#include "YVQSelect.h"

YVSysLanguageCombine::YVSysLanguageCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("language"), owner, parent)
{
    assemble(new YVSysCmnLanguageList(QStringLiteral("language"), owner, this),
             new YVSysCmnLanguageDetail(owner, this));
}

YVSysCmnLanguageAdd::YVSysCmnLanguageAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key)
    : YVSysDialogBase(owner, parent, mode, key, YVSysLanguageCombine::languageFamily(), Deferred)
{
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysCmnLanguageAdd::languageUpdatedSignal);
    setUp();
}

QWidget *YVSysCmnLanguageAdd::createInput(const YVQFieldSpec &field)
{
    if (field.property == QLatin1String("countryCode"))
        return YVSysCountryCombine::countryPicker(owningWindow(), 180);
    return nullptr;
}

YVQRecordFamily YVSysLanguageCombine::languageDetailFamily()
{
    YVQRecordFamily f = languageFamily();
    f.record = [] {
        return new CmnLanguagePcountry;
    };
    return f;
}

YVQRecordFamily YVSysLanguageCombine::languageFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("LANGUAGE_LIST");
    f.record = [] {
        return new CmnLanguage;
    };
    f.keyProperty = QStringLiteral("lngCode");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysCmnLanguageAdd(owner, owner, mode, key);
    };
    f.columns = {{QStringLiteral("lngCode"), QT_TRANSLATE_NOOP("YVSysCmnLanguageList", "Language Code")},
                 {QStringLiteral("lngName"), QT_TRANSLATE_NOOP("YVSysCmnLanguageList", "Language Name")},
                 {QStringLiteral("lngNameEn"), QT_TRANSLATE_NOOP("YVSysCmnLanguageList", "English Name")}};
    f.listGet = {QStringLiteral("YVSysCmnLanguageList_GetLanguageInfoList"),
                 QStringLiteral("cmnLanguageList")};
    f.listDelete = {QStringLiteral("YVSysCmnLanguageList_DeleteLanguageInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysCmnLanguageDetail_GetLanguageDetail"),
                   QStringLiteral("cmnLanguagePcountryList")};
    f.dialogGet = {QStringLiteral("YVSysCmnLanguageAdd_GetLanguageInfo"), QStringLiteral("cmnLanguageList")};
    f.dialogAdd = {QStringLiteral("YVSysCmnLanguageAdd_AddLanguage"), QStringLiteral("cmnLanguage")};
    f.dialogEdit = {QStringLiteral("YVSysCmnLanguageAdd_EditLanguage"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysCmnLanguageList", "Please select a language to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysCmnLanguageList", "Please select language to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysCmnLanguageList", "Are you sure to delete a language?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysCmnLanguageList", "A language has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysCmnLanguageDetail", "Failed to get the language detail .");
    f.detailMargin = 6;
    f.detailFields = {
        {QStringLiteral("lngName"), QT_TRANSLATE_NOOP("YVSysCmnLanguageDetail", "Language Name"), 0, 0},
        {QStringLiteral("lngNameEn"), QT_TRANSLATE_NOOP("YVSysCmnLanguageDetail", "Language English Name"), 0,
         2},
        {QStringLiteral("countryName"), QT_TRANSLATE_NOOP("YVSysCmnLanguageDetail", "Country Name"), 1, 0},
        {QStringLiteral("countryNameEn"), QT_TRANSLATE_NOOP("YVSysCmnLanguageDetail", "Country English Name"),
         1, 2},
        {QStringLiteral("lngCode"), QT_TRANSLATE_NOOP("YVSysCmnLanguageDetail", "Language Code"), 2, 0},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysCmnLanguageDetail", "Memo"), 3, 0, 3,
         YVQFieldSpec::Memo}};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Add Language");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Edit Language");
    f.added = QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "A language has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "A language has been edited successfully.");
    const QString any100 = QStringLiteral("^.{0,100}$");
    f.inputs = {{QStringLiteral("lngCode"), QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Language Code"), 0, 0,
                 1, YVQFieldSpec::Line, true, 6, QStringLiteral("^.{6}$"),
                 QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Please input the language code."), true},
                {QStringLiteral("countryCode"), QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Country"), 0, 2, 1,
                 YVQFieldSpec::Custom, false, 0, QString(),
                 QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Please select the country of the language.")},
                {QStringLiteral("lngName"), QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Language Name"), 1, 0,
                 1, YVQFieldSpec::Line, true, 100, any100,
                 QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Please input the language Name.")},
                {QStringLiteral("lngNameEn"),
                 QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Language English Name"), 1, 2, 1,
                 YVQFieldSpec::Line, false, 100, any100,
                 QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Please input the English name of language.")},
                {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Memo"), 2, 0, 3,
                 YVQFieldSpec::Memo, false, 0, QString(),
                 QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Please input the memo.")}};
    f.checks = {
        {QStringLiteral("lngCode"), YVQCheckSpec::ExactLength, 6, QString(),
         QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Please update a language code set 6 characters."),
         QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "A language code can't be null,length is 6 characters.")},
        {QStringLiteral("lngName"), YVQCheckSpec::NotEmpty, 0, QString(),
         QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Please input a language name."),
         QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd",
                           "A language name can't be null,length limited in 100 characters.")}};
    f.resetFocus = QStringLiteral("lngCode");
    return f;
}
