/*
 * Describes the dialog that adds or edits a role and makes its family known at load time.
 * dialogFamily() holds the requests, input fields, checks and messages, and the base dialog is
 * constructed from it. initRequest() then fetches the record where the mode calls for one, and a
 * save is passed on through the class's own signal.
 */
#include "YVAuthRoleAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "AuthRole.h"

#include <QCoreApplication>

YVQRecordFamily YVAuthRoleAdd::dialogFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.record = [] {
        return new AuthRole;
    };
    f.keyProperty = QStringLiteral("roleNo");
    f.dialogGet = {QStringLiteral("YVAuthRoleAdd_GetRoleInfo"), QStringLiteral("authRoleList")};
    f.dialogAdd = {QStringLiteral("YVAuthRoleAdd_AddRole"), QStringLiteral("authRole")};
    f.dialogEdit = {QStringLiteral("YVAuthRoleAdd_EditRole")};
    f.addTitle = QT_TRANSLATE_NOOP("YVAuthRoleAdd", "Add Role");
    f.editTitle = QT_TRANSLATE_NOOP("YVAuthRoleAdd", "Edit Role");
    f.added = QT_TRANSLATE_NOOP("YVAuthRoleAdd", "A piece of role information has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVAuthRoleAdd", "A piece of role information has been edited successfully.");
    // The two limits measure different things: the pattern counts characters, bytes(100) the
    // encoded size. Forty characters of three bytes each match the pattern but take 120 bytes.
    f.inputs = {YVQFieldSpec::line("roleName", QT_TRANSLATE_NOOP("YVAuthRoleAdd", "Role Name"))
                    .at(0, 0)
                    .required()
                    .bytes(100)
                    .matching("^.{0,100}$")
                    .tip(QT_TRANSLATE_NOOP("YVAuthRoleAdd", "Please input role name.")),
                YVQFieldSpec::line("roleNameEn", QT_TRANSLATE_NOOP("YVAuthRoleAdd", "English Name"))
                    .at(1, 0)
                    .bytes(100)
                    .matching("^.{0,100}$")
                    .tip(QT_TRANSLATE_NOOP("YVAuthRoleAdd", "Please input role english name.")),
                YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVAuthRoleAdd", "Remark"))
                    .at(2, 0)
                    .tip(QT_TRANSLATE_NOOP("YVAuthRoleAdd", "Please input role remark."))};
    // The pattern of the field also matches an empty text, so it is required() and this check that
    // ask for a name.
    const YVQCheckSpec name =
        YVQCheckSpec::notEmpty("roleName",
                               QT_TRANSLATE_NOOP("YVAuthRoleAdd", "Please input role chinese name"))
            .detailed(QT_TRANSLATE_NOOP("YVAuthRoleAdd",
                                        "Role chinese name can't be null,length limited in 100 characters."))
            .asTyped();
    f.checks = {name};
    f.resetFocus = QStringLiteral("roleName");
    f.dialogSize = QSize(400, 200);
    return f;
}

// The meta object is passed in because, while the base constructor runs, the virtual metaObject()
// would still answer for the base class.
YVAuthRoleAdd::YVAuthRoleAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, dialogFamily())
{
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVAuthRoleAdd::roleAddUpdateSignal);
}

void YVAuthRoleAdd::initRequest()
{
    // The test is for anything but AddMode, so a mode added later would load a record as an edit
    // does.
    if (mode() != AddMode)
        loadRecord();
}

namespace {

// Constructed during static initialisation, when the plugin is loaded. It receives the address of
// dialogFamily, not a finished family, so the family need not be built at that point.
const YVQFamilyJoin<YVAuthRoleAdd> joinRoleDialog(&YVAuthRoleAdd::dialogFamily);

} // namespace
