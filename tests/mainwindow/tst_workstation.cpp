// The work station in the Chinese interface, in a narrow dock, showing its pending-items page while
// the user changes: the pages are rebuilt without a resize loop, the titles are Chinese, and the
// second log-in leaves one translator installed per translation file.
#include "YVTestEnv.h"
#include "YVTestWait.h"

#include "YVLoginWin.h"
#include "YVQMainWindow.h"
#include "YVQWorkbench.h"

#include "YVQDialogSeam.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBox>
#include <QTranslator>
#include <QtTest>
#include "YVTestPath.h"

class TstWorkStation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void changeOfUserInNarrowChineseDock();

private:
    YVQMainWindow *mainWin() const { return YVQWorkbench::instance()->mainWin(); }
    void logIn(const QString &user, const QString &password);
    QStringList installedTranslationFiles() const;

    YVTestEnv m_env;
};

void TstWorkStation::initTestCase()
{
    // The tree's translation sets, as an installation has them.
    for (const char *language : {"chn", "eng"}) {
        const QDir from(yvTestPath(YV_TREE_TRANSLATIONS "/") + language);
        const QString to = m_env.root() + QStringLiteral("/data/translation/") + language;
        QVERIFY(QDir().mkpath(to));
        for (const QString &file : from.entryList({"*.qm"}, QDir::Files))
            QVERIFY(QFile::copy(from.filePath(file), to + QLatin1Char('/') + file));
    }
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

QTEST_MAIN(TstWorkStation)
#include "tst_workstation.moc"
