#ifndef YVQINSTALLROOT_H
#define YVQINSTALLROOT_H

#include "yvqdataengine_global.h"
#include <QString>

// The root of the installation tree (the folder above bin/). Every path the system reads or
// writes (config/, data/, res/, plugins/) is taken relative to it. The environment variable
// YV_INSTALL_ROOT overrides it, so tests can point a program at a tree of their own.
class YVQDATAENGINE_EXPORT YVQInstallRoot
{
public:
    static QString path();
    static QString filePath(const QString &relative);
};

#endif
