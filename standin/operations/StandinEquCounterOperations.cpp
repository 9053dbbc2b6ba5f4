#include "StandinEquCounterOperations.h"

#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinStore.h"
#include "YVQTimeSums.h"

#include <QDateTime>
#include <QTimeZone>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

using StandinListing::decimalText;
using StandinListing::notFound;

const QString kLogs = QStringLiteral("equ_work_counter_log");
const QString kBindings = QStringLiteral("equ_comp_ctg");
const QString kGroups = QStringLiteral("equ_counter_group");
const QString kEquipment = QStringLiteral("equ_component");
const QString kStoredFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

StandinResult refused(const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-standin-request-refused"), message);
}

// The session company's equipment of that number, or nothing.
QVariantMap ownEquipment(const StandinContext &ctx, const QString &compNo)
{
    const QVariantMap row = ctx.services.store->selectOne(kEquipment, QStringLiteral("compNo"), compNo.trimmed());
    if (row.isEmpty() || compNo.trimmed().isEmpty() || row.value(QStringLiteral("companyNo")).toString() != ctx.session.companyNo)
        return {};
    return row;
}

// The counter group of that number when it is the session company's, of one of its ships.
QVariantMap ownCounter(const StandinContext &ctx, const QString &ctgNo)
{
    StandinStore &store = *ctx.services.store;
    const QVariantMap group = store.selectOne(kGroups, QStringLiteral("ctgNo"), ctgNo.trimmed());
    if (group.isEmpty() || ctgNo.trimmed().isEmpty() ||
        group.value(QStringLiteral("companyNo")).toString() != ctx.session.companyNo)
        return {};
    const QVariantMap ship = store.selectOne(QStringLiteral("org_ship"), QStringLiteral("shipNo"),
                                             group.value(QStringLiteral("shipNo")).toString());
    if (ship.value(QStringLiteral("companyNo")).toString() != ctx.session.companyNo)
        return {};
    return group;
}

// The zone a sum's times are the wall clock of: the server's.
QTimeZone zoneOf(const StandinContext &ctx)
{
    return ctx.services.time().timeZone();
}

// A date-time as the time-sum dialog may send it, the instant it is in the zone; invalid when it is
// none of these.
QDateTime parseDateTime(const QString &text, const QTimeZone &zone)
{
    // The date and the time read apart: a wall time this computer's own zone skips is one all the same.
    const QStringList parts = text.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 2)
        return {};
    QDate date;
    for (const char *format : {"yyyy-MM-dd", "yyyy-M-d"}) {
        if (!date.isValid())
            date = QDate::fromString(parts.first(), QLatin1String(format));
    }
    QTime time = parts.size() == 1 ? QTime(0, 0) : QTime();
    for (const char *format : {"HH:mm:ss", "HH:mm", "H:mm:ss", "H:mm"}) {
        if (!time.isValid() && parts.size() == 2)
            time = QTime::fromString(parts.last(), QLatin1String(format));
    }
    if (!date.isValid() || !time.isValid())
        return {};
    return YVQTimeSums::at(date, time, zone);
}

QList<QVariantMap> rowsWhere(StandinStore &store, const QString &table, const QString &column, const QString &value)
{
    StandinStore::Query query;
    query.table = table;
    query.equals = {{column, value}};
    return store.select(query);
}

// The counter's time sums oldest end date first.
QList<QVariantMap> logsInOrder(StandinStore &store, const QString &ctgNo)
{
    QList<QVariantMap> logs = rowsWhere(store, kLogs, QStringLiteral("ctgNo"), ctgNo);
    std::stable_sort(logs.begin(), logs.end(), [](const QVariantMap &a, const QVariantMap &b) {
        const QString x = a.value(QStringLiteral("wclEndDate")).toString();
        const QString y = b.value(QStringLiteral("wclEndDate")).toString();
        if (x != y)
            return x < y;
        return a.value(QStringLiteral("wclNo")).toString() < b.value(QStringLiteral("wclNo")).toString();
    });
    return logs;
}

YVQTimeSums::Sum sumOf(const QVariantMap &log, const QTimeZone &zone)
{
    return {parseDateTime(log.value(QStringLiteral("wclStartDate")).toString(), zone),
            parseDateTime(log.value(QStringLiteral("wclEndDate")).toString(), zone),
            log.value(QStringLiteral("wclValue")).toString().toDouble()};
}

// Of the counter's time sums (oldest end date first), the numbers of those that count: each keeps
// the rule beside those booked before it (by number), so an older store's sum that overlaps one
// booked before it, or holds more hours than its interval, counts in no total.
QSet<QString> countedOf(const QList<QVariantMap> &logs, const QTimeZone &zone)
{
    QList<QVariantMap> booked = logs;
    std::stable_sort(booked.begin(), booked.end(), [](const QVariantMap &a, const QVariantMap &b) {
        const QString x = a.value(QStringLiteral("wclNo")).toString();
        const QString y = b.value(QStringLiteral("wclNo")).toString();
        return x.size() != y.size() ? x.size() < y.size() : x < y;
    });
    QList<YVQTimeSums::Sum> sums;
    for (const QVariantMap &log : std::as_const(booked))
        sums << sumOf(log, zone);
    const QList<bool> counts = YVQTimeSums::counted(sums);
    QSet<QString> out;
    for (qsizetype i = 0; i < booked.size(); ++i) {
        if (counts.at(i))
            out.insert(booked.at(i).value(QStringLiteral("wclNo")).toString());
    }
    return out;
}

// Rewrites every time sum's running total and average (hours per day since the counter's first
// booking), so that a sum booked or deleted between others leaves the later ones right, and
// the figures of the equipment bound to the counter: the hours of the newest booking and the
// total. Totals are summed from the stored values, never taken from the client, of the sums that
// count.
bool recount(StandinStore &store, const QString &ctgNo, const QTimeZone &zone)
{
    const QList<QVariantMap> logs = logsInOrder(store, ctgNo);
    const QSet<QString> counting = countedOf(logs, zone);
    const auto counts = [&counting](const QVariantMap &log) {
        return counting.contains(log.value(QStringLiteral("wclNo")).toString());
    };
    double total = 0;
    QDateTime first;
    QString newest;
    for (const QVariantMap &log : logs) {
        const QDateTime start = parseDateTime(log.value(QStringLiteral("wclStartDate")).toString(), zone);
        if (counts(log) && start.isValid() && (!first.isValid() || start < first))
            first = start;
    }
    for (const QVariantMap &log : logs) {
        if (counts(log)) {
            total += log.value(QStringLiteral("wclValue")).toString().toDouble();
            newest = log.value(QStringLiteral("wclValue")).toString();
        }
        const QDateTime end = parseDateTime(log.value(QStringLiteral("wclEndDate")).toString(), zone);
        const double days = first.isValid() && end.isValid() ? std::max(1.0, first.secsTo(end) / 86400.0) : 1.0;
        const QVariantMap figures{{QStringLiteral("wclSumValue"), decimalText(total)},
                                  {QStringLiteral("wclAvgValue"), decimalText(std::round(total / days * 100) / 100)}};
        if (store.update(kLogs, {{QStringLiteral("wclNo"), log.value(QStringLiteral("wclNo")).toString()}}, figures) < 0)
            return false;
    }
    const QVariantMap figures{{QStringLiteral("cntrCur"), logs.isEmpty() ? QString() : newest},
                              {QStringLiteral("cntrSum"), logs.isEmpty() ? QString() : decimalText(total)}};
    for (const QVariantMap &binding : rowsWhere(store, kBindings, QStringLiteral("ctgNo"), ctgNo)) {
        if (store.update(kEquipment,
                         {{QStringLiteral("compNo"), binding.value(QStringLiteral("compNo")).toString()}},
                         figures) < 0)
            return false;
    }
    return true;
}

// The counter bound to the equipment "compNo", with its newest time sum and its total.
StandinResult counterOfEquipment(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    QJsonArray out;
    const QString compNo = ownEquipment(ctx, ctx.param(QStringLiteral("compNo"))).value(QStringLiteral("compNo")).toString();
    if (!compNo.isEmpty()) {
        for (const QVariantMap &binding : rowsWhere(store, kBindings, QStringLiteral("compNo"), compNo)) {
            const QString ctgNo = binding.value(QStringLiteral("ctgNo")).toString();
            const QVariantMap group = store.selectOne(kGroups, QStringLiteral("ctgNo"), ctgNo);
            const QList<QVariantMap> logs = logsInOrder(store, ctgNo);
            QJsonObject o;
            o.insert(QStringLiteral("ctgNo"), ctgNo);
            o.insert(QStringLiteral("shipNo"), binding.value(QStringLiteral("shipNo")).toString());
            o.insert(QStringLiteral("ctgName"), group.value(QStringLiteral("ctgName")).toString());
            o.insert(QStringLiteral("ctgNameEn"), group.value(QStringLiteral("ctgNameEn")).toString());
            const QSet<QString> counts = countedOf(logs, zoneOf(ctx));
            double total = 0;
            for (const QVariantMap &log : logs) {
                if (counts.contains(log.value(QStringLiteral("wclNo")).toString()))
                    total += log.value(QStringLiteral("wclValue")).toString().toDouble();
            }
            o.insert(QStringLiteral("wclSumValue"), decimalText(total));
            o.insert(QStringLiteral("wclAvgValue"), QStringLiteral("0"));
            if (!logs.isEmpty()) {
                const QVariantMap &newest = logs.last();
                for (const char *field : {"wclNo", "wclStartDate", "wclEndDate", "wclValue", "wclAvgValue", "oprN0", "oprTime"})
                    o.insert(QString::fromLatin1(field), newest.value(QString::fromLatin1(field)).toString());
            }
            out.append(o);
        }
    }
    StandinResult result;
    result.data = out;
    return result;
}

// Binds the counter "ctgNo" to the equipment "equNo": the counter must be one of the
// equipment's ship, and an equipment has one counter at most.
StandinResult bindCounter(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QVariantMap equipment = ownEquipment(ctx, ctx.param(QStringLiteral("equNo")));
    const QVariantMap group = ownCounter(ctx, ctx.param(QStringLiteral("ctgNo")));
    if (equipment.isEmpty() || group.isEmpty())
        return notFound(QStringLiteral("The equipment or the counter was not found."));
    const QString compNo = equipment.value(QStringLiteral("compNo")).toString();
    const QString ctgNo = group.value(QStringLiteral("ctgNo")).toString();
    if (group.value(QStringLiteral("shipNo")) != equipment.value(QStringLiteral("shipNo")))
        return refused(QStringLiteral("The counter belongs to another ship."));
    if (!rowsWhere(store, kBindings, QStringLiteral("compNo"), compNo).isEmpty())
        return refused(QStringLiteral("The equipment has a counter already; remove it first."));
    store.transaction();
    const bool ok = store.insert(kBindings, {{QStringLiteral("eccNo"), store.nextKey(kBindings)},
                                             {QStringLiteral("compNo"), compNo},
                                             {QStringLiteral("ctgNo"), ctgNo},
                                             {QStringLiteral("shipNo"), equipment.value(QStringLiteral("shipNo"))},
                                             {QStringLiteral("companyNo"), ctx.session.companyNo}}) &&
                    recount(store, ctgNo, zoneOf(ctx));
    if (!ok) {
        store.rollback();
        return refused(QStringLiteral("The counter could not be bound."));
    }
    store.commit();
    return {};
}

// Removes the binding of the counter "ctgNo" to the equipment "equNo"; the counter's time sums
// stay with the counter.
StandinResult unbindCounter(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString compNo = ownEquipment(ctx, ctx.param(QStringLiteral("equNo"))).value(QStringLiteral("compNo")).toString();
    const QString ctgNo = ctx.param(QStringLiteral("ctgNo")).trimmed();
    if (compNo.isEmpty() || ctgNo.isEmpty())
        return notFound(QStringLiteral("The counter binding was not found."));
    store.transaction();
    const int removed = store.remove(kBindings, {{QStringLiteral("compNo"), compNo}, {QStringLiteral("ctgNo"), ctgNo}});
    if (removed <= 0) {
        store.rollback();
        return notFound(QStringLiteral("The counter binding was not found."));
    }
    if (store.update(kEquipment, {{QStringLiteral("compNo"), compNo}},
                     {{QStringLiteral("cntrCur"), QString()}, {QStringLiteral("cntrSum"), QString()}}) < 0) {
        store.rollback();
        return refused(QStringLiteral("The counter could not be removed."));
    }
    store.commit();
    return {};
}

// Books "wclValue" hours between "wclStartDate" and "wclEndDate" on the counter "ctgNo". The
// dates are stored as "yyyy-MM-dd HH:mm:ss", so the newest end date sorts first; the total is
// the server's sum, whatever "wclSumValue" the client computed.
StandinResult addTimeSum(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QVariantMap group = ownCounter(ctx, ctx.param(QStringLiteral("ctgNo")));
    if (group.isEmpty())
        return notFound(QStringLiteral("The counter was not found."));
    const QDateTime start = parseDateTime(ctx.param(QStringLiteral("wclStartDate")), zoneOf(ctx));
    const QDateTime end = parseDateTime(ctx.param(QStringLiteral("wclEndDate")), zoneOf(ctx));
    if (!start.isValid() || !end.isValid())
        return refused(QStringLiteral("The start and end dates must be date-times (yyyy-MM-dd HH:mm:ss)."));
    if (end < start)
        return refused(QStringLiteral("The end date lies before the start date."));
    if (const char *late = YVQTimeSums::endsLate({start, end, 0}, ctx.services.today()))
        return refused(QString::fromLatin1(late));
    static const QRegularExpression hours(QStringLiteral("^[0-9]{1,10}(\\.[0-9]{1,5})?$"));
    const QString value = ctx.param(QStringLiteral("wclValue")).trimmed();
    if (!hours.match(value).hasMatch())
        return refused(QStringLiteral("The hours must be a number with at most ten digits and five decimals."));

    const QString ctgNo = group.value(QStringLiteral("ctgNo")).toString();
    // The rule the dialog keeps too: the sum holds no more hours than its interval and shares no
    // hour with a sum that counts.
    const QList<QVariantMap> logs = logsInOrder(store, ctgNo);
    const QSet<QString> counts = countedOf(logs, zoneOf(ctx));
    QList<YVQTimeSums::Sum> others;
    for (const QVariantMap &log : logs) {
        if (counts.contains(log.value(QStringLiteral("wclNo")).toString()))
            others << sumOf(log, zoneOf(ctx));
    }
    const YVQTimeSums::Sum *overlapped = nullptr;
    if (const char *refusal = YVQTimeSums::refusal({start, end, value.toDouble()}, others, &overlapped)) {
        QString text = QString::fromLatin1(refusal);
        if (overlapped)
            text =
                text.arg(overlapped->start.toString(kStoredFormat), overlapped->end.toString(kStoredFormat));
        return refused(text);
    }
    const QString wclNo = store.nextKey(kLogs);
    const QVariantMap row{{QStringLiteral("wclNo"), wclNo},
                          {QStringLiteral("ctgNo"), ctgNo},
                          {QStringLiteral("shipNo"), group.value(QStringLiteral("shipNo"))},
                          {QStringLiteral("wclStartDate"), start.toString(kStoredFormat)},
                          {QStringLiteral("wclEndDate"), end.toString(kStoredFormat)},
                          {QStringLiteral("wclValue"), decimalText(value.toDouble())},
                          {QStringLiteral("oprN0"), ctx.session.userNo},
                          {QStringLiteral("companyNo"), ctx.session.companyNo},
                          {QStringLiteral("oprTime"), ctx.services.time().toString(kStoredFormat)}};
    store.transaction();
    if (!store.insert(kLogs, row) || !recount(store, ctgNo, zoneOf(ctx))) {
        store.rollback();
        return refused(QStringLiteral("The time sum could not be stored."));
    }
    store.commit();
    QJsonObject o;
    const QVariantMap stored = store.selectOne(kLogs, QStringLiteral("wclNo"), wclNo);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        o.insert(it.key(), it.value().toString());
    StandinResult result;
    result.data = o;
    return result;
}

// Deletes the time sum "wclNo"; the later sums and the equipment's figures are recounted.
StandinResult deleteTimeSum(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QVariantMap log = store.selectOne(kLogs, QStringLiteral("wclNo"), ctx.param(QStringLiteral("wclNo")).trimmed());
    if (log.isEmpty() || log.value(QStringLiteral("companyNo")).toString() != ctx.session.companyNo)
        return notFound(QStringLiteral("The time sum was not found."));
    store.transaction();
    if (store.remove(kLogs, {{QStringLiteral("wclNo"), log.value(QStringLiteral("wclNo")).toString()}}) != 1 ||
        !recount(store, log.value(QStringLiteral("ctgNo")).toString(), zoneOf(ctx))) {
        store.rollback();
        return refused(QStringLiteral("The time sum could not be deleted."));
    }
    store.commit();
    return {};
}

} // namespace

QList<YVQTimeSums::Sum> StandinEquCounterOperations::hoursOf(StandinStore &store, const QString &compNo,
                                                             const QTimeZone &zone)
{
    QList<YVQTimeSums::Sum> sums;
    if (compNo.isEmpty() || !store.table(kBindings) || !store.table(kLogs))
        return sums;
    for (const QVariantMap &binding : rowsWhere(store, kBindings, QStringLiteral("compNo"), compNo)) {
        const QList<QVariantMap> logs = logsInOrder(store, binding.value(QStringLiteral("ctgNo")).toString());
        const QSet<QString> counts = countedOf(logs, zone);
        for (const QVariantMap &log : logs) {
            if (counts.contains(log.value(QStringLiteral("wclNo")).toString()))
                sums << sumOf(log, zone);
        }
    }
    std::sort(sums.begin(), sums.end(),
              [](const YVQTimeSums::Sum &a, const YVQTimeSums::Sum &b) { return a.start < b.start; });
    return sums;
}

void StandinEquCounterOperations::registerOperations(StandinOperations &operations)
{
    operations.addReader("equ.counterOfEquipment", counterOfEquipment);
    operations.add("equ.bindCounter", bindCounter);
    operations.add("equ.unbindCounter", unbindCounter);
    operations.add("equ.addTimeSum", addTimeSum);
    operations.add("equ.deleteTimeSum", deleteTimeSum);
}
