#ifndef STANDINTRANSFERS_H
#define STANDINTRANSFERS_H

#include "StandinHttp.h"
#include "YVStandinSettings.h"

#include <QHash>
#include <QString>

#include <memory>

// The uploads and downloads under way and what each user and address may have of them: uploads
// per user and the bytes a user keeps stored (his quota), downloads per user and per address, and
// the share of downloads without a session. Judged on the server's thread before a byte of a body
// is read or of a file sent; what the store knows of the stored files reaches it from the writer
// (setStoredBytes).
class StandinTransfers
{
public:
    explicit StandinTransfers(const YVStandinSettings &settings);

    // The bytes each user keeps in the file store, as the store last counted them.
    void setStoredBytes(const QHash<QString, qint64> &bytes) { m_stored = bytes; }

    // What an upload of the user may send (`policy` has the form limit and the user already): his
    // uploads under way and his quota, judged before its body is read.
    void limitUpload(qint64 length, const QString &user, StandinHttp::BodyPolicy *policy);

    // Whether another download of the user (empty: without a session) to the address may start.
    bool downloadsFull(const QString &user, const QString &peer) const;
    // Whether it is the share of downloads without a session that is full (the address's own when
    // `ownAddress`).
    bool anonymousFull(const QString &user, const QString &peer, bool ownAddress = false) const;
    // Counts a download that starts, until the hold returned goes.
    std::shared_ptr<void> startDownload(const QString &user, const QString &peer);

private:
    const YVStandinSettings &m_settings;
    QHash<QString, qint64> m_stored;
    // Shared with the holds of the requests, which may outlive a request's handling.
    struct Counts
    {
        QHash<QString, int> uploads;
        QHash<QString, qint64> uploadBytes;
        QHash<QString, int> downloadsByUser;
        QHash<QString, int> downloadsByAddress;
        QHash<QString, int> anonymousByAddress;
        int anonymous = 0;
    };
    std::shared_ptr<Counts> m_counts = std::make_shared<Counts>();
};

#endif
