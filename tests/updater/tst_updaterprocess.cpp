// The updater as a real process: the copy step, and the way out when updating is switched off.
#include "UpdateTestTree.h"
#include "YVTestWait.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {

// A stand-in for the updater's own program file: it writes down that it was started, and how.
QByteArray updaterStandIn()
{
    return "#!/bin/sh\necho \"$(basename \"$0\") $@\" >> \"$(dirname \"$0\")/../updater-starts.txt\"\n";
}

} // namespace

class TestUpdaterProcess : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void copyStep_data();
    void copyStep();
    void leftoverCopyThatCannotGoStartsTheMainProgram();
    void switchedOffStartsOnlyTheMainProgram();

private:
    // Runs the real updater from the tree's bin folder (under another name, so that the tree's
    // "YorvanUpdate" can be the stand-in) and returns its exit code.
    int runUpdater(const QStringList &arguments);

    QScopedPointer<UpdateTestTree> m_tree;
};

void TestUpdaterProcess::init()
{
    m_tree.reset(new UpdateTestTree);
    QVERIFY(m_tree->isValid());
    QVERIFY(QFile::remove(m_tree->path("lib/libYVCore.so")) && QDir().rmdir(m_tree->path("lib")));
    QVERIFY(QFile::link(QStringLiteral(YV_TREE_LIB_DIR), m_tree->path("lib")));
    QVERIFY(QFile::copy(QStringLiteral(YV_UPDATER_PROGRAM), m_tree->path("bin/realupdater")));
    m_tree->writeFile("bin/YorvanUpdate", updaterStandIn(), true);
    m_tree->writeSettings("http://127.0.0.1:9/update/changeLogList", "7", "1.7");
}

int TestUpdaterProcess::runUpdater(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The real program finds its installation from its own folder.
    environment.remove(QStringLiteral("YV_INSTALL_ROOT"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(m_tree->path("bin/realupdater"), arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return -1000;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2000;
}

void TestUpdaterProcess::copyStep_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no argument") << QStringList();
    QTest::newRow("another argument") << QStringList({"-copy"});
}

void TestUpdaterProcess::copyStep()
{
    QFETCH(QStringList, arguments);
    m_tree->writeFile("bin/tupdater", "an old copy", false);
    QCOMPARE(runUpdater(arguments), 0);

    // The copy is the installation's "YorvanUpdate", replaced and still executable, started with
    // "-nocopy"; the main program is not started.
    QCOMPARE(m_tree->readFile("bin/tupdater"), updaterStandIn());
    QVERIFY(QFile::permissions(m_tree->path("bin/tupdater")) & QFileDevice::ExeUser);
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(m_tree->readFile("updater-starts.txt")),
                              QStringLiteral("tupdater -nocopy\n"), YVTestWaitMs);
    QCOMPARE(m_tree->mainProgramStarts(), QStringList());
}

void TestUpdaterProcess::leftoverCopyThatCannotGoStartsTheMainProgram()
{
    // A folder in its place cannot be removed as a file.
    m_tree->writeFile("bin/tupdater/busy", "still here");
    QCOMPARE(runUpdater({}), 255);
    QTRY_COMPARE_WITH_TIMEOUT(m_tree->mainProgramStarts(), QStringList({"-noupdate"}), YVTestWaitMs);
    QVERIFY(m_tree->readFile("updater-starts.txt").isEmpty());
}

void TestUpdaterProcess::switchedOffStartsOnlyTheMainProgram()
{
    m_tree->writeSettings("NULL", "7", "1.7");
    QCOMPARE(runUpdater({}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_tree->mainProgramStarts(), QStringList({"-noupdate"}), YVTestWaitMs);
    QVERIFY(!QFileInfo::exists(m_tree->path("bin/tupdater")));
    QVERIFY(m_tree->readFile("updater-starts.txt").isEmpty());
}

QTEST_GUILESS_MAIN(TestUpdaterProcess)
#include "tst_updaterprocess.moc"
