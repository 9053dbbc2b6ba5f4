/*
 * Admits uploads and downloads against counters that rise when a transfer starts and fall when the
 * hold given out for it is destroyed. The deleter of each hold shares the counters, so a hold may
 * outlive this object. downloadsFull() only reads them and startDownload() counts without judging,
 * so the limits hold only where the first is asked before the second.
 */
#include "StandinTransfers.h"

StandinTransfers::StandinTransfers(const YVStandinSettings &settings)
    : m_settings(settings)
{}

void StandinTransfers::limitUpload(qint64 length, const QString &user, StandinHttp::BodyPolicy *policy)
{
    if (m_counts->uploads.value(user) >= m_settings.uploadsPerUser) {
        policy->refuse = 429;
        policy->reason = QStringLiteral("Too many uploads at once; send this one when another has finished.");
        return;
    }
    // The quota counts what the user stored and what his uploads under way may still store.
    const qint64 left =
        m_settings.uploadQuotaPerUser - m_stored.value(user) - m_counts->uploadBytes.value(user);
    // With a quota of 100, 70 stored and 20 under way, 10 are left, so a body limit of 50 shrinks
    // to 10; an overdrawn quota gives 0.
    policy->limit = qMax<qint64>(0, qMin(m_settings.uploadBodyLimit, left));
    // Nothing is counted for a refused length. The quota is named only when the body limit alone
    // would have let it pass.
    if (length > policy->limit) {
        if (length <= m_settings.uploadBodyLimit)
            policy->reason = QStringLiteral("The upload quota is used up.");
        return;
    }
    ++m_counts->uploads[user];
    m_counts->uploadBytes[user] += length;
    const std::shared_ptr<Counts> counts = m_counts;
    // The char carries nothing; its deleter gives back exactly the length counted above.
    policy->hold = std::shared_ptr<void>(new char(0), [counts, user, length](void *p) {
        delete static_cast<char *>(p);
        if (--counts->uploads[user] <= 0)
            counts->uploads.remove(user);
        if ((counts->uploadBytes[user] -= length) <= 0)
            counts->uploadBytes.remove(user);
    });
}

bool StandinTransfers::anonymousFull(const QString &user, const QString &peer, bool ownAddress) const
{
    // The anonymous share never limits a user with a session.
    if (!user.isEmpty())
        return false;
    const bool own = m_counts->anonymousByAddress.value(peer) >= m_settings.anonymousDownloadsPerAddress;
    return ownAddress ? own : own || m_counts->anonymous >= m_settings.anonymousDownloads;
}

bool StandinTransfers::downloadsFull(const QString &user, const QString &peer) const
{
    return (!user.isEmpty() && m_counts->downloadsByUser.value(user) >= m_settings.downloadsPerUser) ||
           anonymousFull(user, peer) ||
           m_counts->downloadsByAddress.value(peer) >= m_settings.downloadsPerAddress;
}

std::shared_ptr<void> StandinTransfers::startDownload(const QString &user, const QString &peer)
{
    const std::shared_ptr<Counts> counts = m_counts;
    ++counts->downloadsByAddress[peer];
    if (!user.isEmpty()) {
        ++counts->downloadsByUser[user];
    } else {
        ++counts->anonymousByAddress[peer];
        ++counts->anonymous;
    }
    return std::shared_ptr<void>(new char(0), [counts, user, peer](void *p) {
        delete static_cast<char *>(p);
        if (--counts->downloadsByAddress[peer] <= 0)
            counts->downloadsByAddress.remove(peer);
        if (!user.isEmpty() && --counts->downloadsByUser[user] <= 0)
            counts->downloadsByUser.remove(user);
        if (user.isEmpty()) {
            --counts->anonymous;
            if (--counts->anonymousByAddress[peer] <= 0)
                counts->anonymousByAddress.remove(peer);
        }
    });
}
