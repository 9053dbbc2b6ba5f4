#ifndef SYNCTESTSUPPORT_H
#define SYNCTESTSUPPORT_H

#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppWinBase.h"
#include "YVQMainWindow.h"
#include "YVQWorkbench.h"

#include "YVQDialogSeam.h"

#include "YVStandinServer.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QPointer>
#include <QTest>
#include <algorithm>

// What the synchronisation tests share: the installation's side, the dialogs the plug-in opens
// over the main window, what the message boxes said, and the ship's log in the store.
namespace SyncTest {

// As the login reads it from the installation's ship settings.
inline void setInstallation(bool onBoard, const QString &shipNo, const QString &shipName)
{
    YVQWorkbench::instance()->setShipNo(shipNo, onBoard);
    YVQWorkbench::instance()->setShipName(shipName);
}

inline QList<YVQAppWinBase *> dialogs(const char *className)
{
    QList<YVQAppWinBase *> found;
    for (YVQAppWinBase *w : YVQWorkbench::instance()->mainWin()->findChildren<YVQAppWinBase *>()) {
        if (w->inherits(className) && w->isVisible())
            found.append(w);
    }
    return found;
}

// Opens the function's window; the new dialog of that class.
inline YVQAppWinBase *open(YVQApp *app, const QString &function, const char *className)
{
    const QList<YVQAppWinBase *> before = dialogs(className);
    app->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                      QVariantMap{{QStringLiteral("function"), function}});
    for (YVQAppWinBase *w : dialogs(className)) {
        if (!before.contains(w))
            return w;
    }
    return nullptr;
}

// Closes the dialog and waits until it has gone.
inline bool closeAndWait(QPointer<YVQAppWinBase> dialog)
{
    if (dialog)
        dialog->close();
    return QTest::qWaitFor([&dialog] { return dialog.isNull(); }, YVTestWaitMs);
}

inline bool shown(const QString &text)
{
    const QList<YVQShownDialog> all = YVQDialogSeam::shown();
    return std::any_of(all.cbegin(), all.cend(), [&text](const YVQShownDialog &s) { return s.text == text; });
}

inline bool shownContaining(const QString &part)
{
    const QList<YVQShownDialog> all = YVQDialogSeam::shown();
    return std::any_of(all.cbegin(), all.cend(),
                       [&part](const YVQShownDialog &s) { return s.text.contains(part); });
}

// The smallest zip archive there is: an empty one.
inline QByteArray emptyZip()
{
    return QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
}

inline bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ship's log entries in the store, by log number.
inline QList<QVariantMap> logOf(const YVStandinServer *server, const QString &shipNo)
{
    QList<QVariantMap> entries;
    for (const QVariantMap &entry : server->records(QStringLiteral("sync_log"))) {
        if (entry.value(QStringLiteral("shipNo")).toString() == shipNo)
            entries.append(entry);
    }
    std::sort(entries.begin(), entries.end(), [](const QVariantMap &a, const QVariantMap &b) {
        return a.value(QStringLiteral("logNo")).toString().toLongLong() <
               b.value(QStringLiteral("logNo")).toString().toLongLong();
    });
    return entries;
}

inline QList<QVariantMap> packagesOf(const YVStandinServer *server, const QString &shipNo)
{
    QList<QVariantMap> rows;
    for (const QVariantMap &row : server->records(QStringLiteral("sync_package"))) {
        if (row.value(QStringLiteral("shipNo")).toString() == shipNo)
            rows.append(row);
    }
    return rows;
}

// The zip files the data engine left in its download folder.
inline QStringList downloadsLeft(const QString &root)
{
    return QDir(root + QStringLiteral("/data/tmp")).entryList({QStringLiteral("*.zip")}, QDir::Files);
}

} // namespace SyncTest

#endif
