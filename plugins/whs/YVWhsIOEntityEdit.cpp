/*
 * Loads one existing sheet line by its number, shows it for editing and sends the changed count
 * back. The exchangeData override corrects how the count is displayed, and saveParams mixes what
 * was typed with identifiers from the loaded record.
 */
#include "YVWhsIOEntityEdit.h"

#include "YVQRecordFamily.h"
#include "YVWhsSheetFamilies.h"
#include "YVWhsSheetVariant.h"

#include "YVQFamilyRegistry.h"
#include "YVQFieldBinding.h"

#include <YVQDtoObject.h>

YVWhsIOEntityEdit::YVWhsIOEntityEdit(YVQAppWinBase *owner, QWidget *parent, const YVWhsSheetVariant &variant,
                                     const QString &wsioNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, EditMode, wsioNo,
                      YVWhsSheetFamilies::lineEdit(variant))
    , m_variant(variant)
{
    setObjectName(QStringLiteral("YVWhsIOEntityEdit"));
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVWhsIOEntityEdit::entityUpdatedSignal);
}

// The base exchange runs first, so the count text written here is the one left in the input. A
// stored 12.5 is shown as "12.5" and a stored 3 as "3".
void YVWhsIOEntityEdit::exchangeData(bool toRecord)
{
    YVQRecordDialog::exchangeData(toRecord);
    // The stored count in full, in the notation the count input takes.
    if (!toRecord && record())
        YVQFieldBinding::setValue(
            input(QStringLiteral("wsioQuantity")),
            YVWhsSheetFamilies::quantityText(record()->getPropertyValue(QStringLiteral("wsioQuantity")).toDouble()));
}

QMap<QString, QString> YVWhsIOEntityEdit::saveParams() const
{
    // Without a record this gives an empty text, so the request still carries its full set of
    // keys.
    auto recordValue = [this](const char *property) {
        return record() ? record()->getPropertyValue(QLatin1String(property)).toString() : QString();
    };
    // The entity and sheet numbers have no input in this dialog, so they come from the record.
    return {{QStringLiteral("entityNo"), recordValue("entityNo")},
            {QStringLiteral("optType"), m_variant.optType},
            {QStringLiteral("unitNo"), YVQFieldBinding::value(input(QStringLiteral("unitNo")))},
            {QStringLiteral("wsioNo"), key()},
            // As typed: never rounded to a few significant digits.
            {QStringLiteral("wsioQuantity"), YVQFieldBinding::value(input(QStringLiteral("wsioQuantity"))).trimmed()},
            {QStringLiteral("wssIoNo"), recordValue("wssIoNo")}};
}

namespace {

const YVQFamilyJoin<YVWhsIOEntityEdit> joinLineEditIn(
    [] { return YVWhsSheetFamilies::lineEdit(YVWhsSheetVariant::in()); }, QStringLiteral("in"));
const YVQFamilyJoin<YVWhsIOEntityEdit> joinLineEditOut(
    [] { return YVWhsSheetFamilies::lineEdit(YVWhsSheetVariant::out()); }, QStringLiteral("out"));

} // namespace
