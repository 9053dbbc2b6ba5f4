// "Sync. Immediate" against the stand-in, on board and ashore: the stage the ship's log gives and
// its choices, a package made, downloaded and saved under the ship name and the date, an existing
// file replaced only after the question, a package uploaded for import, and what the window does
// when the server refuses a step or names no package that can be fetched. Every step is checked
// in the store.
#include "SyncTestSupport.h"
#include "YVTestEnv.h"

#include "YVQClock.h"
#include "YVQShipSelect.h"

#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQPushButton.h"
#include "YVQRadioButton.h"
#include "YVQToolButton.h"

#include "YVTestPath.h"
#include <QGroupBox>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace SyncTest;

namespace {
const char *const kWizard = "YVSyncDataSynchronizationWin";
const QString kLogRequest = QStringLiteral("YVSyncImmediateWin_GetSyncLoginInfo");
const QString kSaveZip = QStringLiteral("YVSyncImmediateWin_shipExportAndSaveZip");
const QString kDown = QStringLiteral("YVSyncImmediateWin_Down");
} // namespace

class TstSyncWizard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void stageShowsItsChoices_data();
    void stageShowsItsChoices();
    void packageSavedUnderShipNameAndDate();
    void officeImportsAChosenPackage();
    void refusedStepAndUnusablePackages();
    void pathSlotsByName_data();
    void pathSlotsByName();

private:
    YVQAppWinBase *openWizard() { return open(m_env.app(), QStringLiteral("SYNC_ImmediateSync"), kWizard); }
    static int page(QWidget *win)
    {
        return win->findChild<QTabWidget *>(QStringLiteral("pages"))->currentIndex();
    }
    static YVQPushButton *button(QWidget *win, const char *name)
    {
        return win->findChild<YVQPushButton *>(QLatin1String(name));
    }
    // Next on page 0: waits for the log and the choices of its stage.
    static bool toChoices(YVQAppWinBase *win);
    // Chooses the option of the request, with the folder or file for its path field when given.
    static void choose(QWidget *win, const QString &request, const QString &path = QString());
    // Next on page 1: waits until the step has ended (result page, back to idle, or closed).
    static bool step(QPointer<YVQAppWinBase> win);

    YVTestEnv m_env{yvTestPath(YV_SYNC_PLUGIN), QStringLiteral("Yorvan.TivApp.Sync")};
    QTemporaryDir m_folder;
};

void TstSyncWizard::initTestCase()
{
    m_env.addModuleDir(yvTestPath(YV_SYNC_MODULES));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    YVQClock::setNow(QDateTime(QDate(2027, 3, 15), QTime(9, 30)));
}

void TstSyncWizard::cleanupTestCase()
{
    YVQClock::setNow(QDateTime());
    m_env.stop();
}

void TstSyncWizard::init()
{
    YVQDialogSeam::reset();
}

void TstSyncWizard::cleanup()
{
    for (YVQAppWinBase *w : dialogs(kWizard))
        QVERIFY(closeAndWait(w));
}

bool TstSyncWizard::toChoices(YVQAppWinBase *win)
{
    if (!win || page(win) != 0)
        return false;
    button(win, "next")->click();
    return QTest::qWaitFor([win] { return !win->isPending(kLogRequest); }, YVTestWaitMs) && page(win) == 1;
}

void TstSyncWizard::choose(QWidget *win, const QString &request, const QString &path)
{
    // Several stages offer the same request: the choice is the one of the group shown.
    QGroupBox *shown = nullptr;
    for (QGroupBox *group : win->findChildren<QGroupBox *>()) {
        if (group->isVisible())
            shown = group;
    }
    QVERIFY(shown);
    QVERIFY(shown->findChild<YVQRadioButton *>(request));
    shown->findChild<YVQRadioButton *>(request)->click();
    if (path.isEmpty())
        return;
    YVQDialogSeam::pushFile(path);
    shown->findChild<YVQPushButton *>(request + QStringLiteral("_browse"))->click();
}

bool TstSyncWizard::step(QPointer<YVQAppWinBase> win)
{
    button(win, "next")->click();
    return QTest::qWaitFor([win] { return !win || win->property("buttonMode").toInt() == 1; }, YVTestWaitMs);
}

void TstSyncWizard::stageShowsItsChoices_data()
{
    QTest::addColumn<bool>("onBoard");
    QTest::addColumn<QString>("shipNo");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("syncState");
    QTest::addColumn<QString>("warning");
    QTest::newRow("on board, 8") << true << "T801" << 1 << 1 << QString();
    QTest::newRow("on board, 9") << true << "T809" << 2 << 4 << QString();
    QTest::newRow("on board, 7") << true << "T807" << 4 << 6 << QString();
    QTest::newRow("on board, not a number") << true << "T8AB" << 1 << 1 << QString();
    QTest::newRow("on board, never synchronised") << true << "T300" << 1 << 1 << QString();
    QTest::newRow("ashore, 10") << false << "T810" << 7 << 9 << QString();
    QTest::newRow("ashore, 9") << false << "T809" << 6 << 8 << QString();
    QTest::newRow("ashore, not a number") << false << "T8AB" << 5 << 7 << QString();
    QTest::newRow("on board, negative") << true << "T8NG" << 0 << 0 << "Get logNo fail.";
    QTest::newRow("ashore, negative") << false << "T8NG" << 0 << 0 << "Get syncInfo logNo fail.";
}

void TstSyncWizard::stageShowsItsChoices()
{
    QFETCH(bool, onBoard);
    QFETCH(QString, shipNo);
    QFETCH(int, group);
    QFETCH(int, syncState);
    QFETCH(QString, warning);
    setInstallation(onBoard, shipNo, shipNo);
    QPointer<YVQAppWinBase> win = openWizard();
    QVERIFY(win);
    QCOMPARE(win->windowTitle(), QStringLiteral("Sync. Immediate"));
    // On board the ship is the installation's and cannot be changed.
    auto *ship = win->findChild<YVQShipSelect *>();
    QCOMPARE(ship->getShipNo(), shipNo);
    QCOMPARE(ship->findChild<YVQToolButton *>()->isHidden(), onBoard);
    QVERIFY(!button(win, "finish")->isVisible());

    QVERIFY(toChoices(win));
    QCOMPARE(win->property("syncState").toInt(), syncState);
    for (int i = 1; i <= 8; ++i)
        QCOMPARE(win->findChild<QGroupBox *>(QStringLiteral("group%1").arg(i))->isVisible(), i == group);
    if (!warning.isEmpty()) {
        QVERIFY(shown(warning));
        // Nothing to choose: Next does nothing.
        button(win, "next")->click();
        QCOMPARE(YVQDialogSeam::shownCount(), 1);
        return;
    }
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
    // Path buttons follow their choice; the first choice needs none.
    const QList<YVQPushButton *> browse =
        win->findChild<QGroupBox *>(QStringLiteral("group%1").arg(group))->findChildren<YVQPushButton *>();
    for (YVQPushButton *b : browse)
        QVERIFY(!b->isEnabled());
}

void TstSyncWizard::packageSavedUnderShipNameAndDate()
{
    // A ship name that names a way out of the folder stays inside it.
    setInstallation(true, QStringLiteral("T100"), QStringLiteral("North/..Star"));
    const QString folder = m_folder.filePath(QStringLiteral("packages"));
    QVERIFY(QDir().mkpath(folder));
    QPointer<YVQAppWinBase> win = openWizard();
    QVERIFY(toChoices(win));
    QCOMPARE(win->property("syncState").toInt(), 1);

    // The package choice refuses to go before a folder is chosen.
    choose(win, kSaveZip);
    QVERIFY(win->findChild<YVQPushButton *>(kSaveZip + QStringLiteral("_browse"))->isEnabled());
    button(win, "next")->click();
    QVERIFY(shown(QStringLiteral("Please select savePath")));
    QVERIFY(!win->isPending(kSaveZip));
    QCOMPARE(logOf(m_env.server(), QStringLiteral("T100")).size(), 0);

    choose(win, kSaveZip, folder);
    QCOMPARE(win->findChild<YVQLineEdit *>(kSaveZip + QStringLiteral("_path"))->text(), folder);
    QCOMPARE(YVQDialogSeam::lastShown().text, QDir::homePath());
    button(win, "next")->click();
    // While the step runs, neither Next nor Cancel can be pressed.
    QVERIFY(win->isPending(kSaveZip));
    QVERIFY(!button(win, "next")->isEnabled() && !button(win, "cancel")->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(page(win), 2, YVTestWaitMs);
    QCOMPARE(win->findChild<YVQLabel *>(QStringLiteral("result"))->text(),
             QStringLiteral("CongratulationSuccessed to extract"));
    QVERIFY(button(win, "finish")->isVisible() && !button(win, "next")->isVisible());

    const QString saved = QDir(folder).filePath(QStringLiteral("NorthStar20270315.zip"));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("NorthStar20270315.zip")});
    QCOMPARE(QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("packages")});
    const QByteArray package = readFile(saved);
    QVERIFY(package.startsWith("PK"));
    QVERIFY(downloadsLeft(m_env.root()).isEmpty());
    // The store's log moved on to stage 1 with the package it made.
    QList<QVariantMap> log = logOf(m_env.server(), QStringLiteral("T100"));
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.last().value(QStringLiteral("logNo")).toString(), QStringLiteral("1"));
    QVERIFY(!log.last().value(QStringLiteral("zipPath")).toString().isEmpty());
    QCOMPARE(packagesOf(m_env.server(), QStringLiteral("T100")).size(), 1);
    button(win, "finish")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!win, YVTestWaitMs);

    // At stage 1 the package is downloaded again into the same folder: the file of today exists,
    // and it is replaced only when the user agrees.
    QVERIFY(writeFile(saved, "kept"));
    win = openWizard();
    QVERIFY(toChoices(win));
    QCOMPARE(win->property("syncState").toInt(), 4);
    choose(win, kDown, folder);
    YVQDialogSeam::reset();
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    QVERIFY(step(win));
    QVERIFY(shownContaining(QStringLiteral("exists already")));
    QVERIFY(shown(QStringLiteral("The package was not saved.")));
    QCOMPARE(readFile(saved), QByteArray("kept"));
    QCOMPARE(page(win), 1);
    QVERIFY(downloadsLeft(m_env.root()).isEmpty());

    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    button(win, "next")->click();
    QTRY_COMPARE_WITH_TIMEOUT(page(win), 2, YVTestWaitMs);
    QCOMPARE(readFile(saved), package);
    // A download changes nothing in the log.
    QCOMPARE(logOf(m_env.server(), QStringLiteral("T100")).size(), 1);
}

void TstSyncWizard::officeImportsAChosenPackage()
{
    setInstallation(false, QStringLiteral("T200"), QStringLiteral("Quay Runner"));
    const QString file = m_folder.filePath(QStringLiteral("Quay Runner20270314.zip"));
    QVERIFY(writeFile(file, emptyZip()));
    QPointer<YVQAppWinBase> win = openWizard();
    QVERIFY(toChoices(win));
    QCOMPARE(win->property("syncState").toInt(), 8);
    const QString import = QStringLiteral("YVSyncImmediateWin_shoreImportShipZip");
    choose(win, import, file);
    button(win, "next")->click();
    QTRY_COMPARE_WITH_TIMEOUT(page(win), 2, YVTestWaitMs);
    QCOMPARE(win->findChild<YVQLabel *>(QStringLiteral("result"))->text(),
             QStringLiteral("CongratulationImport Successfully."));
    // Recorded for the ship the upload named: the office imported, stage 2.
    const QList<QVariantMap> log = logOf(m_env.server(), QStringLiteral("T200"));
    QCOMPARE(log.last().value(QStringLiteral("logNo")).toString(), QStringLiteral("6"));
    QCOMPARE(log.last().value(QStringLiteral("syncPoint")).toString(), QStringLiteral("shore"));
    QVERIFY(!log.last().value(QStringLiteral("filePath")).toString().isEmpty());
    const QList<QVariantMap> packages = packagesOf(m_env.server(), QStringLiteral("T200"));
    QCOMPARE(packages.size(), 1);
    QCOMPARE(packages.first().value(QStringLiteral("packageType")).toString(), QStringLiteral("shoreImport"));
    QCOMPARE(packages.first().value(QStringLiteral("fileName")).toString(),
             QStringLiteral("Quay Runner20270314.zip"));
}

void TstSyncWizard::refusedStepAndUnusablePackages()
{
    // Two windows at the same stage: the second step is refused, as the first has moved the log on.
    setInstallation(true, QStringLiteral("T300"), QStringLiteral("Sea Fox"));
    QPointer<YVQAppWinBase> first = openWizard();
    QPointer<YVQAppWinBase> second = openWizard();
    QVERIFY(toChoices(first) && toChoices(second));
    QVERIFY(step(first));
    QCOMPARE(first->findChild<YVQLabel *>(QStringLiteral("result"))->text(),
             QStringLiteral("CongratulationSuccessful submission of the ship data"));
    QVERIFY(step(second));
    QVERIFY(shownContaining(QStringLiteral("another step")));
    QTRY_VERIFY_WITH_TIMEOUT(!second, YVTestWaitMs);
    QCOMPARE(logOf(m_env.server(), QStringLiteral("T300")).size(), 1);

    // A stage whose log names no package, or a path that would leave the file store: nothing is
    // fetched, and the window is usable again.
    const QList<QPair<QString, QString>> cases{
        {QStringLiteral("T500"), QStringLiteral("No package of this ship is on the server.")},
        {QStringLiteral("T400"), QStringLiteral("The server named no package that can be downloaded.")}};
    for (const auto &c : cases) {
        YVQDialogSeam::reset();
        setInstallation(true, c.first, c.first);
        QPointer<YVQAppWinBase> win = openWizard();
        QVERIFY(toChoices(win));
        choose(win, kDown, m_folder.path());
        button(win, "next")->click();
        QVERIFY2(shown(c.second), qPrintable(c.first));
        QVERIFY(!win->isPending(kDown));
        QCOMPARE(win->property("buttonMode").toInt(), 1);
        QVERIFY(button(win, "cancel")->isEnabled());
    }
    QVERIFY(!QFileInfo::exists(m_folder.filePath(QStringLiteral("../outside.zip"))));
}

void TstSyncWizard::pathSlotsByName_data()
{
    // The slot, the stage's option group (1 to 8) and the option whose path it acts on (counted from
    // 0), and whether it asks for the path (or enables the path button).
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("asks");
    const struct
    {
        const char *slot;
        int group;
        int option;
        bool asks;
    } rows[] = {
        {"openScan4nShipWin", 1, 1, true},        {"openScan4n1ShipOneWin", 2, 1, true},
        {"openScan4n1ShipTwoWin", 2, 2, true},    {"openScan4n2ShipWin", 3, 1, true},
        {"openScan4n3ShipWin", 4, 1, true},       {"openScan4nBankWin", 5, 1, true},
        {"openScan4n1BankWin", 6, 1, true},       {"openScan4n2BankWin", 7, 1, true},
        {"openScan4n3BankOneWin", 8, 1, true},    {"openScan4n3BankTwoWin", 8, 2, true},
        {"enabledWindow", 1, 1, false},           {"enabledButton4n1One", 2, 1, false},
        {"enabledButton4n1Two", 2, 2, false},     {"enabledButton4n2", 3, 1, false},
        {"enabledButton4n3", 4, 1, false},        {"enabled4nBank", 5, 1, false},
        {"enabledButton4n1Bank", 6, 1, false},    {"enabledButton4n2Bank", 7, 1, false},
        {"enabledButton4n3OneBank", 8, 1, false}, {"enabledButton4n3TwoBank", 8, 2, false},
    };
    for (const auto &row : rows)
        QTest::newRow(row.slot) << QString::fromLatin1(row.slot) << row.group << row.option << row.asks;
}

void TstSyncWizard::pathSlotsByName()
{
    QFETCH(QString, slot);
    QFETCH(int, group);
    QFETCH(int, option);
    QFETCH(bool, asks);
    QPointer<YVQAppWinBase> win = openWizard();
    QVERIFY(win);
    auto *box = win->findChild<QGroupBox *>(QStringLiteral("group%1").arg(group));
    QVERIFY(box);
    const QList<YVQRadioButton *> options = box->findChildren<YVQRadioButton *>();
    QVERIFY(option < options.size());
    const QString request = options.at(option)->objectName();
    auto *field = box->findChild<YVQLineEdit *>(request + QStringLiteral("_path"));
    auto *browse = box->findChild<YVQPushButton *>(request + QStringLiteral("_browse"));
    QVERIFY(field && browse);
    const QByteArray name = slot.toLatin1();
    if (asks) {
        const QString path = m_folder.filePath(slot);
        YVQDialogSeam::pushFile(path);
        QVERIFY(QMetaObject::invokeMethod(win, name.constData()));
        QCOMPARE(field->text(), QDir::toNativeSeparators(path));
        return;
    }
    for (bool on : {true, false, true}) {
        QVERIFY(QMetaObject::invokeMethod(win, name.constData(), Q_ARG(bool, on)));
        QCOMPARE(browse->isEnabled(), on);
    }
}

QTEST_MAIN(TstSyncWizard)
#include "tst_syncwizard.moc"
