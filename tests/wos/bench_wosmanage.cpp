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
// date). Last, the process's resident size. With a folder, it also saves pictures of the main window
// there: the work station after the log-in, "All" loaded, and the list refused twice (the server
// stopped, "Month" then "All" asked), with "zh" the window in Chinese. Run it under a display of
// the screen's size (QT_QPA_PLATFORM=xcb with Xvfb at 1366x768) for the rows a user sees; offscreen shows
// fewer.
#include "YVTestEnv.h"
#include "YVTestMemory.h"
#include "YVTestPanes.h"
#include "YVTestPath.h"
#include "YVTestStoreRows.h"
#include "YVTestWait.h"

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

// The longest time between two turns of the event loop while it runs.
class LoopWatch : public QObject
{
public:
    LoopWatch()
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            note(now);
            m_last = now;
        });
        m_clock.start();
    }
    void start()
    {
        m_longest = 0;
        m_last = m_clock.nsecsElapsed();
        m_began = m_last;
        m_timer.start();
    }
    // Prints the step's longest block and time.
    void report(const char *step)
    {
        const qint64 now = m_clock.nsecsElapsed();
        note(now);
        m_timer.stop();
        // When the longest block began, on the system's monotonic clock (as a profiler's samples
        // are stamped with perf record -k CLOCK_MONOTONIC), to find what the loop was doing.
        std::printf("%-44s longest block %6lld ms, in all %6lld ms (block from %.3f s), resident %lld MB\n",
                    step, m_longest / 1000000, (now - m_began) / 1000000,
                    (m_clock.msecsSinceReference() + m_longestFrom / 1000000) / 1000.0,
                    yvTestStatusBytes(0, "VmRSS") / (1024 * 1024));
        std::fflush(stdout);
    }

private:
    void note(qint64 now)
    {
        if (now - m_last > m_longest) {
            m_longest = now - m_last;
            m_longestFrom = m_last;
        }
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_began = 0;
    qint64 m_longest = 0;
    qint64 m_longestFrom = 0;
};

// Lets the loop come round for a while (a user's pause between two moves).
void serve(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

bool writeOrders(YVTestEnv &env, int count)
{
    const QVariantMap demo = env.server()->record(QStringLiteral("wos_work_order"), QStringLiteral("WO101"));
    if (demo.isEmpty())
        return false;
    QStringList columns = demo.keys();
    QStringList quoted, places;
    for (const QString &column : columns) {
        quoted << QLatin1Char('"') + column + QLatin1Char('"');
        places << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("INSERT INTO wos_work_order (%1) VALUES (%2)")
                            .arg(quoted.join(QLatin1Char(',')), places.join(QLatin1Char(',')));
    const QStringList statuses{"100001", "100002", "100003", "100004", "200004"};
    const QString words =
        QStringLiteral("Main engine cylinder liner inspection and lube oil purifier overhaul");
    return yvTestInsertRows(env.storePath(), sql, count, [&](int i) {
        QVariantMap row = demo;
        row.insert(QStringLiteral("woNo"), QStringLiteral("WB%1").arg(i, 6, 10, QLatin1Char('0')));
        row.insert(QStringLiteral("woCd"), QStringLiteral("S001-B-%1").arg(i, 6, 10, QLatin1Char('0')));
        // Names from a few words to a long sentence, which wraps in its column.
        row.insert(QStringLiteral("woName"), words.left(8 + (i * 7) % words.size()) + QString::number(i));
        row.insert(QStringLiteral("woStatusCd"), statuses.at(i % statuses.size()));
        row.insert(QStringLiteral("woPlanDate"), QDate(2026, 1, 1).addDays(i % 900).toString(Qt::ISODate));
        row.insert(QStringLiteral("woArrangeDate"), QString());
        row.insert(QStringLiteral("woTouched"), QStringLiteral("1"));
        QVariantList values;
        for (const QString &column : columns)
            values << row.value(column);
        return values;
    });
}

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
    if (!writeOrders(env, orders)) {
        std::fprintf(stderr, "the work orders could not be written\n");
        return 1;
    }
    std::printf("%d work orders of S001 besides the demo's, resident %lld MB\n", orders,
                yvTestStatusBytes(0, "VmRSS") / (1024 * 1024));
    LoopWatch watch;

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
    serve(300);
    watch.report("log-in, the work station's pending orders");
    // The windows opened from now on speak Chinese (the main window stays as it was made).
    if (chinese)
        YVQWorkbench::instance()->setLanguage(QStringLiteral("chn"));
    // The work station's page of pending orders in front, as a user opens it.
    for (QWidget *w = stationWos; w && w != main; w = w->parentWidget()) {
        if (auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget()))
            stack->setCurrentWidget(w);
    }
    serve(300);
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
    serve(500);

    watch.start();
    find<YVQRadioButton>(panel, "wosAll")->setChecked(true);
    yvTestWaitFor([&] { return !win->isPending(kListGet) && rows(list) > orders; }, 120000);
    serve(300);
    watch.report("\"All\": loaded, coloured, rows fitted");
    std::printf("  rows %d\n", rows(list));
    picture(main, "all");

    QTableView *table = list->getTableView();
    QHeaderView *header = table->horizontalHeader();
    watch.start();
    emit header->sectionClicked(1);
    serve(300);
    emit header->sectionClicked(1);
    serve(300);
    watch.report("sorted by a column, twice");

    watch.start();
    const int width = table->columnWidth(1);
    for (int step = 0; step < 20; ++step) {
        header->resizeSection(1, width - 4 * (step < 10 ? step : 20 - step) - 1);
        serve(30);
    }
    header->resizeSection(1, width);
    serve(300);
    watch.report("a column border dragged, 20 steps");

    watch.start();
    header->moveSection(1, 4);
    serve(100);
    header->moveSection(4, 1);
    serve(300);
    watch.report("a column moved there and back");

    watch.start();
    table->scrollToBottom();
    serve(100);
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum() / 2);
    serve(100);
    table->scrollToTop();
    serve(300);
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
            serve(500);
            picture(main, ++refused == 1 ? "refused-once" : "refused-twice");
        }
    }
    delete win.data();
    env.stop();
    return 0;
}
