// The report PDFs of the stand-in under load: the file is made off the server's thread, so a log-in
// is answered meanwhile; texts too long for a cell end cut, so that even names of 100 KB make a
// file at once; a report of more pages than allowed is refused in the client's language; exports
// beyond those allowed at once are turned away until one is done, one user's taking only his share
// of them; and a server stopped while a file is made ends cleanly.
#include "YVStandinServer.h"
#include "YVTestMemory.h"
#include "YVTestStandin.h"
#include "YVTestWait.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QWaitCondition>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Report files held at their start until opened: the exports' places stay taken while a test looks,
// however quickly their small files would be made.
class Gate
{
public:
    void close()
    {
        QMutexLocker lock(&m_mutex);
        m_open = false;
        m_let = 0;
    }
    void open()
    {
        QMutexLocker lock(&m_mutex);
        m_open = true;
        m_opened.wakeAll();
    }
    // Lets one more file through while the gate stays closed.
    void letOne()
    {
        QMutexLocker lock(&m_mutex);
        ++m_let;
        m_opened.wakeAll();
    }
    // On a file's thread.
    void pass()
    {
        QMutexLocker lock(&m_mutex);
        while (!m_open && m_let == 0)
            m_opened.wait(&m_mutex);
        if (!m_open)
            --m_let;
    }

private:
    QMutex m_mutex;
    QWaitCondition m_opened;
    bool m_open = true;
    int m_let = 0;
};

// The end of every long name: a file that shows it did not cut the name.
const QString kNameEnd = QStringLiteral("END-OF-NAME");
const QChar kEllipsis(0x2026);

// A work order's name of `length` characters, in words, ending in kNameEnd.
QString longName(int length)
{
    QString name;
    while (name.size() < length - kNameEnd.size())
        name += QStringLiteral("Overhaul of the main engine cylinder unit ");
    return name.left(length - kNameEnd.size()) + kNameEnd;
}

} // namespace

class TstRptPdf : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void loginAnsweredWhileAPdfIsMade();
    void hugeNamesEndAtOnce();
    void pastThePageBound_data();
    void pastThePageBound();
    void everyRowOfALongReport();
    void pastTheRowBound();
    void aFileOfEveryRowAPageShows();
    void tooManyAtOnce();
    void oneUsersExportsLeaveRoomForAnother();
    void fullPoolTakesAnotherUsersExport();
    void exportOfAUserHoldingFewerGoesFirst();
    void everyUsersExportWaitsItsTurn();
    void stopWhileAPdfIsMade();

private:
    // The stand-in with `rows` work orders of ship S002 named `name` besides the demo rows, the
    // administrator logged in.
    bool start(int rows, const QString &name, const std::function<void(YVStandinSettings &)> &tune = {});
    // The same with its report files held at the gate, which is closed.
    bool startGated(const std::function<void(YVStandinSettings &)> &tune);
    // Once a request sent later is answered, the stand-in has taken in those sent before.
    void takenIn();
    // The export of ship S002's work orders, under way.
    QNetworkReply *exportPdf(const QByteArray &language = QByteArray());
    QNetworkReply *exportPdf(QNetworkAccessManager *manager, const QByteArray &cookie);
    QNetworkReply *login(const QString &user, const QString &password);
    // The page of ship S002's work orders, as the report window shows it.
    QString reportPage();
    // The work orders of ship S002 in the store.
    int ordersOfS002() const;
    // The text pdftotext reads from a PDF file.
    QString pdfText(const QByteArray &pdf);

    Gate m_gate; // outlives the stand-in, whose end waits for the files held at it
    std::unique_ptr<YVTestStandin> m_standin;
    QNetworkAccessManager m_manager;
    QByteArray m_cookie;
    QTemporaryDir m_dir;
};

bool TstRptPdf::start(int rows, const QString &name, const std::function<void(YVStandinSettings &)> &tune)
{
    m_standin = std::make_unique<YVTestStandin>();
    if (tune)
        tune(m_standin->settings());
    QString error;
    if (!m_standin->start(&error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    // A thousand rows go into the store at once, past the routes, in one transaction.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bulk"));
        db.setDatabaseName(m_standin->settings().storePath);
        if (!db.open() || !db.transaction())
            return false;
        QSqlQuery insert(db);
        insert.prepare(
            QStringLiteral("INSERT INTO wos_work_order (woNo, woCd, woName, woPlanDate, woStatusName, "
                           "woStatusCd, shipNo, companyNo) VALUES (?, ?, ?, '2027-01-01', 'Planned', "
                           "'100001', 'S002', 'C001')"));
        for (int i = 0; i < rows; ++i) {
            insert.addBindValue(QStringLiteral("BULK%1").arg(i, 4, 10, QLatin1Char('0')));
            insert.addBindValue(QStringLiteral("WO-BULK-%1").arg(i, 4, 10, QLatin1Char('0')));
            insert.addBindValue(name);
            if (!insert.exec())
                return false;
        }
        if (!db.commit())
            return false;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bulk"));
    QNetworkReply *reply = login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword());
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, YVTestWaitMs))
        return false;
    const QByteArray setCookie = reply->rawHeader("Set-Cookie");
    m_cookie = setCookie.left(setCookie.indexOf(';'));
    reply->deleteLater();
    return !m_cookie.isEmpty();
}

bool TstRptPdf::startGated(const std::function<void(YVStandinSettings &)> &tune)
{
    // The stand-in before ends first, with any file of its own held at the open gate made.
    m_standin.reset();
    m_gate.close();
    return start(20, QStringLiteral("Planned overhaul"), [this, tune](YVStandinSettings &s) {
        tune(s);
        s.beforeReportPdf = [this] {
            m_gate.pass();
        };
    });
}

void TstRptPdf::takenIn()
{
    std::unique_ptr<QNetworkReply> front(m_manager.get(QNetworkRequest(QUrl(m_standin->server()->baseUrl() + "/"))));
    QTRY_VERIFY_WITH_TIMEOUT(front->isFinished(), YVTestWaitMs);
}

void TstRptPdf::cleanup()
{
    m_gate.open();
}

QNetworkReply *TstRptPdf::exportPdf(const QByteArray &language)
{
    QNetworkRequest request(QUrl(m_standin->server()->baseUrl() +
                                 "/rpt/YVSysGetRptTree_Export?report=300002&format=pdf&shipNo=S002"));
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setRawHeader("Cookie", m_cookie);
    if (!language.isEmpty())
        request.setRawHeader("Accept-Language", language);
    return m_manager.get(request);
}

QNetworkReply *TstRptPdf::exportPdf(QNetworkAccessManager *manager, const QByteArray &cookie)
{
    QNetworkRequest request(QUrl(m_standin->server()->baseUrl() +
                                 "/rpt/YVSysGetRptTree_Export?report=300002&format=pdf&shipNo=S002"));
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setRawHeader("Cookie", cookie);
    return manager->get(request);
}

QNetworkReply *TstRptPdf::login(const QString &user, const QString &password)
{
    QNetworkRequest request(QUrl(m_standin->server()->baseUrl() + "/auth/YVTIVlogin_Login"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setRawHeader("X-Yorvan-Client", "1");
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("j_username"), user);
    form.addQueryItem(QStringLiteral("j_password"), QString::fromLatin1(QUrl::toPercentEncoding(password)));
    return m_manager.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
}

void TstRptPdf::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext is missing: tools/install-deps.sh installs poppler-utils");
}

QString TstRptPdf::pdfText(const QByteArray &pdf)
{
    const QString path = m_dir.filePath(QStringLiteral("report.pdf"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return QString();
    out.write(pdf);
    out.close();
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, "-"});
    process.waitForFinished(YVTestWaitMs);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A thousand work orders with names of 2,000 characters: while their file is made, log-ins come
// and go one after another (several are answered before the file is), and the file shows every
// name cut, ending in an ellipsis.
void TstRptPdf::loginAnsweredWhileAPdfIsMade()
{
    QVERIFY(start(1000, longName(2000)));
    std::unique_ptr<QNetworkReply> file(exportPdf());
    // The first log-in may be read before the export; those after it are read once the file is
    // being made, and a server that made it on its own thread would keep them waiting for it.
    int answeredMeanwhile = 0;
    QElapsedTimer total;
    total.start();
    while (!file->isFinished() && total.elapsed() < YVTestWaitMs) {
        std::unique_ptr<QNetworkReply> reply(
            login(QStringLiteral("C001-officer"), YVTestStandin::officerPassword()));
        QVERIFY(QTest::qWaitFor([&reply] { return reply->isFinished(); }, YVTestWaitMs));
        QVERIFY(reply->readAll().contains("\"success\""));
        if (!file->isFinished())
            ++answeredMeanwhile;
    }
    QVERIFY2(answeredMeanwhile >= 2, qPrintable(QString::number(answeredMeanwhile)));
    QTRY_VERIFY_WITH_TIMEOUT(file->isFinished(), YVTestWaitMs);
    QCOMPARE(file->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    const QString text = pdfText(file->readAll());
    QVERIFY2(text.contains(QStringLiteral("WO-BULK-0900")), qPrintable(text.left(2000)));
    QVERIFY2(text.contains(QStringLiteral("cylinder unit")), qPrintable(text.left(2000)));
    QVERIFY(text.contains(kEllipsis));
    QVERIFY(!text.contains(kNameEnd));
}

// Two hundred names of 100 KB each: a server that drew them whole did not end within 15 minutes;
// cut to a cell's length, the file is made at once.
void TstRptPdf::hugeNamesEndAtOnce()
{
    QVERIFY(start(200, longName(100 * 1024)));
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QNetworkReply> file(exportPdf());
    QTRY_VERIFY_WITH_TIMEOUT(file->isFinished(), YVTestWaitMs);
    QCOMPARE(file->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    const QByteArray pdf = file->readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY2(pdf.size() < 1024 * 1024, qPrintable(QString::number(pdf.size())));
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("WO-BULK-0199")));
    QVERIFY(text.contains(kEllipsis));
    QVERIFY(!text.contains(kNameEnd));
    qInfo("200 names of 100 KB: %lld ms", clock.elapsed());
}

void TstRptPdf::pastThePageBound_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("English") << QByteArray() << "Report too long"
                             << "The report takes (\\d+) pages, more than the 5 a PDF file may hold.";
    QTest::newRow("Chinese") << QByteArray("zh-CN") << "报表过长"
                             << "该报表共 (\\d+) 页，超过了 PDF 文件最多可容纳的 5 页。";
}

// A report of more pages than a file may hold is refused with a page saying so, in the client's
// language; no file is made of it.
void TstRptPdf::pastThePageBound()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, title);
    QFETCH(QString, sentence);
    QVERIFY(start(200, longName(2000), [](YVStandinSettings &s) { s.reportPdfPages = 5; }));
    std::unique_ptr<QNetworkReply> file(exportPdf(language));
    QTRY_VERIFY_WITH_TIMEOUT(file->isFinished(), YVTestWaitMs);
    QCOMPARE(file->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 422);
    QVERIFY(file->header(QNetworkRequest::ContentTypeHeader).toString().startsWith("text/html"));
    const QString page = QString::fromUtf8(file->readAll());
    QVERIFY2(page.contains(QStringLiteral("<h1>%1</h1>").arg(title)), qPrintable(page));
    const QRegularExpressionMatch match = QRegularExpression(sentence).match(page);
    QVERIFY2(match.hasMatch(), qPrintable(page));
    QVERIFY2(match.captured(1).toInt() > 5, qPrintable(page));
}

QString TstRptPdf::reportPage()
{
    QNetworkRequest request(
        QUrl(m_standin->server()->baseUrl() + "/rpt/YVSysGetRptTree_GetRptCwbt01?__format=HTML&shipNo=S002"));
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setRawHeader("Cookie", m_cookie);
    std::unique_ptr<QNetworkReply> reply(m_manager.get(request));
    if (!QTest::qWaitFor([&reply] { return reply->isFinished(); }, YVTestWaitMs))
        return QString();
    return QString::fromUtf8(reply->readAll());
}

int TstRptPdf::ordersOfS002() const
{
    const QList<QVariantMap> orders = m_standin->server()->records(QStringLiteral("wos_work_order"));
    return int(std::count_if(orders.cbegin(), orders.cend(), [](const QVariantMap &order) {
        return order.value(QStringLiteral("shipNo")).toString() == QLatin1String("S002");
    }));
}

// A ship of 1,556 work orders: its report's page and its PDF file hold every one of them and say
// how many.
void TstRptPdf::everyRowOfALongReport()
{
    QVERIFY(start(1556, QStringLiteral("Planned overhaul")));
    const int orders = ordersOfS002();
    QVERIFY(orders > 1556);
    const QString count = QStringLiteral("%1 rows").arg(orders);

    const QString page = reportPage();
    QCOMPARE(int(page.count(QStringLiteral("<tr>"))), orders + 1); // the head's row besides
    QVERIFY2(page.contains(QStringLiteral("<p id=\"count\">%1</p>").arg(count)), qPrintable(page.right(300)));

    std::unique_ptr<QNetworkReply> file(exportPdf());
    QTRY_VERIFY_WITH_TIMEOUT(file->isFinished(), YVTestWaitMs);
    QCOMPARE(file->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    const QString text = pdfText(file->readAll());
    QVERIFY2(text.contains(count), qPrintable(text.left(500)));
    QStringList missing;
    for (int i = 0; i < 1556; ++i) {
        const QString code = QStringLiteral("WO-BULK-%1").arg(i, 4, 10, QLatin1Char('0'));
        if (!text.contains(code))
            missing << code;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.mid(0, 20).join(QLatin1Char(' '))));
}

// Past the most rows a report shows, its page says how many it shows of how many, in the client's
// language.
void TstRptPdf::pastTheRowBound()
{
    QVERIFY(start(20005, QStringLiteral("Planned overhaul")));
    const int orders = ordersOfS002();
    const QString page = reportPage();
    QCOMPARE(int(page.count(QStringLiteral("<tr>"))), 20000 + 1);
    QVERIFY2(page.contains(
                 QStringLiteral("The first 20000 of %1 rows: a report shows at most 20000.").arg(orders)),
             qPrintable(page.right(300)));
}

// The 20,000 rows a report's page shows at most make one file of hundreds of pages: counted
// before they are drawn, and drawn one after another into the file, while the stand-in holds what
// the rows take and a page at a time, and gives it back once the file is answered.
void TstRptPdf::aFileOfEveryRowAPageShows()
{
    const int rows = 20000;
    QVERIFY(start(rows, QStringLiteral("Planned overhaul of the main engine's cylinder unit")));
    // The ship's orders are the bulk rows alone, so that the file shows each of them.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("own"));
        db.setDatabaseName(m_standin->settings().storePath);
        QVERIFY(db.open());
        QSqlQuery remove(db);
        QVERIFY(remove.exec(
            QStringLiteral("DELETE FROM wos_work_order WHERE shipNo = 'S002' AND woNo NOT LIKE 'BULK%'")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("own"));
    QCOMPARE(ordersOfS002(), rows);
#ifdef __GLIBC__
    malloc_trim(0); // what this process freed before counts for nothing
#endif
    const qint64 before = yvTestStatusBytes(0, "VmRSS");
    yvTestResetPeakResident();
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QNetworkReply> file(exportPdf());
    QTRY_VERIFY_WITH_TIMEOUT(file->isFinished(), 2 * YVTestWaitMs);
    const qint64 took = clock.elapsed();
    const qint64 peak = yvTestPeakResident();
    QCOMPARE(file->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    const QString path = m_dir.filePath(QStringLiteral("long.pdf"));
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(out.write(file->readAll()) > 0);
    }
    file.reset();
    // What the file took is given back (what is left is this process's own, the client's among it).
    QTRY_VERIFY_WITH_TIMEOUT(yvTestStatusBytes(0, "VmRSS") - before < 24 * 1024 * 1024, YVTestWaitMs);
    const qint64 after = yvTestStatusBytes(0, "VmRSS");
    qInfo("%d rows: %lld ms, the process %lld MB before, %lld MB at the peak, %lld MB after", rows, took,
          before >> 20, peak >> 20, after >> 20);
    // Drawn whole before its pages were counted, the file took about 200 MB.
    QVERIFY2(peak - before < 64 * 1024 * 1024, qPrintable(QString::number(peak - before)));

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    QVERIFY(info.waitForFinished(YVTestWaitMs));
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(QString::fromUtf8(info.readAllStandardOutput()));
    QVERIFY(pages.hasMatch());
    qInfo("%s pages, %lld KB", qPrintable(pages.captured(1)), QFileInfo(path).size() / 1024);
    QVERIFY2(pages.captured(1).toInt() >= 400, qPrintable(pages.captured(1)));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, "-"});
    QVERIFY(text.waitForFinished(YVTestWaitMs));
    const QString all = QString::fromUtf8(text.readAllStandardOutput());
    QSet<QString> codes;
    for (const QRegularExpressionMatch &m :
         QRegularExpression(QStringLiteral("WO-BULK-\\d+")).globalMatch(all))
        codes.insert(m.captured());
    QCOMPARE(int(codes.size()), rows);
    QVERIFY(codes.contains(QStringLiteral("WO-BULK-19999")));
    QVERIFY(all.contains(QStringLiteral("%1 rows").arg(rows)));
}

// One file made at a time and one waiting: the exports asked for beyond are answered 503 at once,
// and once the files are done another is made again.
void TstRptPdf::tooManyAtOnce()
{
    QVERIFY(startGated([](YVStandinSettings &s) {
        s.reportPdfThreads = 1;
        s.reportPdfsWaiting = 1;
    }));
    std::vector<std::unique_ptr<QNetworkReply>> files;
    for (int i = 0; i < 4; ++i)
        files.emplace_back(exportPdf());
    const auto answered = [&files](int status) {
        return std::count_if(files.cbegin(), files.cend(), [status](const auto &file) {
            return file->isFinished() &&
                   file->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == status;
        });
    };
    // Refused while the first file is still held, before it is made.
    QTRY_COMPARE_WITH_TIMEOUT(answered(503), 2, YVTestWaitMs);
    QCOMPARE(answered(200), 0);
    m_gate.open();
    for (const auto &file : files) {
        QTRY_VERIFY_WITH_TIMEOUT(file->isFinished(), YVTestWaitMs);
        if (file->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 503)
            QVERIFY(file->readAll().contains("Too many files are being made at once"));
    }
    QCOMPARE(answered(200), 2);
    QCOMPARE(answered(503), 2);
    std::unique_ptr<QNetworkReply> again(exportPdf());
    QTRY_VERIFY_WITH_TIMEOUT(again->isFinished(), YVTestWaitMs);
    QCOMPARE(again->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
}

// An administrator asks for six exports at once, more than the places of his share (two of four):
// the rest are refused at once, and another user's export, asked for while his are made, is made.
void TstRptPdf::oneUsersExportsLeaveRoomForAnother()
{
    QVERIFY(startGated([](YVStandinSettings &s) {
        s.reportPdfThreads = 1;
        s.reportPdfsWaiting = 3;
        s.reportPdfsPerUser = 2;
    }));
    // The officer may export too.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("grant"));
        db.setDatabaseName(m_standin->settings().storePath);
        QVERIFY(db.open());
        QSqlQuery insert(db);
        QVERIFY(
            insert.exec(QStringLiteral("INSERT INTO auth_role_grant (grantNo, roleNo, resourceName) VALUES "
                                       "('GEXPORT', 'R_OFFICER', 'RPT_SYSTEM_REPORT_EXPORT')")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("grant"));
    std::unique_ptr<QNetworkReply> officerLogin(
        login(QStringLiteral("C001-officer"), YVTestStandin::officerPassword()));
    QTRY_VERIFY_WITH_TIMEOUT(officerLogin->isFinished(), YVTestWaitMs);
    const QByteArray setCookie = officerLogin->rawHeader("Set-Cookie");
    const QByteArray officer = setCookie.left(setCookie.indexOf(';'));
    QVERIFY(!officer.isEmpty());

    std::vector<std::unique_ptr<QNetworkReply>> files;
    for (int i = 0; i < 6; ++i)
        files.emplace_back(exportPdf());
    const auto refused = [&files] {
        return std::count_if(files.cbegin(), files.cend(), [](const auto &file) {
            return file->isFinished() &&
                   file->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 503;
        });
    };
    QTRY_COMPARE_WITH_TIMEOUT(refused(), 4, YVTestWaitMs);
    // Asked for on connections of its own while the administrator's are held: taken, not refused.
    QNetworkAccessManager other;
    std::unique_ptr<QNetworkReply> own(exportPdf(&other, officer));
    int sent = 0;
    connect(own.get(), &QNetworkReply::requestSent, this, [&sent] { ++sent; });
    QTRY_COMPARE_WITH_TIMEOUT(sent, 1, YVTestWaitMs);
    takenIn();
    QVERIFY(!own->isFinished());
    m_gate.open();
    QTRY_VERIFY_WITH_TIMEOUT(own->isFinished(), YVTestWaitMs);
    QCOMPARE(own->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    QVERIFY(own->readAll().startsWith("%PDF"));
    for (const auto &file : files)
        QTRY_VERIFY_WITH_TIMEOUT(file->isFinished(), YVTestWaitMs);
    QCOMPARE(refused(), 4);
}

// Three users ask for two exports each, every place of the pool (two made, four waiting); a fourth
// user's export then takes the place of one of those waiting, which is refused with a pause to come
// back after: the fourth user's file is made, and so are the five others.
void TstRptPdf::fullPoolTakesAnotherUsersExport()
{
    QVERIFY(startGated([](YVStandinSettings &s) {
        s.reportPdfThreads = 2;
        s.reportPdfsWaiting = 4;
        s.reportPdfsPerUser = 2;
    }));
    YVStandinServer *server = m_standin->server();
    // Three more users of the officer's role, with his password; the role may export.
    const QString hash = server->record(QStringLiteral("auth_user"), QStringLiteral("U002"))
                             .value(QStringLiteral("passwordHash"))
                             .toString();
    QVERIFY(server->insertRecord(
        QStringLiteral("auth_role_grant"),
        {{"grantNo", "GEXPORT"}, {"roleNo", "R_OFFICER"}, {"resourceName", "RPT_SYSTEM_REPORT_EXPORT"}}));
    const QStringList others = {QStringLiteral("C001-officer"), QStringLiteral("C001-jchen"),
                                QStringLiteral("C001-asilva")};
    for (const char *userNo : {"U003", "U006"})
        QVERIFY(server->writeRecord(QStringLiteral("auth_user"), QString::fromLatin1(userNo),
                                    {{"passwordHash", hash}}));
    QVERIFY(server->insertRecord(QStringLiteral("auth_user_role"),
                                 {{"userRoleNo", "URPDF"}, {"userNo", "U006"}, {"roleNo", "R_OFFICER"}}));
    QList<QByteArray> cookies = {m_cookie};
    for (const QString &user : others) {
        std::unique_ptr<QNetworkReply> reply(login(user, YVTestStandin::officerPassword()));
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), YVTestWaitMs);
        const QByteArray setCookie = reply->rawHeader("Set-Cookie");
        cookies << setCookie.left(setCookie.indexOf(';'));
        QVERIFY2(!cookies.last().isEmpty(), qPrintable(user));
    }

    // Each user's on connections of his own.
    std::vector<std::unique_ptr<QNetworkAccessManager>> managers;
    std::vector<std::unique_ptr<QNetworkReply>> files;
    int sent = 0;
    for (int user = 0; user < 3; ++user) {
        managers.push_back(std::make_unique<QNetworkAccessManager>());
        for (int i = 0; i < 2; ++i) {
            files.emplace_back(exportPdf(managers.back().get(), cookies.at(user)));
            connect(files.back().get(), &QNetworkReply::requestSent, this, [&sent] { ++sent; });
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(sent, 6, YVTestWaitMs);
    takenIn();
    QVERIFY(std::none_of(files.cbegin(), files.cend(), [](const auto &file) { return file->isFinished(); }));

    QNetworkAccessManager fourth;
    std::unique_ptr<QNetworkReply> own(exportPdf(&fourth, cookies.at(3)));
    // One of those waiting gives way while the two files are still held.
    QTRY_VERIFY_WITH_TIMEOUT(
        std::any_of(files.cbegin(), files.cend(), [](const auto &file) { return file->isFinished(); }),
        YVTestWaitMs);
    QVERIFY(!own->isFinished());
    m_gate.open();
    QTRY_VERIFY_WITH_TIMEOUT(own->isFinished(), YVTestWaitMs);
    QCOMPARE(own->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    QVERIFY(own->readAll().startsWith("%PDF"));
    QMap<int, int> statuses;
    for (const auto &file : files) {
        QTRY_VERIFY_WITH_TIMEOUT(file->isFinished(), YVTestWaitMs);
        const int status = file->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        ++statuses[status];
        if (status == 503) {
            QCOMPARE(file->rawHeader("Retry-After"), QByteArray("1"));
            QVERIFY(file->readAll().contains("Too many files are being made at once"));
        }
    }
    QCOMPARE(statuses, (QMap<int, int>{{200, 5}, {503, 1}}));
}

// One file made at a time: the administrator's first export is being made and his second waits
// when the officer asks for one. The officer, holding fewer, gets the thread next, ahead of the
// second that came before his: his file is done before it.
void TstRptPdf::exportOfAUserHoldingFewerGoesFirst()
{
    QVERIFY(startGated([](YVStandinSettings &s) {
        s.reportPdfThreads = 1;
        s.reportPdfsWaiting = 3;
        s.reportPdfsPerUser = 2;
    }));
    YVStandinServer *server = m_standin->server();
    QVERIFY(server->insertRecord(
        QStringLiteral("auth_role_grant"),
        {{"grantNo", "GEXPORT"}, {"roleNo", "R_OFFICER"}, {"resourceName", "RPT_SYSTEM_REPORT_EXPORT"}}));
    std::unique_ptr<QNetworkReply> officerLogin(
        login(QStringLiteral("C001-officer"), YVTestStandin::officerPassword()));
    QTRY_VERIFY_WITH_TIMEOUT(officerLogin->isFinished(), YVTestWaitMs);
    const QByteArray setCookie = officerLogin->rawHeader("Set-Cookie");
    const QByteArray officer = setCookie.left(setCookie.indexOf(';'));
    QVERIFY(!officer.isEmpty());

    // The order the files are done in.
    QStringList done;
    int sent = 0;
    const auto exportAs = [&](QNetworkAccessManager *manager, const QByteArray &cookie, const QString &name) {
        QNetworkReply *reply = exportPdf(manager, cookie);
        connect(reply, &QNetworkReply::finished, this, [&done, name] { done << name; });
        connect(reply, &QNetworkReply::requestSent, this, [&sent] { ++sent; });
        return std::unique_ptr<QNetworkReply>(reply);
    };
    QNetworkAccessManager admin;
    const std::unique_ptr<QNetworkReply> first = exportAs(&admin, m_cookie, QStringLiteral("first"));
    const std::unique_ptr<QNetworkReply> second = exportAs(&admin, m_cookie, QStringLiteral("second"));
    QTRY_COMPARE_WITH_TIMEOUT(sent, 2, YVTestWaitMs);
    takenIn();
    QVERIFY(done.isEmpty());
    QNetworkAccessManager other;
    const std::unique_ptr<QNetworkReply> own = exportAs(&other, officer, QStringLiteral("officer's"));
    QTRY_COMPARE_WITH_TIMEOUT(sent, 3, YVTestWaitMs);
    takenIn();
    QVERIFY(done.isEmpty());
    // One file made at a time, each answered before the next is let through: the answers come in
    // the order the files were made, however quickly each is made.
    for (int made = 1; made <= 3; ++made) {
        m_gate.letOne();
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), made, YVTestWaitMs);
    }
    QCOMPARE(done, (QStringList{"first", "officer's", "second"}));
    for (QNetworkReply *reply : {first.get(), second.get(), own.get()})
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
}

// Seven users ask for an export each at the same moment, one more than the pool's places (two made,
// four waiting): the seventh, holding as many as the others, waits for a place in his turn instead
// of being refused, and every file is made.
void TstRptPdf::everyUsersExportWaitsItsTurn()
{
    QVERIFY(startGated([](YVStandinSettings &s) {
        s.reportPdfThreads = 2;
        s.reportPdfsWaiting = 4;
    }));
    YVStandinServer *server = m_standin->server();
    QVERIFY(server->insertRecord(
        QStringLiteral("auth_role_grant"),
        {{"grantNo", "GEXPORT"}, {"roleNo", "R_OFFICER"}, {"resourceName", "RPT_SYSTEM_REPORT_EXPORT"}}));
    // Six more users of the officer's role, with his password.
    QVariantMap officer = server->record(QStringLiteral("auth_user"), QStringLiteral("U002"));
    QList<QByteArray> cookies = {m_cookie};
    for (int i = 1; i <= 6; ++i) {
        officer.insert(QStringLiteral("userNo"), QStringLiteral("UPDF%1").arg(i));
        officer.insert(QStringLiteral("loginName"), QStringLiteral("pdf%1").arg(i));
        QVERIFY(server->insertRecord(QStringLiteral("auth_user"), officer));
        QVERIFY(server->insertRecord(QStringLiteral("auth_user_role"),
                                     {{"userRoleNo", QStringLiteral("URPDF%1").arg(i)},
                                      {"userNo", QStringLiteral("UPDF%1").arg(i)},
                                      {"roleNo", "R_OFFICER"}}));
        std::unique_ptr<QNetworkReply> reply(
            login(QStringLiteral("C001-pdf%1").arg(i), YVTestStandin::officerPassword()));
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), YVTestWaitMs);
        const QByteArray setCookie = reply->rawHeader("Set-Cookie");
        cookies << setCookie.left(setCookie.indexOf(';'));
        QVERIFY(!cookies.last().isEmpty());
    }
    std::vector<std::unique_ptr<QNetworkAccessManager>> managers;
    std::vector<std::unique_ptr<QNetworkReply>> files;
    int sent = 0;
    for (const QByteArray &cookie : cookies) {
        managers.push_back(std::make_unique<QNetworkAccessManager>());
        files.emplace_back(exportPdf(managers.back().get(), cookie));
        connect(files.back().get(), &QNetworkReply::requestSent, this, [&sent] { ++sent; });
    }
    // All seven taken in while the first two files are held: none refused.
    QTRY_COMPARE_WITH_TIMEOUT(sent, 7, YVTestWaitMs);
    takenIn();
    QVERIFY(std::none_of(files.cbegin(), files.cend(), [](const auto &file) { return file->isFinished(); }));
    m_gate.open();
    for (const auto &file : files) {
        QTRY_VERIFY_WITH_TIMEOUT(file->isFinished(), 3 * YVTestWaitMs);
        QCOMPARE(file->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QVERIFY(file->readAll().startsWith("%PDF"));
    }
}

// The server stopped while a file is being made waits for it and ends; the export gets no file.
void TstRptPdf::stopWhileAPdfIsMade()
{
    QVERIFY(start(1000, longName(2000)));
    std::unique_ptr<QNetworkReply> file(exportPdf());
    // The export has been read once a later request is answered.
    std::unique_ptr<QNetworkReply> reply(
        login(QStringLiteral("C001-officer"), YVTestStandin::officerPassword()));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), YVTestWaitMs);
    QVERIFY(!file->isFinished());
    m_standin.reset();
    QTRY_VERIFY_WITH_TIMEOUT(file->isFinished(), YVTestWaitMs);
    QVERIFY(file->error() != QNetworkReply::NoError);
}

// The graphical application object, which the report PDFs' fonts need.
QTEST_MAIN(TstRptPdf)
#include "tst_rptpdf.moc"
