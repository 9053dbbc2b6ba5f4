// The advertisement panel: the server's page when the probe finds it, else the installation's
// page; failed loads are tried again after growing pauses; links leave only for web addresses.
#include "YVQTimings.h"
#include "YVQWebLinkPage.h"
#include "YVQWorkbench.h"
#include "YVTIVAds.h"
#include "YVTestWait.h"
#include "fwtestutil.h"

#include "YVQDialogSeam.h"
#include "YVTestHttpServer.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <QtTest>

// Takes the place of the desktop's browser: QDesktopServices passes it the addresses of the
// schemes registered in initTestCase(), so a test can compare what would have been opened. The
// list grows until a test clears it.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // setUrlHandler() looks this slot up by the string "open", so a new name must be changed there
    // too; the compiler would not notice.
    void open(const QUrl &url) { opened << url; }
};

// The functions run in the order of declaration and share one installation tree, one HTTP server
// and one catcher. The first must run before a workbench exists; from the second on, init() has
// created one whose mapping points at the test server. The server keeps its last handler, so a
// function that depends on the answer sets its own.
class TstAds : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void withoutMappingShowsLocalPageAndProbesNothing();
    void probe_data();
    void probe();
    void failedLoadsBackOff();
    void clickedLinkOpensInDesktopBrowser();
    void pageScriptIsHeldToItsPage_data();
    void pageScriptIsHeldToItsPage();
    void linksLeaveOnlyForWebAddresses_data();
    void linksLeaveOnlyForWebAddresses();
    void scriptMoveLikeAClickAsksFirst_data();
    void scriptMoveLikeAClickAsksFirst();

private:
    bool writeFile(const QString &relative, const QByteArray &bytes, bool encipher = false);
    QUrl localPage() const { return QUrl::fromLocalFile(m_root.filePath("data/ads/ads1.html")); }

    QTemporaryDir m_root;
    YVTestHttpServer m_server;
    UrlCatcher m_catcher;
};

bool TstAds::writeFile(const QString &relative, const QByteArray &bytes, bool encipher)
{
    return FwTest::writeFile(m_root.path(), relative, bytes, encipher);
}

void TstAds::initTestCase()
{
    qApp->setQuitOnLastWindowClosed(false);
    QVERIFY(m_root.isValid());
    // The server must be up before init() writes its address into the request mapping.
    QVERIFY(m_server.start());
    qputenv("YV_INSTALL_ROOT", m_root.path().toUtf8());
    QDir(m_root.path()).mkpath("bin");
    QVERIFY(writeFile("data/ads/ads1.html",
                      "<html><body><a id='a' href='http://example.org/'>local</a></body></html>"));
    QDesktopServices::setUrlHandler("http", &m_catcher, "open");
    QDesktopServices::setUrlHandler("https", &m_catcher, "open");
    // File and mail addresses are caught as well, so that one let out by mistake shows up in the
    // list instead of starting a program.
    QDesktopServices::setUrlHandler("file", &m_catcher, "open");
    QDesktopServices::setUrlHandler("mailto", &m_catcher, "open");
    YVQDialogSeam::setScripted(true);
}

void TstAds::cleanupTestCase()
{
    // Without a workbench, as when the first function ran alone, this deletes a null pointer,
    // which does nothing.
    delete YVQWorkbench::instance();
    // The handlers point at m_catcher, which dies with the test object, so they are taken back
    // here.
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("file");
    QDesktopServices::unsetUrlHandler("mailto");
}

// Qt Test calls this before each function and each data row; once the workbench exists it returns
// at once.
void TstAds::init()
{
    // After the first function the workbench's mapping names the test server's page; a function
    // run alone makes it so itself.
    if (YVQWorkbench::instance() ||
        QTest::currentTestFunction() == QByteArray("withoutMappingShowsLocalPageAndProbesNothing"))
        return;
    // The mapping is written enciphered, and before the workbench starts, so that the workbench
    // finds it.
    QVERIFY(writeFile("config/request_mapping.xml",
                      "<service_mapping><group name=\"sys\"><service><name>TopAdsUrl</name><url>" +
                          m_server.urlString("/ads").toUtf8() + "</url></service></group></service_mapping>",
                      true));
    YVQTimings::setStartupPauseMs(0);
    QVERIFY(YVQWorkbench::init(qApp, nullptr));
}

void TstAds::withoutMappingShowsLocalPageAndProbesNothing()
{
    // No workbench yet, so no mapping at all.
    YVTIVAds ads;
    QSignalSpy loaded(&ads, &YVTIVAds::pageLoaded);
    QVERIFY(ads.serverAddress().isEmpty());
    // The generous limit leaves room for the web engine to start, which happens here for the first
    // time in the program.
    QVERIFY(loaded.wait(30000));
    QCOMPARE(loaded.first().at(0).toUrl(), localPage());
    QCOMPARE(loaded.first().at(1).toBool(), true);
    // The count covers the whole life of the server so far, which is why this function has to come
    // first.
    QCOMPARE(m_server.requestCount(), 0);
    QCOMPARE(ads.webView()->height(), 50);
}

void TstAds::probe_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("serverPage");
    QTest::newRow("200 shows the server's page") << 200 << true;
    // A redirect counts as not found: the panel does not go on to the target but falls back to the
    // local page.
    QTest::newRow("302 shows the local page") << 302 << false;
    QTest::newRow("404 shows the local page") << 404 << false;
}

void TstAds::probe()
{
    QFETCH(int, status);
    QFETCH(bool, serverPage);
    // Requests of earlier rows are dropped so that the first one recorded below is this panel's
    // probe.
    m_server.clearRequests();
    // The status is captured by value because the server still holds the handler after this
    // function has returned.
    m_server.setHandler([status](const YVTestRequest &) {
        if (status == 302)
            return YVTestReply::redirect("/elsewhere");
        YVTestReply reply;
        reply.status = status;
        reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("text/html"));
        // The 404 row sends this same page, so it is the status and not the body that decides what
        // the panel shows.
        reply.body = "<html><body>server ad</body></html>";
        return reply;
    });
    YVTIVAds ads;
    QCOMPARE(ads.serverAddress(), m_server.urlString("/ads"));
    QSignalSpy loaded(&ads, &YVTIVAds::pageLoaded);
    // Polling the spy also succeeds if the signal has already come, whereas wait() would need a
    // new one.
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
    QCOMPARE(loaded.first().at(0).toUrl(), serverPage ? QUrl(m_server.urlString("/ads")) : localPage());
    QCOMPARE(loaded.first().at(1).toBool(), true);
    QCOMPARE(m_server.requests().first().method, QByteArray("GET"));
}

void TstAds::failedLoadsBackOff()
{
    // The server is gone and so is the local page: every load fails.
    m_server.setHandler([](const YVTestRequest &) {
        YVTestReply reply;
        reply.drop = true;
        return reply;
    });
    // Without the local page the panel has nothing to fall back on, so its loads keep failing.
    QVERIFY(QFile::remove(m_root.filePath("data/ads/ads1.html")));
    // The setting is static and must be made before the panel exists. With 100 and 400 the pauses
    // are expected to be 100, 200 and 400 ms.
    YVTIVAds::setRetryDelays(100, 400);
    YVTIVAds ads;
    QSignalSpy loaded(&ads, &YVTIVAds::pageLoaded);
    QList<qint64> at;
    QElapsedTimer clock;
    clock.start();
    // Each failed load notes its time. A load that succeeds fails the check and leaves the lambda
    // before a time is added.
    connect(&ads, &YVTIVAds::pageLoaded, this, [&](const QUrl &, bool ok) {
        QVERIFY(!ok);
        at << clock.elapsed();
    });
    // Four failures are needed to measure three pauses.
    QTRY_VERIFY_WITH_TIMEOUT(at.size() >= 4, 60000);
    // The pauses grow (100, 200, 400 ms) instead of probing again at once.
    QVERIFY(at[1] - at[0] >= 100);
    // Only lower bounds are checked, since the time of the load itself adds to each gap. Failures
    // at 10, 130, 350 and 770 ms would give gaps of 120, 220 and 420 ms and pass.
    QVERIFY(at[2] - at[1] >= 200);
    QVERIFY(at[3] - at[2] >= 400);
    // The page is put back because panels in later functions may fall back to it.
    QVERIFY(writeFile("data/ads/ads1.html", "<html><body>back</body></html>"));
}

void TstAds::clickedLinkOpensInDesktopBrowser()
{
    QVERIFY(writeFile("data/ads/ads1.html",
                      "<html><body><a id='a' href='http://example.org/offer'>offer</a></body></html>"));
    // With a 404 from the server the panel shows the local page, the one holding the link to be
    // clicked.
    m_server.setHandler([](const YVTestRequest &) { return YVTestReply::json("", 404); });
    m_catcher.opened.clear();
    YVTIVAds ads;
    QSignalSpy loaded(&ads, &YVTIVAds::pageLoaded);
    QVERIFY(loaded.wait(30000));
    QCOMPARE(loaded.first().at(0).toUrl(), localPage());
    // The page runs no script of its own; the test clicks from the application's script world.
    ads.webView()->page()->runJavaScript(QStringLiteral("document.getElementById('a').click();"),
                                         QWebEngineScript::ApplicationWorld);
    QTRY_COMPARE_WITH_TIMEOUT(m_catcher.opened, QList<QUrl>{QUrl("http://example.org/offer")}, 30000);
    // The panel keeps showing its page.
    QCOMPARE(ads.webView()->url(), localPage());
    // A second load would mean that the click had also moved the panel or made it start again.
    QCOMPARE(loaded.size(), 1);
}

namespace {

// Qt's message handler is a plain function without an object to keep state in, so the texts are
// gathered here. The reference lets the test clear the list between rows.
QStringList &warnings()
{
    static QStringList list;
    return list;
}

// Set when recordWarning() is installed, and used again to put the former handler back.
QtMessageHandler previousHandler = nullptr;

// Keeps the text of warnings only, and passes messages of every type on so that the test log stays
// complete.
void recordWarning(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg)
        warnings() << text;
    if (previousHandler)
        previousHandler(type, context, text);
}

} // namespace

// In each row one of the two texts is filled: logged is part of an expected warning, shown the
// exact text of an expected dialog. An empty one is not waited for.
void TstAds::pageScriptIsHeldToItsPage_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QString>("shown");
    QTest::newRow("window opened by script")
        << QByteArray("<html><body><script>window.open('http://example.org/pop');</script></body></html>")
        << "a new window the user did not ask for was refused" << QString();
    QTest::newRow("script moves to another origin")
        << QByteArray("<html><body><script>location.href = 'http://example.org/away';</script></body></html>")
        << "move to http://example.org/away was refused" << QString();
    QTest::newRow("refresh to another origin")
        << QByteArray("<html><head><meta http-equiv='refresh' content='0;url=http://example.org/r'></head>"
                      "<body>r</body></html>")
        << "move to http://example.org/r was refused" << QString();
    QTest::newRow("alert through the seam")
        << QByteArray("<html><body><script>alert('hello from the page');</script></body></html>") << QString()
        << "hello from the page";
}

void TstAds::pageScriptIsHeldToItsPage()
{
    QFETCH(QByteArray, html);
    QFETCH(QString, logged);
    QFETCH(QString, shown);
    QVERIFY(writeFile("data/script.html", html));
    const QUrl page = QUrl::fromLocalFile(m_root.filePath("data/script.html"));
    warnings().clear();
    YVQDialogSeam::reset();
    m_catcher.opened.clear();
    previousHandler = qInstallMessageHandler(recordWarning);
    {
        // The inner block destroys the view before the former message handler returns, so warnings
        // from its teardown are recorded too.
        QWebEngineView view;
        // The page replaces the view's own default page and belongs to the view, which deletes it.
        YVQWebLinkPage *linkPage = new YVQWebLinkPage(&view);
        view.setPage(linkPage);
        QSignalSpy clicked(linkPage, &YVQWebLinkPage::linkClicked);
        QSignalSpy finished(&view, &QWebEngineView::loadFinished);
        view.load(page);
        QVERIFY(finished.wait(30000));
        // filter() keeps the entries containing the text; exactly one is expected, so a refusal
        // logged twice fails as well.
        if (!logged.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(warnings().filter(logged).size() == 1, 30000);
        if (!shown.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text, shown, 30000);
        // Whatever the script tried, the view stays on its page, no click is reported and nothing
        // reaches the desktop.
        QCOMPARE(view.url(), page);
        QCOMPARE(clicked.size(), 0);
        QVERIFY(m_catcher.opened.isEmpty());
    }
    qInstallMessageHandler(previousHandler);
}

void TstAds::linksLeaveOnlyForWebAddresses_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("opened");
    QTest::newRow("http") << QUrl("http://example.org/offer") << true;
    QTest::newRow("https") << QUrl("https://example.org/offer") << true;
    QTest::newRow("file") << QUrl("file:///etc/passwd") << false;
    QTest::newRow("mailto") << QUrl("mailto:someone@example.org") << false;
}

void TstAds::linksLeaveOnlyForWebAddresses()
{
    QFETCH(QUrl, url);
    QFETCH(bool, opened);
    m_catcher.opened.clear();
    m_server.setHandler([](const YVTestRequest &) { return YVTestReply(); });
    YVTIVAds ads;
    // The event is called directly, without a page. The list is compared straight afterwards with
    // no wait, so the address must be handed over within the call.
    ads.linkClickedEvent(url);
    QCOMPARE(m_catcher.opened, opened ? QList<QUrl>{url} : QList<QUrl>());
}

void TstAds::scriptMoveLikeAClickAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("the user says no") << int(QMessageBox::No);
    QTest::newRow("the user agrees") << int(QMessageBox::Yes);
}

void TstAds::scriptMoveLikeAClickAsksFirst()
{
    // Once the page has loaded, its script moves it to another origin, which the engine reports
    // like a click on a link.
    QFETCH(int, answer);
    const QUrl away(QStringLiteral("http://example.org/away"));
    QVERIFY(writeFile("data/later.html",
                      "<html><body><script>window.onload = function() { setTimeout(function() {"
                      " location.href = 'http://example.org/away'; }, 0); };</script></body></html>"));
    const QUrl page = QUrl::fromLocalFile(m_root.filePath("data/later.html"));
    YVQDialogSeam::reset();
    // The answer is queued before the page loads because the script raises the question by itself.
    YVQDialogSeam::pushAnswer(answer);
    QWebEngineView view;
    YVQWebLinkPage *linkPage = new YVQWebLinkPage(&view);
    view.setPage(linkPage);
    QSignalSpy clicked(linkPage, &YVQWebLinkPage::linkClicked);
    QSignalSpy finished(&view, &QWebEngineView::loadFinished);
    view.load(page);
    QVERIFY(finished.wait(30000));
    // The user is asked, with the address, before anything leaves the view.
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), 1, 30000);
    QVERIFY(YVQDialogSeam::lastShown().text.contains(away.toString()));
    // Agreement is followed by a signal that may take a moment, so it is waited for; after a
    // refusal the count must still be zero.
    if (answer == QMessageBox::Yes)
        QTRY_COMPARE_WITH_TIMEOUT(clicked.size(), 1, 30000);
    QCOMPARE(clicked.size(), answer == QMessageBox::Yes ? 1 : 0);
    if (answer == QMessageBox::Yes)
        QCOMPARE(clicked.first().first().toUrl(), away);
    // Even when the user agrees, the address goes out through linkClicked and is not loaded in
    // this view.
    QCOMPARE(view.url(), page);
}

// QTEST_MAIN creates the QApplication that qApp refers to above; the moc file is included because
// the classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(TstAds)
#include "tst_ads.moc"
