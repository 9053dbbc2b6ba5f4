#ifndef YVQDRAWINGCACHE_H
#define YVQDRAWINGCACHE_H

#include "yvqtcore_global.h"

#include <QString>

// Which drawings are already in the download folder. A drawing is fetched once per server
// path: the file saved for a path is remembered in an index beside the files, and a file of the
// path's base name that no other path claims counts as that path's file. A path whose base name
// is unusable (empty, "." or "..") has no local file.
class YVQTCORE_EXPORT YVQDrawingCache
{
public:
    explicit YVQDrawingCache(const QString &folder);

    // The base name of a server path as it would be saved: the text after its last "/" or "\",
    // empty when that is no usable file name.
    static QString baseName(const QString &serverPath);
    // The local file of the server path, empty when it must be fetched.
    QString localFile(const QString &serverPath) const;
    // A fetch of the server path was saved as the local file.
    void remember(const QString &serverPath, const QString &localFile);

private:
    QString indexPath() const;

    QString m_folder;
};

#endif
