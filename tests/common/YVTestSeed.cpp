#include "YVTestSeed.h"

#include "YVStandinServer.h"
#include "YVTestClock.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include "YVTestPath.h"

namespace {

const QString kStore = QStringLiteral("store.sqlite");
const QString kPasswords = QStringLiteral("passwords");

// Every file below each folder of a PATH-like list, by its place there and its content: a seed
// made from other files is another seed, wherever the folders lie.
void addFolders(QCryptographicHash &hash, const QString &folders)
{
    const QStringList dirs = folders.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (int i = 0; i < dirs.size(); ++i) {
        const QDir dir(dirs.at(i));
        QStringList files;
        QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        for (const QString &path : std::as_const(files)) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray content = f.readAll();
            hash.addData(QStringLiteral("%1:%2:%3\n")
                             .arg(i)
                             .arg(dir.relativeFilePath(path))
                             .arg(content.size())
                             .toUtf8());
            hash.addData(content);
        }
    }
}

// The stand-in library this test runs: a rebuilt one may seed otherwise.
QString libraryStamp()
{
    const QFileInfo library(yvTestPath(YV_STANDIN_LIBRARY));
    const QByteArray stamp = QByteArray::number(library.size()) + '@' +
                             QByteArray::number(library.lastModified().toMSecsSinceEpoch());
    return QString::fromLatin1(QCryptographicHash::hash(stamp, QCryptographicHash::Sha1).toHex().left(12));
}

QString seedName(const YVStandinSettings &settings, const QString &stamp)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QStringLiteral("demo:%1\nadmin:%2\nofficer:%3\nrounds:%4\n")
                     .arg(settings.seedDemo)
                     .arg(settings.adminPassword, settings.officerPassword)
                     .arg(settings.passwordIterations)
                     .toUtf8());
    hash.addData("modules\n");
    addFolders(hash,
               settings.modulesDir.isEmpty() ? YVStandinSettings::defaultModulesDir() : settings.modulesDir);
    hash.addData("records\n");
    addFolders(hash,
               settings.recordsDir.isEmpty() ? YVStandinSettings::defaultRecordsDir() : settings.recordsDir);
    return stamp + QLatin1Char('-') + QString::fromLatin1(hash.result().toHex().left(24));
}

// Seeds a store with the settings in a folder of its own and moves that folder to its name; when
// another test program made the same seed meanwhile, that one is kept.
bool makeSeed(const YVStandinSettings &settings, const QString &seed, QString *error)
{
    const QDir root(YVTestSeed::folder());
    QTemporaryDir making(root.filePath(QStringLiteral("making-XXXXXX")));
    if (!making.isValid()) {
        *error = QStringLiteral("no folder to seed a store in below %1").arg(root.path());
        return false;
    }
    YVStandinSettings s = settings;
    s.storePath = making.filePath(kStore);
    s.filesDir = making.filePath(QStringLiteral("files"));
    QList<QPair<QString, QString>> passwords;
    {
        YVStandinServer server(s);
        // Whatever the date, a seed is made on the demo's day the tests run on.
        server.setClock(&YVTestClock::now);
        if (!server.prepare(error))
            return false;
        passwords = server.newPasswords();
    } // the store closes here, its log written back into the file
    QFile file(making.filePath(kPasswords));
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("the seed's passwords could not be written");
        return false;
    }
    QDataStream out(&file);
    out << passwords;
    file.close();
    if (QDir().rename(making.path(), seed))
        making.setAutoRemove(false);
    return QFileInfo::exists(QDir(seed).filePath(kStore));
}

// Seeds of an older stand-in library are of no more use.
void removeStaleSeeds(const QString &stamp)
{
    QDir root(YVTestSeed::folder());
    for (const QString &name : root.entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)) {
        if (name.startsWith(stamp) || name.startsWith(QLatin1String("making-")))
            continue;
        if (QFileInfo(root.filePath(name)).isDir())
            QDir(root.filePath(name)).removeRecursively();
        else
            QFile::remove(root.filePath(name)); // the lock of an older seed
    }
}

} // namespace

QString YVTestSeed::folder()
{
    return yvTestPath(YV_TEST_SEEDS);
}

bool YVTestSeed::lay(const YVStandinSettings &settings, Laid *laid, QString *error)
{
    QString reason;
    if (!error)
        error = &reason;
    *laid = Laid();
    if (QFileInfo::exists(settings.storePath))
        return true;
    if (!QDir().mkpath(folder()) || !QDir().mkpath(QFileInfo(settings.storePath).absolutePath())) {
        *error = QStringLiteral("no folder for the seeded stores");
        return false;
    }
    const QString stamp = libraryStamp();
    const QString seed = QDir(folder()).filePath(seedName(settings, stamp));
    if (!QFileInfo::exists(QDir(seed).filePath(kStore))) {
        // Test programs started together want the same seeds: one makes each while the others
        // wait for it, rather than each making its own.
        QLockFile making(seed + QStringLiteral(".lock"));
        if (!making.lock()) {
            *error = QStringLiteral("the seed %1 could not be locked").arg(seed);
            return false;
        }
        if (!QFileInfo::exists(QDir(seed).filePath(kStore))) {
            removeStaleSeeds(stamp);
            if (!makeSeed(settings, seed, error))
                return false;
        }
    }
    QFile passwords(QDir(seed).filePath(kPasswords));
    if (!passwords.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("the seed's passwords could not be read");
        return false;
    }
    QDataStream in(&passwords);
    in >> laid->passwords;
    if (!QFile::copy(QDir(seed).filePath(kStore), settings.storePath)) {
        *error = QStringLiteral("the seeded store could not be copied to %1").arg(settings.storePath);
        return false;
    }
    laid->copied = true;
    return true;
}
