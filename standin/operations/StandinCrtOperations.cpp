#include "StandinCrtOperations.h"

#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinRoutes.h"
#include "StandinStore.h"
#include "StandinUnits.h"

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
    return ctx.services.time().date().toString(Qt::ISODate);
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
    StandinStore::Query narrow;
    narrow.among = {{QStringLiteral("stdNo"), QStringList(types.cbegin(), types.cend())}};
    narrow.keep = {{QStringLiteral("crtInvalidateDate")}, [now, wantOutOfDate](const QVariantMap &row) {
                       return outOfDate(row, now) == wantOutOfDate;
                   }};
    return answerInSlices(ctx, *table, givenFilters(ctx), narrow);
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
    StandinStore::Query narrow;
    narrow.keep = {{QStringLiteral("crtInvalidateDate")}, [now = today(ctx)](const QVariantMap &row) {
                       return outOfDate(row, now);
                   }};
    return answerInSlices(ctx, *table, givenFilters(ctx), narrow);
}

// The route run as a declared route of another kind, over the request as changed.
StandinResult runAs(StandinContext &ctx, const QString &kind, const StandinRequest &request)
{
    return StandinRoutes::runAs(ctx, kind, request);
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

const QString kChecks = QStringLiteral("crt_check_info");
const QString kPlanned = QStringLiteral("100001");
const QString kCheckDone = QStringLiteral("100002");

// The next check of a series, a period after the check done on `date`. A check done on the date
// its series gave from the check before it (the last day of a short month standing for the 31st)
// is followed by the series' next date from there, as generation keeps a series' day of the month:
// monthly from 31 January, the checks done on 28 February and 31 March are followed by 31 March
// and 30 April.
QDate nextCheckDate(const StandinContext &ctx, const QVariantMap &check, const QDate &date)
{
    const YVQUnitLength unit = StandinUnits::lengthOf(
        *ctx.services.store, check.value(QStringLiteral("crtChkFrequencyUnit")).toString());
    const double period = check.value(QStringLiteral("crtChkFrequency")).toString().toDouble();
    const QDate last =
        QDate::fromString(check.value(QStringLiteral("crtChkLastInspDate")).toString().left(10), Qt::ISODate);
    if (last.isValid() && last < date && unit.after(last, period) == date)
        return unit.after(last, 2 * period);
    return unit.after(date, period);
}

bool done(const QVariantMap &check)
{
    return check.value(QStringLiteral("crtChkStatusNo")).toString() == kCheckDone ||
           !check.value(QStringLiteral("dictId")).toString().isEmpty();
}

// The length of each unit of the store, by number: what the checks due are measured in, looked up
// before the list is read (the rule that reads them runs within the store's own reading).
QHash<QString, YVQUnitLength> unitLengths(const StandinContext &ctx)
{
    QHash<QString, YVQUnitLength> lengths;
    StandinStore &store = *ctx.services.store;
    StandinStore::Query query;
    query.table = QStringLiteral("cmn_unit");
    if (!store.table(query.table))
        return lengths;
    for (const QVariantMap &unit : store.select(query, QStringList{QStringLiteral("unitNo")})) {
        const QString no = unit.value(QStringLiteral("unitNo")).toString();
        lengths.insert(no, StandinUnits::lengthOf(store, no));
    }
    return lengths;
}

// An open check is due once today lies within its forward tolerance of its next check date.
bool due(const QHash<QString, YVQUnitLength> &lengths, const QVariantMap &check, const QDate &today)
{
    const QDate next =
        QDate::fromString(check.value(QStringLiteral("crtChkNextDate")).toString().left(10), Qt::ISODate);
    if (done(check) || !next.isValid())
        return false;
    // A check without a tolerance falls due on its date.
    const double ahead =
        qBound(0.0, check.value(QStringLiteral("crtChkFerr")).toString().toDouble(), 100000.0);
    const QDate from = ahead > 0
                           ? lengths.value(check.value(QStringLiteral("crtChkFerrUnit")).toString().trimmed())
                                 .after(next, -ahead)
                           : next;
    return (from.isValid() ? from : next) <= today;
}

// The company's certificates filed under the type node "stdNo" and below.
QSet<QString> certificatesUnder(const StandinContext &ctx, const QString &node)
{
    const QSet<QString> types = typesUnder(ctx, node);
    StandinStore::Query query;
    query.table = kCertificates;
    query.equals = {{QStringLiteral("companyNo"), ctx.session.companyNo}};
    QSet<QString> certificates;
    for (const QVariantMap &c : ctx.services.store->select(query)) {
        if (types.contains(c.value(QStringLiteral("stdNo")).toString()))
            certificates.insert(c.value(QStringLiteral("crtNo")).toString());
    }
    return certificates;
}

// The check schedules of the certificates of a type node and below, done or not.
StandinResult checksByType(StandinContext &ctx)
{
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (!table)
        return notFound(QStringLiteral("The request has no table to list."));
    const QSet<QString> certificates = certificatesUnder(ctx, ctx.param(QStringLiteral("stdNo")).trimmed());
    StandinStore::Query narrow;
    narrow.among = {{QStringLiteral("crtNo"), QStringList(certificates.cbegin(), certificates.cend())}};
    return answerInSlices(ctx, *table, givenFilters(ctx), narrow);
}

// The company's valid certificates: an invalid one (renewed) has no check due, its renewal has.
QSet<QString> validCertificates(const StandinContext &ctx)
{
    StandinStore::Query query;
    query.table = kCertificates;
    query.equals = {{QStringLiteral("companyNo"), ctx.session.companyNo},
                    {QStringLiteral("crtStatusNo"), kValid}};
    QSet<QString> valid;
    for (const QVariantMap &c : ctx.services.store->select(query, QStringList{QStringLiteral("crtNo")}))
        valid.insert(c.value(QStringLiteral("crtNo")).toString());
    return valid;
}

// The company's checks due, of valid certificates.
StandinResult dueChecks(StandinContext &ctx)
{
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (!table)
        return notFound(QStringLiteral("The request has no table to list."));
    const QDate now = QDate::fromString(today(ctx), Qt::ISODate);
    StandinStore::Query narrow;
    narrow.keep = {
        {QStringLiteral("crtChkNextDate"), QStringLiteral("crtChkStatusNo"), QStringLiteral("dictId"),
         QStringLiteral("crtChkFerr"), QStringLiteral("crtChkFerrUnit"), QStringLiteral("crtNo")},
        [lengths = unitLengths(ctx), valid = validCertificates(ctx), now](const QVariantMap &row) {
            return valid.contains(row.value(QStringLiteral("crtNo")).toString()) && due(lengths, row, now);
        }};
    return answerInSlices(ctx, *table, givenFilters(ctx), narrow);
}

// A record of the session's company, or nothing.
QVariantMap own(const StandinContext &ctx, const QString &table, const QString &key, const QString &value)
{
    const QVariantMap row = value.trimmed().isEmpty()
                                ? QVariantMap()
                                : ctx.services.store->selectOne(table, key, value.trimmed());
    return row.value(QStringLiteral("companyNo")).toString() == ctx.session.companyNo ? row : QVariantMap();
}

// A certificate goes with the history of its checks; one whose check schedule still holds open
// checks stays until they are cancelled there.
StandinResult deleteCertificate(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QVariantMap certificate =
        own(ctx, kCertificates, QStringLiteral("crtNo"), ctx.param(QStringLiteral("crtNo")));
    if (certificate.isEmpty())
        return notFound(QStringLiteral("The certificate was not found."));
    const QString crtNo = certificate.value(QStringLiteral("crtNo")).toString();
    StandinStore::Query checks{kChecks, {{QStringLiteral("crtNo"), crtNo}}, {}, {}, 0, -1, {}, {}, {}, {},
                               {}};
    for (const QVariantMap &check : store.select(checks)) {
        if (!done(check))
            return StandinResult::failure(
                QStringLiteral("tiv-standin-request-refused"),
                QStringLiteral(
                    "The certificate still has open checks: cancel them on its Check Schedule tab first."));
    }
    // Its checks carried out go with it (the module file's declaration).
    if (store.remove(kCertificates, {{QStringLiteral("crtNo"), crtNo}}) != 1)
        return StandinResult::failure(QStringLiteral("tiv-standin-save-failed"),
                                      QStringLiteral("The certificate could not be deleted."));
    return {};
}

// The name of the check type, kept with the schedule for the work station's alarm.
QString checkTypeName(const StandinContext &ctx, const QString &typeNo)
{
    return ctx.services.store
        ->selectOne(QStringLiteral("crt_certificate_chk_type"), QStringLiteral("crtChkTypeNo"), typeNo)
        .value(QStringLiteral("crtChkTypeName"))
        .toString();
}

// A schedule is added to a valid certificate only, planned.
StandinResult addCheck(StandinContext &ctx)
{
    const QString prefix = ctx.route.prefix;
    const QVariantMap certificate =
        own(ctx, kCertificates, QStringLiteral("crtNo"), ctx.param(prefix + QStringLiteral("crtNo")));
    if (certificate.isEmpty())
        return notFound(QStringLiteral("The certificate was not found."));
    if (certificate.value(QStringLiteral("crtStatusNo")).toString() != kValid)
        return StandinResult::failure(
            QStringLiteral("tiv-standin-transition-wrongStatus"),
            QStringLiteral("The certificate %1 is not valid: no check can be scheduled.")
                .arg(certificate.value(QStringLiteral("crtCd")).toString()));
    StandinRequest request = ctx.request;
    request.params.insert(prefix + QStringLiteral("crtChkStatusNo"), kPlanned);
    request.params.insert(prefix + QStringLiteral("shipNo"),
                          certificate.value(QStringLiteral("shipNo")).toString());
    for (const char *result : {"dictId", "crtChkDate"})
        request.params.remove(prefix + QString::fromLatin1(result));
    request.params.insert(prefix + QStringLiteral("crtChkTypeName"),
                          checkTypeName(ctx, ctx.param(prefix + QStringLiteral("crtChkTypeNo"))));
    return runAs(ctx, QStringLiteral("add"), request);
}

StandinResult refusedDone(const QVariantMap &check)
{
    return StandinResult::failure(QStringLiteral("tiv-standin-transition-wrongStatus"),
                                  QStringLiteral("The check %1 has been carried out already.")
                                      .arg(check.value(QStringLiteral("crtChkInfoNo")).toString()));
}

// The plan of an open schedule; what a recording writes stays the recording's.
StandinResult editCheck(StandinContext &ctx)
{
    const QVariantMap check =
        own(ctx, kChecks, QStringLiteral("crtChkInfoNo"), ctx.param(QStringLiteral("crtChkInfoNo")));
    if (check.isEmpty())
        return notFound(QStringLiteral("The check was not found."));
    if (done(check))
        return refusedDone(check);
    StandinRequest request = ctx.request;
    for (const char *recorded : {"crtNo", "crtChkStatusNo", "dictId", "crtChkDate", "crtChkLastInspDate"})
        request.params.remove(QString::fromLatin1(recorded));
    if (ctx.hasParam(QStringLiteral("crtChkTypeNo")))
        request.params.insert(QStringLiteral("crtChkTypeName"),
                              checkTypeName(ctx, ctx.param(QStringLiteral("crtChkTypeNo"))));
    return runAs(ctx, QStringLiteral("edit"), request);
}

// The check of the same certificate and check type recorded already for the schedule's date, or
// on the same day: one check carried out is recorded once.
QVariantMap recordedAlready(const StandinContext &ctx, const QVariantMap &check, const QDate &date)
{
    StandinStore::Query query;
    query.table = kChecks;
    query.equals = {{QStringLiteral("crtNo"), check.value(QStringLiteral("crtNo")).toString()},
                    {QStringLiteral("crtChkTypeNo"), check.value(QStringLiteral("crtChkTypeNo")).toString()}};
    const QString scheduled = check.value(QStringLiteral("crtChkNextDate")).toString().left(10);
    for (const QVariantMap &other : ctx.services.store->select(query)) {
        if (!done(other) ||
            other.value(QStringLiteral("crtChkInfoNo")) == check.value(QStringLiteral("crtChkInfoNo")))
            continue;
        if ((!scheduled.isEmpty() &&
             other.value(QStringLiteral("crtChkNextDate")).toString().left(10) == scheduled) ||
            other.value(QStringLiteral("crtChkDate")).toString().left(10) == date.toString(Qt::ISODate))
            return other;
    }
    return {};
}

QString certificateCode(const StandinContext &ctx, const QVariantMap &check)
{
    const QVariantMap certificate =
        own(ctx, kCertificates, QStringLiteral("crtNo"), check.value(QStringLiteral("crtNo")).toString());
    const QString code = certificate.value(QStringLiteral("crtCd")).toString();
    return code.isEmpty() ? check.value(QStringLiteral("crtNo")).toString() : code;
}

// Records the check carried out on the open schedule "crtChkInfoNo": its result, date, place,
// person, organisation and remark; the schedule is then done and part of the certificate's
// history. With "optType" "1" the next check of the same schedule is planned a period after the
// check date. All or nothing.
StandinResult recordCheck(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString key = ctx.param(QStringLiteral("crtChkInfoNo")).trimmed();
    const QVariantMap check = own(ctx, kChecks, QStringLiteral("crtChkInfoNo"), key);
    if (check.isEmpty())
        return notFound(QStringLiteral("The check was not found."));
    if (done(check))
        return refusedDone(check);
    const QString result = ctx.param(QStringLiteral("dictId")).trimmed();
    const QDate date =
        QDate::fromString(ctx.param(QStringLiteral("crtChkDate")).trimmed().left(10), Qt::ISODate);
    if (result.isEmpty() || !date.isValid() || ctx.param(QStringLiteral("crtOrgNo")).trimmed().isEmpty())
        return StandinResult::failure(
            QStringLiteral("tiv-standin-request-refused"),
            QStringLiteral("A check needs its result, its date and its organisation."));
    if (date > ctx.services.today())
        return StandinResult::failure(
            QStringLiteral("tiv-standin-request-refused"),
            QStringLiteral("The check date %1 is after today (%2): a check is recorded "
                           "once it has been carried out.")
                .arg(date.toString(Qt::ISODate), today(ctx)));
    const QVariantMap twice = recordedAlready(ctx, check, date);
    if (!twice.isEmpty())
        return StandinResult::failure(
            QStringLiteral("tiv-standin-request-refused"),
            QStringLiteral("This check of the certificate %1 was recorded already on %2 (check %3).")
                .arg(certificateCode(ctx, check),
                     twice.value(QStringLiteral("crtChkDate")).toString().left(10),
                     twice.value(QStringLiteral("crtChkInfoNo")).toString()));
    // An invalid (renewed) certificate's open check is closed, and no next one planned: its renewal
    // carries the checks on.
    const bool valid =
        own(ctx, kCertificates, QStringLiteral("crtNo"), check.value(QStringLiteral("crtNo")).toString())
            .value(QStringLiteral("crtStatusNo"))
            .toString() == kValid;
    QVariantMap values{{QStringLiteral("crtChkStatusNo"), kCheckDone},
                       {QStringLiteral("dictId"), result},
                       {QStringLiteral("crtChkDate"), date.toString(Qt::ISODate)}};
    for (const char *field : {"crtOrgNo", "crtChkAddr", "crtChkPeople", "crtChkSuggest"})
        values.insert(QString::fromLatin1(field), ctx.param(QString::fromLatin1(field)));
    if (!store.transaction())
        return StandinResult::failure(QStringLiteral("tiv-standin-store-failed"),
                                      QStringLiteral("The check could not be recorded."));
    bool ok = store.update(kChecks, {{QStringLiteral("crtChkInfoNo"), key}}, values) == 1;
    // A period of 0 is a check done once: nothing follows it.
    const double period = check.value(QStringLiteral("crtChkFrequency")).toString().toDouble();
    if (ok && valid && period > 0 && ctx.param(QStringLiteral("optType")).trimmed() == QLatin1String("1")) {
        QVariantMap next = check;
        next.insert(QStringLiteral("crtChkInfoNo"), store.nextKey(kChecks));
        next.insert(QStringLiteral("crtChkStatusNo"), kPlanned);
        next.insert(QStringLiteral("crtOrgNo"), values.value(QStringLiteral("crtOrgNo")));
        next.insert(QStringLiteral("crtChkLastInspDate"), date.toString(Qt::ISODate));
        const QDate nextDate = nextCheckDate(ctx, check, date);
        if (!nextDate.isValid()) {
            store.rollback();
            return StandinUnits::noLength();
        }
        next.insert(QStringLiteral("crtChkNextDate"), nextDate.toString(Qt::ISODate));
        for (const char *recorded : {"dictId", "crtChkDate"})
            next.remove(QString::fromLatin1(recorded));
        ok = store.insert(kChecks, next);
    }
    if (!ok) {
        store.rollback();
        return StandinResult::failure(QStringLiteral("tiv-standin-store-failed"),
                                      QStringLiteral("The check could not be recorded."));
    }
    store.commit();
    return {};
}

const QString kChildTypes = QStringLiteral("crt_type_child");
const QString kRequests = QStringLiteral("crt_request");
const QString kApplied = QStringLiteral("160001");

StandinResult refused(const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-standin-request-refused"), message);
}

// A new type under its parent (the root, as the type window adds them): a leaf one level below,
// on the parent's root; the parent is no leaf any more.
StandinResult addType(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString prefix = ctx.route.prefix;
    const QVariantMap parent =
        own(ctx, kTypes, QStringLiteral("stdNo"), ctx.param(prefix + QStringLiteral("stdParent")));
    if (parent.isEmpty())
        return notFound(QStringLiteral("Could not get parent type info."));
    if (ctx.param(prefix + QStringLiteral("stdName")).trimmed().isEmpty())
        return refused(QStringLiteral("A certificate type needs its name."));
    const QString root = parent.value(QStringLiteral("stdRootNo")).toString();
    StandinRequest request = ctx.request;
    request.params.insert(prefix + QStringLiteral("stdLevel"),
                          QString::number(parent.value(QStringLiteral("stdLevel")).toString().toInt() + 1));
    request.params.insert(prefix + QStringLiteral("stdRootNo"),
                          root.isEmpty() ? parent.value(QStringLiteral("stdNo")).toString() : root);
    request.params.insert(prefix + QStringLiteral("stdLeaf"), QStringLiteral("1"));
    request.params.insert(prefix + QStringLiteral("crtStdNo"), QStringLiteral("0"));
    if (!store.transaction())
        return refused(QStringLiteral("The type could not be added."));
    StandinResult added = runAs(ctx, QStringLiteral("add"), request);
    if (added.ok &&
        store.update(kTypes, {{QStringLiteral("stdNo"), parent.value(QStringLiteral("stdNo")).toString()}},
                     {{QStringLiteral("stdLeaf"), QStringLiteral("0")}}) < 0)
        added = refused(QStringLiteral("The type could not be added."));
    if (!added.ok) {
        store.rollback();
        return added;
    }
    store.commit();
    return added;
}

// The names and detail of a type; its place in the tree stays.
StandinResult editType(StandinContext &ctx)
{
    if (ctx.param(QStringLiteral("stdName")).trimmed().isEmpty())
        return refused(QStringLiteral("A certificate type needs its name."));
    StandinRequest request = ctx.request;
    request.params = {};
    for (const char *field : {"stdNo", "stdName", "stdNameEn", "stdDesc"}) {
        const QString name = QString::fromLatin1(field);
        if (ctx.hasParam(name))
            request.params.insert(name, ctx.param(name));
    }
    return runAs(ctx, QStringLiteral("edit"), request);
}

// A type goes only while nothing hangs on it: no type below it, no certificate and no application
// of it; what is filed under it or where it is filed goes with it. A type whose last child it was
// is a leaf again, which a certificate may be of (the root stays the tree's root).
StandinResult deleteType(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QVariantMap type = own(ctx, kTypes, QStringLiteral("stdNo"), ctx.param(QStringLiteral("stdNo")));
    if (type.isEmpty())
        return notFound(QStringLiteral("The certificate type was not found."));
    const QString no = type.value(QStringLiteral("stdNo")).toString();
    const QList<QPair<QString, QString>> company{{QStringLiteral("companyNo"), ctx.session.companyNo}};
    auto holds = [&](const QString &table, const QString &column) {
        StandinStore::Query query{table, company, {}, {}, 0, 1, {}, {}, {}, {}, {}};
        query.equals.append({column, no});
        return !store.select(query).isEmpty();
    };
    if (type.value(QStringLiteral("stdParent")).toString().isEmpty() ||
        holds(kTypes, QStringLiteral("stdParent")))
        return refused(QStringLiteral("The certificate type has types below it and cannot be deleted."));
    if (holds(kCertificates, QStringLiteral("stdNo")) || holds(kRequests, QStringLiteral("stdNo")))
        return refused(QStringLiteral(
            "Certificates or applications are filed under the certificate type; it cannot be deleted."));
    const QVariantMap parent =
        own(ctx, kTypes, QStringLiteral("stdNo"), type.value(QStringLiteral("stdParent")).toString());
    store.transaction();
    // What is filed under it, and where it is filed, goes with it (the module file's declaration).
    bool removed = store.remove(kTypes, {{QStringLiteral("stdNo"), no}}) == 1;
    StandinStore::Query siblings{kTypes, company, {}, {}, 0, 1, {}, {}, {}, {}, {}};
    siblings.equals.append({QStringLiteral("stdParent"), parent.value(QStringLiteral("stdNo")).toString()});
    if (removed && !parent.value(QStringLiteral("stdParent")).toString().isEmpty() &&
        store.select(siblings).isEmpty())
        removed = store.update(kTypes,
                               {{QStringLiteral("stdNo"), parent.value(QStringLiteral("stdNo")).toString()}},
                               {{QStringLiteral("stdLeaf"), QStringLiteral("1")}}) == 1;
    if (!removed || !store.commit()) {
        store.rollback();
        return refused(QStringLiteral("The certificate type could not be deleted."));
    }
    return {};
}

// The types filed below a type: those filed under it, those filed under them, and so on.
QSet<QString> filedBelow(const StandinContext &ctx, const QString &type)
{
    StandinStore::Query query;
    query.table = kChildTypes;
    query.equals = {{QStringLiteral("companyNo"), ctx.session.companyNo}};
    QMultiHash<QString, QString> children;
    for (const QVariantMap &link : ctx.services.store->select(query))
        children.insert(link.value(QStringLiteral("stdParent")).toString(),
                        link.value(QStringLiteral("crtStdNo")).toString());
    QSet<QString> below;
    QList<QString> pending = children.values(type);
    while (!pending.isEmpty()) {
        const QString current = pending.takeFirst();
        if (below.contains(current))
            continue;
        below.insert(current);
        pending.append(children.values(current));
    }
    return below;
}

// Whether a type may be filed under another: not under itself, nor under a type filed below it
// (the type would list itself among its own children).
bool mayFileUnder(const StandinContext &ctx, const QString &type, const QString &parent)
{
    return type != parent && !filedBelow(ctx, type).contains(parent);
}

// The leaf types the link editor offers; with "stdParent", only those that may be filed under it.
StandinResult childTypeCandidates(StandinContext &ctx)
{
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (!table)
        return notFound(QStringLiteral("The request has no table to list."));
    const QString parent = ctx.param(QStringLiteral("stdParent")).trimmed();
    QList<QVariantMap> rows;
    for (const QVariantMap &row : scopedRows(ctx, givenFilters(ctx))) {
        if (parent.isEmpty() || mayFileUnder(ctx, row.value(QStringLiteral("stdNo")).toString(), parent))
            rows.append(row);
    }
    return answerList(ctx, *table, rows);
}

// Files a leaf type under a leaf of the tree, once.
StandinResult addChildType(StandinContext &ctx)
{
    const QString prefix = ctx.route.prefix;
    const QVariantMap parent =
        own(ctx, kTypes, QStringLiteral("stdNo"), ctx.param(prefix + QStringLiteral("stdParent")));
    const QVariantMap type =
        own(ctx, kTypes, QStringLiteral("stdNo"), ctx.param(prefix + QStringLiteral("crtStdNo")));
    if (parent.isEmpty() || type.isEmpty())
        return notFound(QStringLiteral("The certificate type was not found."));
    if (!mayFileUnder(ctx, type.value(QStringLiteral("stdNo")).toString(),
                      parent.value(QStringLiteral("stdNo")).toString()))
        return refused(
            QStringLiteral("The type %1 cannot be filed under itself or under a type filed below it.")
                .arg(type.value(QStringLiteral("stdName")).toString()));
    StandinStore::Query filed{
        kChildTypes,
        {{QStringLiteral("companyNo"), ctx.session.companyNo},
         {QStringLiteral("stdParent"), parent.value(QStringLiteral("stdNo")).toString()},
         {QStringLiteral("crtStdNo"), type.value(QStringLiteral("stdNo")).toString()}},
        {},
        {},
        0,
        1,
        {},
        {},
        {},
        {},
        {}};
    if (!ctx.services.store->select(filed).isEmpty())
        return refused(QStringLiteral("The type %1 is filed there already.")
                           .arg(type.value(QStringLiteral("stdName")).toString()));
    StandinRequest request = ctx.request;
    request.params = {
        {prefix + QStringLiteral("stdParent"), parent.value(QStringLiteral("stdNo")).toString()},
        {prefix + QStringLiteral("crtStdNo"), type.value(QStringLiteral("stdNo")).toString()},
        {prefix + QStringLiteral("stdRootNo"), parent.value(QStringLiteral("stdRootNo")).toString()}};
    return runAs(ctx, QStringLiteral("add"), request);
}

// The applications for the certificates of a type node and below.
StandinResult applicationsByType(StandinContext &ctx)
{
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (!table)
        return notFound(QStringLiteral("The request has no table to list."));
    const QSet<QString> types = typesUnder(ctx, ctx.param(QStringLiteral("stdNo")).trimmed());
    StandinStore::Query narrow;
    narrow.among = {{QStringLiteral("stdNo"), QStringList(types.cbegin(), types.cend())}};
    return answerInSlices(ctx, *table, givenFilters(ctx), narrow);
}

// A new application: applied for, entered by the session's user now.
StandinResult addApplication(StandinContext &ctx)
{
    const QString prefix = ctx.route.prefix;
    StandinRequest request = ctx.request;
    request.params.insert(prefix + QStringLiteral("dictId"), kApplied);
    request.params.insert(prefix + QStringLiteral("crtReqOperatorNo"), ctx.session.userNo);
    request.params.insert(prefix + QStringLiteral("crtReqOperationTime"),
                          ctx.services.time().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    return runAs(ctx, QStringLiteral("add"), request);
}

// What the applicant typed; the status and who entered it stay the server's.
StandinResult editApplication(StandinContext &ctx)
{
    StandinRequest request = ctx.request;
    for (const char *kept : {"dictId", "crtReqOperatorNo", "crtReqOperationTime"})
        request.params.remove(QString::fromLatin1(kept));
    return runAs(ctx, QStringLiteral("edit"), request);
}

} // namespace

void StandinCrtOperations::registerOperations(StandinOperations &operations)
{
    operations.addReader("crt.currentCertificates", currentCertificates);
    operations.addReader("crt.outOfDateCertificates", outOfDateCertificates);
    operations.addReader("crt.overdueCertificates", overdueCertificates);
    operations.add("crt.editCertificate", editCertificate);
    operations.add("crt.deleteCertificate", deleteCertificate);
    operations.add("crt.exchange", exchange);
    operations.addReader("crt.checksByType", checksByType);
    operations.addReader("crt.dueChecks", dueChecks);
    operations.add("crt.addCheck", addCheck);
    operations.add("crt.editCheck", editCheck);
    operations.add("crt.recordCheck", recordCheck);
    operations.add("crt.addType", addType);
    operations.add("crt.editType", editType);
    operations.add("crt.deleteType", deleteType);
    operations.add("crt.addChildType", addChildType);
    operations.addReader("crt.childTypeCandidates", childTypeCandidates);
    operations.addReader("crt.applicationsByType", applicationsByType);
    operations.add("crt.addApplication", addApplication);
    operations.add("crt.editApplication", editApplication);
}
