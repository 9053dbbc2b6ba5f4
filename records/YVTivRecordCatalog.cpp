/*
 * Keeps one process-wide hash from class name to the record entry that describes the class, filled
 * by yvTivRegisterRecords and read by the catalog's methods. Lookups by name go through find,
 * whose null for an unknown class becomes a null, false or empty answer. applyView joins them,
 * taking the name from the record's own meta object. The hash holds pointers into the registered
 * arrays, so those must outlive it.
 */
#include "YVTivRecordCatalog.h"

#include "YVQDtoObject.h"
#include "YVTivRecordEntry.h"

#include <QHash>

namespace {

QHash<QString, const YVTivRecordEntry *> &registry()
{
    // Built on first use, so a registration run during static initialisation finds a constructed
    // hash whatever the order of the source files.
    static QHash<QString, const YVTivRecordEntry *> entries;
    return entries;
}

const YVTivRecordEntry *find(const QString &className)
{
    return registry().value(className, nullptr);
}

QStringList names(const char *const *list)
{
    QStringList result;
    // A null list counts as empty; otherwise only the closing null pointer ends the loop.
    for (; list && *list; ++list)
        result << QString::fromUtf8(*list);
    return result;
}

} // namespace

bool yvTivRegisterRecords(const YVTivRecordEntry *entries, int count)
{
    // A class name registered twice keeps the later entry, because insert replaces the value.
    for (int i = 0; i < count; ++i)
        registry().insert(QString::fromUtf8(entries[i].className), &entries[i]);
    return true;
}

QStringList YVTivRecordCatalog::classNames()
{
    QStringList result = registry().keys();
    result.sort();
    return result;
}

bool YVTivRecordCatalog::contains(const QString &className)
{
    return find(className) != nullptr;
}

YVQDtoObject *YVTivRecordCatalog::create(const QString &className)
{
    const YVTivRecordEntry *entry = find(className);
    return entry ? entry->create() : nullptr;
}

QString YVTivRecordCatalog::listKey(const QString &className)
{
    const YVTivRecordEntry *entry = find(className);
    // An entry whose listKey is null also gives an empty string, so callers cannot tell it from an
    // unknown class.
    return entry ? QString::fromUtf8(entry->listKey) : QString();
}

QString YVTivRecordCatalog::keyProperty(const QString &className)
{
    const YVTivRecordEntry *entry = find(className);
    return entry ? QString::fromUtf8(entry->keyProperty) : QString();
}

QString YVTivRecordCatalog::checkableProperty(const QString &className)
{
    const YVTivRecordEntry *entry = find(className);
    return entry ? QString::fromUtf8(entry->checkableProperty) : QString();
}

QStringList YVTivRecordCatalog::showProperties(const QString &className)
{
    const YVTivRecordEntry *entry = find(className);
    return entry ? names(entry->showProperties) : QStringList();
}

QStringList YVTivRecordCatalog::bindProperties(const QString &className)
{
    const YVTivRecordEntry *entry = find(className);
    return entry ? names(entry->bindProperties) : QStringList();
}

QMap<QString, QString> YVTivRecordCatalog::propertyAliases(const QString &className)
{
    QMap<QString, QString> result;
    const YVTivRecordEntry *entry = find(className);
    const QStringList pairs = entry ? names(entry->aliases) : QStringList();
    // The list {"a", "A", "b", "B"} gives a the title A and b the title B; a last name without a
    // title is left out.
    for (int i = 0; i + 1 < pairs.size(); i += 2)
        result.insert(pairs.at(i), pairs.at(i + 1));
    return result;
}

bool YVTivRecordCatalog::applyView(YVQDtoObject *record)
{
    if (!record)
        return false;
    const QString className = QString::fromUtf8(record->metaObject()->className());
    // Checked before the first setter, since an unknown class would otherwise overwrite the
    // record's settings with empty ones.
    if (!contains(className))
        return false;
    record->setKeyProperty(keyProperty(className));
    record->setCheckableProperty(checkableProperty(className));
    record->setShowProperties(showProperties(className));
    record->setBindProperties(bindProperties(className));
    record->setPropertyAlias(propertyAliases(className));
    return true;
}
