#ifndef STANDINDECIMALSQL_H
#define STANDINDECIMALSQL_H

// The store's SQL counts stock and money exactly, as YVQDecimal does, with two functions every
// connection of the process has:
//   decimal_sum(amount)  the exact sum of the amounts' texts, as text ("0" of none); a text that is
//                        no number counts as 0, as a cast would take it; a sum past the largest
//                        amount (YVQDecimal::add) fails the statement with the error pastBound();
//   decimal_cmp(a, b)    -1, 0 or 1 as the amount a is below, equal to or above b.
// A sum cast to REAL would add binary fractions: 0.2 + 0.7 + 0.1 comes to 0.9999999999999999,
// below a minimum of 1.
namespace StandinDecimalSql {
// Gives every connection opened from now on the functions (once a process; before the first).
void declare();
// The error a statement fails with when a sum passes the largest amount.
const char *pastBound();
} // namespace StandinDecimalSql

#endif
