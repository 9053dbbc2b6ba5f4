// "User Management" as an administrator meets it: the department tree (lent by a test-only lender
// under the spare-parts plug-in's key and commands), the user list, detail and login history, the
// user dialog with its employee picker, lock and unlock, password reset, and the rights of the
// window's actions; every change checked in the stand-in's store and at the next log-in.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQAppWinBase.h"
#include "YVQReply.h"
#include "YVQWorkbench.h"

#include "YVQAction.h"
#include "YVQDataListView.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"
#include "YVQTableView.h"

#include "YVStandinServer.h"

#include "YVTestPath.h"
#include "YVTestStoreRows.h"
#include <QAbstractItemView>
#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QScopeGuard>
#include <QToolButton>
#include <QUrlQuery>
#include <QtTest>

using namespace YVTestPanes;

namespace {

// The key by which the window is found, closed and reused throughout the tests.
const QString kTitle = QStringLiteral("User Management");

// Guards g_log, since Qt may call the message handler from whichever thread logs.
QMutex g_logLock;
QStringList g_log;
QtMessageHandler g_previous = nullptr;

// Message handler that keeps a copy of each message for resetPasswordNeverShown() and passes it
// on. The inner block releases the mutex before the previous handler runs, so that handler is not
// called with the lock held.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&g_logLock);
        g_log.append(message);
    }
    // Null until initTestCase() has stored the handler it replaced.
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

// The window stays open from test to test, and the store keeps what they change, so the declared
// order counts. opensOnceWithBorrowedTree() needs a window where no department was chosen yet, and
// detailAndHistoryFollowSelection() needs tberg locked, which lockUnlockAndLogin() ends. choose()
// drives the list through the tree, user() reads the store behind it, and canLogIn() tests the
// result from outside.
class TstAuthUser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void opensOnceWithBorrowedTree();
    void listsDepartmentUsers_data();
    void listsDepartmentUsers();
    void detailAndHistoryFollowSelection();
    void addEditDelete();
    void lockUnlockAndLogin();
    void serverRefusesTheLockTheUserHas_data();
    void serverRefusesTheLockTheUserHas();
    void employeePickerNamesEachDepartment();
    void employeePickerListsEveryEmployee();
    void rowCommandsRefuseOnceTheListEmpties_data();
    void rowCommandsRefuseOnceTheListEmpties();
    void resetPasswordNeverShown();
    void rightsShowOrHideActions();

private:
    YVQAppMainWin *window();
    void choose(const QString &deptNo, const QString &withChildren);
    YVQDataListView *users();
    QStringList shownNames();
    // The locked mark the list holds for the employee's user ("" when not listed).
    QString listedLock(const QString &empNo);
    QVariantMap user(const QString &name) const;
    // A log-in of its own, beside the workbench's session: true when the stand-in lets the user in.
    bool canLogIn(const QString &loginName, const QString &password);

    YVTestEnv m_env{yvTestPath(YV_AUTH_PLUGIN), QStringLiteral("Yorvan.TivApp.Auth")};
};

void TstAuthUser::initTestCase()
{
    m_env.addPlugin(yvTestPath(YV_AUTH_LENDER));
    m_env.addModuleDir(yvTestPath(YV_AUTH_TEST_MODULES));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    // What the login window keeps of the user; the windows show login names without it.
    YVQWorkbench::instance()->setAppSession(QStringLiteral("COMPANY_NO"), QStringLiteral("C001"));
    // Installed after the log-in. The handler it replaces is kept both for passing messages on and
    // for putting back at the end.
    g_previous = qInstallMessageHandler(collect);
}

void TstAuthUser::cleanupTestCase()
{
    // The old handler goes back first, so messages from closing the windows and stopping the
    // server no longer reach collect().
    qInstallMessageHandler(g_previous);
    m_env.closeWindows({kTitle});
    m_env.stop();
}

void TstAuthUser::init()
{
    // Clears queued answers and the count of dialogs shown, since several tests compare
    // shownCount() with an exact number.
    YVQDialogSeam::reset();
}

// Removes dialogs a test left open, whether on purpose or because a check failed. Tests find a new
// picker as the last child window and compare child counts, so leftovers would mislead them. The
// main window itself stays.
void TstAuthUser::cleanup()
{
    if (YVQAppMainWin *win = qobject_cast<YVQAppMainWin *>(m_env.window(kTitle))) {
        for (YVQAppWinBase *child : win->childWins())
            delete child;
    }
}

// Opens the window on first use and returns the same one afterwards; null when none came up or it
// has another type.
YVQAppMainWin *TstAuthUser::window()
{
    if (!m_env.window(kTitle))
        m_env.open(QStringLiteral("AUTH_UserInfo"));
    return qobject_cast<YVQAppMainWin *>(m_env.window(kTitle));
}

// Announces a node as the tree does when the user clicks it. withChildren is "1" to include the
// users of sub-departments and "0" for the department alone; an empty deptNo stands for a node
// that is no department. It does not wait for the answer, so callers wait for the rows they
// expect.
void TstAuthUser::choose(const QString &deptNo, const QString &withChildren)
{
    QWidget *tree = find(window(), "AuthTestOrgTree");
    QVERIFY(tree);
    QVERIFY(announce(
        tree,
        {{"stdNo", deptNo}, {"includeFlag", withChildren}, {"stdName", QString()}, {"stdRootNo", "1"}}));
}

YVQDataListView *TstAuthUser::users()
{
    return find<YVQDataListView>(window(), "YVAuthUserList");
}

// Column 2 shows the login name without its company. The names are sorted, so expected lists must
// be written in sorted order. Before the first load rows() is -1, the loop does not run and the
// result is empty.
QStringList TstAuthUser::shownNames()
{
    QStringList names;
    for (int row = 0; row < rows(users()); ++row)
        names.append(cell(users(), row, 2));
    names.sort();
    return names;
}

// Reads the lock from the values stored with the row, not from a displayed cell. The list's
// isLocked is the reverse of the store's enabled: a user with enabled "1" is listed with isLocked
// "0".
QString TstAuthUser::listedLock(const QString &empNo)
{
    QAbstractItemModel *model = users()->getTableView()->model();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QVariantMap values = model->index(row, 0).data(Qt::UserRole + 1).toMap();
        if (values.value("empNo") == empNo)
            return values.value("isLocked").toString();
    }
    return QString();
}

// The store keeps login names without the company, so callers pass "jchen" and not "C001-jchen";
// the company is matched separately. An empty map means there is no such user, which the tests use
// to prove a deletion or a refused add.
QVariantMap TstAuthUser::user(const QString &name) const
{
    for (const QVariantMap &u : m_env.server()->records(QStringLiteral("auth_user"))) {
        if (u.value("companyNo") == QLatin1String("C001") && u.value("loginName") == name)
            return u;
    }
    return {};
}

bool TstAuthUser::canLogIn(const QString &loginName, const QString &password)
{
    // A manager of its own has its own cookies, so this log-in neither uses nor replaces the
    // workbench's session.
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(m_env.server()->baseUrl() + QStringLiteral("/auth/YVTIVlogin_Login")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setRawHeader(QByteArrayLiteral("X-Yorvan-Client"), QByteArrayLiteral("1"));
    QUrlQuery form;
    // Encoded before it goes into the query, because QUrlQuery leaves a plus sign as it is and a
    // form would read that as a blank. "Secret pass1 " travels as Secret%20pass1%20, so the
    // trailing blank that addEditDelete() tests survives.
    form.addQueryItem(QStringLiteral("j_username"), QString::fromLatin1(QUrl::toPercentEncoding(loginName)));
    form.addQueryItem(QStringLiteral("j_password"), QString::fromLatin1(QUrl::toPercentEncoding(password)));
    QNetworkReply *reply = manager.post(request, form.query(QUrl::FullyEncoded).toUtf8());
    // Created after the post without missing the signal, since finished is emitted from the event
    // loop, which first runs in wait(). The wait also keeps this thread's events going.
    QSignalSpy done(reply, &QNetworkReply::finished);
    // No answer in time counts as not logged in. The reply is a child of the manager and is
    // destroyed with it.
    if (!done.wait(YVTestWaitMs))
        return false;
    const QJsonObject body = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    // The verdict is in the body, under rtn.status. A body that is not JSON gives an empty object
    // and so false.
    return body.value("rtn").toObject().value("status").toString() == QLatin1String("success");
}

// Opens the function twice and expects the same window both times. It also checks the state before
// a department is chosen, which exists only while no earlier test has used the tree.
void TstAuthUser::opensOnceWithBorrowedTree()
{
    YVQAppMainWin *win = window();
    QVERIFY(win);
    m_env.open(QStringLiteral("AUTH_UserInfo"));
    QCOMPARE(m_env.window(kTitle), win);
    QWidget *tree = find(win, "AuthTestOrgTree");
    QVERIFY(tree);
    // The tree comes from the lender plug-in; its "arg" property shows that this window's own
    // caption for the check box reached it.
    QCOMPARE(tree->property("arg").toMap().value("checkBoxShow").toString(),
             QStringLiteral("Include Child Department User"));
    // Nothing is listed, and nothing can be done, before a department is chosen.
    QCOMPARE(rows(users()), -1);
    // The -1 above means that no list has been loaded, unlike 0 for a loaded list without rows;
    // the tool bar stays off until the first load.
    QVERIFY(!users()->getToolbar()->isEnabled());
}

void TstAuthUser::listsDepartmentUsers_data()
{
    QTest::addColumn<QString>("deptNo");
    QTest::addColumn<QString>("withChildren");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("department alone") << "200" << "0" << QStringList{"mlee", "tberg"};
    // Department 110 lies below 100. Without children only admin is listed, with them jchen and
    // officer from 110 join.
    QTest::newRow("without its sub-department") << "100" << "0" << QStringList{"admin"};
    QTest::newRow("with its sub-department") << "100" << "1" << QStringList{"admin", "jchen", "officer"};
    // Node 1 is the company itself, so with children it yields all six users; other tests use it
    // to bring everyone into the list.
    QTest::newRow("the company") << "1" << "1"
                                 << QStringList{"admin", "asilva", "jchen", "mlee", "officer", "tberg"};
    QTest::newRow("a department of no user") << "500" << "1" << QStringList{};
}

void TstAuthUser::listsDepartmentUsers()
{
    QFETCH(QString, deptNo);
    QFETCH(QString, withChildren);
    QFETCH(QStringList, names);
    choose(deptNo, withChildren);
    // Retries until the answer has arrived, because the rows of the department chosen before may
    // still be there.
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(), names, YVTestWaitMs);
    // The display drops the company prefix; the row's key keeps the full login name.
    for (int row = 0; row < rows(users()); ++row) {
        const QModelIndex index = users()->getTableView()->model()->index(row, 0);
        // Checks each row against its own key: a cell showing "mlee" must belong to "C001-mlee".
        // Commands need the full name, the user sees the short one.
        QCOMPARE(index.data(Qt::UserRole + 1).toMap().value("loginName").toString(),
                 QStringLiteral("C001-") + cell(users(), row, 2));
    }
    QVERIFY(users()->getToolbar()->isEnabled());
}

// The detail and the login history load from the selected row of the user list. The test moves
// between two users and then to an empty department, checking each time that both panes changed
// with it.
void TstAuthUser::detailAndHistoryFollowSelection()
{
    QWidget *detail = find(window(), "YVAuthUserDetail");
    YVQDataListView *history = find<YVQDataListView>(window(), "YVAuthLoginHisList");
    QVERIFY(detail && history);
    choose("1", "1");
    QTRY_COMPARE_WITH_TIMEOUT(rows(users()), 6, YVTestWaitMs);

    QVERIFY(selectRow(users(), "E003"));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, "empName"), QStringLiteral("Jian Chen"), YVTestWaitMs);
    QCOMPARE(value(detail, "loginName"), QStringLiteral("jchen"));
    QCOMPARE(value(detail, "validDate"), QStringLiteral("2030-12-31"));
    // The detail shows the lock as its own field, "0" for jchen and "1" for tberg further down.
    QCOMPARE(value(detail, "isLocked"), QStringLiteral("0"));
    QCOMPARE(detail->findChild<QCheckBox *>("isLocked")->text(), QStringLiteral("IsLocked"));
    QCOMPARE(value(detail, "password"), QStringLiteral("<none>"));
    QVERIFY(waitForRows(history, 3));
    // Each history row must belong to the selected user, so entries of the other five may not slip
    // in.
    for (int row = 0; row < 3; ++row)
        QCOMPARE(cell(history, row, 0), QStringLiteral("jchen"));
    QCOMPARE(cell(history, 0, 1), QStringLiteral("2026-11-06 08:03:27"));

    // A locked user with a shorter history: the drop from three rows to one shows that the pane
    // was loaded anew and not added to.
    QVERIFY(selectRow(users(), "E005"));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, "loginName"), QStringLiteral("tberg"), YVTestWaitMs);
    QCOMPARE(value(detail, "isLocked"), QStringLiteral("1"));
    QVERIFY(waitForRows(history, 1));

    // A department without users empties the list, and the panes below follow.
    choose("500", "0");
    QVERIFY(waitForRows(users(), 0));
    // The detail reacts after the list, so its emptying is waited for separately.
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, "loginName"), QString(), YVTestWaitMs);
    QVERIFY(waitForRows(history, 0));
    // Once it has loaded, the history keeps Refresh and Print when the user list empties.
    QVERIFY(history->getToolbar()->isEnabled());
    QVERIFY(action(history, "YVQSYSACTION_REFRESH")->isEnabled());
    QVERIFY(action(history, "YVQSYSACTION_PRINT")->isEnabled());
    // Emptying the panes is normal use and must not bring up a warning.
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

// Takes one user from the add dialog through editing to deletion, with a refused duplicate in
// between. The user is removed at the end, so the later tests find the same six users as before.
void TstAuthUser::addEditDelete()
{
    YVQAppMainWin *win = window();
    choose("300", "0");
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(), QStringList{"asilva"}, YVTestWaitMs);

    // Opened and closed untouched, a new user asks nothing.
    QPointer<YVQAppWinBase> dialog = openDialog(win, users(), "YVQSYSACTION_ADD", "YVAuthUserAdd");
    QVERIFY(dialog);
    // Once the answers that fill it are in (no request left, the cursor back to an arrow).
    QTRY_COMPARE_WITH_TIMEOUT(dialog->cursor().shape(), Qt::ArrowCursor, YVTestWaitMs);
    // The dialog has been filled by its own requests by now. Those values must not count as the
    // user's input, or closing would ask about unsaved changes.
    dialog->close();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::shownCount(), 0);

    dialog = openDialog(win, users(), "YVQSYSACTION_ADD", "YVAuthUserAdd");
    QVERIFY(dialog);
    // No password field of an edit exists here: an add has the password and its confirmation.
    QVERIFY(dialog->findChild<QWidget *>("password") && dialog->findChild<QWidget *>("passwordAgain"));

    // The employee comes from the picker, which lists the chosen department's employees.
    QToolButton *pick = dialog->findChild<QToolButton *>("pickEmployee");
    QVERIFY(pick && pick->isEnabled());
    // The picker opens as a child of the main window, not of the dialog, so it is found by
    // counting and then taking the last child.
    const int before = win->childWins().size();
    pick->click();
    QCOMPARE(win->childWins().size(), before + 1);
    QPointer<YVQAppWinBase> picker = win->childWins().last();
    // The class is tested by name, as the plug-in's header is not included here.
    QVERIFY(picker->inherits("YVAuthSelectEmployeeWin"));
    QTableView *table = picker->findChild<QTableView *>();
    // Department 300 has two employees. The model check comes first because the table has none
    // until the answer is in.
    QTRY_VERIFY_WITH_TIMEOUT(table->model() && table->model()->rowCount() == 2, YVTestWaitMs);
    int liWei = -1;
    for (int row = 0; row < 2; ++row) {
        // Looked up by name in column 1, so the test does not depend on the order of the
        // employees.
        if (table->model()->index(row, 1).data().toString() == QLatin1String("Li Wei"))
            liWei = row;
    }
    QVERIFY(liWei >= 0);
    table->setCurrentIndex(table->model()->index(liWei, 0));
    // Stands for the user's double-click, which accepts the current row. The row is made current
    // first, as a real click would do.
    emit table->doubleClicked(table->currentIndex());
    QTRY_VERIFY_WITH_TIMEOUT(!picker || !picker->isVisible(), YVTestWaitMs);
    QCOMPARE(value(dialog, "empNo"), QStringLiteral("E008"));

    // Passwords are compared and sent as typed: a trailing blank counts.
    fill(dialog, "loginName", "xC001-lwei");
    fill(dialog, "password", "Secret pass1 ");
    // Differs from the password by the trailing blank only. If either field were trimmed, the two
    // would match and the save would go through.
    fill(dialog, "passwordAgain", "Secret pass1");
    save(dialog);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please input same password"));
    // The mismatch is caught before anything is stored.
    QVERIFY(user("xC001-lwei").isEmpty());
    fill(dialog, "passwordAgain", "Secret pass1 ");
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown("A user has been added successfully."), YVTestWaitMs);
    // The prefix is added because the name does not begin with it (it only contains it).
    const QVariantMap added = user("xC001-lwei");
    QCOMPARE(added.value("empNo").toString(), QStringLiteral("E008"));
    QCOMPARE(added.value("empName").toString(), QStringLiteral("Li Wei"));
    // The user lands in the department chosen in the tree, which the test did not type into the
    // dialog.
    QCOMPARE(added.value("stdNo").toString(), QStringLiteral("300"));
    QCOMPARE(added.value("enabled").toString(), QStringLiteral("1"));
    // Only the hash is kept, marked by the name of its method; the typed password is not what the
    // store holds.
    QVERIFY(added.value("passwordHash").toString().startsWith("pbkdf2"));
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(), (QStringList{"asilva", "xC001-lwei"}), YVTestWaitMs);
    // The new user becomes the current row after the reload, and the edit below opens on that row.
    QTRY_COMPARE_WITH_TIMEOUT(cell(users(), users()->getTableView()->currentIndex().row(), 2),
                              QStringLiteral("xC001-lwei"), YVTestWaitMs);
    QVERIFY(canLogIn("C001-xC001-lwei", "Secret pass1 "));
    // The same password without its blank must fail; together with the line before, this proves
    // that the blank was stored as part of the password.
    QVERIFY(!canLogIn("C001-xC001-lwei", "Secret pass1"));

    // Edit: no password at all; the valid date and the remark change.
    dialog = openDialog(win, users(), "YVQSYSACTION_EDIT", "YVAuthUserAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // The edit form has no password field at all; a password is changed through the reset dialog
    // instead.
    QVERIFY(!dialog->findChild<QWidget *>("password"));
    QCOMPARE(value(dialog, "loginName"), QStringLiteral("xC001-lwei"));
    QCOMPARE(value(dialog, "empNo"), QStringLiteral("E008"));
    fill(dialog, "memo", "Edited by the test");
    fill(dialog, "validDate", "2027-01-31");
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(user("xC001-lwei").value("memo").toString(), QStringLiteral("Edited by the test"));
    QCOMPARE(user("xC001-lwei").value("validDate").toString(), QStringLiteral("2027-01-31"));

    // A name already taken is refused by the server; the dialog stays with its input.
    dialog = openDialog(win, users(), "YVQSYSACTION_ADD", "YVAuthUserAdd");
    // Hands the employee to the dialog through the method that takes the picker's choice, which
    // saves opening the picker again. The call goes by name because the class is not known here.
    QMetaObject::invokeMethod(dialog, "getEmployee", Q_ARG(QString, "E008"), Q_ARG(QString, "Li Wei"));
    // Starts with the prefix, so no second one is added and the name is asilva's, already taken.
    fill(dialog, "loginName", "C001-asilva");
    fill(dialog, "password", "Another pass1");
    fill(dialog, "passwordAgain", "Another pass1");
    save(dialog);
    // Back in the ready state after the refusal, so the user can correct the name and save again.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QVERIFY(dialog->isVisible());
    QCOMPARE(value(dialog, "loginName"), QStringLiteral("C001-asilva"));
    // The refused dialog stays open, so it is deleted here before the list is used again.
    delete dialog.data();

    // Delete, after the question.
    QVERIFY(selectRow(users(), "E008"));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(users(), "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(user("xC001-lwei").isEmpty(), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(), QStringList{"asilva"}, YVTestWaitMs);
    // The right password no longer helps once the user is gone.
    QVERIFY(!canLogIn("C001-xC001-lwei", "Secret pass1 "));
}

// Checks the lock on three levels: the warnings for a state the user already has, the stored flag
// with the list's mark, and the log-in itself. tberg starts locked and ends unlocked.
void TstAuthUser::lockUnlockAndLogin()
{
    choose("200", "0");
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(), (QStringList{"mlee", "tberg"}), YVTestWaitMs);
    // Unlocking an unlocked user only warns.
    QVERIFY(selectRow(users(), "E004"));
    action(users(), "ENABLED")->trigger();
    // Compared at once, since the warning appears while the action runs and no answer is awaited.
    // No Yes is queued because no question is expected.
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("This user is not be locked."));

    // tberg is locked: unlocked, then locked again, each after the question.
    QVERIFY(selectRow(users(), "E005"));
    action(users(), "DISABLED")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("This user has been locked."));
    // Queued only now: the warning for the lock above must not use up the answer meant for the
    // question.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(users(), "ENABLED")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(user("tberg").value("enabled").toString(), QStringLiteral("1"), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown("A user has been started successfully."), YVTestWaitMs);
    // The store changes first and the list reloads afterwards. Waiting for the mark makes the next
    // command start from a row that shows the new state.
    QTRY_COMPARE_WITH_TIMEOUT(listedLock("E005"), QStringLiteral("0"), YVTestWaitMs);

    // With a known password, the lock is what the next log-in meets.
    QVERIFY(selectRow(users(), "E005"));
    QPointer<YVQAppWinBase> reset = openDialog(window(), users(), "RESETPWD", "YVAuthUserResetPsw");
    QVERIFY(reset);
    fill(reset, "password", "Tberg-pass-1");
    fill(reset, "passwordAgain", "Tberg-pass-1");
    save(reset);
    QTRY_VERIFY_WITH_TIMEOUT(!reset || !reset->isVisible(), YVTestWaitMs);
    // Proves the password works while the user is unlocked; only then does the failed log-in after
    // the lock show the lock at work and not a wrong password.
    QVERIFY(canLogIn("C001-tberg", "Tberg-pass-1"));
    QVERIFY(selectRow(users(), "E005"));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(users(), "DISABLED")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(user("tberg").value("enabled").toString(), QStringLiteral("0"), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(listedLock("E005"), QStringLiteral("1"), YVTestWaitMs);
    QVERIFY(!canLogIn("C001-tberg", "Tberg-pass-1"));
    QVERIFY(selectRow(users(), "E005"));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(users(), "ENABLED")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(user("tberg").value("enabled").toString(), QStringLiteral("1"), YVTestWaitMs);
    QVERIFY(canLogIn("C001-tberg", "Tberg-pass-1"));

    // The administrator cannot lock the account the window runs under.
    choose("100", "0");
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(), QStringList{"admin"}, YVTestWaitMs);
    QVERIFY(selectRow(users(), "E001"));
    // Sets the count of dialogs to zero, so that the 2 below means the question and then the
    // refusal.
    YVQDialogSeam::reset();
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(users(), "DISABLED")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), 2, YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("You cannot lock your own account."));
    // The Yes did not reach the store: the account is still enabled.
    QCOMPARE(user("admin").value("enabled").toString(), QStringLiteral("1"));
}

// Each row pairs a service with the state in which it has nothing to do: unlocking while enabled
// is "1", locking while it is "0". The refusals carry the same words as the list's own warnings.
void TstAuthUser::serverRefusesTheLockTheUserHas_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("enabled"); // the user's state the request is refused in
    QTest::addColumn<QString>("refusal");
    QTest::newRow("unlock an unlocked user") << "YVAuthUserList_Enabled"
                                             << "1"
                                             << "This user is not be locked.";
    QTest::newRow("lock a locked user") << "YVAuthUserList_Disabled"
                                        << "0"
                                        << "This user has been locked.";
}

// The server holds the rule the list's commands declare: a request sent past the client (another
// client's list, shown before the user changed) changes nothing and says why.
void TstAuthUser::serverRefusesTheLockTheUserHas()
{
    QFETCH(QString, service);
    QFETCH(QString, enabled);
    QFETCH(QString, refusal);
    const QString login = QStringLiteral("mlee");
    const QMap<QString, QString> params{{"loginName", "C001-" + login}};
    // Runs when the test leaves, also through a failed check. mlee is unlocked again if still
    // locked, because later tests expect this user as before.
    const auto unlocked = qScopeGuard([&] {
        if (user(login).value("enabled").toString() == QLatin1String("0"))
            ask(window(), "test_unlock", "auth", "YVAuthUserList_Enabled", params);
    });
    // Brings the user into the wanted state with the opposite service. For "lock a locked user"
    // mlee starts with enabled "1", so one lock goes out first and sets it to "0"; the request
    // under test is then the second lock.
    if (user(login).value("enabled").toString() != enabled) {
        const QString other =
            enabled == QLatin1String("1") ? "YVAuthUserList_Enabled" : "YVAuthUserList_Disabled";
        // An empty error code means that the preparing request succeeded.
        QCOMPARE(answerCode(window(), "auth", other, params), QString());
    }
    QCOMPARE(user(login).value("enabled").toString(), enabled);
    // The whole record is kept, not just enabled, so the comparison at the end would show a change
    // to any other field as well.
    const QVariantMap before = user(login);
    const Answer answer = ask(window(), "test_again", "auth", service, params);
    QCOMPARE(answer.status, int(YVQReplyFailed));
    QCOMPARE(answer.errorCode, QStringLiteral("tiv-standin-record-wrongStatus"));
    QCOMPARE(answer.message, refusal);
    QCOMPARE(user(login), before);
}

// Every employee of the picker names his department, whether or not his record stores its name
// (one filed by the crew window stores only the department's number).
void TstAuthUser::employeePickerNamesEachDepartment()
{
    YVQAppMainWin *win = window();
    // A ship's department: the crew window's employees, whose records store only its number.
    choose("511", "0");
    // The department has employees but no users, so the user list loads with no rows; the add
    // dialog opens from it all the same.
    QVERIFY(waitForRows(users(), 0));
    QPointer<YVQAppWinBase> dialog = openDialog(win, users(), "YVQSYSACTION_ADD", "YVAuthUserAdd");
    QVERIFY(dialog);
    QToolButton *pick = dialog->findChild<QToolButton *>("pickEmployee");
    QVERIFY(pick);
    pick->click();
    QPointer<YVQAppWinBase> picker = win->childWins().last();
    QVERIFY(picker->inherits("YVAuthSelectEmployeeWin"));
    QTableView *table = picker->findChild<QTableView *>();
    // Two employees are expected here, which holds because employeePickerListsEveryEmployee()
    // takes its extra rows out again.
    QTRY_VERIFY_WITH_TIMEOUT(table->model() && table->model()->rowCount() == 2, YVTestWaitMs);
    for (int row = 0; row < 2; ++row) {
        const QString code = table->model()->index(row, 0).data().toString();
        QVERIFY2(code == QLatin1String("EMP101") || code == QLatin1String("EMP102"), qPrintable(code));
        // Column 2 is the department's name, which has to come from its number for these
        // employees.
        QCOMPARE(table->model()->index(row, 2).data().toString(), QStringLiteral("Deck Department"));
    }
    // Confirms the premise: E101's record holds no name. Without this check, a store that did hold
    // it would let the test pass without any lookup.
    QVERIFY(m_env.server()->record("psn_employee", "E101").value("deptName").toString().isEmpty());
    picker->close();
    dialog->close();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
}

// A department of more employees than a page of ten: the picker lists every one of them, and one
// past the tenth is handed back to the dialog.
void TstAuthUser::employeePickerListsEveryEmployee()
{
    QStringList added;
    // Makes the keys E1Z01 to E1Z12, which set the copies apart from the two real employees.
    for (int i = 1; i <= 12; ++i)
        added << QStringLiteral("E1Z%1").arg(i, 2, 10, QLatin1Char('0'));
    // Copies E101 under the new keys directly in the store, so the copies belong to department 511
    // like the original.
    QVERIFY(yvTestCopyRow(m_env.storePath(), "psn_employee", "empNo",
                          m_env.server()->record("psn_employee", "E101"), added));
    // Takes the copies out however the test ends. The guard refers to added, which is declared
    // before it and so outlives it.
    const auto removeAdded =
        qScopeGuard([this, &added] { yvTestDeleteRows(m_env.storePath(), "psn_employee", "empNo", added); });
    YVQAppMainWin *win = window();
    choose("511", "0");
    QVERIFY(waitForRows(users(), 0));
    QPointer<YVQAppWinBase> dialog = openDialog(win, users(), "YVQSYSACTION_ADD", "YVAuthUserAdd");
    QVERIFY(dialog);
    dialog->findChild<QToolButton *>("pickEmployee")->click();
    QPointer<YVQAppWinBase> picker = win->childWins().last();
    QVERIFY(picker->inherits("YVAuthSelectEmployeeWin"));
    QTableView *table = picker->findChild<QTableView *>();
    // Two employees and twelve copies make 14, more than the ten of a page; a picker that asked
    // for one page only would stop at 10.
    QTRY_VERIFY_WITH_TIMEOUT(table->model() && table->model()->rowCount() == 14, YVTestWaitMs);
    QStringList listed;
    for (int row = 0; row < 14; ++row)
        listed << table->model()->index(row, 0).data(Qt::UserRole + 1).toMap().value("empNo").toString();
    // Looks for each added key, since a count of 14 could also come from a repeated row.
    for (const QString &empNo : std::as_const(added))
        QVERIFY2(listed.contains(empNo), qPrintable(empNo));
    // Row 13 is the fourteenth and last, well past the first ten.
    table->setCurrentIndex(table->model()->index(13, 0));
    // Read before the double-click, because the picker closes on it.
    const QString last = listed.at(13);
    emit table->doubleClicked(table->currentIndex());
    QTRY_VERIFY_WITH_TIMEOUT(!picker || !picker->isVisible(), YVTestWaitMs);
    // The dialog is left open here and removed by cleanup().
    QCOMPARE(value(dialog, "empNo"), last);
}

// The same commands are tried after two different users, whose names stay in the detail pane when
// the list empties.
void TstAuthUser::rowCommandsRefuseOnceTheListEmpties_data()
{
    QTest::addColumn<QString>("empNo");
    QTest::addColumn<QString>("login");
    QTest::newRow("an unlocked user") << "E004"
                                      << "mlee";
    QTest::newRow("a locked user") << "E005"
                                   << "tberg";
}

// A tree node that is no department empties the list while the panes below keep its last user:
// the list's commands then have no user to act on, whatever that user's state.
void TstAuthUser::rowCommandsRefuseOnceTheListEmpties()
{
    QFETCH(QString, empNo);
    QFETCH(QString, login);
    QWidget *detail = find(window(), "YVAuthUserDetail");
    QVERIFY(detail);
    choose("200", "0");
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(), (QStringList{"mlee", "tberg"}), YVTestWaitMs);
    QVERIFY(selectRow(users(), empNo));
    // The detail must show the user before the list is emptied; otherwise the check that it keeps
    // the user would prove nothing.
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, "loginName"), login, YVTestWaitMs);
    const QVariantMap before = user(login);

    // An empty number marks a node that is no department. Unlike the empty department in
    // detailAndHistoryFollowSelection(), this leaves the detail pane as it was.
    choose(QString(), "1");
    QVERIFY(waitForRows(users(), 0));
    QCOMPARE(value(detail, "loginName"), login);
    const struct
    {
        // Each action with the one warning it must give when no row is selected; RESETPWD shares
        // its text with the edit.
        const char *action, *warning;
    } commands[] = {{"ENABLED", "Please select a user to start."},
                    {"DISABLED", "Please select a user to stop."},
                    {"YVQSYSACTION_EDIT", "Please select a user to edit."},
                    {"YVQSYSACTION_DEL", "Please select a user to delete."},
                    {"RESETPWD", "Please select a user to edit."},
                    {"PSNDETAIL", "Please select a user."}};
    // Counted before the commands run, so that a dialog opened by one of them shows up as a
    // difference afterwards.
    const int children = window()->childWins().size();
    for (const auto &command : commands) {
        // Reset for each command, so the count of 1 below belongs to this command alone: the
        // warning, and no question after it.
        YVQDialogSeam::reset();
        // A question answered Yes would lock, unlock or delete the user still shown below.
        YVQDialogSeam::pushAnswer(QMessageBox::Yes);
        // The tool bar is still enabled, so the refusal has to come from the command itself.
        QVERIFY(users()->getToolbar()->isEnabled());
        action(users(), command.action)->trigger();
        QCOMPARE(YVQDialogSeam::shownCount(), 1);
        QCOMPARE(YVQDialogSeam::lastShown().text, QString::fromLatin1(command.warning));
    }
    // Three proofs that the commands did nothing: no new window here, no request on its way, and
    // an unchanged record at the end. The request check matters because a pending one could change
    // the record after the comparison.
    QCOMPARE(window()->childWins().size(), children);
    for (const char *request :
         {"YVAuthUserList_Enabled", "YVAuthUserList_Disabled", "YVAuthUserList_DelUserList"})
        QVERIFY2(!window()->isPending(QString::fromLatin1(request)), request);
    QCOMPARE(user(login), before);
}

// Changes jchen's password and then searches all that could carry it: the replies the window
// received and the messages logged meanwhile. Blank and too short passwords are tried first, so
// the refusals are searched as well.
void TstAuthUser::resetPasswordNeverShown()
{
    const QString secret = QStringLiteral("N3w secret!pw");
    QStringList replies;
    YVQAppMainWin *win = window();
    // Collects each reply with the request's name in front, as one text that can be searched. The
    // lambda writes to the local list, so the connection is cut before the list is read.
    const QMetaObject::Connection watch =
        connect(win, &YVQAppWinBase::requestEnd, this, [&replies](const QString &name, YVQReply *reply) {
            if (reply)
                replies.append(name + QLatin1Char(' ') +
                               QString::fromUtf8(QJsonDocument::fromVariant(reply->bodyData()).toJson()));
        });
    {
        // Drops what earlier tests logged, so the search covers this test's messages.
        QMutexLocker lock(&g_logLock);
        g_log.clear();
    }
    choose("110", "0");
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(), (QStringList{"jchen", "officer"}), YVTestWaitMs);
    QVERIFY(selectRow(users(), "E003"));
    QPointer<YVQAppWinBase> reset = openDialog(win, users(), "RESETPWD", "YVAuthUserResetPsw");
    QVERIFY(reset);
    // Blanks only are no password; nothing goes out.
    fill(reset, "password", "   ");
    fill(reset, "passwordAgain", "   ");
    save(reset);
    // Compared at once: the dialog turns the blanks down itself.
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please input a password"));
    // Too short: the server's refusal, and the dialog stays.
    fill(reset, "password", "short");
    fill(reset, "passwordAgain", "short");
    save(reset);
    // Waits, because this refusal comes with the server's answer.
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text, QStringLiteral("Failed to edit password."),
                              YVTestWaitMs);
    QVERIFY(reset->isVisible());
    // Taken after the refused attempts and before the good one, so the difference checked below
    // comes from the accepted password.
    const QString hashBefore = user("jchen").value("passwordHash").toString();
    fill(reset, "password", secret);
    fill(reset, "passwordAgain", secret);
    save(reset);
    QTRY_VERIFY_WITH_TIMEOUT(!reset || !reset->isVisible(), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown("Password edited successfully."), YVTestWaitMs);
    QVERIFY(user("jchen").value("passwordHash").toString() != hashBefore);
    QVERIFY(canLogIn("C001-jchen", secret));
    // The detail and the list read the user again: no password comes with it.
    choose("1", "1");
    QTRY_COMPARE_WITH_TIMEOUT(rows(users()), 6, YVTestWaitMs);
    QVERIFY(selectRow(users(), "E003"));
    // At least one reply that brings the user's data must be there; searching replies without one
    // would pass for no reason.
    QTRY_VERIFY_WITH_TIMEOUT(replies.filter("YVAuthUserDetail_GetUserInfo").size() >= 1, YVTestWaitMs);
    disconnect(watch);
    for (const QString &reply : replies) {
        QVERIFY2(!reply.contains(secret), qPrintable(reply));
        // The leading quote matches names in the JSON that begin with password, such as "password"
        // or "passwordHash", and leaves requests with Password in their name alone.
        QVERIFY2(!reply.contains("\"password"), qPrintable(reply));
        QVERIFY2(!reply.contains("pbkdf2"), qPrintable(reply));
    }
    QMutexLocker lock(&g_logLock);
    // An empty log would pass the search below without proving anything; this shows that the
    // handler did collect messages.
    QVERIFY(!g_log.isEmpty());
    for (const QString &line : std::as_const(g_log))
        QVERIFY2(!line.contains(secret), qPrintable(line));
}

// Logs in as a user with few rights and checks each action of the list, shown or hidden. The
// administrator's session is put back at the end.
void TstAuthUser::rightsShowOrHideActions()
{
    // The officer holds two actions of the window; the rest stay hidden.
    QVERIFY(m_env.closeWindows({kTitle}));
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    YVQAppMainWin *win = window();
    QVERIFY(win);
    // The rights arrive after the window opens. Checked earlier, the actions could still be in a
    // state that says nothing about the officer's rights.
    QTRY_COMPARE_WITH_TIMEOUT(int(win->rightsState()), int(YVQAppMainWin::RightsGranted), YVTestWaitMs);
    const QStringList shown{"YVQSYSACTION_REFRESH", "RESETPWD"};
    for (const char *name : {"ENABLED", "DISABLED", "RESETPWD", "PSNDETAIL", "YVQSYSACTION_ADD", "YVQSYSACTION_EDIT",
                             "YVQSYSACTION_DEL", "YVQSYSACTION_REFRESH", "YVQSYSACTION_PRINT"}) {
        YVQAction *a = action(users(), name);
        // A hidden action still exists; a missing one would be a wrong name in the list above, not
        // a missing right.
        QVERIFY2(a, name);
        QCOMPARE(a->isVisible(), shown.contains(QLatin1String(name)));
    }
    YVQDataListView *history = find<YVQDataListView>(win, "YVAuthLoginHisList");
    // The same action name is visible in the user list, so the right is tied to the pane and not
    // to the name alone.
    QVERIFY(!action(history, "YVQSYSACTION_REFRESH")->isVisible());
    // The server agrees: the officer may list, but not add.
    choose("100", "1");
    // Department 100 with children has three users: admin, jchen and officer.
    QTRY_COMPARE_WITH_TIMEOUT(rows(users()), 3, YVTestWaitMs);
    QVERIFY(m_env.closeWindows({kTitle}));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

// Provides main() with a QApplication for the widgets; the moc output follows because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(TstAuthUser)
#include "tst_authuser.moc"
