/*
 * Keeps an employee's status in step with the voyages he is signed on for. Reading goes through
 * deriveStatus, which replaces the status in a row with the one StandinOnBoard works out from the
 * stored status and whether he is on board. Saving goes through addEmployee and editEmployee,
 * which refuse a status that contradicts this and otherwise hand the request on to StandinRoutes.
 * The set of men on board is kept in the request's context, shared by the derivation and the
 * picker's list.
 */
#include "StandinPsnEmployeeOperations.h"

#include "StandinOnBoard.h"
#include "StandinOperations.h"
#include "StandinOrgScope.h"
#include "StandinRoutes.h"
#include "StandinStore.h"

namespace {

const QString kEmployees = QStringLiteral("psn_employee");
const QString kStatus = QStringLiteral("empStatCd");
// Where a request keeps the company's men on board, once worked out (ctx.lookedUp).
const QString kOnBoardKept = QStringLiteral("\x01onBoard");

StandinResult refusedStatus(const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-standin-request-refused"), message);
}

// The session company's men on board (by employee number), read once a request.
QVariantMap onBoard(const StandinContext &ctx)
{
    // The derivation runs row by row, so without this a list of 200 employees would read the
    // assignments 200 times. An empty set is kept too, as the test is for the key and not for its
    // content.
    const auto kept = ctx.lookedUp.constFind(kOnBoardKept);
    if (kept != ctx.lookedUp.cend())
        return *kept;
    QVariantMap aboard;
    // The map serves as a set: only its keys matter, and the value true is a filler.
    for (const QString &empNo : StandinOnBoard::employeesOnBoard(*ctx.services.store, ctx.session.companyNo))
        aboard.insert(empNo, true);
    ctx.lookedUp.insert(kOnBoardKept, aboard);
    return aboard;
}

void deriveStatus(const StandinContext &ctx, QVariantMap &row)
{
    // A row read without the status column must not gain one, and without a session there is no
    // company whose assignments could be asked.
    if (!row.contains(kStatus) || !ctx.hasSession)
        return;
    row.insert(kStatus, StandinOnBoard::statusOf(
                            row.value(kStatus).toString(),
                            onBoard(ctx).contains(row.value(QStringLiteral("empNo")).toString())));
}

// The employees of a unit who may go on board: neither on board now nor gone from the company.
StandinResult toBoard(StandinContext &ctx)
{
    const QVariantMap aboard = onBoard(ctx);
    StandinStore::Query narrow;
    // The filter names the two columns it reads and holds its own copy of the set, so it does not
    // depend on this function's local variable.
    narrow.keep = {{QStringLiteral("empNo"), kStatus}, [aboard](const QVariantMap &row) {
                       return !aboard.contains(row.value(QStringLiteral("empNo")).toString()) &&
                              row.value(kStatus).toString() != StandinOnBoard::kLeft;
                   }};
    return StandinOrgScope::answerRowsUnder(ctx, QStringLiteral("deptNo"),
                                            ctx.param(QStringLiteral("deptNo")),
                                            ctx.param(QStringLiteral("queryType")), narrow);
}

// The name for a message; the fallback, here the employee number, keeps the sentence readable when
// no name is stored.
QString nameOf(const QVariantMap &employee, const QString &fallback)
{
    const QString name = employee.value(QStringLiteral("empName")).toString();
    return name.isEmpty() ? fallback : name;
}

// A status the dialog sends that his assignments contradict: "on board" of a man ashore, or
// anything else of a man on board.
StandinResult statusHeld(StandinContext &ctx, const QString &empNo, const QString &name,
                         const QString &status)
{
    const QVariantMap aboard =
        StandinOnBoard::openAssignment(*ctx.services.store, ctx.session.companyNo, empNo);
    if (status == StandinOnBoard::kOnBoard && aboard.isEmpty())
        return refusedStatus(
            QStringLiteral("%1 is not on board: a man goes on board by signing on for a voyage.").arg(name));
    // An empty status is let through for a man on board; only a different, named status is
    // refused.
    if (!aboard.isEmpty() && !status.isEmpty() && status != StandinOnBoard::kOnBoard) {
        StandinStore &store = *ctx.services.store;
        const QString voyageNo = aboard.value(QStringLiteral("voyageNo")).toString();
        // The three texts are filled in by one arg() call, so a "%2" inside a name is not taken
        // for a placeholder.
        return refusedStatus(
            QStringLiteral("%1 is on board %2 on the voyage %3: his status changes when he signs off.")
                .arg(name, StandinOnBoard::shipName(ctx, StandinOnBoard::shipOfVoyage(store, voyageNo)),
                     StandinOnBoard::voyageName(store, voyageNo)));
    }
    return StandinResult();
}

StandinResult addEmployee(StandinContext &ctx)
{
    const QString prefix = ctx.route.prefix;
    // A new employee cannot have signed on yet, so "on board" is refused without a look at the
    // assignments; any other status goes on to the add.
    if (ctx.param(prefix + kStatus).trimmed() == StandinOnBoard::kOnBoard)
        return refusedStatus(
            QStringLiteral("%1 is not on board: a man goes on board by signing on for a voyage.")
                .arg(ctx.param(prefix + QStringLiteral("empName")).trimmed()));
    return StandinRoutes::runAs(ctx, QStringLiteral("add"), ctx.request);
}

StandinResult editEmployee(StandinContext &ctx)
{
    const QString prefix = ctx.route.prefix;
    const QString empNo = ctx.param(prefix + QStringLiteral("empNo")).trimmed();
    // A request that does not send the status skips the check, so other fields of a man on board
    // can still be edited.
    if (ctx.hasParam(prefix + kStatus)) {
        const QVariantMap stored = ctx.services.store->selectOne(kEmployees, QStringLiteral("empNo"), empNo);
        // Only a record of the session's company is compared with its assignments, so a refusal
        // never shows the name or voyage of another company's man.
        if (stored.value(QStringLiteral("companyNo")).toString() == ctx.session.companyNo) {
            const StandinResult held =
                statusHeld(ctx, empNo, nameOf(stored, empNo), ctx.param(prefix + kStatus).trimmed());
            if (!held.ok)
                return held;
        }
    }
    return StandinRoutes::runAs(ctx, QStringLiteral("edit"), ctx.request);
}

} // namespace

void StandinPsnEmployeeOperations::registerOperations(StandinOperations &operations)
{
    // Registered for the table rather than for one operation, unlike the three below.
    operations.addDerivation(kEmployees, deriveStatus);
    operations.addReader("psn.employeesToBoard", toBoard);
    operations.add("psn.addEmployee", addEmployee);
    operations.add("psn.editEmployee", editEmployee);
}
