#include "YVTestModuleMeta.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppWinBase.h"
#include "YVQDialogSeam.h"
#include "YVQRecordListPane.h"

#include <QApplication>
#include <QFileInfo>
#include <QPluginLoader>
#include <QtTest>

using namespace YVTestMeta;
using namespace YVTestPanes;

namespace YVTestModuleMeta {

Test::Test(Module module)
    : m_module(std::move(module))
    , m_env(m_module.plugin, m_module.appKey)
    , m_scan(m_module.prefixes)
{}

void Test::initTestCase()
{
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_scan.collect(m_env.app());
    QPluginLoader loader(m_env.root() + QStringLiteral("/plugins/") + QFileInfo(m_module.plugin).fileName());
    QVERIFY(loader.instance());
    m_scan.collect(loader.instance());
    m_scan.collectRegistry();
    for (const QString &function : std::as_const(m_module.functions))
        m_env.open(function);
    m_scan.collectTopLevel();
}

void Test::cleanupTestCase()
{
    m_env.stop();
}

void Test::init()
{
    YVQDialogSeam::reset();
}

void Test::everyClassCarriesItsSignalsAndSlots_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_module.classes.size(); ++i)
        QTest::newRow(m_module.classes.at(i).name) << i;
}

void Test::everyClassCarriesItsSignalsAndSlots()
{
    QFETCH(int, index);
    ClassCase row = m_module.classes.at(index);
    ClassCase left{row.name, row.base, {}, {}};
    const QString prefix = QLatin1String(row.name) + QStringLiteral("::");
    const auto takeLeft = [&](QStringList &listed, QStringList &taken) {
        for (auto it = listed.begin(); it != listed.end();) {
            if (m_module.left.contains(prefix + *it)) {
                taken.append(*it);
                it = listed.erase(it);
            } else {
                ++it;
            }
        }
    };
    takeLeft(row.signalList, left.signalList);
    takeLeft(row.slotList, left.slotList);
    const QString fault = YVTestMeta::fault(m_scan, row, m_module.mended);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // A name left for now comes off the list once the class carries it.
    const QStringList stillMissing = missing(m_scan.meta(QLatin1String(row.name)), left, m_module.mended);
    QCOMPARE(stillMissing.size(), int(left.signalList.size() + left.slotList.size()));
}

void Test::forwardedSlotsDoTheirWork_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_module.calls.size(); ++i)
        QTest::newRow(m_module.calls.at(i).slot) << i;
}

void Test::forwardedSlotsDoTheirWork()
{
    if (m_module.calls.isEmpty())
        QSKIP("the module names no forwarded call here");
    QFETCH(int, index);
    const CallCase call = m_module.calls.at(index);
    const QString title = QLatin1String(call.window);
    if (call.kind == CallCase::OpensWindow) {
        // The application's slot: the window closed first, so the slot has to make it.
        QVERIFY(m_env.closeWithChildren({title}));
        QVERIFY(!m_env.window(title));
        QVERIFY(opensWindow(m_env.app(), call.slot, [&] { return m_env.window(title); }));
        return;
    }
    m_env.open(QLatin1String(call.function));
    YVQAppWinBase *window = m_env.window(title);
    QVERIFY(window);
    auto *list = find<YVQRecordListPane>(window, call.pane);
    QVERIFY(list);
    if (call.follow) {
        const QStringList pair = QString::fromLatin1(call.follow).split(QLatin1Char('='));
        list->follow({{pair.value(0), pair.value(1)}});
    }
    if (call.kind == CallCase::OpensDialog) {
        QVERIFY(opensForm(window, list, call.slot, call.form));
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(rows(list) > 0, YVTestWaitMs);
    QVERIFY(selectRow(list, call.row ? QLatin1String(call.row) : cell(list, 0, 0)));
    QVERIFY(asksAndSendsDelete(list, call.slot));
}

int run(int argc, char **argv, Module module)
{
    QApplication app(argc, argv);
    Test test(std::move(module));
    return QTest::qExec(&test, argc, argv);
}

} // namespace YVTestModuleMeta
