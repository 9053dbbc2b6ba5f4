// Installs version "1.8" into an installation tree with the updater's own installer, as the
// updater does once its downloads are checked: yvtestinstall ROOT FILES, where FILES holds the new
// files at their paths below the root. The tests run it as a separate process, which the
// environment setting YV_INSTALL_KILL_AT_STEP makes kill itself in the middle of the install.
// Exit code 0: installed; 1: refused or failed (the reason on standard error).
#include "UpdateInstaller.h"
#include "UpdateSettings.h"
#include "UpdateSignature.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: yvtestinstall ROOT FILES\n");
        return 1;
    }
    const QString root = QDir(arguments.at(1)).absolutePath();
    const QDir files(arguments.at(2));
    UpdateInstaller installer(root, root + QStringLiteral("/data/tmp/update/update"));
    auto failed = [&installer] {
        std::fprintf(stderr, "yvtestinstall: %s\n", qPrintable(installer.errorString()));
        return 1;
    };
    if (!installer.beginVersion(QStringLiteral("1.8")))
        return failed();
    QDirIterator it(files.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // Where the data engine would have saved the download.
        const QString saved = root + QStringLiteral("/data/tmp/") + it.fileName();
        QFile::remove(saved);
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly) || !QFile::copy(source, saved))
            return failed();
        // Downloads are written owner-only (a temporary file renamed), whatever they will become.
        QFile::setPermissions(saved, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QByteArray data = in.readAll();
        const QString md5 =
            QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
        if (!installer.stageFile(saved, files.relativeFilePath(source), md5, UpdateSignature::sha256(data)))
            return failed();
    }
    UpdateSettings settings(root + QStringLiteral("/config/YorvanUpdateSettings.dat"));
    settings.read();
    if (!installer.stageContent(QStringLiteral("config/YorvanUpdateSettings.dat"),
                                settings.content("8", "1.8")) ||
        !installer.install())
        return failed();
    installer.commit();
    return 0;
}
