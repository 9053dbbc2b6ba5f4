#ifndef STANDINSTORE_H
#define STANDINSTORE_H

#include "StandinTypes.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QVariantMap>

#include <functional>
#include <memory>

class QSqlError;
class QSqlQuery;
class QThread;

// The SQLite store. Every table is declared (StandinTable); column and table names reach SQL only
// after they have been checked against the declaration, and every value is a bound parameter.
class StandinStore
{
public:
    struct Query
    {
        QString table;
        QList<QPair<QString, QString>> equals;
        QList<QPair<QString, QString>> contains;
        QList<QPair<QString, bool>> sort; // column, descending
        int offset = 0;
        int limit = -1;
        QList<QPair<QString, QStringList>> among; // the column holds one of the values
        QList<QPair<QString, QString>> after;     // the column sorts after the value, as `sort` orders it
        // The column's first ten characters (a date, "yyyy-MM-dd") from `from` on and up to `to`
        // (before it, with `toExcluded`), compared as text; an end left empty bounds nothing, and a
        // blank date lies outside the range where it is `required`.
        struct Range
        {
            QString column;
            QString from;
            QString to;
            bool toExcluded = false;
            bool required = false;
        };
        QList<Range> ranges;
        // A rule worked out in code (a period in a unit, a tolerance): a row is kept when `rule`
        // keeps its `columns` (each checked against the declaration). The store runs it as one more
        // condition, so that the order, the page and the count stay its own.
        struct Keep
        {
            QStringList columns;
            std::function<bool(const QVariantMap &)> rule;
        };
        Keep keep;
        // After `sort`, rows in the order of the value their column holds among these (a value not
        // among them last): the order in which a request named them.
        QPair<QString, QStringList> placeAmong;
    };
    // Where a read a slice at a time stands. Its first rows are read in the query's order; should
    // more follow, the keys of all the others are read with them, in that order, and every later
    // slice reads the rows of its next keys: the list is the one the store held at its first read.
    struct Cursor
    {
        bool started = false;
        QVariantList last; // the first rows' last, in the query's order
        bool fixed = false;
        QList<qint64> keys; // the rows (rowids) still to come, in order, once fixed
        qsizetype next = 0;
    };

    StandinStore();
    ~StandinStore();
    StandinStore(const StandinStore &) = delete;
    StandinStore &operator=(const StandinStore &) = delete;

    bool open(const QString &path, QString *error);
    // Opens another connection to the store `source` has open, on the calling thread, with its
    // declarations and its rows needed; the two count their writes together (changes()). A
    // read-only connection refuses every write, whatever asks. The keepers of setKeeper are each
    // connection's own.
    bool openLike(const StandinStore &source, bool readOnly, QString *error);
    QString lastError() const { return m_error; }

    // The thread no call may come from any more, to this connection or any other of the store
    // (the server's event thread, once it serves): every statement asked for there is refused,
    // counted and reported; with the environment variable YV_STANDIN_ASSERT_THREADS set, the
    // process stops instead, naming the call. Null allows every thread again.
    void forbidThread(QThread *thread);
    // The statements refused so, by any store, since the process started.
    static int forbiddenCalls();

    static bool validIdentifier(const QString &name);

    // Creates the table or adds the columns it lacks; declarations of one table merge.
    bool declare(const StandinTable &table);
    const StandinTable *table(const QString &name) const;
    // Gives the tables whose key each company types for itself a key of company and code, also in
    // a store made before (after every declaration).
    bool keyWithinCompanies();

    // The company the writes of a request are for: rows written then name in their reference
    // columns only rows of this company (empty: no request, such as the demo data).
    void setCompany(const QString &companyNo);
    // Whether the company of setCompany may write the value into the table's reference column: a
    // blank, or the key of a row of that company (or of no company, or of a table all companies
    // share) in the table it refers to: a value naming no row at all, or a closed record, is
    // refused (a value a row holds already may stay).
    // Every write of a request is held to it; an operation checking a value before it writes asks
    // here. False for a column that declares no reference.
    bool mayRefer(const QString &table, const QString &column, const QString &value);
    // A closed record ("closed" "1", such as a deleted user's) is kept only for the records naming
    // it already: nothing new names it.
    static bool isClosed(const QVariantMap &row);
    // The reference column a write was refused for (it named another company's row, or none),
    // since setCompany.
    QString foreignReference() const { return m_foreignReference; }
    // The table whose row that column named.
    QString foreignReferenceTable() const { return m_foreignTable; }
    // The value it held, and whether another column of the row chose the table (a stock entity's
    // item number typed by hand).
    QString foreignReferenceValue() const { return m_foreignValue; }
    bool foreignReferenceChosen() const { return m_foreignChosen; }
    // The column choosing which table a reference names that a write was refused for: it held none
    // of the values the declaration lists (those naming a table, and those naming nothing), which
    // are in choices(); since setCompany.
    QString badChoice() const { return m_badChoice; }
    QString badChoiceValue() const { return m_badChoiceValue; }
    QStringList choices() const { return m_choices; }
    // The tables (each once, in name order) whose rows kept an update from changing a row they
    // name: the column they name it by, or what it stands for (the columns of its references by
    // another column, and the choosing ones); since setCompany.
    QStringList heldBy() const { return m_heldBy; }
    // The column of money a write was refused for (it held no amount), since setCompany.
    QString badMoney() const { return m_badMoney; }
    // The column of quantities a write was refused for (it held no quantity), since setCompany.
    QString badQuantity() const { return m_badQuantity; }
    // Whether a read's sum passed the largest amount (its statement failed), since setCompany.
    bool sumPastBound() const { return m_sumPastBound; }
    // The tables (each once, in name order) whose rows kept a remove from happening, since
    // setCompany: they still name a row it would have taken.
    QStringList inUseBy() const { return m_inUse; }
    // A row that no remove takes, whoever removes it and whatever would take it along, and why.
    struct Kept
    {
        QString table;
        QString key;
        QList<StandinNeed> needs; // the system needs it by its number
        QString message;          // else its workflow's delete rule keeps it: the rule's refusal (English)
        QString noun;             // how that refusal names such a record ("The crew assignment")
        QString code;             // and this one
        bool along = false;       // the remove of another row would have taken it along
        QString column;           // needed, it keeps this column giving it its meaning (empty: its key)
        QString group;            // else the last row of this group of its table (declared "groups")
    };
    // The rows a remove, or a change of a key, was refused for since setCompany.
    QList<Kept> kept() const { return m_kept; }
    // The rows of the table the system needs, by key: never removed, nor renumbered, nor changed in
    // the columns giving them their meaning (the table's `meaning`).
    void setNeeded(const QString &table, const QMap<QString, QList<StandinNeed>> &needed);
    // Why a stored row of the table may not go (a workflow's delete rule by status): a Kept with its
    // message, or none when it may. Asked of every row of the table a remove would take.
    using Keeper = std::function<Kept(const QVariantMap &row)>;
    void setKeeper(const QString &table, Keeper keeper) { m_keepers.insert(table, std::move(keeper)); }
    // A rule of the system's own that every write of a request keeps (a count of time in a unit
    // that gives a length): given the table, what is written and which rows (none: a new row), its
    // refusal, or ok. Asked after the store's own checks.
    using WriteRule = std::function<StandinResult(const StandinTable &t, const QVariantMap &values,
                                                  const QList<QPair<QString, QString>> &where)>;
    void setWriteRule(WriteRule rule) { m_writeRule = std::move(rule); }
    // The refusal of that rule a write met, since setCompany (ok: none).
    StandinResult brokenRule() const { return m_brokenRule; }
    QStringList tableNames() const { return m_tables.keys(); }
    // Whether the table's row of the key is one of the group's rows (the table's "groups").
    bool inGroup(const QString &table, const QString &group, const QString &key);

    QList<QVariantMap> select(const Query &query, int *total = nullptr);
    // The next rows of the query (at most `rows`, fewer only at its end; its own offset and limit
    // aside) in its order: its sort, then its key, then the order the rows were written in. The
    // members and their order are those of the store at the first call (with the rows it reads
    // there, the keys of every row after them, all in one statement's state; only keys are held):
    // a row added later is not listed, one removed, or no longer within the query's conditions,
    // is left out, and one whose sort column changed keeps its place. Each row comes once.
    QList<QVariantMap> selectNext(const Query &query, int rows, Cursor *cursor);
    // The rows with the columns named only.
    QList<QVariantMap> select(const Query &query, const QStringList &columns);
    QVariantMap selectOne(const QString &table, const QString &column, const QString &value);
    bool insert(const QString &table, const QVariantMap &values);
    int update(const QString &table, const QList<QPair<QString, QString>> &where, const QVariantMap &values);
    // Removes the rows with every row that belongs to them (a reference declared "cascade", and
    // so on down), all or nothing: a row naming one of them in another reference (but one kept as
    // history) refuses the whole remove (-1, nothing removed, the tables in inUseBy()).
    int remove(const QString &table, const QList<QPair<QString, QString>> &where);
    // Removes, of the rows whose column holds one of the values, each one a remove of its own would
    // take, with every row that belongs to it, in one plan for all; the others stay as they are and
    // nothing is recorded for them (an operation clearing what nothing needs any more). The rows
    // removed; -1, nothing removed, when the store failed.
    int removeUnused(const QString &table, const QString &column, const QStringList &values);
    // Rows by table (their rowids): what removes would take, gathered before any is carried out.
    using Taken = QHash<QString, QSet<qint64>>;
    // Adds to `gone` what removeUnused would remove of those rows now; nothing is removed.
    void planUnused(const QString &table, const QString &column, const QStringList &values, Taken &gone);
    // Whether remove would take the rows once the rows `gone` holds are gone: false, what refuses
    // it noted as remove notes it (inUseBy(), kept()), when it would be refused. Nothing is removed.
    bool removableWithout(const QString &table, const QList<QPair<QString, QString>> &where,
                          const Taken &gone);
    int count(const QString &table);
    // The rows the query names (its offset and limit aside).
    int count(const Query &query);

    // A long piece of work writes a slice a turn (a generation run removing thousands of plans, a
    // long delete), others' writes between two; it stays one unit all the same: while the work's name
    // is set here, every row a remove takes is kept aside under it, in the same transaction, until
    // the work ends. Finished, it forgets them (forgetKept); stopped part-way (its client gone, a
    // failure, the server killed), they are put back (restoreKept; a start puts back what every
    // unfinished work kept). Empty: removed rows go for good.
    void keepRemovedFor(const QString &work) { m_keptFor = work; }
    // Puts back at most `rows` of the rows kept for the work, each as it was (one whose key was
    // taken meanwhile stays out): how many, 0 once none is left, -1 when the store failed.
    int restoreKept(const QString &work, int rows);
    // The work is done: what it kept aside goes for good.
    bool forgetKept(const QString &work);
    // The works rows are kept aside for.
    QStringList keptWorks();

    // A new record number: prefix followed by a counter kept per prefix.
    QString nextNumber(const QString &prefix);
    // A new key of a declared table: its keyPrefix (else "<table>_") and the counter; empty when the
    // table is not declared.
    QString nextKey(const QString &table);
    // As many new keys at once, in order.
    QStringList nextKeys(const QString &table, int count);

    // A demo row (of a table, by key) is written once per store; these remember which were.
    bool wasSeeded(const QString &table, const QString &key);
    void markSeeded(const QString &table, const QString &key);
    // The mark of one key passes to another (a row that was renumbered).
    void moveSeeded(const QString &table, const QString &from, const QString &to);
    // Every key of the table marked seeded.
    QSet<QString> seededKeys(const QString &table);
    // Values the stand-in keeps about the store itself, by name (empty: none kept).
    QString state(const QString &name);
    bool setState(const QString &name, const QString &value);

    // The files stored for users, for their quotas and their companies: who stored which file (none
    // for a file the server made), for which company, of what size.
    void recordFile(const QString &storedPath, const QString &userNo, const QString &companyNo, qint64 bytes);
    qint64 fileBytes(const QString &userNo);
    // The stored file was removed: it counts for nobody's quota any more.
    void forgetFile(const QString &storedPath);
    // The company a stored file is of (for a file recorded before companies were, its user's);
    // empty for a file the store has no record of.
    QString fileCompany(const QString &storedPath);

    // Transactions nest: one begun inside another is a savepoint of it, which its commit keeps
    // and its rollback undoes alone. The outermost one of a connection that writes takes the store's
    // write lock at once. Once the store itself has failed within a transaction (its disk full, an
    // I/O error: failure()), every later write of it is refused and no commit keeps any of it: the
    // outermost commit rolls it back and answers false, as it does when the commit itself fails.
    bool transaction();
    bool commit();
    bool rollback();
    // Why the store failed within the transaction under way; empty while it has not.
    QString failure() const { return m_failure; }
    // What is done only once the transaction under way is stored (a file removed from disk with the
    // last row naming it): run when the outermost transaction commits, dropped when what it belongs
    // to is rolled back or not stored; at once outside a transaction.
    void afterCommit(std::function<void()> done);
    // Whether a transaction is under way.
    bool inTransaction() const { return m_depth > 0; }
    // Ends the read under way (a read-only connection's outermost transaction) and begins another,
    // which sees the store as it is once it reads: a long read between two slices, so that it holds
    // no state of the store longer than a slice and the log may begin again behind it.
    bool renewRead();

    // The write-ahead log, which every write goes to first and which is copied into the store by
    // checkpoints. Readers keep it from being copied past the state they still see, and from
    // beginning again while any sees a state in it. Its file is cut back to `bytes` whenever it
    // begins again (journal_size_limit); set on each connection that writes.
    bool setLogLimit(qint64 bytes);
    // The bytes of the log's file.
    qint64 logBytes() const;
    // On the connection that writes, between two of its transactions: once the log's file has grown
    // past its limit, copies the whole log into the store and has it begin again at its start (cut
    // back to the limit at the next write), waiting up to `waitMs` for the reads still seeing an
    // older state to end. False when they kept it; it is then tried again only once the file has
    // grown by another quarter of the limit, so that reads that hold on cost the writer little.
    bool restartLogIfLarge(int waitMs);
    // The size of the log's file past which restartLogIfLarge tries it (again).
    qint64 logRestartAbove() const { return qMax(m_logLimit, m_retryAbove); }
    // Copies the whole log into the store and empties its file, when no read is under way (at start,
    // and when the server has nothing to do). False when one kept it.
    bool truncateLog();
    // Copies as much of the log into the store as the reads under way allow, waiting for nobody and
    // keeping no writer waiting (StandinCheckpointer's): whether it was copied whole.
    bool copyLog();
    // Whether the connection's commits copy the log into the store themselves once it has grown
    // (SQLite's own checkpoints); off on the writer, whose log StandinCheckpointer copies.
    bool setCommitsCopyLog(bool copy);
    // Bytes of the stored files each user keeps (for the upload quota).
    QHash<QString, qint64> fileBytesByUser();

    // While read-only, every write fails: the operations that only read run so.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // How often a table was written since the store was opened, through any connection of it (for
    // what is derived from it). A write counts when it is made and again when its transaction
    // ends, so that what was read meanwhile through another connection is read again.
    quint64 changes(const QString &table) const;
    // Rows written by any statement since the store was opened (rolled-back ones too).
    qint64 totalChanges();
    // Rows (or keys) the store's reads (select, selectNext, a join) handed back since it was opened,
    // through any connection of it: what requests read, whatever the time it took.
    quint64 rowsRead() const;

private:
    // Prepares, binds the values in order and runs; a failure's reason is kept in m_error.
    bool run(QSqlQuery &query, const QString &sql, const QVariantList &binds = {});
    // The kept rows (keepRemovedFor): the work they are kept for now, the table keeping a table's
    // rows, its columns (read once), keeping the rows a remove takes, and the tables keeping a work's.
    QString m_keptFor;
    QHash<QString, QStringList> m_keptColumns;
    static QString keptTable(const QString &table);
    QStringList keptColumns(const QString &table);
    bool keepAside(const QString &table, const QString &marks, const QVariantList &ids);
    QStringList keptTables(const QString &work);
    // Keeps a failed statement's reason (and whether it was a sum past the bound), and notes in
    // m_failure a failure of the store itself.
    void failed(const QSqlError &error);
    // Once the store has failed within the transaction, a statement that writes is refused.
    bool writesAfterFailure(const QString &sql);
    QString m_failure;
    // afterCommit's, with the depth of the transaction each came in.
    QList<QPair<int, std::function<void()>>> m_afterCommit;
    bool exec(const QString &sql, const QVariantList &binds = {});
    QStringList nextNumbers(const QString &prefix, int count);
    // Runs the text's statement, prepared once and kept, with the values in order: the caller reads
    // it and finishes it. Null, with the reason in m_error, on a failure.
    std::shared_ptr<QSqlQuery> prepared(const QString &sql, const QVariantList &binds);
    // The store's own table has the column (a table made by an older stand-in may lack it).
    bool hasColumn(const QString &table, const QString &column);
    bool readStoredColumns();
    QString quoted(const QString &table, const QString &column) const;
    // "<column> = ?" for each pair, the values in binds; false when a column is not declared.
    bool equalities(const QString &table, const QList<QPair<QString, QString>> &where,
                    QStringList *conditions, QVariantList *binds) const;
    static QString whereSql(const QStringList &conditions);

    QString m_connection;
    QSqlDatabase m_db;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_statements;
    QMap<QString, StandinTable> m_tables;
    // The columns of each table the store holds, by lower-case names as SQLite compares them: read
    // once for all declarations, so that a start on a store made before runs no statement per table.
    QHash<QString, QSet<QString>> m_storedColumns;
    // The indexes it holds, likewise (a reference column's, for the removes).
    QSet<QString> m_storedIndexes;
    bool m_storedColumnsRead = false;
    QString m_error;
    bool m_readOnly = false;
    QString m_company;
    // The rows mayRefer found, by table: "<column>\n<value>" -> how often the table had been
    // written then (the finding holds while that stays so); since setCompany.
    QHash<QString, QHash<QString, quint64>> m_found;
    QString m_foreignReference;
    QString m_foreignTable;
    QString m_foreignValue;
    bool m_foreignChosen = false;
    QString m_badChoice;
    QString m_badChoiceValue;
    QStringList m_choices;
    QStringList m_heldBy;
    // namedColumns(), by table; made again when a table is declared.
    QHash<QString, QSet<QString>> m_namedColumns;
    QString m_badMoney;
    QString m_badQuantity;
    bool m_sumPastBound = false;
    QStringList m_inUse;
    QList<Kept> m_kept;
    QHash<QString, Keeper> m_keepers;
    WriteRule m_writeRule;
    StandinResult m_brokenRule;
    // How often each table was written, and the thread none may ask from: shared by the
    // connections of one store.
    struct Shared;
    std::shared_ptr<Shared> m_changes;
    // The tables written in the transaction under way, counted again when it ends.
    QSet<QString> m_touched;
    void changed(const QString &table);
    // Transactions under way (the outermost and its savepoints).
    int m_depth = 0;
    qint64 m_logLimit = -1;
    qint64 m_retryAbove = 0; // restartLogIfLarge: after a failed attempt, none below this size
    // Runs a checkpoint of the mode, waiting up to waitMs for what holds it: whether it was done
    // whole (no read nor write kept it).
    bool checkpoint(const QString &mode, int waitMs);
    bool m_queryOnly = false;
    // False, the call counted, when this thread may not use the store.
    bool threadAllowed(const QString &sql);
    // The rows a remove takes (their rowids by table) and those naming one of them that stop it.
    using RowId = QPair<QString, qint64>; // table, rowid
    struct Removal
    {
        int asked = 0; // rows the remove names itself
        QHash<QString, QSet<qint64>> taken;
        QList<RowId> blockers;
        QStringList stoppedBy; // the tables of the blockers that do not go as well, in name order
        QList<Kept> kept;      // rows it would take that no remove takes
        QList<RowId> keptRows; // and where they are
        // The rows of the remove each row taken along or blocking it names (that brought it in).
        QHash<RowId, QList<RowId>> names;
    };
    bool plan(const QString &table, const QList<QPair<QString, QString>> &where, Removal &removal);
    // Plans the removal of the table's rows (read with their rowids).
    void plan(const StandinTable &t, const QList<QVariantMap> &rows, Removal &removal);
    // What removeUnused removes of the rows whose column holds one of the values: the plan of
    // those a remove of their own would take (none planned: nothing).
    Removal unusedRemoval(const StandinTable &t, const QString &column, const QStringList &values);
    // Removes what the plan takes, all or nothing: the rows asked, -1 on a failure.
    int carryOut(const Removal &removal);
    // With `cursor`, the rows after its row; with `keysOut`, only the rowids of the rows, in order,
    // into it; with `onlyKeys`, only the rows of these rowids.
    QList<QVariantMap> select(const Query &query, int *total, bool withRowId, const QStringList &columns = {},
                              Cursor *cursor = nullptr, QList<qint64> *keysOut = nullptr,
                              const QList<qint64> *onlyKeys = nullptr);
    // The rules of the queries under way (Query::keep), by the number their statements bind.
    QHash<qint64, const Query::Keep *> m_keeps;
    qint64 m_nextKeep = 0;
    bool m_keepDeclared = false;
    // Runs `keep` of the query as the SQL condition "standin_keep(<number>, <columns>)".
    bool keepCondition(const Query &query, QStringList *conditions, QVariantList *binds);
    static void keepRow(struct sqlite3_context *context, int count, struct sqlite3_value **values);
    // What planning a remove reads of the table's rows: the columns rows elsewhere name them by,
    // and the company column (a code each company types names a row of the company's own).
    QStringList removalColumns(const StandinTable &t) const;
    // Notes the rows of the table that no remove takes (needed, or kept by their delete rule).
    void keep(const StandinTable &t, const QList<QVariantMap> &rows, bool along, Removal &removal);
    // Adds to the removal what names the table's rows: rows that go with them, and those that stop it.
    void takeAlong(const StandinTable &t, const QList<QVariantMap> &rows, Removal &removal);
    // False with the reason kept when the store is read-only.
    bool writable();
    bool ownReferences(const StandinTable &t, const QVariantMap &values,
                       const QList<QPair<QString, QString>> &where);
    bool mayRefer(const StandinTable &t, const QString &column, const QString &value);
    // A row others name keeps what names it and what it stands for: false, with the tables that
    // name it in m_heldBy, when the update changes either on a row that is named.
    bool keepsWhatIsNamed(const StandinTable &t, const QVariantMap &values,
                          const QList<QPair<QString, QString>> &where);
    // A needed row keeps its key and its meaning columns: false, with the row in m_kept, when the
    // update changes one of them.
    bool keepsNeededRows(const StandinTable &t, const QVariantMap &values,
                         const QList<QPair<QString, QString>> &where);
    // The last row of each group stays in it: false, with the row in m_kept, when the update takes
    // every row the group has left out of it.
    bool keepsGroups(const StandinTable &t, const QVariantMap &values,
                     const QList<QPair<QString, QString>> &where);
    // Notes the last rows of groups that the remove would take.
    void keepGroups(Removal &removal);
    // Of the rows (read with the group's column and the company's), those of the group, by company.
    static QHash<QString, QList<QVariantMap>> ofGroup(const StandinTable &t, const StandinGroup &group,
                                                      const QList<QVariantMap> &rows);
    // The tables (in name order) with rows naming the row: by any reference to its table, or only
    // by those naming it by `column`.
    QStringList namedBy(const StandinTable &t, const QVariantMap &row, const QString &column = QString());
    // The columns of the table other tables name its rows by (its key, a duty's code).
    const QSet<QString> &namedColumns(const StandinTable &t);
    // Whether the value names a row the company may name by that column of the table (empty: its key).
    bool mayName(const QString &otherTable, const QString &otherColumn, const QString &value);
    bool amountsOfMoney(const StandinTable &t, const QVariantMap &values);
    bool quantitiesAsRuled(const StandinTable &t, const QVariantMap &values);
    bool keepsWriteRule(const StandinTable &t, const QVariantMap &values,
                        const QList<QPair<QString, QString>> &where);

    // Reads over several tables at once.
public:
    // A read over declared tables joined by equal columns: the rows of the first table, each with
    // the row of every later table whose `column` equals `to` (a column of a table before it); a row
    // that finds none is left out, or kept with that table's columns null where it is `optional`.
    // Each table's own conditions narrow its rows; a table joined is reached by its joined column
    // (its index, where it has one), its own conditions only narrowing what that finds. Columns are
    // named "<as>.<column>"; every name is checked against the declarations and every value is
    // bound. Nothing is written.
    struct Join
    {
        struct Table
        {
            QString table;
            QString as;     // how the query names it: "<as>.<column>"
            QString column; // of a table joined: its column joined ...
            QString to;     // ... to this one of a table before it
            bool optional = false;
            QList<QPair<QString, QString>> equals;
            QList<QPair<QString, QStringList>> among; // the column holds one of the values (none: no row)
            QList<QPair<QString, QString>> after;     // the column sorts after the value, as `sort` orders it
        };
        QList<Table> tables;
        // The columns read, each answered under its name.
        QStringList columns;
        // With `sum`, each row's "sum": the exact total of that column, read as decimal numbers
        // (StandinDecimalSql), over the rows of the tables `summed` that join the row (the first of
        // them joined to a column of `tables`, the others as above), as text, "0" where none does.
        // With `sumBelow`, only the rows whose total is below that column, compared as decimals.
        QList<Table> summed;
        QString sum;
        QString sumBelow;
        // Rows ordered first by these columns' texts read as one text (a blank one adds nothing),
        // then by `sort`.
        QStringList sortAsOneText;
        QList<QPair<QString, bool>> sort; // column, descending (a number column as a number)
        // The rows from `offset` on, at most `limit` of them (-1: all).
        int offset = 0;
        int limit = -1;
    };
    // The rows (none when a name is not declared); `total`, when given, is told how many rows there
    // are in all, `offset` and `limit` aside (-1 on an error).
    QList<QVariantMap> select(const Join &join, int *total = nullptr);
};

#endif
