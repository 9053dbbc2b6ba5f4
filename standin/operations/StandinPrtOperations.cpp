/*
 * Describes the spare-part module to StandinApplySheets and StandinShipStock, which hold the
 * logic; only names, codes and messages are decided here. The application-sheet description is
 * filled and registered first, then partly copied into the stock description. Its counterpart for
 * materials is StandinMtrApplyOperations, which sets the same members.
 */
#include "StandinPrtOperations.h"

#include "StandinApplySheets.h"
#include "StandinShipStock.h"

void StandinPrtOperations::registerOperations(StandinOperations &operations)
{
    StandinApplySheets::Kind parts;
    parts.module = QStringLiteral("prt");
    parts.errorPrefix = QStringLiteral("tiv-prt-");
    parts.sheets = QStringLiteral("prt_apply_sheet");
    parts.lines = QStringLiteral("prt_apply_detail");
    // Differs from the material prefix "M-APS-", which keeps the codes of the two modules apart.
    parts.codePrefix = QStringLiteral("P-APS-");
    parts.copyRight = QStringLiteral("PRT_APPLY_LIST_COPY");
    parts.drawUpRight = QStringLiteral("PRT_SHIPLIST_LIST_EDITAPPLYLIST");
    parts.itemColumn = QStringLiteral("prtNo");
    parts.itemRefusal = QStringLiteral("part");
    parts.itemMessage = QStringLiteral("Please select a part");
    // These are column names of the line table and must match it exactly; prtNo repeats
    // itemColumn, so the two change together.
    parts.lineFields = {QStringLiteral("prtNo"), QStringLiteral("asdPrtQty"), QStringLiteral("asdQtyUnit"),
                        QStringLiteral("asdRequest"), QStringLiteral("memo")};
    parts.quantityMessage = QStringLiteral("The quantity of  material can not <=0");
    parts.noLinesMessage = QStringLiteral("This application has no detail info,can not submit");
    StandinApplySheets::registerOperations(operations, parts);

    StandinShipStock::Kind stock;
    stock.module = QStringLiteral("prt");
    stock.errorPrefix = QStringLiteral("tiv-prt-");
    stock.settings = QStringLiteral("prt_ship_part_config");
    stock.settingKey = QStringLiteral("spcNo");
    stock.wanted = QStringLiteral("prtWantedNum");
    stock.minimum = QStringLiteral("prtMinNum");
    stock.itemColumn = QStringLiteral("prtNo");
    stock.itemTable = QStringLiteral("prt_part_info");
    stock.typeTable = QStringLiteral("prt_type");
    stock.entityType = QStringLiteral("030001");
    // The column given as itemName just below is also the first of these, so renaming it means
    // changing both.
    stock.itemFields = {QStringLiteral("prtName"), QStringLiteral("prtNameEn"), QStringLiteral("prtModel"),
                        QStringLiteral("prtModelEn"), QStringLiteral("partCd")};
    stock.itemName = QStringLiteral("prtName");
    // parts is still needed after its registration: these copies keep both descriptions on one
    // pair of tables, so a table renamed above is followed here.
    stock.sheets = parts.sheets;
    stock.lines = parts.lines;
    stock.codePrefix = parts.codePrefix;
    stock.itemMessage = parts.itemMessage;
    stock.duplicateMessage = QStringLiteral("The ship has a setting of this part already.");
    // The two literals join into one message with a line break inside, so whatever shows it must
    // cope with two lines.
    stock.noShortageMessage = QStringLiteral("Please config ship part information of the part type at "
                                             "first,\npart apply sheet based on partWantedCount.");
    StandinShipStock::registerOperations(operations, stock);
}
