/*
 * Adds and deletes send sheets, and adds, edits and deletes their lines, all within the session's
 * company. Operations on existing records fetch them through sheetOf or lineOf, which give an
 * empty map for anything the company does not own. A sheet begins as kNotSent; once it is
 * kStarted, the operations here no longer delete it or touch its lines. Two checks are registered
 * beside the operations, for routes that name them.
 */
#include "StandinPrtSdsOperations.h"

#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinStore.h"

#include <QDateTime>
#include <QJsonArray>

namespace {

const QString kSheets = QStringLiteral("prt_send_sheet");
const QString kLines = QStringLiteral("prt_send_detail");
const QString kCompany = QStringLiteral("orgCpnInfoNo");
const QString kNotSent = QStringLiteral("100001");
// Only compared here and never written: no operation in this file moves a sheet to this status.
const QString kStarted = QStringLiteral("100002");

// The header fields a client writes; status, author and time are the server's.
const QStringList kHeader = {QStringLiteral("sdsCd"),          QStringLiteral("sdsSendDate"),
                             QStringLiteral("sdsReceiveDate"), QStringLiteral("sdsReceiveAddr"),
                             QStringLiteral("sdsReceivePerson"), QStringLiteral("sdsReceiveDept"),
                             QStringLiteral("sdsZipcode"),     QStringLiteral("sdsVendor"),
                             QStringLiteral("sdsContact"),     QStringLiteral("sdsFax"),
                             QStringLiteral("sdsTelephone"),   QStringLiteral("sdsOperator"),
                             QStringLiteral("memo")};
// The line fields taken from a client. The line's key, its sheet and its company are set by
// addLine, and editLine puts the stored part back over whatever was sent.
const QStringList kLine = {QStringLiteral("prtNo"), QStringLiteral("prtQty"), QStringLiteral("qtyUnit"),
                           QStringLiteral("memo")};

// The code is the last piece of the error name: "count" becomes "tiv-prt-count".
StandinResult refuse(const QString &code, const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-prt-") + code, message);
}

// A sheet of another company gives the same empty map as a missing one, so callers answer "does
// not exist" to both and the client cannot tell them apart.
QVariantMap sheetOf(StandinContext &ctx, const QString &sdsNo)
{
    if (sdsNo.isEmpty())
        return {};
    const QVariantMap sheet = ctx.services.store->selectOne(kSheets, QStringLiteral("sdsNo"), sdsNo);
    return sheet.value(kCompany).toString() == ctx.session.companyNo ? sheet : QVariantMap();
}

// Tests the company stored on the line itself, which addLine takes from the session, so the sheet
// need not be fetched for it.
QVariantMap lineOf(StandinContext &ctx, const QString &ssdNo)
{
    if (ssdNo.isEmpty())
        return {};
    const QVariantMap line = ctx.services.store->selectOne(kLines, QStringLiteral("ssdNo"), ssdNo);
    return line.value(kCompany).toString() == ctx.session.companyNo ? line : QVariantMap();
}

// Any status other than kStarted, an empty one included, counts as not started and leaves the
// sheet open to change.
bool started(const QVariantMap &sheet)
{
    return sheet.value(QStringLiteral("sdsStatusCd")).toString() == kStarted;
}

// A receiving department of the session company's organisation.
bool ownDepartment(StandinContext &ctx, const QString &deptNo)
{
    if (deptNo.trimmed().isEmpty())
        return false;
    const QVariantMap dept =
        ctx.services.store->selectOne(QStringLiteral("org_info"), QStringLiteral("stdNo"), deptNo.trimmed());
    // An unknown department has no companyNo, so it cannot match a session that has a company.
    return dept.value(QStringLiteral("companyNo")).toString() == ctx.session.companyNo;
}

// Runs a single row through the listing's answerRows and unwraps the array, giving the client an
// object. The table must be one the store knows, because the pointer is dereferenced untested.
StandinResult answerOne(StandinContext &ctx, const QString &table, const QVariantMap &row)
{
    StandinResult result;
    const QJsonArray rows =
        StandinListing::answerRows(ctx, *ctx.services.store->table(table), {row}).toArray();
    result.data = rows.isEmpty() ? QJsonValue(QJsonObject()) : rows.first();
    return result;
}

// Checks come first and nextKey after them, so a refused request does not ask for a key.
StandinResult addSheet(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    QVariantMap row;
    // Copies the listed fields only: "TDto.sdsCd" lands in sdsCd, and a parameter outside kHeader,
    // such as a status, is ignored.
    for (const QString &field : kHeader)
        row.insert(field, ctx.param(QStringLiteral("TDto.") + field));
    // Trimming serves the test alone, so a value of blanks is refused while an accepted one is
    // stored as it was sent.
    if (row.value(QStringLiteral("sdsCd")).toString().trimmed().isEmpty() ||
        row.value(QStringLiteral("sdsReceivePerson")).toString().trimmed().isEmpty())
        return refuse(QStringLiteral("required"), QStringLiteral("Please input a physical number and a receiver."));
    if (!ownDepartment(ctx, row.value(QStringLiteral("sdsReceiveDept")).toString()))
        return refuse(QStringLiteral("department"), QStringLiteral("Please select receive department."));
    row.insert(QStringLiteral("sdsNo"), store.nextKey(kSheets));
    row.insert(kCompany, ctx.session.companyNo);
    row.insert(QStringLiteral("sdsStatusCd"), kNotSent);
    // The status name is copied into the sheet next to its code, so the two have to be written
    // together.
    row.insert(QStringLiteral("sdsStatusName"),
               store.selectOne(QStringLiteral("prt_sds_status"), QStringLiteral("sdsStatusCd"), kNotSent)
                   .value(QStringLiteral("sdsStatusName")));
    // Who made the sheet and when is the server's to say, whatever the client sent.
    row.insert(QStringLiteral("oprPerson"), ctx.session.userNo);
    // The clock is the one in services, in seconds since the epoch, and is written as local time,
    // for example "2024-03-05 14:05:09".
    row.insert(QStringLiteral("oprTime"), QDateTime::fromSecsSinceEpoch(ctx.services.now())
                                              .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    if (!store.insert(kSheets, row))
        return refuse(QStringLiteral("store"), QStringLiteral("The send sheet could not be stored."));
    return answerOne(ctx, kSheets, row);
}

// Ownership and status are settled before the transaction opens, so those refusals have nothing to
// roll back.
StandinResult deleteSheet(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString sdsNo = ctx.param(QStringLiteral("sdsNo")).trimmed();
    const QVariantMap sheet = sheetOf(ctx, sdsNo);
    if (sheet.isEmpty())
        return StandinListing::notFound(QStringLiteral("The send sheet does not exist."));
    if (started(sheet))
        return refuse(QStringLiteral("started"), QStringLiteral("The piece of sds has already start.you can not delete."));
    if (!store.transaction())
        return refuse(QStringLiteral("store"), QStringLiteral("The send sheet could not be deleted."));
    // The number of removed lines is not tested, since a sheet may have none. The transaction
    // keeps lines and sheet together: either both go or both stay.
    store.remove(kLines, {{QStringLiteral("sdsNo"), sdsNo}});
    // Commit is tried only if exactly one sheet was removed. A wrong count or a failed commit both
    // roll back, which brings the lines back as well.
    if (store.remove(kSheets, {{QStringLiteral("sdsNo"), sdsNo}}) != 1 || !store.commit()) {
        store.rollback();
        return refuse(QStringLiteral("store"), QStringLiteral("The send sheet could not be deleted."));
    }
    return StandinResult();
}

// Starting a sheet without a line is refused, whatever the client counted.
StandinResult sheetHasLines(StandinContext &ctx, const QVariantMap &sheet, QVariantMap &)
{
    // Asks the store for the lines as they are now, so deleting the last line of a sheet also
    // makes this check refuse.
    StandinStore::Query query;
    query.table = kLines;
    query.equals = {{QStringLiteral("sdsNo"), sheet.value(QStringLiteral("sdsNo")).toString()}};
    if (ctx.services.store->select(query).isEmpty())
        return refuse(QStringLiteral("noLines"), QStringLiteral("There are no detail ,you can not commit."));
    return StandinResult();
}

// An edited header keeps a receiving department of the company.
StandinResult sheetDepartment(StandinContext &ctx, const QVariantMap &, QVariantMap &)
{
    // A request without the field passes, since the stored department then stays. One that sends
    // it empty is refused, because ownDepartment rejects blanks.
    if (ctx.hasParam(QStringLiteral("sdsReceiveDept")) &&
        !ownDepartment(ctx, ctx.param(QStringLiteral("sdsReceiveDept"))))
        return refuse(QStringLiteral("department"), QStringLiteral("Please select receive department."));
    return StandinResult();
}

// A count is a decimal number above 0; the part is one of the company's.
StandinResult checkLine(StandinContext &ctx, const QVariantMap &values)
{
    bool ok = false;
    const double count = values.value(QStringLiteral("prtQty")).toString().trimmed().toDouble(&ok);
    if (!ok || !(count > 0))
        return refuse(QStringLiteral("count"), QStringLiteral("count can not be zero.or less zero."));
    const QString prtNo = values.value(QStringLiteral("prtNo")).toString();
    const QVariantMap part =
        ctx.services.store->selectOne(QStringLiteral("prt_part_info"), QStringLiteral("prtNo"), prtNo);
    if (prtNo.isEmpty() || part.value(kCompany).toString() != ctx.session.companyNo)
        return refuse(QStringLiteral("part"), QStringLiteral("Please select a part."));
    return StandinResult();
}

// The common gate before a line is added, edited or deleted. It expects the result of sheetOf,
// where an empty map stands for a missing or foreign sheet.
StandinResult linesOpen(const QVariantMap &sheet)
{
    if (sheet.isEmpty())
        return StandinListing::notFound(QStringLiteral("The send sheet does not exist."));
    if (started(sheet))
        return refuse(QStringLiteral("started"),
                      QStringLiteral("The send sheet has been started; its lines cannot be changed."));
    return StandinResult();
}

// The order is sheet, then values, then key: the client hears about a missing or started sheet
// before any fault in the line.
StandinResult addLine(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QVariantMap sheet = sheetOf(ctx, ctx.param(QStringLiteral("TDto.sdsNo")).trimmed());
    StandinResult open = linesOpen(sheet);
    if (!open.ok)
        return open;
    QVariantMap line;
    for (const QString &field : kLine)
        line.insert(field, ctx.param(QStringLiteral("TDto.") + field));
    StandinResult checked = checkLine(ctx, line);
    if (!checked.ok)
        return checked;
    line.insert(QStringLiteral("ssdNo"), store.nextKey(kLines));
    // Taken from the stored sheet and not from the parameter, which may carry blanks around the
    // number.
    line.insert(QStringLiteral("sdsNo"), sheet.value(QStringLiteral("sdsNo")));
    line.insert(kCompany, ctx.session.companyNo);
    if (!store.insert(kLines, line))
        return refuse(QStringLiteral("store"), QStringLiteral("The line could not be stored."));
    return answerOne(ctx, kLines, line);
}

// Parameters come without the "TDto." prefix that addLine expects. The sheet is found through the
// stored line, so the client cannot point to another, still open sheet.
StandinResult editLine(StandinContext &ctx)
{
    const QString ssdNo = ctx.param(QStringLiteral("ssdNo")).trimmed();
    const QVariantMap line = lineOf(ctx, ssdNo);
    if (line.isEmpty())
        return StandinListing::notFound(QStringLiteral("The line does not exist."));
    StandinResult open = linesOpen(sheetOf(ctx, line.value(QStringLiteral("sdsNo")).toString()));
    if (!open.ok)
        return open;
    QVariantMap values;
    // Only fields that were sent go into values, so an absent one keeps its stored content while
    // one sent empty is overwritten.
    for (const QString &field : kLine) {
        if (ctx.hasParam(field))
            values.insert(field, ctx.param(field));
    }
    // A line keeps its part.
    values.insert(QStringLiteral("prtNo"), line.value(QStringLiteral("prtNo")));
    // checkLine needs count and part together, but a request may carry only a memo. With "5"
    // stored and only a memo sent, the merged count is "5" and passes; a sent "0" replaces it and
    // is refused.
    QVariantMap merged = line;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        merged.insert(it.key(), it.value());
    StandinResult checked = checkLine(ctx, merged);
    if (!checked.ok)
        return checked;
    // Writes the changed values and not the merged row, which serves the check alone.
    ctx.services.store->update(kLines, {{QStringLiteral("ssdNo"), ssdNo}}, values);
    return StandinResult();
}

// Goes by the same gate as editing, so a started sheet keeps its lines. Removing the last line is
// allowed; sheetHasLines is what then refuses the start.
StandinResult deleteLine(StandinContext &ctx)
{
    const QString ssdNo = ctx.param(QStringLiteral("ssdNo")).trimmed();
    const QVariantMap line = lineOf(ctx, ssdNo);
    if (line.isEmpty())
        return StandinListing::notFound(QStringLiteral("The line does not exist."));
    StandinResult open = linesOpen(sheetOf(ctx, line.value(QStringLiteral("sdsNo")).toString()));
    if (!open.ok)
        return open;
    ctx.services.store->remove(kLines, {{QStringLiteral("ssdNo"), ssdNo}});
    return StandinResult();
}

} // namespace

// Module files refer to these names in "operation" and "check", so renaming one here means
// changing those files too. The operations are registered with add, not addReader, because each
// one writes to the store.
void StandinPrtSdsOperations::registerOperations(StandinOperations &operations)
{
    operations.add("prt.addSds", addSheet);
    operations.add("prt.deleteSds", deleteSheet);
    operations.add("prt.addSdsLine", addLine);
    operations.add("prt.editSdsLine", editLine);
    operations.add("prt.deleteSdsLine", deleteLine);
    operations.addCheck("prt.sdsHasLines", sheetHasLines);
    operations.addCheck("prt.sdsDepartment", sheetDepartment);
}
