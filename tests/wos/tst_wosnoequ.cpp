// The work-order windows that borrow the equipment plug-in's panes, with that plug-in absent:
// each opens once, without the borrowed panes, works with what it has and closes cleanly.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQAppMainWin.h"
#include "YVQRecordListPane.h"

#include "YVQTabWidget.h"

#include <QPointer>
#include <QtTest>
#include "YVTestPath.h"

using namespace YVTestPanes;

class TstWosNoEqu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowsWithoutLender_data();
    void windowsWithoutLender();

private:
    YVTestEnv m_env{yvTestPath(YV_WOS_PLUGIN), QStringLiteral("Yorvan.TivApp.Wos")};
};

void TstWosNoEqu::initTestCase()
{
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

void TstWosNoEqu::cleanupTestCase()
{
    m_env.stop();
}

void TstWosNoEqu::windowsWithoutLender_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("lowerTabs");
    QTest::newRow("management") << "WOS_WosManagementInfo" << "Wos. Management" << 3;
    QTest::newRow("trace") << "WOS_TraceInfo" << "Wos. Trace" << 3;
    QTest::newRow("history") << "WOS_HistoryInfo" << "Wos. History" << 3;
    QTest::newRow("jobs") << "WOS_JobInfo" << "Wos. Job Management" << 1;
}

void TstWosNoEqu::windowsWithoutLender()
{
    QFETCH(QString, function);
    QFETCH(QString, title);
    QFETCH(int, lowerTabs);
    m_env.open(function);
    QPointer<YVQAppMainWin> win = qobject_cast<YVQAppMainWin *>(m_env.window(title));
    QVERIFY(win);
    // Opened again: the same window.
    m_env.open(function);
    QCOMPARE(m_env.window(title), win.data());
    QCOMPARE(win->getTabWidget(YVQAppMainWinRightBottom)->count(), lowerTabs);
    QTRY_VERIFY_WITH_TIMEOUT(win->rightsState() == YVQAppMainWin::RightsGranted, YVTestWaitMs);
    // No pane of the absent lender, and nothing at the left where its tree would stand.
    QVERIFY(!find(win, "testEquDetail"));
    QVERIFY(m_env.closeWindows({title}));
    QVERIFY(!win);
}

QTEST_MAIN(TstWosNoEqu)
#include "tst_wosnoequ.moc"
