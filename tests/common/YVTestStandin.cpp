#include "YVTestStandin.h"

#include "YVQDataEngine.h"
#include "YVQDtoPage.h"
#include "YVQDtoRtn.h"
#include "YVQSignalObject.h"
#include "YVStandinServer.h"
#include "YVTestSeed.h"
#include "YVTestWait.h"

#include "YVTestPath.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QSignalSpy>

namespace {

// Cookies ignore ports: every stand-in of the process shares the one host.
const QUrl kHost(QStringLiteral("http://127.0.0.1/"));

// Waits for the signal object's answer and reads it; the object goes back to the engine.
YVTestAnswer finish(YVQSignalObject *object, QNetworkReply *reply)
{
    YVQDataEngine *engine = YVQDataEngine::getYVQDataEngine();
    YVTestAnswer a;
    QSignalSpy spy(object, &YVQSignalObject::notify);
    // With no reply there is nothing to wait for. Then, as after a timeout, the answer keeps its
    // defaults: replyStatus stays -1 and ok() is false.
    if (reply && spy.wait(YVTestWaitMs)) {
        a.replyStatus = object->getReplyStatus();
        if (const YVQDtoRtn *rtn = object->getRtn()) {
            a.status = rtn->status();
            a.errorCode = rtn->errorCode();
            a.message = rtn->message();
            a.recordCount = rtn->recordCount();
        }
        if (const YVQDtoPage *page = object->getPage()) {
            a.pageCnt = page->pageCnt();
            a.curPage = page->curPage();
            a.pageSize = page->pageSize();
            a.totalCnt = page->totalCnt();
        }
        a.data = object->getReplyData();
    }
    // Reached on a timeout too, so each object taken for a request is given back. It comes last
    // because the values above are read from the object.
    engine->releaseSignalObject(object);
    return a;
}

} // namespace

QVariantMap YVTestAnswer::record() const
{
    // An empty list gives an empty map, since value(0) is then an invalid variant.
    return data.typeId() == QMetaType::QVariantList ? data.toList().value(0).toMap() : data.toMap();
}

QStringList YVTestAnswer::column(const QString &name) const
{
    QStringList out;
    // A record without the named field adds an empty string, so positions in the column still
    // match positions in the list.
    for (const QVariant &row : data.toList())
        out << row.toMap().value(name).toString();
    if (data.typeId() == QMetaType::QVariantMap)
        out << data.toMap().value(name).toString();
    return out;
}

QString YVTestStandin::moduleFiles()
{
    return yvTestPath(YV_STANDIN_MODULES);
}

QList<QPair<QString, QJsonObject>> YVTestStandin::moduleTables(const QString &folder)
{
    QList<QPair<QString, QJsonObject>> out;
    const QDir dir(folder);
    // Sorted by name, so the order does not depend on the file system. A table declared in two
    // files comes out twice, once for each.
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Content that is not a JSON object turns into an empty object here and adds no tables; no
        // error is reported.
        const QJsonObject tables =
            QJsonDocument::fromJson(file.readAll()).object().value("tables").toObject();
        for (auto it = tables.constBegin(); it != tables.constEnd(); ++it)
            out.append({it.key(), it.value().toObject()});
    }
    return out;
}

QStringList YVTestStandin::requiredColumns(const QString &table)
{
    QStringList required;
    for (const auto &declared : moduleTables()) {
        if (declared.first != table)
            continue;
        // A list of the columns, or each with the sentence its refusal says.
        const QJsonValue columns = declared.second.value("required");
        // Just one of the two forms adds anything: an object gives its keys and then an empty
        // array to the loop below, while an array skips this branch.
        if (columns.isObject())
            required << columns.toObject().keys();
        for (const QJsonValue &column : columns.toArray())
            required << column.toString();
    }
    return required;
}

QString YVTestStandin::startsAsExpected(const QMap<QString, QByteArray> &files, const QString &refusal)
{
    QTemporaryDir dir;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile file(QDir(dir.path()).filePath(it.key()));
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            return QStringLiteral("%1 could not be written").arg(it.key());
    }
    YVTestStandin standin;
    standin.addModuleDir(dir.path());
    QString error;
    const bool started = standin.start(&error);
    if (refusal.isEmpty())
        return started ? QString() : QStringLiteral("it did not start: ") + error;
    if (started)
        return QStringLiteral("it started, though it should have refused: ") + refusal;
    // A part of the reason is enough: a refusal of "unknown column" matches a longer message that
    // names the file as well.
    return error.contains(refusal) ? QString() : QStringLiteral("it refused otherwise: ") + error;
}

YVTestStandin::YVTestStandin()
{
    // Port 0 lets the system choose a free port, so test programs can run side by side; url()
    // therefore asks the running server for its address.
    m_settings.port = 0;
    m_settings.storePath = m_dir.filePath(QStringLiteral("store.sqlite"));
    m_settings.filesDir = m_dir.filePath(QStringLiteral("files"));
    m_settings.modulesDir = moduleFiles();
    m_settings.adminPassword = adminPassword();
    m_settings.officerPassword = officerPassword();
    m_settings.passwordIterations = YVTestSeed::passwordIterations;
}

// Defined here because the header only forward-declares the server, and unique_ptr needs the whole
// type to delete it. Members go in reverse order, so the server is gone before m_dir removes the
// folder holding its store.
YVTestStandin::~YVTestStandin() = default;

YVStandinSettings &YVTestStandin::settings()
{
    return m_settings;
}

void YVTestStandin::addModuleDir(const QString &dir)
{
    m_settings.modulesDir += QDir::listSeparator() + dir;
}

void YVTestStandin::setClock(std::function<QDateTime()> clock)
{
    // Kept here as well as passed on, because each start() builds a new server that has to be
    // given the clock again.
    m_clock = std::move(clock);
    if (m_server && m_clock)
        m_server->setClock(m_clock);
}

bool YVTestStandin::start(QString *error)
{
    if (!m_dir.isValid()) {
        if (error)
            *error = QStringLiteral("no temporary folder for the store");
        return false;
    }
    YVTestSeed::Laid laid;
    if (!YVTestSeed::lay(m_settings, &laid, error))
        return false;
    // A copy, because m_settings must keep the passwords for a later start that may not get a
    // seeded store.
    YVStandinSettings settings = m_settings;
    // A seeded copy holds the hashes of these very passwords: checking them costs what hashing does.
    if (laid.copied) {
        settings.adminPassword.clear();
        settings.officerPassword.clear();
    }
    // The cache compares write counts, and those belong to one server. A new server could reach
    // the same count with other rows.
    m_tablesRead.clear();
    m_server = std::make_unique<YVStandinServer>(settings);
    // Set before the server starts, so it never runs on another clock first.
    if (m_clock)
        m_server->setClock(m_clock);
    clearCookies();
    // The remembered cookies are sessions of the server before, so as() must not bring them back;
    // users log in again after each start.
    m_sessions.clear();
    if (!m_server->start(error))
        return false;
    m_newPasswords = laid.copied ? laid.passwords : m_server->newPasswords();
    return true;
}

void YVTestStandin::stop()
{
    // Settings and folder stay, so start() can follow. Until then server() is null, and url(),
    // post(), get() and snapshot() must not be called, as they use it unchecked.
    m_server.reset();
}

YVStandinServer *YVTestStandin::server() const
{
    return m_server.get();
}

QString YVTestStandin::folder() const
{
    return m_dir.path();
}

QString YVTestStandin::url(const QString &group, const QString &service) const
{
    return m_server->baseUrl() + QLatin1Char('/') + group + QLatin1Char('/') + service;
}

YVTestAnswer YVTestStandin::send(const QString &url, const QString &listKey, const Params &params)
{
    YVQDataEngine *engine = YVQDataEngine::getYVQDataEngine();
    YVQSignalObject *object = engine->getSignalObject();
    // Named after the last part of the address: ".../sys/YVSysDictList_GetDictInfoList" gives
    // "YVSysDictList_GetDictInfoList".
    object->setObjectName(url.section(QLatin1Char('/'), -1));
    return finish(object, engine->send(object, url, listKey, params));
}

YVTestAnswer YVTestStandin::post(const QString &group, const QString &service, const QString &listKey,
                                 const Params &params) const
{
    return send(url(group, service), listKey, params);
}

YVTestAnswer YVTestStandin::upload(const QString &group, const QString &service, const QString &listKey,
                                   const QString &filePath, const Params &params) const
{
    YVQDataEngine *engine = YVQDataEngine::getYVQDataEngine();
    YVQSignalObject *object = engine->getSignalObject();
    return finish(object, engine->upload(object, url(group, service), listKey, filePath, params));
}

YVTestAnswer YVTestStandin::download(const QString &storedPath) const
{
    YVQDataEngine *engine = YVQDataEngine::getYVQDataEngine();
    YVQSignalObject *object = engine->getSignalObject();
    return finish(
        object, engine->download(object, QUrl(m_server->baseUrl() + QStringLiteral("/files/") + storedPath)));
}

QByteArray YVTestStandin::downloadBytes(const QString &storedPath) const
{
    const YVTestAnswer a = download(storedPath);
    // Here 0 means the download went through; -1, no answer in time, is caught by the same test.
    if (a.replyStatus != 0)
        return {};
    // For a download the answer's data is the path of the saved file, not its content.
    QFile f(a.data.toString());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    f.close();
    f.remove();
    return bytes;
}

int YVTestStandin::get(const QString &path, QByteArray *body) const
{
    // Taken as written, so encoded separators reach the server as they are.
    const QUrl target(m_server->baseUrl() + path);
    QNetworkRequest request(target);
    // The request below goes through a manager of its own with an empty jar, so the current
    // session has to be copied in by hand. Cookies the answer sets stay in that manager and leave
    // the engine's session as it was.
    const QList<QNetworkCookie> cookies =
        YVQDataEngine::getYVQDataEngine()->getNetWorkCookieJar()->cookiesForUrl(target);
    if (!cookies.isEmpty())
        request.setHeader(QNetworkRequest::CookieHeader, QVariant::fromValue(cookies));
    QNetworkAccessManager manager;
    // Declared after the manager, so the reply is deleted first; the other way round the manager
    // would delete it as its child and the pointer would delete it again.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QSignalSpy done(reply.get(), &QNetworkReply::finished);
    // A reply that has already finished will not signal again, and waiting for it would run into
    // the timeout. On -1 the body is left untouched.
    if (!reply->isFinished() && !done.wait(YVTestWaitMs))
        return -1;
    *body = reply->readAll();
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool YVTestStandin::makeCompany(const QString &companyNo, const QString &name, const QString &legalPerson,
                                const QString &loginName, const QString &password, QString *reason) const
{
    const auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    const YVTestAnswer made =
        post(QStringLiteral("sys"), QStringLiteral("YVSysInitCompany_InitCompany"), QString(),
             {{QStringLiteral("TDto.companyNo"), companyNo},
              {QStringLiteral("TDto.companyName"), name},
              {QStringLiteral("TDto.companyLegalPerson"), legalPerson},
              {QStringLiteral("loginName"), loginName},
              {QStringLiteral("password"), password}});
    if (!made.ok())
        return fail(made.message);
    for (const char *tree : {"100000", "200000", "300000"}) {
        const YVTestAnswer nodes =
            post(QStringLiteral("auth"), QStringLiteral("YVCompanyResourceConfig_GetAllList"),
                 QStringLiteral("authUiResourceList"), {{QStringLiteral("stdRootNo"), QLatin1String(tree)}});
        // An empty tree counts as a failure, since the loop below would otherwise give nothing and
        // the company would seem complete.
        if (!nodes.ok() || nodes.list().isEmpty())
            return fail(QStringLiteral("no nodes under %1: %2").arg(QLatin1String(tree), nodes.message));
        // One request per node, and the first refusal ends it. The company and the nodes given so
        // far are not taken back.
        for (const QVariant &node : nodes.list()) {
            const YVTestAnswer given = post(
                QStringLiteral("auth"), QStringLiteral("YVCompanyResourceConfig_AddAuthRes"), QString(),
                {{QStringLiteral("TDto.companyNo"), companyNo},
                 {QStringLiteral("TDto.stdNo"), node.toMap().value(QStringLiteral("stdNo")).toString()}});
            if (!given.ok())
                return fail(given.message);
        }
    }
    return true;
}

YVTestAnswer YVTestStandin::login(const QString &loginName, const QString &password)
{
    const YVTestAnswer a =
        post(QStringLiteral("auth"), QStringLiteral("YVTIVlogin_Login"), QString(),
             {{QStringLiteral("j_username"), loginName}, {QStringLiteral("j_password"), password}});
    // Read from the jar right after the log-in, while it holds this user's session. A failed
    // log-in leaves a session remembered earlier under the name in place.
    if (a.ok())
        m_sessions.insert(loginName, sessionCookie());
    return a;
}

void YVTestStandin::as(const QString &loginName)
{
    // Cleared first, so a name without a remembered session ends up with no session at all, not
    // with that of the previous user.
    clearCookies();
    if (m_sessions.contains(loginName))
        YVQDataEngine::getYVQDataEngine()->getNetWorkCookieJar()->insertCookie(m_sessions.value(loginName));
}

void YVTestStandin::clearCookies()
{
    QNetworkCookieJar *jar = YVQDataEngine::getYVQDataEngine()->getNetWorkCookieJar();
    // cookiesForUrl() returns a list of its own, so deleting from the jar does not disturb the
    // loop.
    for (const QNetworkCookie &c : jar->cookiesForUrl(kHost))
        jar->deleteCookie(c);
}

QNetworkCookie YVTestStandin::sessionCookie()
{
    for (const QNetworkCookie &c :
         YVQDataEngine::getYVQDataEngine()->getNetWorkCookieJar()->cookiesForUrl(kHost)) {
        if (c.name() == "YVSESSION")
            return c;
    }
    return QNetworkCookie();
}

YVTestStandin::Snapshot YVTestStandin::snapshot(const QStringList &leftOut) const
{
    // Reading every table is what makes the rights probes slow; a probe writes one or two tables
    // at most, so only those are read again.
    Snapshot out;
    for (const QString &table : m_server->tables()) {
        if (leftOut.contains(table))
            continue;
        // Taken before the rows are read: a write in between would leave the older count in the
        // cache, and the table would be read again next time.
        const quint64 changes = m_server->tableChanges(table);
        auto cached = m_tablesRead.find(table);
        // With a cached count of 5, a count still at 5 reuses the rows; one write makes it 6 and
        // the table is read anew.
        if (cached == m_tablesRead.end() || cached->first != changes) {
            const QString key = m_server->tableKey(table);
            QMap<QString, QVariantMap> rows;
            for (const QVariantMap &row : m_server->records(table))
                rows.insert(row.value(key).toString(), row);
            cached = m_tablesRead.insert(table, {changes, rows});
        }
        // Maps share their data until one is changed, so this is cheap, and a snapshot taken
        // earlier keeps its rows when the cache entry is replaced.
        out.insert(table, cached->second);
    }
    return out;
}

YVTestStandin::Params YVTestStandin::pairs(const char *text)
{
    Params out;
    if (!text)
        return out;
    for (const QString &item : QString::fromUtf8(text).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Only the first "=" separates, so a value may hold more of them: "a=1;b=x=y" gives a as
        // "1" and b as "x=y". A value cannot hold ";", and of two items with one name the later
        // wins.
        const int eq = item.indexOf(QLatin1Char('='));
        out.insert(item.left(eq), item.mid(eq + 1));
    }
    return out;
}
