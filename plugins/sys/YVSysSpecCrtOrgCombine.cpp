/*
 * Describes a certificate organisation as one record family and builds the settings page that
 * lists organisations with the selected one's detail. The list, the detail and the dialog each
 * fetch their own copy of the family from crtOrgFamily() when they are constructed, so texts,
 * request names, fields and checks are kept in this one place. The page creates the list and the
 * detail at once, while the dialog comes from the function stored in the family. A constant at the
 * end joins the three classes to the family function.
 */
#include "YVSysSpecCrtOrgCombine.h"

#include "CrtCertificateOrg.h"
#include "YVQRecordFamily.h"

YVSysSpecCrtOrgCombine::YVSysSpecCrtOrgCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("CrtOrg"), owner, parent)
{
    // Both widgets get the page as parent and so live no longer than it does. The list carries the
    // same name as the page.
    assemble(new YVSysSpecCrtOrgList(QStringLiteral("CrtOrg"), owner, this), new YVSysSpecCrtOrgDetail(owner, this));
}

YVQRecordFamily YVSysSpecCrtOrgCombine::crtOrgFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("CRTORG_LIST");
    f.record = [] { return new CrtCertificateOrg; };
    f.keyProperty = QStringLiteral("crtOrgNo");
    // Runs only when a dialog is asked for, since the dialog's constructor calls crtOrgFamily()
    // again. The key arrives as a string, is wrapped in a QVariant for the constructor and is
    // turned back into the same string there.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysSpecCrtOrgAdd(owner, owner, mode, key);
    };
    // The widths add up to 550 (100 + 130 + 100 + 140 + 80); keep the sum in mind when adding or
    // widening a column.
    f.columns = {
        YVQColumnSpec("crtOrgNo", QT_TRANSLATE_NOOP("YVSysSpecCrtOrgList", "Crt. org. number")).wide(100),
        YVQColumnSpec("crtOrgName", QT_TRANSLATE_NOOP("YVSysSpecCrtOrgList", "org. name")).wide(130),
        YVQColumnSpec("crtOrgTel", QT_TRANSLATE_NOOP("YVSysSpecCrtOrgList", "org. tel")).wide(100),
        YVQColumnSpec("crtOrgAddr", QT_TRANSLATE_NOOP("YVSysSpecCrtOrgList", "org. address")).wide(140),
        YVQColumnSpec("crtOrgSign", QT_TRANSLATE_NOOP("YVSysSpecCrtOrgList", "org. sign")).wide(80)};
    // The list, the detail and the dialog's load share this key for their records. Adding differs:
    // it uses the singular crtCertificateOrg.
    const QString listKey = QStringLiteral("crtCertificateOrgList");
    f.listGet = {QStringLiteral("YVSysSpecCrtOrgList_GetInfoList"), listKey};
    f.listDelete = {QStringLiteral("YVSysSpecCrtOrgList_DeleteInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysSpecCrtOrgDetail_GetDetail"), listKey};
    f.dialogGet = {QStringLiteral("YVSysSpecCrtOrgAdd_GetInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysSpecCrtOrgAdd_AddCrtOrg"), QStringLiteral("crtCertificateOrg")};
    f.dialogEdit = {QStringLiteral("YVSysSpecCrtOrgAdd_EditCrtOrg"), QString()};
    f.addPrefix = QStringLiteral("CrtCertificateOrg.");

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysSpecCrtOrgList", "Please select a crt. org. to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysSpecCrtOrgList", "Please select a crt. org. to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysSpecCrtOrgList", "Are you sure to delete a crt. org.?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysSpecCrtOrgList", "A crt. org. has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysSpecCrtOrgDetail", "Failed to get the certificate org. detail.");
    f.detailFailureFocus = QStringLiteral("crtOrgNo");
    // The number appears here and in the list but not among the inputs, because the server assigns
    // it.
    f.detailFields = {
        YVQFieldSpec::line("crtOrgNo", QT_TRANSLATE_NOOP("YVSysSpecCrtOrgDetail", "org. number")).at(0, 0),
        YVQFieldSpec::line("crtOrgName", QT_TRANSLATE_NOOP("YVSysSpecCrtOrgDetail", "org. name")).at(0, 2),
        YVQFieldSpec::line("crtOrgAddr", QT_TRANSLATE_NOOP("YVSysSpecCrtOrgDetail", "org. address")).at(1, 0),
        YVQFieldSpec::line("crtOrgTel", QT_TRANSLATE_NOOP("YVSysSpecCrtOrgDetail", "org. tel")).at(1, 2),
        YVQFieldSpec::line("crtOrgSign", QT_TRANSLATE_NOOP("YVSysSpecCrtOrgDetail", "org. sign")).at(2, 0),
        YVQFieldSpec::memo("crtOrgMemo", QT_TRANSLATE_NOOP("YVSysSpecCrtOrgDetail", "Memo"))
            .at(3, 0)
            .span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "Add Crt. Org.");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "Edit Crt. Org.");
    f.added = QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "A certificate org. has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "A certificate org. has been edited successfully.");
    // Name and sign are the required inputs, and each has a matching entry in the checks, since
    // the patterns alone accept an empty text. The sign is held to one character: A fits its
    // pattern, AB does not. Address, telephone and memo may stay empty.
    f.inputs = {
        YVQFieldSpec::line("crtOrgName", QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "org. name"))
            .at(0, 0)
            .span(3)
            .required()
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "Please input crt. org. name.")),
        YVQFieldSpec::line("crtOrgAddr", QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "org. address"))
            .at(1, 0)
            .span(3)
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "Please input the org. address.")),
        YVQFieldSpec::line("crtOrgTel", QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "org. tel"))
            .at(2, 0)
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "Please input the crt. org. tel.")),
        YVQFieldSpec::line("crtOrgSign", QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "org. sign"))
            .at(2, 2)
            .required()
            .bytes(1)
            .matching("^.{0,1}$")
            .tip(QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "Please input the crt. org. sign.")),
        YVQFieldSpec::memo("crtOrgMemo", QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "Memo"))
            .at(3, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "Please input the remark of the crt. org."))};
    const YVQCheckSpec name =
        YVQCheckSpec::notEmpty("crtOrgName",
                               QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "Crt Org name can not be null."))
            .asTyped();
    const YVQCheckSpec sign =
        YVQCheckSpec::notEmpty("crtOrgSign",
                               QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "Crt Org sign can not be null."))
            .asTyped();
    // Same order as the fields on the form, name first. An input newly marked required needs an
    // entry here too.
    f.checks = {name, sign};
    f.resetFocus = QStringLiteral("crtOrgName");
    // This plain assignment replaces any options set so far, so it has to come before the |=
    // below; in the reverse order SharedByAllCompanies would be lost.
    f.options = YVQRecordFamily::CopyBeforeChecks;
    // Chosen for the four rows of inputs above, so look at it again when a row is added or
    // removed.
    f.dialogSize = QSize(400, 270);
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

// Kept only for the effect of its constructor. The template arguments name the list, the detail
// and the dialog that belong to this family.
const YVSysFamilyJoin<YVSysSpecCrtOrgList, YVSysSpecCrtOrgDetail, YVSysSpecCrtOrgAdd>
    joinIssuingOrganisations(&YVSysSpecCrtOrgCombine::crtOrgFamily);

} // namespace
