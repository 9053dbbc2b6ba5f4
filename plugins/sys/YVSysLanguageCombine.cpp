/*
 * Describes languages in a YVQRecordFamily that drives a list, a detail pane and an add or edit
 * dialog. languageFamily() holds the requests, fields, checks and texts, and
 * languageDetailFamily() derives the detail's variant from it. The window creates the two panes
 * and passes them to assemble(), while the dialog comes from the factory in the description. The
 * join objects at the end tie each class to the function that describes it.
 */
#include "YVSysLanguageCombine.h"

#include "YVQRecordFamily.h"
#include "YVSysCountryCombine.h"

#include "CmnLanguage.h"
#include "CmnLanguagePcountry.h"

YVSysLanguageCombine::YVSysLanguageCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("language"), owner, parent)
{
    // List first, then detail, both with this window as parent; the list carries the same name as
    // the window's base.
    assemble(new YVSysCmnLanguageList(QStringLiteral("language"), owner, this),
             new YVSysCmnLanguageDetail(owner, this));
}

YVQRecordFamily YVSysLanguageCombine::languageDetailFamily()
{
    // Only the record type differs from the shared description. The detail fields countryName and
    // countryNameEn belong to the country, for which the dialog's inputs carry just countryCode.
    YVQRecordFamily f = languageFamily();
    f.record = [] {
        return new CmnLanguagePcountry;
    };
    return f;
}

// Builds a new description on each call, so languageDetailFamily() can alter its copy freely.
YVQRecordFamily YVSysLanguageCombine::languageFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("LANGUAGE_LIST");
    f.record = [] {
        return new CmnLanguage;
    };
    // The key is the code the user types, not a number from the server, which is why its input
    // below is marked keyInput().
    f.keyProperty = QStringLiteral("lngCode");
    // The owner serves both as application window and as the dialog's parent widget.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysCmnLanguageAdd(owner, owner, mode, key);
    };
    f.columns = {{QStringLiteral("lngCode"), QT_TRANSLATE_NOOP("YVSysCmnLanguageList", "Language Code")},
                 {QStringLiteral("lngName"), QT_TRANSLATE_NOOP("YVSysCmnLanguageList", "Language Name")},
                 {QStringLiteral("lngNameEn"), QT_TRANSLATE_NOOP("YVSysCmnLanguageList", "English Name")}};
    f.listGet = {QStringLiteral("YVSysCmnLanguageList_GetLanguageInfoList"),
                 QStringLiteral("cmnLanguageList")};
    f.listDelete = {QStringLiteral("YVSysCmnLanguageList_DeleteLanguageInfo"), QString()};
    // This list name belongs to CmnLanguagePcountry, the record languageDetailFamily() puts in;
    // the list and dialog requests use cmnLanguageList with CmnLanguage.
    f.detailGet = {QStringLiteral("YVSysCmnLanguageDetail_GetLanguageDetail"),
                   QStringLiteral("cmnLanguagePcountryList")};
    f.dialogGet = {QStringLiteral("YVSysCmnLanguageAdd_GetLanguageInfo"), QStringLiteral("cmnLanguageList")};
    f.dialogAdd = {QStringLiteral("YVSysCmnLanguageAdd_AddLanguage"), QStringLiteral("cmnLanguage")};
    f.dialogEdit = {QStringLiteral("YVSysCmnLanguageAdd_EditLanguage"), QString()};

    // The macro stores the source text unchanged. Its first argument is the translation context,
    // so it must match the context used when the text is looked up.
    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysCmnLanguageList", "Please select a language to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysCmnLanguageList", "Please select language to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysCmnLanguageList", "Are you sure to delete a language?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysCmnLanguageList", "A language has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysCmnLanguageDetail", "Failed to get the language detail .");
    f.detailMargin = 6;
    f.detailFields = {
        YVQFieldSpec::line("lngName", QT_TRANSLATE_NOOP("YVSysCmnLanguageDetail", "Language Name")).at(0, 0),
        YVQFieldSpec::line("lngNameEn", QT_TRANSLATE_NOOP("YVSysCmnLanguageDetail", "Language English Name"))
            .at(0, 2),
        YVQFieldSpec::line("countryName", QT_TRANSLATE_NOOP("YVSysCmnLanguageDetail", "Country Name"))
            .at(1, 0),
        YVQFieldSpec::line("countryNameEn",
                           QT_TRANSLATE_NOOP("YVSysCmnLanguageDetail", "Country English Name"))
            .at(1, 2),
        YVQFieldSpec::line("lngCode", QT_TRANSLATE_NOOP("YVSysCmnLanguageDetail", "Language Code")).at(2, 0),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysCmnLanguageDetail", "Memo")).at(3, 0).span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Add Language");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Edit Language");
    f.added = QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "A language has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "A language has been edited successfully.");
    // Shared by both name inputs. It accepts 0 to 100 characters, so it does not stop an empty
    // name; for lngName the notEmpty check below does that.
    const QString any100 = QStringLiteral("^.{0,100}$");
    // The code's pattern asks for exactly six characters, so one of five fails here as well as in
    // the check below. The country and the English name are neither required() nor checked, so
    // this description lets them stay empty.
    f.inputs = {
        YVQFieldSpec::line("lngCode", QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Language Code"))
            .at(0, 0)
            .required()
            .bytes(6)
            .matching("^.{6}$")
            .tip(QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Please input the language code."))
            .keyInput(),
        YVQFieldSpec::picker("countryCode", QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Country"),
                             YVSysCountryCombine::countryPicker(180))
            .at(0, 2)
            .tip(QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Please select the country of the language.")),
        YVQFieldSpec::line("lngName", QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Language Name"))
            .at(1, 0)
            .required()
            .bytes(100)
            .matching(any100)
            .tip(QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Please input the language Name.")),
        YVQFieldSpec::line("lngNameEn", QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Language English Name"))
            .at(1, 2)
            .bytes(100)
            .matching(any100)
            .tip(QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Please input the English name of language.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Memo"))
            .at(2, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Please input the memo."))};
    // An empty code has length 0 and fails the exactLength check, so it needs no notEmpty entry of
    // its own. The name check tests for emptiness alone; the limit of 100 that its detailed text
    // mentions is set by bytes() and the pattern in the inputs.
    f.checks = {
        YVQCheckSpec::exactLength(
            "lngCode", 6,
            QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Please update a language code set 6 characters."))
            .detailed(QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd",
                                        "A language code can't be null,length is 6 characters.")),
        YVQCheckSpec::notEmpty("lngName",
                               QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd", "Please input a language name."))
            .detailed(QT_TRANSLATE_NOOP("YVSysCmnLanguageAdd",
                                        "A language name can't be null,length limited in 100 characters."))};
    f.resetFocus = QStringLiteral("lngCode");
    // Sets this flag on top of the family's default options instead of replacing them.
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

// The list and the dialog share one description, so they are joined together, by the function's
// address and not by a finished copy.
const YVSysFamilyJoin<YVSysCmnLanguageList, YVSysCmnLanguageAdd>
    joinLanguages(&YVSysLanguageCombine::languageFamily);
// Joined apart from the others because the detail reads the record type that carries the country.
const YVSysFamilyJoin<YVSysCmnLanguageDetail>
    joinLanguageDetails(&YVSysLanguageCombine::languageDetailFamily);

} // namespace
