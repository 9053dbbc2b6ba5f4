/*
 * Passes commands between plug-ins through the lender's externalCall, with QObject pointers
 * wrapped in variants, so a borrower needs no link to the lender's classes. An object keeps one
 * lent pane: borrow() stores it, pane(), source() and follower() read it, and handBack() or the
 * destructor returns it. The static functions keep no state and only share the lookup of the
 * application and, for ask(), the building of the arguments.
 */
#include "YVQBorrow.h"

#include "YVQApp.h"
#include "YVQAppWinBase.h"
#include "YVQFollower.h"
#include "YVQSelectionSource.h"
#include "YVQSession.h"

#include "YVQMessageBox.h"

#include <QCoreApplication>
#include <QWidget>

YVQBorrow::YVQBorrow(const QString &appKey, const QString &newCommand, const QString &deleteCommand)
    : m_appKey(appKey)
    , m_newCommand(newCommand)
    , m_deleteCommand(deleteCommand)
{}

YVQBorrow::~YVQBorrow()
{
    handBack();
}

YVQApp *YVQBorrow::lender(const QString &appKey)
{
    YVQSession *workbench = YVQSession::instance();
    if (!workbench) {
        qWarning("YVQBorrow: could not get workbench");
        return nullptr;
    }
    YVQApp *app = workbench->findAppByKey(appKey);
    // The workbench has said once, at start-up, which lender a plug-in borrows from is missing.
    if (!app)
        qDebug("YVQBorrow: the application %s is not loaded", qPrintable(appKey));
    return app;
}

QVariantMap YVQBorrow::commandArgs(YVQAppWinBase *window, QWidget *parent, const QVariantMap &extra)
{
    QVariantMap arg = extra;
    // Inserted after the copy of extra, so the window and parent given here replace values of the
    // same keys in extra.
    arg.insert(QStringLiteral("parentWin"), QVariant::fromValue<QObject *>(window));
    arg.insert(QStringLiteral("pParentAppWin"), QVariant::fromValue<QObject *>(window));
    arg.insert(QStringLiteral("parent"), QVariant::fromValue<QObject *>(parent));
    return arg;
}

QWidget *YVQBorrow::borrow(YVQAppWinBase *window, QWidget *parent, const QVariantMap &extra)
{
    // Set even when nothing comes back; handBack() tests m_pane as well. m_pane holds a single
    // pane, so a former one is to be handed back before borrowing again.
    m_asked = true;
    YVQApp *app = lender(m_appKey);
    if (!app || !window || !parent)
        return nullptr;
    const QVariant answer = app->externalCall(m_newCommand, commandArgs(window, parent, extra));
    // An answer of another type counts as nothing lent. An object that is no QWidget goes back to
    // the lender just below, as m_pane could not hold it.
    QObject *object = answer.canConvert<QObject *>() ? answer.value<QObject *>() : nullptr;
    m_pane = qobject_cast<QWidget *>(object);
    if (object && !m_pane) {
        // Not a pane a window can hold: given back at once.
        app->externalCall(m_deleteCommand, QVariant::fromValue<QObject *>(object));
    }
    if (!m_pane)
        qWarning("YVQBorrow: %s lent nothing for %s", qPrintable(m_appKey), qPrintable(m_newCommand));
    return m_pane;
}

QWidget *YVQBorrow::pane() const
{
    return m_pane;
}

YVQSelectionSource *YVQBorrow::source() const
{
    return YVQSelectionSource::of(m_pane);
}

YVQFollower *YVQBorrow::follower() const
{
    // Null when there is no pane or when the pane is no YVQFollower.
    return qobject_cast<YVQFollower *>(m_pane.data());
}

void YVQBorrow::handBack()
{
    if (!m_asked)
        return;
    // Cleared before the lender is called, so a nested or second call returns at the test above.
    m_asked = false;
    // m_pane is a QPointer: a pane already destroyed, for example with its parent widget, reads as
    // null here and no Del command is sent for it.
    if (!m_pane)
        return;
    if (YVQApp *app = lender(m_appKey))
        app->externalCall(m_deleteCommand, QVariant::fromValue<QObject *>(m_pane.data()));
    m_pane = nullptr;
}

// Nothing is remembered here, so no destructor gives the object back; that is left to the caller.
QObject *YVQBorrow::ask(const QString &appKey, const QString &newCommand, YVQAppWinBase *window,
                        QWidget *parent, const QVariantMap &extra)
{
    YVQApp *app = lender(appKey);
    if (!app || !window || !parent)
        return nullptr;
    const QVariant answer = app->externalCall(newCommand, commandArgs(window, parent, extra));
    QObject *object = answer.canConvert<QObject *>() ? answer.value<QObject *>() : nullptr;
    if (!object)
        qWarning("YVQBorrow: %s lent nothing for %s", qPrintable(appKey), qPrintable(newCommand));
    return object;
}

bool YVQBorrow::openOrTell(QWidget *from, const QString &caption, const QString &appKey, const QString &function,
                           const QVariant &param)
{
    // The result tells only whether the plug-in is loaded, not whether its window opened.
    if (open(appKey, function, param))
        return true;
    tellNotInstalled(from, caption);
    return false;
}

void YVQBorrow::tellNotInstalled(QWidget *from, const QString &caption)
{
    QString name = caption;
    // Menu texts carry mnemonic marks, which a message would show literally: "&Crew" becomes
    // "Crew".
    name.remove(QLatin1Char('&'));
    YVQMessageBox::information(
        from, QCoreApplication::translate("YVQBorrow", "Not Installed"),
        QCoreApplication::translate("YVQBorrow", "\"%1\" cannot be opened: its module is not installed.").arg(name),
        QMessageBox::Ok);
}

bool YVQBorrow::open(const QString &appKey, const QString &function, const QVariant &param)
{
    YVQApp *app = lender(appKey);
    if (!app)
        return false;
    QVariantMap arg{{QStringLiteral("function"), function}};
    // An invalid param is left out of the map altogether, so the receiver sees no "param" key.
    if (param.isValid())
        arg.insert(QStringLiteral("param"), param);
    app->externalCall(QStringLiteral("YVQCORE_OpenAppWin"), arg);
    return true;
}
