// No test program leaves a process behind, however it ends: the X display of the change-of-user
// test when it only lists its functions, is asked for one it does not have, or is killed as at its
// time-out; and a child started through the tests' helper when the program that started it is
// killed. Each run marks its processes by a variable of their environment, which children inherit.
#include "YVTestChild.h"
#include "YVTestPath.h"
#include "YVTestWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUuid>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

const char *const kMark = "YV_TEST_CHILDREN_MARK";
// Run so, the program starts a long child through the helper and waits to be killed.
const char *const kStartChild = "-start-child";
const char *const kChildStarted = "child started";

// The running processes whose environment holds the mark; one that has ended but is not yet
// collected by its parent has no environment left and does not count.
QList<qint64> marked(const QByteArray &mark)
{
    QList<qint64> found;
    const QByteArray entry = QByteArray(kMark) + '=' + mark;
    const QStringList names = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        bool number = false;
        const qint64 pid = name.toLongLong(&number);
        QFile environment(QStringLiteral("/proc/%1/environ").arg(name));
        if (number && environment.open(QIODevice::ReadOnly) &&
            environment.readAll().split('\0').contains(entry))
            found << pid;
    }
    return found;
}

} // namespace

class TstTestChildren : public QObject
{
    Q_OBJECT
private slots:
    void noProcessOutlivesItsTest_data();
    void noProcessOutlivesItsTest();
};

void TstTestChildren::noProcessOutlivesItsTest_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    // What the program writes once its child runs, when it is to be killed then; empty when it ends
    // by itself.
    QTest::addColumn<QByteArray>("killedAfter");
    const QString display = yvTestPath(YV_CHANGEUSER_PROGRAM);
    QTest::newRow("display, functions listed") << display << QStringList{"-functions"} << QByteArray();
    QTest::newRow("display, no such function") << display << QStringList{"noSuchFunction"} << QByteArray();
    // The test library starts once the application object has its display.
    QTest::newRow("display, killed while running")
        << display << QStringList{"shipOfTheLastUserIsNotKept"} << QByteArray("Start testing");
    QTest::newRow("helper's child, killed")
        << QCoreApplication::applicationFilePath() << QStringList{QString::fromLatin1(kStartChild)}
        << QByteArray(kChildStarted);
}

void TstTestChildren::noProcessOutlivesItsTest()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, killedAfter);
    if (program != QCoreApplication::applicationFilePath() &&
        QStandardPaths::findExecutable("Xvfb").isEmpty())
        QSKIP("no Xvfb on this machine");
    const QByteArray mark = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    QProcess run;
    yvTestEndWithTest(run);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kMark), QString::fromLatin1(mark));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(program, arguments);
    QVERIFY(run.waitForStarted(YVTestWaitMs));
    QByteArray output;
    const bool killed = !killedAfter.isEmpty();
    if (killed) {
        QTRY_VERIFY2_WITH_TIMEOUT((output += run.readAll()).contains(killedAfter) ||
                                      run.state() == QProcess::NotRunning,
                                  output.constData(), YVTestWaitMs);
        QVERIFY2(run.state() == QProcess::Running, output.constData());
        // The program and its child.
        QVERIFY(marked(mark).size() >= 2);
        ::kill(pid_t(run.processId()), SIGKILL);
    }
    QVERIFY(run.waitForFinished(YVTestWaitMs));
    QCOMPARE(run.exitStatus(), killed ? QProcess::CrashExit : QProcess::NormalExit);
    output += run.readAll();
    QTRY_VERIFY2_WITH_TIMEOUT(marked(mark).isEmpty(), output.constData(), YVTestWaitMs);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], kStartChild) == 0) {
        QProcess child;
        yvTestEndWithTest(child);
        child.start(QStringLiteral("sleep"), {QStringLiteral("300")});
        if (!child.waitForStarted(YVTestWaitMs))
            return 1;
        std::printf("%s\n", kChildStarted);
        std::fflush(stdout);
        pause();
        return 0;
    }
    TstTestChildren test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_testchildren.moc"
