/*
 * Records an update version in the store so that an updater can find and download it. The checks
 * on tables, ids and file names come first, then each file is saved to the file store and its row
 * built in memory. Only after that does one transaction write the file rows and, last, the log row
 * that announces the version.
 */
#include "StandinUpdates.h"

#include "StandinFiles.h"
#include "StandinStore.h"

#include <QCryptographicHash>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString kChangeLog = QStringLiteral("sys_change_log");
const QString kChangeFile = QStringLiteral("sys_change_file");

// Lets a caller refuse in a single return statement. The error pointer may be null, and the text
// is then dropped.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// The updater writes each file at its name below the installation root: nothing may lead out.
bool validInstallName(const QString &name)
{
    // A colon is refused because "C:/x" has no leading slash and yet is not relative on Windows,
    // where a backslash also separates folders.
    if (name.isEmpty() || name.startsWith('/') || name.contains('\\') || name.contains(':'))
        return false;
    const QStringList segments = name.split('/');
    for (const QString &s : segments) {
        // A doubled or trailing slash gives an empty segment, so "bin//a.dll" and "bin/" both
        // fail, as does "bin/../a.dll" through its middle segment.
        if (s.isEmpty() || s == QLatin1String(".") || s == QLatin1String(".."))
            return false;
    }
    return true;
}

} // namespace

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
    // All names are checked before the first save, so one bad name leaves nothing behind in the
    // file store.
    for (const File &f : files) {
        if (!validInstallName(f.name))
            return fail(error, QStringLiteral("update file name %1 leaves the installation").arg(f.name));
    }

    QList<QVariantMap> rows;
    for (const File &f : files) {
        const QString stored = services.files->save(f.name, f.data);
        if (stored.isEmpty())
            return fail(error, QStringLiteral("update file %1 could not be stored").arg(f.name));
        // setPath takes the stored path as decoded text: a "#" or "%" in it stays part of the path
        // and is percent-encoded below, instead of starting a fragment or an escape.
        QUrl url(services.baseUrl() + QStringLiteral("/files/"));
        url.setPath(url.path() + stored);
        rows.append({{"changeFileNo", store.nextKey(kChangeFile)},
                     {"version", version},
                     {"fileName", f.name},
                     {"newMD5",
                      QString::fromLatin1(QCryptographicHash::hash(f.data, QCryptographicHash::Md5).toHex())},
                     {"downLoadPath", url.toString(QUrl::FullyEncoded)}});
    }
    QUrl profile(services.baseUrl() + QStringLiteral("/sys/YVUpdate_ChangeFileList"));
    profile.setQuery(QUrlQuery({{QStringLiteral("version"), version}}));

    store.transaction();
    bool saved = true;
    // Once an insert fails the rest are skipped, so lastError still describes that first failure.
    for (const QVariantMap &row : rows)
        saved = saved && store.insert(kChangeFile, row);
    saved = saved && store.insert(kChangeLog, {{"changeLogNo", store.nextKey(kChangeLog)},
                                               {"versionId", versionId},
                                               {"version", version},
                                               {"updateProfile", profile.toString(QUrl::FullyEncoded)}});
    if (!saved) {
        // Read before the rollback, so that the rollback cannot replace the reason.
        const QString reason = store.lastError();
        store.rollback();
        return fail(error, QStringLiteral("update %1 not published: %2").arg(version, reason));
    }
    return store.commit() ||
           fail(error, QStringLiteral("update %1 not published: %2").arg(version, store.lastError()));
}
