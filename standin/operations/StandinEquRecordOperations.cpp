#include "StandinEquRecordOperations.h"

#include "StandinFiles.h"
#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinRoutes.h"
#include "StandinStore.h"
#include "StandinWorkOrders.h"

#include <QJsonObject>

#include <memory>

namespace {

using StandinListing::notFound;

const QString kInUseWithPlans = QStringLiteral(
    "The record is still used by %1: it cannot be deleted. Planned work orders nobody has worked on, and "
    "cancelled ones no parts were consumed on, go with it; cancel the planned ones somebody has worked on, "
    "delete the parts consumed on cancelled ones in Wos. Trace, and delete the other records naming it "
    "first, "
    "or they keep it as their history.");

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

// Plans a delete takes along in one transaction; more go a slice of this many at a time.
// Past this many plans a delete goes a slice a turn, each a batch of plans at a time for as long as
// a slice's time allows (StandinContext::sliceTimeLeft).
constexpr int kPlanSlice = 2000;
constexpr int kPlanBatch = 100;

// A delete taking thousands of plans along, as its slices go.
struct LongDelete
{
    QString table;
    QString key;
    QString value;
    QString failed;
    QStringList orders;       // the work orders naming the record
    qsizetype sorted = 0;     // of them, those looked at
    QStringList plans;        // of those, the ones going with it
    StandinStore::Taken gone; // and what removing them would take
    bool cleared = false;     // the record's delete is not refused once they are gone
    qsizetype removed = 0;    // plans whose slice was removed
    StandinResult result;
};

StandinResult refusal(StandinContext &ctx, const QString &failed)
{
    const StandinResult inUse = StandinRoutes::refusedReference(ctx, kInUseWithPlans);
    return inUse.ok ? refused(failed) : inUse;
}

// One slice of a long delete; true once it is answered. It is all or nothing: every slice of plans
// is planned, and the record's delete found not refused without them, before the first is removed.
// A plan somebody works on meanwhile stays, and then refuses the record's delete in the last
// transaction; the server then puts back the plans removed before it (as it does when the client
// goes part-way), which it kept aside meanwhile.
bool deleteSlice(StandinContext &ctx, LongDelete &d)
{
    StandinStore &store = *ctx.services.store;
    const QString orders = QStringLiteral("wos_work_order");
    const QString number = QStringLiteral("woNo");
    if (d.sorted < d.orders.size()) {
        do {
            const QStringList going = StandinWorkOrders::goingWith(store, d.orders.mid(d.sorted, kPlanBatch));
            d.sorted += kPlanBatch;
            store.planUnused(orders, number, going, d.gone);
            d.plans += going;
        } while (d.sorted < d.orders.size() && ctx.sliceTimeLeft());
        return false;
    }
    if (!d.cleared) {
        if (!store.removableWithout(d.table, {{d.key, d.value}}, d.gone)) {
            d.result = refusal(ctx, d.failed);
            return true;
        }
        d.cleared = true;
        d.gone.clear();
        return false;
    }
    store.transaction();
    if (d.removed < d.plans.size()) {
        qsizetype next = d.removed;
        bool removed = true;
        do {
            const QStringList batch = d.plans.mid(next, kPlanBatch);
            next += kPlanBatch;
            removed = store.removeUnused(orders, number, StandinWorkOrders::goingWith(store, batch)) >= 0;
        } while (removed && next < d.plans.size() && ctx.sliceTimeLeft());
        if (removed && store.commit()) {
            d.removed = next;
            return false;
        }
        store.rollback();
        d.result = refused(d.failed);
        return true;
    }
    if (store.remove(d.table, {{d.key, d.value}}) != 1 || !store.commit()) {
        store.rollback();
        d.result = refusal(ctx, d.failed);
    }
    return true;
}

// Removes the record the parameter `key` names with what the module file declares its own and with
// the work orders naming it (by the same column) that a generation made and that are no history:
// plans nobody has worked on, and those cancelled. Anything else naming it keeps it, all of it, and
// the refusal says how to free it: a plan somebody worked on is cancelled, other records deleted.
// Thousands of plans go in slices, the server answering everyone else in between.
StandinResult deleteWithPlans(StandinContext &ctx, const QString &table, const QString &key,
                              const QString &missing, const QString &failed)
{
    StandinStore &store = *ctx.services.store;
    const QString value = ctx.param(key).trimmed();
    if (ownRecord(ctx, table, key, value).isEmpty())
        return notFound(missing);
    const QString &company = ctx.session.companyNo;
    QStringList orders = StandinWorkOrders::naming(store, company, key, value);
    // Equipment goes with its jobs (the company's, as the equipment is), and so do their plans.
    if (table == QLatin1String("equ_component")) {
        StandinStore::Query jobs;
        jobs.table = QStringLiteral("equ_job");
        jobs.equals = {{key, value}};
        for (const QVariantMap &job : store.select(jobs, QStringList{QStringLiteral("jobNo")}))
            orders += StandinWorkOrders::naming(store, company, QStringLiteral("jobNo"),
                                                job.value(QStringLiteral("jobNo")).toString());
        orders.removeDuplicates();
    }
    if (orders.size() > kPlanSlice) {
        auto d = std::make_shared<LongDelete>();
        d->table = table;
        d->key = key;
        d->value = value;
        d->failed = failed;
        d->orders = orders;
        ctx.sliceWrites = true;
        ctx.slice = [d](StandinContext &ctx) {
            return deleteSlice(ctx, *d);
        };
        ctx.away = [d] {
            return d->result;
        };
        return {};
    }
    if (!store.transaction())
        return refused(failed);
    const bool removed = store.removeUnused(QStringLiteral("wos_work_order"), QStringLiteral("woNo"),
                                            StandinWorkOrders::goingWith(store, orders)) >= 0 &&
                         store.remove(table, {{key, value}}) == 1;
    if (!removed || !store.commit()) {
        store.rollback();
        return refusal(ctx, failed);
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

// A new equipment (added or copied), as a declared add, filed under a node of its ship's code tree:
// one under no node, or under another ship's, no list would show.
StandinResult addEquipment(StandinContext &ctx)
{
    const QString prefix = ctx.route.prefix;
    const QVariantMap node = ownRecord(ctx, QStringLiteral("equ_industry_std"), QStringLiteral("stdNo"),
                                       ctx.param(prefix + QStringLiteral("stdNo")));
    const QString shipNo = ctx.param(prefix + QStringLiteral("shipNo")).trimmed();
    if (node.isEmpty() || shipNo.isEmpty() || node.value(QStringLiteral("shipNo")).toString() != shipNo)
        return StandinResult::failure(
            QStringLiteral("tiv-equ-node-missing"),
            QStringLiteral("Choose a node of the ship's code tree first: an equipment is filed under one."));
    return StandinRoutes::runAs(ctx, QStringLiteral("add"));
}

// A new job (added or copied), as a declared add.
StandinResult addJob(StandinContext &ctx)
{
    return StandinRoutes::runAs(ctx, QStringLiteral("add"));
}

// The job edit sends its fields plain, except the start date, which comes as
// "TDto.jobStartDate"; it is stored as the job's "jobStartDate" like every other field.
StandinResult editJob(StandinContext &ctx)
{
    StandinRequest request = ctx.request;
    const QString wireName = QStringLiteral("TDto.jobStartDate");
    if (request.params.contains(wireName))
        request.params.insert(QStringLiteral("jobStartDate"), request.params.take(wireName));
    return StandinRoutes::runAs(ctx, QStringLiteral("edit"), request, QString());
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
    operations.add("equ.addEquipment", addEquipment);
    operations.add("equ.addJob", addJob);
    operations.add("equ.editJob", editJob);
    operations.add("equ.insertDrawing", insertDrawing);
    operations.add("equ.linkDrawing", linkDrawing);
}
