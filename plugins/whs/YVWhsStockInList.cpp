/*
 * Fixes the shared sheet list to the in() variant. The file-level join describes the list and its
 * workflow for that same variant, so the constructor and both lambdas must change together.
 */
#include "YVWhsStockInList.h"

#include "YVQRecordFamily.h"
#include "YVWhsSheetFamilies.h"
#include "YVWhsSheetVariant.h"

#include "YVQFamilyRegistry.h"

YVWhsStockInList::YVWhsStockInList(YVQAppWinBase *owner, QWidget *parent)
    : YVWhsStockSheetList(staticMetaObject, owner, parent, YVWhsSheetVariant::in())
{}

namespace {

const YVQWorkflowJoin<YVWhsStockInList>
    joinSheetsIn([] { return YVWhsSheetFamilies::sheets(YVWhsSheetVariant::in()); },
                 [] { return YVWhsSheetFamilies::workflow(YVWhsSheetVariant::in()); });

} // namespace
