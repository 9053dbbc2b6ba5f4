// Run by hand (not a test): how long the client's event loop is held while long lists open, are
// searched, sorted and closed, and the client's resident size with three of them open.
//
//   bench_longlists [parts] [orders] [folder for pictures] [zh]
//
// Writes a generated fleet of ten ships with that many spare parts (100,000 by default), each with
// its stock entity, and that many open work orders of the demo ship S001 (40,000) into the
// in-process stand-in's store, and logs in through the log-in window (the work station reads the
// pending orders). Then it prints for each step the longest time between two turns of the event
// loop (the longest the window could not answer), the step's time and the resident size after it:
// "Wos. Management" with "All", searched in every column and in one, the search cleared, sorted;
// "Part Information" with "All Display" under the part tree's root; the stock-entity picker of a
// warehouse alarm rule ("Material Name") opened, searched and sorted; the resident size with these
// three lists open; then the picker closed by its pick, "Part Information" closed and "Wos.
// Management" closed, each with its rows. With a folder, it saves pictures of the picker searched
// and of "Wos. Management" searched there; with "zh" the windows speak Chinese. Run it under a
// display of the screen's size (QT_QPA_PLATFORM=xcb with Xvfb at 1366x768).
#include "YVTestEnv.h"
#include "YVTestFleetStock.h"
#include "YVTestLoopWatch.h"
#include "YVTestMemory.h"
#include "YVTestPanes.h"
#include "YVTestPath.h"
#include "YVTestWait.h"
#include "YVTestWorkOrders.h"

#include "YVLoginWin.h"
#include "YVQAction.h"
#include "YVQAppMainWin.h"
#include "YVQDialogSeam.h"
#include "YVQEditToolBar.h"
#include "YVQListToolBar.h"
#include "YVQMainWindow.h"
#include "YVQRadioButton.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQSearch.h"
#include "YVQSelect.h"
#include "YVQShipSelect.h"
#include "YVQWorkbench.h"
#include "YVStandinServer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <cstdio>

using namespace YVTestPanes;

namespace {

constexpr int kWait = 300000;
// The client's resident size the README states for three such lists open (100,000 parts, 100,000
// stock entities, 40,000 work orders, the work station's 40,000 pending orders besides), in MiB.
constexpr qint64 kResidentBound = 1024;

// Searches the list as a user does: the field chosen by its data ("_All_" for every column), the
// text typed, Return; until the rows the search keeps are shown.
void search(YVQDataListView *list, const QString &field, const QString &text)
{
    YVQSearch *bar = list->getSearchBar();
    auto *chooser = bar->findChild<QComboBox *>();
    auto *line = bar->findChild<QLineEdit *>();
    chooser->setCurrentIndex(chooser->findData(field));
    line->setText(text);
    const bool wasFiltered = list->isFiltered();
    QSignalSpy shown(list->getTableView()->model(), &QAbstractItemModel::modelReset);
    QTest::keyClick(line, Qt::Key_Return);
    if (!text.isEmpty() || wasFiltered)
        yvTestWaitFor([&] { return shown.count() > 0; }, kWait);
}

// Closes a main window as a user does, with its frame in the workbench's area.
void closeWindow(QWidget *window)
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        frame->close();
    else
        window->close();
}

// A picture of the whole screen, the window named in front.
void picture(QWidget *window, const QString &folder, const char *name, bool chinese)
{
    if (folder.isEmpty())
        return;
    window->raise();
    YVTestLoopWatch::serve(300);
    const QString file =
        QStringLiteral("%1/%2-%3.png").arg(folder, QLatin1String(name), QLatin1String(chinese ? "zh" : "en"));
    if (!window->screen()->grabWindow(0).save(file))
        std::fprintf(stderr, "%s not saved\n", qPrintable(file));
}

YVQAppMainWin *openWindow(YVTestEnv &env, const QString &function, const QString &english,
                          const QString &chinese, bool inChinese)
{
    return env.openGrantedByAny(function, inChinese ? chinese : english);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int parts = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const int orders = argc > 2 ? QByteArray(argv[2]).toInt() : 40000;
    const QString pictures = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    const bool chinese = argc > 4 && QByteArray(argv[4]) == "zh";

    YVTestEnv env(yvTestPath(YV_WHS_PLUGIN), QStringLiteral("Yorvan.TivApp.Whs"));
    env.addPlugin(yvTestPath(YV_PRT_PLUGIN));
    env.addPlugin(yvTestPath(YV_WOS_PLUGIN));
    QString error;
    if (!env.start(&error)) {
        std::fprintf(stderr, "no start: %s\n", qPrintable(error));
        return 1;
    }
    if (chinese &&
        !env.installTranslations(yvTestPath(YV_CHINESE_TRANSLATIONS "/chn"), QStringLiteral("chn"))) {
        std::fprintf(stderr, "the Chinese translations could not be installed\n");
        return 1;
    }
    if (!yvTestWriteFleet(env.storePath(), 10) ||
        !yvTestWriteFleetStock(env.storePath(), yvTestPartStock(), parts, 10) ||
        !yvTestWriteWorkOrders(
            env.storePath(), env.server()->record(QStringLiteral("wos_work_order"), QStringLiteral("WO101")),
            orders)) {
        std::fprintf(stderr, "the parts or the work orders could not be written\n");
        return 1;
    }
    std::printf("%d parts with their stock entities, %d work orders of S001, resident %lld MB\n", parts,
                orders, yvTestStatusBytes(0, "VmRSS") / (1024 * 1024));
    YVTestLoopWatch watch;

    // Through the log-in window, as a user: the main window, its menus and the work station.
    YVLoginWin *login = YVQWorkbench::instance()->loginWin();
    yvTestWaitFor([&] { return login && login->isVisible(); });
    auto *user = login->findChild<QLineEdit *>(QStringLiteral("userNameEdit"));
    if (user->isEnabled()) {
        user->clear();
        QTest::keyClicks(user, QStringLiteral("admin"));
    }
    if (auto *language = login->findChild<QComboBox *>(QStringLiteral("languageBox")); language->isEnabled())
        language->setCurrentIndex(1); // English
    QTest::keyClicks(login->findChild<QLineEdit *>(QStringLiteral("passwordEdit")),
                     YVTestEnv::adminPassword());
    YVQDialogSeam::pushAnswer(QMessageBox::No); // no new password now
    YVQMainWindow *main = YVQWorkbench::instance()->mainWin();
    main->resize(1366, 768);
    watch.start();
    QTest::mouseClick(login->findChild<QPushButton *>(QStringLiteral("loginButton")), Qt::LeftButton);
    auto *stationWos = main->findChild<QTableView *>(QStringLiteral("YVTivGetMyWos_GetWos"));
    yvTestWaitFor(
        [&] { return stationWos && stationWos->model() && stationWos->model()->rowCount() > orders; }, kWait);
    YVTestLoopWatch::serve(300);
    watch.report("log-in, the work station's pending orders");
    if (chinese)
        YVQWorkbench::instance()->setLanguage(QStringLiteral("chn"));

    // Wos. Management: every order of the ship, searched, sorted.
    QPointer<YVQAppMainWin> wos =
        openWindow(env, QStringLiteral("WOS_WosManagementInfo"), QStringLiteral("Wos. Management"),
                   QStringLiteral("工单管理"), chinese);
    if (!wos) {
        std::fprintf(stderr, "no Wos. Management\n");
        return 1;
    }
    wos->resize(1366, 700);
    wos->show();
    auto *orderList = find<YVQRecordListPane>(wos, "wosInfoList");
    QWidget *panel = find(wos, "wosCommandSelect");
    panel->findChild<YVQShipSelect *>()->changeByKey(QStringLiteral("S001"), QStringLiteral("S001"));
    const QString orderGet = QStringLiteral("YVWosInfoList_GetInfoList");
    yvTestWaitFor([&] { return !wos->isPending(orderGet) && rows(orderList) > 0; }, kWait);
    YVTestLoopWatch::serve(500);
    watch.start();
    find<YVQRadioButton>(panel, "wosAll")->setChecked(true);
    yvTestWaitFor([&] { return !wos->isPending(orderGet) && rows(orderList) > orders; }, kWait);
    YVTestLoopWatch::serve(300);
    watch.report("Wos. Management \"All\"");
    const int allOrders = rows(orderList);
    std::printf("  rows %d\n", allOrders);
    watch.start();
    search(orderList, QStringLiteral("_All_"), QStringLiteral("purifier"));
    YVTestLoopWatch::serve(300);
    watch.report("its search in every column (\"purifier\")");
    std::printf("  rows %d\n", rows(orderList));
    picture(wos, pictures, "wos-searched", chinese);
    watch.start();
    search(orderList, QStringLiteral("woCd"), QStringLiteral("S001-B-0012"));
    YVTestLoopWatch::serve(300);
    watch.report("its search in one column (\"S001-B-0012\")");
    std::printf("  rows %d\n", rows(orderList));
    watch.start();
    search(orderList, QStringLiteral("_All_"), QString());
    yvTestWaitFor([&] { return rows(orderList) == allOrders; }, kWait);
    YVTestLoopWatch::serve(300);
    watch.report("its search cleared");
    watch.start();
    sortByClick(orderList, 1, Qt::AscendingOrder, kWait);
    sortByClick(orderList, 1, Qt::DescendingOrder, kWait);
    YVTestLoopWatch::serve(300);
    watch.report("sorted by a column, twice");

    // Part Information: every part under the tree's root.
    QPointer<YVQAppMainWin> prt =
        openWindow(env, QStringLiteral("PRT_BasicInfo"), QStringLiteral("Part Information"),
                   QStringLiteral("备件信息"), chinese);
    if (!prt) {
        std::fprintf(stderr, "no Part Information\n");
        return 1;
    }
    auto *partList = find<YVQRecordListPane>(prt, "prtInfoList");
    auto *tree = find(prt, "prtTypeTree")->findChild<QTreeView *>();
    yvTestWaitFor([&] { return tree->model() && tree->model()->rowCount() > 0; }, kWait);
    const QString partGet = QStringLiteral("YVPrtInfoList_GetPrtInfoList");
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      tree->visualRect(tree->model()->index(0, 0)).center());
    yvTestWaitFor([&] { return !prt->isPending(partGet) && rows(partList) > 0; }, kWait);
    YVTestLoopWatch::serve(500);
    watch.start();
    partList->findChild<QCheckBox *>(QStringLiteral("allDisplayBox"))->setChecked(true);
    yvTestWaitFor([&] { return !prt->isPending(partGet) && rows(partList) >= parts; }, kWait);
    YVTestLoopWatch::serve(300);
    watch.report("Part Information \"All Display\"");
    std::printf("  rows %d\n", rows(partList));

    // The stock-entity picker of a new warehouse alarm rule.
    QPointer<YVQAppMainWin> alarms =
        openWindow(env, QStringLiteral("WHS_Alarm"), QStringLiteral("Warehouse Alarm"),
                   QStringLiteral("仓库提醒"), chinese);
    if (!alarms) {
        std::fprintf(stderr, "no Warehouse Alarm\n");
        return 1;
    }
    auto *warehouses = find<YVQRecordListPane>(alarms, "whsList");
    auto *rules = find<YVQRecordListPane>(alarms, "whsAlertList");
    yvTestWaitFor(
        [&] {
            return rows(warehouses) > 0 && !rules->listParam(QStringLiteral("whsNo")).isEmpty() &&
                   rows(rules) >= 0;
        },
        kWait);
    YVTestLoopWatch::serve(300);
    auto *dialog =
        qobject_cast<YVQRecordDialog *>(openDialog(alarms, rules, "YVQSYSACTION_ADD", "YVWhsAlertAdd"));
    if (!dialog) {
        std::fprintf(stderr, "no alarm rule dialog\n");
        return 1;
    }
    auto *entity = dialog->findChild<YVQSelect *>(QStringLiteral("entityNo"));
    yvTestWaitFor([&] { return dialog->editToolBar()->isEnabled(); }, kWait);
    YVTestLoopWatch::serve(300);
    watch.start();
    entity->findChild<QToolButton *>()->click();
    // The pick window stands among the application's windows.
    YVQDataListView *picker = nullptr;
    yvTestWaitFor(
        [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (!picker && top->isVisible())
                    picker = find<YVQDataListView>(top, "YVQSelectList");
            }
            return picker != nullptr;
        },
        kWait);
    if (!picker) {
        std::fprintf(stderr, "no stock-entity picker\n");
        return 1;
    }
    QPointer<QWidget> pickWin = picker->window();
    yvTestWaitFor([&] { return rows(picker) >= parts; }, kWait);
    YVTestLoopWatch::serve(300);
    watch.report("the stock-entity picker opened");
    const int allEntities = rows(picker);
    std::printf("  rows %d\n", allEntities);
    watch.start();
    search(picker, QStringLiteral("_All_"), QStringLiteral("Item 42"));
    YVTestLoopWatch::serve(300);
    watch.report("its search in every column (\"Item 42\")");
    std::printf("  rows %d\n", rows(picker));
    picture(pickWin, pictures, "picker-searched", chinese);
    watch.start();
    search(picker, QStringLiteral("entityNo"), QStringLiteral("EPG0999"));
    YVTestLoopWatch::serve(300);
    watch.report("its search in one column (\"EPG0999\")");
    std::printf("  rows %d\n", rows(picker));
    watch.start();
    search(picker, QStringLiteral("_All_"), QString());
    yvTestWaitFor([&] { return rows(picker) == allEntities; }, kWait);
    YVTestLoopWatch::serve(300);
    watch.report("its search cleared");
    watch.start();
    sortByClick(picker, 1, Qt::AscendingOrder, kWait);
    YVTestLoopWatch::serve(300);
    watch.report("sorted by a column");

    YVTestLoopWatch::serve(1000);
    const qint64 resident = yvTestStatusBytes(0, "VmRSS") / (1024 * 1024);
    std::printf("three long lists open (%d orders, %d parts, %d entities) and the work station's %d orders: "
                "resident %lld MB (peak %lld MB), %s the README's %lld MB\n",
                allOrders, rows(partList), allEntities, stationWos->model()->rowCount(), resident,
                yvTestPeakResident() / (1024 * 1024), resident <= kResidentBound ? "within" : "OVER",
                kResidentBound);
    std::fflush(stdout);

    // Each closed with its rows: the picker by its pick, then the two windows.
    watch.start();
    picker->getTableView()->setCurrentIndex(picker->getTableView()->model()->index(0, 0));
    picker->getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_RESET"))->trigger();
    yvTestWaitFor([&] { return !pickWin || !pickWin->isVisible(); }, kWait);
    YVTestLoopWatch::serve(1500);
    watch.report("the picker closed by its pick");
    delete dialog;
    for (const auto &[window, step] :
         {std::pair{prt, "Part Information closed"}, std::pair{wos, "Wos. Management closed"}}) {
        watch.start();
        QPointer<YVQAppMainWin> closing = window;
        closeWindow(closing);
        yvTestWaitFor([&] { return !closing; }, kWait);
        YVTestLoopWatch::serve(1500);
        watch.report(step);
    }
    std::printf("resident %lld MB\n", yvTestStatusBytes(0, "VmRSS") / (1024 * 1024));
    env.stop();
    return 0;
}
