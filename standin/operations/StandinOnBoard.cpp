/*
 * Derives where employees and ships are from assignment and voyage rows, reading the store afresh
 * on each call and caching nothing. Both questions about people go through openAssignments, so the
 * one-employee and whole-company answers cannot follow different rules. The name lookups fall back
 * to the number, so a missing row still gives something to show.
 */
#include "StandinOnBoard.h"

#include "StandinContext.h"
#include "StandinStore.h"

namespace {

const QString kAssignments = QStringLiteral("psn_employee_on_ship");
const QString kRealUp = QStringLiteral("realUpDate");
const QString kRealDown = QStringLiteral("realDownDate");

// Blank text counts as no date on both sides. An assignment with neither date is not open: it has
// not begun.
bool open(const QVariantMap &assignment)
{
    return !assignment.value(kRealUp).toString().trimmed().isEmpty() &&
           assignment.value(kRealDown).toString().trimmed().isEmpty();
}

// The company's assignments signed on and not off (of one employee, where given).
QList<QVariantMap> openAssignments(StandinStore &store, const QString &companyNo, const QString &empNo)
{
    StandinStore::Query query;
    query.table = kAssignments;
    query.equals = {{QStringLiteral("companyNo"), companyNo}};
    if (!empNo.isEmpty())
        query.equals.append({QStringLiteral("empNo"), empNo});
    // The order matters to openAssignment, which takes the first row where an employee has several
    // open assignments.
    query.sort = {{kRealUp, true}};
    // Equality conditions cannot express "filled" or "blank", so open() judges each row; the list
    // names the two columns it reads and must change with it.
    query.keep = {{kRealUp, kRealDown}, open};
    return store.select(query);
}

// Falls back to the other language when the preferred name is empty, and gives an empty string
// only when both are.
QString nameInLanguage(const StandinContext &ctx, const QVariantMap &row, const QString &english,
                       const QString &chinese)
{
    const QString shown = row.value(ctx.chinese() ? chinese : english).toString();
    return shown.isEmpty() ? row.value(ctx.chinese() ? english : chinese).toString() : shown;
}

} // namespace

namespace StandinOnBoard {

// The first three are employee statuses, while kUnderWay is compared with a voyage's
// voyageStatusCd. The extern declarations in the header give these constants external linkage,
// which const alone would deny them.
const QString kOnShore = QStringLiteral("100001");
const QString kOnBoard = QStringLiteral("100002");
const QString kLeft = QStringLiteral("100003");
const QString kUnderWay = QStringLiteral("100020");

QVariantMap openAssignment(StandinStore &store, const QString &companyNo, const QString &empNo)
{
    // openAssignments takes an empty number as "every employee", so without this return a blank
    // one would yield somebody else's assignment.
    if (empNo.trimmed().isEmpty())
        return {};
    return openAssignments(store, companyNo, empNo.trimmed()).value(0);
}

QSet<QString> employeesOnBoard(StandinStore &store, const QString &companyNo)
{
    QSet<QString> onBoard;
    for (const QVariantMap &assignment : openAssignments(store, companyNo, QString()))
        onBoard.insert(assignment.value(QStringLiteral("empNo")).toString());
    return onBoard;
}

QString statusOf(const QString &stored, bool onBoard)
{
    if (onBoard)
        return kOnBoard;
    // A stored "100002" with no open assignment becomes "100001", as does a blank, while "100003"
    // is returned as it is. With an open assignment even "100003" has already given "100002"
    // above.
    return stored == kOnBoard || stored.trimmed().isEmpty() ? kOnShore : stored;
}

QString shipName(const StandinContext &ctx, const QString &shipNo)
{
    const QVariantMap ship =
        ctx.services.store->selectOne(QStringLiteral("org_ship"), QStringLiteral("shipNo"), shipNo);
    const QString name =
        nameInLanguage(ctx, ship, QStringLiteral("shipNameEn"), QStringLiteral("shipNameCn"));
    return name.isEmpty() ? shipNo : name;
}

QString voyageName(StandinStore &store, const QString &voyageNo)
{
    const QString name = store.selectOne(QStringLiteral("vyg_voyage"), QStringLiteral("voyageNo"), voyageNo)
                             .value(QStringLiteral("voyageName"))
                             .toString();
    return name.isEmpty() ? voyageNo : name;
}

QString shipOfVoyage(StandinStore &store, const QString &voyageNo)
{
    return store.selectOne(QStringLiteral("vyg_voyage"), QStringLiteral("voyageNo"), voyageNo)
        .value(QStringLiteral("shipNo"))
        .toString();
}

QVariantMap voyageUnderWay(StandinStore &store, const QString &companyNo, const QString &shipNo,
                           const QString &except)
{
    StandinStore::Query query;
    query.table = QStringLiteral("vyg_voyage");
    query.equals = {{QStringLiteral("companyNo"), companyNo},
                    {QStringLiteral("shipNo"), shipNo},
                    {QStringLiteral("voyageStatusCd"), kUnderWay}};
    // Returns the first match that is not the excepted voyage, so a voyage being started or saved
    // can be left out of its own check.
    for (const QVariantMap &voyage : store.select(query)) {
        if (voyage.value(QStringLiteral("voyageNo")).toString() != except)
            return voyage;
    }
    return {};
}

} // namespace StandinOnBoard
