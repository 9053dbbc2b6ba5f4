/*
 * Stores, reads and removes one password per account in the desktop keyring, in a table of this
 * process, or nowhere. Each of the three operations turns away an empty account, then branches on
 * the current store; only the keyring branch creates a job, which reports through its finished
 * signal. The table's answers are posted to the event loop, so callers get a late callback from
 * either store. The chosen store and the table are static state shared by all callers.
 */
#include "YVQLoginKeyring.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace {

const char *const kService = "YorvanTiv";

YVQLoginKeyring::Backend &currentBackend()
{
    // The environment is read once; the reference returned lets setBackend() overwrite the result.
    // The value is trimmed and lowercased, so " Memory " selects the memory store, while an unset
    // or unknown value selects the system keyring.
    static YVQLoginKeyring::Backend backend = [] {
        const QByteArray choice = qgetenv("YV_KEYRING").trimmed().toLower();
        if (choice == "none")
            return YVQLoginKeyring::NoKeyring;
        if (choice == "memory")
            return YVQLoginKeyring::MemoryKeyring;
        return YVQLoginKeyring::SystemKeyring;
    }();
    return backend;
}

QHash<QString, QString> &memoryStore()
{
    static QHash<QString, QString> store;
    return store;
}

template<typename Job> Job *newJob(const QString &account)
{
    Job *job = new Job(QLatin1String(kService));
    // Never the library's clear-text fallback file: without a keyring nothing is kept.
    job->setInsecureFallback(false);
    // The job deletes itself after it has finished, so callers start it and keep no pointer to it.
    job->setAutoDelete(true);
    job->setKey(account);
    return job;
}

} // namespace

YVQLoginKeyring::Backend YVQLoginKeyring::backend()
{
    return currentBackend();
}

void YVQLoginKeyring::setBackend(Backend backend)
{
    currentBackend() = backend;
    // Passwords held in memory are dropped on leaving that store, so a later switch back starts
    // empty.
    if (backend != MemoryKeyring)
        memoryStore().clear();
}

void YVQLoginKeyring::readPassword(const QString &account, QObject *context,
                                   const std::function<void(const QString &)> &done)
{
    if (account.isEmpty() || !context)
        return;
    QPointer<QObject> guard(context);
    switch (currentBackend()) {
    case NoKeyring:
        return;
    case MemoryKeyring: {
        // An unknown account ends without a callback, which keeps it apart from a stored empty
        // password.
        if (!memoryStore().contains(account))
            return;
        const QString password = memoryStore().value(account);
        // The delay of 0 runs done from the event loop, after readPassword() has returned; tying
        // the timer to context cancels the call when context dies.
        QTimer::singleShot(0, context, [guard, done, password] {
            if (guard)
                done(password);
        });
        return;
    }
    case SystemKeyring:
        break;
    }
    auto *job = newJob<QKeychain::ReadPasswordJob>(account);
    QObject::connect(job, &QKeychain::Job::finished, context, [guard, done](QKeychain::Job *finished) {
        if (!guard)
            return;
        if (finished->error() != QKeychain::NoError) {
            qDebug("YVQLoginKeyring: no password read (%s).", qUtf8Printable(finished->errorString()));
            return;
        }
        done(static_cast<QKeychain::ReadPasswordJob *>(finished)->textData());
    });
    job->start();
}

void YVQLoginKeyring::writePassword(const QString &account, const QString &password, QObject *context,
                                    const std::function<void(bool)> &stored)
{
    if (account.isEmpty())
        return;
    // A null context makes guard null, so stored is then not called even if one was given.
    QPointer<QObject> guard(context);
    auto tell = [guard, stored](bool ok) {
        if (guard && stored)
            stored(ok);
    };
    switch (currentBackend()) {
    case NoKeyring:
        if (context)
            QTimer::singleShot(0, context, [tell] { tell(false); });
        return;
    case MemoryKeyring:
        memoryStore().insert(account, password);
        if (context)
            QTimer::singleShot(0, context, [tell] { tell(true); });
        return;
    case SystemKeyring:
        break;
    }
    auto *job = newJob<QKeychain::WritePasswordJob>(account);
    job->setTextData(password);
    // Connected without a context object, unlike the read, so a failure is still logged after the
    // context has gone; tell checks guard before it calls back.
    QObject::connect(job, &QKeychain::Job::finished, [tell](QKeychain::Job *finished) {
        const bool ok = finished->error() == QKeychain::NoError;
        if (!ok)
            qWarning("YVQLoginKeyring: the password could not be remembered (%s).",
                     qUtf8Printable(finished->errorString()));
        tell(ok);
    });
    job->start();
}

void YVQLoginKeyring::removePassword(const QString &account)
{
    if (account.isEmpty())
        return;
    switch (currentBackend()) {
    case NoKeyring:
        return;
    case MemoryKeyring:
        memoryStore().remove(account);
        return;
    case SystemKeyring:
        break;
    }
    newJob<QKeychain::DeletePasswordJob>(account)->start();
}
