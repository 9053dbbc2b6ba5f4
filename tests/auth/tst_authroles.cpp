// Roles and grants as an administrator makes them: the role window, the role's authorities, a
// user's roles and departments through the assignment editors; every change checked in the
// stand-in's store and, for rights, at the user's next log-in. Lists longer than a page, paged
// through as the user pages them, show every row once, as the whole list does.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestStandin.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQAppWinBase.h"
#include "YVQWorkbench.h"

#include "YVQAction.h"
#include "YVQDataListView.h"
#include "YVQDialogSeam.h"
#include "YVQRecordListPane.h"

#include "YVStandinServer.h"

#include "YVTestPath.h"
#include <QAbstractItemView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

using namespace YVTestPanes;

namespace {
// Both titles serve as keys: m_env.window() and closeWindows() find windows by them, and the data
// rows of pagesJoinedAreTheWholeList() pick their window with them.
const QString kRoles = QStringLiteral("Role Management");
const QString kUsers = QStringLiteral("User Management");
} // namespace

// The tests share one environment and one store, and Qt Test runs the slots in the order declared
// here, so that order matters. The role window and grant tests count four roles and need R_AUDIT;
// failedAddIsReportedAndEditorStays() deletes that role, and pagesJoinedAreTheWholeList() adds
// thirteen more, so those two come last. A typical test selects a row, opens an editor from the
// pane below it, saves, then checks the store and the reloaded pane.
class TstAuthRoles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void roleWindowAddsEditsDeletes();
    void grantsReachTheNextLogin();
    void editorsKeepLinksTheyDoNotShow();
    void failedAddIsReportedAndEditorStays();
    void pagesJoinedAreTheWholeList_data();
    void pagesJoinedAreTheWholeList();

private:
    YVQAppMainWin *window(const QString &title, const QString &function);
    // The pane is looked up by its class name as text, so the test needs no header of the
    // plug-in's panes.
    YVQDataListView *list(QWidget *win, const char *cls) { return find<YVQDataListView>(win, cls); }
    // Opens the pane's editor with its Config action and waits until it is ready.
    YVQAppWinBase *openEditor(YVQAppMainWin *win, YVQDataListView *pane, const char *cls);
    // Ticks or unticks the candidate with the key.
    bool tick(YVQAppWinBase *editor, const QString &key, bool on);
    bool send(const QString &service, const QMap<QString, QString> &params);
    bool logInAs(const QString &loginName, const QString &password);
    void chooseUser(YVQAppMainWin *win, const QString &deptNo, const QString &empNo);
    // Thirteen of each: users of the finance department ("300", with asilva), roles and
    // departments of the first of them (rt01), authorities of the first of those roles.
    bool addThirteens();

    YVTestEnv m_env{yvTestPath(YV_AUTH_PLUGIN), QStringLiteral("Yorvan.TivApp.Auth")};
};

// The lender plug-in and the test modules are added before start(), and the administrator is
// logged in last. The tests rely on that session and leave it in place when they end.
void TstAuthRoles::initTestCase()
{
    m_env.addPlugin(yvTestPath(YV_AUTH_LENDER));
    m_env.addModuleDir(yvTestPath(YV_AUTH_TEST_MODULES));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(logInAs(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

void TstAuthRoles::cleanupTestCase()
{
    m_env.closeWindows({kRoles, kUsers});
    m_env.stop();
}

void TstAuthRoles::init()
{
    // Answers queued and dialogs shown in one test would otherwise be taken for those of the next,
    // since lastShown() and the queue outlive a test.
    YVQDialogSeam::reset();
}

// Closes both windows before the log-in, because window() reuses one that is open and would then
// show a window opened under the previous user's rights. If a window does not close, no log-in is
// tried and the result is false. Pointers a caller holds to windows or panes are stale after this
// call.
bool TstAuthRoles::logInAs(const QString &loginName, const QString &password)
{
    if (!m_env.closeWindows({kRoles, kUsers}) || !m_env.login(loginName, password))
        return false;
    // Set again after each log-in. The windows strip this company from login names, which is why
    // an editor's owner reads "jchen" although the log-in name is "C001-jchen".
    YVQWorkbench::instance()->setAppSession(QStringLiteral("COMPANY_NO"), QStringLiteral("C001"));
    return true;
}

// Returns the open window with the title, or opens it through the function first. The result is
// null when no such window came up or it is not a YVQAppMainWin, so a caller has to check it
// before use.
YVQAppMainWin *TstAuthRoles::window(const QString &title, const QString &function)
{
    if (!m_env.window(title))
        m_env.open(function);
    return qobject_cast<YVQAppMainWin *>(m_env.window(title));
}

YVQAppWinBase *TstAuthRoles::openEditor(YVQAppMainWin *win, YVQDataListView *pane, const char *cls)
{
    // State 2 is the ready state: the candidates are loaded by then, so tick() can find them. An
    // editor that does not open or does not get ready in time gives null, and the callers fail on
    // that.
    YVQAppWinBase *editor = openDialog(win, pane, "CONFIG", cls);
    if (!editor || !QTest::qWaitFor([editor] { return state(editor) == 2; }, YVTestWaitMs))
        return nullptr;
    return editor;
}

// Works on the model instead of clicking, so the position of the row and whether its branch is
// unfolded do not matter. Returns false when the editor has no such view or model, or no item
// carries the key; the tests use that as proof that the candidate was offered.
bool TstAuthRoles::tick(YVQAppWinBase *editor, const QString &key, bool on)
{
    QAbstractItemView *view = editor->findChild<QAbstractItemView *>("candidates");
    QStandardItemModel *model = view ? qobject_cast<QStandardItemModel *>(view->model()) : nullptr;
    if (!model)
        return false;
    // A std::function, because a lambda stored with auto cannot call itself. The walk goes depth
    // first, an item before its children, and reads the key from column 0 only.
    std::function<QStandardItem *(QStandardItem *)> walk = [&](QStandardItem *parent) -> QStandardItem * {
        for (int row = 0; row < parent->rowCount(); ++row) {
            QStandardItem *item = parent->child(row, 0);
            const QVariant data = item->data(Qt::UserRole + 1);
            // An item holds its key either as plain text or inside a map. QVariantMap sorts by
            // key, so first() is the value under the alphabetically first name: {"authNo":
            // "AU003"} gives AU003. The map must not be empty, as first() requires an entry.
            const QString itemKey =
                data.typeId() == QMetaType::QVariantMap ? data.toMap().first().toString() : data.toString();
            if (itemKey == key)
                return item;
            if (QStandardItem *found = walk(item))
                return found;
        }
        return nullptr;
    };
    // Top-level rows are children of the invisible root, so the same walk serves a flat list of
    // roles and a tree of departments.
    QStandardItem *item = walk(model->invisibleRootItem());
    if (!item)
        return false;
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    return true;
}

// Sends a request to the auth services straight from the test, past the windows, so an open window
// or editor is not told of the change. The result is true only for an answer that reports success.
bool TstAuthRoles::send(const QString &service, const QMap<QString, QString> &params)
{
    return YVTestStandin::send(YVQWorkbench::instance()->getRequestUrl(QStringLiteral("auth"), service),
                               QString(), params)
        .ok();
}

// Plays the part of the department tree: it announces the node as if the user had clicked it,
// without sub-departments (includeFlag "0"), and then selects the employee's row so that the panes
// below load that user. It returns void because a failing QVERIFY leaves with a plain return.
void TstAuthRoles::chooseUser(YVQAppMainWin *win, const QString &deptNo, const QString &empNo)
{
    QWidget *tree = find(win, "AuthTestOrgTree");
    QVERIFY(tree);
    QVERIFY(announce(tree,
                     {{"stdNo", deptNo}, {"includeFlag", "0"}, {"stdName", QString()}, {"stdRootNo", "1"}}));
    // Waits for the employee's own row and not for a row count, since the list can still hold the
    // department chosen before until the answer arrives.
    QVERIFY(QTest::qWaitFor([&] { return rowOf(list(win, "YVAuthUserList"), empNo) >= 0; }, YVTestWaitMs));
    QVERIFY(selectRow(list(win, "YVAuthUserList"), empNo));
}

// Takes one role through its whole life and ends with the four roles it began with, which the next
// test counts on. The last part tries the same delete on R_ADMIN and expects a refusal.
void TstAuthRoles::roleWindowAddsEditsDeletes()
{
    YVQAppMainWin *win = window(kRoles, QStringLiteral("AUTH_RoleInfo"));
    QVERIFY(win);
    YVQDataListView *roles = list(win, "YVAuthRoleList");
    YVQDataListView *auths = list(win, "YVAuthRoleAuthList");
    QVERIFY(roles && auths);
    QVERIFY(waitForRows(roles, 4));
    // The current role's authorities follow the selection.
    QVERIFY(selectRow(roles, "R_CREW"));
    QVERIFY(waitForRows(auths, 1));
    QCOMPARE(cell(auths, 0, 0), QStringLiteral("AU002"));

    // QPointer turns null when the dialog is destroyed. Waiting for !dialog below therefore means
    // that the save went through and the dialog has closed and gone.
    QPointer<YVQAppWinBase> dialog = openDialog(win, roles, "YVQSYSACTION_ADD", "YVAuthRoleAdd");
    QVERIFY(dialog);
    fill(dialog, "roleName", "Chief Officer");
    fill(dialog, "roleNameEn", "Chief Officer");
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QList<QVariantMap> added = m_env.rowsOf("auth_role", "roleName", "Chief Officer");
    // Checked before first() is used, which needs a non-empty list. It also shows that one save
    // stored one record.
    QCOMPARE(added.size(), 1);
    // The number is not typed into the dialog, so it is read from the store; the rest of the test
    // finds the role by it.
    const QString roleNo = added.first().value("roleNo").toString();
    QCOMPARE(added.first().value("companyNo").toString(), QStringLiteral("C001"));
    QCOMPARE(added.first().value("allRights").toString(), QString());
    QVERIFY(waitForRows(roles, 5));
    // After the reload the list makes the new role the current row. The edit that follows opens on
    // that row without selecting it again.
    QTRY_COMPARE_WITH_TIMEOUT(cell(roles, roles->getTableView()->currentIndex().row(), 0), roleNo,
                              YVTestWaitMs);

    dialog = openDialog(win, roles, "YVQSYSACTION_EDIT", "YVAuthRoleAdd");
    QVERIFY(dialog);
    // The dialog opens before the role's values are in it. Reading or filling fields before state
    // 2 could meet empty fields, or input that the answer then replaces.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, "roleName"), QStringLiteral("Chief Officer"));
    fill(dialog, "memo", "Deck and cargo");
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    // value(0) gives an empty map when the record is missing, so the comparison fails with a
    // readable difference where first() would not be allowed.
    QCOMPARE(m_env.rowsOf("auth_role", "roleNo", roleNo).value(0).value("memo").toString(),
             QStringLiteral("Deck and cargo"));

    QVERIFY(selectRow(roles, roleNo));
    // The answer has to be queued before the trigger, because the question is asked while the
    // action runs.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(roles, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.rowsOf("auth_role", "roleNo", roleNo).isEmpty(), YVTestWaitMs);
    QVERIFY(waitForRows(roles, 4));
    // The role the administrator holds cannot be deleted.
    QVERIFY(selectRow(roles, "R_ADMIN"));
    // The question is answered Yes here too, so the role's survival is due to the refusal and not
    // to a No. The wait is needed because the question is shown first and the refusal replaces it
    // as the last dialog.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(roles, "YVQSYSACTION_DEL")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                              QStringLiteral("You cannot delete a role you hold yourself."), YVTestWaitMs);
    QCOMPARE(m_env.rowsOf("auth_role", "roleNo", "R_ADMIN").size(), 1);
}

// Follows one authority from role to user to session: AU003 goes to R_AUDIT, R_AUDIT goes to
// jchen, and a new log-in shows the action. Then AU003 is taken from the role again and the next
// log-in hides it, although jchen still holds the role.
void TstAuthRoles::grantsReachTheNextLogin()
{
    // Gives jchen a password the test knows, since the later log-ins as jchen need one.
    QVERIFY(send("YVAuthUserResetPsw_ResetPassword",
                 {{"loginName", "C001-jchen"}, {"password", "Jchen-pass-1"}}));
    // The auditor role gets the user administration authority (the user window and the rights menu).
    YVQAppMainWin *win = window(kRoles, QStringLiteral("AUTH_RoleInfo"));
    QVERIFY(waitForRows(list(win, "YVAuthRoleList"), 4));
    QVERIFY(selectRow(list(win, "YVAuthRoleList"), "R_AUDIT"));
    QVERIFY(waitForRows(list(win, "YVAuthRoleAuthList"), 0));
    QPointer<YVQAppWinBase> editor =
        openEditor(win, list(win, "YVAuthRoleAuthList"), "YVAuthRoleAuthUpdateList");
    QVERIFY(editor);
    QVERIFY(tick(editor, "AU003", true));
    save(editor);
    // An editor that is hidden and one that is already destroyed both count as closed; testing the
    // pointer first keeps isVisible() from being called on null.
    QTRY_VERIFY_WITH_TIMEOUT(!editor || !editor->isVisible(), YVTestWaitMs);
    QCOMPARE(m_env.rowsOf("auth_role_auth", "roleNo", "R_AUDIT").value(0).value("authNo").toString(),
             QStringLiteral("AU003"));
    QVERIFY(waitForRows(list(win, "YVAuthRoleAuthList"), 1));

    // jchen gets the auditor role in the user window's role editor.
    YVQAppMainWin *users = window(kUsers, QStringLiteral("AUTH_UserInfo"));
    chooseUser(users, "110", "E003");
    YVQDataListView *userRoles = list(users, "YVAuthUserRoleList");
    QVERIFY(waitForRows(userRoles, 1));
    editor = openEditor(users, userRoles, "YVAuthUserRoleUpdateList");
    QVERIFY(editor);
    QCOMPARE(editor->findChild<QLineEdit *>("owner")->text(), QStringLiteral("jchen"));
    QVERIFY(tick(editor, "R_AUDIT", true));
    save(editor);
    QTRY_VERIFY_WITH_TIMEOUT(!editor || !editor->isVisible(), YVTestWaitMs);
    // jchen held one role, and ticking R_AUDIT adds a second link: 1 + 1 = 2. The save must leave
    // the earlier link alone.
    QCOMPARE(m_env.rowsOf("auth_user_role", "userNo", "U003").size(), 2);
    QVERIFY(waitForRows(userRoles, 2));

    // At jchen's next log-in the user window offers its actions; without the grant it does not.
    auto actionsShown = [this]() {
        YVQAppMainWin *w = window(kUsers, QStringLiteral("AUTH_UserInfo"));
        if (!w ||
            !QTest::qWaitFor([w] { return w->rightsState() == YVQAppMainWin::RightsGranted; }, YVTestWaitMs))
            return -1;
        // Gives 1 for a visible action, 0 for a hidden one, and -1 above when the window or its
        // rights did not arrive in time. A plain bool would let a timeout pass for "hidden" in the
        // second check.
        return int(action(list(w, "YVAuthUserList"), "YVQSYSACTION_ADD")->isVisible());
    };
    QVERIFY(logInAs("C001-jchen", "Jchen-pass-1"));
    QCOMPARE(actionsShown(), 1);

    // Back to the administrator to change the role. The log-in closed the windows, so win and the
    // panes are fetched anew below.
    QVERIFY(logInAs("C001-admin", YVTestEnv::adminPassword()));
    win = window(kRoles, QStringLiteral("AUTH_RoleInfo"));
    QVERIFY(waitForRows(list(win, "YVAuthRoleList"), 4));
    QVERIFY(selectRow(list(win, "YVAuthRoleList"), "R_AUDIT"));
    QVERIFY(waitForRows(list(win, "YVAuthRoleAuthList"), 1));
    editor = openEditor(win, list(win, "YVAuthRoleAuthList"), "YVAuthRoleAuthUpdateList");
    QVERIFY(editor);
    QVERIFY(tick(editor, "AU003", false));
    save(editor);
    QTRY_VERIFY_WITH_TIMEOUT(!editor || !editor->isVisible(), YVTestWaitMs);
    QVERIFY(m_env.rowsOf("auth_role_auth", "roleNo", "R_AUDIT").isEmpty());

    QVERIFY(logInAs("C001-jchen", "Jchen-pass-1"));
    QCOMPARE(actionsShown(), 0);
    // The tests that follow expect the administrator's session.
    QVERIFY(logInAs("C001-admin", YVTestEnv::adminPassword()));
}

// The user starts with one department link, to 999, which has no node in the editor's tree.
// Ticking 300 and saving must send that one change only; a save that wrote just the ticked nodes
// would drop 999.
void TstAuthRoles::editorsKeepLinksTheyDoNotShow()
{
    YVQAppMainWin *users = window(kUsers, QStringLiteral("AUTH_UserInfo"));
    chooseUser(users, "200", "E004");
    YVQDataListView *depts = list(users, "YVAuthDeptDataAccessList");
    QVERIFY(waitForRows(depts, 1));
    QPointer<YVQAppWinBase> editor = openEditor(users, depts, "YVAuthDeptUpdateList");
    QVERIFY(editor);
    // Nothing ticked and nothing changed: nothing to save.
    save(editor);
    // Compared without waiting, since the message comes up during save() itself. The editor stays
    // open and is used again for the real change.
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("You didn't config a user resource, it is no needed to save."));
    QVERIFY(tick(editor, "300", true));
    save(editor);
    QTRY_VERIFY_WITH_TIMEOUT(!editor || !editor->isVisible(), YVTestWaitMs);
    // The grant under a node the tree does not show survives the save.
    const QList<QVariantMap> links = m_env.rowsOf("auth_user_dept", "userNo", "U004");
    QStringList granted;
    for (const QVariantMap &l : links)
        granted << l.value("stdNo").toString();
    // Sorted because the order of the records in the store is not part of what is tested.
    granted.sort();
    QCOMPARE(granted, (QStringList{"300", "999"}));
    QVERIFY(waitForRows(depts, 2));
    QVERIFY(rowOf(depts, "Finance Department") >= 0);
}

// One save carries two additions of which one must fail: R_AUDIT no longer exists, R_OFFICER does.
// The test expects the good one stored, the bad one reported, and the editor still open.
void TstAuthRoles::failedAddIsReportedAndEditorStays()
{
    YVQAppMainWin *users = window(kUsers, QStringLiteral("AUTH_UserInfo"));
    chooseUser(users, "200", "E004");
    QPointer<YVQAppWinBase> editor =
        openEditor(users, list(users, "YVAuthUserRoleList"), "YVAuthUserRoleUpdateList");
    QVERIFY(editor);
    // The auditor role goes away while the editor shows it.
    QVERIFY(send("YVAuthRoleList_DelRoleInfo", {{"roleNo", "R_AUDIT"}}));
    // The tick succeeds because the editor still holds the candidates it loaded before the
    // deletion. Were the role deleted before the editor opened, it would not be offered and tick()
    // would return false.
    QVERIFY(tick(editor, "R_AUDIT", true));
    QVERIFY(tick(editor, "R_OFFICER", true));
    save(editor);
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                              QStringLiteral("Some changes could not be saved."), YVTestWaitMs);
    QVERIFY(YVQDialogSeam::lastShown().detail.contains("does not exist"));
    // The editor is ready again after the failure, so the user can go on from there.
    QTRY_COMPARE_WITH_TIMEOUT(state(editor), 2, YVTestWaitMs);
    QVERIFY(editor->isVisible());
    QStringList held;
    for (const QVariantMap &l : m_env.rowsOf("auth_user_role", "userNo", "U004"))
        held << l.value("roleNo").toString();
    held.sort();
    // R_CREW was held before, R_OFFICER comes from this save, and R_AUDIT is absent. One refused
    // addition does not undo the other.
    QCOMPARE(held, (QStringList{"R_CREW", "R_OFFICER"}));
    // A failed save leaves the editor open, so the test removes it itself.
    delete editor.data();
}

bool TstAuthRoles::addThirteens()
{
    const auto fields = [](std::initializer_list<std::pair<const char *, QString>> pairs) {
        QVariantMap map;
        for (const auto &pair : pairs)
            map.insert(QLatin1String(pair.first), pair.second);
        return map;
    };
    // The paging test runs once per data row, but the records go in once only. The flag is set at
    // the end and only on success, so a failed call is not taken for a finished one.
    static bool added = false;
    if (added)
        return true;
    YVStandinServer *server = m_env.server();
    bool ok = true;
    for (int i = 1; i <= 13; ++i) {
        // Padded to two digits, 1 as "01" and 13 as "13", so that sorting the keys as text gives
        // the numeric order too.
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        // Twelve users are enough, because asilva is already in department 300: 12 + 1 = 13.
        if (i <= 12)
            ok = ok && server->insertRecord("auth_user", fields({{"userNo", "UP" + n},
                                                                 {"companyNo", "C001"},
                                                                 {"loginName", "rt" + n},
                                                                 {"empName", "Paged user " + n},
                                                                 {"stdNo", "300"},
                                                                 {"enabled", "1"},
                                                                 {"isAvailable", "1"},
                                                                 {"validDate", "2030-12-31"}}));
        // Each step is guarded by ok, so the first failed insert stops the later ones and the
        // result stays false.
        ok = ok && server->insertRecord("auth_role", fields({{"roleNo", "RP" + n},
                                                             {"roleName", "Paged role " + n},
                                                             {"roleNameEn", "Paged role " + n},
                                                             {"allRights", "0"},
                                                             {"companyNo", "C001"}}));
        ok = ok && server->insertRecord(
                       "auth_user_role",
                       fields({{"userRoleNo", "URP" + n}, {"userNo", "UP01"}, {"roleNo", "RP" + n}}));
        // The departments hang under 300 with numbers 3901 to 3913; the user's links below name
        // the same numbers.
        ok = ok && server->insertRecord("org_info", fields({{"stdNo", "39" + n},
                                                            {"stdCode", "39" + n},
                                                            {"stdName", "Paged department " + n},
                                                            {"stdParent", "300"},
                                                            {"stdType", "dept"},
                                                            {"stdLevel", "2"},
                                                            {"stdIndex", "3" + n},
                                                            {"companyNo", "C001"},
                                                            {"orgTypeCd", "100002"},
                                                            {"stdRootNo", "1"},
                                                            {"orgEntityNo", "39" + n}}));
        ok = ok && server->insertRecord(
                       "auth_user_dept",
                       fields({{"userDeptNo", "UDP" + n}, {"userNo", "UP01"}, {"stdNo", "39" + n}}));
        ok = ok && server->insertRecord("auth_authority", fields({{"authNo", "AP" + n},
                                                                  {"authName", "Paged authority " + n},
                                                                  {"authNameEn", "Paged authority " + n},
                                                                  {"companyNo", "C001"}}));
        ok = ok && server->insertRecord(
                       "auth_role_auth",
                       fields({{"roleAuthNo", "RAP" + n}, {"roleNo", "RP01"}, {"authNo", "AP" + n}}));
    }
    added = ok;
    return ok;
}

void TstAuthRoles::pagesJoinedAreTheWholeList_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QString>("prefix");   // of the keys listed
    QTest::addColumn<QStringList>("more"); // keys listed besides the thirteen (or twelve)
    // The user list is keyed by the full login name, so the prefix holds the company: "C001-rt"
    // with 01 gives C001-rt01. asilva is the one row not made by addThirteens().
    QTest::newRow("a department's users") << kUsers << "YVAuthUserList"
                                          << "C001-rt" << QStringList{"C001-asilva"};
    QTest::newRow("a user's roles") << kUsers << "YVAuthUserRoleList"
                                    << "RP" << QStringList();
    QTest::newRow("a user's departments") << kUsers << "YVAuthDeptDataAccessList"
                                          << "39" << QStringList();
    QTest::newRow("a role's authorities") << kRoles << "YVAuthRoleAuthList"
                                          << "AP" << QStringList();
}

// Thirteen rows, a page of ten: the pages as the paging bar brings them (with the sort it adds by
// the record's key from the second page on) hold every row once, in the order "All Display" shows
// the whole list.
void TstAuthRoles::pagesJoinedAreTheWholeList()
{
    QFETCH(QString, window);
    QFETCH(QString, pane);
    QFETCH(QString, prefix);
    QFETCH(QStringList, more);
    QVERIFY(addThirteens());
    // Each data row starts from a newly opened window, so no page, sort or selection of the row
    // before carries over.
    QVERIFY(m_env.closeWindows({kRoles, kUsers}));
    // The fetched column named window hides the method of that name, hence this->.
    YVQAppMainWin *win = window == kUsers ? this->window(kUsers, QStringLiteral("AUTH_UserInfo"))
                                          : this->window(kRoles, QStringLiteral("AUTH_RoleInfo"));
    QVERIFY(win);
    if (window == kUsers) {
        QWidget *tree = find(win, "AuthTestOrgTree");
        QVERIFY(tree);
        QVERIFY(announce(
            tree, {{"stdNo", "300"}, {"includeFlag", "0"}, {"stdName", QString()}, {"stdRootNo", "1"}}));
        if (pane != QLatin1String("YVAuthUserList"))
            QVERIFY(waitForKey(find<YVQRecordListPane>(win, "YVAuthUserList"), "C001-rt01"));
    } else {
        // The roles are more than a page too.
        auto *roles = find<YVQRecordListPane>(win, "YVAuthRoleList");
        // RP01 may lie beyond the first page of roles, so the whole list is shown before it is
        // selected. Its authorities then fill the pane under test.
        const QStringList all = allDisplayed(roles);
        QVERIFY2(all.contains("RP01"), qPrintable(all.join(",")));
        QVERIFY(selectKey(roles, "RP01"));
    }
    auto *list = find<YVQRecordListPane>(win, qPrintable(pane));
    QVERIFY(list);
    QStringList expected = more;
    // For users this gives rt01 to rt12 plus asilva from "more", for the other panes 01 to 13;
    // both make thirteen keys.
    for (int i = 1; i <= (pane == QLatin1String("YVAuthUserList") ? 12 : 13); ++i)
        expected << prefix + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    expected.sort();
    // The page count is text. Thirteen rows at ten a page give "2"; waiting for it makes sure the
    // pane has loaded the right record before paging starts.
    QVERIFY(QTest::qWaitFor([&] { return list->pageCount() == QLatin1String("2"); }, YVTestWaitMs));

    const QList<QStringList> pages = pageThrough(list);
    QCOMPARE(pages.size(), 2);
    // Ten rows here leave three for the second page, which the comparison with the thirteen
    // expected keys confirms.
    QCOMPARE(pages.first().size(), 10);
    const QStringList joined = pages.first() + pages.last();
    QStringList each = joined;
    each.sort();
    // Comparing the sorted keys catches a row that appears on both pages as well as one that
    // appears on neither; a count alone would miss one of each.
    QCOMPARE(each, expected);
    // Uses the unsorted keys, so the order across the page break has to match the whole list too.
    QCOMPARE(allDisplayed(list), joined);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstAuthRoles)
#include "tst_authroles.moc"
