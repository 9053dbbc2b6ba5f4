/*
 * Describes the part kind of apply sheet to the shared StandinApplySheets code, by filling one
 * Kind and passing it on with the registry. A change that concerns parts alone belongs in these
 * values.
 */
#include "StandinPrtOperations.h"

#include "StandinApplySheets.h"

void StandinPrtOperations::registerOperations(StandinOperations &operations)
{
    StandinApplySheets::Kind parts;
    parts.module = QStringLiteral("prt");
    parts.errorPrefix = QStringLiteral("tiv-prt-");
    parts.sheets = QStringLiteral("prt_apply_sheet");
    parts.lines = QStringLiteral("prt_apply_detail");
    parts.history = QStringLiteral("prt_apply_hist");
    parts.codePrefix = QStringLiteral("P-APS-");
    parts.applyLinesRight = QStringLiteral("PRT_APPLY_DETAILLIST_");
    parts.approveLinesRight = QStringLiteral("PRT_APPROVE_DETAILLIST_");
    parts.itemColumn = QStringLiteral("prtNo");
    parts.itemTable = QStringLiteral("prt_part_info");
    parts.itemRefusal = QStringLiteral("part");
    parts.itemMessage = QStringLiteral("Please select a part");
    // Starts with the same column as itemColumn; renaming one means renaming the other.
    parts.lineFields = {QStringLiteral("prtNo"), QStringLiteral("asdPrtQty"), QStringLiteral("asdQtyUnit"),
                        QStringLiteral("asdRequest"), QStringLiteral("memo")};
    // If the translation table knows this text, rewording it here alone, even in its spacing,
    // leaves Chinese clients with the English one.
    parts.quantityMessage = QStringLiteral("The quantity of  material can not <=0");
    parts.noLinesMessage = QStringLiteral("This application has no detail info,can not submit");
    StandinApplySheets::registerOperations(operations, parts);
}
