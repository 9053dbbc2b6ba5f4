/*
 * Collects one new line for a stock sheet and turns it into the parameters of the add request. The
 * lineAdd family supplies the fields and checks, while the sheet and warehouse numbers travel as
 * context values. The variant steers both ends of the work: makeEntityPicker uses it to choose
 * where an entity may come from, and saveParams to choose the keys the entity is sent under.
 */
#include "YVWhsIOEntityAdd.h"

#include "YVQRecordFamily.h"
#include "YVWhsEntityLine.h"
#include "YVWhsOutEntitySelectWin.h"
#include "YVWhsSheetFamilies.h"
#include "YVWhsSheetVariant.h"

#include "YVQFamilyRegistry.h"
#include "YVQFieldBinding.h"

#include <YVQDtoObject.h>

// The variant is kept by reference, so it has to outlive the dialog. The key passed to the base is
// empty because a new line has no number yet.
YVWhsIOEntityAdd::YVWhsIOEntityAdd(YVQAppWinBase *owner, QWidget *parent, const YVWhsSheetVariant &variant,
                                   const QString &sheetNo, const QString &whsNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, AddMode, QString(),
                      YVWhsSheetFamilies::lineAdd(variant),
                      {{QStringLiteral("wssIoNo"), sheetNo}, {QStringLiteral("whsNo"), whsNo}})
    , m_variant(variant)
{
    setObjectName(QStringLiteral("YVWhsIOEntityAdd"));
    relaySaves(&YVWhsIOEntityAdd::entityUpdatedSignal);
}

// Run by the picker lambda of lineAdd, which passes a null result on as no picker.
YVQPickerWinBase *YVWhsIOEntityAdd::makeEntityPicker()
{
    const QString type = YVQFieldBinding::value(input(QStringLiteral("entityType")));
    if (type.isEmpty()) {
        const QString text = tr("Please select a material type");
        warn(text, text);
        return nullptr;
    }
    // A stock-out line takes only what the sheet's warehouse holds.
    if (!m_variant.isIn())
        return new YVWhsOutEntitySelectWin(this, this, type, contextValue(QStringLiteral("whsNo")));
    return YVWhsEntityLine::borrowedPicker(this, type);
}

// A stock-in line sends six keys, the four shared ones plus entityRealNo and entityType. A
// stock-out line sends five, with WhsStockInout.EntityNo in place of those two.
QMap<QString, QString> YVWhsIOEntityAdd::saveParams() const
{
    // The server's keys: the class name as prefix for most, plain ones beside them, and the
    // quantity as typed (never rounded to a few digits).
    const QString entityNo =
        record() ? record()->getPropertyValue(QStringLiteral("entityNo")).toString() : QString();
    QMap<QString, QString> params = {
        {QStringLiteral("WhsStockInout.optType"), m_variant.optType},
        {QStringLiteral("WhsStockInout.wssIoNo"), contextValue(QStringLiteral("wssIoNo"))},
        {QStringLiteral("WhsStockInout.UnitNo"), YVQFieldBinding::value(input(QStringLiteral("unitNo")))},
        {QStringLiteral("WhsStockInout.wsioQuantity"),
         YVQFieldBinding::value(input(QStringLiteral("wsioQuantity"))).trimmed()}};
    if (m_variant.isIn()) {
        params.insert(QStringLiteral("entityRealNo"), entityNo);
        params.insert(QStringLiteral("entityType"),
                      YVQFieldBinding::value(input(QStringLiteral("entityType"))));
    } else {
        params.insert(QStringLiteral("WhsStockInout.EntityNo"), entityNo);
    }
    return params;
}

void YVWhsIOEntityAdd::requestComboName(int) {}

void YVWhsIOEntityAdd::entityNameClear() {}

namespace {

// One class serves both directions, so it joins twice, told apart by "in" and "out".
const YVQFamilyJoin<YVWhsIOEntityAdd>
    joinLineAddIn([] { return YVWhsSheetFamilies::lineAdd(YVWhsSheetVariant::in()); }, QStringLiteral("in"));
const YVQFamilyJoin<YVWhsIOEntityAdd>
    joinLineAddOut([] { return YVWhsSheetFamilies::lineAdd(YVWhsSheetVariant::out()); },
                   QStringLiteral("out"));

} // namespace
