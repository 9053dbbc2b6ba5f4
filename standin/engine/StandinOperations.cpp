#include "StandinOperations.h"

#include "StandinAuth.h"

namespace {
// Filled while the library loads, before any stand-in is made.
QList<StandinOperations::Registration> &registrations()
{
    static QList<StandinOperations::Registration> list;
    return list;
}
} // namespace

bool StandinOperations::addRegistration(Registration registration)
{
    registrations().append(registration);
    return true;
}

void StandinOperations::registerBuiltins(StandinOperations &operations)
{
    StandinAuth::registerOperations(operations);
    for (Registration registration : registrations())
        registration(operations);
}
