// "User Management" with the department tree the spare-parts plug-in lends: choosing a department
// (with or without the departments below it) lists its users; closing the window hands the tree
// back.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQWorkbench.h"

#include "YVQDataListView.h"
#include "YVQListToolBar.h"
#include "YVQRecordListPane.h"

#include <QCheckBox>
#include <QPointer>
#include <QTreeView>
#include <QtTest>
#include "YVTestPath.h"

using namespace YVTestPanes;

class TstAuthBorrow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void treeChoosesTheDepartment();
    void opensOnTheFirstDepartment();

private:
    YVTestEnv m_env{yvTestPath(YV_AUTH_PLUGIN), QStringLiteral("Yorvan.TivApp.Auth")};
};

void TstAuthBorrow::initTestCase()
{
    m_env.addPlugin(yvTestPath(YV_PRT_PLUGIN));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    YVQWorkbench::instance()->setAppSession(QStringLiteral("COMPANY_NO"), QStringLiteral("C001"));
}

void TstAuthBorrow::cleanupTestCase()
{
    m_env.stop();
}

void TstAuthBorrow::treeChoosesTheDepartment()
{
    m_env.open(QStringLiteral("AUTH_UserInfo"));
    QPointer<YVQAppMainWin> win = qobject_cast<YVQAppMainWin *>(m_env.window(QStringLiteral("User Management")));
    QVERIFY(win);
    QPointer<QWidget> tree = find(win, "YVPrtStdTree");
    QVERIFY(tree);
    QCheckBox *withChildren = tree->findChild<QCheckBox *>();
    QVERIFY(withChildren && !withChildren->isHidden());
    QCOMPARE(withChildren->text(), QStringLiteral("Include Child Department User"));
    YVQDataListView *users = find<YVQDataListView>(win, "YVAuthUserList");

    QVERIFY(clickTreeNode(tree, 200));
    QVERIFY(waitForRows(users, 2));
    QVERIFY(rowOf(users, "E004") >= 0 && rowOf(users, "E005") >= 0);
    // With the departments below it: the technical department and marine engineering.
    withChildren->setChecked(true);
    QVERIFY(clickTreeNode(tree, 100));
    QVERIFY(waitForRows(users, 3));
    withChildren->setChecked(false);
    QVERIFY(clickTreeNode(tree, 110));
    QVERIFY(waitForRows(users, 2));

    QVERIFY(m_env.closeWindows({QStringLiteral("User Management")}));
    QVERIFY(!tree);
}

// The company at the tree's root is no department: the window opens on the first department
// instead of an empty list with every command greyed. Choosing the root again leaves the last user
// on show and the toolbar as it is.
void TstAuthBorrow::opensOnTheFirstDepartment()
{
    m_env.open(QStringLiteral("AUTH_UserInfo"));
    QPointer<YVQAppMainWin> win = qobject_cast<YVQAppMainWin *>(m_env.window(QStringLiteral("User Management")));
    QVERIFY(win);
    QWidget *tree = find(win, "YVPrtStdTree");
    auto *users = find<YVQRecordListPane>(win, "YVAuthUserList");
    QWidget *detail = find(win, "YVAuthUserDetail");
    QVERIFY(tree && users && detail);
    QTRY_COMPARE_WITH_TIMEOUT(users->listParam(QStringLiteral("stdNo")), QStringLiteral("100"), YVTestWaitMs);
    QVERIFY(waitForRows(users, 1));
    QVERIFY(users->getToolbar()->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, QStringLiteral("loginName")), QStringLiteral("admin"), YVTestWaitMs);

    auto *view = tree->findChild<QTreeView *>();
    const QModelIndex root = view->model()->index(0, 0);
    view->setCurrentIndex(root);
    emit view->clicked(root);
    QVERIFY(waitForRows(users, 0));
    QCOMPARE(value(detail, QStringLiteral("loginName")), QStringLiteral("admin"));
    QVERIFY(users->getToolbar()->isEnabled());
    QVERIFY(m_env.closeWindows({QStringLiteral("User Management")}));
}

QTEST_MAIN(TstAuthBorrow)
#include "tst_authborrow.moc"
