#ifndef YVTESTSTOCKMETA_H
#define YVTESTSTOCKMETA_H

#include "YVTestEnv.h"
#include "YVTestPanes.h"

#include "YVQApp.h"
#include "YVQAppWinBase.h"

#include <QVariantMap>
#include <QWidget>

// What the spare-parts and materials meta tests bring up beside their windows for the scan to meet:
// the picker the plug-in lends other plug-ins, and the send-sheet wizard, which is no child window
// of its send-sheet window.
namespace YVTestStockMeta {

// The picker of the class that the lend command makes, lent into the window of the title and shown
// as a borrower shows it; the one lent before when there is one. Null when none could be lent.
inline QWidget *lentPicker(YVTestEnv &env, const QString &borrower, const char *command, const char *picker)
{
    QWidget *window = env.window(borrower);
    if (QWidget *lent = YVTestPanes::find(window, picker))
        return lent;
    if (!window)
        return nullptr;
    const QVariantMap arg{{QStringLiteral("pParentAppWin"), QVariant::fromValue<QObject *>(window)},
                          {QStringLiteral("parent"), QVariant::fromValue<QObject *>(window)}};
    auto *lent =
        qobject_cast<QWidget *>(env.app()->externalCall(QLatin1String(command), arg).value<QObject *>());
    if (lent)
        lent->show();
    return lent;
}

// The send-sheet wizard of the department 100, opened once from the list of the window of the title.
inline bool wizardOpen(YVTestEnv &env, const QString &title, const char *list, const char *wizard)
{
    QWidget *window = env.window(title);
    if (YVTestPanes::find(window, wizard))
        return true;
    QObject *sheets = YVTestPanes::find(window, list);
    return sheets &&
           QMetaObject::invokeMethod(sheets, "changeByKey", Q_ARG(QString, QStringLiteral("100")),
                                     Q_ARG(QString, QStringLiteral("1")),
                                     Q_ARG(QString, QStringLiteral("Technical")),
                                     Q_ARG(QString, QStringLiteral("1"))) &&
           QMetaObject::invokeMethod(sheets, "openNewSenSheet") && YVTestPanes::find(window, wizard);
}

} // namespace YVTestStockMeta

#endif
