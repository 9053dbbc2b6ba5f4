#ifndef YVTESTSTOREROWS_H
#define YVTESTSTOREROWS_H

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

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

#endif
