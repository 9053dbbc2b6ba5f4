#ifndef YVQDECIMAL_H
#define YVQDECIMAL_H

#include <QString>

#include <optional>

// Exported by the framework's library for the modules; the stand-in compiles it in for itself.
#if defined(YVQTCORE_LIBRARY)
#define YVQDECIMAL_EXPORT Q_DECL_EXPORT
#elif defined(YVSTANDIN_LIBRARY)
#define YVQDECIMAL_EXPORT
#else
#define YVQDECIMAL_EXPORT Q_DECL_IMPORT
#endif

// A quantity of stock or an amount of money, exact to the last decimal it is written with: read
// from its text and written back as text, added, taken away and compared without the rounding of
// binary floating point (where 0.2 + 0.7 + 0.1 is not 1). It holds a whole number of billionths,
// so that any amount a record stores (money has two decimals, quantities five) is held as it is
// written; a text with more decimals is rounded to the nearest billionth, half away from 0.
//
// The client's windows and the server's stand-in both count amounts by this one piece, and the
// stand-in's SQL sums and compares them with it too.
class YVQDECIMAL_EXPORT YVQDecimal
{
public:
    static constexpr int kDecimals = 9;

    YVQDecimal() = default;
    explicit YVQDecimal(int whole);

    // Reads a number: blanks around it, a sign, digits with or without a point and decimals, and
    // an exponent ("1.5e3"). Anything else (an empty text among it) is 0, with `ok` false; so is
    // a number of more than 27 digits before the point.
    static YVQDecimal fromText(const QString &text, bool *ok = nullptr);
    // The same of UTF-8 or Latin-1 text of that length (SQLite's).
    static YVQDecimal fromUtf8(const char *text, qsizetype length, bool *ok = nullptr);

    // Written plainly, as the records keep amounts: no exponent, no zeros after the last decimal
    // that is not one, "-" before an amount below 0, "0" for none.
    QString text() const;
    // The nearest binary floating-point number, for a JSON number an amount is answered as.
    double toDouble() const;

    bool isZero() const { return m_units == 0; }
    int sign() const { return m_units < 0 ? -1 : m_units > 0 ? 1 : 0; }
    // The amount to `decimals` decimals (0 to kDecimals), half away from 0: money counted from
    // another currency is kept to the fen.
    YVQDecimal rounded(int decimals) const;

    YVQDecimal operator-() const;
    // Adds the other amount, or takes it away: false, the amount left as it was, when the result
    // would lie past the largest amount (below the smallest), 27 digits before the point, as fromText
    // reads at most. A sum of many amounts (a column summed over its rows) is made so and refused
    // past that bound: it never wraps round.
    [[nodiscard]] bool add(const YVQDecimal &other);
    [[nodiscard]] bool subtract(const YVQDecimal &other);
    // The same for a pair of amounts: past the bound the result stays at it.
    YVQDecimal &operator+=(const YVQDecimal &other);
    YVQDecimal &operator-=(const YVQDecimal &other);
    // The product and the quotient, rounded half away from 0 to the last decimal held (a billionth):
    // none where the result has more digits than an amount holds (36), nor for a divisor of 0.
    std::optional<YVQDecimal> times(const YVQDecimal &factor) const;
    std::optional<YVQDecimal> dividedBy(const YVQDecimal &divisor) const;
    friend YVQDecimal operator+(YVQDecimal a, const YVQDecimal &b) { return a += b; }
    friend YVQDecimal operator-(YVQDecimal a, const YVQDecimal &b) { return a -= b; }
    friend bool operator==(const YVQDecimal &a, const YVQDecimal &b) { return a.m_units == b.m_units; }
    friend bool operator!=(const YVQDecimal &a, const YVQDecimal &b) { return a.m_units != b.m_units; }
    friend bool operator<(const YVQDecimal &a, const YVQDecimal &b) { return a.m_units < b.m_units; }
    friend bool operator>(const YVQDecimal &a, const YVQDecimal &b) { return a.m_units > b.m_units; }
    friend bool operator<=(const YVQDecimal &a, const YVQDecimal &b) { return a.m_units <= b.m_units; }
    friend bool operator>=(const YVQDecimal &a, const YVQDecimal &b) { return a.m_units >= b.m_units; }

private:
    __extension__ using Units = __int128;
    Units m_units = 0;
};

#endif
