#ifndef YVQDTOOBJECT_H
#define YVQDTOOBJECT_H

#include "yvqdataengine_global.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

// Base of every record class. A record's Q_PROPERTYs are the fields of one server entity, named
// exactly like the members of that entity in the server's JSON replies. The base fills records
// from decoded reply data, reads properties by index or by name, and carries the view settings
// (key, checkable, shown and bound properties, column titles) that the record model reads from a
// prototype record.
class YVQDATAENGINE_EXPORT YVQDtoObject : public QObject
{
    Q_OBJECT
public:
    explicit YVQDtoObject(QObject *parent = nullptr);
    ~YVQDtoObject() override;

    // A new, empty record of the same class, with no parent; the caller owns it.
    virtual YVQDtoObject *getInstance() = 0;

    // Fills the properties from a map; false for a null or invalid variant.
    bool parse(const QVariant &data);
    // Fills the properties from the element at index of a list; false when data is no list or the
    // index is out of range.
    bool parse(const QVariant &data, int index);
    // Empties list (without deleting what it held), then appends one new record of this class per
    // element of data (or one for a single map). The new records belong to the caller.
    bool parseList(const QVariant &data, QList<YVQDtoObject *> *list);

    // Copies the five view settings (not the field values) from source to target.
    static void copyData(YVQDtoObject *target, YVQDtoObject *source);

    // The text of a value as a pane shows it: a number to 15 significant digits without trailing
    // zeros (300000, 12500, 0.5), never in the shortest form ("3e+05"); other values as text.
    static QString shownText(const QVariant &value);
    // The text of a value as a request sends it: a number in full precision and never in exponent
    // form (300000, 0.30000000000000004); other values as text.
    static QString sentText(const QVariant &value);

    // Property names to their values as sent (sentText).
    QMap<QString, QString> toMap() const;
    QMap<QString, QString> toMap(const QStringList &excluded) const;

    int getPropertyCount() const;
    QString getPropertyName(int index) const;
    int getPropertyIndex(const QString &name) const;
    QString getPropertyValue(int index) const;
    QVariant getPropertyValue(const QString &name) const;

    void setKeyProperty(const QString &name);
    QString getKeyProperty() const;
    void setCheckableProperty(const QString &name);
    QString getCheckablePropertyName() const;
    void setShowProperties(const QStringList &names);
    QStringList getShowProperties() const;
    void setBindProperties(const QStringList &names);
    QStringList getBindProperties() const;
    void setPropertyAlias(const QMap<QString, QString> &aliases);
    QMap<QString, QString> getPropertyAlias() const;

    // Values of the given names, or of the bound properties when names is empty.
    QMap<QString, QVariant> getBindValues(const QStringList &names = QStringList()) const;

private:
    QString m_keyProperty;
    QString m_checkableProperty;
    QStringList m_showProperties;
    QMap<QString, QString> m_propertyAlias;
    QStringList m_bindProperties;
};

#endif
