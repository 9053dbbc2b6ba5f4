// Run by hand (not a test): how long "Wos. Management" holds the client's event loop over a ship
// with many work orders.
//
//   bench_wosmanage [orders] [folder for pictures] [zh]
//
// Writes that many open work orders (20,000 by default) of the demo ship S001 into the in-process
// stand-in's store, in every open status, with names of every length, logs in (the work station
// reads the company's pending orders) and opens the window. Then, with a timer that fires whenever
// the event loop comes round, it prints for each step the longest time between two turns of the
// loop (the longest the window could not answer) and the step's time: "All" loaded, coloured and
// its rows fitted; a column sorted; a column border dragged in twenty steps; a column moved; the
// list scrolled to its end; one work order arranged (the window and the work station brought up to
// date); the process's resident size; last, the window closed with its rows. With a folder, it
// also saves pictures of the main window there (before it closes): the work station after the log-in, "All"
// loaded, and the list refused twice (the server stopped, "Month" then "All" asked), with "zh" the window in
// Chinese. Run it under a display of the screen's size (QT_QPA_PLATFORM=xcb with Xvfb at 1366x768) for the
// rows a user sees; offscreen shows fewer.
#include "YVTestEnv.h"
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
#include "YVQMainWindow.h"
#include "YVQRadioButton.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQShipSelect.h"
#include "YVQToolBar.h"
#include "YVQWorkbench.h"
#include "YVStandinServer.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace YVTestPanes;

namespace {

const QString kTitle = QStringLiteral("Wos. Management");
const QString kListGet = QStringLiteral("YVWosInfoList_GetInfoList");

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int orders = argc > 1 ? QByteArray(argv[1]).toInt() : 20000;
    const QString pictures = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const bool chinese = argc > 3 && QByteArray(argv[3]) == "zh";
    const auto picture = [&](QWidget *window, const char *name) {
        if (pictures.isEmpty())
            return;
        const QString file = QStringLiteral("%1/%2-%3.png")
                                 .arg(pictures, QLatin1String(name), QLatin1String(chinese ? "zh" : "en"));
        if (!window->grab().save(file))
            std::fprintf(stderr, "%s not saved\n", qPrintable(file));
    };

    YVTestEnv env(yvTestPath(YV_WOS_PLUGIN), QStringLiteral("Yorvan.TivApp.Wos"));
    env.addPlugin(yvTestPath(YV_WOS_TEST_EQU));
    env.addPlugin(yvTestPath(YV_WOS_TEST_PRT));
    env.addModuleDir(yvTestPath(YV_WOS_MODULES));
    QString error;
    if (!env.start(&error)) {
        std::fprintf(stderr, "no start: %s\n", qPrintable(error));
        return 1;
    }
    // The installation's Chinese sets, as a Chinese installation holds them.
    if (chinese &&
        !env.installTranslations(yvTestPath(YV_CHINESE_TRANSLATIONS "/chn"), QStringLiteral("chn"))) {
        std::fprintf(stderr, "the Chinese translations could not be installed\n");
        return 1;
    }
    if (!yvTestWriteWorkOrders(
            env.storePath(), env.server()->record(QStringLiteral("wos_work_order"), QStringLiteral("WO101")),
            orders)) {
        std::fprintf(stderr, "the work orders could not be written\n");
        return 1;
    }
    std::printf("%d work orders of S001 besides the demo's, resident %lld MB\n", orders,
                yvTestStatusBytes(0, "VmRSS") / (1024 * 1024));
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
    QWidget *station = main->findChild<QWidget *>(QStringLiteral("YVQWorkStation"));
    auto *stationWos = main->findChild<QTableView *>(QStringLiteral("YVTivGetMyWos_GetWos"));
    yvTestWaitFor([&] { return stationWos->model() && stationWos->model()->rowCount() > orders; }, 120000);
    YVTestLoopWatch::serve(300);
    watch.report("log-in, the work station's pending orders");
    // The windows opened from now on speak Chinese (the main window stays as it was made).
    if (chinese)
        YVQWorkbench::instance()->setLanguage(QStringLiteral("chn"));
    // The work station's page of pending orders in front, as a user opens it.
    for (QWidget *w = stationWos; w && w != main; w = w->parentWidget()) {
        if (auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget()))
            stack->setCurrentWidget(w);
    }
    YVTestLoopWatch::serve(300);
    picture(main, "station");

    env.open(QStringLiteral("WOS_WosManagementInfo"));
    QPointer<YVQAppMainWin> win = qobject_cast<YVQAppMainWin *>(env.window(kTitle));
    // In Chinese the window has its Chinese title: the one the call opened.
    for (YVQAppMainWin *open : main->findChildren<YVQAppMainWin *>()) {
        if (!win && open->findChild<QWidget *>(QStringLiteral("wosInfoList")))
            win = open;
    }
    if (!win) {
        std::fprintf(stderr, "no window\n");
        return 1;
    }
    auto *list = find<YVQRecordListPane>(win, "wosInfoList");
    QWidget *panel = find(win, "wosCommandSelect");
    panel->findChild<YVQShipSelect *>()->changeByKey(QStringLiteral("S001"), QStringLiteral("S001"));
    yvTestWaitFor([&] { return !win->isPending(kListGet) && rows(list) > 0; });
    YVTestLoopWatch::serve(500);

    watch.start();
    find<YVQRadioButton>(panel, "wosAll")->setChecked(true);
    yvTestWaitFor([&] { return !win->isPending(kListGet) && rows(list) > orders; }, 120000);
    YVTestLoopWatch::serve(300);
    watch.report("\"All\": loaded, coloured, rows fitted");
    std::printf("  rows %d\n", rows(list));
    picture(main, "all");

    QTableView *table = list->getTableView();
    QHeaderView *header = table->horizontalHeader();
    watch.start();
    sortByClick(list, 1, Qt::AscendingOrder, 120000);
    sortByClick(list, 1, Qt::DescendingOrder, 120000);
    YVTestLoopWatch::serve(300);
    watch.report("sorted by a column, twice");

    watch.start();
    const int width = table->columnWidth(1);
    for (int step = 0; step < 20; ++step) {
        header->resizeSection(1, width - 4 * (step < 10 ? step : 20 - step) - 1);
        YVTestLoopWatch::serve(30);
    }
    header->resizeSection(1, width);
    YVTestLoopWatch::serve(300);
    watch.report("a column border dragged, 20 steps");

    watch.start();
    header->moveSection(1, 4);
    YVTestLoopWatch::serve(100);
    header->moveSection(4, 1);
    YVTestLoopWatch::serve(300);
    watch.report("a column moved there and back");

    watch.start();
    table->scrollToBottom();
    YVTestLoopWatch::serve(100);
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum() / 2);
    YVTestLoopWatch::serve(100);
    table->scrollToTop();
    YVTestLoopWatch::serve(300);
    watch.report("scrolled to the end, the middle, the top");

    // One plan arranged through its command: the list and the work station follow it.
    const QString woNo = QStringLiteral("WB000000");
    table->scrollToTop();
    if (!selectRow(list, QStringLiteral("S001-B-000000"))) {
        std::fprintf(stderr, "no row to arrange\n");
        return 1;
    }
    YVQAction *arrange = panel->findChild<YVQToolBar *>()->findActionByName(QStringLiteral("ARRANGE"));
    const int before = win->childWins().size();
    arrange->trigger();
    yvTestWaitFor([&] { return win->childWins().size() == before + 1; });
    QPointer<YVQRecordDialog> dialog = qobject_cast<YVQRecordDialog *>(win->childWins().last());
    yvTestWaitFor([&] { return dialog && state(dialog) == YVQRecordDialog::StateReady; });
    fill(dialog, QStringLiteral("memo"), QStringLiteral("Crew of two"));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    watch.start();
    save(dialog);
    yvTestWaitFor([&] {
        return env.stored(QStringLiteral("wos_work_order"), woNo, QStringLiteral("woStatusCd")) ==
               QLatin1String("100004");
    });
    // Then until neither the window nor the work station has waited for an answer for half a second.
    QElapsedTimer quiet;
    quiet.start();
    yvTestWaitFor(
        [&] {
            if (win->cursor().shape() != Qt::ArrowCursor || station->cursor().shape() != Qt::ArrowCursor)
                quiet.restart();
            return quiet.elapsed() > 500;
        },
        120000);
    watch.report("one work order arranged, window and station");

    std::printf("resident %lld MB (peak %lld MB)\n", yvTestStatusBytes(0, "VmRSS") / (1024 * 1024),
                yvTestPeakResident() / (1024 * 1024));

    if (!pictures.isEmpty()) {
        // The list refused each time it is asked for while the server is away.
        env.stopServer();
        int refused = 0;
        for (const char *choice : {"wosMonth", "wosAll"}) {
            find<YVQRadioButton>(panel, choice)->setChecked(true);
            yvTestWaitFor([&] { return !win->isPending(kListGet); }, 120000);
            YVTestLoopWatch::serve(500);
            picture(main, ++refused == 1 ? "refused-once" : "refused-twice");
        }
    }
    // Closed as a user closes it, with its frame, holding its rows.
    watch.start();
    if (auto *frame = qobject_cast<QMdiSubWindow *>(win->parentWidget()))
        frame->close();
    else
        win->close();
    yvTestWaitFor([&] { return !win; }, 120000);
    YVTestLoopWatch::serve(1500);
    watch.report("the window closed with its rows");
    env.stop();
    return 0;
}
