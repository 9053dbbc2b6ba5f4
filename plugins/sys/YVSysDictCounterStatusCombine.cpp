/*
 * Supplies the counter statuses node, which has a list and a dialog but no detail pane, because
 * the list already shows each field as a column. counterStatusFamily() is the single source for
 * both: the list and the dialog call it in their constructors and keep their own results. The list
 * is made together with the node; the dialog is made by the description's factory when one is
 * asked for. The constant at the end joins just these two classes to the function.
 */
#include "YVSysDictCounterStatusCombine.h"

#include "EquCounterStatus.h"
#include "YVQRecordFamily.h"

YVSysDictCounterStatusCombine::YVSysDictCounterStatusCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("equCounterStatus"), owner, parent)
{
    // The null pointer stands for the missing detail pane. Giving this node one takes a detail
    // class, its request and fields in counterStatusFamily(), and that class among the template
    // arguments of the constant below.
    assemble(new YVSysDictCounterStatusList(QStringLiteral("equCounterStatus"), owner, this), nullptr);
}

// Leaves the detail members of the description as they are by default, in line with the null pane
// passed to assemble().
YVQRecordFamily YVSysDictCounterStatusCombine::counterStatusFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("COUNTERSTATUS_LIST");
    f.record = [] {
        return new EquCounterStatus;
    };
    f.keyProperty = QStringLiteral("ctsCd");
    // Captures nothing, so it stays valid after this function has returned and its locals are
    // gone.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictCounterStatusAdd(owner, owner, mode, key);
    };
    // The memo is a column here since no other pane would show it. The titles are keys for the
    // translation as well as its fallback, so changing one drops the translations made for it.
    f.columns = {{QStringLiteral("ctsCd"), QT_TRANSLATE_NOOP("YVSysDictCounterStatusList", "ctsCd")},
                 {QStringLiteral("ctsName"), QT_TRANSLATE_NOOP("YVSysDictCounterStatusList", "ctsName")},
                 {QStringLiteral("ctsNameEn"), QT_TRANSLATE_NOOP("YVSysDictCounterStatusList", "ctsNameEn")},
                 {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysDictCounterStatusList", "memo")}};
    // The list and the dialog's lookup read under this key, while adding uses the singular
    // equCounterStatus.
    const QString listKey = QStringLiteral("equCounterStatusList");
    f.listGet = {QStringLiteral("YVSysDictCounterStatusList_GetList"), listKey};
    f.listDelete = {QStringLiteral("YVSysDictCounterStatusList_DeleteInfo"), QString()};
    f.dialogGet = {QStringLiteral("YVSysDictCounterStatusAdd_GetInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysDictCounterStatusAdd_AddInfo"), QStringLiteral("equCounterStatus")};
    f.dialogEdit = {QStringLiteral("YVSysDictCounterStatusAdd_EditInfo"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysDictCounterStatusList",
                                       "Please select a counter status information  to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysDictCounterStatusList",
                                         "Please select a counter status information  to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVSysDictCounterStatusList", "Are you sure to delete a equ counter status ?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysDictCounterStatusList",
                                  "A equ counter status info been deleted successfully.");

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictCounterStatusAdd", "Add equ counter status Info");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictCounterStatusAdd", "Edit equ counter status Info");
    f.added = QT_TRANSLATE_NOOP("YVSysDictCounterStatusAdd", "Success to add the counter status info.");
    f.edited =
        QT_TRANSLATE_NOOP("YVSysDictCounterStatusAdd", "A counter status has been edited successfully.");
    // There is no matching() pattern on these fields. For the code, bytes(6) is the upper limit,
    // and only the length check further down asks for exactly six characters, so a code like "A1"
    // has to be caught there.
    f.inputs = {
        YVQFieldSpec::line("ctsCd", QT_TRANSLATE_NOOP("YVSysDictCounterStatusAdd", "CounterStatus"))
            .at(0, 0)
            .span(3)
            .required()
            .bytes(6)
            .tip(QT_TRANSLATE_NOOP("YVSysDictCounterStatusAdd", "Please input the CounterStatus."))
            .keyInput(),
        YVQFieldSpec::line("ctsName", QT_TRANSLATE_NOOP("YVSysDictCounterStatusAdd", "CounterStatusName"))
            .at(1, 0)
            .span(3)
            .required()
            .bytes(100)
            .tip(QT_TRANSLATE_NOOP("YVSysDictCounterStatusAdd", "Please input the CounterStatusName")),
        YVQFieldSpec::line("ctsNameEn", QT_TRANSLATE_NOOP("YVSysDictCounterStatusAdd", "CounterStatusNameEn"))
            .at(2, 0)
            .span(3)
            .bytes(100)
            .tip(QT_TRANSLATE_NOOP("YVSysDictCounterStatusAdd", "Please input the CounterStatusNameEn")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictCounterStatusAdd", "Memo"))
            .at(3, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVSysDictCounterStatusAdd", "Please input the Memo"))};
    // The two notEmpty checks are marked asTyped(), the length check is not; keep that difference
    // when moving them around.
    const YVQCheckSpec empty =
        YVQCheckSpec::notEmpty(
            "ctsCd", QT_TRANSLATE_NOOP("YVSysDictCounterStatusAdd", "Please input the CounterStatus"))
            .asTyped();
    const YVQCheckSpec name =
        YVQCheckSpec::notEmpty(
            "ctsName", QT_TRANSLATE_NOOP("YVSysDictCounterStatusAdd", "Please input the CounterStatusName."))
            .asTyped();
    // Code first, then name, as in the form. For an empty code the notEmpty check stands before
    // the length check, which would object to it too, as 0 is not 6, but with a less direct text.
    f.checks = {
        empty,
        YVQCheckSpec::exactLength("ctsCd", 6,
                                  QT_TRANSLATE_NOOP("YVSysDictCounterStatusAdd",
                                                    "Please update a counter status code set 6 characters."))
            .detailed(QT_TRANSLATE_NOOP("YVSysDictCounterStatusAdd",
                                        "A counter status code is 6 characters long.")),
        name};
    // Names an input of this dialog; here it is the key field itself.
    f.resetFocus = QStringLiteral("ctsCd");
    // Width 400, height 270, fixed with four inputs in mind, one of them a memo; another row calls
    // for a new look at the height.
    f.dialogSize = QSize(400, 270);
    // Has to stay ahead of the |= below, which keeps this flag and adds its own.
    f.options = YVQRecordFamily::EditSendsKey;
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

// Two classes only, as there is no detail to join. The object does its work in its constructor,
// during static initialization, so removing it as unused would undo the joining.
const YVSysFamilyJoin<YVSysDictCounterStatusList, YVSysDictCounterStatusAdd>
    joinCounterStatuses(&YVSysDictCounterStatusCombine::counterStatusFamily);

} // namespace
