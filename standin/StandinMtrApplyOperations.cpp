#include "StandinMtrApplyOperations.h"

#include "StandinAuth.h"
#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinStore.h"

#include <QDateTime>
#include <QJsonArray>

namespace {

const QString kSheets = QStringLiteral("mtr_apply_sheet");
const QString kLines = QStringLiteral("mtr_apply_detail");
const QString kHistory = QStringLiteral("mtr_apply_hist");
// The application statuses are one dictionary for spare parts and materials.
const QString kStatuses = QStringLiteral("prt_aps_status");
const QString kCompany = QStringLiteral("orgCpnInfoNo");

const QString kNew = QStringLiteral("100001");
const QString kSubmitted = QStringLiteral("100002");
const QString kApproved = QStringLiteral("100003");

// The header fields a client writes; the rest (status, author, work item) are the server's.
const QStringList kHeader = {QStringLiteral("apsCd"),       QStringLiteral("applier"),
                             QStringLiteral("applyDepart"), QStringLiteral("applyDate"),
                             QStringLiteral("wantedDate"),  QStringLiteral("wantedAddr"),
                             QStringLiteral("apsReason"),   QStringLiteral("memo")};
const QStringList kLine = {QStringLiteral("materialInfoNo"), QStringLiteral("asdPrtQty"),
                           QStringLiteral("asdQtyUnit"), QStringLiteral("asdRequest"),
                           QStringLiteral("memo")};

StandinResult refuse(const QString &code, const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-mtr-") + code, message);
}

QString nowText(const StandinContext &ctx)
{
    return QDateTime::fromSecsSinceEpoch(ctx.services.now()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString statusName(StandinStore &store, const QString &code)
{
    return store.selectOne(kStatuses, QStringLiteral("apsStatCd"), code)
        .value(QStringLiteral("apsStatName"))
        .toString();
}

// The session company's sheet of that number; empty when there is none.
QVariantMap sheetOf(StandinContext &ctx, const QString &apsNo)
{
    if (apsNo.isEmpty())
        return {};
    const QVariantMap sheet = ctx.services.store->selectOne(kSheets, QStringLiteral("apsNo"), apsNo);
    return sheet.value(kCompany).toString() == ctx.session.companyNo ? sheet : QVariantMap();
}

// A department of the session company's organisation (or none at all).
bool ownDepartment(StandinContext &ctx, const QString &deptNo)
{
    if (deptNo.isEmpty())
        return true;
    const QVariantMap dept =
        ctx.services.store->selectOne(QStringLiteral("org_info"), QStringLiteral("stdNo"), deptNo);
    return dept.value(QStringLiteral("companyNo")).toString() == ctx.session.companyNo;
}

StandinResult answerOne(StandinContext &ctx, const QString &table, const QVariantMap &row)
{
    StandinResult result;
    const QJsonArray rows =
        StandinListing::answerRows(ctx, *ctx.services.store->table(table), {row}).toArray();
    result.data = rows.isEmpty() ? QJsonValue(QJsonObject()) : rows.first();
    return result;
}

StandinResult addSheet(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    QVariantMap row;
    for (const QString &field : kHeader)
        row.insert(field, ctx.param(QStringLiteral("TDto.") + field));
    if (!ownDepartment(ctx, row.value(QStringLiteral("applyDepart")).toString()))
        return refuse(QStringLiteral("department"),
                      QStringLiteral("The department is not one of the company's."));
    row.insert(QStringLiteral("apsNo"), store.nextKey(kSheets));
    row.insert(kCompany, ctx.session.companyNo);
    row.insert(QStringLiteral("apsStatCd"), kNew);
    row.insert(QStringLiteral("apsStatName"), statusName(store, kNew));
    row.insert(QStringLiteral("applierNo"), ctx.session.userNo);
    row.insert(QStringLiteral("oprPerson"), ctx.session.userNo);
    row.insert(QStringLiteral("oprTime"), nowText(ctx));
    if (!store.insert(kSheets, row))
        return refuse(QStringLiteral("store"), QStringLiteral("The application could not be stored."));
    return answerOne(ctx, kSheets, row);
}

// A sheet goes with its lines and its history, and only while nobody has decided on it.
StandinResult deleteSheet(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString apsNo = ctx.param(QStringLiteral("apsNo")).trimmed();
    const QVariantMap sheet = sheetOf(ctx, apsNo);
    if (sheet.isEmpty())
        return StandinListing::notFound(QStringLiteral("The application does not exist."));
    if (sheet.value(QStringLiteral("apsStatCd")).toString() != kNew)
        return refuse(QStringLiteral("wrongStatus"),
                      QStringLiteral("This application has been submitted or approved."));
    if (!store.transaction())
        return refuse(QStringLiteral("store"), QStringLiteral("The application could not be deleted."));
    store.remove(kLines, {{QStringLiteral("apsNo"), apsNo}});
    store.remove(kHistory, {{QStringLiteral("apsNo"), apsNo}});
    if (store.remove(kSheets, {{QStringLiteral("apsNo"), apsNo}}) != 1 || !store.commit()) {
        store.rollback();
        return refuse(QStringLiteral("store"), QStringLiteral("The application could not be deleted."));
    }
    return StandinResult();
}

// A new sheet with the header and lines of another, drawn up by the caller now; the answer is the
// new sheet, which the client opens for editing.
StandinResult copySheet(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString apsNo = ctx.param(QStringLiteral("apsNo")).trimmed();
    const QVariantMap source = sheetOf(ctx, apsNo);
    if (source.isEmpty())
        return StandinListing::notFound(QStringLiteral("The application does not exist."));
    QVariantMap copy;
    for (const QString &field : kHeader)
        copy.insert(field, source.value(field));
    const QString newNo = store.nextKey(kSheets);
    const QString stamp =
        QDateTime::fromSecsSinceEpoch(ctx.services.now()).toString(QStringLiteral("yyyyMMddhhmmss"));
    copy.insert(QStringLiteral("apsNo"), newNo);
    const QString code = QStringLiteral("M-APS-") + source.value(QStringLiteral("applyDepart")).toString() +
                         QLatin1Char('-') + stamp;
    copy.insert(QStringLiteral("apsCd"), code);
    copy.insert(kCompany, ctx.session.companyNo);
    copy.insert(QStringLiteral("apsStatCd"), kNew);
    copy.insert(QStringLiteral("apsStatName"), statusName(store, kNew));
    copy.insert(QStringLiteral("applierNo"), ctx.session.userNo);
    copy.insert(QStringLiteral("oprPerson"), ctx.session.userNo);
    copy.insert(QStringLiteral("oprTime"), nowText(ctx));
    StandinStore::Query query;
    query.table = kLines;
    query.equals = {{QStringLiteral("apsNo"), apsNo}};
    const QList<QVariantMap> lines = store.select(query);
    if (!store.transaction())
        return refuse(QStringLiteral("store"), QStringLiteral("The application could not be copied."));
    bool stored = store.insert(kSheets, copy);
    for (QVariantMap line : lines) {
        line.insert(QStringLiteral("asdNo"), store.nextKey(kLines));
        line.insert(QStringLiteral("apsNo"), newNo);
        // What was approved belongs to the old sheet.
        line.insert(QStringLiteral("approvePrtQty"), line.value(QStringLiteral("asdPrtQty")));
        stored = stored && store.insert(kLines, line);
    }
    if (!stored || !store.commit()) {
        store.rollback();
        return refuse(QStringLiteral("store"), QStringLiteral("The application could not be copied."));
    }
    return answerOne(ctx, kSheets, copy);
}

// Whether the caller may change the lines of the sheet now: before submission with the
// application window's action, while submitted with the approval window's, never once approved.
StandinResult linesOpen(StandinContext &ctx, const QVariantMap &sheet, const QString &action)
{
    if (sheet.isEmpty())
        return StandinListing::notFound(QStringLiteral("The application does not exist."));
    const QString status = sheet.value(QStringLiteral("apsStatCd")).toString();
    QString right;
    if (status == kSubmitted)
        right = QStringLiteral("MTR_APPROVE_DETAILLIST_") + action;
    else if (status != kApproved)
        right = QStringLiteral("MTR_APPLY_DETAILLIST_") + action;
    if (right.isEmpty() || !StandinAuth::holds(ctx.services, ctx.session.userNo, right))
        return refuse(QStringLiteral("linesLocked"),
                      QStringLiteral("The lines of this application cannot be changed in its status."));
    return StandinResult();
}

// A quantity is a decimal number above 0.
bool validQuantity(const QString &text)
{
    bool ok = false;
    const double quantity = text.trimmed().toDouble(&ok);
    return ok && quantity > 0;
}

StandinResult checkLine(StandinContext &ctx, const QVariantMap &values)
{
    if (!validQuantity(values.value(QStringLiteral("asdPrtQty")).toString()))
        return refuse(QStringLiteral("quantity"), QStringLiteral("The quantity of mtr can not <=0."));
    const QString materialNo = values.value(QStringLiteral("materialInfoNo")).toString();
    const QVariantMap material = ctx.services.store->selectOne(QStringLiteral("mtr_material_info"),
                                                               QStringLiteral("materialInfoNo"), materialNo);
    if (materialNo.isEmpty() || material.value(kCompany).toString() != ctx.session.companyNo)
        return refuse(QStringLiteral("material"), QStringLiteral("Please select a material."));
    return StandinResult();
}

StandinResult addLine(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QVariantMap sheet = sheetOf(ctx, ctx.param(QStringLiteral("TDto.apsNo")).trimmed());
    StandinResult open = linesOpen(ctx, sheet, QStringLiteral("ADD"));
    if (!open.ok)
        return open;
    QVariantMap line;
    for (const QString &field : kLine)
        line.insert(field, ctx.param(QStringLiteral("TDto.") + field));
    StandinResult checked = checkLine(ctx, line);
    if (!checked.ok)
        return checked;
    line.insert(QStringLiteral("asdNo"), store.nextKey(kLines));
    line.insert(QStringLiteral("apsNo"), sheet.value(QStringLiteral("apsNo")));
    line.insert(kCompany, ctx.session.companyNo);
    line.insert(QStringLiteral("approvePrtQty"), line.value(QStringLiteral("asdPrtQty")));
    line.insert(QStringLiteral("approveQtyUnit"), line.value(QStringLiteral("asdQtyUnit")));
    if (!store.insert(kLines, line))
        return refuse(QStringLiteral("store"), QStringLiteral("The line could not be stored."));
    return answerOne(ctx, kLines, line);
}

QVariantMap lineOf(StandinContext &ctx, const QString &asdNo)
{
    if (asdNo.isEmpty())
        return {};
    const QVariantMap line = ctx.services.store->selectOne(kLines, QStringLiteral("asdNo"), asdNo);
    return line.value(kCompany).toString() == ctx.session.companyNo ? line : QVariantMap();
}

StandinResult editLine(StandinContext &ctx)
{
    const QString asdNo = ctx.param(QStringLiteral("asdNo")).trimmed();
    const QVariantMap line = lineOf(ctx, asdNo);
    if (line.isEmpty())
        return StandinListing::notFound(QStringLiteral("The line does not exist."));
    StandinResult open =
        linesOpen(ctx, sheetOf(ctx, line.value(QStringLiteral("apsNo")).toString()), QStringLiteral("EDIT"));
    if (!open.ok)
        return open;
    QVariantMap values;
    for (const QString &field : kLine) {
        if (ctx.hasParam(field))
            values.insert(field, ctx.param(field));
    }
    // A line keeps its material.
    values.insert(QStringLiteral("materialInfoNo"), line.value(QStringLiteral("materialInfoNo")));
    QVariantMap merged = line;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        merged.insert(it.key(), it.value());
    StandinResult checked = checkLine(ctx, merged);
    if (!checked.ok)
        return checked;
    if (line.value(QStringLiteral("approvePrtQty")).toString() ==
        line.value(QStringLiteral("asdPrtQty")).toString())
        values.insert(QStringLiteral("approvePrtQty"), merged.value(QStringLiteral("asdPrtQty")));
    values.insert(QStringLiteral("approveQtyUnit"), merged.value(QStringLiteral("asdQtyUnit")));
    ctx.services.store->update(kLines, {{QStringLiteral("asdNo"), asdNo}}, values);
    return StandinResult();
}

StandinResult deleteLine(StandinContext &ctx)
{
    const QString asdNo = ctx.param(QStringLiteral("asdNo")).trimmed();
    const QVariantMap line = lineOf(ctx, asdNo);
    if (line.isEmpty())
        return StandinListing::notFound(QStringLiteral("The line does not exist."));
    StandinResult open =
        linesOpen(ctx, sheetOf(ctx, line.value(QStringLiteral("apsNo")).toString()), QStringLiteral("DEL"));
    if (!open.ok)
        return open;
    ctx.services.store->remove(kLines, {{QStringLiteral("asdNo"), asdNo}});
    return StandinResult();
}

// Submitting a sheet without a line is refused, whatever the client counted.
StandinResult sheetHasLines(StandinContext &ctx, const QVariantMap &sheet, QVariantMap &)
{
    StandinStore::Query query;
    query.table = kLines;
    query.equals = {{QStringLiteral("apsNo"), sheet.value(QStringLiteral("apsNo")).toString()}};
    if (ctx.services.store->select(query).isEmpty())
        return refuse(QStringLiteral("noLines"),
                      QStringLiteral("This piece of mtr apply has no detail list.can not submit"));
    return StandinResult();
}

} // namespace

void StandinMtrApplyOperations::registerOperations(StandinOperations &operations)
{
    operations.add("mtr.addApply", addSheet);
    operations.add("mtr.deleteApply", deleteSheet);
    operations.add("mtr.copyApply", copySheet);
    operations.add("mtr.addApplyLine", addLine);
    operations.add("mtr.editApplyLine", editLine);
    operations.add("mtr.deleteApplyLine", deleteLine);
    operations.addCheck("mtr.applyHasLines", sheetHasLines);
}
