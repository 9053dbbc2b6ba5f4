#include "StandinEquRecordOperations.h"

#include "StandinFiles.h"
#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinRoutes.h"
#include "StandinStore.h"
#include "StandinWorkOrders.h"

#include <QJsonObject>

namespace {

using StandinListing::notFound;

const QString kInUseWithPlans = QStringLiteral(
    "The record is still used by %1: it cannot be deleted. Planned work orders nobody has worked on, and "
    "cancelled ones, go with it; cancel the planned ones somebody has worked on, and delete the other "
    "records naming it first, or they keep it as their history.");

StandinResult refused(const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-standin-request-refused"), message);
}

// A record of the session's company, or nothing: another company's records are not there for it.
QVariantMap ownRecord(const StandinContext &ctx, const QString &table, const QString &key, const QString &value)
{
    const QVariantMap row = ctx.services.store->selectOne(table, key, value.trimmed());
    if (row.isEmpty() || value.trimmed().isEmpty() || row.value(QStringLiteral("companyNo")).toString() != ctx.session.companyNo)
        return {};
    return row;
}

// Removes the record the parameter `key` names with what the module file declares its own and with
// the work orders naming it (by the same column) that a generation made and that are no history:
// plans nobody has worked on, and those cancelled. Anything else naming it keeps it, all of it, and
// the refusal says how to free it: a plan somebody worked on is cancelled, other records deleted.
StandinResult deleteWithPlans(StandinContext &ctx, const QString &table, const QString &key,
                              const QString &missing, const QString &failed)
{
    StandinStore &store = *ctx.services.store;
    const QString value = ctx.param(key).trimmed();
    if (ownRecord(ctx, table, key, value).isEmpty())
        return notFound(missing);
    QStringList plans = StandinWorkOrders::goingWith(store, ctx.session.companyNo, key, value);
    // Equipment goes with its jobs (the company's, as the equipment is), and so do their plans.
    if (table == QLatin1String("equ_component")) {
        StandinStore::Query jobs;
        jobs.table = QStringLiteral("equ_job");
        jobs.equals = {{key, value}};
        for (const QVariantMap &job : store.select(jobs, QStringList{QStringLiteral("jobNo")}))
            plans += StandinWorkOrders::goingWith(store, ctx.session.companyNo, QStringLiteral("jobNo"),
                                                  job.value(QStringLiteral("jobNo")).toString());
    }
    if (!store.transaction())
        return refused(failed);
    const bool removed = store.removeUnused(QStringLiteral("wos_work_order"), QStringLiteral("woNo"), plans) >= 0 &&
                         store.remove(table, {{key, value}}) == 1;
    if (!removed || !store.commit()) {
        store.rollback();
        if (!store.inUseBy().isEmpty())
            return StandinRoutes::refusedReference(ctx, kInUseWithPlans);
        return refused(failed);
    }
    return {};
}

// Deletes the equipment "compNo" with its jobs, fitted parts, counter binding and drawing links,
// which the module file declares its own (the drawings themselves stay: other equipment may show
// them), and the untouched plans of it and its jobs.
StandinResult deleteEquipment(StandinContext &ctx)
{
    return deleteWithPlans(ctx, QStringLiteral("equ_component"), QStringLiteral("compNo"),
                           QStringLiteral("The equipment was not found."),
                           QStringLiteral("The equipment could not be deleted."));
}

// Deletes the maintenance job "jobNo" with its planned parts and its untouched plans.
StandinResult deleteJob(StandinContext &ctx)
{
    return deleteWithPlans(ctx, QStringLiteral("equ_job"), QStringLiteral("jobNo"),
                           QStringLiteral("The job was not found."), QStringLiteral("The job could not be deleted."));
}

// The job edit sends its fields plain, except the start date, which comes as
// "TDto.jobStartDate"; it is stored as the job's "jobStartDate" like every other field.
StandinResult editJob(StandinContext &ctx)
{
    StandinRequest request = ctx.request;
    const QString wireName = QStringLiteral("TDto.jobStartDate");
    if (request.params.contains(wireName))
        request.params.insert(QStringLiteral("jobStartDate"), request.params.take(wireName));
    StandinRoute route = ctx.route;
    route.kind = QStringLiteral("edit");
    route.prefix.clear();
    StandinContext edit(ctx.services, request, route);
    edit.session = ctx.session;
    edit.hasSession = ctx.hasSession;
    return StandinRoutes::run(edit);
}

QJsonObject linkRecord(const QVariantMap &link, const QVariantMap &drawing)
{
    QJsonObject o;
    o.insert(QStringLiteral("cbpNo"), link.value(QStringLiteral("cbpNo")).toString());
    o.insert(QStringLiteral("compNo"), link.value(QStringLiteral("compNo")).toString());
    for (const char *field : {"blueprintNo", "blueprintCd", "blueprintName", "blueprintNameEn", "blueprintPath"})
        o.insert(QString::fromLatin1(field), drawing.value(QString::fromLatin1(field)).toString());
    return o;
}

StandinResult addLink(StandinContext &ctx, const QVariantMap &equipment, const QVariantMap &drawing, bool newDrawing)
{
    StandinStore &store = *ctx.services.store;
    QVariantMap link{{QStringLiteral("cbpNo"), store.nextKey(QStringLiteral("equ_comp_bp"))},
                     {QStringLiteral("compNo"), equipment.value(QStringLiteral("compNo"))},
                     {QStringLiteral("blueprintNo"), drawing.value(QStringLiteral("blueprintNo"))},
                     {QStringLiteral("companyNo"), ctx.session.companyNo}};
    store.transaction();
    const bool ok = (!newDrawing || store.insert(QStringLiteral("cmn_blueprint"), drawing)) &&
                    store.insert(QStringLiteral("equ_comp_bp"), link);
    if (!ok) {
        store.rollback();
        return refused(QStringLiteral("The drawing could not be linked."));
    }
    store.commit();
    StandinResult result;
    result.data = linkRecord(link, drawing);
    return result;
}

// A new drawing of a file uploaded before ("TDto.blueprintPath", a path of the file store that
// holds a file), linked to the equipment "TDto.compNo".
StandinResult insertDrawing(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QVariantMap equipment =
        ownRecord(ctx, QStringLiteral("equ_component"), QStringLiteral("compNo"), ctx.param(QStringLiteral("TDto.compNo")));
    if (equipment.isEmpty())
        return notFound(QStringLiteral("The equipment was not found."));
    const QString path = ctx.param(QStringLiteral("TDto.blueprintPath")).trimmed();
    QByteArray content;
    if (!StandinFiles::isStoredPath(path) || !ctx.services.files->read(path, &content))
        return refused(QStringLiteral("The drawing's file has not been uploaded."));
    const QString name = ctx.param(QStringLiteral("TDto.blueprintName")).trimmed();
    if (name.isEmpty())
        return refused(QStringLiteral("The drawing needs a name."));
    QVariantMap drawing{{QStringLiteral("blueprintNo"), store.nextKey(QStringLiteral("cmn_blueprint"))},
                        {QStringLiteral("blueprintPath"), path},
                        {QStringLiteral("blueprintName"), name},
                        {QStringLiteral("shipNo"), equipment.value(QStringLiteral("shipNo"))},
                        {QStringLiteral("companyNo"), ctx.session.companyNo}};
    for (const char *field : {"blueprintNameEn", "blueprintCd", "memo", "bluetypeCd"})
        drawing.insert(QString::fromLatin1(field), ctx.param(QStringLiteral("TDto.") + QString::fromLatin1(field)));
    return addLink(ctx, equipment, drawing, true);
}

// Links the existing drawing "TDto.blueprintNo" to the equipment "TDto.compNo", once.
StandinResult linkDrawing(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QVariantMap equipment =
        ownRecord(ctx, QStringLiteral("equ_component"), QStringLiteral("compNo"), ctx.param(QStringLiteral("TDto.compNo")));
    const QVariantMap drawing = ownRecord(ctx, QStringLiteral("cmn_blueprint"), QStringLiteral("blueprintNo"),
                                          ctx.param(QStringLiteral("TDto.blueprintNo")));
    if (equipment.isEmpty() || drawing.isEmpty())
        return notFound(QStringLiteral("The equipment or the drawing was not found."));
    StandinStore::Query query;
    query.table = QStringLiteral("equ_comp_bp");
    query.equals = {{QStringLiteral("compNo"), equipment.value(QStringLiteral("compNo")).toString()},
                    {QStringLiteral("blueprintNo"), drawing.value(QStringLiteral("blueprintNo")).toString()}};
    if (!store.select(query).isEmpty())
        return refused(QStringLiteral("The drawing is linked to this equipment already."));
    return addLink(ctx, equipment, drawing, false);
}

} // namespace

void StandinEquRecordOperations::registerOperations(StandinOperations &operations)
{
    operations.add("equ.deleteEquipment", deleteEquipment);
    operations.add("equ.deleteJob", deleteJob);
    operations.add("equ.editJob", editJob);
    operations.add("equ.insertDrawing", insertDrawing);
    operations.add("equ.linkDrawing", linkDrawing);
}
