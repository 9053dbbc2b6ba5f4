/*
 * Sets up the counter entity types node from a single description, cetFamily(), which names the
 * record, the requests, the texts, the fields and the checks. The list, the detail pane and the
 * dialog each build their own copy of it when constructed, so none of them can alter what another
 * one sees. The node's constructor makes the two panes, while the dialog comes from the factory
 * inside the description. The constant at the end ties the three classes to the function.
 */
#include "YVSysDictCETCombine.h"

#include "EquCounterEntityType.h"
#include "YVQRecordFamily.h"

YVSysDictCETCombine::YVSysDictCETCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("equCounterEntityType"), owner, parent)
{
    // The list carries the same name as the node itself. Both panes are children of the node, and
    // assemble() is the first place where both are known to exist.
    assemble(new YVSysCETCList(QStringLiteral("equCounterEntityType"), owner, this),
             new YVSysDictCETDetail(owner, this));
}

// The result is returned by value and nothing is cached, so a later call is not affected by what a
// caller did with an earlier copy.
YVQRecordFamily YVSysDictCETCombine::cetFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("CET_LIST");
    f.record = [] {
        return new EquCounterEntityType;
    };
    f.keyProperty = QStringLiteral("cetCd");
    // The owner window is passed as owner and as parent widget, so the dialog is not made a child
    // of the list that asked for it. An empty description would not do for the dialog: it calls
    // cetFamily() again itself.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictCETAdd(owner, owner, mode, key);
    };
    // The context is YVSysCETCList, the list's real class name, which lacks the Dict of its two
    // sister classes. A context adjusted to match them would no longer find the translations.
    f.columns = {{QStringLiteral("cetCd"), QT_TRANSLATE_NOOP("YVSysCETCList", "Cet. Code")},
                 {QStringLiteral("cetName"), QT_TRANSLATE_NOOP("YVSysCETCList", "Cet. Name")},
                 {QStringLiteral("cetNameEn"), QT_TRANSLATE_NOOP("YVSysCETCList", "Cet. English Name")}};
    // Request names are contracts with whatever answers them, so keep their spelling exactly, even
    // where it looks odd.
    const QString listKey = QStringLiteral("equCounterEntityTypeList");
    f.listGet = {QStringLiteral("YVSysCETCList_GetCETCList"), listKey};
    f.listDelete = {QStringLiteral("YVSysCETCList_DelCETCList"), QString()};
    f.detailGet = {QStringLiteral("YVSysDictCETDetail_GetCETDatail"), listKey};
    f.dialogGet = {QStringLiteral("YVSysDictCETAdd_GetCetInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysDictCETAdd_AddCet"), QStringLiteral("equCounterEntityType")};
    f.dialogEdit = {QStringLiteral("YVSysDictCETAdd_EditCet"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysCETCList", "Please select a cet. to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysCETCList", "Please select a cet. to delete.");
    f.selectToDeleteDetail = QT_TRANSLATE_NOOP("YVSysCETCList", "Please select cet. to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysCETCList", "Are you sure to delete a cet.?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysCETCList", "A cet. has been deleted successfully.");

    // The detail shows what the list does not: the code stays in the list.
    f.detailFailure = QT_TRANSLATE_NOOP("YVSysDictCETDetail", "Failed to get the cet. detail.");
    // Has to name a property that is among the detail fields; cetCd would not do, as the detail
    // has no field for it.
    f.detailFailureFocus = QStringLiteral("cetName");
    f.detailFields = {
        YVQFieldSpec::line("cetName", QT_TRANSLATE_NOOP("YVSysDictCETDetail", "crt Name")).at(0, 0),
        YVQFieldSpec::line("cetNameEn", QT_TRANSLATE_NOOP("YVSysDictCETDetail", "crt Name En")).at(0, 2),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictCETDetail", "Memo")).at(3, 0).span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictCETAdd", "Add Cet.");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictCETAdd", "Edit Cet.");
    f.added = QT_TRANSLATE_NOOP("YVSysDictCETAdd", "A cet. has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysDictCETAdd", "A cet. has been edited successfully.");
    // The pattern sets only an upper limit: "AB12" matches ^.{0,6}$ with four characters, and so
    // does an empty text. That the code has exactly six characters is therefore demanded by the
    // length check below, not here.
    f.inputs = {YVQFieldSpec::line("cetCd", QT_TRANSLATE_NOOP("YVSysDictCETAdd", "Cet. Code"))
                    .at(0, 0)
                    .required()
                    .bytes(6)
                    .matching("^.{0,6}$")
                    .tip(QT_TRANSLATE_NOOP("YVSysDictCETAdd", "Please input the cet. code."))
                    .keyInput(),
                YVQFieldSpec::line("cetName", QT_TRANSLATE_NOOP("YVSysDictCETAdd", "Cet. Name"))
                    .at(1, 0)
                    .required()
                    .bytes(100)
                    .matching("^.{0,100}$")
                    .tip(QT_TRANSLATE_NOOP("YVSysDictCETAdd", "Please input the cet. name.")),
                YVQFieldSpec::line("cetNameEn", QT_TRANSLATE_NOOP("YVSysDictCETAdd", "Cet. Name_En"))
                    .at(2, 0)
                    .bytes(100)
                    .matching("^.{0,100}$")
                    .tip(QT_TRANSLATE_NOOP("YVSysDictCETAdd", "Please input the cet. Name_En.")),
                YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictCETAdd", "Memo"))
                    .at(3, 0)
                    .tip(QT_TRANSLATE_NOOP("YVSysDictCETAdd", "Please input the remark of the cet.."))};
    const YVQCheckSpec empty =
        YVQCheckSpec::notEmpty("cetCd", QT_TRANSLATE_NOOP("YVSysDictCETAdd", "Please input cet. code."))
            .asTyped();
    const YVQCheckSpec name =
        YVQCheckSpec::notEmpty("cetName", QT_TRANSLATE_NOOP("YVSysDictCETAdd", "Please input cet. name."))
            .asTyped();
    // An empty code breaks two rules, as it is empty and its length 0 is not 6. The check with the
    // plain request for a code stands ahead of the length check, and the name comes last, in the
    // order of the input fields.
    f.checks = {
        empty,
        YVQCheckSpec::exactLength(
            "cetCd", 6, QT_TRANSLATE_NOOP("YVSysDictCETAdd", "Please update a cet. code set 6 characters."))
            .detailed(QT_TRANSLATE_NOOP("YVSysDictCETAdd", "A cet. code is 6 characters long.")),
        name};
    // Later flags must be added with |=, as this assignment drops whatever was set before it.
    f.options = YVQRecordFamily::EditSendsKey | YVQRecordFamily::CopyBeforeChecks;
    f.resetFocus = QStringLiteral("cetName");
    f.resetFocusEdit = QStringLiteral("cetCd");
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

// The template arguments are the list, the detail and the dialog, in that order. The constant
// looks unused but its constructor does the joining, so it must stay.
const YVSysFamilyJoin<YVSysCETCList, YVSysDictCETDetail, YVSysDictCETAdd>
    joinCounterEntityTypes(&YVSysDictCETCombine::cetFamily);

} // namespace
