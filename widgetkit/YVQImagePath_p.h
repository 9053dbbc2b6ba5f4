#ifndef YVQIMAGEPATH_P_H
#define YVQIMAGEPATH_P_H

#include <YVQInstallRoot.h>

#include <QDir>
#include <QString>

// Image files are named relative to the program folder ("../res/images/add.png"); the program
// folder is bin/ under the installation root, which tests can point elsewhere.
inline QString yvqProgramFile(const QString &relative)
{
    return QDir::cleanPath(YVQInstallRoot::filePath(QStringLiteral("bin")) + QLatin1Char('/') + relative);
}

#endif
