/*
 * Publishes updates of the client: reads the files of a folder, stores them for download, signs
 * their names and checksums, and records the update in two tables. collectFiles() gathers names
 * and contents in memory; publish() takes such a list, makes its checks, fetches the signing key,
 * stores and hashes each file, signs, and only then writes the rows in one transaction. The key is
 * a PEM file beside the store, made when first asked for. Failures come back as false or an empty
 * value, with a sentence in `error` where the caller gave one.
 */
#include "StandinUpdates.h"

#include "StandinFiles.h"
#include "StandinStore.h"
#include "UpdateSignature.h"
#include "YVStandinSettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One row here for each update, and one in the table below for each of its files; the two are tied
// by the version.
const QString kChangeLog = QStringLiteral("sys_change_log");
const QString kChangeFile = QStringLiteral("sys_change_file");

// Returns false in every case, so a caller can set the sentence and leave in one statement;
// `error` may be null.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// The updater writes each file at its name below the installation root: nothing may lead out.
bool validInstallName(const QString &name)
{
    // On Windows a backslash separates folders and a colon follows a drive letter, so "..\x" and
    // "C:x" would get past the check of segments below.
    if (name.isEmpty() || name.startsWith('/') || name.contains('\\') || name.contains(':'))
        return false;
    const QStringList segments = name.split('/');
    // "bin/app.exe" passes; "a//b" and "bin/" each give an empty segment and are refused, as is
    // "bin/../../x".
    for (const QString &s : segments) {
        if (s.isEmpty() || s == QLatin1String(".") || s == QLatin1String(".."))
            return false;
    }
    return true;
}

} // namespace

QString StandinUpdates::signingKeyPath(const YVStandinSettings &settings)
{
    // The key lies in the folder of the store file, so moving the store elsewhere means taking the
    // key along, or a new one is made there.
    return QFileInfo(settings.storePath).absoluteDir().filePath(QStringLiteral("update-signing-key.pem"));
}

QByteArray StandinUpdates::signingKey(const YVStandinSettings &settings, QString *error)
{
    const QString path = signingKeyPath(settings);
    QFile existing(path);
    // A key file that exists is used or reported, never replaced: signatures of a new key would
    // not verify with the public key already handed out.
    if (existing.exists()) {
        QByteArray pem;
        if (existing.open(QIODevice::ReadOnly))
            pem = existing.read(64 * 1024);
        // Deriving the public half is the test of the key. A file that cannot be opened leaves
        // `pem` empty and ends here too.
        if (UpdateSignature::publicKey(pem).isEmpty()) {
            fail(error, QStringLiteral("the update signing key %1 is unusable").arg(path));
            return QByteArray();
        }
        return pem;
    }
    const QByteArray pem = UpdateSignature::generatePrivateKey();
    if (pem.isEmpty()) {
        fail(error, QStringLiteral("cannot make an update signing key"));
        return QByteArray();
    }
    // Only the owner may read it; it is written whole or not at all.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The order matters: permissions are narrowed before the key's bytes are written, and commit()
    // puts the file in place only after a full write. If a step fails, the path is left without a
    // half-written key that the next call would find unusable.
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(pem) != pem.size() || !file.commit()) {
        fail(error, QStringLiteral("cannot write the update signing key %1").arg(path));
        return QByteArray();
    }
    return pem;
}

QString StandinUpdates::publicKey(const YVStandinSettings &settings, QString *error)
{
    // Asking for the public key makes the key pair when there is none yet, so this call may write
    // to disk.
    const QByteArray pem = signingKey(settings, error);
    return pem.isEmpty() ? QString() : UpdateSignature::publicKey(pem);
}

namespace {

// Where an open file really is, as the system names it (not a name looked at earlier).
QString openedPath(int fd)
{
    // Linux keeps a link here for each open descriptor, leading to the file's present path.
    return QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
}

// Reads every regular file below the open folder `dirFd`. Each name is opened without following a
// link, and what was opened is judged itself: a regular file with no other link, inside the folder.
bool collectBelow(int dirFd, const QString &prefix, const QString &inside,
                  QList<QPair<QString, QByteArray>> *files, QString *error)
{
    // fdopendir() takes its descriptor over and closedir() closes it, so the listing works on a
    // duplicate; `dirFd` is still needed for openat() below and stays the caller's to close.
    const int listFd = ::dup(dirFd);
    DIR *dir = listFd < 0 ? nullptr : ::fdopendir(listFd);
    if (!dir) {
        if (listFd >= 0)
            ::close(listFd);
        return fail(error, QStringLiteral("cannot list %1").arg(prefix.isEmpty() ? inside : prefix));
    }
    QStringList names;
    while (const dirent *entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QLatin1String(".") && name != QLatin1String(".."))
            names.append(name);
    }
    ::closedir(dir);
    // Gives a fixed order of visiting, so the same folder reports the same first problem each
    // time.
    names.sort();
    for (const QString &name : qAsConst(names)) {
        const QString relative = prefix + name;
        // O_NOFOLLOW makes a link fail with ELOOP, which the refusal below tells apart. O_NONBLOCK
        // keeps the open from waiting on a named pipe without a writer; the pipe is then refused
        // by its type.
        const int fd = ::openat(dirFd, QFile::encodeName(name).constData(),
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return fail(
                error,
                errno == ELOOP
                    ? QStringLiteral("%1 is a symbolic link; only regular files are published").arg(relative)
                    : QStringLiteral("cannot open %1").arg(relative));
        struct stat info;
        // Type and place are asked of the descriptor, not the name, so swapping the name after the
        // open changes nothing.
        bool ok = ::fstat(fd, &info) == 0 && openedPath(fd).startsWith(inside);
        if (ok && S_ISDIR(info.st_mode)) {
            // The folder's name becomes the prefix: "a.dll" in "plugins" is collected as
            // "plugins/a.dll". On failure the inner call has already set the sentence.
            ok = collectBelow(fd, relative + QLatin1Char('/'), inside, files, error);
            ::close(fd);
            if (!ok)
                return false;
            continue;
        }
        if (!ok || !S_ISREG(info.st_mode)) {
            ::close(fd);
            return fail(error, QStringLiteral("%1 is not a regular file inside %2").arg(relative, inside));
        }
        // A second name of the same file may lie anywhere, so its content is not this folder's.
        if (info.st_nlink != 1) {
            ::close(fd);
            return fail(
                error,
                QStringLiteral("%1 has other links; only files with one name are published").arg(relative));
        }
        QFile file;
        // From here the QFile owns the descriptor and closes it when it goes out of scope, hence
        // no close() after the read.
        if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return fail(error, QStringLiteral("cannot read %1").arg(relative));
        files->append({relative, file.readAll()});
    }
    return true;
}

} // namespace

bool StandinUpdates::collectFiles(const QString &folder, QList<QPair<QString, QByteArray>> *files,
                                  QString *error)
{
    const int top =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (top < 0)
        return fail(error, QStringLiteral("%1 is not a folder").arg(folder));
    // The slash at the end keeps a neighbour out: without it, "/srv/newer/x" would count as inside
    // "/srv/new".
    const QString inside = openedPath(top) + QLatin1Char('/');
    // Collected apart, so a failure halfway leaves the caller's list as it was.
    QList<QPair<QString, QByteArray>> found;
    const bool ok = collectBelow(top, QString(), inside, &found, error);
    ::close(top);
    if (!ok)
        return false;
    // The walk sorts within each folder, which differs from the order of whole names: it gives
    // "a/x" before "a.txt", while here "a.txt" comes first, as "." sorts before "/".
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    files->append(found);
    return true;
}

bool StandinUpdates::publish(StandinServices &services, const QString &versionId, const QString &version,
                             const QList<File> &files, QString *error)
{
    StandinStore &store = *services.store;
    const StandinTable *log = store.table(kChangeLog);
    const StandinTable *list = store.table(kChangeFile);
    if (!log || !list)
        return fail(
            error,
            QStringLiteral("the update module (tables %1, %2) is not loaded").arg(kChangeLog, kChangeFile));
    if (versionId.trimmed().isEmpty() || version.trimmed().isEmpty())
        return fail(error, QStringLiteral("an update needs a version id and a version"));
    // A second entry of one version would make the updater fetch and install it twice.
    if (!store.selectOne(kChangeLog, QStringLiteral("versionId"), versionId).isEmpty() ||
        !store.selectOne(kChangeLog, QStringLiteral("version"), version).isEmpty())
        return fail(error, QStringLiteral("update %1 (%2) is published already").arg(version, versionId));
    // All names are checked before the first file is stored, so a bad one at the end of the list
    // leaves nothing behind.
    for (const File &f : files) {
        if (!validInstallName(f.name))
            return fail(error, QStringLiteral("update file name %1 leaves the installation").arg(f.name));
    }

    // Fetched before storing for the same reason; the first update published makes the key here.
    const QByteArray key = signingKey(*services.settings, error);
    if (key.isEmpty())
        return false;

    QList<QVariantMap> rows;
    QList<UpdateSignature::SignedFile> signedFiles;
    for (const File &f : files) {
        const QString stored = services.files->save(f.name, f.data);
        if (stored.isEmpty())
            return fail(error, QStringLiteral("update file %1 could not be stored").arg(f.name));
        QUrl url(services.baseUrl() + QStringLiteral("/files/"));
        // setPath() takes the name as plain text and toString() encodes it below, so a "#" or "?"
        // in it stays part of the path instead of starting a fragment or a query.
        url.setPath(url.path() + stored);
        const QString md5 =
            QString::fromLatin1(QCryptographicHash::hash(f.data, QCryptographicHash::Md5).toHex());
        const QString sha256 = UpdateSignature::sha256(f.data);
        // The signature and the row take the same name and checksums; a change to one has to be
        // made to the other.
        signedFiles.append({f.name, md5, sha256});
        rows.append({{"changeFileNo", store.nextKey(kChangeFile)},
                     {"version", version},
                     {"fileName", f.name},
                     {"newMD5", md5},
                     {"newSHA256", sha256},
                     {"downLoadPath", url.toString(QUrl::FullyEncoded)}});
    }
    const QString signature =
        UpdateSignature::sign(key, UpdateSignature::message(versionId, version, signedFiles));
    if (signature.isEmpty())
        return fail(error, QStringLiteral("update %1 could not be signed").arg(version));
    // The address asks for the file list by version alone, which is one more reason a version may
    // be published only once.
    QUrl profile(services.baseUrl() + QStringLiteral("/sys/YVUpdate_ChangeFileList"));
    profile.setQuery(QUrlQuery({{QStringLiteral("version"), version}}));

    store.transaction();
    bool saved = true;
    // After the first failed insert the rest are skipped, so lastError() below still tells of that
    // one. The log row comes last.
    for (const QVariantMap &row : rows)
        saved = saved && store.insert(kChangeFile, row);
    saved = saved && store.insert(kChangeLog, {{"changeLogNo", store.nextKey(kChangeLog)},
                                               {"versionId", versionId},
                                               {"version", version},
                                               {"updateProfile", profile.toString(QUrl::FullyEncoded)},
                                               {"signature", signature}});
    if (!saved) {
        // Read before the rollback, which may itself change the store's last error.
        const QString reason = store.lastError();
        store.rollback();
        return fail(error, QStringLiteral("update %1 not published: %2").arg(version, reason));
    }
    return store.commit() ||
           fail(error, QStringLiteral("update %1 not published: %2").arg(version, store.lastError()));
}
