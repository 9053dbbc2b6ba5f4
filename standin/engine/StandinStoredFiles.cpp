#include "StandinStoredFiles.h"

#include "StandinFiles.h"
#include "StandinModules.h"
#include "StandinStore.h"

#include <QSet>

namespace {

// Values bound in one statement, well below SQLite's limit.
constexpr qsizetype kBinds = 500;

// The references by which a remove of the table's rows takes rows of another along.
QList<QPair<const StandinTable *, StandinReference>> cascadesOf(const StandinStore &store,
                                                                const QString &table)
{
    QList<QPair<const StandinTable *, StandinReference>> out;
    for (const QString &name : store.tableNames()) {
        const StandinTable *other = store.table(name);
        for (const StandinReference &ref : other->allReferences()) {
            if (ref.table == table && other->onDelete.value(ref.column) == QLatin1String("cascade"))
                out.append({other, ref});
        }
    }
    return out;
}

// Whether a remove of the table's rows may take a row holding files: its own, or one going along.
bool reachesFiles(StandinServices &services, const QString &table, QSet<QString> &seen)
{
    if (seen.contains(table))
        return false;
    seen.insert(table);
    if (services.modules->fileColumns().contains(table))
        return true;
    for (const auto &cascade : cascadesOf(*services.store, table)) {
        if (reachesFiles(services, cascade.first->name, seen))
            return true;
    }
    return false;
}

void collect(StandinServices &services, const StandinTable &t, const QList<QVariantMap> &rows,
             QSet<QString> &files, int depth)
{
    for (const QString &column : services.modules->fileColumns().value(t.name)) {
        for (const QVariantMap &row : rows) {
            const QString path = row.value(column).toString().trimmed();
            if (StandinFiles::isStoredPath(path))
                files.insert(path);
        }
    }
    // A cascade goes as deep as the declarations do; a cycle among them stops here.
    if (rows.isEmpty() || depth > 16)
        return;
    for (const auto &[other, ref] : cascadesOf(*services.store, t.name)) {
        QSet<QString> seen;
        if (!reachesFiles(services, other->name, seen))
            continue;
        QStringList values;
        for (const QVariantMap &row : rows) {
            const QString value =
                row.value(ref.referredColumn.isEmpty() ? t.key : ref.referredColumn).toString();
            if (!value.isEmpty() && !values.contains(value))
                values << value;
        }
        for (qsizetype from = 0; from < values.size(); from += kBinds) {
            StandinStore::Query naming;
            naming.table = other->name;
            naming.among = {{ref.column, values.mid(from, kBinds)}};
            if (!ref.by.isEmpty())
                naming.equals.append({ref.by, ref.byValue});
            collect(services, *other, services.store->select(naming), files, depth + 1);
        }
    }
}

// Whether a row of any table names the stored file in a column of files.
bool named(StandinStore &store, const QMap<QString, QStringList> &fileColumns, const QString &path)
{
    for (auto it = fileColumns.cbegin(); it != fileColumns.cend(); ++it) {
        for (const QString &column : it.value()) {
            StandinStore::Query query;
            query.table = it.key();
            query.equals = {{column, path}};
            query.limit = 1;
            if (store.table(it.key()) && !store.select(query).isEmpty())
                return true;
        }
    }
    return false;
}

} // namespace

QStringList StandinStoredFiles::ofRows(StandinServices &services, const QString &table,
                                       const QList<QPair<QString, QString>> &where)
{
    QSet<QString> seen;
    const StandinTable *t = services.store->table(table);
    if (!t || where.isEmpty() || !reachesFiles(services, table, seen))
        return {};
    StandinStore::Query query;
    query.table = table;
    query.equals = where;
    QSet<QString> files;
    collect(services, *t, services.store->select(query), files, 0);
    QStringList out(files.cbegin(), files.cend());
    out.sort();
    return out;
}

void StandinStoredFiles::dropUnnamed(StandinServices &services, const QStringList &files,
                                     const QString &companyNo)
{
    StandinStore &store = *services.store;
    const StandinModules &modules = *services.modules;
    for (const QString &path : files) {
        // Only a file of the company, one it stored or the server made for it: a row may name any
        // text, another company's file among them.
        if (!StandinFiles::isStoredPath(path) || companyNo.isEmpty() ||
            store.fileCompany(path) != companyNo || named(store, modules.fileColumns(), path))
            continue;
        bool recordsGone = true;
        for (auto it = modules.uploadColumns().cbegin(); it != modules.uploadColumns().cend(); ++it) {
            if (store.table(it.key()))
                recordsGone = store.removeUnused(it.key(), it.value(), {path}) >= 0 && recordsGone;
        }
        // The file goes from disk once the rows' removal is stored: a removal the store could not
        // keep leaves the rows naming it, and their file.
        if (recordsGone) {
            store.forgetFile(path);
            StandinFiles *onDisk = services.files;
            store.afterCommit([onDisk, path] { onDisk->remove(path); });
        }
    }
}
