#include "StandinOperations.h"

#include "StandinAuth.h"

void StandinOperations::registerBuiltins(StandinOperations &operations)
{
    StandinAuth::registerOperations(operations);
}
