// The registry of the operations the modules bring, handed to the engine when the stand-in library
// loads. A module that needs logic adds a file with its operations and one call here.
#include "StandinAuthApproverOperations.h"
#include "StandinAuthGrantOperations.h"
#include "StandinAuthResourceOperations.h"
#include "StandinAuthUserOperations.h"
#include "StandinCrtOperations.h"
#include "StandinEquCounterOperations.h"
#include "StandinEquOperations.h"
#include "StandinEquRecordOperations.h"
#include "StandinFinBudgetOperations.h"
#include "StandinFinOperations.h"
#include "StandinFinSettleOperations.h"
#include "StandinMtrApplyOperations.h"
#include "StandinMtrSdsOperations.h"
#include "StandinOperations.h"
#include "StandinPrtOperations.h"
#include "StandinPrtSdsOperations.h"
#include "StandinPsnApplyOperations.h"
#include "StandinPsnOperations.h"
#include "StandinRepOperations.h"
#include "StandinRptOperations.h"
#include "StandinSyncOperations.h"
#include "StandinSysOperations.h"
#include "StandinTreeOperations.h"
#include "StandinVygMonitor.h"
#include "StandinVygOperations.h"
#include "StandinWhsOperations.h"
#include "StandinWosOperations.h"

namespace {

// Every module registers into the one StandinOperations object passed in, and nothing is kept here
// between calls. The function has internal linkage, so the engine reaches it only through the
// pointer handed over below; a module left out of this list compiles without complaint, but its
// operations are not registered from here.
void registerModuleOperations(StandinOperations &operations)
{
    StandinAuthUserOperations::registerOperations(operations);
    StandinAuthGrantOperations::registerOperations(operations);
    StandinAuthResourceOperations::registerOperations(operations);
    StandinAuthApproverOperations::registerOperations(operations);
    StandinSysOperations::registerOperations(operations);
    StandinEquOperations::registerOperations(operations);
    StandinEquRecordOperations::registerOperations(operations);
    StandinPrtOperations::registerOperations(operations);
    StandinPrtSdsOperations::registerOperations(operations);
    // The material calls reuse the shared code of the part modules: StandinApplySheets and
    // StandinShipStock are each registered once by StandinPrtOperations and once here, told apart
    // by the module name and error prefix in the Kind they are given.
    StandinMtrApplyOperations::registerOperations(operations);
    StandinMtrSdsOperations::registerOperations(operations);
    StandinEquCounterOperations::registerOperations(operations);
    StandinTreeOperations::registerOperations(operations);
    StandinWosOperations::registerOperations(operations);
    StandinSyncOperations::registerOperations(operations);
    StandinRptOperations::registerOperations(operations);
    StandinPsnOperations::registerOperations(operations);
    StandinPsnApplyOperations::registerOperations(operations);
    StandinCrtOperations::registerOperations(operations);
    StandinFinOperations::registerOperations(operations);
    StandinFinBudgetOperations::registerOperations(operations);
    StandinFinSettleOperations::registerOperations(operations);
    StandinRepOperations::registerOperations(operations);
    StandinWhsOperations::registerOperations(operations);
    StandinVygOperations::registerOperations(operations);
    StandinVygMonitor::registerOperations(operations);
}

// A call at namespace scope needs a variable to initialise, which is the sole purpose of this one;
// nothing reads it, hence maybe_unused. It runs during static initialisation, whose order between
// source files is not fixed, so addRegistration must not rely on globals of other files being
// ready. Only the pointer is passed here. If this object sat in a static archive and nothing
// referred to it, the linker could drop it and the registration with it.
[[maybe_unused]] const bool moduleOperationsHandedOver =
    StandinOperations::addRegistration(&registerModuleOperations);

} // namespace
