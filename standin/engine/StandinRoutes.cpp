#include "StandinRoutes.h"
#include "StandinFiles.h"
#include "StandinListing.h"
#include "StandinMessages.h"
#include "StandinModules.h"
#include "StandinOperations.h"
#include "StandinStore.h"
#include "StandinStoredFiles.h"
#include "StandinTransitions.h"

#include <QDateTime>
#include <QJsonArray>
#include <QLocale>

#include <algorithm>

namespace {

// Rows a list's lookups keep at most (StandinContext::lookedUp).
constexpr int kLookupsKept = 4096;

QString sessionValue(const StandinContext &ctx, const QString &field)
{
    if (field == QLatin1String("companyNo"))
        return ctx.session.companyNo;
    if (field == QLatin1String("userNo"))
        return ctx.session.userNo;
    if (field == QLatin1String("loginName"))
        return ctx.session.loginName;
    return {};
}

// The rows a route may touch: those of the session's company (or user), when the route says so.
QList<QPair<QString, QString>> scope(const StandinContext &ctx)
{
    QList<QPair<QString, QString>> where;
    for (auto it = ctx.route.session.cbegin(); it != ctx.route.session.cend(); ++it)
        where.append({it.key(), sessionValue(ctx, it.value())});
    return where;
}

QString keyParam(const StandinContext &ctx, const StandinTable &table)
{
    return ctx.route.keyParam.isEmpty() ? table.key : ctx.route.keyParam;
}

StandinResult list(StandinContext &ctx, const StandinTable &table)
{
    StandinStore::Query query;
    query.table = table.name;
    for (auto it = ctx.route.fixed.cbegin(); it != ctx.route.fixed.cend(); ++it)
        query.equals.append({it.key(), it.value()});
    for (auto it = ctx.route.among.cbegin(); it != ctx.route.among.cend(); ++it)
        query.among.append({it.key(), it.value()});
    query.equals.append(scope(ctx));
    for (const QString &f : ctx.route.filters) {
        const QString v = ctx.param(f);
        if (!v.isEmpty() && table.writable(f))
            query.equals.append({f, v});
    }
    for (const QString &f : ctx.route.search) {
        const QString v = ctx.param(f);
        if (!v.isEmpty() && table.writable(f))
            query.contains.append({f, v});
    }
    query.sort = StandinListing::requestedOrder(ctx, table);

    StandinResult result;
    // A list asked for without a page is answered whole, and may hold thousands of rows (a page
    // holds at most one slice's worth).
    if (!StandinListing::pageAsked(ctx)) {
        const StandinTable *t = &table;
        StandinListing::readList(ctx, query, [t](StandinContext &ctx, QVariantMap &row) {
            return StandinListing::tableRowJson(ctx, *t, row);
        });
        return result;
    }
    int total = 0;
    {
        query.offset = int(StandinListing::pageStart(ctx, result));
        query.limit = result.pageSize;
    }
    const QList<QVariantMap> rows = ctx.services.store->select(query, &total);
    result.totalCount = total;
    result.recordCount = total;
    result.data = StandinListing::answerRows(ctx, table, rows);
    return result;
}

// The owner a get, delete or set names its record by (the route's "belongsTo"), as conditions of
// the record; false when the request leaves one out.
bool ownerOf(const StandinContext &ctx, const StandinTable &table, QList<QPair<QString, QString>> *where)
{
    for (const QString &column : ctx.route.belongsTo) {
        const QString value = ctx.param(column).trimmed();
        if (value.isEmpty() || !table.writable(column))
            return false;
        where->append({column, value});
    }
    return true;
}

StandinResult ownerMissing()
{
    return StandinResult::failure(QStringLiteral("tiv-standin-key-missing"),
                                  QStringLiteral("No record was named."));
}

StandinResult get(StandinContext &ctx, const StandinTable &table)
{
    StandinStore::Query query;
    query.table = table.name;
    query.equals = scope(ctx);
    query.equals.append({table.key, ctx.param(keyParam(ctx, table))});
    if (!ownerOf(ctx, table, &query.equals))
        return ownerMissing();
    query.limit = 1;
    const QList<QVariantMap> rows = ctx.services.store->select(query);
    if (rows.isEmpty())
        return StandinResult::failure(QStringLiteral("tiv-standin-record-notFound"),
                                      QStringLiteral("The record was not found."));
    StandinResult result;
    result.data = StandinListing::answerRows(ctx, table, rows);
    return result;
}

// The fields a request carries for a table: "<prefix><column>" parameters of writable columns.
QVariantMap fields(const StandinContext &ctx, const StandinTable &table)
{
    QVariantMap values;
    const QString prefix = ctx.route.prefix;
    for (auto it = ctx.request.params.cbegin(); it != ctx.request.params.cend(); ++it) {
        if (!it.key().startsWith(prefix))
            continue;
        const QString column = it.key().mid(prefix.size());
        if (table.writable(column))
            values.insert(column, it.value());
    }
    return values;
}

// What an add or edit takes from the request: the columns its route writes. The rest (a status a
// workflow moves, a quantity only bookings change) stays as stored, or empty on a new row.
QVariantMap written(const StandinContext &ctx, const StandinTable &table)
{
    QVariantMap values = fields(ctx, table);
    if (!ctx.route.writesOnly)
        return values;
    for (auto it = values.begin(); it != values.end();) {
        if (ctx.route.writes.contains(it.key()))
            ++it;
        else
            it = values.erase(it);
    }
    return values;
}

// The refusal of an add or edit that carries none of its route's fields (a form sent under another
// prefix, or none at all): nothing is stored.
StandinResult noFields()
{
    return StandinResult::failure(
        QStringLiteral("tiv-standin-fields-missing"),
        QStringLiteral("The request carries none of the record's fields: nothing was saved."));
}

// The refusal of values leaving blank a column every row of the table holds (an add naming none,
// an edit emptying one); ok when there is none.
StandinResult requiredMissing(const StandinContext &ctx, const QVariantMap &values, bool adding)
{
    for (const QString &column : ctx.route.required) {
        if ((adding || values.contains(column)) && values.value(column).toString().trimmed().isEmpty())
            return StandinResult::failure(
                QStringLiteral("tiv-standin-field-required"),
                ctx.route.requiredRefusals.contains(column)
                    ? ctx.route.requiredRefusals.value(column)
                    : QStringLiteral("The record needs \"%1\": nothing was saved.").arg(column));
    }
    return {};
}

// What a table's rows are, in the client's language, for a refusal naming them.
QString titleOf(const StandinContext &ctx, const StandinTable *table)
{
    if (ctx.chinese())
        return table && !table->titleChn.isEmpty() ? table->titleChn : QStringLiteral("其他记录");
    return table && !table->title.isEmpty() ? table->title : QStringLiteral("other records");
}

// A write the store refused (one naming no record of the company is answered by
// StandinRoutes::refusedReference, whatever road it took).
StandinResult refusedWrite(const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-standin-save-failed"), message);
}

// Stores a new row under `key` (empty: the table's next number) and answers the record as stored,
// with its names looked up.
StandinResult insertRow(StandinContext &ctx, const StandinTable &table, QVariantMap values, QString key)
{
    values.insert(table.key, key);
    if (key.isEmpty() ? !StandinRoutes::insertNumbered(*ctx.services.store, table.name, values)
                      : !ctx.services.store->insert(table.name, values))
        return refusedWrite(QStringLiteral("The record could not be saved."));
    key = values.value(table.key).toString();
    StandinStore::Query query{table.name, scope(ctx), {}, {}, 0, 1, {}, {}, {}, {}, {}};
    query.equals.append({table.key, key});
    const QList<QVariantMap> rows = ctx.services.store->select(query);
    QVariantMap stored = rows.value(0);
    StandinRoutes::applyLookups(ctx, stored);
    StandinResult result;
    result.data = StandinRoutes::rowToJson(table, stored);
    return result;
}

StandinResult add(StandinContext &ctx, const StandinTable &table)
{
    QVariantMap values = written(ctx, table);
    if (values.isEmpty())
        return noFields();
    for (auto it = ctx.route.fixed.cbegin(); it != ctx.route.fixed.cend(); ++it)
        values.insert(it.key(), it.value());
    for (const auto &s : scope(ctx))
        values.insert(s.first, s.second);
    const StandinResult missing = requiredMissing(ctx, values, true);
    if (!missing.ok)
        return missing;
    StandinRoutes::stampAdded(ctx, table.name, values);
    QString key;
    if (ctx.route.clientKey) {
        // Codes the user types (currency codes and the like) are the key; a taken one is refused.
        key = ctx.param(ctx.route.prefix + table.key);
        if (key.trimmed().isEmpty())
            return StandinResult::failure(QStringLiteral("tiv-standin-key-missing"),
                                          QStringLiteral("No record key was given."));
        // Within the company: another company's codes are neither told nor taken.
        if (StandinRoutes::codeTaken(ctx, table, scope(ctx), table.key, key, QString()))
            return StandinResult::failure(QStringLiteral("tiv-standin-record-exists"),
                                          QStringLiteral("A record with this key exists already."));
    }
    const StandinResult clash = StandinRoutes::uniqueClash(ctx, table, values, QString());
    if (!clash.ok)
        return clash;
    return insertRow(ctx, table, values, key); // the server numbers new records of no typed key
}

// The answer to a change of `changed` rows; -1 means the store refused it.
StandinResult changeResult(int changed, const QString &refusedMessage)
{
    if (changed < 0)
        return refusedWrite(refusedMessage);
    if (changed == 0)
        return StandinResult::failure(QStringLiteral("tiv-standin-record-notFound"),
                                      QStringLiteral("The record was not found."));
    return {};
}

// A row renamed is named by its new name in either language: the Chinese name that said the old
// one goes with it.
void renamed(const StandinContext &ctx, const StandinTable &table,
             const QList<QPair<QString, QString>> &where, QVariantMap &values)
{
    for (auto it = table.chineseNames.cbegin(); it != table.chineseNames.cend(); ++it) {
        if (!values.contains(it.key()))
            continue;
        StandinStore::Query query;
        query.table = table.name;
        query.equals = where;
        query.limit = 1;
        const QList<QVariantMap> rows = ctx.services.store->select(query);
        if (!rows.isEmpty() && rows.first().value(it.key()).toString() != values.value(it.key()).toString())
            values.insert(it.value(), QString());
    }
}

StandinResult edit(StandinContext &ctx, const StandinTable &table)
{
    QVariantMap values = written(ctx, table);
    const QString key = ctx.param(ctx.route.prefix + keyParam(ctx, table));
    values.remove(table.key);
    for (const auto &s : scope(ctx))
        values.remove(s.first); // a record never moves to another company
    if (key.isEmpty())
        return StandinResult::failure(QStringLiteral("tiv-standin-key-missing"),
                                      QStringLiteral("No record was named."));
    if (values.isEmpty())
        return noFields();
    const StandinResult missing = requiredMissing(ctx, values, false);
    if (!missing.ok)
        return missing;
    const StandinResult clash = StandinRoutes::uniqueClash(ctx, table, values, key);
    if (!clash.ok)
        return clash;
    QList<QPair<QString, QString>> where = scope(ctx);
    where.append({table.key, key});
    renamed(ctx, table, where, values);
    // A file the row named and names no more (a photo or a scan replaced) goes once no row names
    // it, as a deleted row's does.
    QStringList files;
    for (const QString &column : ctx.services.modules->fileColumns().value(table.name)) {
        if (values.contains(column))
            files = StandinStoredFiles::ofRows(ctx.services, table.name, where);
    }
    const int changed = ctx.services.store->update(table.name, where, values);
    if (changed > 0 && !files.isEmpty())
        StandinStoredFiles::dropUnnamed(ctx.services, files, ctx.session.companyNo);
    return changeResult(changed, QStringLiteral("The record could not be saved."));
}

StandinResult removeOrSet(StandinContext &ctx, const StandinTable &table, bool remove)
{
    const QString key = ctx.param(keyParam(ctx, table));
    if (key.isEmpty())
        return StandinResult::failure(QStringLiteral("tiv-standin-key-missing"),
                                      QStringLiteral("No record was named."));
    QList<QPair<QString, QString>> where = scope(ctx);
    where.append({table.key, key});
    if (!ownerOf(ctx, table, &where))
        return ownerMissing();
    QVariantMap values;
    for (auto it = ctx.route.set.cbegin(); it != ctx.route.set.cend(); ++it)
        values.insert(it.key(), it.value());
    StandinStore &store = *ctx.services.store;
    // The files the rows hold go once the rows are gone for good: within a transaction of the
    // caller's, the caller drops them after its commit.
    const QStringList files =
        remove ? StandinStoredFiles::ofRows(ctx.services, table.name, where) : QStringList();
    const bool own = !files.isEmpty() && store.transaction();
    int changed = remove ? store.remove(table.name, where) : store.update(table.name, where, values);
    if (own && changed > 0 && store.commit()) {
        StandinStoredFiles::dropUnnamed(ctx.services, files, ctx.session.companyNo);
    } else if (own) {
        store.rollback();
        if (changed > 0)
            changed = -1; // the commit failed: nothing is removed
    }
    return changeResult(changed, QStringLiteral("The record could not be changed."));
}

StandinResult upload(StandinContext &ctx, const StandinTable *table)
{
    if (!ctx.request.hasUpload)
        return StandinResult::failure(QStringLiteral("tiv-standin-upload-missing"),
                                      QStringLiteral("No file was sent."));
    const QString stored = ctx.services.files->save(ctx.request.uploadName, ctx.request.uploadBody.get(),
                                                    ctx.request.uploadOffset, ctx.request.uploadSize);
    if (stored.isEmpty())
        return StandinResult::failure(QStringLiteral("tiv-standin-upload-failed"),
                                      QStringLiteral("The file could not be stored."));
    ctx.savedFiles << stored;
    // Counted against the user's quota of stored bytes.
    ctx.services.store->recordFile(stored, ctx.session.userNo, ctx.session.companyNo, ctx.request.uploadSize);
    const QString name = StandinFiles::safeName(ctx.request.uploadName);
    QJsonObject data;
    if (table) {
        QVariantMap values = fields(ctx, *table);
        for (const auto &s : scope(ctx))
            values.insert(s.first, s.second);
        const QString nameColumn =
            ctx.route.nameColumn.isEmpty() ? QStringLiteral("fileName") : ctx.route.nameColumn;
        const QString pathColumn =
            ctx.route.pathColumn.isEmpty() ? QStringLiteral("filePath") : ctx.route.pathColumn;
        if (table->writable(nameColumn))
            values.insert(nameColumn, name);
        if (table->writable(pathColumn))
            values.insert(pathColumn, stored);
        const StandinResult row = insertRow(ctx, *table, values, QString());
        if (!row.ok)
            return row;
        data = row.data.toObject();
    }
    data.insert(QStringLiteral("fileName"), name);
    data.insert(QStringLiteral("filePath"), stored);
    data.insert(QStringLiteral("fileSize"), QString::number(ctx.request.uploadSize));
    StandinResult result;
    result.data = data;
    return result;
}

} // namespace

void StandinRoutes::applyLookups(const StandinContext &ctx, QVariantMap &row)
{
    if (ctx.services.operations) {
        if (const StandinOperations::Derivation *derive =
                ctx.services.operations->findDerivation(ctx.route.table))
            (*derive)(ctx, row);
    }
    applyLookups(ctx, ctx.route.lookups, row);
}

void StandinRoutes::applyLookups(const StandinContext &ctx, const QList<StandinLookup> &lookups,
                                 QVariantMap &row)
{
    StandinStore &store = *ctx.services.store;
    for (const StandinLookup &l : lookups) {
        const QString value = row.value(l.from).toString();
        const StandinTable *table = store.table(l.table);
        if (value.isEmpty() || !table)
            continue;
        // A name of another company's record never comes back through a reference.
        StandinStore::Query query{l.table, {{l.key, value}}, {}, {}, 0, 1, {}, {}, {}, {}, {}};
        if (!table->companyColumn.isEmpty())
            query.equals.append({table->companyColumn, ctx.session.companyNo});
        QVariantMap found;
        if (ctx.listed) {
            // A list only reads: each row it names is read once, what it keeps of them bounded.
            const QString seen = l.table + QChar(0) + l.key + QChar(0) + value;
            const auto kept = ctx.lookedUp.constFind(seen);
            if (kept != ctx.lookedUp.cend()) {
                found = *kept;
            } else {
                if (ctx.lookedUp.size() >= kLookupsKept)
                    ctx.lookedUp.clear();
                found = store.select(query).value(0);
                ctx.lookedUp.insert(seen, found);
            }
        } else {
            found = store.select(query).value(0);
        }
        if (!found.isEmpty())
            row.insert(l.column, found.value(l.value));
    }
}

namespace {
QString nameOfRow(const StandinContext &ctx, const StandinTable &table, const QString &key);
} // namespace

// A route that also keeps to the user (who made the row) still keeps the code unique in the company.
StandinResult StandinRoutes::uniqueClash(const StandinContext &ctx, const StandinTable &table,
                                         const QVariantMap &values, const QString &key)
{
    QList<QPair<QString, QString>> company;
    for (auto it = ctx.route.session.cbegin(); it != ctx.route.session.cend(); ++it) {
        if (it.value() == QLatin1String("companyNo"))
            company.append({it.key(), ctx.session.companyNo});
    }
    QVariantMap stored; // the record being changed, read once a code of several columns needs it
    for (const QStringList &code : ctx.route.unique) {
        // A code the values leave as it was stays as unique as it was.
        if (std::none_of(code.cbegin(), code.cend(), [&](const QString &c) { return values.contains(c); }))
            continue;
        if (!key.isEmpty() && stored.isEmpty() &&
            std::any_of(code.cbegin(), code.cend(), [&](const QString &c) { return !values.contains(c); })) {
            StandinStore::Query query{table.name, company, {}, {}, 0, 1, {}, {}, {}, {}, {}};
            query.equals.append({table.key, key});
            stored = ctx.services.store->select(query).value(0);
        }
        if (code.size() == 1) {
            // A code the user types is read as he reads it (blanks around it and case aside).
            const QString value = values.value(code.first(), stored.value(code.first())).toString();
            // An empty code is no code: optional codes may stay empty on many rows.
            if (value.trimmed().isEmpty())
                continue;
            if (codeTaken(ctx, table, company, code.first(), value, key))
                return StandinResult::failure(
                    QStringLiteral("tiv-standin-record-exists"),
                    QStringLiteral("\"%1\" is in use by another record already.").arg(value));
            continue;
        }
        // The columns held together name other records (an item in a warehouse): as they are stored.
        StandinStore::Query query;
        query.table = table.name;
        query.equals = company;
        QStringList held;
        for (const QString &column : code) {
            const QString value = values.value(column, stored.value(column)).toString();
            held << value;
            query.equals.append({column, value});
        }
        if (held.contains(QString()))
            continue;
        for (const QVariantMap &row : ctx.services.store->select(query)) {
            if (row.value(table.key).toString() == key)
                continue;
            // Named as the user chose them (a warehouse and an item), not by their numbers.
            QStringList named;
            for (int i = 0; i < code.size(); ++i) {
                const StandinTable *other = ctx.services.store->table(table.references.value(code.at(i)));
                named << (other ? nameOfRow(ctx, *other, held.at(i)) : held.at(i));
            }
            return StandinResult::failure(QStringLiteral("tiv-standin-record-exists"),
                                          QStringLiteral("\"%1\" is in use by another record already.")
                                              .arg(named.join(QStringLiteral(" / "))));
        }
    }
    return {};
}

void StandinRoutes::stampAdded(const StandinContext &ctx, const QString &table, QVariantMap &row)
{
    const QString column = ctx.services.modules ? ctx.services.modules->addedAt().value(table) : QString();
    if (!column.isEmpty())
        row.insert(column, ctx.services.time().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

bool StandinRoutes::insertNumbered(StandinStore &store, const QString &table, QVariantMap &row)
{
    // The number is taken within the insert's own transaction, or its caller's, which takes back
    // what it refuses: a refused row leaves the number to the next.
    const StandinTable *t = store.table(table);
    if (!t)
        return false;
    const bool own = store.transaction();
    const QString key = store.nextKey(table);
    row.insert(t->key, key);
    const bool stored = !key.isEmpty() && store.insert(table, row) && (!own || store.commit());
    if (!stored && own)
        store.rollback();
    return stored;
}

bool StandinRoutes::codeTaken(const StandinContext &ctx, const StandinTable &table,
                              const QList<QPair<QString, QString>> &where, const QString &column,
                              const QString &code, const QString &key)
{
    // A code is read as the users read it: "p-1 " is the code "P-1" another row holds.
    const QString wanted = code.trimmed();
    StandinStore::Query query;
    query.table = table.name;
    query.equals = where;
    for (const QVariantMap &row : ctx.services.store->select(query, {table.key, column})) {
        if (row.value(table.key).toString() != key &&
            row.value(column).toString().trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QJsonObject StandinRoutes::rowToJson(const StandinTable &table, const QVariantMap &row)
{
    QJsonObject out;
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        if (it.value().isNull() || table.hidden.contains(it.key()))
            continue;
        if (table.isNumber(it.key())) {
            bool ok = false;
            const double d = it.value().toString().toDouble(&ok);
            if (ok) {
                out.insert(it.key(), d);
                continue;
            }
        }
        out.insert(it.key(), it.value().toString());
    }
    return out;
}

// The titles of the tables, each once, in the client's language.
static QString titlesOf(const StandinContext &ctx, const QStringList &tables)
{
    QStringList titles;
    for (const QString &name : tables) {
        const QString title = titleOf(ctx, ctx.services.store->table(name));
        if (!titles.contains(title))
            titles << title;
    }
    return titles.join(ctx.chinese() ? QStringLiteral("、") : QStringLiteral(", "));
}

namespace {

// How a refusal names a row: by its name (the table's first column named "...Name", or for a client
// that does not ask in Chinese the English name beside it, "...NameEn", where it holds one), else
// its key.
QString nameOfRow(const StandinContext &ctx, const StandinTable &table, const QString &key)
{
    const auto named =
        std::find_if(table.columns.cbegin(), table.columns.cend(), [&](const StandinColumn &c) {
            return c.name != table.key && c.name.endsWith(QLatin1String("Name"));
        });
    if (named == table.columns.cend())
        return key;
    StandinStore::Query query;
    query.table = table.name;
    query.equals = {{table.key, key}};
    // A code each company types names the session company's row.
    if (table.keyPerCompany && !table.companyColumn.isEmpty())
        query.equals.append({table.companyColumn, ctx.session.companyNo});
    query.limit = 1;
    const QList<QVariantMap> rows = ctx.services.store->select(query);
    if (rows.isEmpty())
        return key;
    const QString english = rows.first().value(named->name + QStringLiteral("En")).toString().trimmed();
    if (!ctx.chinese() && !english.isEmpty())
        return english;
    const QString chinese = rows.first().value(table.chineseNames.value(named->name)).toString().trimmed();
    if (ctx.chinese() && !chinese.isEmpty())
        return chinese;
    const QString name = rows.first().value(named->name).toString().trimmed();
    return name.isEmpty() ? key : name;
}

// The refusal of a remove (or a change of a key) of a row that stays whoever removes it.
StandinResult refusedKept(const StandinContext &ctx, const StandinStore::Kept &kept)
{
    const StandinStore &store = *ctx.services.store;
    const bool chinese = ctx.chinese();
    if (!kept.needs.isEmpty()) {
        // Everything that needs it, the module file's own sentence first.
        QStringList whys;
        for (const StandinNeed &need : kept.needs) {
            const QString why = StandinMessages::text(
                need.table.isEmpty() ? need.text
                                     : QString(need.text).arg(titleOf(ctx, store.table(need.table))),
                chinese);
            if (!whys.contains(why))
                whys << why;
        }
        const QString why = whys.join(chinese ? QString() : QStringLiteral(" "));
        const StandinTable *table = store.table(kept.table);
        const QString name = table ? nameOfRow(ctx, *table, kept.key) : kept.key;
        const QString title = titleOf(ctx, table);
        if (table && !kept.column.isEmpty())
            return StandinResult::failure(
                QStringLiteral("tiv-standin-record-needed"),
                QStringLiteral("The record \"%1\" of %2 is needed as it is, so %3 cannot be changed: %4")
                    .arg(name, title, StandinMessages::text(table->meaning.value(kept.column), chinese),
                         why));
        return StandinResult::failure(
            QStringLiteral("tiv-standin-record-needed"),
            QStringLiteral("The record \"%1\" of %2 is needed, so it cannot be deleted or renumbered: %3")
                .arg(name, title, why));
    }
    if (!kept.group.isEmpty()) {
        const StandinTable *table = store.table(kept.table);
        const StandinGroup *group = table ? table->group(kept.group) : nullptr;
        if (group)
            return StandinResult::failure(
                QStringLiteral("tiv-standin-record-needed"),
                QStringLiteral("The record \"%1\" of %2 is the last of the %3, so it cannot be deleted or "
                               "taken out of them: %4")
                    .arg(nameOfRow(ctx, *table, kept.key), titleOf(ctx, table),
                         StandinMessages::text(group->title, chinese),
                         StandinMessages::text(group->needs, chinese)));
    }
    if (!kept.along)
        return StandinResult::failure(QStringLiteral("tiv-standin-record-wrongStatus"), kept.message);
    // Named as the middle of a sentence names it ("the crew assignment").
    const QString noun = kept.noun.left(1).toLower() + kept.noun.mid(1);
    return StandinResult::failure(QStringLiteral("tiv-standin-record-wrongStatus"),
                                  QStringLiteral("It cannot be deleted: %1 %2 would go with it. %3")
                                      .arg(noun, kept.code, StandinMessages::text(kept.message, chinese)));
}

void appendJsonText(QByteArray &out, const QString &text)
{
    out += '"';
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (uchar(c) < 0x20) {
                out += "\\u00";
                out += "0123456789abcdef"[uchar(c) >> 4];
                out += "0123456789abcdef"[uchar(c) & 15];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

} // namespace

QByteArray StandinRoutes::rowJsonText(const StandinTable &table, const QVariantMap &row)
{
    QByteArray out;
    out.reserve(512);
    out += '{';
    bool first = true;
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        if (it.value().isNull() || table.hidden.contains(it.key()))
            continue;
        if (!first)
            out += ',';
        first = false;
        appendJsonText(out, it.key());
        out += ':';
        const QString value = it.value().toString();
        if (table.isNumber(it.key())) {
            bool ok = false;
            const double d = value.toDouble(&ok);
            if (ok && qIsFinite(d)) {
                out += QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
                continue;
            }
        }
        appendJsonText(out, value);
    }
    out += '}';
    return out;
}

StandinResult StandinRoutes::refusedReference(const StandinContext &ctx)
{
    return refusedReference(ctx, QStringLiteral("The record is still used by %1: it cannot be deleted."));
}

StandinResult StandinRoutes::refusedReference(const StandinContext &ctx, const QString &inUseMessage)
{
    const StandinStore &store = *ctx.services.store;
    if (!store.badChoice().isEmpty())
        return StandinResult::failure(
            QStringLiteral("tiv-standin-reference-foreign"),
            QStringLiteral("\"%1\" must be one of %2: \"%3\" is not one of them.")
                .arg(store.badChoice(), store.choices().join(QStringLiteral(", ")), store.badChoiceValue()));
    // Another company's record and a number of none are refused alike. A number typed by hand
    // for the table another field chose is said to be one.
    if (!store.foreignReference().isEmpty() && store.foreignReferenceChosen())
        return StandinResult::failure(
            QStringLiteral("tiv-standin-reference-foreign"),
            QStringLiteral("Give the number of one of your company's %1: \"%2\" is not among them.")
                .arg(titleOf(ctx, store.table(store.foreignReferenceTable())),
                     store.foreignReferenceValue()));
    if (!store.foreignReference().isEmpty())
        return StandinResult::failure(
            QStringLiteral("tiv-standin-reference-foreign"),
            QStringLiteral("Choose one of your company's %1: the one given is not among them.")
                .arg(titleOf(ctx, store.table(store.foreignReferenceTable()))));
    // A row the system needs by its number, or one its workflow's delete rule keeps in its status,
    // stays whoever removes it, and whatever would have taken it along.
    if (!store.kept().isEmpty())
        return refusedKept(ctx, store.kept().first());
    // A row others name keeps the number they name it by and what it stands for.
    if (!store.heldBy().isEmpty())
        return StandinResult::failure(
            QStringLiteral("tiv-standin-record-inUse"),
            QStringLiteral(
                "The record is still used by %1: what names it and what it stands for cannot be changed.")
                .arg(titlesOf(ctx, store.heldBy())));
    // A row another row still names stays: removing it would leave that row pointing at nothing.
    if (store.inUseBy().isEmpty())
        return {};
    return StandinResult::failure(QStringLiteral("tiv-standin-record-inUse"),
                                  QString(inUseMessage).arg(titlesOf(ctx, store.inUseBy())));
}

StandinResult StandinRoutes::run(StandinContext &ctx)
{
    const QString &kind = ctx.route.kind;
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (kind == QLatin1String("upload"))
        return upload(ctx, table);
    if (!table)
        return StandinResult::failure(QStringLiteral("tiv-standin-route-broken"),
                                      QStringLiteral("The request has no table."));
    if (kind == QLatin1String("list"))
        return list(ctx, *table);
    if (kind == QLatin1String("get"))
        return get(ctx, *table);
    if (kind == QLatin1String("add"))
        return add(ctx, *table);
    if (kind == QLatin1String("edit"))
        return edit(ctx, *table);
    if (kind == QLatin1String("delete"))
        return removeOrSet(ctx, *table, true);
    if (kind == QLatin1String("set"))
        return removeOrSet(ctx, *table, false);
    if (kind == QLatin1String("transition") && ctx.route.transition)
        return StandinTransitions::run(ctx);
    return StandinResult::failure(QStringLiteral("tiv-standin-route-broken"),
                                  QStringLiteral("Unknown kind of request."));
}

StandinResult StandinRoutes::runAs(StandinContext &ctx, const QString &kind, const StandinRequest &request)
{
    return runAs(ctx, kind, request, ctx.route.prefix);
}

StandinResult StandinRoutes::runAs(StandinContext &ctx, const QString &kind)
{
    return runAs(ctx, kind, ctx.request, ctx.route.prefix);
}

StandinResult StandinRoutes::runAs(StandinContext &ctx, const QString &kind, const StandinRequest &request,
                                   const QString &prefix)
{
    StandinRoute route = ctx.route;
    route.kind = kind;
    route.prefix = prefix;
    StandinContext declared(ctx.services, request, route);
    declared.session = ctx.session;
    declared.hasSession = ctx.hasSession;
    return run(declared);
}
