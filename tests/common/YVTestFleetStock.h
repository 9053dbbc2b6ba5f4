#ifndef YVTESTFLEETSTOCK_H
#define YVTESTFLEETSTOCK_H

#include "YVTestStoreRows.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

// A generated fleet of the demo company C001 with its ships' stock, written straight into a
// stand-in's store (yvTestInsertRows), for tests and benchmarks of the ships' own stock.
//
// yvTestWriteFleet: `ships` ships "SG000".. under the demo fleet node "500", each with a node of its
// own ("9<ship>00"), a department under it ("..01") and a section under that ("..02"); a warehouse
// filed under each of the three ("WG<ship>A", "B", "C"); and a shore warehouse "WGSHORE" under the
// Technical Department.
//
// yvTestWriteFleetStock: `items` items of the kind ("<prefix>G00000".., filed under the kind's type
// nodes, names repeating, some a prefix of others, some Chinese; units "Piece", "Set", "Box" or
// none), each with its stock entity. Item j (ships a = j % ships, then b, c and d after it) lies in
// warehouse A of ship a (j * 7 % 10 + 1), in B of ship a (j * 3 % 8 + 0.5) unless j % 3 == 0, in C of
// ship b (j % 6) for even j, in A of ship c (j % 4) unless j % 3 == 1 and ashore (100) for odd j; a
// row of another company lies in A of ship a for j % 50 == 0. Ship a keeps a setting of it (minimum
// 50 for j % 100 == 0, else 1), ship b one (minimum 3) for j % 40 == 0, ship c one (minimum 2) for
// j % 50 == 0 and ship d, which holds none of it, one (minimum 2) for j % 140 == 0: 20,000 items over
// ten ships make 67,066 stock rows, 21,043 settings and 942 shortages.
struct YVTestStockKind
{
    QString prefix;                             // of the generated keys, "P"
    QString items, item;                        // the catalogue and its key column
    QString name, nameEn, model, modelEn, code; // its fields a stock row shows
    QStringList typeNodes;                      // the type nodes the items are filed under
    QString entityType;                         // of their stock entities
    QString settings, setting, wanted, minimum; // the ships' settings, their key and amounts
};

inline YVTestStockKind yvTestPartStock()
{
    return {QStringLiteral("P"),
            QStringLiteral("prt_part_info"),
            QStringLiteral("prtNo"),
            QStringLiteral("prtName"),
            QStringLiteral("prtNameEn"),
            QStringLiteral("prtModel"),
            QStringLiteral("prtModelEn"),
            QStringLiteral("partCd"),
            {QStringLiteral("100011"), QStringLiteral("100012"), QStringLiteral("100021"),
             QStringLiteral("100031")},
            QStringLiteral("030001"),
            QStringLiteral("prt_ship_part_config"),
            QStringLiteral("spcNo"),
            QStringLiteral("prtWantedNum"),
            QStringLiteral("prtMinNum")};
}

inline YVTestStockKind yvTestMaterialStock()
{
    return {QStringLiteral("M"),
            QStringLiteral("mtr_material_info"),
            QStringLiteral("materialInfoNo"),
            QStringLiteral("materialInfoName"),
            QStringLiteral("materialInfoNameEn"),
            QStringLiteral("materialInfoModel"),
            QStringLiteral("materialInfoModelEn"),
            QStringLiteral("msiCd"),
            {QStringLiteral("200110"), QStringLiteral("200200"), QStringLiteral("200300")},
            QStringLiteral("030003"),
            QStringLiteral("mtr_ship_mtr_config"),
            QStringLiteral("smcNo"),
            QStringLiteral("mtrWantedNum"),
            QStringLiteral("mtrMinNum")};
}

inline QString yvTestFleetShip(int ship)
{
    return QStringLiteral("SG%1").arg(ship, 3, 10, QLatin1Char('0'));
}

inline QString yvTestFleetWarehouse(int ship, char which)
{
    return QStringLiteral("WG%1%2").arg(ship, 3, 10, QLatin1Char('0')).arg(QLatin1Char(which));
}

inline bool yvTestWriteFleet(const QString &storePath, int ships)
{
    const auto node = [](int ship, int level) {
        return QString::number(900000 + ship * 100 + level);
    };
    const QStringList levels{QStringLiteral("ship"), QStringLiteral("department"), QStringLiteral("section")};
    return yvTestInsertRows(storePath,
                            QStringLiteral("INSERT INTO org_ship (shipNo, shipNameCn, shipNameEn, companyNo) "
                                           "VALUES (?, ?, ?, 'C001')"),
                            ships,
                            [](int s) {
                                return QVariantList{yvTestFleetShip(s), QStringLiteral("测试船%1").arg(s),
                                                    QStringLiteral("TEST SHIP %1").arg(s)};
                            }) &&
           yvTestInsertRows(
               storePath,
               QStringLiteral("INSERT INTO org_info (stdNo, stdCode, stdName, stdNameEn, stdParent, "
                              "stdLevel, stdIndex, companyNo, orgTypeCd, orgEntityNo) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, 'C001', ?, ?)"),
               ships * 3,
               [&](int i) {
                   const int s = i / 3, level = i % 3;
                   const QString no = node(s, level);
                   const QString name = QStringLiteral("Test ship %1 %2").arg(s).arg(levels.at(level));
                   return QVariantList{no,
                                       no,
                                       name,
                                       name,
                                       level == 0 ? QStringLiteral("500") : node(s, level - 1),
                                       QString::number(level + 3),
                                       QString::number(100 + i),
                                       level == 0 ? QStringLiteral("100004") : QStringLiteral("100005"),
                                       level == 0 ? yvTestFleetShip(s) : no};
               }) &&
           yvTestInsertRows(storePath,
                            QStringLiteral("INSERT INTO whs_warehouse (whsNo, whsName, orgNo, companyNo) "
                                           "VALUES (?, ?, ?, 'C001')"),
                            ships * 3 + 1, [&](int i) {
                                if (i == ships * 3)
                                    return QVariantList{QStringLiteral("WGSHORE"),
                                                        QStringLiteral("Shore store"), QStringLiteral("100")};
                                const int s = i / 3, level = i % 3;
                                const char which = char('A' + level);
                                return QVariantList{
                                    yvTestFleetWarehouse(s, which),
                                    QStringLiteral("Store %1 of test ship %2").arg(QLatin1Char(which)).arg(s),
                                    node(s, level)};
                            });
}

inline bool yvTestWriteFleetStock(const QString &storePath, const YVTestStockKind &kind, int items, int ships)
{
    const QString p = kind.prefix;
    const auto item = [&p](int j) -> QString {
        return p + QStringLiteral("G%1").arg(j, 5, 10, QLatin1Char('0'));
    };
    const auto name = [](int j) -> QString {
        if (j % 11 == 0)
            return QStringLiteral("备件 %1").arg(j % 7);
        return QStringLiteral("Item %1").arg(j % 97) + (j % 3 == 0 ? QStringLiteral(" X") : QString());
    };
    const QStringList units{QStringLiteral("100005"), QStringLiteral("100006"), QStringLiteral("100007"),
                            QString()};
    const bool ok = yvTestInsertRows(
        storePath,
        QStringLiteral("INSERT INTO %1 (%2, stdNo, orgCpnInfoNo, %3, %4, %5, %6, %7, unitNo) "
                       "VALUES (?, ?, 'C001', ?, ?, ?, ?, ?, ?)")
            .arg(kind.items, kind.item, kind.name, kind.nameEn, kind.model, kind.modelEn, kind.code),
        items, [&](int j) {
            return QVariantList{item(j),
                                kind.typeNodes.at(j % kind.typeNodes.size()),
                                name(j),
                                QStringLiteral("Item %1").arg(j),
                                QStringLiteral("M-%1").arg(j % 13),
                                QStringLiteral("Model %1").arg(j % 13),
                                QStringLiteral("CD-%1").arg(j),
                                units.at(j % units.size())};
        });
    const bool entities =
        ok && yvTestInsertRows(storePath,
                               QStringLiteral("INSERT INTO cmn_entity (entityNo, orgCpnInfoNo, "
                                              "entityRealNo, entityName, entityType) "
                                              "VALUES (?, 'C001', ?, ?, ?)"),
                               items, [&](int j) {
                                   return QVariantList{QString(QStringLiteral("E") + item(j)), item(j),
                                                       name(j), kind.entityType};
                               });
    // The stock rows, item after item.
    struct Stock
    {
        QString warehouse, quantity, company;
        int item;
    };
    QList<Stock> stock;
    for (int j = 0; j < items; ++j) {
        const int a = j % ships, b = (j + 1) % ships, c = (j + 2) % ships;
        const QString company = QStringLiteral("C001");
        stock.append({yvTestFleetWarehouse(a, 'A'), QString::number(j * 7 % 10 + 1), company, j});
        if (j % 3 != 0)
            stock.append({yvTestFleetWarehouse(a, 'B'), QString::number(j * 3 % 8 + 0.5), company, j});
        if (j % 2 == 0)
            stock.append({yvTestFleetWarehouse(b, 'C'), QString::number(j % 6), company, j});
        if (j % 3 != 1)
            stock.append({yvTestFleetWarehouse(c, 'A'), QString::number(j % 4), company, j});
        if (j % 2 == 1)
            stock.append({QStringLiteral("WGSHORE"), QStringLiteral("100"), company, j});
        if (j % 50 == 0)
            stock.append({yvTestFleetWarehouse(a, 'A'), QStringLiteral("1000"), QStringLiteral("C999"), j});
    }
    const bool stocked =
        entities &&
        yvTestInsertRows(storePath,
                         QStringLiteral("INSERT INTO whs_stock (stockNo, entityNo, whsNo, stockQuantity, "
                                        "unitNo, keepLocation, memo, companyNo) "
                                        "VALUES (?, ?, ?, ?, ?, '', '', ?)"),
                         int(stock.size()), [&](int i) {
                             const Stock &s = stock.at(i);
                             return QVariantList{
                                 QString(p + QStringLiteral("GS%1").arg(i, 7, 10, QLatin1Char('0'))),
                                 QString(QStringLiteral("E") + item(s.item)),
                                 s.warehouse,
                                 s.quantity,
                                 units.at(s.item % units.size()),
                                 s.company};
                         });
    struct Setting
    {
        int item, ship;
        QString wanted, minimum;
    };
    QList<Setting> settings;
    for (int j = 0; j < items; ++j) {
        const int a = j % ships, b = (j + 1) % ships, c = (j + 2) % ships, d = (j + 3) % ships;
        settings.append({j, a, j % 100 == 0 ? QStringLiteral("60") : QStringLiteral("10"),
                         j % 100 == 0 ? QStringLiteral("50") : QStringLiteral("1")});
        if (j % 40 == 0 && b != a)
            settings.append({j, b, QStringLiteral("6"), QStringLiteral("3")});
        if (j % 50 == 0 && c != a && c != b)
            settings.append({j, c, QStringLiteral("4"), QStringLiteral("2")});
        if (j % 140 == 0 && d != a && d != b && d != c)
            settings.append({j, d, QStringLiteral("4"), QStringLiteral("2")});
    }
    return stocked &&
           yvTestInsertRows(storePath,
                            QStringLiteral("INSERT INTO %1 (%2, shipNo, %3, %4, %5, memo, companyNo) "
                                           "VALUES (?, ?, ?, ?, ?, ?, 'C001')")
                                .arg(kind.settings, kind.setting, kind.item, kind.wanted, kind.minimum),
                            int(settings.size()), [&](int i) {
                                const Setting &s = settings.at(i);
                                return QVariantList{
                                    QString(p + QStringLiteral("GC%1").arg(i, 7, 10, QLatin1Char('0'))),
                                    yvTestFleetShip(s.ship),
                                    item(s.item),
                                    s.wanted,
                                    s.minimum,
                                    QStringLiteral("memo %1").arg(i % 3)};
                            });
}

#endif
