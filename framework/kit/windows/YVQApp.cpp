/*
 * Keeps the application's started state in step with its list of main windows and reports windows
 * and state changes to the session, if a workbench was given. addWindow() ties a main window's end
 * to delWindow() and forgetWindow(), and the latter announces the application closed when the last
 * entry goes.
 */
#include "YVQApp.h"
#include "YVQAppWinBase.h"
#include "YVQSession.h"

YVQApp::YVQApp(QObject *parent)
    : QObject(parent)
{}

YVQApp::YVQApp(QObject *parent, YVQWorkbench *workbench)
    : QObject(parent)
    , m_workbench(workbench)
{}

YVQApp::~YVQApp() = default;

YVQWorkbench *YVQApp::workbench() const
{
    return m_workbench;
}

void YVQApp::setKey(const QString &key)
{
    m_key = key;
}

QString YVQApp::key() const
{
    return m_key;
}

void YVQApp::setVersion(const QString &version)
{
    m_version = version;
}

QString YVQApp::version() const
{
    return m_version;
}

bool YVQApp::isStarted() const
{
    return m_started;
}

bool YVQApp::addWindow(YVQAppWinBase *window)
{
    if (!window)
        return true;
    window->setApp(this);
    if (YVQSession *session = m_workbench ? YVQSession::instance() : nullptr)
        session->notifyAppWinOpened(window);
    if (window->type() != YVQAppWinBase::MainWinType)
        return true;

    m_windows.prepend(window);
    connect(window, &YVQAppWinBase::winDestroyed, this, &YVQApp::delWindow, Qt::UniqueConnection);
    // A window deleted without closing (its parent went first) must not stay in the list.
    // By then the object is only a QObject, so it is matched as one.
    connect(window, &QObject::destroyed, this, [this](QObject *object) { forgetWindow(object); });
    // Only the step from no window to one is a start: a second window makes the size 2 and sends
    // no further notice.
    if (m_windows.size() == 1) {
        m_started = true;
        if (YVQSession *session = m_workbench ? YVQSession::instance() : nullptr)
            session->notifyAppStarted(this);
    }
    return true;
}

YVQAppWinBase *YVQApp::findWindowByName(const QString &name) const
{
    // New windows are put at the front, so the first match is the latest; the cast gives null for
    // a pointer already cleared.
    for (const QPointer<QObject> &o : m_windows) {
        YVQAppWinBase *w = qobject_cast<YVQAppWinBase *>(o.data());
        if (w && w->name() == name)
            return w;
    }
    return nullptr;
}

bool YVQApp::createMenus(QMenuBar *)
{
    return true;
}

QVariant YVQApp::externalCall(const QString &, const QVariant &)
{
    return 0;
}

void YVQApp::otherAppStarted(YVQApp *) {}

void YVQApp::otherAppClosed(YVQApp *) {}

void YVQApp::otherAppWinOpened(YVQAppWinBase *) {}

void YVQApp::otherAppWinClosed(YVQAppWinBase *) {}

void YVQApp::delWindow(YVQAppWinBase *window)
{
    if (!window)
        return;
    if (YVQSession *session = m_workbench ? YVQSession::instance() : nullptr)
        session->notifyAppWinClosed(window);
    if (window->type() != YVQAppWinBase::MainWinType)
        return;
    // The deferred delete emits destroyed later; with the connections cut, that no longer reaches
    // forgetWindow().
    disconnect(window, nullptr, this, nullptr);
    forgetWindow(window);
    window->deleteLater();
}

void YVQApp::forgetWindow(const QObject *window)
{
    const bool had = !m_windows.isEmpty();
    // Qt clears a QPointer before it emits destroyed, so isNull() catches a deleted window and the
    // comparison one handed over by delWindow().
    m_windows.removeIf([window](const QPointer<QObject> &w) { return w.isNull() || w == window; });
    if (had && m_windows.isEmpty() && m_started) {
        // The flag falls before the notice, so a listener asking isStarted() already gets false.
        m_started = false;
        if (YVQSession *session = m_workbench ? YVQSession::instance() : nullptr)
            session->notifyAppClosed(this);
    }
}
