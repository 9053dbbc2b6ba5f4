/*
 * Finds the root of the installation tree anew on each call and joins relative names onto it.
 */
#include "YVQInstallRoot.h"

#include <QCoreApplication>
#include <QDir>

QString YVQInstallRoot::path()
{
    const QString fromEnv = qEnvironmentVariable("YV_INSTALL_ROOT");
    if (!fromEnv.isEmpty())
        return QDir(fromEnv).absolutePath();
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
}

QString YVQInstallRoot::filePath(const QString &relative)
{
    QString rel = relative;
    // So "//data/x" and "data/x" name the same file.
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    return path() + QLatin1Char('/') + rel;
}
