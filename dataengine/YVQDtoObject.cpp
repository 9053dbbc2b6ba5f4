/*
 * Fills records from decoded reply data and reads them back by property index or name, using the
 * Qt meta-object so that a subclass needs to add little more than its properties and
 * getInstance(). Most lookups go through YVQMetaCache::of(metaObject()); as metaObject() is
 * virtual, they see the properties of the record's real class. Both parse() overloads and
 * parseList() end in YVQJson::qvariant2qobject, which writes the fields. The view settings are
 * separate state: their setters check names against the class, and copyData() carries them from
 * one record to another.
 */
#include "YVQDtoObject.h"

#include "YVQJson.h"
#include "YVQMetaCache_p.h"

#include <QLocale>

namespace {

// The names of the list that are properties of the class, in the given order, duplicates kept.
QStringList knownNames(const YVQMetaCache &cache, const QStringList &names)
{
    QStringList known;
    for (const QString &name : names) {
        if (cache.firstIndex.contains(name))
            known.append(name);
    }
    return known;
}

} // namespace

YVQDtoObject::YVQDtoObject(QObject *parent)
    : QObject(parent)
{}

YVQDtoObject::~YVQDtoObject() = default;

bool YVQDtoObject::parse(const QVariant &data)
{
    if (!data.isValid() || data.isNull())
        return false;
    // A variant that already holds a map is read in place, which spares a copy. Any other type
    // goes through toMap(), which gives an empty map when it cannot convert, and the result is
    // still true.
    if (data.metaType().id() == QMetaType::QVariantMap)
        YVQJson::qvariant2qobject(*static_cast<const QVariantMap *>(data.constData()), this);
    else
        YVQJson::qvariant2qobject(data.toMap(), this);
    return true;
}

bool YVQDtoObject::parse(const QVariant &data, int index)
{
    if (!YVQMetaCache::isList(data))
        return false;
    const QVariantList list = data.toList();
    if (index < 0 || index >= list.size())
        return false;
    // The element is turned into a map first, so a null element arrives as an empty map, passes
    // the null check and gives true. parseList() hands its elements over unconverted, and there a
    // null one gives false.
    return parse(QVariant(list.at(index).toMap()));
}

bool YVQDtoObject::parseList(const QVariant &data, QList<YVQDtoObject *> *list)
{
    if (!list)
        return false;
    list->clear();
    if (YVQMetaCache::isList(data)) {
        bool result = true;
        const QVariantList elements = data.toList();
        for (const QVariant &element : elements) {
            YVQDtoObject *record = getInstance();
            result = record->parse(element);
            // The record is appended even when its parse failed, so positions in list match those
            // in data.
            list->append(record);
        }
        return result;
    }
    YVQDtoObject *record = getInstance();
    const bool result = record->parse(data);
    list->append(record);
    return result;
}

void YVQDtoObject::copyData(YVQDtoObject *target, YVQDtoObject *source)
{
    if (!target || !source)
        return;
    // These assignments bypass the setters and their name checks: the names are taken as valid for
    // target's class too.
    target->m_keyProperty = source->m_keyProperty;
    target->m_propertyAlias = source->m_propertyAlias;
    target->m_checkableProperty = source->m_checkableProperty;
    target->m_showProperties = source->m_showProperties;
    target->m_bindProperties = source->m_bindProperties;
}

QMap<QString, QString> YVQDtoObject::toMap() const
{
    return toMap(QStringList());
}

QMap<QString, QString> YVQDtoObject::toMap(const QStringList &excluded) const
{
    const YVQMetaCache &cache = YVQMetaCache::of(metaObject());
    QMap<QString, QString> map;
    for (int i = 0; i < cache.count; ++i) {
        const QMetaProperty &property = cache.properties.at(i);
        // Properties without a getter are left out rather than sent as empty text.
        if (!property.isReadable() || excluded.contains(cache.names.at(i)))
            continue;
        map.insert(cache.names.at(i), sentText(property.read(this)));
    }
    return map;
}

int YVQDtoObject::getPropertyCount() const
{
    // Inherited properties count as well, QObject's objectName among them.
    return metaObject()->propertyCount();
}

QString YVQDtoObject::getPropertyName(int index) const
{
    const YVQMetaCache &cache = YVQMetaCache::of(metaObject());
    if (index < 0 || index >= cache.count)
        return QString();
    return cache.names.at(index);
}

int YVQDtoObject::getPropertyIndex(const QString &name) const
{
    // The property found here may have no getter; reading its index then gives an empty string.
    return YVQMetaCache::of(metaObject()).firstIndex.value(name, -1);
}

QString YVQDtoObject::getPropertyValue(int index) const
{
    const YVQMetaCache &cache = YVQMetaCache::of(metaObject());
    if (index < 0 || index >= cache.count || !cache.properties.at(index).isReadable())
        return QString();
    return sentText(cache.properties.at(index).read(this));
}

QString YVQDtoObject::shownText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
        // Fifteen digits hide binary rounding: 0.1 + 0.2 is shown as 0.3, where sentText() gives
        // 0.30000000000000004.
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::Float:
        return QString::number(value.toFloat(), 'g', 7);
    default:
        return value.toString();
    }
}

QString YVQDtoObject::sentText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QMetaType::Float:
        return QString::number(value.toFloat(), 'g', 9); // every digit a float holds
    default:
        return value.toString();
    }
}

QVariant YVQDtoObject::getPropertyValue(const QString &name) const
{
    const YVQMetaCache &cache = YVQMetaCache::of(metaObject());
    // Looks among readable properties only, unlike getPropertyIndex(). The invalid variant
    // returned for an unknown name can be told from a field that is merely empty.
    const int index = cache.firstReadable.value(name, -1);
    if (index < 0)
        return QVariant();
    return cache.properties.at(index).read(this);
}

void YVQDtoObject::setKeyProperty(const QString &name)
{
    // An unknown name is ignored and the earlier key stays in force.
    if (YVQMetaCache::of(metaObject()).firstIndex.contains(name))
        m_keyProperty = name;
}

QString YVQDtoObject::getKeyProperty() const
{
    return m_keyProperty;
}

void YVQDtoObject::setCheckableProperty(const QString &name)
{
    if (YVQMetaCache::of(metaObject()).firstIndex.contains(name))
        m_checkableProperty = name;
}

QString YVQDtoObject::getCheckablePropertyName() const
{
    return m_checkableProperty;
}

void YVQDtoObject::setShowProperties(const QStringList &names)
{
    // Replaces the whole list; unknown names are dropped, so a list of nothing but unknown names
    // leaves it empty.
    m_showProperties = knownNames(YVQMetaCache::of(metaObject()), names);
}

QStringList YVQDtoObject::getShowProperties() const
{
    return m_showProperties;
}

void YVQDtoObject::setBindProperties(const QStringList &names)
{
    m_bindProperties = knownNames(YVQMetaCache::of(metaObject()), names);
}

QStringList YVQDtoObject::getBindProperties() const
{
    return m_bindProperties;
}

void YVQDtoObject::setPropertyAlias(const QMap<QString, QString> &aliases)
{
    // The new aliases replace the old ones rather than being merged, and those for unknown or
    // unreadable properties are dropped.
    m_propertyAlias.clear();
    const YVQMetaCache &cache = YVQMetaCache::of(metaObject());
    for (auto it = aliases.cbegin(); it != aliases.cend(); ++it) {
        if (cache.firstReadable.contains(it.key()))
            m_propertyAlias.insert(it.key(), it.value());
    }
}

QMap<QString, QString> YVQDtoObject::getPropertyAlias() const
{
    return m_propertyAlias;
}

QMap<QString, QVariant> YVQDtoObject::getBindValues(const QStringList &names) const
{
    const QStringList &wanted = names.isEmpty() ? m_bindProperties : names;
    QMap<QString, QVariant> values;
    // Names passed in are not filtered: an unknown one still gets an entry, holding an invalid
    // variant.
    for (const QString &name : wanted)
        values.insert(name, getPropertyValue(name));
    return values;
}
