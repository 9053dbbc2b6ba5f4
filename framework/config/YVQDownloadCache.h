#ifndef YVQDOWNLOADCACHE_H
#define YVQDOWNLOADCACHE_H

#include "yvqtcore_global.h"

#include <QString>

// Which server files are already in the download folder, so each is fetched once. The file saved
// for a server path is remembered in an index beside the files, keyed by the whole path (two
// paths of one base name are two files); a file of the path's base name that no other path claims
// counts as that path's file. A path whose base name is unusable (empty, "." or "..") has no local
// file and is never fetched.
class YVQTCORE_EXPORT YVQDownloadCache
{
public:
    // indexName: the index file in the folder, one per kind of file ("photos", say).
    YVQDownloadCache(const QString &folder, const QString &indexName);

    // The text after the server path's last "/" or "\", empty when that is no usable file name.
    static QString baseName(const QString &serverPath);
    // The server path as a download address's suffix: each character that is not plain in a URL
    // path percent-encoded, the slashes kept.
    static QString urlSuffix(const QString &serverPath);
    // The local file of the server path, empty when it must be fetched.
    QString localFile(const QString &serverPath) const;
    // A fetch of the server path was saved as the local file.
    void remember(const QString &serverPath, const QString &localFile);

private:
    QString indexPath() const;

    QString m_folder;
    QString m_indexName;
};

#endif
