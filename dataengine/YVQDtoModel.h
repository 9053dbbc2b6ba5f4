#ifndef YVQDTOMODEL_H
#define YVQDTOMODEL_H

#include "yvqdataengine_global.h"

#include <QList>
#include <QMap>
#include <QMultiHash>
#include <QStandardItemModel>
#include <QStringList>
#include <QVariant>

class YVQDtoObject;
class YVQDtoHirarchy;

// Item model behind every list, tree and record combo box: one non-editable row per record (or
// one node per tree-node record), built from a prototype record's class and view settings.
class YVQDATAENGINE_EXPORT YVQDtoModel : public QStandardItemModel
{
    Q_OBJECT
public:
    // Item data roles of every cell.
    enum Role {
        // The row's key text, or the map of the bound properties' values when the prototype has
        // bound properties (for tree nodes: stdNo as qint64, or the map).
        KeyRole = Qt::UserRole + 1,
        // The cell's raw property value; also the sort role.
        ValueRole = Qt::UserRole + 2
    };

    explicit YVQDtoModel(QObject *parent = nullptr);
    // A model with its own copy of the prototype (a fresh record of its class with its view
    // settings). The model never has a QObject parent: whoever installs it deletes it. The
    // prototype is not referenced afterwards.
    YVQDtoModel(QObject *parent, YVQDtoObject *prototype);
    ~YVQDtoModel() override;

    YVQDtoObject *getDtoObject() const;

    // One row per record.
    bool fillDataToList(QVariant *data);
    // Only the records in which some column contains text, ignoring letter case.
    bool fillFilteredDataToList(QVariant *data, const QString &filter);
    // Only the records whose property contains (or, with contains false, does not contain) text.
    bool fillDataToList(QVariant *data, const QString &propertyName, const QString &text, bool contains);
    // A tree of tree-node records with exactly one root (stdLevel 0). A tree nested deeper than
    // 1,000 levels, or one that would make more than 500,000 items, is not built (false, a warning).
    bool fillDataToTree(QVariant *data);
    // Appends under parentItem, in reply order, an item for every node whose stdParent is node's
    // stdNo, and descends into each (never into a node already on the path from the root). False
    // when the tree exceeds the limits above; what was appended until then stays.
    bool addChildren(QStandardItem *parentItem, YVQDtoHirarchy *node, const QList<YVQDtoHirarchy *> &nodes,
                     QList<QMap<QString, QVariant>> &maps, bool checkable);

    void changeCheckStateByParent(QStandardItem *item);
    void changeCheckStateByChild(QStandardItem *item);

    bool selectItemsByKeyList(const QStringList &keys);
    QStringList getSelectedKeyList();
    QList<QMap<QString, QVariant>> getSelectedList();

    unsigned long recordCount() const;
    void setRecordCount(unsigned long count);
    // The model's copy of the data of the last fill; valid while the model lives.
    QVariant *getData();

    // Every role of a cell, including those that list cells make only when asked for.
    QMap<int, QVariant> itemData(const QModelIndex &index) const override;

private:
    enum FillMode { AllRows, RowsContainingText, RowsByProperty };
    bool fillRows(QVariant *data, FillMode mode, const QString &text, const QString &propertyName,
                  bool contains);
    bool addChildItems(QStandardItem *parentItem, YVQDtoHirarchy *node, const QList<YVQDtoHirarchy *> &nodes,
                       const QMultiHash<qint64, int> &children, QList<QMap<QString, QVariant>> &maps,
                       bool checkable);
    bool selectChildItemsByKeyList(QStandardItem *item, int keyColumn, QStringList &keys);
    void getChildSelectedKeyList(QStandardItem *item, int keyColumn, QStringList *keys);

    class Private;
    Private *d;
};

#endif
