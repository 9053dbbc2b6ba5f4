/*
 * Describes a crew certificate type once, as a record family, and builds the settings page on top
 * of it. The list, the detail and the dialog each call certTypeFamily() while they are constructed
 * and get a copy of their own, so a change there reaches all three although they share no state.
 * The page itself only puts the list and the detail together; the dialog is made through the
 * function stored in the family. A constant at the end joins the three classes to the family
 * function during static initialisation.
 */
#include "YVSysPsnCertType.h"

#include "CmnUnit.h"
#include "PsnCertTypeInfo.h"
#include "YVQRecordFamily.h"

namespace {
// The units belong to the certificates module, so the request names that module as well as the key
// its answer holds the units under.
YVQRequestSpec unitRequest()
{
    return YVQRequestSpec(QStringLiteral("YVCrtChkAdd_GetFrequencyUnit"), QStringLiteral("cmnUnitList"))
        .inModule(QStringLiteral("crt"));
}
} // namespace

YVSysPsnCertType::YVSysPsnCertType(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("psnCertType"), owner, parent)
{
    // The base cannot know which list and detail classes to create, so they are handed to it here,
    // once it is constructed. The page is the parent of both, so Qt deletes them with it.
    assemble(new YVSysPsnCertTypeList(QStringLiteral("psnCertType"), owner, this),
             new YVSysPsnCertTypeDetail(owner, this));
}

// Builds the whole family anew on each call. Columns, detail fields, inputs and checks refer to
// the record's properties by plain strings, so the compiler catches no misspelling: rename a
// property in all of them together.
YVQRecordFamily YVSysPsnCertType::certTypeFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("CERTTYPE_LIST");
    f.record = [] { return new PsnCertTypeInfo; };
    // Records are identified by the number the server gives, which no column, detail field or
    // input shows. The code the user types is an ordinary field, not the key.
    f.keyProperty = QStringLiteral("certTypeNo");
    // Stored here, not run. The dialog's constructor calls certTypeFamily() itself, so creating a
    // dialog while the family is being built would recurse without end. The owner is passed twice,
    // as application window and as parent widget.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysPsnCertTypeAdd(owner, owner, mode, key);
    };
    // QT_TRANSLATE_NOOP only marks a text and yields it untranslated. Translations are found by
    // context and exact source text, so altering either, even the trailing space in the first
    // title, loses the existing translation.
    f.columns = {{QStringLiteral("certTypeCd"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeList", "cert Type Cd ")},
                 {QStringLiteral("certTypeName"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeList", "cert Type Name")},
                 {QStringLiteral("certTypeNameEn"),
                  QT_TRANSLATE_NOOP("YVSysPsnCertTypeList", "cert Type English Name")},
                 {QStringLiteral("awardOrg"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeList", "award Org")},
                 {QStringLiteral("certTypeAlarm"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeList", "cert Type Alarm")},
                 {QStringLiteral("unitName"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeList", "unit Name")}};
    f.listGet = {QStringLiteral("YVSysPsnCertTypeList_GetPsnCertTypeInfoList"), QStringLiteral("psnCertTypeInfoList")};
    f.listDelete = {QStringLiteral("YVSysPsnCertTypeList_DeletePsnCertType"), QString()};
    f.detailGet = {QStringLiteral("YVSysPsnCertTypeDetail_GetPsnCertTypeDetail"), QStringLiteral("psnCertTypeInfoList")};
    // The dialog's load uses psnCertTypeList where the list and the detail use
    // psnCertTypeInfoList. These keys have to agree with the server's answers, so do not make them
    // alike here alone.
    f.dialogGet = {QStringLiteral("YVSysPsnCertTypeAdd_GetPsnCertTypeInfo"), QStringLiteral("psnCertTypeList")};
    f.dialogAdd = {QStringLiteral("YVSysPsnCertTypeAdd_AddPsnCertType"), QStringLiteral("psnCertType")};
    f.dialogEdit = {QStringLiteral("YVSysPsnCertTypeAdd_EditPsnCertType"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysPsnCertTypeList", "Please select a PsnCertTypeInfo to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysPsnCertTypeList", "Please select a crew certificate type to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysPsnCertTypeList", "Are you sure to delete a crew certificate type?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysPsnCertTypeList", "A crew certificate type has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysPsnCertTypeDetail", "Failed to get the PsnCertTypeInfo detail.");
    f.detailFailureFocus = QStringLiteral("certTypeCd");
    f.detailMargin = 6;
    f.detailFields = {
        YVQFieldSpec::line("certTypeCd", QT_TRANSLATE_NOOP("YVSysPsnCertTypeDetail", "cert Type Cd"))
            .at(0, 0),
        YVQFieldSpec::line("certTypeName", QT_TRANSLATE_NOOP("YVSysPsnCertTypeDetail", "cert Type Name"))
            .at(0, 2),
        YVQFieldSpec::line("certTypeNameEn",
                           QT_TRANSLATE_NOOP("YVSysPsnCertTypeDetail", "cert TypeEnglish Name"))
            .at(1, 0),
        YVQFieldSpec::line("awardOrg", QT_TRANSLATE_NOOP("YVSysPsnCertTypeDetail", "award Org")).at(1, 2),
        YVQFieldSpec::line("certTypeAlarm", QT_TRANSLATE_NOOP("YVSysPsnCertTypeDetail", "Cert Type Alarm"))
            .at(2, 0),
        YVQFieldSpec::line("unitName", QT_TRANSLATE_NOOP("YVSysPsnCertTypeDetail", "Unit Name")).at(2, 2),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysPsnCertTypeDetail", "Memo")).at(3, 0).span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Add PsnCertTypeInfo");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Edit PsnCertTypeInfo");
    f.added = QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "A psnCertType has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "A psnCertType has been edited successfully.");
    // The patterns accept an empty text, so each input marked required also needs its entry in the
    // checks below. The length patterns count characters and stand beside a bytes() limit of the
    // same number; change both together. The unit is stored as unitNo but shown as unitName, which
    // is why the list and the detail read unitName instead.
    f.inputs = {
        YVQFieldSpec::line("certTypeCd", QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Psn Cert Type Code"))
            .at(0, 0)
            .required()
            .bytes(6)
            .matching("^.{0,6}$")
            .tip(QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please input the psnCertType Code."))
            .keyInput(),
        YVQFieldSpec::line("certTypeName", QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Psn Cert Type Name"))
            .at(0, 2)
            .required()
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please input the psnCertType name.")),
        YVQFieldSpec::line("certTypeNameEn", QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "CertType Name_En"))
            .at(1, 0)
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please input the psnCertType Name_En.")),
        YVQFieldSpec::line("awardOrg", QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Award Org"))
            .at(1, 2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please input the psnCertType Award Org.")),
        YVQFieldSpec::line("certTypeAlarm", QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Cert Type Alarm "))
            .at(2, 0)
            .required()
            .matching("\\d{0,8}$")
            .tip(QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd",
                                   "Please input the alarm period, at most eight digits.")),
        YVQFieldSpec::combo("unitNo", QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Unit No"))
            .at(2, 2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please select the psn Cert Type Alarm unit."))
            // Some units are for no new type; one stored with one keeps it.
            .choices(YVQLookupSpec(unitRequest())
                         .with(QStringLiteral("unitTypeCd"), YVQValueSpec::fixed(YVSysPsnCertTypeAdd::unitTypeCd()))
                         .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName"))
                         .withholding(YVSysPsnCertTypeAdd::withheldUnits())
                         .choosing(YVSysPsnCertTypeAdd::defaultUnit())),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Memo"))
            .at(3, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please input the remark of the psnCertType."))};
    const YVQCheckSpec codeEmpty =
        YVQCheckSpec::notEmpty("certTypeCd",
                               QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please input psn Cert Type Cd."))
            .asTyped();
    const YVQCheckSpec nameEmpty =
        YVQCheckSpec::notEmpty("certTypeName",
                               QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please input psn Cert Type name."))
            .asTyped();
    const YVQCheckSpec awardEmpty =
        YVQCheckSpec::notEmpty("awardOrg", QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please select a Award"))
            .detailed(QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please select a Awarde"))
            .asTyped()
            .keepingFocus();
    // The checks follow the form from top left to bottom right. The code needs two: its pattern
    // lets five characters such as AB123 through, and the exact length of 6 is what refuses them.
    f.checks = {
        codeEmpty,
        YVQCheckSpec::exactLength("certTypeCd", 6,
                                  QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "psn Cert Type Cd must be 6.")),
        nameEmpty,
        awardEmpty,
        YVQCheckSpec::notEmpty("certTypeAlarm",
                               QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please input CertType Alarm.")),
        YVQCheckSpec::notEmpty(
            "unitNo", QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please input select Cert Type Alarm unit."))};
    f.resetFocus = QStringLiteral("certTypeCd");
    // Adds the flag to whatever options a new family starts with; a plain assignment would drop
    // those.
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

QStringList YVSysPsnCertTypeAdd::withheldUnits()
{
    // If the server answers with 100301 to 100305, a new type is offered 100304 and 100305, with
    // 100305 as the default. Keep defaultUnit() out of this list, or the dialog would choose a
    // unit it does not offer.
    return {QStringLiteral("100301"), QStringLiteral("100302"), QStringLiteral("100303")};
}

YVSysPsnCertTypeAdd::YVSysPsnCertTypeAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
    : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                      YVSysPsnCertType::certTypeFamily())
{
    // Passes the base dialog's signal on, key and mode unchanged, as this class's own, so
    // listeners can connect to this type without a slot in between.
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysPsnCertTypeAdd::psnCertTypeUpdatedSignal);
}

namespace {

// Nothing uses this constant by name; it exists for what its constructor does. It takes the
// function's address, which is valid whatever the order of static initialisation, and not a
// finished family.
const YVSysFamilyJoin<YVSysPsnCertTypeList, YVSysPsnCertTypeDetail, YVSysPsnCertTypeAdd>
    joinCrewCertificateTypes(&YVSysPsnCertType::certTypeFamily);

} // namespace
