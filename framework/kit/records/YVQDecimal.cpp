#include "YVQDecimal.h"

#include <QByteArray>

namespace {

// Digits a number may hold in all: 10^36 billionths stays well within the 128 bits.
constexpr int kMostDigits = 36;
// Exponents beyond this say nothing an amount could be.
constexpr int kMostExponent = 99;

// The size of an amount without its sign, and the most it may be: 36 digits of billionths.
using Magnitude = unsigned __int128;

Magnitude power10(int exponent)
{
    Magnitude value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

const Magnitude kScale = power10(YVQDecimal::kDecimals);
const Magnitude kMost = power10(kMostDigits) - 1;

// a x b where it stays within the most an amount holds.
bool timesWithin(Magnitude a, Magnitude b, Magnitude *product)
{
    if (b != 0 && a > kMost / b)
        return false;
    *product = a * b;
    return true;
}

bool plusWithin(Magnitude a, Magnitude b, Magnitude *sum)
{
    if (a > kMost - b)
        return false;
    *sum = a + b;
    return true;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

YVQDecimal::YVQDecimal(int whole)
{
    Units scale = 1;
    for (int i = 0; i < kDecimals; ++i)
        scale *= 10;
    m_units = Units(whole) * scale;
}

YVQDecimal YVQDecimal::fromText(const QString &text, bool *ok)
{
    const QByteArray bytes = text.toUtf8();
    return fromUtf8(bytes.constData(), bytes.size(), ok);
}

YVQDecimal YVQDecimal::fromUtf8(const char *text, qsizetype length, bool *ok)
{
    if (ok)
        *ok = false;
    qsizetype at = 0;
    qsizetype end = text ? length : 0;
    while (at < end && isBlank(text[at]))
        ++at;
    while (end > at && isBlank(text[end - 1]))
        --end;
    bool negative = false;
    if (at < end && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    // The digits without the point, and how many of them stand after it.
    QByteArray digits;
    int decimals = 0;
    bool point = false;
    bool any = false;
    for (; at < end; ++at) {
        const char c = text[at];
        if (isDigit(c)) {
            any = true;
            if (!digits.isEmpty() || c != '0')
                digits += c;
            if (point)
                ++decimals;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    int exponent = 0;
    if (any && at < end && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool below = false;
        if (at < end && (text[at] == '+' || text[at] == '-'))
            below = text[at++] == '-';
        bool given = false;
        for (; at < end && isDigit(text[at]); ++at) {
            given = true;
            exponent = exponent * 10 + (text[at] - '0');
            if (exponent > kMostExponent)
                return YVQDecimal();
        }
        if (!given)
            return YVQDecimal();
        if (below)
            exponent = -exponent;
    }
    if (!any || at != end)
        return YVQDecimal();
    // The value is digits x 10^(exponent - decimals); held in billionths.
    const int shift = kDecimals + exponent - decimals;
    if (shift >= 0) {
        if (!digits.isEmpty())
            digits += QByteArray(shift, '0');
    } else {
        const qsizetype keep = digits.size() + shift;
        const char first = keep >= 0 && keep < digits.size() ? digits.at(keep) : '0';
        digits = keep > 0 ? digits.left(keep) : QByteArray();
        if (first >= '5') {
            // Rounded half away from 0: the digit kept last goes up, carrying.
            qsizetype i = digits.size() - 1;
            while (i >= 0 && digits.at(i) == '9')
                digits[i--] = '0';
            if (i >= 0)
                digits[i] = char(digits.at(i) + 1);
            else
                digits.prepend('1');
        }
    }
    if (digits.size() > kMostDigits)
        return YVQDecimal();
    YVQDecimal value;
    for (const char c : std::as_const(digits))
        value.m_units = value.m_units * 10 + (c - '0');
    if (negative)
        value.m_units = -value.m_units;
    if (ok)
        *ok = true;
    return value;
}

QString YVQDecimal::text() const
{
    Units rest = m_units < 0 ? -m_units : m_units;
    QByteArray digits;
    while (rest > 0) {
        digits.prepend(char('0' + int(rest % 10)));
        rest /= 10;
    }
    if (digits.size() <= kDecimals)
        digits.prepend(QByteArray(kDecimals + 1 - digits.size(), '0'));
    QByteArray out = digits.left(digits.size() - kDecimals);
    QByteArray decimals = digits.right(kDecimals);
    while (decimals.endsWith('0'))
        decimals.chop(1);
    if (!decimals.isEmpty())
        out += '.' + decimals;
    if (m_units < 0)
        out.prepend('-');
    return QString::fromLatin1(out);
}

double YVQDecimal::toDouble() const
{
    return text().toDouble();
}

YVQDecimal YVQDecimal::rounded(int decimals) const
{
    Units step = 1;
    for (int i = qBound(0, decimals, int(kDecimals)); i < kDecimals; ++i)
        step *= 10;
    const Units rest = m_units % step; // of the sign of m_units
    YVQDecimal result;
    result.m_units = m_units - rest;
    if ((rest < 0 ? -rest : rest) * 2 >= step)
        result.m_units += rest < 0 ? -step : step;
    return result;
}

YVQDecimal YVQDecimal::operator-() const
{
    YVQDecimal negated;
    negated.m_units = -m_units;
    return negated;
}

bool YVQDecimal::add(const YVQDecimal &other)
{
    // Both lie within the bound, far within 128 bits: their sum cannot overflow.
    const Units sum = m_units + other.m_units;
    if (sum > Units(kMost) || sum < -Units(kMost))
        return false;
    m_units = sum;
    return true;
}

bool YVQDecimal::subtract(const YVQDecimal &other)
{
    return add(-other);
}

YVQDecimal &YVQDecimal::operator+=(const YVQDecimal &other)
{
    if (!add(other))
        m_units = other.m_units > 0 ? Units(kMost) : -Units(kMost);
    return *this;
}

YVQDecimal &YVQDecimal::operator-=(const YVQDecimal &other)
{
    return *this += -other;
}

std::optional<YVQDecimal> YVQDecimal::times(const YVQDecimal &factor) const
{
    // In billionths: a x b / 10^9. Each is split at the point (a = a1 x 10^9 + a0), so that no part
    // of the product leaves 128 bits: a x b / 10^9 = a1 x b1 x 10^9 + a1 x b0 + a0 x b1 + a0 x b0 / 10^9.
    const Magnitude a = Magnitude(m_units < 0 ? -m_units : m_units);
    const Magnitude b = Magnitude(factor.m_units < 0 ? -factor.m_units : factor.m_units);
    const Magnitude a1 = a / kScale, a0 = a % kScale;
    const Magnitude b1 = b / kScale, b0 = b % kScale;
    const Magnitude low = a0 * b0;
    Magnitude whole = 0;
    Magnitude part = 0;
    if (!timesWithin(a1, b1, &whole) || !timesWithin(whole, kScale, &whole) || !timesWithin(a1, b0, &part) ||
        !plusWithin(whole, part, &whole) || !timesWithin(a0, b1, &part) || !plusWithin(whole, part, &whole) ||
        !plusWithin(whole, low / kScale + (low % kScale * 2 >= kScale ? 1 : 0), &whole))
        return std::nullopt;
    YVQDecimal product;
    product.m_units = Units(whole);
    if ((m_units < 0) != (factor.m_units < 0))
        product.m_units = -product.m_units;
    return product;
}

std::optional<YVQDecimal> YVQDecimal::dividedBy(const YVQDecimal &divisor) const
{
    if (divisor.m_units == 0)
        return std::nullopt;
    // In billionths: a x 10^9 / b, the whole part first, then each decimal as by hand, so that the
    // rest never leaves 128 bits (it stays below b, at most 36 digits).
    const Magnitude a = Magnitude(m_units < 0 ? -m_units : m_units);
    const Magnitude b = Magnitude(divisor.m_units < 0 ? -divisor.m_units : divisor.m_units);
    Magnitude quotient = 0;
    if (!timesWithin(a / b, kScale, &quotient))
        return std::nullopt;
    Magnitude rest = a % b;
    Magnitude decimals = 0;
    for (int i = 0; i < kDecimals; ++i) {
        rest *= 10;
        decimals = decimals * 10 + rest / b;
        rest %= b;
    }
    if (!plusWithin(quotient, decimals + (rest * 2 >= b ? 1 : 0), &quotient))
        return std::nullopt;
    YVQDecimal result;
    result.m_units = Units(quotient);
    if ((m_units < 0) != (divisor.m_units < 0))
        result.m_units = -result.m_units;
    return result;
}
