/*
 * Lists a voyage's crew assignments by whether they carry a real up date, and records on an
 * assignment the day, port and details of a man going aboard or leaving. The two dates on the row
 * are the state that matters: no up date means he is still to sign on, an up date alone means he
 * is aboard, both mean he has signed off. Each move loads the row through ownAssignment, stops at
 * the first check that fails and saves through write last, so a refused request leaves the row as
 * it was.
 */
#include "StandinPsnShipOnOffOperations.h"

#include "StandinListing.h"
#include "StandinModules.h"
#include "StandinOnBoard.h"
#include "StandinOperations.h"
#include "StandinStore.h"
#include "StandinTransitions.h"
#include "StandinVygOperations.h"

#include <QDate>

namespace {

using namespace StandinListing;

const QString kAssignments = QStringLiteral("psn_employee_on_ship");
// Both serve as column names of the assignment and as parameter names of the requests, so one
// constant reads what was sent and names where it is stored.
const QString kRealUp = QStringLiteral("realUpDate");
const QString kRealDown = QStringLiteral("realDownDate");

// One code covers these refusals and the message alone tells them apart; a missing assignment is
// answered under a code of its own.
StandinResult refused(const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-standin-request-refused"), message);
}

// Missing, null and blank values all count as not filled, since what is tested is the text left
// after trimming.
bool has(const QVariantMap &row, const QString &column)
{
    return !row.value(column).toString().trimmed().isEmpty();
}

// The assignments of the voyage "voyageNo" (none without it) that the test keeps.
StandinResult voyageCrew(StandinContext &ctx, const std::function<bool(const QVariantMap &)> &keep)
{
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (!table)
        return notFound(QStringLiteral("The request has no table to list."));
    const QString voyageNo = ctx.param(QStringLiteral("voyageNo")).trimmed();
    // A request without a voyage gets an empty list, not a failure.
    if (voyageNo.isEmpty())
        return answerList(ctx, *table, {});
    StandinStore::Query narrow;
    narrow.keep = {{kRealUp, kRealDown}, keep};
    return answerInSlices(ctx, *table, {{QStringLiteral("voyageNo"), voyageNo}}, narrow);
}

// Whether crew may still sign on for the voyage: it is in a status of the voyage's crew rule, which
// the sign-on holds to. An assignment nobody signed on for a voyage that is over is the voyage's
// record, no one waiting to sign on.
bool signOnOpen(StandinContext &ctx, const QString &voyageNo)
{
    // Without that workflow, or without a crew rule in it, nothing limits signing on by status, so
    // the voyage counts as open.
    const auto workflow = ctx.services.modules->workflows().value(QStringLiteral("vygVoyage"));
    if (!workflow || !workflow->rules.contains(QStringLiteral("crew")))
        return true;
    // A voyage that is not found has an empty status, which counts as open only if the rule itself
    // lists an empty one.
    const QVariantMap voyage = ctx.services.store->selectOne(workflow->table, workflow->key, voyageNo);
    return workflow->rules.value(QStringLiteral("crew"))
        .statuses.contains(voyage.value(workflow->status).toString());
}

// The assignment "eosNo" of the session's company, or nothing.
QVariantMap ownAssignment(const StandinContext &ctx)
{
    const QString eosNo = ctx.param(QStringLiteral("eosNo")).trimmed();
    const QVariantMap row = eosNo.isEmpty()
                                ? QVariantMap()
                                : ctx.services.store->selectOne(kAssignments, QStringLiteral("eosNo"), eosNo);
    // A row of another company becomes an empty one, so callers answer it just like a number that
    // does not exist.
    return row.value(QStringLiteral("companyNo")).toString() == ctx.session.companyNo ? row : QVariantMap();
}

QString keyOf(const QVariantMap &assignment)
{
    return assignment.value(QStringLiteral("eosNo")).toString();
}

// The assignment as the windows name it: the person and the voyage.
QString named(StandinContext &ctx, const QVariantMap &assignment)
{
    return StandinVygOperations::crewOnVoyage(*ctx.services.store, assignment);
}

// The person of an assignment by his name (his number where the record has none).
QString personOf(StandinContext &ctx, const QVariantMap &assignment)
{
    const QString empNo = assignment.value(QStringLiteral("empNo")).toString();
    const QString name =
        ctx.services.store->selectOne(QStringLiteral("psn_employee"), QStringLiteral("empNo"), empNo)
            .value(QStringLiteral("empName"))
            .toString();
    return name.isEmpty() ? empNo : name;
}

// A date as the dialogs send it ("yyyy-MM-dd"); an invalid date for anything else.
QDate dayOf(const QString &text)
{
    // The first ten characters are enough for the day, so a time behind it is dropped: "2024-05-03
    // 08:00" gives 2024-05-03.
    return QDate::fromString(text.trimmed().left(10), Qt::ISODate);
}

// An empty port, or one the port table holds.
bool knownPort(const StandinContext &ctx, const QString &portNo)
{
    // Empty passes because a sign-off may leave the port out; signOn needs one and tests for that
    // itself.
    return portNo.trimmed().isEmpty() ||
           !ctx.services.store
                ->selectOne(QStringLiteral("cmn_port"), QStringLiteral("portNo"), portNo.trimmed())
                .isEmpty();
}

// Saves the values on the row with the assignment's key; any count of changed rows other than one
// is refused.
StandinResult write(StandinContext &ctx, const QVariantMap &assignment, const QVariantMap &values)
{
    const int changed =
        ctx.services.store->update(kAssignments, {{QStringLiteral("eosNo"), keyOf(assignment)}}, values);
    if (changed != 1)
        return refused(QStringLiteral("The assignment could not be saved."));
    return {};
}

StandinResult signOn(StandinContext &ctx)
{
    const QVariantMap assignment = ownAssignment(ctx);
    if (assignment.isEmpty())
        return StandinResult::failure(QStringLiteral("tiv-standin-record-notFound"),
                                      QStringLiteral("The assignment was not found."));
    if (has(assignment, kRealUp))
        return refused(QStringLiteral("The assignment %1 is signed on already.").arg(named(ctx, assignment)));
    // One place at a time: a man on board signs off there before he signs on anywhere again.
    StandinStore &store = *ctx.services.store;
    // The search goes by person and company, not by this voyage, so an open assignment on another
    // ship stops the sign-on too.
    const QVariantMap aboard = StandinOnBoard::openAssignment(
        store, ctx.session.companyNo, assignment.value(QStringLiteral("empNo")).toString());
    if (!aboard.isEmpty()) {
        const QString voyageNo = aboard.value(QStringLiteral("voyageNo")).toString();
        return refused(
            QStringLiteral("%1 is on board %2 on the voyage %3: he signs off there before he signs "
                           "on again.")
                .arg(personOf(ctx, assignment),
                     StandinOnBoard::shipName(ctx, StandinOnBoard::shipOfVoyage(store, voyageNo)),
                     StandinOnBoard::voyageName(store, voyageNo)));
    }
    const QString date = ctx.param(kRealUp).trimmed();
    const QString port = ctx.param(QStringLiteral("realUpPort")).trimmed();
    // The date is tested before the port, so a request lacking both is asked for the date first.
    if (!dayOf(date).isValid())
        return refused(QStringLiteral("Please select date of crew aboard."));
    if (port.isEmpty() || !knownPort(ctx, port))
        return refused(QStringLiteral("Please select a port of crew aboard."));
    // The parsed day is written, not the text sent, so the column holds a plain ISO day that
    // signOff can compare with later.
    return write(ctx, assignment,
                 {{kRealUp, dayOf(date).toString(Qt::ISODate)},
                  {QStringLiteral("realUpPort"), port},
                  {QStringLiteral("memo"), ctx.param(QStringLiteral("memo"))}});
}

// Ends an assignment that has an up date and no down date. The day and the reason are required,
// the port may stay empty, and the appraisal and memo are stored as sent.
StandinResult signOff(StandinContext &ctx)
{
    const QVariantMap assignment = ownAssignment(ctx);
    if (assignment.isEmpty())
        return StandinResult::failure(QStringLiteral("tiv-standin-record-notFound"),
                                      QStringLiteral("The assignment was not found."));
    if (!has(assignment, kRealUp))
        return refused(QStringLiteral("The assignment %1 is not signed on; it cannot be signed off.")
                           .arg(named(ctx, assignment)));
    if (has(assignment, kRealDown))
        return refused(
            QStringLiteral("The assignment %1 is signed off already.").arg(named(ctx, assignment)));
    const QDate down = dayOf(ctx.param(kRealDown));
    if (!down.isValid())
        return refused(QStringLiteral("Please select date of crew disembark."));
    // An up date that cannot be read skips the comparison. The same day is allowed: up on
    // 2024-05-03, a down date of 2024-05-03 passes and 2024-05-02 is refused.
    const QDate up = dayOf(assignment.value(kRealUp).toString());
    if (up.isValid() && down < up)
        return refused(QStringLiteral("The disembark date %1 is before the real up date %2.")
                           .arg(down.toString(Qt::ISODate), up.toString(Qt::ISODate)));
    const QString port = ctx.param(QStringLiteral("realDownPort")).trimmed();
    if (!knownPort(ctx, port))
        return refused(QStringLiteral("The port was not found."));
    const QString reason = ctx.param(QStringLiteral("downCause")).trimmed();
    // The reason has to belong to the signOffReasons group of the dictionary; an entry of some
    // other group does not do.
    if (!ctx.services.store->inGroup(QStringLiteral("cmn_dict"), QStringLiteral("signOffReasons"), reason))
        return refused(QStringLiteral("Please select employ down reason."));
    return write(ctx, assignment,
                 {{kRealDown, down.toString(Qt::ISODate)},
                  {QStringLiteral("realDownPort"), port},
                  {QStringLiteral("downCause"), reason},
                  {QStringLiteral("workAppraise"), ctx.param(QStringLiteral("workAppraise"))},
                  {QStringLiteral("memo"), ctx.param(QStringLiteral("memo"))}});
}

} // namespace

void StandinPsnShipOnOffOperations::registerOperations(StandinOperations &operations)
{
    operations.addReader("psn.toSignOn", [](StandinContext &ctx) {
        // Asked once for the whole list and captured by value. When the voyage is closed the test
        // turns every row down, and the list comes back empty.
        const bool open = signOnOpen(ctx, ctx.param(QStringLiteral("voyageNo")).trimmed());
        return voyageCrew(ctx, [open](const QVariantMap &row) { return open && !has(row, kRealUp); });
    });
    // Those signed off stay listed, so what their sign-off recorded can be looked at.
    operations.addReader("psn.signedOn", [](StandinContext &ctx) {
        return voyageCrew(ctx, [](const QVariantMap &row) { return has(row, kRealUp); });
    });
    operations.add("psn.signOn", signOn);
    operations.add("psn.signOff", signOff);
}
