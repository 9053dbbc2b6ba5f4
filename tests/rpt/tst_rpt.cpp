// "Report system" against the stand-in, as a user meets it: opened from the menu, the function key
// and the work-order window's "Print Wos Order"; the tree of the user's reports; report pages in the
// web view with the user's session, following the ship; exports saved where the user chooses; a
// session that ended; and users who hold only some of the window's rights.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVLoginWin.h"
#include "YVQAction.h"
#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQBorrow.h"
#include "YVQDataEngine.h"
#include "YVQDialogSeam.h"
#include "YVQMainWindow.h"
#include "YVQReply.h"
#include "YVQShipSelect.h"
#include "YVQTabWidget.h"
#include "YVQToolBar.h"
#include "YVQWorkbench.h"
#include "YVStandinServer.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUrlQuery>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QtTest>

#include "YVTestPath.h"
#include <memory>

using namespace YVTestPanes;

namespace {
// A reply of the page's resources, finished, as the window is told of one.
class PageReply : public QNetworkReply
{
public:
    PageReply(const QUrl &url, const QString &contentType)
    {
        setRequest(QNetworkRequest(url));
        setUrl(url);
        setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        setFinished(true);
        open(QIODevice::ReadOnly);
    }
    void abort() override {}

protected:
    qint64 readData(char *, qint64) override { return -1; }
};
} // namespace

class TstRpt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void opensOnceFromMenuAndFunctionKey();
    void treeListsTheUsersReports();
    void reportsWithoutAShip_data();
    void reportsWithoutAShip();
    void pageCarriesTheSessionAndFollowsTheShip();
    void longReportShowsEveryRow();
    void windowSlotsReachTheReport();
    void exportIsSavedWhereChosen();
    void exportNotSaved();
    void secondExportWhileOneDownloadsIsSaid();
    void pageFileOfferedForSaving_data();
    void pageFileOfferedForSaving();
    void endedSessionLogsInAgainAndShowsThePage();
    void printWosOrderOpensTheWindow();
    void someRightsOnly();

private:
    YVQAppMainWin *reportWindow();
    QWidget *reportPane() { return find(reportWindow(), "YVRptReportPane"); }
    QWebEngineView *view() { return reportPane()->findChild<QWebEngineView *>(); }
    QString note()
    {
        return reportPane()->findChild<QLabel *>("reportNote")->isVisible()
                   ? reportPane()->findChild<QLabel *>("reportNote")->text()
                   : QString();
    }
    void pick(const QString &node)
    {
        QMetaObject::invokeMethod(reportPane(), "changeByRptID", Q_ARG(QString, node));
    }
    void chooseShip(const QString &shipNo) { reportWindow()->shipSelect()->changeByKey(shipNo, shipNo); }
    // The page's script result (text), once it has answered.
    QString script(const QString &code);
    bool pageShows(const QString &text);
    // The weekly report (it needs a ship) shown for the ship, as the page functions leave it; the
    // dialogs counted from none.
    bool shipReportInFront(const QString &shipNo);
    QStringList treeNames();
    QByteArray fetch(const QUrl &url);
    // The file saved where chosen holds what the server sent; the weekly report's page stays, and
    // the download leaves nothing behind.
    bool savedWhole(const QString &target, const QUrl &exportUrl, const QByteArray &before);
    void logInAgain(const QString &password);

    YVTestEnv m_env{yvTestPath(YV_RPT_PLUGIN), QStringLiteral("Yorvan.TivApp.Rpt")};
    QTemporaryDir m_out;
};

void TstRpt::initTestCase()
{
    QVERIFY(m_out.isValid());
    m_env.addPlugin(yvTestPath(YV_WOS_PLUGIN));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    // Logged in through the login window, as a user is: the session's company and the menus.
    YVLoginWin *login = YVQWorkbench::instance()->loginWin();
    QTRY_VERIFY_WITH_TIMEOUT(login->isVisible(), YVTestWaitMs);
    QLineEdit *user = login->findChild<QLineEdit *>("userNameEdit");
    user->clear();
    QTest::keyClicks(user, QStringLiteral("admin")); // the company comes from the installation
    QTest::keyClicks(login->findChild<QLineEdit *>("passwordEdit"), YVTestEnv::adminPassword());
    YVQDialogSeam::pushAnswer(QMessageBox::No); // no password change at the first log-in
    QSignalSpy menus(YVQWorkbench::instance()->mainWin(), &YVQMainWindow::loadMenuFinished);
    QTest::mouseClick(login->findChild<QPushButton *>("loginButton"), Qt::LeftButton);
    QVERIFY(menus.wait(YVTestWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(YVQWorkbench::instance()->getAppSession("COMPANY_NO").toString(),
                              QStringLiteral("C001"), YVTestWaitMs);
    // mlee's role holds the report menu, but none of the window's rights.
    YVQAppWinBase sender;
    QCOMPARE(answerCode(&sender, QStringLiteral("auth"), QStringLiteral("YVAuthUserResetPsw_ResetPassword"),
                        {{"loginName", "C001-mlee"}, {"password", "Mlee-pass-1"}}),
             QString());
}

void TstRpt::cleanupTestCase()
{
    m_env.stop();
}

void TstRpt::init()
{
    YVQDialogSeam::reset();
}

YVQAppMainWin *TstRpt::reportWindow()
{
    auto *win = qobject_cast<YVQAppMainWin *>(m_env.window(QStringLiteral("Report system")));
    if (!win) {
        m_env.open(QStringLiteral("RPT_System"));
        win = qobject_cast<YVQAppMainWin *>(m_env.window(QStringLiteral("Report system")));
    }
    return win;
}

QString TstRpt::script(const QString &code)
{
    auto answer = std::make_shared<QVariant>();
    view()->page()->runJavaScript(
        code, [answer](const QVariant &v) { *answer = v.isValid() ? v : QVariant(QString()); });
    (void)QTest::qWaitFor([answer] { return answer->isValid(); }, YVTestWaitMs);
    return answer->toString();
}

bool TstRpt::shipReportInFront(const QString &shipNo)
{
    chooseShip(shipNo);
    if (!view() || view()->url().path() != QLatin1String("/rpt/YVSysGetRptTree_GetRptCwbt01")) {
        if (!clickTreeNode(reportWindow(), 300002))
            return false;
    }
    const bool shown = pageShows(QStringLiteral("Ship ") + shipNo);
    YVQDialogSeam::reset();
    return shown;
}

bool TstRpt::pageShows(const QString &text)
{
    return QTest::qWaitFor(
        [&] { return script(QStringLiteral("document.body ? document.body.innerText : ''")).contains(text); },
        YVTestWaitMs);
}

QStringList TstRpt::treeNames()
{
    QStringList names;
    QAbstractItemModel *model = find(reportWindow(), "YVRptTree")->findChild<QTreeView *>()->model();
    std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int r = 0; model && r < model->rowCount(parent); ++r) {
            const QModelIndex i = model->index(r, 0, parent);
            names << i.data().toString();
            walk(i);
        }
    };
    walk(QModelIndex());
    return names;
}

// What the stand-in answers the logged-in user at that address.
QByteArray TstRpt::fetch(const QUrl &url)
{
    QNetworkAccessManager manager;
    QNetworkCookieJar *jar = YVQDataEngine::getYVQDataEngine()->getNetWorkCookieJar();
    manager.setCookieJar(jar);
    jar->setParent(nullptr);
    QNetworkReply *reply = manager.get(QNetworkRequest(url));
    (void)QTest::qWaitFor([reply] { return reply->isFinished(); }, YVTestWaitMs);
    const QByteArray body = reply->readAll();
    delete reply;
    return body;
}

// A PDF holds the second it was made among its properties, and the minute in its text: the saved
// file is what the server sent when, that second aside, it is the answer made just before the
// download or the one made after the file arrived (one of the two was made in the download's
// minute).
bool TstRpt::savedWhole(const QString &target, const QUrl &exportUrl, const QByteArray &before)
{
    const auto undated = [](const QByteArray &pdf) {
        return QString::fromLatin1(pdf)
            .remove(QRegularExpression(QStringLiteral("/CreationDate \\(D:[^)]*\\)")))
            .toLatin1();
    };
    QByteArray after;
    const bool whole = QTest::qWaitFor(
        [&] {
            QFile saved(target);
            if (!saved.open(QIODevice::ReadOnly))
                return false;
            const QByteArray bytes = undated(saved.readAll());
            if (!bytes.startsWith("%PDF-"))
                return false;
            if (after.isEmpty())
                after = undated(fetch(exportUrl));
            return bytes == undated(before) || bytes == after;
        },
        YVTestWaitMs);
    if (!whole)
        return false;
    return view()->url().path() == QLatin1String("/rpt/YVSysGetRptTree_GetRptCwbt01") &&
           QTest::qWaitFor(
               [] {
                   return QDir(YVQDataEngine::downloadFolder()).entryList({"report-*"}, QDir::Dirs).isEmpty();
               },
               YVTestWaitMs);
}

void TstRpt::logInAgain(const QString &password)
{
    YVLoginWin *login = YVQWorkbench::instance()->loginWin();
    QTRY_VERIFY_WITH_TIMEOUT(login->isVisible(), YVTestWaitMs);
    QCOMPARE(login->loginMode(), int(YVLoginWin::ReloginMode));
    QTest::keyClicks(login->findChild<QLineEdit *>("passwordEdit"), password);
    QTest::mouseClick(login->findChild<QPushButton *>("loginButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!login->isVisible(), YVTestWaitMs);
}

void TstRpt::opensOnceFromMenuAndFunctionKey()
{
    QAction *entry = nullptr;
    for (QAction *top : YVQWorkbench::instance()->mainWin()->menuBar()->actions()) {
        for (QAction *a : top->menu() ? top->menu()->actions() : QList<QAction *>()) {
            if (a->text() == QLatin1String("Report system"))
                entry = a;
        }
    }
    QVERIFY(entry);
    entry->trigger();
    QPointer<YVQAppWinBase> win = m_env.window(QStringLiteral("Report system"));
    QVERIFY(win);
    QVERIFY(find(win, "YVRptTree") && find(win, "YVRptReportPane"));
    auto *main = qobject_cast<YVQAppMainWin *>(win.data());
    QCOMPARE(main->getTabWidget(YVQAppMainWinLeft)->tabText(0), QStringLiteral("Rpt. Tree"));
    QCOMPARE(main->getTabWidget(YVQAppMainWinRightBottom)->tabText(0), QStringLiteral("Rpt. Report"));
    QCOMPARE(note(), QStringLiteral("Choose a report in the tree."));

    // The function key (with any "param") brings the same window forward; other keys open nothing.
    QCOMPARE(m_env.app()->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                                       QVariantMap{{"function", "RPT_System"}, {"param", "300002"}}),
             QVariant(false));
    QCOMPARE(m_env.app()->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                                       QVariantMap{{"function", "RPT_Other"}}),
             QVariant(false));
    int windows = 0;
    for (QMdiSubWindow *sub : YVQWorkbench::instance()->mainWin()->getWorkspace()->subWindowList()) {
        auto *w = qobject_cast<YVQAppWinBase *>(sub->widget());
        windows += w && w->name() == QLatin1String("Report system");
    }
    QCOMPARE(windows, 1);
    QCOMPARE(m_env.window(QStringLiteral("Report system")), win.data());
    QTRY_COMPARE_WITH_TIMEOUT(int(main->rightsState()), int(YVQAppMainWin::RightsGranted), YVTestWaitMs);
}

void TstRpt::treeListsTheUsersReports()
{
    QTRY_VERIFY_WITH_TIMEOUT(treeNames().size() == 9, YVTestWaitMs);
    QCOMPARE(treeNames(),
             QStringList({"Reports", "Maintenance reports", "Work orders of the ship",
                          "Equipment of the ship", "Ships of the company", "Spare part reports",
                          "Spare part applications", "History reports", "Voyage history of the ship"}));
    // The first node, the root, is made current: it is no report and shows none.
    QCOMPARE(note(), QStringLiteral("Choose a report in the tree."));
}

void TstRpt::reportsWithoutAShip_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("address"); // path and query of the page loaded; empty: none
    QTest::addColumn<QString>("shownNote");
    QTest::newRow("needs a ship") << "300002"
                                  << "Please select a ship"
                                  << ""
                                  << "";
    QTest::newRow("voyage history needs a ship too") << "300039"
                                                     << "Please select a ship"
                                                     << ""
                                                     << "";
    QTest::newRow("a folder") << "300001"
                              << ""
                              << ""
                              << "";
    QTest::newRow("not a number") << "abc"
                                  << ""
                                  << ""
                                  << "";
    QTest::newRow("not in this installation") << "300016"
                                              << ""
                                              << ""
                                              << "This report is not available in this installation.";
    QTest::newRow("nothing") << "300013"
                             << ""
                             << "/rpt/YVSysGetRptTree_GetRptCwbt10?__format=HTML"
                             << "";
    QTest::newRow("the company") << "300025"
                                 << ""
                                 << "/rpt/YVSysGetRptTree_GetPrtApplySheet?__format=HTML&companyNo=C001"
                                 << "";
}

void TstRpt::reportsWithoutAShip()
{
    QFETCH(QString, node);
    QFETCH(QString, warning);
    QFETCH(QString, address);
    QFETCH(QString, shownNote);
    QVERIFY(reportWindow()->getShipNo().isEmpty());
    const QUrl before = view()->url();
    pick(node);
    if (!warning.isEmpty()) {
        QCOMPARE(YVQDialogSeam::shownCount(), 1);
        QCOMPARE(YVQDialogSeam::lastShown().title, QStringLiteral("Warning"));
        QCOMPARE(YVQDialogSeam::lastShown().text, warning);
    } else {
        QCOMPARE(YVQDialogSeam::shownCount(), 0);
    }
    if (address.isEmpty()) {
        QCOMPARE(view()->url(), before);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(view()->url().toString(QUrl::RemoveScheme | QUrl::RemoveAuthority), address,
                                  YVTestWaitMs);
        QVERIFY(pageShows(QStringLiteral("Prepared for C001-admin")));
    }
    if (!shownNote.isEmpty())
        QCOMPARE(note(), shownNote);
}

void TstRpt::pageCarriesTheSessionAndFollowsTheShip()
{
    // A report that needs a ship, picked in the tree before a ship is chosen, comes once one is.
    QVERIFY(clickTreeNode(reportWindow(), 300002));
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    chooseShip(QStringLiteral("S001"));
    QTRY_COMPARE_WITH_TIMEOUT(QUrlQuery(view()->url()).queryItemValue("shipNo"), QStringLiteral("S001"),
                              YVTestWaitMs);
    QCOMPARE(view()->url().path(), QStringLiteral("/rpt/YVSysGetRptTree_GetRptCwbt01"));
    // Served only to the logged-in session: the page names its user.
    QVERIFY(pageShows(QStringLiteral("Prepared for C001-admin")));
    QVERIFY(pageShows(QStringLiteral("WO-2026-001")));
    // The page's script has run; it is never offered for saving.
    QTRY_COMPARE_WITH_TIMEOUT(script(QStringLiteral("document.body.getAttribute('data-ready')")),
                              QStringLiteral("1"), YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::shownCount(), 1);

    chooseShip(QStringLiteral("S002"));
    QTRY_COMPARE_WITH_TIMEOUT(QUrlQuery(view()->url()).queryItemValue("shipNo"), QStringLiteral("S002"),
                              YVTestWaitMs);
    QVERIFY(pageShows(QStringLiteral("Ship S002")));
    QVERIFY(!script(QStringLiteral("document.body.innerText")).contains(QLatin1String("WO-2026-001")));
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
}

// A ship of 1,556 work orders, one planned each day: the window shows every one of them, to the
// latest plan, and says how many.
void TstRpt::longReportShowsEveryRow()
{
    YVStandinServer *server = m_env.server();
    QVERIFY(server->insertRecord(QStringLiteral("org_ship"),
                                 {{QStringLiteral("shipNo"), QStringLiteral("S009")},
                                  {QStringLiteral("shipNameEn"), QStringLiteral("Long Haul")},
                                  {QStringLiteral("companyNo"), QStringLiteral("C001")}}));
    const QDate first(2024, 1, 1);
    const int orders = 1556;
    for (int i = 0; i < orders; ++i)
        QVERIFY(server->insertRecord(QStringLiteral("wos_work_order"),
                                     {{QStringLiteral("woNo"), QStringLiteral("LONG%1").arg(i)},
                                      {QStringLiteral("woCd"), QStringLiteral("WO-LONG-%1").arg(i)},
                                      {QStringLiteral("woName"), QStringLiteral("Planned overhaul")},
                                      {QStringLiteral("woPlanDate"), first.addDays(i).toString(Qt::ISODate)},
                                      {QStringLiteral("woStatusCd"), QStringLiteral("100001")},
                                      {QStringLiteral("shipNo"), QStringLiteral("S009")},
                                      {QStringLiteral("companyNo"), QStringLiteral("C001")}}));
    QVERIFY(shipReportInFront(QStringLiteral("S009")));
    QVERIFY(pageShows(QStringLiteral("%1 rows").arg(orders)));
    QCOMPARE(script(QStringLiteral("String(document.querySelectorAll('#report tbody tr').length)")),
             QString::number(orders));
    const QString last =
        script(QStringLiteral("document.querySelector('#report tbody tr:last-child').innerText"));
    QVERIFY2(last.contains(QStringLiteral("WO-LONG-%1").arg(orders - 1)), qPrintable(last));
    QVERIFY2(last.contains(first.addDays(orders - 1).toString(Qt::ISODate)), qPrintable(last));
}

// The window's slots as callers name them reach its report pane: the report of a tree node, and the
// ship it is shown for (getShip, and refresh with the ship and its name).
void TstRpt::windowSlotsReachTheReport()
{
    const auto address = [this] {
        return view()->url().toString(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    };
    QVERIFY(
        QMetaObject::invokeMethod(reportWindow(), "changeByRptID", Q_ARG(QString, QStringLiteral("300025"))));
    QTRY_COMPARE_WITH_TIMEOUT(
        address(), QStringLiteral("/rpt/YVSysGetRptTree_GetPrtApplySheet?__format=HTML&companyNo=C001"),
        YVTestWaitMs);
    QVERIFY(
        QMetaObject::invokeMethod(reportWindow(), "changeByRptID", Q_ARG(QString, QStringLiteral("300002"))));
    QVERIFY(QMetaObject::invokeMethod(reportWindow(), "getShip", Q_ARG(QString, QStringLiteral("S001"))));
    QTRY_COMPARE_WITH_TIMEOUT(view()->url().path(), QStringLiteral("/rpt/YVSysGetRptTree_GetRptCwbt01"),
                              YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(QUrlQuery(view()->url()).queryItemValue("shipNo"), QStringLiteral("S001"),
                              YVTestWaitMs);
    QVERIFY(QMetaObject::invokeMethod(reportWindow(), "refresh", Q_ARG(QString, QStringLiteral("S002")),
                                      Q_ARG(QString, QStringLiteral("Southern Cross"))));
    QTRY_COMPARE_WITH_TIMEOUT(QUrlQuery(view()->url()).queryItemValue("shipNo"), QStringLiteral("S002"),
                              YVTestWaitMs);
    QVERIFY(pageShows(QStringLiteral("Ship S002")));
    // The pane follows the window's own ship again.
    QVERIFY(
        QMetaObject::invokeMethod(reportWindow(), "getShip", Q_ARG(QString, reportWindow()->getShipNo())));
}

void TstRpt::exportIsSavedWhereChosen()
{
    QVERIFY(shipReportInFront(QStringLiteral("S001")));
    const QUrl exportUrl = view()->url().resolved(
        QUrl(script(QStringLiteral("document.getElementById('exportPdf').getAttribute('href')"))));
    const QByteArray sent = fetch(exportUrl);
    QVERIFY(sent.startsWith("%PDF-"));
    // A file the user chose to replace is replaced.
    const QString target = m_out.filePath(QStringLiteral("week.pdf"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older file, longer than nothing");
    old.close();
    YVQDialogSeam::pushFile(target);
    script(QStringLiteral("document.getElementById('exportPdf').click(); 'clicked'"));
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), 1, YVTestWaitMs);
    const YVQShownDialog shown = YVQDialogSeam::lastShown();
    QCOMPARE(shown.title, QStringLiteral("Save As"));
    QVERIFY2(shown.text.endsWith(QLatin1String("/RPT_CWBT01_S001.pdf")), qPrintable(shown.text));
    QVERIFY2(shown.detail.startsWith(QLatin1String("PDF(*.pdf);;")), qPrintable(shown.detail));
    QVERIFY(savedWhole(target, exportUrl, sent));
}

void TstRpt::exportNotSaved()
{
    QVERIFY(shipReportInFront(QStringLiteral("S001")));
    const QStringList files = QDir(m_out.path()).entryList(QDir::Files);
    // Cancelled: nothing is written.
    YVQDialogSeam::pushFile(QString());
    script(QStringLiteral("document.getElementById('exportPdf').click(); 'clicked'"));
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), 1, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(
        QDir(YVQDataEngine::downloadFolder()).entryList({"report-*"}, QDir::Dirs).isEmpty(), YVTestWaitMs);
    QCOMPARE(QDir(m_out.path()).entryList(QDir::Files), files);

    // A place that cannot be written: the user is told so.
    YVQDialogSeam::pushFile(m_out.filePath(QStringLiteral("no-such-folder/week.pdf")));
    script(QStringLiteral("document.getElementById('exportPdf').click(); 'clicked'"));
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), 3, YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::lastShown().title, QStringLiteral("Warning"));
    QVERIFY2(
        YVQDialogSeam::lastShown().text.startsWith(QLatin1String("The report file could not be saved as ")),
        qPrintable(YVQDialogSeam::lastShown().text));
    QVERIFY(!QFile::exists(m_out.filePath(QStringLiteral("no-such-folder/week.pdf"))));
}

// A second file asked for while the first is still coming: the user is told, and the first file is
// offered for saving once it has come, the second never. The first is a long file of the report's
// server (a report's own file comes whole at once over the loopback), held by the test while the
// second is asked for.
void TstRpt::secondExportWhileOneDownloadsIsSaid()
{
    QVERIFY(shipReportInFront(QStringLiteral("S001")));
    const QUrl exportUrl = view()->url().resolved(
        QUrl(script(QStringLiteral("document.getElementById('exportPdf').getAttribute('href')"))));
    QByteArray content(32 * 1024 * 1024, 'p');
    content.prepend("%PDF-1.4\n");
    QString error;
    QVERIFY2(m_env.server()->publishUpdate(QStringLiteral("9"), QStringLiteral("9.0"),
                                           {{"long.pdf", content}}, &error),
             qPrintable(error));
    const QList<QVariantMap> published = m_env.rowsOf(QStringLiteral("sys_change_file"),
                                                      QStringLiteral("fileName"), QStringLiteral("long.pdf"));
    QCOMPARE(published.size(), 1);
    const QUrl longUrl = exportUrl.resolved(
        QUrl(QUrl(published.first().value("downLoadPath").toString()).path(QUrl::FullyEncoded)));

    QPointer<QWebEngineDownloadRequest> first;
    int requested = 0;
    const QMetaObject::Connection held =
        connect(view()->page()->profile(), &QWebEngineProfile::downloadRequested, this,
                [&](QWebEngineDownloadRequest *download) {
                    if (++requested == 1) {
                        first = download;
                        download->pause();
                    }
                });
    const QString target = m_out.filePath(QStringLiteral("long.pdf"));
    YVQDialogSeam::pushFile(target);
    const auto ask = [this](const QUrl &url) {
        PageReply file(url, QStringLiteral("application/pdf"));
        return QMetaObject::invokeMethod(reportWindow(), "networkReplyFinishedEvent",
                                         Q_ARG(QNetworkReply *, &file));
    };
    QVERIFY(ask(longUrl));
    QTRY_VERIFY_WITH_TIMEOUT(first, YVTestWaitMs);
    QVERIFY(!first->isFinished());
    QVERIFY(ask(exportUrl));
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), 1, YVTestWaitMs);
    disconnect(held);
    QCOMPARE(requested, 2);
    QCOMPARE(YVQDialogSeam::lastShown().title, QStringLiteral("Information"));
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("A report file is still being downloaded. It is offered for saving when it has "
                            "come; ask for the other one then."));
    QVERIFY(first);
    first->resume();
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), 2, YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::lastShown().title, QStringLiteral("Save As"));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(target).size() == content.size(), YVTestWaitMs);
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll() == content);
    QTRY_VERIFY_WITH_TIMEOUT(
        QDir(YVQDataEngine::downloadFolder()).entryList({"report-*"}, QDir::Dirs).isEmpty(), YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::shownCount(), 2);
}

// The window's networkReplyFinishedEvent, as callers name it: a resource of the report's page whose
// content type names an application (in any case) is fetched again with the session and offered
// for saving; a page, or a file of another server, is not (an export afterwards is the one saved).
void TstRpt::pageFileOfferedForSaving_data()
{
    QTest::addColumn<QString>("host"); // empty: the report's
    QTest::addColumn<QString>("contentType");
    QTest::addColumn<bool>("offered");
    QTest::newRow("an export") << ""
                               << "application/pdf" << true;
    QTest::newRow("in capitals") << ""
                                 << "APPLICATION/PDF" << true;
    QTest::newRow("a page") << ""
                            << "text/html; charset=utf-8" << false;
    QTest::newRow("another server") << "localhost"
                                    << "application/pdf" << false;
}

void TstRpt::pageFileOfferedForSaving()
{
    QFETCH(QString, host);
    QFETCH(QString, contentType);
    QFETCH(bool, offered);
    QVERIFY(shipReportInFront(QStringLiteral("S001")));
    const QUrl exportUrl = view()->url().resolved(
        QUrl(script(QStringLiteral("document.getElementById('exportPdf').getAttribute('href')"))));
    const QByteArray sent = fetch(exportUrl);
    QVERIFY(sent.startsWith("%PDF-"));
    QUrl url = exportUrl;
    if (!host.isEmpty())
        url.setHost(host);
    const QString target = m_out.filePath(QStringLiteral("page-file-%1.pdf").arg(QTest::currentDataTag()));
    YVQDialogSeam::pushFile(target);
    PageReply reply(url, contentType);
    QVERIFY(QMetaObject::invokeMethod(reportWindow(), "networkReplyFinishedEvent",
                                      Q_ARG(QNetworkReply *, &reply)));
    if (!offered) {
        PageReply file(exportUrl, QStringLiteral("application/pdf"));
        QVERIFY(QMetaObject::invokeMethod(reportWindow(), "networkReplyFinishedEvent",
                                          Q_ARG(QNetworkReply *, &file)));
    }
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), 1, YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::lastShown().title, QStringLiteral("Save As"));
    QVERIFY(savedWhole(target, exportUrl, sent));
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
}

void TstRpt::endedSessionLogsInAgainAndShowsThePage()
{
    QVERIFY(shipReportInFront(QStringLiteral("S001")));
    m_env.advanceClock(YVTestEnv::SessionLifetime + 60);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    chooseShip(QStringLiteral("S002"));
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), 1, YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::lastShown().title, QStringLiteral("Off Line"));
    QVERIFY(!script(QStringLiteral("document.body.innerText")).contains(QLatin1String("Prepared for")));
    logInAgain(YVTestEnv::adminPassword());
    // The new session reaches the page, which comes back.
    QVERIFY(pageShows(QStringLiteral("Prepared for C001-admin")));
    QVERIFY(pageShows(QStringLiteral("Ship S002")));
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
}

void TstRpt::printWosOrderOpensTheWindow()
{
    QVERIFY(m_env.closeWindows({QStringLiteral("Report system")}));
    QVERIFY(YVQBorrow::open(QStringLiteral("Yorvan.TivApp.Wos"), QStringLiteral("WOS_WosManagementInfo")));
    YVQAppWinBase *wos = m_env.window(QStringLiteral("Wos. Management"));
    QVERIFY(wos);
    QAction *print = nullptr;
    for (QAction *a : wos->findChildren<QAction *>()) {
        if (a->text() == QLatin1String("Print Wos Order"))
            print = a;
    }
    QVERIFY(print);
    print->trigger();
    QVERIFY(m_env.window(QStringLiteral("Report system")));
    QVERIFY(m_env.closeWindows({QStringLiteral("Wos. Management")}));
}

void TstRpt::someRightsOnly()
{
    // The officer may refresh the tree and see two reports, but not export.
    QVERIFY(m_env.closeWindows({QStringLiteral("Report system")}));
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    YVQAppMainWin *win = reportWindow();
    QTRY_COMPARE_WITH_TIMEOUT(int(win->rightsState()), int(YVQAppMainWin::RightsGranted), YVTestWaitMs);
    YVQToolBar *treeTools = find(win, "YVRptTree")->findChild<YVQToolBar *>();
    QVERIFY(treeTools->findActionByName(QStringLiteral("YVQSYSACTION_REFRESH"))->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(treeNames().size() == 4, YVTestWaitMs);
    QCOMPARE(treeNames(), QStringList({"Reports", "Maintenance reports", "Work orders of the ship",
                                       "Ships of the company"}));
    chooseShip(QStringLiteral("S001"));
    QVERIFY(clickTreeNode(win, 300002));
    QVERIFY(pageShows(QStringLiteral("Prepared for C001-officer")));
    QCOMPARE(script(QStringLiteral("String(document.getElementById('exportPdf'))")), QStringLiteral("null"));
    // A report not granted is refused by the server, whatever the client asks.
    pick(QStringLiteral("300003"));
    QVERIFY(pageShows(QStringLiteral("There is no such report for you.")));

    // mlee's role has the menu but nothing of the window: no action shows, the tree and the pages
    // are refused.
    QVERIFY(m_env.closeWindows({QStringLiteral("Report system")}));
    QVERIFY(m_env.login(QStringLiteral("C001-mlee"), QStringLiteral("Mlee-pass-1")));
    m_env.open(QStringLiteral("RPT_System"));
    win = reportWindow();
    // The tree's request leaves once the window is built.
    QSignalSpy answers(win, &YVQAppWinBase::requestEnd);
    QTRY_COMPARE_WITH_TIMEOUT(int(win->rightsState()), int(YVQAppMainWin::RightsGranted), YVTestWaitMs);
    treeTools = find(win, "YVRptTree")->findChild<YVQToolBar *>();
    QVERIFY(!treeTools->findActionByName(QStringLiteral("YVQSYSACTION_REFRESH"))->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(answers.cbegin(), answers.cend(),
                                         [](const QList<QVariant> &a) {
                                             return a.value(0).toString() ==
                                                    QLatin1String("YVSysGetRptTree_GetRptTree");
                                         }),
                             YVTestWaitMs);
    QVERIFY(treeNames().isEmpty());
    pick(QStringLiteral("300002"));
    QVERIFY(pageShows(QStringLiteral("You may not see this page")));
    // The refused tree read says why in the tree's own line, not in a box.
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
    QVERIFY(!find(win, "YVRptTree")->findChild<QLabel *>(QStringLiteral("noticeLine"))->text().isEmpty());
}

QTEST_MAIN(TstRpt)
#include "tst_rpt.moc"
