#ifndef YVTESTWORKORDERS_H
#define YVTESTWORKORDERS_H

#include "YVTestStoreRows.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// `count` open work orders of the demo ship S001 written straight into a stand-in's store
// (yvTestInsertRows), for benchmarks of long lists: copies of the demo order `demo` (its stored
// row) under the keys "WB000000".. and codes "S001-B-000000".., in every open status, planned from
// 1 January 2026 over 900 days, with names from a few words to a long sentence (each ending in its
// number), all pending for the work station.
inline bool yvTestWriteWorkOrders(const QString &storePath, const QVariantMap &demo, int count)
{
    if (demo.isEmpty())
        return false;
    const QStringList columns = demo.keys();
    QStringList quoted, places;
    for (const QString &column : columns) {
        quoted << QLatin1Char('"') + column + QLatin1Char('"');
        places << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("INSERT INTO wos_work_order (%1) VALUES (%2)")
                            .arg(quoted.join(QLatin1Char(',')), places.join(QLatin1Char(',')));
    const QStringList statuses{"100001", "100002", "100003", "100004", "200004"};
    const QString words =
        QStringLiteral("Main engine cylinder liner inspection and lube oil purifier overhaul");
    return yvTestInsertRows(storePath, sql, count, [&](int i) {
        QVariantMap row = demo;
        row.insert(QStringLiteral("woNo"), QStringLiteral("WB%1").arg(i, 6, 10, QLatin1Char('0')));
        row.insert(QStringLiteral("woCd"), QStringLiteral("S001-B-%1").arg(i, 6, 10, QLatin1Char('0')));
        // Names from a few words to a long sentence, which wraps in its column.
        row.insert(QStringLiteral("woName"), words.left(8 + (i * 7) % words.size()) + QString::number(i));
        row.insert(QStringLiteral("woStatusCd"), statuses.at(i % statuses.size()));
        row.insert(QStringLiteral("woPlanDate"), QDate(2026, 1, 1).addDays(i % 900).toString(Qt::ISODate));
        row.insert(QStringLiteral("woArrangeDate"), QString());
        row.insert(QStringLiteral("woTouched"), QStringLiteral("1"));
        QVariantList values;
        for (const QString &column : columns)
            values << row.value(column);
        return values;
    });
}

#endif
