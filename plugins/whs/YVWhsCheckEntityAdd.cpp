/*
 * Sets up the dialog that adds one line to a stock check from the lineAdd() family and keeps the
 * check's number in the dialog's context. The family's entity field calls back into
 * makeEntityPicker, which needs the type input filled first. On saving, saveParams combines the
 * context, the inputs and the picked record into one request.
 */
#include "YVWhsCheckEntityAdd.h"

#include "YVQRecordFamily.h"
#include "YVWhsCheckFamilies.h"
#include "YVWhsEntityLine.h"

#include "YVQFamilyRegistry.h"
#include "YVQFieldBinding.h"

#include <YVQDtoObject.h>

// An add has no key yet, so the key is an empty string and the check's number travels as context,
// where saveParams reads it back.
YVWhsCheckEntityAdd::YVWhsCheckEntityAdd(YVQAppWinBase *owner, QWidget *parent, const QString &wscNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, AddMode, QString(), YVWhsCheckFamilies::lineAdd(),
                      {{QStringLiteral("wscNo"), wscNo}})
{
    setObjectName(QStringLiteral("YVWhsCheckEntityAdd"));
    relaySaves(&YVWhsCheckEntityAdd::entityUpdatedSignal);
}

YVQPickerWinBase *YVWhsCheckEntityAdd::makeEntityPicker()
{
    const QString type = YVQFieldBinding::value(input(QStringLiteral("entityType")));
    if (type.isEmpty()) {
        const QString text = tr("Please select a material type");
        warn(text, text);
        return nullptr;
    }
    return YVWhsEntityLine::borrowedPicker(this, type);
}

// The entity's number is read from the record, not from an input, and goes out empty while there
// is no record.
QMap<QString, QString> YVWhsCheckEntityAdd::saveParams() const
{
    // The count as typed (never rounded to a few digits) is the difference against a book stock
    // of nothing; the server puts the warehouse's book stock beside it.
    return {
        {QStringLiteral("WhsStockCheckDiff.wscNo"), contextValue(QStringLiteral("wscNo"))},
        {QStringLiteral("WhsStockCheckDiff.UnitNo"), YVQFieldBinding::value(input(QStringLiteral("unitNo")))},
        {QStringLiteral("WhsStockCheckDiff.stockQuantity"), QStringLiteral("0")},
        {QStringLiteral("WhsStockCheckDiff.scdQuantity"),
         YVQFieldBinding::value(input(QStringLiteral("scdQuantity"))).trimmed()},
        {QStringLiteral("entityRealNo"),
         record() ? record()->getPropertyValue(QStringLiteral("entityNo")).toString() : QString()},
        {QStringLiteral("entityType"), YVQFieldBinding::value(input(QStringLiteral("entityType")))}};
}

void YVWhsCheckEntityAdd::requestComboName(int) {}

namespace {

const YVQFamilyJoin<YVWhsCheckEntityAdd> joinLineAdd(&YVWhsCheckFamilies::lineAdd);

} // namespace
