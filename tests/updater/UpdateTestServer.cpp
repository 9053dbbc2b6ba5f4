/*
 * Plays the update server in the tests, building its answers from the published versions at the
 * moment they are asked for. start() hands requests to answer(), which picks the version list, a
 * version's file list or a file by its path; the first list carries the URL of the second, and
 * that one the download URLs. The file list and the signature take their checksums from the same
 * fields, so a test can make them disagree with the bytes sent by filling those fields before
 * publish(), which stores a copy.
 */
#include "UpdateTestServer.h"

#include "UpdateSignature.h"
#include "UpdateTestTree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

// The count travels as a string: a list of two entries gives "recordCount":"2".
QByteArray envelope(const QString &key, const QJsonArray &list)
{
    QJsonObject rtn{{"status", "success"},
                    {"errorCode", ""},
                    {"message", ""},
                    {"recordCount", QString::number(list.size())}};
    return QJsonDocument(QJsonObject{{"rtn", rtn}, {key, list}}).toJson(QJsonDocument::Compact);
}

const QByteArray &signingKey()
{
    // Made on first use and kept for the whole process, so publicKey() and the signatures made
    // here belong together whichever is asked for first, and several servers in one program share
    // the key.
    static const QByteArray key = UpdateSignature::generatePrivateKey();
    return key;
}

QString signatureOf(const UpdateTestServer::Version &version)
{
    QList<UpdateSignature::SignedFile> files;
    for (const UpdateTestServer::File &f : version.files) {
        // changeFileBody() makes the same choice, while answer() still sends content: list and
        // signature agree, and only the downloaded bytes differ.
        const QByteArray content = f.signedContent.isEmpty() ? f.content : f.signedContent;
        files.append(
            {f.fileName, f.newMD5.isEmpty() ? md5Hex(content) : f.newMD5, UpdateSignature::sha256(content)});
    }
    const QString versionId = version.signedVersionId.isEmpty() ? version.versionId : version.signedVersionId;
    QByteArray message = UpdateSignature::message(versionId, version.version, files);
    switch (version.signing) {
    case UpdateTestServer::Version::Unsigned:
        return QString();
    case UpdateTestServer::Version::OtherKey:
        // A new key for each call, so the signature is well formed but does not match publicKey().
        return UpdateSignature::sign(UpdateSignature::generatePrivateKey(), message);
    case UpdateTestServer::Version::BadSignature:
        // With the extra space the right key signs a message other than the one the lists
        // describe.
        message.append(' ');
        break;
    case UpdateTestServer::Version::Signed:
        break;
    }
    return UpdateSignature::sign(signingKey(), message);
}

} // namespace

QString UpdateTestServer::publicKey()
{
    return UpdateSignature::publicKey(signingKey());
}

bool UpdateTestServer::start()
{
    // The handler keeps this pointer, so the object must stay where it is for as long as m_server
    // may answer.
    m_server.setHandler([this](const YVTestRequest &request) { return answer(request); });
    return m_server.start();
}

QString UpdateTestServer::changeLogUrl() const
{
    return m_server.urlString(QStringLiteral("/update/changeLogList"));
}

void UpdateTestServer::publish(const Version &version)
{
    m_versions.append(version);
}

QStringList UpdateTestServer::requestedPaths() const
{
    QStringList paths;
    // Paths stay as they were sent, not percent-decoded as in answer(), for example "GET
    // /update/changeLogList".
    for (const YVTestRequest &request : m_server.requests())
        paths.append(QString::fromUtf8(request.method + ' ' + request.path));
    return paths;
}

UpdateTestServer::File UpdateTestServer::file(const QString &fileName, const QByteArray &content)
{
    File f;
    f.fileName = fileName;
    f.content = content;
    return f;
}

QString UpdateTestServer::downloadPath(const Version &version, int index) const
{
    const QString fileName = version.files.at(index).fileName;
    // For "lib/libYVCore.so" as file 0 of version 1.8 the path is /download/1.8/0/libYVCore.so.
    // The index keeps files of the same base name in different folders apart; a name without a
    // slash gives -1 + 1 = 0 and stays whole.
    const QString base = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    return QStringLiteral("/download/%1/%2/%3").arg(version.version).arg(index).arg(base);
}

QByteArray UpdateTestServer::changeLogBody() const
{
    // The override goes out as it is, without envelope or signature, so it need not even be JSON.
    if (!m_changeLogBody.isEmpty())
        return m_changeLogBody;
    QJsonArray list;
    for (const Version &version : m_versions) {
        QJsonObject entry{{"versionId", version.versionId},
                          {"version", version.version},
                          {"updateProfile",
                           m_server.urlString(QStringLiteral("/update/changeFileList/") + version.version)},
                          {"updateDate", "2026-12-01 00:00:00"}};
        const QString signature = signatureOf(version);
        // An unsigned version has no "signature" member at all, rather than an empty one.
        if (!signature.isEmpty())
            entry.insert(QStringLiteral("signature"), signature);
        list.append(entry);
    }
    return envelope(QStringLiteral("changeLogList"), list);
}

QByteArray UpdateTestServer::changeFileBody(const Version &version) const
{
    if (!version.fileListBody.isEmpty())
        return version.fileListBody;
    QJsonArray list;
    for (int i = 0; i < version.files.size(); ++i) {
        const File &f = version.files.at(i);
        const QByteArray content = f.signedContent.isEmpty() ? f.content : f.signedContent;
        list.append(QJsonObject{{"fileName", f.fileName},
                                {"oldMD5", ""},
                                {"newMD5", f.newMD5.isEmpty() ? md5Hex(content) : f.newMD5},
                                {"newSHA256", UpdateSignature::sha256(content)},
                                {"downLoadPath", m_server.urlString(downloadPath(version, i))}});
    }
    return envelope(QStringLiteral("changeFileList"), list);
}

YVTestReply UpdateTestServer::answer(const YVTestRequest &request) const
{
    const QString path = QUrl::fromPercentEncoding(request.path);
    if (path == QLatin1String("/update/changeLogList"))
        return YVTestReply::json(changeLogBody());
    // Versions are tried in the order they were published, so of two with the same version string
    // the first one answers.
    for (const Version &version : m_versions) {
        if (path == QStringLiteral("/update/changeFileList/") + version.version)
            return YVTestReply::json(changeFileBody(version));
        for (int i = 0; i < version.files.size(); ++i) {
            if (path != downloadPath(version, i))
                continue;
            YVTestReply reply;
            if (version.files.at(i).missing) {
                reply.status = 404;
                reply.body = "not here";
            } else {
                const File &file = version.files.at(i);
                // The tag comes from the bytes really sent, not from signedContent, and its quotes
                // are part of what If-Range must repeat.
                const QByteArray tag = '"' + md5Hex(file.content).toLatin1() + '"';
                const QByteArray range = request.header("Range");
                // Reads an open-ended range: "bytes=4-" has 8 characters, so mid(6, 1) gives "4".
                // The value is used only once the checks below hold.
                const qint64 first = range.mid(6, range.size() - 7).toLongLong();
                reply.headers = {
                    {"Content-Type", "application/octet-stream"}, {"Accept-Ranges", "bytes"}, {"ETag", tag}};
                // A range counts only with the matching tag; otherwise the whole file is sent from
                // its start. With 10 bytes of content and first = 4, the header says "bytes
                // 4-9/10" and the body holds the last 6 bytes.
                if (range.startsWith("bytes=") && request.header("If-Range") == tag) {
                    reply.status = 206;
                    reply.headers.append({"Content-Range", "bytes " + QByteArray::number(first) + '-' +
                                                               QByteArray::number(file.content.size() - 1) +
                                                               '/' +
                                                               QByteArray::number(file.content.size())});
                    reply.body = file.content.mid(first);
                } else {
                    reply.body = file.content;
                    reply.cutAfter = file.cutAfter;
                }
                reply.hold = file.held;
            }
            return reply;
        }
    }
    YVTestReply notFound;
    notFound.status = 404;
    return notFound;
}
