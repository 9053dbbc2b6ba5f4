/*
 * Builds a small installation in a temporary folder and drives UpdateInstaller over it, then
 * compares the files on disk with what was there before. A normal pass goes through beginVersion,
 * stageFile or stageContent, install and commit; the failure cases end in discardVersion, with
 * rollback first if install had succeeded. Downloads and staged files lie under the installation's
 * own data/tmp, so leftovers show up in the tree comparison. The last tests use UpdateJournal: a
 * step hook cuts an install short, and recover must then finish it or undo it.
 */
#include "UpdateInstaller.h"
#include "UpdateJournal.h"
#include "UpdateSignature.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString md5(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

QString sha(const QByteArray &data)
{
    return UpdateSignature::sha256(data);
}

// Creates the parent folders first, so callers can name a path in a tree that does not exist yet.
// Empty permissions leave the file with the defaults it was created with. A failing QVERIFY
// returns from this helper only: the test is marked as failed, but its caller runs on.
void writeFile(const QString &path, const QByteArray &data, QFileDevice::Permissions permissions = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
    file.close();
    if (permissions)
        QVERIFY(file.setPermissions(permissions));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one, so comparing it with
    // expected content fails visibly.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file under root with its content and permissions, to compare a tree before and after.
QMap<QString, QString> snapshot(const QString &root)
{
    QMap<QString, QString> files;
    // Only files are listed, hidden ones included. An empty folder left behind does not change the
    // snapshot, so tests that care about the stage folder check for it separately.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Paths are stored relative to root, which lets trees in different temporary folders
        // compare equal. The permissions are part of the value, so a file with the right content
        // but a lost executable bit counts as changed.
        files.insert(QDir(root).relativeFilePath(path),
                     md5(readFile(path)) + QLatin1Char(' ') + QString::number(int(QFile::permissions(path))));
    }
    return files;
}

// This is rwxr-xr-x. On Unix QFile::permissions reports the User bits for the current user beside
// the Owner bits, so both sets are needed for an exact comparison.
const QFileDevice::Permissions kExecutable =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser |
    QFileDevice::WriteUser | QFileDevice::ExeUser | QFileDevice::ReadGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::ExeOther;
const QFileDevice::Permissions kPlain = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ReadUser | QFileDevice::WriteUser |
                                        QFileDevice::ReadGroup | QFileDevice::ReadOther;

} // namespace

// Qt Test runs the private slots as tests and feeds each one the rows of the slot with the same
// name plus _data. init is the exception: it runs before every test and every row, so no row sees
// files changed by another.
class TestUpdateInstaller : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void safeFileName_data();
    void safeFileName();
    void safeVersionName_data();
    void safeVersionName();
    void installsReplacesAndKeepsPermissions();
    void refusedFileLeavesNothingStaged_data();
    void refusedFileLeavesNothingStaged();
    void missingFolderChangesNothing();
    void rollbackRestoresTheTree();
    void unsafeVersionIsRefused();
    void stageFolderGoesWithItsEmptyParents_data();
    void stageFolderGoesWithItsEmptyParents();
    void interruptedInstallIsWholeAfterTheNextStart();
    void unreadableJournalIsKept();

private:
    static void makeTree(const QString &root);
    // Stages and installs version 2.0 into root; false when the step seam stopped it.
    bool installVersion2(const QString &root);
    QString download(const QString &name, const QByteArray &data);

    // Owns the folder on disk: resetting or destroying the pointer deletes the whole tree.
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_root;
    // A path prefix rather than a finished folder: the version name is appended to it directly,
    // without a slash.
    QString m_stageRoot;
};

void TestUpdateInstaller::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_root = m_dir->path() + QStringLiteral("/install");
    m_stageRoot = m_root + QStringLiteral("/data/tmp/update/update");
    makeTree(m_root);
}

void TestUpdateInstaller::makeTree(const QString &root)
{
    writeFile(root + QStringLiteral("/bin/YorvanTiv"), "old program", kExecutable);
    writeFile(root + QStringLiteral("/lib/libcore.so"), "old library", kPlain);
    writeFile(root + QStringLiteral("/readme.txt"), "old readme", kPlain);
    writeFile(root + QStringLiteral("/config/settings.dat"), "version 1.0", kPlain);
    // The empty data/tmp does not appear in a snapshot, but downloads are saved there and the
    // stage is made below it.
    QDir().mkpath(root + QStringLiteral("/data/tmp"));
}

bool TestUpdateInstaller::installVersion2(const QString &root)
{
    // The installer lives only as long as this call, so it is gone before a caller starts a
    // recovery on the same root.
    UpdateInstaller installer(root, root + QStringLiteral("/data/tmp/update/update"));
    // Saves the data under its bare file name, as a download would be, and passes matching
    // checksums. For "bin/YorvanTiv" the saved file is data/tmp/YorvanTiv, while the full relative
    // name goes to stageFile.
    auto stage = [&](const QString &name, const QByteArray &data) {
        const QString saved = root + QStringLiteral("/data/tmp/") + QFileInfo(name).fileName();
        writeFile(saved, data, kPlain);
        return installer.stageFile(saved, name, md5(data), sha(data));
    };
    // Staging must succeed even with a step hook set. QVERIFY cannot be used in a function that
    // returns bool, so a failure here ends the whole test program.
    if (!installer.beginVersion(QStringLiteral("2.0")) || !stage("bin/YorvanTiv", "new program") ||
        !stage("readme.txt", "new readme") || !stage("added.txt", "added") ||
        !installer.stageContent("config/settings.dat", "version 2.0"))
        qFatal("staging failed: %s", qPrintable(installer.errorString()));
    // commit follows only a successful install. The return value tells just whether the run was
    // abandoned, so callers check the installed content themselves.
    if (installer.install())
        installer.commit();
    return !installer.isAbandoned();
}

// Writes into m_root, so a test that compares snapshots takes the first one before calling this.
QString TestUpdateInstaller::download(const QString &name, const QByteArray &data)
{
    const QString path = m_root + QStringLiteral("/data/tmp/") + name;
    writeFile(path, data, kPlain);
    return path;
}

void TestUpdateInstaller::safeFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "readme.txt" << true;
    QTest::newRow("in a folder") << "bin/YorvanTiv" << true;
    QTest::newRow("deep") << "res/skin/default/style.qss" << true;
    // Two dots are refused only as a whole path segment; inside a longer name they are ordinary
    // characters.
    QTest::newRow("dots inside a name") << "lib/libx.so.1..2" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("parent") << "../outside.txt" << false;
    // Going into bin and up twice ends one level above the root, so looking at the start of the
    // name is not enough.
    QTest::newRow("parent inside") << "bin/../../outside.txt" << false;
    QTest::newRow("backslash") << "bin\\YorvanTiv" << false;
    QTest::newRow("backslash parent") << "..\\outside.txt" << false;
    QTest::newRow("dot segment") << "./readme.txt" << false;
    QTest::newRow("empty segment") << "bin//YorvanTiv" << false;
    // A trailing slash leaves an empty last segment, so there is no file to write.
    QTest::newRow("folder only") << "bin/" << false;
}

void TestUpdateInstaller::safeFileName()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(UpdateInstaller::isSafeFileName(name), safe);
}

void TestUpdateInstaller::safeVersionName_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("safe");
    QTest::newRow("number") << "2.1.0" << true;
    // An empty version is allowed: the stage folder is then the stage root itself.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("absolute") << "/tmp/x" << false;
    QTest::newRow("parent") << "../../x" << false;
    QTest::newRow("parent inside") << "1/../../../x" << false;
    QTest::newRow("backslash") << "1\\2" << false;
}

void TestUpdateInstaller::safeVersionName()
{
    QFETCH(QString, version);
    QFETCH(bool, safe);
    QCOMPARE(UpdateInstaller::isSafeVersionName(version), safe);
}

void TestUpdateInstaller::installsReplacesAndKeepsPermissions()
{
    UpdateInstaller installer(m_root, m_stageRoot);
    QVERIFY(installer.beginVersion(QStringLiteral("2.0")));
    const QByteArray program("new program");
    const QByteArray tool("new tool");
    const QByteArray readme("new readme");
    // Upper-case checksums must match too, while md5() returns lower-case hex.
    QVERIFY2(installer.stageFile(download("YorvanTiv", program), "bin/YorvanTiv", md5(program).toUpper(),
                                 sha(program).toUpper()),
             qPrintable(installer.errorString()));
    QVERIFY(installer.stageFile(download("tool", tool), "bin/tool", md5(tool), sha(tool)));
    QVERIFY(installer.stageFile(download("readme.txt", readme), "readme.txt", md5(readme), sha(readme)));
    QVERIFY(!QFile::exists(m_root + "/data/tmp/YorvanTiv")); // moved into the stage
    QCOMPARE(installer.stagedFileNames(), QStringList({"bin/YorvanTiv", "bin/tool", "readme.txt"}));
    QCOMPARE(readFile(m_root + "/bin/YorvanTiv"), QByteArray("old program")); // nothing replaced yet

    QVERIFY2(installer.install(), qPrintable(installer.errorString()));
    installer.commit();
    QCOMPARE(readFile(m_root + "/bin/YorvanTiv"), program);
    QCOMPARE(readFile(m_root + "/bin/tool"), tool);
    QCOMPARE(readFile(m_root + "/readme.txt"), readme);
    QCOMPARE(readFile(m_root + "/lib/libcore.so"), QByteArray("old library"));
    // The download was saved without executable bits, so these must come from the replaced file.
    QCOMPARE(QFile::permissions(m_root + "/bin/YorvanTiv"), kExecutable);
    // bin/tool had no earlier file to take permissions from, and its download was not executable
    // either, yet it must end up executable.
    QVERIFY(QFile::permissions(m_root + "/bin/tool") & QFileDevice::ExeOwner);
    QCOMPARE(QFile::permissions(m_root + "/readme.txt"), kPlain);
    // No helper files are left behind, and the stage is gone.
    QCOMPARE(QDir(m_root + "/bin").entryList(QDir::Files), QStringList({"tool", "YorvanTiv"}));
    QVERIFY(!QFileInfo::exists(m_root + "/data/tmp/update"));
}

void TestUpdateInstaller::refusedFileLeavesNothingStaged_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("checksum");
    QTest::addColumn<QString>("sha256");
    const QString good = md5("content");
    const QString goodSha = sha("content");
    // Each row has one wrong value and keeps the others valid, so a refusal can only come from
    // that value. An empty checksum counts as wrong, not as a check to skip.
    QTest::newRow("wrong checksum") << "readme.txt" << md5("other content") << goodSha;
    QTest::newRow("wrong SHA-256") << "readme.txt" << good << sha("other content");
    QTest::newRow("no checksum") << "readme.txt"
                                 << "" << goodSha;
    QTest::newRow("no SHA-256") << "readme.txt" << good << "";
    QTest::newRow("escaping name") << "../../evil.txt" << good << goodSha;
    QTest::newRow("absolute name") << "/tmp/evil.txt" << good << goodSha;
    QTest::newRow("backslash name") << "bin\\evil.txt" << good << goodSha;
}

void TestUpdateInstaller::refusedFileLeavesNothingStaged()
{
    QFETCH(QString, fileName);
    QFETCH(QString, checksum);
    QFETCH(QString, sha256);
    const QMap<QString, QString> before = snapshot(m_root);
    UpdateInstaller installer(m_root, m_stageRoot);
    QVERIFY(installer.beginVersion(QStringLiteral("2.0")));
    const QString saved = download("content.bin", "content");
    QVERIFY(!installer.stageFile(saved, fileName, checksum, sha256));
    QVERIFY(!installer.errorString().isEmpty());
    QVERIFY(!QFile::exists(saved)); // the refused download is not kept
    QVERIFY(installer.stagedFileNames().isEmpty());
    installer.discardVersion();
    // The download was made after the first snapshot, so equality also proves that neither it nor
    // a staged copy remains.
    QCOMPARE(snapshot(m_root), before);
    QVERIFY(!QFileInfo::exists(m_dir->path() + "/evil.txt"));
}

void TestUpdateInstaller::missingFolderChangesNothing()
{
    const QMap<QString, QString> before = snapshot(m_root);
    UpdateInstaller installer(m_root, m_stageRoot);
    QVERIFY(installer.beginVersion(QStringLiteral("2.0")));
    QVERIFY(installer.stageFile(download("readme.txt", "new readme"), "readme.txt", md5("new readme"),
                                sha("new readme")));
    // Staging accepts a name whose folder is absent from the installation; only install refuses
    // it. The valid readme.txt staged before it must then stay unreplaced as well.
    QVERIFY(installer.stageFile(download("x.dat", "x"), "nofolder/x.dat", md5("x"), sha("x")));
    QVERIFY(!installer.install());
    QVERIFY(installer.errorString().contains("nofolder/x.dat"));
    installer.discardVersion();
    QCOMPARE(snapshot(m_root), before);
}

void TestUpdateInstaller::rollbackRestoresTheTree()
{
    const QMap<QString, QString> before = snapshot(m_root);
    UpdateInstaller installer(m_root, m_stageRoot);
    QVERIFY(installer.beginVersion(QStringLiteral("2.0")));
    QVERIFY(installer.stageFile(download("YorvanTiv", "new program"), "bin/YorvanTiv", md5("new program"),
                                sha("new program")));
    QVERIFY(installer.stageFile(download("added.txt", "added"), "added.txt", md5("added"), sha("added")));
    QVERIFY(installer.install());
    QCOMPARE(readFile(m_root + "/bin/YorvanTiv"), QByteArray("new program"));
    // rollback is called in place of commit, while the replaced files can still be brought back.
    // It must restore the old program with its permissions and remove added.txt, which had no
    // earlier version.
    installer.rollback();
    installer.discardVersion();
    QCOMPARE(snapshot(m_root), before);
}

void TestUpdateInstaller::unsafeVersionIsRefused()
{
    UpdateInstaller installer(m_root, m_stageRoot);
    QVERIFY(!installer.beginVersion(QStringLiteral("../../../escape")));
    QVERIFY(!installer.errorString().isEmpty());
    // The file, name and checksums are all valid here; staging fails because no version was begun.
    QVERIFY(!installer.stageFile(download("a", "a"), "a", md5("a"), sha("a")));
}

void TestUpdateInstaller::stageFolderGoesWithItsEmptyParents_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("plain") << "2.0";
    QTest::newRow("empty") << "";
    QTest::newRow("nested") << "2.0/beta";
}

void TestUpdateInstaller::stageFolderGoesWithItsEmptyParents()
{
    QFETCH(QString, version);
    UpdateInstaller installer(m_root, m_stageRoot);
    QVERIFY(installer.beginVersion(version));
    QVERIFY(installer.stageFile(download("readme.txt", "new readme"), "readme.txt", md5("new readme"),
                                sha("new readme")));
    // With version "2.0" the file is in update/update2.0, with "" in update/update, and with
    // "2.0/beta" in update/update2.0/beta. The nested case leaves one more empty parent to remove.
    QVERIFY(QFileInfo::exists(m_stageRoot + version + "/readme.txt"));
    QVERIFY(installer.install());
    installer.commit();
    QCOMPARE(readFile(m_root + "/readme.txt"), QByteArray("new readme"));
    QVERIFY(!QFileInfo::exists(m_root + "/data/tmp/update"));
    // Removing empty parents must stop below data/tmp, even though nothing else is left in it.
    QVERIFY(QFileInfo(m_root + "/data/tmp").isDir());
}

void TestUpdateInstaller::interruptedInstallIsWholeAfterTheNextStart()
{
    const QMap<QString, QString> before = snapshot(m_root);
    QVERIFY(installVersion2(m_root));
    const QMap<QString, QString> after = snapshot(m_root);
    // Confirms that the uninterrupted run really installed, since the later comparisons rely on
    // this "after" tree.
    QCOMPARE(readFile(m_root + "/config/settings.dat"), QByteArray("version 2.0"));
    QVERIFY(!QFileInfo::exists(m_root + "/data/tmp/update"));

    // The install dies before each of its steps in turn; the next start finds the journal and makes
    // the installation whole. That recovery itself dies at each of its steps, and the start after it
    // still ends whole.
    int step = 1;
    // Every round uses a fresh tree and lets one more step through. An install of N steps first
    // completes at step N + 1, which ends the loop; the count is checked after it.
    for (;; ++step) {
        QTemporaryDir dir;
        const QString root = dir.path() + QStringLiteral("/install");
        makeTree(root);
        // The hook returns true to let step n run. With step = 3, steps 1 and 2 run and the
        // install stops before the third.
        UpdateJournal::setStepHook([step](int n) { return n < step; });
        const bool completed = installVersion2(root);
        if (completed) {
            // The hook outlives this test function, so it has to be cleared before leaving the
            // loop.
            UpdateJournal::setStepHook(nullptr);
            break;
        }
        // Unlike the outer loop, this one keeps the same tree: each recovery starts from what the
        // stopped one before it left behind.
        for (int recoveryStep = 1;; ++recoveryStep) {
            UpdateJournal::setStepHook([recoveryStep](int n) { return n < recoveryStep; });
            const UpdateJournal::Outcome outcome = UpdateJournal::recover(root);
            const bool stopped = UpdateJournal::stopped();
            UpdateJournal::setStepHook(nullptr);
            // Busy is wrong in every pass, but Failed is only ruled out below, for a recovery that
            // ran to its end.
            QVERIFY2(outcome != UpdateJournal::Busy, qPrintable(QString::number(step)));
            if (!stopped) {
                QVERIFY(outcome != UpdateJournal::Failed);
                break;
            }
            // Ends the test if recovery keeps being stopped, instead of looping forever.
            QVERIFY(recoveryStep < 100);
        }
        // A finished recovery removes its journal, so a further call finds nothing to do.
        QCOMPARE(UpdateJournal::recover(root), UpdateJournal::NoJournal);
        const QMap<QString, QString> now = snapshot(root);
        // Old or new are both accepted, depending on how far the install got, but never a mixture
        // or a leftover file.
        QVERIFY2(now == before || now == after,
                 qPrintable(QStringLiteral("killed before step %1: %2")
                                .arg(step)
                                .arg(QStringList(now.keys()).join(QLatin1Char(' ')))));
        QVERIFY(!QFileInfo::exists(root + "/data/tmp/update"));
    }
    // Every phase had its steps: the copies, the journal's three records, each replacement and the
    // removal of the replaced files.
    QVERIFY2(step > 14, qPrintable(QString::number(step)));
}

void TestUpdateInstaller::unreadableJournalIsKept()
{
    const QString journal = UpdateJournal(m_root).journalPath();
    // The JSON itself is well formed, but the entry's name climbs out of the root and its hash is
    // far shorter than a SHA-256. Recovery must report this and touch no file.
    writeFile(journal,
              "{\"phase\":\"replacing\",\"entries\":[{\"name\":\"../../etc/x\",\"sha256\":\"00\"}]}");
    // Taken once the journal is written, so that writing it does not count as a change.
    const QMap<QString, QString> before = snapshot(m_root);
    QString report;
    QCOMPARE(UpdateJournal::recover(m_root, &report), UpdateJournal::Failed);
    QVERIFY(report.contains("cannot be read"));
    QCOMPARE(snapshot(m_root), before);
    // An install does not write over a journal it cannot follow.
    UpdateInstaller installer(m_root, m_stageRoot);
    // The refusal comes at beginVersion, before anything is staged.
    QVERIFY(!installer.beginVersion(QStringLiteral("2.0")));
    QVERIFY(installer.errorString().contains("earlier install"));
    QCOMPARE(snapshot(m_root), before);
    QCOMPARE(readFile(m_root + "/readme.txt"), QByteArray("old readme"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestUpdateInstaller)
#include "tst_updateinstaller.moc"
