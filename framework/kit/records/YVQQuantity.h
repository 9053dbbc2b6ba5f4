#ifndef YVQQUANTITY_H
#define YVQQUANTITY_H

#include "YVQDecimal.h"

// A quantity of stock as it is typed, sent and stored (a count on a sheet or an application, a
// planned or used part's quantity, an alarm's limit): one to ten digits, optionally a point and one
// to five decimals; no sign, no exponent, no blank within it. The client's quantity inputs take it
// by pattern(), and the stand-in refuses any other on every route that writes one, by this one
// piece.
class YVQDECIMAL_EXPORT YVQQuantity
{
public:
    static constexpr int kDigits = 10;
    static constexpr int kDecimals = 5;

    // The regular expression of a quantity's input (its validator's).
    static QString pattern();
    // Reads the text (blanks around it aside) as a quantity; with `difference`, a "-" before it is
    // taken too (a count's difference from the stock). False, the value 0, for any other text.
    static bool read(const QString &text, YVQDecimal *value = nullptr, bool difference = false);
};

#endif
