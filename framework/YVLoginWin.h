#ifndef YVLOGINWIN_H
#define YVLOGINWIN_H

#include "YVQAppMainWin.h"

// The login window in its three roles: log-in (mode 0), lock screen (mode 1, after every
// successful log-in) and log-in again after the server dropped the session (mode 2).
class YVQTCORE_EXPORT YVLoginWin : public YVQAppMainWin
{
    Q_OBJECT
public:
    enum Mode { LoginMode = 0, UnlockMode = 1, ReloginMode = 2 };

    explicit YVLoginWin(QWidget *parent = nullptr);
    ~YVLoginWin() override;

    void showCentered();
    void disableLanguageChoice();
    bool languageChoiceEnabled() const;
    void setReloginMode();
    int loginMode() const;

public slots:
    // What follows a successful log-in reply: tells the workbench, sends the requests that met
    // the expired session again (mode 2), and turns the window into the lock screen.
    void completeLogin();
    // What follows a successful unlock.
    void completeUnlock();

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
    int m_mode = LoginMode;
    bool m_languageChoice = true;
};

#endif
