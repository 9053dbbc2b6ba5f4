#ifndef YVSTANDINSERVER_H
#define YVSTANDINSERVER_H

#include "YVStandinSettings.h"
#include "yvstandin_global.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTimeZone>
#include <QVariantMap>
#include <functional>
#include <memory>

// The application-server stand-in: HTTP on 127.0.0.1, a SQLite store, the routes of the module
// files, the framework's log-in, menu and rights services, uploads and downloads. Tests run it
// in-process on port 0; the program YorvanStandin runs it for the demo.
class YVSTANDIN_EXPORT YVStandinServer : public QObject
{
    Q_OBJECT

public:
    explicit YVStandinServer(const YVStandinSettings &settings, QObject *parent = nullptr);
    ~YVStandinServer() override;

    // Opens the store, reads the module files, writes demo rows into a new store, gives the demo
    // users their passwords and starts listening. False with a reason when any step fails.
    bool start(QString *error = nullptr);
    // The same without listening: enough for writing the client configuration.
    bool prepare(QString *error = nullptr);

    quint16 port() const;
    QString baseUrl() const;

    // The clock that sessions age by; tests move it forward instead of waiting.
    void setClock(std::function<QDateTime()> clock);
    // The zone the server's dates are of (the system's unless set): tests put it anywhere.
    void setTimeZone(const QTimeZone &zone);

    // Requests whose slow part waits for its turn (paced log-ins), for tests and monitoring.
    int waitingRequests() const;
    // Calls of the store refused because they came from the event thread, which only reads requests
    // and writes answers (counted by every server of the process).
    static int refusedStoreCalls();

    // The passwords set at this start (login name, password), for the one-time print.
    QList<QPair<QString, QString>> newPasswords() const;

    // Writes the enciphered client configuration under installRoot/config: a shore installation of
    // the company `companyNo` (by default the store's first company), whose users its login form logs
    // in, or with `shipNo` one on board that ship, of the ship's company.
    bool writeClientConfig(const QString &installRoot, const QString &shipNo, QString *error = nullptr,
                           const QString &companyNo = QString()) const;
    // The request mapping as plain XML.
    QByteArray requestMappingXml() const;

    // Publishes an update version for the updater: stores the files (name relative to the
    // installation root, content), lists them under the version with their MD5 and download
    // address, and adds the version to the change log. The files are then downloadable without a
    // session. Call after start() (or prepare()), so the addresses carry the port.
    bool publishUpdate(const QString &versionId, const QString &version,
                       const QList<QPair<QString, QByteArray>> &files, QString *error = nullptr);

    // The files of a folder to publish, named by their paths there: regular files inside it only.
    static bool collectUpdateFiles(const QString &folder, QList<QPair<QString, QByteArray>> *files,
                                   QString *error = nullptr);
    // Repairs a store whose company has nobody left to administer it: the user (company number, "-",
    // own name) is unlocked and holds a role of every right of the company (an existing one, else
    // a new "Administrator"); when nobody holds every system right any more, that role is given
    // them. For the program's command line, on a prepared store; what was done goes to `done`.
    bool restoreAdministrator(const QString &loginName, QStringList *done, QString *error = nullptr);
    // The public key installations trust for updates published here (made on first use).
    QString updatePublicKey(QString *error = nullptr) const;

    // Read access to the store, for tests and tools.
    QStringList tables() const;
    QString tableKey(const QString &table) const;
    // A table as the module files declare it, merged: "key", "columns", "references" (column ->
    // the table whose row it names, "<table>.<column>" when it names the row by another column
    // than its key), "referencesBy" (column -> {"by": the column choosing the table, "to": its
    // value -> the table, as under "references"}), "notReferences", "companyColumn", "title",
    // "titleChn" (what its rows are, for messages naming it), "onDelete" (column -> "cascade" or
    // "keep": what a remove of the row it names does to this table's rows), "needed" (the keys of the rows
    // the system needs, which stay), "groups" (each {"name", "column", "prefix", "value"}: rows the code
    // reads together, the last of which stays), "notGroups" (columns the code reads rows by that
    // make no group), "timeCounts" and "quantities" (count -> the column of its unit), "quantityOf",
    // "money", "onDelete" (column -> "cascade" or "keep") and "goesWith" (the cascading columns that
    // say why what their rows hold may go).
    QVariantMap tableDeclaration(const QString &table) const;
    QList<QVariantMap> records(const QString &table) const;
    QVariantMap record(const QString &table, const QString &key) const;
    // Rows written since the store was opened: unchanged means nothing was written.
    qint64 changeCount() const;
    // Writes to one declared table, counted by whichever worker made them: unchanged means the
    // table was not written. Touches no connection.
    quint64 tableChanges(const QString &table) const;
    // Rows the store's reads handed back, by any worker, since it was opened (StandinStore::rowsRead).
    // Touches no connection.
    quint64 rowsRead() const;
    // Writes columns of one row as they are given, past every route's rule: a test puts a record
    // into the state its case needs. False when no row has the key.
    bool writeRecord(const QString &table, const QString &key, const QVariantMap &values);
    // Adds a row as it is given, past every route's rule (a test makes the records its case
    // needs). False when the store refuses it.
    bool insertRecord(const QString &table, const QVariantMap &values);

    // The declared routes as the module files gave them (after start() or prepare()): "group",
    // "service", "kind", "table", "key" (the table's), "right" (the first), "rights" (any of them),
    // "systemRight", "reads" (changes nothing), "references" (the table's columns naming rows of
    // other tables, and those choosing which table a column names), "money" (its columns of
    // amounts), "quantities" (its columns of quantities), "public", "listKey", "prefix", "keyParam",
    // "clientKey", "operation", "belongsTo" (the columns naming the record's owner), "fixed" (the columns the
    // route writes or filters by a constant), "filters" (the columns a list takes from parameters of the same
    // name), "writes" (an add's or edit's columns the request writes), "session" (column -> session field),
    // "locks" (what the route allows of a workflow's records: each {"right", "statuses",
    // "workflow", "status"} with, for a lock, "of" and "ofTable" (where "of" is read: empty, the
    // route's table), and for a transition's move, "choose", "when"
    // and "refuseWhen" [{"column", "equals"}]).
    QList<QVariantMap> routes() const;
    // The status workflows of the module files by name: "table", "key", "status" (its column) and
    // "history" (the table its moves write a row into, if any).
    QMap<QString, QVariantMap> workflows() const;
    // Each window code with the actions its windows declare (its own and those lent to it).
    QMap<QString, QStringList> windows() const;
    // Each window code with the actions other windows lend it.
    QMap<QString, QStringList> lentActions() const;
    // The name a refusal gives a right (a window code or an action), in English or in Chinese.
    QString rightName(const QString &right, bool chinese) const;

private:
    class Private;
    std::unique_ptr<Private> d;
};

#endif
