#ifndef STANDINOPERATIONS_H
#define STANDINOPERATIONS_H

#include "StandinContext.h"
#include "StandinTransitions.h"

#include <QList>
#include <QMap>
#include <QSet>

// What a "page" route answers: a whole HTTP answer (a page, a script, a file) instead of the
// JSON envelope.
using StandinPageOperation = std::function<StandinResponse(StandinContext &)>;
// What a workflow's "reader" is: the record the key names, as the client reads it.
using StandinRecordReader = std::function<QVariantMap(const StandinContext &, const QString &key)>;

// Operations with logic of their own, registered in C++ under the name that a module file's
// "custom" route gives in "operation" (and the checks its "transition" routes name). An
// operation changes data unless it is registered as one that only reads: only those may be
// reached with a window code, and they run on a store that refuses every write.
// A "page" route names a page operation: it only reads, runs on that store too, and answers a
// whole HTTP answer.
class StandinOperations
{
public:
    // A list an operation answers whole is cut to the page its request names, if any
    // (StandinListing::pagedAsAsked).
    void add(const QString &name, StandinOperation operation);
    void addReader(const QString &name, StandinOperation operation);
    const QSet<QString> &readers() const { return m_readers; }
    const StandinOperation *find(const QString &name) const
    {
        auto it = m_operations.constFind(name);
        return it == m_operations.constEnd() ? nullptr : &it.value();
    }
    QStringList names() const { return m_operations.keys(); }
    void addPage(const QString &name, StandinPageOperation operation)
    {
        m_pages.insert(name, std::move(operation));
    }
    const StandinPageOperation *findPage(const QString &name) const
    {
        auto it = m_pages.constFind(name);
        return it == m_pages.constEnd() ? nullptr : &it.value();
    }
    // A page operation that makes a document (a report's PDF file): it reads and copies what the
    // document shows, and leaves the making to `background` and `thenPage` (StandinContext), which
    // the server runs on threads of its own, a few at once; the page waits for a place among them
    // before the operation runs (or is refused when its user holds his share already).
    void addDocumentPage(const QString &name, StandinPageOperation operation)
    {
        addPage(name, std::move(operation));
        m_documentPages.insert(name);
    }
    bool makesDocument(const QString &name) const { return m_documentPages.contains(name); }

    // Checks with logic that a "transition" route names in "check".
    void addCheck(const QString &name, StandinTransitions::Check check)
    {
        m_checks.insert(name, std::move(check));
    }
    const StandinTransitions::Check *findCheck(const QString &name) const
    {
        auto it = m_checks.constFind(name);
        return it == m_checks.constEnd() ? nullptr : &it.value();
    }

    // Readers that a workflow names in "reader": the record its key parameter names, as the
    // client reads it (empty when there is none within the session's scope).
    void addRecordReader(const QString &name, StandinRecordReader reader)
    {
        m_recordReaders.insert(name, std::move(reader));
    }
    const StandinRecordReader *findRecordReader(const QString &name) const
    {
        auto it = m_recordReaders.constFind(name);
        return it == m_recordReaders.constEnd() ? nullptr : &it.value();
    }

    // A state derived from other rows that every answer of a table's rows carries (an employee's
    // status from his open assignment), set on each row before the route's lookups read it: the
    // one place the state is worked out, so that no stored copy can disagree.
    using Derivation = std::function<void(const StandinContext &, QVariantMap &row)>;
    void addDerivation(const QString &table, Derivation derivation)
    {
        m_derivations.insert(table, std::move(derivation));
    }
    const Derivation *findDerivation(const QString &table) const
    {
        auto it = m_derivations.constFind(table);
        return it == m_derivations.constEnd() ? nullptr : &it.value();
    }

    // Work on the store at every start, once it holds the demo rows and passwords (the resource
    // trees the module files declare); false with a reason stops the start.
    using Preparation = std::function<bool(StandinServices &, QString *reason)>;
    void addPreparation(Preparation preparation) { m_preparations.append(std::move(preparation)); }
    const QList<Preparation> &preparations() const { return m_preparations; }
    // Work on the store that depends on the server's date: done at every start and again each
    // time the date has changed (within a minute of midnight, or at once when a test sets the
    // clock); false says it failed.
    using Daily = std::function<bool(StandinServices &, const QDate &today)>;
    void addDaily(Daily daily) { m_dailies.append(std::move(daily)); }
    const QList<Daily> &dailies() const { return m_dailies; }

    // What fills a registry with the operations of the modules. The operations folder hands its
    // registration over when the library loads, so that the engine names none of them.
    using Registration = void (*)(StandinOperations &);
    static bool addRegistration(Registration registration);
    // Every operation the stand-in brings: the framework's own, then those handed over.
    static void registerBuiltins(StandinOperations &operations);

private:
    QMap<QString, StandinOperation> m_operations;
    QSet<QString> m_readers;
    QMap<QString, StandinTransitions::Check> m_checks;
    QMap<QString, StandinPageOperation> m_pages;
    QSet<QString> m_documentPages;
    QMap<QString, StandinRecordReader> m_recordReaders;
    QMap<QString, Derivation> m_derivations;
    QList<Preparation> m_preparations;
    QList<Daily> m_dailies;
};

#endif
