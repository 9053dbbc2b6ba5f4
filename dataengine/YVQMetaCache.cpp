/*
 * Builds tables of a class's properties once per meta-object and keeps them until the program
 * ends. of() looks a class up under a mutex, builds its entry on first use, and replaces the
 * entry's names by strings from a shared pool. knownName() hands out those same strings, so equal
 * names can be matched by address. Entries sit behind unique pointers and are not changed once
 * of() has returned them, so the references stay good after the lock is released.
 */
#include "YVQMetaCache_p.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <memory>
#include <unordered_map>

YVQMetaCache::Kind YVQMetaCache::kindOf(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::QVariant:
        return AnyVariant;
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
    case QMetaType::QByteArrayList:
        return List;
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        return Map;
    default:
        return Plain;
    }
}

YVQMetaCache::YVQMetaCache(const QMetaObject *metaObject)
{
    count = metaObject->propertyCount();
    properties.reserve(count);
    names.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QMetaProperty property = metaObject->property(i);
        const QString name = QString::fromLatin1(property.name());
        properties.append(property);
        names.append(name);
        if (!firstIndex.contains(name))
            firstIndex.insert(name, i);
        if (property.isReadable() && !firstReadable.contains(name))
            firstReadable.insert(name, i);
    }
    // A name writes to the property the meta-object itself finds for it.
    for (auto it = firstIndex.cbegin(); it != firstIndex.cend(); ++it) {
        // For a name declared again in a derived class, indexOfProperty() finds the derived one
        // first, so this index can be higher than the one in firstIndex.
        const int index = metaObject->indexOfProperty(it.key().toLatin1().constData());
        if (index < 0)
            continue;
        const QMetaProperty property = metaObject->property(index);
        if (!property.isWritable())
            continue;
        const QMetaType type = property.metaType();
        const bool direct = type.id() < QMetaType::User && !property.isEnumType() && !property.isFlagType();
        writable.append({it.key(), property, type, kindOf(type), direct, index});
    }
    // The order must be that of a QVariantMap's keys, since qvariant2qobject() walks both in step.
    std::sort(writable.begin(), writable.end(),
              [](const Writable &a, const Writable &b) { return a.name < b.name; });
}

namespace {

// Guards both the cache in of() and the name pool. It is not recursive, so neither function may
// call the other while holding it.
QMutex &cacheMutex()
{
    static QMutex mutex;
    return mutex;
}

// Every property name of the classes seen so far, one shared string per name.
struct NamePool
{
    QHash<QByteArray, QString> names;
};

NamePool &namePool()
{
    static NamePool pool;
    return pool;
}

} // namespace

const YVQMetaCache &YVQMetaCache::of(const QMetaObject *metaObject)
{
    static std::unordered_map<const QMetaObject *, std::unique_ptr<YVQMetaCache>> cache;
    QMutexLocker locker(&cacheMutex());
    auto it = cache.find(metaObject);
    if (it == cache.end()) {
        // The constructor is private, so std::make_unique could not call it.
        it = cache.emplace(metaObject, std::unique_ptr<YVQMetaCache>(new YVQMetaCache(metaObject))).first;
        YVQMetaCache &entry = *it->second;
        // Names shared with the pool, so that a reader's keys and these are the same strings.
        QHash<QByteArray, QString> &pool = namePool().names;
        auto share = [&pool](QString &name) {
            const QByteArray latin1 = name.toLatin1();
            auto known = pool.constFind(latin1);
            if (known == pool.constEnd())
                known = pool.insert(latin1, name);
            name = known.value();
        };
        for (QString &name : entry.names)
            share(name);
        for (Writable &writable : entry.writable)
            share(writable.name);
    }
    return *it->second;
}

QString YVQMetaCache::knownName(QByteArrayView latin1)
{
    QMutexLocker locker(&cacheMutex());
    const QHash<QByteArray, QString> &pool = namePool().names;
    // The key borrows the caller's bytes for this lookup only; nothing keeps it.
    const auto it = pool.constFind(QByteArray::fromRawData(latin1.data(), latin1.size()));
    return it == pool.constEnd() ? QString() : it.value();
}
