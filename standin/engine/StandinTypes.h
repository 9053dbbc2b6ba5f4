#ifndef STANDINTYPES_H
#define STANDINTYPES_H

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <atomic>
#include <functional>
#include <memory>

class QIODevice;
struct StandinTransitionSpec;
struct StandinLock;

// One HTTP request as the stand-in sees it: the client's form fields (body and query merged),
// the session cookie and, for a multipart upload, the one file part.
struct StandinRequest
{
    QByteArray method;
    QString path;
    QString group;
    QString service;
    QMap<QString, QString> params;
    QByteArray sessionId;
    QString peer;
    // The header only the client's data engine sends (see StandinHttp::clientHeader()), and the
    // Origin a browser page's request carries.
    bool fromClient = false;
    QByteArray origin;
    // The client's Accept-Language: the stand-in answers its messages in Chinese for "zh".
    QByteArray language;
    QByteArray contentType;
    // The Range and If-Range a GET may carry, as sent.
    QByteArray range;
    QByteArray ifRange;
    bool hasUpload = false;
    QString uploadName;
    // The uploaded file: a byte range of the request's body, which was written to disk as it
    // arrived and is removed when the last copy of the request goes.
    std::shared_ptr<QIODevice> uploadBody;
    qint64 uploadOffset = 0;
    qint64 uploadSize = 0;
    // Whatever the server keeps for the request while it is under way (an upload's place among
    // its user's uploads); let go with the last copy of the request.
    std::shared_ptr<void> hold;
    // The connection it came on (StandinHttp::awaitsAnswer).
    quint64 connection = 0;
    // Set once its client has gone: work for it on another thread stops (null: not handed over).
    std::shared_ptr<std::atomic<bool>> gone;
    bool clientGone() const { return gone && gone->load(); }
};

class StandinStream;

struct StandinResponse
{
    int status = 200;
    QByteArray contentType = "application/json; charset=utf-8";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    // A file sent as the body, read from disk a piece at a time as the client takes it (the body
    // stays empty); `hold` is kept until it is sent or the connection ends.
    QString file;
    // Of `file`, only this many bytes (-1: all to its end) from `fileOffset` on are sent.
    qint64 fileOffset = 0;
    qint64 fileLength = -1;
    std::shared_ptr<void> hold;
    // The share of downloads the file counts in: one that overruns the time its size allows may
    // be closed for another of the same share (StandinHttp::closeOverdue).
    QByteArray share;
    // A body sent as it is made (chunked; `body` and `file` stay empty): the connection takes what
    // the stream holds as its client takes what went before, and only then asks for more. `hold` is
    // kept until its end is sent or the connection ends.
    std::shared_ptr<StandinStream> stream;
    // The connection closes once it is sent (a request that gave its place to another).
    bool close = false;

    // A small HTML page of a heading and a sentence (both shown as text, never as markup).
    static StandinResponse page(int status, const QString &title, const QString &text);
};

// The logged-in user a request runs for.
struct StandinSession
{
    QByteArray id;
    QString userNo;
    QString companyNo;
    QString loginName; // company number, "-", user name
    QString userName;
    QString loginTime;
    QString loginIp;
    qint64 lastUse = 0; // seconds since the epoch, on the server's clock
    bool superseded = false;
    bool chinese = false; // the user logged in asking for Chinese: his language
};

struct StandinColumn
{
    QString name;
    QString type; // "text" (default) or "number"
};

// A column naming a row of one of several tables, which another column of the same row chooses (a
// stock entity names a part or a material by its type, a sheet line its stock-in or stock-out sheet
// by its direction): that column's value -> the table, and the column there (empty: its key). A
// write holds the choosing column to those values and to the values declared as naming nothing (a
// tool entity, which no catalogue keeps).
struct StandinReferenceBy
{
    QString by;
    QMap<QString, QString> tables;
    QMap<QString, QString> columns;
    QStringList none;
    // Whether a write may put the value into the choosing column.
    bool allows(const QString &value) const { return tables.contains(value) || none.contains(value); }
    // Every value the choosing column may hold, in order.
    QStringList choices() const
    {
        QStringList all = tables.keys() + none;
        all.sort();
        return all;
    }
};

// What needs a row the system writes or reads by its number (a workflow's status, a constant of an
// operation, a fixed filter): a sentence in English, where "%1" stands for the title of `table`
// when one is named.
struct StandinNeed
{
    QString text;
    QString table;

    bool operator==(const StandinNeed &o) const { return text == o.text && table == o.table; }
};

// Rows the code reads together by a key's prefix or by a column's value (the reasons of signing
// off: dictionary entries whose code begins with "13"; the check organisations: those whose
// "crtOrgSign" is "3"). What reads them needs one at least, so the last one stays.
struct StandinGroup
{
    QString name;   // how the module file and the code name the group
    QString column; // the column read: the key, for a prefix of it
    QString prefix; // the column begins with it,
    QString value;  // or holds it
    QString title;  // how a refusal names its rows ("reasons of signing off")
    QString needs;  // what needs one of them

    bool holds(const QString &held) const
    {
        return prefix.isEmpty() ? held == value : held.startsWith(prefix);
    }
};

// The rows a new company or a new ship starts with in one table: copies of demo rows of the module
// files ("companyRows", "shipRows" of a table's declaration; see StandinStartRows).
struct StandinStartTable
{
    QString table;
    QString origin;               // the module file that declares them
    QMap<QString, QString> where; // the demo rows copied hold these values
    QMap<QString, QString> set;   // values every copy holds
    QStringList tree;             // columns naming rows of the same copy (a tree's parent, its root,
                                  // a code that is the row's own number): renumbered with them
    QMap<QString, QString> root;  // of a ship's copy: the row without a parent takes these columns
                                  // of the ship's record (column of the copy -> column of the ship)
    QList<QVariantMap> rows;      // the demo rows chosen, read when the module files are checked
};

// One way a column names another table's row, whatever the declaration: a plain reference, or one
// value of a reference by another column (then only rows holding `byValue` in `by` name it).
struct StandinReference
{
    QString column;
    QString table;
    QString referredColumn; // empty: the table's key
    QString by;
    QString byValue;
};

struct StandinTable
{
    QString name;
    QString key;
    QString keyPrefix;
    QList<StandinColumn> columns;
    QStringList hidden; // never answered, never written through a generic route
    // A column holding download addresses ("<base>/files/<id>/<name>") or stored paths: the files
    // a row names are served without a session, for as long as the row is there.
    QString publicFiles;
    // With publicFiles: a row's files are public only while a row of publicWhileTable has the same
    // value in publicWhileColumn (a change-file row counts once its version is published).
    QString publicWhileTable;
    QString publicWhileColumn;
    // The column naming the company a row is of (what routes keep to the session's company);
    // empty for a table all companies share.
    QString companyColumn;
    // The key is a code the company's users type: unique within the company, not across companies.
    bool keyPerCompany = false;
    // Columns that hold the key of another table's row (a vendor, a part, a ship): a write names
    // there a row that exists, and a row of a company only rows of that company (or shared ones).
    QMap<QString, QString> references;
    // Indexes over several columns, for lists read by them together (the store keeps one over each
    // reference column by itself).
    QList<QStringList> indexes;
    // Columns holding amounts of money: what a request writes there is blank or an amount of at
    // most twelve digits and two decimals, not below zero (as bills are checked).
    QStringList money;
    // Columns holding quantities of stock: what a request writes there is blank or a quantity as
    // YVQQuantity reads one (ten digits, five decimals, no sign), whatever road the write took.
    QStringList quantities;
    // Counts of time (a job's cycle, a check's period), each with the column naming its unit: what a
    // request writes there is a count in a unit that gives a length of time (StandinUnits).
    QMap<QString, QString> timeCounts;
    // Of those, the cycles: a count given is above 0.
    QStringList cycles;
    // Quantities of an item (a part, a material, its stock entity), each with the column naming the
    // unit it is counted in (none: the item's own unit): what a write puts there is counted in a unit
    // of the item's kind, reached by standards and exchanges (StandinItemUnits).
    QMap<QString, QString> quantityUnits;
    // The column naming that item.
    QString quantityOf;
    // Of an item's own table: the column giving the unit its quantities are counted in, or the
    // column naming another item that gives it (a stock entity's part or material).
    QString countedIn;
    // Cascades (onDelete "cascade") that take quantities or money along, each with why they may:
    // the column -> the sentence. Any other such cascade does not load.
    QMap<QString, QString> goesWith;
    // Columns only operations write (stock quantities, booked sums, totals the server keeps): no
    // add or edit route takes them from a request.
    QStringList owned;
    // Columns every row holds ("required": a reference the record is nothing without, such as an
    // alarm rule's warehouse and item): an add or edit route refuses a request leaving one blank.
    QStringList required;
    // Of those, the ones whose refusal says what to choose (column -> the refusal's sentence; "required"
    // given as an object), rather than naming the column.
    QMap<QString, QString> requiredRefusals;
    // Columns named like the key of another company's table that hold something else (a code of a
    // tree of the table's own, say): declared so, they need no reference.
    QStringList notReferences;
    // Of those, the columns that name the other row by another of its columns than its key (a
    // duty by its code): column -> the other table's column.
    QMap<QString, QString> referredColumns;
    // Columns naming a row of a table another column chooses: column -> how.
    QMap<QString, StandinReferenceBy> referencesBy;
    // What a remove of the row a reference column names does to this table's rows naming it:
    // "cascade" (they belong to it and go with it) or "keep" (they are history and keep the number
    // of what is gone); a column not listed keeps the other row from being removed.
    QMap<QString, QString> onDelete;
    // The rows the system needs by their key (key -> what needs each): never removed, nor renumbered.
    QMap<QString, QList<StandinNeed>> needed;
    // The columns that make a needed row what the system needs it as (a unit's type), each with how
    // a refusal names it ("its unit type"): on a needed row they change no more than its key.
    QMap<QString, QString> meaning;
    // The groups of its rows the code reads, each keeping one row at least.
    QList<StandinGroup> groups;
    // Columns the code reads rows by that make no group: column -> why (a company's own rows).
    QMap<QString, QString> notGroups;
    // The Chinese names of its rows' names where the stored name is the demo's English one (a
    // status's): name column -> the hidden column "<name>Cn" (StandinModules::keepChineseNames).
    QMap<QString, QString> chineseNames;
    // What its rows are, for messages naming it ("ports"), in English and in Chinese.
    QString title;
    QString titleChn;
    // Where the company's users make its rows (records no company starts with, such as vendors or
    // warehouses): the menu entry of that window, by its action name. A dialog choosing among them
    // says so while there is none.
    QString madeIn;
    // The module file that declared it (a table two files declare has the first one's).
    QString origin;

    bool hasColumn(const QString &c) const;
    bool isNumber(const QString &c) const;
    // An amount of money as the columns of `money` take it.
    static bool isMoney(const QString &text);
    // Why a text is no amount of money, for a refusal: `missing` when it is blank, else what an
    // amount may hold (a user who typed a third decimal has typed something).
    static QString moneyRefusal(const QString &text, const QString &missing);
    // What an amount of money may hold, as a refusal says it.
    static QString moneyRule();
    // What a quantity may hold, as a refusal says it.
    static QString quantityRule();
    // What a sum past the largest amount is refused with (StandinDecimalSql::pastBound()).
    static QString sumRule();
    bool writable(const QString &c) const { return hasColumn(c) && !hidden.contains(c); }
    const StandinGroup *group(const QString &name) const;
    // The column of the referred table that the referring column holds: its key unless declared.
    QString referredColumn(const QString &column, const StandinTable &referred) const
    {
        return referredColumns.value(column, referred.key);
    }
    // Every way its columns name other rows: the plain references, then one for each value of a
    // reference by another column.
    QList<StandinReference> allReferences() const;
    // Whether the column names rows of other tables, either way.
    bool refers(const QString &column) const
    {
        return references.contains(column) || referencesBy.contains(column);
    }
};

// A name resolved at answer time: row[column] = lookupTable[value] where lookupTable[key] == row[from].
struct StandinLookup
{
    QString column;
    QString table;
    QString key;
    QString from;
    QString value;
    // The module file that declares the table: without it loaded, the name is not looked up (a
    // route of the framework's naming what a module's table holds, in a store without that module).
    QString module;
};

struct StandinRoute
{
    QString group;
    QString service;
    QString kind; // list, get, add, edit, delete, set, upload, custom, transition
    QString table;
    QString listKey;
    QString prefix;                   // parameter prefix of add/edit fields ("TDto." for add by default)
    QString keyParam;                 // request parameter holding the record key (default: the table key)
    QStringList filters;              // equality filters taken from parameters of the same name
    QStringList search;               // contains-filters taken from parameters of the same name
    QMap<QString, QString> fixed;     // column -> constant filter (list) or constant value (add)
    QMap<QString, QStringList> among; // column -> the values a listed row may hold there (list)
    QMap<QString, QString> session;   // column -> session field (companyNo, userNo, loginName)
    QMap<QString, QString> set;       // column -> value written by a "set" route
    QString defaultSort;              // column, optionally followed by " DESC"
    // list: the columns a request may order the list by ("<column>Aod"): the sorts a pane chooses.
    // Any other "<column>Aod" (the paging bar's by its record's key) leaves the server's order.
    QStringList orders;
    bool clientKey = false; // add: the client's key parameter is the new record's key (no numbering)
    bool isPublic = false;  // answered without a session (log-in only)
    QString operation;      // custom: the registered operation's name
    bool upload = false;    // custom: takes the multipart file of an upload (and its size limit)
    QString nameColumn;     // upload: column receiving the client's file name
    QString pathColumn;     // upload: column receiving the stored file's name
    QList<StandinLookup> lookups;
    // add/edit: codes whose value no other row in the route's scope may hold (codes typed by the
    // user on records the server numbers; several columns held together, such as the warehouse and
    // the item of an alarm rule); a clash is refused with status "failed".
    QList<QStringList> unique;
    // add/edit: the columns every row of its table holds (the table's "required", and each column
    // choosing the table of a reference by another column), once the modules are read: an add
    // without one, or an edit blanking one, is refused.
    QStringList required;
    // How the refusal of some of them is said (the table's `requiredRefusals`).
    QMap<QString, QString> requiredRefusals;
    // add, edit: the columns a request may write ("writes"; by default, once the modules are read,
    // the table's less those its workflows and operations own). Only with `writesOnly` are they
    // kept to: an operation that runs as an add or an edit writes what it chose itself.
    QStringList writes;
    bool writesOnly = false;
    // get, delete, set: columns the request names the record's owner by (the employee whose
    // certificate it is), each under a parameter of its name; a record of another owner is not
    // found, and a request that names none is refused.
    QStringList belongsTo;
    // What a session needs for this route, any one of them: action names declared under a module's
    // "windows" (Add and Copy send the same save), a window code (the reads the window opens with),
    // or "session" (every logged-in user). Public routes need none.
    QStringList rights;
    QString module; // the module that declared it
    QString origin; // the file of that module
    // transition: the status changes it makes (StandinTransitions)
    std::shared_ptr<const StandinTransitionSpec> transition;
    // The statuses of a workflow's record the route is answered in ("onlyWhile", StandinLocks).
    std::shared_ptr<const StandinLock> lock;
};

// What an operation answers: the return record's fields, the data under the list key, paging.
struct StandinResult
{
    bool ok = true;
    QString status; // empty: "success" or "failed" from ok
    QString errorCode;
    QString message;
    QString detailedMessage;
    QJsonValue data = QJsonValue::Undefined;
    // A list already written as JSON text (a long read's rows, each made as it was read), answered
    // under the list key in place of `data`.
    QByteArray listJson;
    int recordCount = -1; // -1: the size of data when it is an array, else 0
    bool hasPage = false;
    int curPage = 1;
    int pageSize = 10;
    int totalCount = 0;

    static StandinResult failure(const QString &code, const QString &message);
    QJsonObject envelope(const QString &listKey) const;
};

class StandinContext;
using StandinOperation = std::function<StandinResult(StandinContext &)>;

#endif
