// What plug-ins declare in their metadata: the workbench says once, at start-up, which lender a
// loaded plug-in borrows from is missing, and what a lender does not lend.
#include "YVTestEnv.h"

#include "YVQPluginMetaData.h"

#include <QtTest>
#include "YVTestPath.h"

namespace {
QStringList g_log;
QtMessageHandler g_previous = nullptr;

void keep(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_log << message;
    if (g_previous)
        g_previous(type, context, message);
}

YVQPluginMetaData plugin(const char *json)
{
    return YVQPluginMetaData::fromJson(QJsonDocument::fromJson(json).object());
}
} // namespace

class TstKitMetaData : public QObject
{
    Q_OBJECT
private slots:
    void missingLenderSaidOnceAtStart();
    void lendingGaps_data();
    void lendingGaps();
};

void TstKitMetaData::missingLenderSaidOnceAtStart()
{
    // The borrower alone: its lender, the sample plug-in, is not installed.
    YVTestEnv env(yvTestPath(YV_KIT_BORROW), QStringLiteral("Yorvan.TivApp.KitBorrow"));
    env.addModuleDir(yvTestPath(YV_KIT_MODULES));
    g_previous = qInstallMessageHandler(keep);
    QString error;
    const bool started = env.start(&error);
    QVERIFY2(started, qPrintable(error));
    QVERIFY(env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    // The window goes on without what it would have borrowed.
    env.open(QStringLiteral("KIT_Borrow"));
    QVERIFY(env.window(QStringLiteral("Kit Borrower")));
    qInstallMessageHandler(g_previous);
    const QString said = QStringLiteral("YVQWorkbench: Yorvan.TivApp.KitBorrow borrows YVKIT_NewPartList "
                                        "from Yorvan.TivApp.KitSample, which is "
                                        "not installed.");
    QCOMPARE(g_log.count(said), 1);
    env.stop();
}

void TstKitMetaData::lendingGaps_data()
{
    QTest::addColumn<QList<YVQPluginMetaData>>("loaded");
    QTest::addColumn<QStringList>("gaps");
    const YVQPluginMetaData lender = plugin(R"({"key": "L", "lends": ["YVL_NewTree"]})");
    const YVQPluginMetaData silent = plugin(R"({"key": "L"})");
    const YVQPluginMetaData borrower =
        plugin(R"({"key": "B", "borrows": {"L": ["YVL_NewTree", "YVQCORE_OpenAppWin"]}})");
    const YVQPluginMetaData greedy = plugin(R"({"key": "B", "borrows": {"L": ["YVL_NewList"]}})");
    QTest::newRow("lent") << QList<YVQPluginMetaData>{borrower, lender} << QStringList();
    QTest::newRow("lender missing") << QList<YVQPluginMetaData>{borrower}
                                    << QStringList{
                                           "B borrows YVL_NewTree, YVQCORE_OpenAppWin from L, which is not "
                                           "installed."};
    QTest::newRow("not lent") << QList<YVQPluginMetaData>{greedy, lender}
                              << QStringList{"B borrows YVL_NewList from L, which does not lend it."};
    // A lender that declares nothing is taken at its word for what it lends.
    QTest::newRow("lender without declaration") << QList<YVQPluginMetaData>{greedy, silent} << QStringList();
}

void TstKitMetaData::lendingGaps()
{
    QFETCH(QList<YVQPluginMetaData>, loaded);
    QFETCH(QStringList, gaps);
    QCOMPARE(YVQPluginMetaData::lendingGaps(loaded), gaps);
}

QTEST_MAIN(TstKitMetaData)
#include "tst_kitmetadata.moc"
