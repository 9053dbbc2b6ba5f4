/*
 * Provides the check statuses node: a list without a detail pane, plus a dialog, both configured
 * by checkStatusFamily(). Its records are identified by a number that is neither a column nor an
 * input, so the user works with the name and the memo alone. The node creates the list, the
 * description's factory creates the dialog, and each of the two fetches its own copy of the
 * description. The closing constant joins both classes to the function.
 */
#include "YVSysDictCrtCheckStatusCombine.h"

#include "CrtCertificateChkStaus.h"
#include "YVQRecordFamily.h"

YVSysDictCrtCheckStatusCombine::YVSysDictCrtCheckStatusCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("crtCheckStatus"), owner, parent)
{
    // No detail pane is passed, as the list's two columns already show both fields that the dialog
    // edits.
    assemble(new YVSysDictCrtCheckStatusList(QStringLiteral("crtCheckStatus"), owner, this), nullptr);
}

// A refused save shows the server's return record (what went wrong), like every other family.
YVQRecordFamily YVSysDictCrtCheckStatusCombine::checkStatusFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("CHKSTATUS_LIST");
    // The class name ends in Staus while the request keys say Status. The keys are separate
    // strings, so renaming one side must not be carried over to the other by search and replace.
    f.record = [] { return new CrtCertificateChkStaus; };
    // The key has no column and no keyInput() field, so it has to come from the record itself;
    // nothing typed in the dialog supplies it.
    f.keyProperty = QStringLiteral("crtChkStatusNo");
    // The key is handed on as text even though the property is called a number; the dialog takes
    // it as a QVariant and turns it back into a string.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictCrtCheckStatusAdd(owner, owner, mode, key);
    };
    f.columns = {{QStringLiteral("crtChkStatusName"),
                  QT_TRANSLATE_NOOP("YVSysDictCrtCheckStatusList", "crtChkStatusName")},
                 {QStringLiteral("crtChkStatusMemo"),
                  QT_TRANSLATE_NOOP("YVSysDictCrtCheckStatusList", "crtChkStatusMemo")}};
    // Used for the reads and, in this family, for the delete request as well.
    const QString listKey = QStringLiteral("crtCertificateChkStatusList");
    f.listGet = {QStringLiteral("YVSysDictCrtCheckStatusList_GetList"), listKey};
    f.listDelete = {QStringLiteral("YVSysDictCrtCheckStatusList_DeleteInfo"), listKey};
    f.dialogGet = {QStringLiteral("YVSysDictCrtCheckStatusAdd_GetInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysDictCrtCheckStatusAdd_AddInfo"), QStringLiteral("crtCertificateChkStatus")};
    f.dialogEdit = {QStringLiteral("YVSysDictCrtCheckStatusAdd_EditInfo"), QString()};
    // The add request's key from above followed by a dot; the two have to be changed together.
    f.addPrefix = QStringLiteral("crtCertificateChkStatus.");

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysDictCrtCheckStatusList", "Please select a crt check status to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysDictCrtCheckStatusList", "Please select a crt check status to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysDictCrtCheckStatusList", "Are you sure to delete a crt check status ?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysDictCrtCheckStatusList", "A crt check status info been deleted successfully.");

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictCrtCheckStatusAdd", "Add Cre check status Info");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictCrtCheckStatusAdd", "Edit Cre check status Info");
    f.added = QT_TRANSLATE_NOOP("YVSysDictCrtCheckStatusAdd", "Success to get the CrtCheckStatus info.");
    f.edited = QT_TRANSLATE_NOOP("YVSysDictCrtCheckStatusAdd", "A CrtCheckStatus has been edited successfully.");
    // Both fields start at column 1 and span 3, and both are required, so each has its counterpart
    // in the checks below. No length limit or pattern is set for either.
    f.inputs = {
        YVQFieldSpec::line("crtChkStatusName",
                           QT_TRANSLATE_NOOP("YVSysDictCrtCheckStatusAdd", "CheckStatusName"))
            .at(0, 1)
            .span(3)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVSysDictCrtCheckStatusAdd", "Please input the CheckStatusName.")),
        YVQFieldSpec::memo("crtChkStatusMemo",
                           QT_TRANSLATE_NOOP("YVSysDictCrtCheckStatusAdd", "CheckStatusMemo"))
            .at(1, 1)
            .span(3)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVSysDictCrtCheckStatusAdd", "Please input the CheckStatusMemo"))};
    const YVQCheckSpec name =
        YVQCheckSpec::notEmpty("crtChkStatusName", QT_TRANSLATE_NOOP("YVSysDictCrtCheckStatusAdd",
                                                                     "Please input the CheckStatusName."))
            .asTyped();
    const YVQCheckSpec memo =
        YVQCheckSpec::notEmpty("crtChkStatusMemo", QT_TRANSLATE_NOOP("YVSysDictCrtCheckStatusAdd",
                                                                     "Please input the CheckStatusMemo"))
            .asTyped();
    // Same order as the fields in the form, name before memo.
    f.checks = {name, memo};
    f.resetFocus = QStringLiteral("crtChkStatusName");
    // An assignment, so it must come before the |= that adds SharedByAllCompanies.
    f.options = YVQRecordFamily::CopyBeforeChecks;
    // Width 400, height 160, for a form of just two inputs.
    f.dialogSize = QSize(400, 160);
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

// Must list the same classes that build themselves from checkStatusFamily(); a detail class added
// to this node would belong between the two.
const YVSysFamilyJoin<YVSysDictCrtCheckStatusList, YVSysDictCrtCheckStatusAdd>
    joinCheckStatuses(&YVSysDictCrtCheckStatusCombine::checkStatusFamily);

} // namespace
