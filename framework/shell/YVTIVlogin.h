#ifndef YVTIVLOGIN_H
#define YVTIVLOGIN_H

#include "YVQWidget.h"

#include <QPalette>
#include <QPointer>

class QCheckBox;
class QGridLayout;
class QKeyEvent;
class YVChangePwdWin;
class YVQAppMainWin;
class YVQComboBox;
class YVQLabel;
class YVQLineEdit;
class YVQPushButton;
class YVQReply;

// The login form: user name, password, "Remember Password", language, Login and Reset. By its
// mode the login button logs in (0), unlocks the lock screen (1, after every successful log-in)
// or logs in again after the server dropped the session (2). A successful log-in fills the
// application session; its password is kept there only as a salted hash, for the lock screen.
// A remembered password lives in the keyring, never in the login settings file.
class YVTIVlogin : public YVQWidget
{
    Q_OBJECT
public:
    enum Mode { LoginMode = 0, UnlockMode = 1, ReloginMode = 2 };

    YVTIVlogin(YVQAppMainWin *owner, QWidget *parent);
    ~YVTIVlogin() override;

    int loginMode() const;
    void setReloginMode();
    YVQComboBox *languageBox() const;

    // What follows a successful log-in reply (also used to log in without a server in tests).
    void completeLogin();
    // What follows a password that matched on the lock screen.
    void completeUnlock();

signals:
    void loginSuccess();
    void unlockSuccess();
    void receivedUserInfo();
    void showLanguageSignal(const QString &language);

public slots:
    void userLogin();
    void resetLogin();
    void reply(const QString &name, YVQReply *reply);

protected slots:
    // A slot as well, so that a peer may hand the form a key by name.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi();
    void readSettings();
    QString keyringAccount() const;
    void sendRequest(const QString &name, const QString &listKey, const QMap<QString, QString> &params);
    void userInfoArrived(YVQReply *reply);
    void loginLogArrived(YVQReply *reply);

    QString m_companyNo;
    QString m_shipNo;
    QString m_shipName;
    QString m_finishConfig;
    YVQAppMainWin *m_owner = nullptr;
    QGridLayout *m_layout = nullptr;
    YVQLineEdit *m_userEdit = nullptr;
    YVQLineEdit *m_passwordEdit = nullptr;
    YVQPushButton *m_loginButton = nullptr;
    YVQPushButton *m_resetButton = nullptr;
    YVQLabel *m_languageLabel = nullptr;
    YVQComboBox *m_languageBox = nullptr;
    QCheckBox *m_rememberBox = nullptr;
    QPalette m_palette;
    int m_mode = LoginMode;
    // The installation's language (an index of the box): the hidden box always shows it.
    int m_installedLanguage = 1;
    QPointer<YVChangePwdWin> m_changePwdWin;
};

#endif
