/*
 * Describes certificate check types to the settings window and shows them as a list without a
 * detail pane. checkTypeFamily() fills one record with the key, columns, server requests,
 * messages, inputs and checks. The list and the dialog both call it in their own constructors, so
 * they work from separate copies of the same description. A change made here reaches both, and
 * nothing is kept between calls.
 */
#include "YVSysDictCrtCheckTypeCombine.h"

#include "CrtCertificateChkType.h"
#include "YVQRecordFamily.h"

YVSysDictCrtCheckTypeCombine::YVSysDictCrtCheckTypeCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("crtCheckType"), owner, parent)
{
    // The second argument is null because this node has no detail pane; the family accordingly
    // sets no detailGet and no detailFields.
    assemble(new YVSysDictCrtCheckTypeList(QStringLiteral("crtCheckType"), owner, this), nullptr);
}

// A refused save shows the server's return record (what went wrong), like every other family.
YVQRecordFamily YVSysDictCrtCheckTypeCombine::checkTypeFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("CHKTYPE_LIST");
    f.record = [] { return new CrtCertificateChkType; };
    f.keyProperty = QStringLiteral("crtChkTypeNo");
    // The dialog's constructor calls checkTypeFamily() itself, so creating the dialog has to wait
    // inside a lambda; creating it directly here would recurse without end.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictCrtCheckTypeAdd(owner, owner, mode, key);
    };
    // The key, crtChkTypeNo, has no column, so the user picks a row by its name while the number
    // identifies the record.
    f.columns = {{QStringLiteral("crtChkTypeName"), QT_TRANSLATE_NOOP("YVSysDictCrtCheckTypeList", "crtChkTypeName")}};
    const QString listKey = QStringLiteral("crtCertificateChkTypeList");
    f.listGet = {QStringLiteral("YVSysDictCrtCheckTypeList_GetList"), listKey};
    f.listDelete = {QStringLiteral("YVSysDictCrtCheckTypeList_DeleteInfo"), QString()};
    f.dialogGet = {QStringLiteral("YVSysDictCrtCheckTypeAdd_GetInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysDictCrtCheckTypeAdd_AddInfo"), QStringLiteral("crtCertificateChkType")};
    f.dialogEdit = {QStringLiteral("YVSysDictCrtCheckTypeAdd_EditInfo"), QString()};
    f.addPrefix = QStringLiteral("CrtCertificateChkType.");

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysDictCrtCheckTypeList", "Please select a crt check type information  to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysDictCrtCheckTypeList", "Please select a crt check type to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysDictCrtCheckTypeList", "Are you sure to delete a crt check type ?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysDictCrtCheckTypeList", "A crt check type info been deleted successfully.");

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictCrtCheckTypeAdd", "Add Cre check type Info");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictCrtCheckTypeAdd", "Edit Cre check type Info");
    f.added = QT_TRANSLATE_NOOP("YVSysDictCrtCheckTypeAdd", "Success to get the CrtCheckType info.");
    f.edited = QT_TRANSLATE_NOOP("YVSysDictCrtCheckTypeAdd", "A CrtCheckType has been edited successfully.");
    f.inputs = {
        YVQFieldSpec::line("crtChkTypeName", QT_TRANSLATE_NOOP("YVSysDictCrtCheckTypeAdd", "CheckType"))
            .at(0, 0)
            .span(3)
            .required()
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictCrtCheckTypeAdd", "Please input the CheckType."))};
    // The input pattern accepts zero characters, so an empty name satisfies it; this check is what
    // demands at least some text.
    const YVQCheckSpec name =
        YVQCheckSpec::notEmpty("crtChkTypeName", QT_TRANSLATE_NOOP("YVSysDictCrtCheckTypeAdd",
                                                                   "Crt check type name can not be null"))
            .asTyped();
    f.checks = {name};
    f.resetFocus = QStringLiteral("crtChkTypeName");
    f.options = YVQRecordFamily::CopyBeforeChecks;
    f.dialogSize = QSize(300, 100);
    // Added with |= after the plain assignment above. A second plain assignment would drop
    // CopyBeforeChecks.
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

// Only the list and the dialog are joined, as there is no detail class. The object is constructed
// during static initialization, with no call from elsewhere in this code.
const YVSysFamilyJoin<YVSysDictCrtCheckTypeList, YVSysDictCrtCheckTypeAdd>
    joinCheckTypes(&YVSysDictCrtCheckTypeCombine::checkTypeFamily);

} // namespace
