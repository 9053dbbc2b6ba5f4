#ifndef YVQREFUSAL_H
#define YVQREFUSAL_H

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// One refusal of a command: while a value of the chosen row (the record's status unless another
// property is named) is among `values` (While), or is none of them (Unless), the command sends
// nothing and warns with the message. A value of the list instead of the row (fromList: a list
// parameter or context value from upstream, such as the status of the record whose lines the list
// shows, or the ship a new record needs) is read the same way. An empty message warns with the
// kit's own text, which names the status.
struct YVQRefusal
{
    enum Rule { While, Unless };
    Rule rule = While;
    QString property; // empty: the status
    bool fromList = false;
    QStringList values;
    QString message;
    QString detail; // empty: the message

    bool refuses(const QString &value) const { return values.contains(value) == (rule == While); }
    // Whether it names what must be chosen first (YVQRefusing::needs): asked before the row.
    bool asksChoice() const { return fromList && rule == While && values == QStringList{QString()}; }
};

// The refusals of a command and their builders, shared by the list actions' locks (YVQLock) and
// the transitions of a workflow (YVQTransition).
template<class Self> struct YVQRefusing
{
    QList<YVQRefusal> refusals;

    // Refused while the status is one of these.
    Self &refusedIn(const QStringList &statuses, const QString &message, const QString &detail = QString())
    {
        return refuse({YVQRefusal::While, QString(), false, statuses, message, detail});
    }
    // Refused unless the status is one of these (a status nobody declared is refused too).
    Self &onlyWhile(const QStringList &statuses, const QString &message, const QString &detail = QString())
    {
        return refuse({YVQRefusal::Unless, QString(), false, statuses, message, detail});
    }
    // Refused while another property of the row holds one of the values.
    Self &refusedWhere(const QString &property, const QStringList &values, const QString &message,
                       const QString &detail = QString())
    {
        return refuse({YVQRefusal::While, property, false, values, message, detail});
    }
    // Refused while a value of the list (a parameter or context value) is empty: what the command
    // needs chosen first ("Please select a ship."). It is asked before the row a command needs:
    // without the ship there is no row to choose.
    Self &needs(const QString &listValue, const QString &message, const QString &detail = QString())
    {
        return refuse({YVQRefusal::While, listValue, true, {QString()}, message, detail});
    }
    Self &refuse(const YVQRefusal &refusal)
    {
        refusals.append(refusal);
        return static_cast<Self &>(*this);
    }
};

// The first of the refusals that ask for a choice the list lacks (null: none).
inline const YVQRefusal *yvqMissingChoice(const QList<YVQRefusal> &refusals,
                                          const std::function<QString(const QString &)> &listValue)
{
    for (const YVQRefusal &r : refusals) {
        if (r.asksChoice() && listValue && listValue(r.property).isEmpty())
            return &r;
    }
    return nullptr;
}

// The first of the refusals that the row and the list's values meet (null: none). status: the
// property (or, with statusFromList, the list value) the status is read from.
inline const YVQRefusal *yvqRefusalFor(const QList<YVQRefusal> &refusals, const QVariantMap &row,
                                       const std::function<QString(const QString &)> &listValue,
                                       const QString &status, bool statusFromList = false)
{
    for (const YVQRefusal &r : refusals) {
        const bool ofStatus = r.property.isEmpty();
        const QString property = ofStatus ? status : r.property;
        const bool fromList = ofStatus ? statusFromList : r.fromList;
        const QString value = fromList ? (listValue ? listValue(property) : QString())
                                       : row.value(property).toString();
        if (r.refuses(value))
            return &r;
    }
    return nullptr;
}

#endif
