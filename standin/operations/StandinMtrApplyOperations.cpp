/*
 * Describes the material module to two shared implementations and holds no logic of its own. One
 * Kind gives StandinApplySheets the tables, columns, rights and messages of the application
 * sheets; the other gives StandinShipStock those of the ship's stock settings. The second copies
 * several values from the first, so the first must be filled before it. StandinPrtOperations fills
 * the same members for parts, so a member added to either Kind needs a value in both files.
 */
#include "StandinMtrApplyOperations.h"

#include "StandinApplySheets.h"
#include "StandinShipStock.h"

void StandinMtrApplyOperations::registerOperations(StandinOperations &operations)
{
    StandinApplySheets::Kind materials;
    materials.module = QStringLiteral("mtr");
    materials.errorPrefix = QStringLiteral("tiv-mtr-");
    materials.sheets = QStringLiteral("mtr_apply_sheet");
    materials.lines = QStringLiteral("mtr_apply_detail");
    materials.codePrefix = QStringLiteral("M-APS-");
    materials.copyRight = QStringLiteral("MTR_APPLY_LIST_COPY");
    materials.drawUpRight = QStringLiteral("MTR_SHIPLIST_LIST_EDITAPPLYLIST");
    materials.itemColumn = QStringLiteral("materialInfoNo");
    materials.itemRefusal = QStringLiteral("material");
    materials.itemMessage = QStringLiteral("Please select a material.");
    // The item column appears here as well as in itemColumn, so a renamed column must change in
    // both places. The quantity column is asdPrtQty for materials too, the same name as in the
    // part lines.
    materials.lineFields = {QStringLiteral("materialInfoNo"), QStringLiteral("asdPrtQty"),
                            QStringLiteral("asdQtyUnit"), QStringLiteral("asdRequest"),
                            QStringLiteral("memo")};
    materials.quantityMessage = QStringLiteral("The quantity of mtr can not <=0.");
    materials.noLinesMessage = QStringLiteral("This piece of mtr apply has no detail list.can not submit");
    StandinApplySheets::registerOperations(operations, materials);

    StandinShipStock::Kind stock;
    stock.module = QStringLiteral("mtr");
    stock.errorPrefix = QStringLiteral("tiv-mtr-");
    stock.settings = QStringLiteral("mtr_ship_mtr_config");
    stock.settingKey = QStringLiteral("smcNo");
    stock.wanted = QStringLiteral("mtrWantedNum");
    stock.minimum = QStringLiteral("mtrMinNum");
    stock.itemColumn = QStringLiteral("materialInfoNo");
    stock.itemTable = QStringLiteral("mtr_material_info");
    stock.typeTable = QStringLiteral("mtr_corp_std");
    stock.entityType = QStringLiteral("030003");
    stock.itemFields = {QStringLiteral("materialInfoName"), QStringLiteral("materialInfoNameEn"),
                        QStringLiteral("materialInfoModel"), QStringLiteral("materialInfoModelEn"),
                        QStringLiteral("msiCd")};
    stock.itemName = QStringLiteral("materialInfoName");
    // Taken from the description above rather than written again, so that the stock side and the
    // application sheets keep to the same tables, code prefix and message.
    stock.sheets = materials.sheets;
    stock.lines = materials.lines;
    stock.codePrefix = materials.codePrefix;
    stock.itemMessage = materials.itemMessage;
    stock.duplicateMessage = QStringLiteral("The ship has a setting of this material already.");
    stock.noShortageMessage =
        QStringLiteral("No material of the ship is below its minimum: there is nothing to apply for.");
    StandinShipStock::registerOperations(operations, stock);
}
