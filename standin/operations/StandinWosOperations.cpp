#include "StandinWosOperations.h"

#include "StandinEquCounterOperations.h"
#include "StandinListing.h"
#include "StandinMessages.h"
#include "StandinOperations.h"
#include "StandinRoutes.h"
#include "StandinStore.h"
#include "StandinUnits.h"
#include "StandinWorkOrders.h"
#include "YVQQuantity.h"

#include <QDateTime>
#include <QTimeZone>
#include <QJsonArray>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

const QString kOrders = QStringLiteral("wos_work_order");
const QString kStatus = QStringLiteral("wos_status");
const QString kSource = QStringLiteral("wos_source");
const QString kShipDepts = QStringLiteral("org_ship_dept");
const QString kTempJobs = QStringLiteral("wos_temp_job");
const QString kPlanned = QStringLiteral("wos_wo_part_order");
const QString kUsed = QStringLiteral("wos_wo_part_use");
const QString kRuns = QStringLiteral("wos_wo_init_history");
const QString kShips = QStringLiteral("org_ship");
const QString kUnits = QStringLiteral("cmn_unit");
const QString kDuties = QStringLiteral("cmn_ship_duties");

// Status codes. Open work orders are followed in the management window, closed ones in the trace.
const QString kPlan = QStringLiteral("100001");
const QString kCommand = QStringLiteral("100002");
const QString kDelay = QStringLiteral("100003");
const QString kArranged = QStringLiteral("100004");
const QString kLeftOut = QStringLiteral("100005");
const QString kCancelled = QStringLiteral("100006");
const QString kOnTime = QStringLiteral("200001");
const QString kEarly = QStringLiteral("200002");
const QString kLate = QStringLiteral("200003");
const QString kDefectOpen = QStringLiteral("200004");
const QString kDefectDone = QStringLiteral("200005");

const QStringList kOpen = {kPlan, kCommand, kDelay, kArranged, kDefectOpen};
const QStringList kClosed = {kOnTime, kEarly, kLate, kDefectDone, kLeftOut, kCancelled};

const QString kSourcePlanned = QStringLiteral("1");
const QString kSourceTemporary = QStringLiteral("2");
// A maintenance job of this type has no cycle: it is done when needed, as a temporary work order.
const QString kJobs = QStringLiteral("equ_job");
const QString kTemporaryJobType = QStringLiteral("100003");

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// A generation run covers at most this many days.
constexpr int kMaxPeriodDays = 3660;
// A run removes and writes at most this many work orders and planned parts in all, and copies at
// most this many MB of the jobs' texts into them: what it holds and how long it takes stay bounded
// (the largest run allowed writes for about a second, a slice at a time).
constexpr int kMaxRowsPerRun = 20000;
constexpr int kMaxTextMbPerRun = 16;

StandinResult refuse(const QString &code, const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-wos-") + code, message);
}

QDate today(const StandinContext &ctx)
{
    return ctx.services.today();
}

QString nowText(const StandinContext &ctx)
{
    return ctx.services.time().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// A date written "yyyy-MM-dd" (what follows it aside): read by hand, since a run reads the dates
// of every work order of its ship and parsing a format costs many times more.
QDate dateOf(const QString &text)
{
    if (text.size() < 10 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-'))
        return {};
    int digits[10] = {};
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return {};
        digits[i] = c - u'0';
    }
    return QDate(digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3], digits[5] * 10 + digits[6],
                 digits[8] * 10 + digits[9]);
}

QString text(const QVariantMap &row, const char *column)
{
    return row.value(QLatin1String(column)).toString();
}

// Rows of the work station's demo data carry no status code: they are plans.
QString statusOf(const QVariantMap &order)
{
    const QString s = text(order, "woStatusCd");
    return s.isEmpty() ? kPlan : s;
}

bool filed(const QVariantMap &order)
{
    return text(order, "woIsarchive") == QLatin1String("1");
}

QString valueOf(StandinStore &store, const QString &table, const QString &keyColumn, const QString &key,
                const QString &column)
{
    if (key.isEmpty() || !store.table(table))
        return QString();
    return store.selectOne(table, keyColumn, key).value(column).toString();
}

// A table of the equipment or spare-parts module, found by its key column (and one column it must
// have), so that the two modules need not agree on table names; the preferred name wins.
const StandinTable *foreignTable(StandinStore &store, const QString &preferred, const QString &key,
                                 const QString &column)
{
    const StandinTable *t = store.table(preferred);
    if (t && t->key == key && t->hasColumn(column))
        return t;
    for (const QString &name : store.tableNames()) {
        if (name.startsWith(QLatin1String("wos_")))
            continue;
        t = store.table(name);
        if (t && t->key == key && t->hasColumn(column))
            return t;
    }
    return nullptr;
}

const StandinTable *jobTable(StandinStore &store)
{
    return foreignTable(store, QStringLiteral("equ_job"), QStringLiteral("jobNo"),
                        QStringLiteral("jobCycle"));
}
const StandinTable *componentTable(StandinStore &store)
{
    return foreignTable(store, QStringLiteral("equ_comp"), QStringLiteral("compNo"),
                        QStringLiteral("compName"));
}
const StandinTable *partTable(StandinStore &store)
{
    return foreignTable(store, QStringLiteral("prt_part"), QStringLiteral("prtNo"),
                        QStringLiteral("prtName"));
}

// The ship, when it belongs to the session's company.
QVariantMap shipOf(StandinContext &ctx, const QString &shipNo)
{
    const QVariantMap ship = ctx.services.store->selectOne(kShips, QStringLiteral("shipNo"), shipNo);
    if (shipNo.isEmpty() || text(ship, "companyNo") != ctx.session.companyNo)
        return {};
    return ship;
}

// A row of one of this module's tables, when it belongs to the session's company.
QVariantMap ownRow(StandinContext &ctx, const QString &table, const QString &keyColumn, const QString &key)
{
    if (key.isEmpty())
        return {};
    StandinStore::Query query;
    query.table = table;
    query.equals = {{keyColumn, key}, {QStringLiteral("companyNo"), ctx.session.companyNo}};
    query.limit = 1;
    const QList<QVariantMap> rows = ctx.services.store->select(query);
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

QVariantMap orderOf(StandinContext &ctx, const QString &woNo)
{
    return ownRow(ctx, kOrders, QStringLiteral("woNo"), woNo);
}

bool isShipDept(StandinContext &ctx, const QString &shipNo, const QString &stdNo)
{
    const QVariantMap dept = ctx.services.store->selectOne(kShipDepts, QStringLiteral("stdNo"), stdNo);
    return !dept.isEmpty() && text(dept, "shipNo") == shipNo;
}

QString statusName(StandinStore &store, const QString &code)
{
    const QString name =
        valueOf(store, kStatus, QStringLiteral("woStatusCd"), code, QStringLiteral("woStatusName"));
    return name.isEmpty() ? code : name;
}

// The names an answer shows beside the numbers its rows hold, each looked up once per answer.
class Names
{
public:
    explicit Names(StandinStore &store)
        : m_store(store)
    {}

    QString of(const QString &table, const QString &keyColumn, const QString &key, const QString &column)
    {
        const QString id = table + QLatin1Char('\n') + column + QLatin1Char('\n') + key;
        auto it = m_known.constFind(id);
        if (it == m_known.constEnd())
            it = m_known.insert(id, valueOf(m_store, table, keyColumn, key, column));
        return it.value();
    }
    const StandinTable *components()
    {
        if (!m_componentsFound) {
            m_components = componentTable(m_store);
            m_componentsFound = true;
        }
        return m_components;
    }
    StandinStore &store() { return m_store; }

private:
    StandinStore &m_store;
    QHash<QString, QString> m_known;
    const StandinTable *m_components = nullptr;
    bool m_componentsFound = false;
};

// The names a work order shows beside the numbers it holds, looked up in the store apart from
// the row, so that a long list's JSON can be made off the server's thread.
using OrderNames = QList<QPair<QString, QString>>;

OrderNames orderNames(Names &names, const QVariantMap &row)
{
    const QString name = names.of(kStatus, "woStatusCd", statusOf(row), "woStatusName");
    OrderNames out{
        {QStringLiteral("woStatusName"), name.isEmpty() ? text(row, "woStatusName") : name},
        {QStringLiteral("woSrcName"), names.of(kSource, "woSrcCd", text(row, "woSrcCd"), "woSrcName")},
        {QStringLiteral("jobClassName"),
         names.of(QStringLiteral("equ_job_class"), "jobClassCd", text(row, "jobClassCd"), "jobClassName")},
        {QStringLiteral("jobTypeName"),
         names.of(QStringLiteral("equ_job_type"), "jobTypeCd", text(row, "jobTypeCd"), "jobTypeName")},
        {QStringLiteral("shipDutiesName"),
         names.of(kDuties, "shipDutiesNo", text(row, "shipDutiesNo"), "shipDutiesName")},
        {QStringLiteral("stdName"), names.of(kShipDepts, "stdNo", text(row, "woDept"), "stdName")},
        {QStringLiteral("shipNameCn"), names.of(kShips, "shipNo", text(row, "shipNo"), "shipNameCn")}};
    if (text(row, "compName").isEmpty()) {
        if (const StandinTable *comps = names.components())
            out.append({QStringLiteral("compName"),
                        names.of(comps->name, "compNo", text(row, "compNo"), "compName")});
    }
    if (text(row, "pmsNmCn").isEmpty())
        out.append({QStringLiteral("pmsNmCn"),
                    names.of(QStringLiteral("equ_pms"), "pmsCd", text(row, "pmsCd"), "pmsNmCn")});
    return out;
}

// A work order as the lists and the detail read it: the stored fields and the names of what they
// refer to. Touches no store.
QVariantMap shownOrder(const QVariantMap &row, const OrderNames &names)
{
    QVariantMap shown = row;
    shown.insert(QStringLiteral("woStatusCd"), statusOf(row));
    shown.insert(QStringLiteral("woIsarchive"), filed(row) ? QStringLiteral("1") : QStringLiteral("0"));
    for (const auto &name : names)
        shown.insert(name.first, name.second);
    return shown;
}

QJsonObject orderJson(const StandinTable &table, const QVariantMap &row, const OrderNames &names)
{
    return StandinRoutes::rowToJson(table, shownOrder(row, names));
}

// The same as JSON text, written directly: a long list makes thousands of these.
QByteArray orderJsonText(const StandinTable &table, const QVariantMap &row, const OrderNames &names)
{
    return StandinRoutes::rowJsonText(table, shownOrder(row, names));
}

QJsonObject orderJson(Names &names, const QVariantMap &row)
{
    return orderJson(*names.store().table(kOrders), row, orderNames(names, row));
}

QJsonArray ordersJson(StandinStore &store, const QList<QVariantMap> &rows)
{
    Names names(store);
    QJsonArray out;
    for (const QVariantMap &row : rows)
        out.append(orderJson(names, row));
    return out;
}

// The rows, or the page of them the request names, with the page record the paged panes read.
StandinResult page(const StandinContext &ctx, const QList<QVariantMap> &rows,
                   const std::function<QJsonObject(const QVariantMap &)> &toJson)
{
    StandinResult result;
    QJsonArray out;
    for (const QVariantMap &row : StandinListing::paged(ctx, result, rows))
        out.append(toJson(row));
    result.data = out;
    return result;
}

QList<QVariantMap> ownRows(StandinContext &ctx, const QString &table,
                           const QList<QPair<QString, QString>> &equals)
{
    StandinStore::Query query;
    query.table = table;
    query.equals = equals;
    query.equals.append({QStringLiteral("companyNo"), ctx.session.companyNo});
    return ctx.services.store->select(query);
}

// The parts planned for a job itself (not yet for one of its work orders).
QList<QVariantMap> jobParts(StandinContext &ctx, const QString &jobNo)
{
    QList<QVariantMap> rows;
    for (const QVariantMap &row : ownRows(ctx, kPlanned, {{QStringLiteral("jobNo"), jobNo}})) {
        if (text(row, "woNo").isEmpty())
            rows.append(row);
    }
    return rows;
}

// ---- work orders ------------------------------------------------------------------------------

// The work orders of the query answered with their names, in the order of their plan dates: a
// page, or all of them a slice at a time.
void readOrders(StandinContext &ctx, StandinStore::Query query, bool descending)
{
    const StandinTable *table = ctx.services.store->table(kOrders);
    query.sort = {{QStringLiteral("woPlanDate"), descending}};
    // The names are looked up through the connection of the slice under way (each slice may be read
    // on another reader), once each for the slice's rows.
    std::shared_ptr<Names> names;
    StandinListing::readList(ctx, query, [names, table](StandinContext &ctx, QVariantMap &row) mutable {
        if (!names || &names->store() != ctx.services.store)
            names = std::make_shared<Names>(*ctx.services.store);
        return orderJsonText(*table, row, orderNames(*names, row));
    });
}

// The work orders of a ship: open or closed, and within the period chosen in the command bar.
// Open work orders are those due by the period's end ("1" a week, "2" a month from today, or a
// date); every earlier one stays listed, since it is still to be done. Closed work orders are
// those closed since the period's start (a week or a month ago, or a date); a work order without a
// completion date counts from its plan date. "0" lists all.
StandinResult list(StandinContext &ctx)
{
    const QString shipNo = ctx.param("shipNo").trimmed();
    if (shipOf(ctx, shipNo).isEmpty())
        return refuse(QStringLiteral("noShip"), QStringLiteral("Please select a ship of your company."));
    const QString optType = ctx.param("optType").trimmed();
    if (optType != QLatin1String("0") && optType != QLatin1String("1"))
        return refuse(QStringLiteral("badOptType"),
                      QStringLiteral("The list needs \"optType\" 1 (open) or 0 (closed)."));
    const bool open = optType == QLatin1String("1");

    const QString queryType = ctx.param("queryType").trimmed();
    const QDate now = today(ctx);
    QDate bound;
    if (queryType == QLatin1String("1")) {
        bound = open ? now.addDays(7) : now.addDays(-7);
    } else if (queryType == QLatin1String("2")) {
        bound = open ? now.addMonths(1) : now.addMonths(-1);
    } else if (!queryType.isEmpty() && queryType != QLatin1String("0")) {
        bound = dateOf(queryType);
        if (!bound.isValid())
            return refuse(QStringLiteral("badPeriod"),
                          QStringLiteral("The period must be 0, 1, 2 or a date (yyyy-MM-dd)."));
    }

    // A status never written is a plan's.
    QStringList statuses = open ? kOpen : kClosed;
    if (statuses.contains(kPlan))
        statuses.append(QString());
    StandinStore::Query query;
    query.table = kOrders;
    query.equals = {{QStringLiteral("shipNo"), shipNo}, {QStringLiteral("companyNo"), ctx.session.companyNo}};
    query.among = {{QStringLiteral("woStatusCd"), statuses}};
    if (bound.isValid()) {
        query.keep = {{QStringLiteral("woPlanDate"), QStringLiteral("woCompleteDate")},
                      [open, bound](const QVariantMap &row) {
                          if (open) {
                              const QDate plan = dateOf(text(row, "woPlanDate"));
                              return !plan.isValid() || plan <= bound;
                          }
                          QDate closed = dateOf(text(row, "woCompleteDate"));
                          if (!closed.isValid())
                              closed = dateOf(text(row, "woPlanDate"));
                          return !closed.isValid() || closed >= bound;
                      }};
    }
    const bool descending =
        ctx.param("woPlanDateAod").trimmed().compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
    // One work order read again after a change to it: listed when it still belongs to the view.
    if (const QString woNo = ctx.param("woNo").trimmed(); !woNo.isEmpty())
        query.equals.append({QStringLiteral("woNo"), woNo});
    // A ship may have tens of thousands of work orders (a generation run makes up to 20,000).
    readOrders(ctx, query, descending);
    return StandinResult();
}

StandinResult workOrder(StandinContext &ctx)
{
    const QString woNo = ctx.param("woNo").trimmed();
    const QVariantMap order = orderOf(ctx, woNo);
    if (order.isEmpty())
        // Named by what the user reads, which is gone with it: not by the number he never sees.
        return refuse(QStringLiteral("notFound"), QStringLiteral("The work order does not exist any more."));
    StandinResult result;
    Names names(*ctx.services.store);
    result.data = QJsonArray{orderJson(names, order)};
    return result;
}

// The departments of a ship: "shipNo", or the ship of the work order "woNo".
StandinResult shipDepts(StandinContext &ctx)
{
    QString shipNo = ctx.param("shipNo").trimmed();
    if (shipNo.isEmpty())
        shipNo = text(orderOf(ctx, ctx.param("woNo").trimmed()), "shipNo");
    if (shipOf(ctx, shipNo).isEmpty())
        return refuse(QStringLiteral("noShip"), QStringLiteral("Please select a ship of your company."));
    StandinStore::Query query;
    query.table = kShipDepts;
    query.equals = {{QStringLiteral("shipNo"), shipNo}};
    query.sort = {{QStringLiteral("stdNo"), false}};
    const StandinTable *t = ctx.services.store->table(kShipDepts);
    QJsonArray out;
    for (const QVariantMap &row : ctx.services.store->select(query))
        out.append(StandinRoutes::rowToJson(*t, row));
    StandinResult result;
    result.data = out;
    return result;
}

// ---- checks of the status changes (wos.json declares the changes themselves) -------------------

StandinResult checkDuty(StandinContext &ctx, const QString &dutyNo)
{
    if (valueOf(*ctx.services.store, kDuties, "shipDutiesNo", dutyNo, "shipDutiesNo").isEmpty())
        return refuse(QStringLiteral("noDuty"),
                      QStringLiteral("The ship duty %1 does not exist.").arg(dutyNo));
    return {};
}

StandinResult checkDept(StandinContext &ctx, const QVariantMap &order, const QString &dept)
{
    if (!isShipDept(ctx, text(order, "shipNo"), dept))
        return refuse(
            QStringLiteral("badDept"),
            QStringLiteral("The department %1 is no department of the work order's ship.").arg(dept));
    return {};
}

// Arranging: from today on, with a department of the work order's ship and a ship duty.
StandinResult checkArrange(StandinContext &ctx, const QVariantMap &order, QVariantMap &values)
{
    const QDate date = dateOf(ctx.param("woArrangeDate").trimmed());
    if (!date.isValid())
        return refuse(QStringLiteral("badDate"),
                      QStringLiteral("Please give the arrange date (yyyy-MM-dd)."));
    if (date < today(ctx))
        return refuse(QStringLiteral("badDate"),
                      QStringLiteral("Arrange date can not be earlier than today."));
    const QString dept = ctx.param("woDept").trimmed();
    const QString duty = ctx.param("shipDutiesNo").trimmed();
    StandinResult r = checkDept(ctx, order, dept);
    if (!r.ok || !(r = checkDuty(ctx, duty)).ok)
        return r;
    values.insert("woArrangeDate", date.toString(kDateFormat));
    values.insert("woDept", dept);
    values.insert("shipDutiesNo", duty);
    return {};
}

// The days around a plan date a finish is on time in: its job class's date tolerances, forward
// (done earlier) and backward (done later), each in the class's unit; none without a class.
std::pair<QDate, QDate> onTimeWithin(StandinContext &ctx, const QVariantMap &order, const QDate &plan)
{
    StandinStore &s = *ctx.services.store;
    const QVariantMap jobClass =
        s.selectOne(QStringLiteral("equ_job_class"), QStringLiteral("jobClassCd"), text(order, "jobClassCd"));
    const YVQUnitLength unit = StandinUnits::lengthOf(s, text(jobClass, "jobClassDateErrUnit"));
    const auto bound = [&](const char *column, int sign) {
        const double amount = text(jobClass, column).toDouble();
        const QDate d = unit.hasLength() && amount > 0 ? unit.after(plan, sign * amount) : plan;
        return d.isValid() ? d : plan;
    };
    return {bound("jobClassDateFerr", -1), bound("jobClassDateBerr", 1)};
}

// Completing an arranged work order closes it on time, early or late against its plan date and
// its job class's tolerances (an open defect simply finishes); it cannot finish after today nor
// before it began.
StandinResult checkComplete(StandinContext &ctx, const QVariantMap &order, QVariantMap &values)
{
    const QDate begin = dateOf(ctx.param("woExecDate").trimmed());
    const QDate finish = dateOf(ctx.param("woCompleteDate").trimmed());
    if (!begin.isValid() || !finish.isValid())
        return refuse(QStringLiteral("badDate"),
                      QStringLiteral("Please give the begin and finish dates (yyyy-MM-dd)."));
    if (finish > today(ctx))
        return refuse(QStringLiteral("badDate"), QStringLiteral("Finish date should be earlier than today."));
    if (finish < begin)
        return refuse(QStringLiteral("badDate"),
                      QStringLiteral("Finish date should be later than start date."));
    if (statusOf(order) == kArranged) {
        const QDate plan = dateOf(text(order, "woPlanDate"));
        QString status = kOnTime;
        if (plan.isValid()) {
            const auto [earliest, latest] = onTimeWithin(ctx, order, plan);
            status = finish < earliest ? kEarly : (finish > latest ? kLate : kOnTime);
        }
        values.insert("woStatusCd", status);
    }
    values.insert("woExecDate", begin.toString(kDateFormat));
    values.insert("woCompleteDate", finish.toString(kDateFormat));
    return {};
}

// The edit: a plan date, a ship duty, and the department only when one is chosen (one the dialog
// could not show is not lost).
StandinResult checkEdit(StandinContext &ctx, const QVariantMap &order, QVariantMap &values)
{
    const QDate plan = dateOf(ctx.param("woPlanDate").trimmed());
    if (!plan.isValid())
        return refuse(QStringLiteral("badDate"),
                      QStringLiteral("Please select plan date of the work order."));
    StandinResult r = checkDuty(ctx, ctx.param("shipDutiesNo").trimmed());
    if (!r.ok)
        return r;
    const QString dept = ctx.param("woDept").trimmed();
    if (!dept.isEmpty() && !(r = checkDept(ctx, order, dept)).ok)
        return r;
    values.insert("woPlanDate", plan.toString(kDateFormat));
    values.insert("shipDutiesNo", ctx.param("shipDutiesNo").trimmed());
    // A plan moved to a date that has passed is overdue; one moved on from it is planned again.
    if (StandinWorkOrders::isPlan(text(order, "woStatusCd")))
        values.insert("woStatusCd", StandinWorkOrders::planStatus(plan, today(ctx)));
    // The order is worked on while it holds more than its job gave it: an edit that puts its fields
    // back takes the mark away again.
    QVariantMap edited = order;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        edited.insert(it.key(), it.value());
    values.insert("woTouched", StandinWorkOrders::workedOn(*ctx.services.store, edited) ? "1" : "");
    return {};
}

// A new work order of the ship's under a number the server drew.
QVariantMap newOrder(StandinContext &ctx, const QString &shipNo, const QString &woNo)
{
    StandinStore &s = *ctx.services.store;
    return {{"woNo", woNo},        {"woCd", QStringLiteral("WO-%1-%2").arg(shipNo, woNo)},
            {"shipNo", shipNo},    {"companyNo", ctx.session.companyNo},
            {"woStatusCd", kPlan}, {"woStatusName", statusName(s, kPlan)},
            {"woIsarchive", "0"}};
}

// The ship's maintenance jobs of the temporary type, as the temporary jobs are listed.
QList<QVariantMap> temporaryMaintenanceJobs(StandinContext &ctx, const QList<QPair<QString, QString>> &where)
{
    StandinStore &s = *ctx.services.store;
    StandinStore::Query query;
    query.table = kJobs;
    query.equals = where;
    query.equals.append({QStringLiteral("jobTypeCd"), kTemporaryJobType});
    query.equals.append({QStringLiteral("companyNo"), ctx.session.companyNo});
    QList<QVariantMap> jobs = s.select(query);
    for (QVariantMap &job : jobs) {
        job.insert(QStringLiteral("compName"),
                   valueOf(s, QStringLiteral("equ_component"), "compNo", text(job, "compNo"), "compName"));
        job.insert(QStringLiteral("pmsCd"), job.take(QStringLiteral("jobPmsCd")));
    }
    return jobs;
}

// The jobs the ship "shipNo" may raise as temporary work orders: its temporary jobs, and its
// maintenance jobs of the temporary type (a ship a user adds has only those).
StandinResult temporaryJobs(StandinContext &ctx)
{
    const StandinTable *table = ctx.services.store->table(kTempJobs);
    if (!table)
        return StandinListing::notFound(QStringLiteral("The request has no table to list."));
    const QString shipNo = ctx.param(QStringLiteral("shipNo")).trimmed();
    QList<QPair<QString, QString>> ship;
    if (!shipNo.isEmpty())
        ship.append({QStringLiteral("shipNo"), shipNo});
    QList<QVariantMap> rows = StandinListing::scopedRows(ctx, ship);
    rows.append(temporaryMaintenanceJobs(ctx, ship));
    return StandinListing::answerList(ctx, *table, rows);
}

// A temporary work order from one of the ship's temporary jobs ("TDto.woSrcNo", a temporary job or
// a maintenance job of the temporary type) on a plan date.
StandinResult addTemporary(StandinContext &ctx)
{
    StandinStore &s = *ctx.services.store;
    const QString jobNo = ctx.param("TDto.woSrcNo").trimmed();
    QVariantMap job = ownRow(ctx, kTempJobs, QStringLiteral("jobNo"), jobNo);
    const QVariantMap maintenance =
        job.isEmpty() && !jobNo.isEmpty()
            ? temporaryMaintenanceJobs(ctx, {{QStringLiteral("jobNo"), jobNo}}).value(0)
            : QVariantMap();
    if (!maintenance.isEmpty())
        job = maintenance;
    if (job.isEmpty())
        return refuse(QStringLiteral("noJob"), QStringLiteral("Please select a work."));
    const QDate plan = dateOf(ctx.param("TDto.woPlanDate").trimmed());
    if (!plan.isValid())
        return refuse(QStringLiteral("badDate"), QStringLiteral("Please select Plan date."));
    QVariantMap order = newOrder(ctx, text(job, "shipNo"), s.nextKey(kOrders));
    const QString status = StandinWorkOrders::planStatus(plan, today(ctx));
    order.insert("woStatusCd", status);
    order.insert("woStatusName", statusName(s, status));
    order.insert("woSrcCd", kSourceTemporary);
    // A temporary job is named as the order's source; a maintenance job as its job, as a
    // generated order names it (the order is no plan of it: its source says so).
    order.insert(maintenance.isEmpty() ? "woSrcNo" : "jobNo", jobNo);
    order.insert("woName", text(job, "jobName"));
    order.insert("woPlanDate", plan.toString(kDateFormat));
    order.insert("compNo", text(job, "compNo"));
    order.insert("compName", text(job, "compName"));
    order.insert("pmsCd", text(job, "pmsCd"));
    order.insert("jobClassCd", text(job, "jobClassCd"));
    order.insert("jobTypeCd", text(job, "jobTypeCd"));
    order.insert("shipDutiesNo", text(job, "shipDutiesNo"));
    order.insert("woDept", text(job, "jobDept"));
    order.insert("woContent", text(job, "jobDesc"));
    if (!s.insert(kOrders, order))
        return refuse(QStringLiteral("saveFailed"), QStringLiteral("The work order could not be saved."));
    StandinResult result;
    Names names(s);
    result.data = orderJson(names, s.selectOne(kOrders, "woNo", text(order, "woNo")));
    return result;
}

// ---- planned and consumed parts ---------------------------------------------------------------

// Checks the part, the quantity and the unit of a part row; fills in the part's name.
StandinResult checkPart(StandinContext &ctx, const QString &prtNo, const QString &qty, const QString &unit,
                        QString *prtName)
{
    StandinStore &s = *ctx.services.store;
    if (prtNo.isEmpty())
        return refuse(QStringLiteral("noPart"), QStringLiteral("Please select a part"));
    if (!YVQQuantity::read(qty))
        return refuse(QStringLiteral("badQuantity"),
                      QStringLiteral("The quantity must be a number of up to ten digits and five decimals."));
    if (unit.isEmpty() || valueOf(s, kUnits, "unitNo", unit, "unitNo").isEmpty())
        return refuse(QStringLiteral("noUnit"), QStringLiteral("Please select a part quantity unit"));
    if (prtName && partTable(s)) {
        // Parts may be catalogued in more than one table (the spare-parts catalogue, a test's own);
        // the part must be in one of them.
        QVariantMap part;
        for (const QString &name : s.tableNames()) {
            const StandinTable *t = s.table(name);
            if (part.isEmpty() && t && !name.startsWith(QLatin1String("wos_")) &&
                t->key == QLatin1String("prtNo") && t->hasColumn(QStringLiteral("prtName")))
                part = s.selectOne(t->name, "prtNo", prtNo);
        }
        if (part.isEmpty())
            return refuse(QStringLiteral("noPart"), QStringLiteral("The part %1 does not exist.").arg(prtNo));
        *prtName = text(part, "prtName");
    }
    return {};
}

QJsonObject partJson(StandinStore &s, const QString &table, const QString &unitColumn, const QVariantMap &row)
{
    QJsonObject o = StandinRoutes::rowToJson(*s.table(table), row);
    o.insert("unitName", valueOf(s, kUnits, "unitNo", row.value(unitColumn).toString(), "unitName"));
    if (text(row, "prtName").isEmpty()) {
        if (const StandinTable *parts = partTable(s))
            o.insert("prtName", valueOf(s, parts->name, "prtNo", text(row, "prtNo"), "prtName"));
    }
    return o;
}

StandinResult partPage(StandinContext &ctx, QList<QVariantMap> rows, const QString &table, const QString &key,
                       const QString &unitColumn)
{
    // In the order of their numbers, whether or not the paging bar asks for its key "DESC": one
    // order for every page and the whole list (see StandinListing::requestedOrder).
    std::sort(rows.begin(), rows.end(), [&](const QVariantMap &a, const QVariantMap &b) {
        return a.value(key).toString() < b.value(key).toString();
    });
    StandinStore &s = *ctx.services.store;
    return page(ctx, rows, [&](const QVariantMap &row) { return partJson(s, table, unitColumn, row); });
}

// The parts planned for a work order ("woNo") or for a maintenance job ("jobNo"). The job window
// may name its job under "woNo" as well; job and work-order numbers never coincide, so a number
// matches either kind of row.
StandinResult plannedParts(StandinContext &ctx)
{
    const QString jobNo = ctx.param("jobNo").trimmed();
    const QString woNo = ctx.param("woNo").trimmed();
    QList<QVariantMap> rows;
    if (!jobNo.isEmpty()) {
        rows = jobParts(ctx, jobNo);
    } else if (!woNo.isEmpty()) {
        rows = ownRows(ctx, kPlanned, {{"woNo", woNo}});
        rows += jobParts(ctx, woNo);
    }
    return partPage(ctx, rows, kPlanned, QStringLiteral("wpoNo"), QStringLiteral("wpoQtyUnit"));
}

// The work order a part row belongs to may still change: it exists and is not filed.
StandinResult orderTakesParts(StandinContext &ctx, const QString &woNo)
{
    const QVariantMap order = orderOf(ctx, woNo);
    if (order.isEmpty())
        // Named by what the user reads, which is gone with it: not by the number he never sees.
        return refuse(QStringLiteral("notFound"), QStringLiteral("The work order does not exist any more."));
    if (filed(order))
        return refuse(QStringLiteral("filed"),
                      QStringLiteral("The work order %1 is filed.").arg(text(order, "woCd")));
    return {};
}

// A part of the work order (if any) was planned, changed or consumed: the order's mark is stored anew
// from what it now holds (worked on, no generation replaces it; or, the change taken back, untouched
// again). The change and the mark are stored together or not at all.
bool changeWithOrder(StandinContext &ctx, const QString &woNo, const std::function<bool()> &change)
{
    StandinStore &s = *ctx.services.store;
    if (!s.transaction())
        return false;
    if (change() && (woNo.isEmpty() || StandinWorkOrders::mark(s, woNo)) && s.commit())
        return true;
    s.rollback();
    return false;
}

// A job of the session's company (through its ship).
bool ownJob(StandinContext &ctx, const QString &jobNo)
{
    StandinStore &s = *ctx.services.store;
    const StandinTable *jobs = jobTable(s);
    if (!jobs || jobNo.isEmpty())
        return false;
    const QVariantMap job = s.selectOne(jobs->name, "jobNo", jobNo);
    return !job.isEmpty() && !shipOf(ctx, text(job, "shipNo")).isEmpty();
}

QString firstParam(const StandinContext &ctx, const QStringList &names)
{
    for (const QString &n : names) {
        const QString v = ctx.param(n).trimmed();
        if (!v.isEmpty())
            return v;
    }
    return QString();
}

// A planned part of a work order ("TDto.woNo") or, from the job window, of a job ("jobNo"); the
// job's planned parts are copied to the work orders generated from it.
StandinResult addPlannedPart(StandinContext &ctx)
{
    StandinStore &s = *ctx.services.store;
    const QString jobNo = firstParam(ctx, {QStringLiteral("jobNo"), QStringLiteral("TDto.jobNo")});
    const QString woNo = jobNo.isEmpty() ? ctx.param("TDto.woNo").trimmed() : QStringLiteral("");
    StandinResult r;
    if (!jobNo.isEmpty()) {
        if (!ownJob(ctx, jobNo))
            return refuse(QStringLiteral("noJob"), QStringLiteral("The job %1 does not exist.").arg(jobNo));
    } else if (!(r = orderTakesParts(ctx, woNo)).ok) {
        return r;
    }
    const QString prtNo = ctx.param("TDto.prtNo").trimmed();
    const QString qty = ctx.param("TDto.wpoQty").trimmed();
    const QString unit = ctx.param("TDto.wpoQtyUnit").trimmed();
    QString prtName;
    if (!(r = checkPart(ctx, prtNo, qty, unit, &prtName)).ok)
        return r;
    const QVariantMap row = {{"wpoNo", s.nextKey(kPlanned)},
                             {"woNo", woNo},
                             {"jobNo", jobNo},
                             {"prtNo", prtNo},
                             {"prtName", prtName},
                             {"wpoQty", qty},
                             {"wpoQtyUnit", unit},
                             {"oprNo", ctx.session.userNo},
                             {"oprTime", nowText(ctx)},
                             {"companyNo", ctx.session.companyNo}};
    if (!changeWithOrder(ctx, woNo, [&] { return s.insert(kPlanned, row); }))
        return refuse(QStringLiteral("saveFailed"), QStringLiteral("The part could not be saved."));
    StandinResult result;
    result.data = partJson(s, kPlanned, QStringLiteral("wpoQtyUnit"), row);
    return result;
}

// A part row of the session's company whose work order (if any) may still change.
StandinResult changeablePart(StandinContext &ctx, const QString &table, const QString &key, QVariantMap *row)
{
    const QString number = ctx.param(key).trimmed();
    *row = ownRow(ctx, table, key, number);
    if (row->isEmpty())
        return refuse(QStringLiteral("notFound"), QStringLiteral("The part %1 does not exist.").arg(number));
    const QString woNo = text(*row, "woNo");
    return woNo.isEmpty() ? StandinResult() : orderTakesParts(ctx, woNo);
}

// Editing changes quantity and unit only; the part stays the one first chosen.
StandinResult editPart(StandinContext &ctx, const QString &table, const QString &key,
                       const QString &qtyColumn, const QString &unitColumn)
{
    StandinStore &s = *ctx.services.store;
    QVariantMap row;
    StandinResult r = changeablePart(ctx, table, key, &row);
    if (!r.ok)
        return r;
    const QString qty = ctx.param(qtyColumn).trimmed();
    const QString unit = ctx.param(unitColumn).trimmed();
    if (!(r = checkPart(ctx, row.value("prtNo").toString(), qty, unit, nullptr)).ok)
        return r;
    if (!changeWithOrder(ctx, text(row, "woNo"), [&] {
            return s.update(table, {{key, row.value(key).toString()}},
                            {{qtyColumn, qty}, {unitColumn, unit}}) == 1;
        }))
        return refuse(QStringLiteral("saveFailed"), QStringLiteral("The part could not be saved."));
    StandinResult result;
    result.data = partJson(s, table, unitColumn, s.selectOne(table, key, row.value(key).toString()));
    return result;
}

StandinResult deletePart(StandinContext &ctx, const QString &table, const QString &key)
{
    QVariantMap row;
    StandinResult r = changeablePart(ctx, table, key, &row);
    if (!r.ok)
        return r;
    if (!changeWithOrder(ctx, text(row, "woNo"), [&] {
            return ctx.services.store->remove(table, {{key, row.value(key).toString()}}) == 1;
        }))
        return refuse(QStringLiteral("saveFailed"), QStringLiteral("The part could not be deleted."));
    return {};
}

StandinResult editPlannedPart(StandinContext &ctx)
{
    return editPart(ctx, kPlanned, QStringLiteral("wpoNo"), QStringLiteral("wpoQty"),
                    QStringLiteral("wpoQtyUnit"));
}

StandinResult deletePlannedPart(StandinContext &ctx)
{
    return deletePart(ctx, kPlanned, QStringLiteral("wpoNo"));
}

StandinResult usedParts(StandinContext &ctx)
{
    const QString woNo = ctx.param("woNo").trimmed();
    const QList<QVariantMap> rows =
        woNo.isEmpty() ? QList<QVariantMap>() : ownRows(ctx, kUsed, {{"woNo", woNo}});
    return partPage(ctx, rows, kUsed, QStringLiteral("wpuNo"), QStringLiteral("jprQtyUnit"));
}

StandinResult addUsedPart(StandinContext &ctx)
{
    StandinStore &s = *ctx.services.store;
    const QString woNo = ctx.param("TDto.woNo").trimmed();
    StandinResult r = orderTakesParts(ctx, woNo);
    if (!r.ok)
        return r;
    const QString prtNo = ctx.param("TDto.prtNo").trimmed();
    const QString qty = ctx.param("TDto.wpuQty").trimmed();
    const QString unit = ctx.param("TDto.jprQtyUnit").trimmed();
    QString prtName;
    if (!(r = checkPart(ctx, prtNo, qty, unit, &prtName)).ok)
        return r;
    const QVariantMap row = {{"wpuNo", s.nextKey(kUsed)},
                             {"woNo", woNo},
                             {"prtNo", prtNo},
                             {"prtName", prtName},
                             {"wpuQty", qty},
                             {"jprQtyUnit", unit},
                             {"oprNo", ctx.session.userNo},
                             {"oprTime", nowText(ctx)},
                             {"companyNo", ctx.session.companyNo}};
    if (!changeWithOrder(ctx, woNo, [&] { return s.insert(kUsed, row); }))
        return refuse(QStringLiteral("saveFailed"), QStringLiteral("The part could not be saved."));
    StandinResult result;
    result.data = partJson(s, kUsed, QStringLiteral("jprQtyUnit"), row);
    return result;
}

StandinResult editUsedPart(StandinContext &ctx)
{
    return editPart(ctx, kUsed, QStringLiteral("wpuNo"), QStringLiteral("wpuQty"),
                    QStringLiteral("jprQtyUnit"));
}

StandinResult deleteUsedPart(StandinContext &ctx)
{
    return deletePart(ctx, kUsed, QStringLiteral("wpuNo"));
}

// ---- histories --------------------------------------------------------------------------------

// A page of the work orders of the company whose `column` holds the request's parameter of that
// name, by plan date (an empty one names none). Thousands of them may match: they are read a
// slice at a time.
StandinResult orderHistory(StandinContext &ctx, const QString &column, bool descending)
{
    const QString value = ctx.param(column).trimmed();
    StandinStore::Query query;
    query.table = kOrders;
    query.equals = {{column, value}, {QStringLiteral("companyNo"), ctx.session.companyNo}};
    if (value.isEmpty())
        query.among = {{column, {}}};
    readOrders(ctx, query, descending);
    return StandinResult();
}

StandinResult historyByEquipment(StandinContext &ctx)
{
    return orderHistory(ctx, QStringLiteral("compNo"), true);
}

StandinResult runOrders(StandinContext &ctx)
{
    return orderHistory(ctx, QStringLiteral("wihNo"), false);
}

QJsonObject runJson(StandinStore &s, const QVariantMap &row)
{
    QJsonObject o = StandinRoutes::rowToJson(*s.table(kRuns), row);
    o.insert("empName", valueOf(s, QStringLiteral("auth_user"), "userNo", text(row, "oprNo"), "empName"));
    o.insert("shipNameCn", valueOf(s, kShips, "shipNo", text(row, "shipNo"), "shipNameCn"));
    return o;
}

StandinResult initRun(StandinContext &ctx)
{
    const QString wihNo = ctx.param("wihNo").trimmed();
    const QVariantMap run = ownRow(ctx, kRuns, QStringLiteral("wihNo"), wihNo);
    if (run.isEmpty())
        return refuse(QStringLiteral("notFound"),
                      QStringLiteral("The generation run %1 does not exist.").arg(wihNo));
    StandinResult result;
    result.data = runJson(*ctx.services.store, run);
    return result;
}

// ---- generation -------------------------------------------------------------------------------

// The running hours of a job's equipment as its counter tells them: the hours booked (each sum's
// spread evenly over its interval, none between sums) and, ahead of the last reading, the
// counter's average hours a day over its readings.
class CounterHours
{
public:
    // The sums oldest first, their times in the server's zone.
    CounterHours(QList<YVQTimeSums::Sum> sums, const QTimeZone &zone)
        : m_sums(std::move(sums))
        , m_zone(zone)
    {
        double total = 0;
        for (const YVQTimeSums::Sum &sum : std::as_const(m_sums)) {
            total += sum.hours;
            if (!m_lastEnd.isValid() || sum.end > m_lastEnd)
                m_lastEnd = sum.end;
        }
        const double days = m_sums.first().start.secsTo(m_lastEnd) / 86400.0;
        m_perDay = total / std::max(1.0, days);
    }

    double perDay() const { return m_perDay; }

    // The date on which the counter has run `hours` more hours than at the start of `from`: by the
    // hours booked, then at its average (in `unit`, the hours-to-date step); none when it stops.
    QDate after(const QDate &from, double hours, const YVQUnitLength &unit) const
    {
        if (hours <= 0)
            return from;
        const QDateTime start = YVQTimeSums::at(from, QTime(0, 0), m_zone);
        double left = hours;
        for (const YVQTimeSums::Sum &sum : m_sums) {
            if (sum.end <= start)
                continue;
            const QDateTime begin = std::max(sum.start, start);
            const qint64 span = begin.secsTo(sum.end);
            const qint64 whole = sum.start.secsTo(sum.end);
            const double booked = whole > 0 ? sum.hours * double(span) / double(whole) : 0;
            if (booked > 0 && booked >= left)
                return begin.addSecs(qint64(double(span) * left / booked)).date();
            left -= booked;
        }
        const QDate ahead = std::max(m_lastEnd, start).date();
        return unit.after(ahead, left / unit.amount(), m_perDay);
    }

private:
    QList<YVQTimeSums::Sum> m_sums;
    QTimeZone m_zone;
    QDateTime m_lastEnd;
    double m_perDay = 0;
};

// A job's cycle: its number in its unit, whose length the unit's data gives (its standard and
// exchange, never its name), decimals kept; a cycle past the calendar plans its first date only. Running-hour
// cycles (the "Timed" jobs) come due by the counter of the job's equipment (CounterHours); without one, or
// without readings, on the assumption of continuous running, 24 hours a day. Work orders are planned by the
// day: a cycle shorter than a day gets one every day.
struct Cycle
{
    YVQUnitLength unit;
    double amount = 0;
    std::shared_ptr<const CounterHours> counter; // a running-hour job's counter with readings

    bool valid() const { return unit.hasLength() && amount > 0 && std::isfinite(amount); }
    bool timed() const { return unit.measure() == YVQUnitLength::RunningHours; }
    // A cycle's length in days, running hours at the counter's average.
    double days() const { return amount * unit.days(counter ? counter->perDay() : 24); }
    bool daily() const { return days() < 1; }
    // The date of the series `times` cycles after its anchor.
    QDate after(const QDate &anchor, qint64 times) const
    {
        if (daily())
            return anchor.addDays(times);
        if (counter)
            return counter->after(anchor, double(times) * amount * unit.amount(), unit);
        return unit.after(anchor, double(times) * amount);
    }
};

Cycle cycleOf(StandinStore &s, const QVariantMap &job, const QTimeZone &zone)
{
    Cycle c;
    c.unit = StandinUnits::lengthOf(s, text(job, "jobCycleUnit"));
    c.amount = text(job, "jobCycle").toDouble();
    if (c.timed()) {
        QList<YVQTimeSums::Sum> hours = StandinEquCounterOperations::hoursOf(s, text(job, "compNo"), zone);
        if (!hours.isEmpty())
            c.counter = std::make_shared<const CounterHours>(std::move(hours), zone);
    }
    return c;
}

// A job that names a cycle: a number or a unit.
bool namesCycle(const QVariantMap &job)
{
    return text(job, "jobCycle").toDouble() > 0 || !text(job, "jobCycleUnit").isEmpty();
}

struct Generation
{
    QDate start;
    QDate end;
    bool regular = true;
    bool resetAll = false;
    bool clearHistory = false;
    bool timed = true;
    bool dated = true;
};

// A work order of the ship as a run reads it.
struct ShipOrder
{
    QVariantMap row; // its number, job, run, dates, code, status, source and mark
    QString number;
    QString job;
    QDate plan;
    QDate made;                 // the date its generation made it for
    bool generatedPlan = false; // made by a generation run from a job and still planned
    bool unmarked = false;      // such a plan not marked as worked on
};

// The ship's work orders (those of one job only, when `jobNo` is given).
QList<ShipOrder> shipOrders(StandinContext &ctx, const QString &shipNo, const QString &jobNo = QString())
{
    StandinStore::Query query;
    query.table = kOrders;
    query.equals = {{QStringLiteral("shipNo"), shipNo}, {QStringLiteral("companyNo"), ctx.session.companyNo}};
    if (!jobNo.isEmpty())
        query.equals.append({QStringLiteral("jobNo"), jobNo});
    const QStringList columns = {"woNo", "jobNo",      "wihNo",   "woPlanDate",
                                 "woCd", "woStatusCd", "woSrcCd", "woTouched"};
    QList<ShipOrder> orders;
    for (const QVariantMap &row : ctx.services.store->select(query, columns)) {
        // An order no run made (one planned by hand under a job) is no run's to replace.
        const bool generatedPlan = text(row, "woSrcCd") == kSourcePlanned && !text(row, "jobNo").isEmpty() &&
                                   !text(row, "wihNo").isEmpty() &&
                                   StandinWorkOrders::isPlan(text(row, "woStatusCd"));
        orders.append({row, text(row, "woNo"), text(row, "jobNo"), dateOf(text(row, "woPlanDate")),
                       dateOf(StandinWorkOrders::madeDate(row)), generatedPlan,
                       StandinWorkOrders::untouchedPlan(row)});
    }
    return orders;
}

// The dates each job's orders hold (their plan dates and the dates they were made for), but for
// those of the orders the run replaces: a date held gets no second order of the job.
QHash<QString, QSet<QDate>> takenByJob(const QList<ShipOrder> &orders, const QSet<QString> &replaced)
{
    QHash<QString, QSet<QDate>> byJob;
    for (const ShipOrder &order : orders) {
        if (order.job.isEmpty() || replaced.contains(order.number))
            continue;
        QSet<QDate> &taken = byJob[order.job];
        for (const QDate &d : {order.plan, order.made}) {
            if (d.isValid())
                taken.insert(d);
        }
    }
    return byJob;
}

// Where each job's series begins: its start date, else the first date its generated orders were
// made for (those the run replaces included, so that a series remade stays where it was), else the
// period's start.
QDate anchorOf(const QVariantMap &job, const QList<ShipOrder> &orders, const Generation &g)
{
    const QDate start = dateOf(text(job, "jobStartDate"));
    if (start.isValid())
        return start;
    const QString jobNo = text(job, "jobNo");
    QDate first;
    for (const ShipOrder &order : orders) {
        if (order.job == jobNo && text(order.row, "woSrcCd") == kSourcePlanned && order.made.isValid() &&
            (!first.isValid() || order.made < first))
            first = order.made;
    }
    return first.isValid() ? first : g.start;
}

// What a complete regeneration replaces: the plans runs made of the jobs it remakes within its
// period, or with the history cleared every plan runs made of those jobs but the plans that are due
// ("Delay": clearing the history drops no maintenance owed). A job the run does not remake (of a
// kind not asked for, or one it cannot plan) keeps its plans; orders no run made (planned by hand, a
// job named or not) are never taken. Of these, it replaces the untouched (`untouched`) and keeps the
// others.
QStringList plansInReach(StandinStore &s, const QList<ShipOrder> &orders, const Generation &g,
                         const QSet<QString> &jobs, QStringList *untouched)
{
    QStringList plans;
    QList<QVariantMap> unmarked;
    for (const ShipOrder &order : orders) {
        if (!g.resetAll || !order.generatedPlan || !jobs.contains(order.job))
            continue;
        if (g.clearHistory ? text(order.row, "woStatusCd") == kDelay
                           : !order.plan.isValid() || order.plan < g.start || order.plan > g.end)
            continue;
        plans << order.number;
        if (order.unmarked)
            unmarked << order.row;
    }
    *untouched = StandinWorkOrders::untouched(s, unmarked);
    return plans;
}

// Removes work orders the run replaces, with their planned parts, once more making sure each is
// still untouched (a slice may come after others have worked on some); one another record names (a
// repair order links it) stays. The orders removed; -1 when the store failed.
int removePlans(StandinStore &s, const QStringList &numbers)
{
    QList<QVariantMap> plans;
    for (qsizetype from = 0; from < numbers.size(); from += 500) {
        StandinStore::Query query;
        query.table = kOrders;
        query.among = {{QStringLiteral("woNo"), numbers.mid(from, 500)}};
        for (const QVariantMap &row : s.select(query, {"woNo", "woStatusCd", "woSrcCd", "woTouched"})) {
            if (StandinWorkOrders::untouchedPlan(row))
                plans << row;
        }
    }
    return s.removeUnused(kOrders, QStringLiteral("woNo"), StandinWorkOrders::untouched(s, plans));
}

// The dates of a job's work orders in the period: every date of its series from the anchor on, a
// date already held skipped.
QList<QDate> datesOf(const Cycle &cycle, const QDate &anchor, const Generation &g, const QSet<QDate> &taken)
{
    // Straight to about the cycle that reaches the period, then back to one before it (months are
    // of uneven lengths).
    qint64 n = 0;
    if (anchor < g.start) {
        const double step = cycle.daily() ? 1.0 : cycle.days();
        if (std::isfinite(step) && step > 0)
            n = qMax<qint64>(0, qint64(double(anchor.daysTo(g.start)) / step) - 1);
        while (n > 0 && cycle.after(anchor, n).isValid() && cycle.after(anchor, n) >= g.start)
            --n;
    }
    QList<QDate> dates;
    QDate last;
    for (QDate d = cycle.after(anchor, n); d.isValid() && d <= g.end; d = cycle.after(anchor, ++n)) {
        // Part of a short month may not reach the next day: a date comes once.
        if (d >= g.start && d != last && !taken.contains(d))
            dates << d;
        last = d;
    }
    return dates;
}

// A job the run makes work orders of, with its cycle, the parts planned for it and what it gives
// each of its plans.
struct Job
{
    QVariantMap row;
    Cycle cycle;
    QList<QVariantMap> parts;
    QString compName;
    QString given;

    QString number() const { return text(row, "jobNo"); }
    QString code() const { return text(row, "jobCd").isEmpty() ? number() : text(row, "jobCd"); }
    // The bytes of text each of its work orders copies, with its parts.
    qint64 textBytes() const
    {
        qint64 bytes = compName.toUtf8().size();
        for (const char *column : {"jobCd", "jobName", "jobDesc"})
            bytes += text(row, column).toUtf8().size();
        for (const QVariantMap &part : parts) {
            for (const QVariant &value : part)
                bytes += value.toString().toUtf8().size();
        }
        return bytes;
    }
};

// The work orders of one job on its dates, each with the job's planned parts; false when the store
// refused one.
bool generateJob(StandinContext &ctx, const Job &job, const QList<QDate> &dates, const QString &wihNo)
{
    StandinStore &s = *ctx.services.store;
    const QVariantMap &row = job.row;
    const QString code = job.code();

    // What every work order of the job holds alike; the numbers are drawn for all at once.
    const QStringList numbers = s.nextKeys(kOrders, int(dates.size()));
    const QStringList partNumbers = s.nextKeys(kPlanned, int(dates.size() * job.parts.size()));
    if (numbers.size() != dates.size() || partNumbers.size() != dates.size() * job.parts.size())
        return false;
    QVariantMap order = newOrder(ctx, text(row, "shipNo"), numbers.first());
    order.insert("woName", text(row, "jobName"));
    order.insert("woSrcCd", kSourcePlanned);
    order.insert("jobNo", job.number());
    order.insert("compNo", text(row, "compNo"));
    order.insert("compName", job.compName);
    order.insert("pmsCd", text(row, "jobPmsCd"));
    order.insert("jobClassCd", text(row, "jobClassCd"));
    order.insert("jobTypeCd", text(row, "jobTypeCd"));
    order.insert("shipDutiesNo", text(row, "shipDutiesNo"));
    order.insert("woDept", text(row, "jobDept"));
    order.insert("woContent", text(row, "jobDesc"));
    order.insert("wihNo", wihNo);
    order.insert("woTimed", job.cycle.timed() ? "1" : "0");
    order.insert("woGiven", job.given);
    const QString now = nowText(ctx);
    // A plan made for a date that has passed is overdue from the start.
    const QDate day = today(ctx);
    const QHash<QString, QString> names{{kPlan, statusName(s, kPlan)}, {kDelay, statusName(s, kDelay)}};
    auto partNumber = partNumbers.cbegin();
    for (qsizetype i = 0; i < dates.size(); ++i) {
        const QDate &d = dates.at(i);
        const QString status = StandinWorkOrders::planStatus(d, day);
        order.insert("woStatusCd", status);
        order.insert("woStatusName", names.value(status));
        order.insert("woNo", numbers.at(i));
        // "yyyy-MM-dd" (the period keeps the years to four digits), without parsing a format.
        const QString plan = d.toString(Qt::ISODate);
        order.insert("woCd", QString(code + QLatin1Char('-') + QString(plan).remove(QLatin1Char('-'))));
        order.insert("woPlanDate", plan);
        if (!s.insert(kOrders, order))
            return false;
        for (QVariantMap part : job.parts) {
            part.insert("wpoNo", *partNumber++);
            part.insert("woNo", numbers.at(i));
            part.insert("jobNo", QStringLiteral(""));
            part.insert("oprNo", ctx.session.userNo);
            part.insert("oprTime", now);
            if (!s.insert(kPlanned, part))
                return false;
        }
    }
    return true;
}

// A run under way: what it was asked, the jobs it makes work orders of, where their series begin,
// the plans it replaces and how far it got.
struct Run
{
    QString shipNo;
    QString memo;
    Generation g;
    QList<Job> jobs;
    QList<QDate> anchors;   // of each job, in order
    QStringList daily;      // the codes of the jobs planned once a day, their cycle being shorter
    QStringList lengthless; // those of the jobs whose cycle unit gives no length, planned nowhere
    QStringList noCycle;    // those of the jobs whose cycle is not above 0, planned nowhere
    QStringList noHours;    // those of the running-hour jobs whose counter booked no hours, planned nowhere
    QStringList inReach;    // the generated plans it would replace
    QStringList replaced;   // those untouched, removed
    qsizetype next = 0;     // the first of them not yet removed
    int removed = 0;
    // Once recorded: its number, each job's dates (by the job's index), and where making goes on.
    QString wihNo;
    QList<QPair<qsizetype, QList<QDate>>> dates;
    qsizetype nextJob = 0;
    qsizetype nextDate = 0;
    int timedCount = 0;
    int datedCount = 0;
    bool finished = false;
    StandinResult result;
    // Taken back: the orders it made, read once, and the first of them not yet taken back.
    QStringList made;
    qsizetype undoNext = -1;
};

// Work orders a run removes, and rows (orders and their parts) it makes, in one transaction when
// there are no more; past them it writes a slice a turn, a batch at a time for as long as a slice's
// time allows (StandinContext::sliceTimeLeft), the server answering everyone else between two slices.
constexpr int kRemoveSlice = 2000;
constexpr int kMakeSlice = 2000;
constexpr int kRemoveBatch = 100;
constexpr int kMakeBatch = 100;

// The runs being made a slice at a time, in the store's own state: one the server stopped making
// part-way is undone at the next start.
const QString kRunsUnderWay = QStringLiteral("wos.runsUnderWay");

bool noteUnderWay(StandinStore &s, const QString &wihNo, bool underWay)
{
    QStringList runs = s.state(kRunsUnderWay).split(QLatin1Char(','), Qt::SkipEmptyParts);
    runs.removeAll(wihNo);
    if (underWay)
        runs << wihNo;
    // Never a null text: the state's value is required.
    return s.setState(kRunsUnderWay, runs.join(QLatin1Char(',')) + QLatin1String(""));
}

StandinResult saveFailed()
{
    return refuse(QStringLiteral("saveFailed"), QStringLiteral("The work orders could not be saved."));
}

// What the run did, in the client's language: the work orders it made, the plans it removed and
// those it kept, told apart (somebody has worked on them, or, untouched, a repair order links them),
// and the jobs it planned once a day or not at all.
QString runMessage(const StandinContext &ctx, const Run &run, int made)
{
    const bool chinese = ctx.chinese();
    QStringList sentences{
        QStringLiteral("Work orders made: %1; untouched plans removed: %2; plans kept because somebody has "
                       "worked on them: %3.")
            .arg(made)
            .arg(run.removed)
            .arg(run.inReach.size() - run.replaced.size())};
    if (const qsizetype named = run.replaced.size() - run.removed; named > 0)
        sentences << QStringLiteral("Untouched plans kept because a repair order names them: %1.").arg(named);
    if (!run.daily.isEmpty())
        sentences << QStringLiteral("Planned once a day, their cycle being shorter than a day: %1.")
                         .arg(run.daily.join(QStringLiteral(", ")));
    if (!run.lengthless.isEmpty())
        sentences << QStringLiteral("Not planned, their cycle unit giving no length of time: %1.")
                         .arg(run.lengthless.join(QStringLiteral(", ")));
    if (!run.noCycle.isEmpty())
        sentences << QStringLiteral("Not planned, their cycle not being above 0: %1.")
                         .arg(run.noCycle.join(QStringLiteral(", ")));
    if (!run.noHours.isEmpty())
        sentences << QStringLiteral("Not planned, their running-hour counter having booked no hours; their "
                                    "plans are kept: %1.")
                         .arg(run.noHours.join(QStringLiteral(", ")));
    for (QString &sentence : sentences)
        sentence = StandinMessages::text(sentence, chinese);
    return sentences.join(chinese ? QString() : QStringLiteral(" "));
}

// Records the run, once what it replaces is gone: clears the ship's earlier runs no work order
// names any more when the history is cleared (a run the orders it made still name stays, so that
// their "generated by" stays whole), and works out each job's series around the dates still held.
// It is noted as under way until it is finished. False when the store failed.
bool recordRun(StandinContext &ctx, Run &run)
{
    StandinStore &s = *ctx.services.store;
    const Generation &g = run.g;
    if (g.clearHistory) {
        QStringList runs;
        for (const QVariantMap &earlier : ownRows(ctx, kRuns, {{"shipNo", run.shipNo}}))
            runs << text(earlier, "wihNo");
        if (s.removeUnused(kRuns, QStringLiteral("wihNo"), runs) < 0)
            return false;
    }
    // The run is recorded first: the orders it makes name it.
    const QString wihNo = s.nextKey(kRuns);
    const QVariantMap record = {{"wihNo", wihNo},
                                {"shipNo", run.shipNo},
                                {"oprNo", ctx.session.userNo},
                                {"oprTime", nowText(ctx)},
                                {"wihTimerNum", 0},
                                {"wihDateNum", 0},
                                {"wihIsRegular", g.regular ? "1" : "0"},
                                {"wihIsResetAll", g.resetAll ? "1" : "0"},
                                {"wihIsClearHistory", g.clearHistory ? "1" : "0"},
                                {"jobTypeRule1", g.timed ? "1" : "0"},
                                {"jobTypeRule2", g.dated ? "1" : "0"},
                                {"wihStartDate", g.start.toString(kDateFormat)},
                                {"wihEndDate", g.end.toString(kDateFormat)},
                                {"memo", run.memo},
                                {"companyNo", ctx.session.companyNo}};
    if (!s.insert(kRuns, record) || !noteUnderWay(s, wihNo, true))
        return false;
    run.wihNo = wihNo;
    const QHash<QString, QSet<QDate>> taken = takenByJob(shipOrders(ctx, run.shipNo), {});
    for (qsizetype i = 0; i < run.jobs.size(); ++i) {
        const Job &job = run.jobs.at(i);
        const QList<QDate> dates = datesOf(job.cycle, run.anchors.at(i), g, taken.value(job.number()));
        if (!dates.isEmpty())
            run.dates.append({i, dates});
    }
    return true;
}

// Makes the run's next work orders, about `rows` rows of orders and their parts (a job's series may
// be split between two calls); the last call records its counts, notes it finished and answers the
// first page of its orders. False when the store failed.
bool makeSome(StandinContext &ctx, Run &run, qsizetype rows)
{
    StandinStore &s = *ctx.services.store;
    for (qsizetype made = 0; made < rows && run.nextJob < run.dates.size();) {
        const auto &[index, dates] = run.dates.at(run.nextJob);
        const Job &job = run.jobs.at(index);
        const qsizetype perOrder = 1 + job.parts.size();
        const QList<QDate> next = dates.mid(run.nextDate, qMax<qsizetype>(1, (rows - made) / perOrder));
        // Another run of the ship may have made some of them between two slices: a date held by now
        // gets no second order.
        const QSet<QDate> held =
            takenByJob(shipOrders(ctx, run.shipNo, job.number()), {}).value(job.number());
        QList<QDate> some;
        for (const QDate &d : next) {
            if (!held.contains(d))
                some << d;
        }
        if (!some.isEmpty() && !generateJob(ctx, job, some, run.wihNo))
            return false;
        (job.cycle.timed() ? run.timedCount : run.datedCount) += int(some.size());
        made += next.size() * perOrder;
        run.nextDate += next.size();
        if (run.nextDate == dates.size()) {
            ++run.nextJob;
            run.nextDate = 0;
        }
    }
    if (run.nextJob < run.dates.size())
        return true;
    if (s.update(kRuns, {{"wihNo", run.wihNo}},
                 {{"wihTimerNum", run.timedCount}, {"wihDateNum", run.datedCount}}) != 1 ||
        !noteUnderWay(s, run.wihNo, false))
        return false;
    // One page of them: a run may make thousands.
    StandinResult &result = run.result;
    StandinStore::Query query;
    query.table = kOrders;
    query.equals = {{QStringLiteral("wihNo"), run.wihNo},
                    {QStringLiteral("companyNo"), ctx.session.companyNo}};
    query.sort = {{QStringLiteral("woPlanDate"), false}};
    query.offset = int(StandinListing::pageStart(ctx, result));
    query.limit = result.pageSize;
    result.data = ordersJson(s, s.select(query, &result.totalCount));
    result.recordCount = result.totalCount;
    result.message = runMessage(ctx, run, run.timedCount + run.datedCount);
    run.finished = true;
    return true;
}

// The work orders a run made.
QStringList ordersOfRun(StandinStore &s, const QString &wihNo)
{
    StandinStore::Query query;
    query.table = kOrders;
    query.equals = {{QStringLiteral("wihNo"), wihNo}};
    QStringList orders;
    for (const QVariantMap &row : s.select(query, QStringList{QStringLiteral("woNo")}))
        orders << text(row, "woNo");
    return orders;
}

// Takes back what a run made before it could be finished, in a transaction of its own: of its orders
// (`orders`, all it made when none are given) those nobody has worked on meanwhile, and, with `last`,
// its record when no order names it any more. False when the store failed. (The plans it replaced
// the server puts back: StandinStore::keepRemovedFor.)
bool undoRun(StandinStore &s, const QString &wihNo, const QStringList &orders, bool last)
{
    s.transaction();
    if (removePlans(s, orders) < 0 ||
        (last &&
         (s.removeUnused(kRuns, QStringLiteral("wihNo"), {wihNo}) < 0 || !noteUnderWay(s, wihNo, false))) ||
        !s.commit()) {
        s.rollback();
        return false;
    }
    return true;
}

// Removes the next plans the run replaces, a batch at a time while the slice's time allows, in a
// transaction of its own.
bool removeSlice(StandinContext &ctx, Run &run)
{
    StandinStore &s = *ctx.services.store;
    s.transaction();
    qsizetype next = run.next;
    int removed = 0;
    do {
        const QStringList batch = run.replaced.mid(next, kRemoveBatch);
        const int gone = removePlans(s, batch);
        if (gone < 0) {
            s.rollback();
            return false;
        }
        next += batch.size();
        removed += gone;
    } while (next < run.replaced.size() && ctx.sliceTimeLeft());
    if (!s.commit()) {
        s.rollback();
        return false;
    }
    run.next = next;
    run.removed += removed;
    return true;
}

bool flag(const StandinContext &ctx, const char *name)
{
    return ctx.param(QLatin1String(name)).trimmed() == QLatin1String("1");
}

// "YVWosInitWidget_SaveInitWos": generates the ship's work orders for the period from its jobs.
// "typeRule1" takes the running-hour jobs, "typeRule2" the calendar jobs. Each job's series runs
// from where it begins (its start date, else where its generated orders began), and every date of
// it in the period that no order of the job holds gets one: "isRegular" fills what is missing.
// "isResetAll" first removes the untouched plans runs made of those jobs in the period, and remakes
// them around those kept ("isClearHistory": every untouched plan runs made of those jobs but those
// due, and the ship's earlier runs no order names any more). The run is recorded with its counts; the answer
// is the first page of its orders, and says how many it made, removed and kept.
StandinResult generate(StandinContext &ctx)
{
    StandinStore &s = *ctx.services.store;
    auto run = std::make_shared<Run>();
    Generation &g = run->g;
    run->shipNo = ctx.param("shipNo").trimmed();
    run->memo = ctx.param("memo");
    if (shipOf(ctx, run->shipNo).isEmpty())
        return refuse(QStringLiteral("noShip"), QStringLiteral("Please select a ship."));
    g.start = dateOf(ctx.param("startDate").trimmed());
    g.end = dateOf(ctx.param("endDate").trimmed());
    if (!g.start.isValid() || !g.end.isValid())
        return refuse(QStringLiteral("badDate"),
                      QStringLiteral("Please give the begin and end dates (yyyy-MM-dd)."));
    if (g.end < g.start)
        return refuse(QStringLiteral("badDate"),
                      QStringLiteral("The end date is earlier than the begin date."));
    if (g.start.daysTo(g.end) > kMaxPeriodDays)
        return refuse(QStringLiteral("badDate"), QStringLiteral("A run covers at most ten years."));
    g.timed = flag(ctx, "typeRule1");
    g.dated = flag(ctx, "typeRule2");
    if (!g.timed && !g.dated)
        return refuse(QStringLiteral("noRule"), QStringLiteral("Please select a Date or Time"));
    g.resetAll = flag(ctx, "isResetAll");
    g.regular = !g.resetAll;
    // Clearing the history belongs to a complete regeneration only.
    g.clearHistory = g.resetAll && flag(ctx, "isClearHistory");

    const QList<ShipOrder> orders = shipOrders(ctx, run->shipNo);
    QSet<QString> jobNumbers;
    if (const StandinTable *t = jobTable(s)) {
        StandinStore::Query query;
        query.table = t->name;
        query.equals = {{QStringLiteral("shipNo"), run->shipNo}};
        query.sort = {{t->key, false}};
        for (const QVariantMap &row : s.select(query)) {
            const Cycle cycle = cycleOf(s, row, ctx.services.time().timeZone());
            if (!cycle.valid()) {
                const QString code = text(row, "jobCd").isEmpty() ? text(row, "jobNo") : text(row, "jobCd");
                if (namesCycle(row))
                    (cycle.unit.hasLength() ? run->noCycle : run->lengthless) << code;
                continue;
            }
            if (cycle.timed() ? !g.timed : !g.dated)
                continue;
            // A counter that booked no hours (a laid-up generator) says nothing of when the job comes
            // due: the job keeps the plans it has, and the answer names it.
            if (cycle.counter && !(cycle.counter->perDay() > 0)) {
                run->noHours << (text(row, "jobCd").isEmpty() ? text(row, "jobNo") : text(row, "jobCd"));
                continue;
            }
            QString compName;
            if (const StandinTable *comps = componentTable(s))
                compName = valueOf(s, comps->name, "compNo", text(row, "compNo"), "compName");
            const QList<QVariantMap> parts = jobParts(ctx, text(row, "jobNo"));
            run->jobs.append({row, cycle, parts, compName, StandinWorkOrders::given(row, parts)});
            // Where the series was, before the run replaces any of it.
            run->anchors.append(anchorOf(row, orders, g));
            jobNumbers.insert(text(row, "jobNo"));
        }
    }
    run->inReach = plansInReach(s, orders, g, jobNumbers, &run->replaced);

    // What the run would make, counted before anything is removed or written: it is written while
    // nobody else is answered. Every date of every series in the period is made, or the run is
    // refused whole.
    const QHash<QString, QSet<QDate>> taken =
        takenByJob(orders, QSet<QString>(run->replaced.cbegin(), run->replaced.cend()));
    qsizetype rows = 0;
    qint64 textBytes = 0;
    for (qsizetype i = 0; i < run->jobs.size(); ++i) {
        const Job &job = run->jobs.at(i);
        const qsizetype made = datesOf(job.cycle, run->anchors.at(i), g, taken.value(job.number())).size();
        rows += made * (1 + job.parts.size());
        textBytes += made * job.textBytes();
        if (made > 0 && job.cycle.daily())
            run->daily << job.code();
    }
    if (rows > kMaxRowsPerRun)
        return refuse(
            QStringLiteral("tooMany"),
            QStringLiteral("A run may make at most %1 work orders and planned parts; this one would "
                           "make %2. Please choose a shorter period.")
                .arg(kMaxRowsPerRun)
                .arg(rows));
    const qint64 mb = 1024 * 1024;
    if (textBytes > kMaxTextMbPerRun * mb)
        return refuse(QStringLiteral("tooLong"),
                      QStringLiteral("The work orders of a run may copy at most %1 MB of their jobs' texts; "
                                     "this one's would copy %2 MB. Please choose a shorter period or shorten "
                                     "the jobs' descriptions.")
                          .arg(kMaxTextMbPerRun)
                          .arg((textBytes + mb - 1) / mb));

    if (run->replaced.size() <= kRemoveSlice && rows <= kMakeSlice) {
        // Removed and remade in one transaction.
        s.transaction();
        run->removed = removePlans(s, run->replaced);
        if (run->removed < 0 || !recordRun(ctx, *run) ||
            !makeSome(ctx, *run, std::numeric_limits<qsizetype>::max()) || !s.commit()) {
            s.rollback();
            return saveFailed();
        }
        return run->result;
    }
    // Many plans go (clearing the history of years, say) or many are made: a slice at a time, each in
    // a transaction of its own, the server answering everyone else in between. The run is recorded
    // once what it replaces is gone, and its orders made a slice at a time; the last slice finishes
    // it. It is one unit all the same: should a slice fail or the client go before the run is
    // finished, what the run made is taken back a slice at a time (abandon) and the server puts back
    // the plans it removed; should the server stop part-way, both are done at the next start (the
    // preparation below, and the server's kept rows).
    ctx.sliceWrites = true;
    ctx.abandon = [run](StandinContext &ctx) {
        if (run->wihNo.isEmpty())
            return true;
        StandinStore &s = *ctx.services.store;
        if (run->undoNext < 0) {
            run->made = ordersOfRun(s, run->wihNo);
            run->undoNext = 0;
        }
        do {
            const QStringList batch = run->made.mid(run->undoNext, kRemoveBatch);
            const bool last = run->undoNext + batch.size() >= run->made.size();
            if (!undoRun(s, run->wihNo, batch, last))
                return false;
            run->undoNext += batch.size();
            if (last)
                return true;
        } while (ctx.sliceTimeLeft());
        return false;
    };
    ctx.slice = [run](StandinContext &ctx) {
        if (!run->result.ok || run->finished)
            return true;
        if (run->next < run->replaced.size()) {
            if (!removeSlice(ctx, *run)) {
                run->result = saveFailed();
                return true;
            }
            return false;
        }
        StandinStore &s = *ctx.services.store;
        s.transaction();
        bool ok = true;
        if (run->wihNo.isEmpty()) {
            ok = recordRun(ctx, *run);
        } else {
            do {
                ok = makeSome(ctx, *run, kMakeBatch);
            } while (ok && !run->finished && ctx.sliceTimeLeft());
        }
        if (!ok || !s.commit()) {
            s.rollback();
            run->result = saveFailed();
            return true;
        }
        return run->finished;
    };
    ctx.away = [run] {
        return run->result;
    };
    return StandinResult();
}

} // namespace

void StandinWosOperations::registerOperations(StandinOperations &operations)
{
    operations.addReader("wos.list", list);
    operations.addReader("wos.workOrder", workOrder);
    operations.addReader("wos.shipDepts", shipDepts);
    operations.add("wos.addTemporary", addTemporary);
    operations.addReader("wos.temporaryJobs", temporaryJobs);
    operations.addReader("wos.plannedParts", plannedParts);
    operations.add("wos.addPlannedPart", addPlannedPart);
    operations.add("wos.editPlannedPart", editPlannedPart);
    operations.add("wos.deletePlannedPart", deletePlannedPart);
    operations.addReader("wos.usedParts", usedParts);
    operations.add("wos.addUsedPart", addUsedPart);
    operations.add("wos.editUsedPart", editUsedPart);
    operations.add("wos.deleteUsedPart", deleteUsedPart);
    operations.addReader("wos.historyByEquipment", historyByEquipment);
    operations.addReader("wos.runOrders", runOrders);
    operations.addReader("wos.initRun", initRun);
    operations.add("wos.generate", generate);
    operations.addCheck("wos.arrange", checkArrange);
    operations.addCheck("wos.complete", checkComplete);
    operations.addCheck("wos.edit", checkEdit);
    // Plans whose date has passed are overdue, lists and counts of every route reading it so.
    operations.addDaily([](StandinServices &services, const QDate &today) {
        return StandinWorkOrders::followToday(*services.store, today);
    });
    // A store made before plans kept what their run gave them: each untouched one is given what it
    // holds.
    operations.addPreparation([](StandinServices &services, QString *reason) {
        if (StandinWorkOrders::keepGiven(*services.store))
            return true;
        *reason = QStringLiteral("The plans' given values could not be stored.");
        return false;
    });
    // A run the server stopped making part-way is taken back whole.
    operations.addPreparation([](StandinServices &services, QString *reason) {
        StandinStore &s = *services.store;
        for (const QString &wihNo : s.state(kRunsUnderWay).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (!undoRun(s, wihNo, ordersOfRun(s, wihNo), true)) {
                *reason = QStringLiteral("A generation run left unfinished could not be taken back.");
                return false;
            }
        }
        return true;
    });
}
