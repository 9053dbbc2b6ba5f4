#ifndef UPDATETESTSERVER_H
#define UPDATETESTSERVER_H

#include "YVTestHttpServer.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What an update server publishes: versions, each with its files, their lists signed with a test
// key whose public half the tree's settings trust. Serves the version list at
// /update/changeLogList, a version's file list at /update/changeFileList/<version> and the files
// under /download/<version>/<n>/<base name>, in ranges when asked (tagged with the content's MD5).
class UpdateTestServer
{
public:
    struct File
    {
        QString fileName;
        QByteArray content;
        QString newMD5;           // empty: the content's own checksum
        QByteArray signedContent; // empty: the content; else the list gives (and signs) its checksums
        bool missing = false;     // the download answers 404
        bool held = false;        // the download waits for releaseHeld()
        // The download of the whole file breaks off after this many bytes (-1: never); asked for
        // the rest, as the server takes ranges, it sends that.
        int cutAfter = -1;
    };
    struct Version
    {
        QString versionId;
        QString version;
        QList<File> files;
        QByteArray fileListBody; // non-empty: sent in place of the file list
        enum Signing { Signed, Unsigned, OtherKey, BadSignature } signing = Signed;
        QString signedVersionId; // empty: the listed one; else the signature was made for this one
    };

    // The Base64 public key of the key this server signs with.
    static QString publicKey();

    bool start();
    QString changeLogUrl() const;

    void publish(const Version &version);
    // Sent in place of the version list when not empty.
    void setChangeLogBody(const QByteArray &body) { m_changeLogBody = body; }

    QList<YVTestRequest> requests() const { return m_server.requests(); }
    int heldCount() const { return m_server.heldCount(); }
    void releaseHeld() { m_server.releaseHeld(); }
    QStringList requestedPaths() const;

    static File file(const QString &fileName, const QByteArray &content);

private:
    YVTestReply answer(const YVTestRequest &request) const;
    QByteArray changeLogBody() const;
    QByteArray changeFileBody(const Version &version) const;
    QString downloadPath(const Version &version, int index) const;

    YVTestHttpServer m_server;
    QList<Version> m_versions;
    QByteArray m_changeLogBody;
};

#endif
