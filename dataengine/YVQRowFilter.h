#ifndef YVQROWFILTER_H
#define YVQROWFILTER_H

#include "yvqdataengine_global.h"

#include <QAbstractProxyModel>

#include <functional>
#include <memory>
#include <vector>

// The rows of a flat record model that a view shows: every row, or those a search keeps. The rows
// are not copied: the filter holds the numbers of the model's rows it shows, in the model's order.
// Sorting the filter sorts the model (the rows a search kept follow their records); rows the model
// loses leave the filter, rows it gains are shown only while the filter shows every row.
//
// A search reads the searched cells' values (YVQDtoModel::ValueRole) a slice at a time, between
// turns of the event loop, matches them on a worker (YVQAside) and shows the rows it kept once the
// event loop comes round after the match.
class YVQDATAENGINE_EXPORT YVQRowFilter : public QAbstractProxyModel
{
    Q_OBJECT
public:
    explicit YVQRowFilter(QObject *parent = nullptr);
    ~YVQRowFilter() override;

    // Shows every row of the model (none without one); a search under way is dropped.
    void setSourceModel(QAbstractItemModel *model) override;

    // Keeps the rows in which the column's value, as text, contains the text, letter case
    // significant, or, with the column -1 (or another that is no column), those in which a column's shown
    // text (YVQDtoObject::shownText) contains it, ignoring letter case. An empty text shows every row at
    // once. Otherwise the rows are shown, and done called, when the match is over, unless another
    // search, showAll() or another model came first; the model changed meanwhile (rows or values)
    // is searched again.
    void search(int column, const QString &text, const std::function<void()> &done = {});
    // Shows every row of the model; a search under way is dropped.
    void showAll();
    // Whether rows are left out, or a search is under way.
    bool isFiltered() const;

    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // How many cells a search reads of the model in one turn of the event loop.
    static constexpr int SliceCells = 30000;

private:
    // A search whose values are being read: which search, of which state of the model, what it
    // looks for, the columns read, the next row to read and the values read so far.
    struct Reading
    {
        quint64 search = 0;
        quint64 changes = 0;
        int column = -1;
        QString text;
        std::function<void()> done;
        QList<int> columns;
        int next = 0;
        std::shared_ptr<std::vector<QVariant>> values;
    };
    void readValues(Reading reading);
    void matchValues(Reading reading);
    void connectSource(QAbstractItemModel *model);
    void showRows(bool all, std::vector<int> rows);

    class Private;
    Private *d;
};

#endif
