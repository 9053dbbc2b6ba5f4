// The updater against the application-server stand-in: the versions and their file lists live in
// the stand-in's store (module "update"), the files in its file store. Like the real program, the
// updater never logs in.
#include "UpdateSettings.h"
#include "UpdateSignature.h"
#include "UpdateTestTree.h"
#include "YVQDialogSeam.h"
#include "YVStandinServer.h"
#include "YVTestStandin.h"
#include "YVTestWait.h"
#include "YorvanUpdate.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <thread>
#include <unistd.h>

class TestUpdaterStandin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void upgradesThroughTwoVersionsFromTheStore();
    void damagedFileInTheStoreChangesNothing();
    void newestVersionInTheStore();
    void installationConfigurationTrustsTheStandinKey();
    void signingKeyIsKeptPrivately();
    void publishingTakesOnlyRegularFilesInsideItsFolder();
    void publishingNeverReadsThroughASwappedLink();

private:
    void publish(const QString &versionId, const QString &version,
                 const QList<QPair<QString, QByteArray>> &files);
    // Overwrites the stored copy of a published file, as a transfer fault or a bad disk would.
    void damageStoredFile(const QString &fileName);
    void runUpdate();

    std::unique_ptr<UpdateTestTree> m_tree;
    std::unique_ptr<YVTestStandin> m_standin;
    YVStandinServer *m_server = nullptr;
    std::unique_ptr<YorvanUpdate> m_window;
};

void TestUpdaterStandin::initTestCase()
{
    // The updater closes its window at the end of a run. With the default setting Qt would then
    // ask the application to quit, which would disturb the event loops the later waits run in.
    QApplication::setQuitOnLastWindowClosed(false);
    YVQDialogSeam::setScripted(true);
}

void TestUpdaterStandin::init()
{
    // The tests compare shownCount() with exact numbers, so dialogs recorded by an earlier test
    // must be gone.
    YVQDialogSeam::reset();
    m_tree = std::make_unique<UpdateTestTree>();
    QVERIFY(m_tree->isValid());
    // Points the updater at this test's tree, so it has to be set before any window is built.
    qputenv("YV_INSTALL_ROOT", m_tree->root().toUtf8());

    // Starting forgets the cookies: no session of any earlier test may help the updater along.
    m_standin = std::make_unique<YVTestStandin>();
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    m_server = m_standin->server();
    // The settings need the server's address and public key, so they can be written only after the
    // start has succeeded.
    m_tree->writeSettings(m_server->baseUrl() + "/sys/YVUpdate_ChangeLogList", "7", "1.7",
                          m_server->updatePublicKey());
}

void TestUpdaterStandin::cleanup()
{
    // The window goes first, while the server and the tree it works with still exist.
    m_window.reset();
    m_server = nullptr;
    m_standin.reset();
    m_tree.reset();
}

void TestUpdaterStandin::publish(const QString &versionId, const QString &version,
                                 const QList<QPair<QString, QByteArray>> &files)
{
    QString error;
    QVERIFY2(m_server->publishUpdate(versionId, version, files, &error), qPrintable(error));
}

void TestUpdaterStandin::damageStoredFile(const QString &fileName)
{
    const QList<QVariantMap> rows = m_server->records("sys_change_file");
    for (const QVariantMap &row : rows) {
        if (row.value("fileName").toString() != fileName)
            continue;
        // The name on disk has no percent escapes, so the URL's path is decoded in full before it
        // is used as a file path.
        const QString path = QUrl(row.value("downLoadPath").toString()).path(QUrl::FullyDecoded);
        QVERIFY(path.startsWith("/files/"));
        QFile stored(QDir(m_standin->folder()).filePath("files/" + path.mid(int(qstrlen("/files/")))));
        QVERIFY(stored.exists());
        // Just the bytes on disk change. The row keeps the checksum of what was published, and
        // that mismatch is what the updater has to notice.
        QVERIFY(stored.open(QIODevice::WriteOnly | QIODevice::Truncate));
        stored.write("not what was published");
        return;
    }
    QFAIL(qPrintable("no published file " + fileName));
}

void TestUpdaterStandin::runUpdate()
{
    // The settings come from the file in the tree, so a test that wants other values must write
    // them before this call.
    UpdateSettings settings(m_tree->path("config/YorvanUpdateSettings.dat"));
    QVERIFY(settings.read());
    // Kept in a member so that the window outlives this helper; cleanup() destroys it.
    m_window = std::make_unique<YorvanUpdate>(settings);
    m_window->show();
    // The spy must exist before the click, because the run may already end inside it. For the same
    // reason the count is looked at before wait(), which sees just the signals that come after it
    // is called.
    QSignalSpy finished(m_window.get(), &YorvanUpdate::finished);
    m_window->findChild<QPushButton *>("automaticUpgradeButton")->click();
    QVERIFY(finished.count() > 0 || finished.wait(YVTestWaitMs));
}

void TestUpdaterStandin::upgradesThroughTwoVersionsFromTheStore()
{
    // Version 9 is published before 8 on purpose. If versions went in as published, readme.txt
    // would end as "readme 1.8"; finding "readme 1.9" shows that they are put in order first. The
    // main program is part of 1.8 alone and so stays at that version.
    publish("9", "1.9", {{"readme.txt", "readme 1.9"}, {"lib/libYVCore.so", "library 1.9"}});
    publish("8", "1.8",
            {{"readme.txt", "readme 1.8"}, {"bin/YorvanTiv", UpdateTestTree::mainProgram("1.8")}});
    runUpdate();

    QCOMPARE(m_tree->readFile("readme.txt"), QByteArray("readme 1.9"));
    QCOMPARE(m_tree->readFile("lib/libYVCore.so"), QByteArray("library 1.9"));
    QCOMPARE(m_tree->readFile("bin/YorvanTiv"), UpdateTestTree::mainProgram("1.8"));
    UpdateSettings settings(m_tree->path("config/YorvanUpdateSettings.dat"));
    QVERIFY(settings.read());
    QCOMPARE(settings.versionId(), QStringLiteral("9"));
    QCOMPARE(settings.version(), QStringLiteral("1.9"));
    // One message covers the whole run, not one for each version.
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Success to update latest version."));
    // The start of the main program may be recorded a little after finished(), hence the polling.
    // The list must hold one entry, so a second start would fail too.
    QTRY_COMPARE_WITH_TIMEOUT(m_tree->mainProgramStarts(), QStringList({"-noupdate"}), YVTestWaitMs);
}

void TestUpdaterStandin::damagedFileInTheStoreChangesNothing()
{
    publish("8", "1.8",
            {{"readme.txt", "readme 1.8"}, {"bin/YorvanTiv", UpdateTestTree::mainProgram("1.8")}});
    // The other file, readme.txt, stays good, so the unchanged tree below also shows that no part
    // of a version goes in when one of its files is bad.
    damageStoredFile("bin/YorvanTiv");
    const QMap<QString, QString> before = m_tree->snapshot();
    runUpdate();
    QCOMPARE(m_tree->snapshot(), before);
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QVERIFY(YVQDialogSeam::lastShown().text.contains("The checksum of bin/YorvanTiv"));
    QTRY_COMPARE_WITH_TIMEOUT(m_tree->mainProgramStarts(), QStringList({"-noupdate"}), YVTestWaitMs);
}

void TestUpdaterStandin::newestVersionInTheStore()
{
    // Neither version is above the installed 7, and 7 itself is in the list, which is what leads
    // to the "newest version" message.
    publish("6", "1.6", {{"readme.txt", "readme 1.6"}});
    publish("7", "1.7", {{"readme.txt", "readme 1.7"}});
    const QMap<QString, QString> before = m_tree->snapshot();
    runUpdate();
    QCOMPARE(m_tree->snapshot(), before);
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("The version has been the newest version."));
    QTRY_COMPARE_WITH_TIMEOUT(m_tree->mainProgramStarts(), QStringList({"-noupdate"}), YVTestWaitMs);
}

void TestUpdaterStandin::installationConfigurationTrustsTheStandinKey()
{
    QString error;
    const QString key = m_server->updatePublicKey(&error);
    QVERIFY2(!key.isEmpty(), qPrintable(error));
    // Replaces the settings file that init() wrote. The new one carries "NULL" as its URL, which
    // UpdateSettings takes as updating switched off, and still holds the key.
    QVERIFY(m_server->writeClientConfig(m_tree->root(), QString(), &error));
    UpdateSettings settings(m_tree->path("config/YorvanUpdateSettings.dat"));
    QVERIFY(settings.read());
    QCOMPARE(settings.updatePublicKey(), key);
    QCOMPARE(settings.updateUrl(), QStringLiteral("NULL"));

    // Each published version is signed with that key, for the updater to check.
    publish("8", "1.8", {{"readme.txt", "readme 1.8"}});
    const QList<QVariantMap> logs = m_server->records("sys_change_log");
    QCOMPARE(logs.size(), 1);
    QVERIFY(!logs.first().value("signature").toString().isEmpty());
    const QList<QVariantMap> files = m_server->records("sys_change_file");
    // The stored checksum is that of the published bytes, and with one file published the first
    // row is the right one.
    QCOMPARE(files.first().value("newSHA256").toString(), UpdateSignature::sha256("readme 1.8"));
}

void TestUpdaterStandin::signingKeyIsKeptPrivately()
{
    publish("8", "1.8", {{"readme.txt", "readme 1.8"}});
    const QString keyPath = QDir(m_standin->folder()).filePath("update-signing-key.pem");
    QVERIFY(QFileInfo::exists(keyPath));
    // Qt reports the rights of the owner and of the current user as separate flags, so both are
    // allowed here. Any other flag fails: mode 0600 passes, while 0640 leaves the group's read
    // flag over.
    const QFileDevice::Permissions owner =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    QVERIFY(!(QFile::permissions(keyPath) & ~owner));
    QFile keyFile(keyPath);
    QVERIFY(keyFile.open(QIODevice::ReadOnly));
    // Kept to compare with the file after the restart below.
    const QByteArray pem = keyFile.readAll();

    // Nothing the stand-in serves hands the key out.
    QNetworkAccessManager network;
    for (const QString &path :
         {QStringLiteral("/files/update-signing-key.pem"), QStringLiteral("/files/../update-signing-key.pem"),
          QStringLiteral("/files/%2e%2e/update-signing-key.pem"),
          QStringLiteral("/update-signing-key.pem")}) {
        QNetworkReply *reply = network.get(QNetworkRequest(QUrl(m_server->baseUrl() + path)));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(YVTestWaitMs));
        // The body decides, not the status, so any kind of refusal will do as long as no key text
        // comes back.
        QVERIFY2(!reply->readAll().contains("PRIVATE KEY"), qPrintable(path));
        delete reply;
    }

    // The key made on first use stays the key: a restart signs with it again.
    const QString before = m_server->updatePublicKey();
    m_standin->stop();
    QVERIFY(m_standin->start());
    // The pointer from before the stop must not be used any more.
    m_server = m_standin->server();
    QCOMPARE(m_server->updatePublicKey(), before);
    // The first readAll() left the position at the end; without the seek the second would return
    // nothing.
    QVERIFY(keyFile.seek(0));
    QCOMPARE(keyFile.readAll(), pem);
}

void TestUpdaterStandin::publishingTakesOnlyRegularFilesInsideItsFolder()
{
    // The folder to publish sits inside the temporary one, with secret.txt and outsideFolder
    // beside it as things that must stay out.
    QTemporaryDir dir;
    const QString folder = dir.filePath("publish");
    QVERIFY(QDir().mkpath(folder + "/bin"));
    auto write = [](const QString &path, const QByteArray &data) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
    };
    write(folder + "/readme.txt", "readme");
    write(folder + "/bin/YorvanTiv", "program");
    write(dir.filePath("secret.txt"), "outside");
    QVERIFY(QDir().mkpath(dir.filePath("outsideFolder")));
    write(dir.filePath("outsideFolder/other.txt"), "outside too");

    QList<QPair<QString, QByteArray>> files;
    QString error;
    QVERIFY2(YVStandinServer::collectUpdateFiles(folder, &files, &error), qPrintable(error));
    // Names are relative to the folder with "/" between the parts. The comparison also fixes the
    // order: bin/YorvanTiv comes first although it was written second.
    QCOMPARE(files,
             (QList<QPair<QString, QByteArray>>{{"bin/YorvanTiv", "program"}, {"readme.txt", "readme"}}));

    // A link to a file or a folder outside refuses the whole folder.
    const QList<QPair<QString, QString>> links{{dir.filePath("secret.txt"), folder + "/bin/tool"},
                                               {dir.filePath("outsideFolder"), folder + "/more"}};
    // Each pair is the target and the path of the link to it. The link is removed at the end of
    // its round, so the next one is judged alone and the folder is good again afterwards.
    for (const auto &link : links) {
        QVERIFY(QFile::link(link.first, link.second));
        // The list still holds the earlier result. Emptying it first lets the check below show
        // that a refusal hands out no files.
        files.clear();
        QVERIFY(!YVStandinServer::collectUpdateFiles(folder, &files, &error));
        QVERIFY2(error.contains("symbolic link"), qPrintable(error));
        QVERIFY(files.isEmpty());
        QVERIFY(QFile::remove(link.second));
    }
    // So does a folder that is itself a link.
    QVERIFY(QFile::link(folder, dir.filePath("linked")));
    // The folder behind the link is acceptable by now, so the link itself is the one reason to
    // refuse.
    QVERIFY(!YVStandinServer::collectUpdateFiles(dir.filePath("linked"), &files, &error));
    // And a second name of a file outside: its content is not the folder's.
    QVERIFY(::link(QFile::encodeName(dir.filePath("secret.txt")).constData(),
                   QFile::encodeName(folder + "/bin/hard").constData()) == 0);
    // A hard link is a regular file by type, so this refusal has its own reason and its own
    // message.
    files.clear();
    QVERIFY(!YVStandinServer::collectUpdateFiles(folder, &files, &error));
    QVERIFY2(error.contains("other links"), qPrintable(error));
    QVERIFY(files.isEmpty());
}

void TestUpdaterStandin::publishingNeverReadsThroughASwappedLink()
{
    // While the folder is read again and again, one of its files keeps changing places with a link
    // to a file outside. Each read refuses the folder or takes the file itself, never the outside.
    QTemporaryDir dir;
    const QString folder = dir.filePath("publish");
    QVERIFY(QDir().mkpath(folder));
    // Gives its result back so that QVERIFY at the call can end the test; inside the lambda it
    // would end just the lambda.
    auto write = [](const QString &path, const QByteArray &data) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
    };
    QVERIFY(write(folder + "/readme.txt", "readme"));
    QVERIFY(write(folder + "/swapped.txt", "inside"));
    QVERIFY(write(dir.filePath("secret.txt"), "outside"));
    QVERIFY(QFile::link(dir.filePath("secret.txt"), dir.filePath("swap")));
    const QByteArray inFolder = QFile::encodeName(folder + "/swapped.txt");
    const QByteArray outside = QFile::encodeName(dir.filePath("swap"));

    // Shared by the two threads, hence atomic. The path bytes above are fixed before the thread
    // starts and are just read by it.
    std::atomic<bool> stop{false};
    std::atomic<int> swaps{0};
    std::thread swapper([&] {
        while (!stop) {
            // RENAME_EXCHANGE trades the two names in one step, so swapped.txt exists at every
            // moment, by turns as the file and as the link. Two separate renames would leave gaps
            // in which it is simply missing.
            if (::renameat2(AT_FDCWD, inFolder.constData(), AT_FDCWD, outside.constData(), RENAME_EXCHANGE) ==
                0)
                ++swaps;
        }
    });
    int taken = 0;
    int refused = 0;
    for (int i = 0; i < 300; ++i) {
        QList<QPair<QString, QByteArray>> files;
        QString error;
        if (!YVStandinServer::collectUpdateFiles(folder, &files, &error)) {
            ++refused;
            continue;
        }
        ++taken;
        for (const auto &file : files)
            QVERIFY2(file.second != "outside",
                     qPrintable(QStringLiteral("read %1 through a link").arg(file.first)));
    }
    // Must come before join(), since the thread loops until it sees the flag.
    stop = true;
    swapper.join();
    // If the exchange had never worked, the rounds above would have tested nothing.
    QVERIFY(swaps > 0);
    // How the rounds divide depends on timing, so just their sum is checked.
    QCOMPARE(taken + refused, 300);
}

QTEST_MAIN(TestUpdaterStandin)
#include "tst_updaterstandin.moc"
