#ifndef STANDINFINSETTLED_H
#define STANDINFINSETTLED_H

#include "StandinStore.h"
#include "StandinTypes.h"
#include "YVQDecimal.h"

#include <QVariantMap>

// What a ship's settlements have closed. A ship's books are settled up to the end of its last
// settlement: every expense and every bill payment dated up to that day was taken by the settlement
// whose period holds its date (or, before the first period, by the first settlement, entered with the
// sums of what went before), and none of them changes any more. So each is settled exactly once, by
// its date: an expense by the day it was paid out, a bill by the day it was paid.
namespace StandinFinSettled {
// The ship's settlements, earliest first.
QList<QVariantMap> settlementsOf(StandinStore &store, const QString &companyNo, const QString &ship);
// The last day the settlements took ("yyyy-MM-dd"; empty where there is none).
QString settledUpTo(const QList<QVariantMap> &settlements);
// Ok where `date` ("yyyy-MM-dd", or empty: no date) lies after the ship's settlements; otherwise the
// refusal "tiv-standin-fin-settledPeriod" naming the settlement that took it.
StandinResult open(StandinStore &store, const QString &companyNo, const QString &ship, const QString &date);
// Whether a bill is paid (paid or filed), and the day its payment is settled by: its payment date,
// else (a paid bill of older data without one) its account date, else its business date.
bool isPaid(const QVariantMap &bill);
QString paidOn(const QVariantMap &bill);
// The unit budgets and settlements count in: the company's base currency, the yuan.
QString lineUnit();
// `amount` given in the currency `unitNo` (none: the yuan) in the yuan, at the unit's exchange as
// it stands, kept to the fen; the refusal of a unit that gives none (of another kind, or a broken
// chain of standards), naming it.
StandinResult inLineCurrency(StandinStore &store, const QString &amount, const QString &unitNo,
                             YVQDecimal *inYuan);
} // namespace StandinFinSettled

#endif
