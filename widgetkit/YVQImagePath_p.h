#ifndef YVQIMAGEPATH_P_H
#define YVQIMAGEPATH_P_H

#include <YVQInstallRoot.h>

#include <QFileInfo>
#include <QString>

// The file of an icon of the installation's set (res/images under the installation root), named by
// its file name ("submit.png"); folders in the name are ignored, so an icon never depends on the
// working folder the program was started from.
inline QString yvqIconFile(const QString &name)
{
    return YVQInstallRoot::filePath(QStringLiteral("res/images/") + QFileInfo(name).fileName());
}

#endif
