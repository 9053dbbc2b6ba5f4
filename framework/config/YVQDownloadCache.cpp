/*
 * Maps server paths to files already saved in a folder, through an ini index kept in that folder.
 * localFile() looks in the index first and falls back on the path's base name; remember() writes
 * the entry that later lookups find. Both turn away a path without a usable base name.
 */
#include "YVQDownloadCache.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace {
// Index keys: the percent-encoded server path, so a path's slashes make no settings groups.
QString indexKey(const QString &serverPath)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(serverPath));
}
} // namespace

YVQDownloadCache::YVQDownloadCache(const QString &folder, const QString &indexName)
    : m_folder(folder)
    , m_indexName(indexName)
{}

QString YVQDownloadCache::indexPath() const
{
    return m_folder + QStringLiteral("/.") + m_indexName + QStringLiteral(".ini");
}

QString YVQDownloadCache::baseName(const QString &serverPath)
{
    QString name = serverPath;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Without a slash lastIndexOf() gives -1 and the whole text is kept; "a\b/c.jpg" gives
    // "c.jpg".
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1).trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

QString YVQDownloadCache::urlSuffix(const QString &serverPath)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(serverPath, "/"));
}

QString YVQDownloadCache::localFile(const QString &serverPath) const
{
    const QString name = baseName(serverPath);
    if (name.isEmpty())
        return QString();
    QSettings index(indexPath(), QSettings::IniFormat);
    const QString known = index.value(indexKey(serverPath)).toString();
    // An entry whose file is gone from the folder falls through to the name check.
    if (!known.isEmpty()) {
        const QString path = QDir(m_folder).filePath(known);
        if (QFileInfo(path).isFile())
            return path;
    }
    // A file of that name fetched for another path is that path's file, not this one's.
    const QString plain = QDir(m_folder).filePath(name);
    if (!QFileInfo(plain).isFile())
        return QString();
    const QStringList keys = index.allKeys();
    // With "2/a.jpg" indexed as "a.jpg", an unindexed "1/a.jpg" gets an empty result here and must
    // be fetched.
    for (const QString &key : keys) {
        if (key != indexKey(serverPath) && index.value(key).toString() == name)
            return QString();
    }
    return plain;
}

void YVQDownloadCache::remember(const QString &serverPath, const QString &localFile)
{
    const QFileInfo file(localFile);
    if (baseName(serverPath).isEmpty() || !file.isFile())
        return;
    QSettings index(indexPath(), QSettings::IniFormat);
    // Only the name is stored, and localFile() resolves it against m_folder, so the file must lie
    // in that folder to be found.
    index.setValue(indexKey(serverPath), file.fileName());
}
