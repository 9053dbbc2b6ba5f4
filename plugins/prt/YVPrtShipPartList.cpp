/*
 * Sets up the shared ship-stock list with two descriptions: stock() for the grid, and
 * sheetFromStock() for drawing up an application sheet from it. In the second, makeSheet names the
 * request, sheetRecord the type of its record, and openEditor what takes over with the new sheet's
 * number.
 */
#include "YVPrtShipPartList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPrtApplySheetEdit.h"
#include "YVPrtShipStockFamily.h"

#include "PrtApplySheet.h"

namespace {

YVQShipStockList::Spec sheetFromStock()
{
    YVQShipStockList::Spec s;
    s.makeSheet = {QStringLiteral("YVPrtShipPartList_EditApplySheetOrNot"), QStringLiteral("prtApplySheet")};
    s.sheetRecord = [] {
        return new PrtApplySheet;
    };
    // Items are identified by part number, not by row: a part held in two warehouses has two rows
    // with the same prtNo.
    s.itemProperty = QStringLiteral("prtNo");
    s.action = QT_TRANSLATE_NOOP("YVQShipStock", "PrtApplySheet");
    s.selectShip = QT_TRANSLATE_NOOP("YVQShipStock", "Please select an ship.");
    s.noSheet = QT_TRANSLATE_NOOP("YVQShipStock", "Please get the applySheetNo.");
    s.made = QT_TRANSLATE_NOOP(
        "YVQShipStock",
        "Part apply sheet has finished creating,now you will edit the Part apply sheet information.");
    // Captures nothing and gets owner and sheet number as arguments, so it does not depend on the
    // list's lifetime.
    s.openEditor = [](YVQAppWinBase *owner, const QString &apsNo) {
        YVPrtApplySheetEdit::open(owner, apsNo, YVPrtApplySheetEdit::WithLines);
    };
    return s;
}

} // namespace

YVPrtShipPartList::YVPrtShipPartList(YVQAppWinBase *owner, QWidget *parent)
    : YVQShipStockList(staticMetaObject, QStringLiteral("shipParts"), owner, parent,
                       YVPrtShipStockFamily::stock(), sheetFromStock())
{
    setObjectName(QStringLiteral("prtShipPartList"));
}

namespace {

const YVQFamilyJoin<YVPrtShipPartList> joinShipParts(&YVPrtShipStockFamily::stock);

} // namespace
