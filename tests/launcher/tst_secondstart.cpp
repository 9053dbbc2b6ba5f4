// The real program started a second time while a client runs. The test plays the running client:
// it holds the single-instance lock and listens on its channel, as the client does.
#include "YVTestChild.h"
#include "YVTestWait.h"

#include "YVQInstanceChannel.h"
#include "YVQLoginSettings.h"
#include "YVQSingleInstance.h"

#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include "YVTestPath.h"

class TstSecondStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void secondStartSpeaksTheInstallationsLanguage_data();
    void secondStartSpeaksTheInstallationsLanguage();

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_root;
};

void TstSecondStart::initTestCase()
{
    QVERIFY(m_runtime.isValid() && m_root.isValid());
    // Both programs find the lock in the runtime folder and the language in the installation.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    qputenv("YV_INSTALL_ROOT", QFile::encodeName(m_root.path()));
    QVERIFY(QDir().mkpath(m_root.filePath("config")));
    for (const char *language : {"chn", "eng"}) {
        const QString from = yvTestPath(YV_TREE_TRANSLATIONS "/") + language;
        const QString to = m_root.filePath(QStringLiteral("data/translation/") + language);
        QVERIFY(QDir().mkpath(to));
        for (const QString &file : QDir(from).entryList({"core_*.qm"}, QDir::Files))
            QVERIFY(QFile::copy(from + '/' + file, to + '/' + file));
    }
}

void TstSecondStart::secondStartSpeaksTheInstallationsLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("clientListens");
    QTest::addColumn<QString>("said");
    // The system named as its window titles name it.
    const QString english = QStringLiteral("Yorvan Tivora is already running.");
    QTest::newRow("English") << 1 << true << english;
    QTest::newRow("Chinese") << 0 << true << QStringLiteral("检测到约万船舶技术管理系统已经在运行");
    // A client from before the channel, or a hung one: the second start still says it and ends.
    QTest::newRow("client without channel") << 1 << false << english;
}

void TstSecondStart::secondStartSpeaksTheInstallationsLanguage()
{
    QFETCH(int, language);
    QFETCH(bool, clientListens);
    QFETCH(QString, said);
    YVQLoginSettings::Login login;
    login.language = language;
    QVERIFY(YVQLoginSettings::writeLogin(login));

    YVQSingleInstance running;
    QVERIFY(running.tryLock());
    YVQInstanceChannel channel;
    int asked = 0;
    if (clientListens) {
        QVERIFY(channel.listen(running.lockFilePath()));
        // Coming forward may run a loop of its own (a box of the running client).
        connect(&channel, &YVQInstanceChannel::forwardAsked, this, [&asked] {
            ++asked;
            QEventLoop nested;
            QTimer::singleShot(0, &nested, &QEventLoop::quit);
            nested.exec();
        });
    }

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(environment);
    yvTestEndWithTest(second);
    second.start(yvTestPath(YV_CLIENT_PROGRAM), QStringList());
    QVERIFY(second.waitForStarted(YVTestWaitMs));
    // The test's own loop serves the channel while the second start waits for its answer.
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, YVTestWaitMs);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(second.readAllStandardError());
    QVERIFY2(err.contains(said), qPrintable(err));
    QCOMPARE(asked, clientListens ? 1 : 0);
    QCOMPARE(err.contains(QStringLiteral("did not answer")), !clientListens);
}

QTEST_MAIN(TstSecondStart)
#include "tst_secondstart.moc"
