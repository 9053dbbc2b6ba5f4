// The settings plug-in's shell when the server answers badly or cannot be reached: a failed or
// unusable tree answer keeps the tree shown, a refused rights answer hides the window's actions,
// a wizard whose request cannot be sent stays editable, and a monitor without a page says that none is
// configured. A small test server plays the application server, so each answer can be chosen.
#include "YVTestWait.h"
#include "fwtestutil.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQMainWindow.h"
#include "YVQTimings.h"
#include "YVQWorkbench.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQTabWidget.h"
#include "YVQTreeView.h"
#include "YVTestHttpServer.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <QtTest>

#include <memory>
#include "YVTestPath.h"

namespace {

// Answer that builds a usable tree: node 100 at level 0 is the only root, 2 hangs below it and 57
// below 2, so the view's model has exactly one top-level row, titled System Settings. The same
// nodes also go into answers with a bad status, where the status alone must keep them from being
// used.
const QByteArray kTree = "["
                         "{\"stdNo\":100,\"stdName\":\"System Settings\",\"stdParent\":0,\"stdLevel\":0},"
                         "{\"stdNo\":2,\"stdName\":\"General\",\"stdParent\":100,\"stdLevel\":1},"
                         "{\"stdNo\":57,\"stdName\":\"Attachments\",\"stdParent\":2,\"stdLevel\":2}"
                         "]";

} // namespace

// The server's handler reads the reply members whenever a request comes in, so a test chooses the
// next answer by assigning one of them before it opens the window or triggers the refresh. init()
// puts the good answers back before each test and each data row.
class TstSysFaults : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void unusableTreeAnswerKeepsTheTree_data();
    void unusableTreeAnswerKeepsTheTree();
    void refusedRightsHideEveryAction();
    void panesBuiltBeforeTheRightsAnswerWaitForIt();
    void wizardStaysEditableWhenNothingCanBeSent();
    void monitorWithoutPageSaysSo();

private:
    YVQAppMainWin *openSettings();

    YVTestHttpServer m_server;
    QTemporaryDir m_root;
    QByteArray m_treeReply;
    QByteArray m_rightsReply;
    bool m_holdRights = false;
};

void TstSysFaults::initTestCase()
{
    // Tests close windows while the run goes on; by Qt's default, closing the last visible one may
    // quit the application.
    qApp->setQuitOnLastWindowClosed(false);
    QVERIFY(m_server.start());
    m_server.setHandler([this](const YVTestRequest &req) {
        if (req.path == "/sys/tree")
            return YVTestReply::json(m_treeReply);
        if (req.path == "/auth/rights") {
            YVTestReply reply = YVTestReply::json(m_rightsReply);
            // A held reply stays with the server until releaseHeld(), which lets a test look at
            // the window while its rights are still undecided.
            reply.hold = m_holdRights;
            return reply;
        }
        return YVTestReply::json(FwTest::envelope("failed"));
    });
    const QString root = m_root.path();
    FwTest::makeTree(root);
    // No page for the navigation monitor, and no address for the company initialisation.
    QVERIFY(FwTest::writeRequestMapping(
        root, {{"sys/YVSysGetSysTree_GetSysTree", m_server.urlString("/sys/tree")},
               {"auth/YVQAppMainWin_GetActionList", m_server.urlString("/auth/rights")}}));
    // QFile::copy creates no directories, so the installation tree has to be laid out before the
    // plug-in is copied into it.
    QVERIFY(QFile::copy(yvTestPath(YV_SYS_PLUGIN), root + QStringLiteral("/plugins/libYVTivSys.so")));
    qputenv("YV_INSTALL_ROOT", root.toUtf8());
    YVQTimings::setStartupPauseMs(0);
    YVQDialogSeam::setScripted(true);
    QVERIFY(YVQWorkbench::init(qApp, nullptr));
    // Looked up without waiting, so the plug-in must be loaded by the time init returns. The tests
    // use the result of this same lookup unchecked, which is why a missing plug-in has to stop the
    // run here.
    QVERIFY(YVQWorkbench::instance()->findAppByKey("Yorvan.TivApp.Sys"));
}

void TstSysFaults::cleanupTestCase()
{
    // The workbench and its windows must go while the QApplication in main() still exists.
    delete YVQWorkbench::instance();
}

void TstSysFaults::init()
{
    YVQDialogSeam::reset();
    m_holdRights = false;
    m_treeReply = FwTest::envelope("success", "treeInfoList", kTree);
    m_rightsReply = FwTest::envelope("success", "authUiResourceList",
                                     "[{\"uiResourceName\":\"SYS_SETTINGS_TREE_REFRESH\"}]");
    if (YVQAppWinBase *win = YVQWorkbench::instance()->findAppWinByName("System Settings")) {
        // Waits for the window's destruction, not just its closing: a window still alive could be
        // found by name again and carry the last test's tree and rights into the next one.
        QPointer<YVQAppWinBase> guard = win;
        win->close();
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), YVTestWaitMs);
    }
}

// Returns null when no window has that title or it is of another type, so callers check it first.
// The answer of externalCall tells nothing about success and is dropped.
YVQAppMainWin *TstSysFaults::openSettings()
{
    YVQWorkbench::instance()
        ->findAppByKey("Yorvan.TivApp.Sys")
        ->externalCall("YVQCORE_OpenAppWin", QVariantMap{{"function", "SYS_Settings"}});
    return qobject_cast<YVQAppMainWin *>(YVQWorkbench::instance()->findAppWinByName("System Settings"));
}

// Two rows carry good nodes under a status other than success, two succeed but do not have exactly
// one root, and the last is JSON cut off in the middle. Each must leave the tree as it was.
void TstSysFaults::unusableTreeAnswerKeepsTheTree_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("failed") << FwTest::envelope("failed", "treeInfoList", "[]");
    QTest::newRow("failed with nodes") << FwTest::envelope("failed", "treeInfoList", kTree);
    QTest::newRow("other status") << FwTest::envelope("error", "treeInfoList", kTree);
    QTest::newRow("no nodes") << FwTest::envelope("success", "treeInfoList", "[]");
    QTest::newRow("two roots") << FwTest::envelope(
        "success", "treeInfoList",
        "[{\"stdNo\":1,\"stdName\":\"A\",\"stdLevel\":0},{\"stdNo\":3,\"stdName\":\"B\",\"stdLevel\":0}]");
    QTest::newRow("unreadable body") << QByteArray("{\"rtn\":");
}

void TstSysFaults::unusableTreeAnswerKeepsTheTree()
{
    QFETCH(QByteArray, reply);
    YVQAppMainWin *win = openSettings();
    QVERIFY(win);
    YVQTreeView *view = win->findChild<YVQTreeView *>();
    QTRY_VERIFY_WITH_TIMEOUT(view->model() && view->model()->rowCount() == 1, YVTestWaitMs);
    QPointer<QAbstractItemModel> shown = view->model();
    // Waiting for the refresh right also gets the rights answer out of the way; arriving later, it
    // could be the first entry in the spy below, which has to be the tree request.
    QTRY_VERIFY_WITH_TIMEOUT(win->findChild<YVQAction *>("SYS_SETTINGS_TREE_REFRESH")->isVisible(),
                             YVTestWaitMs);

    // Changed only now, because the first load needed the good answer to have a tree worth
    // keeping.
    m_treeReply = reply;
    QSignalSpy delivered(win, &YVQAppWinBase::requestEnd);
    win->findChild<YVQAction *>("SYS_SETTINGS_TREE_REFRESH")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!delivered.isEmpty(), YVTestWaitMs);
    QCOMPARE(delivered.first().first().toString(), QStringLiteral("YVSysGetSysTree_GetSysTree"));
    // The guarded pointer turns null if the old model is deleted, so this fails both when the
    // model was replaced and when it was destroyed, even if a new one shows the same texts.
    QVERIFY(shown && view->model() == shown.data());
    QCOMPARE(view->model()->rowCount(), 1);
    QCOMPARE(view->model()->index(0, 0).data().toString(), QStringLiteral("System Settings"));
    // No box for the user: the tree only logs.
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

void TstSysFaults::refusedRightsHideEveryAction()
{
    m_rightsReply = FwTest::envelope("failed", "authUiResourceList", "[]");
    YVQAppMainWin *win = openSettings();
    QVERIFY(win);
    // The spy can be attached only once the window exists, so the test relies on the rights answer
    // not being handled before wait() runs the event loop.
    QSignalSpy rights(win, &YVQAppMainWin::rightsApplied);
    QVERIFY(rights.wait(YVTestWaitMs));
    QCOMPARE(rights.first().first().toBool(), false);
    const QList<YVQAction *> actions = win->findChildren<YVQAction *>();
    // Without this, a window with no actions at all would pass the loop below.
    QVERIFY(!actions.isEmpty());
    for (YVQAction *action : actions)
        QVERIFY2(!action->isVisible(), qPrintable(action->objectName()));
}

void TstSysFaults::panesBuiltBeforeTheRightsAnswerWaitForIt()
{
    const QString granted = QStringLiteral("SYS_SETTINGS_CURRENCY_LIST_ADD");
    m_rightsReply = FwTest::envelope("success", "authUiResourceList",
                                     "[{\"uiResourceName\":\"" + granted.toUtf8() + "\"}]");
    m_holdRights = true;
    YVQAppMainWin *win = openSettings();
    QVERIFY(win);
    QSignalSpy rights(win, &YVQAppMainWin::rightsApplied);
    // Looks the pane up afresh at every call, since changeBySysID puts another widget into the
    // tab. It returns an empty list unless there is exactly one tab, so a loop over it proves
    // something only together with a check that actions were found.
    auto paneActions = [win] {
        QTabWidget *centre = win->getTabWidget(YVQAppMainWinRightBottom);
        return centre->count() == 1 ? centre->widget(0)->findChildren<YVQAction *>() : QList<YVQAction *>();
    };

    // A pane with actions, chosen while the rights answer is still out: nothing of it shows.
    QVERIFY(QMetaObject::invokeMethod(win, "changeBySysID", Q_ARG(QString, QStringLiteral("53"))));
    QVERIFY(!paneActions().isEmpty());
    for (YVQAction *action : paneActions())
        QVERIFY2(!action->isVisible(), qPrintable(action->objectName()));

    // Released before the request has arrived, nothing would be let go, and the reply would then
    // be held with nobody left to release it.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.heldCount(), 1, YVTestWaitMs);
    m_server.releaseHeld();
    QVERIFY(rights.wait(YVTestWaitMs));
    QCOMPARE(rights.first().first().toBool(), true);
    for (YVQAction *action : paneActions())
        QCOMPARE(action->isVisible(), action->objectName() == granted);

    // A pane built after the answer gets the same rights.
    QVERIFY(QMetaObject::invokeMethod(win, "changeBySysID", Q_ARG(QString, QStringLiteral("53"))));
    // The comparison in the loop also holds for a pane without the granted action; this flag makes
    // sure that one action really became visible.
    bool shown = false;
    for (YVQAction *action : paneActions()) {
        QCOMPARE(action->isVisible(), action->objectName() == granted);
        shown = shown || action->isVisible();
    }
    QVERIFY(shown);
    QVERIFY(!win->findChild<YVQAction *>("SYS_SETTINGS_TREE_REFRESH")->isVisible());
}

void TstSysFaults::wizardStaysEditableWhenNothingCanBeSent()
{
    YVQWorkbench::instance()
        ->findAppByKey("Yorvan.TivApp.Sys")
        ->externalCall("YVQCORE_OpenAppWin", QVariantMap{{"function", "SYS_InitCompany"}});
    QWidget *wizard = nullptr;
    // Matching the class name as text needs no header from the plug-in. The visibility check
    // passes over a wizard that is closed but not yet deleted.
    for (YVQAppWinBase *w : YVQWorkbench::instance()->mainWin()->findChildren<YVQAppWinBase *>()) {
        if (w->isVisible() &&
            QLatin1String(w->metaObject()->className()) == QLatin1String("YVSysInitCompany"))
            wizard = w;
    }
    QVERIFY(wizard);
    QPointer<QWidget> guard = wizard;
    auto set = [wizard](const char *name, const QString &text) {
        wizard->findChild<QLineEdit *>(QLatin1String(name))->setText(text);
    };
    QPushButton *next = wizard->findChild<QPushButton *>("next");
    // Three clicks on the same button: the first leaves page 0, the second leaves the company
    // page, and the third, on page 2, tries to send.
    QTest::mouseClick(next, Qt::LeftButton);
    set("companyNo", "C800");
    set("companyName", "Harbour Lines");
    set("companyLegalPerson", "B. Olsen");
    QTest::mouseClick(next, Qt::LeftButton);
    set("loginName", "chief");
    set("password", "Chief-pass1");
    set("passwordConfirm", "Chief-pass1");
    QTest::mouseClick(next, Qt::LeftButton);

    // No wait is needed: with no address mapped for the service, the failure is reported within
    // the click itself.
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("The request could not be sent to the server."));
    QVERIFY(next->isEnabled());
    QVERIFY(wizard->findChild<QPushButton *>("cancel")->isEnabled());
    QCOMPARE(wizard->findChild<QTabWidget *>()->currentIndex(), 2);
    QTest::mouseClick(wizard->findChild<QPushButton *>("cancel"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), YVTestWaitMs);
}

void TstSysFaults::monitorWithoutPageSaysSo()
{
    YVQWorkbench::instance()
        ->findAppByKey("Yorvan.TivApp.Sys")
        ->externalCall("YVQCORE_OpenAppWin", QVariantMap{{"function", "SYS_NavigateMonitor"}});
    YVQAppMainWin *win =
        qobject_cast<YVQAppMainWin *>(YVQWorkbench::instance()->findAppWinByName("Navigation Monitor"));
    QVERIFY(win);
    QCOMPARE(win->windowTitle(), QStringLiteral("Navigation Monitor"));
    QWebEngineView *view = win->findChild<QWebEngineView *>();
    QVERIFY(view);
    // toPlainText answers later through a callback, so each pass of the wait asks again and tests
    // the text an earlier pass received. The string is shared because a callback may still arrive
    // after this function has returned.
    auto text = std::make_shared<QString>();
    QTRY_VERIFY_WITH_TIMEOUT(
        (view->page()->toPlainText([text](const QString &t) { *text = t; }),
         text->contains("No navigation monitor page is configured for this installation.")),
        30000);
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
    QPointer<YVQAppWinBase> guard = win;
    win->close();
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), YVTestWaitMs);
}

int main(int argc, char **argv)
{
    // Qt WebEngine needs shared OpenGL contexts, and the attribute takes effect only if set before
    // the application object is created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TstSysFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sysfaults.moc"
