/*
 * Two concrete record types for the tests, with their properties bound to public fields through
 * MEMBER: a value set by property name lands in the field a test reads, and the reverse. From
 * either type, getInstance() makes another record of the same kind holding default values.
 */
#ifndef TESTRECORDS_H
#define TESTRECORDS_H

#include "YVQDtoObject.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QVariant>

// A record with one property of every kind the record classes use.
class ShipRecord : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString shipNo MEMBER shipNo)
    Q_PROPERTY(QString shipName MEMBER shipName)
    Q_PROPERTY(int crewCount MEMBER crewCount)
    Q_PROPERTY(qint64 imoNo MEMBER imoNo)
    Q_PROPERTY(double tonnage MEMBER tonnage)
    Q_PROPERTY(bool active MEMBER active)
    Q_PROPERTY(QDate built MEMBER built)
    Q_PROPERTY(QDateTime updated MEMBER updated)
    Q_PROPERTY(QStringList tags MEMBER tags)
    Q_PROPERTY(QVariantList items MEMBER items)
    Q_PROPERTY(QVariantMap extra MEMBER extra)
    Q_PROPERTY(QVariant anything MEMBER anything)
    Q_PROPERTY(QString readOnly READ readOnly)
public:
    explicit ShipRecord(QObject *parent = nullptr)
        : YVQDtoObject(parent)
    {}
    // The new record has no parent, so it belongs to the caller.
    YVQDtoObject *getInstance() override { return new ShipRecord; }
    // The property has neither MEMBER nor WRITE, so setProperty("readOnly", ...) is refused and
    // the value stays "fixed".
    QString readOnly() const { return QStringLiteral("fixed"); }

    QString shipNo;
    QString shipName;
    // Plain numbers need their initialisers: without them a new record would hold whatever was in
    // memory.
    int crewCount = 0;
    qint64 imoNo = 0;
    double tonnage = 0;
    bool active = false;
    QDate built;
    QDateTime updated;
    QStringList tags;
    QVariantList items;
    QVariantMap extra;
    QVariant anything;
};

// A record with two properties, as small as the record classes get.
class PortRecord : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString portNo MEMBER portNo)
    Q_PROPERTY(QString portName MEMBER portName)
public:
    explicit PortRecord(QObject *parent = nullptr)
        : YVQDtoObject(parent)
    {}
    YVQDtoObject *getInstance() override { return new PortRecord; }

    QString portNo;
    QString portName;
};

#endif
