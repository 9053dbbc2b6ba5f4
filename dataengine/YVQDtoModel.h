#ifndef YVQDTOMODEL_H
#define YVQDTOMODEL_H

#include "yvqdataengine_global.h"

#include <QList>
#include <QMap>
#include <QMultiHash>
#include <QStandardItemModel>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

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
    // The same, then done(filled) on the model's thread: the rows of every list (short ones too,
    // and a single map) are made on a worker (YVQAside), so that the window goes on answering, and
    // put into the model once made, in a turn of the event loop of its own: done comes in a later
    // turn, and not at all when the model is deleted or filled again first. The model keeps no
    // copy of the data (getData() is then invalid): the rows are all it holds. Without a prototype
    // or columns, done(false) is called before this returns.
    void fillDataToListThen(const QVariant &data, std::function<void(bool filled)> done);
    // The rows a list made on a worker are put in the order sort(column, order) would give them,
    // so that the view that sorts so on showing them finds them in order. -1 leaves them as read.
    void setFillOrder(int column, Qt::SortOrder order);
    // One record of a filled list read again: data holds it (a list of one record, or a record), or
    // nothing when it is no longer listed. Its row is put in place of the row of the key, removed,
    // or, new to the list, added at the end; the data the list was filled from follows. The row
    // it stands in afterwards, -1 when it is gone or the model did not change.
    int updateRecord(const QString &key, const QVariant &data);
    // The row of the record with that key, -1 when none.
    int rowOfKey(const QString &key) const;
    // The first column of the last fill that shows the property, -1 when none does.
    int columnOf(const QString &property) const;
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
    // The model's copy of the data of the last fill made at once (fillDataToList and the filtering
    // fills); invalid after a fill on a worker. Valid while the model lives.
    QVariant *getData();

    // Deletes the model once the event loop has come round, a slice of its rows (and of the data
    // it was filled from) at a time, so that giving up a long list holds the window no longer than
    // a short one; a model of at most DeleteSliceRows rows is deleted at once. The model leaves its
    // parent for the application's object, so that the slices go on after the window that held it
    // has gone (and what is left goes with the application). The model must be shown by no view
    // any more; nothing may use it afterwards.
    static constexpr int DeleteSliceRows = 2000;
    void deleteInSlices();

    // Sorts by the column's ValueRole as the base class does (rows of equal values keep their
    // order); the views' current rows and selections follow their records. Rows that stand in that
    // order already (sorted so, or made so on a worker, and not changed since) are left as they are.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // Sorts as sort() does without holding the event loop over a long list (what a click on a
    // column title asks for): a list of more than SortAsideRows rows reads the column's values a
    // slice of SortSliceCells cells a turn of the event loop, orders them on a worker (YVQAside)
    // and moves its rows in one layout change once ordered; a shorter one is sorted at once. The
    // last sort asked for wins, whichever way; one under way is dropped when the model is filled
    // again, and read again when its rows or values change meanwhile.
    static constexpr int SortAsideRows = 2000;
    static constexpr int SortSliceCells = 30000;
    void sortAside(int column, Qt::SortOrder order);

    // Appends the values (ValueRole) of the columns' cells of the rows from first up to (not
    // including) end, row after row: what a search reads of the rows, the values shared, not copied.
    void cellValues(const QList<int> &columns, int first, int end, std::vector<QVariant> *values) const;

    // Every role of a cell, including those that list cells make only when asked for.
    QMap<int, QVariant> itemData(const QModelIndex &index) const override;

    // A role every cell of a list row answers from the row's KeyRole value (a colour from the
    // record's status, say), worked out when a view asks for it: rows nobody shows cost nothing.
    // A null function takes the role away. A value set on a cell with setData stays first.
    using RowRole = std::function<QVariant(const QVariant &key)>;
    void setRowRole(int role, RowRole value);
    QVariant rowRole(int role, const QVariant &key) const;

private:
    struct SortReading;
    void readSortSlice(const std::shared_ptr<SortReading> &reading);
    void putRowsInOrder(const std::vector<int> &sorted, const std::vector<QStandardItem *> &cells);
    enum FillMode { AllRows, RowsContainingText, RowsByProperty };
    void forgetOrderOnChanges();
    void setHeaders();
    void takeSlice(const std::shared_ptr<QVariantList> &data);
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
