/*
 * Defines the node for equipment statuses, with a list, a detail pane and a dialog that all read
 * one description. equStatusFamily() builds that description afresh for each caller, so altering
 * one widget's copy does not affect another's. The constructor sets up the two visible panes,
 * while the dialog comes from a factory in the family that takes a mode and a key. cosCd is the
 * key throughout and is typed by the user, which is why it appears among the inputs as well as in
 * the list and the detail.
 */
#include "YVSysDictEquStatusCombine.h"

#include "EquCompStatus.h"
#include "YVQRecordFamily.h"

YVSysDictEquStatusCombine::YVSysDictEquStatusCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("EquCompStatus"), owner, parent)
{
    // Node and list share one name, so a rename has to touch this string and the one passed to the
    // base class above.
    assemble(new YVSysDictEquStatusList(QStringLiteral("EquCompStatus"), owner, this),
             new YVSysDictEquStatusDetail(owner, this));
}

YVQRecordFamily YVSysDictEquStatusCombine::equStatusFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("EQUSTATUS_LIST");
    f.record = [] {
        return new EquCompStatus;
    };
    f.keyProperty = QStringLiteral("cosCd");
    // One factory serves both adding and editing; the mode and key it is given are passed on
    // unchanged, and the calling window becomes the dialog's parent.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictEquStatusAdd(owner, owner, mode, key);
    };
    // The memo is left out of the columns; it can be read in the detail pane and changed in the
    // dialog.
    f.columns = {{QStringLiteral("cosCd"), QT_TRANSLATE_NOOP("YVSysDictEquStatusList", "Code")},
                 {QStringLiteral("cosName"), QT_TRANSLATE_NOOP("YVSysDictEquStatusList", "Name")},
                 {QStringLiteral("cosNameEn"), QT_TRANSLATE_NOOP("YVSysDictEquStatusList", "English Name")}};
    // Shared by the three get requests, so the list name is written once and they cannot drift
    // apart. The add request uses the singular equCompStatus.
    const QString listKey = QStringLiteral("equCompStatusList");
    f.listGet = {QStringLiteral("YVSysDictEquStatusList_GetEquStatusList"), listKey};
    f.listDelete = {QStringLiteral("YVSysDictEquStatusList_DeleteEquStatuseInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysDictEquStatusDetail_GetEquStatusDetail"), listKey};
    f.dialogGet = {QStringLiteral("YVSysDictEquStatusAdd_GetEquStatusInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysDictEquStatusAdd_AddEquStatus"), QStringLiteral("equCompStatus")};
    f.dialogEdit = {QStringLiteral("YVSysDictEquStatusAdd_EditEquStatus"), QString()};

    // The texts stay untranslated here, since the macro only marks them for extraction. Their
    // context is the class of the widget concerned: List, Detail or Add.
    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysDictEquStatusList", "Please select an equ status to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysDictEquStatusList", "Please select an equ status to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysDictEquStatusList", "Are you sure to delete a equ status?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysDictEquStatusList", "A equ status has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysDictEquStatusDetail", "Failed to get the equ status detail .");
    f.detailMargin = 6;
    // Four fields fill three rows: code and name side by side, the English name below, then the
    // memo across the width.
    f.detailFields = {
        YVQFieldSpec::line("cosCd", QT_TRANSLATE_NOOP("YVSysDictEquStatusDetail", "Equ Status Cd")).at(0, 0),
        YVQFieldSpec::line("cosName", QT_TRANSLATE_NOOP("YVSysDictEquStatusDetail", "Equ Status Name"))
            .at(0, 2),
        YVQFieldSpec::line("cosNameEn", QT_TRANSLATE_NOOP("YVSysDictEquStatusDetail", "Equ Status Name_En"))
            .at(1, 0),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictEquStatusDetail", "Memo")).at(2, 0).span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictEquStatusAdd", "Add Equ Status");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictEquStatusAdd", "Edit Equ Status");
    f.added = QT_TRANSLATE_NOOP("YVSysDictEquStatusAdd", "A equ status has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysDictEquStatusAdd", "A equ status has been edited successfully.");
    // The code field carries its length twice, in bytes(6) and in the pattern, and the check below
    // repeats it. Allowing eight characters, for example, would mean changing all three places and
    // the texts that mention six.
    f.inputs = {
        YVQFieldSpec::line("cosCd", QT_TRANSLATE_NOOP("YVSysDictEquStatusAdd", "EquStatus CD"))
            .at(0, 0)
            .required()
            .bytes(6)
            .matching("^.{6}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictEquStatusAdd", "Please input the EquStatus CD(six bit)."))
            .keyInput(),
        YVQFieldSpec::line("cosName", QT_TRANSLATE_NOOP("YVSysDictEquStatusAdd", "EquStatus Name"))
            .at(1, 0)
            .required()
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictEquStatusAdd", "Please input the equ status Name.")),
        YVQFieldSpec::line("cosNameEn", QT_TRANSLATE_NOOP("YVSysDictEquStatusAdd", "EquStatus Name_En"))
            .at(2, 0)
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictEquStatusAdd", "Please input the equ status Name_En.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictEquStatusAdd", "Memo"))
            .at(3, 0)
            .tip(QT_TRANSLATE_NOOP("YVSysDictEquStatusAdd", "Please input the memo."))};
    // Both entries point to their input by property name. cosNameEn and memo have no check, so a
    // status can pass these checks with only a code and a name. The code check compares with 6, so
    // seven characters fail just as five do.
    f.checks = {
        YVQCheckSpec::exactLength(
            "cosCd", 6,
            QT_TRANSLATE_NOOP("YVSysDictEquStatusAdd", "Please update a EquStatus code set 6 characters."))
            .detailed(QT_TRANSLATE_NOOP("YVSysDictEquStatusAdd",
                                        "A EquStatus code can't be null,length is 6 characters.")),
        YVQCheckSpec::notEmpty(
            "cosName", QT_TRANSLATE_NOOP("YVSysDictEquStatusAdd", "Please input a equ status name."))};
    f.resetFocus = QStringLiteral("cosName");
    f.options = YVQRecordFamily::DetailFailureOneLine;
    // Adds to the option set just above instead of replacing it, which leaves both flags in the
    // returned family.
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

// Lists the same three classes that call equStatusFamily() in their constructors. The function is
// passed by address, and the unnamed namespace keeps the object private to this source file.
const YVSysFamilyJoin<YVSysDictEquStatusList, YVSysDictEquStatusDetail, YVSysDictEquStatusAdd>
    joinEquipmentStatuses(&YVSysDictEquStatusCombine::equStatusFamily);

} // namespace
