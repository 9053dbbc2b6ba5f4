// The main program's debug log: every message, a fatal one too, ends up in the log file.
#include "YVQDebugLog.h"
#include "YVTestChild.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

const char *const kChildSwitch = "--log-child";

// The child: the handler installed, one line of each kind asked for, then the end asked for.
int runChild(const char *kind)
{
    YVQDebugLog::install();
    qDebug("first line");
    if (std::strcmp(kind, "fatal") == 0)
        qFatal("last words");
    qWarning("last words");
    return 0;
}

} // namespace

class TstDebugLog : public QObject
{
    Q_OBJECT
private slots:
    void everyMessageReachesTheLog_data();
    void everyMessageReachesTheLog();
};

void TstDebugLog::everyMessageReachesTheLog_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("crashes");
    QTest::addColumn<QByteArray>("maxBytes");
    QTest::addColumn<QByteArray>("terminal");
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QByteArray>("previous");
    QTest::addColumn<bool>("debugOnTerminal");
    QTest::newRow("warning") << "warning" << false << QByteArray() << QByteArray()
                             << QByteArray("first line\r\nlast words\r\n") << QByteArray() << false;
    // The process aborts on a fatal message; what it said must be on disk before that.
    QTest::newRow("fatal") << "fatal" << true << QByteArray() << QByteArray()
                           << QByteArray("first line\r\nlast words\r\n") << QByteArray() << false;
    QTest::newRow("debug asked on the terminal")
        << "warning" << false << QByteArray() << QByteArray("1") << QByteArray("first line\r\nlast words\r\n")
        << QByteArray() << true;
    // The first line fills the log to its limit: the next message starts a new log and the old
    // one is kept beside it.
    QTest::newRow("rotated at the limit")
        << "warning" << false << QByteArray("12") << QByteArray() << QByteArray("last words\r\n")
        << QByteArray("first line\r\n") << false;
}

void TstDebugLog::everyMessageReachesTheLog()
{
    QFETCH(QString, kind);
    QFETCH(bool, crashes);
    QFETCH(QByteArray, maxBytes);
    QFETCH(QByteArray, terminal);
    QFETCH(QByteArray, log);
    QFETCH(QByteArray, previous);
    QFETCH(bool, debugOnTerminal);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath("bin"));
    QProcess child;
    yvTestEndWithTest(child);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("YV_INSTALL_ROOT", root.path());
    env.remove("YV_DEBUG_TERMINAL");
    env.remove("YV_DEBUG_LOG_MAX_BYTES");
    if (!maxBytes.isEmpty())
        env.insert("YV_DEBUG_LOG_MAX_BYTES", QString::fromLatin1(maxBytes));
    if (!terminal.isEmpty())
        env.insert("YV_DEBUG_TERMINAL", QString::fromLatin1(terminal));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildSwitch), kind});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus() == QProcess::CrashExit, crashes);
    const QByteArray errors = child.readAllStandardError();
    QCOMPARE(errors.contains("first line"), debugOnTerminal);
    QVERIFY(errors.contains("last words"));
    QFile file(root.filePath("bin/debug.log"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), log);
    QFile old(root.filePath("bin/debug.log.1"));
    QCOMPARE(old.exists(), !previous.isEmpty());
    if (old.open(QIODevice::ReadOnly))
        QCOMPARE(old.readAll(), previous);
}

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], kChildSwitch) == 0)
        return runChild(argv[2]);
    QCoreApplication app(argc, argv);
    TstDebugLog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_debuglog.moc"
