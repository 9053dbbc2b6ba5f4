/*
 * Puts the organisation types page together and describes its records as data for the shared list
 * and dialog bases. The constructor creates the list, whose own constructor calls orgTypeFamily();
 * the dialog does the same once the factory stored in the description creates it. Every call
 * builds a new description from constants, so list and dialog are given equal but separate ones.
 * The object at the end hands the function itself to YVSysFamilyJoin during static initialisation.
 */
#include "YVSysDictOrgTypeCombine.h"

#include "OrgType.h"
#include "YVQRecordFamily.h"

YVSysDictOrgTypeCombine::YVSysDictOrgTypeCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("orgType"), owner, parent)
{
    // The null second argument stands for the absent detail, and orgTypeFamily() accordingly sets
    // no detail request or detail fields.
    assemble(new YVSysDictOrgTypeList(QStringLiteral("orgType"), owner, this), nullptr);
}

YVQRecordFamily YVSysDictOrgTypeCombine::orgTypeFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("ORGTYPE_LIST");
    f.record = [] {
        return new OrgType;
    };
    f.keyProperty = QStringLiteral("orgTypeCd");
    // The owner window is both owner and parent of the dialog. The key travels as a QVariant, and
    // the dialog's constructor turns it back into a QString.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictOrgTypeAdd(owner, owner, mode, key);
    };
    f.columns = {
        {QStringLiteral("orgTypeCd"), QT_TRANSLATE_NOOP("YVSysDictOrgTypeList", "orgTypeCd")},
        {QStringLiteral("orgTypeName"), QT_TRANSLATE_NOOP("YVSysDictOrgTypeList", "orgTypeName")},
        {QStringLiteral("orgTypeNameEn"), QT_TRANSLATE_NOOP("YVSysDictOrgTypeList", "orgTypeNameEn")},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysDictOrgTypeList", "memo")}};
    // Shared by listGet and dialogGet, so the two reads cannot come to name different keys.
    const QString listKey = QStringLiteral("orgTypeList");
    f.listGet = {QStringLiteral("YVSysDictOrgTypeList_GetList"), listKey};
    f.listDelete = {QStringLiteral("YVSysDictOrgTypeList_DeleteInfo"), QString()};
    f.dialogGet = {QStringLiteral("YVSysDictOrgTypeAdd_GetInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysDictOrgTypeAdd_AddInfo"), QStringLiteral("orgType")};
    f.dialogEdit = {QStringLiteral("YVSysDictOrgTypeAdd_EditInfo"), QString()};

    f.selectToEdit =
        QT_TRANSLATE_NOOP("YVSysDictOrgTypeList", "Please select a org type  information  to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysDictOrgTypeList", "Please select a org type to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysDictOrgTypeList", "Are you sure to delete a org type ?");
    f.deleted =
        QT_TRANSLATE_NOOP("YVSysDictOrgTypeList", "A org type status info been deleted successfully.");

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictOrgTypeAdd", "Add org type Info");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictOrgTypeAdd", "Edit org type Info");
    f.added = QT_TRANSLATE_NOOP("YVSysDictOrgTypeAdd", "Success to add the OrgType info.");
    f.edited = QT_TRANSLATE_NOOP("YVSysDictOrgTypeAdd", "A dict org type  has been edited successfully.");
    // The code's limit of six is written in bytes(), in the pattern, in exactLength() and in that
    // check's message, so change them together. The pattern alone also accepts shorter text:
    // "1000" matches it and is left for exactLength() to reject.
    f.inputs = {YVQFieldSpec::line("orgTypeCd", QT_TRANSLATE_NOOP("YVSysDictOrgTypeAdd", "OrgTypeCd"))
                    .at(0, 0)
                    .span(3)
                    .required()
                    .bytes(6)
                    .matching("^.{0,6}$")
                    .tip(QT_TRANSLATE_NOOP("YVSysDictOrgTypeAdd", "Please input the OrgTypeCd."))
                    .keyInput(),
                YVQFieldSpec::line("orgTypeName", QT_TRANSLATE_NOOP("YVSysDictOrgTypeAdd", "OrgTypeName"))
                    .at(1, 0)
                    .span(3)
                    .required()
                    .bytes(100)
                    .tip(QT_TRANSLATE_NOOP("YVSysDictOrgTypeAdd", "Please input the OrgTypeName")),
                YVQFieldSpec::line("orgTypeNameEn", QT_TRANSLATE_NOOP("YVSysDictOrgTypeAdd", "OrgTypeNameEn"))
                    .at(2, 0)
                    .span(3)
                    .bytes(100)
                    .tip(QT_TRANSLATE_NOOP("YVSysDictOrgTypeAdd", "Please input the OrgTypeNameEn")),
                YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictOrgTypeAdd", "OrgMemo"))
                    .at(3, 0)
                    .span(3)
                    .tip(QT_TRANSLATE_NOOP("YVSysDictOrgTypeAdd", "Please input the OrgMemo"))};
    const YVQCheckSpec name =
        YVQCheckSpec::notEmpty(
            "orgTypeName",
            QT_TRANSLATE_NOOP("YVSysDictOrgTypeAdd", "Please putin an OrgType name,can not be null"))
            .asTyped();
    f.checks = {
        YVQCheckSpec::exactLength(
            "orgTypeCd", 6,
            QT_TRANSLATE_NOOP("YVSysDictOrgTypeAdd", "Please update an OrgType code set 6 characters.")),
        name};
    f.resetFocus = QStringLiteral("orgTypeCd");
    // This plain assignment has to come before the |= below; the other way round it would wipe out
    // SharedByAllCompanies.
    f.options = YVQRecordFamily::CopyBeforeChecks;
    f.dialogSize = QSize(400, 270);
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

// Only the list and the dialog are joined, as this node has no detail class.
const YVSysFamilyJoin<YVSysDictOrgTypeList, YVSysDictOrgTypeAdd>
    joinOrganisationTypes(&YVSysDictOrgTypeCombine::orgTypeFamily);

} // namespace
