// Installs killed with SIGKILL at every step, with the real programs: an installation tree holding
// copies of the real YorvanTiv, YorvanUpdate and every library they load gets a new version that
// replaces a library both programs load and both program files. The installing process (the
// updater's own installer, yvtestinstall) kills itself before each of its steps in turn; then the
// real programs must start from what is left, repair it to one whole version and load their
// libraries. A start killed while it repairs, and the lock files such starts leave, must not stop
// the next one.
#include "UpdateJournal.h"
#include "UpdateSettings.h"
#include "YVTestChild.h"
#include "YVTestWait.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include "YVTestPath.h"

namespace {

struct Run
{
    qint64 pid = 0;
    bool killed = false;
    int code = -1;
    QByteArray err;
};

// The programs load their libraries, then stop at once on a cipher key of the wrong length: an
// exit code 2 with that message shows they started as far as the first code of the libraries.
const QByteArray kStartsMessage = "must have exactly";

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &data, QFileDevice::Permissions permissions)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() &&
           file.setPermissions(permissions);
}

const QFileDevice::Permissions kPlain = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ReadUser | QFileDevice::WriteUser |
                                        QFileDevice::ReadGroup | QFileDevice::ReadOther;
const QFileDevice::Permissions kProgram =
    kPlain | QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;

} // namespace

class TestInstallKill : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void addedFilesAreReadableByEveryone();
    void killedAtEveryStepLeavesProgramsThatRepair();
    void leftoverLocksOfKilledStartsDoNotStopRepair();

private:
    QString makeTree(const QString &name);
    // Runs a program; `killAtStep` kills it before that step of an install or repair, `umask` runs
    // it under that umask, `probe` makes the client programs stop right after their libraries.
    Run run(const QString &program, const QStringList &arguments, int killAtStep, const QString &umask,
            bool probe);
    Run install(const QString &root, int killAtStep = 0);
    Run start(const QString &root, const QString &program, int killAtStep = 0);
    // Every file of a tree but the client's debug log, with its content and permission bits.
    QMap<QString, QString> snapshot(const QString &root) const;
    QString journalPhase(const QString &root) const;

    QTemporaryDir m_dir;
    QTemporaryDir m_runtime;
    QString m_template;
    QString m_files;
    QMap<QString, QString> m_before;
    QMap<QString, QString> m_after;
    // The checksums of the template's files by inode: the trees share most of them as hard links.
    QHash<quint64, QString> m_templateSums;
    int m_trees = 0;
};

void TestInstallKill::initTestCase()
{
    QVERIFY(m_dir.isValid() && m_runtime.isValid());
    QVERIFY(QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_template = m_dir.filePath(QStringLiteral("template"));
    m_files = m_dir.filePath(QStringLiteral("version-1.8"));
    const QString lib = yvTestPath(YV_TREE_LIB_DIR);
    for (const QString &name : QDir(lib).entryList(QDir::Files))
        QVERIFY(QDir().mkpath(m_template + "/lib") &&
                QFile::copy(lib + "/" + name, m_template + "/lib/" + name));
    QVERIFY(QDir().mkpath(m_template + "/bin") && QDir().mkpath(m_template + "/data/tmp") &&
            QDir().mkpath(m_template + "/res/images"));
    QVERIFY(QFile::copy(yvTestPath(YV_CLIENT_PROGRAM), m_template + "/bin/YorvanTiv"));
    QVERIFY(QFile::copy(yvTestPath(YV_UPDATER_PROGRAM), m_template + "/bin/YorvanUpdate"));
    QVERIFY(writeFile(m_template + "/readme.txt", "version 1.7", kPlain));
    UpdateSettings settings(m_template + "/config/YorvanUpdateSettings.dat");
    settings.setUpdateUrl(QStringLiteral("NULL"));
    QDir().mkpath(m_template + "/config");
    QVERIFY(settings.write(QStringLiteral("7"), QStringLiteral("1.7")));
    QVERIFY(QFile::setPermissions(settings.path(), kPlain));

    // The new version: a library both programs load, both program files, a changed and two new
    // files. Bytes after the end of an ELF file are ignored, so the new library and programs work.
    for (const char *name : {"lib/libYVQtGui.so", "bin/YorvanTiv", "bin/YorvanUpdate"}) {
        const QByteArray old = readFile(m_template + "/" + name);
        QVERIFY(!old.isEmpty());
        QVERIFY(writeFile(m_files + "/" + name, old + "\nversion 1.8\n", kProgram));
    }
    QVERIFY(writeFile(m_files + "/readme.txt", "version 1.8", kPlain));
    QVERIFY(writeFile(m_files + "/res/images/added.png", "a new picture", kPlain));
    QVERIFY(writeFile(m_files + "/bin/yvtool", "#!/bin/sh\nexit 0\n", kProgram));

    m_before = snapshot(m_template);
    QDirIterator files(m_template, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        struct stat info;
        QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
        m_templateSums.insert(info.st_ino,
                              m_before.value(QDir(m_template).relativeFilePath(path)).section(' ', 0, 0));
    }
    const QString whole = makeTree(QStringLiteral("whole"));
    const Run done = install(whole);
    QVERIFY2(!done.killed && done.code == 0, done.err.constData());
    m_after = snapshot(whole);
    QVERIFY(m_after != m_before);
    QVERIFY(!QFileInfo::exists(whole + "/data/tmp/update"));
}

QString TestInstallKill::makeTree(const QString &name)
{
    // Hard links of the template: an install replaces names and never writes into a file it keeps.
    const QString root = m_dir.filePath(name + QString::number(++m_trees));
    QProcess copy;
    yvTestEndWithTest(copy);
    copy.start(QStringLiteral("cp"), {QStringLiteral("-al"), m_template, root});
    if (!copy.waitForFinished(YVTestWaitMs) || copy.exitCode() != 0)
        qFatal("cannot copy the installation tree");
    return root;
}

Run TestInstallKill::run(const QString &program, const QStringList &arguments, int killAtStep,
                         const QString &umask, bool probe)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The programs find their installation from their own folder.
    environment.remove(QStringLiteral("YV_INSTALL_ROOT"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    if (probe)
        environment.insert(QStringLiteral("YV_CONFIG_IV"), QStringLiteral("123"));
    if (killAtStep > 0)
        environment.insert(QStringLiteral("YV_INSTALL_KILL_AT_STEP"), QString::number(killAtStep));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(m_runtime.path());
    yvTestEndWithTest(process);
    if (umask.isEmpty())
        process.start(program, arguments);
    else
        process.start(QStringLiteral("/bin/sh"),
                      QStringList{QStringLiteral("-c"),
                                  QStringLiteral("umask %1; exec \"$0\" \"$@\"").arg(umask), program} +
                          arguments);
    Run result;
    if (process.waitForStarted(YVTestWaitMs))
        result.pid = process.processId();
    if (!process.waitForFinished(YVTestWaitMs * 2)) {
        process.kill();
        process.waitForFinished();
        result.err = "did not end";
        return result;
    }
    result.killed = process.exitStatus() == QProcess::CrashExit;
    result.code = process.exitCode();
    result.err = process.readAllStandardError();
    return result;
}

Run TestInstallKill::install(const QString &root, int killAtStep)
{
    return run(yvTestPath(YV_TEST_INSTALL_PROGRAM), {root, m_files}, killAtStep, QStringLiteral("077"),
               false);
}

Run TestInstallKill::start(const QString &root, const QString &program, int killAtStep)
{
    return run(root + "/bin/" + program, {QStringLiteral("-noupdate")}, killAtStep, QString(), true);
}

QMap<QString, QString> TestInstallKill::snapshot(const QString &root) const
{
    QMap<QString, QString> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(root).relativeFilePath(path);
        if (name.startsWith(QLatin1String("bin/debug.log")))
            continue;
        struct stat info;
        const quint64 inode = ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
        QString sum = m_templateSums.value(inode);
        if (sum.isEmpty()) {
            QFile file(path);
            QCryptographicHash hash(QCryptographicHash::Md5);
            if (file.open(QIODevice::ReadOnly))
                hash.addData(&file);
            sum = QString::fromLatin1(hash.result().toHex());
        }
        files.insert(name, sum + QLatin1Char(' ') + QString::number(int(QFile::permissions(path)), 16));
    }
    return files;
}

QString TestInstallKill::journalPhase(const QString &root) const
{
    const QByteArray journal = readFile(UpdateJournal(root).journalPath());
    for (const char *phase : {"copying", "replacing", "committing"}) {
        if (journal.contains(QByteArray("\"" + QByteArray(phase) + "\"")))
            return QLatin1String(phase);
    }
    return QStringLiteral("none");
}

void TestInstallKill::addedFilesAreReadableByEveryone()
{
    // Installed under the owner-only umask 077 from owner-only downloads, like every install.
    const QString root = m_dir.filePath(QStringLiteral("whole1"));
    QCOMPARE(QFile::permissions(root + "/res/images/added.png"), kPlain);
    QCOMPARE(QFile::permissions(root + "/bin/yvtool"), kProgram);
    // Replaced files keep their own bits.
    QCOMPARE(QFile::permissions(root + "/readme.txt"), kPlain);
    QCOMPARE(QFile::permissions(root + "/bin/YorvanTiv"), QFile::permissions(m_template + "/bin/YorvanTiv"));
    QCOMPARE(readFile(root + "/readme.txt"), QByteArray("version 1.8"));
    // And the new version starts.
    for (const char *program : {"YorvanTiv", "YorvanUpdate"}) {
        const Run started = start(root, QLatin1String(program));
        QVERIFY2(started.code == 2 && started.err.contains(kStartsMessage), started.err.constData());
    }
}

void TestInstallKill::killedAtEveryStepLeavesProgramsThatRepair()
{
    const QStringList names = m_before.keys();
    QStringList account;
    int step = 1;
    for (;; ++step) {
        const QString root = makeTree(QStringLiteral("step"));
        const Run cut = install(root, step);
        if (!cut.killed) {
            QVERIFY2(cut.code == 0, cut.err.constData());
            break;
        }
        const QString phase = journalPhase(root);
        // No name of the installation is ever missing, whenever the install dies.
        for (const QString &name : names)
            QVERIFY2(QFileInfo::exists(root + "/" + name),
                     qPrintable(QStringLiteral("step %1: %2 is missing").arg(step).arg(name)));

        // The programs take turns at repairing; the first start is itself killed in its repair, at
        // one of its first four steps in turn (unless it is done by then). Both versions the repair
        // may leave start (addedFilesAreReadableByEveryone, and the build).
        const QString first = step % 2 ? QStringLiteral("YorvanTiv") : QStringLiteral("YorvanUpdate");
        const int repairKillStep = (step - 1) % 4 + 1;
        const Run killedRepair = start(root, first, repairKillStep);
        if (killedRepair.killed) {
            for (const QString &name : names)
                QVERIFY2(
                    QFileInfo::exists(root + "/" + name),
                    qPrintable(QStringLiteral("step %1, repair killed: %2 is missing").arg(step).arg(name)));
        }
        const Run repaired = start(root, first);
        QVERIFY2(!repaired.killed && repaired.code == 2 && repaired.err.contains(kStartsMessage),
                 qPrintable(QStringLiteral("step %1: %2 did not start: %3")
                                .arg(step)
                                .arg(first, QString::fromLocal8Bit(repaired.err))));
        const QMap<QString, QString> now = snapshot(root);
        QVERIFY2(now == m_before || now == m_after,
                 qPrintable(QStringLiteral("step %1: the tree is neither version").arg(step)));
        QVERIFY2(!QFileInfo::exists(root + "/data/tmp/update"),
                 qPrintable(QStringLiteral("step %1: leftovers").arg(step)));
        UpdateSettings settings(root + "/config/YorvanUpdateSettings.dat");
        QVERIFY(settings.read());
        QCOMPARE(settings.versionId(), now == m_after ? QStringLiteral("8") : QStringLiteral("7"));
        account << QStringLiteral("step %1 (journal: %2): %3%4 repaired it to version %5 and started")
                       .arg(step)
                       .arg(phase,
                            killedRepair.killed
                                ? QStringLiteral("a repair killed at its step %1, then ").arg(repairKillStep)
                                : QString(),
                            first, now == m_after ? QStringLiteral("1.8") : QStringLiteral("1.7"));
        QVERIFY(QDir(root).removeRecursively());
    }
    qInfo("%d kill points:\n%s", step - 1, qPrintable(account.join(QLatin1Char('\n'))));
    // The copies, the second names, the journal's records, each replacement and the clean-up.
    QVERIFY2(step > 20, qPrintable(QString::number(step)));
}

void TestInstallKill::leftoverLocksOfKilledStartsDoNotStopRepair()
{
    // An install killed while it replaces files...
    QString root;
    Run cut;
    for (int step = 1;; ++step) {
        QVERIFY(step < 100);
        root = makeTree(QStringLiteral("locks"));
        cut = install(root, step);
        QVERIFY(cut.killed);
        if (journalPhase(root) == QLatin1String("replacing"))
            break;
        QVERIFY(QDir(root).removeRecursively());
    }
    // ...then a start killed while it took over that install's lock: the lock file made anew but
    // not yet written, beside the guard of the take-over naming a process that is gone.
    const QString folder = UpdateJournal::updateFolder(root);
    QVERIFY(writeFile(folder + "/install.lock", QByteArray(), kPlain));
    QVERIFY(writeFile(
        folder + "/install.lock.rmlock",
        QByteArray::number(cut.pid) + "\nYorvanTiv\n" + QSysInfo::machineHostName().toUtf8() + "\n", kPlain));

    // The next start repairs all the same, and leaves nothing behind.
    const Run repaired = start(root, QStringLiteral("YorvanTiv"));
    QVERIFY2(repaired.code == 2 && repaired.err.contains(kStartsMessage), repaired.err.constData());
    QVERIFY2(!repaired.err.contains("being installed"), repaired.err.constData());
    const QMap<QString, QString> now = snapshot(root);
    QVERIFY(now == m_before || now == m_after);
    QVERIFY(!QFileInfo::exists(folder));
    // And the updater installs again.
    const Run again = install(root);
    QVERIFY2(!again.killed && again.code == 0, again.err.constData());
    QCOMPARE(snapshot(root), m_after);
}

QTEST_GUILESS_MAIN(TestInstallKill)
#include "tst_installkill.moc"
