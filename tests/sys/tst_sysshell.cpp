// The settings plug-in's shell against the stand-in: its menus and windows opened through the
// framework, the node tree and the panes it opens, rights on the window's actions, the company
// initialisation wizard and the navigation monitor.
#include "YVTestEnv.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQDataEngine.h"
#include "YVQMainWindow.h"
#include "YVQWorkbench.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQDtoModel.h"
#include "YVQTabWidget.h"
#include "YVQTreeView.h"
#include "YVStandinServer.h"
#include "YVTestHttpServer.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtTest>
#include "YVTestPath.h"

namespace {

// The untranslated title, by which the window is looked up. It matches only while no translator is
// installed; chineseTexts() has to use the translated title instead.
const QString kSettingsTitle = QStringLiteral("System Settings");
// The plug-in's main windows, which every test closes before the next.
const QStringList kWindows{kSettingsTitle, QStringLiteral("Navigation Monitor")};
// The right's name is also the object name of the action it controls, so the tests use this one
// constant both to find the action and to tell which action may be visible.
const QString kRefreshRight = QStringLiteral("SYS_SETTINGS_TREE_REFRESH");

// Searches depth first: a row is compared, then everything below it, then the next row. The node
// number is read from KeyRole as text, so it does not depend on the title or its language. The
// first match wins, and an invalid index means that the tree has no such node; callers that did
// not test this would go on with an empty index.
QModelIndex findNode(const QAbstractItemModel *model, const QString &id, const QModelIndex &parent = {})
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data(YVQDtoModel::KeyRole).toString() == id)
            return index;
        const QModelIndex below = findNode(model, id, index);
        if (below.isValid())
            return below;
    }
    return {};
}

// Counts only the monitor page itself, because a browser may ask the same server for other things
// by itself, such as an icon, and those must not disturb the count.
int pageRequests(const YVTestHttpServer &server)
{
    const QList<YVTestRequest> requests = server.requests();
    return int(std::count_if(requests.cbegin(), requests.cend(),
                             [](const YVTestRequest &r) { return r.path == "/monitor"; }));
}

// Counts all rows below the parent at any depth, without the parent. A root with five childless
// nodes gives 6: one for the root's row plus 1 + 0 for each of the five.
int countNodes(const QAbstractItemModel *model, const QModelIndex &parent = {})
{
    int count = 0;
    for (int row = 0; row < model->rowCount(parent); ++row)
        count += 1 + countNodes(model, model->index(row, 0, parent));
    return count;
}

QStringList tabTitles(QTabWidget *tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

} // namespace

class TstSysShell : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void pluginEntry();
    void menusOpenTheWindows();
    void externalCallAlwaysAnswersFalse_data();
    void externalCallAlwaysAnswersFalse();
    void settingsWindowListsTheServersNodes();
    void settingsWindowOpensOnce();
    void nodeChoiceShowsItsPane_data();
    void nodeChoiceShowsItsPane();
    void refreshReloadsTheTree();
    void rightsShowOrHideActions_data();
    void rightsShowOrHideActions();
    void sharedListSaysWhyItStaysUnchanged_data();
    void sharedListSaysWhyItStaysUnchanged();
    void wizardCreatesCompanyAndAdministrator_data();
    void wizardCreatesCompanyAndAdministrator();
    void wizardKeepsPageOnMissingInput_data();
    void wizardKeepsPageOnMissingInput();
    void wizardStaysEditableWhenServerRefuses_data();
    void wizardStaysEditableWhenServerRefuses();
    void wizardIsSingleAndModal();
    void navigationMonitorIsSingleAndLockedDown();
    void chineseTexts();
    void chineseToleranceCaptionsMatchTheirTips_data();
    void chineseToleranceCaptionsMatchTheirTips();
    void chinesePmsToleranceHasOneName_data();
    void chinesePmsToleranceHasOneName();
    void navigationMonitorGetsNoForeignSessionAndHandsOnLinks();
    void navigationMonitorAsksInTheClientsLanguage_data();
    void navigationMonitorAsksInTheClientsLanguage();

public slots:
    // Receives the links the monitor hands to the desktop's browser.
    void openedByDesktop(const QUrl &url) { m_opened.append(url); }

private:
    YVQAppMainWin *openSettings();
    QWidget *openWizard();
    static QWidget *findWizard();
    void fillCompany(QWidget *wizard, const QString &companyNo);
    static void setField(QWidget *wizard, const char *name, const QString &text);
    static void click(QWidget *wizard, const char *button);
    static bool closeWizard(QWidget *wizard);

    YVTestEnv m_env{yvTestPath(YV_SYS_PLUGIN), QStringLiteral("Yorvan.TivApp.Sys")};
    YVTestHttpServer m_pages;
    QTemporaryDir m_modules;
    // Filled by the slot openedByDesktop, which stands in for the desktop's browser, so it shows
    // which links left the application. A test clears it before use.
    QList<QUrl> m_opened;
};

void TstSysShell::initTestCase()
{
    qApp->setQuitOnLastWindowClosed(false);
    // The monitor page comes from a server of its own: another origin than the stand-in's.
    QVERIFY(m_pages.start());
    // Every path gets the same page. Its two links differ in scheme, and their ids let a test
    // click them by script: one the monitor may hand on, one it must drop.
    m_pages.setHandler([](const YVTestRequest &) {
        YVTestReply reply;
        reply.withHeader("Content-Type", "text/html; charset=utf-8");
        reply.body = "<html><body><h1>Fleet positions</h1>"
                     "<a id=\"web\" href=\"http://example.invalid/ship?no=S001\">S001</a>"
                     "<a id=\"other\" href=\"ftp://example.invalid/track\">track</a></body></html>";
        return reply;
    });
    m_env.addMappedService("sys", "NavigationMonitor", m_pages.urlString("/monitor"));
    // A node the server lists that this installation has no settings pane for.
    QFile extra(m_modules.filePath(QStringLiteral("tst-unknown-node.json")));
    QVERIFY(extra.open(QIODevice::WriteOnly));
    // Node 99 hangs below the group node 2. It becomes part of the stored sys_tree records, which
    // is why the tree tests compare with the server's own count; chineseTexts() clicks it to see
    // the message about a pane that is not installed.
    extra.write(R"({"module": "tst-unknown-node", "rows": {"sys_tree": [{"stdNo": "99", "stdCode": "ARC",
        "stdType": "node", "stdName": "Archive", "stdParent": "2", "stdLevel": "2", "stdIndex": "99", "stdDesc": ""}]}})");
    // Closing writes the buffered text to disk, which must have happened before the environment
    // starts and the module directory is used.
    extra.close();
    m_env.addModuleDir(m_modules.path());
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
}

void TstSysShell::cleanupTestCase()
{
    m_env.stop();
}

// Logs in again before every test and data row because some tests leave an officer or a newly
// created administrator logged in. Windows are not touched here: a window opened under the earlier
// login stays open until a test closes it.
void TstSysShell::init()
{
    YVQDialogSeam::reset();
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

// Opens the window, or gets the one already open, and finds it by its English title. The result is
// null when that title is not found, which chineseTexts() expects and other callers check for.
YVQAppMainWin *TstSysShell::openSettings()
{
    m_env.open(QStringLiteral("SYS_Settings"));
    return qobject_cast<YVQAppMainWin *>(m_env.window(kSettingsTitle));
}

void TstSysShell::pluginEntry()
{
    YVQApp *app = m_env.app();
    QVERIFY(app);
    QCOMPARE(app->metaObject()->className(), "YVSysApp");
    QCOMPARE(app->key(), QStringLiteral("Yorvan.TivApp.Sys"));
    QCOMPARE(app->version(), QStringLiteral("1.0.0"));
}

void TstSysShell::menusOpenTheWindows()
{
    QVERIFY(m_env.closeWindows(kWindows));
    YVQApp *app = m_env.app();
    // Without a menu bar there is nothing to add to, and the plug-in must report that with false
    // rather than fail.
    QVERIFY(!app->createMenus(nullptr));

    QMenuBar bar;
    QVERIFY(app->createMenus(&bar));
    QCOMPARE(bar.actions().size(), 1);
    QMenu *menu = bar.actions().first()->menu();
    QCOMPARE(menu->title(), QStringLiteral("Sys. Management"));
    const QList<QAction *> entries = menu->actions();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0)->text(), kSettingsTitle);
    QCOMPARE(entries.at(1)->text(), QStringLiteral("Navigation Monitor"));

    // The window is looked up straight after the trigger, so the entry has to open it within the
    // call and not through a later event.
    entries.at(0)->trigger();
    YVQAppWinBase *win = m_env.window(kSettingsTitle);
    QVERIFY(win);
    QCOMPARE(win->metaObject()->className(), "YVSysMainWin");
    QCOMPARE(win->windowTitle(), kSettingsTitle);
    entries.at(1)->trigger();
    QVERIFY(m_env.window(QStringLiteral("Navigation Monitor")));
    QVERIFY(m_env.closeWindows(kWindows));
}

// The first row names a window that can be opened, the others an unknown function, an argument
// that is no map and an unknown command. All expect the same false, so a caller cannot learn from
// the answer whether a window opened.
void TstSysShell::externalCallAlwaysAnswersFalse_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QVariant>("arg");
    QTest::newRow("opens settings") << "YVQCORE_OpenAppWin"
                                    << QVariant(QVariantMap{{"function", "SYS_Settings"}});
    QTest::newRow("unknown function")
        << "YVQCORE_OpenAppWin" << QVariant(QVariantMap{{"function", "SYS_Nothing"}});
    QTest::newRow("no map") << "YVQCORE_OpenAppWin" << QVariant(QStringLiteral("SYS_Settings"));
    QTest::newRow("unknown command") << "YVSYS_CreateWidget"
                                     << QVariant(QVariantMap{{"function", "SYS_Settings"}});
}

void TstSysShell::externalCallAlwaysAnswersFalse()
{
    QFETCH(QString, command);
    QFETCH(QVariant, arg);
    const QVariant answer = m_env.app()->externalCall(command, arg);
    // An invalid QVariant also converts to false; checking the type first makes sure the plug-in
    // really answered with a bool.
    QCOMPARE(answer.typeId(), int(QMetaType::Bool));
    QCOMPARE(answer.toBool(), false);
}

void TstSysShell::settingsWindowListsTheServersNodes()
{
    QVERIFY(m_env.closeWindows(kWindows));
    YVQAppMainWin *win = openSettings();
    QVERIFY(win);
    QCOMPARE(tabTitles(win->getTabWidget(YVQAppMainWinLeft)), QStringList{"Sys. Tree"});
    QCOMPARE(tabTitles(win->getTabWidget(YVQAppMainWinRightBottom)), QStringList{"Data Management"});

    YVQTreeView *view = win->findChild<YVQTreeView *>();
    QVERIFY(view);
    // The tree arrives from the server after the window is shown, so the view may have no model
    // yet. Testing the pointer first keeps the row count from being read through null.
    QTRY_VERIFY_WITH_TIMEOUT(view->model() && view->model()->rowCount() == 1, YVTestWaitMs);
    const QAbstractItemModel *model = view->model();
    // Every node the server stores, under one root, which is current and open.
    QCOMPARE(countNodes(model), m_env.server()->records("sys_tree").size());
    const QModelIndex root = model->index(0, 0);
    QCOMPARE(root.data().toString(), QStringLiteral("System Settings"));
    QCOMPARE(view->currentIndex(), root);
    QVERIFY(view->isExpanded(root));
    // Only the direct children of the root are counted here; the nodes below them are covered by
    // the total above.
    QCOMPARE(model->rowCount(root), 5);
    const QModelIndex geography = findNode(model, "22");
    QCOMPARE(geography.data().toString(), QStringLiteral("Geography and Trade"));
    // Checks the nesting as well as the presence of the nodes: 53 must hang below 22, which a flat
    // list with the right number of rows would not satisfy.
    QCOMPARE(findNode(model, "53").parent(), geography);
    QCOMPARE(findNode(model, "57").data().toString(), QStringLiteral("Attachments"));
    // The root is no node of the table, so the empty pane stays.
    QCOMPARE(tabTitles(win->getTabWidget(YVQAppMainWinRightBottom)), QStringList{"Data Management"});
}

void TstSysShell::settingsWindowOpensOnce()
{
    YVQAppMainWin *first = openSettings();
    QVERIFY(first);
    YVQAppMainWin *second = openSettings();
    QCOMPARE(second, first);
    // Two lookups by title could return the same window although a second one exists. Going
    // through every widget of the application by class name finds such a duplicate even if it is
    // hidden.
    const QList<QWidget *> all = QApplication::allWidgets();
    const auto settingsWindows = std::count_if(all.cbegin(), all.cend(), [](QWidget *w) {
        return QLatin1String(w->metaObject()->className()) == QLatin1String("YVSysMainWin");
    });
    QCOMPARE(settingsWindows, 1);
}

// The nodes are clicked in the order given, and the title is the one expected after the last
// click. Groups such as 2 and 10 and the root 100 open nothing: after 27, 2, 10 the pane of 27 is
// still shown.
void TstSysShell::nodeChoiceShowsItsPane_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("title");
    QTest::newRow("special data") << QStringList{"27"} << "Specdta";
    QTest::newRow("attachment") << QStringList{"57"} << "Attachment";
    QTest::newRow("one pane after another") << QStringList{"27", "57"} << "Attachment";
    QTest::newRow("same node again") << QStringList{"57", "57"} << "Attachment";
    QTest::newRow("group nodes keep the pane") << QStringList{"27", "2", "10"} << "Specdta";
    QTest::newRow("root keeps the pane") << QStringList{"57", "100"} << "Attachment";
}

void TstSysShell::nodeChoiceShowsItsPane()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, title);
    QVERIFY(m_env.closeWindows(kWindows));
    YVQAppMainWin *win = openSettings();
    QVERIFY(win);
    YVQTreeView *view = win->findChild<YVQTreeView *>();
    QTRY_VERIFY_WITH_TIMEOUT(view->model() && view->model()->rowCount() == 1, YVTestWaitMs);
    YVQTabWidget *centre = win->getTabWidget(YVQAppMainWinRightBottom);

    // Remembers the empty pane the window starts with. Every row contains at least one node that
    // opens a pane, so this first widget must be gone at the end whichever row runs.
    QPointer<QWidget> previous = centre->widget(0);
    for (const QString &id : clicks) {
        const QModelIndex node = findNode(view->model(), id);
        QVERIFY2(node.isValid(), qPrintable(id));
        // Emitting the signal calls the window's handler directly, without a mouse position or
        // scrolling. The checks after the loop do not wait, so the pane must be exchanged, and the
        // old one deleted, within the call.
        emit view->clicked(node);
    }
    QCOMPARE(tabTitles(centre), QStringList{title});
    // The pane replaced goes with the scroll area that held it.
    QVERIFY(previous.isNull());
    // A tab with the right title could still hold an empty scroll area; the pane must have brought
    // widgets of its own.
    QCOMPARE(centre->widget(0)->findChildren<QWidget *>().isEmpty(), false);
}

void TstSysShell::refreshReloadsTheTree()
{
    YVQAppMainWin *win = openSettings();
    QVERIFY(win);
    YVQTreeView *view = win->findChild<YVQTreeView *>();
    QTRY_VERIFY_WITH_TIMEOUT(view->model() && view->model()->rowCount() == 1, YVTestWaitMs);
    // The action stays hidden until the rights are in, so the test waits for it as a user would
    // have to before refreshing.
    QTRY_VERIFY_WITH_TIMEOUT(win->findChild<YVQAction *>(kRefreshRight)->isVisible(), YVTestWaitMs);
    QPointer<QAbstractItemModel> old = view->model();
    // Collapsed on purpose: the root was open after the first load, so only a closed root can show
    // that the refresh opens it again.
    view->collapse(view->model()->index(0, 0));

    win->findChild<YVQAction *>(kRefreshRight)->trigger();
    // The old model's destruction marks the moment the new tree has taken its place. Waiting for a
    // row count of 1 would succeed at once, because the old tree has one root too.
    QTRY_VERIFY_WITH_TIMEOUT(old.isNull(), YVTestWaitMs);
    QCOMPARE(countNodes(view->model()), m_env.server()->records("sys_tree").size());
    QVERIFY(view->isExpanded(view->model()->index(0, 0)));
    QCOMPARE(view->currentIndex(), view->model()->index(0, 0));
}

void TstSysShell::rightsShowOrHideActions_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("visible");
    QTest::newRow("administrator, granted") << "C001-admin" << YVTestEnv::adminPassword() << true;
    QTest::newRow("officer, withheld") << "C001-officer" << YVTestEnv::officerPassword() << false;
}

void TstSysShell::rightsShowOrHideActions()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, visible);
    QVERIFY(m_env.closeWindows(kWindows));
    // The login has to come before the window is opened, since the window asks for the rights of
    // whoever is logged in at that time. Closing the windows first keeps an administrator's window
    // from being reused for the officer.
    QVERIFY(m_env.login(user, password));

    YVQAppMainWin *win = openSettings();
    QVERIFY(win);
    // Attached right after opening; the answer must not have been handled yet, which the check
    // that the action is still hidden also relies on.
    QSignalSpy rights(win, &YVQAppMainWin::rightsApplied);
    YVQAction *refresh = win->findChild<YVQAction *>(kRefreshRight);
    QVERIFY(refresh);
    // Until the answer is in, the action stays hidden.
    QVERIFY(!refresh->isVisible());
    QVERIFY(rights.wait(YVTestWaitMs));
    // True says that the server answered the rights request properly. It holds for the officer
    // too: a right that is not in the answer is something other than a refused request.
    QCOMPARE(rights.first().first().toBool(), true);
    QCOMPARE(refresh->isVisible(), visible);

    // A pane chosen after the answer follows the same rights.
    YVQTreeView *view = win->findChild<YVQTreeView *>();
    QTRY_VERIFY_WITH_TIMEOUT(view->model() && view->model()->rowCount() == 1, YVTestWaitMs);
    emit view->clicked(findNode(view->model(), "57"));
    // For the administrator only the refresh action may be visible, so the actions of the
    // attachment pane stay hidden for him as well; for the officer the expected value is false for
    // every action.
    for (YVQAction *action : win->findChildren<YVQAction *>())
        QCOMPARE(action->isVisible(), visible && action->objectName() == kRefreshRight);
    QVERIFY(m_env.closeWindows(kWindows));
}

// A list every company shares (units), changed through system rights only, tells a user holding
// none why he may only read it; a list of his company's own (vendors) says nothing of the kind,
// and neither does a list its user may change.
void TstSysShell::sharedListSaysWhyItStaysUnchanged_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("node");
    QTest::addColumn<bool>("told");
    QTest::newRow("officer, units") << "C001-officer" << YVTestEnv::officerPassword() << "54" << true;
    QTest::newRow("officer, vendors") << "C001-officer" << YVTestEnv::officerPassword() << "50" << false;
    QTest::newRow("administrator, units") << "C001-admin" << YVTestEnv::adminPassword() << "54" << false;
}

void TstSysShell::sharedListSaysWhyItStaysUnchanged()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, node);
    QFETCH(bool, told);
    QVERIFY(m_env.closeWindows(kWindows));
    QVERIFY(m_env.login(user, password));
    YVQAppMainWin *win = openSettings();
    QVERIFY(win);
    YVQTreeView *view = win->findChild<YVQTreeView *>();
    QTRY_VERIFY_WITH_TIMEOUT(view->model() && view->model()->rowCount() == 1, YVTestWaitMs);
    // The notice depends on the user's rights, so the node is clicked only after they are known; a
    // missing notice would otherwise prove nothing.
    QTRY_COMPARE_WITH_TIMEOUT(int(win->rightsState()), int(YVQAppMainWin::RightsGranted), YVTestWaitMs);
    emit view->clicked(findNode(view->model(), node));
    QLabel *notice = nullptr;
    // When a notice is expected, this waits until the label exists. Otherwise the second half is
    // true at once, and notice may stay null, which is why the branch below tests the pointer
    // before using it.
    QTRY_VERIFY_WITH_TIMEOUT((notice = win->findChild<QLabel *>(QStringLiteral("yvSharedNotice"))) || !told,
                             YVTestWaitMs);
    if (told) {
        // The label can exist before its text is set, so the text is waited for separately.
        QTRY_COMPARE_WITH_TIMEOUT(notice->text(),
                                  QStringLiteral("This list is shared by all companies: only a user holding the "
                                                 "system's own rights may change it."),
                                  YVTestWaitMs);
        QVERIFY(!notice->isHidden());
    } else if (notice) {
        // A label that exists for a user who should not be told must end up hidden; it may be
        // shown briefly at first, hence the wait.
        QTRY_VERIFY_WITH_TIMEOUT(notice->isHidden(), YVTestWaitMs);
    }
    QVERIFY(m_env.closeWindows(kWindows));
}

QWidget *TstSysShell::openWizard()
{
    m_env.open(QStringLiteral("SYS_InitCompany"));
    return findWizard();
}

// The wizard is a child of the main window and is known here only by its class name. Only a
// visible one counts, so a wizard that is closed but not yet deleted gives null, as does none at
// all.
QWidget *TstSysShell::findWizard()
{
    for (YVQAppWinBase *w : YVQWorkbench::instance()->mainWin()->findChildren<YVQAppWinBase *>()) {
        if (QLatin1String(w->metaObject()->className()) == QLatin1String("YVSysInitCompany") &&
            w->isVisible())
            return w;
    }
    return nullptr;
}

// Finds fields on pages that are not shown as well, so a test can fill the administrator's page
// ahead of time. A failing check returns from this helper only: the failure is recorded, but the
// calling test continues with its next line.
void TstSysShell::setField(QWidget *wizard, const char *name, const QString &text)
{
    QWidget *field = wizard->findChild<QWidget *>(QLatin1String(name));
    QVERIFY2(field, name);
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->setText(text);
    else if (auto *edit = qobject_cast<QTextEdit *>(field))
        edit->setPlainText(text);
}

// A mouse click sent to a hidden or disabled button has no effect, and the test would fail later
// in some unrelated place. Checking both first names the button that was not ready.
void TstSysShell::click(QWidget *wizard, const char *button)
{
    QPushButton *b = wizard->findChild<QPushButton *>(QLatin1String(button));
    QVERIFY2(b && b->isVisible() && b->isEnabled(), button);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Succeeds only when the wizard has been deleted, not merely hidden; false means it was still
// alive after the waiting time. The caller's pointer must not be used afterwards.
bool TstSysShell::closeWizard(QWidget *wizard)
{
    QPointer<QWidget> guard = wizard;
    wizard->close();
    return QTest::qWaitFor([&guard] { return guard.isNull(); }, YVTestWaitMs);
}

// Sets every field of the company page to a valid value, overwriting what was there, so a test
// that wants one field wrong or empty has to set it after this call.
void TstSysShell::fillCompany(QWidget *wizard, const QString &companyNo)
{
    setField(wizard, "companyNo", companyNo);
    setField(wizard, "companyName", "Northern Star Shipping");
    setField(wizard, "companyNameShort", "Dry bulk carriers");
    setField(wizard, "companyLegalPerson", "A. Lindqvist");
    setField(wizard, "companyTel", "+46 31 555 0100");
    setField(wizard, "companyLocation", "Harbour Road 7\nGothenburg");
    setField(wizard, "memo", "Created by the wizard");
}

// The stored columns show what the server must hold for the typed values. For C904 and c904-admin
// the prefix matches the company number although its case differs, so only admin is stored and the
// login name becomes C904-admin, not C904-c904-admin.
void TstSysShell::wizardCreatesCompanyAndAdministrator_data()
{
    QTest::addColumn<QString>("companyNo");
    QTest::addColumn<QString>("loginName");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("storedNo");
    QTest::addColumn<QString>("storedLogin");
    QTest::newRow("plain") << "C900"
                           << "chief"
                           << "Chief-pass1"
                           << "C900"
                           << "chief";
    // Spaces around number and name are dropped; the password keeps every character.
    QTest::newRow("spaces") << "  C901 "
                            << " mate "
                            << " sp ace "
                            << "C901"
                            << "mate";
    // The whole login name typed: the user name is what follows the company number, once.
    QTest::newRow("login name typed whole") << "C904"
                                            << "c904-admin"
                                            << "Admin-pass2"
                                            << "C904"
                                            << "admin";
}

void TstSysShell::wizardCreatesCompanyAndAdministrator()
{
    QFETCH(QString, companyNo);
    QFETCH(QString, loginName);
    QFETCH(QString, password);
    QFETCH(QString, storedNo);
    QFETCH(QString, storedLogin);

    QWidget *wizard = openWizard();
    QVERIFY(wizard);
    QCOMPARE(wizard->windowTitle(), QStringLiteral("Init Company"));
    QCOMPARE(wizard->windowModality(), Qt::WindowModal);
    QCOMPARE(wizard->findChild<QLineEdit *>("password")->echoMode(), QLineEdit::Password);
    QCOMPARE(wizard->findChild<QLineEdit *>("passwordConfirm")->echoMode(), QLineEdit::Password);

    click(wizard, "next");
    fillCompany(wizard, companyNo);
    click(wizard, "next");
    // Typed a key at a time, the name moves nothing below it.
    auto *loginEdit = wizard->findChild<QLineEdit *>("loginName");
    auto *passwordEdit = wizard->findChild<QLineEdit *>("password");
    QVERIFY(loginEdit && passwordEdit && passwordEdit->isVisible());
    // A change of the hint's text only posts a request for a new layout. Delivering those requests
    // first makes the position the one the user would see; measured without it, a shift could go
    // unnoticed. The result is the field's top edge in the wizard's coordinates.
    const auto passwordAt = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return passwordEdit->mapTo(wizard, QPoint()).y();
    };
    const int at = passwordAt();
    for (const QChar c : loginName) {
        // Real key events are needed here: the check after each one catches a hint that grows to
        // another line partway through the name, which setting the whole text in one go would not
        // show.
        QTest::keyClick(loginEdit, c.toLatin1());
        QCOMPARE(passwordAt(), at);
    }
    setField(wizard, "loginName", loginName);
    // The page says how the administrator will log in.
    QCOMPARE(wizard->findChild<QLabel *>("loginHint")->text(),
             QStringLiteral("The administrator logs in as %1-%2.").arg(storedNo, storedLogin));
    setField(wizard, "password", password);
    setField(wizard, "passwordConfirm", password);
    // Sends the request. The disabled buttons are checked straight after it, before the event loop
    // runs again, because the server's answer would already change them.
    click(wizard, "next");
    // While the server works, the wizard cannot move on or be cancelled.
    QVERIFY(!wizard->findChild<QPushButton *>("next")->isEnabled());
    QVERIFY(!wizard->findChild<QPushButton *>("cancel")->isEnabled());

    // The finish button appears only once the server has accepted the company, so it serves as the
    // sign that the stored records can be read.
    QTRY_VERIFY_WITH_TIMEOUT(wizard->findChild<QPushButton *>("finish")->isVisible(), YVTestWaitMs);
    QVERIFY(!wizard->findChild<QPushButton *>("next")->isVisible());
    QVERIFY(!wizard->findChild<QPushButton *>("cancel")->isVisible());
    QCOMPARE(YVQDialogSeam::shownCount(), 0);

    const QVariantMap company = m_env.server()->record("org_company", storedNo);
    QCOMPARE(company.value("companyName").toString(), QStringLiteral("Northern Star Shipping"));
    QCOMPARE(company.value("companyNameShort").toString(), QStringLiteral("Dry bulk carriers"));
    QCOMPARE(company.value("companyLegalPerson").toString(), QStringLiteral("A. Lindqvist"));
    QCOMPARE(company.value("companyTel").toString(), QStringLiteral("+46 31 555 0100"));
    QCOMPARE(company.value("companyLocation").toString(), QStringLiteral("Harbour Road 7\nGothenburg"));
    QCOMPARE(company.value("memo").toString(), QStringLiteral("Created by the wizard"));
    QVariantMap admin;
    // Picks the user by company number, since the login name is what is being tested. If no user
    // was stored the map stays empty and the comparison below fails.
    for (const QVariantMap &user : m_env.server()->records("auth_user")) {
        if (user.value("companyNo") == storedNo)
            admin = user;
    }
    QCOMPARE(admin.value("loginName").toString(), storedLogin);
    // The company has the root of its organisation, for its departments, fleets and ships.
    QStringList roots;
    for (const QVariantMap &node : m_env.server()->records("org_info")) {
        if (node.value("companyNo") == storedNo)
            roots << node.value("orgTypeCd").toString() + QLatin1Char(':') + node.value("stdLevel").toString();
    }
    // Comparing the whole list demands exactly one organisation record for the company: a missing
    // root, a second one or a wrong level all fail.
    QCOMPARE(roots, QStringList{"100001:0"});
    QVERIFY(!admin.value("passwordHash").toString().isEmpty());
    // Looks for the password without its outer spaces, which covers both forms: a stored text
    // containing the password as typed would contain the trimmed one too.
    QVERIFY(!admin.value("passwordHash").toString().contains(password.trimmed()));

    // The new administrator logs in with the password exactly as typed, and only so.
    const QString login = storedNo + QLatin1Char('-') + storedLogin;
    // For the typed password with spaces at both ends, the version without them must be refused.
    // Rows without outer spaces skip this, because there both versions are the same and the login
    // would rightly succeed.
    if (password != password.trimmed())
        QVERIFY(!m_env.login(login, password.trimmed()));
    // From here on the new administrator is the logged-in user; init() logs the usual one in again
    // before the next test.
    QVERIFY(m_env.login(login, password));

    QPointer<QWidget> guard = wizard;
    click(wizard, "finish");
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), YVTestWaitMs);
}

// The page column is the tab index at which the wizard must stop: 1 for the company's data, 2 for
// the administrator's. A number made only of spaces counts as missing, like an empty one.
void TstSysShell::wizardKeepsPageOnMissingInput_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("message");
    QTest::newRow("company number") << "companyNo"
                                    << "" << 1 << "Please input company No.";
    QTest::newRow("company number of spaces") << "companyNo"
                                              << "   " << 1 << "Please input company No.";
    QTest::newRow("company name") << "companyName"
                                  << "" << 1 << "Please input company name";
    QTest::newRow("legal person") << "companyLegalPerson"
                                  << "" << 1 << "Please input company corporate";
    QTest::newRow("login name") << "loginName"
                                << "" << 2 << "Please input login name";
    QTest::newRow("password") << "password"
                              << "" << 2 << "Please input password";
    QTest::newRow("confirmation differs")
        << "passwordConfirm"
        << "Other-pass" << 2 << "The two passwords are not the same, please input them again";
}

void TstSysShell::wizardKeepsPageOnMissingInput()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(int, page);
    QFETCH(QString, message);
    // Taken before the wizard opens, so the later comparison shows that no company was stored,
    // however many earlier tests have added.
    const int companies = m_env.server()->records("org_company").size();

    QWidget *wizard = openWizard();
    QVERIFY(wizard);
    click(wizard, "next");
    fillCompany(wizard, "C950");
    setField(wizard, "loginName", "chief");
    setField(wizard, "password", "Chief-pass1");
    setField(wizard, "passwordConfirm", "Chief-pass1");
    // Set last, so that it replaces one valid entry and leaves that field as the only reason to be
    // stopped.
    setField(wizard, field.toLatin1().constData(), value);
    // With a fault on page 1 this click is the one that is refused. With a fault on page 2, such
    // as an empty login name, it moves on to that page and the second click is refused.
    click(wizard, "next");
    if (page == 2)
        click(wizard, "next");

    // The entries are checked by the wizard itself during the click, so the warning is there at
    // once and no server answer has to be awaited.
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().text, message);
    QCOMPARE(YVQDialogSeam::lastShown().title, QStringLiteral("Warning"));
    QCOMPARE(wizard->findChild<QTabWidget *>()->currentIndex(), page);
    QVERIFY(wizard->findChild<QPushButton *>("next")->isEnabled());
    QCOMPARE(wizard->findChild<QLineEdit *>("companyName")->text(),
             field == "companyName" ? value : "Northern Star Shipping");
    QCOMPARE(m_env.server()->records("org_company").size(), companies);
    QVERIFY(closeWizard(wizard));
}

// An empty retry number means that no other number could help: the officer lacks the right
// whatever he types. The other rows are refused because of the number and must succeed with the
// second one.
void TstSysShell::wizardStaysEditableWhenServerRefuses_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("companyNo");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("retryNo");
    QTest::addColumn<bool>("leftRows"); // rows of a company of that number are stored, but no company
    QTest::newRow("company exists") << "C001-admin" << YVTestEnv::adminPassword() << "C001"
                                    << "C001"
                                    << "C902" << false;
    QTest::newRow("rows of a company that does not exist")
        << "C001-admin" << YVTestEnv::adminPassword() << "C905"
        << "Records of a company C905 are stored already (vendors)" << "C906" << true;
    QTest::newRow("user without the right") << "C001-officer" << YVTestEnv::officerPassword() << "C903"
                                            << "may not" << QString() << false;
}

void TstSysShell::wizardStaysEditableWhenServerRefuses()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, companyNo);
    QFETCH(QString, reason);
    QFETCH(QString, retryNo);
    QFETCH(bool, leftRows);
    // Stores a vendor for a company number that has no company record. A new company of that
    // number would take over this row, so the server has to refuse it and say which records are in
    // the way.
    if (leftRows)
        QVERIFY(m_env.server()->insertRecord("cmn_vendor", {{"vendorNo", "109905"},
                                                            {"companyNo", companyNo},
                                                            {"vendorCd", "V-905"},
                                                            {"vendorName", "Left behind"}}));
    // Logged in before the wizard opens, so that the request is sent under the user whose refusal
    // the row describes.
    QVERIFY(m_env.login(user, password));
    const int companies = m_env.server()->records("org_company").size();
    const int users = m_env.server()->records("auth_user").size();

    QWidget *wizard = openWizard();
    QVERIFY(wizard);
    QPointer<QWidget> guard = wizard;
    click(wizard, "next");
    fillCompany(wizard, companyNo);
    click(wizard, "next");
    setField(wizard, "loginName", "chief");
    setField(wizard, "password", "Chief-pass1");
    setField(wizard, "passwordConfirm", "Chief-pass1");
    click(wizard, "next");

    // The refusal comes from the server, so the message box is waited for; it appears only after
    // the request has been answered.
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), 1, YVTestWaitMs);
    QVERIFY2(YVQDialogSeam::lastShown().text.contains(reason), qPrintable(YVQDialogSeam::lastShown().text));
    // A refusal must leave nothing half done: neither the company nor its administrator may have
    // been stored.
    QCOMPARE(m_env.server()->records("org_company").size(), companies);
    QCOMPARE(m_env.server()->records("auth_user").size(), users);
    // Still open on the Admin page, with every entry, and able to try again.
    QVERIFY(wizard->isVisible());
    QCOMPARE(wizard->findChild<QTabWidget *>()->currentIndex(), 2);
    QVERIFY(wizard->findChild<QPushButton *>("next")->isEnabled());
    QVERIFY(wizard->findChild<QPushButton *>("cancel")->isEnabled());
    QCOMPARE(wizard->findChild<QLineEdit *>("companyNo")->text(), companyNo);
    QCOMPARE(wizard->findChild<QLineEdit *>("password")->text(), QStringLiteral("Chief-pass1"));

    if (retryNo.isEmpty()) {
        click(wizard, "cancel");
    } else {
        // Back where the number was typed, everything kept; forward again with another.
        QVERIFY(wizard->findChild<QPushButton *>("back")->isVisible());
        click(wizard, "back");
        QCOMPARE(wizard->findChild<QTabWidget *>()->currentIndex(), 1);
        QCOMPARE(wizard->findChild<QLineEdit *>("companyName")->text(), QStringLiteral("Northern Star Shipping"));
        setField(wizard, "companyNo", retryNo);
        // Page 2 still holds the administrator's data from the first try, so after this click a
        // further one sends the request again without anything being typed anew.
        click(wizard, "next");
        QCOMPARE(wizard->findChild<QTabWidget *>()->currentIndex(), 2);
        QCOMPARE(wizard->findChild<QLineEdit *>("password")->text(), QStringLiteral("Chief-pass1"));
        click(wizard, "next");
        QTRY_VERIFY_WITH_TIMEOUT(wizard->findChild<QPushButton *>("finish")->isVisible(), YVTestWaitMs);
        // The finish button alone shows only what the wizard believes; the record proves that the
        // second number was stored.
        QVERIFY(!m_env.server()->record("org_company", retryNo).isEmpty());
        click(wizard, "finish");
    }
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), YVTestWaitMs);
}

void TstSysShell::wizardIsSingleAndModal()
{
    QWidget *wizard = openWizard();
    QVERIFY(wizard);
    QCOMPARE(wizard->parentWidget(), static_cast<QWidget *>(YVQWorkbench::instance()->mainWin()));
    QCOMPARE(wizard->windowModality(), Qt::WindowModal);
    // Not one of the application's main windows, and a second call brings the same one forward.
    QVERIFY(!m_env.window(QStringLiteral("Init Company")));
    QCOMPARE(openWizard(), wizard);
    // Counts hidden wizards too, unlike findWizard(), so a second one that was created but never
    // shown would be noticed.
    int wizards = 0;
    for (YVQAppWinBase *w : YVQWorkbench::instance()->mainWin()->findChildren<YVQAppWinBase *>())
        wizards += QLatin1String(w->metaObject()->className()) == QLatin1String("YVSysInitCompany");
    QCOMPARE(wizards, 1);
    QPointer<QWidget> guard = wizard;
    click(wizard, "cancel");
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), YVTestWaitMs);
    QVERIFY(!findWizard());
}

void TstSysShell::navigationMonitorGetsNoForeignSessionAndHandsOnLinks()
{
    QVERIFY(m_env.closeWindows(kWindows));
    // Earlier tests may have loaded the monitor page from this same server, and their requests
    // would otherwise be counted here.
    m_pages.clearRequests();
    // Makes Qt call the slot openedByDesktop for these schemes instead of starting a real browser.
    // Both are registered, so an ftp link that was wrongly handed on would show up in the list
    // too.
    QDesktopServices::setUrlHandler("http", this, "openedByDesktop");
    QDesktopServices::setUrlHandler("ftp", this, "openedByDesktop");
    // A failing check returns from the test early; the guard still removes the handlers then, so
    // that they do not stay in force for the tests that follow.
    auto cleanup = qScopeGuard([] {
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("ftp");
    });
    m_opened.clear();

    m_env.open(QStringLiteral("SYS_NavigateMonitor"));
    YVQAppMainWin *win = qobject_cast<YVQAppMainWin *>(m_env.window(QStringLiteral("Navigation Monitor")));
    QVERIFY(win);
    QWebEngineView *view = win->findChild<QWebEngineView *>();
    // Loading goes on in the background, so the spy is still in time when attached after the
    // window has opened. The longer wait leaves room for the web engine to start.
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    QVERIFY(loaded.wait(30000));
    QCOMPARE(loaded.first().first().toBool(), true);
    QCOMPARE(view->url(), m_pages.url("/monitor"));
    QCOMPARE(pageRequests(m_pages), 1);
    // A page of another origin than the application server's is never handed the login session.
    for (const YVTestRequest &r : m_pages.requests()) {
        if (r.path == "/monitor")
            QVERIFY(!r.header("Cookie").contains("YVSESSION="));
    }

    // An http link leaves for the desktop's browser once the user agrees (the page runs script,
    // which may "click" by itself, as here); the view stays on its page.
    YVQDialogSeam::reset();
    // The answer has to be queued before the click, because the question is answered from the
    // script and nobody is there to press a button.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    view->page()->runJavaScript(QStringLiteral("document.getElementById('web').click();"));
    QTRY_COMPARE_WITH_TIMEOUT(m_opened.size(), 1, YVTestWaitMs);
    QCOMPARE(m_opened.first(), QUrl("http://example.invalid/ship?no=S001"));
    // One question for one link, and its text must contain the full address, so the user sees
    // where the link leads before agreeing.
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QVERIFY(YVQDialogSeam::lastShown().text.contains("http://example.invalid/ship?no=S001"));
    // Any other scheme goes nowhere, and the user is not asked about it.
    view->page()->runJavaScript(QStringLiteral("document.getElementById('other').click();"));
    bool ran = false;
    // Scripts sent to a page run in order, so when this one has answered, the click before it has
    // been made. Without such a sign, the unchanged counts below could simply mean that nothing
    // had happened yet.
    view->page()->runJavaScript(QStringLiteral("1"), [&ran](const QVariant &) { ran = true; });
    QTRY_VERIFY_WITH_TIMEOUT(ran, YVTestWaitMs);
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    // The view still shows the monitor page and the server was not asked for it again, so neither
    // link moved or reloaded it.
    QCOMPARE(view->url(), m_pages.url("/monitor"));
    QCOMPARE(pageRequests(m_pages), 1);
    QVERIFY(m_env.closeWindows(kWindows));
}

void TstSysShell::navigationMonitorAsksInTheClientsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("accepted"); // what the stand-in's page reads the language by
    QTest::newRow("eng") << "eng" << QByteArray("en");
    QTest::newRow("chn") << "chn" << QByteArray("zh-CN");
}

// The monitor page is asked for in the client's language, which the server's page speaks.
void TstSysShell::navigationMonitorAsksInTheClientsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, accepted);
    QVERIFY(m_env.closeWindows(kWindows));
    m_pages.clearRequests();
    YVQDataEngine *engine = YVQDataEngine::getYVQDataEngine();
    // The data engine is shared by the whole process, so the language must be put back. It reports
    // its language as a header value but is set by a client code, which is why the guard
    // translates zh-CN back to chn and en to eng.
    const QByteArray before = engine->acceptLanguage();
    // Set before the window opens, since the language has to be in the very first request for the
    // page.
    engine->setLanguage(language);
    auto restore = qScopeGuard([engine, before] {
        engine->setLanguage(before == "zh-CN" ? QStringLiteral("chn")
                            : before == "en"  ? QStringLiteral("eng")
                                              : QString());
    });
    m_env.open(QStringLiteral("SYS_NavigateMonitor"));
    YVQAppMainWin *win = qobject_cast<YVQAppMainWin *>(m_env.window(QStringLiteral("Navigation Monitor")));
    QVERIFY(win);
    QWebEngineView *view = win->findChild<QWebEngineView *>();
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    QVERIFY(loaded.wait(30000));
    // Makes sure there is a request to look at; with none, the loop below would pass without
    // checking anything.
    QCOMPARE(pageRequests(m_pages), 1);
    for (const YVTestRequest &r : m_pages.requests()) {
        if (r.path == "/monitor")
            QVERIFY2(r.header("Accept-Language").startsWith(accepted),
                     r.header("Accept-Language").constData());
    }
    QVERIFY(m_env.closeWindows(kWindows));
}

void TstSysShell::navigationMonitorIsSingleAndLockedDown()
{
    QVERIFY(m_env.closeWindows(kWindows));
    m_env.open(QStringLiteral("SYS_NavigateMonitor"));
    YVQAppMainWin *win = qobject_cast<YVQAppMainWin *>(m_env.window(QStringLiteral("Navigation Monitor")));
    QVERIFY(win);
    QCOMPARE(tabTitles(win->getTabWidget(YVQAppMainWinRightTop)), QStringList{"Navigation Monitor"});
    QWebEngineView *view = win->findChild<QWebEngineView *>();
    QVERIFY(view);
    // Without a context menu the user is not offered the browser's own commands, such as going
    // back or reloading.
    QCOMPARE(view->contextMenuPolicy(), Qt::NoContextMenu);
    QWebEngineSettings *settings = view->page()->settings();
    QVERIFY(!settings->testAttribute(QWebEngineSettings::PluginsEnabled));
    QVERIFY(!settings->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));
    QVERIFY(!settings->testAttribute(QWebEngineSettings::JavascriptCanOpenWindows));
    // An off-the-record profile keeps cookies and cache in memory only, so nothing from the
    // monitor page is left on disk.
    QVERIFY(view->page()->profile()->isOffTheRecord());

    // Opening the monitor again must bring back the same window, with the settings checked above,
    // and not build a second view.
    m_env.open(QStringLiteral("SYS_NavigateMonitor"));
    QCOMPARE(m_env.window(QStringLiteral("Navigation Monitor")), win);
    QVERIFY(m_env.closeWindows(kWindows));
}

// Each row pairs part of a source text with the Chinese character for its side: 前 stands for
// before, 后 for after.
void TstSysShell::chineseToleranceCaptionsMatchTheirTips_data()
{
    QTest::addColumn<QString>("tolerance");
    QTest::addColumn<QString>("side"); // forward: before the due time, backward: after it
    QTest::newRow("time forward") << "TimeFerr" << "前";
    QTest::newRow("time backward") << "TimeBerr" << "后";
    QTest::newRow("date forward") << "DateFerr" << "前";
    QTest::newRow("date backward") << "DateBerr" << "后";
}

// A job class's tolerance caption, in the dialog and the detail, names the side its input's status
// tip asks for.
void TstSysShell::chineseToleranceCaptionsMatchTheirTips()
{
    QFETCH(QString, tolerance);
    QFETCH(QString, side);
    QTranslator chinese;
    QVERIFY(chinese.load(yvTestPath(YV_SYS_QM_CHN)));
    // Translations are found by the exact source text, so these strings must match the ones in the
    // plug-in character for character, for example JobClass TimeFerr and Please input the JobClass
    // TimeFerr. with its full stop.
    const QByteArray caption = ("JobClass " + tolerance).toLatin1();
    const QByteArray tip = ("Please input the JobClass " + tolerance + ".").toLatin1();
    // The translator is asked directly and never installed, so the other tests keep their English
    // texts. The first argument is the context, here the class that shows the text. A text that is
    // not found comes back empty, contains no side and therefore fails the check.
    const QString inDialog = chinese.translate("YVSysSpecEquJobClassAdd", caption.constData());
    const QString inDetail = chinese.translate("YVSysSpecEquJobClassDetail", caption.constData());
    const QString asked = chinese.translate("YVSysSpecEquJobClassAdd", tip.constData());
    QVERIFY2(inDialog.contains(side) && inDetail.contains(side) && asked.contains(side),
             qPrintable(inDialog + QLatin1String(" / ") + inDetail + QLatin1String(" / ") + asked));
}

void TstSysShell::chinesePmsToleranceHasOneName_data()
{
    QTest::addColumn<QString>("tolerance");
    QTest::addColumn<QString>("side");
    QTest::newRow("forward") << "Ferr" << "前";
    QTest::newRow("backward") << "Berr" << "后";
}

// A planned-maintenance item's tolerance is called the same in the list, the detail and the dialog.
void TstSysShell::chinesePmsToleranceHasOneName()
{
    QFETCH(QString, tolerance);
    QFETCH(QString, side);
    QTranslator chinese;
    QVERIFY(chinese.load(yvTestPath(YV_SYS_QM_CHN)));
    const QByteArray caption = ("Cycle " + tolerance).toLatin1();
    // The list uses its own source text with a full stop at the end, Cycle Ferr. instead of Cycle
    // Ferr, so it is a separate entry in the translation file and could drift away from the other
    // two.
    const QByteArray listed = caption + '.';
    const QString inList = chinese.translate("YVSysEquPmsList", listed.constData());
    // Checked before the comparisons: if all three translations were missing they would be equal
    // as empty texts, and the test would pass without having found a name.
    QVERIFY2(inList.contains(side), qPrintable(inList));
    QCOMPARE(chinese.translate("YVSysSpecEquPmsDetail", caption.constData()), inList);
    QCOMPARE(chinese.translate("YVSysSpecEquPmsAdd", caption.constData()), inList);
}

void TstSysShell::chineseTexts()
{
    QVERIFY(m_env.closeWindows(kWindows));
    QTranslator chinese;
    QVERIFY(chinese.load(yvTestPath(YV_SYS_QM_CHN)));
    // Installed before the menu and the windows are built, because they take their texts from the
    // translator when they are created.
    QVERIFY(QCoreApplication::installTranslator(&chinese));
    // Declared after the translator and so run before it is destroyed. It also runs when a check
    // fails early, which keeps the following tests in English.
    auto cleanup = qScopeGuard([&chinese] { QCoreApplication::removeTranslator(&chinese); });

    QMenuBar bar;
    QVERIFY(m_env.app()->createMenus(&bar));
    QCOMPARE(bar.actions().first()->menu()->title(), QStringLiteral("系统管理"));
    // This call does open the window, but it looks for the English title and so returns null; the
    // next lookup finds the same window under its Chinese title.
    YVQAppMainWin *win = openSettings();
    QVERIFY(!win); // the window is found by its translated title
    win = qobject_cast<YVQAppMainWin *>(m_env.window(QStringLiteral("系统设置")));
    QVERIFY(win);
    QCOMPARE(tabTitles(win->getTabWidget(YVQAppMainWinLeft)), QStringList{"系统树"});
    // The server's node names are shown in the interface language.
    YVQTreeView *view = win->findChild<YVQTreeView *>();
    QTRY_VERIFY_WITH_TIMEOUT(view->model() && view->model()->rowCount() == 1, YVTestWaitMs);
    // The server sends System Settings for this node, as the English test shows, so the Chinese
    // name must come from the client's translation.
    QCOMPARE(findNode(view->model(), "100").data().toString(), QStringLiteral("系统设置"));
    QCOMPARE(findNode(view->model(), "1").data().toString(), QStringLiteral("数据字典"));
    // A node whose pane is not installed says so, once.
    YVQDialogSeam::reset();
    // Node 99 comes from the extra module written in initTestCase(). Its name has no translation,
    // so the message shows Archive as the server sent it.
    emit view->clicked(findNode(view->model(), "99"));
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("无法打开“Archive”：其设置面板未安装。"));
    // A group, or a node with its pane, says nothing.
    emit view->clicked(findNode(view->model(), "2"));
    emit view->clicked(findNode(view->model(), "57"));
    // Still one: the count has not moved since node 99 was clicked, so neither the group nor the
    // installed pane raised a message.
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QWidget *wizard = openWizard();
    QVERIFY(wizard);
    QCOMPARE(wizard->windowTitle(), QStringLiteral("初始化公司"));
    QVERIFY(closeWizard(wizard));
    // This window carries the Chinese title, which is not in kWindows, so a later
    // closeWindows(kWindows) would not find it. It is closed here by pointer, and its deletion is
    // awaited.
    QPointer<YVQAppWinBase> guard = win;
    win->close();
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), YVTestWaitMs);
}

int main(int argc, char **argv)
{
    // Must come before the QApplication is created, as Qt WebEngine needs the shared contexts and
    // the attribute has no effect later. The test object is declared after the application and is
    // therefore destroyed first.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TstSysShell test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sysshell.moc"
