// The work station in the Chinese interface, in a narrow dock, showing its pending-items page while
// the user changes: the pages are rebuilt without a resize loop, the titles are Chinese, and the
// second log-in leaves one translator installed per translation file. And a change of user leaves
// nothing of the last user: his session ends on the server, and his lists are gone at once, also
// when the next user's refresh fails.
#include "YVTestEnv.h"
#include "YVTestStandin.h"
#include "YVTestWait.h"

#include "YVLoginWin.h"
#include "YVQAppWinBase.h"
#include "YVQMainWindow.h"
#include "YVQWorkbench.h"

#include "YVQDataEngine.h"
#include "YVQDialogSeam.h"

#include "YVTestPath.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QNetworkCookieJar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBox>
#include <QTranslator>
#include <QtTest>

class TstWorkStation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void changeOfUserInNarrowChineseDock();
    void changeOfUserLeavesNothingOfTheLastUser_data();
    void changeOfUserLeavesNothingOfTheLastUser();

private:
    YVQMainWindow *mainWin() const { return YVQWorkbench::instance()->mainWin(); }
    YVQAppWinBase *station() const { return mainWin()->findChild<YVQAppWinBase *>("YVQWorkStation"); }
    void logIn(const QString &user, const QString &password);
    // Logged in as that user, by a change of user when another is; the lists answered.
    void loggedInAs(const QString &user);
    // Every list's rows, as "request: first cell", and each shown list's tool-box text.
    QStringList shownRows() const;
    QStringList itemTexts() const;
    QStringList installedTranslationFiles() const;

    YVTestEnv m_env;
};

void TstWorkStation::initTestCase()
{
    // The tree's translation sets, as an installation has them.
    for (const char *language : {"chn", "eng"})
        QVERIFY(m_env.installTranslations(yvTestPath(YV_TREE_TRANSLATIONS "/") + language,
                                          QLatin1String(language)));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
}

void TstWorkStation::cleanupTestCase()
{
    m_env.stop();
}

void TstWorkStation::logIn(const QString &user, const QString &password)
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
        language->setCurrentIndex(0); // Chinese
    QTest::keyClicks(passwordEdit, password);
    YVQDialogSeam::pushAnswer(QMessageBox::No); // no new password now
    QSignalSpy menus(mainWin(), &YVQMainWindow::loadMenuFinished);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(menus.wait(YVTestWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(mainWin()->isVisible(), YVTestWaitMs);
}

void TstWorkStation::loggedInAs(const QString &user)
{
    const QString login = YVQWorkbench::instance()->getAppSession("LOGIN_NAME").toString();
    if (!mainWin()->isVisible() || !login.endsWith(QLatin1Char('-') + user)) {
        if (mainWin()->isVisible()) {
            emit mainWin()->changeUserSignal();
            QTRY_VERIFY_WITH_TIMEOUT(YVQWorkbench::instance()->loginWin()->isVisible(), YVTestWaitMs);
        }
        logIn(user,
              user == QLatin1String("admin") ? YVTestEnv::adminPassword() : YVTestEnv::officerPassword());
        YVQDialogSeam::reset(); // the new-password question comes at a user's first log-in only
    }
    QTRY_COMPARE_WITH_TIMEOUT(station()->cursor().shape(), Qt::ArrowCursor, YVTestWaitMs);
}

QStringList TstWorkStation::shownRows() const
{
    QStringList rows;
    for (const QTableView *view : station()->findChildren<QTableView *>()) {
        const QAbstractItemModel *model = view->model();
        for (int row = 0; model && row < model->rowCount(); ++row)
            rows << view->objectName() + QStringLiteral(": ") + model->index(row, 0).data().toString();
    }
    return rows;
}

QStringList TstWorkStation::itemTexts() const
{
    QStringList texts;
    for (const QToolBox *box : station()->findChildren<QToolBox *>()) {
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
    }
    return texts;
}

// The files of every translator alive in the program (the workbench's and the login window's).
QStringList TstWorkStation::installedTranslationFiles() const
{
    QStringList files;
    QList<QTranslator *> all = qApp->findChildren<QTranslator *>();
    for (QWidget *top : QApplication::topLevelWidgets())
        all += top->findChildren<QTranslator *>();
    for (QTranslator *t : all)
        files << QFileInfo(t->filePath()).fileName();
    return files;
}

void TstWorkStation::changeOfUserInNarrowChineseDock()
{
    logIn("admin", YVTestEnv::adminPassword());
    YVQMainWindow *main = mainWin();
    // The server's menus come with their Chinese captions.
    QStringList menus;
    for (QAction *a : main->menuBar()->actions())
        menus << a->text();
    // (The bar may have given the title its mnemonic: "设备管理(&E)".)
    QVERIFY2(menus.join(' ').contains(QStringLiteral("设备管理")), qPrintable(menus.join(' ')));
    main->setWindowState(Qt::WindowNoState);
    main->resize(1000, 700);
    QDockWidget *dock = main->findChild<QDockWidget *>();
    QVERIFY(dock);
    main->resizeDocks({dock}, {60}, Qt::Horizontal);
    QTabWidget *outer = main->findChild<QTabWidget *>("workStationTabs");
    QTabWidget *groups = main->findChild<QTabWidget *>("workStationGroups");
    QVERIFY(outer && groups);
    outer->setCurrentIndex(0);
    groups->setCurrentIndex(groups->count() - 1);
    QCOMPARE(groups->tabText(groups->count() - 1),
             QCoreApplication::translate("YVQWorkStation", "Pending Approve Item"));
    QVERIFY(groups->tabText(groups->count() - 1) != QLatin1String("Pending Approve Item"));
    QTRY_VERIFY_WITH_TIMEOUT(dock->width() < 200, YVTestWaitMs);

    // Change of user with the pending page in sight.
    emit main->changeUserSignal();
    QTRY_VERIFY_WITH_TIMEOUT(YVQWorkbench::instance()->loginWin()->isVisible(), YVTestWaitMs);
    logIn("officer", YVTestEnv::officerPassword());
    QApplication::processEvents();
    QToolBox *pending = main->findChild<QToolBox *>("Pending Approve Item");
    QVERIFY(pending);
    // One group for each approval window among the officer's menus.
    QStringList groupsShown;
    for (int i = 0; i < pending->count(); ++i)
        groupsShown << pending->itemText(i);
    QVERIFY2(pending->count() == 6, qPrintable(groupsShown.join(QStringLiteral(" | "))));
    QVERIFY(pending->itemText(0).startsWith(QCoreApplication::translate("YVQWorkStation", "Part Approve")));
    QVERIFY(pending->itemText(0) != QLatin1String("Part Approve (0)"));
    // Laid out at the narrow width without the page being widened beyond its tool box.
    QWidget *page = pending->widget(0);
    QTRY_VERIFY_WITH_TIMEOUT(page->width() <= pending->width(), YVTestWaitMs);

    // Calendars, month and day names follow the interface language.
    QCOMPARE(QLocale().language(), QLocale::Chinese);

    // Two log-ins, one translator per file, Qt's own set among them.
    const QStringList files = installedTranslationFiles();
    QVERIFY2(files.contains("core_zh.qm"), qPrintable(files.join(' ')));
    QVERIFY2(files.contains("qtbase_zh_CN.qm"), qPrintable(files.join(' ')));
    QVERIFY2(QSet<QString>(files.cbegin(), files.cend()).size() == files.size(), qPrintable(files.join(' ')));
}

void TstWorkStation::changeOfUserLeavesNothingOfTheLastUser_data()
{
    QTest::addColumn<bool>("asking");
    QTest::addColumn<bool>("refreshFails");
    QTest::newRow("the next user's lists answered") << false << false;
    QTest::newRow("the last user's lists asked for again") << true << false;
    QTest::newRow("the next user's refresh fails") << false << true;
}

void TstWorkStation::changeOfUserLeavesNothingOfTheLastUser()
{
    QFETCH(bool, asking);
    QFETCH(bool, refreshFails);
    loggedInAs("admin");
    const QNetworkCookie adminSession = YVTestStandin::sessionCookie();
    QVERIFY(!adminSession.name().isEmpty());
    QVERIFY2(!shownRows().isEmpty(), "the administrator has rows in his lists");
    if (asking) {
        QVERIFY(QMetaObject::invokeMethod(station(), "refresh"));
        QCOMPARE(station()->cursor().shape(), Qt::WaitCursor);
    }

    emit mainWin()->changeUserSignal();
    QVERIFY(YVQWorkbench::instance()->loginWin()->isVisible());
    // His answers still to come go nowhere.
    QCOMPARE(station()->cursor().shape(), Qt::ArrowCursor);
    // Nothing of the administrator's is left to show before the officer logs in.
    QVERIFY2(shownRows().isEmpty(), qPrintable(shownRows().join(QStringLiteral(" | "))));
    for (const QString &text : itemTexts())
        QVERIFY2(text.endsWith(QStringLiteral(" (0)")), qPrintable(text));
    // And his session is over on the server: a request with his cookie is refused.
    YVQDataEngine::getYVQDataEngine()->getNetWorkCookieJar()->insertCookie(adminSession);
    const YVTestAnswer late = YVTestStandin::send(
        YVQWorkbench::instance()->getRequestUrl("sys", "YVTivGetMyWos_GetWos"), "wosWorkOrderListList");
    QCOMPARE(late.errorCode, QString("tiv-auth-authSecurity-loginRequest-failed"));
    YVTestStandin::clearCookies();

    // The officer's lists fail to come: the server goes away once his menus are in.
    QMetaObject::Connection stop;
    if (refreshFails)
        stop = connect(mainWin(), &YVQMainWindow::loadMenuFinished, this, [this] { m_env.stopServer(); });
    logIn("officer", YVTestEnv::officerPassword());
    disconnect(stop);
    YVQDialogSeam::reset();
    QTRY_COMPARE_WITH_TIMEOUT(station()->cursor().shape(), Qt::ArrowCursor, YVTestWaitMs);
    if (refreshFails) {
        const QString notRefreshed = QCoreApplication::translate("YVQWorkStation", "- not refreshed");
        QVERIFY(!itemTexts().isEmpty());
        for (const QString &text : itemTexts())
            QVERIFY2(text.endsWith(QStringLiteral(" (0) ") + notRefreshed), qPrintable(text));
        QVERIFY2(shownRows().isEmpty(), qPrintable(shownRows().join(QStringLiteral(" | "))));
        // Back again for what follows: a new session on the same store.
        QString error;
        QVERIFY2(m_env.restartServer(&error), qPrintable(error));
        QVERIFY(m_env.login("C001-officer", YVTestEnv::officerPassword()));
    } else {
        // The officer's own lists came in.
        QTRY_VERIFY_WITH_TIMEOUT(!shownRows().isEmpty(), YVTestWaitMs);
    }
}

QTEST_MAIN(TstWorkStation)
#include "tst_workstation.moc"
