#ifndef STANDINOPERATIONS_H
#define STANDINOPERATIONS_H

#include "StandinContext.h"
#include "StandinTransitions.h"

#include <QMap>
#include <QSet>

// Operations with logic of their own, registered in C++ under the name that a module file's
// "custom" route gives in "operation" (and the checks its "transition" routes name). An
// operation changes data unless it is registered as one that only reads: only those may be
// reached with a window code, and they run on a store that refuses every write.
class StandinOperations
{
public:
    void add(const QString &name, StandinOperation operation)
    {
        m_operations.insert(name, std::move(operation));
        m_readers.remove(name);
    }
    void addReader(const QString &name, StandinOperation operation)
    {
        m_operations.insert(name, std::move(operation));
        m_readers.insert(name);
    }
    const QSet<QString> &readers() const { return m_readers; }
    const StandinOperation *find(const QString &name) const
    {
        auto it = m_operations.constFind(name);
        return it == m_operations.constEnd() ? nullptr : &it.value();
    }
    QStringList names() const { return m_operations.keys(); }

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

    // Every operation the stand-in brings: the framework's own, then those of the modules.
    // A module that needs logic adds a file with its operations and one call here.
    static void registerBuiltins(StandinOperations &operations);

private:
    QMap<QString, StandinOperation> m_operations;
    QSet<QString> m_readers;
    QMap<QString, StandinTransitions::Check> m_checks;
};

#endif
