#ifndef YVTIVRECORDCATALOG_H
#define YVTIVRECORDCATALOG_H

#include "yvtivdto_global.h"

#include <QMap>
#include <QString>
#include <QStringList>

class YVQDtoObject;

// Every record class of the library by name: a fresh record of it, the reply list key that
// carries it, and its default view settings (key, checkable, shown and bound properties, column
// titles) for a list prototype. Classes whose panes need other settings set them themselves.
class YVTIVDTO_EXPORT YVTivRecordCatalog
{
public:
    // Names of every record class, sorted.
    static QStringList classNames();
    static bool contains(const QString &className);

    // A new, empty record of the class with no parent (the caller owns it); null for an unknown
    // class.
    static YVQDtoObject *create(const QString &className);

    // Reply list key that carries the class's records; empty when no reply list is tied to it.
    static QString listKey(const QString &className);
    static QString keyProperty(const QString &className);
    static QString checkableProperty(const QString &className);
    static QStringList showProperties(const QString &className);
    static QStringList bindProperties(const QString &className);
    // Column titles by property name.
    static QMap<QString, QString> propertyAliases(const QString &className);

    // Gives a fresh prototype the default view settings of its class (a class without a key or
    // checkable property leaves those settings as the record has them); false, and nothing
    // changed, for a record of a class that the catalog does not hold.
    static bool applyView(YVQDtoObject *record);
};

#endif
