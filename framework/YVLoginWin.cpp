/*
 * Keeps the window's current role in one mode value, which decides whether a finished log-in
 * resends requests and whether closing the window announces the program's exit.
 */
#include "YVLoginWin.h"

#include "YVQDataEngine.h"

#include <QCloseEvent>

YVLoginWin::YVLoginWin(QWidget *parent)
    : YVQAppMainWin(parent)
{
    setName(tr("Login"));
    QWidget::resize(420, 300);
}

YVLoginWin::~YVLoginWin() = default;

void YVLoginWin::showCentered()
{
    centerOnDesktop(this);
    show();
}

void YVLoginWin::disableLanguageChoice()
{
    m_languageChoice = false;
}

bool YVLoginWin::languageChoiceEnabled() const
{
    return m_languageChoice;
}

void YVLoginWin::setReloginMode()
{
    m_mode = ReloginMode;
}

int YVLoginWin::loginMode() const
{
    return m_mode;
}

void YVLoginWin::completeLogin()
{
    // Read before the signal, since a slot may call setReloginMode() and change the member.
    const int mode = m_mode;
    emit loginSuccess();
    if (mode == ReloginMode)
        YVQDataEngine::getYVQDataEngine()->resendAll();
    m_mode = UnlockMode;
}

void YVLoginWin::completeUnlock()
{
    emit unlockSuccess();
}

void YVLoginWin::closeEvent(QCloseEvent *event)
{
    event->accept();
    // A close in the first log-in role is accepted without emitting exitApp().
    if (m_mode != LoginMode)
        emit exitApp();
}
