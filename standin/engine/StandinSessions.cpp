/*
 * Keeps the log-ins in memory and decides whether a session id still counts. An entry is stored
 * under a random id, each touch renews its time of last use, and the other checks read it without
 * renewing. All access to the table here goes through one mutex, and the caller supplies the time,
 * in seconds.
 */
#include "StandinSessions.h"

#include <openssl/rand.h>

QByteArray StandinSessions::open(StandinSession session, qint64 now)
{
    QMutexLocker lock(&m_mutex);
    unsigned char raw[24];
    // An empty id tells the caller that no random bytes were to be had; nothing is stored then.
    if (RAND_bytes(raw, sizeof raw) != 1)
        return {};
    session.id = QByteArray(reinterpret_cast<const char *>(raw), sizeof raw)
                     .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    session.lastUse = now;
    session.superseded = false;

    // Forget sessions that are long gone, and mark the user's other sessions as superseded.
    for (auto it = m_sessions.begin(); it != m_sessions.end();) {
        // Expired entries stay for a while so that touch can answer Expired and not Missing: with
        // a lifetime of 1800 they go after 7200 seconds unused.
        if (now - it->lastUse > 2 * m_lifetime + 3600) {
            it = m_sessions.erase(it);
            continue;
        }
        if (m_singleLogin && it->userNo == session.userNo)
            it->superseded = true;
        ++it;
    }
    m_sessions.insert(session.id, session);
    return session.id;
}

StandinSessions::State StandinSessions::touch(const QByteArray &id, qint64 now, StandinSession *out)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_sessions.find(id);
    if (id.isEmpty() || it == m_sessions.end())
        return Missing;
    // Tested before the age, so a superseded session is reported as such even when it has also
    // expired.
    if (it->superseded)
        return Superseded;
    if (now - it->lastUse > m_lifetime) {
        m_sessions.erase(it);
        return Expired;
    }
    it->lastUse = now;
    if (out)
        *out = *it;
    return Live;
}

void StandinSessions::close(const QByteArray &id)
{
    QMutexLocker lock(&m_mutex);
    m_sessions.remove(id);
}

bool StandinSessions::isLive(const QByteArray &id, qint64 now) const
{
    QMutexLocker lock(&m_mutex);
    auto it = m_sessions.constFind(id);
    return !id.isEmpty() && it != m_sessions.constEnd() && !it->superseded && now - it->lastUse <= m_lifetime;
}

QString StandinSessions::liveUser(const QByteArray &id, qint64 now, bool *chinese) const
{
    if (!isLive(id, now))
        return QString();
    // Locked only after isLive has returned, as that takes the same mutex, which is not recursive.
    QMutexLocker lock(&m_mutex);
    const StandinSession session = m_sessions.value(id);
    if (chinese)
        *chinese = session.chinese;
    return session.userNo;
}

void StandinSessions::closeUser(const QString &userNo)
{
    QMutexLocker lock(&m_mutex);
    for (auto it = m_sessions.begin(); it != m_sessions.end();) {
        if (it->userNo == userNo)
            it = m_sessions.erase(it);
        else
            ++it;
    }
}
