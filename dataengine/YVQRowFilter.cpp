/*
 * Shows either every top-level row of a model or only those in which a search found its text. A
 * search gathers cell values in slices on the event loop, has them matched on a worker, then swaps
 * the new row list in under a model reset. Two counters guard the steps in between: one drops a
 * search that something newer has overtaken, the other makes a search begin again when the rows it
 * read have changed. Meanwhile the source model's signals are passed on, with row numbers
 * translated through the ascending list.
 */
#include "YVQRowFilter.h"

#include "YVQAside.h"
#include "YVQDtoModel.h"
#include "YVQDtoObject.h"

#include <QPersistentModelIndex>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

class YVQRowFilter::Private
{
public:
    // Every row of the model shown, or the model's rows in `rows`, ascending.
    bool all = true;
    // Must stay ascending without duplicates, as shownOf() and mapFromSource() search it by
    // halves. Empty while all is true.
    std::vector<int> rows;
    // Searches begun: only the last one's rows are shown; whether it is under way.
    quint64 searches = 0;
    bool searching = false;
    // Changes of the model's rows or values: a search of rows read before one is made again.
    quint64 changes = 0;
    QList<QMetaObject::Connection> connections;
    // While the model rearranges its rows: the rows shown, and the filter's own persistent indexes,
    // held by the model's.
    QList<QPersistentModelIndex> rowsHeld;
    // Paired by position with ownHeld: entry i here is the filter's old index, entry i there the
    // source cell it stood for.
    QModelIndexList ownPersistent;
    QList<QPersistentModelIndex> ownHeld;
    // While the model removes rows: the filter's rows that go with them.
    int removingFirst = -1;
    // Inclusive, and one below removingFirst when no shown row goes.
    int removingLast = -1;

    // The filter's rows that show the model's rows first to last: [begin, end) of `rows`.
    std::pair<int, int> shownOf(int first, int last) const
    {
        // With rows 2, 5, 9 and source rows 3 to 8 this gives 1 and 2: only entry 1, source row 5,
        // is shown. Equal ends mean that none is.
        const auto begin = std::lower_bound(rows.cbegin(), rows.cend(), first);
        const auto end = std::upper_bound(begin, rows.cend(), last);
        return {int(begin - rows.cbegin()), int(end - rows.cbegin())};
    }
};

YVQRowFilter::YVQRowFilter(QObject *parent)
    : QAbstractProxyModel(parent)
    , d(new Private)
{}

YVQRowFilter::~YVQRowFilter()
{
    delete d;
}

void YVQRowFilter::setSourceModel(QAbstractItemModel *model)
{
    beginResetModel();
    // The former model's handlers must go, or its signals would still alter a list that now
    // belongs to another model.
    for (const QMetaObject::Connection &connection : std::as_const(d->connections))
        disconnect(connection);
    d->connections.clear();
    QAbstractProxyModel::setSourceModel(model);
    d->all = true;
    d->rows.clear();
    // Makes a search still being read or matched stale, so it ends without showing rows or calling
    // its done.
    ++d->searches;
    d->searching = false;
    ++d->changes;
    if (model)
        connectSource(model);
    endResetModel();
}

void YVQRowFilter::connectSource(QAbstractItemModel *model)
{
    auto &c = d->connections;
    const auto changed = [this] {
        ++d->changes;
    };
    c << connect(model, &QObject::destroyed, this, [this] {
        beginResetModel();
        d->all = true;
        d->rows.clear();
        ++d->searches;
        d->searching = false;
        endResetModel();
    });
    // One reset is split over two handlers: views must hear of it before the source changes and
    // again afterwards.
    c << connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    c << connect(model, &QAbstractItemModel::modelReset, this, [this] {
        // Other records: a search of the ones before is over.
        d->all = true;
        d->rows.clear();
        ++d->searches;
        d->searching = false;
        ++d->changes;
        endResetModel();
    });

    c << connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
                 [this](const QModelIndex &parent, int first, int last) {
                     // While all rows are shown, the filter's numbers are the source's. Otherwise
                     // nothing is announced, as the rows shown keep their places in the filter.
                     if (!parent.isValid() && d->all)
                         beginInsertRows(QModelIndex(), first, last);
                 });
    c << connect(model, &QAbstractItemModel::rowsInserted, this,
                 [this](const QModelIndex &parent, int first, int last) {
                     if (parent.isValid())
                         return;
                     ++d->changes;
                     if (d->all) {
                         endInsertRows();
                         return;
                     }
                     // A row the search never saw is not shown; those after it move down.
                     const int count = last - first + 1;
                     // With rows 2, 5, 9, two rows inserted at 5 give 2, 7, 11. The list stays
                     // ascending.
                     for (auto it = std::lower_bound(d->rows.begin(), d->rows.end(), first);
                          it != d->rows.end(); ++it)
                         *it += count;
                 });
    c << connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                 [this](const QModelIndex &parent, int first, int last) {
                     if (parent.isValid())
                         return;
                     if (d->all) {
                         beginRemoveRows(QModelIndex(), first, last);
                         return;
                     }
                     const auto [begin, end] = d->shownOf(first, last);
                     d->removingFirst = begin;
                     // When no shown row goes, this falls one below removingFirst, which the next
                     // handler reads as an empty range, while removingFirst still marks where the
                     // shift begins.
                     d->removingLast = end - 1;
                     // beginRemoveRows() must not be given an empty range.
                     if (begin < end)
                         beginRemoveRows(QModelIndex(), begin, end - 1);
                 });
    c << connect(model, &QAbstractItemModel::rowsRemoved, this,
                 [this](const QModelIndex &parent, int first, int last) {
                     if (parent.isValid())
                         return;
                     ++d->changes;
                     if (d->all) {
                         endRemoveRows();
                         return;
                     }
                     // Worked out before both fields go back to -1, since -1 to -1 would look like
                     // a removal. It decides whether there is a begin call to be ended.
                     const bool removing = d->removingFirst <= d->removingLast;
                     // With rows 2, 5, 9 and source rows 3 to 8 removed, entry 1 is erased and the
                     // 9 drops by 6, leaving 2, 3. The shift is needed even when nothing is
                     // erased.
                     d->rows.erase(d->rows.begin() + d->removingFirst, d->rows.begin() + d->removingLast + 1);
                     const int count = last - first + 1;
                     for (auto it = d->rows.begin() + d->removingFirst; it != d->rows.end(); ++it)
                         *it -= count;
                     d->removingFirst = d->removingLast = -1;
                     if (removing)
                         endRemoveRows();
                 });
    // Rows moved within the model: every row is shown again.
    c << connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, [this] { beginResetModel(); });
    c << connect(model, &QAbstractItemModel::rowsMoved, this, [this] {
        d->all = true;
        d->rows.clear();
        // A search under way is given up here, not begun again.
        ++d->searches;
        d->searching = false;
        ++d->changes;
        endResetModel();
    });

    // Columns are not filtered, so their numbers pass through unchanged.
    c << connect(model, &QAbstractItemModel::columnsAboutToBeInserted, this,
                 [this](const QModelIndex &parent, int first, int last) {
                     if (!parent.isValid())
                         beginInsertColumns(QModelIndex(), first, last);
                 });
    c << connect(model, &QAbstractItemModel::columnsInserted, this,
                 [this, changed](const QModelIndex &parent) {
                     if (!parent.isValid()) {
                         changed();
                         endInsertColumns();
                     }
                 });
    c << connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, this,
                 [this](const QModelIndex &parent, int first, int last) {
                     if (!parent.isValid())
                         beginRemoveColumns(QModelIndex(), first, last);
                 });
    c << connect(model, &QAbstractItemModel::columnsRemoved, this,
                 [this, changed](const QModelIndex &parent) {
                     if (!parent.isValid()) {
                         changed();
                         endRemoveColumns();
                     }
                 });
    c << connect(model, &QAbstractItemModel::columnsAboutToBeMoved, this,
                 [this](const QModelIndex &parent, int first, int last, const QModelIndex &to, int column) {
                     if (!parent.isValid() && !to.isValid())
                         beginMoveColumns(QModelIndex(), first, last, QModelIndex(), column);
                 });
    c << connect(model, &QAbstractItemModel::columnsMoved, this,
                 [this, changed](const QModelIndex &parent, int, int, const QModelIndex &to) {
                     // The same test as in the handler before it, so that each begin call gets its
                     // end call.
                     if (!parent.isValid() && !to.isValid()) {
                         changed();
                         endMoveColumns();
                     }
                 });

    c << connect(model, &QAbstractItemModel::dataChanged, this,
                 [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                     if (topLeft.parent().isValid())
                         return;
                     // A colour worked out as rows are painted changes no value a search reads.
                     if (roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole) ||
                         roles.contains(YVQDtoModel::ValueRole))
                         ++d->changes;
                     int first = topLeft.row();
                     int last = bottomRight.row();
                     if (!d->all) {
                         // Rows scattered in the source are neighbours here: with rows 2, 5, 9, a
                         // change of source rows 4 to 9 goes out as filter rows 1 to 2. A changed
                         // row is not matched again, so it stays shown or hidden until the next
                         // search.
                         const auto [begin, end] = d->shownOf(first, last);
                         first = begin;
                         last = end - 1;
                     }
                     // When no shown row is touched, last is below first and no signal goes out.
                     if (first <= last)
                         emit dataChanged(index(first, topLeft.column()), index(last, bottomRight.column()),
                                          roles);
                 });
    c << connect(model, &QAbstractItemModel::headerDataChanged, this,
                 [this](Qt::Orientation orientation, int first, int last) {
                     // Row headers are numbered by the filter, so the source's range means nothing
                     // here and every shown row is refreshed instead.
                     if (orientation == Qt::Horizontal)
                         emit headerDataChanged(orientation, first, last);
                     else if (rowCount() > 0)
                         emit headerDataChanged(orientation, 0, rowCount() - 1);
                 });

    // The model rearranged (sorted): the rows shown follow their records, as do the views' current
    // rows and selections.
    c << connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this,
                 [this](const QList<QPersistentModelIndex> &, QAbstractItemModel::LayoutChangeHint hint) {
                     // Sent before the indexes are collected, so that persistent ones made by its
                     // receivers are in the list taken next.
                     emit layoutAboutToBeChanged({}, hint);
                     d->ownPersistent = persistentIndexList();
                     d->ownHeld.clear();
                     d->ownHeld.reserve(d->ownPersistent.size());
                     // The source updates its own persistent indexes as it rearranges, so one held
                     // on each source cell tells afterwards where the record went. This must be
                     // done now, while the old row numbers still fit.
                     for (const QModelIndex &own : std::as_const(d->ownPersistent))
                         d->ownHeld.append(QPersistentModelIndex(mapToSource(own)));
                     d->rowsHeld.clear();
                     if (!d->all) {
                         d->rowsHeld.reserve(qsizetype(d->rows.size()));
                         // Column 0 stands for the whole row.
                         for (int row : d->rows)
                             d->rowsHeld.append(QPersistentModelIndex(sourceModel()->index(row, 0)));
                     }
                 });
    c << connect(model, &QAbstractItemModel::layoutChanged, this,
                 [this](const QList<QPersistentModelIndex> &, QAbstractItemModel::LayoutChangeHint hint) {
                     // A search under way read the rows in their old order, so it has to begin
                     // again.
                     ++d->changes;
                     if (!d->all) {
                         d->rows.clear();
                         for (const QPersistentModelIndex &held : std::as_const(d->rowsHeld)) {
                             // An invalid index means that the record is gone, so its row is
                             // dropped.
                             if (held.isValid())
                                 d->rows.push_back(held.row());
                         }
                         // The held rows come back in the old order of the records, say 7, 1, 4.
                         // Sorting restores the ascending list, and the filter then shows them in
                         // the source's new order.
                         std::sort(d->rows.begin(), d->rows.end());
                         d->rowsHeld.clear();
                     }
                     QModelIndexList now;
                     now.reserve(d->ownHeld.size());
                     // Needs the list rebuilt above, because mapFromSource() searches it.
                     for (const QPersistentModelIndex &held : std::as_const(d->ownHeld))
                         now.append(mapFromSource(held));
                     changePersistentIndexList(d->ownPersistent, now);
                     d->ownPersistent.clear();
                     d->ownHeld.clear();
                     emit layoutChanged({}, hint);
                 });
}

// Calls done once the matching rows are shown. With an empty text or no model, every row is shown
// and done runs before this returns. A later search, showAll() or a reset of the model drops this
// one without calling done, while a change of rows or values begins it again with the same
// arguments.
void YVQRowFilter::search(int column, const QString &text, const std::function<void()> &done)
{
    const quint64 search = ++d->searches;
    QAbstractItemModel *model = sourceModel();
    d->searching = false;
    if (text.isEmpty() || !model) {
        showRows(true, {});
        if (done)
            done();
        return;
    }
    // A column outside the model, such as -1, means every column.
    const bool every = column < 0 || column >= model->columnCount();
    QList<int> searched;
    if (!every)
        searched.append(column);
    for (int c = 0; every && c < model->columnCount(); ++c)
        searched.append(c);
    // One flat list, row after row, shared by the slices and the worker, so that handing a Reading
    // on does not copy the values.
    auto values = std::make_shared<std::vector<QVariant>>();
    values->reserve(size_t(model->rowCount()) * size_t(searched.size()));
    d->searching = true;
    readValues(Reading{search, d->changes, column, text, done, searched, 0, values});
}

void YVQRowFilter::readValues(Reading reading)
{
    // This test must come before the next one: an overtaken search that began again would displace
    // the newer one. It also ends a search whose model was replaced, reset or destroyed between
    // two slices, so sourceModel() can be used below.
    if (reading.search != d->searches)
        return;
    // The rows read so far are no longer the model's rows: the search begins again.
    if (reading.changes != d->changes) {
        // Beginning again also works out the columns anew, as inserted or removed columns count as
        // changes too.
        search(reading.column, reading.text, reading.done);
        return;
    }
    // The values searched are read a slice of cells a turn of the event loop (the rows themselves
    // are not copied, only their values shared), and matched on a worker once all are read.
    QAbstractItemModel *model = sourceModel();
    const int rows = model->rowCount();
    const int width = int(reading.columns.size());
    // The limit is in cells, so a wider search reads fewer rows a turn: were SliceCells 4000, 8
    // columns would give 500 rows. At least one row is read, so each slice gets further, and a
    // model without columns does not divide by zero.
    const int end = std::min(rows, reading.next + std::max(1, SliceCells / std::max(width, 1)));
    // Whichever branch runs, matchValues() counts on one value per searched column, row after row.
    if (const auto *records = qobject_cast<const YVQDtoModel *>(model)) {
        records->cellValues(reading.columns, reading.next, end, reading.values.get());
    } else {
        for (int row = reading.next; row < end; ++row) {
            for (int c : std::as_const(reading.columns))
                reading.values->push_back(model->index(row, c).data(YVQDtoModel::ValueRole));
        }
    }
    reading.next = end;
    if (end < rows) {
        // With this as the context, the next slice is dropped if the filter is destroyed first.
        QTimer::singleShot(
            0, this, [this, reading = std::move(reading)]() mutable { readValues(std::move(reading)); });
        return;
    }
    matchValues(std::move(reading));
}

void YVQRowFilter::matchValues(Reading reading)
{
    const int width = int(reading.columns.size());
    // Also decides how texts compare. Over every column the shown text is matched without regard
    // to case; in a single column the value's own string is matched with case. So "abc" finds a
    // shown "ABC" only in the first kind of search.
    const bool shownTexts = reading.column < 0 || reading.column >= sourceModel()->columnCount();
    // The first function uses only what it captured, never the filter or its model, because it
    // runs on the worker. The second takes its result and changes the filter.
    YVQAside::run<std::vector<int>>(
        this,
        [values = reading.values, width, text = reading.text, shownTexts] {
            std::vector<int> kept;
            // 24 values at a width of 8 are 3 rows. Without columns there is nothing to match and
            // no row is kept.
            const int rowsRead = width > 0 ? int(values->size()) / width : 0;
            for (int row = 0; row < rowsRead; ++row) {
                for (int c = 0; c < width; ++c) {
                    const QVariant &value = (*values)[size_t(row) * width + c];
                    const bool found =
                        shownTexts ? YVQDtoObject::shownText(value).contains(text, Qt::CaseInsensitive)
                                   : value.toString().contains(text, Qt::CaseSensitive);
                    if (found) {
                        kept.push_back(row);
                        // One cell is enough; going on could list the row twice.
                        break;
                    }
                }
            }
            return kept;
        },
        [this, search = reading.search, changes = reading.changes, column = reading.column,
         text = reading.text, done = reading.done](std::vector<int> kept) {
            // The same two tests as in readValues(), in the same order, since the model may have
            // changed during the matching.
            if (search != d->searches)
                return;
            // The rows read are no longer the model's rows: read them again.
            if (changes != d->changes) {
                this->search(column, text, done);
                return;
            }
            // Cleared before done runs: done may begin another search, whose flag must not be
            // overwritten.
            d->searching = false;
            showRows(false, std::move(kept));
            if (done)
                done();
        });
}

void YVQRowFilter::showAll()
{
    // Needed even when all rows are already shown, as a search under way would otherwise still
    // replace them.
    ++d->searches;
    d->searching = false;
    showRows(true, {});
}

void YVQRowFilter::showRows(bool all, std::vector<int> rows)
{
    // Replacing one list by another does reset, even if both hold the same rows.
    if (all && d->all)
        return;
    beginResetModel();
    d->all = all;
    d->rows = std::move(rows);
    endResetModel();
}

bool YVQRowFilter::isFiltered() const
{
    // A search under way counts as filtered, although the rows shown are still those from before
    // it.
    return !d->all || d->searching;
}

QModelIndex YVQRowFilter::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.model() != this || !sourceModel())
        return QModelIndex();
    const int row = proxyIndex.row();
    if (!d->all && (row < 0 || row >= int(d->rows.size())))
        return QModelIndex();
    return sourceModel()->index(d->all ? row : d->rows[size_t(row)], proxyIndex.column());
}

QModelIndex YVQRowFilter::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.model() != sourceModel() || sourceIndex.parent().isValid())
        return QModelIndex();
    if (d->all)
        return index(sourceIndex.row(), sourceIndex.column());
    // With rows 2, 5, 9, source row 5 is filter row 1; source row 6 stops at the 9, which differs,
    // so it is not shown.
    const auto found = std::lower_bound(d->rows.cbegin(), d->rows.cend(), sourceIndex.row());
    if (found == d->rows.cend() || *found != sourceIndex.row())
        return QModelIndex();
    return index(int(found - d->rows.cbegin()), sourceIndex.column());
}

QModelIndex YVQRowFilter::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return QModelIndex();
    // The index carries no pointer: its row is a position in the filter, which mapToSource() turns
    // into a source row.
    return createIndex(row, column);
}

QModelIndex YVQRowFilter::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int YVQRowFilter::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !sourceModel())
        return 0;
    return d->all ? sourceModel()->rowCount() : int(d->rows.size());
}

int YVQRowFilter::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

bool YVQRowFilter::hasChildren(const QModelIndex &parent) const
{
    // The base class would ask the source model, which can have rows while none is shown here.
    return !parent.isValid() && rowCount() > 0;
}

QVariant YVQRowFilter::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Column titles stand also over no row; rows are numbered as shown.
    if (orientation == Qt::Horizontal)
        return sourceModel() ? sourceModel()->headerData(section, orientation, role) : QVariant();
    // Passes over QAbstractProxyModel, which would ask the source. Source row 5, shown first, is
    // thus titled 1.
    return QAbstractItemModel::headerData(section, orientation, role);
}

void YVQRowFilter::sort(int column, Qt::SortOrder order)
{
    // Sorts the source itself, so other views of that model change as well. When it announces a
    // layout change, the handlers above let the shown rows follow.
    if (sourceModel())
        sourceModel()->sort(column, order);
}
