/*
 * Adds, edits, deletes and lists crew applications in psn_apply_info for the session's company.
 * Adding and editing share readInput, which checks the request and fills a map of columns; nothing
 * is stored unless it succeeds. Names of the employee, type and status are copied into the row
 * from the server's tables, so a request only picks them by key. Editing and deleting first find
 * the application through ownRow, which hides rows of other companies. The lists and the
 * submission check turn a unit into its employees through StandinOrgScope.
 */
#include "StandinPsnApplyOperations.h"

#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinOrgScope.h"
#include "StandinRoutes.h"
#include "StandinStore.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>

namespace {

const QString kApplies = QStringLiteral("psn_apply_info");
const QString kKey = QStringLiteral("psnApplyNo");
// The applyStatusCd an added application starts with; addApply also looks up the status names by
// it.
const QString kNew = QStringLiteral("010001");
// What one text of an application may hold, in characters.
constexpr int kTextLimit = 1000;

// Every refusal made here gets the same code prefix: refuse("date", ...) fails with
// "tiv-standin-psn-date".
StandinResult refuse(const QString &code, const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-standin-psn-") + code, message);
}

// The session company's row of that key; empty when there is none.
QVariantMap ownRow(StandinContext &ctx, const QString &table, const QString &column, const QString &value)
{
    // An empty key names no row, so it ends here without a read of the store.
    if (value.isEmpty())
        return {};
    const QVariantMap row = ctx.services.store->selectOne(table, column, value);
    // A row of another company comes back as an empty map, just like a missing one, so callers
    // test isEmpty() once for both.
    return row.value(QStringLiteral("companyNo")).toString() == ctx.session.companyNo ? row : QVariantMap();
}

// One column of the row found by key; empty text when the row or the column is missing, since a
// missing map value converts to an empty string.
QString name(StandinContext &ctx, const QString &table, const QString &column, const QString &value,
             const QString &nameColumn)
{
    return ctx.services.store->selectOne(table, column, value).value(nameColumn).toString();
}

// The values an add (prefix "TDto.") or an edit sends, checked: an employee of the company, a
// known type, a date; the names the lists show come from the server's own records.
StandinResult readInput(StandinContext &ctx, const QString &prefix, QVariantMap &values)
{
    // Only the employee's number is taken from the request. The row found here supplies the names
    // stored further down.
    const QVariantMap employee = ownRow(ctx, QStringLiteral("psn_employee"), QStringLiteral("empNo"),
                                        ctx.param(prefix + QStringLiteral("empNo")).trimmed());
    if (employee.isEmpty())
        return refuse(QStringLiteral("applicant"), QStringLiteral("Please select an applicant."));
    const QString type = ctx.param(prefix + QStringLiteral("applyTypeCd")).trimmed();
    const QVariantMap typeRow = type.isEmpty()
                                    ? QVariantMap()
                                    : ctx.services.store->selectOne(QStringLiteral("psn_apply_type"),
                                                                    QStringLiteral("applyTypeCd"), type);
    if (typeRow.isEmpty())
        return refuse(QStringLiteral("type"), QStringLiteral("Please select apply type"));
    // Only the first ten characters count, so "2024-05-01 00:00:00" is kept as "2024-05-01". The
    // ISO format wants two-digit months and days: "2024-5-1" is refused, as is a day that does not
    // exist, such as "2024-02-30".
    const QString date = ctx.param(prefix + QStringLiteral("psnApplyDate")).trimmed().left(10);
    if (!QDate::fromString(date, Qt::ISODate).isValid())
        return refuse(QStringLiteral("date"), QStringLiteral("Please select date of the crew application."));
    for (const char *text : {"psnApplyContent", "psnApplyCause", "memo"}) {
        const QString value = ctx.param(prefix + QLatin1String(text));
        // A text of exactly 1000 passes and 1001 is refused. QString::size() counts UTF-16 units,
        // so a character outside the basic plane counts as two.
        if (value.size() > kTextLimit)
            return refuse(
                QStringLiteral("tooLong"),
                QStringLiteral("A text of the application holds more than %1 characters.").arg(kTextLimit));
        values.insert(QLatin1String(text), value);
    }
    // Reached only when every check has passed. After a refusal the map may already hold some
    // texts, so callers must drop it when the result is not ok.
    values.insert(QStringLiteral("empNo"), employee.value(QStringLiteral("empNo")));
    values.insert(QStringLiteral("empName"), employee.value(QStringLiteral("empName")));
    values.insert(QStringLiteral("empNameEn"), employee.value(QStringLiteral("empNameEn")));
    values.insert(QStringLiteral("empCd"), employee.value(QStringLiteral("empCd")));
    values.insert(QStringLiteral("applyTypeCd"), type);
    values.insert(QStringLiteral("applyTypeName"), typeRow.value(QStringLiteral("applyTypeName")));
    values.insert(QStringLiteral("applyTypeNameEn"), typeRow.value(QStringLiteral("applyTypeNameEn")));
    values.insert(QStringLiteral("psnApplyDate"), date);
    return StandinResult();
}

StandinResult answer(StandinContext &ctx, const QVariantMap &row)
{
    // Gives the stored row the form the lists use: it goes through answerRows as a list of one,
    // and the single element is taken out again. An empty array becomes an empty object, so the
    // answer is an object either way.
    StandinResult result;
    const QJsonArray rows =
        StandinListing::answerRows(ctx, *ctx.services.store->table(kApplies), {row}).toArray();
    result.data = rows.isEmpty() ? QJsonValue(QJsonObject()) : rows.first();
    return result;
}

// A new application of the caller's: new, numbered by the server.
StandinResult addApply(StandinContext &ctx)
{
    QVariantMap values;
    StandinResult r = readInput(ctx, QStringLiteral("TDto."), values);
    if (!r.ok)
        return r;
    StandinStore &store = *ctx.services.store;
    // Status, author and company are set after readInput and come from the server's side, so
    // nothing in the request decides them.
    values.insert(QStringLiteral("applyStatusCd"), kNew);
    values.insert(QStringLiteral("applyStatusName"),
                  name(ctx, QStringLiteral("psn_apply_status"), QStringLiteral("applyStatusCd"), kNew,
                       QStringLiteral("applyStatusName")));
    values.insert(QStringLiteral("applyStatusNameEn"),
                  name(ctx, QStringLiteral("psn_apply_status"), QStringLiteral("applyStatusCd"), kNew,
                       QStringLiteral("applyStatusNameEn")));
    values.insert(QStringLiteral("applyUserNo"), ctx.session.userNo);
    values.insert(QStringLiteral("companyNo"), ctx.session.companyNo);
    // The map holds no psnApplyNo up to here: the numbering is left to insertNumbered, and the
    // answer is built from the same map afterwards.
    if (!StandinRoutes::insertNumbered(store, kApplies, values))
        return refuse(QStringLiteral("store"), QStringLiteral("The application could not be stored."));
    return answer(ctx, values);
}

// An application as the form sends it (one neither submitted nor approved: the route's lock).
StandinResult editApply(StandinContext &ctx)
{
    const QVariantMap apply = ownRow(ctx, kApplies, kKey, ctx.param(kKey).trimmed());
    if (apply.isEmpty())
        return StandinListing::notFound(QStringLiteral("The application does not exist."));
    QVariantMap values;
    // An edit sends its fields without the "TDto." prefix an add uses, hence the empty prefix.
    StandinResult r = readInput(ctx, QString(), values);
    if (!r.ok)
        return r;
    // The map holds no status, author or company, so an edit leaves those columns as they are.
    // Anything but exactly one changed row counts as a failure.
    if (ctx.services.store->update(kApplies, {{kKey, apply.value(kKey).toString()}}, values) != 1)
        return refuse(QStringLiteral("store"), QStringLiteral("The application could not be stored."));
    return StandinResult();
}

// An application goes with its history (one neither submitted nor approved: the route's lock).
StandinResult deleteApply(StandinContext &ctx)
{
    const QVariantMap apply = ownRow(ctx, kApplies, kKey, ctx.param(kKey).trimmed());
    if (apply.isEmpty())
        return StandinListing::notFound(QStringLiteral("The application does not exist."));
    StandinStore &store = *ctx.services.store;
    const QString key = apply.value(kKey).toString();
    // The key is taken from the row that ownRow found, so the delete names a row already known to
    // belong to the session's company.
    if (store.remove(kApplies, {{kKey, key}}) != 1)
        return refuse(QStringLiteral("store"), QStringLiteral("The application could not be deleted."));
    return StandinResult();
}

// Answers rows already at hand in the list form of the route's table; applyList uses it with no
// rows at all.
StandinResult answerRows(const StandinContext &ctx, const QList<QVariantMap> &rows)
{
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (!table)
        return StandinListing::notFound(QStringLiteral("No such table."));
    return StandinListing::answerList(ctx, *table, rows);
}

// The applications whose applicant is filed under the unit "deptNo" ("queryType" "1": or under a
// unit below it).
StandinResult applyList(StandinContext &ctx)
{
    const QSet<QString> employees = StandinOrgScope::employeesUnder(ctx, ctx.param(QStringLiteral("deptNo")),
                                                                    ctx.param(QStringLiteral("queryType")));
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    // Both cases go to answerRows: a missing table is reported there, and a unit without employees
    // gives an empty list without a query.
    if (!table || employees.isEmpty())
        return answerRows(ctx, {});
    StandinStore::Query narrow;
    narrow.among = {{QStringLiteral("empNo"), QStringList(employees.cbegin(), employees.cend())}};
    return StandinListing::answerInSlices(ctx, *table, {}, narrow);
}

// The approver's inbox (the route's scope holds the work item's holder): the applications
// submitted under the unit "stdNo" or a unit below it.
StandinResult approveList(StandinContext &ctx)
{
    // The unit compared here is the application's own deptNo, not the applicant's unit as in
    // applyList. The fixed "1" takes in the units below.
    return StandinOrgScope::answerRowsUnder(ctx, QStringLiteral("deptNo"), ctx.param(QStringLiteral("stdNo")),
                                            QStringLiteral("1"));
}

// A submission names the unit whose approver decides: a unit of the company that holds the
// applicant (itself or a unit above the applicant's).
StandinResult submittedUnder(StandinContext &ctx, const QVariantMap &row, QVariantMap &)
{
    const QString unit = ctx.param(QStringLiteral("deptNo")).trimmed();
    // With the applicant filed under unit B, which stands under A, both A and B pass, since "1"
    // also counts the employees of lower units; a sibling unit C is refused.
    if (!StandinOrgScope::employeesUnder(ctx, unit, QStringLiteral("1"))
             .contains(row.value(QStringLiteral("empNo")).toString()))
        return refuse(
            QStringLiteral("unit"),
            QStringLiteral(
                "The applicant does not belong to the department the application is submitted under."));
    return StandinResult();
}

} // namespace

void StandinPsnApplyOperations::registerOperations(StandinOperations &operations)
{
    // The three that write are registered as operations, the two lists as readers; submittedUnder
    // is a check that only passes or refuses and leaves the row alone.
    operations.add("psn.addApply", addApply);
    operations.add("psn.editApply", editApply);
    operations.add("psn.deleteApply", deleteApply);
    operations.addReader("psn.applyList", applyList);
    operations.addReader("psn.approveList", approveList);
    operations.addCheck("psn.applySubmittedUnder", submittedUnder);
}
