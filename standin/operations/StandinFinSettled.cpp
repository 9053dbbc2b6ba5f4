/*
 * Decides which days of a ship are closed by its settlements and turns amounts into yuan. The
 * settlement rows are read afresh from the store on each check, and the latest end date among them
 * is the limit: a day up to and including it is refused, a later one is open. Days are compared as
 * text, which gives calendar order only while they are written "yyyy-MM-dd".
 */
#include "StandinFinSettled.h"

#include "StandinUnits.h"

#include <algorithm>

namespace {
const QString kSettlements = QStringLiteral("fin_settle_account");
const QString kYuan = QStringLiteral("100801");
const QStringList kPaidBills = {QStringLiteral("050001"), QStringLiteral("060001")};

QString dayOf(const QVariantMap &row, const char *column)
{
    return row.value(QLatin1String(column)).toString().left(10);
}
} // namespace

QList<QVariantMap> StandinFinSettled::settlementsOf(StandinStore &store, const QString &companyNo,
                                                    const QString &ship)
{
    StandinStore::Query query;
    query.table = kSettlements;
    query.equals = {{QStringLiteral("orgNo"), ship}, {QStringLiteral("companyNo"), companyNo}};
    QList<QVariantMap> rows = store.select(query);
    std::sort(rows.begin(), rows.end(), [](const QVariantMap &a, const QVariantMap &b) {
        return dayOf(a, "endDate") < dayOf(b, "endDate");
    });
    return rows;
}

// Empty when the ship has no settlement, which settle() takes as a first settlement still being
// needed.
QString StandinFinSettled::settledUpTo(const QList<QVariantMap> &settlements)
{
    QString last;
    for (const QVariantMap &row : settlements)
        last = qMax(last, dayOf(row, "endDate"));
    return last;
}

StandinResult StandinFinSettled::open(StandinStore &store, const QString &companyNo, const QString &ship,
                                      const QString &date)
{
    const QString day = date.trimmed().left(10);
    const QList<QVariantMap> settlements = settlementsOf(store, companyNo, ship);
    // Without settlements the limit is empty and every day is greater, so nothing is closed. With
    // a limit of 2024-03-31, 2024-03-31 is refused and 2024-04-01 passes.
    if (day.isEmpty() || day > settledUpTo(settlements))
        return StandinResult();
    // The settlement whose period holds the day; a day before every period was closed by the first.
    QVariantMap took = settlements.value(0);
    // Only picks the period named in the message; the refusal is already certain here.
    for (const QVariantMap &row : settlements) {
        if (dayOf(row, "startDate") <= day && day <= dayOf(row, "endDate"))
            took = row;
    }
    return StandinResult::failure(
        QStringLiteral("tiv-standin-fin-settledPeriod"),
        QStringLiteral("%1 lies in the ship's settlement from %2 to %3 (settled on %4): what a settlement "
                       "took no longer changes.")
            .arg(day, dayOf(took, "startDate"), dayOf(took, "endDate"), dayOf(took, "settleAccountDate")));
}

bool StandinFinSettled::isPaid(const QVariantMap &bill)
{
    return kPaidBills.contains(bill.value(QStringLiteral("accountStatusCd")).toString());
}

// The first filled date wins, so a paid bill without a payment date counts on its account date.
QString StandinFinSettled::paidOn(const QVariantMap &bill)
{
    for (const char *column : {"paymentDate", "accountDate", "businessDate"}) {
        const QString day = dayOf(bill, column);
        if (!day.isEmpty())
            return day;
    }
    return QString();
}

QString StandinFinSettled::lineUnit()
{
    return kYuan;
}

// Each amount is rounded to two decimals before callers add it up, so totals are sums of rounded
// amounts. On failure *inYuan is left untouched.
StandinResult StandinFinSettled::inLineCurrency(StandinStore &store, const QString &amount,
                                                const QString &unitNo, YVQDecimal *inYuan)
{
    const YVQDecimal given = YVQDecimal::fromText(amount);
    // An amount without a unit counts as yuan.
    const QString unit = unitNo.trimmed().isEmpty() ? kYuan : unitNo.trimmed();
    YVQDecimal converted = given;
    if (unit != kYuan) {
        const StandinResult counted = StandinUnits::convert(store, given, unit, kYuan, &converted);
        if (!counted.ok)
            return counted;
    }
    *inYuan = converted.rounded(2);
    return StandinResult();
}
