/*
 * Describes the general dictionaries once, in dictFamily(), and puts the node together from it.
 * The list and the detail pane are created with the node, and the dialog on demand by the factory
 * in the description; all three call dictFamily() for themselves and so hold separate copies.
 * Entries are grouped by the leading digits of their ID, which makes the ID more than a plain key:
 * choosing it decides which windows offer the entry. A constant at the end joins the three classes
 * to dictFamily().
 */
#include "YVSysDictCombine.h"

#include "CmnDict.h"
#include "YVQRecordFamily.h"

YVSysDictCombine::YVSysDictCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("dict"), owner, parent)
{
    // The list and the detail pane are parented to this node, and "dict" is given both to the base
    // and to the list, so a new name has to be set in both places.
    assemble(new YVSysDictList(QStringLiteral("dict"), owner, this), new YVSysDictDetail(owner, this));
}

// Static, because the panes, the dialog and the constant at the end need the description without
// having a node at hand.
YVQRecordFamily YVSysDictCombine::dictFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("DICT_LIST");
    f.record = [] {
        return new CmnDict;
    };
    f.keyProperty = QStringLiteral("dictId");
    // The key travels as text from here into the dialog, which matters for IDs with a leading
    // zero: "020001" has six characters, but read as a number it would shrink to 20001 and lose
    // its group 02.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictAdd(owner, owner, mode, key);
    };
    f.columns = {{QStringLiteral("dictId"), QT_TRANSLATE_NOOP("YVSysDictList", "Dict Number")},
                 {QStringLiteral("dictName"), QT_TRANSLATE_NOOP("YVSysDictList", "Dict Name")},
                 {QStringLiteral("dictDscr"), QT_TRANSLATE_NOOP("YVSysDictList", "Dict Description")}};
    // Assigning the toolbar replaces whatever the family started with, so an action wanted here
    // has to be listed here. The order is part of the value: the three actions that change
    // entries, then the "|" entry, then refresh.
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"), QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH")};
    // Shared by the three requests that read; the add request names a single record, cmnDict,
    // instead.
    const QString listKey = QStringLiteral("cmnDictList");
    f.listGet = {QStringLiteral("YVSysDictList_GetDictInfoList"), listKey};
    f.listDelete = {QStringLiteral("YVSysDictList_DeleteDictInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysDictDetail_GetDictDetail"), listKey};
    f.dialogGet = {QStringLiteral("YVSysDictAdd_GetDictInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysDictAdd_AddDict"), QStringLiteral("cmnDict")};
    f.dialogEdit = {QStringLiteral("YVSysDictAdd_EditDict"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysDictList", "Please select a dict to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysDictList", "Please select a dict to delete.");
    f.selectToDeleteDetail = QT_TRANSLATE_NOOP("YVSysDictList", "Please select dict to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysDictList", "Are you sure to delete a dict?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysDictList", "A dict has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysDictDetail", "Failed to get the dict detail.");
    // Refers to the first of the detail fields below; if that field is removed or renamed, this
    // has to follow.
    f.detailFailureFocus = QStringLiteral("dictId");
    f.detailMargin = 6;
    // The ID and the name start at columns 0 and 2 of row 0, and the description's span of 3 makes
    // it reach under both.
    f.detailFields = {
        YVQFieldSpec::line("dictId", QT_TRANSLATE_NOOP("YVSysDictDetail", "Dict ID")).at(0, 0),
        YVQFieldSpec::line("dictName", QT_TRANSLATE_NOOP("YVSysDictDetail", "Dict Name")).at(0, 2),
        YVQFieldSpec::memo("dictDscr", QT_TRANSLATE_NOOP("YVSysDictDetail", "Memo")).at(1, 0).span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictAdd", "Add Dict");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictAdd", "Edit Dict");
    f.added = QT_TRANSLATE_NOOP("YVSysDictAdd", "A dict has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysDictAdd", "A dict has been edited successfully.");
    // Nothing else tells where an entry will be offered: the windows read a group by the ID's
    // leading digits.
    f.formHint = QT_TRANSLATE_NOOP(
        "YVSysDictAdd", "The first digits of the ID choose the entry's group: a window offers only "
                        "the entries of its group (reasons of signing off begin with 13, check "
                        "results with 02).");
    // An ID such as "130001" fills the six characters and falls into group 13. The pattern alone
    // would also accept "13", since it only caps the length; the length check below is what asks
    // for all six.
    f.inputs = {YVQFieldSpec::line("dictId", QT_TRANSLATE_NOOP("YVSysDictAdd", "Dict ID"))
                    .at(0, 0)
                    .required()
                    .bytes(6)
                    .matching("^.{0,6}$")
                    .tip(QT_TRANSLATE_NOOP("YVSysDictAdd", "Please input the dict ID."))
                    .keyInput(),
                YVQFieldSpec::line("dictName", QT_TRANSLATE_NOOP("YVSysDictAdd", "Dict Name"))
                    .at(1, 0)
                    .required()
                    .bytes(100)
                    .matching("^.{0,100}$")
                    .tip(QT_TRANSLATE_NOOP("YVSysDictAdd", "Please input the dict name.")),
                YVQFieldSpec::memo("dictDscr", QT_TRANSLATE_NOOP("YVSysDictAdd", "Memo"))
                    .at(2, 0)
                    .tip(QT_TRANSLATE_NOOP("YVSysDictAdd", "Please input the remark of the dict."))};
    // The detailed text for the name speaks of 100 characters, a limit that is set on the input
    // field above and not by this check, so the two have to be kept in step.
    f.checks = {
        YVQCheckSpec::exactLength(
            "dictId", 6, QT_TRANSLATE_NOOP("YVSysDictAdd", "Please update a dict number set 6 characters."))
            .detailed(
                QT_TRANSLATE_NOOP("YVSysDictAdd", "A dict number can't be null,length is 6 characters.")),
        YVQCheckSpec::notEmpty("dictName", QT_TRANSLATE_NOOP("YVSysDictAdd", "Please input a dict name."))
            .detailed(QT_TRANSLATE_NOOP("YVSysDictAdd",
                                        "A dict name can't be null,length limited in 100 characters."))};
    // Sets the flags afresh; SharedByAllCompanies is added further down and would be wiped out if
    // this line came after it.
    f.options = YVQRecordFamily::AddWithoutBaseline | YVQRecordFamily::EditSendsKey;
    f.resetFocus = QStringLiteral("dictName");
    f.resetFocusEdit = QStringLiteral("dictId");
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

// Passes the address of dictFamily(), so the description is built by whoever calls it later and no
// finished copy is kept in this constant.
const YVSysFamilyJoin<YVSysDictList, YVSysDictDetail, YVSysDictAdd>
    joinDictionaries(&YVSysDictCombine::dictFamily);

} // namespace
