#ifndef YVTESTSTANDIN_H
#define YVTESTSTANDIN_H

#include "YVStandinSettings.h"
#include "YVTestClock.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QNetworkCookie>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>
#include <memory>

class YVStandinServer;

// What one request brought back, as the client's data engine read it.
struct YVTestAnswer
{
    int replyStatus = -1; // -1: no answer in time (or the request was never sent)
    QString status;       // "success", "failed"
    QString errorCode;
    QString message;
    QString recordCount;
    QString pageCnt, curPage, pageSize, totalCnt;
    QVariant data; // what the answer carries under the list key asked for (a download: the file)

    bool ok() const { return status == QLatin1String("success"); }
    QVariantList list() const { return data.toList(); }
    // The one record of a get or an add, whether answered as a list or as an object.
    QVariantMap record() const;
    // A column of a list answer (or the value of an object answer).
    QStringList column(const QString &name) const;
};

// The application-server stand-in as the tests meet it: started in-process on a free port with a
// fresh store in a folder of its own (a copy of the seeded store, see YVTestSeed) and the test
// passwords, and spoken to through the client's own
// data engine, whose one cookie jar carries the session of the last log-in. Requests wait for their
// answer, bounded by YVTestWaitMs.
//
//   YVTestStandin standin;                       // the stand-in's own module files
//   standin.addModuleDir(YV_STANDIN_TEST_MODULES);
//   QVERIFY2(standin.start(&error), qPrintable(error));
//   QVERIFY(standin.login("C001-admin", YVTestStandin::adminPassword()).ok());
//   const YVTestAnswer a = standin.post("sys", "YVSysDictList_GetDictInfoList", "cmnDictList");
class YVTestStandin
{
public:
    using Params = QMap<QString, QString>;
    // Rows of every table by their key.
    using Snapshot = QMap<QString, QMap<QString, QVariantMap>>;

    static QString adminPassword() { return QStringLiteral("Adm1n-secret"); }
    static QString officerPassword() { return QStringLiteral("0fficer-pass"); }
    // The module files of the stand-in itself (standin/modules).
    static QString moduleFiles();
    // The columns the module files say every row of the table holds ("required").
    static QStringList requiredColumns(const QString &table);
    // Each table's declarations in the module files of the folder, one per file declaring it, in
    // the order the files are read.
    static QList<QPair<QString, QJsonObject>> moduleTables(const QString &folder = moduleFiles());
    // Starts a stand-in on its own module files and those given (name -> content), laid out in a
    // folder of their own: empty when it starts and `refusal` is empty, or it does not start and its
    // reason holds `refusal`; else what happened instead.
    static QString startsAsExpected(const QMap<QString, QByteArray> &files, const QString &refusal);

    YVTestStandin();
    ~YVTestStandin();

    // Before start(): what the stand-in is told (store and files in the folder of this object,
    // the stand-in's own module files, the two passwords; change any of them).
    YVStandinSettings &settings();
    void addModuleDir(const QString &dir);
    // The stand-in's clock: its today, and the time sessions age by (also after start()). The
    // tests' clock (YVTestClock) unless set.
    void setClock(std::function<QDateTime()> clock);

    // Starts the stand-in; false with the reason when it does not start. Forgets the cookies the
    // data engine holds for it, so that no session of an earlier stand-in carries over.
    bool start(QString *error = nullptr);
    // Stops it, keeping the store.
    void stop();
    YVStandinServer *server() const;
    // The passwords the last start set (the server's newPasswords(); for a store that start laid
    // from a seed, those the seeding set).
    QList<QPair<QString, QString>> newPasswords() const { return m_newPasswords; }
    YVStandinServer *operator->() const { return server(); }
    QString folder() const;
    QString url(const QString &group, const QString &service) const;

    // A form post to <group>/<service>, the answer's data read under listKey.
    YVTestAnswer post(const QString &group, const QString &service, const QString &listKey = QString(),
                      const Params &params = {}) const;
    YVTestAnswer upload(const QString &group, const QString &service, const QString &listKey,
                        const QString &filePath, const Params &params = {}) const;
    // A download of a stored file (<base>/files/<storedPath>) as the client's: the answer carries
    // the saved file's path.
    YVTestAnswer download(const QString &storedPath) const;
    // The bytes of a stored file (empty when the download fails); the saved copy is removed.
    QByteArray downloadBytes(const QString &storedPath) const;
    // A GET with the data engine's cookies, the path taken as written: the HTTP status (-1 without
    // an answer) and the body.
    int get(const QString &path, QByteArray *body) const;

    // Logs in; the user's session cookie is then the data engine's, and as() can make it so again.
    YVTestAnswer login(const QString &loginName, const QString &password);
    // A company made through Company Initialization by the user logged in (one who may make
    // companies), with its administrator `loginName`, then given every menu entry, action and report
    // node of the three resource trees, as "Company Resource Win" gives them; false with the reason.
    bool makeCompany(const QString &companyNo, const QString &name, const QString &legalPerson,
                     const QString &loginName, const QString &password, QString *reason = nullptr) const;
    void as(const QString &loginName);
    // Forgets every cookie the data engine holds for the stand-in (no session).
    static void clearCookies();
    // The stand-in's session cookie the data engine holds (none: a cookie without name).
    static QNetworkCookie sessionCookie();

    // Every table's rows by key, leaving out the tables named (the login history grows with each
    // log-in).
    Snapshot snapshot(const QStringList &leftOut = {QStringLiteral("auth_login_log")}) const;

    // Any URL, the way post() sends (for services the request mapping names).
    static YVTestAnswer send(const QString &url, const QString &listKey, const Params &params = {});
    // "name=value;name=value" as parameters.
    static Params pairs(const char *text);

private:
    QTemporaryDir m_dir;
    YVStandinSettings m_settings;
    std::unique_ptr<YVStandinServer> m_server;
    std::function<QDateTime()> m_clock = &YVTestClock::now;
    QMap<QString, QNetworkCookie> m_sessions;
    QList<QPair<QString, QString>> m_newPasswords;
    // Each table as last read, with its count of writes then: read again once it has changed.
    mutable QMap<QString, QPair<quint64, QMap<QString, QVariantMap>>> m_tablesRead;
};

#endif
