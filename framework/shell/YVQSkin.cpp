/*
 * Turns a skin name into style sheet text and sets it application-wide, reading the file anew at
 * each call.
 */
#include "YVQSkin.h"

#include "YVQInstallRoot.h"

#include <QApplication>
#include <QFile>

QString YVQSkin::styleSheet(const QString &name)
{
    // Skins are folders of the installation; a name is never a path.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name == QLatin1String("..") || name == QLatin1String("."))
        return QString();
    QFile file(YVQInstallRoot::filePath(QStringLiteral("res/skin/") + name + QStringLiteral("/style.qss")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void YVQSkin::apply(const QString &name)
{
    // An empty result also replaces the sheet set before, so a failed name removes the previous
    // skin.
    qApp->setStyleSheet(styleSheet(name));
}
