#ifndef YVSYNCPACKAGE_H
#define YVSYNCPACKAGE_H

#include <QDate>
#include <QString>

// What the windows do with a synchronisation package file. The client never opens a package: the
// server builds it, the client downloads it and copies it where the user chose, or uploads one.
namespace YVSyncPackage {

// The ship name as part of a file name: blanks kept, but path separators, "..", control
// characters and characters no file name may hold taken out, so the name stays in its folder.
QString shipFileName(const QString &shipName);
// The package's file name: the ship name directly followed by the date as "yyyyMMdd", and ".zip".
QString fileName(const QString &shipName, const QDate &date);
// The filter of the file dialogs that choose a package, in the interface language.
QString fileFilter();

// The text appended to the download service's address for a package path the server named: each
// segment percent-encoded. Empty when the path cannot name a stored file (empty, absolute, a
// backslash, an empty, "." or ".." segment, a control character).
QString downloadSuffix(const QString &serverPath);

// Whether the path is a file the data engine saved in its download folder.
bool isDownloaded(const QString &localPath);

enum CopyResult {
    Copied,
    TargetExists, // nothing done: the target exists and replacing it was not allowed
    CopyFailed    // nothing written: an existing target is left as it was
};
// Copies the downloaded file to the target as a whole: written under a temporary name beside the
// target and renamed over it only once complete.
CopyResult copy(const QString &downloaded, const QString &target, bool replace);
// Removes a downloaded file (only one inside the download folder); a failure is logged under who.
void discard(const QString &downloaded, const char *who);

} // namespace YVSyncPackage

#endif
