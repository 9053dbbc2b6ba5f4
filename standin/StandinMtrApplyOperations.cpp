/*
 * Describes the material kind of apply sheet to the shared StandinApplySheets code. It fills one
 * Kind with the module's table names, prefixes, rights and messages, then passes it on together
 * with the registry; the operations themselves are not written here.
 */
#include "StandinMtrApplyOperations.h"

#include "StandinApplySheets.h"

void StandinMtrApplyOperations::registerOperations(StandinOperations &operations)
{
    StandinApplySheets::Kind materials;
    materials.module = QStringLiteral("mtr");
    materials.errorPrefix = QStringLiteral("tiv-mtr-");
    materials.sheets = QStringLiteral("mtr_apply_sheet");
    materials.lines = QStringLiteral("mtr_apply_detail");
    materials.history = QStringLiteral("mtr_apply_hist");
    materials.codePrefix = QStringLiteral("M-APS-");
    materials.applyLinesRight = QStringLiteral("MTR_APPLY_DETAILLIST_");
    materials.approveLinesRight = QStringLiteral("MTR_APPROVE_DETAILLIST_");
    materials.itemColumn = QStringLiteral("materialInfoNo");
    materials.itemTable = QStringLiteral("mtr_material_info");
    materials.itemRefusal = QStringLiteral("material");
    materials.itemMessage = QStringLiteral("Please select a material.");
    // The first entry repeats itemColumn, so the two have to change together. The other names are
    // the same as for parts, which is why a material's quantity also sits in asdPrtQty.
    materials.lineFields = {QStringLiteral("materialInfoNo"), QStringLiteral("asdPrtQty"),
                            QStringLiteral("asdQtyUnit"), QStringLiteral("asdRequest"),
                            QStringLiteral("memo")};
    materials.quantityMessage = QStringLiteral("The quantity of mtr can not <=0.");
    materials.noLinesMessage = QStringLiteral("This piece of mtr apply has no detail list.can not submit");
    // Comes last, since the Kind must be complete when it is passed on.
    StandinApplySheets::registerOperations(operations, materials);
}
