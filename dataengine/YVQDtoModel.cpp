#include "YVQDtoModel.h"

#include "YVQDtoHirarchy.h"
#include "YVQDtoObject.h"
#include "YVQMetaCache_p.h"

#include <QSet>
#include <QSignalBlocker>

#include <memory>

namespace {

// The text a key role value reads as: a bound-value map reads as empty text.
QString keyText(const QVariant &value)
{
    const int id = value.metaType().id();
    if (id == QMetaType::QVariantMap || id == QMetaType::QVariantHash)
        return QString();
    return value.toString();
}

} // namespace

class YVQDtoModel::Private
{
public:
    YVQDtoObject *prototype = nullptr;
    unsigned long recordCount = 0;
    QVariant data;

    // Per fill: how to read each column, the key and the bound values from a record.
    struct Column
    {
        QString name;
        QMetaProperty property; // invalid when the name is no readable property
    };
    QVector<Column> columns;
    int checkColumn = -1;
    QMetaProperty keyProperty;
    QVector<Column> bound;

    // Cells are cloned from these, which costs one allocation less per role than building each
    // cell role by role.
    QStandardItem cellTemplate;
    QStandardItem checkTemplate;

    // Nodes on the path from the root while a tree is built.
    QSet<qint64> path;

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
    bool prepareColumns()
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
        for (QStandardItem *cell : {&cellTemplate, &checkTemplate}) {
            cell->setData(QString(), Qt::DisplayRole);
            cell->setData(0, ValueRole);
            cell->setData(0, KeyRole);
            cell->setEditable(false);
        }
        checkTemplate.setCheckable(true);
        checkTemplate.setCheckState(Qt::Unchecked);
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
        const QVariant key = read(keyProperty, record).toString();
        const QMap<QString, QVariant> values = boundValues(record);
        const QVariant keyData = values.isEmpty() ? key : QVariant(values);
        QList<QStandardItem *> row;
        row.reserve(columns.size());
        for (int c = 0; c < columns.size(); ++c) {
            const QVariant value = read(columns.at(c).property, record);
            QStandardItem *item = (c == checkColumn ? checkTemplate : cellTemplate).clone();
            item->setData(value.toString(), Qt::DisplayRole);
            item->setData(value, ValueRole);
            item->setData(keyData, KeyRole);
            row.append(item);
        }
        return row;
    }
};

YVQDtoModel::YVQDtoModel(QObject *parent)
    : QStandardItemModel(parent)
    , d(new Private)
{}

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
    if (!data) {
        d->data = QVariant();
        return false;
    }
    d->data = *data;
    if (!d->prototype)
        return false;
    if (!d->prepareColumns() && mode != RowsByProperty)
        return false;

    const YVQMetaCache &cache = YVQMetaCache::of(d->prototype->metaObject());
    const QMetaProperty filterProperty = Private::readable(cache, propertyName);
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
            return Private::read(filterProperty, record).toString().contains(text, Qt::CaseSensitive) ==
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
        setColumnCount(d->columns.size());
        // A single map (no list) is shown whatever the text filter says.
        auto place = [&](const QObject *record, bool single) {
            QList<QStandardItem *> row = d->makeRow(record);
            if (mode == AllRows || (single && mode == RowsContainingText) || accepted(record, row)) {
                for (int c = 0; c < row.size(); ++c)
                    setItem(rows, c, row.at(c));
                ++rows;
            } else {
                qDeleteAll(row);
            }
        };
        if (YVQMetaCache::isList(*data)) {
            const QVariantList list = data->toList();
            records = list.size();
            setRowCount(list.size());
            // Each element fills a fresh record, so no value carries over from the one before.
            std::unique_ptr<YVQDtoObject> record;
            for (const QVariant &element : list) {
                record.reset(d->prototype->getInstance());
                if (record->parse(element))
                    place(record.get(), false);
            }
        } else if (d->prototype->parse(*data)) {
            records = 1;
            setRowCount(1);
            place(d->prototype, true);
        }
        setRowCount(rows);
        for (int c = 0; c < d->columns.size(); ++c) {
            const QString alias = d->prototype->getPropertyAlias().value(d->columns.at(c).name);
            setHeaderData(c, Qt::Horizontal, alias.isEmpty() ? d->columns.at(c).name : alias);
        }
    }
    endResetModel();
    d->recordCount = records;
    return true;
}

bool YVQDtoModel::fillDataToList(QVariant *data)
{
    return fillRows(data, AllRows, QString(), QString(), true);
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
    d->prepareColumns();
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
        maps.append(d->boundValues(record.get()));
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

    beginResetModel();
    {
        const QSignalBlocker blocker(this);
        auto *rootItem = new QStandardItem(root->getStdName());
        if (checkable)
            rootItem->setCheckable(true);
        rootItem->setData(rootMap.isEmpty() ? QVariant(root->getStdId()) : QVariant(rootMap), KeyRole);
        rootItem->setEditable(false);
        setItem(0, 0, rootItem);
        addChildren(rootItem, root, nodes, maps, checkable);
    }
    endResetModel();
    qDeleteAll(nodes);
    return true;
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
    d->path.clear();
    addChildItems(parentItem, node, nodes, children, maps, checkable);
    return true;
}

void YVQDtoModel::addChildItems(QStandardItem *parentItem, YVQDtoHirarchy *node,
                                const QList<YVQDtoHirarchy *> &nodes, const QMultiHash<qint64, int> &children,
                                QList<QMap<QString, QVariant>> &maps, bool checkable)
{
    const qint64 stdNo = node->getStdId();
    d->path.insert(stdNo);
    // values() of a multi-hash gives the most recently inserted first: the indexes were inserted
    // from the last node to the first, so they come out in reply order.
    const QList<int> indexes = children.values(stdNo);
    for (int i : indexes) {
        YVQDtoHirarchy *child = nodes.at(i);
        const QMap<QString, QVariant> map = i < maps.size() ? maps.at(i) : QMap<QString, QVariant>();
        auto *item = new QStandardItem(child->getStdName());
        item->setEditable(false);
        if (checkable)
            item->setCheckable(true);
        item->setData(map.isEmpty() ? QVariant(child->getStdId()) : QVariant(map), KeyRole);
        parentItem->appendRow(item);
        // A node naming itself, or an ancestor, as parent is shown but not descended into.
        if (!d->path.contains(child->getStdId()))
            addChildItems(item, child, nodes, children, maps, checkable);
    }
    d->path.remove(stdNo);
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
