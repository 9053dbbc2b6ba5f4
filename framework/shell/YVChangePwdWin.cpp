/*
 * Wraps the password form in a small fixed-size window that blocks the rest of the application
 * while open.
 */
#include "YVChangePwdWin.h"
#include "YVQAction.h"

#include "YVQWorkbench.h"
#include "YVTIVChangePwd.h"

#include <QIcon>

// Create it with new: closing deletes the object, so it must not live on the stack.
YVChangePwdWin::YVChangePwdWin(QWidget *parent)
    : YVQAppMainWin(parent)
{
    setWindowModality(Qt::ApplicationModal);
    // Nobody keeps the window once it is shut.
    setAttribute(Qt::WA_DeleteOnClose);
    m_form = new YVTIVChangePwd(this, this);
    addAppWidget(tr("Change User Password"), YVQAppMainWinRightTop, m_form);
    setWindowFlags(windowFlags() | Qt::WindowCloseButtonHint);
    setFixedSize(380, 120);
    setWindowIcon(
        YVQAction::installedIcon(QStringLiteral("sys_icon.png")));
}

YVChangePwdWin::~YVChangePwdWin() = default;

void YVChangePwdWin::showCentered()
{
    centerOnDesktop(this);
    show();
}

YVTIVChangePwd *YVChangePwdWin::form() const
{
    return m_form;
}
