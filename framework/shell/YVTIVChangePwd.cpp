/*
 * Lets the user change the log-in password. Three masked fields are checked against each other,
 * and the old and new password go to the server through the owning window. The owner's requestEnd
 * signal brings the answer back, which reply() picks out by the request's name. On success the
 * session's hash and the keyring are updated from the text still in the form, then
 * changePwdSuccess is emitted and the owner is closed. Without an owner the form shows but neither
 * sends nor receives.
 */
#include "YVTIVChangePwd.h"

#include "YVQAppMainWin.h"
#include "YVQLoginKeyring.h"
#include "YVQPasswordHash.h"
#include "YVQReply.h"
#include "YVQWorkbench.h"

#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQMessageBox.h"
#include "YVQPushButton.h"

#include <YVQDtoRtn.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSpacerItem>

namespace {
// Sent as the request's name and compared again in reply(): with two different texts the answer
// would be ignored.
const char *const kChangeKey = "YVTIVChangePwd_ChangePassword";

YVQLineEdit *passwordEdit(QWidget *parent, const char *name)
{
    auto *edit = new YVQLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}
} // namespace

YVTIVChangePwd::YVTIVChangePwd(YVQAppMainWin *owner, QWidget *parent)
    : YVQAppWinBase(parent)
    , m_owner(owner)
{
    m_layout = new QGridLayout(this);
    m_layout->setSpacing(6);
    m_layout->setContentsMargins(11, 11, 11, 11);
    m_layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    m_layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
    m_layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 7);
    m_oldEdit = passwordEdit(this, "oldPasswordEdit");
    m_newEdit = passwordEdit(this, "newPasswordEdit");
    m_confirmEdit = passwordEdit(this, "confirmPasswordEdit");
    m_layout->addWidget(new YVQLabel(tr("Old password"), this), 1, 2);
    m_layout->addWidget(m_oldEdit, 1, 3);
    m_layout->addWidget(new YVQLabel(tr("New password"), this), 2, 2);
    m_layout->addWidget(m_newEdit, 2, 3);
    m_layout->addWidget(new YVQLabel(tr("Confirm new password"), this), 3, 2);
    m_layout->addWidget(m_confirmEdit, 3, 3);

    auto *buttons = new QHBoxLayout;
    m_okButton = new YVQPushButton(this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setText(tr("OK"));
    m_okButton->setDefault(true);
    m_resetButton = new YVQPushButton(this);
    m_resetButton->setObjectName(QStringLiteral("resetButton"));
    m_resetButton->setText(tr("Reset"));
    m_cancelButton = new YVQPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setText(tr("Cancel"));
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_resetButton);
    buttons->addWidget(m_cancelButton);
    m_layout->addLayout(buttons, 4, 3);

    resize(336, 120);
    connect(m_okButton, &QPushButton::clicked, this, &YVTIVChangePwd::changePassword);
    connect(m_cancelButton, &QPushButton::clicked, this, &YVTIVChangePwd::cancel);
    connect(m_resetButton, &QPushButton::clicked, this, &YVTIVChangePwd::resetInput);
    if (m_owner)
        connect(m_owner, &YVQAppWinBase::requestEnd, this, &YVTIVChangePwd::reply);
}

YVTIVChangePwd::~YVTIVChangePwd() = default;

void YVTIVChangePwd::showError(const QString &detail)
{
    // The reason is in the box itself, not only behind its details.
    YVQMessageBox::show(this, tr("Error"), tr("failed to change password: %1").arg(detail), detail,
                        QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok);
}

// The checks run in order and the first that fails ends the call, with nothing sent. Three empty
// fields count as old equal to new and get the first message; old "a", new "b" and confirmation
// "c" get the second.
void YVTIVChangePwd::changePassword()
{
    if (m_oldEdit->text() == m_newEdit->text()) {
        showError(tr("old password and new password can not be same."));
        return;
    }
    if (m_confirmEdit->text() != m_newEdit->text()) {
        showError(tr("new password and confirm new password is not the same."));
        return;
    }
    if (!m_owner)
        return;
    const YVQWorkbench *wb = YVQWorkbench::instance();
    QMap<QString, QString> params;
    params.insert(QStringLiteral("loginName"),
                  wb ? wb->getAppSession(QStringLiteral("LOGIN_NAME")).toString() : QString());
    params.insert(QStringLiteral("passwordOld"), m_oldEdit->text());
    params.insert(QStringLiteral("password"), m_newEdit->text());
    // The fields keep their text after sending, since reply() takes the new password from
    // m_newEdit.
    m_owner->request(QLatin1String(kChangeKey), QStringLiteral("auth"), QLatin1String(kChangeKey), QString(),
                     params);
    qDebug("YVTIVChangePwd: YVTIVChangePwd_ChangePassword request has been sent.");
}

void YVTIVChangePwd::resetInput()
{
    m_oldEdit->clear();
    m_newEdit->clear();
    m_confirmEdit->clear();
}

// An answer to another request, or one without a reply object, is dropped without a message. After
// a refusal the fields stay filled, so the user can correct them and send again.
void YVTIVChangePwd::reply(const QString &name, YVQReply *reply)
{
    if (name != QLatin1String(kChangeKey) || !reply)
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        // Used where the answer carries no return object, so the box is handed a valid pointer
        // either way.
        YVQDtoRtn empty;
        YVQMessageBox::show(this, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        qWarning("YVTIVChangePwd: YVTIVChangePwd_ChangePassword rtnStatus is not successful.");
        return;
    }
    YVQMessageBox::show(this, tr("success"), tr("password changed successfully"),
                        tr("password changed successfully"), QMessageBox::Information, QMessageBox::Ok,
                        QMessageBox::Ok);
    // The lock screen compares with the new password; the session keeps only its hash.
    if (YVQWorkbench *wb = YVQWorkbench::instance()) {
        wb->setAppSession(QStringLiteral("LOGIN_PASSWORD"), YVQPasswordHash::hash(m_newEdit->text()));
        // A password the keyring remembers for this user is the new one from now on.
        const QString account = wb->getAppSession(QStringLiteral("LOGIN_NAME")).toString();
        // Copied because the callback may run after the owner has been closed below; for the same
        // reason the application, not this form, is its context. The password read back is not
        // used, the callback just writes the new one over it.
        const QString password = m_newEdit->text();
        YVQLoginKeyring::readPassword(
            account, QCoreApplication::instance(),
            [account, password](const QString &) { YVQLoginKeyring::writePassword(account, password); });
    }
    // The session already holds the new hash here, so a slot called directly may rely on it.
    emit changePwdSuccess();
    if (m_owner)
        m_owner->close();
}

void YVTIVChangePwd::cancel()
{
    if (m_owner)
        m_owner->close();
}

// Enter or Return submits the form like the OK button. Other keys are accepted as well, so a key
// that gets here does not travel on to the parent widget.
void YVTIVChangePwd::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::InsertParagraphSeparator))
        changePassword();
    event->accept();
}
