#ifndef YVLOGINWIN_H
#define YVLOGINWIN_H

#include "YVQAppMainWin.h"

class QTranslator;
class YVTIVlogin;

// The login window in its three roles: log-in (mode 0), lock screen (mode 1, after every
// successful log-in) and log-in again after the server dropped the session (mode 2). Its one
// pane is the login form; the window installs the login-time translations of the language last
// chosen and passes the form's signals on.
class YVQTCORE_EXPORT YVLoginWin : public YVQAppMainWin
{
    Q_OBJECT
public:
    // Removes the translators the window installed for the log-in itself (the framework's and the
    // data engine's set of the language in the login settings).
    void removeTranslations();
    enum Mode { LoginMode = 0, UnlockMode = 1, ReloginMode = 2 };

    explicit YVLoginWin(QWidget *parent = nullptr);
    ~YVLoginWin() override;

    void showCentered();
    void disableLanguageChoice();
    bool languageChoiceEnabled() const;
    void setReloginMode();
    int loginMode() const;
    YVTIVlogin *form() const;

public slots:
    // What follows a successful log-in reply, as if the server had accepted the form's input:
    // the session is filled, the workbench told, held requests sent again (mode 2), and the
    // window becomes the lock screen.
    void completeLogin();
    // What follows a successful unlock.
    void completeUnlock();

    void notifyLogin();
    void notifyUnlock();
    void notifyReceivedUserInfo();
    void notifySetLanguage(const QString &language);

signals:
    void loginSuccess();
    void unlockSuccess();
    void exitApp();
    void receivedUserInfo();
    void showLanguageSignal(const QString &language);

protected:
    // Closing the lock screen or the re-login prompt ends the program.
    void closeEvent(QCloseEvent *event) override;

private:
    void installTranslations();

    YVTIVlogin *m_form = nullptr;
    QString m_language;
    QTranslator *m_coreTranslator = nullptr;
    QTranslator *m_engineTranslator = nullptr;
    // Qt's own texts (standard buttons) in Chinese.
    QTranslator *m_qtTranslator = nullptr;
};

#endif
