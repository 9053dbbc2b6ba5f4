/*
 * Describes a small dialog that sets a new password for one user and passes it to YVQRecordDialog,
 * which runs the form. The user is fixed by the login name given to the constructor. The two
 * entries are checked first for content and then for equality, and a successful save is passed on
 * as userUpdateSignal.
 */
#include "YVAuthUserResetPsw.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQFieldBinding.h"

#include "AuthUser.h"

YVQRecordFamily YVAuthUserResetPsw::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.record = [] {
        return new AuthUser;
    };
    // Nothing is loaded: the new password goes out under the user's login name.
    f.keyProperty = QStringLiteral("loginName");
    // Only the edit request is named, with no request for loading: the dialog opens in EditMode
    // but starts with empty fields.
    f.dialogEdit = {QStringLiteral("YVAuthUserResetPsw_ResetPassword")};
    f.editTitle = QT_TRANSLATE_NOOP("YVAuthUserResetPsw", "Reset Password");
    f.edited = QT_TRANSLATE_NOOP("YVAuthUserResetPsw", "Password edited successfully.");
    f.saveFailed = QT_TRANSLATE_NOOP("YVAuthUserResetPsw", "Failed to edit password.");
    // The lower bound is 0, so an empty text matches; it is the notEmpty check that refuses it.
    const QString text100 = QStringLiteral("^.{0,100}$");
    f.inputs = {YVQFieldSpec::line("password", QT_TRANSLATE_NOOP("YVAuthUserResetPsw", "New Password"))
                    .at(0, 0)
                    .bytes(100)
                    .matching(text100)
                    .typedUnseen()
                    .tip(QT_TRANSLATE_NOOP("YVAuthUserResetPsw", "Please input new password.")),
                YVQFieldSpec::line("passwordAgain", QT_TRANSLATE_NOOP("YVAuthUserResetPsw", "New Password Again"))
                    .at(1, 0)
                    .bytes(100)
                    .matching(text100)
                    .typedUnseen()
                    .shownOnly()
                    .tip(QT_TRANSLATE_NOOP("YVAuthUserResetPsw", "Please input new password one more time."))};
    // Compared and sent exactly as typed; only a password of nothing but blanks is no password.
    f.checks = {YVQCheckSpec::notEmpty("password", QT_TRANSLATE_NOOP("YVAuthUserResetPsw", "Please input a password"))
                    .detailed(QT_TRANSLATE_NOOP("YVAuthUserResetPsw",
                                                "A password can not be empty or consist of blanks only.")),
                YVQCheckSpec::custom("passwordAgain",
                                     QT_TRANSLATE_NOOP("YVAuthUserResetPsw", "Please input same password"),
                                     [](QWidget *dialog) {
                                         // The cast is not tested, so the family needs a
                                         // YVQRecordDialog as its dialog.
                                         const auto *form = static_cast<YVQRecordDialog *>(dialog);
                                         // An exact comparison: a difference in case or a trailing
                                         // blank counts as a different password.
                                         return YVQFieldBinding::value(form->input(QStringLiteral("password"))) ==
                                                YVQFieldBinding::value(form->input(QStringLiteral("passwordAgain")));
                                     })};
    f.resetFocus = QStringLiteral("password");
    f.dialogSize = QSize(360, 120);
    return f;
}

// No Deferred here, unlike the user dialog: this class overrides none of the base's virtual
// methods, so the form can be built before its own constructor body runs.
YVAuthUserResetPsw::YVAuthUserResetPsw(YVQAppWinBase *owner, QWidget *parent, const QString &loginName)
    : YVQRecordDialog(staticMetaObject, owner, parent, EditMode, loginName, family())
{
    // The lambda drops the arguments of updatedSignal; listeners learn that a password was
    // changed, but not whose.
    connect(this, &YVQRecordDialog::updatedSignal, this, [this] { emit userUpdateSignal(); });
}

namespace {

// Makes the family known when the plug-in is loaded, without a dialog being open.
const YVQFamilyJoin<YVAuthUserResetPsw> joinResetPassword(&YVAuthUserResetPsw::family);

} // namespace
