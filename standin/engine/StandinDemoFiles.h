#ifndef STANDINDEMOFILES_H
#define STANDINDEMOFILES_H

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The files the demo records name (drawings of equipment and parts, a ship's synchronisation
// package): small PNG images and zip archives made here, written into the file store under the
// fixed stored paths the module files use.
namespace StandinDemoFiles {
// Writes each demo picture that the store lacks; false when one cannot be written.
bool write(const QString &filesDir, QString *error);
// The stored paths of the demo files (all named by rows of the demo company).
QStringList paths();
// A PNG image of that size: a light background, a frame and a diagonal in the given colour.
QByteArray png(int width, int height, quint32 rgb);
// A zip archive of the named entries, stored without compression, each dated `made` (local time,
// as zip entries are dated; a time before 1980, which a zip entry cannot hold, as 1980-01-01).
QByteArray zip(const QList<QPair<QString, QByteArray>> &entries, const QDateTime &made);
} // namespace StandinDemoFiles

#endif
