#include "StandinVygOperations.h"

#include "StandinListing.h"
#include "StandinOnBoard.h"
#include "StandinOperations.h"
#include "StandinRoutes.h"
#include "StandinStore.h"

#include <QDateTime>
#include <QJsonObject>

#include <functional>

namespace {

const QString kVoyages = QStringLiteral("vyg_voyage");
const QString kPrepares = QStringLiteral("vyg_voyage_prepare");
const QString kItemDone = QStringLiteral("100040");
const QString kPlanned = QStringLiteral("100010");
// A preparation item not yet finished, as one added by hand is stored.
const QString kPrepareOpen = QStringLiteral("120002");
const QString kStatus = QStringLiteral("voyageStatusCd");
const QString kStoredTime = QStringLiteral("yyyy-MM-dd HH:mm:ss");
// What only the transitions and the ship's own voyages decide.
const char *const kKept[] = {"voyageStatusCd", "shipNo", "realLeaveTime", "realArriveTime", "realArrivePort"};

StandinResult refused(const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-standin-request-refused"), message);
}

// A voyage of the session's company, or nothing.
QVariantMap ownVoyage(const StandinContext &ctx, const QString &voyageNo)
{
    const QVariantMap row =
        voyageNo.trimmed().isEmpty()
            ? QVariantMap()
            : ctx.services.store->selectOne(kVoyages, QStringLiteral("voyageNo"), voyageNo.trimmed());
    return row.value(QStringLiteral("companyNo")).toString() == ctx.session.companyNo ? row : QVariantMap();
}

// A planned voyage; with "copyFrom", a copy of that voyage of the company: the plan as the form
// sends it, and the copied voyage's preparation items, open again, under the new voyage.
StandinResult addVoyage(StandinContext &ctx)
{
    const QString prefix = ctx.route.prefix;
    const QString from = ctx.param(QStringLiteral("copyFrom")).trimmed();
    QVariantMap source;
    if (!from.isEmpty()) {
        source = ownVoyage(ctx, from);
        if (source.isEmpty())
            return refused(QStringLiteral("The voyage to copy was not found."));
    }
    StandinRequest request = ctx.request;
    request.params.insert(prefix + kStatus, kPlanned);
    for (const char *kept : {"realLeaveTime", "realArriveTime", "realArrivePort"})
        request.params.remove(prefix + QLatin1String(kept));
    StandinStore &store = *ctx.services.store;
    if (!store.transaction())
        return refused(QStringLiteral("The voyage could not be saved."));
    StandinResult added = StandinRoutes::runAs(ctx, QStringLiteral("add"), request);
    if (added.ok && !source.isEmpty()) {
        const QString voyageNo = added.data.toObject().value(QStringLiteral("voyageNo")).toString();
        StandinStore::Query query;
        query.table = kPrepares;
        query.equals = {{QStringLiteral("voyageNo"), from},
                        {QStringLiteral("companyNo"), ctx.session.companyNo}};
        for (QVariantMap item : store.select(query)) {
            item.insert(QStringLiteral("voyagePrepareNo"), store.nextKey(kPrepares));
            item.insert(QStringLiteral("voyageNo"), voyageNo);
            item.insert(QStringLiteral("dictId"), kPrepareOpen);
            if (!store.insert(kPrepares, item)) {
                added = refused(QStringLiteral("The preparation items could not be copied."));
                break;
            }
        }
    }
    if (!added.ok) {
        store.rollback();
        return added;
    }
    store.commit();
    return added;
}

StandinResult editVoyage(StandinContext &ctx)
{
    if (ownVoyage(ctx, ctx.param(ctx.route.prefix + QStringLiteral("voyageNo"))).isEmpty())
        return StandinResult::failure(QStringLiteral("tiv-standin-record-notFound"),
                                      QStringLiteral("The voyage was not found."));
    StandinRequest request = ctx.request;
    for (const char *kept : kKept)
        request.params.remove(ctx.route.prefix + QLatin1String(kept));
    return StandinRoutes::runAs(ctx, QStringLiteral("edit"), request);
}

// A voyage goes with what hangs on it: its preparations, anchorages, items and their execution, and
// the crew planned for it, which the module file declares its own (only a planned voyage, and only
// while none of its crew has signed on: the delete rules of both workflows, which the store applies
// to every row a remove takes).
StandinResult deleteVoyage(StandinContext &ctx)
{
    if (ownVoyage(ctx, ctx.param(QStringLiteral("voyageNo"))).isEmpty())
        return StandinResult::failure(QStringLiteral("tiv-standin-record-notFound"),
                                      QStringLiteral("The voyage was not found."));
    return StandinRoutes::runAs(ctx, QStringLiteral("delete"), ctx.request);
}

bool signedOn(const QVariantMap &row)
{
    return !row.value(QStringLiteral("realUpDate")).toString().isEmpty();
}

bool signedOff(const QVariantMap &row)
{
    return !row.value(QStringLiteral("realDownDate")).toString().isEmpty();
}

// The crew of the voyage whose assignments pass the test.
StandinResult crewOf(StandinContext &ctx, const std::function<bool(const QVariantMap &)> &wanted)
{
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (!table)
        return StandinListing::notFound(QStringLiteral("The request has no table to list."));
    const QString voyageNo = ctx.param(QStringLiteral("voyageNo")).trimmed();
    if (voyageNo.isEmpty())
        return StandinListing::answerList(ctx, *table, {});
    StandinStore::Query narrow;
    narrow.keep = {{QStringLiteral("realUpDate"), QStringLiteral("realDownDate")}, wanted};
    return StandinListing::answerInSlices(ctx, *table, {{QStringLiteral("voyageNo"), voyageNo}}, narrow);
}

// An assignment as its lock reads it: "planned" until the person signs on, then "onBoard", then
// "signedOff"; whatever it was, the voyage's own status once the voyage is over ("100030"
// finished, "100040" filed), when its crew is the voyage's record. Refusals name it as the sign-on
// window shows it, by the person and the voyage ("Liu Yang (VY003)"): its own number no window shows.
QVariantMap assignment(const StandinContext &ctx, const QString &eosNo)
{
    QVariantMap row = ctx.services.store->selectOne(QStringLiteral("psn_employee_on_ship"),
                                                    QStringLiteral("eosNo"), eosNo.trimmed());
    if (eosNo.trimmed().isEmpty() ||
        row.value(QStringLiteral("companyNo")).toString() != ctx.session.companyNo)
        return QVariantMap();
    const QString voyageStatus =
        ownVoyage(ctx, row.value(QStringLiteral("voyageNo")).toString()).value(kStatus).toString();
    QString status = signedOff(row)  ? QStringLiteral("signedOff")
                     : signedOn(row) ? QStringLiteral("onBoard")
                                     : QStringLiteral("planned");
    if (voyageStatus == QLatin1String("100030") || voyageStatus == QLatin1String("100040"))
        status = voyageStatus;
    row.insert(QStringLiteral("boardStatus"), status);
    row.insert(QStringLiteral("crewOnVoyage"), StandinVygOperations::crewOnVoyage(*ctx.services.store, row));
    return row;
}

// The plan of an assignment: the person, duty, dates and ports; the voyage and what signing on
// and off recorded stay as they are.
StandinResult editAssignment(StandinContext &ctx)
{
    StandinRequest request = ctx.request;
    for (const char *kept : {"voyageNo", "realUpDate", "realUpPort", "realDownDate", "realDownPort",
                             "downCause", "workAppraise"})
        request.params.remove(ctx.route.prefix + QLatin1String(kept));
    return StandinRoutes::runAs(ctx, QStringLiteral("edit"), request);
}

// A planned time as the clients send it ("yyyy-M-d H:mm:ss") or as stored whole.
QDateTime plannedTime(const QString &text)
{
    QDateTime time = QDateTime::fromString(text.trimmed(), QStringLiteral("yyyy-M-d H:mm:ss"));
    if (!time.isValid())
        time = QDateTime::fromString(text.trimmed().left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!time.isValid())
        time =
            QDateTime(QDate::fromString(text.trimmed().left(10), QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    return time;
}

// The voyage's items that are not finished and fall due within a day, or are overdue.
StandinResult itemAlarms(StandinContext &ctx)
{
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (!table)
        return StandinListing::notFound(QStringLiteral("The request has no table to list."));
    const QString voyageNo = ctx.param(QStringLiteral("voyageNo")).trimmed();
    const QDateTime soon = ctx.services.time().addDays(1);
    if (voyageNo.isEmpty())
        return StandinListing::answerList(ctx, *table, {});
    StandinStore::Query narrow;
    narrow.keep = {{QStringLiteral("planTime"), QStringLiteral("itemStatusCd")},
                   [soon](const QVariantMap &row) {
                       const QDateTime due = plannedTime(row.value(QStringLiteral("planTime")).toString());
                       return row.value(QStringLiteral("itemStatusCd")).toString() != kItemDone &&
                              due.isValid() && due <= soon;
                   }};
    return StandinListing::answerInSlices(ctx, *table, {{QStringLiteral("voyageNo"), voyageNo}}, narrow);
}

// The finish's real arrival: a time the voyage reached after it left, kept whole in the stored
// form whichever form the client sent (a client may send the day alone for midnight).
StandinResult arrivalAfterDeparture(StandinContext &, const QVariantMap &voyage, QVariantMap &values)
{
    const QString sent = values.value(QStringLiteral("realArriveTime")).toString();
    const QDateTime arrived = plannedTime(sent);
    if (!arrived.isValid())
        return StandinResult::failure(QStringLiteral("tiv-standin-transition-refused"),
                                      QStringLiteral("Please select real arriving time."));
    const QDateTime left = plannedTime(voyage.value(QStringLiteral("realLeaveTime")).toString());
    if (left.isValid() && arrived < left)
        return StandinResult::failure(
            QStringLiteral("tiv-standin-transition-refused"),
            QStringLiteral("The real arrival (%1) is before the real departure (%2).")
                .arg(arrived.toString(kStoredTime), left.toString(kStoredTime)));
    values.insert(QStringLiteral("realArriveTime"), arrived.toString(kStoredTime));
    return StandinResult();
}

// A ship makes one voyage at a time: another of hers under way keeps this one from starting.
StandinResult oneUnderWay(StandinContext &ctx, const QVariantMap &voyage, QVariantMap &)
{
    const QString shipNo = voyage.value(QStringLiteral("shipNo")).toString();
    const QVariantMap underWay =
        StandinOnBoard::voyageUnderWay(*ctx.services.store, ctx.session.companyNo, shipNo,
                                       voyage.value(QStringLiteral("voyageNo")).toString());
    if (underWay.isEmpty())
        return StandinResult();
    return StandinResult::failure(
        QStringLiteral("tiv-standin-transition-refused"),
        QStringLiteral("%1 is under way on the voyage %2: finish it before another voyage starts.")
            .arg(StandinOnBoard::shipName(ctx, shipNo),
                 StandinOnBoard::voyageName(*ctx.services.store,
                                            underWay.value(QStringLiteral("voyageNo")).toString())));
}

// The execution records of a finished item stay as they are: the routes' lock.
// An execution record's values; its item and voyage stay.
StandinResult editExecution(StandinContext &ctx)
{
    StandinRequest request = ctx.request;
    for (const char *kept : {"itemPlanNo", "voyageNo"})
        request.params.remove(QLatin1String(kept));
    return StandinRoutes::runAs(ctx, QStringLiteral("edit"), request);
}

// A preparation item or an item plan changes only while it is open (the routes' lock): once
// finished it stays as it was finished. An edit never moves the status (only the finish does) nor
// the record to another voyage.
struct Finishable
{
    const char *kept[3]; // what an edit leaves as stored
};

const Finishable kPrepare{{"dictId", "voyageNo", "cppNo"}};
const Finishable kItem{{"itemStatusCd", "voyageNo", nullptr}};

StandinResult editOpen(StandinContext &ctx, const Finishable &kind)
{
    StandinRequest request = ctx.request;
    for (const char *kept : kind.kept) {
        if (kept)
            request.params.remove(ctx.route.prefix + QLatin1String(kept));
    }
    return StandinRoutes::runAs(ctx, QStringLiteral("edit"), request);
}

} // namespace

QString StandinVygOperations::crewOnVoyage(StandinStore &store, const QVariantMap &assignment)
{
    const QString person = store
                               .selectOne(QStringLiteral("psn_employee"), QStringLiteral("empNo"),
                                          assignment.value(QStringLiteral("empNo")).toString())
                               .value(QStringLiteral("empName"))
                               .toString();
    const QString who =
        person.isEmpty() ? assignment.value(QStringLiteral("eosNo")).toString().trimmed() : person;
    return who + QStringLiteral(" (") + assignment.value(QStringLiteral("voyageNo")).toString() +
           QLatin1Char(')');
}

void StandinVygOperations::registerOperations(StandinOperations &operations)
{
    operations.add("vyg.addVoyage", addVoyage);
    operations.add("vyg.editVoyage", editVoyage);
    operations.add("vyg.deleteVoyage", deleteVoyage);
    // On board: signed on and not yet off; to board: not yet signed on.
    operations.addReader("vyg.onBoard", [](StandinContext &ctx) {
        return crewOf(ctx, [](const QVariantMap &row) { return signedOn(row) && !signedOff(row); });
    });
    operations.addReader("vyg.toBoard", [](StandinContext &ctx) {
        return crewOf(ctx, [](const QVariantMap &row) { return !signedOn(row); });
    });
    operations.addRecordReader("vyg.assignment", assignment);
    operations.add("vyg.editAssignment", editAssignment);
    operations.addReader("vyg.itemAlarms", itemAlarms);
    operations.add("vyg.editExecution", editExecution);
    operations.add("vyg.editPrepare", [](StandinContext &ctx) { return editOpen(ctx, kPrepare); });
    operations.addCheck("vyg.arrivalAfterDeparture", arrivalAfterDeparture);
    operations.addCheck("vyg.oneUnderWay", oneUnderWay);
    operations.add("vyg.editItem", [](StandinContext &ctx) { return editOpen(ctx, kItem); });
}
