// The main program's debug log: every message, a fatal one too, ends up in the log file.
#include "YVQDebugLog.h"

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
    QTest::newRow("warning") << "warning" << false;
    // The process aborts on a fatal message; what it said must be on disk before that.
    QTest::newRow("fatal") << "fatal" << true;
}

void TstDebugLog::everyMessageReachesTheLog()
{
    QFETCH(QString, kind);
    QFETCH(bool, crashes);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath("bin"));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("YV_INSTALL_ROOT", root.path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildSwitch), kind});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus() == QProcess::CrashExit, crashes);
    QFile log(root.filePath("bin/debug.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), QByteArray("first line\r\nlast words\r\n"));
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
