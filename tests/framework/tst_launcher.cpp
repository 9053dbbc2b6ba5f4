// The main program started as a user would: from an installation tree, headless.
#include "YVTestChild.h"
#include "YVTestWait.h"
#include "fwtestutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include "YVTestPath.h"

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstLauncher : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startsFromTree();
    void secondInstanceLeavesFirstAlone();
    void lockOfDeadInstanceIsTakenOver();
    void wrongCipherSettingStops();
    void splashStaysThePauseFromItsShowing();

private:
    QProcessEnvironment env() const;
    QProcess *startClient(const QString &workingDir);
    // The first instance, running from the tree with its login window shown: the one an earlier
    // function started, or a new one.
    bool firstRunning();
    bool waitForLog(const QByteArray &text, int timeoutMs = YVTestWaitMs) const;

    QTemporaryDir m_root;
    QTemporaryDir m_runtime;
    QString m_log;
    QProcess *m_first = nullptr;
};

QProcessEnvironment TstLauncher::env() const
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("YV_INSTALL_ROOT", m_root.path());
    e.insert("XDG_RUNTIME_DIR", m_runtime.path());
    e.insert("QT_QPA_PLATFORM", "offscreen");
    e.insert("YV_STARTUP_PAUSE_MS", "100");
    e.insert("YV_DEBUG_TERMINAL", "1");
    return e;
}

QProcess *TstLauncher::startClient(const QString &workingDir)
{
    QProcess *p = new QProcess(this);
    p->setProcessEnvironment(env());
    p->setWorkingDirectory(workingDir);
    p->setProcessChannelMode(QProcess::SeparateChannels);
    yvTestEndWithTest(*p);
    p->start(yvTestPath(YORVANTIV_PATH), {QStringLiteral("-noupdate")});
    return p;
}

bool TstLauncher::firstRunning()
{
    if (m_first && m_first->state() == QProcess::Running)
        return true;
    m_first = startClient(m_root.path());
    return m_first->waitForStarted(YVTestWaitMs) && waitForLog("YVQWorkbench: login window shown.");
}

bool TstLauncher::waitForLog(const QByteArray &text, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (readAll(m_log).contains(text))
            return true;
        QTest::qWait(50);
    }
    return false;
}

void TstLauncher::initTestCase()
{
    QVERIFY(m_root.isValid());
    QVERIFY(QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString root = m_root.path();
    FwTest::makeTree(root);
    QVERIFY(FwTest::writeRequestMapping(root, {{"auth/YVTIVlogin_Login", "http://127.0.0.1:9/auth/login"},
                                               {"sys/TopAdsUrl", "http://127.0.0.1:9/sys/ads"}}));
    QVERIFY(FwTest::writeFile(root, "res/skin/default/style.qss", "QWidget { color: black; }"));
    // The newer build is listed first, so the older one of the same key meets a loaded newer one.
    QVERIFY(QFile::copy(yvTestPath(YV_SAMPLE_V2), root + "/plugins/libA_sample.so"));
    QVERIFY(QFile::copy(yvTestPath(YV_SAMPLE_V1), root + "/plugins/libB_sample_old.so"));
    QVERIFY(FwTest::writeFile(root, "plugins/readme.txt", "not a plug-in"));
    m_log = root + "/bin/debug.log";
}

void TstLauncher::cleanupTestCase()
{
    if (m_first && m_first->state() != QProcess::NotRunning) {
        m_first->kill();
        m_first->waitForFinished(YVTestWaitMs);
    }
}

void TstLauncher::startsFromTree()
{
    // A file of the same name as the log, in the folder the program starts from, is not the
    // program's: it stays.
    QVERIFY(FwTest::writeFile(m_root.path(), "debug.log", "old run"));
    m_first = startClient(m_root.path());
    QVERIFY(m_first->waitForStarted(YVTestWaitMs));
    QVERIFY2(waitForLog("YVQWorkbench: login window shown."), readAll(m_log).constData());

    const QByteArray log = readAll(m_log);
    QVERIFY(log.contains("YorvanTiv: single-instance lock taken"));
    QVERIFY(QFile::exists(m_runtime.filePath("mutex_yorvan_pms__.lock")));
    QVERIFY(log.contains("YVQWorkbench: request mapping read, 2 services.\r\n"));
    QVERIFY(log.contains("found request mapping, request key = sys/TopAdsUrl"));
    QVERIFY(log.contains(
        "YVQWorkbench: loaded plug-in libA_sample.so, key = Yorvan.TivTest.Sample, version = 1.0.10"));
    QVERIFY(log.contains("YVQWorkbench: skipped plug-in libB_sample_old.so"));
    QVERIFY(!log.contains("version = 1.0.9\r\n"));
    QVERIFY(log.contains("YVQWorkbench: could not cast to YVQAppPlugin, file = readme.txt"));
    // The start-up order: mapping, plug-ins, then the login window after the pause.
    QVERIFY(log.indexOf("request mapping read") < log.indexOf("loaded plug-in"));
    QVERIFY(log.indexOf("loaded plug-in") < log.indexOf("login window shown"));
    QCOMPARE(m_first->state(), QProcess::Running);
    QCOMPARE(readAll(m_root.filePath("debug.log")), QByteArray("old run"));
    // Each message is one bare line in the log and a typed line on standard error.
    QVERIFY(log.contains("\r\nYVQWorkbench: login window shown.\r\n"));
    QByteArray err;
    QTRY_VERIFY_WITH_TIMEOUT(
        (err += m_first->readAllStandardError()).contains("Debug: YVQWorkbench: login window shown.\n"),
        YVTestWaitMs);
}

void TstLauncher::secondInstanceLeavesFirstAlone()
{
    QVERIFY(firstRunning());
    const QByteArray before = readAll(m_log);
    QVERIFY(!before.isEmpty());

    // Started from the program folder, where a careless start would delete the running log.
    QProcess *second = startClient(m_root.path() + "/bin");
    QVERIFY(second->waitForFinished(YVTestWaitMs));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 1);
    QVERIFY(second->readAllStandardError().contains("只能运行一个实例"));
    // The running client may note that it was asked forward; what it wrote stays.
    QVERIFY(readAll(m_log).startsWith(before));
    QCOMPARE(m_first->state(), QProcess::Running);
}

void TstLauncher::lockOfDeadInstanceIsTakenOver()
{
    QVERIFY(firstRunning());
    const qint64 deadPid = m_first->processId();
    m_first->kill();
    QVERIFY(m_first->waitForFinished(YVTestWaitMs));
    QVERIFY(QFile::remove(m_log));
    // What a start killed while it took over that lock leaves: the lock file made anew but still
    // empty, beside the guard of the take-over naming a process that is gone.
    const QString lock = m_runtime.filePath("mutex_yorvan_pms__.lock");
    QVERIFY(FwTest::writeFile(m_runtime.path(), "mutex_yorvan_pms__.lock", QByteArray()));
    QVERIFY(FwTest::writeFile(m_runtime.path(), "mutex_yorvan_pms__.lock.rmlock",
                              QByteArray::number(deadPid) + "\nYorvanTiv\n" +
                                  QSysInfo::machineHostName().toUtf8() + "\n"));
    QCOMPARE(QFileInfo(lock).size(), 0);

    QProcess *next = startClient(m_root.path());
    QVERIFY(next->waitForStarted(YVTestWaitMs));
    QVERIFY2(waitForLog("YVQWorkbench: login window shown."), readAll(m_log).constData());
    next->kill();
    next->waitForFinished(YVTestWaitMs);
}

void TstLauncher::wrongCipherSettingStops()
{
    QProcess p;
    yvTestEndWithTest(p);
    QProcessEnvironment e = env();
    e.insert("YV_CONFIG_KEY", "short");
    e.insert("YV_CONFIG_IV", "123");
    p.setProcessEnvironment(e);
    p.start(yvTestPath(YORVANTIV_PATH), {QStringLiteral("-noupdate")});
    QVERIFY(p.waitForFinished(YVTestWaitMs));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 2);
    QVERIFY(p.readAllStandardError().contains("YV_CONFIG_IV has 3 bytes but must have exactly 8"));
}

void TstLauncher::splashStaysThePauseFromItsShowing()
{
    // The loading done under the splash counts towards the pause, but the splash stays the whole
    // pause; the trace's marks are rounded to the millisecond.
    QFile::remove(m_log);
    QProcess p;
    yvTestEndWithTest(p);
    QProcessEnvironment e = env();
    e.insert("YV_STARTUP_TRACE", "1");
    p.setProcessEnvironment(e);
    p.start(yvTestPath(YORVANTIV_PATH), {QStringLiteral("-noupdate")});
    QVERIFY(p.waitForStarted(YVTestWaitMs));
    QVERIFY2(waitForLog("YVQWorkbench: login window shown."), readAll(m_log).constData());
    p.kill();
    p.waitForFinished(YVTestWaitMs);
    const QString log = QString::fromUtf8(readAll(m_log));
    auto markMs = [&log](const char *mark) {
        const QRegularExpression line(
            QStringLiteral("YVQStartupTrace: (\\d+) ms, \\d+ ms cpu: %1").arg(QLatin1String(mark)));
        const QRegularExpressionMatch m = line.match(log);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    const int splashShown = markMs("splash shown");
    const int pauseOver = markMs("pause over");
    QVERIFY2(splashShown >= 0 && pauseOver >= 0, qPrintable(log));
    QVERIFY2(pauseOver - splashShown >= 99, qPrintable(QStringLiteral("%1 %2").arg(splashShown).arg(pauseOver)));
}

QTEST_GUILESS_MAIN(TstLauncher)
#include "tst_launcher.moc"
