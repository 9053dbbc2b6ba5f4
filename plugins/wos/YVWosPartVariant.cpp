/*
 * Describes the two kinds of part that a work order has, scheduled and consumed, as data for one
 * list class and one dialog class. workOrderPart() fills in what both have in common, then
 * scheduled() and consumed() each add their own requests, records, property names and texts. Each
 * variant is built once, on first use, and handed out by constant reference. A setting that should
 * differ between the two belongs in these functions, not in the shared one.
 */
#include "YVWosPartVariant.h"

#include <QCoreApplication>

#include "CmnUnit.h"
#include "WosJobPartRequireList.h"
#include "WosPrtUse.h"
#include "WosWoPartOrder.h"
#include "WosWoPartUse.h"

namespace {

// What both part panes of a work order say and ask alike.
YVQJobPart workOrderPart()
{
    // Returned by value, so each variant completes its own copy and cannot change the other's.
    YVQJobPart p;
    p.module = QStringLiteral("wos");
    // The texts are the list's and the dialog's, whichever of the two panes shows them.
    p.listContext = "YVWosPartList";
    // Each text below has to be marked with the context of the class that shows it: questions and
    // messages of the list under YVWosPartList, those of the dialog under YVWosPartDialog. A text
    // marked under the wrong one would not be found in the translation.
    p.dialogContext = "YVWosPartDialog";
    // Choices carry unitNo as the value and unitName as the text. The unit type is sent as a fixed
    // parameter, so both variants offer the same units.
    p.units = YVQLookupSpec({QStringLiteral("YVWosScheduledPrtAdd_GetUnit"), QStringLiteral("cmnUnitList")})
                  .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName"))
                  .ofOneKind()
                  .with(QStringLiteral("unitTypeCd"), YVQValueSpec::fixed(QStringLiteral("100005")));
    p.selectToEdit = QT_TRANSLATE_NOOP("YVWosPartList", "Please select a part to edit.");
    p.selectToDelete = QT_TRANSLATE_NOOP("YVWosPartList", "Please select a part to delete.");
    p.deleteQuestion = QT_TRANSLATE_NOOP("YVWosPartList", "Are you sure to delete a part");
    p.deleted = QT_TRANSLATE_NOOP("YVWosPartList", "A part has been deleted successfully.");
    p.added = QT_TRANSLATE_NOOP("YVWosPartDialog", "A part has been added successfully.");
    p.partAction = QT_TRANSLATE_NOOP("YVWosPartDialog", "Part");
    p.partName = QT_TRANSLATE_NOOP("YVWosPartDialog", "Part Name");
    p.quantityTip = QT_TRANSLATE_NOOP("YVWosPartDialog", "Input a usage quantity(15,5).");
    p.unitCaption = QT_TRANSLATE_NOOP("YVWosPartDialog", "Unit");
    // From here on the messages come in pairs, a short one and its detail, one pair for each
    // required entry: part, quantity and unit.
    p.noPart = QT_TRANSLATE_NOOP("YVWosPartDialog", "Please select a part");
    p.noPartDetail = QT_TRANSLATE_NOOP("YVWosPartDialog", "Part can not be null, please select a part.");
    p.noQuantity = QT_TRANSLATE_NOOP("YVWosPartDialog", "Please input a part quantity");
    p.noQuantityDetail = QT_TRANSLATE_NOOP("YVWosPartDialog", "Part quantity can not be null.");
    p.noUnit = QT_TRANSLATE_NOOP("YVWosPartDialog", "Please select a part quantity unit");
    p.noUnitDetail = QT_TRANSLATE_NOOP("YVWosPartDialog", "Part quantity unit can not be null.");
    return p;
}

} // namespace

const YVWosPartVariant &YVWosPartVariant::scheduled()
{
    // The lambda runs once, on the first call, and C++ guarantees this even when several threads
    // arrive together. The object then lives until the program ends, which YVWosPartList relies on
    // when it keeps a reference.
    static const YVWosPartVariant v = [] {
        YVWosPartVariant s{Scheduled, workOrderPart()};
        // An alias, not a copy: what is set through p ends up in s, which is returned.
        YVQJobPart &p = s.part;
        p.rightsPane = QStringLiteral("PARTSCHEDULED");
        p.keyProperty = QStringLiteral("wpoNo");
        p.quantity = QStringLiteral("wpoQty");
        // Also the property that receives the unit when a common-use part is picked:
        // YVWosPartDialog::family hands ecpUnit to whatever is named here.
        p.unit = QStringLiteral("wpoQtyUnit");
        // List and dialog use different record classes, so a property named for both, such as
        // wpoQty, has to exist under the same name in each.
        p.listRecord = [] {
            return new WosJobPartRequireList;
        };
        p.dialogRecord = [] {
            return new WosWoPartOrder;
        };
        p.bound = {QStringLiteral("prtName"), QStringLiteral("prtNo")};
        // The last column shows unitName, the readable text, while the dialog edits the unit
        // through wpoQtyUnit. The widths add up to 520 (120 + 150 + 100 + 150), the same as for
        // consumed parts.
        p.columns = {
            YVQColumnSpec("prtNo", QT_TRANSLATE_NOOP("YVWosPartList", "Part Number")).wide(120),
            YVQColumnSpec("prtName", QT_TRANSLATE_NOOP("YVWosPartList", "Part Name")).wide(150),
            YVQColumnSpec("wpoQty", QT_TRANSLATE_NOOP("YVWosPartList", "Predestine Quantity")).wide(100),
            YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVWosPartList", "Unit")).wide(150)};
        p.listGet = {QStringLiteral("YVWosScheduledPrtList_GetShdPrtList"),
                     QStringLiteral("wosJobPartRequireListList")};
        p.listDelete = {QStringLiteral("YVWosScheduledPrtList_DeleteShdPrt")};
        p.dialogGet = {QStringLiteral("YVWosScheduledPrtAdd_GetShdPartInfo"),
                       QStringLiteral("wosWoPartOrderList")};
        // Adding names a record for the request as well, wosWoPartOrder; the edit request below is
        // given by its name alone.
        p.dialogAdd = {QStringLiteral("YVWosScheduledPrtAdd_AddShdPart"), QStringLiteral("wosWoPartOrder")};
        p.dialogEdit = {QStringLiteral("YVWosScheduledPrtAdd_EditShdPart")};
        p.printTitle = QT_TRANSLATE_NOOP("YVWosPartList", "YVWosScheduledPrtList");
        p.addTitle = QT_TRANSLATE_NOOP("YVWosPartDialog", "Add Ordain Part");
        p.editTitle = QT_TRANSLATE_NOOP("YVWosPartDialog", "Edit Ordain Part");
        p.edited = QT_TRANSLATE_NOOP("YVWosPartDialog", "A part has been edited successfully.");
        p.quantityCaption = QT_TRANSLATE_NOOP("YVWosPartDialog", "Ordain Quantity");
        p.nameTip = QT_TRANSLATE_NOOP("YVWosPartDialog", "Please select a part");
        p.unitTip = QT_TRANSLATE_NOOP("YVWosPartDialog", "Please select a unit");
        return s;
    }();
    return v;
}

const YVWosPartVariant &YVWosPartVariant::consumed()
{
    // Built separately from scheduled(), so using one variant does not create the other.
    static const YVWosPartVariant v = [] {
        YVWosPartVariant c{Consumed, workOrderPart()};
        YVQJobPart &p = c.part;
        p.rightsPane = QStringLiteral("PARTCONSUMPTION");
        p.keyProperty = QStringLiteral("wpuNo");
        p.quantity = QStringLiteral("wpuQty");
        // The prefix differs from that of wpuQty, so the unit's name cannot be derived from the
        // quantity's; the two are set independently.
        p.unit = QStringLiteral("jprQtyUnit");
        p.listRecord = [] {
            return new WosPrtUse;
        };
        p.dialogRecord = [] {
            return new WosWoPartUse;
        };
        // woNo is listed here but not for scheduled parts: an edit of a consumed part also sends
        // the work order, which YVWosPartDialog::family takes from the record's woNo.
        p.bound = {QStringLiteral("woNo"), QStringLiteral("prtNo"), QStringLiteral("prtName")};
        // These captions are translation keys, including the trailing space in "Part No "; a
        // changed character needs the same change in the translation.
        p.columns = {
            YVQColumnSpec("prtNo", QT_TRANSLATE_NOOP("YVWosPartList", "Part No ")).wide(120),
            YVQColumnSpec("prtName", QT_TRANSLATE_NOOP("YVWosPartList", "Part Name")).wide(150),
            YVQColumnSpec("wpuQty", QT_TRANSLATE_NOOP("YVWosPartList", "Wpu.Qty")).wide(100),
            YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVWosPartList", "Wpu.Quantity Unit")).wide(150)};
        p.listGet = {QStringLiteral("YVWosPrtConsumption_GetWosConsumpList"),
                     QStringLiteral("wosPrtUseList")};
        p.listDelete = {QStringLiteral("YVWosPrtConsumption_DeletePrtCmp")};
        p.dialogGet = {QStringLiteral("YVWosPrtConsumptionAdd_GetComPrtInfo"),
                       QStringLiteral("wosWoPartUseList")};
        p.dialogAdd = {QStringLiteral("YVWosPrtConsumptionAdd_AddComPrt"), QStringLiteral("wosWoPartUse")};
        // Unlike its scheduled counterpart, this edit request names its record, the same
        // wosWoPartUse as for adding.
        p.dialogEdit = {QStringLiteral("YVWosPrtConsumptionAdd_EditComPrt"), QStringLiteral("wosWoPartUse")};
        p.printTitle = QT_TRANSLATE_NOOP("YVWosPartList", "YVWosPrtConsumption");
        p.addTitle = QT_TRANSLATE_NOOP("YVWosPartDialog", "Add Part Consumption");
        p.editTitle = QT_TRANSLATE_NOOP("YVWosPartDialog", "Edit Part Consumption");
        // The wording differs from that for scheduled parts, which is why this message is set per
        // variant while the one for adding is shared.
        p.edited = QT_TRANSLATE_NOOP("YVWosPartDialog", "A consumption part has been edited successfully.");
        p.quantityCaption = QT_TRANSLATE_NOOP("YVWosPartDialog", "Part Consumption Quantity");
        p.nameTip = QT_TRANSLATE_NOOP("YVWosPartDialog", "Part name");
        p.unitTip = QT_TRANSLATE_NOOP("YVWosPartDialog", "Select a unit");
        return c;
    }();
    return v;
}
