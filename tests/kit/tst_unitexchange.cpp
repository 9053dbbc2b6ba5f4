// Amounts between units: exact products and quotients of decimals (rounded half away from 0 to the
// last decimal, refused past the most an amount holds), a unit's worth in the root of its kind
// followed through its standards, and an amount counted from one unit in another of its kind,
// refused for another kind or a way that breaks.
#include "YVQDecimal.h"
#include "YVQUnitExchange.h"

#include <QtTest>

namespace {

// Units of every shape, by number: standard and exchange.
const QHash<QString, QPair<QString, QString>> kUnits = {
    {"PCS", {"PCS", "1"}},        // the Piece, root of quantities
    {"BOX", {"PCS", "10"}},       // a Box of 10 Pieces
    {"CTN", {"BOX", "12"}},       // a Carton of 12 Boxes: a chain of two
    {"TRIO", {"PCS", "3"}},       // three Pieces: a Piece in it does not end
    {"KG", {"KG", "1"}},          // another quantity
    {"YEAR", {"YEAR", "1"}},      // time
    {"MONTH", {"MONTH", "1"}},    // time, of another root than the year
    {"CNY", {"CNY", "1"}},        // money
    {"USD", {"CNY", "7.1"}},      // a currency at 7.1
    {"LOOP1", {"LOOP2", "2"}},    // circular
    {"LOOP2", {"LOOP1", "2"}},    //
    {"SELF2", {"SELF2", "2"}},    // its own standard, at 2 of itself
    {"LOST", {"NOWHERE", "2"}},   // a standard that is no unit
    {"EMPTY", {"", "2"}},         // no standard
    {"ZERO", {"PCS", "0"}},       // no exchange above 0
    {"WORD", {"PCS", "ten"}},     // no number
    {"BIG", {"PCS", "1e20"}},     //
    {"HUGE", {"BIG", "1e20"}},    // worth more than an amount holds
    {"TOBROKEN", {"ZERO", "5"}}}; // a standard whose own way breaks

// The lookup handed to of() and convert(). An unknown number gives an empty map, which the rows
// for "NOWHERE" and "" rely on to stand for a unit that does not exist. The exchange stays a text,
// so "ten" and "1e20" reach the code under test unread.
QVariantMap row(const QString &unitNo)
{
    // value() on a missing key would give a pair of empty texts, so without this check an unknown
    // unit would look like EMPTY, a unit that exists but has no standard.
    if (!kUnits.contains(unitNo))
        return {};
    return {{"unitNo", unitNo},
            {"unitStd", kUnits.value(unitNo).first},
            {"unitExchange", kUnits.value(unitNo).second}};
}

// Reads a number of the tables. A text that is none ends the whole run through qFatal, so a
// mistyped row cannot pass as a result of the arithmetic.
YVQDecimal number(const QString &text)
{
    bool ok = false;
    const YVQDecimal value = YVQDecimal::fromText(text, &ok);
    if (!ok)
        qFatal("not a number: %s", qPrintable(text));
    return value;
}

// A result as a text, "none" where there is none.
QString shown(const std::optional<YVQDecimal> &value)
{
    // Comparing texts pins the written form as well as the value: no trailing zeros, no exponent,
    // and "0" without a sign.
    return value ? value->text() : QStringLiteral("none");
}

} // namespace

// Lets the enum travel in a QVariant, as addColumn() and QFETCH need for the fault columns. The
// macro has to stand in the global namespace, hence below the unnamed one.
Q_DECLARE_METATYPE(YVQUnitExchange::Fault)

class TestUnitExchange : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each slot once per row of the slot of the same name ending in _data, so the two
    // names of a pair must change together.
    void products_data();
    void products();
    void quotients_data();
    void quotients();
    void worth_data();
    void worth();
    void conversions_data();
    void conversions();
    void roundedToTheFen_data();
    void roundedToTheFen();
};

// Operands and results are texts, since a double could not hold the long rows to their last digit.
void TestUnitExchange::products_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("product");
    QTest::newRow("whole") << "2"
                           << "10"
                           << "20";
    QTest::newRow("tenths") << "0.1"
                            << "0.2"
                            << "0.02";
    QTest::newRow("a currency") << "1000"
                                << "7.1"
                                << "7100";
    QTest::newRow("signs") << "-1.5"
                           << "2"
                           << "-3";
    QTest::newRow("two below 0") << "-1.5"
                                 << "-2"
                                 << "3";
    QTest::newRow("by 0") << "12.5"
                          << "0"
                          << "0";
    // The exact product is 123456912468912.468912456789; the tenth decimal, a 7, lifts the ninth
    // from 6 to 7. Both operands have wholes and decimals, so all the partial products count.
    QTest::newRow("wholes and decimals on both sides") << "123456789012.123456789"
                                                       << "1000.001"
                                                       << "123456912468912.468912457";
    // Exactly 0.0123456789: the tenth decimal is a 9, so ...678 becomes ...679.
    QTest::newRow("rounded at the last decimal") << "0.123456789"
                                                 << "0.1"
                                                 << "0.012345679";
    // Exactly 0.0000000005, a tie at the tenth decimal. Away from 0 it becomes a whole billionth;
    // rounding half to even would give 0.
    QTest::newRow("half a billionth, away from 0") << "0.000000001"
                                                   << "0.5"
                                                   << "0.000000001";
    QTest::newRow("half a billionth below 0") << "-0.000000001"
                                              << "0.5"
                                              << "-0.000000001";
    // Exactly 0.0000000004, under the tie, so nothing is left and the text is a plain "0".
    QTest::newRow("less than half") << "0.000000001"
                                    << "0.4"
                                    << "0";
    // The product has 27 digits before the point and is still held. The next row, 1e26 by 10,
    // makes 1e27 with 28 digits and is refused, so the two rows fix the limit from both sides.
    QTest::newRow("the most an amount holds") << "99999999999999999999999999"
                                              << "10"
                                              << "999999999999999999999999990";
    QTest::newRow("past it by a whole") << "1e26"
                                        << "10"
                                        << "none";
    QTest::newRow("past it, both large") << "1e20"
                                         << "1e20"
                                         << "none";
    // The limit holds for the size of the number, so -1e40 is refused just as 1e40 is.
    QTest::newRow("past it below 0") << "-1e20"
                                     << "1e20"
                                     << "none";
}

void TestUnitExchange::products()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, product);
    QCOMPARE(shown(number(a).times(number(b))), product);
    // The operands swapped: neither rounding nor refusal may depend on which side holds the large
    // number or the decimals.
    QCOMPARE(shown(number(b).times(number(a))), product);
}

// Quotients have two ways to end in "none": a divisor of 0, and a result past the most an amount
// holds.
void TestUnitExchange::quotients_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("quotient");
    QTest::newRow("whole") << "20"
                           << "10"
                           << "2";
    // The way back of the product 1000 x 7.1. It must come out as exactly 1000, with no trace of a
    // binary fraction.
    QTest::newRow("a currency back") << "7100"
                                     << "7.1"
                                     << "1000";
    QTest::newRow("a third, not ending") << "1"
                                         << "3"
                                         << "0.333333333";
    QTest::newRow("two thirds, rounded up") << "2"
                                            << "3"
                                            << "0.666666667";
    // Away from 0 means the size grows: -0.6666... goes to -0.666666667, not up to -0.666666666.
    QTest::newRow("below 0, away from 0") << "-2"
                                          << "3"
                                          << "-0.666666667";
    QTest::newRow("by a number below 0") << "2"
                                         << "-0.5"
                                         << "-4";
    QTest::newRow("half a billionth") << "0.000000001"
                                      << "2"
                                      << "0.000000001";
    QTest::newRow("by a billionth") << "1"
                                    << "0.000000001"
                                    << "1000000000";
    // The exact quotient is 2.4999... with 9s far past the ninth decimal, so rounding carries
    // through all nine decimals to 2.5. The rest after the whole 2 is about 2e26; ten times that
    // is already more than an amount holds, so the division needs wider room than its operands.
    QTest::newRow("a large rest, carried") << "999999999999999999999999999"
                                           << "400000000000000000000000000"
                                           << "2.5";
    QTest::newRow("by 0") << "1"
                          << "0"
                          << "none";
    // The quotient would be 1e28. Dividing by a number below 1 can overflow just as a product can.
    QTest::newRow("past the most") << "1e26"
                                   << "0.01"
                                   << "none";
}

void TestUnitExchange::quotients()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, quotient);
    // One order only, since a quotient changes when its sides are swapped.
    QCOMPARE(shown(number(a).dividedBy(number(b))), quotient);
}

// A unit whose way breaks must have an empty root and a factor of 0 beside its fault, so no
// half-followed chain shows through.
void TestUnitExchange::worth_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<YVQUnitExchange::Fault>("fault");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("factor");
    // A root is its own standard at exactly 1; that is where following the standards ends.
    QTest::newRow("a root") << "PCS" << YVQUnitExchange::NoFault << "PCS"
                            << "1";
    QTest::newRow("10 x") << "BOX" << YVQUnitExchange::NoFault << "PCS"
                          << "10";
    // A Carton is 12 Boxes and a Box 10 Pieces, so 12 x 10 = 120 Pieces: the factors multiply
    // along the chain.
    QTest::newRow("a chain of two") << "CTN" << YVQUnitExchange::NoFault << "PCS"
                                    << "120";
    QTest::newRow("a currency at 7.1") << "USD" << YVQUnitExchange::NoFault << "CNY"
                                       << "7.1";
    QTest::newRow("time") << "YEAR" << YVQUnitExchange::NoFault << "YEAR"
                          << "1";
    // LOOP1 leads to LOOP2 and back, never to a root. The search has to notice this and end with a
    // fault instead of going round forever.
    QTest::newRow("circular") << "LOOP1" << YVQUnitExchange::Circular << ""
                              << "0";
    // Being its own standard is not enough: at 2 of itself the unit contradicts itself, so it
    // counts as circular and not as a root.
    QTest::newRow("its own standard at 2") << "SELF2" << YVQUnitExchange::Circular << ""
                                           << "0";
    // LOST itself is found, but its standard NOWHERE is not. This row, an empty standard and an
    // unknown unit all end in the same NoStandard.
    QTest::newRow("a standard that is no unit") << "LOST" << YVQUnitExchange::NoStandard << ""
                                                << "0";
    QTest::newRow("no standard") << "EMPTY" << YVQUnitExchange::NoStandard << ""
                                 << "0";
    QTest::newRow("no unit") << "NOWHERE" << YVQUnitExchange::NoStandard << ""
                             << "0";
    QTest::newRow("no number given") << "" << YVQUnitExchange::NoStandard << ""
                                     << "0";
    QTest::newRow("exchange 0") << "ZERO" << YVQUnitExchange::NoExchange << ""
                                << "0";
    // A text that is no number is treated like an exchange of 0: neither gives a factor to go on
    // with.
    QTest::newRow("exchange a word") << "WORD" << YVQUnitExchange::NoExchange << ""
                                     << "0";
    // The unit's own exchange of 5 is sound. The fault comes from its standard ZERO and must be
    // passed up the chain.
    QTest::newRow("broken further on") << "TOBROKEN" << YVQUnitExchange::NoExchange << ""
                                       << "0";
    // BIG at 1e20 still fits; HUGE is 1e20 of those, 1e40 Pieces, past the limit.
    QTest::newRow("worth too much") << "HUGE" << YVQUnitExchange::TooLarge << ""
                                    << "0";
}

void TestUnitExchange::worth()
{
    QFETCH(QString, unit);
    QFETCH(YVQUnitExchange::Fault, fault);
    QFETCH(QString, root);
    QFETCH(QString, factor);
    const YVQUnitExchange worth = YVQUnitExchange::of(unit, row);
    QCOMPARE(worth.fault(), fault);
    // isValid() must agree with fault() in every row, so a caller may ask either.
    QCOMPARE(worth.isValid(), fault == YVQUnitExchange::NoFault);
    QCOMPARE(worth.root(), root);
    QCOMPARE(worth.factor().text(), factor);
}

void TestUnitExchange::conversions_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<YVQUnitExchange::Fault>("fault");
    // The unit a fault is blamed on. conversions() compares it only for rows with a fault, so its
    // value in the NoFault rows has no effect.
    QTest::addColumn<QString>("unitNamed");
    QTest::addColumn<QString>("converted");
    QTest::newRow("2 Box in Pieces") << "2"
                                     << "BOX"
                                     << "PCS" << YVQUnitExchange::NoFault << "BOX"
                                     << "20";
    QTest::newRow("25 Pieces in Boxes") << "25"
                                        << "PCS"
                                        << "BOX" << YVQUnitExchange::NoFault << "PCS"
                                        << "2.5";
    // Through the shared root: a Carton is worth 120 Pieces and a Box 10, so 1 x 120 / 10 = 12.
    QTest::newRow("a Carton in Boxes") << "1"
                                       << "CTN"
                                       << "BOX" << YVQUnitExchange::NoFault << "CTN"
                                       << "12";
    QTest::newRow("a Piece in threes") << "1"
                                       << "PCS"
                                       << "TRIO" << YVQUnitExchange::NoFault << "PCS"
                                       << "0.333333333";
    // 10 Pieces over 3. The quotient does not end and is cut to nine decimals by the usual
    // rounding.
    QTest::newRow("a Box in threes") << "1"
                                     << "BOX"
                                     << "TRIO" << YVQUnitExchange::NoFault << "BOX"
                                     << "3.333333333";
    QTest::newRow("dollars in yuan") << "1000"
                                     << "USD"
                                     << "CNY" << YVQUnitExchange::NoFault << "USD"
                                     << "7100";
    QTest::newRow("yuan in dollars") << "7100"
                                     << "CNY"
                                     << "USD" << YVQUnitExchange::NoFault << "CNY"
                                     << "1000";
    QTest::newRow("below 0") << "-3"
                             << "BOX"
                             << "PCS" << YVQUnitExchange::NoFault << "BOX"
                             << "-30";
    // The same unit needs no way to a root.
    QTest::newRow("the same unit") << "1.5"
                                   << "LOOP1"
                                   << "LOOP1" << YVQUnitExchange::NoFault << ""
                                   << "1.5";
    // Both ways are sound but end in different roots, YEAR and PCS. The unit counted from is then
    // the one named.
    QTest::newRow("a quantity in time") << "2"
                                        << "YEAR"
                                        << "PCS" << YVQUnitExchange::OtherKind << "YEAR"
                                        << "0";
    QTest::newRow("money as a quantity") << "1"
                                         << "USD"
                                         << "BOX" << YVQUnitExchange::OtherKind << "USD"
                                         << "0";
    QTest::newRow("another quantity") << "1"
                                      << "KG"
                                      << "PCS" << YVQUnitExchange::OtherKind << "KG"
                                      << "0";
    // Kind is decided by the root alone. Month and year are both time, yet each is a root of its
    // own, so no factor joins them.
    QTest::newRow("months in years") << "12"
                                     << "MONTH"
                                     << "YEAR" << YVQUnitExchange::OtherKind << "MONTH"
                                     << "0";
    // Here the starting unit is sound and the target is broken, so the target is the one named.
    QTest::newRow("to a circular unit") << "1"
                                        << "PCS"
                                        << "LOOP1" << YVQUnitExchange::Circular << "LOOP1"
                                        << "0";
    QTest::newRow("from a lost standard") << "1"
                                          << "LOST"
                                          << "PCS" << YVQUnitExchange::NoStandard << "LOST"
                                          << "0";
    QTest::newRow("from no unit") << "1"
                                  << ""
                                  << "PCS" << YVQUnitExchange::NoStandard << ""
                                  << "0";
    QTest::newRow("to exchange 0") << "1"
                                   << "BOX"
                                   << "ZERO" << YVQUnitExchange::NoExchange << "ZERO"
                                   << "0";
    // Both units are sound; it is 1e26 x 10 that passes the limit. The fault names the unit
    // counted from.
    QTest::newRow("too many Pieces") << "1e26"
                                     << "BOX"
                                     << "PCS" << YVQUnitExchange::TooLarge << "BOX"
                                     << "0";
}

void TestUnitExchange::conversions()
{
    QFETCH(QString, amount);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(YVQUnitExchange::Fault, fault);
    QFETCH(QString, unitNamed);
    QFETCH(QString, converted);
    const YVQUnitExchange::Converted result = YVQUnitExchange::convert(number(amount), from, to, row);
    QCOMPARE(result.fault, fault);
    QCOMPARE(result.ok(), fault == YVQUnitExchange::NoFault);
    if (!result.ok())
        QCOMPARE(result.unitNo, unitNamed);
    // Checked for failures too: a refused conversion must leave the amount at 0, not at the amount
    // given.
    QCOMPARE(result.amount.text(), converted);
}

// Money counted from another currency is kept to the fen, half away from 0.
void TestUnitExchange::roundedToTheFen_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("fen");
    QTest::newRow("held already") << "7100.07"
                                  << "7100.07";
    // The third decimal is a 4, so 7.10, shown as 7.1. Rounding in steps would go wrong here:
    // 7.1049 to 7.105 and then to 7.11.
    QTest::newRow("below half") << "7.1049"
                                << "7.1";
    QTest::newRow("half, up") << "0.005"
                              << "0.01";
    QTest::newRow("half below 0, down") << "-0.005"
                                        << "-0.01";
    QTest::newRow("below half below 0") << "-2.004999999"
                                        << "-2";
    // 99.995 is a tie at the third decimal; the carry runs through both 9s into the wholes and
    // gives 100.
    QTest::newRow("carried into the wholes") << "99.995"
                                             << "100";
    QTest::newRow("a billionth") << "0.000000001"
                                 << "0";
}

void TestUnitExchange::roundedToTheFen()
{
    QFETCH(QString, amount);
    QFETCH(QString, fen);
    // rounded() takes the number of decimals to keep; 2 leaves whole fen.
    QCOMPARE(number(amount).rounded(2).text(), fen);
}

// No application object is made, so nothing tested here may come to need an event loop.
QTEST_APPLESS_MAIN(TestUnitExchange)
#include "tst_unitexchange.moc"
