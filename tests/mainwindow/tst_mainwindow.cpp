// The main window driven headless against the stand-in: log-in through the login window, the
// server's menus in the menu bar and the navigation tree, module windows opened from both, the
// work station's lists, help, skins, online support, change of user, a failed refresh and the
// exit with its log-out.
#include "YVTestEnv.h"
#include "YVTestHeldAnswer.h"
#include "YVTestStandin.h"
#include "YVTestWait.h"
#include "fwtestutil.h"

#include "YVLoginWin.h"
#include "YVQApp.h"
#include "YVQAppMainWinBase.h"
#include "YVQAppWinBase.h"
#include "YVQMainWindow.h"
#include "YVQWorkbench.h"
#include "YVTIVAds.h"

#include "YVQDialogSeam.h"
#include "YVStandinServer.h"

#include "YVTestPath.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTcpServer>
#include <QTextBrowser>
#include <QToolBox>
#include <QTreeWidget>
#include <QtTest>

namespace {

QList<QByteArray> &messages()
{
    static QList<QByteArray> list;
    return list;
}

QtMessageHandler previousHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    messages().append(text.toUtf8());
    if (previousHandler && type != QtDebugMsg)
        previousHandler(type, context, text);
}

int loggedCount(const QByteArray &part)
{
    int n = 0;
    for (const QByteArray &m : messages())
        n += m.contains(part) ? 1 : 0;
    return n;
}

using Answer = YVTestAnswer;

// One menu of the server's menu text: its caption and its entries (caption, action).
struct ServerMenu
{
    QString caption;
    QList<QPair<QString, QString>> entries;
};

QList<ServerMenu> parseMenu(const QString &xml)
{
    QList<ServerMenu> out;
    QDomDocument doc;
    if (!doc.setContent(xml))
        return out;
    for (QDomElement m = doc.documentElement().firstChildElement(); !m.isNull(); m = m.nextSiblingElement()) {
        ServerMenu menu;
        menu.caption = m.attribute("caption");
        for (QDomElement e = m.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            menu.entries.append({e.attribute("caption"), e.attribute("action")});
        out.append(menu);
    }
    return out;
}

// The bar's titles as shown, without the mnemonic marks the bar gives them.
QString shownTitle(const QString &title)
{
    static const QRegularExpression mark(QStringLiteral("&(.)|\\(&.\\)$"));
    QString out = title;
    return out.replace(mark, QStringLiteral("\\1"));
}

QStringList barTitles(QMenuBar *bar)
{
    QStringList out;
    for (QAction *a : bar->actions())
        out << shownTitle(a->text());
    return out;
}

QStringList entryTexts(QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions()) {
        if (!a->isSeparator())
            out << a->text();
    }
    return out;
}

QTreeWidgetItem *findLeaf(QTreeWidgetItem *item, const QString &action)
{
    if (item->data(0, Qt::UserRole + 1).toString() == action)
        return item;
    for (int i = 0; i < item->childCount(); ++i) {
        if (QTreeWidgetItem *hit = findLeaf(item->child(i), action))
            return hit;
    }
    return nullptr;
}

// A double-click as the window system delivers it: press, release, double-click, release.
void doubleClick(QWidget *viewport, const QPoint &pos)
{
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, pos);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(pos), QPointF(viewport->mapToGlobal(pos)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &dbl);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, pos);
}

} // namespace

class TstMainWindow : public QObject
{
    Q_OBJECT
public slots:
    // The desktop's URL handler, standing in for the web browser.
    void openUrl(const QUrl &url) { m_opened.append(url); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void loginOpensMaximisedWithServerMenus();
    void advertisementStripFollowsTheMenus();
    void navigationDoubleClickOpensModuleWindow();
    void menuActionsOpenModuleWindows();
    void workStationShowsGrantedListsWithCounts();
    void workStationListsTheSheetsWaitingForTheUser();
    void workStationDoubleClickOpensModule();
    void windowsMenuFollowsOpenWindows();
    void titlesShowTheirAmpersand();
    void closedWindowLeavesTheOthersWhole();
    void tiledWindowChosenFromTheTabsComesIntoView();
    void helpShowsPageOfCurrentWindow();
    void helpLinksLeaveOnlyForWebAddresses();
    void onlineSupportOpensOnlyWebAddresses();
    void skinsAndAbout();
    void trayRestoresTheWindow();
    void helpKeyWorksOutsideMenus();
    void expiredSessionAtMenuLoadAsksToLogInAgain();
    void answeringNoKeepsRunning();
    void exitFromLockScreenAsksHiddenWindows();
    void changeOfUserRebuildsMenusAndLists();
    void grownListGivesNotice();
    void workStationFollowsPendingWork();
    void changeDuringTheLoadIsNotLost();
    void failedRefreshKeepsWhatWasShown();
    void logoutWaitIsBounded();
    void exitSendsLogout();
    void nextStartRestoresGeometry();

private:
    YVQMainWindow *mainWin() const { return YVQWorkbench::instance()->mainWin(); }
    QVariantList recorderCalls() const;
    void logInThroughWindow(const QString &user, const QString &password, bool firstLogin = true);
    // What a function needs that an earlier one may have left, made when it is missing: the user
    // logged in, the sample window open, the updater the exit starts.
    void loggedInAs(const QString &user);
    YVQAppWinBase *sampleWindow();
    void writeUpdater();
    Answer post(const QString &service, const QString &listKey, const QMap<QString, QString> &params = {},
                const QString &group = QStringLiteral("auth"));
    QAction *action(const QString &name) const;
    QToolBox *toolBox(const QString &group) const;
    QTabWidget *groupTabs() const;

    YVTestEnv m_env;
    QList<QUrl> m_opened;
};

void TstMainWindow::initTestCase()
{
    previousHandler = qInstallMessageHandler(recordMessage);
    m_env.addPlugin(yvTestPath(YV_SAMPLE_PLUGIN));
    m_env.addPlugin(yvTestPath(YV_RECORDER_PLUGIN));
    m_env.addModuleDir(yvTestPath(YV_MW_TEST_MODULES));
    // The help pages and the skin are read as the workbench starts.
    const QString root = m_env.root();
    QVERIFY(FwTest::writeFile(root, "documentation/index.html",
                              "<html><body><h1>Index</h1><a href=\"page2.html\">two</a>"
                              "<a href=\"https://example.org/guide\">web</a></body></html>"));
    QVERIFY(FwTest::writeFile(root, "documentation/page2.html", "<html><body>Page two</body></html>"));
    QVERIFY(FwTest::writeFile(root, "documentation/sample.html", "<html><body>Sample help</body></html>"));
    QVERIFY(FwTest::writeFile(root, "documentation/yvtiv_key.xml",
                              "<root><index key=\"Sample Window\">sample.html</index>"
                              "<other key=\"Sample Window\">page2.html</other></root>"));
    QVERIFY(FwTest::writeFile(root, "res/skin/Vista/style.qss", "QLabel { color: rgb(1, 2, 3); }"));

    QDesktopServices::setUrlHandler("http", this, "openUrl");
    QDesktopServices::setUrlHandler("https", this, "openUrl");
    QDesktopServices::setUrlHandler("file", this, "openUrl");
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(mainWin());
    QVERIFY(!mainWin()->isVisible());
}

void TstMainWindow::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("file");
    m_env.stop();
    qInstallMessageHandler(previousHandler);
}

void TstMainWindow::init()
{
    m_opened.clear();
    YVQDialogSeam::reset();
    // Each function starts as the one before left the window, or, run alone, logs in first: as the
    // administrator until the change of user, then as the officer. The first function logs in
    // itself, and the last starts a window of its own.
    const QByteArray function = QTest::currentTestFunction();
    if (function == "loginOpensMaximisedWithServerMenus" || function == "nextStartRestoresGeometry")
        return;
    static const QByteArrayList asOfficer = {"grownListGivesNotice",         "workStationFollowsPendingWork",
                                             "changeDuringTheLoadIsNotLost", "failedRefreshKeepsWhatWasShown",
                                             "logoutWaitIsBounded",          "exitSendsLogout"};
    loggedInAs(asOfficer.contains(function) ? QStringLiteral("officer") : QStringLiteral("admin"));
}

QVariantList TstMainWindow::recorderCalls() const
{
    YVQApp *app = YVQWorkbench::instance()->findAppByKey("Yorvan.TivApp.Wos");
    return app ? app->property("calls").toList() : QVariantList();
}

Answer TstMainWindow::post(const QString &service, const QString &listKey,
                           const QMap<QString, QString> &params, const QString &group)
{
    return YVTestStandin::send(YVQWorkbench::instance()->getRequestUrl(group, service), listKey, params);
}

void TstMainWindow::logInThroughWindow(const QString &user, const QString &password, bool firstLogin)
{
    YVLoginWin *login = YVQWorkbench::instance()->loginWin();
    QVERIFY(login && login->isVisible());
    QLineEdit *userEdit = login->findChild<QLineEdit *>("userNameEdit");
    QLineEdit *passwordEdit = login->findChild<QLineEdit *>("passwordEdit");
    QComboBox *language = login->findChild<QComboBox *>("languageBox");
    QPushButton *button = login->findChild<QPushButton *>("loginButton");
    QVERIFY(userEdit && passwordEdit && language && button);
    if (userEdit->isEnabled()) {
        userEdit->clear();
        QTest::keyClicks(userEdit, user);
    }
    if (language->isEnabled())
        language->setCurrentIndex(1); // English
    QTest::keyClicks(passwordEdit, password);
    // The first log-in of a user suggests a new password: not now.
    if (firstLogin)
        YVQDialogSeam::pushAnswer(QMessageBox::No);
    QSignalSpy menus(mainWin(), &YVQMainWindow::loadMenuFinished);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(menus.wait(YVTestWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(mainWin()->isVisible(), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!login->isVisible(), YVTestWaitMs);
}

void TstMainWindow::loggedInAs(const QString &user)
{
    QVERIFY(mainWin());
    const QString login = YVQWorkbench::instance()->getAppSession("LOGIN_NAME").toString();
    if (mainWin()->isVisible() && login.endsWith(QLatin1Char('-') + user))
        return;
    if (mainWin()->isVisible())
        emit mainWin()->changeUserSignal();
    // The first log-in of the user in this store asks about a new password; a later one does not,
    // and the answer left unused is dropped.
    logInThroughWindow(user, user == QLatin1String("admin") ? YVTestEnv::adminPassword()
                                                            : YVTestEnv::officerPassword());
    YVQDialogSeam::reset();
    // The work station's lists are in (it shows the wait cursor while any is asked for).
    YVQAppWinBase *station = mainWin()->findChild<YVQAppWinBase *>("YVQWorkStation");
    QVERIFY(station);
    QTRY_COMPARE_WITH_TIMEOUT(station->cursor().shape(), Qt::ArrowCursor, YVTestWaitMs);
}

YVQAppWinBase *TstMainWindow::sampleWindow()
{
    const auto find = [] {
        return YVQWorkbench::instance()->findAppWinByName("Sample Window");
    };
    if (!find())
        action("TEST_SampleWin")->trigger();
    return QTest::qWaitFor([&] { return find() != nullptr; }, YVTestWaitMs) ? find() : nullptr;
}

void TstMainWindow::writeUpdater()
{
    const QString root = m_env.root();
    const QString marker = root + "/updater-started";
    QVERIFY(FwTest::writeFile(root, "bin/YorvanUpdate", "#!/bin/sh\ntouch \"" + marker.toUtf8() + "\"\n"));
    QVERIFY(QFile::setPermissions(root + "/bin/YorvanUpdate",
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

QAction *TstMainWindow::action(const QString &name) const
{
    for (QAction *a : mainWin()->findChildren<QAction *>()) {
        if (a->objectName() == name)
            return a;
    }
    return nullptr;
}

QTabWidget *TstMainWindow::groupTabs() const
{
    return mainWin()->findChild<QTabWidget *>("workStationGroups");
}

QToolBox *TstMainWindow::toolBox(const QString &group) const
{
    return mainWin()->findChild<QToolBox *>(group);
}

void TstMainWindow::loginOpensMaximisedWithServerMenus()
{
    logInThroughWindow("admin", YVTestEnv::adminPassword());
    YVQMainWindow *main = mainWin();
    QVERIFY(main->windowState() & Qt::WindowMaximized);
    QTRY_VERIFY_WITH_TIMEOUT(
        main->findChild<QLabel *>("userLabel")->text().startsWith("User: admin   Name: "), YVTestWaitMs);

    // The menus follow the server's menu text.
    const Answer menu = post("YVQMainMenu_GetMenu", "menu");
    QCOMPARE(menu.status, QString("success"));
    const QString xml = menu.data.toMap().value("configString").toString();
    QCOMPARE(main->menuText(), xml);
    const QList<ServerMenu> server = parseMenu(xml);
    QVERIFY(server.size() >= 14);
    QStringList expected{"System"};
    for (const ServerMenu &m : server)
        expected << m.caption;
    expected << "Windows"
             << "Help";
    QCOMPARE(barTitles(main->menuBar()), expected);
    for (int i = 0; i < server.size(); ++i) {
        QMenu *bar = main->menuBar()->actions().at(i + 1)->menu();
        QStringList captions;
        for (const auto &entry : server.at(i).entries)
            captions << entry.first;
        QCOMPARE(entryTexts(bar), captions);
        QCOMPARE(bar->actions().first()->objectName(), server.at(i).entries.first().second);
    }

    // The navigation tree holds the same menus, in the work station's navigation page, shown first.
    QTreeWidget *tree = main->findChild<QTreeWidget *>();
    QVERIFY(tree);
    QTabWidget *outer = main->findChild<QTabWidget *>("workStationTabs");
    QCOMPARE(outer->currentIndex(), 1);
    QCOMPARE(outer->tabText(1), QString("Navigation"));
    QVERIFY(outer->currentWidget()->isAncestorOf(tree));
    QCOMPARE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *root = tree->topLevelItem(0);
    QCOMPARE(root->text(0), QString("Business Navigation"));
    QCOMPARE(root->childCount(), server.size());
    for (int i = 0; i < server.size(); ++i) {
        QCOMPARE(root->child(i)->text(0), server.at(i).caption);
        QCOMPARE(root->child(i)->childCount(), server.at(i).entries.size());
        for (int j = 0; j < server.at(i).entries.size(); ++j) {
            QCOMPARE(root->child(i)->child(j)->text(0), server.at(i).entries.at(j).first);
            QCOMPARE(root->child(i)->child(j)->data(0, Qt::UserRole + 1).toString(),
                     server.at(i).entries.at(j).second);
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), 1,
                              YVTestWaitMs); // the suggestion of a new password
    QCOMPARE(YVQDialogSeam::lastShown().title, QString("Confirm"));
    YVQDialogSeam::reset();
}

void TstMainWindow::advertisementStripFollowsTheMenus()
{
    // The strip starts the web engine: it comes after the menus, but it comes, above the work area.
    YVQMainWindow *main = mainWin();
    QVERIFY(!main->menuText().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(main->findChild<YVTIVAds *>(), YVTestWaitMs);
    YVTIVAds *ads = main->findChild<YVTIVAds *>();
    QTRY_VERIFY_WITH_TIMEOUT(ads->isVisible(), YVTestWaitMs);
    QVERIFY(ads->geometry().bottom() <= main->getWorkspace()->mapTo(ads->parentWidget(), QPoint(0, 0)).y());
}

void TstMainWindow::navigationDoubleClickOpensModuleWindow()
{
    YVQMainWindow *main = mainWin();
    QTreeWidget *tree = main->findChild<QTreeWidget *>();
    QTreeWidgetItem *leaf = findLeaf(tree->topLevelItem(0), "TEST_SampleWin");
    QVERIFY(leaf);
    leaf->parent()->setExpanded(true);
    tree->scrollToItem(leaf);
    const QRect rect = tree->visualItemRect(leaf);
    QVERIFY(rect.isValid());
    QVERIFY(tree->isVisible());
    QVERIFY(tree->viewport()->rect().contains(rect.center()));
    doubleClick(tree->viewport(), rect.center());
    QTRY_VERIFY_WITH_TIMEOUT(YVQWorkbench::instance()->findAppWinByName("Sample Window"), YVTestWaitMs);
    YVQAppWinBase *win = YVQWorkbench::instance()->findAppWinByName("Sample Window");
    QCOMPARE(main->getWorkspace()->subWindowList().size(), 1);
    QVERIFY(main->getWorkspace()->subWindowList().first()->widget() == win);
    // A branch or a leaf of an unknown action opens nothing.
    doubleClick(tree->viewport(), tree->visualItemRect(leaf->parent()).center());
    QCOMPARE(main->getWorkspace()->subWindowList().size(), 1);
    QVERIFY(win->close());
    QTRY_COMPARE_WITH_TIMEOUT(main->getWorkspace()->subWindowList().size(), 0, YVTestWaitMs);
}

void TstMainWindow::menuActionsOpenModuleWindows()
{
    // The action of the menu bar carries the action file's function key and parameter.
    QAction *wos = action("WOS_WosManage");
    QVERIFY(wos);
    const int before = recorderCalls().size();
    wos->trigger();
    const QVariantList calls = recorderCalls();
    QCOMPARE(calls.size(), before + 1);
    const QVariantMap call = calls.last().toMap();
    QCOMPARE(call.value("command").toString(), QString("YVQCORE_OpenAppWin"));
    QCOMPARE(call.value("arg").toMap(),
             QVariantMap({{"function", "WOS_WosManagementInfo"}, {"param", QString()}}));

    QAction *sample = action("TEST_SampleWin");
    QVERIFY(sample);
    sample->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(mainWin()->getWorkspace()->subWindowList().size(), 1, YVTestWaitMs);

    // A module that is not loaded: one short message says so.
    QAction *absent = action("TEST_NotLoaded");
    QVERIFY(absent);
    absent->trigger();
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().title, QString("Not Installed"));
    QVERIFY2(YVQDialogSeam::lastShown().text.endsWith("cannot be opened: its module is not installed."),
             qPrintable(YVQDialogSeam::lastShown().text));
}

void TstMainWindow::workStationShowsGrantedListsWithCounts()
{
    // The administrator holds every right: all four groups.
    QTabWidget *tabs = groupTabs();
    QVERIFY(tabs);
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    QCOMPARE(titles, QStringList({"Work Order Sheet", "Alarm", "Apply Sheet", "Pending Approve Item"}));

    struct Expect
    {
        const char *group;
        const char *title;
        const char *request;
        const char *listKey;
    };
    const Expect lists[] = {
        {"Work Order Sheet", "Work Order Sheet", "YVTivGetMyWos_GetWos", "wosWorkOrderListList"},
        {"Alarm", "Certificate Check Alarm", "YVTivGetMyAlarm_GetCrtCheckAlarm", "crtFilteredChkInfoList"},
        {"Alarm", "Ship Part Alarm", "YVTivGetMyAlarm_GetShipPrtAlarm", "prtShipPartAlarmList"},
        {"Apply Sheet", "Part Apply", "YVTivGetMyAps_GetMyPrtAps", "prtFindListApsList"},
        {"Pending Approve Item", "Bill Approve", "YVTivGetMyAps_GetMyBillApprove", "finAccountApproveList"},
    };
    for (const Expect &e : lists) {
        const Answer a = post(e.request, e.listKey, {}, "sys");
        QCOMPARE(a.status, QString("success"));
        const int rows = int(a.data.toList().size());
        QToolBox *box = toolBox(e.group);
        QVERIFY(box);
        QTableView *view = mainWin()->findChild<QTableView *>(e.request);
        QVERIFY(view);
        const int index = box->indexOf(view->parentWidget());
        QVERIFY2(index >= 0, e.title);
        QTRY_COMPARE_WITH_TIMEOUT(box->itemText(index), QString("%1 (%2)").arg(e.title).arg(rows),
                                  YVTestWaitMs);
        QCOMPARE(view->model()->rowCount(), rows);
    }
    QCOMPARE(toolBox("Alarm")->count(), 5);
    QCOMPARE(toolBox("Apply Sheet")->count(), 6);
    QCOMPARE(toolBox("Pending Approve Item")->count(), 6);
    QTableView *wos = mainWin()->findChild<QTableView *>("YVTivGetMyWos_GetWos");
    QCOMPARE(wos->model()->headerData(0, Qt::Horizontal).toString(), QString("Wos. Code"));
    // Columns fit their texts, within bounds.
    QVERIFY(wos->columnWidth(1) >= 100 && wos->columnWidth(1) <= 240);
}

// The application lists read the sheets the spare-part and material windows show: the sheets
// whose approval waits for the user are his pending items, his own sheets not yet approved his
// applications, and a sheet he submits to a department he approves for joins his pending items.
void TstMainWindow::workStationListsTheSheetsWaitingForTheUser()
{
    auto codes = [](const char *request) {
        QStringList out;
        QTableView *view = YVQWorkbench::instance()->mainWin()->findChild<QTableView *>(request);
        for (int row = 0; view && view->model() && row < view->model()->rowCount(); ++row)
            out << view->model()->index(row, 0).data().toString();
        out.sort();
        return out;
    };
    // The administrator's sheets in the store: those whose work item he holds, his own not approved.
    auto stored = [this](const char *table, const char *column, const QStringList &statuses) {
        QStringList out;
        for (const QVariantMap &sheet : m_env.server()->records(QLatin1String(table))) {
            if (sheet.value(QLatin1String(column)) == QLatin1String("U001") &&
                statuses.contains(sheet.value("apsStatCd").toString()))
                out << sheet.value("apsCd").toString();
        }
        out.sort();
        return out;
    };
    const QStringList held = stored("prt_apply_sheet", "workHolder", {"100002"});
    QVERIFY(!held.isEmpty() && !held.contains("P-APS-110-20261204140000")); // another's to decide
    QTRY_COMPARE_WITH_TIMEOUT(codes("YVTivGetMyAps_GetMyPrtApprove"), held, YVTestWaitMs);
    QCOMPARE(codes("YVTivGetMyAps_GetMyPrtAps"),
             stored("prt_apply_sheet", "applierNo", {"100001", "100002"}));
    QCOMPARE(codes("YVTivGetMyAps_GetMyMtrApprove"), stored("mtr_apply_sheet", "workHolder", {"100002"}));
    QTableView *approve = mainWin()->findChild<QTableView *>("YVTivGetMyAps_GetMyPrtApprove");
    QCOMPARE(approve->model()->index(0, 1).data().toString(), QString("Technical Department"));

    // His new sheet, submitted to a department he approves for, goes to the approver above him:
    // nobody decides his own record, so it does not wait for him.
    QVERIFY(!held.contains("P-APS-100-20261201093000"));
    QCOMPARE(post("YVPrtApplyList_SubmitApplyList", QString(), {{"apsNo", "100001"}}, "prt").status,
             QString("success"));
    const QVariantMap submitted =
        m_env.server()->record(QStringLiteral("prt_apply_sheet"), QStringLiteral("100001"));
    QCOMPARE(submitted.value("apsStatCd").toString(), QString("100002"));
    QVERIFY(!submitted.value("workHolder").toString().isEmpty() &&
            submitted.value("workHolder").toString() != QLatin1String("U001"));
    YVQWorkbench::instance()->notifyRecordsChanged("Yorvan.TivApp.Prt");
    QTRY_COMPARE_WITH_TIMEOUT(codes("YVTivGetMyAps_GetMyPrtAps"),
                              stored("prt_apply_sheet", "applierNo", {"100001", "100002"}), YVTestWaitMs);
    QVERIFY(!codes("YVTivGetMyAps_GetMyPrtApprove").contains("P-APS-100-20261201093000"));
    QCOMPARE(codes("YVTivGetMyAps_GetMyPrtApprove"), stored("prt_apply_sheet", "workHolder", {"100002"}));
}

void TstMainWindow::workStationDoubleClickOpensModule()
{
    YVQMainWindow *main = mainWin();
    QTabWidget *outer = main->findChild<QTabWidget *>("workStationTabs");
    outer->setCurrentIndex(0);
    groupTabs()->setCurrentIndex(0);
    QTableView *view = main->findChild<QTableView *>("YVTivGetMyWos_GetWos");
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible(), YVTestWaitMs);
    QVERIFY(view->model()->rowCount() > 0);
    const int before = recorderCalls().size();
    const QRect cell = view->visualRect(view->model()->index(0, 0));
    doubleClick(view->viewport(), cell.center());
    QTRY_COMPARE_WITH_TIMEOUT(recorderCalls().size(), before + 1, YVTestWaitMs);
    const QVariantMap call = recorderCalls().last().toMap();
    QCOMPARE(call.value("command").toString(), QString("YVQCORE_OpenAppWin"));
    // The work station names the function alone.
    QCOMPARE(call.value("arg").toMap(), QVariantMap({{"function", "WOS_WosManagementInfo"}}));
    outer->setCurrentIndex(1);
}

void TstMainWindow::closedWindowLeavesTheOthersWhole()
{
    YVQMainWindow *main = mainWin();
    QMdiArea *area = main->getWorkspace();
    auto subOf = [area](QWidget *window) -> QMdiSubWindow * {
        for (QMdiSubWindow *sub : area->subWindowList()) {
            if (sub->widget() == window)
                return sub;
        }
        return nullptr;
    };
    YVQAppWinBase *sample = sampleWindow();
    QVERIFY(sample && subOf(sample));
    area->setActiveSubWindow(subOf(sample));
    // A small window of a fixed size comes to the front, then closes.
    auto *small = new YVQAppWinBase;
    small->setName("Small Window");
    small->resize(450, 300);
    main->addWindow(small);
    small->show();
    QMdiSubWindow *smallSub = subOf(small);
    area->setActiveSubWindow(smallSub);
    QCOMPARE(area->activeSubWindow(), smallSub);
    main->removeWindow(small);
    QTRY_COMPARE_WITH_TIMEOUT(area->activeSubWindow(), subOf(sample), YVTestWaitMs);
    QVERIFY(subOf(sample)->isMaximized());
}

void TstMainWindow::tiledWindowChosenFromTheTabsComesIntoView()
{
    YVQMainWindow *main = mainWin();
    QMdiArea *area = main->getWorkspace();
    QList<QPointer<YVQAppWinBase>> added;
    const int before = area->subWindowList().size();
    // The windows go, and the one before takes the area whole again, however the test ends.
    const auto restore = qScopeGuard([&] {
        for (YVQAppWinBase *window : added)
            main->removeWindow(window);
        QTRY_COMPARE_WITH_TIMEOUT(area->subWindowList().size(), before, YVTestWaitMs);
        for (QMdiSubWindow *sub : area->subWindowList())
            sub->showMaximized();
    });
    for (int i = 0; i < 6; ++i) {
        auto *window = new YVQAppWinBase;
        window->setName(QStringLiteral("Tiled %1").arg(i));
        window->resize(200, 150);
        main->addWindow(window);
        window->show();
        added << window;
    }
    QAction *tile = nullptr;
    for (QAction *a : main->findChildren<QAction *>()) {
        if (a->text() == "Tile Windows")
            tile = a;
    }
    QVERIFY(tile);
    QTRY_VERIFY_WITH_TIMEOUT(tile->isEnabled(), YVTestWaitMs);
    tile->trigger();
    QTabBar *tabs = area->findChild<QTabBar *>();
    QVERIFY(tabs);
    const QList<QMdiSubWindow *> subs = area->subWindowList();
    QCOMPARE(tabs->count(), subs.size());
    // The windows do not fit the work area side by side: some lie beyond its visible part.
    const QRect view = area->viewport()->rect();
    bool someOutside = false;
    for (QMdiSubWindow *sub : subs)
        someOutside = someOutside || !view.contains(sub->geometry());
    QVERIFY(someOutside);
    for (int i = tabs->count() - 1; i >= 0; --i) {
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(i).center());
        QTRY_COMPARE_WITH_TIMEOUT(area->activeSubWindow(), subs.at(i), YVTestWaitMs);
        QMdiSubWindow *chosen = subs.at(i);
        // The whole window, title bar first, where the user sees it.
        QTRY_VERIFY2_WITH_TIMEOUT(area->viewport()->rect().contains(chosen->geometry()),
                                  qPrintable(QStringLiteral("%1: %2,%3 %4x%5 in %6x%7")
                                                 .arg(tabs->tabText(i))
                                                 .arg(chosen->x())
                                                 .arg(chosen->y())
                                                 .arg(chosen->width())
                                                 .arg(chosen->height())
                                                 .arg(area->viewport()->width())
                                                 .arg(area->viewport()->height())),
                                  YVTestWaitMs);
    }
}

void TstMainWindow::windowsMenuFollowsOpenWindows()
{
    YVQMainWindow *main = mainWin();
    QMenu *windows = main->menuBar()->actions().at(main->menuBar()->actions().size() - 2)->menu();
    QCOMPARE(shownTitle(windows->title()), QString("Windows"));
    QAction *tile = nullptr;
    for (QAction *a : windows->actions()) {
        if (a->text() == "Tile Windows")
            tile = a;
    }
    QVERIFY(tile);
    QVERIFY(sampleWindow());
    main->getWorkspace()->setActiveSubWindow(main->getWorkspace()->subWindowList().first());
    QTRY_VERIFY_WITH_TIMEOUT(tile->isEnabled(), YVTestWaitMs);
    QVERIFY(entryTexts(windows).contains("Sample Window"));
}

void TstMainWindow::titlesShowTheirAmpersand()
{
    // An "&" in a window's title is part of the title, not a mnemonic, in its tab and in the
    // window list, as it comes and when the title changes.
    YVQMainWindow *main = mainWin();
    QMdiArea *area = main->getWorkspace();
    QTabBar *tabs = area->findChild<QTabBar *>();
    QVERIFY(tabs);
    auto *window = new YVQAppMainWinBase;
    window->setName("Ship & Mtr. Configure Management");
    main->addWindow(window);
    window->show();
    const int tab = area->subWindowList().size() - 1;
    QTRY_COMPARE_WITH_TIMEOUT(tabs->tabText(tab), QString("Ship && Mtr. Configure Management"), YVTestWaitMs);
    QCOMPARE(window->winAction()->text(), QString("Ship && Mtr. Configure Management"));
    window->setName("Stock & Check");
    QTRY_COMPARE_WITH_TIMEOUT(tabs->tabText(tab), QString("Stock && Check"), YVTestWaitMs);
    QCOMPARE(window->winAction()->text(), QString("Stock && Check"));
    main->removeWindow(window);
}

void TstMainWindow::helpShowsPageOfCurrentWindow()
{
    YVQMainWindow *main = mainWin();
    QAction *help = action("helpContents");
    QVERIFY(help);
    // The help actions are in no menu.
    for (QAction *top : main->menuBar()->actions())
        QVERIFY(!top->menu()->actions().contains(help));
    QVERIFY(sampleWindow());
    main->getWorkspace()->setActiveSubWindow(main->getWorkspace()->subWindowList().first());
    help->trigger();
    QTextBrowser *browser = main->findChild<QTextBrowser *>();
    QVERIFY(browser);
    QVERIFY(browser->window()->isVisible());
    QVERIFY(browser->source().toLocalFile().endsWith("/documentation/sample.html"));

    // A double-click on the tab bar closes the active module window.
    QTabBar *tabs = main->getWorkspace()->findChild<QTabBar *>();
    QVERIFY(tabs && tabs->isVisible());
    doubleClick(tabs, tabs->tabRect(0).center());
    QTRY_COMPARE_WITH_TIMEOUT(main->getWorkspace()->subWindowList().size(), 0, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!YVQWorkbench::instance()->findAppWinByName("Sample Window"), YVTestWaitMs);
    QAction *tile = nullptr;
    for (QAction *a : main->findChildren<QAction *>()) {
        if (a->text() == "Tile Windows")
            tile = a;
    }
    QVERIFY(tile && !tile->isEnabled());
    help->trigger();
    QVERIFY(browser->source().toLocalFile().endsWith("/documentation/index.html"));
}

void TstMainWindow::helpLinksLeaveOnlyForWebAddresses()
{
    action("helpContents")->trigger();
    QTextBrowser *browser = mainWin()->findChild<QTextBrowser *>();
    QVERIFY(browser);
    const QUrl index = browser->source();
    emit browser->anchorClicked(QUrl("https://example.org/guide"));
    QCOMPARE(m_opened, QList<QUrl>({QUrl("https://example.org/guide")}));
    QCOMPARE(browser->source(), index);
    for (const char *link : {"file:///etc/passwd", "../config/login.dat", "javascript:alert(1)"}) {
        emit browser->anchorClicked(QUrl(QString::fromLatin1(link)));
        QCOMPARE(browser->source(), index);
    }
    QCOMPARE(m_opened.size(), 1);
    emit browser->anchorClicked(QUrl("page2.html"));
    QVERIFY(browser->source().toLocalFile().endsWith("/documentation/page2.html"));
    QVERIFY(browser->toPlainText().contains("Page two"));
}

void TstMainWindow::onlineSupportOpensOnlyWebAddresses()
{
    QAction *support = nullptr;
    for (QAction *a : mainWin()->findChildren<QAction *>()) {
        if (a->text() == "OnLine &Support")
            support = a;
    }
    QVERIFY(support);
    support->trigger();
    QCOMPARE(m_opened.size(), 1);
    const QUrl opened = m_opened.first();
    QCOMPARE(opened.scheme(), QString("http"));
    QCOMPARE(opened.host(), QString("127.0.0.1"));
    QUrlQuery query(opened);
    QVERIFY(!query.queryItemValue("chatID").isEmpty());
    QVERIFY(!query.queryItemValue("workgroup").isEmpty());
    QCOMPARE(YVQDialogSeam::shownCount(), 0);

    const QString root = m_env.root();
    QVERIFY(FwTest::writeFile(root, "config/onlineSupport.dat",
                              "<onlineSupport><onlineSupportUrl>file:///etc/passwd</onlineSupportUrl>"
                              "</onlineSupport>",
                              true));
    support->trigger();
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QString("The address of the online support is not a web address."));

    QVERIFY(FwTest::writeFile(root, "config/onlineSupport.dat", "<onlineSupport/>", true));
    support->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QString("Failed to get the website of the online support."));
    QVERIFY(QFile::remove(root + "/config/onlineSupport.dat"));
    support->trigger(); // no file: nothing opens, and the user is told why
    QCOMPARE(YVQDialogSeam::shownCount(), 3);
    QCOMPARE(YVQDialogSeam::lastShown().text, QString("No online support is set up for this installation."));
    QCOMPARE(m_opened.size(), 1);

    // The instance program is not installed here: its entry says so.
    QAction *instance = nullptr;
    for (QAction *a : mainWin()->findChildren<QAction *>()) {
        if (a->text() == "&Instance")
            instance = a;
    }
    QVERIFY(instance);
    instance->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QString("The instance program is not installed, so there is nothing to show."));
}

void TstMainWindow::skinsAndAbout()
{
    QAction *vista = action("skinVista");
    QAction *black = action("skinBlack");
    QVERIFY(vista && black);
    vista->trigger();
    QCOMPARE(qApp->styleSheet(), QString("QLabel { color: rgb(1, 2, 3); }"));
    black->trigger(); // no such style sheet: Qt's own look
    QVERIFY(qApp->styleSheet().isEmpty());

    for (QAction *a : mainWin()->findChildren<QAction *>()) {
        if (a->text() == "&About")
            a->trigger();
    }
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().title, QString("About Yorvan Tivora"));
    QVERIFY(YVQDialogSeam::lastShown().text.contains("<h2>Yorvan Tivora</h2>"));
}

namespace {
// The window's state as it is first shown: the desktop maps a window shown minimised as an icon.
class StateAtShow : public QObject
{
public:
    Qt::WindowStates state;
    bool shown = false;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !shown) {
            state = static_cast<QWidget *>(watched)->windowState();
            shown = true;
        }
        return false;
    }
};
} // namespace

// Minimised where the desktop has a tray, the window hides (still minimised); the tray menu's
// "Open Window" and a click on the icon bring it back maximised, shown and active.
void TstMainWindow::trayRestoresTheWindow()
{
    YVQMainWindow *main = mainWin();
    StateAtShow atShow;
    main->installEventFilter(&atShow);
    const auto removeFilter = qScopeGuard([&] { main->removeEventFilter(&atShow); });
    QVERIFY(main->isVisible());
    QAction *open = nullptr;
    for (QMenu *menu : main->findChildren<QMenu *>()) {
        for (QAction *action : menu->actions()) {
            if (action->text() == "Open Window")
                open = action;
        }
    }
    QVERIFY(open);
    for (const bool byMenu : {true, false}) {
        // What a minimise does beside a tray (there is none here).
        main->setWindowState(main->windowState() | Qt::WindowMinimized);
        emit main->minimizeSignal();
        QTRY_VERIFY(!main->isVisible());
        atShow.shown = false;
        if (byMenu)
            open->trigger();
        else
            QVERIFY(QMetaObject::invokeMethod(
                main, "iconIsActived", Q_ARG(QSystemTrayIcon::ActivationReason, QSystemTrayIcon::Trigger)));
        QTRY_VERIFY(main->isVisible());
        QCOMPARE(atShow.state, Qt::WindowStates(Qt::WindowMaximized));
        QVERIFY(!main->isMinimized());
        QVERIFY(main->windowState() & Qt::WindowMaximized);
        QTRY_VERIFY(main->isActiveWindow());
    }
}

void TstMainWindow::helpKeyWorksOutsideMenus()
{
    YVQMainWindow *main = mainWin();
    QAction *help = action("helpContents");
    QVERIFY(main->actions().contains(help));
    QCOMPARE(help->shortcut(), QKeySequence(QKeySequence::HelpContents));
    for (QAction *top : main->menuBar()->actions())
        QVERIFY(!top->menu()->actions().contains(help));
    QVERIFY(!action("skinVista")->associatedObjects().size() ||
            !main->actions().contains(action("skinVista")));
}

void TstMainWindow::expiredSessionAtMenuLoadAsksToLogInAgain()
{
    YVQMainWindow *main = mainWin();
    // The server has forgotten the session (the client's cookie is gone).
    YVTestStandin::clearCookies();
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    QVERIFY(QMetaObject::invokeMethod(main, "setLanguage", Q_ARG(QString, "eng")));
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), 1, YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::lastShown().title, QString("Off Line"));
    YVLoginWin *login = YVQWorkbench::instance()->loginWin();
    QTRY_VERIFY_WITH_TIMEOUT(login->isVisible(), YVTestWaitMs);
    QCOMPARE(login->loginMode(), int(YVLoginWin::ReloginMode));
    // Logged in again, the menu request goes out once more and the menus are built.
    logInThroughWindow("admin", YVTestEnv::adminPassword(), false);
    QVERIFY(barTitles(main->menuBar()).contains("Test Modules"));
    QCOMPARE(barTitles(main->menuBar()).count("Help"), 1);
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
}

void TstMainWindow::answeringNoKeepsRunning()
{
    YVQMainWindow *main = mainWin();
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    QVERIFY(!main->close());
    QVERIFY(main->isVisible());
    QCOMPARE(YVQDialogSeam::lastShown().text, QString("Do you want to exit?"));
    // No log-out went out: the session still answers.
    QCOMPARE(post("YVQMainMenu_GetMenu", "menu").status, QString("success"));

    // Yes to the update, then No to the exit: still running, and the updater is not started.
    writeUpdater();
    const QString marker = m_env.root() + "/updater-started";
    QAction *update = nullptr;
    for (QAction *a : main->findChildren<QAction *>()) {
        if (a->text() == "&Update")
            update = a;
    }
    QVERIFY(update);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    update->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QString("Do you want to exit?"));
    QVERIFY(main->isVisible());
    // The updater is started only after the window has closed, in the same call.
    QVERIFY(!QFile::exists(marker));
}

void TstMainWindow::exitFromLockScreenAsksHiddenWindows()
{
    // A module window with a dialog still open refuses to close. Behind the lock screen it is
    // hidden with the main window; the exit chosen there must still ask it, and keep it.
    YVQMainWindow *main = mainWin();
    YVQAppWinBase *sample = sampleWindow();
    QVERIFY(sample);
    QPointer<YVQAppWinBase> dialog = new YVQAppWinBase;
    dialog->setType(YVQAppSubWinType);
    sample->addChildWin(dialog);
    const int open = main->getWorkspace()->subWindowList().size();
    QSignalSpy closed(main, &YVQMainWindow::mainWinClosed);

    emit main->lockSystemSignal();
    QVERIFY(!main->isVisible());
    YVLoginWin *login = YVQWorkbench::instance()->loginWin();
    QVERIFY(login->isVisible());
    emit login->exitApp();
    QCOMPARE(YVQDialogSeam::lastShown().text, QString("Child windows exist, could not close.\n"));
    QCOMPARE(closed.count(), 0);
    QCOMPARE(main->getWorkspace()->subWindowList().size(), open);
    QVERIFY(dialog);

    // The same for a change of user: refused, nothing changes hands.
    YVQWorkbench::instance()->notifyUnlocked();
    QVERIFY(main->isVisible());
    YVQDialogSeam::reset();
    emit main->changeUserSignal();
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QVERIFY(main->isVisible());
    QCOMPARE(YVQWorkbench::instance()->loginWin(), login);
    QCOMPARE(main->getWorkspace()->subWindowList().size(), open);

    delete dialog;
}

void TstMainWindow::changeOfUserRebuildsMenusAndLists()
{
    YVQMainWindow *main = mainWin();
    // Answers to the lists asked for before must not count as the new user's: wait until none is
    // pending (the work station shows the wait cursor while any is).
    YVQAppWinBase *station = main->findChild<YVQAppWinBase *>("YVQWorkStation");
    QVERIFY(station);
    QTRY_COMPARE_WITH_TIMEOUT(station->cursor().shape(), Qt::ArrowCursor, YVTestWaitMs);
    emit main->changeUserSignal();
    QVERIFY(!main->isVisible());
    messages().clear();
    logInThroughWindow("officer", YVTestEnv::officerPassword());
    YVQDialogSeam::reset();

    const QStringList bar = barTitles(main->menuBar());
    QCOMPARE(bar.count("System"), 1);
    QCOMPARE(bar.count("Windows"), 1);
    QCOMPARE(bar.count("Help"), 1);
    QCOMPARE(bar.first(), QString("System"));
    QCOMPARE(bar.last(), QString("Help"));
    QVERIFY(bar.contains("Equipment Management"));
    // The officer's finance menu holds the windows of the bill, budget and expense rights he has.
    QVERIFY(bar.contains("Finance Management"));
    QVERIFY(!bar.contains("System Settings"));
    QVERIFY(!bar.contains("Test Modules"));
    QTreeWidget *tree = main->findChild<QTreeWidget *>();
    QCOMPARE(tree->topLevelItem(0)->childCount(), bar.size() - 3);

    // The officer's menu grants some windows of each module: only their lists are shown, and only
    // shown lists are asked for.
    QStringList titles;
    for (int i = 0; i < groupTabs()->count(); ++i)
        titles << groupTabs()->tabText(i);
    QCOMPARE(titles, QStringList({"Work Order Sheet", "Alarm", "Apply Sheet", "Pending Approve Item"}));
    QCOMPARE(toolBox("Alarm")->count(), 5);
    QCOMPARE(toolBox("Apply Sheet")->count(), 5);
    QCOMPARE(toolBox("Pending Approve Item")->count(), 6);
    QTRY_COMPARE_WITH_TIMEOUT(loggedCount("request got reply."), 17, YVTestWaitMs);
    QCOMPARE(loggedCount("YVTivGetMyAps_GetMyShipBudgetAps request"), 0);
    QCOMPARE(loggedCount("YVTivGetMyAps_GetMyBillApprove request has been sent."), 1);
    QCOMPARE(loggedCount("YVTivGetMyAps_GetMyPrtApprove request has been sent."), 1);
}

void TstMainWindow::grownListGivesNotice()
{
    YVQMainWindow *main = mainWin();
    QTableView *wos = main->findChild<QTableView *>("YVTivGetMyWos_GetWos");
    QToolBox *box = toolBox("Work Order Sheet");
    const int rows = wos->model()->rowCount();
    QTRY_COMPARE_WITH_TIMEOUT(box->itemText(0), QString("Work Order Sheet (%1)").arg(rows), YVTestWaitMs);
    QAction *refresh = nullptr;
    for (QAction *a : main->findChildren<QAction *>()) {
        if (a->text() == "Refresh Work Station")
            refresh = a;
    }
    QVERIFY(refresh);
    // The same rows again: no notice.
    main->statusBar()->clearMessage();
    messages().clear();
    refresh->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(loggedCount("request got reply."), 17, YVTestWaitMs);
    QVERIFY2(main->statusBar()->currentMessage().isEmpty(), qPrintable(main->statusBar()->currentMessage()));

    // A pending work order of the company, as a generation would make it.
    QVERIFY(m_env.server()->insertRecord("wos_work_order", {{"woNo", "WO-TEST-1"},
                                                            {"woCd", "WO-TEST-1"},
                                                            {"woName", "Added by the test"},
                                                            {"woPlanDate", "2027-02-01"},
                                                            {"woStatusCd", "100001"},
                                                            {"companyNo", "C001"}}));
    refresh->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(box->itemText(0), QString("Work Order Sheet (%1)").arg(rows + 1), YVTestWaitMs);
    // Without a system tray (as here) the notice goes to the status bar.
    QCOMPARE(main->statusBar()->currentMessage(), QString("Work Order Sheet: You have new wos information."));
}

// The work-order list holds pending work only, and follows a plug-in's change without a refresh
// asked for by the user.
void TstMainWindow::workStationFollowsPendingWork()
{
    YVQMainWindow *main = mainWin();
    QTableView *wos = main->findChild<QTableView *>("YVTivGetMyWos_GetWos");
    QToolBox *box = toolBox("Work Order Sheet");
    const int rows = wos->model()->rowCount();
    QTRY_COMPARE_WITH_TIMEOUT(box->itemText(0), QString("Work Order Sheet (%1)").arg(rows), YVTestWaitMs);
    const QList<QPair<QString, QString>> added = {{"WO-CLOSED", "200001"},
                                                  {"WO-CANCELLED", "100006"},
                                                  {"WO-ARRANGED", "100004"},
                                                  {"WO-DEFECT", "200004"}};
    for (const auto &order : added) {
        QVERIFY(m_env.server()->insertRecord("wos_work_order", {{"woNo", order.first},
                                                                {"woCd", order.first},
                                                                {"woName", order.first},
                                                                {"woStatusCd", order.second},
                                                                {"companyNo", "C001"}}));
    }
    YVQWorkbench::instance()->notifyRecordsChanged("Yorvan.TivApp.Wos");
    QTRY_COMPARE_WITH_TIMEOUT(box->itemText(0), QString("Work Order Sheet (%1)").arg(rows + 2), YVTestWaitMs);
    QStringList codes;
    for (int row = 0; row < wos->model()->rowCount(); ++row)
        codes << wos->model()->index(row, 0).data().toString();
    QVERIFY(codes.contains("WO-ARRANGED") && codes.contains("WO-DEFECT"));
    QVERIFY(!codes.contains("WO-CLOSED") && !codes.contains("WO-CANCELLED"));

    // One order changed (cancelled) and read again alone: it leaves the list, and the count follows.
    QVERIFY(m_env.server()->writeRecord("wos_work_order", "WO-ARRANGED", {{"woStatusCd", "100006"}}));
    YVQWorkbench::instance()->notifyRecordChanged("Yorvan.TivApp.Wos", "WO-ARRANGED");
    QTRY_COMPARE_WITH_TIMEOUT(box->itemText(0), QString("Work Order Sheet (%1)").arg(rows + 1), YVTestWaitMs);
    QCOMPARE(wos->model()->rowCount(), rows + 1);
    for (int row = 0; row < wos->model()->rowCount(); ++row)
        QVERIFY(wos->model()->index(row, 0).data().toString() != QLatin1String("WO-ARRANGED"));
}

// A work order changed while the whole list is on its way (read by the server before the change) is
// read again once the list has landed: the list shows it as it is now, not as the list read it.
void TstMainWindow::changeDuringTheLoadIsNotLost()
{
    YVQMainWindow *main = mainWin();
    auto *station = main->findChild<YVQAppWinBase *>("YVQWorkStation");
    QTableView *wos = main->findChild<QTableView *>("YVTivGetMyWos_GetWos");
    QToolBox *box = toolBox("Work Order Sheet");
    QVERIFY(station && wos);
    QVERIFY(m_env.server()->insertRecord("wos_work_order", {{"woNo", "WO-DURING"},
                                                            {"woCd", "WO-DURING"},
                                                            {"woName", "Cancelled during the load"},
                                                            {"woPlanDate", "2027-02-02"},
                                                            {"woStatusCd", "100002"},
                                                            {"companyNo", "C001"}}));
    const auto codes = [wos] {
        QStringList shown;
        for (int row = 0; row < wos->model()->rowCount(); ++row)
            shown << wos->model()->index(row, 0).data().toString();
        return shown;
    };
    YVQWorkbench::instance()->notifyRecordsChanged("Yorvan.TivApp.Wos");
    YVTestHeldAnswer whole(station, QStringLiteral("YVTivGetMyWos_GetWos"));
    QVERIFY(whole.isHolding());
    QVERIFY(whole.waitForArrival());

    // Cancelled by a module window meanwhile, which says so.
    QVERIFY(m_env.server()->writeRecord("wos_work_order", "WO-DURING", {{"woStatusCd", "100006"}}));
    YVQWorkbench::instance()->notifyRecordChanged("Yorvan.TivApp.Wos", "WO-DURING");
    QVERIFY(whole.release());
    // The list read before the change lands with the order, then the order leaves it.
    QTRY_VERIFY_WITH_TIMEOUT(!codes().isEmpty() && !codes().contains("WO-DURING") &&
                                 !station->isPending(QStringLiteral("YVTivGetMyWos_GetWos/row")),
                             YVTestWaitMs);
    QCOMPARE(box->itemText(0), QString("Work Order Sheet (%1)").arg(wos->model()->rowCount()));

    // Asked for whole again while its answer is out, the list takes the later answer alone: the
    // earlier one, with the order still pending, never shows.
    QVERIFY(m_env.server()->writeRecord("wos_work_order", "WO-DURING", {{"woStatusCd", "100002"}}));
    YVQWorkbench::instance()->notifyRecordsChanged("Yorvan.TivApp.Wos");
    YVTestHeldAnswer first(station, QStringLiteral("YVTivGetMyWos_GetWos"));
    QVERIFY(first.waitForArrival());
    QVERIFY(m_env.server()->writeRecord("wos_work_order", "WO-DURING", {{"woStatusCd", "100006"}}));
    YVQWorkbench::instance()->notifyRecordsChanged("Yorvan.TivApp.Wos");
    QVERIFY(!first.release());
    QTRY_VERIFY_WITH_TIMEOUT(!station->isPending(QStringLiteral("YVTivGetMyWos_GetWos")), YVTestWaitMs);
    QVERIFY(!codes().contains("WO-DURING"));
}

void TstMainWindow::failedRefreshKeepsWhatWasShown()
{
    YVQMainWindow *main = mainWin();
    QTableView *wos = main->findChild<QTableView *>("YVTivGetMyWos_GetWos");
    QToolBox *box = toolBox("Work Order Sheet");
    const int rows = wos->model()->rowCount();
    QVERIFY(rows > 0);
    QTRY_COMPARE_WITH_TIMEOUT(box->itemText(0), QString("Work Order Sheet (%1)").arg(rows), YVTestWaitMs);

    // The server goes away; the refresh of the tray menu fails.
    m_env.stopServer();
    QAction *refresh = nullptr;
    for (QAction *a : main->findChildren<QAction *>()) {
        if (a->text() == "Refresh Work Station")
            refresh = a;
    }
    QVERIFY(refresh);
    refresh->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(box->itemText(0).contains("not refreshed"), YVTestWaitMs);
    QVERIFY(box->itemText(0).startsWith(QString("Work Order Sheet (%1)").arg(rows)));
    QVERIFY(!box->itemToolTip(0).isEmpty());
    // Why, in plain sight above the rows it kept.
    auto *notice = wos->parentWidget()->findChild<QLabel *>("noticeLine");
    QVERIFY(notice && !notice->isHidden());
    QVERIFY2(notice->text().startsWith("The list could not be refreshed"), qPrintable(notice->text()));
    QCOMPARE(wos->model()->rowCount(), rows);
    QVERIFY2(YVQDialogSeam::shownCount() == 0, qPrintable(YVQDialogSeam::lastShown().text));

    // Back again (same port and store, a new session): the next refresh shows the lists again.
    QString error;
    QVERIFY2(m_env.restartServer(&error), qPrintable(error));
    QCOMPARE(post("YVTIVlogin_Login", QString(),
                  {{"j_username", "C001-officer"}, {"j_password", YVTestEnv::officerPassword()}})
                 .status,
             QString("success"));
    refresh->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(box->itemText(0), QString("Work Order Sheet (%1)").arg(rows), YVTestWaitMs);
    QVERIFY(box->itemToolTip(0).isEmpty());
    QVERIFY(notice->isHidden());
}

void TstMainWindow::logoutWaitIsBounded()
{
    // A server that takes the log-out and never answers holds the exit up only so long.
    const quint16 port = m_env.server()->port();
    m_env.stopServer();
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, port));
    YVQMainWindow::setLogoutWaitMs(300);
    {
        YVQMainWindow other;
        other.show();
        YVQDialogSeam::pushAnswer(QMessageBox::Yes);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(other.close());
        // It waited for the answer its setting allows, and then no longer (a wait without end would
        // hold the close: the bound is for that only).
        QVERIFY(timer.elapsed() >= 300);
        QVERIFY(timer.elapsed() < YVTestWaitMs);
        QVERIFY(silent.hasPendingConnections() || silent.waitForNewConnection(0));
    }
    YVQMainWindow::setLogoutWaitMs(3000);
    silent.close();
    QString error;
    QVERIFY2(m_env.restartServer(&error), qPrintable(error));
    QCOMPARE(post("YVTIVlogin_Login", QString(),
                  {{"j_username", "C001-officer"}, {"j_password", YVTestEnv::officerPassword()}})
                 .status,
             QString("success"));
}

void TstMainWindow::exitSendsLogout()
{
    // The exit through the update: both questions answered Yes.
    writeUpdater();
    QFile::remove(YVQMainWindow::geometryFilePath());
    YVQMainWindow *main = mainWin();
    QSignalSpy closed(main, &YVQMainWindow::mainWinClosed);
    QAction *update = nullptr;
    for (QAction *a : main->findChildren<QAction *>()) {
        if (a->text() == "&Update")
            update = a;
    }
    QVERIFY(update);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    update->trigger();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!main->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_env.root() + "/updater-started"), YVTestWaitMs);
    // The log-out reached the server before the window went: the session is over.
    const Answer after = post("YVTivGetMyWos_GetWos", "wosWorkOrderListList", {}, "sys");
    QCOMPARE(after.errorCode, QString("tiv-auth-authSecurity-loginRequest-failed"));
    // The exit kept where the window was.
    const QString path = YVQMainWindow::geometryFilePath();
    QVERIFY(!QSettings(path, QSettings::IniFormat).value("geometry").toByteArray().isEmpty());
}

void TstMainWindow::nextStartRestoresGeometry()
{
    // Where the window was at the last exit, the next start shows it instead of maximised.
    const QString path = YVQMainWindow::geometryFilePath();
    QByteArray geometry;
    {
        YVQMainWindow before;
        before.setGeometry(120, 80, 900, 640);
        before.show();
        geometry = before.saveGeometry();
    }
    QSettings(path, QSettings::IniFormat).setValue("geometry", geometry);
    YVQMainWindow next;
    next.showAfterLogin();
    QVERIFY(next.isVisible());
    QVERIFY(!(next.windowState() & Qt::WindowMaximized));
    QCOMPARE(next.size(), QSize(900, 640));
}

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
