/*
 * Describes the part types dictionary as data and leaves the behaviour to the shared settings
 * classes. partTypeFamily() fills one YVQRecordFamily with columns, operation names, messages,
 * field layouts and checks, and the list, detail and dialog constructors each pass a fresh one to
 * their base. The combine creates the list and the detail itself, while the dialog comes from the
 * factory stored in the family. Property names are plain strings repeated across the key, columns,
 * fields, inputs and checks, so a rename has to reach all of them.
 */
#include "YVSysDictPrtTypeCombine.h"

#include "PrtTypeDict.h"
#include "YVQRecordFamily.h"

YVSysDictPrtTypeCombine::YVSysDictPrtTypeCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("PrtType"), owner, parent)
{
    // C++ does not fix which of the two arguments is constructed first, so neither pane may count
    // on the other existing yet.
    assemble(new YVSysDictPrtTypeList(QStringLiteral("PrtType"), owner, this),
             new YVSysDictPrtTypeDetail(owner, this));
}

// Each call builds a new description, so every pane works from its own and changing one does not
// alter the others. The lambdas capture nothing and stay valid after the function returns.
YVQRecordFamily YVSysDictPrtTypeCombine::partTypeFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("PRTTYPE_LIST");
    f.record = [] {
        return new PrtTypeDict;
    };
    f.keyProperty = QStringLiteral("prtTypeCd");
    // The window goes in twice, as owner and as parent widget. The constructor takes the key as a
    // QVariant and turns it back with toString(), so the text arrives unchanged.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictPrtTypeAdd(owner, owner, mode, key);
    };
    f.columns = {
        {QStringLiteral("prtTypeCd"), QT_TRANSLATE_NOOP("YVSysDictPrtTypeList", "Code")},
        {QStringLiteral("prtTypeName"), QT_TRANSLATE_NOOP("YVSysDictPrtTypeList", "Name")},
        {QStringLiteral("prtTypeNameEn"), QT_TRANSLATE_NOOP("YVSysDictPrtTypeList", "English Name")}};
    // Shared by the three reads below; the add uses the singular prtType instead, and delete and
    // edit give no key.
    const QString listKey = QStringLiteral("prtTypeList");
    f.listGet = {QStringLiteral("YVSysDictPrtTypeList_GetPrtTypeList"), listKey};
    f.listDelete = {QStringLiteral("YVSysDictPrtTypeList_DeleteBpTypeInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysDictPrtTypeDetail_GetPrtTypeDetail"), listKey};
    f.dialogGet = {QStringLiteral("YVSysDictPrtTypeAdd_GetPrtInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysDictPrtTypeAdd_AddPrtType"), QStringLiteral("prtType")};
    f.dialogEdit = {QStringLiteral("YVSysDictPrtTypeAdd_EditPrtType"), QString()};

    // The macro only marks the literal for translation. The context names the class and the
    // English text is itself the lookup key, so even a spacing change orphans an existing
    // translation.
    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysDictPrtTypeList", "Please select a prt type to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysDictPrtTypeList", "Please select a prt type to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysDictPrtTypeList", "Are you sure to delete a prt type?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysDictPrtTypeList", "A prt type has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysDictPrtTypeDetail", "Failed to get the prt type detail .");
    f.detailMargin = 6;
    f.detailFields = {
        YVQFieldSpec::line("prtTypeCd", QT_TRANSLATE_NOOP("YVSysDictPrtTypeDetail", "Prt Type Cd")).at(0, 0),
        YVQFieldSpec::line("prtTypeName", QT_TRANSLATE_NOOP("YVSysDictPrtTypeDetail", "Prt Type Name"))
            .at(0, 2),
        YVQFieldSpec::line("prtTypeNameEn", QT_TRANSLATE_NOOP("YVSysDictPrtTypeDetail", "Prt Type Name_En"))
            .at(1, 0),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictPrtTypeDetail", "Memo")).at(2, 0).span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictPrtTypeAdd", "Add Prt Type");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictPrtTypeAdd", "Edit Prt Type");
    f.added = QT_TRANSLATE_NOOP("YVSysDictPrtTypeAdd", "A prt type has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysDictPrtTypeAdd", "A prt type has been edited successfully.");
    // The code pattern takes exactly six characters: AB1234 matches, AB12 does not. The name
    // patterns start at zero and so match an empty text, which leaves a missing part type name to
    // the notEmpty check below.
    f.inputs = {
        YVQFieldSpec::line("prtTypeCd", QT_TRANSLATE_NOOP("YVSysDictPrtTypeAdd", "PrtType CD"))
            .at(0, 0)
            .required()
            .bytes(6)
            .matching("^.{6}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictPrtTypeAdd", "Please input the PrtType CD(six bit)."))
            .keyInput(),
        YVQFieldSpec::line("prtTypeName", QT_TRANSLATE_NOOP("YVSysDictPrtTypeAdd", "Prt Type Name"))
            .at(1, 0)
            .required()
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictPrtTypeAdd", "Please input the Prt Type Name.")),
        YVQFieldSpec::line("prtTypeNameEn", QT_TRANSLATE_NOOP("YVSysDictPrtTypeAdd", "Prt Type Name_En"))
            .at(2, 0)
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictPrtTypeAdd", "Please input the  Prt Type Name_En.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictPrtTypeAdd", "Memo"))
            .at(3, 0)
            .tip(QT_TRANSLATE_NOOP("YVSysDictPrtTypeAdd", "Please input the memo."))};
    f.checks = {
        YVQCheckSpec::exactLength(
            "prtTypeCd", 6,
            QT_TRANSLATE_NOOP("YVSysDictPrtTypeAdd", "Please update a PrtType code set 6 characters."))
            .detailed(QT_TRANSLATE_NOOP("YVSysDictPrtTypeAdd",
                                        "A PrtType code can't be null,length is 6 characters.")),
        YVQCheckSpec::notEmpty("prtTypeName",
                               QT_TRANSLATE_NOOP("YVSysDictPrtTypeAdd", "Please input a prt Type name."))
            .detailed(QT_TRANSLATE_NOOP("YVSysDictPrtTypeAdd",
                                        "A part type name can't be null,length limited in 100 characters."))};
    f.resetFocus = QStringLiteral("prtTypeName");
    // The plain assignment has to come first, since after the |= it would wipe the flag added
    // there.
    f.options = YVQRecordFamily::DetailFailureOneLine;
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

// This object's constructor runs when the program or library loads, with no call from elsewhere.
// It takes the address of partTypeFamily, not a finished description.
const YVSysFamilyJoin<YVSysDictPrtTypeList, YVSysDictPrtTypeDetail, YVSysDictPrtTypeAdd>
    joinPartTypes(&YVSysDictPrtTypeCombine::partTypeFamily);

} // namespace
