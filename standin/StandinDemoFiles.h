#ifndef STANDINDEMOFILES_H
#define STANDINDEMOFILES_H

#include <QByteArray>
#include <QString>

// The pictures the demo records name (drawings of equipment and parts): small PNG images made
// here, written into the file store under the fixed stored paths the module files use.
namespace StandinDemoFiles {
// Writes each demo picture that the store lacks; false when one cannot be written.
bool write(const QString &filesDir, QString *error);
// A PNG image of that size: a light background, a frame and a diagonal in the given colour.
QByteArray png(int width, int height, quint32 rgb);
} // namespace StandinDemoFiles

#endif
