// The lines of a record with a status (the parts of a repair order, the lines of a sheet, the
// items of a budget) are locked with it: where the record's status locks it, no route changes what
// belongs to it. Which lists belong to a record of a workflow is found from the module files (the
// tables whose rows go with it, "onDelete" "cascade"), and so is every route that writes them;
// whether and in which statuses the record locks them is this test's own table, which must judge
// every such list. A route writing a locked list holds the record's lock ("onlyWhile" of its
// workflow, "of" the column naming it) and allows none of the statuses the table locks, or the
// table names the operation that holds the rule instead and the test that shows it.
#include "YVStandinServer.h"
#include "YVTestStandin.h"

#include <QSet>
#include <QtTest>

namespace {

// A route whose operation holds the rule itself, and a request it must refuse for the record's
// status, changing nothing: a
// line of a record in a locked status of the demo (made first where the demo has none: `row` into
// `table`).
struct Held
{
    const char *params;
    const char *refusedAs = "wrongStatus"; // how its error code ends
    const char *table = nullptr;
    QVariantMap row = {};
};

// A list judged: the record's table and the list's table ("rep_repair/rep_used_part"), the
// statuses of the record in which the list stays as it is (none: the record's status locks nothing
// of it, and `why` says why), and the routes that hold the rule in an operation of their own.
struct Judged
{
    QStringList lockedIn;
    const char *why;
    QMap<QString, Held> heldElsewhere = {};
};

const QVariantMap kFiledPlannedPart{{"wpoNo", "WPO901"}, {"woNo", "WO106"},        {"prtNo", "100003"},
                                    {"wpoQty", "1"},     {"wpoQtyUnit", "100005"}, {"companyNo", "C001"}};
const QVariantMap kFiledUsedPart{{"wpuNo", "WPU901"}, {"woNo", "WO106"},        {"prtNo", "100003"},
                                 {"wpuQty", "1"},     {"jprQtyUnit", "100005"}, {"companyNo", "C001"}};

const QMap<QString, Judged> kJudged = {
    {"rep_repair/rep_needed_part",
     {{"100040"}, "A confirmed order changes no more, nor the parts it scheduled."}},
    {"rep_repair/rep_used_part",
     {{"100040"}, "A confirmed order changes no more, nor the parts it consumed."}},
    {"rep_repair/rep_repair_wo",
     {{"100040"}, "A confirmed order changes no more, nor the work orders it affects."}},
    {"fin_budget_info/fin_budget_detail", {{"030001"}, "An approved budget changes no more, nor its items."}},
    {"prt_apply_sheet/prt_apply_detail",
     {{"100003"}, "An approved application changes no more, nor its lines."}},
    {"mtr_apply_sheet/mtr_apply_detail",
     {{"100003"}, "An approved application changes no more, nor its lines."}},
    {"prt_send_sheet/prt_send_detail", {{"100002"}, "A send sheet started changes no more, nor its lines."}},
    {"mtr_send_sheet/mtr_send_detail", {{"100002"}, "A send sheet started changes no more, nor its lines."}},
    {"whs_stock_check/whs_stock_check_diff",
     {{"100002", "100003"}, "A stock check submitted or regulated changes no more, nor its lines."}},
    {"whs_sheet_in/whs_stock_inout",
     {{"Submitted"},
      "A submitted stock sheet has booked its lines: they change no more.",
      {{"whs/YVWhsIOEntityAdd_AddData",
        {"WhsStockInout.optType=in;WhsStockInout.wssIoNo=SI001;WhsStockInout.UnitNo=100005;"
         "WhsStockInout.wsioQuantity=1;entityRealNo=100001;entityType=030001"}},
       {"whs/YVWhsIOEntityEdit_SaveEntity", {"wsioNo=IO001;wsioQuantity=7"}},
       {"whs/YVWhsIORecordList_DelEntity", {"wsioNo=IO001"}}}}},
    {"whs_sheet_out/whs_stock_inout",
     {{"Submitted"},
      "A submitted stock sheet has booked its lines: they change no more.",
      {{"whs/YVWhsIOEntityAdd_AddData",
        {"WhsStockInout.optType=out;WhsStockInout.wssIoNo=SO001;WhsStockInout.UnitNo=100005;"
         "WhsStockInout.wsioQuantity=1;WhsStockInout.EntityNo=100101"}},
       {"whs/YVWhsIOEntityEdit_SaveEntity", {"wsioNo=IO003;wsioQuantity=7"}},
       {"whs/YVWhsIORecordList_DelEntity", {"wsioNo=IO003"}}}}},
    {"wos_work_order/wos_wo_part_order",
     {{"200001"},
      "A filed work order's parts change no more.",
      {{"wos/YVWosScheduledPrtAdd_AddShdPart",
        {"TDto.woNo=WO106;TDto.prtNo=100003;TDto.wpoQty=1;TDto.wpoQtyUnit=100005", "filed"}},
       {"wos/YVWosScheduledPrtAdd_EditShdPart",
        {"wpoNo=WPO901;woNo=WO106;prtNo=100003;wpoQty=2;wpoQtyUnit=100005", "filed", "wos_wo_part_order",
         kFiledPlannedPart}},
       {"wos/YVWosScheduledPrtList_DeleteShdPrt",
        {"wpoNo=WPO901", "filed", "wos_wo_part_order", kFiledPlannedPart}}}}},
    {"wos_work_order/wos_wo_part_use",
     {{"200001"},
      "A filed work order's parts change no more.",
      {{"wos/YVWosPrtConsumptionAdd_AddComPrt",
        {"TDto.woNo=WO106;TDto.prtNo=100003;TDto.wpuQty=1;TDto.jprQtyUnit=100005", "filed"}},
       {"wos/YVWosPrtConsumptionAdd_EditComPrt",
        {"wpuNo=WPU901;woNo=WO106;prtNo=100003;wpuQty=2;jprQtyUnit=100005", "filed", "wos_wo_part_use",
         kFiledUsedPart}},
       {"wos/YVWosPrtConsumption_DeletePrtCmp",
        {"wpuNo=WPU901", "filed", "wos_wo_part_use", kFiledUsedPart}}}}},
    {"crt_certificate/crt_check_info",
     {{},
      "An invalid (renewed) certificate's open checks are still recorded or cancelled, to close them; "
      "no schedule is added to it (crt.addCheck) and its recording plans no next check "
      "(tst_standin_chain_people)."}},
    {"vyg_voyage/vyg_voyage_prepare",
     {{},
      "A voyage's plan changes in every status; a preparation item locks itself once finished "
      "(vygPrepare)."}},
    {"vyg_voyage/vyg_anchorage", {{}, "A voyage's anchorages are planned and corrected in every status."}},
    {"vyg_voyage/vyg_item_plan",
     {{}, "A voyage's plan changes in every status; an item locks itself once finished (vygItem)."}},
    {"vyg_voyage/vyg_item_execute",
     {{}, "An execution record is of its item, which locks it once finished (vygItem)."}},
    {"vyg_voyage/psn_employee_on_ship",
     {{},
      "Crew follows the voyage's crew rule (assigned and signed on while it is planned or under way), "
      "its sign-off and the assignment's own lock (vygAssignment)."}},
    {"auth_user/auth_user_dept",
     {{}, "A user's lock holds nothing he has: his data access changes while he is locked."}},
    {"auth_user/auth_user_role",
     {{}, "A user's lock holds nothing he has: his roles change while he is locked."}},
};

// The table each writing operation that declares none writes (the list of a record, or the record
// itself where it writes no list of one; "-" where it writes no table of a workflow's).
const QMap<QString, QString> kWrittenBy = {
    {"auth/YVCompanyResourceConfig_AddAuthRes", "-"},
    {"auth/YVCompanyResourceConfig_DelAuthRes", "-"},
    {"auth/YVAuthApproverAdd_SaveApprover", "-"},
    {"auth/YVAuthApproverList_DelApprover", "-"},
    {"auth/YVAuthUserRoleUpdateList_AddUserRole", "auth_user_role"},
    {"auth/YVAuthUserRoleUpdateList_DelUserRole", "auth_user_role"},
    {"auth/YVAuthDeptUpdateList_AddAuthDept", "auth_user_dept"},
    {"auth/YVAuthDeptUpdateList_DelAuthDept", "auth_user_dept"},
    {"auth/YVAuthRoleList_DelRoleInfo", "-"},
    {"auth/YVAuthRoleAuthUpdateList_AddRoleAuth", "-"},
    {"auth/YVAuthRoleAuthUpdateList_DelRoleAuth", "-"},
    {"auth/YVAuthRoleMenuEdit_AddAuthResource", "-"},
    {"auth/YVAuthRoleMenuEdit_DelAuthResource", "-"},
    {"auth/YVAuthResourceEdit_AddAuthResource", "-"},
    {"auth/YVAuthResourceEdit_DelAuthResource", "-"},
    {"auth/YVAuthReportConfigAdd_AddAuthReport", "-"},
    {"auth/YVAuthReportConfigAdd_DelAuthReport", "-"},
    {"auth/YVAuthInfoList_DelAuthInfo", "-"},
    {"auth/YVAuthResourceUpdateList_AddAuthRes", "-"},
    {"auth/YVAuthResourceUpdateList_DelAuthRes", "-"},
    {"auth/YVTIVlogin_Login", "-"},
    {"auth/YVTIVlogout_Logout", "-"},
    {"auth/YVTIVChangePwd_ChangePassword", "-"},
    {"equ/YVEquInfoList_DelInfoList", "-"},
    {"equ/YVEquCounterList_DeleteCounter", "-"},
    {"equ/YVEquCounterAdd_AddCounter", "-"},
    {"equ/YVEquCounterTimeSumList_DeleteTimeSum", "-"},
    {"equ/YVEquCounterTimeSumAdd_AddData", "-"},
    {"equ/YVEquBlueprintAdd_InsertBlueprint", "-"},
    {"equ/YVEquBlueprintAdd_SelectBlueprint", "-"},
    {"mtr/YVMtrApplyList_DelApplyList", "mtr_apply_sheet"},
    {"mtr/YVMtrSendSheetList_DelSds", "mtr_send_sheet"},
    {"prt/YVPrtApplyList_DelApplyList", "prt_apply_sheet"},
    {"prt/YVPrtSdsList_DelSds", "prt_send_sheet"},
    {"rep/YVRepAnnualPlanList_DelAnnualPlan", "rep_annual_plan"},
    {"rep/YVRepAnnualPlanArrangeList_DeleteArrange", "rep_repair_arrange"},
    {"rep/YVRepInfoList_DelRepInfo", "rep_repair"},
    {"sync/YVSyncImmediateWin_shipExportAndCommit", "-"},
    {"sync/YVSyncImmediateWin_shipExportAndSaveZip", "-"},
    {"sync/YVSyncImmediateWin_shipCommit", "-"},
    {"sync/YVSyncImmediateWin_shipUpdateShoreData", "-"},
    {"sync/YVSyncImmediateWin_shipImportShoreZip", "-"},
    {"sync/YVSyncImmediateWin_shoreImportShipZip", "-"},
    {"sync/YVSyncImmediateWin_shoreUpdateShipData", "-"},
    {"sync/YVSyncImmediateWin_shoreExportAndCommit", "-"},
    {"sync/YVSyncImmediateWin_shoreExportAndSaveZip", "-"},
    {"sync/YVSyncExtractWin_Extract", "-"},
    {"sync/YVSyncImportWin_Import", "-"},
    {"sync/YVSyncShipIsolateWin_ShipIsolate", "-"},
    {"sys/YVSysInitCompany_InitCompany", "-"},
    {"whs/YVWhsStockSheetIn_DeleteSheet", "whs_sheet_in"},
    {"whs/YVWhsStockSheetOut_DeleteSheet", "whs_sheet_out"},
    {"whs/YVWhsIORecordList_DelEntity", "whs_stock_inout"},
    {"whs/YVWhsIOEntityAdd_AddData", "whs_stock_inout"},
    {"whs/YVWhsIOEntityEdit_SaveEntity", "whs_stock_inout"},
    {"wos/YVWosCurInfoAdd_SaveCurInfo", "wos_work_order"},
    {"wos/YVWosInitWidget_SaveInitWos", "wos_work_order"},
    {"wos/YVWosScheduledPrtList_DeleteShdPrt", "wos_wo_part_order"},
    {"wos/YVWosScheduledPrtAdd_AddShdPart", "wos_wo_part_order"},
    {"wos/YVWosScheduledPrtAdd_EditShdPart", "wos_wo_part_order"},
    {"wos/YVWosPrtConsumption_DeletePrtCmp", "wos_wo_part_use"},
    {"wos/YVWosPrtConsumptionAdd_AddComPrt", "wos_wo_part_use"},
    {"wos/YVWosPrtConsumptionAdd_EditComPrt", "wos_wo_part_use"},
};

// The routes writing a list: every kind but the reads and the transitions (which move the list's own
// records by their own workflow).
bool writes(const QVariantMap &route)
{
    const QString kind = route.value("kind").toString();
    return !route.value("reads").toBool() && kind != QLatin1String("list") && kind != QLatin1String("get") &&
           kind != QLatin1String("transition");
}

} // namespace

class TestStandinLines : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void linesLockedWithTheirRecord();

private:
    // The request the operation must refuse, on a record in a locked status, changing nothing; empty
    // when it does.
    QString heldProblem(const QString &list, const QString &route, const Held &held);

    YVTestStandin m_standin;
};

void TestStandinLines::initTestCase()
{
    QString error;
    QVERIFY2(m_standin.start(&error), qPrintable(error));
    QVERIFY(m_standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
}

QString TestStandinLines::heldProblem(const QString &list, const QString &route, const Held &held)
{
    YVStandinServer *server = m_standin.server();
    if (held.table &&
        server
            ->record(QString::fromLatin1(held.table),
                     held.row.value(server->tableKey(QString::fromLatin1(held.table))).toString())
            .isEmpty() &&
        !server->insertRecord(QString::fromLatin1(held.table), held.row))
        return QStringLiteral("%1: the line %2 needs could not be made").arg(list, route);
    YVTestStandin::Params params;
    for (const QString &pair : QString::fromUtf8(held.params).split(u';', Qt::SkipEmptyParts))
        params.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    const qint64 before = server->changeCount();
    const YVTestAnswer answer =
        m_standin.post(route.section(u'/', 0, 0), route.section(u'/', 1), QString(), params);
    // Refused for the record's status, not for anything else the request lacks.
    if (answer.ok() || !answer.errorCode.endsWith(QLatin1String(held.refusedAs)) ||
        server->changeCount() != before)
        return QStringLiteral("%1: %2 changed a line of a record in a locked status (%3)")
            .arg(list, route,
                 answer.ok() ? QStringLiteral("answered success") : answer.errorCode + u' ' + answer.message);
    return QString();
}

void TestStandinLines::linesLockedWithTheirRecord()
{
    YVStandinServer *server = m_standin.server();
    // The workflows by their table, and their history tables (written by their moves alone).
    QMap<QString, QStringList> workflowsOf;
    QSet<QString> histories;
    const QMap<QString, QVariantMap> workflows = server->workflows();
    for (auto it = workflows.cbegin(); it != workflows.cend(); ++it) {
        workflowsOf[it->value("table").toString()] << it.key();
        histories.insert(it->value("history").toString());
    }
    // Each list of a workflow's record (its table and the column naming the record) and the routes
    // writing it.
    QMap<QString, QString> columnOf;
    for (const QString &table : server->tables()) {
        if (histories.contains(table))
            continue;
        const QVariantMap declared = server->tableDeclaration(table);
        const QVariantMap onDelete = declared.value("onDelete").toMap();
        const QVariantMap references = declared.value("references").toMap();
        const QVariantMap referencesBy = declared.value("referencesBy").toMap();
        for (auto it = onDelete.cbegin(); it != onDelete.cend(); ++it) {
            if (it.value() != QLatin1String("cascade"))
                continue;
            QStringList parents{references.value(it.key()).toString().section(u'.', 0, 0)};
            for (const QVariant &to : referencesBy.value(it.key()).toMap().value("to").toMap())
                parents << to.toString().section(u'.', 0, 0);
            for (const QString &parent : std::as_const(parents)) {
                if (workflowsOf.contains(parent) && parent != table)
                    columnOf.insert(parent + u'/' + table, it.key());
            }
        }
    }
    // What each writing route writes: its table, the table its lock reads the record from, or, for
    // an operation that declares neither, what kWrittenBy says.
    QStringList problems;
    QMap<QString, QList<QVariantMap>> writers;
    QSet<QString> operationsSeen;
    for (const QVariantMap &route : server->routes()) {
        if (!writes(route))
            continue;
        const QString name = route.value("group").toString() + u'/' + route.value("service").toString();
        QSet<QString> tables;
        if (!route.value("table").toString().isEmpty())
            tables.insert(route.value("table").toString());
        for (const QVariant &lock : route.value("locks").toList()) {
            if (!lock.toMap().value("ofTable").toString().isEmpty())
                tables.insert(lock.toMap().value("ofTable").toString());
        }
        if (tables.isEmpty()) {
            operationsSeen.insert(name);
            if (!kWrittenBy.contains(name)) {
                problems << QStringLiteral("%1 declares no table it writes, and this test does not say which")
                                .arg(name);
                continue;
            }
            tables.insert(kWrittenBy.value(name));
        }
        for (auto it = columnOf.cbegin(); it != columnOf.cend(); ++it) {
            if (tables.contains(it.key().section(u'/', 1)))
                writers[it.key()] << route;
        }
    }
    for (auto it = kWrittenBy.cbegin(); it != kWrittenBy.cend(); ++it) {
        if (!operationsSeen.contains(it.key()))
            problems << QStringLiteral("%1: said to write %2, but it is no writing route without a table")
                            .arg(it.key(), it.value());
    }

    for (auto it = writers.cbegin(); it != writers.cend(); ++it) {
        if (!kJudged.contains(it.key())) {
            problems << QStringLiteral(
                            "%1: a list of a record with a status, written by %2, that nobody judged")
                            .arg(it.key(), QString::number(it->size()));
            continue;
        }
        const Judged &judged = kJudged.value(it.key());
        const QStringList parentWorkflows = workflowsOf.value(it.key().section(u'/', 0, 0));
        for (const QVariantMap &route : *it) {
            const QString name = route.value("group").toString() + u'/' + route.value("service").toString();
            if (judged.lockedIn.isEmpty())
                continue;
            if (judged.heldElsewhere.contains(name)) {
                problems << heldProblem(it.key(), name, judged.heldElsewhere.value(name));
                problems.removeAll(QString());
                continue;
            }
            bool locked = false;
            QStringList allowed;
            for (const QVariant &v : route.value("locks").toList()) {
                const QVariantMap lock = v.toMap();
                if (!parentWorkflows.contains(lock.value("workflow").toString()) ||
                    lock.value("of").toString() != columnOf.value(it.key()))
                    continue;
                locked = true;
                allowed << lock.value("statuses").toStringList();
            }
            if (!locked) {
                problems << QStringLiteral("%1: %2 holds no lock of the record (%3)")
                                .arg(it.key(), name, QString::fromUtf8(judged.why));
                continue;
            }
            for (const QString &status : judged.lockedIn) {
                if (allowed.contains(status))
                    problems << QStringLiteral("%1: %2 changes the list of a record in status %3 (%4)")
                                    .arg(it.key(), name, status, QString::fromUtf8(judged.why));
            }
        }
    }
    for (auto it = kJudged.cbegin(); it != kJudged.cend(); ++it) {
        if (!writers.contains(it.key()))
            problems << QStringLiteral(
                            "%1: judged, but no longer a list of a record with a status written by a route")
                            .arg(it.key());
    }
    for (const QString &problem : std::as_const(problems))
        qWarning().noquote() << problem;
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 problems, each above").arg(problems.size())));
}

QTEST_GUILESS_MAIN(TestStandinLines)
#include "tst_standin_lines.moc"
