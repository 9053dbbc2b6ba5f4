#ifndef STANDINSHIPSTOCK_H
#define STANDINSHIPSTOCK_H

#include <QString>
#include <QStringList>

class StandinOperations;

// A ship's own stock of spare parts or materials: the stock the warehouses of the ship (those
// filed under the ship's node of the organisation or below it) hold in the one warehouse stock
// table, the ship's settings of what it is to retain and its minimum per item, the shortages
// (items whose stock on board is below their minimum) and an application sheet drawn up from them.
// The catalogue's edit of an item renames the warehouse entity that stands for it.
// The two modules differ only in their tables, columns and texts.
namespace StandinShipStock {
struct Kind
{
    QString module;         // operations "prt.shipSettings", ...
    QString errorPrefix;    // "tiv-prt-"
    QString settings;       // the settings table
    QString settingKey;     // its key column, "spcNo"
    QString wanted;         // the retained amount column, "prtWantedNum"
    QString minimum;        // the minimum column, "prtMinNum"
    QString itemColumn;     // "prtNo"
    QString itemTable;      // "prt_part_info"
    QString typeTable;      // the tree the items are filed in, "prt_type"
    QString entityType;     // the warehouse entity type of the items, "030001"
    QStringList itemFields; // the item's fields a row shows besides its number
    QString itemName;       // the item's name field, "prtName"
    QString sheets, lines;  // the application sheets and their lines
    QString codePrefix;     // of a drawn-up sheet's code, "P-APS-"
    QString itemMessage;    // the item is not the company's
    QString duplicateMessage;
    QString noShortageMessage;
};
void registerOperations(StandinOperations &operations, const Kind &kind);
} // namespace StandinShipStock

#endif
