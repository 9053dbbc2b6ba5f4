#ifndef YVTESTSTOREROWS_H
#define YVTESTSTOREROWS_H

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

// Rows written straight into a stand-in's store, past its routes, in one transaction: `count` rows
// of the insert statement `sql`, `values(i)` giving the bound values of row i in order. For tests
// and benchmarks that need many rows fast (link Qt6::Sql).
inline bool yvTestInsertRows(const QString &storePath, const QString &sql, int count,
                             const std::function<QVariantList(int)> &values)
{
    const QString connection = QStringLiteral("yvTestInsertRows");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(storePath);
        ok = db.open() && db.transaction();
        QSqlQuery insert(db);
        ok = ok && insert.prepare(sql);
        for (int i = 0; ok && i < count; ++i) {
            for (const QVariant &value : values(i))
                insert.addBindValue(value);
            ok = insert.exec();
        }
        ok = ok && db.commit();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// Copies of a stored row (as `row` holds its columns), one under each of `keys` in its key column:
// more rows of a kind a window lists, past the routes.
inline bool yvTestCopyRow(const QString &storePath, const QString &table, const QString &keyColumn,
                          const QVariantMap &row, const QStringList &keys)
{
    const QStringList columns = row.keys();
    QStringList quoted, places;
    for (const QString &column : columns) {
        quoted << QLatin1Char('"') + column + QLatin1Char('"');
        places << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                            .arg(table, quoted.join(QLatin1Char(',')), places.join(QLatin1Char(',')));
    return !row.isEmpty() && yvTestInsertRows(storePath, sql, int(keys.size()), [&](int i) {
        QVariantList values;
        for (const QString &column : columns)
            values << (column == keyColumn ? QVariant(keys.at(i)) : row.value(column));
        return values;
    });
}

// Removes the table's rows whose key column holds one of `keys` (the copies a test made).
inline bool yvTestDeleteRows(const QString &storePath, const QString &table, const QString &keyColumn,
                             const QStringList &keys)
{
    const QString sql = QStringLiteral("DELETE FROM \"%1\" WHERE \"%2\" = ?").arg(table, keyColumn);
    return yvTestInsertRows(storePath, sql, int(keys.size()),
                            [&](int i) { return QVariantList{keys.at(i)}; });
}

#endif
