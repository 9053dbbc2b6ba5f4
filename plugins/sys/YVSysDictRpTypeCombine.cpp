/*
 * Sets up the Rp types dictionary: a list over a detail, and a dialog for adding and editing. All
 * that is particular to this record sits in rpTypeFamily(), whose result the list, detail and
 * dialog constructors hand to their shared bases. Control starts in the combine's constructor,
 * which creates the two panes; the dialog is created through the family's factory with a mode and
 * a key. The object at the end ties the three classes to the same function, so the panes, the
 * dialog and the join draw on one description.
 */
#include "YVSysDictRpTypeCombine.h"

#include "PsnRpType.h"
#include "YVQRecordFamily.h"

YVSysDictRpTypeCombine::YVSysDictRpTypeCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("RpType"), owner, parent)
{
    // The list gets the same name as the combine, RpType, so change the two literals together.
    // Both panes take this widget as parent, which is why they are created in the body, once the
    // base is constructed.
    assemble(new YVSysRpTypeList(QStringLiteral("RpType"), owner, this), new YVSysDictRpTypeDetail(owner, this));
}

// Returns the description by value and keeps nothing between calls. An edit here therefore reaches
// the list, the detail and the dialog alike, as each constructor calls this function anew.
YVQRecordFamily YVSysDictRpTypeCombine::rpTypeFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("RPTYPE_LIST");
    // Every call yields a new, empty-handed PsnRpType through a raw pointer; nothing in this
    // function keeps or deletes it.
    f.record = [] { return new PsnRpType; };
    f.keyProperty = QStringLiteral("rpTypeCd");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictRpTypeAdd(owner, owner, mode, key);
    };
    // The memo has no column, so it shows up only in the detail and the dialog.
    f.columns = {{QStringLiteral("rpTypeCd"), QT_TRANSLATE_NOOP("YVSysRpTypeList", "Rp Type Code")},
                 {QStringLiteral("rpTypeName"), QT_TRANSLATE_NOOP("YVSysRpTypeList", "Rp Type Name")},
                 {QStringLiteral("rpTypeNameEn"), QT_TRANSLATE_NOOP("YVSysRpTypeList", "Rp Type English Name")}};
    // The crew module reads the same list; the add answers with the stored record under it too.
    const QString listKey = QStringLiteral("psnRpTypeList");
    f.listGet = {QStringLiteral("YVSysRpTypeList_GetRpTypeInfoList"), listKey};
    f.listDelete = {QStringLiteral("YVSysRpTypeList_DeleteRpTypeInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysDictRpTypeDetail_GetRpTypeDetail"), listKey};
    f.dialogGet = {QStringLiteral("YVSysDictRpTypeAdd_GetRpTypeInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysDictRpTypeAdd_AddRpType"), listKey};
    f.dialogEdit = {QStringLiteral("YVSysDictRpTypeAdd_EditRpType"), QString()};

    // Each message is marked under the class it belongs to, and the list class is YVSysRpTypeList,
    // without Dict. A context that differs from the one used at lookup would leave the text in
    // English.
    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysRpTypeList", "Please select a Rp type to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysRpTypeList", "Please select a Rp type to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysRpTypeList", "Are you sure to delete a Rp type?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysRpTypeList", "A Rp type has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysDictRpTypeDetail", "Failed to get the Rp type detail.");
    f.detailFailureFocus = QStringLiteral("rpTypeCd");
    // Code and name share the first row, at columns 0 and 2; the English name starts the next row
    // and the memo spans three columns below it.
    f.detailFields = {
        YVQFieldSpec::line("rpTypeCd", QT_TRANSLATE_NOOP("YVSysDictRpTypeDetail", "Rp Type Code")).at(0, 0),
        YVQFieldSpec::line("rpTypeName", QT_TRANSLATE_NOOP("YVSysDictRpTypeDetail", "Rp Type Name")).at(0, 2),
        YVQFieldSpec::line("rpTypeNameEn", QT_TRANSLATE_NOOP("YVSysDictRpTypeDetail", "Rp Type Name_En"))
            .at(1, 0),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictRpTypeDetail", "Memo")).at(2, 0).span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "Add Rp Type");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "Edit Rp Type");
    f.added = QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "A RpType has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "A RpType has been edited successfully.");
    // Only the code is marked as key input, and its name equals keyProperty. Its pattern needs six
    // characters, so five or seven fail, while the name patterns accept anything from 0 to 100
    // characters, line breaks aside.
    f.inputs = {YVQFieldSpec::line("rpTypeCd", QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "Rp Type Code"))
                    .at(0, 0)
                    .required()
                    .bytes(6)
                    .matching("^.{6}$")
                    .tip(QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "Please input the Rp type code."))
                    .keyInput(),
                YVQFieldSpec::line("rpTypeName", QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "Rp Type Name"))
                    .at(1, 0)
                    .required()
                    .bytes(100)
                    .matching("^.{0,100}$")
                    .tip(QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "Please input the Rp type name.")),
                YVQFieldSpec::line("rpTypeNameEn", QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "RpType Name_En"))
                    .at(2, 0)
                    .bytes(100)
                    .matching("^.{0,100}$")
                    .tip(QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "Please input the Rp type Name_En.")),
                YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "Memo"))
                    .at(3, 0)
                    .tip(QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "Please input the remark of the RpType."))};
    // The length check repeats the six of the input's pattern, so a new code length means changing
    // both, as well as bytes() and the message texts.
    f.checks = {
        YVQCheckSpec::exactLength(
            "rpTypeCd", 6,
            QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "Please update a Rp type code set 6 characters."))
            .detailed(QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd",
                                        "A Rp Type code can't be null,length is 6 characters.")),
        YVQCheckSpec::notEmpty("rpTypeName",
                               QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "Please input a Rp type name."))
            .detailed(QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd",
                                        "A Rp type name can't be null,length limited in 100 characters."))};
    f.resetFocus = QStringLiteral("rpTypeCd");
    // Assign first, then add: the |= keeps AddWithoutBaseline, while a second plain assignment
    // would replace it.
    f.options = YVQRecordFamily::AddWithoutBaseline;
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

// Being const in an unnamed namespace, the object is private to this source file and exists for
// its constructor's effect, which runs at load time.
const YVSysFamilyJoin<YVSysRpTypeList, YVSysDictRpTypeDetail, YVSysDictRpTypeAdd>
    joinRewardTypes(&YVSysDictRpTypeCombine::rpTypeFamily);

} // namespace
