/*
 * Moves a ship through a four-stage exchange cycle kept as numbered log rows, and stores the zip
 * packages that go with it. Every handler resolves the ship through findShip before it touches the
 * log or a package. The step handler takes the latest log number modulo 4 as the stage, checks it
 * against kSteps, stores any package and then adds the next log row. Extract, isolate and import
 * store packages without reading or writing the log. Nothing is remembered between requests: the
 * stage is worked out afresh from the log table.
 */
#include "StandinSyncOperations.h"

#include "StandinDemoFiles.h"
#include "StandinFiles.h"
#include "StandinOperations.h"
#include "StandinRoutes.h"
#include "StandinStore.h"

#include <QDateTime>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kLog = QStringLiteral("sync_log");
// One row per stored package, built or received; its logNo is empty when the package belongs to no
// step of the cycle.
const QString kPackages = QStringLiteral("sync_package");

// What a step of the cycle does: the stages it may start from (those at which the client offers
// it), the stage it leads to (-1: it repeats the step already logged), and its package.
enum PackageUse { NoPackage, BuildsPackage, ReceivesPackage };
// The values of "from" are remainders of the log number modulo 4. "to" must be negative or 0 to 3:
// the search for the next number in step() would never end on a larger value.
struct Step
{
    // Compared with the route's service letter by letter, case included, so a renamed route needs
    // the same change here.
    const char *service;
    QList<int> from;
    int to;
    const char *point; // who acts: "ship" or "shore"
    const char *type;  // "net" or "package"
    // Its first letter also chooses the package kind in step(): "e" gives "Export", anything else
    // "Import".
    const char *fileType;
    PackageUse package;
};

// An export starts only at the stage just before its own, while an import starts at any stage but
// the one it leads to, so an import can skip stages. The "net" rows store no file: they only move
// the log, or with -1 leave it as it is.
const Step kSteps[] = {
    {"YVSyncImmediateWin_shipExportAndCommit", {0}, 1, "ship", "net", "export", NoPackage},
    {"YVSyncImmediateWin_shipExportAndSaveZip", {0}, 1, "ship", "package", "export", BuildsPackage},
    {"YVSyncImmediateWin_shipCommit", {1}, -1, "ship", "net", "export", NoPackage},
    {"YVSyncImmediateWin_shipUpdateShoreData", {1, 2, 3}, 0, "ship", "net", "import", NoPackage},
    {"YVSyncImmediateWin_shipImportShoreZip", {1, 2, 3}, 0, "ship", "package", "import", ReceivesPackage},
    {"YVSyncImmediateWin_shoreUpdateShipData", {0, 1, 3}, 2, "shore", "net", "import", NoPackage},
    {"YVSyncImmediateWin_shoreImportShipZip", {0, 1, 3}, 2, "shore", "package", "import", ReceivesPackage},
    {"YVSyncImmediateWin_shoreExportAndCommit", {2}, 3, "shore", "net", "export", NoPackage},
    {"YVSyncImmediateWin_shoreExportAndSaveZip", {2}, 3, "shore", "package", "export", BuildsPackage},
};

// Takes the time from the services, not from the system clock, so log rows, package rows and
// manifests follow the same clock.
QString timeText(const StandinContext &ctx)
{
    return ctx.services.time().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The ship of "shipId", which must be one of the session company's ships.
StandinResult findShip(StandinContext &ctx, QVariantMap *ship)
{
    // Fills *ship and returns an ok result on success. Callers must test ok before using the map,
    // since it is also filled when the ship is refused for belonging to another company.
    const QString shipNo = ctx.param(QStringLiteral("shipId")).trimmed();
    if (shipNo.isEmpty())
        return StandinResult::failure(QStringLiteral("tiv-sync-ship-missing"),
                                      QStringLiteral("Please select ship."));
    *ship = ctx.services.store->selectOne(QStringLiteral("org_ship"), QStringLiteral("shipNo"), shipNo);
    // An unknown number and another company's ship get the same answer, so the reply doesn't tell
    // whether the number exists elsewhere.
    if (ship->isEmpty() || ship->value(QStringLiteral("companyNo")).toString() != ctx.session.companyNo)
        return StandinResult::failure(
            QStringLiteral("tiv-sync-ship-unknown"),
            QStringLiteral("The ship %1 is not a ship of your company.").arg(shipNo));
    return StandinResult();
}

// The number is stored as text; a missing or non-numeric value reads as 0, which is the first
// stage.
qint64 logNumber(const QVariantMap &entry)
{
    return entry.value(QStringLiteral("logNo")).toString().toLongLong();
}

// The ship's latest log entry; a ship never synchronised is at the start of its first cycle.
QVariantMap latestEntry(StandinContext &ctx, const QString &shipNo)
{
    StandinStore::Query query;
    query.table = kLog;
    query.equals = {{QStringLiteral("shipNo"), shipNo}, {QStringLiteral("companyNo"), ctx.session.companyNo}};
    QVariantMap latest;
    // The numbers are compared as integers because as text "9" would sort after "10", and the ship
    // would fall back to an earlier stage. On equal numbers the row met first stays.
    for (const QVariantMap &entry : ctx.services.store->select(query)) {
        if (latest.isEmpty() || logNumber(entry) > logNumber(latest))
            latest = entry;
    }
    // This row exists only in memory. Log number 0 gives stage 0, where the ship's export is
    // accepted.
    if (latest.isEmpty())
        latest = {{QStringLiteral("shipNo"), shipNo}, {QStringLiteral("logNo"), QStringLiteral("0")}};
    return latest;
}

// Answers the row as an array of one element, converted by the definition of the log table, which
// must therefore exist in the store.
StandinResult entryResult(StandinContext &ctx, const QVariantMap &entry)
{
    StandinResult result;
    result.data = QJsonArray{StandinRoutes::rowToJson(*ctx.services.store->table(kLog), entry)};
    return result;
}

// Whether the uploaded file begins as a zip archive does (a first entry, or an empty archive).
bool isPackage(const StandinRequest &request)
{
    QIODevice *body = request.uploadBody.get();
    // The upload starts at uploadOffset within the device, so the check seeks there first. Fewer
    // than four bytes can't hold the signature and are refused without reading.
    if (!body || request.uploadSize < 4 || !body->seek(request.uploadOffset))
        return false;
    const QByteArray head = body->read(4);
    return head == QByteArrayLiteral("PK\x03\x04") || head == QByteArrayLiteral("PK\x05\x06");
}

// Builds a package of the ship's data and stores it; records it. The stored path, or empty.
QString buildPackage(StandinContext &ctx, const QString &shipNo, const QString &kind, const QString &logNo)
{
    // The time stamp goes into the file name: ship S1, kind "shipExport" at noon on 31 January
    // 2024 gives "S1_shipExport_20240131120000.zip".
    const QString stamp = ctx.services.time().toString(QStringLiteral("yyyyMMddHHmmss"));
    const QString name = QStringLiteral("%1_%2_%3.zip").arg(shipNo, kind, stamp);
    const QJsonObject manifest{{QStringLiteral("shipNo"), shipNo},
                               {QStringLiteral("companyNo"), ctx.session.companyNo},
                               {QStringLiteral("kind"), kind},
                               {QStringLiteral("logNo"), logNo},
                               {QStringLiteral("made"), timeText(ctx)}};
    // The archive has a single entry, manifest.json, which says whose package it is, its kind, its
    // log number and when it was made.
    const QByteArray data = StandinDemoFiles::zip(
        {{QStringLiteral("manifest.json"), QJsonDocument(manifest).toJson(QJsonDocument::Indented)}},
        ctx.services.time());
    const QString stored = ctx.services.files->save(name, data);
    if (stored.isEmpty())
        return QString();
    // Reached only once the file is stored, so neither the file record nor the package row can
    // name a path that was never saved.
    ctx.savedFiles << stored;
    // The server's own package: the company's, counted against nobody's quota.
    ctx.services.store->recordFile(stored, QString(), ctx.session.companyNo, 0);
    ctx.services.store->insert(kPackages,
                               {{QStringLiteral("packageNo"), ctx.services.store->nextKey(kPackages)},
                                {QStringLiteral("shipNo"), shipNo},
                                {QStringLiteral("companyNo"), ctx.session.companyNo},
                                {QStringLiteral("userNo"), ctx.session.userNo},
                                {QStringLiteral("packageType"), kind},
                                {QStringLiteral("fileName"), name},
                                {QStringLiteral("filePath"), stored},
                                {QStringLiteral("createTime"), timeText(ctx)},
                                {QStringLiteral("logNo"), logNo}});
    return stored;
}

// Stores the uploaded package and records it. The stored path, or empty with the failure set.
QString receivePackage(StandinContext &ctx, const QString &shipNo, const QString &kind, const QString &logNo,
                       StandinResult *failure)
{
    // The checks run before anything is saved: a missing upload or one without a zip signature
    // leaves no file and no row behind.
    if (!ctx.request.hasUpload) {
        *failure = StandinResult::failure(QStringLiteral("tiv-standin-upload-missing"),
                                          QStringLiteral("No file was sent."));
        return QString();
    }
    if (!isPackage(ctx.request)) {
        *failure = StandinResult::failure(QStringLiteral("tiv-sync-not-a-package"),
                                          QStringLiteral("The file is not a synchronisation package."));
        return QString();
    }
    // Offset and size are passed again because isPackage has moved the device's read position.
    const QString stored = ctx.services.files->save(ctx.request.uploadName, ctx.request.uploadBody.get(),
                                                    ctx.request.uploadOffset, ctx.request.uploadSize);
    if (stored.isEmpty()) {
        *failure = StandinResult::failure(QStringLiteral("tiv-standin-upload-failed"),
                                          QStringLiteral("The file could not be stored."));
        return QString();
    }
    ctx.savedFiles << stored;
    // The package counts against its sender's upload quota, as every stored upload does.
    ctx.services.store->recordFile(stored, ctx.session.userNo, ctx.session.companyNo, ctx.request.uploadSize);
    ctx.services.store->insert(kPackages,
                               {{QStringLiteral("packageNo"), ctx.services.store->nextKey(kPackages)},
                                {QStringLiteral("shipNo"), shipNo},
                                {QStringLiteral("companyNo"), ctx.session.companyNo},
                                {QStringLiteral("userNo"), ctx.session.userNo},
                                {QStringLiteral("packageType"), kind},
                                {QStringLiteral("fileName"), StandinFiles::safeName(ctx.request.uploadName)},
                                {QStringLiteral("filePath"), stored},
                                {QStringLiteral("createTime"), timeText(ctx)},
                                {QStringLiteral("logNo"), logNo}});
    return stored;
}

// Only reads: for a ship without log rows it answers the made-up row with number 0 and saves
// nothing.
StandinResult latestLog(StandinContext &ctx)
{
    QVariantMap ship;
    const StandinResult refused = findShip(ctx, &ship);
    if (!refused.ok)
        return refused;
    return entryResult(ctx, latestEntry(ctx, ship.value(QStringLiteral("shipNo")).toString()));
}

// One step of the cycle (the route's service names it): accepted only at the stages it belongs to,
// it adds the log entry of the stage it leads to, the smallest number above the latest one with
// that remainder.
StandinResult step(StandinContext &ctx)
{
    const Step *found = nullptr;
    for (const Step &s : kSteps) {
        if (ctx.route.service == QLatin1String(s.service))
            found = &s;
    }
    if (!found)
        return StandinResult::failure(QStringLiteral("tiv-standin-route-broken"),
                                      QStringLiteral("The request is no step of the synchronisation."));
    QVariantMap ship;
    const StandinResult refused = findShip(ctx, &ship);
    if (!refused.ok)
        return refused;
    const QString shipNo = ship.value(QStringLiteral("shipNo")).toString();
    const QVariantMap latest = latestEntry(ctx, shipNo);
    const qint64 current = logNumber(latest);
    // Log number 6, for example, is stage 2, from which only the office's exports and the ship's
    // imports are accepted.
    const int stage = int(current % 4);
    if (!found->from.contains(stage))
        return StandinResult::failure(
            QStringLiteral("tiv-sync-stage"),
            QStringLiteral(
                "The synchronisation of this ship stands at another step (log %1); open the window "
                "again to see it.")
                .arg(current));
    // A repeated step answers the entry already logged and adds none, so it can be sent any number
    // of times without moving the stage.
    if (found->to < 0)
        return entryResult(ctx, latest);

    // Starting above the current number keeps the numbers rising, and at most four are tried. From
    // 5 (stage 1) a ship import leading to 0 passes 6 and 7 and takes 8; an office import leading
    // to 2 takes 6.
    qint64 next = current + 1;
    while (next % 4 != found->to)
        ++next;
    const QString logNo = QString::number(next);
    // syncLogNo is the row's key in the table, while logNo counts within the ship and carries the
    // stage.
    QVariantMap entry{{QStringLiteral("syncLogNo"), ctx.services.store->nextKey(kLog)},
                      {QStringLiteral("shipNo"), shipNo},
                      {QStringLiteral("companyNo"), ctx.session.companyNo},
                      {QStringLiteral("userNo"), ctx.session.userNo},
                      {QStringLiteral("logNo"), logNo},
                      {QStringLiteral("syncTime"), timeText(ctx)},
                      {QStringLiteral("syncPoint"), QString::fromLatin1(found->point)},
                      {QStringLiteral("syncType"), QString::fromLatin1(found->type)},
                      {QStringLiteral("syncStatus"), QStringLiteral("1")},
                      {QStringLiteral("fileType"), QString::fromLatin1(found->fileType)},
                      {QStringLiteral("fileStatus"), QStringLiteral("1")},
                      {QStringLiteral("fileCount"),
                       found->package == NoPackage ? QStringLiteral("0") : QStringLiteral("1")}};
    // Joins the acting side and the direction, giving "shipExport", "shipImport", "shoreExport" or
    // "shoreImport".
    const QString kind = QString::fromLatin1(found->point) +
                         QString::fromLatin1(found->fileType[0] == 'e' ? "Export" : "Import");
    // The package comes before the log entry: if it fails, the function returns here and the ship
    // stays at its stage, so the step can be tried again. A built file is entered under zipPath, a
    // received one under filePath.
    if (found->package == BuildsPackage) {
        const QString stored = buildPackage(ctx, shipNo, kind, logNo);
        if (stored.isEmpty())
            return StandinResult::failure(QStringLiteral("tiv-sync-package-failed"),
                                          QStringLiteral("The package could not be made."));
        entry.insert(QStringLiteral("zipPath"), stored);
    } else if (found->package == ReceivesPackage) {
        StandinResult failure;
        const QString stored = receivePackage(ctx, shipNo, kind, logNo, &failure);
        if (stored.isEmpty())
            return failure;
        entry.insert(QStringLiteral("filePath"), stored);
    }
    if (!ctx.services.store->insert(kLog, entry))
        return StandinResult::failure(QStringLiteral("tiv-sync-log-failed"),
                                      QStringLiteral("The synchronisation log could not be written."));
    return entryResult(ctx, entry);
}

// A package of the ship answered as the one attachment record the windows read ("attachPath").
StandinResult packageResult(StandinContext &ctx, const QString &shipNo, const QString &kind)
{
    const QString stored = buildPackage(ctx, shipNo, kind, QString());
    if (stored.isEmpty())
        return StandinResult::failure(QStringLiteral("tiv-sync-package-failed"),
                                      QStringLiteral("The package could not be made."));
    StandinResult result;
    // attachName is the stored path after its first "/": "a/b.zip" gives "b.zip".
    result.data = QJsonObject{{QStringLiteral("attachCode"), kind},
                              {QStringLiteral("attachName"), stored.section(QLatin1Char('/'), 1)},
                              {QStringLiteral("attachPath"), stored}};
    return result;
}

// Works at any stage and leaves the log alone; the package row is stored without a log number.
StandinResult extract(StandinContext &ctx)
{
    QVariantMap ship;
    const StandinResult refused = findShip(ctx, &ship);
    if (!refused.ok)
        return refused;
    return packageResult(ctx, ship.value(QStringLiteral("shipNo")).toString(), QStringLiteral("extract"));
}

// The separation package of a ship: "companyId" must be the session's own company.
StandinResult isolate(StandinContext &ctx)
{
    // Compared untrimmed and before the ship is looked up, so a wrong company is reported even
    // when the ship is missing too.
    if (ctx.param(QStringLiteral("companyId")) != ctx.session.companyNo)
        return StandinResult::failure(QStringLiteral("tiv-sync-company"),
                                      QStringLiteral("A ship can be separated only by its own company."));
    QVariantMap ship;
    const StandinResult refused = findShip(ctx, &ship);
    if (!refused.ok)
        return refused;
    return packageResult(ctx, ship.value(QStringLiteral("shipNo")).toString(), QStringLiteral("isolate"));
}

// Takes a package outside the cycle: no stage is checked or moved, and success is answered without
// data.
StandinResult importPackage(StandinContext &ctx)
{
    QVariantMap ship;
    const StandinResult refused = findShip(ctx, &ship);
    if (!refused.ok)
        return refused;
    StandinResult failure;
    if (receivePackage(ctx, ship.value(QStringLiteral("shipNo")).toString(), QStringLiteral("import"),
                       QString(), &failure)
            .isEmpty())
        return failure;
    return StandinResult();
}

} // namespace

void StandinSyncOperations::registerOperations(StandinOperations &operations)
{
    // The log query alone is added as a reader, since it stores nothing; the others can write
    // files and rows. "sync.step" serves all nine services of kSteps, told apart by the route's
    // service.
    operations.addReader("sync.latestLog", latestLog);
    operations.add("sync.step", step);
    operations.add("sync.extract", extract);
    operations.add("sync.isolate", isolate);
    operations.add("sync.import", importPackage);
}
