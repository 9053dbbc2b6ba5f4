#include "YVQDtoModel.h"

#include "YVQAside.h"
#include "YVQDtoHirarchy.h"
#include "YVQDtoObject.h"
#include "YVQMetaCache_p.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QSet>
#include <QSignalBlocker>
#include <QThread>
#include <QTimer>

#include <QDataStream>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// The text a key role value reads as: a bound-value map reads as empty text.
QString keyText(const QVariant &value)
{
    const int id = value.metaType().id();
    if (id == QMetaType::QVariantMap || id == QMetaType::QVariantHash)
        return QString();
    return value.toString();
}

// How deep a tree may nest, and how many items a tree fill may make, before the fill gives up:
// server trees are a few levels deep, so reaching either means broken or hostile data.
constexpr int MaxTreeDepth = 1000;
constexpr int MaxTreeItems = 500000;

constexpr int FlagsRole = Qt::UserRole - 1; // where QStandardItem keeps its flags

// One cell of a list fill. It holds the property value and the row's key; its text is made from
// the value only when someone asks for it, so that a fill makes no text for cells that no view
// shows. A role set through setData afterwards is kept by the base class as usual.
class DtoCell final : public QStandardItem
{
public:
    DtoCell(QVariant value, const QVariant &key, bool checkable)
        : m_value(std::move(value))
        , m_key(key)
        , m_checkable(checkable)
    {}

    QVariant data(int role) const override
    {
        const int r = role == Qt::EditRole ? Qt::DisplayRole : role;
        if (!(m_stored & bit(r))) {
            switch (r) {
            case Qt::DisplayRole:
                return YVQDtoObject::shownText(m_value);
            case YVQDtoModel::ValueRole:
                return m_value;
            case YVQDtoModel::KeyRole:
                return m_key;
            case FlagsRole:
                return int(defaultFlags());
            case Qt::CheckStateRole:
                return m_checkable ? QVariant(int(Qt::Unchecked)) : QVariant();
            default:
                break;
            }
        }
        const QVariant stored = QStandardItem::data(role);
        if (!stored.isValid() && !isOwnRole(r)) {
            if (const auto *rows = qobject_cast<const YVQDtoModel *>(model()))
                return rows->rowRole(role, m_key);
        }
        return stored;
    }

    void multiData(QModelRoleDataSpan roleDataSpan) const override
    {
        for (QModelRoleData &roleData : roleDataSpan)
            roleData.setData(data(roleData.role()));
    }

    void setData(const QVariant &value, int role) override
    {
        m_plain = false;
        const int r = role == Qt::EditRole ? Qt::DisplayRole : role;
        if (!(m_stored & bit(r)) && isOwnRole(r)) {
            // The same value again is no change, as for a plain item.
            const QVariant current = data(r);
            if (current.isValid() && current.metaType() == value.metaType() && current == value)
                return;
            // From now on the base class holds this role.
            m_stored |= bit(r);
        }
        QStandardItem::setData(value, role);
    }

    QStandardItem *clone() const override { return new DtoCell(*this); }

    // Known by its type, without a dynamic cast for each of a long list's cells.
    static constexpr int Type = QStandardItem::UserType + 1;
    int type() const override { return Type; }
    static DtoCell *of(QStandardItem *item)
    {
        return item && item->type() == Type ? static_cast<DtoCell *>(item) : nullptr;
    }
    static const DtoCell *of(const QStandardItem *item)
    {
        return item && item->type() == Type ? static_cast<const DtoCell *>(item) : nullptr;
    }

    // Streams (drag and drop) carry every role, as they would for a plain item.
    void write(QDataStream &out) const override
    {
        const std::unique_ptr<QStandardItem> plain(QStandardItem::clone());
        for (int role : ownRoles()) {
            if (!(m_stored & bit(role)) && data(role).isValid())
                plain->setData(data(role), role);
        }
        plain->write(out);
    }

    void read(QDataStream &in) override
    {
        QStandardItem::read(in);
        m_stored = 0xff;
        m_plain = false;
    }

    // Whether all the cell holds is what it was made with: nothing was set on it since.
    bool isPlain() const { return m_plain; }

    // What a plain cell shows, to be shown by another plain cell.
    struct Content
    {
        QVariant value;
        QVariant key;
        bool checkable = false;
    };
    Content takeContent() { return {std::move(m_value), std::move(m_key), m_checkable}; }
    void putContent(Content &&content)
    {
        m_value = std::move(content.value);
        m_key = std::move(content.key);
        m_checkable = content.checkable;
    }

    // The roles the cell answers itself, for the model's itemData.
    void addOwnRoles(QMap<int, QVariant> &roles, const QList<int> &rowRoles) const
    {
        for (int role : rowRoles) {
            if (!roles.contains(role)) {
                const QVariant value = data(role);
                if (value.isValid())
                    roles.insert(role, value);
            }
        }
        for (int role : ownRoles()) {
            if (role == FlagsRole || (m_stored & bit(role)))
                continue;
            const QVariant value = data(role);
            if (value.isValid())
                roles.insert(role, value);
        }
    }

protected:
    DtoCell(const DtoCell &other) = default;

private:
    static constexpr quint8 bit(int role)
    {
        switch (role) {
        case Qt::DisplayRole:
            return 1;
        case YVQDtoModel::ValueRole:
            return 2;
        case YVQDtoModel::KeyRole:
            return 4;
        case FlagsRole:
            return 8;
        case Qt::CheckStateRole:
            return 16;
        default:
            return 0;
        }
    }
    static bool isOwnRole(int role) { return bit(role) != 0; }
    static std::array<int, 5> ownRoles()
    {
        return {Qt::DisplayRole, Qt::CheckStateRole, YVQDtoModel::KeyRole, YVQDtoModel::ValueRole, FlagsRole};
    }
    Qt::ItemFlags defaultFlags() const
    {
        Qt::ItemFlags flags =
            Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
        if (m_checkable)
            flags |= Qt::ItemIsUserCheckable;
        return flags;
    }

    QVariant m_value;
    QVariant m_key;
    bool m_checkable;
    bool m_plain = true; // no setData since the cell was made
    quint8 m_stored = 0; // roles that the base class holds since a setData
};

// How the rows of one fill are read from its records: each column's property, the key and the
// bound values. Copied whole, it makes rows on a worker while the model stays where it is.
struct RowMaker
{
    struct Column
    {
        QString name;
        QMetaProperty property; // invalid when the name is no readable property
    };
    QVector<Column> columns;
    int checkColumn = -1;
    QMetaProperty keyProperty;
    QVector<Column> bound;

    static QMetaProperty readable(const YVQMetaCache &cache, const QString &name)
    {
        const int index = cache.firstReadable.value(name, -1);
        return index < 0 ? QMetaProperty() : cache.properties.at(index);
    }

    static QVariant read(const QMetaProperty &property, const QObject *record)
    {
        return property.isValid() ? property.read(record) : QVariant();
    }

    // Works out the columns from the prototype; false when there are none.
    bool prepare(const YVQDtoObject *prototype)
    {
        const YVQMetaCache &cache = YVQMetaCache::of(prototype->metaObject());
        columns.clear();
        QStringList names = prototype->getShowProperties();
        if (names.isEmpty())
            names = QStringList(cache.names.begin() + 1, cache.names.end());
        for (const QString &name : qAsConst(names))
            columns.append({name, readable(cache, name)});
        const QString checkable = prototype->getCheckablePropertyName();
        checkColumn = checkable.isEmpty() ? -1 : int(names.indexOf(checkable));
        keyProperty = readable(cache, prototype->getKeyProperty());
        bound.clear();
        for (const QString &name : prototype->getBindProperties())
            bound.append({name, readable(cache, name)});
        return !columns.isEmpty();
    }

    QMap<QString, QVariant> boundValues(const QObject *record) const
    {
        QMap<QString, QVariant> values;
        for (const Column &column : bound)
            values.insert(column.name, read(column.property, record));
        return values;
    }

    // The cells of one record's row.
    QList<QStandardItem *> makeRow(const QObject *record) const
    {
        const QMap<QString, QVariant> values = boundValues(record);
        const QVariant keyData =
            values.isEmpty() ? QVariant(read(keyProperty, record).toString()) : QVariant(values);
        QList<QStandardItem *> row;
        row.reserve(columns.size());
        for (int c = 0; c < columns.size(); ++c)
            row.append(new DtoCell(read(columns.at(c).property, record), keyData, c == checkColumn));
        return row;
    }
};

// The rows of a list made on a worker, until the model takes them; those it never takes (a fill
// given up, its model deleted) go with it, on a worker: a long list's cells take long to free.
struct MadeRows
{
    using Rows = QList<QList<QStandardItem *>>;
    Rows rows;
    unsigned long records = 0;
    // The column the rows are in the order of, as the model's sort would put them, or -1.
    int orderedBy = -1;
    Qt::SortOrder order = Qt::AscendingOrder;
    MadeRows() = default;
    MadeRows(const MadeRows &) = delete;
    MadeRows &operator=(const MadeRows &) = delete;
    ~MadeRows()
    {
        if (rows.isEmpty())
            return;
        const QCoreApplication *app = QCoreApplication::instance();
        if (app && QThread::currentThread() == app->thread())
            YVQAside::pool()->start([rows = std::exchange(rows, {})] { free(rows); });
        else
            free(rows);
    }
    static void free(const Rows &rows)
    {
        for (const QList<QStandardItem *> &row : rows)
            qDeleteAll(row);
    }
};

// Whether a cell's sort value comes before another's as the base class orders them: texts by code
// points, case-sensitive; numbers, dates and times by value; an invalid value last; other values by
// their texts. *decided is false where only the cells' own comparison can tell.
bool valueLess(const QVariant &left, const QVariant &right, bool *decided)
{
    *decided = true;
    if (!left.isValid())
        return false;
    if (!right.isValid())
        return true;
    if (left.typeId() == right.typeId()) {
        const void *l = left.constData();
        const void *r = right.constData();
        switch (left.typeId()) {
        case QMetaType::QString:
            return *static_cast<const QString *>(l) < *static_cast<const QString *>(r);
        case QMetaType::Int:
            return *static_cast<const int *>(l) < *static_cast<const int *>(r);
        case QMetaType::LongLong:
            return *static_cast<const qlonglong *>(l) < *static_cast<const qlonglong *>(r);
        case QMetaType::Double:
            return *static_cast<const double *>(l) < *static_cast<const double *>(r);
        case QMetaType::QDate:
            return *static_cast<const QDate *>(l) < *static_cast<const QDate *>(r);
        default:
            break;
        }
    }
    *decided = false;
    return false;
}

// Whether a cell's sort value comes before another's, exactly as the base class compares cells: by
// the left value's type, the right one read as that type; texts by code points, case-sensitive; an
// invalid value last. Values only: it may run on a worker.
bool variantLess(const QVariant &left, const QVariant &right)
{
    bool decided = false;
    const bool before = valueLess(left, right, &decided);
    if (decided)
        return before;
    switch (left.typeId()) {
    case QMetaType::Int:
        return left.toInt() < right.toInt();
    case QMetaType::UInt:
        return left.toUInt() < right.toUInt();
    case QMetaType::LongLong:
        return left.toLongLong() < right.toLongLong();
    case QMetaType::ULongLong:
        return left.toULongLong() < right.toULongLong();
    case QMetaType::Float:
        return left.toFloat() < right.toFloat();
    case QMetaType::Double:
        return left.toDouble() < right.toDouble();
    case QMetaType::QChar:
        return left.toChar() < right.toChar();
    case QMetaType::QDate:
        return left.toDate() < right.toDate();
    case QMetaType::QTime:
        return left.toTime() < right.toTime();
    case QMetaType::QDateTime:
        return left.toDateTime() < right.toDateTime();
    default:
        return left.toString().compare(right.toString()) < 0;
    }
}

// The rows in the order their values sort in, rows of equal values in the order they had, as the
// base class sorts them: sorted[row] is the row that goes there.
std::vector<int> orderOf(const std::vector<QVariant> &values, Qt::SortOrder order)
{
    std::vector<int> sorted(values.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    if (order == Qt::AscendingOrder)
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&values](int a, int b) { return variantLess(values[a], values[b]); });
    else
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&values](int a, int b) { return variantLess(values[b], values[a]); });
    return sorted;
}

} // namespace

class YVQDtoModel::Private
{
public:
    YVQDtoObject *prototype = nullptr;
    unsigned long recordCount = 0;
    QVariant data;
    // Per fill: how its rows are read.
    RowMaker maker;
    // Roles every list cell answers from its row's key (setRowRole).
    QHash<int, RowRole> rowRoles;
    // Fills of a long list under way on a worker: only the last one's rows are taken.
    quint64 fillsBegun = 0;
    int fillColumn = -1;
    Qt::SortOrder fillOrder = Qt::AscendingOrder;
    // The column and order the rows stand in since the last sort or fill in order, -1 once the rows
    // changed: the same sort again moves nothing and is not made.
    int sortedColumn = -1;
    Qt::SortOrder sortedOrder = Qt::AscendingOrder;
    // Sorts begun: only the last one's order is applied.
    quint64 sorts = 0;
    // Changes of the rows or of their values: a sort of rows read before one reads them again.
    quint64 changes = 0;
};

YVQDtoModel::YVQDtoModel(QObject *parent)
    : QStandardItemModel(parent)
    , d(new Private)
{
    forgetOrderOnChanges();
}

YVQDtoModel::YVQDtoModel(QObject *parent, YVQDtoObject *prototype)
    : QStandardItemModel(nullptr)
    , d(new Private)
{
    Q_UNUSED(parent) // whoever installs the model deletes it
    if (prototype) {
        d->prototype = prototype->getInstance();
        YVQDtoObject::copyData(d->prototype, prototype);
    }
    setSortRole(ValueRole);
    forgetOrderOnChanges();
}

void YVQDtoModel::forgetOrderOnChanges()
{
    const auto forget = [this] {
        d->sortedColumn = -1;
        ++d->changes;
    };
    connect(this, &QAbstractItemModel::rowsInserted, this, forget);
    connect(this, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(this, &QAbstractItemModel::rowsMoved, this, forget);
    connect(this, &QAbstractItemModel::columnsInserted, this, forget);
    connect(this, &QAbstractItemModel::columnsRemoved, this, forget);
    connect(this, &QAbstractItemModel::modelReset, this, forget);
    // A cell put in place of another tells a layout change (sort() sets its own order after it).
    connect(this, &QAbstractItemModel::layoutChanged, this, forget);
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                // A colour worked out as rows are painted moves no row.
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole) ||
                    roles.contains(sortRole())) {
                    d->sortedColumn = -1;
                    ++d->changes;
                }
            });
}

YVQDtoModel::~YVQDtoModel()
{
    delete d->prototype;
    delete d;
}

YVQDtoObject *YVQDtoModel::getDtoObject() const
{
    return d->prototype;
}

bool YVQDtoModel::fillRows(QVariant *data, FillMode mode, const QString &text, const QString &propertyName,
                           bool contains)
{
    ++d->fillsBegun;
    if (!data) {
        d->data = QVariant();
        return false;
    }
    d->data = *data;
    if (!d->prototype)
        return false;
    if (!d->maker.prepare(d->prototype) && mode != RowsByProperty)
        return false;

    const YVQMetaCache &cache = YVQMetaCache::of(d->prototype->metaObject());
    const QMetaProperty filterProperty = RowMaker::readable(cache, propertyName);
    // Does a filled record get a row?
    auto accepted = [&](const QObject *record, const QList<QStandardItem *> &row) {
        switch (mode) {
        case RowsContainingText:
            for (const QStandardItem *item : row) {
                if (item->text().contains(text, Qt::CaseInsensitive))
                    return true;
            }
            return text.isEmpty();
        case RowsByProperty:
            return RowMaker::read(filterProperty, record).toString().contains(text, Qt::CaseSensitive) ==
                   contains;
        default:
            return true;
        }
    };

    // Views see one reset instead of a signal per cell.
    beginResetModel();
    unsigned long records = 0;
    int rows = 0;
    {
        const QSignalBlocker blocker(this);
        setRowCount(0);
        setColumnCount(d->maker.columns.size());
        // A single map (no list) is shown whatever the text filter says.
        auto place = [&](const QObject *record, bool single) {
            QList<QStandardItem *> row = d->maker.makeRow(record);
            if (mode == AllRows || (single && mode == RowsContainingText) || accepted(record, row)) {
                // A whole row at a time: cheaper than placing each cell.
                insertRow(rows, row);
                ++rows;
            } else {
                qDeleteAll(row);
            }
        };
        if (YVQMetaCache::isList(*data)) {
            const QVariantList list = data->toList();
            records = list.size();
            // Each element fills a fresh record, so no value carries over from the one before.
            std::unique_ptr<YVQDtoObject> record;
            for (const QVariant &element : list) {
                record.reset(d->prototype->getInstance());
                if (record->parse(element))
                    place(record.get(), false);
            }
        } else if (d->prototype->parse(*data)) {
            records = 1;
            place(d->prototype, true);
        }
        setRowCount(rows);
        setHeaders();
    }
    endResetModel();
    d->recordCount = records;
    return true;
}

bool YVQDtoModel::fillDataToList(QVariant *data)
{
    return fillRows(data, AllRows, QString(), QString(), true);
}

void YVQDtoModel::setHeaders()
{
    for (int c = 0; c < d->maker.columns.size(); ++c) {
        const QString alias = d->prototype->getPropertyAlias().value(d->maker.columns.at(c).name);
        setHeaderData(c, Qt::Horizontal, alias.isEmpty() ? d->maker.columns.at(c).name : alias);
    }
}

void YVQDtoModel::fillDataToListThen(const QVariant &data, std::function<void(bool)> done)
{
    ++d->fillsBegun;
    d->data = QVariant();
    auto maker = std::make_shared<RowMaker>();
    if (!d->prototype || !maker->prepare(d->prototype)) {
        done(false);
        return;
    }
    // The records are made on the worker from an instance of the class that belongs to no thread.
    std::shared_ptr<YVQDtoObject> factory(d->prototype->getInstance());
    factory->moveToThread(nullptr);
    const quint64 fill = d->fillsBegun;
    const int orderColumn = d->fillColumn;
    const Qt::SortOrder order = d->fillOrder;
    // The answer is held by the work alone once its reader lets go of it: it is freed on the worker.
    YVQAside::run<std::shared_ptr<MadeRows>>(
        this,
        [maker, factory, data, orderColumn, order] {
            auto made = std::make_shared<MadeRows>();
            // Each record is a fresh one, so no value carries over from the one before; a single
            // map is one record.
            const auto place = [&](const QVariant &element) {
                const std::unique_ptr<YVQDtoObject> record(factory->getInstance());
                if (record->parse(element))
                    made->rows.append(maker->makeRow(record.get()));
            };
            if (YVQMetaCache::isList(data)) {
                const QVariantList elements = data.toList();
                made->records = elements.size();
                made->rows.reserve(elements.size());
                for (const QVariant &element : elements)
                    place(element);
            } else {
                place(data);
                made->records = made->rows.size();
            }
            if (orderColumn >= 0 && orderColumn < maker->columns.size()) {
                // Texts for what only the cells could tell apart: a row out of place here is put
                // in place by the view's sort. Where every value was told apart by its own value,
                // the rows stand as the model's sort would put them, and it need not be made.
                bool allDecided = true;
                const auto less = [orderColumn, &allDecided](const QList<QStandardItem *> &a,
                                                             const QList<QStandardItem *> &b) {
                    const QVariant left = a.at(orderColumn)->data(ValueRole);
                    const QVariant right = b.at(orderColumn)->data(ValueRole);
                    bool decided = false;
                    const bool before = valueLess(left, right, &decided);
                    allDecided = allDecided && decided;
                    return decided ? before : left.toString() < right.toString();
                };
                if (order == Qt::AscendingOrder)
                    std::stable_sort(made->rows.begin(), made->rows.end(), less);
                else
                    std::stable_sort(made->rows.begin(), made->rows.end(),
                                     [&less](const auto &a, const auto &b) { return less(b, a); });
                if (allDecided) {
                    made->orderedBy = orderColumn;
                    made->order = order;
                }
            }
            return made;
        },
        [this, maker, fill, done](std::shared_ptr<MadeRows> made) {
            // Filled again meanwhile: that fill's rows are the model's, these go on a worker.
            if (fill != d->fillsBegun)
                return;
            d->maker = *maker;
            beginResetModel();
            {
                const QSignalBlocker blocker(this);
                setRowCount(0);
                setColumnCount(d->maker.columns.size());
                const MadeRows::Rows rows = std::exchange(made->rows, {});
                for (int row = 0; row < rows.size(); ++row)
                    insertRow(row, rows.at(row));
                setRowCount(rows.size());
                setHeaders();
            }
            endResetModel();
            d->recordCount = made->records;
            d->sortedColumn = made->orderedBy;
            d->sortedOrder = made->order;
            // Shown once the event loop has come round again: putting the rows in and showing them
            // are two shorter pauses rather than one.
            QTimer::singleShot(0, this, [this, fill, done] {
                if (fill == d->fillsBegun)
                    done(true);
            });
        });
}

void YVQDtoModel::setFillOrder(int column, Qt::SortOrder order)
{
    d->fillColumn = column;
    d->fillOrder = order;
}

void YVQDtoModel::deleteInSlices()
{
    if (rowCount() <= DeleteSliceRows) {
        delete this;
        return;
    }
    // A fill under way is dropped with the model.
    ++d->fillsBegun;
    // The slices go on whoever held the model, and what is left goes with the application.
    setParent(QCoreApplication::instance());
    auto data = std::make_shared<QVariantList>();
    if (YVQMetaCache::isList(d->data))
        *data = d->data.toList();
    d->data = QVariant();
    QTimer::singleShot(0, this, [this, data] { takeSlice(data); });
}

void YVQDtoModel::takeSlice(const std::shared_ptr<QVariantList> &data)
{
    {
        // Nobody shows the model any more: its rows go without telling anyone.
        const QSignalBlocker blocker(this);
        const int rows = rowCount();
        const int taken = qMin(rows, DeleteSliceRows);
        removeRows(rows - taken, taken);
        // Data still shared elsewhere is only let go of here.
        if (data->isDetached())
            data->resize(qMax<qsizetype>(0, data->size() - DeleteSliceRows));
        else
            data->clear();
    }
    if (rowCount() == 0 && data->isEmpty()) {
        deleteLater();
        return;
    }
    QTimer::singleShot(0, this, [this, data] { takeSlice(data); });
}

void YVQDtoModel::sort(int column, Qt::SortOrder order)
{
    // A sort under way aside is overtaken by this one.
    ++d->sorts;
    // The base class moves the cells themselves, and a cell moved so keeps a stale note of its place:
    // every later look-up of its place (each cell's, when the model is deleted) then searches the
    // whole list. A list of plain cells is sorted by moving what the cells show instead, each cell
    // staying in its place.
    const int rows = rowCount();
    const int columns = columnCount();
    // Rows that stand in this order already (a list made so, sorted so and not changed since).
    if (column >= 0 && column == d->sortedColumn && order == d->sortedOrder)
        return;
    std::vector<QStandardItem *> cells(size_t(rows) * size_t(columns));
    std::vector<QVariant> values(rows);
    bool plain = column >= 0 && column < columns;
    for (int row = 0; plain && row < rows; ++row) {
        for (int c = 0; plain && c < columns; ++c) {
            DtoCell *cell = DtoCell::of(item(row, c));
            plain = cell && cell->isPlain() && !cell->hasChildren();
            cells[size_t(row) * columns + c] = cell;
            if (plain && c == column)
                values[row] = cell->data(ValueRole);
        }
    }
    if (!plain) {
        QStandardItemModel::sort(column, order);
        d->sortedColumn = column;
        d->sortedOrder = order;
        return;
    }
    putRowsInOrder(orderOf(values, order), cells);
    d->sortedColumn = column;
    d->sortedOrder = order;
}

// A sort whose values are being read: which sort, of which fill and state of the model, by what,
// the next row to read, the column's values and every row's cells read so far.
struct YVQDtoModel::SortReading
{
    quint64 sort = 0;
    quint64 fill = 0;
    quint64 changes = 0;
    int column = -1;
    Qt::SortOrder order = Qt::AscendingOrder;
    int next = 0;
    std::shared_ptr<std::vector<QVariant>> values = std::make_shared<std::vector<QVariant>>();
    std::vector<QStandardItem *> cells;
};

void YVQDtoModel::sortAside(int column, Qt::SortOrder order)
{
    if (rowCount() <= SortAsideRows || column < 0 || column >= columnCount() ||
        (column == d->sortedColumn && order == d->sortedOrder)) {
        sort(column, order);
        return;
    }
    auto reading = std::make_shared<SortReading>();
    reading->sort = ++d->sorts;
    reading->fill = d->fillsBegun;
    reading->changes = d->changes;
    reading->column = column;
    reading->order = order;
    readSortSlice(reading);
}

void YVQDtoModel::readSortSlice(const std::shared_ptr<SortReading> &reading)
{
    // Overtaken by another sort, or other records: nothing to do.
    if (reading->sort != d->sorts || reading->fill != d->fillsBegun)
        return;
    // The rows read so far are no longer the model's rows: they are read again.
    if (reading->changes != d->changes) {
        reading->changes = d->changes;
        reading->next = 0;
        reading->values = std::make_shared<std::vector<QVariant>>();
        reading->cells.clear();
    }
    const int rows = rowCount();
    const int columns = columnCount();
    if (reading->column >= columns) {
        sort(reading->column, reading->order);
        return;
    }
    if (reading->next == 0) {
        reading->values->reserve(size_t(rows));
        reading->cells.reserve(size_t(rows) * size_t(columns));
    }
    const int end = std::min(rows, reading->next + std::max(1, SortSliceCells / std::max(columns, 1)));
    for (int row = reading->next; row < end; ++row) {
        for (int c = 0; c < columns; ++c) {
            DtoCell *cell = DtoCell::of(item(row, c));
            // Cells that hold more than they were made with are sorted by the base class, at once.
            if (!cell || !cell->isPlain() || cell->hasChildren()) {
                sort(reading->column, reading->order);
                return;
            }
            reading->cells.push_back(cell);
            if (c == reading->column)
                reading->values->push_back(cell->data(ValueRole));
        }
    }
    reading->next = end;
    if (end < rows) {
        QTimer::singleShot(0, this, [this, reading] { readSortSlice(reading); });
        return;
    }
    YVQAside::run<std::vector<int>>(
        this, [values = reading->values, order = reading->order] { return orderOf(*values, order); },
        [this, reading](std::vector<int> sorted) {
            if (reading->sort != d->sorts || reading->fill != d->fillsBegun)
                return;
            if (reading->changes != d->changes) {
                readSortSlice(reading);
                return;
            }
            // A role set on a cell meanwhile (no value changed) would stay behind in its row.
            const bool plain = std::all_of(reading->cells.cbegin(), reading->cells.cend(),
                                           [](QStandardItem *cell) { return DtoCell::of(cell)->isPlain(); });
            if (!plain) {
                sort(reading->column, reading->order);
                return;
            }
            putRowsInOrder(sorted, reading->cells);
            d->sortedColumn = reading->column;
            d->sortedOrder = reading->order;
        });
}

void YVQDtoModel::putRowsInOrder(const std::vector<int> &sorted, const std::vector<QStandardItem *> &items)
{
    const int rows = int(sorted.size());
    const int columns = rows > 0 ? int(items.size() / size_t(rows)) : 0;
    bool moved = false;
    for (int row = 0; row < rows && !moved; ++row)
        moved = sorted[row] != row;
    if (!moved)
        return;
    // Every cell was found plain when read.
    const auto cell = [&items, columns](int row, int c) {
        return static_cast<DtoCell *>(items[size_t(row) * columns + c]);
    };

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> rowNow(rows);
    for (int row = 0; row < rows; ++row)
        rowNow[sorted[row]] = row;
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after.append(index.parent().isValid() ? index : this->index(rowNow[index.row()], index.column()));
    // Row by row along each cycle of the new order, one row held aside per cycle.
    std::vector<bool> placed(rows, false);
    std::vector<DtoCell::Content> held(columns);
    for (int start = 0; start < rows; ++start) {
        if (placed[start] || sorted[start] == start)
            continue;
        for (int c = 0; c < columns; ++c)
            held[c] = cell(start, c)->takeContent();
        int row = start;
        while (sorted[row] != start) {
            const int from = sorted[row];
            for (int c = 0; c < columns; ++c)
                cell(row, c)->putContent(cell(from, c)->takeContent());
            placed[row] = true;
            row = from;
        }
        for (int c = 0; c < columns; ++c)
            cell(row, c)->putContent(std::move(held[c]));
        placed[row] = true;
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int YVQDtoModel::rowOfKey(const QString &key) const
{
    const QString keyProperty = d->prototype ? d->prototype->getKeyProperty() : QString();
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem *cell = item(row, 0);
        const QVariant value = cell ? cell->data(KeyRole) : QVariant();
        const QString text =
            value.metaType().id() == QMetaType::QVariantMap
                ? static_cast<const QVariantMap *>(value.constData())->value(keyProperty).toString()
                : value.toString();
        if (text == key)
            return row;
    }
    return -1;
}

void YVQDtoModel::cellValues(const QList<int> &columns, int first, int end,
                             std::vector<QVariant> *values) const
{
    end = std::min(end, rowCount());
    for (int row = std::max(first, 0); row < end; ++row) {
        for (int column : columns) {
            const QStandardItem *cell = item(row, column);
            const DtoCell *dto = DtoCell::of(cell);
            values->push_back(dto ? dto->data(ValueRole) : cell ? cell->data(ValueRole) : QVariant());
        }
    }
}

int YVQDtoModel::columnOf(const QString &property) const
{
    for (int column = 0; column < d->maker.columns.size(); ++column) {
        if (d->maker.columns.at(column).name == property)
            return column;
    }
    return -1;
}

int YVQDtoModel::updateRecord(const QString &key, const QVariant &data)
{
    if (!d->prototype || key.isEmpty() || d->maker.columns.isEmpty())
        return -1;
    QVariant element = data;
    if (YVQMetaCache::isList(data)) {
        const QVariantList list = data.toList();
        element = list.isEmpty() ? QVariant() : list.first();
    }
    std::unique_ptr<YVQDtoObject> record(d->prototype->getInstance());
    const bool listed = element.isValid() && !element.isNull() && record->parse(element) &&
                        RowMaker::read(d->maker.keyProperty, record.get()).toString() == key;
    const int row = rowOfKey(key);
    // The data a search filters follows the list.
    if (YVQMetaCache::isList(d->data)) {
        QVariantList all = d->data.toList();
        const QString keyProperty = d->prototype->getKeyProperty();
        const auto same = [&](const QVariant &e) {
            return e.toMap().value(keyProperty).toString() == key;
        };
        const auto found = std::find_if(all.begin(), all.end(), same);
        if (found != all.end() && listed)
            *found = element;
        else if (found != all.end())
            all.erase(found);
        else if (listed)
            all.append(element);
        d->data = all;
    }
    if (!listed) {
        if (row < 0)
            return -1;
        removeRow(row);
        d->recordCount = d->recordCount > 0 ? d->recordCount - 1 : 0;
        return -1;
    }
    const QList<QStandardItem *> cells = d->maker.makeRow(record.get());
    if (row < 0) {
        appendRow(cells);
        ++d->recordCount;
        return rowCount() - 1;
    }
    for (int column = 0; column < cells.size(); ++column)
        setItem(row, column, cells.at(column));
    return row;
}

bool YVQDtoModel::fillFilteredDataToList(QVariant *data, const QString &filter)
{
    return fillRows(data, RowsContainingText, filter, QString(), true);
}

bool YVQDtoModel::fillDataToList(QVariant *data, const QString &propertyName, const QString &text,
                                 bool contains)
{
    return fillRows(data, RowsByProperty, text, propertyName, contains);
}

bool YVQDtoModel::fillDataToTree(QVariant *data)
{
    if (!data) {
        d->data = QVariant();
        return false;
    }
    d->data = *data;
    if (!d->prototype || !YVQMetaCache::isList(*data))
        return false;
    const QVariantList list = data->toList();
    if (list.isEmpty())
        return false;
    d->maker.prepare(d->prototype);
    const bool checkable = !d->prototype->getCheckablePropertyName().isEmpty();

    QList<YVQDtoHirarchy *> nodes;
    QList<QMap<QString, QVariant>> maps;
    YVQDtoHirarchy *root = nullptr;
    QMap<QString, QVariant> rootMap;
    bool twoRoots = false;
    for (const QVariant &element : list) {
        if (element.isNull())
            continue;
        auto *node = new YVQDtoHirarchy;
        if (!node->parse(element)) {
            delete node;
            continue;
        }
        nodes.append(node);
        // The bound values come from a fresh record of the prototype's class for each element.
        std::unique_ptr<YVQDtoObject> record(d->prototype->getInstance());
        record->parse(element);
        maps.append(d->maker.boundValues(record.get()));
        if (node->getStdLevel() == 0) {
            if (root) {
                twoRoots = true;
                break;
            }
            root = node;
            rootMap = maps.last();
        }
    }
    if (!root || twoRoots) {
        qDeleteAll(nodes);
        return false;
    }

    bool built = false;
    beginResetModel();
    {
        const QSignalBlocker blocker(this);
        auto *rootItem = new QStandardItem(root->getStdName());
        if (checkable)
            rootItem->setCheckable(true);
        rootItem->setData(rootMap.isEmpty() ? QVariant(root->getStdId()) : QVariant(rootMap), KeyRole);
        rootItem->setEditable(false);
        setItem(0, 0, rootItem);
        built = addChildren(rootItem, root, nodes, maps, checkable);
        // A tree that hit a limit is not shown in part.
        if (!built)
            setRowCount(0);
    }
    endResetModel();
    qDeleteAll(nodes);
    return built;
}

bool YVQDtoModel::addChildren(QStandardItem *parentItem, YVQDtoHirarchy *node,
                              const QList<YVQDtoHirarchy *> &nodes, QList<QMap<QString, QVariant>> &maps,
                              bool checkable)
{
    if (!parentItem || !node)
        return true;
    QMultiHash<qint64, int> children;
    for (int i = nodes.size() - 1; i >= 0; --i)
        children.insert(nodes.at(i)->getStdParent(), i);
    return addChildItems(parentItem, node, nodes, children, maps, checkable);
}

// Depth first, with a stack of its own: a deep tree must not exhaust the call stack.
bool YVQDtoModel::addChildItems(QStandardItem *parentItem, YVQDtoHirarchy *node,
                                const QList<YVQDtoHirarchy *> &nodes, const QMultiHash<qint64, int> &children,
                                QList<QMap<QString, QVariant>> &maps, bool checkable)
{
    struct Level
    {
        QStandardItem *item;
        qint64 stdNo;
        QList<int> children; // node indexes, in reply order
        int next;
    };
    std::vector<Level> stack;
    QSet<qint64> path; // stdNos of the nodes from the root down to the current one
    // values() of a multi-hash gives the most recently inserted first: the indexes were inserted
    // from the last node to the first, so they come out in reply order.
    auto enter = [&](QStandardItem *item, qint64 stdNo) {
        stack.push_back({item, stdNo, children.values(stdNo), 0});
        path.insert(stdNo);
    };
    enter(parentItem, node->getStdId());
    int made = 0;
    while (!stack.empty()) {
        Level &level = stack.back();
        if (level.next == level.children.size()) {
            path.remove(level.stdNo);
            stack.pop_back();
            continue;
        }
        const int i = level.children.at(level.next++);
        YVQDtoHirarchy *child = nodes.at(i);
        const QMap<QString, QVariant> map = i < maps.size() ? maps.at(i) : QMap<QString, QVariant>();
        auto *item = new QStandardItem(child->getStdName());
        item->setEditable(false);
        if (checkable)
            item->setCheckable(true);
        item->setData(map.isEmpty() ? QVariant(child->getStdId()) : QVariant(map), KeyRole);
        level.item->appendRow(item);
        if (++made > MaxTreeItems) {
            qWarning("YVQDtoModel: the tree reply makes more than %d items; no tree built", MaxTreeItems);
            return false;
        }
        // A node naming itself, or an ancestor, as parent is shown but not descended into.
        if (path.contains(child->getStdId()))
            continue;
        if (int(stack.size()) >= MaxTreeDepth) {
            qWarning("YVQDtoModel: the tree reply nests deeper than %d levels; no tree built", MaxTreeDepth);
            return false;
        }
        enter(item, child->getStdId());
    }
    return true;
}

void YVQDtoModel::changeCheckStateByParent(QStandardItem *item)
{
    if (!item)
        return;
    const Qt::CheckState state = item->checkState();
    if (state == Qt::PartiallyChecked)
        return;
    for (int r = 0; r < item->rowCount(); ++r) {
        QStandardItem *child = item->child(r, 0);
        if (!child)
            continue;
        child->setCheckState(state);
        if (child->hasChildren())
            changeCheckStateByParent(child);
    }
}

void YVQDtoModel::changeCheckStateByChild(QStandardItem *item)
{
    if (!item || item->checkState() != Qt::Checked)
        return;
    for (QStandardItem *parent = item->parent(); parent; parent = parent->parent())
        parent->setCheckState(Qt::Checked);
}

// The column of the check boxes that carry the keys, or -1.
static int keyColumnOf(const YVQDtoObject *prototype)
{
    if (!prototype)
        return -1;
    const QString checkable = prototype->getCheckablePropertyName();
    if (checkable.isEmpty())
        return -1;
    return int(prototype->getShowProperties().indexOf(checkable));
}

bool YVQDtoModel::selectItemsByKeyList(const QStringList &keys)
{
    const int keyColumn = keyColumnOf(d->prototype);
    if (keyColumn < 0)
        return false;
    QStringList wanted = keys;
    for (int r = 0; r < rowCount(); ++r) {
        QStandardItem *item = this->item(r, keyColumn);
        if (!item)
            continue;
        item->setCheckState(wanted.contains(keyText(item->data(KeyRole))) ? Qt::Checked : Qt::Unchecked);
        if (item->hasChildren())
            selectChildItemsByKeyList(item, keyColumn, wanted);
    }
    return true;
}

bool YVQDtoModel::selectChildItemsByKeyList(QStandardItem *item, int keyColumn, QStringList &keys)
{
    for (int r = 0; r < item->rowCount(); ++r) {
        QStandardItem *child = item->child(r, keyColumn);
        if (!child)
            continue;
        child->setCheckState(keys.contains(keyText(child->data(KeyRole))) ? Qt::Checked : Qt::Unchecked);
        if (child->hasChildren())
            selectChildItemsByKeyList(child, keyColumn, keys);
    }
    return true;
}

QStringList YVQDtoModel::getSelectedKeyList()
{
    QStringList keys;
    const int keyColumn = keyColumnOf(d->prototype);
    if (keyColumn < 0)
        return keys;
    for (int r = 0; r < rowCount(); ++r) {
        QStandardItem *item = this->item(r, keyColumn);
        if (!item)
            continue;
        if (item->checkState() == Qt::Checked)
            keys.append(keyText(item->data(KeyRole)));
        getChildSelectedKeyList(item, keyColumn, &keys);
    }
    return keys;
}

void YVQDtoModel::getChildSelectedKeyList(QStandardItem *item, int keyColumn, QStringList *keys)
{
    for (int r = 0; r < item->rowCount(); ++r) {
        QStandardItem *child = item->child(r, keyColumn);
        if (!child)
            continue;
        if (child->checkState() == Qt::Checked)
            keys->append(keyText(child->data(KeyRole)));
        getChildSelectedKeyList(child, keyColumn, keys);
    }
}

QList<QMap<QString, QVariant>> YVQDtoModel::getSelectedList()
{
    QList<QMap<QString, QVariant>> selected;
    const int keyColumn = keyColumnOf(d->prototype);
    if (keyColumn < 0)
        return selected;
    const QStringList bound = d->prototype->getBindProperties();
    for (int r = 0; r < rowCount(); ++r) {
        QStandardItem *item = this->item(r, keyColumn);
        if (!item || item->checkState() != Qt::Checked)
            continue;
        const QVariant keyData = item->data(KeyRole);
        const QVariantMap values =
            keyData.metaType().id() == QMetaType::QVariantMap ? keyData.toMap() : QVariantMap();
        QMap<QString, QVariant> row;
        for (const QString &name : bound)
            row.insert(name, QVariant(values.value(name).toString()));
        selected.append(row);
    }
    return selected;
}

unsigned long YVQDtoModel::recordCount() const
{
    return d->recordCount;
}

void YVQDtoModel::setRecordCount(unsigned long count)
{
    d->recordCount = count;
}

QVariant *YVQDtoModel::getData()
{
    return &d->data;
}

QMap<int, QVariant> YVQDtoModel::itemData(const QModelIndex &index) const
{
    QMap<int, QVariant> roles = QStandardItemModel::itemData(index);
    if (const DtoCell *cell = DtoCell::of(itemFromIndex(index)))
        cell->addOwnRoles(roles, d->rowRoles.keys());
    return roles;
}

void YVQDtoModel::setRowRole(int role, RowRole value)
{
    if (value)
        d->rowRoles.insert(role, std::move(value));
    else
        d->rowRoles.remove(role);
    // Views paint what they show again; no cell is touched.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {role});
}

QVariant YVQDtoModel::rowRole(int role, const QVariant &key) const
{
    const auto found = d->rowRoles.constFind(role);
    return found == d->rowRoles.cend() ? QVariant() : (*found)(key);
}
