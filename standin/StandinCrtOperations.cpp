#include "StandinCrtOperations.h"

#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinRoutes.h"
#include "StandinStore.h"

#include <QDateTime>
#include <QSet>

namespace {

using namespace StandinListing;

const QString kCertificates = QStringLiteral("crt_certificate");
const QString kTypes = QStringLiteral("crt_certificate_type");
const QString kValid = QStringLiteral("100001");
const QString kInvalid = QStringLiteral("100002");

QString today(const StandinContext &ctx)
{
    return QDateTime::fromSecsSinceEpoch(ctx.services.now()).toLocalTime().date().toString(Qt::ISODate);
}

// A certificate falls due on its due date; one without (or with the "forever" date) never does.
bool outOfDate(const QVariantMap &certificate, const QString &today)
{
    const QString due = certificate.value(QStringLiteral("crtInvalidateDate")).toString().left(10);
    return !due.isEmpty() && due != QLatin1String("0001-01-01") && due < today;
}

// The route's scope and its declared filters that were given, as for a declared list.
QList<QPair<QString, QString>> givenFilters(const StandinContext &ctx)
{
    QList<QPair<QString, QString>> equals;
    for (const QString &filter : ctx.route.filters) {
        const QString value = ctx.param(filter).trimmed();
        if (!value.isEmpty())
            equals.append({filter, value});
    }
    return equals;
}

// The type node "stdNo" of the session's company and every node below it; empty when the
// company has no such node.
QSet<QString> typesUnder(const StandinContext &ctx, const QString &node)
{
    StandinStore::Query query;
    query.table = kTypes;
    query.equals = {{QStringLiteral("companyNo"), ctx.session.companyNo}};
    QMultiHash<QString, QString> children;
    bool found = false;
    for (const QVariantMap &type : ctx.services.store->select(query)) {
        const QString no = type.value(QStringLiteral("stdNo")).toString();
        children.insert(type.value(QStringLiteral("stdParent")).toString(), no);
        found = found || no == node;
    }
    QSet<QString> under;
    if (!found)
        return under;
    QList<QString> pending{node};
    while (!pending.isEmpty()) {
        const QString current = pending.takeFirst();
        if (under.contains(current))
            continue;
        under.insert(current);
        pending.append(children.values(current));
    }
    return under;
}

// The certificates of the type node and below that are (or are not) out of date.
StandinResult byType(StandinContext &ctx, bool wantOutOfDate)
{
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (!table)
        return notFound(QStringLiteral("The request has no table to list."));
    const QSet<QString> types = typesUnder(ctx, ctx.param(QStringLiteral("stdNo")).trimmed());
    const QString now = today(ctx);
    QList<QVariantMap> rows;
    for (const QVariantMap &row : scopedRows(ctx, givenFilters(ctx))) {
        if (types.contains(row.value(QStringLiteral("stdNo")).toString()) &&
            outOfDate(row, now) == wantOutOfDate)
            rows.append(row);
    }
    return answerList(ctx, *table, rows);
}

StandinResult currentCertificates(StandinContext &ctx)
{
    return byType(ctx, false);
}

StandinResult outOfDateCertificates(StandinContext &ctx)
{
    return byType(ctx, true);
}

// Every certificate of the company out of date (of the status asked for, when given).
StandinResult overdueCertificates(StandinContext &ctx)
{
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (!table)
        return notFound(QStringLiteral("The request has no table to list."));
    const QString now = today(ctx);
    QList<QVariantMap> rows;
    for (const QVariantMap &row : scopedRows(ctx, givenFilters(ctx))) {
        if (outOfDate(row, now))
            rows.append(row);
    }
    return answerList(ctx, *table, rows);
}

// The route run as a declared route of another kind, over the request as changed.
StandinResult runAs(StandinContext &ctx, const QString &kind, const StandinRequest &request)
{
    StandinRoute route = ctx.route;
    route.kind = kind;
    StandinContext declared(ctx.services, request, route);
    declared.session = ctx.session;
    declared.hasSession = ctx.hasSession;
    return StandinRoutes::run(declared);
}

// An edit of the fields; the status stays as it is.
StandinResult editCertificate(StandinContext &ctx)
{
    StandinRequest request = ctx.request;
    request.params.remove(ctx.route.prefix + QStringLiteral("crtStatusNo"));
    return runAs(ctx, QStringLiteral("edit"), request);
}

// The renewal of the valid certificate "crtNo": the new certificate is added valid, on the old
// one's ship, and the old one made invalid, in one transaction.
StandinResult exchange(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString oldNo = ctx.param(QStringLiteral("crtNo")).trimmed();
    const QVariantMap old =
        oldNo.isEmpty() ? QVariantMap() : store.selectOne(kCertificates, QStringLiteral("crtNo"), oldNo);
    if (old.isEmpty() || old.value(QStringLiteral("companyNo")).toString() != ctx.session.companyNo)
        return notFound(QStringLiteral("The certificate to exchange was not found."));
    if (old.value(QStringLiteral("crtStatusNo")).toString() != kValid)
        return StandinResult::failure(
            QStringLiteral("tiv-standin-transition-wrongStatus"),
            QStringLiteral("The certificate %1 is not valid and cannot be exchanged.")
                .arg(old.value(QStringLiteral("crtCd")).toString()));
    StandinRequest request = ctx.request;
    const QString prefix = ctx.route.prefix;
    request.params.insert(prefix + QStringLiteral("crtStatusNo"), kValid);
    request.params.insert(prefix + QStringLiteral("shipNo"), old.value(QStringLiteral("shipNo")).toString());
    if (request.params.value(prefix + QStringLiteral("countryCode")).isEmpty())
        request.params.insert(prefix + QStringLiteral("countryCode"),
                              old.value(QStringLiteral("countryCode")).toString());
    if (!store.transaction())
        return StandinResult::failure(QStringLiteral("tiv-standin-store-failed"),
                                      QStringLiteral("The certificate could not be exchanged."));
    StandinResult added = runAs(ctx, QStringLiteral("add"), request);
    if (added.ok && store.update(kCertificates, {{QStringLiteral("crtNo"), oldNo}},
                                 {{QStringLiteral("crtStatusNo"), kInvalid}}) != 1)
        added = StandinResult::failure(QStringLiteral("tiv-standin-store-failed"),
                                       QStringLiteral("The certificate could not be exchanged."));
    if (!added.ok) {
        store.rollback();
        return added;
    }
    store.commit();
    return added;
}

} // namespace

void StandinCrtOperations::registerOperations(StandinOperations &operations)
{
    operations.addReader("crt.currentCertificates", currentCertificates);
    operations.addReader("crt.outOfDateCertificates", outOfDateCertificates);
    operations.addReader("crt.overdueCertificates", overdueCertificates);
    operations.add("crt.editCertificate", editCertificate);
    operations.add("crt.exchange", exchange);
}
