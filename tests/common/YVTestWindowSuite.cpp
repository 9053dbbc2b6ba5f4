/*
 * Starts a client for a test program, logs in, and opens, clears and closes its main window.
 * startWindow() must succeed before window() is used, and stopWindow() ends what it started; m_win
 * is a QPointer, so it turns null when the window is deleted.
 */
#include "YVTestWindowSuite.h"

#include "YVTestPanes.h"

#include "YVQAppMainWin.h"
#include "YVQDialogSeam.h"
#include "YVQReply.h"

#include <QMetaType>

YVTestWindowSuite::YVTestWindowSuite(const QString &pluginFile, const QString &appKey,
                                     const QString &function, const QString &title)
    : m_env(pluginFile, appKey)
    , m_function(function)
    , m_title(title)
{}

YVTestWindowSuite::~YVTestWindowSuite() = default;

bool YVTestWindowSuite::startWindow()
{
    // Signal spies record replies only of a registered type.
    qRegisterMetaType<YVQReply *>();
    QString error;
    if (!m_env.start(&error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    // The window opens only after a successful login; with no function named, the login alone
    // decides.
    return m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()) &&
           (m_function.isEmpty() || window());
}

YVQAppMainWin *YVTestWindowSuite::window(const QString &function)
{
    m_win = m_env.openWindow<YVQAppMainWin>(function.isEmpty() ? m_function : function, m_title);
    return m_win;
}

void YVTestWindowSuite::stopWindow(const QStringList &others)
{
    // Windows close while the client still runs.
    m_env.closeWithChildren(m_title.isEmpty() ? others : QStringList{m_title} + others);
    m_env.stop();
}

void YVTestWindowSuite::resetDialogs()
{
    YVQDialogSeam::reset();
}

void YVTestWindowSuite::closeDialogs()
{
    YVTestPanes::closeChildren(m_win);
}
