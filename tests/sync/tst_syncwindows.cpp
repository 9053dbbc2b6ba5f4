// The synchronisation plug-in's entry and its three one-button windows against the stand-in: each
// function key opens a new window-modal dialog; "Data Extract", "Data Import" and "Sync. Ship
// Isolate" close by their Close or Escape; the first and the last save the package the server
// makes where the save dialog chooses, replacing a file only after the question; "Data Import"
// uploads the chosen package; every failure leaves the window idle and closable with the message;
// a user holding only some of the windows' rights sees only those, and the stand-in refuses the
// others. The package file names are checked on their own.
#include "SyncTestSupport.h"
#include "YVTestClock.h"
#include "YVTestEnv.h"

#include "YVSyncPackage.h"

#include "YVQClock.h"
#include "YVQReply.h"
#include "YVQShipSelect.h"
#include "YVQWindowRights.h"

#include "YVQLineEdit.h"
#include "YVQPushButton.h"

#include "YVTestPath.h"
#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace SyncTest;

namespace {
const char *const kExtract = "YVSyncExtractWin";
const char *const kImport = "YVSyncImportWin";
const char *const kIsolate = "YVSyncShipIsolateWin";
} // namespace

class TstSyncWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void packageFileNames_data();
    void packageFileNames();
    void downloadSuffixes_data();
    void downloadSuffixes();
    void eachOpenMakesANewDialog_data();
    void eachOpenMakesANewDialog();
    void menuOfTheApplication();
    void extractSavesWhereChosen();
    void extractFailuresLeaveItIdle();
    void separationAsksAndSaves();
    void importUploadsTheChosenPackage();
    void officerHoldsOnlyTheExtract();

private:
    YVQAppWinBase *openWin(const QString &function, const char *className)
    {
        return open(m_env.app(), function, className);
    }
    static YVQPushButton *button(QWidget *win, const char *name)
    {
        return win->findChild<YVQPushButton *>(QLatin1String(name));
    }
    static int workState(QWidget *win) { return win->property("workState").toInt(); }
    static bool rightsAnswered(QWidget *win)
    {
        return QTest::qWaitFor(
            [win] { return win->findChild<YVQWindowRights *>()->state() != YVQWindowRights::Pending; },
            YVTestWaitMs);
    }
    // Presses the window's button (as the user would, once the rights have shown it) and waits
    // until its work has ended (idle, or the window gone).
    static bool press(QPointer<YVQAppWinBase> win, const char *name);
    bool loginAs(const QString &name, const QString &password);
    QList<QVariantMap> importsOf(const QString &shipNo) const
    {
        QList<QVariantMap> imports = packagesOf(m_env.server(), shipNo);
        imports.removeIf([](const QVariantMap &p) {
            return p.value(QStringLiteral("packageType")).toString() != QLatin1String("import");
        });
        return imports;
    }

    YVTestEnv m_env{yvTestPath(YV_SYNC_PLUGIN), QStringLiteral("Yorvan.TivApp.Sync")};
    QTemporaryDir m_folder;
};

void TstSyncWindows::initTestCase()
{
    m_env.addModuleDir(yvTestPath(YV_SYNC_MODULES));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(loginAs(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    // The log-in went by request: the workbench's log-in window, still open, would block every
    // window the user works in, as it does before a log-in.
    if (QWidget *login = QApplication::activeModalWidget())
        login->hide();
    YVQClock::setNow(QDateTime(QDate(2027, 3, 15), QTime(9, 30)));
}

void TstSyncWindows::cleanupTestCase()
{
    YVQClock::setNow(QDateTime());
    m_env.stop();
}

void TstSyncWindows::init()
{
    YVQDialogSeam::reset();
    setInstallation(false, QStringLiteral("S001"), QStringLiteral("Northern Star"));
}

void TstSyncWindows::cleanup()
{
    for (const char *kind : {kExtract, kImport, kIsolate, "YVSyncDataSynchronizationWin"}) {
        for (YVQAppWinBase *w : dialogs(kind))
            QVERIFY(closeAndWait(w));
    }
}

bool TstSyncWindows::loginAs(const QString &name, const QString &password)
{
    if (!m_env.login(name, password))
        return false;
    YVQWorkbench::instance()->setAppSession(QStringLiteral("COMPANY_NO"), QStringLiteral("C001"));
    return true;
}

bool TstSyncWindows::press(QPointer<YVQAppWinBase> win, const char *name)
{
    if (!rightsAnswered(win) || !button(win, name)->isVisible())
        return false;
    QTest::mousePress(button(win, name), Qt::LeftButton);
    QTest::mouseRelease(button(win, name), Qt::LeftButton);
    return QTest::qWaitFor([win] { return !win || workState(win) == 2; }, YVTestWaitMs);
}

void TstSyncWindows::packageFileNames_data()
{
    QTest::addColumn<QString>("shipName");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("blanks kept, date right after") << "Northern Star"
                                                   << "Northern Star20270315.zip";
    QTest::newRow("separators and dots of a way out") << "../North/..Star\\x"
                                                      << "NorthStarx20270315.zip";
    QTest::newRow("three dots") << "A...B"
                                << "A.B20270315.zip";
    QTest::newRow("characters no file name holds") << "Sea:Fox*?<>|\"\n"
                                                   << "SeaFox20270315.zip";
    QTest::newRow("nothing left") << "/.."
                                  << "20270315.zip";
}

void TstSyncWindows::packageFileNames()
{
    QFETCH(QString, shipName);
    QFETCH(QString, fileName);
    QCOMPARE(YVSyncPackage::fileName(shipName, QDate(2027, 3, 15)), fileName);
    // Whatever the name, the file lies in the folder chosen.
    const QString inFolder =
        QDir(m_folder.path()).filePath(YVSyncPackage::fileName(shipName, QDate(2027, 3, 15)));
    QCOMPARE(QFileInfo(inFolder).absolutePath(), QFileInfo(m_folder.path()).absoluteFilePath());
}

void TstSyncWindows::downloadSuffixes_data()
{
    QTest::addColumn<QString>("serverPath");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("stored path") << "0a1b/S001_ship_5.zip"
                                 << "0a1b/S001_ship_5.zip";
    QTest::newRow("blank and query characters encoded") << "0a1b/Sea Fox?x=1#y.zip"
                                                        << "0a1b/Sea%20Fox%3Fx%3D1%23y.zip";
    QTest::newRow("parent segment") << "0a1b/../../etc/passwd" << QString();
    QTest::newRow("absolute") << "/etc/passwd" << QString();
    QTest::newRow("backslash") << "0a1b\\..\\x.zip" << QString();
    QTest::newRow("empty segment") << "0a1b//x.zip" << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TstSyncWindows::downloadSuffixes()
{
    QFETCH(QString, serverPath);
    QFETCH(QString, suffix);
    QCOMPARE(YVSyncPackage::downloadSuffix(serverPath), suffix);
}

void TstSyncWindows::eachOpenMakesANewDialog_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("title");
    // How the user closes it: "" as the window manager does, "close" its button, "escape" the key.
    QTest::addColumn<QString>("closedBy");
    QTest::newRow("immediate") << "SYNC_ImmediateSync"
                               << "YVSyncDataSynchronizationWin"
                               << "Sync. Immediate"
                               << "";
    QTest::newRow("extract") << "SYNC_Export" << kExtract << "Data Extract"
                             << "escape";
    QTest::newRow("import") << "SYNC_Import" << kImport << "Data Import"
                            << "escape";
    QTest::newRow("import by Close") << "SYNC_Import" << kImport << "Data Import"
                                     << "close";
    QTest::newRow("separate") << "SYNC_Separate" << kIsolate << "Sync. Ship Isolate"
                              << "close";
}

void TstSyncWindows::eachOpenMakesANewDialog()
{
    QFETCH(QString, function);
    QFETCH(QString, className);
    QFETCH(QString, title);
    QFETCH(QString, closedBy);
    const QByteArray name = className.toLatin1();
    QPointer<YVQAppWinBase> first = openWin(function, name.constData());
    QVERIFY(first);
    QCOMPARE(first->windowTitle(), title);
    QCOMPARE(first->windowModality(), Qt::WindowModal);
    QCOMPARE(QApplication::activeModalWidget(), first.data());
    QCOMPARE(first->parentWidget(), static_cast<QWidget *>(YVQWorkbench::instance()->mainWin()));
    QVERIFY(first->isWindow());
    // Once the rights have shown what the user may press, everything still fits.
    QVERIFY(rightsAnswered(first));
    QVERIFY(first->layout()->hasHeightForWidth()
                ? first->height() >= first->layout()->totalHeightForWidth(first->width())
                : first->height() >= first->minimumSizeHint().height());
    // Another while the first is open, also with a "param"; neither answer is true.
    const QVariant answer = m_env.app()->externalCall(
        QStringLiteral("YVQCORE_OpenAppWin"),
        QVariantMap{{QStringLiteral("function"), function}, {QStringLiteral("param"), QStringLiteral("1")}});
    QCOMPARE(answer, QVariant(false));
    QCOMPARE(dialogs(name.constData()).size(), 2);
    // Closed, it goes; the next open makes a new one again. The second goes first, so that the
    // first is in front again.
    for (YVQAppWinBase *w : dialogs(name.constData())) {
        if (w == first)
            continue;
        QPointer<YVQAppWinBase> second = w;
        w->close();
        QTRY_VERIFY_WITH_TIMEOUT(second.isNull(), YVTestWaitMs);
    }
    if (closedBy == QLatin1String("close")) {
        QVERIFY(button(first, "close") && button(first, "close")->isVisible());
        button(first, "close")->click();
    } else if (closedBy == QLatin1String("escape")) {
        first->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(first));
        // Pressed where the focus is (the first field of the window).
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && focus->window() == first);
        QTest::keyClick(focus, Qt::Key_Escape);
    } else {
        first->close();
    }
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), YVTestWaitMs);
    QVERIFY(openWin(function, name.constData()));
    QCOMPARE(dialogs(name.constData()).size(), 1);
}

void TstSyncWindows::menuOfTheApplication()
{
    QMenuBar bar;
    QVERIFY(m_env.app()->createMenus(&bar));
    QCOMPARE(bar.actions().first()->text(), QStringLiteral("Sync"));
    QStringList entries;
    const QList<QAction *> actions = bar.actions().first()->menu()->actions();
    for (QAction *a : actions)
        entries.append(a->text());
    QCOMPARE(entries, (QStringList{QStringLiteral("Sync.Immediate"), QStringLiteral("Data Extract"),
                                   QStringLiteral("Data Import"), QStringLiteral("Ship Seperate")}));
    actions.at(3)->trigger();
    QCOMPARE(dialogs(kIsolate).size(), 1);
    // Anything else opens nothing.
    for (const QVariant &arg :
         {QVariant(QVariantMap{{QStringLiteral("function"), QStringLiteral("SYNC_Other")}}),
          QVariant(QStringLiteral("SYNC_Export"))})
        QCOMPARE(m_env.app()->externalCall(QStringLiteral("YVQCORE_OpenAppWin"), arg), QVariant(false));
    QCOMPARE(m_env.app()->externalCall(QStringLiteral("YVSYNC_Other"), QVariant()), QVariant(false));
    QCOMPARE(dialogs(kExtract).size() + dialogs(kImport).size() + dialogs(kIsolate).size(), 1);
}

void TstSyncWindows::extractSavesWhereChosen()
{
    QPointer<YVQAppWinBase> win = openWin(QStringLiteral("SYNC_Export"), kExtract);
    const QString target = m_folder.filePath(QStringLiteral("extract.zip"));
    YVQDialogSeam::pushFile(target);
    QVERIFY(press(win, "start"));
    QVERIFY(!win);
    // The save dialog proposed the ship name and the date in the home folder, and the package
    // is where it chose.
    const YVQShownDialog save = YVQDialogSeam::shown().first();
    QCOMPARE(save.kind, YVQShownDialog::SaveFile);
    QCOMPARE(save.text, QDir::home().filePath(QStringLiteral("Northern Star20270315.zip")));
    QVERIFY(shown(QStringLiteral("Successed to extract")));
    const QByteArray package = readFile(target);
    QVERIFY(package.startsWith("PK"));
    // Its entry is dated when the server made it (the local header's MS-DOS date: the server's
    // today), not left at zero.
    QVERIFY(package.size() > 14);
    const auto word = [&package](int at) {
        return int(quint8(package.at(at))) | int(quint8(package.at(at + 1))) << 8;
    };
    const int dosDate = word(12);
    const QDate made(1980 + (dosDate >> 9), (dosDate >> 5) & 0x0f, dosDate & 0x1f);
    QCOMPARE(made, YVTestClock::today());
    QVERIFY(downloadsLeft(m_env.root()).isEmpty());
    QList<QVariantMap> packages = packagesOf(m_env.server(), QStringLiteral("S001"));
    QVERIFY(std::any_of(packages.cbegin(), packages.cend(), [](const QVariantMap &p) {
        return p.value(QStringLiteral("packageType")).toString() == QLatin1String("extract");
    }));

    // The same file again: kept unless the user agrees to replace it.
    QVERIFY(writeFile(target, "kept"));
    win = openWin(QStringLiteral("SYNC_Export"), kExtract);
    YVQDialogSeam::reset();
    YVQDialogSeam::pushFile(target);
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    QVERIFY(press(win, "start"));
    QVERIFY(win);
    QVERIFY(shownContaining(QStringLiteral("exists already")));
    QCOMPARE(readFile(target), QByteArray("kept"));
    QVERIFY(downloadsLeft(m_env.root()).isEmpty());
    // Pressed again, the same ship; agreed, replaced.
    YVQDialogSeam::pushFile(target);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    QVERIFY(press(win, "start"));
    QVERIFY(!win);
    QVERIFY(readFile(target).startsWith("PK"));
}

void TstSyncWindows::extractFailuresLeaveItIdle()
{
    // No ship: nothing is sent.
    setInstallation(false, QString(), QString());
    QPointer<YVQAppWinBase> win = openWin(QStringLiteral("SYNC_Export"), kExtract);
    QVERIFY(press(win, "start"));
    QVERIFY(shown(QStringLiteral("Please select ship.")));
    QVERIFY(!win->isPending(QStringLiteral("YVSyncExtractWin_Extract")));
    QVERIFY(closeAndWait(win));

    // A ship the company does not have: the server's refusal, then idle and closable.
    setInstallation(false, QStringLiteral("X999"), QStringLiteral("Stranger"));
    win = openWin(QStringLiteral("SYNC_Export"), kExtract);
    QVERIFY(rightsAnswered(win));
    QMetaObject::invokeMethod(win, "ectractSync");
    // Busy: the window stays while the server works.
    QCOMPARE(workState(win), 1);
    QVERIFY(!win->close());
    QVERIFY(QTest::qWaitFor([&win] { return workState(win) == 2; }, YVTestWaitMs));
    QVERIFY(shown(QStringLiteral("The ship X999 is not a ship of your company.")));
    QVERIFY(button(win, "start")->isEnabled());
    // Idle, the ship and its "..." may be chosen again.
    QVERIFY(win->findChild<QWidget *>(QStringLiteral("shipSelect"))->isEnabled());

    // The save dialog cancelled: the download goes, and the window is idle again; a cancel is no
    // failure, so the save dialog is all the user saw.
    YVQDialogSeam::reset();
    setInstallation(false, QStringLiteral("S002"), QStringLiteral("Southern Cross"));
    QVERIFY(closeAndWait(win));
    win = openWin(QStringLiteral("SYNC_Export"), kExtract);
    QVERIFY(press(win, "start"));
    QVERIFY(!shown(QStringLiteral("Fail to save as.")));
    QCOMPARE(YVQDialogSeam::shown().size(), 1);
    QVERIFY(downloadsLeft(m_env.root()).isEmpty());
    QCOMPARE(workState(win), 2);
    QWidget *ship = win->findChild<QWidget *>(QStringLiteral("shipSelect"));
    QVERIFY(ship->isEnabled());
    QVERIFY(ship->findChild<QToolButton *>()->isEnabled());
    QVERIFY(closeAndWait(win));
}

void TstSyncWindows::separationAsksAndSaves()
{
    QPointer<YVQAppWinBase> win = openWin(QStringLiteral("SYNC_Separate"), kIsolate);
    const int before = packagesOf(m_env.server(), QStringLiteral("S001")).size();
    // Not agreed: nothing is asked of the server.
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    QVERIFY(press(win, "start"));
    QCOMPARE(YVQDialogSeam::lastShown().icon, int(QMessageBox::Question));
    QVERIFY(!win->isPending(QStringLiteral("YVSyncShipIsolateWin_ShipIsolate")));

    // Another company named: refused, idle with the message.
    YVQWorkbench::instance()->setAppSession(QStringLiteral("COMPANY_NO"), QStringLiteral("C999"));
    QVERIFY(press(win, "start"));
    YVQWorkbench::instance()->setAppSession(QStringLiteral("COMPANY_NO"), QStringLiteral("C001"));
    QVERIFY(shown(QStringLiteral("A ship can be separated only by its own company.")));
    QCOMPARE(packagesOf(m_env.server(), QStringLiteral("S001")).size(), before);

    const QString target = m_folder.filePath(QStringLiteral("separate.zip"));
    YVQDialogSeam::reset();
    YVQDialogSeam::pushFile(target);
    QVERIFY(press(win, "start"));
    QVERIFY(!win);
    QVERIFY(shown(QStringLiteral("Successed to ship isolate")));
    QVERIFY(readFile(target).startsWith("PK"));
    const QList<QVariantMap> packages = packagesOf(m_env.server(), QStringLiteral("S001"));
    QCOMPARE(packages.size(), before + 1);
    QVERIFY(std::any_of(packages.cbegin(), packages.cend(), [](const QVariantMap &p) {
        return p.value(QStringLiteral("packageType")).toString() == QLatin1String("isolate");
    }));
}

void TstSyncWindows::importUploadsTheChosenPackage()
{
    setInstallation(false, QStringLiteral("S002"), QStringLiteral("Southern Cross"));
    QPointer<YVQAppWinBase> win = openWin(QStringLiteral("SYNC_Import"), kImport);
    QVERIFY(press(win, "import"));
    QVERIFY(shown(QStringLiteral("Please select a import file")));

    // Not a package: the server refuses it; the same window may send another.
    const QString notZip = m_folder.filePath(QStringLiteral("notes.zip"));
    QVERIFY(writeFile(notZip, "plain text"));
    YVQDialogSeam::pushFile(notZip);
    button(win, "scan")->click();
    QCOMPARE(YVQDialogSeam::lastShown().text, QDir::homePath());
    // A cancelled dialog keeps the file chosen before.
    button(win, "scan")->click();
    QCOMPARE(win->findChild<YVQLineEdit *>(QStringLiteral("file"))->text(), notZip);
    // The file field keeps its width, whatever the window's width and the name it shows.
    YVQLineEdit *field = win->findChild<YVQLineEdit *>(QStringLiteral("file"));
    QTRY_COMPARE_WITH_TIMEOUT(field->width(), 217, YVTestWaitMs);
    win->resize(win->width() + 300, win->height());
    QTRY_VERIFY_WITH_TIMEOUT(win->layout()->geometry().width() > 217 + 300, YVTestWaitMs);
    QCOMPARE(field->width(), 217);
    // Beside it a small fixed button that shows its whole text.
    QPushButton *scan = button(win, "scan");
    QCOMPARE(scan->minimumSize(), scan->maximumSize());
    QVERIFY(scan->width() >= 38 && scan->height() >= 18 && scan->width() < 60);
    QVERIFY(scan->fontMetrics().horizontalAdvance(scan->text()) <= scan->width() - 4);
    QVERIFY(press(win, "import"));
    QVERIFY(shown(QStringLiteral("The file is not a synchronisation package.")));
    QVERIFY(button(win, "import")->isEnabled() && button(win, "scan")->isEnabled());

    const QString file = m_folder.filePath(QStringLiteral("Southern Cross20270314.zip"));
    QVERIFY(writeFile(file, emptyZip()));
    YVQDialogSeam::reset();
    YVQDialogSeam::pushFile(file);
    button(win, "scan")->click();
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    QVERIFY(press(win, "import"));
    QVERIFY(importsOf(QStringLiteral("S002")).isEmpty());
    QVERIFY(press(win, "import"));
    QVERIFY(!win);
    QVERIFY(shown(QStringLiteral("Import Successfully.")));
    const QList<QVariantMap> imports = importsOf(QStringLiteral("S002"));
    QCOMPARE(imports.size(), 1);
    QCOMPARE(imports.first().value(QStringLiteral("fileName")).toString(),
             QStringLiteral("Southern Cross20270314.zip"));
}

void TstSyncWindows::officerHoldsOnlyTheExtract()
{
    QVERIFY(loginAs(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    // The menu lists the extract alone.
    YVQAppWinBase probe;
    QString menu;
    QObject::connect(&probe, &YVQAppWinBase::requestEnd, &probe, [&menu](const QString &, YVQReply *reply) {
        menu = reply->bodyData().toMap().value(QStringLiteral("configString")).toString();
    });
    QVERIFY(probe.request(QStringLiteral("menu"), QStringLiteral("auth"),
                          QStringLiteral("YVQMainMenu_GetMenu"), QStringLiteral("menu"), {}));
    QVERIFY(QTest::qWaitFor([&menu] { return !menu.isEmpty(); }, YVTestWaitMs));
    QVERIFY2(menu.contains(QLatin1String("action=\"SYNC_Export\"")), qPrintable(menu));
    for (const char *hidden : {"SYNC_Import", "SYNC_ImmediateSync", "SYNC_Separate"})
        QVERIFY2(!menu.contains(QStringLiteral("action=\"%1\"").arg(QLatin1String(hidden))), hidden);

    QPointer<YVQAppWinBase> extract = openWin(QStringLiteral("SYNC_Export"), kExtract);
    QVERIFY(rightsAnswered(extract));
    QVERIFY(button(extract, "start")->isVisible());

    // Import: its button stays hidden; sent anyway, the stand-in refuses and the window is idle.
    const QString file = m_folder.filePath(QStringLiteral("officer.zip"));
    QVERIFY(writeFile(file, emptyZip()));
    QPointer<YVQAppWinBase> import = openWin(QStringLiteral("SYNC_Import"), kImport);
    QVERIFY(rightsAnswered(import));
    QVERIFY(!button(import, "import")->isVisible());
    YVQDialogSeam::pushFile(file);
    button(import, "scan")->click();
    QMetaObject::invokeMethod(import, "importSync");
    QVERIFY(QTest::qWaitFor([&import] { return workState(import) == 2; }, YVTestWaitMs));
    // The right is named as the user knows it, not by its code.
    QVERIFY(
        shown(QStringLiteral("You may not do this: it needs the right Import Shore Data (Form: Import).")));
    QVERIFY(closeAndWait(import));

    // Separation likewise, and the wizard cannot read the log.
    QPointer<YVQAppWinBase> isolate = openWin(QStringLiteral("SYNC_Separate"), kIsolate);
    QVERIFY(rightsAnswered(isolate));
    QVERIFY(!button(isolate, "start")->isVisible());
    QMetaObject::invokeMethod(isolate, "ectractSync");
    QVERIFY(QTest::qWaitFor([&isolate] { return workState(isolate) == 2; }, YVTestWaitMs));
    QVERIFY(
        shown(QStringLiteral("You may not do this: it needs the right Ship Separation (Form: Isolate).")));
    QVERIFY(closeAndWait(isolate));

    YVQDialogSeam::reset();
    QPointer<YVQAppWinBase> wizard =
        openWin(QStringLiteral("SYNC_ImmediateSync"), "YVSyncDataSynchronizationWin");
    button(wizard, "next")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!wizard, YVTestWaitMs);
    QVERIFY(shown(QStringLiteral("Get sync login information fail.")));
    QVERIFY(loginAs(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

QTEST_MAIN(TstSyncWindows)
#include "tst_syncwindows.moc"
