/*
 * Assembles the part status page and holds the description that drives its list, detail and
 * dialog. Control starts in the constructor, which creates the first two; each then calls
 * partStatusFamily() for a description of its own, and the factory inside it creates the dialog on
 * demand. The property names prtStatCd, prtStatName, prtStatNameEn and memo are the link between
 * the sections and have to be spelt alike throughout. At static initialisation the function is
 * also given to YVSysFamilyJoin.
 */
#include "YVSysDictPrtStatusCombine.h"

#include "PrtPartStatus.h"
#include "YVQRecordFamily.h"

YVSysDictPrtStatusCombine::YVSysDictPrtStatusCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("PrtPartStatus"), owner, parent)
{
    // The node and its list share the name "PrtPartStatus" with a capital P. The key used for
    // adding, "prtPartStatus", differs in case and is a separate string.
    assemble(new YVSysDictPrtStatusList(QStringLiteral("PrtPartStatus"), owner, this),
             new YVSysDictPrtStatusDetail(owner, this));
}

YVQRecordFamily YVSysDictPrtStatusCombine::partStatusFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("PRTSTATUS_LIST");
    f.record = [] {
        return new PrtPartStatus;
    };
    // The same property is the first column, the first detail field and the dialog's keyInput().
    f.keyProperty = QStringLiteral("prtStatCd");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictPrtStatusAdd(owner, owner, mode, key);
    };
    f.columns = {
        {QStringLiteral("prtStatCd"), QT_TRANSLATE_NOOP("YVSysDictPrtStatusList", "Code")},
        {QStringLiteral("prtStatName"), QT_TRANSLATE_NOOP("YVSysDictPrtStatusList", "Name")},
        {QStringLiteral("prtStatNameEn"), QT_TRANSLATE_NOOP("YVSysDictPrtStatusList", "English Name")}};
    // One constant for the three reads keeps list, detail and dialog on the same key.
    const QString listKey = QStringLiteral("prtPartStatusList");
    f.listGet = {QStringLiteral("YVSysDictPrtStatusList_GetPrtStatusList"), listKey};
    f.listDelete = {QStringLiteral("YVSysDictPrtStatusList_DeletePrtStatusInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysDictPrtStatusDetail_GetPrtStatusDetail"), listKey};
    f.dialogGet = {QStringLiteral("YVSysDictPrtStatusAdd_GetPrtStatusInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysDictPrtStatusAdd_AddPrtStatus"), QStringLiteral("prtPartStatus")};
    f.dialogEdit = {QStringLiteral("YVSysDictPrtStatusAdd_EditPrtStatus"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysDictPrtStatusList", "Please select a prt status to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysDictPrtStatusList", "Please select a prt status to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysDictPrtStatusList", "Are you sure to delete a prt status?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysDictPrtStatusList", "A prt status has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysDictPrtStatusDetail", "Failed to get the prt status detail .");
    f.detailMargin = 6;
    // Two caption and input pairs share row 0, at columns 0 and 2, and the memo's input spans the
    // three columns after its caption.
    f.detailFields = {
        YVQFieldSpec::line("prtStatCd", QT_TRANSLATE_NOOP("YVSysDictPrtStatusDetail", "Prt Status Cd"))
            .at(0, 0),
        YVQFieldSpec::line("prtStatName", QT_TRANSLATE_NOOP("YVSysDictPrtStatusDetail", "Prt Status Name"))
            .at(0, 2),
        YVQFieldSpec::line("prtStatNameEn",
                           QT_TRANSLATE_NOOP("YVSysDictPrtStatusDetail", "Prt Status Name_En"))
            .at(1, 0),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictPrtStatusDetail", "Memo")).at(2, 0).span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictPrtStatusAdd", "Add Prt Status");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictPrtStatusAdd", "Edit Prt Status");
    f.added = QT_TRANSLATE_NOOP("YVSysDictPrtStatusAdd", "A prt status has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysDictPrtStatusAdd", "A prt status has been edited successfully.");
    // Unlike the detail, the dialog puts one field on each row, so the memo needs no span here.
    f.inputs = {
        YVQFieldSpec::line("prtStatCd", QT_TRANSLATE_NOOP("YVSysDictPrtStatusAdd", "PrtStatus CD"))
            .at(0, 0)
            .required()
            .bytes(6)
            .matching("^.{6}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictPrtStatusAdd", "Please input the PrtStatus CD(six bit)."))
            .keyInput(),
        YVQFieldSpec::line("prtStatName", QT_TRANSLATE_NOOP("YVSysDictPrtStatusAdd", "PrtStatus Name"))
            .at(1, 0)
            .required()
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictPrtStatusAdd", "Please input the prt status Name.")),
        YVQFieldSpec::line("prtStatNameEn", QT_TRANSLATE_NOOP("YVSysDictPrtStatusAdd", "PrtStatus Name_En"))
            .at(2, 0)
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictPrtStatusAdd", "Please input the prt status Name_En.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictPrtStatusAdd", "Memo"))
            .at(3, 0)
            .tip(QT_TRANSLATE_NOOP("YVSysDictPrtStatusAdd", "Please input the memo."))};
    // The code is tested before the name. "10000" has five characters and fails exactLength(), as
    // does an empty code, so one check covers both cases. The six appears again in bytes(), the
    // pattern, the tip and both messages; change them together.
    f.checks = {
        YVQCheckSpec::exactLength(
            "prtStatCd", 6,
            QT_TRANSLATE_NOOP("YVSysDictPrtStatusAdd", "Please update a PrtStatus code set 6 characters."))
            .detailed(QT_TRANSLATE_NOOP("YVSysDictPrtStatusAdd",
                                        "A PrtStatus code can't be null,length is 6 characters.")),
        YVQCheckSpec::notEmpty("prtStatName",
                               QT_TRANSLATE_NOOP("YVSysDictPrtStatusAdd", "Please input a prt status name."))
            .detailed(
                QT_TRANSLATE_NOOP("YVSysDictPrtStatusAdd",
                                  "A part status name can't be null,length limited in 100 characters."))};
    // The target is the name, on the second row of the dialog, and not the code.
    f.resetFocus = QStringLiteral("prtStatName");
    // The assignment sets the options afresh and the next line adds to them; in the opposite order
    // SharedByAllCompanies would be lost.
    f.options = YVQRecordFamily::DetailFailureOneLine;
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

// Takes the function's address, not a finished description, so the join does not depend on one
// built at this point.
const YVSysFamilyJoin<YVSysDictPrtStatusList, YVSysDictPrtStatusDetail, YVSysDictPrtStatusAdd>
    joinPartStatuses(&YVSysDictPrtStatusCombine::partStatusFamily);

} // namespace
