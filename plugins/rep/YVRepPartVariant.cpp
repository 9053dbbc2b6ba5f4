/*
 * Fills the table that makes one list and one dialog serve both scheduled and consumed parts.
 * repairPart() gives the settings the two variants share; scheduled() and consumed() each start
 * from a copy of it and add their own record types, requests, columns and texts. Each keeps its
 * result in a function-local static, so callers such as YVRepPartList can hold a reference to it
 * for as long as the plug-in is loaded.
 */
#include "YVRepPartVariant.h"

#include <QCoreApplication>

#include "CmnUnit.h"
#include "RepNeededPart.h"
#include "RepNeededPartList.h"
#include "RepUsedPart.h"
#include "RepUsedPartList.h"

namespace {

// What both part panes of a repair order say and ask alike.
YVQJobPart repairPart()
{
    YVQJobPart p;
    p.module = QStringLiteral("rep");
    // The texts are the list's and the dialog's, whichever of the two panes shows them.
    p.listContext = "YVRepPartList";
    // Both contexts must equal the ones in the QT_TRANSLATE_NOOP marks: the macro leaves the text
    // as it is, and a translation is found later by context and text together.
    p.dialogContext = "YVRepPartDialog";
    p.unit = QStringLiteral("qtyUnit");
    // Neither variant sets its own units, so this request serves the consumed parts too, although
    // its name speaks of the scheduled ones.
    p.units = YVQLookupSpec({QStringLiteral("YVRepScheduledPrtAdd_GetUnit"), QStringLiteral("cmnUnitList")})
                  .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName"))
                  .ofOneKind()
                  .with(QStringLiteral("unitTypeCd"), YVQValueSpec::fixed(QStringLiteral("100005")));
    p.selectToEdit = QT_TRANSLATE_NOOP("YVRepPartList", "Please select a part to edit.");
    p.selectToDelete = QT_TRANSLATE_NOOP("YVRepPartList", "Please select a part to delete.");
    p.deleted = QT_TRANSLATE_NOOP("YVRepPartList", "A part has been deleted successfully.");
    p.added = QT_TRANSLATE_NOOP("YVRepPartDialog", "A part has been added successfully.");
    p.partAction = QT_TRANSLATE_NOOP("YVRepPartDialog", "Part");
    p.partName = QT_TRANSLATE_NOOP("YVRepPartDialog", "Part Name");
    p.nameTip = QT_TRANSLATE_NOOP("YVRepPartDialog", "Please select a part.");
    p.quantityTip = QT_TRANSLATE_NOOP("YVRepPartDialog", "Please input a usage quantity(15,5).");
    p.unitCaption = QT_TRANSLATE_NOOP("YVRepPartDialog", "Unit");
    p.unitTip = QT_TRANSLATE_NOOP("YVRepPartDialog", "Please select a unit");
    p.nameShownOnly = true;
    return p;
}

// The two captions come in already marked for translation, because the extraction tool reads
// string literals at the mark, not values passed on. The quantity column takes its property from
// the variant, "neededPartQty" or "usedPartQty".
QList<YVQColumnSpec> columns(const char *quantity, const QString &property, const char *unit)
{
    return {YVQColumnSpec("repairName", QT_TRANSLATE_NOOP("YVRepPartList", "Repair Name")).wide(100),
            YVQColumnSpec("prtName", QT_TRANSLATE_NOOP("YVRepPartList", "Part Name")).wide(150),
            YVQColumnSpec(property, QLatin1String(quantity)).wide(60),
            YVQColumnSpec("unitName", QLatin1String(unit)).wide(80)};
}

} // namespace

const YVRepPartVariant &YVRepPartVariant::scheduled()
{
    // Built by the lambda on the first call, and since C++11 just once even if threads meet here.
    // The braces below fill the struct by position: kind, list name, dialog name, part.
    static const YVRepPartVariant v = [] {
        YVRepPartVariant s{Scheduled, QStringLiteral("repScheduledPrtList"),
                           QStringLiteral("repScheduledPrtAdd"), repairPart()};
        YVQJobPart &p = s.part;
        p.rightsPane = QStringLiteral("PARTSCHEDULED");
        p.keyProperty = QStringLiteral("neededPartNo");
        // Set before the columns, which take it over: moved below them, the quantity column would
        // have no property name.
        p.quantity = QStringLiteral("neededPartQty");
        p.listRecord = [] {
            return new RepNeededPartList;
        };
        p.dialogRecord = [] {
            return new RepNeededPart;
        };
        // YVRepPartList::family() reads these three from the chosen row for the dialog. The part's
        // and the order's numbers have no column, so binding them here is what keeps them with the
        // row.
        p.bound = {QStringLiteral("prtName"), QStringLiteral("prtNo"), QStringLiteral("repairNo")};
        p.columns = columns(QT_TRANSLATE_NOOP("YVRepPartList", "Scheduled Part Quantity"), p.quantity,
                            QT_TRANSLATE_NOOP("YVRepPartList", "Scheduled Unit"));
        p.listGet = {QStringLiteral("YVRepScheduledPrtList_GetShdPrtList"),
                     QStringLiteral("repNeededPartListList")};
        p.listDelete = {QStringLiteral("YVRepScheduledPrtList_DeleteShdPrt")};
        p.dialogGet = {QStringLiteral("YVRepScheduledPrtAdd_GetShdPartInfo"),
                       QStringLiteral("repNeededPartList")};
        // The list guards this request with its lock on adding, and the edit request below with
        // the lock on editing, so a new name is followed there by itself.
        p.dialogAdd = {QStringLiteral("YVRepScheduledPrtAdd_AddShdPart"), QStringLiteral("repNeededPart")};
        p.dialogEdit = {QStringLiteral("YVRepScheduledPrtAdd_EditShdPart")};
        p.deleteQuestion = QT_TRANSLATE_NOOP("YVRepPartList", "Are you sure to delete a part?");
        p.addTitle = QT_TRANSLATE_NOOP("YVRepPartDialog", "Add Ordain Part");
        p.editTitle = QT_TRANSLATE_NOOP("YVRepPartDialog", "Edit Ordain Part");
        p.edited = QT_TRANSLATE_NOOP("YVRepPartDialog", "A part has been edited successfully.");
        p.quantityCaption = QT_TRANSLATE_NOOP("YVRepPartDialog", "Ordain Quantity");
        p.noPart = QT_TRANSLATE_NOOP("YVRepPartDialog", "Please select part.");
        p.noPartDetail = QT_TRANSLATE_NOOP("YVRepPartDialog", "A part can not be null");
        p.noQuantity = QT_TRANSLATE_NOOP("YVRepPartDialog", "Please input amount.");
        p.noQuantityDetail = QT_TRANSLATE_NOOP("YVRepPartDialog", "A amount can not be null");
        p.noUnit = QT_TRANSLATE_NOOP("YVRepPartDialog", "Please select unit of amount.");
        return s;
    }();
    return v;
}

const YVRepPartVariant &YVRepPartVariant::consumed()
{
    static const YVRepPartVariant v = [] {
        YVRepPartVariant c{Consumed, QStringLiteral("repPrtConsumptionList"),
                           QStringLiteral("repPrtConsumptionAdd"), repairPart()};
        YVQJobPart &p = c.part;
        p.rightsPane = QStringLiteral("PARTCONSUMPTION");
        p.keyProperty = QStringLiteral("usedPartNo");
        p.quantity = QStringLiteral("usedPartQty");
        p.listRecord = [] {
            return new RepUsedPartList;
        };
        p.dialogRecord = [] {
            return new RepUsedPart;
        };
        // The order's number matters more here than for scheduled parts: a consumed part is edited
        // under the order its row names.
        p.bound = {QStringLiteral("repairNo"), QStringLiteral("prtNo"), QStringLiteral("prtName")};
        p.columns = columns(QT_TRANSLATE_NOOP("YVRepPartList", "Used Part Quantity"), p.quantity,
                            QT_TRANSLATE_NOOP("YVRepPartList", "Unit Name"));
        p.listGet = {QStringLiteral("YVRepPrtConsumptionList_GetRepConsumpList"),
                     QStringLiteral("repUsedPartListList")};
        p.listDelete = {QStringLiteral("YVRepPrtConsumptionList_DeletePrtCmp")};
        p.dialogGet = {QStringLiteral("YVRepPrtConsumptionAdd_GetComPrtInfo"),
                       QStringLiteral("repUsedPartList")};
        p.dialogAdd = {QStringLiteral("YVRepPrtConsumptionAdd_AddComPrt"), QStringLiteral("repUsedPart")};
        p.dialogEdit = {QStringLiteral("YVRepPrtConsumptionAdd_EditComPrt")};
        p.deleteQuestion = QT_TRANSLATE_NOOP("YVRepPartList", "Are you sure to delete a part");
        p.addTitle = QT_TRANSLATE_NOOP("YVRepPartDialog", "Add Part Consumption");
        p.editTitle = QT_TRANSLATE_NOOP("YVRepPartDialog", "Edit Part Consumption");
        p.edited = QT_TRANSLATE_NOOP("YVRepPartDialog", "A consumption part has been edited successfully.");
        p.quantityCaption = QT_TRANSLATE_NOOP("YVRepPartDialog", "Part Consumption Quantity");
        // The input names a part: asking for equipment would send the user to the wrong place.
        p.noPart = QT_TRANSLATE_NOOP("YVRepPartDialog", "Please select a part.");
        // Copied after the short text is set, so message and detail read the same; the scheduled
        // variant has two different texts.
        p.noPartDetail = p.noPart;
        p.noQuantity = QT_TRANSLATE_NOOP("YVRepPartDialog", "Please input  Quantity .");
        p.noQuantityDetail = p.noQuantity;
        p.noUnit = QT_TRANSLATE_NOOP("YVRepPartDialog", "Please select Quantity unit.");
        return c;
    }();
    return v;
}
