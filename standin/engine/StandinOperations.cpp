#include "StandinOperations.h"

#include "StandinAuth.h"
#include "StandinAuthGrantOperations.h"
#include "StandinAuthResourceOperations.h"
#include "StandinAuthUserOperations.h"
#include "StandinCrtOperations.h"
#include "StandinVygMonitor.h"
#include "StandinVygOperations.h"
#include "StandinEquCounterOperations.h"
#include "StandinEquOperations.h"
#include "StandinEquRecordOperations.h"
#include "StandinMtrApplyOperations.h"
#include "StandinMtrSdsOperations.h"
#include "StandinPrtOperations.h"
#include "StandinPrtSdsOperations.h"
#include "StandinPsnOperations.h"
#include "StandinPsnApplyOperations.h"
#include "StandinFinBudgetOperations.h"
#include "StandinFinOperations.h"
#include "StandinFinSettleOperations.h"
#include "StandinRepOperations.h"
#include "StandinRptOperations.h"
#include "StandinSyncOperations.h"
#include "StandinSysOperations.h"
#include "StandinTreeOperations.h"
#include "StandinWosOperations.h"
#include "StandinWhsOperations.h"

void StandinOperations::registerBuiltins(StandinOperations &operations)
{
    StandinAuth::registerOperations(operations);
    StandinAuthUserOperations::registerOperations(operations);
    StandinAuthGrantOperations::registerOperations(operations);
    StandinAuthResourceOperations::registerOperations(operations);
    StandinSysOperations::registerOperations(operations);
    StandinEquOperations::registerOperations(operations);
    StandinEquRecordOperations::registerOperations(operations);
    StandinPrtOperations::registerOperations(operations);
    StandinPrtSdsOperations::registerOperations(operations);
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
