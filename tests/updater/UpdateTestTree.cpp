#include "UpdateTestTree.h"

#include "UpdateSettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

const QLatin1String kStartsFile("main-program-starts.txt");

} // namespace

QString md5Hex(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

UpdateTestTree::UpdateTestTree()
    : m_root(m_dir.path())
{
    // writeFile() makes only the parents of the files it writes, so folders that start out empty
    // are made here.
    for (const char *folder : {"bin", "lib", "config", "res/images", "data/tmp"})
        QDir().mkpath(path(QLatin1String(folder)));
    writeFile(QStringLiteral("bin/YorvanTiv"), mainProgram("1.7"), true);
    writeFile(QStringLiteral("lib/libYVCore.so"), "library 1.7");
    writeFile(QStringLiteral("readme.txt"), "readme 1.7");
}

QByteArray UpdateTestTree::mainProgram(const QByteArray &marker)
{
    // The record is found from the script's own place, bin/.., so the working directory of the
    // caller does not matter; ">>" keeps the lines of earlier starts.
    return "#!/bin/sh\n# version " + marker + "\necho \"$@\" >> \"$(dirname \"$0\")/../" +
           QByteArray(kStartsFile.data()) + "\"\n";
}

void UpdateTestTree::writeFile(const QString &relative, const QByteArray &content, bool executable) const
{
    const QString target = path(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(target));
    file.write(content);
    file.close();
    // Set explicitly so that the umask of the test run has no say: the flags add up to 0x6644, or
    // 0x7755 with the execute bits.
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadUser | QFileDevice::WriteUser |
                                           QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (executable)
        permissions |=
            QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    file.setPermissions(permissions);
}

QByteArray UpdateTestTree::readFile(const QString &relative) const
{
    QFile file(path(relative));
    // A file that cannot be opened reads as empty, just like an empty one; mainProgramStarts()
    // then gives an empty list.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void UpdateTestTree::writeSettings(const QString &updateUrl, const QString &versionId, const QString &version,
                                   const QString &updatePublicKey) const
{
    UpdateSettings settings(path(QStringLiteral("config/YorvanUpdateSettings.dat")));
    settings.setUpdateUrl(updateUrl);
    settings.setUpdatePublicKey(updatePublicKey);
    if (!settings.write(versionId, version))
        qFatal("cannot write the updater settings");
}

QStringList UpdateTestTree::mainProgramStarts() const
{
    const QString text = QString::fromUtf8(readFile(kStartsFile));
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QMap<QString, QString> UpdateTestTree::snapshot() const
{
    // The map is ordered by relative path, so two snapshots can be compared with ==. A value is
    // the MD5, a space and the permission flags in hexadecimal, such as "6644" at its end.
    QMap<QString, QString> files;
    // Hidden files count too, so leftovers with a leading dot show up; empty folders do not.
    QDirIterator it(m_root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(m_root).relativeFilePath(file);
        if (relative == kStartsFile)
            continue;
        QFile content(file);
        content.open(QIODevice::ReadOnly);
        files.insert(relative, md5Hex(content.readAll()) + QLatin1Char(' ') +
                                   QString::number(int(QFile::permissions(file)), 16));
    }
    return files;
}
