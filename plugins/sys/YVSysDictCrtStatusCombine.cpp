/*
 * Defines the certificate statuses node, a list of statuses with a detail pane for one of them and
 * a dialog for adding and editing. crtStatusFamily() holds the whole description as data: which
 * record and key to use, which requests to send, and what to show and check. List, detail and
 * dialog fetch it separately while being constructed, then leave the work to their shared base
 * classes. The join at the end ties these three classes to the same function, so there is one
 * place to edit.
 */
#include "YVSysDictCrtStatusCombine.h"

#include "CrtCertificateStatus.h"
#include "YVQRecordFamily.h"

YVSysDictCrtStatusCombine::YVSysDictCrtStatusCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("CrtCertificateStatus"), owner, parent)
{
    // The list and the detail get the same owner as the node but take the node itself as parent
    // widget. The list carries the same name as the node.
    assemble(new YVSysDictCrtStatusList(QStringLiteral("CrtCertificateStatus"), owner, this),
             new YVSysDictCrtStatusDetail(owner, this));
}

YVQRecordFamily YVSysDictCrtStatusCombine::crtStatusFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("CRTSTATUS_LIST");
    // Every call allocates a fresh record. The lambda captures nothing, so it stays valid in
    // copies of the family after this function has returned.
    f.record = [] { return new CrtCertificateStatus; };
    f.keyProperty = QStringLiteral("crtStatusNo");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictCrtStatusAdd(owner, owner, mode, key);
    };
    f.columns = {{QStringLiteral("crtStatusNo"), QT_TRANSLATE_NOOP("YVSysDictCrtStatusList", "No")},
                 {QStringLiteral("crtStatusName"), QT_TRANSLATE_NOOP("YVSysDictCrtStatusList", "Name")},
                 {QStringLiteral("crtStatusMemo"), QT_TRANSLATE_NOOP("YVSysDictCrtStatusList", "Memo")}};
    // The three get requests name the same list, even those for the detail and the dialog, which
    // deal with one status. Only the add request uses the singular name.
    const QString listKey = QStringLiteral("crtCertificateStatusList");
    f.listGet = {QStringLiteral("YVSysDictCrtStatusList_GetCrtStatusList"), listKey};
    f.listDelete = {QStringLiteral("YVSysDictCrtStatusList_DeleteCrtStatusInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysDictCrtStatusDetail_GetCrtStatusDetail"), listKey};
    f.dialogGet = {QStringLiteral("YVSysDictCrtStatusAdd_GetCrtStatusInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysDictCrtStatusAdd_AddCrtStatus"), QStringLiteral("crtCertificateStatus")};
    f.dialogEdit = {QStringLiteral("YVSysDictCrtStatusAdd_EditCrtStatus"), QString()};
    f.addPrefix = QStringLiteral("CrtCertificateStatus.");

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysDictCrtStatusList", "Please select a crt status to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysDictCrtStatusList", "Please select a crt status to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysDictCrtStatusList", "Are you sure to delete a crt status?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysDictCrtStatusList", "A crt status has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysDictCrtStatusDetail", "Failed to get the crt status detail .");
    f.detailMargin = 6;
    // Number and name share row 0, at columns 0 and 2, which leaves room for a caption beside its
    // editor. The memo starts a new row and spans 3 so that it runs beneath both.
    f.detailFields = {
        YVQFieldSpec::line("crtStatusNo", QT_TRANSLATE_NOOP("YVSysDictCrtStatusDetail", "Crt Status No"))
            .at(0, 0),
        YVQFieldSpec::line("crtStatusName", QT_TRANSLATE_NOOP("YVSysDictCrtStatusDetail", "Crt Status Name"))
            .at(0, 2),
        YVQFieldSpec::memo("crtStatusMemo", QT_TRANSLATE_NOOP("YVSysDictCrtStatusDetail", "Memo"))
            .at(1, 0)
            .span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictCrtStatusAdd", "Add Crt Status");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictCrtStatusAdd", "Edit Crt Status");
    f.added = QT_TRANSLATE_NOOP("YVSysDictCrtStatusAdd", "A crt status has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysDictCrtStatusAdd", "A crt status has been edited successfully.");
    // crtStatusNo appears in the columns and the detail but not among these inputs, because the
    // server assigns it and the user has nothing to type.
    f.inputs = {
        YVQFieldSpec::line("crtStatusName", QT_TRANSLATE_NOOP("YVSysDictCrtStatusAdd", "Crt Status Name"))
            .at(0, 0)
            .required()
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictCrtStatusAdd", "Please input the crt status Name.")),
        YVQFieldSpec::memo("crtStatusMemo", QT_TRANSLATE_NOOP("YVSysDictCrtStatusAdd", "Memo"))
            .at(1, 0)
            .tip(QT_TRANSLATE_NOOP("YVSysDictCrtStatusAdd", "Please input the memo."))};
    // Needed besides the pattern, since ^.{0,100}$ also matches an empty name.
    f.checks = {YVQCheckSpec::notEmpty(
        "crtStatusName", QT_TRANSLATE_NOOP("YVSysDictCrtStatusAdd", "Please input a crt status name."))};
    f.resetFocus = QStringLiteral("crtStatusName");
    f.options = YVQRecordFamily::DetailFailureOneLine;
    // Must follow the assignment above: in the opposite order the assignment would overwrite this
    // flag.
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

const YVSysFamilyJoin<YVSysDictCrtStatusList, YVSysDictCrtStatusDetail, YVSysDictCrtStatusAdd>
    joinCertificateStatuses(&YVSysDictCrtStatusCombine::crtStatusFamily);

} // namespace
