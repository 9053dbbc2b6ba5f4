#ifndef YVQREQUESTSPEC_H
#define YVQREQUESTSPEC_H

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class YVQDtoObject;

// The requests of a record family and where their parameter values come from (see YVQRecordFamily.h).

// One request: its name (also the mapping key unless mappedTo() names another), the module whose
// request mapping holds it (empty: the family's module) and the JSON key of the data its answer
// carries.
struct YVQRequestSpec
{
    YVQRequestSpec(const QString &id = QString(), const QString &listKey = QString())
        : id(id)
        , listKey(listKey)
    {}
    QString id;
    QString listKey;
    QString module;
    QString service;

    YVQRequestSpec &inModule(const QString &name)
    {
        module = name;
        return *this;
    }
    YVQRequestSpec &mappedTo(const QString &mappingKey)
    {
        service = mappingKey;
        return *this;
    }
    bool isEmpty() const { return id.isEmpty(); }
};

// Where a value comes from: a fixed text, the clock (YVQClock), the context a pane or dialog was
// given (a QMap of names to texts, such as the ship or the tree node it works under), the dialog's
// key, a property of the record the dialog loaded, the ship of the owner window, or a value of the
// workbench's session (the logged-in employee's name). What a list hands the dialog it opens
// (YVQRecordFamily::dialogContext) also reads the list: one of its values (a parameter or context
// value from upstream) or a property of the row chosen in it (empty when adding), or of its first
// row (the newest, in a list that comes newest first).
struct YVQValueSpec
{
    enum Source {
        None,
        Text,           // the text itself
        Today,          // "yyyy-MM-dd", moved by the days in text (none: today)
        DocumentNumber, // the prefix, the context values named in parts, the time "yyyyMMddhhmmss"
        Context,        // the context value of that name
        Key,            // the dialog's key
        Record,         // the record's value of the property named by text (as loaded or saved)
        OwnerShip,      // the ship of the owner window when it has one, else the workbench's
        Session,        // the workbench's session value of that name ("EMPLOYEE_NAME")
        ListValue,      // dialogContext only: the opening list's value of that name
        Row,            // dialogContext only: the chosen row's property of that name (not when adding)
        FirstRow        // dialogContext only: the list's first row's property, whatever row is chosen
    };
    Source source = None;
    QString text;
    QStringList parts;

    static YVQValueSpec fixed(const QString &value) { return {Text, value, {}}; }
    // Today, or the day so many days from it.
    static YVQValueSpec today(int days = 0) { return {Today, days ? QString::number(days) : QString(), {}}; }
    static YVQValueSpec documentNumber(const QString &prefix, const QStringList &contextParts = {})
    {
        return {DocumentNumber, prefix, contextParts};
    }
    static YVQValueSpec context(const QString &name) { return {Context, name, {}}; }
    static YVQValueSpec key() { return {Key, QString(), {}}; }
    static YVQValueSpec record(const QString &property) { return {Record, property, {}}; }
    static YVQValueSpec ownerShip() { return {OwnerShip, QString(), {}}; }
    static YVQValueSpec session(const QString &name) { return {Session, name, {}}; }
    static YVQValueSpec listValue(const QString &name) { return {ListValue, name, {}}; }
    static YVQValueSpec row(const QString &property) { return {Row, property, {}}; }
    static YVQValueSpec firstRow(const QString &property) { return {FirstRow, property, {}}; }
    bool isNull() const { return source == None; }
};

// Parameters of a request (name to where its value comes from).
using YVQParamSpecs = QMap<QString, YVQValueSpec>;

// The choices of a combo input, read from a request before the dialog loads its record: the
// records of the answer (those whose filter property holds the filter value, when one is named),
// told apart by the key property and shown by the name property. Inputs that name the same
// request share one answer. The choice is then the preselected value, if any.
//
// A stored value is never lost (keepingStored()): a loaded record whose value is not among the
// choices offers it too, as the answer's record of that key (one the filter or withholding()
// left out) or, unknown to the answer, shown by its key. withholding() leaves choices out that
// only a record which already holds one is offered. madeIn(): where the choices are made (a source
// text naming the window), which the dialog says while the answer offers none.
struct YVQLookupSpec
{
    YVQLookupSpec(const YVQRequestSpec &request = YVQRequestSpec())
        : request(request)
    {}
    YVQRequestSpec request;
    YVQParamSpecs params;
    std::function<YVQDtoObject *()> record;
    QString keyProperty;
    QString nameProperty;
    QString filterProperty;
    QString filterValue;
    QString preselect;
    QStringList withheld;
    bool keepsStored = false;
    QString whereMade;
    bool oneKind = false;

    template<class Record> YVQLookupSpec &of(const QString &key, const QString &name)
    {
        record = [] {
            return new Record;
        };
        keyProperty = key;
        nameProperty = name;
        return *this;
    }
    YVQLookupSpec &with(const QString &param, const YVQValueSpec &value)
    {
        params.insert(param, value);
        return *this;
    }
    YVQLookupSpec &onlyWhere(const QString &property, const QString &value)
    {
        filterProperty = property;
        filterValue = value;
        return *this;
    }
    YVQLookupSpec &choosing(const QString &value)
    {
        preselect = value;
        return *this;
    }
    // Units of one kind: the choices are units (with their standard and exchange), of which only
    // those of the chosen unit's kind are offered (YVQUnitChoices), so that a quantity of a part is
    // given in a unit its own converts to.
    YVQLookupSpec &ofOneKind()
    {
        oneKind = true;
        return *this;
    }
    YVQLookupSpec &keepingStored()
    {
        keepsStored = true;
        return *this;
    }
    YVQLookupSpec &withholding(const QStringList &keys)
    {
        withheld = keys;
        keepsStored = true;
        return *this;
    }
    YVQLookupSpec &madeIn(const QString &text)
    {
        whereMade = text;
        return *this;
    }
    bool isEmpty() const { return request.isEmpty(); }
};

// A record the dialog reads besides its own, sent with the declared lookups (in every mode, or
// only when adding) and waited for like them: the first record of the answer fills inputs
// (`filling`) and values of the dialog's context (`giving`), which defaults, parameters and the
// dialog's own code read (YVQRecordDialog::formRead tells when). A failed answer shows the return
// record and closes the dialog; a read `needing` a property warns with its message and closes the
// dialog when the answer's record lacks it or a parameter of the read has no value (nothing is
// sent then).
struct YVQFormRead
{
    YVQFormRead(const YVQRequestSpec &request = YVQRequestSpec())
        : request(request)
    {}
    YVQRequestSpec request;
    YVQParamSpecs params;
    bool addingOnly = false;
    // Answered property -> input, and answered property -> context value.
    QMap<QString, QString> inputs;
    QMap<QString, QString> values;
    QString needed;
    QString missing; // a source text, translated like the dialog's texts

    YVQFormRead &with(const QString &param, const YVQValueSpec &value)
    {
        params.insert(param, value);
        return *this;
    }
    YVQFormRead &onlyWhenAdding()
    {
        addingOnly = true;
        return *this;
    }
    YVQFormRead &filling(const QString &answered, const QString &inputProperty)
    {
        inputs.insert(answered, inputProperty);
        return *this;
    }
    YVQFormRead &giving(const QString &answered, const QString &contextName)
    {
        values.insert(answered, contextName);
        return *this;
    }
    YVQFormRead &needing(const QString &answered, const QString &message)
    {
        needed = answered;
        missing = message;
        return *this;
    }
};

#endif
