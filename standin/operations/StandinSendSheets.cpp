#include "StandinSendSheets.h"

#include "StandinAuth.h"
#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinResourceNames.h"
#include "StandinRoutes.h"
#include "StandinStore.h"
#include "YVQDecimal.h"
#include "YVQQuantity.h"

#include <QDateTime>
#include <QJsonArray>

namespace {

using Kind = StandinSendSheets::Kind;

const QString kCompany = QStringLiteral("orgCpnInfoNo");
const QString kNotSent = QStringLiteral("100001");
const QString kMadeFromApplicationsBy = QStringLiteral("madeFromApsBy");

// The header fields a client writes; status, author and time are the server's.
const QStringList kHeader = {QStringLiteral("sdsCd"),
                             QStringLiteral("sdsSendDate"),
                             QStringLiteral("sdsReceiveDate"),
                             QStringLiteral("sdsReceiveAddr"),
                             QStringLiteral("sdsReceivePerson"),
                             QStringLiteral("sdsReceiveDept"),
                             QStringLiteral("sdsZipcode"),
                             QStringLiteral("sdsVendor"),
                             QStringLiteral("sdsContact"),
                             QStringLiteral("sdsFax"),
                             QStringLiteral("sdsTelephone"),
                             QStringLiteral("sdsOperator"),
                             QStringLiteral("memo")};
QStringList lineFields(const Kind &kind)
{
    return {kind.itemColumn, QStringLiteral("prtQty"), QStringLiteral("qtyUnit"), QStringLiteral("memo")};
}

StandinResult refuse(const Kind &kind, const QString &code, const QString &message)
{
    return StandinResult::failure(kind.errorPrefix + code, message);
}

QVariantMap sheetOf(StandinContext &ctx, const Kind &kind, const QString &sdsNo)
{
    if (sdsNo.isEmpty())
        return {};
    const QVariantMap sheet = ctx.services.store->selectOne(kind.sheets, QStringLiteral("sdsNo"), sdsNo);
    return sheet.value(kCompany).toString() == ctx.session.companyNo ? sheet : QVariantMap();
}

QVariantMap lineOf(StandinContext &ctx, const Kind &kind, const QString &ssdNo)
{
    if (ssdNo.isEmpty())
        return {};
    const QVariantMap line = ctx.services.store->selectOne(kind.lines, QStringLiteral("ssdNo"), ssdNo);
    return line.value(kCompany).toString() == ctx.session.companyNo ? line : QVariantMap();
}

// A receiving department of the session company's organisation: what the sheets' table declares
// of its reference.
bool ownDepartment(StandinContext &ctx, const Kind &kind, const QString &deptNo)
{
    return !deptNo.trimmed().isEmpty() &&
           ctx.services.store->mayRefer(kind.sheets, QStringLiteral("sdsReceiveDept"), deptNo.trimmed());
}

StandinResult answerOne(StandinContext &ctx, const QString &table, const QVariantMap &row)
{
    StandinResult result;
    const QJsonArray rows =
        StandinListing::answerRows(ctx, *ctx.services.store->table(table), {row}).toArray();
    result.data = rows.isEmpty() ? QJsonValue(QJsonObject()) : rows.first();
    return result;
}

// A new sheet; one made from applications names its maker, whose wizard then adds its lines.
StandinResult addSheet(StandinContext &ctx, const Kind &kind, bool fromApplications)
{
    StandinStore &store = *ctx.services.store;
    QVariantMap row;
    for (const QString &field : kHeader)
        row.insert(field, ctx.param(QStringLiteral("TDto.") + field));
    if (row.value(QStringLiteral("sdsCd")).toString().trimmed().isEmpty() ||
        row.value(QStringLiteral("sdsReceivePerson")).toString().trimmed().isEmpty())
        return refuse(kind, QStringLiteral("required"),
                      QStringLiteral("Please input a physical number and a receiver."));
    if (!ownDepartment(ctx, kind, row.value(QStringLiteral("sdsReceiveDept")).toString()))
        return refuse(kind, QStringLiteral("department"),
                      QStringLiteral("Please select receive department."));
    row.insert(kCompany, ctx.session.companyNo);
    row.insert(QStringLiteral("sdsStatusCd"), kNotSent);
    row.insert(QStringLiteral("sdsStatusName"),
               store.selectOne(QStringLiteral("prt_sds_status"), QStringLiteral("sdsStatusCd"), kNotSent)
                   .value(QStringLiteral("sdsStatusName")));
    // Who made the sheet and when is the server's to say, whatever the client sent.
    row.insert(QStringLiteral("oprPerson"), ctx.session.userNo);
    row.insert(QStringLiteral("oprTime"),
               ctx.services.time().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    if (fromApplications)
        row.insert(kMadeFromApplicationsBy, ctx.session.userNo);
    if (!StandinRoutes::insertNumbered(store, kind.sheets, row))
        return refuse(kind, QStringLiteral("store"), QStringLiteral("The send sheet could not be stored."));
    return answerOne(ctx, kind.sheets, row);
}

// A sheet goes with its lines (one not yet started: the route's lock).
StandinResult deleteSheet(StandinContext &ctx, const Kind &kind)
{
    StandinStore &store = *ctx.services.store;
    const QString sdsNo = ctx.param(QStringLiteral("sdsNo")).trimmed();
    const QVariantMap sheet = sheetOf(ctx, kind, sdsNo);
    if (sheet.isEmpty())
        return StandinListing::notFound(QStringLiteral("The send sheet does not exist."));
    if (store.remove(kind.sheets, {{QStringLiteral("sdsNo"), sdsNo}}) != 1)
        return refuse(kind, QStringLiteral("store"), QStringLiteral("The send sheet could not be deleted."));
    return StandinResult();
}

// Starting a sheet without a line is refused, whatever the client counted.
StandinResult sheetHasLines(StandinContext &ctx, const Kind &kind, const QVariantMap &sheet)
{
    StandinStore::Query query;
    query.table = kind.lines;
    query.equals = {{QStringLiteral("sdsNo"), sheet.value(QStringLiteral("sdsNo")).toString()}};
    if (ctx.services.store->select(query).isEmpty())
        return refuse(kind, QStringLiteral("noLines"),
                      QStringLiteral("There are no detail ,you can not commit."));
    return StandinResult();
}

// An edited header keeps a receiving department of the company.
StandinResult sheetDepartment(StandinContext &ctx, const Kind &kind)
{
    if (ctx.hasParam(QStringLiteral("sdsReceiveDept")) &&
        !ownDepartment(ctx, kind, ctx.param(QStringLiteral("sdsReceiveDept"))))
        return refuse(kind, QStringLiteral("department"),
                      QStringLiteral("Please select receive department."));
    return StandinResult();
}

// A count is a quantity (YVQQuantity) above 0; the part or material is one of the company's.
StandinResult checkLine(StandinContext &ctx, const Kind &kind, const QVariantMap &values)
{
    YVQDecimal count;
    if (!YVQQuantity::read(values.value(QStringLiteral("prtQty")).toString(), &count) || count.sign() <= 0)
        return refuse(kind, QStringLiteral("count"), kind.countMessage);
    const QString itemNo = values.value(kind.itemColumn).toString();
    if (itemNo.isEmpty() || !ctx.services.store->mayRefer(kind.lines, kind.itemColumn, itemNo))
        return refuse(kind, kind.itemRefusal, kind.itemMessage);
    return StandinResult();
}

// The lines of a started sheet stay as they are: the routes' lock.
StandinResult linesOpen(const QVariantMap &sheet)
{
    if (sheet.isEmpty())
        return StandinListing::notFound(QStringLiteral("The send sheet does not exist."));
    return StandinResult();
}

// Lines are added on the right to add lines, or by the wizard that made the sheet from
// applications: on the right to add sheets, to the caller's own sheet made so.
bool mayAddLines(StandinContext &ctx, const Kind &kind, const QVariantMap &sheet)
{
    const QString user = ctx.session.userNo;
    if (StandinAuth::holds(ctx.services, user, kind.window + QStringLiteral("_DETAILLIST_ADD")))
        return true;
    return !user.isEmpty() && sheet.value(kMadeFromApplicationsBy).toString() == user &&
           StandinAuth::holds(ctx.services, user, kind.window + QStringLiteral("_LIST_ADD"));
}

StandinResult addLine(StandinContext &ctx, const Kind &kind)
{
    StandinStore &store = *ctx.services.store;
    const QVariantMap sheet = sheetOf(ctx, kind, ctx.param(QStringLiteral("TDto.sdsNo")).trimmed());
    StandinResult open = linesOpen(sheet);
    if (!open.ok)
        return open;
    if (!mayAddLines(ctx, kind, sheet))
        return StandinResult::failure(
            QStringLiteral("tiv-standin-right-missing"),
            QStringLiteral("You may not do this: it needs the right %1.")
                .arg(StandinResourceNames::rights(*ctx.services.modules,
                                                  {kind.window + QStringLiteral("_DETAILLIST_ADD")},
                                                  ctx.chinese())));
    QVariantMap line;
    for (const QString &field : lineFields(kind))
        line.insert(field, ctx.param(QStringLiteral("TDto.") + field));
    StandinResult checked = checkLine(ctx, kind, line);
    if (!checked.ok)
        return checked;
    line.insert(QStringLiteral("sdsNo"), sheet.value(QStringLiteral("sdsNo")));
    line.insert(kCompany, ctx.session.companyNo);
    if (!StandinRoutes::insertNumbered(store, kind.lines, line))
        return refuse(kind, QStringLiteral("store"), QStringLiteral("The line could not be stored."));
    return answerOne(ctx, kind.lines, line);
}

StandinResult editLine(StandinContext &ctx, const Kind &kind)
{
    const QString ssdNo = ctx.param(QStringLiteral("ssdNo")).trimmed();
    const QVariantMap line = lineOf(ctx, kind, ssdNo);
    if (line.isEmpty())
        return StandinListing::notFound(QStringLiteral("The line does not exist."));
    StandinResult open = linesOpen(sheetOf(ctx, kind, line.value(QStringLiteral("sdsNo")).toString()));
    if (!open.ok)
        return open;
    QVariantMap values;
    for (const QString &field : lineFields(kind)) {
        if (ctx.hasParam(field))
            values.insert(field, ctx.param(field));
    }
    // A line keeps its part or material.
    values.insert(kind.itemColumn, line.value(kind.itemColumn));
    QVariantMap merged = line;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        merged.insert(it.key(), it.value());
    StandinResult checked = checkLine(ctx, kind, merged);
    if (!checked.ok)
        return checked;
    ctx.services.store->update(kind.lines, {{QStringLiteral("ssdNo"), ssdNo}}, values);
    return StandinResult();
}

StandinResult deleteLine(StandinContext &ctx, const Kind &kind)
{
    const QString ssdNo = ctx.param(QStringLiteral("ssdNo")).trimmed();
    const QVariantMap line = lineOf(ctx, kind, ssdNo);
    if (line.isEmpty())
        return StandinListing::notFound(QStringLiteral("The line does not exist."));
    StandinResult open = linesOpen(sheetOf(ctx, kind, line.value(QStringLiteral("sdsNo")).toString()));
    if (!open.ok)
        return open;
    ctx.services.store->remove(kind.lines, {{QStringLiteral("ssdNo"), ssdNo}});
    return StandinResult();
}

} // namespace

void StandinSendSheets::registerOperations(StandinOperations &operations, const Kind &kind)
{
    const QString m = kind.module;
    operations.add(m + QStringLiteral(".addSds"),
                   [kind](StandinContext &ctx) { return addSheet(ctx, kind, false); });
    operations.add(m + QStringLiteral(".addSdsFromApplications"),
                   [kind](StandinContext &ctx) { return addSheet(ctx, kind, true); });
    operations.add(m + QStringLiteral(".deleteSds"),
                   [kind](StandinContext &ctx) { return deleteSheet(ctx, kind); });
    operations.add(m + QStringLiteral(".addSdsLine"),
                   [kind](StandinContext &ctx) { return addLine(ctx, kind); });
    operations.add(m + QStringLiteral(".editSdsLine"),
                   [kind](StandinContext &ctx) { return editLine(ctx, kind); });
    operations.add(m + QStringLiteral(".deleteSdsLine"),
                   [kind](StandinContext &ctx) { return deleteLine(ctx, kind); });
    operations.addCheck(m + QStringLiteral(".sdsHasLines"),
                        [kind](StandinContext &ctx, const QVariantMap &sheet, QVariantMap &) {
                            return sheetHasLines(ctx, kind, sheet);
                        });
    operations.addCheck(m + QStringLiteral(".sdsDepartment"),
                        [kind](StandinContext &ctx, const QVariantMap &, QVariantMap &) {
                            return sheetDepartment(ctx, kind);
                        });
}
