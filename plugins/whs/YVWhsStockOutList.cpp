/*
 * Fixes the shared sheet list to the out() variant. The lambdas in the join are needed because
 * sheets() and workflow() take the variant as an argument, which must match the constructor's.
 */
#include "YVWhsStockOutList.h"

#include "YVQRecordFamily.h"
#include "YVWhsSheetFamilies.h"
#include "YVWhsSheetVariant.h"

#include "YVQFamilyRegistry.h"

YVWhsStockOutList::YVWhsStockOutList(YVQAppWinBase *owner, QWidget *parent)
    : YVWhsStockSheetList(staticMetaObject, owner, parent, YVWhsSheetVariant::out())
{}

namespace {

const YVQWorkflowJoin<YVWhsStockOutList>
    joinSheetsOut([] { return YVWhsSheetFamilies::sheets(YVWhsSheetVariant::out()); },
                  [] { return YVWhsSheetFamilies::workflow(YVWhsSheetVariant::out()); });

} // namespace
