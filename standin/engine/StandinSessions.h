#ifndef STANDINSESSIONS_H
#define STANDINSESSIONS_H

#include "StandinTypes.h"

#include <QHash>
#include <QMutex>

// Logged-in sessions, keyed by the random value of the session cookie. A session expires when it
// has not been used for the lifetime; a newer log-in of the same user supersedes it. The server's
// thread and its workers use them at once.
class StandinSessions
{
public:
    enum State { Live, Missing, Expired, Superseded };

    static QByteArray cookieName() { return QByteArrayLiteral("YVSESSION"); }

    void setLifetime(qint64 seconds) { m_lifetime = seconds; }
    void setSingleLogin(bool single) { m_singleLogin = single; }

    QByteArray open(StandinSession session, qint64 now);
    State touch(const QByteArray &id, qint64 now, StandinSession *out);
    void close(const QByteArray &id);
    // Ends every session of the user (locked or deleted).
    void closeUser(const QString &userNo);
    // Live without being used: for judging a request before its body is read.
    bool isLive(const QByteArray &id, qint64 now) const;
    // The user of a live session, without using it (and his language, `chinese`); empty when there
    // is none.
    QString liveUser(const QByteArray &id, qint64 now, bool *chinese = nullptr) const;

private:
    mutable QMutex m_mutex;
    QHash<QByteArray, StandinSession> m_sessions;
    qint64 m_lifetime = 1800;
    bool m_singleLogin = true;
};

#endif
