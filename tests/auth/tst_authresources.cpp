// The menu, action and report resources of roles as an administrator grants them in the role menu,
// configuration and report windows; what a user holding the role then gets from the stand-in's
// menu and rights answers.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestStandin.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQAppWinBase.h"
#include "YVQWorkbench.h"

#include "YVQAction.h"
#include "YVQDataEngine.h"
#include "YVQDataListView.h"
#include "YVQDialogSeam.h"

#include "YVStandinServer.h"

#include <QAbstractItemView>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QMenu>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QtTest>
#include "YVTestPath.h"

using namespace YVTestPanes;

namespace {
// Closed by logInAs before each change of user and by cleanupTestCase at the end. A window that a
// new test opens belongs in this list, or it would outlive the login it was opened under.
const QStringList kTitles{"Configure Management", "Role Menu Management", "Role Report Win", "Auth Management",
                          "Company Resource Win"};
} // namespace

class TstAuthResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void menuEntriesOpenTheirWindows();
    void windowsFollowTheRole_data();
    void windowsFollowTheRole();
    void grantsReachMenuAndRights();
    void reportWindowHasRights();
    void authorityWindowGroupsResources();
    void companyWindowKeepsCompanyResources();
    void companyEditorsNameNodesInTheClientsLanguage();

private:
    YVQAppMainWin *open(const QString &function, const QString &title);
    QString node(const QString &root, const QString &code) const;
    bool tick(YVQAppWinBase *editor, const QString &key, bool on);
    // Grants or withdraws one node of a role in the window's editor.
    bool setGrant(const QString &function, const QString &title, const char *pane, const char *editor,
                  const QString &roleNo, const QString &stdNo, bool on);
    QVariant call(const QString &service, const QString &listKey, const QMap<QString, QString> &params);
    bool logInAs(const QString &loginName, const QString &password);
    QStringList grants(const QString &roleNo) const;

    // One environment for the whole class: grants, links and withdrawn nodes saved by a test stay
    // in its store until cleanupTestCase.
    YVTestEnv m_env{yvTestPath(YV_AUTH_PLUGIN), QStringLiteral("Yorvan.TivApp.Auth")};
};

void TstAuthResources::initTestCase()
{
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(logInAs(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

void TstAuthResources::cleanupTestCase()
{
    m_env.closeWindows(kTitles);
    m_env.stop();
}

void TstAuthResources::init()
{
    // Runs before every test and every data row, so the count of dialogs shown starts from zero
    // and no queued answer is left over from an earlier test.
    YVQDialogSeam::reset();
}

// The module menu's entries as they read, each opening its window under the window's own title.
void TstAuthResources::menuEntriesOpenTheirWindows()
{
    QMenuBar bar;
    QVERIFY(m_env.app()->createMenus(&bar));
    QStringList entries;
    for (QAction *entry : bar.actions().first()->menu()->actions())
        entries.append(entry->text());
    QCOMPARE(entries, (QStringList{"Auth Management", "Role Management", "User Management", "Approvers",
                                   "Configure Management", "Role Menu Managment", "Role Report Win"}));
    // Position 5, counted from zero, is the role menu entry in the list just compared, so that
    // comparison also guards this index.
    bar.actions().first()->menu()->actions().at(5)->trigger();
    QVERIFY(m_env.window(QStringLiteral("Role Menu Management")));
    QVERIFY(m_env.closeWindows({QStringLiteral("Role Menu Management")}));
}

// Windows are closed before the login because open() reuses a window already there, which would
// still show what the previous user may do. If one of them does not close, the login is not tried
// and the result is false.
bool TstAuthResources::logInAs(const QString &loginName, const QString &password)
{
    if (!m_env.closeWindows(kTitles) || !m_env.login(loginName, password))
        return false;
    YVQWorkbench::instance()->setAppSession(QStringLiteral("COMPANY_NO"), QStringLiteral("C001"));
    return true;
}

// Returns the window already open under the title, with its selection as it was, or opens it by
// its function key. The result is null if no window of that title appears or it is not a main
// window.
YVQAppMainWin *TstAuthResources::open(const QString &function, const QString &title)
{
    if (!m_env.window(title))
        m_env.open(function);
    return qobject_cast<YVQAppMainWin *>(m_env.window(title));
}

// Looks a resource up by its code within one tree and returns its stdNo, the key that tick()
// searches for. Here root 100000 is used for menu entries and 200000 for actions. An empty string
// means the tree has no such code, which grantsReachMenuAndRights also uses as a check.
QString TstAuthResources::node(const QString &root, const QString &code) const
{
    for (const QVariantMap &r : m_env.server()->records(QStringLiteral("auth_ui_resource"))) {
        if (r.value("stdRootNo").toString() == root && r.value("stdCode").toString() == code)
            return r.value("stdNo").toString();
    }
    return QString();
}

// Reads the role's grants from the server's store, not from a window, so it shows what was really
// saved. Menu and action grants come back together in one sorted list.
QStringList TstAuthResources::grants(const QString &roleNo) const
{
    QStringList names;
    for (const QVariantMap &r : m_env.server()->records(QStringLiteral("auth_role_grant"))) {
        if (r.value("roleNo").toString() == roleNo)
            names << r.value("resourceName").toString();
    }
    names.sort();
    return names;
}

// Finds the node with the key in the editor's candidates tree and sets its tick. False means that
// the view, its standard item model or the node was not found. Nothing is stored until the caller
// saves the editor.
bool TstAuthResources::tick(YVQAppWinBase *editor, const QString &key, bool on)
{
    QAbstractItemView *view = editor->findChild<QAbstractItemView *>("candidates");
    QStandardItemModel *model = view ? qobject_cast<QStandardItemModel *>(view->model()) : nullptr;
    if (!model)
        return false;
    // Depth first: a node is compared before its children, and the first match ends the search. It
    // is a std::function because a plain lambda cannot call itself by name.
    std::function<QStandardItem *(QStandardItem *)> walk = [&](QStandardItem *parent) -> QStandardItem * {
        for (int row = 0; row < parent->rowCount(); ++row) {
            QStandardItem *item = parent->child(row, 0);
            // The editors keep a node's key in this role either as a plain value or inside a map.
            // For a map the first value is taken, which in a QVariantMap is the one with the
            // smallest key name.
            const QVariant data = item->data(Qt::UserRole + 1);
            const QString itemKey = data.typeId() == QMetaType::QVariantMap ? data.toMap().first().toString()
                                                                             : data.toString();
            if (itemKey == key)
                return item;
            if (QStandardItem *found = walk(item))
                return found;
        }
        return nullptr;
    };
    QStandardItem *item = walk(model->invisibleRootItem());
    if (!item)
        return false;
    // As a click does: the tick, then what it carries to the item's ancestors and descendants.
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    // Setting the check state in code does not make the view emit clicked, so the signal is sent
    // by hand for whatever listens to it.
    emit view->clicked(item->index());
    return true;
}

// Goes the way an administrator does: select the role, open the editor with CONFIG, tick the node,
// save. A step that fails or runs out of time returns false, so callers only need one QVERIFY. The
// window stays open with the role selected, which grantsReachMenuAndRights relies on afterwards.
bool TstAuthResources::setGrant(const QString &function, const QString &title, const char *paneClass,
                                const char *editorClass, const QString &roleNo, const QString &stdNo, bool on)
{
    YVQAppMainWin *win = open(function, title);
    YVQDataListView *roles = win ? find<YVQDataListView>(win, "YVAuthRoleList") : nullptr;
    YVQDataListView *pane = win ? find<YVQDataListView>(win, paneClass) : nullptr;
    // The role list has to hold its four roles before one can be selected. A role added to the
    // demo data changes this number here and in windowsFollowTheRole.
    if (!roles || !pane || !waitForRows(roles, 4) || !selectRow(roles, roleNo))
        return false;
    const int before = win->childWins().size();
    // The trigger is part of the polled condition, so it is repeated until a child window appears.
    // Triggered once, before the pane is ready for the role just selected, it could open nothing.
    // The count is read straight after each trigger, so the polling stops at the first editor.
    if (!QTest::qWaitFor([&] {
            action(pane, "CONFIG")->trigger();
            return win->childWins().size() > before;
        }, YVTestWaitMs))
        return false;
    // A QPointer, since the editor may be deleted once it has saved; the wait at the end accepts a
    // null pointer as closed.
    QPointer<YVQAppWinBase> editor = win->childWins().last();
    if (!editor->inherits(editorClass) || !QTest::qWaitFor([&] { return state(editor) == 2; }, YVTestWaitMs))
        return false;
    if (!tick(editor, stdNo, on))
        return false;
    // Forgets earlier messages, so that the single one counted below can only come from this save.
    YVQDialogSeam::reset();
    save(editor);
    // Saved whole: the editor closes after its success message, never after a failure's.
    return QTest::qWaitFor([&] { return !editor || !editor->isVisible(); }, YVTestWaitMs) &&
           YVQDialogSeam::shownCount() == 1 && YVQDialogSeam::lastShown().icon == QMessageBox::Information;
}

QVariant TstAuthResources::call(const QString &service, const QString &listKey, const QMap<QString, QString> &params)
{
    const YVTestAnswer a = YVTestStandin::send(
        YVQWorkbench::instance()->getRequestUrl(QStringLiteral("auth"), service), listKey, params);
    return a.ok() ? a.data : QVariant();
}

// One row for each window that pairs the role list with a resource pane; the test body is the same
// for all three.
void TstAuthResources::windowsFollowTheRole_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("pane");
    QTest::newRow("actions") << "AUTH_ConfigInfo" << "Configure Management" << "YVAuthResourceList";
    QTest::newRow("menus") << "AUTH_RoleMenu" << "Role Menu Management" << "YVAuthRoleMenuList";
    QTest::newRow("reports") << "AUTH_ReportInfo" << "Role Report Win" << "YVAuthReportConfigList";
}

void TstAuthResources::windowsFollowTheRole()
{
    QFETCH(QString, function);
    QFETCH(QString, title);
    QFETCH(QString, pane);
    YVQAppMainWin *win = open(function, title);
    QVERIFY(win);
    YVQDataListView *roles = find<YVQDataListView>(win, "YVAuthRoleList");
    YVQDataListView *resources = find<YVQDataListView>(win, pane.toLatin1().constData());
    QVERIFY(roles && resources);
    QVERIFY(waitForRows(roles, 4));
    // A role without grants in this tree shows none; one with grants shows each.
    QVERIFY(selectRow(roles, "R_AUDIT"));
    // The role without grants comes first, so the single row expected for R_CREW must have been
    // loaded by the second selection.
    QVERIFY(waitForRows(resources, 0));
    QVERIFY(selectRow(roles, "R_CREW"));
    QVERIFY(waitForRows(resources, 1));
    // An empty tree is a normal result: selecting such a role must not bring up a message.
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

void TstAuthResources::grantsReachMenuAndRights()
{
    const QString addUser = node("200000", "SYS_USER_LIST_ADD");
    const QString userMenu = node("100000", "AUTH_UserInfo");
    QVERIFY(!addUser.isEmpty() && !userMenu.isEmpty());
    // No system right is a node: only the system grants it.
    QVERIFY(node("200000", "SYS_InitCompany").isEmpty());

    // R_CREW, which mlee holds alone, gets an action and a menu item.
    QVERIFY(setGrant("AUTH_ConfigInfo", "Configure Management", "YVAuthResourceList", "YVAuthResourceEdit", "R_CREW",
                     addUser, true));
    QVERIFY(setGrant("AUTH_RoleMenu", "Role Menu Management", "YVAuthRoleMenuList", "YVAuthRoleMenuEdit", "R_CREW",
                     userMenu, true));
    QVERIFY(grants("R_CREW").contains("AUTH_UserInfo") && grants("R_CREW").contains("SYS_USER_LIST_ADD"));
    // setGrant has left this window open on R_CREW, so open() returns it and the list shows that
    // role's menu.
    YVQDataListView *menus = find<YVQDataListView>(open("AUTH_RoleMenu", "Role Menu Management"), "YVAuthRoleMenuList");
    // The entry, with the menu nodes above it that its tick carried along.
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(menus, "User Management") >= 0, YVTestWaitMs);

    // Gives mlee a password the test knows, while the administrator is still logged in. The answer
    // is not checked here; if the reset failed, the login in menuOfMlee would fail and the checks
    // on its result with it.
    call("YVAuthUserResetPsw_ResetPassword", QString(), {{"loginName", "C001-mlee"}, {"password", "Mlee-pass-1"}});
    // Returns the menu XML, a bar, then the action names joined by commas, such as
    // "...|SYS_USER_LIST_ADD". The checks take what follows the first bar and split it at the
    // commas, so a name has to match whole. If mlee cannot log in the result is empty, and the
    // check for the action fails.
    auto menuOfMlee = [this]() {
        if (!logInAs("C001-mlee", "Mlee-pass-1"))
            return QString();
        const QString xml = call("YVQMainMenu_GetMenu", "menu", {}).toMap().value("configString").toString();
        // Asks for the actions of the SYS_USER window alone; actions held in other windows are not
        // in this answer.
        const QVariantList actions =
            call("YVQAppMainWin_GetActionList", "authUiResourceList", {{"uiResourceName", "SYS_USER"}}).toList();
        QStringList held;
        for (const QVariant &a : actions)
            held << a.toMap().value("uiResourceName").toString();
        // The administrator is needed again for the next setGrant. This login also closes the
        // windows, so that call opens a fresh one.
        logInAs("C001-admin", YVTestEnv::adminPassword());
        // The explicit QString keeps both returns of the lambda the same type, even where Qt's
        // string builder makes the sum an expression type of its own.
        return QString(xml + QLatin1Char('|') + held.join(QLatin1Char(',')));
    };
    QString seen = menuOfMlee();
    QVERIFY2(seen.contains("action=\"AUTH_UserInfo\""), qPrintable(seen));
    QVERIFY2(seen.section(QLatin1Char('|'), 1).split(QLatin1Char(',')).contains("SYS_USER_LIST_ADD"), qPrintable(seen));

    // Withdrawing the menu item keeps the action: the menu editor removes menu grants only.
    QVERIFY(setGrant("AUTH_RoleMenu", "Role Menu Management", "YVAuthRoleMenuList", "YVAuthRoleMenuEdit", "R_CREW",
                     userMenu, false));
    QVERIFY(!grants("R_CREW").contains("AUTH_UserInfo") && grants("R_CREW").contains("SYS_USER_LIST_ADD"));
    seen = menuOfMlee();
    QVERIFY2(!seen.contains("action=\"AUTH_UserInfo\""), qPrintable(seen));
    QVERIFY2(seen.section(QLatin1Char('|'), 1).split(QLatin1Char(',')).contains("SYS_USER_LIST_ADD"), qPrintable(seen));

    // And back.
    QVERIFY(setGrant("AUTH_RoleMenu", "Role Menu Management", "YVAuthRoleMenuList", "YVAuthRoleMenuEdit", "R_CREW",
                     userMenu, true));
    QVERIFY(menuOfMlee().contains("action=\"AUTH_UserInfo\""));
}

void TstAuthResources::reportWindowHasRights()
{
    // The report window has a code of its own: a user without its rights sees none of its actions.
    YVQAppMainWin *win = open("AUTH_ReportInfo", "Role Report Win");
    // Visibility is tested after the rights have arrived; before that, a visible or hidden command
    // would prove nothing.
    QTRY_COMPARE_WITH_TIMEOUT(int(win->rightsState()), int(YVQAppMainWin::RightsGranted), YVTestWaitMs);
    YVQDataListView *pane = find<YVQDataListView>(win, "YVAuthReportConfigList");
    QVERIFY(action(pane, "CONFIG")->isVisible());
    // This closes the administrator's window, so win and pane are fetched again below and the old
    // pointers must not be used.
    QVERIFY(logInAs("C001-officer", YVTestEnv::officerPassword()));
    win = open("AUTH_ReportInfo", "Role Report Win");
    // The officer reaches the same state although the commands stay hidden: it tells that the
    // rights were answered, not that the user holds any.
    QTRY_COMPARE_WITH_TIMEOUT(int(win->rightsState()), int(YVQAppMainWin::RightsGranted), YVTestWaitMs);
    pane = find<YVQDataListView>(win, "YVAuthReportConfigList");
    QVERIFY(!action(pane, "CONFIG")->isVisible());
    QVERIFY(!action(find<YVQDataListView>(win, "YVAuthRoleList"), "YVQSYSACTION_ADD")->isVisible());
    QVERIFY(logInAs("C001-admin", YVTestEnv::adminPassword()));
}

void TstAuthResources::authorityWindowGroupsResources()
{
    YVQAppMainWin *win = open("AUTH_AuthInfo", "Auth Management");
    QVERIFY(win);
    YVQDataListView *authorities = find<YVQDataListView>(win, "YVAuthInfoList");
    YVQDataListView *resources = find<YVQDataListView>(win, "YVAuthInfoResourceList");
    QVERIFY(authorities && resources);
    QVERIFY(waitForRows(authorities, 3));
    QVERIFY(selectRow(authorities, "AU001"));
    QVERIFY(waitForRows(resources, 2));

    // The equipment authority also groups the user window.
    const int before = win->childWins().size();
    // One trigger is enough here, unlike in setGrant, because the two resource rows show that the
    // authority's data is already loaded.
    action(resources, "CONFIG")->trigger();
    QCOMPARE(win->childWins().size(), before + 1);
    QPointer<YVQAppWinBase> editor = win->childWins().last();
    QVERIFY(editor->inherits("YVAuthResourceUpdateList"));
    QTRY_COMPARE_WITH_TIMEOUT(state(editor), 2, YVTestWaitMs);
    QVERIFY(tick(editor, "RES005", true));
    save(editor);
    QTRY_VERIFY_WITH_TIMEOUT(!editor || !editor->isVisible(), YVTestWaitMs);
    QVERIFY(waitForRows(resources, 3));
    // Counts the links instead of looking for one, so a save that stored the same pair twice would
    // fail too.
    int grouped = 0;
    for (const QVariantMap &r : m_env.server()->records("auth_authority_resource"))
        grouped += r.value("authNo") == QLatin1String("AU001") && r.value("resNo") == QLatin1String("RES005");
    QCOMPARE(grouped, 1);

    // Add and delete an authority.
    QPointer<YVQAppWinBase> dialog = openDialog(win, authorities, "YVQSYSACTION_ADD", "YVQRecordDialog");
    QVERIFY(dialog);
    fill(dialog, "authName", "Voyage planning");
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QVERIFY(waitForRows(authorities, 4));
    // The key of the new authority is not known to the test, so it is looked up in the store by
    // the name just typed.
    QString added;
    for (const QVariantMap &r : m_env.server()->records("auth_authority")) {
        if (r.value("authName") == QLatin1String("Voyage planning"))
            added = r.value("authNo").toString();
    }
    QVERIFY(!added.isEmpty());
    QVERIFY(selectRow(authorities, added));
    // The answer has to be queued before the trigger, because the delete command asks for
    // confirmation while it runs.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(authorities, "YVQSYSACTION_DEL")->trigger();
    // Back to the three authorities found at the start. The link from AU001 to RES005 stays in the
    // store.
    QVERIFY(waitForRows(authorities, 3));
}

void TstAuthResources::companyWindowKeepsCompanyResources()
{
    // Reached by its function key only; the system grants what companies may use.
    YVQAppMainWin *win = open("AUTH_CompanyResource", "Company Resource Win");
    QVERIFY(win);
    YVQDataListView *companies = find<YVQDataListView>(win, "YVCompanyList");
    // Waits for the company's own row and not for a number of rows, so further companies in the
    // store do not matter.
    QVERIFY(companies && QTest::qWaitFor([&] { return rowOf(companies, "C001") >= 0; }, YVTestWaitMs));
    QVERIFY(selectRow(companies, "C001"));
    // The nodes the company may use, read from the store, so that the lists before and after the
    // edits can be compared.
    auto companyGrants = [this]() {
        QStringList nodes;
        for (const QVariantMap &r : m_env.server()->records("auth_company_ui_resource")) {
            if (r.value("companyNo") == QLatin1String("C001"))
                nodes << r.value("stdNo").toString();
        }
        nodes.sort();
        return nodes;
    };
    // The demo company may use every node; the editors take a window's actions and a menu away.
    const QStringList before = companyGrants();
    QVERIFY(before.contains("100001") && before.contains("200002"));
    // Each entry gives the command, the editor class it must open, the node to change and the tick
    // to set. 200002 is taken away in the action editor and 100001 in the menu editor.
    for (const auto &[actionName, editorClass, key, on] :
         QList<std::tuple<const char *, const char *, QString, bool>>{
             {"CONFIGACTION", "YVCompanyActionConfig", "200002", false},
             {"CONFIGMENU", "YVCompanyMenuConfig", "100001", false}}) {
        // This number hides the outer list of the same name inside the loop; the size comparison
        // after the loop uses the list again.
        const int before = win->childWins().size();
        // The demo store holds another company: each editor is opened on the demo company's row.
        QVERIFY(selectRow(companies, "C001"));
        action(companies, actionName)->trigger();
        QCOMPARE(win->childWins().size(), before + 1);
        QPointer<YVQAppWinBase> editor = win->childWins().last();
        QVERIFY(editor->inherits(editorClass));
        QTRY_COMPARE_WITH_TIMEOUT(state(editor), 2, YVTestWaitMs);
        QVERIFY(tick(editor, key, on));
        save(editor);
        QTRY_VERIFY_WITH_TIMEOUT(!editor || !editor->isVisible(), YVTestWaitMs);
    }
    const QStringList after = companyGrants();
    QVERIFY(!after.contains("100001") && !after.contains("200002"));
    // Unticking a node unticks what lies below it too.
    QVERIFY(after.size() <= before.size() - 2);
}

// A Chinese client's company editors show the windows and their actions by their Chinese names,
// as the report window's tree shows its reports, not by their codes.
void TstAuthResources::companyEditorsNameNodesInTheClientsLanguage()
{
    // Set before the editor is opened, so that its tree is filled under the Chinese setting.
    YVQDataEngine::getYVQDataEngine()->setLanguage(QStringLiteral("chn"));
    // A failing QVERIFY returns from the function at once, and the guard still puts English back
    // for whatever runs next. It needs a name: an unnamed guard would be destroyed, and the
    // language reset, on this very line.
    const auto english = qScopeGuard([] { YVQDataEngine::getYVQDataEngine()->setLanguage(QStringLiteral("eng")); });
    YVQAppMainWin *win = open("AUTH_CompanyResource", "Company Resource Win");
    QVERIFY(win);
    YVQDataListView *companies = find<YVQDataListView>(win, "YVCompanyList");
    QVERIFY(companies && QTest::qWaitFor([&] { return rowOf(companies, "C001") >= 0; }, YVTestWaitMs));
    QVERIFY(selectRow(companies, "C001"));
    const int before = win->childWins().size();
    action(companies, "CONFIGACTION")->trigger();
    QCOMPARE(win->childWins().size(), before + 1);
    QPointer<YVQAppWinBase> editor = win->childWins().last();
    QTRY_COMPARE_WITH_TIMEOUT(state(editor), 2, YVTestWaitMs);
    auto *view = editor->findChild<QAbstractItemView *>("candidates");
    auto *model = qobject_cast<QStandardItemModel *>(view->model());
    QVERIFY(model);
    QStringList texts;
    // Collects the text of every node at every depth, since windows and their actions sit at
    // different levels of the tree.
    std::function<void(QStandardItem *)> walk = [&](QStandardItem *parent) {
        for (int row = 0; row < parent->rowCount(); ++row) {
            texts << parent->child(row, 0)->text();
            walk(parent->child(row, 0));
        }
    };
    walk(model->invisibleRootItem());
    QVERIFY(texts.contains(QStringLiteral("证书检验提醒")));
    QVERIFY(texts.contains(QStringLiteral("列表：检验")));
    // The window's code must not appear beside its name. On failure the first twenty texts are
    // printed to show what the tree held.
    QVERIFY2(!texts.contains(QStringLiteral("CRT_ALARMCHECK")), qPrintable(texts.mid(0, 20).join(", ")));
    // Closed without saving, so the company's grants stay as they are. The wait lets the editor be
    // deleted before the guard changes the language back.
    editor->close();
    QTRY_VERIFY_WITH_TIMEOUT(!editor, YVTestWaitMs);
}

QTEST_MAIN(TstAuthResources)
#include "tst_authresources.moc"
