/*
 * Describes the spare-part send sheets as one Kind and hands it to StandinSendSheets, which holds
 * the rules; no check or write happens here.
 */
#include "StandinPrtSdsOperations.h"

#include "StandinSendSheets.h"

void StandinPrtSdsOperations::registerOperations(StandinOperations &operations)
{
    StandinSendSheets::Kind parts;
    parts.module = QStringLiteral("prt");
    parts.errorPrefix = QStringLiteral("tiv-prt-");
    parts.window = QStringLiteral("PRT_SENDSHEET");
    parts.sheets = QStringLiteral("prt_send_sheet");
    parts.lines = QStringLiteral("prt_send_detail");
    parts.applySheets = QStringLiteral("prt_apply_sheet");
    parts.applyLines = QStringLiteral("prt_apply_detail");
    // A line is tied to its part by these two columns; the two messages below speak of that part
    // and its count.
    parts.itemColumn = QStringLiteral("prtNo");
    parts.itemName = QStringLiteral("prtName");
    parts.itemRefusal = QStringLiteral("part");
    parts.itemMessage = QStringLiteral("Please select a part.");
    parts.countMessage = QStringLiteral("count can not be zero.or less zero.");
    StandinSendSheets::registerOperations(operations, parts);
}
