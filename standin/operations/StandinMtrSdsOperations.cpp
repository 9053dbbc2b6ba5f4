/*
 * Describes the material send sheets to StandinSendSheets, which holds the logic, by filling its
 * Kind and registering it once.
 */
#include "StandinMtrSdsOperations.h"

#include "StandinSendSheets.h"

void StandinMtrSdsOperations::registerOperations(StandinOperations &operations)
{
    StandinSendSheets::Kind materials;
    materials.module = QStringLiteral("mtr");
    materials.errorPrefix = QStringLiteral("tiv-mtr-");
    materials.window = QStringLiteral("MTR_SENDSHEET");
    materials.sheets = QStringLiteral("mtr_send_sheet");
    materials.lines = QStringLiteral("mtr_send_detail");
    // These two must name the same tables that StandinMtrApplyOperations gives as its sheets and
    // lines, since send sheets refer to the application sheets kept there.
    materials.applySheets = QStringLiteral("mtr_apply_sheet");
    materials.applyLines = QStringLiteral("mtr_apply_detail");
    materials.itemColumn = QStringLiteral("materialInfoNo");
    materials.itemName = QStringLiteral("materialInfoName");
    materials.itemRefusal = QStringLiteral("material");
    materials.itemMessage = QStringLiteral("Please select a material");
    materials.countMessage = QStringLiteral("mrt count can not be zero");
    StandinSendSheets::registerOperations(operations, materials);
}
