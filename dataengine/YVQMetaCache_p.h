#ifndef YVQMETACACHE_P_H
#define YVQMETACACHE_P_H

#include <QByteArrayView>
#include <QHash>
#include <QMetaObject>
#include <QMetaProperty>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVector>

// What the record code needs to know about one class's properties, worked out once per class so
// that filling thousands of records never searches a meta-object again.
class YVQMetaCache
{
public:
    enum Kind { Plain, AnyVariant, List, Map };

    struct Writable
    {
        QString name;
        QMetaProperty property;
        QMetaType type;
        Kind kind;
        // Plain built-in types (no enumerations) are written through the meta-call itself,
        // the value already converted: no second conversion check, no second copy.
        bool direct;
        int index; // absolute property index, for the meta-call
    };

    static const YVQMetaCache &of(const QMetaObject *metaObject);
    // The kind of a property's type (what it may be written with) or of a value's (whether it is a
    // list or a map).
    static Kind kindOf(QMetaType type);
    static bool isList(const QVariant &value) { return kindOf(value.metaType()) == List; }
    // The property name with these Latin-1 bytes from any class seen so far, or a null string.
    // Readers that take their keys from here let a fill match keys to properties by identity.
    static QString knownName(QByteArrayView latin1);

    int count = 0;
    QVector<QMetaProperty> properties; // by property index, objectName at 0
    QVector<QString> names;            // by property index
    QHash<QString, int> firstIndex;    // first index with a name
    QHash<QString, int> firstReadable; // first readable index with a name
    QVector<Writable> writable;        // the property a name writes to, sorted by name

private:
    explicit YVQMetaCache(const QMetaObject *metaObject);
};

#endif
