/*
 * Lets the user correct a line by its count or by its difference and keeps the two in step around
 * a fixed book stock. Loading fills all three quantities from the record, typing in one input
 * recalculates the other, and saving sends the difference alone.
 */
#include "YVWhsEditCheckRecord.h"

#include "YVQRecordFamily.h"
#include "YVWhsCheckFamilies.h"

#include "YVQDecimal.h"
#include "YVQFamilyRegistry.h"
#include "YVQFieldBinding.h"

#include "YVQLabel.h"
#include "YVQLineEdit.h"

#include <YVQDtoObject.h>

#include <QGridLayout>

YVWhsEditCheckRecord::YVWhsEditCheckRecord(YVQAppWinBase *owner, QWidget *parent, const QString &scdNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, EditMode, scdNo, YVWhsCheckFamilies::lineEdit())
{
    setObjectName(QStringLiteral("YVWhsEditCheckRecord"));
    relaySaves(&YVWhsEditCheckRecord::entityUpdatedSignal);
    // The unit of the line beside each quantity.
    for (int row = 1; row <= 3; ++row) {
        // Rows 1 to 3 have to match the quantity rows laid out in lineEdit(). The labels stay
        // empty until exchangeData knows the unit.
        auto *unit = new YVQLabel(this);
        unit->setObjectName(QStringLiteral("unit%1").arg(row));
        grid()->addWidget(unit, row, 2);
        m_units.append(unit);
    }
    // Typed by the user only: a quantity written by the other never writes back, so a decimal
    // point being typed stays as it is.
    if (auto *counted = qobject_cast<QLineEdit *>(input(QStringLiteral("nowQuantity"))))
        connect(counted, &QLineEdit::textEdited, this, &YVWhsEditCheckRecord::countDiff);
    if (auto *difference = qobject_cast<QLineEdit *>(input(QStringLiteral("scdQuantity"))))
        connect(difference, &QLineEdit::textEdited, this, &YVWhsEditCheckRecord::countNow);
}

// Gives false and leaves the output untouched while no book stock is shown, so neither calculation
// runs against a missing value.
bool YVWhsEditCheckRecord::bookStock(YVQDecimal *stock) const
{
    const QString text = YVQFieldBinding::value(input(QStringLiteral("stockQuantity"))).trimmed();
    if (text.isEmpty())
        return false;
    *stock = YVQDecimal::fromText(text);
    return true;
}

void YVWhsEditCheckRecord::setText(const char *property, const QString &text)
{
    YVQFieldBinding::setValue(input(QLatin1String(property)), text);
}

// With a book stock of 10, a count of 8.5 gives a difference of -1.5.
void YVWhsEditCheckRecord::countDiff(const QString &counted)
{
    YVQDecimal stock;
    if (bookStock(&stock))
        setText("scdQuantity", (YVQDecimal::fromText(counted) - stock).text());
}

// The reverse of countDiff: a difference of -1.5 on a book stock of 10 gives 8.5.
void YVWhsEditCheckRecord::countNow(const QString &difference)
{
    YVQDecimal stock;
    if (bookStock(&stock))
        setText("nowQuantity", (YVQDecimal::fromText(difference) + stock).text());
}

void YVWhsEditCheckRecord::resetInput()
{
    YVQRecordDialog::resetInput();
    setText("scdQuantity", QStringLiteral("0"));
    // Text set by code does not raise textEdited, so the count has to be brought up to date by
    // hand. A difference of 0 makes it equal to the book stock.
    countNow(QStringLiteral("0"));
}

void YVWhsEditCheckRecord::exchangeData(bool toRecord)
{
    // The base class runs first, so the quantities written below are the ones that remain in the
    // inputs.
    YVQRecordDialog::exchangeData(toRecord);
    if (toRecord || !record())
        return;
    // The stored quantities in full, in the notation the inputs take.
    const YVQDecimal stock =
        YVQDecimal::fromText(record()->getPropertyValue(QStringLiteral("stockQuantity")).toString());
    const YVQDecimal difference =
        YVQDecimal::fromText(record()->getPropertyValue(QStringLiteral("scdQuantity")).toString());
    setText("stockQuantity", stock.text());
    setText("scdQuantity", difference.text());
    setText("nowQuantity", (stock + difference).text());
    const QString unit = record()->getPropertyValue(QStringLiteral("unitName")).toString();
    // as_const keeps the loop from detaching the shared Qt container.
    for (YVQLabel *label : std::as_const(m_units))
        label->setText(unit);
}

QMap<QString, QString> YVWhsEditCheckRecord::saveParams() const
{
    // The difference as shown: never rounded to a few significant digits.
    return {{QStringLiteral("scdNo"), key()},
            {QStringLiteral("scdQuantity"),
             YVQFieldBinding::value(input(QStringLiteral("scdQuantity"))).trimmed()}};
}

namespace {

const YVQFamilyJoin<YVWhsEditCheckRecord> joinLineEdit(&YVWhsCheckFamilies::lineEdit);

} // namespace
