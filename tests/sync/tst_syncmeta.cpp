// The synchronisation classes as other code reaches them: by the names of their signals and slots, a row
// per class. Each class of the loaded plug-in (its application, its windows with their panes, the
// panes and dialogs its families join) must derive from the base its callers take it for and
// carry every listed signal and slot under its normalised signature, so a connection by that
// signature succeeds. The forwarded slots do their work when called by name.
#include "YVTestEnv.h"
#include "YVTestMeta.h"
#include "YVTestMetaTable.h"

#include "YVQApp.h"
#include "YVQWorkbench.h"

#include <QtTest>

using YVTestMetaTable::CallCase;
using YVTestMetaTable::ClassCase;

namespace {

// Signals and slots in the order of their declaration.
QList<ClassCase> classCases()
{
    return {
        {"YVSyncApp",
         "YVQApp",
         {},
         {"openImmediateSyncWin()", "openExtractWin()", "openImportWin()", "openShipIsolateWin()"}},
        {"YVSyncDataSynchronizationWin",
         "YVQAppWinBase",
         {},
         {"reply(QString,YVQReply*)",      "showPage()",
          "openScan4nShipWin()",           "openScan4n1ShipOneWin()",
          "openScan4n1ShipTwoWin()",       "openScan4n2ShipWin()",
          "openScan4n3ShipWin()",          "openScan4nBankWin()",
          "openScan4n1BankWin()",          "openScan4n2BankWin()",
          "openScan4n3BankOneWin()",       "openScan4n3BankTwoWin()",
          "enabledWindow(bool)",           "enabledButton4n3TwoBank(bool)",
          "enabledButton4n3OneBank(bool)", "enabledButton4n2Bank(bool)",
          "enabledButton4n1Bank(bool)",    "enabled4nBank(bool)",
          "enabledButton4n2(bool)",        "enabledButton4n3(bool)",
          "enabledButton4n1One(bool)",     "enabledButton4n1Two(bool)"}},
        {"YVSyncExtractWin", "YVQAppWinBase", {}, {"ectractSync()", "reply(QString,YVQReply*)"}},
        {"YVSyncImportWin",
         "YVQAppWinBase",
         {},
         {"importSync()", "scanImportFile()", "reply(QString,YVQReply*)"}},
        {"YVSyncShipIsolateWin", "YVQAppWinBase", {}, {"ectractSync()", "reply(QString,YVQReply*)"}},
    };
}

// Names not carried yet: the synchronisation window's ten path choosers and ten option switches are
// its option table's rows, answered by one chooser and one switch of the window. Each must still be
// missing; carried, it is taken off here.
const QStringList kLeft = {
    QStringLiteral("YVSyncDataSynchronizationWin::openScan4nShipWin()"),
    QStringLiteral("YVSyncDataSynchronizationWin::openScan4n1ShipOneWin()"),
    QStringLiteral("YVSyncDataSynchronizationWin::openScan4n1ShipTwoWin()"),
    QStringLiteral("YVSyncDataSynchronizationWin::openScan4n2ShipWin()"),
    QStringLiteral("YVSyncDataSynchronizationWin::openScan4n3ShipWin()"),
    QStringLiteral("YVSyncDataSynchronizationWin::openScan4nBankWin()"),
    QStringLiteral("YVSyncDataSynchronizationWin::openScan4n1BankWin()"),
    QStringLiteral("YVSyncDataSynchronizationWin::openScan4n2BankWin()"),
    QStringLiteral("YVSyncDataSynchronizationWin::openScan4n3BankOneWin()"),
    QStringLiteral("YVSyncDataSynchronizationWin::openScan4n3BankTwoWin()"),
    QStringLiteral("YVSyncDataSynchronizationWin::enabledWindow(bool)"),
    QStringLiteral("YVSyncDataSynchronizationWin::enabledButton4n3TwoBank(bool)"),
    QStringLiteral("YVSyncDataSynchronizationWin::enabledButton4n3OneBank(bool)"),
    QStringLiteral("YVSyncDataSynchronizationWin::enabledButton4n2Bank(bool)"),
    QStringLiteral("YVSyncDataSynchronizationWin::enabledButton4n1Bank(bool)"),
    QStringLiteral("YVSyncDataSynchronizationWin::enabled4nBank(bool)"),
    QStringLiteral("YVSyncDataSynchronizationWin::enabledButton4n2(bool)"),
    QStringLiteral("YVSyncDataSynchronizationWin::enabledButton4n3(bool)"),
    QStringLiteral("YVSyncDataSynchronizationWin::enabledButton4n1One(bool)"),
    QStringLiteral("YVSyncDataSynchronizationWin::enabledButton4n1Two(bool)"),
};

const QStringList kFunctions = {QStringLiteral("SYNC_ImmediateSync"), QStringLiteral("SYNC_Export"),
                                QStringLiteral("SYNC_Import"), QStringLiteral("SYNC_Separate")};

QList<CallCase> callCases()
{
    return {
        {nullptr, "Data Import", nullptr, nullptr, nullptr, "openImportWin", CallCase::OpensWindow, nullptr,
         nullptr, nullptr},
    };
}

} // namespace

class TstSyncMeta : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyClassCarriesItsSignalsAndSlots_data();
    void everyClassCarriesItsSignalsAndSlots();
    void forwardedSlotsDoTheirWork_data();
    void forwardedSlotsDoTheirWork();

private:
    YVTestEnv m_env{QStringLiteral(YV_SYNC_PLUGIN), QStringLiteral("Yorvan.TivApp.Sync")};
    YVTestMetaTable::Collector m_metas{{QStringLiteral("YVSync")}};
    YVQApp *m_app = nullptr;
};

void TstSyncMeta::initTestCase()
{
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_app = YVQWorkbench::instance()->findAppByKey(QStringLiteral("Yorvan.TivApp.Sync"));
    QVERIFY(m_app);
    m_metas.collectApp(m_app, kFunctions);
}

void TstSyncMeta::cleanupTestCase()
{
    m_env.stop();
}

void TstSyncMeta::everyClassCarriesItsSignalsAndSlots_data()
{
    QTest::addColumn<int>("index");
    const QList<ClassCase> cases = classCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).name) << i;
}

void TstSyncMeta::everyClassCarriesItsSignalsAndSlots()
{
    QFETCH(int, index);
    const ClassCase c = classCases().at(index);
    const QMetaObject *meta = m_metas.meta(QLatin1String(c.name));
    QVERIFY2(meta, c.name);
    QVERIFY2(YVTestMeta::derives(meta, c.base), c.base);
    const QStringList missing = YVTestMetaTable::missing(meta, c, {}, kLeft);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void TstSyncMeta::forwardedSlotsDoTheirWork_data()
{
    QTest::addColumn<int>("index");
    const QList<CallCase> cases = callCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).slot) << i;
}

void TstSyncMeta::forwardedSlotsDoTheirWork()
{
    QFETCH(int, index);
    YVTestMetaTable::run(m_env, m_app, callCases().at(index));
}

QTEST_MAIN(TstSyncMeta)
#include "tst_tst_syncmeta.moc"
