// The updater's window driven in-process against a test update server, over a temporary
// installation tree.
#include "UpdateSettings.h"
#include "UpdateTestServer.h"
#include "UpdateTestTree.h"
#include "YVQDialogSeam.h"
#include "YVQDownloadReply.h"
#include "YVTestWait.h"
#include "YorvanUpdate.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Version = UpdateTestServer::Version;
using File = UpdateTestServer::File;

// Builds a version from its id, name and files and leaves the remaining fields at their defaults.
// Tests that need a faulty one change the returned copy before publishing it.
Version version(const QString &id, const QString &name, const QList<File> &files)
{
    Version v;
    v.versionId = id;
    v.version = name;
    v.files = files;
    return v;
}

// A version that changes two files, so a failing second file shows that the first stays out too.
Version version18()
{
    return version("8", "1.8",
                   {UpdateTestServer::file("readme.txt", "readme 1.8"),
                    UpdateTestServer::file("bin/YorvanTiv", UpdateTestTree::mainProgram("1.8"))});
}

// Replaces a file that 1.8 also changes, replaces one that 1.8 leaves alone, and adds one the tree
// does not have. The main program is not among them, so after both versions it is still the one
// from 1.8.
Version version19()
{
    return version("9", "1.9",
                   {UpdateTestServer::file("readme.txt", "readme 1.9"),
                    UpdateTestServer::file("lib/libYVCore.so", "library 1.9"),
                    UpdateTestServer::file("res/images/new.png", "image 1.9")});
}

// Joins title and text of each recorded dialog as "title: text", so one comparison covers the
// number, the order and the wording.
QStringList shownTexts()
{
    QStringList texts;
    for (const YVQShownDialog &shown : YVQDialogSeam::shown())
        texts.append(shown.title + QLatin1String(": ") + shown.text);
    return texts;
}

} // namespace

// Lets a Version be a column of a test table and be fetched with QFETCH.
Q_DECLARE_METATYPE(UpdateTestServer::Version)

class TestYorvanUpdate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void upgradesThroughTwoVersions();
    void failureLeavesTheInstallationAsItWas_data();
    void failureLeavesTheInstallationAsItWas();
    void failedSecondVersionKeepsTheFirst();
    void nothingNewer_data();
    void nothingNewer();
    void unknownInstalledVersion();
    void installationWithoutKeyRefusesUpdates();
    void missingSettingsEndWithAMessage();
    void nextTimeAndEscapeOnlyStartTheMainProgram_data();
    void nextTimeAndEscapeOnlyStartTheMainProgram();
    void missingMainProgramIsReported();
    void progressBarHandlesUnknownAndSmallSizes();
    void cutDownloadResumesWithProgressOverTheWholeFile();
    void confirmPageComesFirst();

private:
    // Builds the window over the tree's settings, presses "Automatic upgrade" and waits for the end.
    bool runUpdate();

    // Destroyed in reverse order: the window, then the server, then the tree.
    QScopedPointer<UpdateTestTree> m_tree;
    QScopedPointer<UpdateTestServer> m_server;
    QScopedPointer<YorvanUpdate> m_window;
};

void TestYorvanUpdate::initTestCase()
{
    // The window closing must not end the test's own event loops.
    QApplication::setQuitOnLastWindowClosed(false);
    // The updater's dialogs are recorded by the seam, where the tests read them, and nobody has to
    // press a button.
    YVQDialogSeam::setScripted(true);
}

void TestYorvanUpdate::init()
{
    // Exact dialog counts are compared below, so each test has to start from none.
    YVQDialogSeam::reset();
    m_tree.reset(new UpdateTestTree);
    QVERIFY(m_tree->isValid());
    qputenv("YV_INSTALL_ROOT", m_tree->root().toUtf8());
    m_server.reset(new UpdateTestServer);
    QVERIFY(m_server->start());
    // Every test starts at version id 7 with the test server's key trusted; those that need
    // something else write the settings again. The address is known once the server has started.
    m_tree->writeSettings(m_server->changeLogUrl(), "7", "1.7", UpdateTestServer::publicKey());
}

void TestYorvanUpdate::cleanup()
{
    // The window goes before the server and the tree that it uses.
    m_window.reset();
    m_server.reset();
    m_tree.reset();
}

// Returns false when the button is missing, when the click does not lead to the upgrade page, or
// when the end does not come in time. Success means just that the run ended; an update that failed
// with a message also returns true.
bool TestYorvanUpdate::runUpdate()
{
    UpdateSettings settings(m_tree->path("config/YorvanUpdateSettings.dat"));
    // The result is not checked, because a run without a settings file is one of the cases tested.
    settings.read();
    m_window.reset(new YorvanUpdate(settings));
    m_window->show();
    // Created before the click, since the run may end within it; the count is therefore looked at
    // before waiting.
    QSignalSpy finished(m_window.data(), &YorvanUpdate::finished);
    auto *button = m_window->findChild<QPushButton *>("automaticUpgradeButton");
    if (!button)
        return false;
    button->click();
    // The page changes during the click itself, so it can be checked at once.
    if (m_window->currentPage() != YorvanUpdate::UpgradePage)
        return false;
    return finished.count() > 0 || finished.wait(YVTestWaitMs);
}

void TestYorvanUpdate::upgradesThroughTwoVersions()
{
    // Listed newest first: the older version still goes in first.
    m_server->publish(version19());
    m_server->publish(version18());
    // A download folder that already holds a file of the same name: the engine saves beside it.
    m_tree->writeFile("data/tmp/readme.txt", "unrelated");
    QVERIFY(runUpdate());

    // Both versions carry readme.txt, so its final content tells which went in last.
    QCOMPARE(m_tree->readFile("readme.txt"), QByteArray("readme 1.9"));
    QCOMPARE(m_tree->readFile("lib/libYVCore.so"), QByteArray("library 1.9"));
    QCOMPARE(m_tree->readFile("res/images/new.png"), QByteArray("image 1.9"));
    QCOMPARE(m_tree->readFile("bin/YorvanTiv"), UpdateTestTree::mainProgram("1.8"));

    UpdateSettings settings(m_tree->path("config/YorvanUpdateSettings.dat"));
    QVERIFY(settings.read());
    // The rewritten settings keep the address and take over the id and name of the last version
    // installed.
    QCOMPARE(settings.updateUrl(), m_server->changeLogUrl());
    QCOMPARE(settings.versionId(), QStringLiteral("9"));
    QCOMPARE(settings.version(), QStringLiteral("1.9"));

    // The list of versions is asked for once. Then each version is handled in full, file list and
    // downloads, before the next is begun. The number in a download path is the file's position in
    // its version, and just the last part of the file's name follows it.
    QCOMPARE(m_server->requestedPaths(),
             QStringList({"POST /update/changeLogList", "POST /update/changeFileList/1.8",
                          "GET /download/1.8/0/readme.txt", "GET /download/1.8/1/YorvanTiv",
                          "POST /update/changeFileList/1.9", "GET /download/1.9/0/readme.txt",
                          "GET /download/1.9/1/libYVCore.so", "GET /download/1.9/2/new.png"}));
    QCOMPARE(shownTexts(), QStringList({"Information: Success to update latest version."}));
    QCOMPARE(m_window->progressValue(), 100);

    // The replaced main program is still executable, and it was started once with "-noupdate".
    QTRY_COMPARE_WITH_TIMEOUT(m_tree->mainProgramStarts(), QStringList({"-noupdate"}), YVTestWaitMs);
    // Nothing of the update is left in the download and stage folders; the unrelated file stays.
    QCOMPARE(QDir(m_tree->path("data/tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({"readme.txt"}));
    QCOMPARE(m_tree->readFile("data/tmp/readme.txt"), QByteArray("unrelated"));
    // The window closes itself when the run is over.
    QVERIFY(!m_window->isVisible());
}

// Each row gives the version to publish, a body to answer the request for the version list with
// (none keeps the server's own list), a part of the expected message, and the number of downloads
// asked for. That last number tells how far the run got: 0 means it was refused before any file
// was fetched, 2 that both files were requested.
void TestYorvanUpdate::failureLeavesTheInstallationAsItWas_data()
{
    QTest::addColumn<Version>("published");
    QTest::addColumn<QByteArray>("changeLogBody");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("downloads");

    Version wrongChecksum = version18();
    // The second file is the wrong one. The first is good and already downloaded by then, and must
    // still not be installed.
    wrongChecksum.files[1].newMD5 = md5Hex("something else");
    QTest::newRow("wrong checksum") << wrongChecksum << QByteArray() << "The checksum of bin/YorvanTiv" << 2;

    // The list must be the one the trusted key signed for this very version.
    Version unsigned_ = version18();
    unsigned_.signing = Version::Unsigned;
    QTest::newRow("unsigned list") << unsigned_ << QByteArray() << "list of version 1.8 is not signed" << 0;
    Version otherKey = version18();
    otherKey.signing = Version::OtherKey;
    QTest::newRow("signed with another key")
        << otherKey << QByteArray() << "signature of the update server's list of version 1.8 is not valid"
        << 0;
    Version badSignature = version18();
    badSignature.signing = Version::BadSignature;
    QTest::newRow("signature of other text") << badSignature << QByteArray() << "is not valid" << 0;
    Version relabelled = version18();
    // The signature is made for id 5 while the list offers the version as 8, so the id has to be
    // part of what is signed.
    relabelled.signedVersionId = "5";
    QTest::newRow("older version listed as newer") << relabelled << QByteArray() << "is not valid" << 0;
    // A file whose content is not what the signed list says, although its MD5 is.
    Version wrongSha = version18();
    // The signed list describes other content than the server sends, while the MD5 is made to
    // match what is sent. Just the SHA-256 comparison can catch this.
    wrongSha.files[1].signedContent = UpdateTestTree::mainProgram("signed");
    wrongSha.files[1].newMD5 = md5Hex(wrongSha.files[1].content);
    QTest::newRow("wrong SHA-256") << wrongSha << QByteArray() << "The checksum of bin/YorvanTiv" << 2;

    Version escaping = version18();
    // Added after two good files, and still nothing is downloaded: all names are checked before
    // the first download.
    escaping.files.append(UpdateTestServer::file("../escape.txt", "outside"));
    QTest::newRow("escaping file name") << escaping << QByteArray() << "\"../escape.txt\"" << 0;

    Version absolute = version18();
    // Put first here, so the refusal does not depend on where in the list the bad name stands.
    absolute.files.prepend(UpdateTestServer::file("/tmp/yorvan-absolute.txt", "outside"));
    QTest::newRow("absolute file name") << absolute << QByteArray() << "\"/tmp/yorvan-absolute.txt\"" << 0;

    Version backslash = version18();
    // The name holds a single backslash; the doubled one is C++ spelling.
    backslash.files.append(UpdateTestServer::file("bin\\tool", "tool"));
    QTest::newRow("backslash file name") << backslash << QByteArray() << "\"bin\\tool\"" << 0;

    Version escapingVersion = version18();
    // The name of the version itself is checked too, not just those of its files.
    escapingVersion.version = "../../../outside";
    QTest::newRow("escaping version name") << escapingVersion << QByteArray() << "\"../../../outside\"" << 0;

    Version failedDownload = version18();
    // Two downloads are expected, because the request that fails counts as well.
    failedDownload.files[1].missing = true;
    QTest::newRow("failed download") << failedDownload << QByteArray()
                                     << "The download of bin/YorvanTiv failed." << 2;

    Version unreadableFiles = version18();
    unreadableFiles.fileListBody = "this is not JSON";
    QTest::newRow("unreadable file list") << unreadableFiles << QByteArray() << "parse failed." << 0;

    Version emptyFiles = version18();
    // The answer reports success but lists no files. That has to end as an error, not as a version
    // installed with nothing in it.
    emptyFiles.fileListBody = R"({"rtn":{"status":"success"},"changeFileList":[]})";
    QTest::newRow("empty file list") << emptyFiles << QByteArray() << "lists no files for version 1.8" << 0;

    QTest::newRow("unreadable version list")
        << version18() << QByteArray("<html>oops</html>") << "Cannot read the list of versions" << 0;
    // Valid JSON this time, but without a list in it; the message is the same as for a body that
    // is not JSON.
    QTest::newRow("version list without the list")
        << version18() << QByteArray(R"({"rtn":{"status":"failed","message":"no"}})")
        << "Cannot read the list of versions" << 0;
}

void TestYorvanUpdate::failureLeavesTheInstallationAsItWas()
{
    QFETCH(Version, published);
    QFETCH(QByteArray, changeLogBody);
    QFETCH(QString, expected);
    QFETCH(int, downloads);

    m_server->publish(published);
    m_server->setChangeLogBody(changeLogBody);
    // Taken after the tree is set up and right before the run, so any difference comes from the
    // updater.
    const QMap<QString, QString> before = m_tree->snapshot();
    QVERIFY(runUpdate());

    QCOMPARE(m_tree->snapshot(), before);
    // These two places lie outside the tree, where the snapshot does not reach, so they are looked
    // at separately.
    QVERIFY(!QFileInfo::exists(m_tree->path("../escape.txt")));
    QVERIFY(!QFileInfo::exists("/tmp/yorvan-absolute.txt"));
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    const YVQShownDialog shown = YVQDialogSeam::lastShown();
    QCOMPARE(shown.title, QStringLiteral("Error"));
    QCOMPARE(shown.icon, int(QMessageBox::Critical));
    QVERIFY2(shown.text.contains(expected), qPrintable(shown.text));
    int downloaded = 0;
    // Files are fetched with GET and lists are asked for with POST, so counting GET gives the
    // downloads. Each comparison adds 1 or 0.
    for (const YVTestRequest &request : m_server->requests())
        downloaded += request.method == "GET";
    QCOMPARE(downloaded, downloads);
    // The main program is started after a failure too, so the user is not left without it.
    QTRY_COMPARE_WITH_TIMEOUT(m_tree->mainProgramStarts(), QStringList({"-noupdate"}), YVTestWaitMs);
}

void TestYorvanUpdate::failedSecondVersionKeepsTheFirst()
{
    Version broken = version19();
    // The image is the last of the three files. The two before it are good, which makes a partly
    // installed 1.9 visible below if it ever happens.
    broken.files[2].newMD5 = md5Hex("not the image");
    m_server->publish(version18());
    m_server->publish(broken);
    QVERIFY(runUpdate());

    // Version 1.8 went in whole and the settings say so; nothing of 1.9 did.
    QCOMPARE(m_tree->readFile("readme.txt"), QByteArray("readme 1.8"));
    // This is the tree's own content, from before any update.
    QCOMPARE(m_tree->readFile("lib/libYVCore.so"), QByteArray("library 1.7"));
    QVERIFY(!QFileInfo::exists(m_tree->path("res/images/new.png")));
    UpdateSettings settings(m_tree->path("config/YorvanUpdateSettings.dat"));
    QVERIFY(settings.read());
    // The settings must name what is really installed: 1.8 is recorded although the run as a whole
    // ended with an error.
    QCOMPARE(settings.versionId(), QStringLiteral("8"));
    QCOMPARE(settings.version(), QStringLiteral("1.8"));
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QVERIFY(YVQDialogSeam::lastShown().text.contains("Version 1.9 was not installed"));
    QTRY_COMPARE_WITH_TIMEOUT(m_tree->mainProgramStarts(), QStringList({"-noupdate"}), YVTestWaitMs);
}

// Columns are the ids the server lists, the installed id and the dialogs expected. If the
// installed id is in the list, the user hears that it is the newest, wherever it stands; if all
// are older, another message says so; an empty list gives no dialog.
void TestYorvanUpdate::nothingNewer_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QStringList>("messages");
    const QStringList newest{"Warning: The version has been the newest version."};
    QTest::newRow("newest listed last") << QStringList({"5", "7"}) << "7" << newest;
    QTest::newRow("newest listed first") << QStringList({"7", "5"}) << "7" << newest;
    QTest::newRow("only older versions")
        << QStringList({"3", "5"}) << "7"
        << QStringList({"Warning: The update server offers no version newer than the installed version 7; "
                        "an older version is never installed over a newer one."});
    QTest::newRow("empty list") << QStringList() << "7" << QStringList();
}

void TestYorvanUpdate::nothingNewer()
{
    QFETCH(QStringList, listed);
    QFETCH(QString, installed);
    QFETCH(QStringList, messages);
    // The name follows from the id, so "5" is published as "1.5".
    for (const QString &id : listed)
        m_server->publish(version(id, "1." + id, {UpdateTestServer::file("readme.txt", "x")}));
    m_tree->writeSettings(m_server->changeLogUrl(), installed, "1.7", UpdateTestServer::publicKey());
    const QMap<QString, QString> before = m_tree->snapshot();
    QVERIFY(runUpdate());

    QCOMPARE(shownTexts(), messages);
    // value(0) gives an empty string for the row without messages, so lastShown() is not asked
    // when nothing was shown.
    if (messages.value(0).contains("newest"))
        QVERIFY(YVQDialogSeam::lastShown().detail.endsWith("The version has been the newest version."));
    // Just the list of versions is requested; no file list and no download follow when nothing is
    // newer.
    QCOMPARE(m_server->requestedPaths(), QStringList({"POST /update/changeLogList"}));
    QCOMPARE(m_tree->snapshot(), before);
    QTRY_COMPARE_WITH_TIMEOUT(m_tree->mainProgramStarts(), QStringList({"-noupdate"}), YVTestWaitMs);
}

void TestYorvanUpdate::unknownInstalledVersion()
{
    m_server->publish(version18());
    // An id of "NULL" is what UpdateSettings reports as an unknown version. Without a known id
    // there is nothing to compare the offered versions with, so the run ends with an error.
    m_tree->writeSettings(m_server->changeLogUrl(), "NULL", "1.7", UpdateTestServer::publicKey());
    const QMap<QString, QString> before = m_tree->snapshot();
    QVERIFY(runUpdate());
    // The text is compared in full, with its line break and spelling, so a change in the updater
    // has to be made here as well.
    QCOMPARE(shownTexts(), QStringList({"Error: Failed to get current version.\r\nYour application should be "
                                        "currupted, please re-install program."}));
    QCOMPARE(m_tree->snapshot(), before);
    QTRY_COMPARE_WITH_TIMEOUT(m_tree->mainProgramStarts(), QStringList({"-noupdate"}), YVTestWaitMs);
}

void TestYorvanUpdate::installationWithoutKeyRefusesUpdates()
{
    m_server->publish(version18());
    // Leaves out the key argument that init() passes. The version on offer is properly signed, so
    // the missing key is the one reason to refuse it.
    m_tree->writeSettings(m_server->changeLogUrl(), "7", "1.7");
    const QMap<QString, QString> before = m_tree->snapshot();
    QVERIFY(runUpdate());
    QCOMPARE(m_tree->snapshot(), before);
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QVERIFY(YVQDialogSeam::lastShown().text.contains("no key to check updates with"));
    QTRY_COMPARE_WITH_TIMEOUT(m_tree->mainProgramStarts(), QStringList({"-noupdate"}), YVTestWaitMs);
}

void TestYorvanUpdate::missingSettingsEndWithAMessage()
{
    // init() wrote the file, so it is taken away again before the window is built.
    QVERIFY(QFile::remove(m_tree->path("config/YorvanUpdateSettings.dat")));
    QVERIFY(runUpdate());
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().title, QStringLiteral("Error"));
    QVERIFY(YVQDialogSeam::lastShown().text.contains("Cannot read the list of versions"));
    // A run that fails must not leave a new settings file behind.
    QVERIFY(!QFileInfo::exists(m_tree->path("config/YorvanUpdateSettings.dat")));
    QTRY_COMPARE_WITH_TIMEOUT(m_tree->mainProgramStarts(), QStringList({"-noupdate"}), YVTestWaitMs);
}

void TestYorvanUpdate::nextTimeAndEscapeOnlyStartTheMainProgram_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Next time upgrade") << false;
    QTest::newRow("Escape") << true;
}

void TestYorvanUpdate::nextTimeAndEscapeOnlyStartTheMainProgram()
{
    QFETCH(bool, escape);
    // A newer version is on offer, so the absence of requests below comes from the user's choice
    // and not from a lack of updates.
    m_server->publish(version18());
    UpdateSettings settings(m_tree->path("config/YorvanUpdateSettings.dat"));
    settings.read();
    YorvanUpdate window(settings);
    window.show();
    QSignalSpy finished(&window, &YorvanUpdate::finished);
    if (escape)
        QTest::keyClick(&window, Qt::Key_Escape);
    else
        window.findChild<QPushButton *>("nextTimeButton")->click();
    // Compared without waiting: both ways must end the run within the key press or the click
    // itself.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!window.isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(m_tree->mainProgramStarts(), QStringList({"-noupdate"}), YVTestWaitMs);
    QCOMPARE(m_server->requests().size(), 0);
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

void TestYorvanUpdate::missingMainProgramIsReported()
{
    QVERIFY(QFile::remove(m_tree->path("bin/YorvanTiv")));
    // With the list empty there is no message about the update, so the single dialog below can
    // come just from the failed start.
    QVERIFY(runUpdate()); // an empty list: nothing to do
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().title, QStringLiteral("Error"));
    // The full path is part of the message, so the user can see which program is missing.
    QCOMPARE(YVQDialogSeam::lastShown().text, "failed to start " + m_tree->path("bin/YorvanTiv"));
}

void TestYorvanUpdate::progressBarHandlesUnknownAndSmallSizes()
{
    Version v = version18();
    // The server holds back its answer for the first file. That keeps the window in the middle of
    // a download, where the test can report progress by hand.
    v.files[0].held = true;
    m_server->publish(v);
    UpdateSettings settings(m_tree->path("config/YorvanUpdateSettings.dat"));
    settings.read();
    YorvanUpdate window(settings);
    window.show();
    QSignalSpy finished(&window, &YorvanUpdate::finished);
    window.findChild<QPushButton *>("automaticUpgradeButton")->click();
    // The held request shows that the download has begun; calling the progress slot earlier would
    // test another state.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->heldCount(), 1, YVTestWaitMs);

    // While the first download is under way, the reply reports an unknown size: a busy bar.
    window.downloadProgressEvent(4096, -1);
    // A maximum of 0, with the minimum at 0, makes QProgressBar show a busy bar instead of a
    // share.
    QCOMPARE(window.progressMaximum(), 0);
    QVERIFY(window.statusText().startsWith("fileName:readme.txt\tspeed:0 kb/s\tdownload:0 / "));
    // A size below 100 bytes no longer divides by zero.
    window.downloadProgressEvent(30, 60);
    // The bar runs to 100 again once a size is known, and 30 of 60 bytes give 50.
    QCOMPARE(window.progressMaximum(), 100);
    QCOMPARE(window.progressValue(), 50);
    // A size of 0 is handled like an unknown one, so there is no division by it.
    window.downloadProgressEvent(0, 0);
    QCOMPARE(window.progressMaximum(), 0);

    // From here the real download goes on. Without the release, the first file would not arrive
    // and the wait below would run out.
    m_server->releaseHeld();
    QVERIFY(finished.count() > 0 || finished.wait(YVTestWaitMs));
    QCOMPARE(m_tree->readFile("readme.txt"), QByteArray("readme 1.8"));
    // The reports made by hand, the last of which left the bar busy, must not affect how it ends.
    QCOMPARE(window.progressMaximum(), 100);
    QCOMPARE(window.progressValue(), 100);
}

// The download of a file breaks off halfway: the updater's download asks for the rest, the bar
// goes on from where it was to the end, and the file installed is the one published.
void TestYorvanUpdate::cutDownloadResumesWithProgressOverTheWholeFile()
{
    QByteArray library(3 * 1024 * 1024, Qt::Uninitialized);
    // Gives content that repeats every 251 bytes. The cut at 1048576 is no multiple of 251 (149
    // remain), so a rest joined at the wrong place, such as the file's beginning, would not match.
    for (int i = 0; i < library.size(); ++i)
        library[i] = char(i * 7 % 251);
    Version v = version("8", "1.8", {UpdateTestServer::file("lib/libYVCore.so", library)});
    // The server breaks off after one of the three MiB, which is why the request for the rest must
    // start at byte 1048576.
    v.files[0].cutAfter = 1024 * 1024;
    m_server->publish(v);
    // Shortens the wait before the download is taken up again. The setting is not tied to this
    // window, so it is put back to 1000 after the run for the tests that follow.
    YVQDownloadReply::setFirstPauseMs(10);
    UpdateSettings settings(m_tree->path("config/YorvanUpdateSettings.dat"));
    settings.read();
    YorvanUpdate window(settings);
    window.show();
    QList<int> shown;
    // Connected before the click so that the first change is recorded too. The signal comes when
    // the value changes, not at every progress report.
    connect(window.findChild<QProgressBar *>(), &QProgressBar::valueChanged, this,
            [&shown](int value) { shown.append(value); });
    QSignalSpy finished(&window, &YorvanUpdate::finished);
    window.findChild<QPushButton *>("automaticUpgradeButton")->click();
    QVERIFY(finished.wait(YVTestWaitMs));
    YVQDownloadReply::setFirstPauseMs(1000);

    // Compared as a bool, so a failure reports true against false and not the bytes.
    QCOMPARE(m_tree->readFile("lib/libYVCore.so") == library, true);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Success to update latest version."));
    const QList<YVTestRequest> requests = m_server->requests();
    // The last request is the one that resumes. Its range begins where the first answer stopped
    // and is open to the end.
    QCOMPARE(requests.last().header("Range"), QByteArray("bytes=1048576-"));
    // Shown along the way, never back, to the end.
    QVERIFY(std::any_of(shown.cbegin(), shown.cend(), [](int value) { return value >= 33 && value < 100; }));
    // The cut comes at a third of the file, about 33 in the bar. Had the resumed part been counted
    // from zero, the value would have dropped back and the list would not be sorted.
    QVERIFY(std::is_sorted(shown.cbegin(), shown.cend()));
    QCOMPARE(shown.last(), 100);
}

void TestYorvanUpdate::confirmPageComesFirst()
{
    UpdateSettings settings(m_tree->path("config/YorvanUpdateSettings.dat"));
    settings.read();
    YorvanUpdate window(settings);
    // The window is not shown and nothing is pressed; the page is the one the constructor leaves
    // in front.
    QCOMPARE(window.currentPage(), int(YorvanUpdate::ConfirmPage));
    QCOMPARE(window.windowTitle(), QStringLiteral("Yorvan tiv system upgrade"));
    QCOMPARE(window.size(), QSize(400, 300));
    QVERIFY(window.statusText().isEmpty());
    // Other keys do nothing.
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(window.currentPage(), int(YorvanUpdate::ConfirmPage));
    // Return must not set off either button, so the main program has not been started.
    QCOMPARE(m_tree->mainProgramStarts(), QStringList());
}

// The window needs a QApplication, which this macro creates when widgets are in use.
QTEST_MAIN(TestYorvanUpdate)
#include "tst_yorvanupdate.moc"
