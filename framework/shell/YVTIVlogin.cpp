/*
 * Shows the log-in form and serves three modes: first log-in, log-in anew, and unlocking. One
 * button and the Enter key serve them all, with userLogin() choosing by m_mode. A log-in goes to
 * the server through the owner, whose requestEnd signal brings the answer to reply();
 * completeLogin() then fills the session, saves the settings and asks for the user's data and the
 * log-in log. After that the form is in unlock mode and compares the typed password with the hash
 * in the session, without asking the server.
 */
#include "YVTIVlogin.h"

#include "AuthUserLoginInfo.h"
#include "YVChangePwdWin.h"
#include "YVQAppMainWin.h"
#include "YVQClock.h"
#include "YVQLoginKeyring.h"
#include "YVQLoginSettings.h"
#include "YVQPasswordHash.h"
#include "YVQReply.h"
#include "YVQStartupTrace.h"
#include "YVQWorkbench.h"

#include "YVQComboBox.h"
#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQMessageBox.h"
#include "YVQPushButton.h"

#include <YVQDataEngine.h>
#include <YVQDtoRtn.h>
#include <YVQInstallRoot.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPixmap>
#include <QSpacerItem>

namespace {
const char *const kLoginKey = "YVTIVlogin_Login";
const char *const kUserInfoKey = "YVTIVlogin_GetUserLoginInfo";
const char *const kLoginLogKey = "YVTIVlogin_GetAuthLoginLog";

QSpacerItem *hSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}
} // namespace

YVTIVlogin::YVTIVlogin(YVQAppMainWin *owner, QWidget *parent)
    : YVQWidget(parent)
    , m_owner(owner)
{
    resize(600, 400);
    // The picture of the installation's set, wherever the program was started from.
    const QPixmap background(YVQInstallRoot::filePath(QStringLiteral("res/images/login.png")));
    // The brush is set for the active and the inactive group, so the picture stays when the window
    // loses focus. A child widget paints it only with auto fill on.
    m_palette = palette();
    m_palette.setBrush(QPalette::Active, QPalette::Window, QBrush(background));
    m_palette.setBrush(QPalette::Inactive, QPalette::Window, QBrush(background));
    setPalette(m_palette);
    setAutoFillBackground(true);

    buildUi();
    readSettings();

    connect(m_loginButton, &QPushButton::clicked, this, &YVTIVlogin::userLogin);
    connect(m_resetButton, &QPushButton::clicked, this, &YVTIVlogin::resetLogin);
    if (m_owner)
        connect(m_owner, &YVQAppWinBase::requestEnd, this, &YVTIVlogin::reply);
}

YVTIVlogin::~YVTIVlogin() = default;

void YVTIVlogin::buildUi()
{
    m_layout = new QGridLayout(this);
    m_layout->setSpacing(6);
    m_layout->setContentsMargins(11, 11, 11, 11);
    m_layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 3);
    m_layout->addItem(hSpacer(), 1, 0);
    m_layout->addItem(hSpacer(), 1, 1);
    m_layout->addItem(hSpacer(), 1, 7);

    m_userEdit = new YVQLineEdit(this);
    m_userEdit->setObjectName(QStringLiteral("userNameEdit"));
    m_passwordEdit = new YVQLineEdit(this);
    m_passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_layout->addWidget(new YVQLabel(tr("User Name"), this), 1, 2);
    m_layout->addWidget(m_userEdit, 1, 3);
    m_layout->addWidget(new YVQLabel(tr("Password"), this), 2, 2);
    m_layout->addWidget(m_passwordEdit, 2, 3);

    m_languageLabel = new YVQLabel(tr("Language"), this);
    m_languageBox = new YVQComboBox(this);
    m_languageBox->setObjectName(QStringLiteral("languageBox"));
    // The order of the items matters: completeLogin() takes index 0 for Chinese and 1 for English,
    // and m_installedLanguage is set as an index directly. Though hidden, the box is where the
    // language to save and to signal is read from.
    m_languageBox->addItem(QCoreApplication::translate("Chinese", "中文"));
    m_languageBox->addItem(QCoreApplication::translate("English", "English"));
    m_languageLabel->hide();
    m_languageBox->hide();
    m_layout->addWidget(m_languageLabel, 3, 2);
    m_layout->addWidget(m_languageBox, 3, 3);

    m_rememberBox = new QCheckBox(tr("Remember Password"), this);
    m_rememberBox->setObjectName(QStringLiteral("rememberBox"));
    m_layout->addWidget(m_rememberBox, 4, 3);

    auto *buttons = new QHBoxLayout;
    m_loginButton = new YVQPushButton(this);
    m_loginButton->setObjectName(QStringLiteral("loginButton"));
    m_loginButton->setText(tr("Login"));
    m_loginButton->setDefault(true);
    m_resetButton = new YVQPushButton(this);
    m_resetButton->setObjectName(QStringLiteral("resetButton"));
    m_resetButton->setText(tr("Reset"));
    buttons->addWidget(m_loginButton);
    buttons->addWidget(m_resetButton);
    m_layout->addLayout(buttons, 5, 3);
}

void YVTIVlogin::readSettings()
{
    YVQLoginSettings::Login login;
    if (YVQLoginSettings::readLogin(&login)) {
        m_userEdit->setText(login.userName);
        m_rememberBox->setChecked(login.rememberPassword);
    }
    // The language is the installation's, English where it names none; the user cannot see the
    // box, so nothing here may choose another.
    m_installedLanguage = YVQLoginSettings::installationLanguage();
    m_languageBox->setCurrentIndex(m_installedLanguage);
    YVQLoginSettings::Installation installation;
    // This has to come before keyringAccount(), which puts the company number into the account.
    // While m_finishConfig is empty, userLogin() refuses to log in.
    if (YVQLoginSettings::readInstallation(&installation)) {
        m_companyNo = installation.companyNo;
        m_shipNo = installation.shipNo;
        m_shipName = installation.shipName;
        m_finishConfig = installation.finishConfig;
    }
    if (!m_rememberBox->isChecked())
        return;
    // The remembered password comes from the keyring, unless the user has typed one meanwhile.
    const QString account = keyringAccount();
    // The answer may come when the form has moved on. It is filled in only while the form waits
    // for a first log-in and the name still gives the same account: asked for "01-anna", it is
    // dropped once the name reads "bob".
    YVQLoginKeyring::readPassword(account, this, [this, account](const QString &password) {
        if (m_mode == LoginMode && m_passwordEdit->text().isEmpty() && keyringAccount() == account)
            m_passwordEdit->setText(password);
    });
}

// Names the keyring entry: company "01" and user " anna " give "01-anna", the form in which
// userLogin() sends the name too. A name of blanks gives an empty account, not a bare "01-".
// Reading, storing and removing go through here, so they meet the same entry.
QString YVTIVlogin::keyringAccount() const
{
    const QString user = m_userEdit->text().trimmed();
    return user.isEmpty() ? QString() : m_companyNo + QLatin1Char('-') + user;
}

int YVTIVlogin::loginMode() const
{
    return m_mode;
}

// The next log-in goes to the server again instead of being compared with the session's hash. Once
// it succeeds, completeLogin() emits no language signal, has the data engine resend, and returns
// the form to unlock mode.
void YVTIVlogin::setReloginMode()
{
    m_mode = ReloginMode;
}

YVQComboBox *YVTIVlogin::languageBox() const
{
    return m_languageBox;
}

void YVTIVlogin::sendRequest(const QString &name, const QString &listKey,
                             const QMap<QString, QString> &params)
{
    if (m_owner)
        m_owner->request(name, QStringLiteral("auth"), name, listKey, params);
    qDebug("YVTIVlogin_Login: %s request has been sent.", qUtf8Printable(name));
}

// Unlocking is decided here, against the hash that completeLogin() or a password change left in
// the session; the log-in modes leave it to the server. The unlock branch comes first, so a
// missing configuration does not keep a user from unlocking.
void YVTIVlogin::userLogin()
{
    if (m_mode == UnlockMode) {
        const YVQWorkbench *wb = YVQWorkbench::instance();
        const QString stored =
            wb ? wb->getAppSession(QStringLiteral("LOGIN_PASSWORD")).toString() : QString();
        if (YVQPasswordHash::verify(m_passwordEdit->text(), stored)) {
            completeUnlock();
        } else {
            YVQMessageBox::show(this, tr("Error"), tr("password error."),
                                tr("The password is not the same as you logged in."), QMessageBox::Warning,
                                QMessageBox::Ok, QMessageBox::Ok);
        }
        return;
    }
    if (m_mode != LoginMode && m_mode != ReloginMode)
        return;
    if (m_finishConfig.isEmpty()) {
        YVQMessageBox::show(
            m_owner, tr("Message"), tr("Please complete the initial configuration of the system"),
            tr("Please complete the initial configuration of the system,  or you can not login"),
            QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    YVQStartupTrace::mark("log-in asked");
    // The password goes as typed: blanks may be part of it.
    QMap<QString, QString> params;
    params.insert(QStringLiteral("j_username"),
                  m_companyNo + QLatin1Char('-') + m_userEdit->text().trimmed());
    params.insert(QStringLiteral("j_password"), m_passwordEdit->text());
    sendRequest(QLatin1String(kLoginKey), QString(), params);
}

// Only the form is cleared: the saved settings and the keyring stay as they are until the next
// successful log-in. The language returns to the installation's, not to the first item.
void YVTIVlogin::resetLogin()
{
    m_userEdit->clear();
    m_passwordEdit->clear();
    m_languageBox->setCurrentIndex(m_installedLanguage);
    m_rememberBox->setChecked(false);
}

// The owner's signal can report other requests, so other names are passed over. A missing reply
// counts as a failure, and a failure changes neither the mode nor the fields, so the user can try
// again.
void YVTIVlogin::reply(const QString &name, YVQReply *reply)
{
    if (name != QLatin1String(kLoginKey) && name != QLatin1String(kUserInfoKey) &&
        name != QLatin1String(kLoginLogKey))
        return;
    if (!reply || reply->rtnStatus() != YVQReplySuccess) {
        YVQDtoRtn empty;
        YVQMessageBox::show(this, reply && reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning,
                            QMessageBox::Ok, QMessageBox::Ok);
        qWarning("YVTIVlogin: %s rtnStatus is not successful.", qUtf8Printable(name));
        return;
    }
    if (name == QLatin1String(kLoginKey)) {
        YVQStartupTrace::mark("log-in answered");
        completeLogin();
    } else if (name == QLatin1String(kUserInfoKey)) {
        userInfoArrived(reply);
    } else {
        loginLogArrived(reply);
    }
}

void YVTIVlogin::completeLogin()
{
    // Copied first because the password field is cleared and the mode changed further down, while
    // the keyring still needs the text and the later branches the old mode.
    const int mode = m_mode;
    const QString userName = m_userEdit->text();
    const QString password = m_passwordEdit->text();
    YVQWorkbench *wb = YVQWorkbench::instance();
    if (wb) {
        // The name as typed, until userInfoArrived() replaces it with the one the server reports.
        wb->setAppSession(QStringLiteral("LOGIN_NAME"), userName);
        wb->setAppSession(QStringLiteral("LOGIN_PASSWORD"), YVQPasswordHash::hash(password));
        if (!m_shipNo.isEmpty()) {
            wb->setShipNo(m_shipNo, true);
            wb->setShipName(m_shipName);
        }
    }
    // From here on the form belongs to this user: unlocking or logging in anew asks for the
    // password alone, which has to be typed again.
    m_userEdit->setEnabled(false);
    m_languageBox->setEnabled(false);
    m_passwordEdit->clear();
    m_resetButton->hide();

    YVQLoginSettings::Login login;
    login.userName = userName;
    login.rememberPassword = m_rememberBox->isChecked();
    login.language = m_languageBox->currentIndex() == 1 ? 1 : 0;
    YVQLoginSettings::writeLogin(login);
    // The password itself goes to the keyring, not into the settings written above. With the box
    // unticked, an entry kept from an earlier log-in is to go.
    if (login.rememberPassword)
        YVQLoginKeyring::writePassword(keyringAccount(), password, this, [this](bool stored) {
            // Ticked but not kept: the user would otherwise expect it filled in next time.
            if (!stored)
                YVQMessageBox::information(
                    this, tr("Remember Password"),
                    tr("No keyring is available to keep the password: only the user name is remembered."),
                    QMessageBox::Ok);
        });
    else
        YVQLoginKeyring::removePassword(keyringAccount());

    // The session has the name and the hash by now, but not yet this log-in's employee, company
    // and department: they come with the user data requested below, and receivedUserInfo reports
    // that answer.
    emit loginSuccess();
    if (mode == LoginMode) {
        if (m_languageBox->currentIndex() == 0)
            emit showLanguageSignal(QStringLiteral("chn"));
        else if (m_languageBox->currentIndex() == 1)
            emit showLanguageSignal(QStringLiteral("eng"));
    }
    sendRequest(QLatin1String(kUserInfoKey), QStringLiteral("authUserLoginInfoList"),
                QMap<QString, QString>());
    QMap<QString, QString> logParams;
    logParams.insert(QStringLiteral("loginName"), m_companyNo + QLatin1Char('-') + userName);
    sendRequest(QLatin1String(kLoginLogKey), QStringLiteral("authLoginLogList"), logParams);
    if (mode == ReloginMode)
        YVQDataEngine::getYVQDataEngine()->resendAll();
    // Set last: from now on the button and the Enter key unlock.
    m_mode = UnlockMode;
}

void YVTIVlogin::completeUnlock()
{
    m_passwordEdit->clear();
    emit unlockSuccess();
}

void YVTIVlogin::userInfoArrived(YVQReply *reply)
{
    // The server's time comes with the user: from now on every date of the client is the server's.
    const QVariantList rows = reply->bodyData().toList();
    if (!rows.isEmpty()) {
        const QVariantMap user = rows.first().toMap();
        YVQClock::setServerTime(user.value(QStringLiteral("serverTime")).toString(),
                                user.value(QStringLiteral("serverZone")).toString());
    }
    AuthUserLoginInfo info;
    YVQWorkbench *wb = YVQWorkbench::instance();
    // The password hash stays as it is. The signal below is emitted even without a workbench or
    // when the record cannot be parsed, so its slots cannot take these values for granted.
    if (wb && info.parse(reply->bodyData(), 0)) {
        wb->setAppSession(QStringLiteral("LOGIN_NAME"), info.getLoginName());
        wb->setAppSession(QStringLiteral("EMPLOYEE_NO"), info.getEmpNo());
        wb->setAppSession(QStringLiteral("EMPLOYEE_NAME"), info.getEmpName());
        wb->setAppSession(QStringLiteral("COMPANY_NO"), info.getCompanyNo());
        wb->setAppSession(QStringLiteral("COMPANY_NAME"), info.getCompanyName());
        wb->setAppSession(QStringLiteral("DEPART_NO"), info.getStdNo());
        wb->setAppSession(QStringLiteral("DEPART_NAME"), info.getStdName());
        wb->setAppSession(QStringLiteral("LOGIN_TIME"), info.getLoginTime());
        wb->setAppSession(QStringLiteral("LOGIN_IP"), info.getLoginIp());
    }
    emit receivedUserInfo();
}

// The count is compared as text: "1" is taken for the user's first log-in, while with "0" or "2"
// nothing is asked.
void YVTIVlogin::loginLogArrived(YVQReply *reply)
{
    if (reply->recordCnt() != QLatin1String("1"))
        return;
    const int answer = YVQMessageBox::question(
        this, tr("Confirm"),
        tr("You login on the system at first,so you'd better \nchange your password.Do you change it now?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;
    m_changePwdWin = new YVChangePwdWin;
    m_changePwdWin->setName(tr("Change User Password"));
    m_changePwdWin->showCentered();
}

// Enter or Return does what the button does in the present mode; other keys are accepted too and
// stop here.
void YVTIVlogin::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::InsertParagraphSeparator))
        userLogin();
    event->accept();
}
