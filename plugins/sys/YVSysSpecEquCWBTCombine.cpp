/*
 * Builds the settings node that shows CWBT codes as a list with a detail pane, and the dialog that
 * adds or edits a code. The list, the detail and the dialog hold no layout or request names of
 * their own: their constructors hand the result of cwbtFamily() to their base classes, so a change
 * in that function reaches all three. The family also carries the factory that opens the dialog,
 * and the dialog passes the news of a save on by relaying updatedSignal.
 */
#include "YVSysSpecEquCWBTCombine.h"

#include "EquCwbt.h"
#include "YVQRecordFamily.h"

#include "YVQFieldBinding.h"

YVSysSpecEquCWBTCombine::YVSysSpecEquCWBTCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("equCwbt"), owner, parent)
{
    // The list goes first and the detail second. Both get this node as their parent, the usual Qt
    // way to tie their lifetime to it.
    assemble(new YVSysEquCwbtList(QStringLiteral("equCwbt"), owner, this),
             new YVSysSpecEquCWBTDetail(owner, this));
}

// Returns a new description by value on each call, so a caller can alter its copy without touching
// the others.
YVQRecordFamily YVSysSpecEquCWBTCombine::cwbtFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("CWBT_LIST");
    f.record = [] {
        return new EquCwbt;
    };
    f.keyProperty = QStringLiteral("cwbtCd");
    // The lambda is stored here, not run. That matters because the dialog's constructor calls
    // cwbtFamily() again; creating a dialog while describing one would recurse without end. The
    // owner window serves as the dialog's parent too.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysSpecEquCWBTAdd(owner, owner, mode, key);
    };
    f.columns = {YVQColumnSpec("cwbtCd", QT_TRANSLATE_NOOP("YVSysEquCwbtList", "Cwbt Code")).wide(120),
                 {QStringLiteral("cwbtNmCn"), QT_TRANSLATE_NOOP("YVSysEquCwbtList", "Cwbt Name")},
                 {QStringLiteral("cwbtNmEn"), QT_TRANSLATE_NOOP("YVSysEquCwbtList", "Cwbt English Name")}};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"), QStringLiteral("YVQSYSACTION_EDIT"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH")};
    const QString listKey = QStringLiteral("equCwbtList");
    f.listGet = {QStringLiteral("YVSysEquCwbtList_GetCwbtInfoList"), listKey};
    f.listDelete = {QStringLiteral("YVSysEquCwbtList_DelCwbtInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysSpecEquCWBTDetail_GetCwbtDetail"), listKey};
    // The load's name and the server's name for it differ in letter case.
    f.dialogGet = YVQRequestSpec(QStringLiteral("YVSysSpecEquCWBTAdd_GetCwbtInfo"), listKey)
                      .mappedTo(QStringLiteral("YVSysSpecEquCwbtAdd_GetCwbtInfo"));
    f.dialogAdd = {QStringLiteral("YVSysSpecEquCwbtAdd_AddCwbt"), QStringLiteral("equCwbt")};
    f.dialogEdit = {QStringLiteral("YVSysSpecEquCwbtAdd_EditCwbt"), QString()};

    // QT_TRANSLATE_NOOP only marks a text for extraction and leaves it untranslated, so its first
    // argument has to be the context used when the text is looked up. List texts use the list
    // class, detail texts the detail class and dialog texts the dialog class.
    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysEquCwbtList", "Please select an equ. cwbt to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysEquCwbtList", "Please select an equ. cwbt to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysEquCwbtList", "Are you sure to delete an equ. cwbt?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysEquCwbtList", "A cwbt has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysSpecEquCWBTDetail", "Failed to get the cwbt detail.");
    f.detailFailureFocus = QStringLiteral("cwbtNmCn");
    f.detailMargin = 6;
    f.detailFields = {
        YVQFieldSpec::line("cwbtNmCn", QT_TRANSLATE_NOOP("YVSysSpecEquCWBTDetail", "Cwbt Name")).at(0, 0),
        YVQFieldSpec::line("cwbtNmEn", QT_TRANSLATE_NOOP("YVSysSpecEquCWBTDetail", "Cwbt Name_En")).at(0, 2),
        YVQFieldSpec::line("cwbtSort", QT_TRANSLATE_NOOP("YVSysSpecEquCWBTDetail", "Cwbt Sort")).at(1, 0),
        YVQFieldSpec::check("isenabled", QT_TRANSLATE_NOOP("YVSysSpecEquCWBTDetail", "IsValid"))
            .checkText(QT_TRANSLATE_NOOP("YVSysSpecEquCWBTDetail", "Valid"))
            .at(1, 2),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysSpecEquCWBTDetail", "Memo")).at(2, 0).span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysSpecEquCWBTAdd", "Add Cwbt");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysSpecEquCWBTAdd", "Edit Cwbt");
    f.added = QT_TRANSLATE_NOOP("YVSysSpecEquCWBTAdd", "A cwbt has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysSpecEquCWBTAdd", "A cwbt has been edited successfully.");
    // Counts characters: 0 to 100 match and 101 do not. An empty text matches too, so the pattern
    // alone does not make a field mandatory.
    const QString upTo100 = QStringLiteral("^.{0,100}$");
    f.inputs = {YVQFieldSpec::line("cwbtNmCn", QT_TRANSLATE_NOOP("YVSysSpecEquCWBTAdd", "Cwbt Name"))
                    .at(0, 0)
                    .bytes(100)
                    .matching(upTo100)
                    .tip(QT_TRANSLATE_NOOP("YVSysSpecEquCWBTAdd", "Please input the cwbt name.")),
                YVQFieldSpec::line("cwbtNmEn", QT_TRANSLATE_NOOP("YVSysSpecEquCWBTAdd", "Cwbt Name_En"))
                    .at(0, 2)
                    .matching(upTo100)
                    .tip(QT_TRANSLATE_NOOP("YVSysSpecEquCWBTAdd", "Please input the cwbt Name_En.")),
                YVQFieldSpec::line("cwbtSort", QT_TRANSLATE_NOOP("YVSysSpecEquCWBTAdd", "Cwbt Sort"))
                    .at(1, 0)
                    .matching(upTo100)
                    .tip(QT_TRANSLATE_NOOP("YVSysSpecEquCWBTAdd", "Please input the cwbt sort.")),
                YVQFieldSpec::check("isenabled", QT_TRANSLATE_NOOP("YVSysSpecEquCWBTAdd", "IsValid"))
                    .checkText(QT_TRANSLATE_NOOP("YVSysSpecEquCWBTAdd", "Valid"))
                    .at(1, 2)
                    .tip(QT_TRANSLATE_NOOP("YVSysSpecEquCWBTAdd", "Please select the cwbt is enabled.")),
                YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysSpecEquCWBTAdd", "Memo"))
                    .at(2, 0)
                    .span(3)
                    .tip(QT_TRANSLATE_NOOP("YVSysSpecEquCWBTAdd", "Please input the remark of the cwbt."))};
    // The name is the one input with a check, which makes up for the pattern accepting an empty
    // text. English name, sort text and memo may stay empty.
    const YVQCheckSpec name = YVQCheckSpec::notEmpty("cwbtNmCn", QT_TRANSLATE_NOOP("YVSysSpecEquCWBTAdd",
                                                                                   "Please input cwbt name."))
                                  .asTyped()
                                  .keepingFocus();
    f.checks = {name};
    f.resetFocus = QStringLiteral("cwbtNmCn");
    f.dialogSize = QSize(500, 200);
    // Adds the flag to whatever options a new family starts with.
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

YVSysSpecEquCWBTAdd::YVSysSpecEquCWBTAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
    : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                      YVSysSpecEquCWBTCombine::cwbtFamily())
{
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysSpecEquCWBTAdd::cwbtUpdatedSignal);
}

// Extends the base reset for add mode; in edit mode the result of the base reset stands.
void YVSysSpecEquCWBTAdd::resetInput()
{
    // The base reset has to run first, so that the tick set below is the last value written to the
    // box.
    YVSysDialogBase::resetInput();
    // A new code after a reset starts as valid.
    if (mode() == AddMode)
        YVQFieldBinding::setValue(input(QStringLiteral("isenabled")), QStringLiteral("1"));
}

namespace {

// Nothing refers to this object by name; its construction, when the program's static objects are
// set up, is its whole use. It receives the address of cwbtFamily, not a finished description, for
// the three classes that share it.
const YVSysFamilyJoin<YVSysEquCwbtList, YVSysSpecEquCWBTDetail, YVSysSpecEquCWBTAdd>
    joinCwbtCodes(&YVSysSpecEquCWBTCombine::cwbtFamily);

} // namespace
