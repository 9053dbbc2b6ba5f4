// The report server of the stand-in, spoken to over HTTP as a web view and the client do: the
// report tree each user holds, the report pages (a browser's GET with the session cookie) and the
// PDF export, each refused to a session without its right, report or scope.
#include "YVStandinServer.h"
#include "YVTestWait.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <memory>
#include "YVTestPath.h"

namespace {

// start() hands both passwords to the server and login() sends them back, so the two sides must go
// on using the same constants.
const QString kAdminPassword = QStringLiteral("Adm1n-secret");
const QString kOfficerPassword = QStringLiteral("0fficer-pass");

// What get() and post() bring back; get() fills type and disposition, post() fills cookie. The
// status stays 0 when no reply came in time, so a comparison with an expected code fails. A body
// that is not JSON gives an empty object from json(), and a chain of value() calls on it ends in
// an empty string.
struct Http
{
    int status = 0;
    QByteArray type;
    QByteArray disposition;
    QByteArray body;
    QByteArray cookie;
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

// Each request carries the cookie of the user it names, never one the manager kept from another
// user's log-in.
void manualCookies(QNetworkRequest *request)
{
    // Loading by hand keeps the manager's cookie jar off the request, and saving by hand keeps the
    // answer's Set-Cookie out of the jar. The Cookie header that get() and post() set from
    // m_cookies is then the one that counts.
    request->setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request->setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
}

} // namespace

// Tests the report server through real HTTP requests, and looks into its store where numbers and
// grants matter. initTestCase() starts the server twice on one store and logs three users in; all
// later slots share that server, its records and the cookies in m_cookies. Slots run in the order
// declared, and a change one of them makes, such as the report given to the officer's role, is
// still there for those after it. get() plays the browser and post() the client, each sending the
// cookie of the user it is given.
class TstRptServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void reportsHaveTheirNumbers();
    void treeHoldsGrantedReports();
    void pages_data();
    void pages();
    void exportNeedsItsRight();
    void exportInTheClientsLanguage_data();
    void exportInTheClientsLanguage();
    void postToPageIsRefused();
    void inTheClientsLanguage();
    void navigationMonitorPage();

private:
    bool start(const QString &modules, QString *error);
    Http get(const QString &path, const QString &user, const QByteArray &language = QByteArray());
    Http post(const QString &service, const QString &user, const QMap<QString, QString> &params,
              const QString &group = QStringLiteral("rpt"));
    bool login(const QString &user, const QString &password);
    QStringList tree(const QString &user);
    QVariantMap node(const QString &stdNo) const;

    // Declared before m_server, so it is destroyed after it: the directory with the store outlasts
    // the server that uses it.
    QTemporaryDir m_dir;
    std::unique_ptr<YVStandinServer> m_server;
    QNetworkAccessManager m_manager;
    // Session cookies by login name. A user without an entry, such as the empty name, is sent
    // without a Cookie header, which is how the tests ask as nobody.
    QMap<QString, QByteArray> m_cookies;
};

// Starts a server in place of the running one. The store's path is the same each time, so a second
// start finds the records of the first. The cookies are cleared, so users have to log in again
// after each call.
bool TstRptServer::start(const QString &modules, QString *error)
{
    YVStandinSettings settings;
    // Port 0 lets the system pick a free port, so addresses must be built from baseUrl() and not
    // written out.
    settings.port = 0;
    settings.storePath = m_dir.filePath(QStringLiteral("store.sqlite"));
    settings.modulesDir = modules;
    settings.adminPassword = kAdminPassword;
    settings.officerPassword = kOfficerPassword;
    // The old server goes before the new one is made, so that the two do not have the same store
    // open at once.
    m_server.reset();
    m_cookies.clear();
    m_server = std::make_unique<YVStandinServer>(settings);
    return m_server->start(error);
}

void TstRptServer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The store is first made by module files of before the reports (the report menu only), and
    // the company is given the menu's entry; then the server starts with today's files.
    const QString older = m_dir.filePath(QStringLiteral("older"));
    QVERIFY(QDir().mkpath(older));
    for (const QString &name : QDir(yvTestPath(YV_STANDIN_MODULES)).entryList({"*.json"}, QDir::Files)) {
        QFile in(yvTestPath(YV_STANDIN_MODULES "/") + name);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QJsonObject module = QJsonDocument::fromJson(in.readAll()).object();
        // Only the report module is cut down; the other files are copied with their content
        // unchanged, so that the older server differs in nothing but its reports.
        if (name == QLatin1String("rpt.json")) {
            for (const char *key : {"reports", "panes", "grants"})
                module.remove(QLatin1String(key));
        }
        // The file object ends with each pass of the loop, which closes it and writes its buffer
        // out; the files are therefore complete when start() reads the folder.
        QFile out(older + QLatin1Char('/') + name);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(module).toJson());
    }
    QString error;
    QVERIFY2(start(older, &error), qPrintable(error));
    // In the older store the menu and its entry sit at 300001 and 300002, the numbers the reports
    // claim later. These two checks make sure the clash exists that reportsHaveTheirNumbers()
    // wants to see resolved.
    QCOMPARE(node("300001").value("stdCode").toString(), QStringLiteral("MENU:M_RPT"));
    QCOMPARE(node("300002").value("stdCode").toString(), QStringLiteral("RPT_System"));
    QVERIFY(login(QStringLiteral("C001-admin"), kAdminPassword));
    // At this moment 300002 still means RPT_System, so the company is given the menu's entry and
    // not a report. After the second start this grant has to be found under the entry's new
    // number.
    QCOMPARE(post(QStringLiteral("YVCompanyResourceConfig_AddAuthRes"), QStringLiteral("C001-admin"),
                  {{"TDto.companyNo", "C001"}, {"TDto.stdNo", "300002"}}, QStringLiteral("auth"))
                 .json()
                 .value("rtn")
                 .toObject()
                 .value("status")
                 .toString(),
             QStringLiteral("success"));

    // The same store now meets the full module files, which is where the older nodes have to give
    // way. The first start's cookie was cleared, so the administrator logs in a second time.
    QVERIFY2(start(yvTestPath(YV_STANDIN_MODULES), &error), qPrintable(error));
    QVERIFY(login(QStringLiteral("C001-admin"), kAdminPassword));
    QVERIFY(login(QStringLiteral("C001-officer"), kOfficerPassword));
    // mlee's role holds the report menu but no right of the report window.
    QCOMPARE(post(QStringLiteral("YVAuthUserResetPsw_ResetPassword"), QStringLiteral("C001-admin"),
                  {{"loginName", "C001-mlee"}, {"password", "Mlee-pass-1"}}, QStringLiteral("auth"))
                 .json()
                 .value("rtn")
                 .toObject()
                 .value("status")
                 .toString(),
             QStringLiteral("success"));
    QVERIFY(login(QStringLiteral("C001-mlee"), QStringLiteral("Mlee-pass-1")));
}

void TstRptServer::cleanupTestCase()
{
    // Ends the server while the application object still exists, and before m_dir removes its
    // directory.
    m_server.reset();
}

Http TstRptServer::get(const QString &path, const QString &user, const QByteArray &language)
{
    QNetworkRequest request(QUrl(m_server->baseUrl() + path));
    manualCookies(&request);
    if (!language.isEmpty())
        request.setRawHeader("Accept-Language", language);
    if (m_cookies.contains(user))
        request.setRawHeader("Cookie", m_cookies.value(user));
    QNetworkReply *reply = m_manager.get(request);
    Http out;
    // qWaitFor() keeps the event loop running, without which the reply would make no progress. An
    // error status such as 404 also finishes the reply, and its body can be read, so refusals need
    // no handling of their own. On a timeout the result keeps its defaults.
    if (QTest::qWaitFor([reply] { return reply->isFinished(); }, YVTestWaitMs)) {
        out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        out.type = reply->rawHeader("Content-Type");
        out.disposition = reply->rawHeader("Content-Disposition");
        out.body = reply->readAll();
    }
    // The reply is the caller's to delete; deleteLater() leaves that to the event loop, and
    // everything needed was copied into the result before.
    reply->deleteLater();
    return out;
}

Http TstRptServer::post(const QString &service, const QString &user, const QMap<QString, QString> &params,
                        const QString &group)
{
    QNetworkRequest request(
        QUrl(m_server->baseUrl() + QLatin1Char('/') + group + QLatin1Char('/') + service));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setRawHeader("X-Yorvan-Client", "1");
    manualCookies(&request);
    if (m_cookies.contains(user))
        request.setRawHeader("Cookie", m_cookies.value(user));
    QUrlQuery form;
    // Values are encoded before they are added because QUrlQuery leaves a "+" as it is, and a form
    // decoder reads that as a blank. Encoded first, "a+b" travels as "a%2Bb".
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        form.addQueryItem(it.key(), QString::fromLatin1(QUrl::toPercentEncoding(it.value())));
    QNetworkReply *reply = m_manager.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
    Http out;
    if (QTest::qWaitFor([reply] { return reply->isFinished(); }, YVTestWaitMs)) {
        out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        out.body = reply->readAll();
        // Only the part before the first ";" goes back to a server: of "name=value; Path=/" that
        // is "name=value". An answer that sets no cookie leaves this empty, which login() takes as
        // a refusal.
        const QByteArray setCookie = reply->rawHeader("Set-Cookie");
        out.cookie = setCookie.left(setCookie.indexOf(';'));
    }
    reply->deleteLater();
    return out;
}

// Success is judged by the session cookie, not by the status or the body. The request is sent for
// the empty user so that no earlier session goes with it, and a repeated log-in replaces the
// user's cookie.
bool TstRptServer::login(const QString &user, const QString &password)
{
    const Http answer = post(QStringLiteral("YVTIVlogin_Login"), QString(),
                             {{"j_username", user}, {"j_password", password}}, QStringLiteral("auth"));
    if (answer.cookie.isEmpty())
        return false;
    m_cookies.insert(user, answer.cookie);
    return true;
}

// Gives each node as "number:code" in the order the server sent them, so one comparison covers
// content and order; the root, whose code is "ROOT:300000", reads "300000:ROOT:300000". If the
// answer is not a success its error code is added to the list, so a refusal cannot pass for an
// empty tree.
QStringList TstRptServer::tree(const QString &user)
{
    const QJsonObject answer = post(QStringLiteral("YVSysGetRptTree_GetRptTree"), user, {}).json();
    QStringList codes;
    for (const QJsonValue &v : answer.value("authUiResourceList").toArray())
        codes << v.toObject().value("stdNo").toString() + QLatin1Char(':') +
                     v.toObject().value("stdCode").toString();
    if (answer.value("rtn").toObject().value("status").toString() != QLatin1String("success"))
        codes << answer.value("rtn").toObject().value("errorCode").toString();
    return codes;
}

QVariantMap TstRptServer::node(const QString &stdNo) const
{
    return m_server->record(QStringLiteral("auth_ui_resource"), stdNo);
}

void TstRptServer::reportsHaveTheirNumbers()
{
    // The client finds a report's address by its node's number: reports keep the numbers of the
    // client's table, folders stand between them.
    QCOMPARE(node("300000").value("stdLevel").toString(), QStringLiteral("0"));
    QCOMPARE(node("300001").value("stdCode").toString(), QStringLiteral("RPT_GROUP_MAINTENANCE"));
    QCOMPARE(node("300002").value("stdCode").toString(), QStringLiteral("RPT_CWBT01"));
    QCOMPARE(node("300002").value("stdParent").toString(), QStringLiteral("300001"));
    QCOMPARE(node("300025").value("stdParent").toString(), QStringLiteral("300021"));
    QCOMPARE(node("300039").value("stdCode").toString(), QStringLiteral("RPT_VOYAGE_HISTORY"));
    // The report menu's nodes, numbered in those places by the older store, made room: their
    // children and the company's grant followed them.
    QVariantMap menu, entry;
    // The moved nodes are looked up by their codes, because their new numbers are the server's
    // choice and not fixed here.
    for (const QVariantMap &row : m_server->records(QStringLiteral("auth_ui_resource"))) {
        if (row.value("stdCode") == QLatin1String("MENU:M_RPT"))
            menu = row;
        if (row.value("stdCode") == QLatin1String("RPT_System"))
            entry = row;
    }
    // A node that was not found leaves an empty row, whose number reads as 0, so this check also
    // fails when one of the two got lost.
    QVERIFY(menu.value("stdNo").toLongLong() > 300039 && entry.value("stdNo").toLongLong() > 300039);
    QCOMPARE(entry.value("stdParent"), menu.value("stdNo"));
    QStringList given;
    for (const QVariantMap &grant : m_server->records(QStringLiteral("auth_company_ui_resource"))) {
        if (grant.value("companyNo") != QLatin1String("C001"))
            continue;
        given << grant.value("stdNo").toString();
        // The moved grant is numbered after its node's new number, so the old one is free again.
        if (grant.value("stdNo") == entry.value("stdNo"))
            QCOMPARE(grant.value("companyUiNo").toString(), "CUC001." + entry.value("stdNo").toString());
    }
    QVERIFY(given.contains(entry.value("stdNo").toString()));
    // The report now under the entry's old number was never given to the demo company: it is now.
    QVERIFY(given.contains(QStringLiteral("300002")));
    // The list keeps duplicates, so a count of 1 shows that the report was given once and that no
    // second grant with its number was left behind.
    QCOMPARE(given.count(QStringLiteral("300002")), 1);
}

void TstRptServer::treeHoldsGrantedReports()
{
    // Folders come along with the reports granted beneath them. The officer has no report in
    // 300021 at first, so that folder is absent from the officer's list and appears further down
    // once 300025 is given.
    QCOMPARE(tree(QStringLiteral("C001-admin")),
             QStringList({"300000:ROOT:300000", "300001:RPT_GROUP_MAINTENANCE", "300002:RPT_CWBT01",
                          "300003:RPT_CWBT02", "300013:RPT_CWBT10", "300021:RPT_GROUP_PARTS",
                          "300025:RPT_PRT_APPLY", "300036:RPT_GROUP_HISTORY", "300039:RPT_VOYAGE_HISTORY"}));
    QCOMPARE(tree(QStringLiteral("C001-officer")),
             QStringList({"300000:ROOT:300000", "300001:RPT_GROUP_MAINTENANCE", "300002:RPT_CWBT01",
                          "300013:RPT_CWBT10"}));
    QCOMPARE(tree(QStringLiteral("C001-mlee")), QStringList({"tiv-standin-right-missing"}));

    // A report the administrator gives the officer's role in "Role Report Win" is the officer's.
    const Http granted =
        post(QStringLiteral("YVAuthReportConfigAdd_AddAuthReport"), QStringLiteral("C001-admin"),
             {{"TDto.roleNo", "R_OFFICER"}, {"TDto.stdNo", "300025"}}, QStringLiteral("auth"));
    QCOMPARE(granted.json().value("rtn").toObject().value("status").toString(), QStringLiteral("success"));
    // The officer does not log in again: the grant must work in the session already open. It also
    // stays in the store for the tests that follow.
    QVERIFY(tree(QStringLiteral("C001-officer")).contains("300025:RPT_PRT_APPLY"));
    QVERIFY(tree(QStringLiteral("C001-officer")).contains("300021:RPT_GROUP_PARTS"));
}

void TstRptServer::pages_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("absent");
    // The address ends at "shipNo=", so a row adds its ship, and the row "no ship" uses it as it
    // stands to send an empty one.
    const QString cwbt01 = QStringLiteral("/rpt/YVSysGetRptTree_GetRptCwbt01?__format=HTML&shipNo=");
    QTest::newRow("admin, ship") << "C001-admin" << cwbt01 + "S001" << 200 << "Prepared for C001-admin"
                                 << "";
    QTest::newRow("the ship's rows") << "C001-admin" << cwbt01 + "S001" << 200 << "WO-2026-001"
                                     << "";
    QTest::newRow("the ship's rows only") << "C001-admin" << cwbt01 + "S002" << 200 << "Ship S002"
                                          << "WO-2026-001";
    QTest::newRow("officer, granted")
        << "C001-officer" << cwbt01 + "S001" << 200 << "Prepared for C001-officer"
        << "exportPdf";
    // The codes tell the refusals apart: 401 without a session, 403 without the right to the
    // window or for another company, 404 for a report not granted or a ship that is empty or
    // unknown.
    QTest::newRow("no session") << "" << cwbt01 + "S001" << 401 << "Log in again"
                                << "";
    QTest::newRow("no right of the window") << "C001-mlee" << cwbt01 + "S001" << 403 << "the right Report system"
                                            << "";
    QTest::newRow("report not granted")
        << "C001-officer"
        << "/rpt/YVSysGetRptTree_GetRptCwbt02?__format=HTML&shipNo=S001" << 404 << "no such report"
        << "";
    QTest::newRow("no ship") << "C001-admin" << cwbt01 << 404 << "ships"
                             << "";
    QTest::newRow("unknown ship") << "C001-admin" << cwbt01 + "S999" << 404 << "ships"
                                  << "";
    // The reports read the records the windows show: the spare-part applications, and the
    // voyages that are over (not the one under way).
    QTest::newRow("company") << "C001-admin"
                             << "/rpt/YVSysGetRptTree_GetPrtApplySheet?__format=HTML&companyNo=C001" << 200
                             << "P-APS-100-20261203080000"
                             << "";
    QTest::newRow("application's department")
        << "C001-admin"
        << "/rpt/YVSysGetRptTree_GetPrtApplySheet?__format=HTML&companyNo=C001" << 200 << "Marine Engineering"
        << "";
    QTest::newRow("voyages over") << "C001-admin"
                                  << "/rpt/YVSysGetRptTree_GetShipVygHisInfoReport?__format=HTML&shipNo=S001"
                                  << 200 << "VYG-S001-20261101080000"
                                  << "VYG-S001-20261210060000";
    QTest::newRow("voyage ports") << "C001-admin"
                                  << "/rpt/YVSysGetRptTree_GetShipVygHisInfoReport?__format=HTML&shipNo=S001"
                                  << 200 << "Waltershof"
                                  << "";
    QTest::newRow("another company") << "C001-admin"
                                     << "/rpt/YVSysGetRptTree_GetPrtApplySheet?__format=HTML&companyNo=C002"
                                     << 403 << "own company"
                                     << "";
    QTest::newRow("no scope") << "C001-admin"
                              << "/rpt/YVSysGetRptTree_GetRptCwbt10?__format=HTML" << 200 << "SOUTHERN CROSS"
                              << "";
    // The address already asks for HTML, so this request names __format twice, HTML first and PDF
    // last. It has to be refused, not answered in either form.
    QTest::newRow("not HTML") << "C001-admin" << cwbt01 + "S001&__format=PDF" << 400 << "HTML only"
                              << "";
    QTest::newRow("script") << "C001-officer"
                            << "/rpt/YVSysGetRptTree_Script" << 200 << "data-ready"
                            << "";
}

void TstRptServer::pages()
{
    QFETCH(QString, user);
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QString, shown);
    QFETCH(QString, absent);
    const Http page = get(path, user);
    QCOMPARE(page.status, status);
    // The expected text is searched without regard to case, the unwanted text below with it, so an
    // entry for the absent column must be spelled just as the page would write it.
    QVERIFY2(QString::fromUtf8(page.body).contains(shown, Qt::CaseInsensitive), page.body.constData());
    if (!absent.isEmpty())
        QVERIFY2(!QString::fromUtf8(page.body).contains(absent), page.body.constData());
}

void TstRptServer::exportNeedsItsRight()
{
    const QString path = QStringLiteral("/rpt/YVSysGetRptTree_Export?report=300002&format=pdf&shipNo=S001");
    // The officer may see the report but not export it (nor does the page offer it, above).
    QCOMPARE(get(path, QStringLiteral("C001-officer")).status, 403);
    QCOMPARE(get(path, QString()).status, 401);

    const Http page = get(QStringLiteral("/rpt/YVSysGetRptTree_GetRptCwbt01?__format=HTML&shipNo=S001"),
                          QStringLiteral("C001-admin"));
    // The link stands in an HTML attribute, so each "&" of the address appears as "&amp;";
    // decoded, it is the very path fetched next.
    QVERIFY(page.body.contains(
        "id=\"exportPdf\" href=\"/rpt/YVSysGetRptTree_Export?report=300002&amp;format=pdf&amp;"
        "shipNo=S001\""));
    const Http file = get(path, QStringLiteral("C001-admin"));
    QCOMPARE(file.status, 200);
    QCOMPARE(file.type, QByteArray("application/pdf"));
    QCOMPARE(file.disposition, QByteArray("attachment; filename=\"RPT_CWBT01_S001.pdf\""));
    QVERIFY(file.body.startsWith("%PDF-"));
    // No report has the number 300015, so even the administrator, who may export, gets 404.
    QCOMPARE(get(QStringLiteral("/rpt/YVSysGetRptTree_Export?report=300015&format=pdf"),
                 QStringLiteral("C001-admin"))
                 .status,
             404);
}

// The exported file holds the report's text in the client's language, Chinese included, with every
// font embedded so that any viewer shows it; poppler's tools read it as a viewer does.
void TstRptServer::exportInTheClientsLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("English") << QByteArray()
                             << QStringList{"Work orders of the ship", "Ship S001",
                                            "Prepared for C001-admin on", "Plan date", "WO-S001-101",
                                            "Executed late", "Cancelled"};
    // Some of these texts end in a blank because a date or time follows them on the page, and that
    // part changes from run to run.
    QTest::newRow("Chinese") << QByteArray("zh-CN")
                             << QStringList{"船舶工单", "船舶 S001 ", "C001-admin 于 ", "计划日期",
                                            "WO-S001-101", "延期执行", "已取消"};
}

void TstRptServer::exportInTheClientsLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QStringList, shown);
    for (const char *tool : {"pdftotext", "pdffonts"})
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing: tools/install-deps.sh installs poppler-utils")
                                .arg(QLatin1String(tool))));
    const Http file = get(QStringLiteral("/rpt/YVSysGetRptTree_Export?report=300002&format=pdf&shipNo=S001"),
                          QStringLiteral("C001-admin"), language);
    QCOMPARE(file.status, 200);
    QCOMPARE(file.type, QByteArray("application/pdf"));
    QCOMPARE(file.disposition, QByteArray("attachment; filename=\"RPT_CWBT01_S001.pdf\""));
    // The row's tag goes into the name, as in "export-English.pdf", so one language's file does
    // not overwrite the other's.
    const QString path = m_dir.filePath(QStringLiteral("export-%1.pdf").arg(QTest::currentDataTag()));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file.body);
    // Closing writes out what is still buffered; the tools below are separate processes and would
    // otherwise read a file cut short.
    out.close();
    // A tool that fails to start or runs past the time limit yields little or no output instead of
    // an error, and the checks on the text and the font list then fail.
    const auto run = [](const QString &tool, const QStringList &args) {
        QProcess process;
        process.start(tool, args);
        process.waitForFinished(YVTestWaitMs);
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    const QString text = run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    for (const QString &expected : shown)
        QVERIFY2(text.contains(expected),
                 qPrintable(QStringLiteral("no \"%1\" in:\n%2").arg(expected, text)));
    // Each font line ends in its embedded, subset and Unicode marks and its object.
    const QString fonts = run(QStringLiteral("pdffonts"), {path});
    const QRegularExpression mark(QStringLiteral("\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"));
    // The first two lines are the column titles and the rule beneath them. What remains must not
    // be empty, or the loop below would pass without having looked at a font.
    const QStringList lines = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    QVERIFY2(!lines.isEmpty(), qPrintable(fonts));
    for (const QString &line : lines)
        QVERIFY2(mark.match(line).captured(1) == QLatin1String("yes"), qPrintable(fonts));
    if (!language.isEmpty())
        QVERIFY2(
            fonts.contains(QLatin1String("WenQuanYi")),
            qPrintable(QStringLiteral("no CJK font (is fonts-wqy-microhei installed? tools/install-deps.sh "
                                      "installs it):\n%1")
                           .arg(fonts)));
}

// The administrator can read this page with a GET, so the 405 is about the method alone. For mlee,
// who lacks the right to the window, the answer names the missing right instead.
void TstRptServer::postToPageIsRefused()
{
    // Pages are read by a browser; the client's own posts get nothing from them.
    QCOMPARE(post(QStringLiteral("YVSysGetRptTree_GetRptCwbt01"), QStringLiteral("C001-admin"),
                  {{"__format", "HTML"}, {"shipNo", "S001"}})
                 .status,
             405);
    QCOMPARE(post(QStringLiteral("YVSysGetRptTree_GetRptCwbt01"), QStringLiteral("C001-mlee"), {})
                 .json()
                 .value("rtn")
                 .toObject()
                 .value("errorCode")
                 .toString(),
             QStringLiteral("tiv-standin-right-missing"));
}

void TstRptServer::inTheClientsLanguage()
{
    // The language is asked for in two ways: the client's post carries "chn" as a parameter, while
    // the page, read as by a browser, goes by the Accept-Language header.
    const QJsonArray nodes = post(QStringLiteral("YVSysGetRptTree_GetRptTree"),
                                  QStringLiteral("C001-officer"), {{"language", "chn"}})
                                 .json()
                                 .value("authUiResourceList")
                                 .toArray();
    QStringList names;
    for (const QJsonValue &v : nodes)
        names << v.toObject().value("stdName").toString();
    // The first three nodes are the root, the maintenance folder and its first report, in the
    // order treeHoldsGrantedReports() expects.
    QCOMPARE(names.mid(0, 3), QStringList({"报表", "维护报表", "船舶工单"}));

    const QString page =
        QString::fromUtf8(get(QStringLiteral("/rpt/YVSysGetRptTree_GetRptCwbt01?__format=HTML&shipNo=S001"),
                              QStringLiteral("C001-admin"), "zh-CN")
                              .body);
    for (const char *text : {"<h1>船舶工单</h1>", "<th>计划日期</th>", "C001-admin 于 ", "导出为 PDF",
                             "<td>延期执行</td>", "<td>已取消</td>", "<td>按期执行</td>"})
        QVERIFY2(page.contains(QString::fromUtf8(text)), qPrintable(page));
    // Every status by its Chinese name, also where the order's row kept none of its own.
    for (const char *text : {"<td>Executed late</td>", "<td>Cancelled</td>", "<td>Planned</td>", "<td>Overdue</td>",
                             "<td></td>"})
        QVERIFY2(!page.contains(QString::fromUtf8(text)), qPrintable(page));
}

// The navigation monitor's page is in the request mapping and shows, to a session of the company,
// where each of its ships is as its voyages say, in the client's language.
void TstRptServer::navigationMonitorPage()
{
    const QString path = QStringLiteral("/sys/NavigationMonitor");
    // The mapping must hold the full address, and the port differs from run to run, so the
    // expected text is put together from baseUrl().
    QVERIFY(m_server->requestMappingXml().contains((m_server->baseUrl() + path).toUtf8()));
    QCOMPARE(get(path, QString()).status, 401);
    const Http page = get(path, QStringLiteral("C001-officer"));
    QCOMPARE(page.status, 200);
    const QString html = QString::fromUtf8(page.body);
    // Both ships are on a started voyage: "Northern Star" from Qingdao to Yangshan, "Southern
    // Cross" from Singapore.
    for (const char *text : {"<h1>Navigation Monitor</h1>", "<th>Passage done</th>", "<td>NORTHERN STAR</td>",
                             "<td>SOUTHERN CROSS</td>", "<td>Under way</td><td>NS 2612 South</td>",
                             "<td>Qingdao Qianwan</td><td>Yangshan Deep-Water Port</td>",
                             "<td>2026-12-10 06:40:00</td>"})
        QVERIFY2(html.contains(QString::fromUtf8(text)), qPrintable(text + (" in " + html)));
    // One heading row and one for each of the two ships; a ship listed twice or a stray one would
    // raise the count. The texts above that span two cells also tie neighbouring values to the
    // same row.
    QCOMPARE(html.count(QStringLiteral("<tr>")), 3);
    const QString chinese = QString::fromUtf8(get(path, QStringLiteral("C001-officer"), "zh-CN").body);
    for (const char *text :
         {"<h1>航行监控</h1>", "截至 ", "<th>船舶</th><th>状态</th><th>航次</th><th>出发港</th>",
          "<th>已航行</th>", "<td>航行中</td>"})
        QVERIFY2(chinese.contains(QString::fromUtf8(text)), qPrintable(chinese));
}

// The graphical application object, which the report PDFs' fonts need.
QTEST_MAIN(TstRptServer)
#include "tst_rptserver.moc"
