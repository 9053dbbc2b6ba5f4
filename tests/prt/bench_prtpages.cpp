// Run by hand (not a test): "Part Information" paging over a company with many spare parts, for
// looking at under a display of the screen's size.
//
//   bench_prtpages [parts] [folder for pictures] [zh]
//
// Writes a generated fleet of ten ships with that many spare parts (21,000 by default) into the
// in-process stand-in's store, opens the window and times its first page, the next one and the
// last one (each until its rows are in); with a folder, it saves a picture of the main window after
// each there; with "zh" the window speaks Chinese. Run it under Xvfb at 1366x768 (QT_QPA_PLATFORM=xcb).
#include "YVTestEnv.h"
#include "YVTestFleetStock.h"
#include "YVTestPanes.h"
#include "YVTestPath.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQMainWindow.h"
#include "YVQRecordListPane.h"
#include "YVQWorkbench.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTreeView>

#include <cstdio>

using namespace YVTestPanes;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int parts = argc > 1 ? QByteArray(argv[1]).toInt() : 21000;
    const QString pictures = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const bool chinese = argc > 3 && QByteArray(argv[3]) == "zh";

    YVTestEnv env(yvTestPath(YV_PRT_PLUGIN), QStringLiteral("Yorvan.TivApp.Prt"));
    QString error;
    if (!env.start(&error) || !yvTestWriteFleet(env.storePath(), 10) ||
        !yvTestWriteFleetStock(env.storePath(), yvTestPartStock(), parts, 10)) {
        std::fprintf(stderr, "no start or no parts: %s\n", qPrintable(error));
        return 1;
    }
    // The installation's Chinese sets, as a Chinese installation holds them.
    if (chinese &&
        !env.installTranslations(yvTestPath(YV_CHINESE_TRANSLATIONS "/chn"), QStringLiteral("chn"))) {
        std::fprintf(stderr, "the Chinese translations could not be installed\n");
        return 1;
    }
    if (!env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()))
        return 1;
    if (chinese)
        YVQWorkbench::instance()->setLanguage(QStringLiteral("chn"));
    YVQMainWindow *main = YVQWorkbench::instance()->mainWin();
    main->resize(1366, 768);
    main->show();
    const QString listGet = QStringLiteral("YVPrtInfoList_GetPrtInfoList");
    QElapsedTimer clock;
    clock.start();
    YVQAppMainWin *win =
        env.openGranted(QStringLiteral("PRT_BasicInfo"),
                        chinese ? QStringLiteral("备件信息") : QStringLiteral("Part Information"));
    if (!win)
        return 1;
    auto *list = find<YVQRecordListPane>(win, "prtInfoList");
    // The parts under the tree's root.
    auto *tree = find(win, "prtTypeTree")->findChild<QTreeView *>();
    yvTestWaitFor([&] { return tree->model() && tree->model()->rowCount() > 0; }, 120000);
    clock.restart();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      tree->visualRect(tree->model()->index(0, 0)).center());
    yvTestWaitFor([&] { return win->isPending(listGet) || rows(list) > 0; }, 120000);
    // A page is in once its answer came and its rows were put in, a turn of the event loop later.
    QString shownPage;
    const auto shot = [&](const char *step) {
        yvTestWaitFor(
            [&] { return !win->isPending(listGet) && rows(list) > 0 && list->currentPage() != shownPage; },
            120000);
        shownPage = list->currentPage();
        const qint64 listed = clock.elapsed();
        // The detail of the row now current, before the picture.
        yvTestWaitFor([&] { return !win->isPending(QStringLiteral("YVPrtInfoDetail_GetPrtInfoDetail")); },
                      120000);
        std::printf("%-12s %6lld ms, page %s of %s, %d rows\n", step, listed, qPrintable(list->currentPage()),
                    qPrintable(list->pageCount()), rows(list));
        std::fflush(stdout);
        if (!pictures.isEmpty())
            main->grab().save(QStringLiteral("%1/parts-%2-%3.png")
                                  .arg(pictures, QLatin1String(step), QLatin1String(chinese ? "zh" : "en")));
    };
    shot("first");
    for (const char *name : {"Next", "Last"}) {
        for (QAction *action : list->findChildren<QAction *>()) {
            if (action->toolTip() == QCoreApplication::translate("YVQDataListView", name)) {
                clock.restart();
                action->trigger();
                break;
            }
        }
        shot(name);
    }
    env.stop();
    return 0;
}
