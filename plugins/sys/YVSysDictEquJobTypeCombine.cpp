/*
 * Defines the job types node: a list of type codes, a detail pane for one type, and a dialog that
 * adds or edits one. The description sits in jobTypeFamily(), which the three widgets call from
 * their constructors and hand to their base classes. Requests, texts and layout are thus data, and
 * the code here contains no handling of replies or clicks. The user supplies the key, so its
 * length is constrained both in the input field and in the checks, and the two must be kept in
 * step.
 */
#include "YVSysDictEquJobTypeCombine.h"

#include "EquJobType.h"
#include "YVQRecordFamily.h"

YVSysDictEquJobTypeCombine::YVSysDictEquJobTypeCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("EquJobType"), owner, parent)
{
    // Argument order matters: the list goes first, the detail second. Both are created with this
    // node as parent.
    assemble(new YVSysDictEquJobTypeList(QStringLiteral("EquJobType"), owner, this),
             new YVSysDictEquJobTypeDetail(owner, this));
}

YVQRecordFamily YVSysDictEquJobTypeCombine::jobTypeFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("JOBTYPE_LIST");
    // Returns a new object on every call and keeps no pointer to it, so whoever calls the factory
    // has to see to its lifetime.
    f.record = [] {
        return new EquJobType;
    };
    f.keyProperty = QStringLiteral("jobTypeCd");
    // Nothing is created while the family is being filled. That matters because the dialog's
    // constructor asks for jobTypeFamily() again and would otherwise never finish.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictEquJobTypeAdd(owner, owner, mode, key);
    };
    // These headings are marked under the list's class name, while the detail and dialog captions
    // use their own classes. The same property can therefore be translated differently in each
    // widget.
    f.columns = {
        {QStringLiteral("jobTypeCd"), QT_TRANSLATE_NOOP("YVSysDictEquJobTypeList", "Code")},
        {QStringLiteral("jobTypeName"), QT_TRANSLATE_NOOP("YVSysDictEquJobTypeList", "Name")},
        {QStringLiteral("jobTypeNameEn"), QT_TRANSLATE_NOOP("YVSysDictEquJobTypeList", "English Name")}};
    // Kept in a local because the list, detail and dialog get requests must agree on it. The add
    // request names a single record, equJobType, instead.
    const QString listKey = QStringLiteral("equJobTypeList");
    f.listGet = {QStringLiteral("YVSysDictEquJobTypeList_GetEquJobTypeList"), listKey};
    f.listDelete = {QStringLiteral("YVSysDictEquJobTypeList_DeleteEquJobTypeInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysDictEquJobTypeDetail_GetEquJobTypeDetail"), listKey};
    f.dialogGet = {QStringLiteral("YVSysDictEquJobTypeAdd_GetEquJobInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysDictEquJobTypeAdd_AddEquJobType"), QStringLiteral("equJobType")};
    f.dialogEdit = {QStringLiteral("YVSysDictEquJobTypeAdd_EditEquJobType"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysDictEquJobTypeList", "Please select a equjob type to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysDictEquJobTypeList", "Please select a equjob type to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysDictEquJobTypeList", "Are you sure to delete a equjob type?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysDictEquJobTypeList", "A equjob type has been deleted successfully.");

    f.detailFailure =
        QT_TRANSLATE_NOOP("YVSysDictEquJobTypeDetail", "Failed to get the equ job type detail .");
    f.detailMargin = 6;
    // The memo is shown only here and in the dialog, not as a list column. It takes row 2 alone
    // with a span of 3, wide enough to pass under the second pair that starts at column 2 in row
    // 0.
    f.detailFields = {
        YVQFieldSpec::line("jobTypeCd", QT_TRANSLATE_NOOP("YVSysDictEquJobTypeDetail", "EquJob Type Cd"))
            .at(0, 0),
        YVQFieldSpec::line("jobTypeName", QT_TRANSLATE_NOOP("YVSysDictEquJobTypeDetail", "EquJob Type Name"))
            .at(0, 2),
        YVQFieldSpec::line("jobTypeNameEn",
                           QT_TRANSLATE_NOOP("YVSysDictEquJobTypeDetail", "EquJob Type Name_En"))
            .at(1, 0),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictEquJobTypeDetail", "Memo")).at(2, 0).span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictEquJobTypeAdd", "Add Job Type");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictEquJobTypeAdd", "Edit Job Type");
    f.added = QT_TRANSLATE_NOOP("YVSysDictEquJobTypeAdd", "A equ job type has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysDictEquJobTypeAdd", "A equ job type has been edited successfully.");
    // For the names, bytes(100) and the pattern are different measures: 40 characters of three
    // bytes each fit the pattern's limit of 100 characters but come to 120 bytes. Changing one
    // limit does not change the other.
    f.inputs = {
        YVQFieldSpec::line("jobTypeCd", QT_TRANSLATE_NOOP("YVSysDictEquJobTypeAdd", "EquJob type CD"))
            .at(0, 0)
            .required()
            .bytes(6)
            .matching("^.{6}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictEquJobTypeAdd", "Please input the EquJob type CD(six bit)."))
            .keyInput(),
        YVQFieldSpec::line("jobTypeName", QT_TRANSLATE_NOOP("YVSysDictEquJobTypeAdd", "EquJobType Name"))
            .at(1, 0)
            .required()
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictEquJobTypeAdd", "Please input the equ job type Name.")),
        YVQFieldSpec::line("jobTypeNameEn", QT_TRANSLATE_NOOP("YVSysDictEquJobTypeAdd", "EquJobType Name_En"))
            .at(2, 0)
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictEquJobTypeAdd", "Please input the equ job type Name_En.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictEquJobTypeAdd", "Memo"))
            .at(3, 0)
            .tip(QT_TRANSLATE_NOOP("YVSysDictEquJobTypeAdd", "Please input the memo."))};
    // The code must have exactly 6 characters, so an empty code fails with 0 and "12345" fails
    // with 5; no separate check for emptiness is needed. The name does need one, because its
    // pattern allows zero characters.
    f.checks = {
        YVQCheckSpec::exactLength(
            "jobTypeCd", 6,
            QT_TRANSLATE_NOOP("YVSysDictEquJobTypeAdd", "Please update an EquJobType code set 6 characters."))
            .detailed(QT_TRANSLATE_NOOP("YVSysDictEquJobTypeAdd",
                                        "An EquJobType code can't be null,length is 6 characters.")),
        YVQCheckSpec::notEmpty("jobTypeName", QT_TRANSLATE_NOOP("YVSysDictEquJobTypeAdd",
                                                                "Please input an equipment job type name."))
            .detailed(
                QT_TRANSLATE_NOOP("YVSysDictEquJobTypeAdd",
                                  "An equipment job type can't be null,length limited in 100 characters."))};
    f.resetFocus = QStringLiteral("jobTypeName");
    f.options = YVQRecordFamily::DetailFailureOneLine;
    // Combined with |= so that DetailFailureOneLine, assigned just before, stays set.
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

// The template arguments name the list, the detail and the dialog that build themselves from this
// family. As a namespace-scope object it is constructed when the code is loaded, before a node is
// opened.
const YVSysFamilyJoin<YVSysDictEquJobTypeList, YVSysDictEquJobTypeDetail, YVSysDictEquJobTypeAdd>
    joinJobTypes(&YVSysDictEquJobTypeCombine::jobTypeFamily);

} // namespace
