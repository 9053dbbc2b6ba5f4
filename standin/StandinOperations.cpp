#include "StandinOperations.h"

#include "StandinAuth.h"
#include "StandinEquOperations.h"
#include "StandinSysOperations.h"

void StandinOperations::registerBuiltins(StandinOperations &operations)
{
    StandinAuth::registerOperations(operations);
    StandinSysOperations::registerOperations(operations);
    StandinEquOperations::registerOperations(operations);
}
