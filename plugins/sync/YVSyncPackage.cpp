/*
 * Holds the file rules shared by the synchronisation windows: building a local file name from a
 * ship name, checking the server's path before a download, and copying or removing the downloaded
 * file. The functions keep no state. A caller checks isDownloaded before it copies, as copy does
 * not test where its source lies; discard makes that check itself.
 */
#include "YVSyncPackage.h"

#include <YVQDataEngine.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

QString YVSyncPackage::fileFilter()
{
    return QCoreApplication::translate("YVSyncPackage", "Synchronisation packages (*.zip)");
}

QString YVSyncPackage::shipFileName(const QString &shipName)
{
    QString name;
    for (const QChar c : shipName) {
        // What no file name on either platform may hold.
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            continue;
        name.append(c);
    }
    // "A..B" becomes "AB" and "A...B" becomes "A.B". A name made up of removed characters ends up
    // empty, and the file name is then just the date and ".zip".
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QString());
    return name;
}

QString YVSyncPackage::fileName(const QString &shipName, const QDate &date)
{
    return shipFileName(shipName) + date.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".zip");
}

QString YVSyncPackage::downloadSuffix(const QString &serverPath)
{
    if (serverPath.isEmpty() || serverPath.startsWith(QLatin1Char('/')) ||
        serverPath.contains(QLatin1Char('\\')))
        return QString();
    // Split before encoding, since encoding the whole path would turn its slashes into "%2F":
    // "sync/ship 1.zip" becomes "sync/ship%201.zip". A doubled or trailing slash yields an empty
    // segment and is refused.
    QStringList parts = serverPath.split(QLatin1Char('/'));
    for (QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return QString();
        for (const QChar c : std::as_const(part)) {
            if (c.category() == QChar::Other_Control)
                return QString();
        }
        part = QString::fromLatin1(QUrl::toPercentEncoding(part));
    }
    return parts.join(QLatin1Char('/'));
}

bool YVSyncPackage::isDownloaded(const QString &localPath)
{
    if (localPath.isEmpty())
        return false;
    const QFileInfo file(localPath);
    const QString folder = QDir(YVQDataEngine::downloadFolder()).canonicalPath();
    // Canonical paths resolve links and ".." on both sides. The file must lie directly in the
    // folder; one in a subfolder does not count.
    return file.isFile() && !folder.isEmpty() && file.canonicalPath() == folder;
}

YVSyncPackage::CopyResult YVSyncPackage::copy(const QString &downloaded, const QString &target, bool replace)
{
    if (!replace && QFileInfo::exists(target))
        return TargetExists;
    QFile source(downloaded);
    if (!source.open(QIODevice::ReadOnly))
        return CopyFailed;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return CopyFailed;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        // An empty chunk before the end means a read error. After cancelWriting, commit() returns
        // false, so breaking out of the loop is enough to report CopyFailed.
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            break;
        }
    }
    return out.commit() ? Copied : CopyFailed;
}

void YVSyncPackage::discard(const QString &downloaded, const char *who)
{
    if (!isDownloaded(downloaded))
        return;
    if (!QFile::remove(downloaded))
        qWarning("%s::downPath dir remove fail", who);
}
