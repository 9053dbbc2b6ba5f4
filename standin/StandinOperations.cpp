/*
 * Passes one registry to each group in turn. Registration inserts by name, so a name used twice
 * keeps the later operation.
 */
#include "StandinOperations.h"

#include "StandinAuth.h"
#include "StandinEquOperations.h"
#include "StandinSysOperations.h"
#include "StandinWosOperations.h"

void StandinOperations::registerBuiltins(StandinOperations &operations)
{
    StandinAuth::registerOperations(operations);
    StandinSysOperations::registerOperations(operations);
    StandinEquOperations::registerOperations(operations);
    StandinWosOperations::registerOperations(operations);
}
