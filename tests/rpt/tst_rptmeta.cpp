// The report classes as other code reaches them: by the names of their signals and slots, a row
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
        {"YVRptApp", "YVQApp", {}, {"openManageWin()"}},
        {"YVRptMainWin",
         "YVQAppMainWin",
         {},
         {"initUI()", "changeByRptID(QString)", "getShip(QString)", "refresh(QString,QString)",
          "loadFinishedEvent(bool)", "networkReplyFinishedEvent(QNetworkReply*)",
          "reply(QString,YVQReply*)"}},
    };
}

// Names not carried yet: the report window is built of the kit's panes (the report tree, the ship
// picker, the page view), which answer in its place. Each must still be missing; carried, it is
// taken off here.
const QStringList kLeft = {
    QStringLiteral("YVRptMainWin::initUI()"),
    QStringLiteral("YVRptMainWin::changeByRptID(QString)"),
    QStringLiteral("YVRptMainWin::getShip(QString)"),
    QStringLiteral("YVRptMainWin::refresh(QString,QString)"),
    QStringLiteral("YVRptMainWin::loadFinishedEvent(bool)"),
    QStringLiteral("YVRptMainWin::networkReplyFinishedEvent(QNetworkReply*)"),
    QStringLiteral("YVRptMainWin::reply(QString,YVQReply*)"),
};

const QStringList kFunctions = {QStringLiteral("RPT_System")};

QList<CallCase> callCases()
{
    return {
        {nullptr, "Report system", nullptr, nullptr, nullptr, "openManageWin", CallCase::OpensWindow, nullptr,
         nullptr, nullptr},
    };
}

} // namespace

class TstRptMeta : public QObject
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
    YVTestEnv m_env{QStringLiteral(YV_RPT_PLUGIN), QStringLiteral("Yorvan.TivApp.Rpt")};
    YVTestMetaTable::Collector m_metas{{QStringLiteral("YVRpt")}};
    YVQApp *m_app = nullptr;
};

void TstRptMeta::initTestCase()
{
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_app = YVQWorkbench::instance()->findAppByKey(QStringLiteral("Yorvan.TivApp.Rpt"));
    QVERIFY(m_app);
    m_metas.collectApp(m_app, kFunctions);
}

void TstRptMeta::cleanupTestCase()
{
    m_env.stop();
}

void TstRptMeta::everyClassCarriesItsSignalsAndSlots_data()
{
    QTest::addColumn<int>("index");
    const QList<ClassCase> cases = classCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).name) << i;
}

void TstRptMeta::everyClassCarriesItsSignalsAndSlots()
{
    QFETCH(int, index);
    const ClassCase c = classCases().at(index);
    const QMetaObject *meta = m_metas.meta(QLatin1String(c.name));
    QVERIFY2(meta, c.name);
    QVERIFY2(YVTestMeta::derives(meta, c.base), c.base);
    const QStringList missing = YVTestMetaTable::missing(meta, c, {}, kLeft);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void TstRptMeta::forwardedSlotsDoTheirWork_data()
{
    QTest::addColumn<int>("index");
    const QList<CallCase> cases = callCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).slot) << i;
}

void TstRptMeta::forwardedSlotsDoTheirWork()
{
    QFETCH(int, index);
    YVTestMetaTable::run(m_env, m_app, callCases().at(index));
}

QTEST_MAIN(TstRptMeta)
#include "tst_tst_rptmeta.moc"
