#ifndef STANDINFILES_H
#define STANDINFILES_H

#include "yvstandin_global.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// The file store behind uploads and downloads. A file is kept as <dir>/<id>/<name>: the id is
// random, the name is the base name the client gave, so a download saves under that name.
class StandinFiles
{
public:
    void setDirectory(const QString &dir) { m_dir = dir; }
    QString directory() const { return m_dir; }

    // Stores `size` bytes of the source from `offset` on, a piece at a time. The stored path
    // "<id>/<name>", or empty when the name is unusable or the write failed.
    QString save(const QString &clientPath, QIODevice *source, qint64 offset, qint64 size);
    QString save(const QString &clientPath, const QByteArray &data);
    // Reads "<id>/<name>"; false for anything that is not such a path inside the store.
    bool read(const QString &storedPath, QByteArray *data) const;
    // The file's path on disk, for sending it a piece at a time; empty for anything that is not a
    // stored file.
    QString pathOf(const QString &storedPath) const;
    // Removes a stored file with its folder; false when it is no stored file or stays.
    bool remove(const QString &storedPath) const;

    static QString safeName(const QString &clientPath);
    // True for "<id>/<name>" as save() makes them, with a name: nothing else can name a file of the
    // store.
    YVSTANDIN_EXPORT static bool isStoredPath(const QString &storedPath);

private:
    QString m_dir;
};

#endif
