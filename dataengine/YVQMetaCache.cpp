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
        const int index = metaObject->indexOfProperty(it.key().toLatin1().constData());
        if (index < 0)
            continue;
        const QMetaProperty property = metaObject->property(index);
        if (!property.isWritable())
            continue;
        writable.append({it.key(), property, property.metaType(), kindOf(property.metaType())});
    }
    std::sort(writable.begin(), writable.end(),
              [](const Writable &a, const Writable &b) { return a.name < b.name; });
}

const YVQMetaCache &YVQMetaCache::of(const QMetaObject *metaObject)
{
    static QMutex mutex;
    static std::unordered_map<const QMetaObject *, std::unique_ptr<YVQMetaCache>> cache;
    QMutexLocker locker(&mutex);
    auto it = cache.find(metaObject);
    if (it == cache.end())
        it = cache.emplace(metaObject, std::unique_ptr<YVQMetaCache>(new YVQMetaCache(metaObject))).first;
    return *it->second;
}
