/*
 * Builds the blueprint types node and the one description that drives its list, its detail pane
 * and its dialog. The constructor creates the two panes and hands them to assemble(); the list,
 * the detail and the dialog each call blueprintTypeFamily() in their own constructors, so they
 * work from equal but separate descriptions. The dialog is created through the factory stored in
 * that description. A constant at the end joins the three classes to the same function, so a
 * change made there reaches all of them.
 */
#include "YVSysDictBpTypeCombine.h"

#include "CmnBlueprintType.h"
#include "YVQRecordFamily.h"

YVSysDictBpTypeCombine::YVSysDictBpTypeCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("CmnBlueprintType"), owner, parent)
{
    // Both panes get this node as parent. C++ leaves open which of the two arguments is
    // constructed first, so neither constructor may rely on the other pane. The name repeats the
    // one given to the base class above; change both together.
    assemble(new YVSysDictCmnBpTypeList(QStringLiteral("CmnBlueprintType"), owner, this),
             new YVSysDictCmnBpTypeDetail(owner, this));
}

// Uses no instance, so it can run before a node exists. Property names, request names and keys are
// plain strings that the compiler cannot check against CmnBlueprintType, so a misspelling shows
// only at run time.
YVQRecordFamily YVSysDictBpTypeCombine::blueprintTypeFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("BPTYPE_LIST");
    // Every call makes a new record and keeps no pointer to it, so the caller has to take it over.
    f.record = [] {
        return new CmnBlueprintType;
    };
    f.keyProperty = QStringLiteral("bluetypeCd");
    // Stored here, not run: the dialog's constructor calls blueprintTypeFamily() again, so running
    // the factory while the description is being filled would recurse without end.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictCmnBpTypeAdd(owner, owner, mode, key);
    };
    // The memo is no column, so it is read in the detail or the dialog. QT_TRANSLATE_NOOP only
    // marks a text and returns it unchanged; its context has to be the class whose
    // staticMetaObject is passed on as the source of texts, here the list.
    f.columns = {
        {QStringLiteral("bluetypeCd"), QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeList", "Code")},
        {QStringLiteral("bluetypeName"), QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeList", "Name")},
        {QStringLiteral("bluetypeNameEn"), QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeList", "English Name")}};
    const QString listKey = QStringLiteral("cmnBlueprintTypeList");
    // The detail and the dialog fetch a single record under the same key as the whole list; only
    // the add request uses the singular key.
    f.listGet = {QStringLiteral("YVSysDictCmnBpTypeList_GetBpTypeList"), listKey};
    f.listDelete = {QStringLiteral("YVSysDictCmnBpTypeList_DeleteBpTypeInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysDictCmnBpTypeDetail_GetBlueprintDetail"), listKey};
    f.dialogGet = {QStringLiteral("YVSysDictCmnBpTypeAdd_GetBpInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysDictCmnBpTypeAdd_AddBlueType"), QStringLiteral("cmnBlueprintType")};
    f.dialogEdit = {QStringLiteral("YVSysDictCmnBpTypeAdd_EditBlueType"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeList", "Please select a blueprint type to edit.");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeList", "Please select a blueprint type to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeList", "Are you sure to delete a blueprint type?");
    f.deleted =
        QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeList", "A blueprint type has been deleted successfully.");

    f.detailFailure =
        QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeDetail", "Failed to get the blueprint type detail .");
    f.detailMargin = 6;
    f.detailFields = {
        YVQFieldSpec::line("bluetypeCd", QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeDetail", "Blueprint Type Cd"))
            .at(0, 0),
        YVQFieldSpec::line("bluetypeName",
                           QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeDetail", "Blueprint Type Name"))
            .at(0, 2),
        YVQFieldSpec::line("bluetypeNameEn",
                           QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeDetail", "Blueprint Type Name_En"))
            .at(1, 0),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeDetail", "Memo")).at(2, 0).span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeAdd", "Add Blueprint Type");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeAdd", "Edit Blueprint Type");
    f.added = QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeAdd", "A blueprint type has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeAdd", "A blueprint type has been edited successfully.");
    // The property marked keyInput() is the one named in f.keyProperty. The six is repeated in the
    // byte limit, the pattern and the length check below, so a new code length means changing all
    // three and the texts that mention it.
    f.inputs = {
        YVQFieldSpec::line("bluetypeCd", QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeAdd", "BlueprintType CD"))
            .at(0, 0)
            .required()
            .bytes(6)
            .matching("^.{6}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeAdd", "Please input the blueprint type CD(six bit)."))
            .keyInput(),
        YVQFieldSpec::line("bluetypeName", QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeAdd", "BlueprintType Name"))
            .at(1, 0)
            .required()
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeAdd", "Please input the blueprint type Name.")),
        YVQFieldSpec::line("bluetypeNameEn",
                           QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeAdd", "BlueprintType Name_En"))
            .at(2, 0)
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeAdd", "Please input the blueprint type Name_En.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeAdd", "Memo"))
            .at(3, 0)
            .tip(QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeAdd", "Please input the memo."))};
    // The code has no notEmpty check of its own; the detailed text of its length check speaks for
    // a missing code as well as for a wrong length.
    f.checks = {
        YVQCheckSpec::exactLength("bluetypeCd", 6,
                                  QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeAdd",
                                                    "Please update a BlueprintType code set 6 characters."))
            .detailed(QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeAdd",
                                        "A BlueprintType code can't be null,length is 6 characters.")),
        YVQCheckSpec::notEmpty("bluetypeName", QT_TRANSLATE_NOOP("YVSysDictCmnBpTypeAdd",
                                                                 "Please input a blueprint type name."))};
    f.resetFocus = QStringLiteral("bluetypeName");
    // The plain assignment replaces the flags held so far, so the |= has to follow it; in the
    // other order SharedByAllCompanies would be lost.
    f.options = YVQRecordFamily::DetailFailureOneLine;
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

// Nothing here refers to this object by name; constructing it during static initialization is its
// whole use. It receives the function's address, not a finished description.
const YVSysFamilyJoin<YVSysDictCmnBpTypeList, YVSysDictCmnBpTypeDetail, YVSysDictCmnBpTypeAdd>
    joinBlueprintTypes(&YVSysDictBpTypeCombine::blueprintTypeFamily);

} // namespace
