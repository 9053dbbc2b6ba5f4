/*
 * Collects registration functions in one process-wide list and runs them to fill a registry,
 * wrapping each operation so that its answer is paged after it has run.
 */
#include "StandinOperations.h"

#include "StandinAuth.h"
#include "StandinListing.h"

namespace {
// Filled while the library loads, before any stand-in is made.
QList<StandinOperations::Registration> &registrations()
{
    // Made on first use, so registrations from other files' static initialisers find it ready
    // whatever order those run in.
    static QList<StandinOperations::Registration> list;
    return list;
}
// The operation, its answer paged as its request asks.
StandinOperation pagedAsAsked(StandinOperation operation)
{
    return [operation = std::move(operation)](StandinContext &ctx) {
        return StandinListing::pagedAsAsked(ctx, operation(ctx));
    };
}
} // namespace

void StandinOperations::add(const QString &name, StandinOperation operation)
{
    m_operations.insert(name, pagedAsAsked(std::move(operation)));
    // A name registered earlier as a reader would otherwise still count as one.
    m_readers.remove(name);
}

void StandinOperations::addReader(const QString &name, StandinOperation operation)
{
    m_operations.insert(name, pagedAsAsked(std::move(operation)));
    m_readers.insert(name);
}

bool StandinOperations::addRegistration(Registration registration)
{
    registrations().append(registration);
    return true;
}

void StandinOperations::registerBuiltins(StandinOperations &operations)
{
    StandinAuth::registerOperations(operations);
    // These run second, so a name they share with StandinAuth's becomes theirs.
    for (Registration registration : registrations())
        registration(operations);
}
