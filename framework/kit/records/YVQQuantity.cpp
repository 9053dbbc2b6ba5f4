/*
 * Checks typed stock quantities against one pattern and turns a match into a decimal.
 */
#include "YVQQuantity.h"

#include <QRegularExpression>

QString YVQQuantity::pattern()
{
    return QStringLiteral("^([0-9]{1,%1})(\\.[0-9]{1,%2})?$").arg(kDigits).arg(kDecimals);
}

bool YVQQuantity::read(const QString &text, YVQDecimal *value, bool difference)
{
    static const QRegularExpression quantity(pattern());
    QString plain = text.trimmed();
    // One sign is dropped, and just for the match: with difference, "-2.5" passes and "--2.5" does
    // not.
    if (difference && plain.startsWith(QLatin1Char('-')))
        plain.remove(0, 1);
    const bool ok = quantity.match(plain).hasMatch();
    if (value)
        *value = ok ? YVQDecimal::fromText(text) : YVQDecimal();
    return ok;
}
