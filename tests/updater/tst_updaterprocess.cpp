// The updater as a real process: the copy step, and the way out when updating is switched off.
#include "UpdateInstaller.h"
#include "UpdateJournal.h"
#include "UpdateSettings.h"
#include "UpdateSignature.h"
#include "UpdateTestTree.h"
#include "YVTestChild.h"
#include "YVTestWait.h"

#include <QFile>
#include <QProcess>
#include <QtTest>
#include "YVTestPath.h"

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
    void interruptedInstallIsRepairedAtTheNextStart();

private:
    // Runs the real updater from the tree's bin folder (under another name, so that the tree's
    // "YorvanUpdate" can be the stand-in) and returns its exit code.
    int runUpdater(const QStringList &arguments);
    int run(const QString &program, const QStringList &arguments, const QTemporaryDir &runtime);
    // Installs version 1.8 into the tree in-process; the install stops as if killed before its
    // step stopAt (0: never). False when it was stopped.
    bool installVersion18(int stopAt);

    QScopedPointer<UpdateTestTree> m_tree;
};

void TestUpdaterProcess::init()
{
    m_tree.reset(new UpdateTestTree);
    QVERIFY(m_tree->isValid());
    QVERIFY(QFile::remove(m_tree->path("lib/libYVCore.so")) && QDir().rmdir(m_tree->path("lib")));
    QVERIFY(QFile::link(yvTestPath(YV_TREE_LIB_DIR), m_tree->path("lib")));
    QVERIFY(QFile::copy(yvTestPath(YV_UPDATER_PROGRAM), m_tree->path("bin/realupdater")));
    m_tree->writeFile("bin/YorvanUpdate", updaterStandIn(), true);
    m_tree->writeSettings("http://127.0.0.1:9/update/changeLogList", "7", "1.7");
}

int TestUpdaterProcess::runUpdater(const QStringList &arguments)
{
    QTemporaryDir runtime;
    return run(m_tree->path("bin/realupdater"), arguments, runtime);
}

int TestUpdaterProcess::run(const QString &program, const QStringList &arguments,
                            const QTemporaryDir &runtime)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The real program finds its installation from its own folder.
    environment.remove(QStringLiteral("YV_INSTALL_ROOT"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The client's single-instance lock lives there: other clients on this machine are not ours.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(runtime.path());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    yvTestEndWithTest(process);
    process.start(program, arguments);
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

bool TestUpdaterProcess::installVersion18(int stopAt)
{
    const QString root = m_tree->root();
    UpdateJournal::setStepHook([stopAt](int step) { return stopAt == 0 || step < stopAt; });
    bool completed = false;
    {
        UpdateInstaller installer(root, root + QStringLiteral("/data/tmp/update/update"));
        auto stage = [&](const QString &name, const QByteArray &data) {
            m_tree->writeFile("data/tmp/download", data);
            return installer.stageFile(m_tree->path("data/tmp/download"), name, md5Hex(data),
                                       UpdateSignature::sha256(data));
        };
        UpdateSettings settings(m_tree->path("config/YorvanUpdateSettings.dat"));
        settings.read();
        if (!installer.beginVersion("1.8") || !stage("bin/YorvanTiv", UpdateTestTree::mainProgram("1.8")) ||
            !stage("readme.txt", "readme 1.8") || !stage("res/images/new.png", "image 1.8") ||
            !installer.stageContent("config/YorvanUpdateSettings.dat", settings.content("8", "1.8")))
            qFatal("staging failed: %s", qPrintable(installer.errorString()));
        if (installer.install())
            installer.commit();
        completed = !installer.isAbandoned();
    }
    UpdateJournal::setStepHook(nullptr);
    return completed;
}

void TestUpdaterProcess::interruptedInstallIsRepairedAtTheNextStart()
{
    // Updating is switched off, so the real updater only repairs the installation and starts the
    // main program. (tst_installkill kills real installs and starts both real programs.)
    m_tree->writeSettings("NULL", "7", "1.7");
    const QMap<QString, QString> before = m_tree->snapshot();
    QVERIFY(installVersion18(0));
    const QMap<QString, QString> after = m_tree->snapshot();
    QVERIFY(before != after);

    int runs = 0;
    for (int step = 1;; ++step) {
        init();
        m_tree->writeSettings("NULL", "7", "1.7");
        if (installVersion18(step))
            break;
        ++runs;
        QCOMPARE(runUpdater({}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_tree->mainProgramStarts(), QStringList({"-noupdate"}), YVTestWaitMs);
        const QMap<QString, QString> now = m_tree->snapshot();
        QVERIFY2(now == before || now == after,
                 qPrintable(QStringLiteral("killed before step %1").arg(step)));
        QVERIFY(!QFileInfo::exists(m_tree->path("data/tmp/update")));
        UpdateSettings settings(m_tree->path("config/YorvanUpdateSettings.dat"));
        QVERIFY(settings.read());
        QCOMPARE(settings.versionId(), now == after ? QStringLiteral("8") : QStringLiteral("7"));
    }
    QVERIFY(runs > 6);
}

QTEST_GUILESS_MAIN(TestUpdaterProcess)
#include "tst_updaterprocess.moc"
