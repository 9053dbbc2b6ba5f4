#include "StandinPsnCrewOperations.h"

#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinOrgScope.h"
#include "StandinRoutes.h"
#include "StandinStore.h"
#include "StandinStoredFiles.h"
#include "StandinUnits.h"

#include <QDate>
#include <QDateTime>
#include <QHash>

namespace {

using namespace StandinListing;

// How long before its end a contract is due for attention.
constexpr int kContractAlarmDays = 60;
// The alarm period of a certificate type that names none, in months.
constexpr int kCertAlarmMonths = 3;

QDate today(const StandinContext &ctx)
{
    return ctx.services.time().date();
}

QDate dateOf(const QVariant &value)
{
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}

// The rows of the route's table whose employee is filed under the unit "stdNo" ("queryType"
// "1": or under a unit below it) and which `narrow` keeps.
StandinResult alarmsUnder(StandinContext &ctx, StandinStore::Query narrow)
{
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (!table)
        return notFound(QStringLiteral("No such table."));
    const QSet<QString> employees = StandinOrgScope::employeesUnder(ctx, ctx.param(QStringLiteral("stdNo")),
                                                                    ctx.param(QStringLiteral("queryType")));
    if (employees.isEmpty())
        return answerList(ctx, *table, {});
    narrow.among = {{QStringLiteral("empNo"), QStringList(employees.cbegin(), employees.cend())}};
    return answerInSlices(ctx, *table, {}, narrow);
}

// The certificates of a unit's crew whose validity ends within their type's alarm period
// (counted in the type's unit, whose length its data gives; in months where the type names no
// unit of a length, kCertAlarmMonths where it gives no period, today alone where it gives 0), or
// has ended.
StandinResult certificateAlarms(StandinContext &ctx)
{
    const QDate now = today(ctx);
    StandinStore &store = *ctx.services.store;
    // Each type's last day of alarm, worked out once before the list is read.
    QHash<QString, QDate> last;
    StandinStore::Query types;
    types.table = QStringLiteral("psn_cert_type");
    for (const QVariantMap &type : store.select(types)) {
        bool ok = false;
        const double period = type.value(QStringLiteral("certTypeAlarm")).toString().trimmed().toDouble(&ok);
        const YVQUnitLength unit =
            StandinUnits::lengthOf(store, type.value(QStringLiteral("unitNo")).toString());
        // An alarm of 0 is no warning ahead: what has ended or ends today.
        const QDate until = !ok                ? now.addMonths(kCertAlarmMonths)
                            : period <= 0      ? now
                            : unit.hasLength() ? unit.after(now, period)
                                               : now.addMonths(int(qMin(period, 1e6)));
        last.insert(type.value(QStringLiteral("certTypeNo")).toString(), until);
    }
    StandinStore::Query narrow;
    narrow.keep = {{QStringLiteral("validityEdDate"), QStringLiteral("certTypeNo")},
                   [last, byDefault = now.addMonths(kCertAlarmMonths)](const QVariantMap &cert) {
                       const QDate end = dateOf(cert.value(QStringLiteral("validityEdDate")));
                       const QString type = cert.value(QStringLiteral("certTypeNo")).toString();
                       const QDate until = last.contains(type) ? last.value(type) : byDefault;
                       // A period past the calendar covers every date there is.
                       return end.isValid() && (!until.isValid() || end <= until);
                   }};
    return alarmsUnder(ctx, narrow);
}

// The contracts of a unit's crew that end within kContractAlarmDays, or have ended.
StandinResult contractAlarms(StandinContext &ctx)
{
    StandinStore::Query narrow;
    narrow.keep = {{QStringLiteral("contractEdDate")},
                   [due = today(ctx).addDays(kContractAlarmDays)](const QVariantMap &contract) {
                       const QDate end = dateOf(contract.value(QStringLiteral("contractEdDate")));
                       return end.isValid() && end <= due;
                   }};
    return alarmsUnder(ctx, narrow);
}

// Deletes a contract of the employee "empNo" (as a declared delete of the route's table whose
// record belongs to it) with its attachment when no other contract names it, and the stored file
// when no row names that any more: the file then no longer counts for its uploader's quota. The
// file goes only once the rows are gone for good.
StandinResult deleteContract(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString attachments = QStringLiteral("psn_contract_attach");
    const QString code = QStringLiteral("attachCode");
    const StandinTable *table = store.table(ctx.route.table);
    if (!table)
        return notFound(QStringLiteral("No such table."));
    StandinStore::Query query;
    query.table = table->name;
    const QString keyParam = ctx.route.keyParam.isEmpty() ? table->key : ctx.route.keyParam;
    query.equals = {{table->key, ctx.param(keyParam)}, {QStringLiteral("companyNo"), ctx.session.companyNo}};
    query.limit = 1;
    const QList<QVariantMap> found = store.select(query);
    const QString attachCode = found.isEmpty() ? QString() : found.first().value(code).toString();
    const QStringList files =
        attachCode.isEmpty() ? QStringList()
                             : StandinStoredFiles::ofRows(ctx.services, attachments, {{code, attachCode}});

    StandinRoute route = ctx.route;
    route.kind = QStringLiteral("delete");
    route.belongsTo = {QStringLiteral("empNo")};
    StandinContext remove(ctx.services, ctx.request, route);
    remove.session = ctx.session;
    remove.hasSession = ctx.hasSession;
    if (!store.transaction())
        return StandinResult::failure(QStringLiteral("tiv-standin-save-failed"),
                                      QStringLiteral("The record could not be changed."));
    StandinResult result = StandinRoutes::run(remove);
    const int attachmentsGone =
        result.ok && !attachCode.isEmpty() ? store.removeUnused(attachments, code, {attachCode}) : 0;
    if (!result.ok || attachmentsGone < 0 || !store.commit()) {
        store.rollback();
        return result.ok ? StandinResult::failure(QStringLiteral("tiv-standin-save-failed"),
                                                  QStringLiteral("The record could not be changed."))
                         : result;
    }
    StandinStoredFiles::dropUnnamed(ctx.services, files, ctx.session.companyNo);
    return result;
}

} // namespace

void StandinPsnCrewOperations::registerOperations(StandinOperations &operations)
{
    operations.add("psn.deleteContract", deleteContract);
    operations.addReader("psn.certificateAlarms", certificateAlarms);
    operations.addReader("psn.contractAlarms", contractAlarms);
}
