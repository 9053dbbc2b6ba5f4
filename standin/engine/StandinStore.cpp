/*
 * Keeps the rows of declared tables in an SQLite database through Qt's SQL classes, holding writes
 * to the rules the declarations state. After open(), declare() registers each table and creates or
 * widens it; reads and writes then accept just the table and column names registered there.
 * Statements go through prepared() or run(), which turn away a forbidden thread and, once the
 * store has failed within a transaction, further writes. A call that is refused answers false, -1
 * or nothing, with the reason in m_error and often more in members that setCompany() clears for
 * the next request. Transactions nest by m_depth, and connections made by openLike() share the
 * counts of changes that tell when a remembered read is out of date.
 */
#include "StandinStore.h"

#include "StandinDecimalSql.h"
#include "YVQQuantity.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QMutex>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

namespace {
// Numbers the connection names. Qt registers connections by name for the whole process, so two
// stores must not get the same one; relaxed order is enough, since nothing but the number itself
// has to be distinct.
QAtomicInt s_connections;
// Counted for the whole process, over all stores, though the thread that is forbidden is set per
// group of connections sharing a Shared.
std::atomic<int> s_forbiddenCalls{0};
// The column a row's rowid is read into where a remove gathers the rows it takes (no declared name
// begins so).
const QString kRowId = QStringLiteral("standin_rowid");
// Values bound in one statement at most (SQLite's limit is far above).
constexpr qsizetype kBindsPerStatement = 500;

// The rows a statement answers, each a map of its columns by name. The columns are sorted once, with
// the first row, so that each row's map is filled in its own order; the statement is finished.
QList<QVariantMap> readRows(QSqlQuery &select, QSqlError *error)
{
    QList<QVariantMap> rows;
    QList<QPair<QString, int>> byName;
    while (select.next()) {
        // Empty until the first row is read. Columns read as "b", "a" become the pairs (a, 1), (b,
        // 0): the name gives the order, the number still says where the value stands in the
        // result.
        if (byName.isEmpty()) {
            const QSqlRecord rec = select.record();
            for (int i = 0; i < rec.count(); ++i)
                byName.append({rec.fieldName(i), i});
            std::sort(byName.begin(), byName.end());
        }
        // Inserting at the map's end is a right hint as long as the names come in rising order,
        // which the sort above gives; each insert then needs no search.
        QVariantMap row;
        for (const auto &c : std::as_const(byName))
            row.insert(row.cend(), c.first, select.value(c.second));
        rows.append(row);
    }
    // A row's step may fail as well (a sum past the bound): it ends the rows as their end would.
    *error = select.lastError();
    // The error was taken before this line because finish() clears it. Finishing resets the
    // statement, so it holds no read open, and leaves its prepared text for the next run.
    select.finish();
    return rows;
}
// Prepared statements kept for their next use.
constexpr qsizetype kStatementsKept = 200;
// Rows a long read reads by their keys in one statement.
constexpr qsizetype kKeysAtOnce = 100;

// Adds the quotes and escapes nothing, so a name holding a quote would end the identifier early:
// names have to be checked before they come here, as declare() does with validIdentifier(). The
// quotes let a column bear a word of SQL such as "order".
QString q(const QString &identifier)
{
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}
} // namespace

// What connections to one store have in common. openLike() takes over the pointer to it, so a
// write through one connection raises the count the others compare with, and a thread forbidden on
// one is forbidden on them too. The mutex guards the hash of counts; the two atomics are read
// without it.
struct StandinStore::Shared
{
    mutable QMutex mutex;
    QHash<QString, quint64> count;
    std::atomic<QThread *> forbidden{nullptr};
    std::atomic<quint64> rowsRead{0};
};

// Nothing but a name and a fresh Shared yet: the database is reached by open() or openLike(), and
// the latter puts the source's Shared in place of this one.
StandinStore::StandinStore()
    : m_connection(QStringLiteral("yvstandin_%1").arg(s_connections.fetchAndAddRelaxed(1)))
    , m_changes(std::make_shared<Shared>())
{}

// The order matters: Qt can take a connection away cleanly only once no query and no QSqlDatabase
// still uses it. So the kept statements go first, then the database is closed, then the member is
// emptied, and the name is removed last.
StandinStore::~StandinStore()
{
    if (m_db.isValid()) {
        m_statements.clear();
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

// SQLite counts every allocation of every connection under one lock of the process, which the
// readers, each turning thousands of values into text at once, would spend their time waiting for.
// The count is of no use here; it can only be turned off before SQLite's first use in the process
// (later, the call is refused and changes nothing).
static void leaveAllocationsUncounted()
{
    // Stores may be opened on several threads, and sqlite3_config() must not run beside other
    // calls of SQLite, so one call is made for the process and a second opener waits until it is
    // done.
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

// Opens the store that writes. What holds for the whole process is set first, then the connection
// is made, then the store's own tables. They are made with IF NOT EXISTS, so that a store made
// before is opened the same way as a new one. On failure the reason is in m_error and, when asked
// for, in error.
bool StandinStore::open(const QString &path, QString *error)
{
    leaveAllocationsUncounted();
    StandinDecimalSql::declare();
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(path);
    if (!m_db.open()) {
        m_error = m_db.lastError().text();
        if (error)
            *error = m_error;
        return false;
    }
    // With the write-ahead log readers never wait for the writer nor it for them, each reading the
    // store as it was when its transaction began.
    exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // With the write-ahead log a crash of the machine may lose the last writes but never corrupts
    // the store; waiting for the disk at every write would hold every request.
    exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // The chain stops at the first statement that fails. The last term serves a store whose
    // standin_file_use was made without companyNo: CREATE ... IF NOT EXISTS leaves that table as
    // it is, and ALTER TABLE fails for a column already there, so the column is looked for first.
    // In a new store it is found and nothing is altered.
    const bool ok =
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS standin_sequence (prefix TEXT PRIMARY KEY, "
                            "value INTEGER NOT NULL)")) &&
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS standin_seeded_rows (tbl TEXT, rowKey TEXT, "
                            "PRIMARY KEY (tbl, rowKey))")) &&
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS standin_state (name TEXT PRIMARY KEY, "
                            "value TEXT NOT NULL)")) &&
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS standin_file_use (storedPath TEXT PRIMARY KEY, "
                            "userNo TEXT NOT NULL, bytes INTEGER NOT NULL, companyNo TEXT)")) &&
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS standin_kept (work TEXT NOT NULL, tbl TEXT NOT NULL, "
                            "PRIMARY KEY (work, tbl))")) &&
        (hasColumn(QStringLiteral("standin_file_use"), QStringLiteral("companyNo")) ||
         exec(QStringLiteral("ALTER TABLE standin_file_use ADD COLUMN companyNo TEXT")));
    if (!ok && error)
        *error = m_error;
    return ok;
}

// A further connection to the database the source has open. It takes the declarations as they
// stand at this moment, so the source's tables have to be declared before; one declared there
// later is unknown here. The journal mode is not set again, since the write-ahead log is a lasting
// property of the database file.
bool StandinStore::openLike(const StandinStore &source, bool readOnly, QString *error)
{
    m_tables = source.m_tables;
    m_changes = source.m_changes;
    m_storedColumnsRead = true;
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(source.m_db.databaseName());
    if (!m_db.open()) {
        m_error = m_db.lastError().text();
        if (error)
            *error = m_error;
        return false;
    }
    m_queryOnly = readOnly;
    const bool ok = exec(QStringLiteral("PRAGMA synchronous=NORMAL")) &&
                    (!readOnly || exec(QStringLiteral("PRAGMA query_only=1")));
    if (!ok && error)
        *error = m_error;
    return ok;
}

// Holds for each connection that shares this store's Shared, whichever of them is called. A null
// pointer lifts it.
void StandinStore::forbidThread(QThread *thread)
{
    m_changes->forbidden.store(thread);
}

int StandinStore::forbiddenCalls()
{
    return s_forbiddenCalls.load();
}

// Asked before a statement is prepared, so a call from the forbidden thread never reaches SQLite.
// With the environment variable set, even to an empty value, the process ends at once; otherwise
// the call is counted, logged and refused. What is logged is the text of the statement, in which
// bound values stand as question marks.
bool StandinStore::threadAllowed(const QString &sql)
{
    const QThread *forbidden = m_changes->forbidden.load();
    if (!forbidden || QThread::currentThread() != forbidden)
        return true;
    ++s_forbiddenCalls;
    m_error = QStringLiteral("the store was asked from the server's event thread");
    if (qEnvironmentVariableIsSet("YV_STANDIN_ASSERT_THREADS"))
        qFatal("standin: the store was asked from the event thread: %s", qPrintable(sql.left(120)));
    qCritical("standin: the store was asked from the event thread, and refused: %s",
              qPrintable(sql.left(120)));
    return false;
}

quint64 StandinStore::rowsRead() const
{
    return m_changes->rowsRead.load();
}

// Zero for a table not written since the first of the sharing connections was made. The number
// means nothing by itself: it is compared with one taken earlier, and if they differ, what was
// read then may be out of date.
quint64 StandinStore::changes(const QString &table) const
{
    QMutexLocker lock(&m_changes->mutex);
    return m_changes->count.value(table);
}

// Within a transaction the count rises now and once more when the outermost transaction ends. Say
// the count is 5: the write makes it 6, and another connection, still seeing the old rows,
// remembers them under 6. The commit makes it 7, so that what was remembered no longer counts as
// current. m_touched holds the tables due for that second rise.
void StandinStore::changed(const QString &table)
{
    {
        QMutexLocker lock(&m_changes->mutex);
        ++m_changes->count[table];
    }
    if (m_depth > 0)
        m_touched.insert(table);
}

bool StandinStore::validIdentifier(const QString &name)
{
    // A letter or "_" first, then letters, digits and "_", 64 at most.
    if (name.isEmpty() || name.size() > 64 || name.at(0).isDigit())
        return false;
    // Compared by character code, as QChar's own tests for letters and digits also accept those of
    // other scripts.
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_'))
            return false;
    }
    // These beginnings are kept for the store's own tables and result columns (standin_state,
    // standin_rowid, standin_order_0) and for SQLite's, so that a declared name cannot meet one of
    // them.
    return !name.startsWith(QLatin1String("standin_")) && !name.startsWith(QLatin1String("sqlite_"));
}

// The rows changed through this connection since it was opened, as SQLite counts them; -1 when the
// count could not be read, so that it is not taken for zero.
qint64 StandinStore::totalChanges()
{
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("SELECT total_changes()")) || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

// Guards the rest of a transaction in which the store itself failed. It looks at the first word of
// the statement, so that reads still pass, and ROLLBACK and RELEASE as well, which are needed to
// end the transaction.
bool StandinStore::writesAfterFailure(const QString &sql)
{
    if (m_failure.isEmpty())
        return false;
    // SQLite may have rolled the transaction back already: a write now would be stored on its own.
    static const QStringList writes = {"INSERT", "UPDATE", "DELETE", "REPLACE", "CREATE", "ALTER", "DROP"};
    // The longest word in the list has seven letters, so eight characters hold the word and the
    // space after it: "INSERT INTO ..." is cut to "INSERT I", of which the part before the space
    // is "INSERT".
    const QString head = sql.left(8).trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    if (!writes.contains(head))
        return false;
    m_error = m_failure;
    return true;
}

// Runs a statement in a query the caller owns, prepared anew each time, where prepared() keeps it
// for the next use. After true the query stands before its first row; after false the reason is in
// m_error.
bool StandinStore::run(QSqlQuery &query, const QString &sql, const QVariantList &binds)
{
    if (!threadAllowed(sql) || writesAfterFailure(sql))
        return false;
    if (!query.prepare(sql)) {
        failed(query.lastError());
        return false;
    }
    for (const QVariant &b : binds)
        query.addBindValue(b);
    if (!query.exec()) {
        failed(query.lastError());
        return false;
    }
    return true;
}

// Every error of a statement is brought here, since two things besides the text are drawn from it:
// whether a decimal sum went past its bound, and whether the store itself has failed, after which
// writablе() refuses.
void StandinStore::failed(const QSqlError &error)
{
    m_error = error.text();
    if (error.databaseText().contains(QLatin1String(StandinDecimalSql::pastBound())))
        m_sumPastBound = true;
    // What says the store itself could not be written or read (its disk full, an I/O error, a
    // damaged file), as against a statement refused for what it asked: SQLite may have rolled the
    // whole transaction back, and a write that seemed to pass may be lost at its commit.
    switch (error.nativeErrorCode().toInt() & 0xff) {
    // The mask leaves SQLite's primary code: an extended code keeps it in its low byte. The failed
    // disk sync 1034 is 10 + 4 * 256, and 1034 & 0xff is 10, which is SQLITE_IOERR.
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_PROTOCOL:
    case SQLITE_NOLFS:
        // The first failure is the one kept, as later ones may merely follow from it. Outside a
        // transaction nothing is noted, there being no earlier writes that could be lost with it.
        // The end of the outermost transaction clears it.
        if (m_depth > 0 && m_failure.isEmpty())
            m_failure = m_error;
        break;
    default:
        break;
    }
}

// Hands out the statement kept under its text, bound by position and run, or null with the reason
// in m_error. A second call with the same text gets the same statement and starts it anew, so the
// caller must read what it needs and call finish() before that text is run again.
std::shared_ptr<QSqlQuery> StandinStore::prepared(const QString &sql, const QVariantList &binds)
{
    if (!threadAllowed(sql) || writesAfterFailure(sql))
        return nullptr;
    // This makes an empty entry when the text is new, and the reference points into the map:
    // nothing may use it after the map is cleared or the entry removed.
    std::shared_ptr<QSqlQuery> &held = m_statements[sql];
    if (!held) {
        // Texts with lists of values of every length would fill it without end.
        if (m_statements.size() > kStatementsKept) {
            // With 200 statements kept, the next new text drops them all. The call then starts
            // over, since the reference went with the map, and goes no deeper than once, as the
            // map now holds a single entry. A statement somebody is still reading lives on by its
            // shared pointer.
            m_statements.clear();
            return prepared(sql, binds);
        }
        held = std::make_shared<QSqlQuery>(m_db);
        // Read once, row after row: no cache of rows to go back to, made anew at every run.
        held->setForwardOnly(true);
        if (!held->prepare(sql)) {
            // The error is taken from the statement before its entry goes; without the removal,
            // the text that cannot be prepared would stay in the map.
            failed(held->lastError());
            m_statements.remove(sql);
            return nullptr;
        }
    }
    // A pointer of its own keeps the statement alive for the caller even if the map is cleared
    // while it is being read.
    std::shared_ptr<QSqlQuery> query = held;
    for (int i = 0; i < binds.size(); ++i)
        query->bindValue(i, binds.at(i));
    if (!query->exec()) {
        failed(query->lastError());
        query->finish();
        return nullptr;
    }
    return query;
}

// For statements whose rows nobody reads. It finishes them at once, since a statement left
// unfinished could hold a lock or a read open past the point where the caller thinks it done.
bool StandinStore::exec(const QString &sql, const QVariantList &binds)
{
    const std::shared_ptr<QSqlQuery> query = prepared(sql, binds);
    if (query)
        query->finish();
    return query != nullptr;
}

// Joins the declaration to an earlier one of the same table, brings the stored table up to the
// result, and registers it at the very end. When something is refused on the way, m_tables still
// holds the earlier declaration.
bool StandinStore::declare(const StandinTable &table)
{
    if (!validIdentifier(table.name) || !validIdentifier(table.key) || !table.hasColumn(table.key)) {
        m_error = QStringLiteral("invalid table declaration: %1").arg(table.name);
        return false;
    }
    for (const StandinColumn &c : table.columns) {
        if (!validIdentifier(c.name)) {
            m_error = QStringLiteral("invalid column %1 in table %2").arg(c.name, table.name);
            return false;
        }
    }

    // The first declaration of a table is taken whole; the merging below is for the second and
    // later ones.
    StandinTable merged = m_tables.value(table.name, table);
    if (m_tables.contains(table.name)) {
        if (merged.key != table.key) {
            m_error = QStringLiteral("table %1 declared with two keys").arg(table.name);
            return false;
        }
        // How two declarations join: lists grow by what they lack, entries of a map are added and
        // replace those under the same key, and a single text keeps the value first given. What
        // cannot be joined is refused: another key column, a group declared twice, two different
        // public-file columns.
        for (const StandinColumn &c : table.columns) {
            if (!merged.hasColumn(c.name))
                merged.columns.append(c);
        }
        for (const QString &h : table.hidden) {
            if (!merged.hidden.contains(h))
                merged.hidden.append(h);
        }
        if (merged.keyPrefix.isEmpty())
            merged.keyPrefix = table.keyPrefix;
        // The table and the column belong together, so both come from the same declaration and are
        // not filled one by one.
        if (merged.publicWhileTable.isEmpty()) {
            merged.publicWhileTable = table.publicWhileTable;
            merged.publicWhileColumn = table.publicWhileColumn;
        }
        for (auto it = table.references.cbegin(); it != table.references.cend(); ++it)
            merged.references.insert(it.key(), it.value());
        for (const QString &column : table.money) {
            if (!merged.money.contains(column))
                merged.money.append(column);
        }
        for (const QString &column : table.quantities) {
            if (!merged.quantities.contains(column))
                merged.quantities.append(column);
        }
        for (auto it = table.timeCounts.cbegin(); it != table.timeCounts.cend(); ++it)
            merged.timeCounts.insert(it.key(), it.value());
        for (const QString &column : table.cycles) {
            if (!merged.cycles.contains(column))
                merged.cycles.append(column);
        }
        for (auto it = table.quantityUnits.cbegin(); it != table.quantityUnits.cend(); ++it)
            merged.quantityUnits.insert(it.key(), it.value());
        if (merged.quantityOf.isEmpty())
            merged.quantityOf = table.quantityOf;
        if (merged.countedIn.isEmpty())
            merged.countedIn = table.countedIn;
        for (auto it = table.goesWith.cbegin(); it != table.goesWith.cend(); ++it)
            merged.goesWith.insert(it.key(), it.value());
        for (const QStringList &index : table.indexes) {
            if (!merged.indexes.contains(index))
                merged.indexes.append(index);
        }
        for (const QString &column : table.notReferences) {
            if (!merged.notReferences.contains(column))
                merged.notReferences.append(column);
        }
        for (auto it = table.referredColumns.cbegin(); it != table.referredColumns.cend(); ++it)
            merged.referredColumns.insert(it.key(), it.value());
        for (auto it = table.referencesBy.cbegin(); it != table.referencesBy.cend(); ++it)
            merged.referencesBy.insert(it.key(), it.value());
        for (auto it = table.onDelete.cbegin(); it != table.onDelete.cend(); ++it)
            merged.onDelete.insert(it.key(), it.value());
        for (auto it = table.meaning.cbegin(); it != table.meaning.cend(); ++it)
            merged.meaning.insert(it.key(), it.value());
        for (const StandinGroup &group : table.groups) {
            if (merged.group(group.name)) {
                m_error = QStringLiteral("table %1 declares group %2 twice").arg(table.name, group.name);
                return false;
            }
            merged.groups.append(group);
        }
        for (auto it = table.notGroups.cbegin(); it != table.notGroups.cend(); ++it)
            merged.notGroups.insert(it.key(), it.value());
        if (merged.title.isEmpty()) {
            merged.title = table.title;
            merged.titleChn = table.titleChn;
        }
        if (merged.companyColumn.isEmpty())
            merged.companyColumn = table.companyColumn;
        if (merged.madeIn.isEmpty())
            merged.madeIn = table.madeIn;
        // One declaration asking for a key per company is enough, and a later one without it does
        // not take that back.
        merged.keyPerCompany = merged.keyPerCompany || table.keyPerCompany;
        if (merged.publicFiles.isEmpty()) {
            merged.publicFiles = table.publicFiles;
        } else if (!table.publicFiles.isEmpty() && table.publicFiles != merged.publicFiles) {
            m_error = QStringLiteral("table %1 declared with two public-file columns").arg(table.name);
            return false;
        }
    }

    // A key per company needs the company's column among the declared ones. The primary key is
    // then the pair of both, so that two companies may each have a row "A1"; otherwise the key
    // column is the primary key alone.
    const bool keyPerCompany = merged.keyPerCompany && merged.hasColumn(merged.companyColumn);
    QStringList defs;
    // Each column is stored as text. Where a number matters, the reads cast it, as select() does
    // for its order.
    for (const StandinColumn &c : merged.columns)
        defs << q(c.name) + (c.name == merged.key && !keyPerCompany ? QStringLiteral(" TEXT PRIMARY KEY")
                                                                    : QStringLiteral(" TEXT"));
    if (keyPerCompany)
        defs << QStringLiteral("PRIMARY KEY (%1, %2)").arg(q(merged.companyColumn), q(merged.key));
    // The columns and indexes of the whole store are read once, with the first declaration, so
    // that a start with many tables need not ask about each of them.
    if (!m_storedColumnsRead && !readStoredColumns())
        return false;
    // Kept in lower case because SQLite does not tell names apart by case: adding "Name" to a
    // table that has "name" would fail. An empty set means that there is no such table yet.
    QSet<QString> &stored = m_storedColumns[merged.name.toLower()];
    if (stored.isEmpty()) {
        if (!exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(q(merged.name), defs.join(", "))))
            return false;
        for (const StandinColumn &c : merged.columns)
            stored.insert(c.name.toLower());
    }
    // Columns added by a later declaration (a newer module file) are added to an existing store.
    for (const StandinColumn &c : merged.columns) {
        if (stored.contains(c.name.toLower()))
            continue;
        if (!exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT").arg(q(merged.name), q(c.name))))
            return false;
        stored.insert(c.name.toLower());
    }
    // A remove looks up the rows naming what it takes by their reference columns.
    QStringList referring;
    for (const StandinReference &r : merged.allReferences()) {
        if (!referring.contains(r.column))
            referring << r.column;
    }
    for (const QString &column : std::as_const(referring)) {
        const QString index = QStringLiteral("standin_ref_%1_%2").arg(merged.name, column);
        // A name known to be stored spares the statement. The name is all that is compared, so an
        // index already there is left as it was made.
        if (m_storedIndexes.contains(index.toLower()))
            continue;
        if (!exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                      .arg(q(index), q(merged.name), q(column))))
            return false;
        m_storedIndexes.insert(index.toLower());
    }
    // An index over several columns bears them all in its name: the columns a and b of the table T
    // give standin_idx_T_a_b. A column the table does not declare refuses the whole declaration.
    for (const QStringList &index : std::as_const(merged.indexes)) {
        QStringList columns;
        for (const QString &column : index) {
            if (!merged.hasColumn(column)) {
                m_error = QStringLiteral("table %1 indexes unknown column %2").arg(merged.name, column);
                return false;
            }
            columns << q(column);
        }
        const QString name =
            QStringLiteral("standin_idx_%1_%2").arg(merged.name, index.join(QLatin1Char('_')));
        if (m_storedIndexes.contains(name.toLower()))
            continue;
        if (!exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                      .arg(q(name), q(merged.name), columns.join(", "))))
            return false;
        m_storedIndexes.insert(name.toLower());
    }
    m_tables.insert(merged.name, merged);
    // Which columns of a table are named by others follows from the references of all tables, so
    // one more declaration may change the answer for any of them.
    m_namedColumns.clear();
    return true;
}

bool StandinStore::readStoredColumns()
{
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("SELECT m.name, p.name FROM sqlite_master AS m "
                                   "JOIN pragma_table_info(m.name) AS p WHERE m.type = 'table'")))
        return false;
    while (query.next())
        m_storedColumns[query.value(0).toString().toLower()].insert(query.value(1).toString().toLower());
    if (!run(query, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'")))
        return false;
    while (query.next())
        m_storedIndexes.insert(query.value(0).toString().toLower());
    m_storedColumnsRead = true;
    return true;
}

// Brings a stored table whose key is to be unique per company, but was made with the key column
// alone, to the pair of both. It works from the declarations, so the tables have to be declared
// before. A table that has the pair already is passed over.
bool StandinStore::keyWithinCompanies()
{
    for (const StandinTable &t : std::as_const(m_tables)) {
        if (!t.keyPerCompany || !t.hasColumn(t.companyColumn))
            continue;
        QSqlQuery info(m_db);
        if (!run(info, QStringLiteral("PRAGMA table_info(%1)").arg(q(t.name))))
            return false;
        QStringList columns;
        bool companyInKey = false;
        // In the answer of table_info, field 1 is the column's name and field 5 its place in the
        // primary key, counted from 1, with 0 for a column outside it.
        while (info.next()) {
            columns << q(info.value(1).toString());
            companyInKey =
                companyInKey || (info.value(1).toString() == t.companyColumn && info.value(5).toInt() > 0);
        }
        if (companyInKey)
            continue;
        // A store made when the key was one for all companies: the same rows under the new key.
        QStringList defs;
        // The columns come from the stored table and not from the declaration, so that one no
        // longer declared is carried over with its values.
        for (const QString &c : std::as_const(columns))
            defs << c + QStringLiteral(" TEXT");
        defs << QStringLiteral("PRIMARY KEY (%1, %2)").arg(q(t.companyColumn), q(t.key));
        const QString old = QStringLiteral("standin_rekeyed");
        if (!transaction())
            return false;
        // SQLite cannot change a primary key in place: the old table steps aside, a new one takes
        // its name, and the rows are copied. All of it is one transaction, so a failure at any
        // step leaves the table as it was.
        if (!exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(q(old))) ||
            !exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(q(t.name), q(old))) ||
            !exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(q(t.name), defs.join(", "))) ||
            !exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                      .arg(q(t.name), columns.join(", "), q(old))) ||
            !exec(QStringLiteral("DROP TABLE %1").arg(q(old)))) {
            rollback();
            return false;
        }
        if (!commit())
            return false;
    }
    return true;
}

// Begins a request: what was found for the company before, and why an earlier write was refused,
// must not reach into it. An empty company turns off the checks of money, quantities, references,
// named rows and the write rule; the rows the system needs and the last rows of groups are held
// even then.
void StandinStore::setCompany(const QString &companyNo)
{
    m_company = companyNo;
    m_found.clear();
    m_foreignReference.clear();
    m_foreignTable.clear();
    m_foreignValue.clear();
    m_foreignChosen = false;
    m_badChoice.clear();
    m_badChoiceValue.clear();
    m_choices.clear();
    m_heldBy.clear();
    m_badMoney.clear();
    m_badQuantity.clear();
    m_sumPastBound = false;
    m_brokenRule = StandinResult();
    m_inUse.clear();
    m_kept.clear();
}

// The declaration has to be there first: for an unknown table nothing is kept. What is given
// replaces what was set before, and does not add to it.
void StandinStore::setNeeded(const QString &table, const QMap<QString, QList<StandinNeed>> &needed)
{
    const auto t = m_tables.find(table);
    if (t != m_tables.end())
        t->needed = needed;
}

// What a request writes into a column of money is an amount.
bool StandinStore::amountsOfMoney(const StandinTable &t, const QVariantMap &values)
{
    if (m_company.isEmpty())
        return true;
    // Judges just the columns being written, and a blank value passes. The first column that holds
    // no amount ends the check, and its name stays in m_badMoney.
    for (const QString &column : t.money) {
        const QString value = values.value(column).toString();
        if (values.contains(column) && !value.trimmed().isEmpty() && !StandinTable::isMoney(value)) {
            m_badMoney = column;
            m_error = QStringLiteral("%1 is no amount of money").arg(column);
            return false;
        }
    }
    return true;
}

// What a request writes into a column of quantities is a quantity.
bool StandinStore::quantitiesAsRuled(const StandinTable &t, const QVariantMap &values)
{
    if (m_company.isEmpty())
        return true;
    // Works as amountsOfMoney() does, with YVQQuantity::read() as the judge and m_badQuantity for
    // the column refused.
    for (const QString &column : t.quantities) {
        const QString value = values.value(column).toString();
        if (values.contains(column) && !value.trimmed().isEmpty() && !YVQQuantity::read(value)) {
            m_badQuantity = column;
            m_error = QStringLiteral("%1 is no quantity").arg(column);
            return false;
        }
    }
    return true;
}

// Puts the write to the rule that was set from outside. An insert gives an empty where, by which
// the rule can tell it from an update. The whole result is kept in m_brokenRule, as it says more
// than its message in m_error.
bool StandinStore::keepsWriteRule(const StandinTable &t, const QVariantMap &values,
                                  const QList<QPair<QString, QString>> &where)
{
    if (m_company.isEmpty() || !m_writeRule)
        return true;
    const StandinResult kept = m_writeRule(t, values, where);
    if (kept.ok)
        return true;
    m_brokenRule = kept;
    m_error = kept.message;
    return false;
}

// A row of a company names in its reference columns only rows of that company; a value that the
// rows it changes hold already stays (an older record is saved as it stands).
bool StandinStore::ownReferences(const StandinTable &t, const QVariantMap &values,
                                 const QList<QPair<QString, QString>> &where)
{
    if (m_company.isEmpty())
        return true;
    // A reference by another column: the row as written names a row of the table its value there
    // chooses (a change of either column is a new naming; rows as they stand may stay).
    for (auto it = t.referencesBy.cbegin(); it != t.referencesBy.cend(); ++it) {
        // Skipped when neither the reference nor the column choosing its table is written; a
        // change of one of the two is enough to make the pair a new naming.
        if (!values.contains(it.key()) && !values.contains(it->by))
            continue;
        // An insert is judged by its own values, taken as one row. For an update the stored pairs
        // are read, since the write may hold one column of the two and the other then comes from
        // each row.
        QList<QVariantMap> rows{values};
        if (!where.isEmpty()) {
            Query held;
            held.table = t.name;
            held.equals = where;
            rows = select(held, QStringList{it.key(), it->by});
        }
        for (const QVariantMap &row : std::as_const(rows)) {
            // The pair as it will stand after the write: the value written, or else the one
            // stored. If an update writes the choosing column alone, the reference's old value is
            // judged against the newly chosen table.
            const QString value = values.value(it.key(), row.value(it.key())).toString();
            const QString by = values.value(it->by, row.value(it->by)).toString();
            const bool unchanged = !where.isEmpty() && row.value(it.key()).toString() == value &&
                                   row.value(it->by).toString() == by;
            if (unchanged)
                continue;
            // What chooses the table is one of the declared choices, or what is stored names
            // nothing anybody can tell (a type "999999", or " 030001" that reads like a part's).
            const bool byChanged = where.isEmpty() || row.value(it->by).toString() != by;
            if (byChanged && !it->allows(by)) {
                m_badChoice = it->by;
                m_badChoiceValue = by;
                m_choices = it->choices();
                m_error = QStringLiteral("%1 \"%2\" chooses no table").arg(it->by, by);
                return false;
            }
            // A choice that is allowed but stands for no table leaves nothing to look up, and the
            // value is taken as it is.
            const QString other = it->tables.value(by);
            if (other.isEmpty() || mayName(other, it->columns.value(by), value))
                continue;
            m_foreignReference = it.key();
            m_foreignTable = other;
            m_foreignValue = value;
            m_foreignChosen = true;
            m_error = QStringLiteral("%1 names no record of the company").arg(it.key());
            return false;
        }
    }
    for (auto it = t.references.cbegin(); it != t.references.cend(); ++it) {
        const QString value = values.value(it.key()).toString();
        // For a reference with one fixed table, a column the write leaves out is not looked at,
        // and a value that names a row of the company is in order; the exceptions follow.
        if (!values.contains(it.key()) || mayRefer(t, it.key(), value))
            continue;
        // A new row may name itself (a unit that is its own standard).
        if (where.isEmpty() && it.value() == t.name && value == values.value(t.key).toString())
            continue;
        if (!where.isEmpty()) {
            Query held;
            held.table = t.name;
            held.equals = where;
            // The old value may stay only if every row to be changed holds it already: when two
            // rows hold "A" and "B" and both are to get "A", the second would be a new naming and
            // the write is refused. With no row matched it stays true, and nothing is written
            // then.
            bool unchanged = true;
            for (const QVariantMap &row : select(held))
                unchanged = unchanged && row.value(it.key()).toString() == value;
            if (unchanged)
                continue;
        }
        // The refusal in parts, so that the caller can say which column named what in which table.
        // m_foreignChosen stays false here: the table was fixed and not chosen by another column.
        m_foreignReference = it.key();
        m_foreignTable = it.value();
        m_foreignValue = value;
        m_error = QStringLiteral("%1 names no record of the company").arg(it.key());
        return false;
    }
    return true;
}

// The columns of this table by which other tables' references find its rows; a reference that
// gives none means the key. Working it out goes through all declared tables, so the set is kept
// until the next declare(). The reference returned points into that cache and should not be held
// over a later call.
const QSet<QString> &StandinStore::namedColumns(const StandinTable &t)
{
    auto it = m_namedColumns.find(t.name);
    if (it != m_namedColumns.end())
        return it.value();
    QSet<QString> columns;
    for (const StandinTable &other : std::as_const(m_tables)) {
        for (const StandinReference &r : other.allReferences()) {
            if (r.table == t.name)
                columns.insert(r.referredColumn.isEmpty() ? t.key : r.referredColumn);
        }
    }
    return m_namedColumns.insert(t.name, columns).value();
}

// The tables having a row that names the given one, by the column given or, when that is empty, by
// any. The row must hold the columns it is named by and, for keys per company, the company. A
// blank value names nothing, so it is not searched for.
QStringList StandinStore::namedBy(const StandinTable &t, const QVariantMap &row, const QString &column)
{
    QStringList tables;
    for (const StandinTable &other : std::as_const(m_tables)) {
        for (const StandinReference &ref : other.allReferences()) {
            const QString referred = ref.referredColumn.isEmpty() ? t.key : ref.referredColumn;
            const QString value = row.value(referred).toString();
            if (ref.table != t.name || (!column.isEmpty() && referred != column) || value.isEmpty() ||
                tables.contains(other.name))
                continue;
            // One row is enough to know that the table names it, hence the limit of 1 and the
            // skipping of tables already listed.
            Query naming;
            naming.table = other.name;
            naming.equals = {{ref.column, value}};
            if (!ref.by.isEmpty())
                naming.equals.append({ref.by, ref.byValue});
            // A code each company types names the row of the company's own only.
            if (t.keyPerCompany && !t.companyColumn.isEmpty() && !other.companyColumn.isEmpty())
                naming.equals.append({other.companyColumn, row.value(t.companyColumn).toString()});
            naming.limit = 1;
            if (!select(naming, QStringList{ref.column}).isEmpty())
                tables << other.name;
        }
    }
    tables.sort();
    return tables;
}

// Rows naming a row hold it as it is: a change of the column they name it by would leave them
// naming nothing (or another row), and one of what it stands for (a stock entity's type or item)
// would make them name something else.
bool StandinStore::keepsWhatIsNamed(const StandinTable &t, const QVariantMap &values,
                                    const QList<QPair<QString, QString>> &where)
{
    if (m_company.isEmpty())
        return true;
    // Two kinds of column are watched: those other rows name this one by, and those that choose
    // what this row stands for. The second kind matters only when some table refers to this one.
    const QSet<QString> &named = namedColumns(t);
    QSet<QString> standsFor;
    for (auto it = t.referencesBy.cbegin(); it != t.referencesBy.cend(); ++it)
        standsFor << it.key() << it->by;
    QStringList watched;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (named.contains(it.key()) || (standsFor.contains(it.key()) && !named.isEmpty()))
            watched << it.key();
    }
    if (watched.isEmpty())
        return true;
    // More is read than what is watched: namedBy() looks up the row by each column it may be named
    // by, and by its company, so the row must hold them as they are before the change.
    QStringList read = watched + QStringList(named.cbegin(), named.cend());
    if (!t.companyColumn.isEmpty() && t.hasColumn(t.companyColumn))
        read << t.companyColumn;
    read.removeDuplicates();
    Query held;
    held.table = t.name;
    held.equals = where;
    for (const QVariantMap &row : select(held, read)) {
        // A value written again as it stands is no change, so a form saved whole passes. When a
        // changed column decides what the row stands for, a naming by any column counts; otherwise
        // only one by the changed column itself does.
        for (const QString &column : std::as_const(watched)) {
            if (row.value(column).toString() == values.value(column).toString())
                continue;
            const QStringList tables = standsFor.contains(column) ? namedBy(t, row) : namedBy(t, row, column);
            for (const QString &name : tables) {
                if (!m_heldBy.contains(name))
                    m_heldBy << name;
            }
        }
    }
    if (m_heldBy.isEmpty())
        return true;
    m_heldBy.sort();
    m_error = QStringLiteral("%1 is still named by %2").arg(t.name, m_heldBy.join(QStringLiteral(", ")));
    return false;
}

// A row the system needs keeps its number, and the columns that make it what the system needs.
bool StandinStore::keepsNeededRows(const StandinTable &t, const QVariantMap &values,
                                   const QList<QPair<QString, QString>> &where)
{
    QStringList watched;
    // The key and the columns of meaning are watched, if the update writes them at all. There is
    // no test for a company here, so the rule also binds the system's own writes.
    for (const QString &column : QStringList{t.key} + t.meaning.keys()) {
        if (values.contains(column))
            watched << column;
    }
    if (t.needed.isEmpty() || watched.isEmpty())
        return true;
    QStringList read = QStringList{t.key} + watched;
    read.removeDuplicates();
    Query named;
    named.table = t.name;
    named.equals = where;
    for (const QVariantMap &row : select(named, nullptr, false, read)) {
        const QString key = row.value(t.key).toString();
        if (!t.needed.contains(key))
            continue;
        for (const QString &column : std::as_const(watched)) {
            // A meaning the row lacks may be given (a start fills a column added since).
            const QString held = row.value(column).toString();
            if (held == values.value(column).toString() || (column != t.key && held.isEmpty()))
                continue;
            // The entry tells the caller what the row is needed for and which column was to
            // change. The column is left blank when that was the key itself.
            m_kept.append({t.name,
                           key,
                           t.needed.value(key),
                           {},
                           {},
                           {},
                           false,
                           column == t.key ? QString() : column,
                           {}});
            m_error = QStringLiteral("row %1 of %2 is needed, with its %3").arg(key, t.name, column);
            return false;
        }
    }
    return true;
}

// Sorts the rows of a group by company, or under an empty name when the table has no company
// column, since each company must keep a member of its own. A company without a member gets no
// entry, and is therefore not judged.
QHash<QString, QList<QVariantMap>> StandinStore::ofGroup(const StandinTable &t, const StandinGroup &group,
                                                         const QList<QVariantMap> &rows)
{
    QHash<QString, QList<QVariantMap>> held;
    const bool perCompany = t.hasColumn(t.companyColumn);
    for (const QVariantMap &row : rows) {
        if (group.holds(row.value(group.column).toString()))
            held[perCompany ? row.value(t.companyColumn).toString() : QString()].append(row);
    }
    return held;
}

// The columns a group's rows are read by; its tables are dictionaries, read whole.
static QStringList groupColumns(const StandinTable &t)
{
    QStringList read{t.key};
    for (const StandinGroup &group : t.groups)
        read << group.column;
    if (t.hasColumn(t.companyColumn))
        read << t.companyColumn;
    read.removeDuplicates();
    return read;
}

bool StandinStore::keepsGroups(const StandinTable &t, const QVariantMap &values,
                               const QList<QPair<QString, QString>> &where)
{
    // An update can only empty a group if the new value of the group's column lies outside it.
    // Most writes end here, before any row is read.
    QList<const StandinGroup *> left; // the groups the rows updated leave
    for (const StandinGroup &group : t.groups) {
        if (values.contains(group.column) && !group.holds(values.value(group.column).toString()))
            left << &group;
    }
    if (left.isEmpty())
        return true;
    Query updated;
    updated.table = t.name;
    updated.equals = where;
    // Rows are told apart by rowid, as a key may occur in several companies.
    QSet<qint64> leaving;
    for (const QVariantMap &row : select(updated, nullptr, true, {t.key}))
        leaving.insert(row.value(kRowId).toLongLong());
    Query all;
    all.table = t.name;
    // The whole table is read because belonging to a group is decided by holds(), in code, and not
    // by a condition in SQL.
    const QList<QVariantMap> rows = select(all, nullptr, true, groupColumns(t));
    for (const StandinGroup *group : std::as_const(left)) {
        const QHash<QString, QList<QVariantMap>> held = ofGroup(t, *group, rows);
        for (const QList<QVariantMap> &members : held) {
            // One member that is not among the updated rows is enough. With members 3 and 7, an
            // update of 3 passes because 7 stays; an update of both is refused. Another company's
            // members are not touched by it, so the first of them already counts as staying.
            const auto stays = std::find_if(members.cbegin(), members.cend(), [&](const QVariantMap &row) {
                return !leaving.contains(row.value(kRowId).toLongLong());
            });
            if (stays != members.cend())
                continue;
            // Always found: ofGroup() makes a list only when it has a row to put in, and here all
            // of its rows are leaving.
            const auto last = std::find_if(members.cbegin(), members.cend(), [&](const QVariantMap &row) {
                return leaving.contains(row.value(kRowId).toLongLong());
            });
            Kept kept;
            kept.table = t.name;
            kept.key = last->value(t.key).toString();
            kept.group = group->name;
            m_kept.append(kept);
            m_error =
                QStringLiteral("row %1 of %2 is the last of group %3").arg(kept.key, t.name, group->name);
            return false;
        }
    }
    return true;
}

// The counterpart of keepsGroups() for a remove. It runs after the rows taken along are known,
// because a group may lose its last member through a row that another table's remove brings with
// it.
void StandinStore::keepGroups(Removal &removal)
{
    for (auto it = removal.taken.cbegin(); it != removal.taken.cend(); ++it) {
        const StandinTable *t = table(it.key());
        if (!t || t->groups.isEmpty())
            continue;
        Query all;
        all.table = t->name;
        const QList<QVariantMap> rows = select(all, nullptr, true, groupColumns(*t));
        for (const StandinGroup &group : t->groups) {
            for (const QList<QVariantMap> &members : ofGroup(*t, group, rows)) {
                // With three members of which two are taken, one is left and nothing is noted;
                // with all three taken, the row that has to stay is noted.
                const qsizetype taken =
                    std::count_if(members.cbegin(), members.cend(), [&](const QVariantMap &row) {
                        return it->contains(row.value(kRowId).toLongLong());
                    });
                if (taken < members.size())
                    continue;
                // Every row of the group would go: the first of them stays, and with it the remove.
                const QVariantMap &last = members.first();
                Kept kept;
                kept.table = t->name;
                kept.key = last.value(t->key).toString();
                kept.group = group.name;
                kept.along = false;
                removal.kept.append(kept);
                // The rowid goes along so that unusedRemoval() can find which of the rows asked
                // for brought this one in, and leave them out.
                removal.keptRows.append({t->name, last.value(kRowId).toLongLong()});
            }
        }
    }
}

// False for an unknown table or group, a blank key and a key of no row, so the caller need not
// check those first.
bool StandinStore::inGroup(const QString &table, const QString &group, const QString &key)
{
    const StandinTable *t = this->table(table);
    const StandinGroup *g = t ? t->group(group) : nullptr;
    if (!g || key.isEmpty())
        return false;
    const QVariantMap row = selectOne(table, t->key, key);
    return !row.isEmpty() && g->holds(row.value(g->column).toString());
}

bool StandinStore::mayRefer(const QString &table, const QString &column, const QString &value)
{
    const StandinTable *t = this->table(table);
    return t && t->references.contains(column) && mayRefer(*t, column, value);
}

bool StandinStore::mayRefer(const StandinTable &t, const QString &column, const QString &value)
{
    return mayName(t.references.value(column), t.referredColumns.value(column), value);
}

// A row of a table without such a column gives an empty text, and so counts as open.
bool StandinStore::isClosed(const QVariantMap &row)
{
    return row.value(QStringLiteral("closed")).toString() == QLatin1String("1");
}

bool StandinStore::mayName(const QString &otherTable, const QString &otherColumn, const QString &value)
{
    const StandinTable *other = table(otherTable);
    // Blank names nothing (whether a value is required is the route's to say).
    if (m_company.isEmpty() || value.isEmpty())
        return true;
    // A table nobody declared holds no record that could be named, so the value is refused.
    if (!other)
        return false;
    // A batch of writes names the same rows again and again: a row found stays found until its
    // table is written again (or the transaction undone, or the request over).
    const QString referred = otherColumn.isEmpty() ? other->key : otherColumn;
    // Column and value make one text. A declared column's name cannot hold a line break, so two
    // different pairs cannot give the same text.
    const QString found = referred + QLatin1Char('\n') + value;
    // Taken before the rows are read: if another connection writes in between, the value is
    // remembered under the older count and is looked up again next time.
    const quint64 changes = this->changes(other->name);
    const auto known = m_found.constFind(other->name);
    // A value not remembered answers with changes + 1, which differs from changes: at a count of 4
    // it gives 5 and the lookup goes on, while a value found at 4 matches.
    if (known != m_found.constEnd() && known->value(found, changes + 1) == changes)
        return true;
    // A number of no record is refused like another company's record, so that a refusal tells
    // nothing of what other companies hold. A record no company owns may be named by any, and
    // any row of a table all companies share. (Codes each company types may name one record of
    // each company.)
    Query named;
    named.table = other->name;
    named.equals = {{referred, value}};
    // Several rows may hold the value where companies type their own codes, so each is looked at
    // until one is open and belongs to the company or to none.
    for (const QVariantMap &row : select(named)) {
        const QString owner =
            other->companyColumn.isEmpty() ? QString() : row.value(other->companyColumn).toString();
        if (!isClosed(row) && (owner.isEmpty() || owner == m_company)) {
            // Only what was found is remembered. A value that names nothing is asked for again
            // each time.
            m_found[other->name].insert(found, changes);
            return true;
        }
    }
    return false;
}

// The pointer leads into m_tables, so it must not be kept over a later declare(), which may move
// or replace the entry.
const StandinTable *StandinStore::table(const QString &name) const
{
    auto it = m_tables.constFind(name);
    return it == m_tables.constEnd() ? nullptr : &it.value();
}

// The gate through which names given by a caller get into the SQL: an undeclared table or column
// gives an empty text, which callers take as a refusal.
QString StandinStore::quoted(const QString &table, const QString &column) const
{
    const StandinTable *t = this->table(table);
    if (!t || !t->hasColumn(column))
        return {};
    return q(column);
}

// Adds one condition and one value for each pair, in step, since marks are matched to values by
// position. After false both lists may be partly filled and are of no use. An "=" does not match a
// column that is NULL, so a blank value finds no row that was never written there.
bool StandinStore::equalities(const QString &table, const QList<QPair<QString, QString>> &where,
                              QStringList *conditions, QVariantList *binds) const
{
    for (const auto &w : where) {
        const QString col = quoted(table, w.first);
        if (col.isEmpty())
            return false;
        *conditions << col + QStringLiteral(" = ?");
        *binds << w.second;
    }
    return true;
}

QString StandinStore::whereSql(const QStringList &conditions)
{
    return conditions.isEmpty() ? QString()
                                : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

QList<QVariantMap> StandinStore::select(const Query &query, int *total)
{
    return select(query, total, false);
}

QList<QVariantMap> StandinStore::select(const Query &query, const QStringList &columns)
{
    return select(query, nullptr, false, columns);
}

// Gives a long list piece by piece without holding a statement open between the calls. The first
// call reads its rows and the rowids of those that follow; later calls fetch rows by those rowids.
// The same query and cursor must be given each time. Rows that are gone are made up for from
// further keys, so that a later call gives fewer than asked only once the keys run out.
QList<QVariantMap> StandinStore::selectNext(const Query &query, int rows, Cursor *cursor)
{
    Query next = query;
    next.offset = 0;
    next.limit = qMax(1, rows);
    if (!cursor->fixed) {
        // The first rows, and the keys of those after them, read in the same state of the store
        // (the caller's transaction): the rows it listed and those it is to list make one list.
        QList<QVariantMap> first = select(next, nullptr, false, {}, cursor);
        cursor->fixed = true;
        // Fewer rows than asked for mean that nothing follows, and the second read is spared.
        // Otherwise the cursor stands at the last row given, and the read takes the keys after it,
        // without a limit.
        if (first.size() == next.limit) {
            next.limit = -1;
            select(next, nullptr, false, {}, cursor, &cursor->keys);
        }
        return first;
    }
    next.limit = -1;
    QList<QVariantMap> out;
    // A call for 250 rows takes its keys in slices of 100, 100 and 50. If two rows of them are
    // gone, another slice of two is read.
    while (out.size() < rows && cursor->next < cursor->keys.size()) {
        const QList<qint64> some =
            cursor->keys.mid(cursor->next, qMin<qsizetype>(kKeysAtOnce, rows - out.size()));
        cursor->next += some.size();
        QHash<qint64, QVariantMap> found;
        // The conditions of the query are still in force here, so a row changed since the keys
        // were read is left out when it no longer fits.
        for (QVariantMap &row : select(next, nullptr, true, {}, nullptr, nullptr, &some)) {
            // The rowid is taken out of the row, so that later rows have the same columns as those
            // of the first call.
            const qint64 key = row.take(kRowId).toLongLong();
            found.insert(key, std::move(row));
        }
        // In the order of the keys; a row gone meanwhile, or no longer within the query, is left out.
        for (const qint64 key : some) {
            const auto row = found.find(key);
            if (row != found.end())
                out.append(std::move(*row));
        }
    }
    if (cursor->next >= cursor->keys.size()) {
        cursor->keys = QList<qint64>();
        cursor->next = 0;
    }
    return out;
}

// SQLite calls this for each row it tests. The first argument is the number of the rule in
// m_keeps, the others are the columns the rule asked for, in its order. A number without a rule,
// or another count of columns, ends the statement with an error instead of letting a row through
// unjudged.
void StandinStore::keepRow(sqlite3_context *context, int count, sqlite3_value **values)
{
    auto *store = static_cast<StandinStore *>(sqlite3_user_data(context));
    const Query::Keep *keep = count > 0 ? store->m_keeps.value(sqlite3_value_int64(values[0])) : nullptr;
    if (!keep || keep->columns.size() != count - 1) {
        sqlite3_result_error(context, "standin_keep: no rule", -1);
        return;
    }
    QVariantMap row;
    for (int i = 1; i < count; ++i) {
        // The text is asked for before its length: sqlite3_value_text() may convert the value, and
        // the length must be that of the converted bytes. A NULL gives no pointer and becomes an
        // invalid QVariant, distinct from an empty text.
        const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(values[i]));
        row.insert(keep->columns.at(i - 1),
                   text ? QVariant(QString::fromUtf8(text, sqlite3_value_bytes(values[i]))) : QVariant());
    }
    sqlite3_result_int(context, keep->rule(row) ? 1 : 0);
}

bool StandinStore::keepCondition(const Query &query, QStringList *conditions, QVariantList *binds)
{
    if (!query.keep.rule)
        return true;
    // The function belongs to the connection and is declared at the first query that has a rule,
    // with this store as its data. The handle is used only if the driver says that it is an
    // sqlite3 pointer.
    if (!m_keepDeclared) {
        const QVariant handle = m_db.driver()->handle();
        sqlite3 *db = handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0
                          ? *static_cast<sqlite3 *const *>(handle.constData())
                          : nullptr;
        if (!db ||
            sqlite3_create_function_v2(db, "standin_keep", -1, SQLITE_UTF8, this, &StandinStore::keepRow,
                                       nullptr, nullptr, nullptr) != SQLITE_OK) {
            m_error = QStringLiteral("the store cannot run rules of code");
            return false;
        }
        m_keepDeclared = true;
    }
    QStringList args{QStringLiteral("?")};
    for (const QString &column : query.keep.columns) {
        args << quoted(query.table, column);
        if (args.last().isEmpty())
            return false;
    }
    // The rule is passed as a bound number and not as part of the text, so the statement is the
    // same from one call to the next and stays of use in the cache. m_keeps holds just a pointer
    // to the caller's query, which has to live until the rows are read.
    const qint64 id = ++m_nextKeep;
    m_keeps.insert(id, &query.keep);
    *conditions << QStringLiteral("standin_keep(%1)").arg(args.join(", "));
    *binds << id;
    return true;
}

// Where the reads of a single table end up. Conditions and values grow side by side, as the marks
// are matched by position. With a cursor it goes on after the last row and notes the new one; with
// keysOut it collects rowids and returns no rows; with onlyKeys it reads just those rows, in no
// set order. An undeclared table, or an undeclared column in a condition, gives nothing, since
// dropping the condition would give too much.
QList<QVariantMap> StandinStore::select(const Query &query, int *total, bool withRowId,
                                        const QStringList &columns, Cursor *cursor, QList<qint64> *keysOut,
                                        const QList<qint64> *onlyKeys)
{
    QList<QVariantMap> rows;
    const StandinTable *t = table(query.table);
    if (!t)
        return rows;

    QStringList conditions;
    QVariantList binds;
    if (!equalities(query.table, query.equals, &conditions, &binds))
        return rows;
    for (const auto &w : query.contains) {
        const QString col = quoted(query.table, w.first);
        if (col.isEmpty())
            return rows;
        // The pattern's own wildcards are escaped, so the text matches literally.
        QString pattern = w.second;
        // The backslash has to come first, or those put before "%" and "_" would be doubled again.
        // The text 5%_a becomes 5\%\_a and is searched as %5\%\_a%.
        pattern.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('%'), QLatin1String("\\%"))
            .replace(QLatin1Char('_'), QLatin1String("\\_"));
        conditions << col + QStringLiteral(" LIKE ? ESCAPE '\\'");
        binds << QString(QLatin1Char('%') + pattern + QLatin1Char('%'));
    }
    for (const auto &w : query.among) {
        const QString col = quoted(query.table, w.first);
        if (col.isEmpty())
            return rows;
        QStringList marks;
        for (const QString &value : w.second) {
            marks << QStringLiteral("?");
            // A null text would be bound as NULL, and IN matches nothing with NULL; an empty text
            // finds the columns stored blank.
            binds << (value.isNull() ? QStringLiteral("") : value);
        }
        // A blank among them stands for a column never written too.
        const QString orNull =
            w.second.contains(QString()) ? QStringLiteral(" OR %1 IS NULL").arg(col) : QString();
        // A list without values allows no row, so the condition is a plain 0; without it, an empty
        // choice would read as no condition at all.
        conditions << (marks.isEmpty() ? QStringLiteral("0")
                                       : QStringLiteral("(%1 IN (%2)%3)").arg(col, marks.join(", "), orNull));
    }
    for (const auto &w : query.after) {
        const QString col = quoted(query.table, w.first);
        if (col.isEmpty())
            return rows;
        // Stored as text, "10" would come before "9"; cast on both sides, 10 is greater than 9.
        // Other columns are compared as the text they are.
        conditions << (t->isNumber(w.first) ? QStringLiteral("CAST(%1 AS REAL) > CAST(? AS REAL)").arg(col)
                                            : col + QStringLiteral(" > ?"));
        binds << w.second;
    }
    for (const Query::Range &r : query.ranges) {
        const QString col = quoted(query.table, r.column);
        if (col.isEmpty())
            return rows;
        // Only the first ten characters count, so "2024-03-05 14:00" lies within a range that ends
        // on 2024-03-05. A missing date becomes an empty text: it fails any lower bound, but
        // passes an upper one unless the range requires a date.
        const QString date = QStringLiteral("COALESCE(substr(%1, 1, 10), '')").arg(col);
        if (r.required)
            conditions << date + QStringLiteral(" <> ''");
        if (!r.from.isEmpty()) {
            conditions << date + QStringLiteral(" >= ?");
            binds << r.from;
        }
        if (!r.to.isEmpty()) {
            conditions << date + (r.toExcluded ? QStringLiteral(" < ?") : QStringLiteral(" <= ?"));
            binds << r.to;
        }
    }
    if (onlyKeys) {
        // As many marks each time (the keys missing are nulls), so that the statement is prepared once.
        QStringList marks;
        // Thirty keys are followed by seventy nulls. A null in the list matches no row, so the
        // padding does not change what is found.
        for (qsizetype i = 0; i < qMax<qsizetype>(kKeysAtOnce, onlyKeys->size()); ++i) {
            marks << QStringLiteral("?");
            binds << (i < onlyKeys->size() ? QVariant(onlyKeys->at(i)) : QVariant());
        }
        conditions << QStringLiteral("rowid IN (%1)").arg(marks.join(", "));
    }
    // Whatever a rule of code is run over is read before the statement ends.
    const qint64 keepId = m_nextKeep + 1;
    // Takes the rule out of m_keeps on whichever return ends the read, since the pointer kept
    // there is good only as long as the caller's query. Removing a number that was never entered
    // does nothing.
    struct Forget
    {
        QHash<qint64, const Query::Keep *> &keeps;
        qint64 id;
        ~Forget() { keeps.remove(id); }
    } forget{m_keeps, keepId};
    if (!keepCondition(query, &conditions, &binds))
        return rows;

    // Counted before the cursor and the limit come in, so the total is that of the whole list and
    // not of the piece read. A count that fails gives 0.
    if (total) {
        const std::shared_ptr<QSqlQuery> count = prepared(
            QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(q(t->name), whereSql(conditions)), binds);
        *total = count && count->next() ? count->value(0).toInt() : 0;
        if (count)
            count->finish();
    }
    if (query.limit == 0)
        return rows; // counted only

    // The order: the sort asked for, the place among values, the key, the order of writing (a key
    // typed per company may be the same in two companies). Each term an expression with its values.
    struct Term
    {
        QString sql;
        QVariantList binds;
        bool descending = false;
    };
    QList<Term> terms;
    for (const auto &s : query.sort) {
        const QString col = quoted(query.table, s.first);
        // An undeclared column is passed over here, while it refuses the read in a condition:
        // without it the rows are the same, only in another order.
        if (col.isEmpty())
            continue;
        terms.append(
            {t->isNumber(s.first) ? QStringLiteral("CAST(%1 AS REAL)").arg(col) : col, {}, s.second});
    }
    if (!query.placeAmong.first.isEmpty()) {
        const QString col = quoted(query.table, query.placeAmong.first);
        if (col.isEmpty())
            return rows;
        // Places the rows by their position in the list given: with the values B, A the CASE gives
        // 0 for B, 1 for A and 2 for anything else, so the others follow at the end.
        Term place;
        place.sql = QStringLiteral("CASE %1").arg(col);
        for (int i = 0; i < query.placeAmong.second.size(); ++i) {
            place.sql += QStringLiteral(" WHEN ? THEN %1").arg(i);
            place.binds << query.placeAmong.second.at(i);
        }
        place.sql += QStringLiteral(" ELSE %1 END").arg(query.placeAmong.second.size());
        terms.append(place);
    }
    terms.append({q(t->key), {}, false});
    // The rowid is unique in the table, so no two rows are equal in the order. Pages then neither
    // repeat nor skip a row among equals, and a cursor can say exactly where it stands.
    terms.append({QStringLiteral("rowid"), {}, false});

    if (cursor && cursor->started && cursor->last.size() == terms.size()) {
        // After the last row read: as far as some term, alike; at it, after (NULL first when rising).
        QStringList either;
        QVariantList afterBinds;
        // One alternative for each term: equal in the terms before it and beyond the last row in
        // this one. After a last row of 5, "k", 9, rising, it reads: the sort above 5; or the sort
        // 5 and the key above "k"; or the sort 5, the key "k" and the rowid above 9.
        for (qsizetype i = 0; i < terms.size(); ++i) {
            QStringList all;
            for (qsizetype j = 0; j < i; ++j) {
                // IS and not "=", because two NULLs are equal for the order, while "=" between
                // them is not true.
                all << QStringLiteral("(%1) IS ?").arg(terms.at(j).sql);
                afterBinds << terms.at(j).binds << cursor->last.at(j);
            }
            const Term &term = terms.at(i);
            const QVariant &value = cursor->last.at(i);
            if (value.isNull()) {
                if (term.descending)
                    continue;
                all << QStringLiteral("(%1) IS NOT NULL").arg(term.sql);
                afterBinds << term.binds;
            } else {
                all << (term.descending ? QStringLiteral("((%1) < ? OR (%1) IS NULL)").arg(term.sql)
                                        : QStringLiteral("(%1) > ?").arg(term.sql));
                // The values follow the marks in the text. The descending form has the term's
                // expression twice, so the term's own values are bound once before the last row's
                // value and once after it.
                afterBinds << term.binds;
                if (term.descending)
                    afterBinds << value << term.binds;
                else
                    afterBinds << value;
            }
            either << all.join(QStringLiteral(" AND "));
        }
        conditions << QStringLiteral("(%1)").arg(either.isEmpty() ? QStringLiteral("0")
                                                                  : either.join(QStringLiteral(" OR ")));
        binds << afterBinds;
        // The same said of the first term alone, rising: an index on it starts the read there.
        const Term &first = terms.first();
        if (!first.descending && !cursor->last.first().isNull()) {
            conditions << QStringLiteral("(%1) >= ?").arg(first.sql);
            binds << first.binds << cursor->last.first();
        }
    }

    QStringList order;
    QVariantList orderBinds;
    QStringList read;
    for (qsizetype i = 0; i < terms.size(); ++i) {
        const Term &term = terms.at(i);
        order << term.sql + (term.descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
        orderBinds << term.binds;
        // The value each row has in each term is read under a name of its own, as the cursor must
        // know where the last row stands even if a term is an expression and no column.
        if (cursor && !keysOut)
            read << term.sql + QStringLiteral(" AS ") + q(QStringLiteral("standin_order_%1").arg(i));
    }
    QVariantList readBinds;
    // These terms stand in the list of what is read, before the conditions, so their values have
    // to be bound before those of the WHERE.
    if (cursor && !keysOut) {
        for (const Term &term : terms)
            readBinds << term.binds;
    }
    for (const QString &column : columns) {
        read << quoted(query.table, column);
        if (read.last().isEmpty())
            return rows;
    }
    // It has no mark in it, so being put in front does not shift the values.
    if (withRowId)
        read.prepend(QStringLiteral("rowid AS %1").arg(kRowId));
    if (keysOut)
        read = QStringList{QStringLiteral("rowid")};
    else if (columns.isEmpty())
        read << QStringLiteral("*");
    QString sql;
    QVariantList all = readBinds + binds;
    if (onlyKeys) {
        // Each row found by its key, whatever index the other conditions could use (the company's
        // would scan all its rows for each slice); the caller puts them in the keys' order.
        sql = QStringLiteral("SELECT %1 FROM %2 NOT INDEXED%3").arg(read.join(", "), q(t->name), whereSql(conditions));
    } else {
        sql = QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4")
                  .arg(read.join(", "), q(t->name), whereSql(conditions), order.join(", "));
        // The values of the order come after those of the conditions, and only where there is an
        // ORDER BY.
        all << orderBinds;
    }
    // A negative limit means all rows, and then the offset is not looked at either.
    if (query.limit >= 0) {
        sql += QStringLiteral(" LIMIT ? OFFSET ?");
        all << query.limit << qMax(0, query.offset);
    }
    const std::shared_ptr<QSqlQuery> select = prepared(sql, all);
    if (!select)
        return rows;
    if (keysOut) {
        const qsizetype before = keysOut->size();
        while (select->next())
            keysOut->append(select->value(0).toLongLong());
        select->finish();
        m_changes->rowsRead += keysOut->size() - before;
        return rows;
    }
    QSqlError error;
    rows = readRows(*select, &error);
    m_changes->rowsRead += rows.size();
    // The rows read before the error are dropped, so that a part of the answer is not taken for
    // the whole.
    if (error.isValid()) {
        failed(error);
        return {};
    }
    if (cursor && !rows.isEmpty()) {
        // The cursor takes its place from the last row before the helper columns are removed,
        // which the caller is not to see.
        QVariantMap &last = rows.last();
        cursor->started = true;
        cursor->last.clear();
        for (qsizetype i = 0; i < terms.size(); ++i)
            cursor->last << last.value(QStringLiteral("standin_order_%1").arg(i));
        for (QVariantMap &row : rows) {
            for (qsizetype i = 0; i < terms.size(); ++i)
                row.remove(QStringLiteral("standin_order_%1").arg(i));
        }
    }
    return rows;
}

// The first row by key when several hold the value, and an empty map when there is none or the
// name is not declared; the caller tells by isEmpty().
QVariantMap StandinStore::selectOne(const QString &table, const QString &column, const QString &value)
{
    Query query;
    query.table = table;
    query.equals = {{column, value}};
    query.limit = 1;
    const QList<QVariantMap> rows = select(query);
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

// Asked at the start of a write. Once the store has failed within a transaction it stays false
// until the outermost one ends, with the first failure as the reason.
bool StandinStore::writable()
{
    if (m_readOnly)
        m_error = QStringLiteral("the store is read-only here");
    else if (!m_failure.isEmpty())
        m_error = m_failure;
    return !m_readOnly && m_failure.isEmpty();
}

bool StandinStore::insert(const QString &table, const QVariantMap &values)
{
    const StandinTable *t = this->table(table);
    if (!t || values.isEmpty() || !writable())
        return false;
    // The system's own rule first: it says more of a value than that it names nothing.
    if (!keepsWriteRule(*t, values, {}) || !ownReferences(*t, values, {}) || !amountsOfMoney(*t, values) ||
        !quantitiesAsRuled(*t, values))
        return false;
    QStringList cols;
    QStringList marks;
    QVariantList binds;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // An undeclared column refuses the whole insert, so that a value is not lost without a
        // word.
        if (!t->hasColumn(it.key()))
            return false;
        cols << q(it.key());
        marks << QStringLiteral("?");
        // Values are stored as text, so a number 5 is bound as "5"; a null stays NULL and does not
        // become an empty text.
        binds << (it.value().isNull() ? QVariant() : QVariant(it.value().toString()));
    }
    if (!exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(q(t->name), cols.join(", "), marks.join(", ")),
              binds))
        return false;
    // After the statement has passed, so that a refused insert does not make what was remembered
    // of the table out of date.
    changed(table);
    return true;
}

// Returns the number of rows changed, 0 when none matched and -1 when the update was refused. An
// empty where is refused, as it would change the whole table. The rules read the rows as they
// still stand, so they have to be asked before the UPDATE runs.
int StandinStore::update(const QString &table, const QList<QPair<QString, QString>> &where,
                         const QVariantMap &values)
{
    const StandinTable *t = this->table(table);
    if (!t || values.isEmpty() || where.isEmpty() || !writable() || !keepsWriteRule(*t, values, where) ||
        !ownReferences(*t, values, where) || !amountsOfMoney(*t, values) || !quantitiesAsRuled(*t, values) ||
        !keepsWhatIsNamed(*t, values, where))
        return -1;
    if (!keepsNeededRows(*t, values, where) || !keepsGroups(*t, values, where))
        return -1;
    QStringList sets;
    QVariantList binds;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString col = quoted(table, it.key());
        if (col.isEmpty())
            return -1;
        // The new values are bound first and those of the conditions after them, as SET stands
        // before WHERE.
        sets << col + QStringLiteral(" = ?");
        binds << (it.value().isNull() ? QVariant() : QVariant(it.value().toString()));
    }
    QStringList conditions;
    if (!equalities(table, where, &conditions, &binds))
        return -1;
    const std::shared_ptr<QSqlQuery> query = prepared(
        QStringLiteral("UPDATE %1 SET %2%3").arg(q(t->name), sets.join(", "), whereSql(conditions)), binds);
    if (!query)
        return -1;
    changed(table);
    // Asked before finish(), while the query is still active.
    const int rows = query->numRowsAffected();
    query->finish();
    return rows;
}

// What planning a remove needs to know of a row: its key, its company, and each column by which
// another table refers to it. Reading just these spares the rest of the row in a table that may
// give many.
QStringList StandinStore::removalColumns(const StandinTable &t) const
{
    QStringList columns = {t.key};
    if (t.hasColumn(t.companyColumn) && t.companyColumn != t.key)
        columns << t.companyColumn;
    for (const StandinTable &other : std::as_const(m_tables)) {
        for (const StandinReference &r : other.allReferences()) {
            const QString referred = r.referredColumn.isEmpty() ? t.key : r.referredColumn;
            if (r.table == t.name && t.hasColumn(referred) && !columns.contains(referred))
                columns << referred;
        }
    }
    return columns;
}

// Finds the rows that name the given ones and goes on from them. The rule for the naming column
// decides: "keep" leaves the row alone, "cascade" takes it along, anything else makes it a
// blocker. Nothing is deleted here; it all goes into removal.
void StandinStore::takeAlong(const StandinTable &t, const QList<QVariantMap> &rows, Removal &removal)
{
    for (const StandinTable &other : std::as_const(m_tables)) {
        for (const StandinReference &ref : other.allReferences()) {
            const QString rule = other.onDelete.value(ref.column);
            if (ref.table != t.name || rule == QLatin1String("keep"))
                continue;
            // A code each company types names the row of the company's own only.
            const bool perCompany =
                t.keyPerCompany && !t.companyColumn.isEmpty() && !other.companyColumn.isEmpty();
            const QString referred = ref.referredColumn.isEmpty() ? t.key : ref.referredColumn;
            QStringList read = removalColumns(other);
            if (!read.contains(ref.column))
                read << ref.column;
            QMap<QString, QStringList> named;       // company ("" unless per company) -> values
            QHash<QString, QList<RowId>> rowsNamed; // "<company>\n<value>" -> the rows holding it
            for (const QVariantMap &row : rows) {
                const QString value = row.value(referred).toString();
                const QString company = perCompany ? row.value(t.companyColumn).toString() : QString();
                // Several of the rows may hold the same value. It is searched for once, but each
                // row holding it is listed, so that it is known who brought in a row that names
                // it.
                QList<RowId> &holding = rowsNamed[company + QLatin1Char('\n') + value];
                if (!value.isEmpty() && holding.isEmpty())
                    named[company] << value;
                holding.append({t.name, row.value(kRowId).toLongLong()});
            }
            QList<QVariantMap> fresh;
            for (auto n = named.cbegin(); n != named.cend(); ++n) {
                // 1200 values are asked for in slices of 500, 500 and 200.
                for (qsizetype from = 0; from < n.value().size(); from += kBindsPerStatement) {
                    Query naming;
                    naming.table = other.name;
                    naming.among = {{ref.column, n.value().mid(from, kBindsPerStatement)}};
                    if (perCompany)
                        naming.equals.append({other.companyColumn, n.key()});
                    // Of a reference by another column, the rows whose value there chooses this table.
                    if (!ref.by.isEmpty())
                        naming.equals.append({ref.by, ref.byValue});
                    for (const QVariantMap &row : select(naming, nullptr, true, read)) {
                        const RowId id(other.name, row.value(kRowId).toLongLong());
                        // Noted for blockers and taken rows alike: unusedRemoval() follows these
                        // links back to the rows that were asked for.
                        removal.names[id] +=
                            rowsNamed.value(n.key() + QLatin1Char('\n') + row.value(ref.column).toString());
                        if (rule != QLatin1String("cascade"))
                            removal.blockers.append(id);
                        else if (!removal.taken[other.name].contains(id.second)) {
                            // A row already taken is not fresh again. That is what ends the
                            // recursion when rows name each other in a circle, or a tree refers to
                            // its own table.
                            removal.taken[other.name].insert(id.second);
                            fresh.append(row);
                        }
                    }
                }
            }
            // First it is seen whether one of the new rows must stay, then the rows naming them
            // are sought in turn, with the table they are in as the one named.
            if (!fresh.isEmpty()) {
                keep(other, fresh, true, removal);
                takeAlong(other, fresh, removal);
            }
        }
    }
}

// Notes those rows that may not be removed. What the system needs by key is asked first, and a
// keeper registered for the table judges the others; neither needs nor a message means that the
// row may go. The flag along tells a row that was asked for from one that would go with it.
void StandinStore::keep(const StandinTable &t, const QList<QVariantMap> &rows, bool along, Removal &removal)
{
    const auto keeper = m_keepers.constFind(t.name);
    if (t.needed.isEmpty() && keeper == m_keepers.cend())
        return;
    for (const QVariantMap &row : rows) {
        const QString key = row.value(t.key).toString();
        Kept kept;
        if (t.needed.contains(key))
            kept.needs = t.needed.value(key);
        else if (keeper != m_keepers.cend())
            kept = (*keeper)(row);
        if (kept.needs.isEmpty() && kept.message.isEmpty())
            continue;
        kept.table = t.name;
        kept.key = key;
        kept.along = along;
        removal.kept.append(kept);
        removal.keptRows.append({t.name, row.value(kRowId).toLongLong()});
    }
}

// The asked rows are entered as taken before anything else, so that a row naming one of its own
// kind finds them there. Blockers are judged at the end: a row may block by one column and be
// taken along by another found later, and then it stops nothing.
void StandinStore::plan(const StandinTable &t, const QList<QVariantMap> &rows, Removal &removal)
{
    for (const QVariantMap &row : rows)
        removal.taken[t.name].insert(row.value(kRowId).toLongLong());
    removal.asked = int(rows.size());
    keep(t, rows, false, removal);
    takeAlong(t, rows, removal);
    keepGroups(removal);
    // A row that names one of them and goes as well stops nothing.
    for (const RowId &b : std::as_const(removal.blockers)) {
        if (!removal.taken.value(b.first).contains(b.second) && !removal.stoppedBy.contains(b.first))
            removal.stoppedBy << b.first;
    }
    removal.stoppedBy.sort();
}

// Plans the remove of the rows that match, without changing any. An empty where is refused here,
// and so for remove() and removableWithout() too. Conditions and values are built only to check
// the names.
bool StandinStore::plan(const QString &table, const QList<QPair<QString, QString>> &where, Removal &removal)
{
    const StandinTable *t = this->table(table);
    QStringList conditions;
    QVariantList binds;
    if (!t || where.isEmpty() || !equalities(table, where, &conditions, &binds))
        return false;
    Query asked;
    asked.table = table;
    asked.equals = where;
    plan(*t, select(asked, nullptr, true, removalColumns(*t)), removal);
    return true;
}

// Plans first and deletes only when nothing speaks against it. A row that has to stay is reported
// before tables that still name one. Returns the rows asked for, without those taken along; -1 is
// a refusal. The reasons add up in m_kept and m_inUse until setCompany().
int StandinStore::remove(const QString &table, const QList<QPair<QString, QString>> &where)
{
    Removal removal;
    if (!writable() || !plan(table, where, removal))
        return -1;
    if (!removal.kept.isEmpty()) {
        m_kept += removal.kept;
        m_error = QStringLiteral("%1 would take row %2 of %3, which stays")
                      .arg(table, removal.kept.first().key, removal.kept.first().table);
        return -1;
    }
    const QStringList &inUse = removal.stoppedBy;
    if (!inUse.isEmpty()) {
        for (const QString &name : inUse) {
            if (!m_inUse.contains(name))
                m_inUse << name;
        }
        m_error = QStringLiteral("%1 is still named by %2").arg(table, inUse.join(QStringLiteral(", ")));
        return -1;
    }
    return carryOut(removal);
}

// Unlike remove(), it does not fail on a row that is still named: it leaves that one out and
// removes the others. The number returned tells how many went.
int StandinStore::removeUnused(const QString &table, const QString &column, const QStringList &values)
{
    const StandinTable *t = this->table(table);
    if (!t || !t->hasColumn(column) || !writable())
        return -1;
    return carryOut(unusedRemoval(*t, column, values));
}

// Finds what removeUnused() would take and adds it to gone, deleting nothing. Several calls with
// the same gone gather their rows.
void StandinStore::planUnused(const QString &table, const QString &column, const QStringList &values,
                              Taken &gone)
{
    const StandinTable *t = this->table(table);
    if (!t || !t->hasColumn(column))
        return;
    const Removal removal = unusedRemoval(*t, column, values);
    for (auto it = removal.taken.cbegin(); it != removal.taken.cend(); ++it)
        gone[it.key()].unite(it.value());
}

// Asks whether a remove would pass if the rows in gone were no longer there, which planUnused()
// gathers. A table naming the row only from rows in gone does not count as using it. A row that
// must stay refuses all the same.
bool StandinStore::removableWithout(const QString &table, const QList<QPair<QString, QString>> &where,
                                    const Taken &gone)
{
    Removal removal;
    if (!plan(table, where, removal))
        return false;
    if (!removal.kept.isEmpty()) {
        m_kept += removal.kept;
        return false;
    }
    QStringList inUse;
    for (const RowId &b : std::as_const(removal.blockers)) {
        if (!removal.taken.value(b.first).contains(b.second) && !gone.value(b.first).contains(b.second) &&
            !inUse.contains(b.first))
            inUse << b.first;
    }
    inUse.sort();
    for (const QString &name : std::as_const(inUse)) {
        if (!m_inUse.contains(name))
            m_inUse << name;
    }
    return inUse.isEmpty();
}

StandinStore::Removal StandinStore::unusedRemoval(const StandinTable &t, const QString &column,
                                                  const QStringList &values)
{
    const QString &table = t.name;
    QList<QVariantMap> asked;
    for (qsizetype from = 0; from < values.size(); from += kBindsPerStatement) {
        Query some;
        some.table = table;
        some.among = {{column, values.mid(from, kBindsPerStatement)}};
        asked += select(some, nullptr, true, removalColumns(t));
    }
    // The rows a row that stays still names stay too, and the rest is planned again: what went
    // along with one that now stays may stop another. Each round leaves out one row at least.
    while (!asked.isEmpty()) {
        Removal removal;
        plan(t, asked, removal);
        if (removal.stoppedBy.isEmpty() && removal.kept.isEmpty())
            return removal;
        // The rows asked that brought in a row that stops the remove or stays itself, up through
        // what they brought.
        QSet<qint64> stays;
        // Starts from the rows that must stay and the blockers not taken themselves, and climbs by
        // removal.names. Say A1 and A2 are asked for, B1 goes along with A1, and C1 blocks B1: the
        // way is C1, B1, A1, so A1 stays and A2 is planned again alone.
        QList<RowId> up = removal.keptRows;
        for (const RowId &b : std::as_const(removal.blockers)) {
            if (!removal.taken.value(b.first).contains(b.second))
                up.append(b);
        }
        // Rows may name each other in a circle, and without this the climb would not end.
        QSet<RowId> seen;
        while (!up.isEmpty()) {
            const RowId row = up.takeLast();
            if (seen.contains(row))
                continue;
            seen.insert(row);
            if (row.first == table)
                stays.insert(row.second);
            up += removal.names.value(row);
        }
        if (stays.isEmpty())
            break; // nothing to leave out would stop it again and again
        asked.removeIf(
            [&](const QVariantMap &row) { return stays.contains(row.value(kRowId).toLongLong()); });
    }
    return {};
}

// Deletes what was planned, table by table. The savepoint also works outside a transaction, where
// it begins one of its own. The plan has to be fresh, since it holds rowids and nothing checks
// them again.
int StandinStore::carryOut(const Removal &removal)
{
    if (removal.asked == 0)
        return 0;
    // All of it or nothing, within a transaction or on its own.
    if (!exec(QStringLiteral("SAVEPOINT standin_remove")))
        return -1;
    for (auto it = removal.taken.cbegin(); it != removal.taken.cend(); ++it) {
        const QList<qint64> ids = it.value().values();
        for (qsizetype from = 0; from < ids.size(); from += kBindsPerStatement) {
            QVariantList idBinds;
            QStringList marks;
            for (const qint64 id : ids.mid(from, kBindsPerStatement)) {
                idBinds << id;
                marks << QStringLiteral("?");
            }
            // The rows are copied before they are deleted, as the copy is read from the table
            // itself.
            if (!keepAside(it.key(), marks.join(", "), idBinds) ||
                !exec(QStringLiteral("DELETE FROM %1 WHERE rowid IN (%2)").arg(q(it.key()), marks.join(", ")),
                      idBinds)) {
                // Kept because undoing may fail as well and put its own text in m_error. ROLLBACK
                // TO takes the changes back but leaves the savepoint open, hence the RELEASE after
                // it.
                const QString error = m_error;
                exec(QStringLiteral("ROLLBACK TO standin_remove"));
                exec(QStringLiteral("RELEASE standin_remove"));
                m_error = error;
                return -1;
            }
        }
        changed(it.key());
    }
    if (!exec(QStringLiteral("RELEASE standin_remove")))
        return -1;
    return removal.asked;
}

// Rows kept aside for a long piece of work: "standin_kept_<table>" holds a removed row of the table
// with the work's name, and "standin_kept" notes which of those tables hold a work's rows.

QString StandinStore::keptTable(const QString &table)
{
    return QStringLiteral("standin_kept_") + table;
}

// The columns of the table holding removed rows, empty when there is no such table yet. The answer
// is remembered, so whoever makes or widens that table has to drop it, and so must an undone
// transaction that made it.
QStringList StandinStore::keptColumns(const QString &table)
{
    const auto found = m_keptColumns.constFind(table);
    if (found != m_keptColumns.cend())
        return *found;
    QStringList columns;
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {keptTable(table)}))
        return columns;
    while (query.next())
        columns << query.value(0).toString();
    query.finish();
    m_keptColumns.insert(table, columns);
    return columns;
}

bool StandinStore::keepAside(const QString &table, const QString &marks, const QVariantList &ids)
{
    // No work is named for which removed rows should be kept, so the remove simply goes on.
    if (m_keptFor.isEmpty())
        return true;
    const StandinTable *t = this->table(table);
    if (!t)
        return false;
    // The table of kept rows has every column the table declares (one declared since is added).
    QStringList have = keptColumns(table);
    if (have.isEmpty()) {
        // Without a primary key: several works may keep rows of the same key side by side, told
        // apart by standin_work.
        QStringList defs{QStringLiteral("standin_work TEXT NOT NULL")};
        for (const StandinColumn &c : t->columns)
            defs << q(c.name) + QStringLiteral(" TEXT");
        if (!exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
                      .arg(q(keptTable(table)), defs.join(", "))))
            return false;
        m_keptColumns.remove(table);
        have = keptColumns(table);
    }
    QStringList columns;
    for (const StandinColumn &c : t->columns) {
        if (!have.contains(c.name)) {
            if (!exec(
                    QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT").arg(q(keptTable(table)), q(c.name))))
                return false;
            m_keptColumns.remove(table);
        }
        columns << q(c.name);
    }
    const QString list = columns.join(", ");
    // The work is noted with its table, once however many slices follow, and then the rows are
    // copied. The work's name is bound before the rowids because its mark stands in the SELECT,
    // ahead of the WHERE.
    return exec(QStringLiteral("INSERT OR IGNORE INTO standin_kept (work, tbl) VALUES (?, ?)"),
                {m_keptFor, table}) &&
           exec(QStringLiteral("INSERT INTO %1 (standin_work, %2) SELECT ?, %2 FROM %3 WHERE rowid IN (%4)")
                    .arg(q(keptTable(table)), list, q(table), marks),
                QVariantList{m_keptFor} + ids);
}

QStringList StandinStore::keptTables(const QString &work)
{
    QStringList tables;
    if (const std::shared_ptr<QSqlQuery> query =
            prepared(QStringLiteral("SELECT tbl FROM standin_kept WHERE work = ? ORDER BY tbl"), {work})) {
        while (query->next())
            tables << query->value(0).toString();
        query->finish();
    }
    return tables;
}

QStringList StandinStore::keptWorks()
{
    QStringList works;
    if (const std::shared_ptr<QSqlQuery> query =
            prepared(QStringLiteral("SELECT DISTINCT work FROM standin_kept ORDER BY work"), {})) {
        while (query->next())
            works << query->value(0).toString();
        query->finish();
    }
    return works;
}

// Moves at most the given number of rows back and returns how many left the kept tables, so that a
// long work can be undone in pieces: fewer than asked for means that nothing is left. It opens no
// transaction of its own.
int StandinStore::restoreKept(const QString &work, int rows)
{
    if (!writable())
        return -1;
    int restored = 0;
    for (const QString &table : keptTables(work)) {
        const StandinTable *t = this->table(table);
        // Back as they were, in the columns both still have; a row whose key was taken meanwhile
        // stays out (none is given twice).
        QStringList columns;
        const QStringList kept = keptColumns(table);
        // For a table no longer declared the list stays empty: its rows are not put back, but they
        // are still cleared away below and counted.
        for (const StandinColumn &c : t ? t->columns : QList<StandinColumn>()) {
            if (kept.contains(c.name))
                columns << q(c.name);
        }
        const QString list = columns.join(", ");
        while (restored < rows) {
            // With 1200 rows allowed, the slices are 500, 500 and 200. The rowids are read to the
            // end and the statement finished before the same table is written.
            QVariantList ids;
            QStringList marks;
            const std::shared_ptr<QSqlQuery> query =
                prepared(QStringLiteral("SELECT rowid FROM %1 WHERE standin_work = ? ORDER BY rowid LIMIT ?")
                             .arg(q(keptTable(table))),
                         {work, qMin(rows - restored, int(kBindsPerStatement))});
            if (!query)
                return -1;
            while (query->next()) {
                ids << query->value(0);
                marks << QStringLiteral("?");
            }
            query->finish();
            if (ids.isEmpty()) {
                // The note goes only once no row of the work is found, so a call that stopped at
                // its number is taken up by the next at the same table.
                if (!exec(QStringLiteral("DELETE FROM standin_kept WHERE work = ? AND tbl = ?"),
                          {work, table}))
                    return -1;
                break;
            }
            if ((!list.isEmpty() &&
                 !exec(QStringLiteral("INSERT OR IGNORE INTO %1 (%2) SELECT %2 FROM %3 WHERE rowid IN (%4) "
                                      "ORDER BY rowid")
                           .arg(q(table), list, q(keptTable(table)), marks.join(", ")),
                       ids)) ||
                !exec(QStringLiteral("DELETE FROM %1 WHERE rowid IN (%2)")
                          .arg(q(keptTable(table)), marks.join(", ")),
                      ids))
                return -1;
            if (t)
                changed(table);
            // Counts the rows taken out of the kept table, those left out because their key was in
            // use among them.
            restored += int(ids.size());
        }
        if (restored >= rows)
            break;
    }
    return restored;
}

bool StandinStore::forgetKept(const QString &work)
{
    if (!writable())
        return false;
    for (const QString &table : keptTables(work)) {
        // Alone in its table of kept rows (as a run mostly is), the work's rows go at once, their
        // pages freed whole, not row by row.
        bool alone = false;
        if (const std::shared_ptr<QSqlQuery> others =
                prepared(QStringLiteral("SELECT 1 FROM standin_kept WHERE tbl = ? AND work <> ? LIMIT 1"),
                         {table, work})) {
            alone = !others->next();
            others->finish();
        } else {
            return false;
        }
        const bool gone =
            alone ? exec(QStringLiteral("DELETE FROM %1").arg(q(keptTable(table))))
                  : exec(QStringLiteral("DELETE FROM %1 WHERE standin_work = ?").arg(q(keptTable(table))),
                         {work});
        if (!gone)
            return false;
    }
    // The notes go last: if a table could not be cleared, the work is still listed and can be
    // forgotten again.
    return exec(QStringLiteral("DELETE FROM standin_kept WHERE work = ?"), {work});
}

int StandinStore::count(const QString &table)
{
    Query query;
    query.table = table;
    return count(query);
}

int StandinStore::count(const Query &query)
{
    // A limit of 0 makes select() stop after the count, so no row is read.
    Query none = query;
    none.limit = 0;
    int total = 0;
    select(none, &total);
    return total;
}

QString StandinStore::nextNumber(const QString &prefix)
{
    return nextNumbers(prefix, 1).value(0);
}

// Gives out numbers in a row, counted for each prefix on its own. A new prefix starts at 1000:
// three numbers for "P" raise it to 1003 and give P1001, P1002 and P1003. When the value could not
// be read, the list is empty. A rollback takes the raise back with the rest.
QStringList StandinStore::nextNumbers(const QString &prefix, int count)
{
    if (count < 1 || !writable())
        return {};
    exec(QStringLiteral("INSERT OR IGNORE INTO standin_sequence (prefix, value) VALUES (?, 1000)"), {prefix});
    exec(QStringLiteral("UPDATE standin_sequence SET value = value + ? WHERE prefix = ?"), {count, prefix});
    const std::shared_ptr<QSqlQuery> query =
        prepared(QStringLiteral("SELECT value FROM standin_sequence WHERE prefix = ?"), {prefix});
    bool ok = false;
    const qint64 last = query && query->next() ? query->value(0).toLongLong(&ok) : 0;
    if (query)
        query->finish();
    QStringList numbers;
    for (qint64 n = last - count + 1; ok && n <= last; ++n)
        numbers << prefix + QString::number(n);
    return numbers;
}

QString StandinStore::nextKey(const QString &table)
{
    return nextKeys(table, 1).value(0);
}

// A table declared without a prefix uses its name: "port" gives port_1001 as its first key.
QStringList StandinStore::nextKeys(const QString &table, int count)
{
    const StandinTable *t = this->table(table);
    if (!t)
        return {};
    return nextNumbers(t->keyPrefix.isEmpty() ? t->name + QLatin1Char('_') : t->keyPrefix, count);
}

// Tells whether the row was marked, not whether it is still there: remove() leaves the mark, so a
// row that was deleted is still known as given once.
bool StandinStore::wasSeeded(const QString &table, const QString &key)
{
    QSqlQuery query(m_db);
    return run(query, QStringLiteral("SELECT 1 FROM standin_seeded_rows WHERE tbl = ? AND rowKey = ?"),
               {table, key}) &&
           query.next();
}

QSet<QString> StandinStore::seededKeys(const QString &table)
{
    QSet<QString> keys;
    QSqlQuery query(m_db);
    if (run(query, QStringLiteral("SELECT rowKey FROM standin_seeded_rows WHERE tbl = ?"), {table})) {
        while (query.next())
            keys.insert(query.value(0).toString());
    }
    return keys;
}

// The path is the key, so recording a file again replaces its size and does not add to it.
void StandinStore::recordFile(const QString &storedPath, const QString &userNo, const QString &companyNo,
                              qint64 bytes)
{
    // A file the server made has no user: an empty one, never none.
    if (exec(QStringLiteral("INSERT OR REPLACE INTO standin_file_use (storedPath, userNo, bytes, companyNo) "
                            "VALUES (?, ?, ?, ?)"),
             {storedPath, userNo.isNull() ? QStringLiteral("") : userNo, bytes, companyNo}))
        changed(QStringLiteral("standin_file_use"));
}

void StandinStore::forgetFile(const QString &storedPath)
{
    if (exec(QStringLiteral("DELETE FROM standin_file_use WHERE storedPath = ?"), {storedPath}))
        changed(QStringLiteral("standin_file_use"));
}

QHash<QString, qint64> StandinStore::fileBytesByUser()
{
    QHash<QString, qint64> bytes;
    QSqlQuery query(m_db);
    if (run(query, QStringLiteral("SELECT userNo, SUM(bytes) FROM standin_file_use GROUP BY userNo"))) {
        while (query.next())
            bytes.insert(query.value(0).toString(), query.value(1).toLongLong());
    }
    return bytes;
}

QString StandinStore::fileCompany(const QString &storedPath)
{
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("SELECT companyNo, userNo FROM standin_file_use WHERE storedPath = ?"),
             {storedPath}) ||
        !query.next())
        return QString();
    const QString company = query.value(0).toString();
    // A row without a company is judged by the company its user has now, if a table of users is
    // declared; without one the answer stays empty.
    if (!company.isEmpty() || !m_tables.contains(QStringLiteral("auth_user")))
        return company;
    return selectOne(QStringLiteral("auth_user"), QStringLiteral("userNo"), query.value(1).toString())
        .value(QStringLiteral("companyNo"))
        .toString();
}

// Asks the stored table and not a declaration, so that open() can use it before anything is
// declared.
bool StandinStore::hasColumn(const QString &table, const QString &column)
{
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}))
        return false;
    while (query.next()) {
        if (query.value(0).toString() == column)
            return true;
    }
    return false;
}

qint64 StandinStore::fileBytes(const QString &userNo)
{
    QSqlQuery query(m_db);
    // The sum over no rows is NULL, which COALESCE turns into 0 for a user without files.
    if (!run(query, QStringLiteral("SELECT COALESCE(SUM(bytes), 0) FROM standin_file_use WHERE userNo = ?"),
             {userNo}) ||
        !query.next())
        return 0;
    return query.value(0).toLongLong();
}

// An empty text stands for a name never set as well as for a read that failed; the second leaves
// its reason in m_error.
QString StandinStore::state(const QString &name)
{
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("SELECT value FROM standin_state WHERE name = ?"), {name}) ||
        !query.next())
        return QString();
    return query.value(0).toString();
}

bool StandinStore::setState(const QString &name, const QString &value)
{
    if (!writable())
        return false;
    return exec(QStringLiteral("INSERT OR REPLACE INTO standin_state (name, value) VALUES (?, ?)"),
                {name, value});
}

void StandinStore::markSeeded(const QString &table, const QString &key)
{
    exec(QStringLiteral("INSERT OR IGNORE INTO standin_seeded_rows (tbl, rowKey) VALUES (?, ?)"),
         {table, key});
}

void StandinStore::moveSeeded(const QString &table, const QString &from, const QString &to)
{
    // The pair of table and key is unique, so a mark that already stands under the new key is
    // replaced; a plain UPDATE would fail on it.
    exec(QStringLiteral("UPDATE OR REPLACE standin_seeded_rows SET rowKey = ? WHERE tbl = ? AND rowKey = ?"),
         {to, table, from});
}

// The outermost call begins the transaction, inner ones set a savepoint named by the depth: the
// second call sets standin_tx1, the third standin_tx2. A writing connection takes the write lock
// at once, so that it waits here and not at its first write, when it may already have read. Each
// successful call needs one commit() or rollback().
bool StandinStore::transaction()
{
    const QString begin = m_depth > 0   ? QStringLiteral("SAVEPOINT standin_tx%1").arg(m_depth)
                          : m_queryOnly ? QStringLiteral("BEGIN")
                                        : QStringLiteral("BEGIN IMMEDIATE");
    if (!exec(begin))
        return false;
    ++m_depth;
    return true;
}

bool StandinStore::commit()
{
    if (m_depth == 0)
        return false;
    // Lowered first, so that the number is the one transaction() used for the name: at depth 2 it
    // becomes 1 and releases standin_tx1.
    --m_depth;
    if (m_depth > 0) {
        // Once the store has failed, nothing of the transaction is kept: a part of it is no success.
        if (!m_failure.isEmpty()) {
            // The inner level counts as ended even so: the depth is lowered, and the caller still
            // has to end the outer one.
            m_error = m_failure;
            return false;
        }
        if (!exec(QStringLiteral("RELEASE standin_tx%1").arg(m_depth)))
            return false;
        // The work waiting for this level now belongs to the one around it. Noted at depth 2, it
        // becomes 1: undoing a later inner transaction leaves it, and undoing the outer one drops
        // it.
        for (auto &done : m_afterCommit)
            done.first = qMin(done.first, m_depth);
        return true;
    }
    // What a failure of the store may have kept of the transaction is not committed, though a
    // statement after it passed.
    const bool ok = m_failure.isEmpty() && exec(QStringLiteral("COMMIT"));
    if (!ok) {
        // A table of kept rows made in the transaction is gone with it.
        m_keptColumns.clear();
        // A transaction left open would take every later request into it.
        const QString error = m_failure.isEmpty() ? m_error : m_failure;
        // The text is set again after the ROLLBACK, so that a failure in undoing does not hide why
        // the commit was refused.
        exec(QStringLiteral("ROLLBACK"));
        m_error = error;
        m_found.clear();
    }
    m_failure.clear();
    // The second rise that changed() speaks of. The depth is 0 by now, so the tables are not noted
    // again; the set is emptied before the loop runs over it.
    for (const QString &table : std::exchange(m_touched, {}))
        changed(table);
    // The list is taken out before the first function is called, since one of them may begin a
    // transaction or add work of its own. After a failed commit the functions are dropped without
    // being called.
    for (const auto &done : std::exchange(m_afterCommit, {})) {
        if (ok)
            done.second();
    }
    return ok;
}

// Without a transaction there is nothing to wait for, and the function runs at once. Otherwise it
// is kept with the depth it was given at, by which rollback() knows whether it goes too.
void StandinStore::afterCommit(std::function<void()> done)
{
    if (m_depth == 0)
        return done();
    m_afterCommit.append({m_depth, std::move(done)});
}

bool StandinStore::rollback()
{
    // A row found during the transaction may have been written by the part that is now undone, and
    // the same holds for a table of kept rows made in it.
    m_found.clear();
    m_keptColumns.clear();
    if (m_depth == 0)
        return false;
    --m_depth;
    // Drops the work noted in the level that ends. Once the depth has gone from 2 to 1, entries of
    // 2 go and those of 1 wait on.
    m_afterCommit.erase(std::remove_if(m_afterCommit.begin(), m_afterCommit.end(),
                                       [this](const auto &done) { return done.first > m_depth; }),
                        m_afterCommit.end());
    // Here too the savepoint outlives ROLLBACK TO and has to be released. A failure of the store
    // stays noted until the outermost level ends.
    if (m_depth > 0)
        return exec(QStringLiteral("ROLLBACK TO standin_tx%1").arg(m_depth)) &&
               exec(QStringLiteral("RELEASE standin_tx%1").arg(m_depth));
    const bool ok = exec(QStringLiteral("ROLLBACK"));
    m_failure.clear();
    // The count rises once more, as what was remembered during the transaction may hold rows that
    // no longer exist.
    for (const QString &table : std::exchange(m_touched, {}))
        changed(table);
    return ok;
}

// Lets a long read see what was written since it began: the read transaction ends and another
// begins, while the depth stays 1 for the caller. On a writing connection this would commit half a
// piece of work, hence the test.
bool StandinStore::renewRead()
{
    if (m_depth != 1 || !m_queryOnly)
        return false;
    return exec(QStringLiteral("COMMIT")) && exec(QStringLiteral("BEGIN"));
}

bool StandinStore::setLogLimit(qint64 bytes)
{
    m_logLimit = bytes;
    return exec(QStringLiteral("PRAGMA journal_size_limit=%1").arg(bytes));
}

// Zero when there is no log file.
qint64 StandinStore::logBytes() const
{
    return QFileInfo(m_db.databaseName() + QStringLiteral("-wal")).size();
}

// Runs a checkpoint in the mode given, waiting at most waitMs for others, and says whether nothing
// held it up. The first field of SQLite's answer is 0 in that case and 1 when it was blocked.
bool StandinStore::checkpoint(const QString &mode, int waitMs)
{
    QSqlQuery query(m_db);
    // The connection's own wait for locks (the driver's 5 s) is kept for everything else.
    const int kept =
        run(query, QStringLiteral("PRAGMA busy_timeout")) && query.next() ? query.value(0).toInt() : 0;
    query.finish();
    bool whole = false;
    if (exec(QStringLiteral("PRAGMA busy_timeout=%1").arg(waitMs)) &&
        run(query, QStringLiteral("PRAGMA wal_checkpoint(%1)").arg(mode)) && query.next())
        whole = query.value(0).toInt() == 0;
    query.finish();
    // Put back on success and failure alike, since later statements on this connection rely on the
    // longer wait.
    exec(QStringLiteral("PRAGMA busy_timeout=%1").arg(kept));
    return whole;
}

bool StandinStore::restartLogIfLarge(int waitMs)
{
    const qint64 bytes = logBytes();
    // True also means that there was nothing to do: a log small enough, no limit set, or a
    // transaction open, in which a checkpoint cannot run.
    if (m_logLimit < 0 || m_depth > 0 || bytes <= qMax(m_logLimit, m_retryAbove))
        return true;
    if (checkpoint(QStringLiteral("RESTART"), waitMs)) {
        m_retryAbove = 0;
        return true;
    }
    // After a failed try the log has to grow by a quarter of the limit before the next. With a
    // limit of 4 MB and a log of 5 MB, that is above 6 MB; otherwise each call would wait again
    // for the same long read. A success sets this back to 0.
    m_retryAbove = bytes + m_logLimit / 4;
    return false;
}

// Does not wait: if a reader or writer is in the way, it answers false and the log stays as it is.
bool StandinStore::truncateLog()
{
    return m_depth == 0 && checkpoint(QStringLiteral("TRUNCATE"), 0);
}

bool StandinStore::copyLog()
{
    // A passive checkpoint never calls the busy handler: it copies what no read keeps it from.
    return m_depth == 0 && checkpoint(QStringLiteral("PASSIVE"), 0);
}

bool StandinStore::setCommitsCopyLog(bool copy)
{
    // SQLite's default: a commit copies the log once it holds 1000 pages.
    return exec(QStringLiteral("PRAGMA wal_autocheckpoint=%1").arg(copy ? 1000 : 0));
}

// Reads over several tables at once.

namespace {
// The tables of a join by the name the query gives them.
using JoinedTables = QHash<QString, const StandinTable *>;

// `"<as>"."<column>"` for "<as>.<column>" of a table named in `tables`; empty when it names none, or
// a column its table does not declare.
QString joinedColumn(const JoinedTables &tables, const QString &name, bool *number = nullptr)
{
    // A name without a dot leaves t null and is refused. The part before the dot has to be one of
    // the join's names, not the name of a stored table.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    const StandinTable *t = dot < 0 ? nullptr : tables.value(name.left(dot));
    const QString column = name.mid(dot + 1);
    if (!t || !t->hasColumn(column))
        return {};
    if (number)
        *number = t->isNumber(column);
    return q(name.left(dot)) + QLatin1Char('.') + q(column);
}

// The joined tables' SQL, "<table> AS <as> [LEFT] JOIN ... ON ...", with the conditions of the
// first of them apart (in `where`) and the values in the order of the text.
struct JoinedSql
{
    QString from;
    QStringList where;
    // Kept apart from the values of the WHERE because the ON conditions stand before it in the
    // text.
    QVariantList joinBinds;
    QVariantList whereBinds;
};

// Adds the tables to `tables` and their SQL to `sql`; false when a name is not declared.
bool joinTables(const StandinStore &store, const QList<StandinStore::Join::Table> &list, JoinedTables &tables,
                JoinedSql &sql)
{
    // Each table may refer only to those before it, as it is entered in tables after its own "to"
    // has been looked up. Its name in the join goes into the SQL, so it is held to the rules of an
    // identifier and may not occur twice.
    for (const StandinStore::Join::Table &j : list) {
        const StandinTable *t = store.table(j.table);
        if (!t || !StandinStore::validIdentifier(j.as) || tables.contains(j.as))
            return false;
        const bool first = sql.from.isEmpty();
        // Only the first table may do without a "to": a later one would be combined with every row
        // before it. The first may have one as well, in a sum's subquery, where it points to a
        // table of the outer query.
        const bool joined = !j.to.isEmpty();
        QStringList conditions;
        if (joined) {
            const QString to = joinedColumn(tables, j.to);
            if (to.isEmpty() || !t->hasColumn(j.column))
                return false;
            conditions << q(j.as) + QLatin1Char('.') + q(j.column) + QStringLiteral(" = ") + to;
        } else if (!first) {
            return false;
        }
        tables.insert(j.as, t);
        // A joined table's own conditions only narrow (a unary "+" keeps SQLite from reaching the
        // table by their columns' indexes instead of the joined one's).
        const QString narrow = joined ? QStringLiteral("+") : QString();
        // Conditions of the first table go to the WHERE, those of a joined one to its ON. In the
        // WHERE, the condition of an optional table would drop the rows for which it has no match.
        QVariantList &binds = first ? sql.whereBinds : sql.joinBinds;
        for (const auto &e : j.equals) {
            const QString column = joinedColumn(tables, j.as + QLatin1Char('.') + e.first);
            if (column.isEmpty())
                return false;
            conditions << narrow + column + QStringLiteral(" = ?");
            binds << e.second;
        }
        for (const auto &a : j.among) {
            const QString column = joinedColumn(tables, j.as + QLatin1Char('.') + a.first);
            if (column.isEmpty())
                return false;
            QStringList marks;
            for (const QString &value : a.second) {
                marks << QStringLiteral("?");
                binds << value;
            }
            conditions << (marks.isEmpty()
                               ? QStringLiteral("0")
                               : narrow + column + QStringLiteral(" IN (%1)").arg(marks.join(", ")));
        }
        for (const auto &w : j.after) {
            bool number = false;
            const QString column = joinedColumn(tables, j.as + QLatin1Char('.') + w.first, &number);
            if (column.isEmpty())
                return false;
            conditions << (number ? QStringLiteral("CAST(%1 AS REAL) > CAST(? AS REAL)").arg(column)
                                  : column + QStringLiteral(" > ?"));
            binds << w.second;
        }
        const QString table = q(t->name) + QStringLiteral(" AS ") + q(j.as);
        if (first) {
            sql.from = table;
            sql.where = conditions;
        } else {
            sql.from += (j.optional ? QStringLiteral(" LEFT JOIN ") : QStringLiteral(" JOIN ")) + table +
                        QStringLiteral(" ON ") + conditions.join(QStringLiteral(" AND "));
        }
    }
    return !sql.from.isEmpty();
}
} // namespace

// Builds one statement over several tables; any name not declared ends it with no rows. The total
// starts at -1 and is set only by a count that succeeded, so that a refusal can be told from a
// list without rows.
QList<QVariantMap> StandinStore::select(const Join &join, int *total)
{
    if (total)
        *total = -1;
    QList<QVariantMap> rows;
    JoinedTables tables;
    JoinedSql main;
    if (join.tables.isEmpty() || !join.tables.first().to.isEmpty() ||
        !joinTables(*this, join.tables, tables, main))
        return rows;
    QStringList read;
    for (const QString &name : join.columns) {
        const QString column = joinedColumn(tables, name);
        if (column.isEmpty())
            return rows;
        // The column is read under its full name, so that "a.name" and "b.name" are two entries in
        // a row's map.
        read << column + QStringLiteral(" AS ") + q(name);
    }
    // The total is read by a subquery for each row, joined to it by the first table summed.
    QVariantList sumBinds;
    if (!join.sum.isEmpty()) {
        // The subquery may refer to the outer tables, so it starts with a copy of their names; the
        // copy keeps its own tables from being used outside it.
        JoinedTables all = tables;
        JoinedSql summed;
        if (join.summed.isEmpty() || join.summed.first().to.isEmpty() ||
            !joinTables(*this, join.summed, all, summed))
            return rows;
        JoinedTables own; // what is summed is a column of the tables summed
        for (const Join::Table &t : join.summed)
            own.insert(t.as, all.value(t.as));
        const QString column = joinedColumn(own, join.sum);
        if (column.isEmpty())
            return rows;
        // Summed and compared exactly, as decimals: binary fractions would make 0.2 + 0.7 + 0.1 less
        // than 1.
        const QString total = QStringLiteral("(SELECT decimal_sum(%1) FROM %2%3)")
                                  .arg(column, summed.from, whereSql(summed.where));
        sumBinds = summed.joinBinds + summed.whereBinds;
        read << total + QStringLiteral(" AS ") + q(QStringLiteral("sum"));
        if (!join.sumBelow.isEmpty()) {
            const QString below = joinedColumn(tables, join.sumBelow);
            if (below.isEmpty())
                return rows;
            // The whole subquery stands in the statement twice, once to be read and once to be
            // compared, so its values are bound in both places.
            main.where << QStringLiteral("decimal_cmp(%1, %2) < 0").arg(total, below);
            main.whereBinds << sumBinds;
        }
    }
    if (read.isEmpty())
        return rows;
    QStringList order;
    QStringList oneText;
    for (const QString &name : join.sortAsOneText) {
        const QString column = joinedColumn(tables, name);
        if (column.isEmpty())
            return rows;
        // Joined into one text, a missing value must become an empty one, since NULL makes the
        // whole concatenation NULL. Values "a", "b" sort like "ab", "".
        oneText << QStringLiteral("COALESCE(%1, '')").arg(column);
    }
    if (!oneText.isEmpty())
        order << QStringLiteral("(%1) ASC").arg(oneText.join(QStringLiteral(" || ")));
    for (const auto &s : join.sort) {
        bool number = false;
        const QString column = joinedColumn(tables, s.first, &number);
        if (column.isEmpty())
            return rows;
        order << (number ? QStringLiteral("CAST(%1 AS REAL)").arg(column) : column) +
                     (s.second ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    }
    // The count does not read the sum, so the values of the list of columns are left out; those of
    // a comparison with the sum are among the WHERE's and stay.
    if (total) {
        const std::shared_ptr<QSqlQuery> count =
            prepared(QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(main.from, whereSql(main.where)),
                     main.joinBinds + main.whereBinds);
        if (!count || !count->next())
            return rows;
        *total = count->value(0).toInt();
        count->finish();
    }
    QString sql = QStringLiteral("SELECT %1 FROM %2%3%4")
                      .arg(read.join(", "), main.from, whereSql(main.where),
                           order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order.join(", "));
    // In the order of the text: the columns read, the joins, the conditions, and then the limit.
    QVariantList binds = sumBinds + main.joinBinds + main.whereBinds;
    // SQLite takes an OFFSET only after a LIMIT, so an offset alone is given the limit -1, which
    // means none.
    if (join.limit >= 0 || join.offset > 0) {
        sql += QStringLiteral(" LIMIT ? OFFSET ?");
        binds << (join.limit >= 0 ? join.limit : -1) << qMax(0, join.offset);
    }
    const std::shared_ptr<QSqlQuery> select = prepared(sql, binds);
    if (!select)
        return rows;
    QSqlError error;
    rows = readRows(*select, &error);
    m_changes->rowsRead += rows.size();
    if (error.isValid()) {
        failed(error);
        return {};
    }
    return rows;
}
