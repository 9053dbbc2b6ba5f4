/*
 * Defines the equipment classes node, where the user types the key, a code of six characters,
 * instead of receiving a number from the server. equClassFamily() returns a complete description
 * by value, and the list, the detail pane and the dialog build themselves from their own copies of
 * it. The node's constructor only creates the list and the detail; the dialog is made later
 * through the factory stored in the family. Property names run through the columns, fields, inputs
 * and checks as plain strings, so a renamed property has to be changed in all of them.
 */
#include "YVSysDictEquClassCombine.h"

#include "EquCompClass.h"
#include "YVQRecordFamily.h"

YVSysDictEquClassCombine::YVSysDictEquClassCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("EquClass"), owner, parent)
{
    // Constructing these two panes calls equClassFamily() twice, once for each, which is harmless
    // because the function keeps no state.
    assemble(new YVSysDictEquClassList(QStringLiteral("EquClass"), owner, this),
             new YVSysDictEquClassDetail(owner, this));
}

YVQRecordFamily YVSysDictEquClassCombine::equClassFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("EQUCLASS_LIST");
    f.record = [] {
        return new EquCompClass;
    };
    // The key is also an input field and a column here, so the same string has to be spelled alike
    // in each place; the compiler cannot catch a mismatch.
    f.keyProperty = QStringLiteral("compClassCd");
    // The owner is passed twice, as the owning window and as the parent widget. The text key turns
    // into a QVariant on the way in and is turned back into the same text by the dialog's
    // constructor.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictEquClassAdd(owner, owner, mode, key);
    };
    f.columns = {
        {QStringLiteral("compClassCd"), QT_TRANSLATE_NOOP("YVSysDictEquClassList", "Equ Class Code")},
        {QStringLiteral("compClassName"), QT_TRANSLATE_NOOP("YVSysDictEquClassList", "Equ Class Name")},
        {QStringLiteral("compClassNameEn"), QT_TRANSLATE_NOOP("YVSysDictEquClassList", "English Name")}};
    const QString listKey = QStringLiteral("equCompClassList");
    f.listGet = {QStringLiteral("YVSysEquClassList_GetInfoList"), listKey};
    f.listDelete = {QStringLiteral("YVSysEquClassList_DeleteInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysDictEquClassDetail_GetDetail"), listKey};
    f.dialogGet = {QStringLiteral("YVSysDictEquClassAdd_GetInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysDictEquClassAdd_AddEquClass"), QStringLiteral("equCompClass")};
    f.dialogEdit = {QStringLiteral("YVSysDictEquClassAdd_EditEquClass"), QString()};

    // QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it in the source
    // language. The translation is looked up later by context and text together, so changing
    // either one orphans the existing translations.
    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysDictEquClassList", "Please select an equipment class to edit.");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVSysDictEquClassList", "Please select an equipment class to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVSysDictEquClassList", "Are you sure to delete an equipment class?");
    f.deleted =
        QT_TRANSLATE_NOOP("YVSysDictEquClassList", "An Equipment class has been deleted successfully.");

    f.detailFailure =
        QT_TRANSLATE_NOOP("YVSysDictEquClassDetail", "Failed to get the equipment class detail.");
    // Names the field by its property, so it must be one of the detailFields below.
    f.detailFailureFocus = QStringLiteral("compClassCd");
    f.detailMargin = 6;
    f.detailFields = {
        YVQFieldSpec::line("compClassCd", QT_TRANSLATE_NOOP("YVSysDictEquClassDetail", "equ. class code"))
            .at(0, 0),
        YVQFieldSpec::line("compClassName", QT_TRANSLATE_NOOP("YVSysDictEquClassDetail", "equ. class name"))
            .at(0, 2),
        YVQFieldSpec::line("compClassNameEn", QT_TRANSLATE_NOOP("YVSysDictEquClassDetail", "english Name"))
            .at(1, 0),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictEquClassDetail", "Memo")).at(2, 0).span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "Add Equipment Class");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "Edit Equipment Class");
    f.added = QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "An equipment class has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "An equipment class has been edited successfully.");
    // The four inputs stand one under another in column 0, unlike the detail pane, where code and
    // name share a row. The code's pattern takes exactly six characters: "100001" matches, "10001"
    // does not. The English name and the memo are not marked required and have no entry in the
    // checks.
    f.inputs = {
        YVQFieldSpec::line("compClassCd", QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "equ. class code"))
            .at(0, 0)
            .required()
            .bytes(6)
            .matching("^.{6}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "Please input the equ. class code."))
            .keyInput(),
        YVQFieldSpec::line("compClassName", QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "equ. class name"))
            .at(1, 0)
            .required()
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "Please input equ. class name.")),
        YVQFieldSpec::line("compClassNameEn", QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "english Name"))
            .at(2, 0)
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "Please input the equipment class english name.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "Memo"))
            .at(3, 0)
            .tip(QT_TRANSLATE_NOOP("YVSysDictEquClassAdd",
                                   "Please input the remark of the equipment class."))};
    // Code first, then name, the same order as the inputs. Each check has a short message and a
    // detailed one that also states the length rule. The name check tests only for presence; its
    // limit of 100 characters comes from the input's pattern.
    f.checks = {
        YVQCheckSpec::exactLength("compClassCd", 6,
                                  QT_TRANSLATE_NOOP("YVSysDictEquClassAdd",
                                                    "Please update a equipment class code set 6 characters."))
            .detailed(QT_TRANSLATE_NOOP("YVSysDictEquClassAdd",
                                        "A equipment class code can't be null,length is 6 characters.")),
        YVQCheckSpec::notEmpty("compClassName", QT_TRANSLATE_NOOP("YVSysDictEquClassAdd",
                                                                  "Please input an equipment class name."))
            .detailed(
                QT_TRANSLATE_NOOP("YVSysDictEquClassAdd",
                                  "A equipment class name can't be null,length limited in 100 characters."))};
    f.resetFocus = QStringLiteral("compClassCd");
    f.dialogSize = QSize(400, 300);
    // This plain assignment replaces whatever options the new record started with, so it has to
    // come before the |= that adds the second flag.
    f.options = YVQRecordFamily::EditSendsKey;
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

// Internal linkage keeps this object's name from clashing with the joins in other source files. It
// receives the function's address, not a finished family.
const YVSysFamilyJoin<YVSysDictEquClassList, YVSysDictEquClassDetail, YVSysDictEquClassAdd>
    joinEquipmentClasses(&YVSysDictEquClassCombine::equClassFamily);

} // namespace
