/*
 * Borrows a widget from another application on the workbench and returns it, both through string
 * commands. borrow() puts the window and the parent into the arguments of the call and keeps the
 * answer in a guarded pointer; handBack() sends that pointer with the delete command. The
 * destructor calls handBack() as well, so an explicit return is optional.
 */
#include "YVWosBorrow.h"

#include "YVQApp.h"
#include "YVQAppWinBase.h"
#include "YVQWorkbench.h"

#include "YVQWidget.h"

namespace {
YVQApp *lender(const QString &appKey)
{
    YVQWorkbench *workbench = YVQWorkbench::instance();
    if (!workbench) {
        qWarning("YVWosBorrow: could not get workbench");
        return nullptr;
    }
    YVQApp *app = workbench->findAppByKey(appKey);
    if (!app)
        qWarning("YVWosBorrow: could not find the application %s", qPrintable(appKey));
    return app;
}
} // namespace

YVWosBorrow::YVWosBorrow(const QString &appKey, const QString &newCommand, const QString &deleteCommand)
    : m_appKey(appKey)
    , m_newCommand(newCommand)
    , m_deleteCommand(deleteCommand)
{
}

YVWosBorrow::~YVWosBorrow()
{
    handBack();
}

YVQWidget *YVWosBorrow::borrow(YVQAppWinBase *window, QWidget *parent, const QVariantMap &extra)
{
    m_asked = true;
    YVQApp *app = lender(m_appKey);
    if (!app || !window || !parent)
        return nullptr;
    QVariantMap arg = extra;
    // These inserts come after the copy of extra, so they replace a caller's value under the same
    // key.
    arg.insert(QStringLiteral("parentWin"), QVariant::fromValue<QObject *>(window));
    arg.insert(QStringLiteral("pParentAppWin"), QVariant::fromValue<QObject *>(window));
    arg.insert(QStringLiteral("parent"), QVariant::fromValue<QObject *>(parent));
    const QVariant answer = app->externalCall(m_newCommand, arg);
    QObject *object = answer.canConvert<QObject *>() ? answer.value<QObject *>() : nullptr;
    m_pane = qobject_cast<YVQWidget *>(object);
    if (object && !m_pane) {
        // Not a pane this window can hold: give it back at once.
        app->externalCall(m_deleteCommand, QVariant::fromValue<QObject *>(object));
    }
    return m_pane;
}

YVQWidget *YVWosBorrow::pane() const
{
    return m_pane;
}

void YVWosBorrow::handBack()
{
    if (!m_asked)
        return;
    // Cleared before the lender is called, so the destructor's call after an explicit return ends
    // at once.
    m_asked = false;
    YVQApp *app = lender(m_appKey);
    // The QPointer is null once the pane has been destroyed, for instance with its parent, and
    // then nothing is sent.
    if (app && m_pane)
        app->externalCall(m_deleteCommand, QVariant::fromValue<QObject *>(m_pane.data()));
    m_pane = nullptr;
}
