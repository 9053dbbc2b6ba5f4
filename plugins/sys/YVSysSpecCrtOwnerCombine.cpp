/*
 * Describes a certificate owner, little more than a numbered name, as one record family and builds
 * a settings page that holds just a list. The list and the dialog each take a fresh copy of the
 * family from crtOwnerFamily() in their constructors. There is no detail, so the page passes none
 * and the family leaves the detail's request and fields unset.
 */
#include "YVSysSpecCrtOwnerCombine.h"

#include "CrtCertificateOwner.h"
#include "YVQRecordFamily.h"

YVSysSpecCrtOwnerCombine::YVSysSpecCrtOwnerCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("crtOwner"), owner, parent)
{
    // The null pointer stands for the absent detail. Giving this page one would also take a detail
    // request and detail fields in the family, and the detail class in the join at the end.
    assemble(new YVSysSpecCrtOwnerList(QStringLiteral("crtOwner"), owner, this), nullptr);
}

YVQRecordFamily YVSysSpecCrtOwnerCombine::crtOwnerFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("CRTOWNER_LIST");
    f.record = [] { return new CrtCertificateOwner; };
    f.keyProperty = QStringLiteral("crtOwnerNo");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysSpecCrtOwnerAdd(owner, owner, mode, key);
    };
    f.columns = {{QStringLiteral("crtOwnerNo"), QT_TRANSLATE_NOOP("YVSysSpecCrtOwnerList", "Owner Number")},
                 {QStringLiteral("crtOwnerName"), QT_TRANSLATE_NOOP("YVSysSpecCrtOwnerList", "Owner Name")}};
    f.listGet = {QStringLiteral("YVSysSpecCrtOwnerList_GetCrtOwnerInfoList"), QStringLiteral("crtCertificateOwnerList")};
    f.listDelete = {QStringLiteral("YVSysSpecCrtOwnerList_DeleteCrtOwnerInfo"), QString()};
    // Loading and adding in the dialog use specCrtOwner names, while the list uses
    // crtCertificateOwnerList; each has to match its own request on the server.
    f.dialogGet = {QStringLiteral("YVSysSpecCrtOwnerAdd_GetCrtOwnerInfo"), QStringLiteral("specCrtOwnerList")};
    f.dialogAdd = {QStringLiteral("YVSysSpecCrtOwnerAdd_AddCrtOwner"), QStringLiteral("specCrtOwner")};
    f.dialogEdit = {QStringLiteral("YVSysSpecCrtOwnerAdd_EditCrtOwner"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysSpecCrtOwnerList", "Please select a crtowner to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysSpecCrtOwnerList", "Please select a crtowner to delete.");
    f.selectToDeleteDetail = QT_TRANSLATE_NOOP("YVSysSpecCrtOwnerList", "Please select crtowner to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysSpecCrtOwnerList", "Are you sure to delete a crtowner?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysSpecCrtOwnerList", "A crtowner has been deleted successfully.");

    f.addTitle = QT_TRANSLATE_NOOP("YVSysSpecCrtOwnerAdd", "Add Owner");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysSpecCrtOwnerAdd", "Edit Owner");
    f.added = QT_TRANSLATE_NOOP("YVSysSpecCrtOwnerAdd", "A crtowner has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysSpecCrtOwnerAdd", "A crtowner has been edited successfully.");
    // The single input has a limit of 100 and a pattern that also passes an empty name; the check
    // below is what refuses the empty one.
    f.inputs = {YVQFieldSpec::line("crtOwnerName", QT_TRANSLATE_NOOP("YVSysSpecCrtOwnerAdd", "Owner Name"))
                    .at(0, 0)
                    .required()
                    .bytes(100)
                    .matching("^.{0,100}$")
                    .tip(QT_TRANSLATE_NOOP("YVSysSpecCrtOwnerAdd", "Please input the crtowner name."))};
    const YVQCheckSpec name =
        YVQCheckSpec::notEmpty("crtOwnerName",
                               QT_TRANSLATE_NOOP("YVSysSpecCrtOwnerAdd", "Please input owner name."))
            .asTyped()
            .keepingFocus();
    f.checks = {name};
    f.resetFocus = QStringLiteral("crtOwnerName");
    f.dialogSize = QSize(300, 100);
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

// Two classes instead of three, list and dialog, because this family has no detail.
const YVSysFamilyJoin<YVSysSpecCrtOwnerList, YVSysSpecCrtOwnerAdd>
    joinCertificateOwners(&YVSysSpecCrtOwnerCombine::crtOwnerFamily);

} // namespace
