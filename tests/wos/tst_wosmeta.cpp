// The work-order classes as other code reaches them: by the names of their signals and slots. Each
// class, as the work-order windows place and open it, derives from the base its callers take it
// for, carries every listed signal and slot under its normalised signature (an inherited one
// counts), and a string connection by each of them succeeds. The forwarded slots do their work
// when called by name: the application's open slots open their windows, the add slots the form.
#include "YVTestEnv.h"
#include "YVTestMetaScan.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQDialogSeam.h"
#include "YVQRadioButton.h"
#include "YVQRecordListPane.h"
#include "YVQReply.h"
#include "YVQShipSelect.h"

#include <QFileInfo>
#include <QPluginLoader>
#include <QtTest>

using namespace YVTestMeta;
using namespace YVTestPanes;

namespace {

const QString kManagement = QStringLiteral("Wos. Management");

// Signals and slots in the order of their declaration.
QList<ClassCase> classCases()
{
    return {
        {"YVWosAppPlugin", "QObject", {}, {}},
        {"YVWosApp",
         "YVQApp",
         {"windowRefreshSignal()"},
         {"openWosManageWin()", "openHistoryWin()", "openJobManagementWin()", "openInitHisWin()", "openTraceWin()",
          "openInitWin()"}},
        {"YVWosCurInfoAdd",
         "YVQAppSubWin",
         {"wosCurUpdateSignal()"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "openTempJobList()",
          "getJobName(QString,QString)"}},
        {"YVWosManagementWin", "YVQAppMainWin", {}, {"windowRefreshSlot()", "tabIndexChangedSlot(int)"}},
        {"YVWosInfoList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString,QString,QString,QString)", "selectedItemChangedEquSignal(QString)",
          "selectedItemChangedShipSignal(QString)", "selectedItemToCalendarSignal(QList<QVariantMap>,bool)"},
         {"changeByKey(QString,int,QString,QString,QString,QString)", "refresh()",
          "itemClicked(QModelIndex,QModelIndex)", "reply(QString,YVQReply*)", "openSelfPrintDlg(QString)",
          "changeColor(QAbstractItemModel*)"}},
        {"YVWosInfoDetail",
         "YVQWidget",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)", "openPrintWin()"}},
        {"YVWosInfoAdd",
         "YVQAppSubWin",
         {"wosEditUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVWosScheduledPrtList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)", "openShdPrtAddWin()",
          "openShdPrtEditWin()", "deleteShdPart()", "openSelfPrintDlg()"}},
        {"YVWosInitHistoryList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"refresh()", "itemClicked(QModelIndex,QModelIndex)", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVWosInitHistoryDetail",
         "YVQWidget",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)", "openPrintWin()"}},
        {"YVWosHistoryList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString)", "refresh()", "openDetailWin()", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVWosHistoryInfoList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByEqu(QString)", "refresh()", "itemClicked(QModelIndex,QModelIndex)", "reply(QString,YVQReply*)",
          "openSelfPrintDlg()"}},
    };
}

// The windows by function key and title.
const QList<QPair<QString, QString>> kWindows = {{"WOS_WosManagementInfo", "Wos. Management"},
                                                 {"WOS_HistoryInfo", "Wos. History"},
                                                 {"WOS_InitHistoryInfo", "Wos. Init History"},
                                                 {"WOS_TraceInfo", "Wos. Trace"}};

} // namespace

class TstWosMeta : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { YVQDialogSeam::reset(); }
    void everyClassCarriesItsSignalsAndSlots_data();
    void everyClassCarriesItsSignalsAndSlots();
    void forwardedSlotsDoTheirWork_data();
    void forwardedSlotsDoTheirWork();

private:
    YVQAppMainWin *management() const { return qobject_cast<YVQAppMainWin *>(m_env.window(kManagement)); }
    // The management window on the ship S001, all its work orders listed and the first current.
    bool showShip();

    YVTestEnv m_env{QStringLiteral(YV_WOS_PLUGIN), QStringLiteral("Yorvan.TivApp.Wos")};
    Scan m_scan{{QStringLiteral("YVWos")}};
};

bool TstWosMeta::showShip()
{
    m_env.open(QStringLiteral("WOS_WosManagementInfo"));
    YVQAppMainWin *win = management();
    QWidget *panel = win ? find(win, "wosCommandSelect") : nullptr;
    auto *list = win ? find<YVQRecordListPane>(win, "wosInfoList") : nullptr;
    if (!panel || !list)
        return false;
    find<YVQRadioButton>(panel, "wosAll")->setChecked(true);
    panel->findChild<YVQShipSelect *>()->changeByKey(QStringLiteral("S001"), QStringLiteral("S001"));
    return QTest::qWaitFor([&] { return rows(list) > 0 && !list->currentKey().isEmpty(); }, YVTestWaitMs);
}

void TstWosMeta::initTestCase()
{
    qRegisterMetaType<YVQReply *>();
    m_env.addPlugin(QStringLiteral(YV_WOS_TEST_EQU));
    m_env.addPlugin(QStringLiteral(YV_WOS_TEST_PRT));
    m_env.addModuleDir(QStringLiteral(YV_WOS_MODULES));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_scan.collect(m_env.app());
    QPluginLoader loader(m_env.root() + QStringLiteral("/plugins/") +
                         QFileInfo(QStringLiteral(YV_WOS_PLUGIN)).fileName());
    QVERIFY(loader.instance());
    m_scan.collect(loader.instance());
    m_scan.collectRegistry();
    for (const auto &window : kWindows) {
        m_env.open(window.first);
        QVERIFY2(m_env.window(window.second), qPrintable(window.second));
    }
    QVERIFY(showShip());
    // The edit form of the current work order, and the temporary work order with its job picker.
    YVQAppMainWin *win = management();
    QObject *panel = find(win, "wosCommandSelect");
    const int before = win->childWins().size();
    QVERIFY(QMetaObject::invokeMethod(panel, "openAddWin"));
    QTRY_VERIFY_WITH_TIMEOUT(win->childWins().size() > before, YVTestWaitMs);
    QVERIFY(QMetaObject::invokeMethod(win->childWins().last(), "openTempJobList"));
    m_scan.collectTopLevel();
}

void TstWosMeta::cleanupTestCase()
{
    QStringList titles;
    for (const auto &window : kWindows)
        titles << window.second;
    m_env.closeWithChildren(titles);
    m_env.stop();
}

void TstWosMeta::everyClassCarriesItsSignalsAndSlots_data()
{
    addClassRows(classCases());
}

void TstWosMeta::everyClassCarriesItsSignalsAndSlots()
{
    QFETCH(int, index);
    const QString fault = YVTestMeta::fault(m_scan, classCases().at(index), {});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TstWosMeta::forwardedSlotsDoTheirWork_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QByteArray>("pane");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QByteArray>("form");
    QTest::newRow("YVWosApp::openTraceWin()")
        << QStringLiteral("Wos. Trace") << QByteArray() << QByteArray("openTraceWin") << QByteArray();
    QTest::newRow("YVWosScheduledPrtList::openShdPrtAddWin()")
        << kManagement << QByteArray("YVWosScheduledPrtList") << QByteArray("openShdPrtAddWin")
        << QByteArray("YVWosScheduledPrtAdd");
}

void TstWosMeta::forwardedSlotsDoTheirWork()
{
    QFETCH(QString, window);
    QFETCH(QByteArray, pane);
    QFETCH(QByteArray, slot);
    QFETCH(QByteArray, form);
    if (pane.isEmpty()) {
        // The application's slot: the window closed first, so the slot has to make it.
        QVERIFY(reopensWindow(m_env, window, slot.constData()));
        return;
    }
    QObject *object = find(m_env.window(window), pane.constData());
    QVERIFY(object);
    QVERIFY(opensForm(m_env.window(window), object, slot.constData(), form.constData()));
}

QTEST_MAIN(TstWosMeta)
#include "tst_wosmeta.moc"
