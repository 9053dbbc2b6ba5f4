// Every delete the stand-in answers, a declared delete route or an operation written in C++. What a
// delete takes along and what keeps a row from going is this test's own table (kBelongTo,
// kKeepAsHistory; every other reference refuses), which each rule of the module files must match.
// On the demo store: afterwards no row names a removed one in a reference its table declares (but
// one kept as history), and the answer is success, or the in-use refusal with nothing removed. On a
// row made for it with a row of every table that belongs to it (and so on down) and of every table
// keeping it as history: all of the first go, nothing else, the history stays, and nothing is left
// naming them (an operation's own ways aside: the plans nobody worked on that go with equipment and
// jobs, the closed record a user leaves, the plans a generation keeps). On a row made for it that a
// row of every table keeping it names: the in-use refusal, in English and in Chinese, naming those
// tables, with nothing removed. Rows the demo holds, or the stand-in needs, are refused too.
#include "StandinMessages.h"
#include "YVStandinServer.h"
#include "YVTestShare.h"
#include "YVTestStandinSuite.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <array>

namespace {

using Params = YVTestStandinSuite::Params;
using Snapshot = YVTestStandin::Snapshot;

const QString kInUse = QStringLiteral("tiv-standin-record-inUse");
// The in-use refusal, and the one of a delete that takes the plans naming the row along.
const QString kInUseSentence = QStringLiteral("The record is still used by %1: it cannot be deleted.");
const QString kInUseWithPlans = QStringLiteral(
    "The record is still used by %1: it cannot be deleted. Planned work orders nobody has worked on, and "
    "cancelled ones no parts were consumed on, go with it; cancel the planned ones somebody has worked on, "
    "delete the parts consumed on cancelled ones in Wos. Trace, and delete the other records naming it "
    "first, "
    "or they keep it as their history.");

// What rows of a table naming a row hold besides the reference (table -> column -> value).
using Holding = QMap<QString, QVariantMap>;

// The operations that remove rows, by their route, each aimed at a demo record of the demo company
// that its lock lets go (equipment that work orders name, a user with roles, departments and
// log-ins, a generation that clears the history, and so on), with what they remove: the table, the
// parameters naming the row where they are not named like its columns, the columns besides the key
// that tell the row apart (a row made for the test takes values of its own there), the rows that
// go with it though no reference declares so (column -> their table), and the demo row when the
// parameters name none.
struct Operation
{
    Params params;
    QString table;
    QMap<QString, QString> named = {};
    QStringList own = {};
    QMap<QString, QString> companions = {};
    QString demoKey = {};
    // It removes what nothing needs any more, and leaves a row in use as it is.
    bool leavesUsed = false;
    // It refuses a row in use with a message of its own, under this code.
    QString refusedAs = {};
    // What a parameter naming the row holds before the row's value (parameter -> text).
    Params prefixes = {};
    // Its in-use refusal.
    QString inUse = kInUseSentence;
    // Rows naming the row (not belonging to it) that go with it, holding these values, and rows
    // that keep it from going, holding those.
    Holding namingGoes = {};
    Holding namingKeeps = {};
    // The tables whose rows belonging to the row keep it as it is (what was recorded on a plan).
    QStringList keptBy = {};
    // It leaves a closed record of the row under its key, holding these values.
    QVariantMap closedAs = {};
    // What rows belonging to the row hold where a demo row's values would keep it from going.
    Holding belongingHolds = {};
};

// Equipment and jobs go with the plans generated from them that nobody has worked on; a plan
// somebody worked on keeps them, and the refusal says so.
Operation withPlans(const Params &params, const QString &table)
{
    Operation operation{params, table};
    operation.inUse = kInUseWithPlans;
    operation.namingGoes = {{QStringLiteral("wos_work_order"),
                             {{"woSrcCd", "1"}, {"woStatusCd", "100001"}, {"woTouched", ""}}}};
    operation.namingKeeps = {{QStringLiteral("wos_work_order"), {{"woTouched", "1"}}}};
    return operation;
}

const QMap<QString, Operation> kOperations = {
    {"YVEquInfoList_DelInfoList", withPlans({{"compNo", "100001"}}, "equ_component")},
    {"YVEquJobList_DelJob", withPlans({{"jobNo", "100001"}}, "equ_job")},
    {"YVPsnContractInfoList_DelContract", {{{"contractNo", "CT101"}, {"empNo", "E101"}}, "psn_contract"}},
    {"YVEquCounterList_DeleteCounter",
     {{{"equNo", "100002"}, {"ctgNo", "100001"}}, "equ_comp_ctg", {{"equNo", "compNo"}}, {"ctgNo"}}},
    {"YVEquCounterTimeSumList_DeleteTimeSum", {{{"wclNo", "100002"}}, "equ_work_counter_log"}},
    {"YVCrtTypeTree_DelCrtType",
     {{{"stdNo", "100112"}}, "crt_certificate_type", {}, {}, {}, {}, false, "tiv-standin-request-refused"}},
    {"YVCrtInfoList_DelCrt",
     [] {
         // Its checks carried out: open ones keep it.
         Operation certificate{{{"crtNo", "CRT007"}}, "crt_certificate"};
         certificate.belongingHolds = {
             {QStringLiteral("crt_check_info"), {{"crtChkStatusNo", "100002"}, {"dictId", "020001"}}}};
         return certificate;
     }()},
    {"YVFinBillInfoList_DelBillInfo", {{{"accountNo", "ACC002"}}, "fin_account_info"}},
    {"YVFinBudgetList_DelFinBudget", {{{"budgetNo", "BUD005"}}, "fin_budget_info"}},
    {"YVFinExpenseList_DelFinExpense", {{{"disburseNo", "DIS002"}}, "fin_disburse"}},
    {"YVFinShipBudgetUpdateList_DelShipBudget",
     {{{"orgNo", "S001"}, {"stdNo", "7111"}}, "fin_org_budget_item", {}, {"stdNo"}}},
    {"YVWosScheduledPrtList_DeleteShdPrt", {{{"wpoNo", "WPO002"}}, "wos_wo_part_order"}},
    {"YVWosPrtConsumption_DeletePrtCmp", {{{"wpuNo", "WPU002"}}, "wos_wo_part_use"}},
    {"YVWosInitWidget_SaveInitWos",
     [] {
         // It replaces the plans nobody has worked on: one with consumption stays.
         Operation generation{{{"shipNo", "S001"},
                               {"startDate", "2027-01-01"},
                               {"endDate", "2027-01-31"},
                               {"isResetAll", "1"},
                               {"isClearHistory", "1"},
                               {"typeRule1", "1"},
                               {"typeRule2", "1"}},
                              "wos_work_order",
                              {},
                              {},
                              {},
                              "WO101",
                              true};
         generation.keptBy = {QStringLiteral("wos_wo_part_use")};
         return generation;
     }()},
    {"YVPrtApplyList_DelApplyList", {{{"apsNo", "100006"}}, "prt_apply_sheet"}},
    {"YVPrtApplyDetailList_DelDetail", {{{"asdNo", "100002"}}, "prt_apply_detail"}},
    {"YVPrtSdsList_DelSds", {{{"sdsNo", "100003"}}, "prt_send_sheet"}},
    {"YVPrtSdsDetailList_DeleteSendSheetDetail", {{{"ssdNo", "100002"}}, "prt_send_detail"}},
    {"YVMtrApplyList_DelApplyList", {{{"apsNo", "100006"}}, "mtr_apply_sheet"}},
    {"YVMtrApplyDetailList_DeleteMtrApplyDetail", {{{"asdNo", "100002"}}, "mtr_apply_detail"}},
    {"YVMtrSendSheetList_DelSds", {{{"sdsNo", "100003"}}, "mtr_send_sheet"}},
    {"YVMtrSendSheetDetailList_DelssdDetailList", {{{"ssdNo", "100002"}}, "mtr_send_detail"}},
    {"YVRepAnnualPlanList_DelAnnualPlan", {{{"annualPlanNo", "RAP003"}}, "rep_annual_plan"}},
    {"YVRepAnnualPlanArrangeList_DeleteArrange", {{{"arrangeNo", "RA0004"}}, "rep_repair_arrange"}},
    {"YVRepInfoList_DelRepInfo", {{{"repairNo", "RR0004"}}, "rep_repair"}},
    {"YVVygPlanInfoList_DelPlanInfo",
     [] {
         // The crew planned for it, not signed on yet.
         Operation voyage{{{"voyageNo", "VY007"}}, "vyg_voyage"};
         voyage.belongingHolds = {
             {QStringLiteral("psn_employee_on_ship"),
              {{"realUpDate", ""}, {"realUpPort", ""}, {"realDownDate", ""}, {"realDownPort", ""}}}};
         return voyage;
     }()},
    {"YVWhsAdd_DelWhs",
     [] {
         // Its alarm rules go with it; what holds it is named, with how stock leaves it.
         Operation warehouse{{{"whsNo", "WH001"}}, "whs_warehouse"};
         warehouse.inUse = QStringLiteral(
             "The record is still used by %1: it cannot be deleted. Stock leaves a warehouse only by the sheets "
             "and checks that move it, and its stock checks stay as its record.");
         return warehouse;
     }()},
    {"YVWhsStockSheetIn_DeleteSheet", {{{"ssiNo", "SI002"}}, "whs_sheet_in"}},
    {"YVWhsStockSheetOut_DeleteSheet", {{{"ssoNo", "SO002"}}, "whs_sheet_out"}},
    {"YVWhsIORecordList_DelEntity", {{{"wsioNo", "IO007"}}, "whs_stock_inout"}},
    {"YVWhsIntvenDiffList_DelRecord", {{{"scdNo", "SCD005"}}, "whs_stock_check_diff"}},
    {"YVPsnApplyList_DelApplyList", {{{"psnApplyNo", "PSA007"}}, "psn_apply_info"}},
    {"YVPsnDeptList_DeleteDept", {{{"stdNo", "521"}}, "org_info", {}, {}, {{"orgEntityNo", "org_dept"}}}},
    {"YVAuthUserList_DelUserList",
     [] {
         // History keeps his name: a closed record, locked, without a login name.
         Operation user{{{"loginName", "C001-jchen"}}, "auth_user", {}, {"loginName"}, {}, "U003", false, {},
                        {{"loginName", "C001-"}}};
         user.closedAs = {{"closed", "1"}, {"enabled", "0"}, {"loginName", ""}};
         return user;
     }()},
    {"YVAuthRoleList_DelRoleInfo", {{{"roleNo", "R_AUDIT"}}, "auth_role"}},
    {"YVAuthRoleAuthUpdateList_DelRoleAuth", {{{"roleAuthNo", "RA001"}}, "auth_role_auth"}},
    {"YVAuthUserRoleUpdateList_DelUserRole",
     {{{"empRoleNo", "UR003"}}, "auth_user_role", {{"empRoleNo", "userRoleNo"}}}},
    {"YVAuthDeptUpdateList_DelAuthDept", {{{"userDeptNo", "UD001"}}, "auth_user_dept"}},
    {"YVAuthInfoList_DelAuthInfo", {{{"authNo", "AU001"}}, "auth_authority"}},
    {"YVCompanyResourceConfig_DelAuthRes", {{{"companyUiNo", "CU001"}}, "auth_company_ui_resource"}},
    {"YVAuthApproverList_DelApprover",
     {{{"approverKey", "prt_approver:100"}}, "prt_approver", {{"approverKey", "deptNo"}}, {}, {}, "100", false, {},
      {{"approverKey", "prt_approver:"}}}},
    {"YVAuthResourceUpdateList_DelAuthRes", {{{"authResNo", "AR003"}}, "auth_authority_resource"}},
    {"YVAuthRoleMenuEdit_DelAuthResource",
     {{{"roleUiNo", "G900"}}, "auth_role_grant", {{"roleUiNo", "grantNo"}}}},
    {"YVAuthResourceEdit_DelAuthResource",
     {{{"roleUiNo", "G901"}}, "auth_role_grant", {{"roleUiNo", "grantNo"}}}},
    {"YVAuthReportConfigAdd_DelAuthReport",
     {{{"roleUiNo", "G902"}}, "auth_role_grant", {{"roleUiNo", "grantNo"}}}},
};

// A custom route named like a delete (or the generation, which clears what it replaces) removes
// rows: it has its row above.
bool removes(const QVariantMap &route)
{
    static const QRegularExpression named(QStringLiteral("del"), QRegularExpression::CaseInsensitiveOption);
    return route.value("kind").toString() == QLatin1String("custom") && !route.value("reads").toBool() &&
           (named.match(route.value("service").toString()).hasMatch() ||
            route.value("operation").toString() == QLatin1String("wos.generate"));
}

// The declared deletes whose lock lets only some records go: a demo record it lets go.
const QMap<QString, QString> kLockedRows = {
    {"YVVygPrePareList_DelPrepareInfo", "VP001"},
    {"YVVygPlanItemList_DelPlanItemInfo", "IP001"},
    {"YVVygTraceItemList_DelItemList", "IE002"},
    {"YVVygAssignmentWin_DelPersonOnShip", "EOS003"},
};

// What a delete does to the rows naming the row it removes, written here rather than read from the
// module files, so that a rule changed there shows as a fault. Each row is named by the referred
// table and "<table>.<column>" of the rows naming it; a reference whose table another column
// chooses is listed under each table it may name. Every declared reference listed in neither table
// keeps the row it names: its delete is refused while such a row names it.
//
// The rows that belong to the row they name and go with it (and so on down).
const QMap<QString, QStringList> kBelongTo = {
    // A right's links to roles and to the resources it opens; a role's links to users, rights and
    // grants.
    {"auth_authority", {"auth_authority_resource.authNo", "auth_role_auth.authNo"}},
    {"auth_role", {"auth_role_auth.roleNo", "auth_role_grant.roleNo", "auth_user_role.roleNo"}},
    // A company's grant of a node of the resource trees goes with the node.
    {"auth_ui_resource", {"auth_company_ui_resource.stdNo"}},
    // A user's roles, data-access departments and his places among the approvers.
    {"auth_user",
     {"auth_user_dept.userNo", "auth_user_role.userNo", "fin_bill_approver.userNo",
      "fin_budget_approver.userNo", "mtr_approver.userNo", "prt_approver.userNo", "psn_apply_approver.userNo",
      "rep_plan_approver.userNo"}},
    // A certificate's checks (its delete refuses open ones), and a certificate type's places in the
    // type tree, as a parent and as a child.
    {"crt_certificate", {"crt_check_info.crtNo"}},
    {"crt_certificate_type", {"crt_type_child.crtStdNo", "crt_type_child.stdParent"}},
    // Equipment's jobs, fitted parts, counter bindings and drawing links.
    {"equ_component",
     {"equ_comp_bp.compNo", "equ_comp_ctg.compNo", "equ_comp_part.compNo", "equ_job.compNo"}},
    // A job's planned parts; a work order's planned and used parts.
    {"equ_job", {"wos_wo_part_order.jobNo"}},
    {"wos_work_order", {"wos_wo_part_order.woNo", "wos_wo_part_use.woNo"}},
    // Sheets go with their lines and their history.
    {"fin_account_info", {"fin_bill_hist.accountNo"}},
    {"fin_budget_info", {"fin_budget_detail.budgetNo", "fin_budget_hist.budgetNo"}},
    {"mtr_apply_sheet", {"mtr_apply_detail.apsNo", "mtr_apply_hist.apsNo"}},
    {"mtr_send_sheet", {"mtr_send_detail.sdsNo"}},
    {"prt_apply_sheet", {"prt_apply_detail.apsNo", "prt_apply_hist.apsNo"}},
    {"prt_send_sheet", {"prt_send_detail.sdsNo"}},
    {"psn_apply_info", {"psn_apply_hist.psnApplyNo"}},
    {"rep_annual_plan", {"rep_plan_hist.annualPlanNo"}},
    {"rep_repair", {"rep_needed_part.repairNo", "rep_repair_wo.repairNo", "rep_used_part.repairNo"}},
    {"whs_sheet_in", {"whs_stock_inout.wssIoNo"}},
    {"whs_sheet_out", {"whs_stock_inout.wssIoNo"}},
    {"whs_stock_check", {"whs_stock_check_diff.wscNo"}},
    // A part or material goes with its stock entity.
    {"prt_part_info", {"cmn_entity.entityRealNo"}},
    {"mtr_material_info", {"cmn_entity.entityRealNo"}},
    // A voyage's preparations, anchorages, planned and executed items and its crew assignments.
    {"vyg_voyage",
     {"psn_employee_on_ship.voyageNo", "vyg_anchorage.voyageNo", "vyg_item_execute.voyageNo",
      "vyg_item_plan.voyageNo", "vyg_voyage_prepare.voyageNo"}},
    // A ship's code tree, departments and counter groups, which it starts with.
    {"org_ship", {"equ_counter_group.shipNo", "equ_industry_std.shipNo", "org_ship_dept.shipNo"}},
    // A warehouse's alarm rules (its stock and its checks keep it).
    {"whs_warehouse", {"whs_alarm.whsNo"}},
};

// The rows that keep the number of the row they name as history: who logged in, applied, operated,
// approved or was in charge (a deleted user stays as a closed record that shows his name).
const QMap<QString, QStringList> kKeepAsHistory = {
    {"auth_user",
     {"auth_login_log.userNo", "cmn_attachment.userNo", "crt_request.crtReqOperatorNo",
      "equ_work_counter_log.oprN0", "fin_account_info.applyUserNo", "fin_account_info.empNo",
      "fin_bill_hist.execPersonNo", "fin_budget_hist.execPersonNo", "fin_budget_info.applyUserNo",
      "fin_budget_info.empNo", "fin_disburse.empNo", "fin_settle_account.empNo",
      "mtr_apply_hist.execPersonNo", "mtr_apply_sheet.applierNo", "mtr_apply_sheet.oprPerson",
      "mtr_send_sheet.oprPerson", "prt_apply_hist.execPersonNo", "prt_apply_sheet.applierNo",
      "prt_apply_sheet.oprPerson", "prt_send_sheet.oprPerson", "psn_apply_hist.execPersonNo",
      "psn_apply_info.applyUserNo", "rep_annual_plan.applyUserNo", "rep_annual_plan.createPersonNo",
      "rep_annual_plan.oprNo", "rep_plan_hist.execPersonNo", "rep_project.chargePersonNo",
      "rep_project.oprNo", "rep_repair.chargePersonNo", "rep_repair.finishOprNo", "rep_repair.oprNo",
      "rep_repair.supervisorNo", "rep_repair_arrange.arrangePersonNo", "rep_repair_arrange.oprNo",
      "rep_work.chargePersonNo", "rep_work.oprNo", "sync_log.userNo", "sync_package.userNo",
      "whs_sheet_in.operatorNo", "whs_sheet_out.operatorNo", "whs_stock_check.operatorNo",
      "wos_wo_init_history.oprNo", "wos_wo_part_order.oprNo", "wos_wo_part_use.oprNo"}},
};

// Columns whose rows stay when the row they name goes, but that are handed on first: the holder
// of an open work item, whose items a deleted user hands on to another in the same transaction.
const QMap<QString, QStringList> kHandedOn = {
    {"auth_user",
     {"fin_account_info.workHolder", "fin_budget_info.workHolder", "mtr_apply_sheet.workHolder",
      "prt_apply_sheet.workHolder", "psn_apply_info.workHolder", "rep_annual_plan.workHolder"}},
};

// What the delete of a row does to a row naming it in this column, by the tables above.
enum class Rule { Refuses, Goes, Kept };
Rule ruleOf(const QString &table, const QString &column, const QString &referred)
{
    const QString naming = table + QLatin1Char('.') + column;
    if (kBelongTo.value(referred).contains(naming))
        return Rule::Goes;
    return kKeepAsHistory.value(referred).contains(naming) || kHandedOn.value(referred).contains(naming)
               ? Rule::Kept
               : Rule::Refuses;
}

// No request removes a row of these tables with a row of this kind naming it: the generation keeps
// a plan somebody recorded parts on, and a node of the resource trees goes only at a start that no
// longer finds it declared. A ship goes only with its unit of the organisation tree, whose delete
// this test makes a department for (tst_psndept deletes a ship added, with its code tree and
// departments). No request deletes a stock check: a check is its warehouse's record.
const QStringList kTakenByNoRequest = {"wos_wo_part_use.woNo", "auth_company_ui_resource.stdNo",
                                       "equ_counter_group.shipNo", "equ_industry_std.shipNo",
                                       "org_ship_dept.shipNo", "whs_stock_check_diff.wscNo"};

// A language the refusals are asked in: the parameter asking for it, and what parts the tables'
// titles.
struct Language
{
    QString param;
    QString separator;

    // The in-use refusal (in English) as the message table writes it in this language: the text
    // around the tables' titles.
    QPair<QString, QString> around(const QString &sentence) const
    {
        QString written = param.isEmpty() ? sentence : QString();
        for (const auto &[english, chinese] : StandinMessages::messages()) {
            if (written.isEmpty() && english == sentence)
                written = chinese;
        }
        const qsizetype place = written.indexOf(QLatin1String("%1"));
        if (place < 0)
            return {};
        return {written.left(place), written.mid(place + 2)};
    }
    // The titles a refusal in this language names, none when it is not that refusal.
    QStringList titles(const QString &message, const QString &sentence) const
    {
        const auto [before, after] = around(sentence);
        if (before.isEmpty() || !message.startsWith(before) || !message.endsWith(after))
            return {};
        return message.mid(before.size()).chopped(after.size()).split(separator);
    }
};
const QList<Language> kLanguages = {{QString(), QStringLiteral(", ")}, {QStringLiteral("chn"), QStringLiteral("、")}};

// A reference of a table: the column, the table it names, the column there, and whether its rows
// belong to the row they name (and go with it) or keep it from going. Of a reference whose table
// another column chooses, only the rows holding `byValue` in `by` name that table.
struct Reference
{
    QString table;
    QString column;
    QString referred;
    QString referredColumn;
    bool cascade = false;
    QString by;
    QString byValue;

    // Whether the row names the value in this reference.
    bool names(const QVariantMap &row, const QString &value) const
    {
        return row.value(column).toString() == value && (by.isEmpty() || row.value(by).toString() == byValue);
    }
};

// A delete as the tests send it: the route, a demo row it takes (of the table it removes from),
// its parameters for that row, and which of them name the row (parameter -> column).
struct Delete
{
    QString group, service, table;
    QVariantMap demo;
    Params params;
    QMap<QString, QString> naming;
    Operation operation; // an operation's: what else it needs of a row made for it
};

// A row the test added: its table and its key.
using Made = QPair<QString, QString>;

// Which rows naming a row the test makes: what those of a table hold besides the reference, whether
// only those of the tables named there, and the tables it makes none of.
struct Making
{
    Holding holding = {};
    bool heldOnly = false;
    QStringList none = {};

    bool makes(const QString &table) const
    {
        return !none.contains(table) && (!heldOnly || holding.contains(table));
    }
};

} // namespace

Q_DECLARE_METATYPE(Delete)

class TestStandinDeletes : public QObject, public YVTestStandinSuite
{
    Q_OBJECT

public:
    // The rows of the functions on made rows hold up on their own: each makes what it deletes.
    TestStandinDeletes()
        : YVTestStandinSuite({QStringLiteral("madeRowsGoWithWhatBelongsToThem"),
                              QStringLiteral("madeRowsInUseAreRefused"),
                              QStringLiteral("everyRuleOfTheModulesIsTheTables")})
    {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyRemovingOperationHasItsRow();
    void deletesLeaveNoRowNamingARemovedOne_data();
    void deletesLeaveNoRowNamingARemovedOne();
    void madeRowsGoWithWhatBelongsToThem_data() { everyDelete(); }
    void madeRowsGoWithWhatBelongsToThem();
    void everyRuleOfTheModulesIsTheTables_data();
    void everyRuleOfTheModulesIsTheTables();
    void aDroppedCascadeFailsTheCheck_data();
    void aDroppedCascadeFailsTheCheck();
    void madeRowsInUseAreRefused_data() { everyDelete(true); }
    void madeRowsInUseAreRefused();
    void heldAndNeededRowsAreRefused_data();
    void heldAndNeededRowsAreRefused();
    void deletedUserLeavesHisLoginsAsHistory();

private:
    // The references of every table, with what a delete does to the rows naming a row.
    void readReferences();
    // The demo company's row of the table that most rows name (the first when none is named), of
    // those the system does not need.
    QVariantMap mostNamedRow(const QString &table) const;
    // Every delete route and operation with a demo row to aim at.
    QList<Delete> deletes() const;
    // Their rows, of this run's share (only those of a table whose rows others keep from going,
    // when inUse).
    void everyDelete(bool inUse = false);
    // The rows naming one that went, still there.
    QStringList dangling(const Snapshot &before, const Snapshot &after) const;
    // Whether a table of that title (under titleKey: "title", "titleChn") holds a row keeping the
    // row of the table from going: naming it, or a row that would go with it (and so on down).
    bool uses(const QString &title, const QString &titleKey, const QString &table, const QVariantMap &row,
              const Snapshot &store, int depth = 0) const;

    // A copy of a demo row of the table (of the demo company, where it has one; none: a row of
    // the changes alone) stored under a key of its own with the changes on top; the row, empty
    // when the store refused it.
    QVariantMap addCopy(const QString &table, const QVariantMap &demo, QVariantMap changes);
    // The row the delete is aimed at, made for the test (with the rows that go with it though no
    // reference declares so); its parameters for it.
    QVariantMap makeRow(const Delete &d, Params *params, QList<Made> *made);
    // Rows naming the row through every reference of the given kind (cascade: and so on down
    // through their own), each a copy of a demo row of its table, as making says.
    bool addNaming(const QString &table, const QVariantMap &row, bool cascade, QList<Made> *made,
                   const Making &making = {}, int depth = 0);
    // A copy of a demo row of the reference's table naming the row through it, with the changes
    // on top; empty when the store refused it.
    QVariantMap addOneNaming(const Reference &r, const QVariantMap &row, QVariantMap changes = {});
    // Deletes a row made for the test with the rows that belong to it, as the delete's row: what
    // went wrong (nothing: empty).
    QString goesWhole(const Delete &del);
    // Deletes a row made for the test with one row naming it through the reference: what went
    // wrong (nothing: empty).
    QString takesAlong(const Reference &r);
    QString fresh() { return QStringLiteral("DT%1").arg(++m_fresh, 4, 10, QLatin1Char('0')); }

    YVTestStandin m_demo;
    QList<Reference> m_references;
    QList<Reference> m_history; // the references keeping a removed row's number as history
    QMap<QString, QString> m_moduleRules; // what the module files say a delete does, read by the rows' data
    QString m_admin; // the number of the user the test acts as
    Snapshot m_added; // the rows addCopy added
    int m_fresh = 0;
};

namespace {
// A stand-in started on the module files the test may be pointed at (YV_TEST_DELETES_MODULES),
// while what belongs to what is read from the stand-in's own: a copy with a cascade dropped must
// fail the tests.
void pointAtModules(YVTestStandin &standin)
{
    const QString modules = qEnvironmentVariable("YV_TEST_DELETES_MODULES");
    if (!modules.isEmpty())
        standin.settings().modulesDir = modules;
}
} // namespace

void TestStandinDeletes::initTestCase()
{
    QVERIFY(makeInstallRoot());
    pointAtModules(m_demo);
    QString error;
    QVERIFY2(m_demo.start(&error), qPrintable(error));
    readReferences();
    QVERIFY(!m_references.isEmpty());
    for (const QVariantMap &user : m_demo->records(QStringLiteral("auth_user"))) {
        if (user.value("companyNo") == QLatin1String("C001") && user.value("loginName") == QLatin1String("admin"))
            m_admin = user.value("userNo").toString();
    }
    QVERIFY(!m_admin.isEmpty());
}

void TestStandinDeletes::init()
{
    if (keepStandin())
        return;
    QVERIFY(startStandin(pointAtModules));
    QVERIFY(login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
}

void TestStandinDeletes::cleanup()
{
    dropStandin();
}

void TestStandinDeletes::readReferences()
{
    // Which columns name which rows is the store's declaration; what a delete does to them is this
    // test's own word (kBelongTo, kKeepAsHistory).
    for (const QString &table : m_demo->tables()) {
        const QVariantMap declaration = m_demo->tableDeclaration(table);
        // Each reference as (column, "<table>[.<column>]", the column choosing the table, its value).
        QList<std::array<QString, 4>> references;
        const QVariantMap plain = declaration.value("references").toMap();
        for (auto it = plain.cbegin(); it != plain.cend(); ++it)
            references.append({it.key(), it.value().toString(), QString(), QString()});
        const QVariantMap chosen = declaration.value("referencesBy").toMap();
        for (auto it = chosen.cbegin(); it != chosen.cend(); ++it) {
            const QVariantMap to = it.value().toMap().value("to").toMap();
            for (auto t = to.cbegin(); t != to.cend(); ++t)
                references.append({it.key(), t.value().toString(), it.value().toMap().value("by").toString(), t.key()});
        }
        for (const auto &[name, target, by, byValue] : std::as_const(references)) {
            const QString referred = target.section(QLatin1Char('.'), 0, 0);
            QString column = target.section(QLatin1Char('.'), 1, 1);
            if (column.isEmpty())
                column = m_demo->tableKey(referred);
            const Rule rule = ruleOf(table, name, referred);
            const Reference reference{table, name, referred, column, rule == Rule::Goes, by, byValue};
            (rule == Rule::Kept ? m_history : m_references).append(reference);
        }
    }
}

QVariantMap TestStandinDeletes::mostNamedRow(const QString &table) const
{
    // How often each value of a referred column is named.
    QMap<QString, QHash<QString, int>> named; // referred column -> value -> count
    for (const Reference &r : m_references) {
        if (r.referred != table)
            continue;
        for (const QVariantMap &naming : m_demo->records(r.table)) {
            if (r.names(naming, naming.value(r.column).toString()))
                ++named[r.referredColumn][naming.value(r.column).toString()];
        }
    }
    const QVariantMap declaration = m_demo->tableDeclaration(table);
    const QString company = declaration.value("companyColumn").toString();
    // A row the system needs stays whatever names it: one is aimed at only where the table holds
    // no other.
    const QStringList needed = declaration.value("needed").toStringList();
    QVariantMap best;
    int bestCount = -1;
    for (const QVariantMap &row : m_demo->records(table)) {
        const QString owner = company.isEmpty() ? QString() : row.value(company).toString();
        if (!owner.isEmpty() && owner != QLatin1String("C001"))
            continue;
        if (needed.contains(row.value(declaration.value("key").toString()).toString())) {
            if (best.isEmpty())
                best = row;
            continue;
        }
        int count = 0;
        for (auto it = named.cbegin(); it != named.cend(); ++it)
            count += it.value().value(row.value(it.key()).toString());
        if (count > bestCount) {
            best = row;
            bestCount = count;
        }
    }
    return best;
}

// A new operation that removes rows is not left out of the functions below.
void TestStandinDeletes::everyRemovingOperationHasItsRow()
{
    QStringList missing;
    QStringList routes;
    for (const QVariantMap &route : m_demo->routes()) {
        routes << route.value("service").toString();
        if (removes(route) && !kOperations.contains(route.value("service").toString()))
            missing << route.value("service").toString();
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    for (auto it = kOperations.cbegin(); it != kOperations.cend(); ++it) {
        QVERIFY2(routes.contains(it.key()), qPrintable(it.key()));
        QVERIFY2(m_demo->tables().contains(it.value().table), qPrintable(it.key()));
    }
}

QList<Delete> TestStandinDeletes::deletes() const
{
    QList<Delete> out;
    for (const QVariantMap &route : m_demo->routes()) {
        Delete d{route.value("group").toString(), route.value("service").toString(), {}, {}, {}, {}, {}};
        if (route.value("kind").toString() == QLatin1String("delete")) {
            d.table = route.value("table").toString();
            const QString key = route.value("key").toString();
            d.demo = kLockedRows.contains(d.service) ? m_demo->record(d.table, kLockedRows.value(d.service))
                                                     : mostNamedRow(d.table);
            if (d.demo.isEmpty())
                continue; // nothing of the demo company to delete
            const QString keyParam = route.value("keyParam").toString();
            d.naming.insert(keyParam.isEmpty() ? key : keyParam, key);
            for (const QString &owner : route.value("belongsTo").toStringList())
                d.naming.insert(owner, owner);
        } else if (removes(route)) {
            d.operation = kOperations.value(d.service);
            d.table = d.operation.table;
            const QStringList columns = m_demo->tableDeclaration(d.table).value("columns").toStringList();
            for (auto it = d.operation.params.cbegin(); it != d.operation.params.cend(); ++it) {
                const QString column = d.operation.named.value(it.key(), it.key());
                if (columns.contains(column))
                    d.naming.insert(it.key(), column);
            }
            if (!d.operation.demoKey.isEmpty())
                d.demo = m_demo->record(d.table, d.operation.demoKey);
            for (const QVariantMap &row : m_demo->records(d.table)) {
                bool aimed = d.demo.isEmpty();
                for (auto it = d.naming.cbegin(); aimed && it != d.naming.cend(); ++it)
                    aimed = row.value(it.value()).toString() == d.operation.params.value(it.key());
                if (aimed)
                    d.demo = row;
            }
        } else {
            continue;
        }
        d.params = d.operation.params;
        if (d.operation.table.isEmpty()) {
            for (auto it = d.naming.cbegin(); it != d.naming.cend(); ++it)
                d.params.insert(it.key(), d.demo.value(it.value()).toString());
        }
        out.append(d);
    }
    return out;
}

void TestStandinDeletes::everyDelete(bool inUse)
{
    QTest::addColumn<Delete>("del");
    QList<Delete> all = deletes();
    if (inUse) {
        all.removeIf([this](const Delete &d) {
            return std::none_of(m_references.cbegin(), m_references.cend(),
                                [&](const Reference &r) { return r.referred == d.table && !r.cascade; });
        });
    }
    for (int i = 0; i < all.size(); ++i) {
        if (YVTestShare::takes(i, int(all.size())))
            QTest::newRow(qPrintable(all.at(i).service)) << all.at(i);
    }
}

void TestStandinDeletes::deletesLeaveNoRowNamingARemovedOne_data()
{
    everyDelete();
}

void TestStandinDeletes::deletesLeaveNoRowNamingARemovedOne()
{
    QFETCH(Delete, del);
    const Snapshot before = m_standin->snapshot({});
    const YVTestAnswer answer = post(del.group, del.service, QString(), del.params);
    const Snapshot after = m_standin->snapshot({});
    if (answer.errorCode == kInUse) {
        QVERIFY(after == before);
        // Each table it names holds a row naming the row asked, or one that would go with it.
        const QStringList titles = kLanguages.constFirst().titles(answer.message, del.operation.inUse);
        QVERIFY2(!titles.isEmpty(), qPrintable(answer.message));
        for (const QString &title : titles)
            QVERIFY2(uses(title, QStringLiteral("title"), del.table, del.demo, before), qPrintable(title));
        return;
    }
    // The row is one the system needs, or the last of a group the code reads.
    if (answer.errorCode == QLatin1String("tiv-standin-record-needed")) {
        QVERIFY(after == before);
        const QVariantMap declaration = m_demo->tableDeclaration(del.table);
        const QString key = del.demo.value(m_demo->tableKey(del.table)).toString();
        bool last = false;
        for (const QVariant &g : declaration.value("groups").toList()) {
            const QVariantMap group = g.toMap();
            const QString column = group.value("column").toString();
            const auto holds = [&](const QVariantMap &row) {
                const QString held = row.value(column).toString();
                return group.value("prefix").toString().isEmpty()
                           ? held == group.value("value").toString()
                           : held.startsWith(group.value("prefix").toString());
            };
            const QList<QVariantMap> rows = before.value(del.table).values();
            last = last || (holds(before.value(del.table).value(key)) &&
                            std::count_if(rows.cbegin(), rows.cend(), holds) == 1);
        }
        QVERIFY2(declaration.value("needed").toStringList().contains(key) || last, qPrintable(key));
        return;
    }
    QVERIFY2(answer.ok(), qPrintable(answer.errorCode + QLatin1Char(' ') + answer.message));
    if (del.operation.table.isEmpty())
        QVERIFY(!after.value(del.table).contains(del.demo.value(m_demo->tableKey(del.table)).toString()));
    const QStringList left = dangling(before, after);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral("; "))));
}

QStringList TestStandinDeletes::dangling(const Snapshot &before, const Snapshot &after) const
{
    QStringList out;
    for (const Reference &r : std::as_const(m_references)) {
        // A table the delete did not write is the very same in both (the snapshot reads again
        // only the tables written since): nothing of it is gone.
        const auto referredBefore = before.constFind(r.referred);
        const auto referredAfter = after.constFind(r.referred);
        if (referredBefore != before.constEnd() && referredAfter != after.constEnd() &&
            referredBefore->isSharedWith(*referredAfter))
            continue;
        // The values of the referred column that are gone from the table.
        QSet<QString> gone;
        for (const QVariantMap &row : before.value(r.referred))
            gone.insert(row.value(r.referredColumn).toString());
        for (const QVariantMap &row : after.value(r.referred))
            gone.remove(row.value(r.referredColumn).toString());
        gone.remove(QString());
        if (gone.isEmpty())
            continue;
        for (const QVariantMap &row : after.value(r.table)) {
            const QString value = row.value(r.column).toString();
            if (gone.contains(value) && r.names(row, value))
                out << QStringLiteral("%1.%2 = %3").arg(r.table, r.column, value);
        }
    }
    return out;
}

bool TestStandinDeletes::uses(const QString &title, const QString &titleKey, const QString &table,
                              const QVariantMap &row, const Snapshot &store, int depth) const
{
    for (const Reference &r : std::as_const(m_references)) {
        const QString value = row.value(r.referredColumn).toString();
        if (r.referred != table || value.isEmpty())
            continue;
        const bool titled = m_demo->tableDeclaration(r.table).value(titleKey).toString() == title;
        for (const QVariantMap &naming : store.value(r.table)) {
            if (!r.names(naming, value))
                continue;
            if (!r.cascade && titled)
                return true;
            if (r.cascade && depth < 3 && r.table != table && uses(title, titleKey, r.table, naming, store, depth + 1))
                return true;
        }
    }
    return false;
}

QVariantMap TestStandinDeletes::addCopy(const QString &table, const QVariantMap &demo, QVariantMap changes)
{
    const QVariantMap declaration = m_demo->tableDeclaration(table);
    const QString company = declaration.value("companyColumn").toString();
    QVariantMap row = demo;
    if (row.isEmpty()) {
        // One of the demo company's, and none of the account the test acts as (who may not take
        // his own rights away).
        for (const QVariantMap &candidate : m_demo->records(table)) {
            if ((company.isEmpty() || candidate.value(company).toString() == QLatin1String("C001")) &&
                (row.isEmpty() || !candidate.values().contains(m_admin))) {
                row = candidate;
                if (!row.values().contains(m_admin))
                    break;
            }
        }
    }
    if (row.isEmpty() && !company.isEmpty())
        row.insert(company, QStringLiteral("C001"));
    // A key that names another row (a preparation status is a dictionary entry) keeps what it names.
    if (!changes.contains(declaration.value("key").toString()))
        changes.insert(declaration.value("key").toString(), fresh());
    // Rows naming a row by another column than its key name a copy too, unless it has its own.
    for (const Reference &r : std::as_const(m_references)) {
        if (r.referred == table && row.contains(r.referredColumn) && !changes.contains(r.referredColumn))
            changes.insert(r.referredColumn, fresh());
    }
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        row.insert(it.key(), it.value());
    if (!m_standin->server()->insertRecord(table, row))
        return {};
    m_added[table].insert(row.value(declaration.value("key").toString()).toString(), row);
    return row;
}

QVariantMap TestStandinDeletes::makeRow(const Delete &d, Params *params, QList<Made> *made)
{
    QVariantMap changes;
    for (const QString &column : d.operation.own)
        changes.insert(column, fresh());
    for (auto it = d.operation.companions.cbegin(); it != d.operation.companions.cend(); ++it) {
        const QString key = m_demo->tableKey(it.value());
        const QVariantMap companion = addCopy(it.value(), m_demo->record(it.value(), d.demo.value(it.key()).toString()), {});
        if (companion.isEmpty())
            return {};
        made->append({it.value(), companion.value(key).toString()});
        changes.insert(it.key(), companion.value(key));
    }
    const QVariantMap row = addCopy(d.table, d.demo, changes);
    if (row.isEmpty())
        return {};
    made->append({d.table, row.value(m_demo->tableKey(d.table)).toString()});
    *params = d.params;
    for (auto it = d.naming.cbegin(); it != d.naming.cend(); ++it)
        params->insert(it.key(), d.operation.prefixes.value(it.key()) + row.value(it.value()).toString());
    return row;
}

QVariantMap TestStandinDeletes::addOneNaming(const Reference &r, const QVariantMap &row, QVariantMap changes)
{
    changes.insert(r.column, row.value(r.referredColumn));
    if (!r.by.isEmpty())
        changes.insert(r.by, r.byValue);
    // A code each company types names the row of the naming row's company.
    const QString company = m_demo->tableDeclaration(r.referred).value("companyColumn").toString();
    const QString ownCompany = m_demo->tableDeclaration(r.table).value("companyColumn").toString();
    if (!company.isEmpty() && !ownCompany.isEmpty())
        changes.insert(ownCompany, row.value(company));
    return addCopy(r.table, {}, changes);
}

bool TestStandinDeletes::addNaming(const QString &table, const QVariantMap &row, bool cascade, QList<Made> *made,
                                   const Making &making, int depth)
{
    for (const Reference &r : std::as_const(m_references)) {
        if (r.referred != table || r.cascade != cascade || !making.makes(r.table))
            continue;
        const QVariantMap naming = addOneNaming(r, row, making.holding.value(r.table));
        if (naming.isEmpty())
            return false;
        made->append({r.table, naming.value(m_demo->tableKey(r.table)).toString()});
        // What belongs to a row that belongs to it goes too (a table naming its own rows once).
        if (cascade && depth < 3 && r.table != table && !addNaming(r.table, naming, true, made, making, depth + 1))
            return false;
    }
    return true;
}

// A row made for the test with a row of every table that belongs to it (and so on down) goes with
// all of them, and the rows it takes along are all and only those: nothing is left naming them.
// Rows naming it that an operation takes along are made too; a row it leaves a closed record of
// stays, as that record.
void TestStandinDeletes::madeRowsGoWithWhatBelongsToThem()
{
    QFETCH(Delete, del);
    QVERIFY(!del.demo.isEmpty());
    const QString fault = goesWhole(del);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QString TestStandinDeletes::goesWhole(const Delete &del)
{
    // The store before, read once for all rows: what the row before left, and the rows made here.
    Snapshot before = m_standin->snapshot({});
    m_added.clear();
    Params params;
    QList<Made> made;
    const QVariantMap row = makeRow(del, &params, &made);
    if (row.isEmpty() ||
        !addNaming(del.table, row, true, &made, {del.operation.belongingHolds, false, del.operation.keptBy}) ||
        !addNaming(del.table, row, false, &made, {del.operation.namingGoes, true}))
        return QStringLiteral("the rows were not made");
    // A row of every table keeping it as history, which stays naming it.
    QList<QPair<Reference, QString>> history; // the reference, the key of the row made
    for (const Reference &r : std::as_const(m_history)) {
        if (r.referred != del.table)
            continue;
        const QVariantMap naming = addOneNaming(r, row);
        if (naming.isEmpty())
            return QStringLiteral("the rows were not made");
        history.append({r, naming.value(m_demo->tableKey(r.table)).toString()});
    }
    for (auto t = m_added.cbegin(); t != m_added.cend(); ++t)
        before[t.key()].insert(t.value());
    const YVTestAnswer answer = post(del.group, del.service, QString(), params);
    if (!answer.ok())
        return answer.errorCode + QLatin1Char(' ') + answer.message;
    const Snapshot after = m_standin->snapshot({});

    const Made asked{del.table, row.value(m_demo->tableKey(del.table)).toString()};
    const QVariantMap &closedAs = del.operation.closedAs;
    QStringList kept;
    for (const Made &m : std::as_const(made)) {
        if (after.value(m.first).contains(m.second) && (m != asked || closedAs.isEmpty()))
            kept << m.first + QLatin1Char(' ') + m.second;
    }
    if (!kept.isEmpty())
        return QStringLiteral("not removed: ") + kept.join(QStringLiteral(", "));
    QStringList lost;
    for (const auto &[r, key] : std::as_const(history)) {
        const QString naming = r.table + QLatin1Char('.') + r.column;
        const bool handedOn = kHandedOn.value(r.referred).contains(naming);
        const bool names = after.value(r.table).value(key).value(r.column) == row.value(r.referredColumn);
        if (!after.value(r.table).contains(key) || names == handedOn)
            lost << QStringLiteral("%1.%2 of %3").arg(r.table, r.column, key);
    }
    if (!lost.isEmpty())
        return QStringLiteral("history lost: ") + lost.join(QStringLiteral(", "));
    const QVariantMap closed = after.value(asked.first).value(asked.second);
    for (auto it = closedAs.cbegin(); it != closedAs.cend(); ++it) {
        if (closed.value(it.key()).toString() != it.value().toString())
            return QStringLiteral("not closed: %1 %2 holds %3 = \"%4\"")
                .arg(asked.first, asked.second, it.key(), closed.value(it.key()).toString());
    }
    QStringList taken;
    for (auto t = before.cbegin(); t != before.cend(); ++t) {
        for (auto it = t.value().cbegin(); it != t.value().cend(); ++it) {
            if (!after.value(t.key()).contains(it.key()) && !made.contains({t.key(), it.key()}))
                taken << t.key() + QLatin1Char(' ') + it.key();
        }
    }
    if (!del.operation.leavesUsed && !taken.isEmpty()) // a generation clears what nothing needs any more
        return QStringLiteral("removed as well: ") + taken.join(QStringLiteral(", "));
    return dangling(before, after).join(QStringLiteral("; "));
}

namespace {
// What the module files the stand-ins run on say a delete does ("onDelete"): "<table>.<column>" ->
// "cascade" or "keep".
QMap<QString, QString> moduleRules()
{
    QString folder = qEnvironmentVariable("YV_TEST_DELETES_MODULES");
    if (folder.isEmpty())
        folder = YVTestStandin::moduleFiles();
    QMap<QString, QString> rules;
    for (const auto &[table, declaration] : YVTestStandin::moduleTables(folder)) {
        const QJsonObject onDelete = declaration.value("onDelete").toObject();
        for (auto c = onDelete.constBegin(); c != onDelete.constEnd(); ++c)
            rules.insert(table + QLatin1Char('.') + c.key(), c.value().toString());
    }
    return rules;
}

const QMap<Rule, QString> kRuleWords = {{Rule::Refuses, QStringLiteral("refuses")},
                                        {Rule::Goes, QStringLiteral("cascade")},
                                        {Rule::Kept, QStringLiteral("keep")}};
} // namespace

// Every cascade and every history the module files declare is the one this test's tables say, and
// the other way round; each row that belongs to another goes with it when a request deletes it
// (the row made for the test with one row of that table naming it).
void TestStandinDeletes::everyRuleOfTheModulesIsTheTables_data()
{
    QTest::addColumn<QString>("naming");
    QTest::addColumn<QString>("referred");
    m_moduleRules = moduleRules();
    QSet<QPair<QString, QString>> pairs;
    for (const Reference &r : m_references + m_history) {
        if (m_moduleRules.contains(r.table + QLatin1Char('.') + r.column))
            pairs.insert({r.table + QLatin1Char('.') + r.column, r.referred});
    }
    for (const QMap<QString, QStringList> &table : {kBelongTo, kKeepAsHistory, kHandedOn}) {
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            for (const QString &naming : it.value())
                pairs.insert({naming, it.key()});
        }
    }
    QList<QPair<QString, QString>> sorted(pairs.cbegin(), pairs.cend());
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < sorted.size(); ++i) {
        if (YVTestShare::takes(i, int(sorted.size())))
            QTest::newRow(qPrintable(sorted.at(i).first + QStringLiteral(" -> ") + sorted.at(i).second))
                << sorted.at(i).first << sorted.at(i).second;
    }
}

void TestStandinDeletes::everyRuleOfTheModulesIsTheTables()
{
    QFETCH(QString, naming);
    QFETCH(QString, referred);
    const QString table = naming.section(QLatin1Char('.'), 0, 0);
    const QString column = naming.section(QLatin1Char('.'), 1);
    const Rule rule = ruleOf(table, column, referred);
    QStringList faults;
    QString declared = m_moduleRules.value(naming, kRuleWords.value(Rule::Refuses));
    const QList<Reference> all = m_references + m_history;
    const auto reference = std::find_if(all.cbegin(), all.cend(), [&](const Reference &r) {
        return r.table == table && r.column == column && r.referred == referred;
    });
    if (reference == all.cend())
        declared = QStringLiteral("no reference");
    if (declared != kRuleWords.value(rule))
        faults << QStringLiteral("the module files say \"%1\", this test's tables \"%2\"")
                      .arg(declared, kRuleWords.value(rule));
    if (rule == Rule::Goes && reference != all.cend() && !kTakenByNoRequest.contains(naming)) {
        const QString taken = takesAlong(*reference);
        if (!taken.isEmpty())
            faults << taken;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QString TestStandinDeletes::takesAlong(const Reference &r)
{
    // A delete of the referred table, or of a table it belongs to (a stock check with its warehouse).
    const QList<Delete> all = deletes();
    auto deleting = [&](const QString &table) {
        return std::find_if(all.cbegin(), all.cend(), [&](const Delete &d) { return d.table == table; });
    };
    auto del = deleting(r.referred);
    const Reference *through = nullptr;
    if (del == all.cend()) {
        for (const Reference &owner : std::as_const(m_references)) {
            if (owner.table == r.referred && owner.cascade && deleting(owner.referred) != all.cend()) {
                through = &owner;
                del = deleting(owner.referred);
                break;
            }
        }
    }
    if (del == all.cend())
        return QStringLiteral("no request deletes %1").arg(r.referred);
    Params params;
    QList<Made> made;
    QVariantMap row = makeRow(*del, &params, &made);
    if (!row.isEmpty() && through)
        row = addOneNaming(*through, row);
    const QVariantMap naming =
        row.isEmpty() ? QVariantMap() : addOneNaming(r, row, del->operation.belongingHolds.value(r.table));
    if (naming.isEmpty())
        return QStringLiteral("the rows were not made");
    const QString key = naming.value(m_demo->tableKey(r.table)).toString();
    const YVTestAnswer answer = post(del->group, del->service, QString(), params);
    if (!answer.ok())
        return QStringLiteral("%1 answers %2 %3").arg(del->service, answer.errorCode, answer.message);
    if (!m_server->record(r.table, key).isEmpty())
        return QStringLiteral("%1 leaves %2 %3 naming the row it deleted").arg(del->service, r.table, key);
    return {};
}

// The delete of a made row with what belongs to it fails on module files that dropped a cascade:
// the row that belonged to the one deleted now keeps it.
void TestStandinDeletes::aDroppedCascadeFailsTheCheck_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    const QList<std::array<const char *, 4>> rows = {
        {"send sheet lines", "YVPrtSdsList_DelSds", "prt_send_detail", "sdsNo"},
        {"application history", "YVPrtApplyList_DelApplyList", "prt_apply_hist", "apsNo"},
        {"material send sheet lines", "YVMtrSendSheetList_DelSds", "mtr_send_detail", "sdsNo"},
        {"material application history", "YVMtrApplyList_DelApplyList", "mtr_apply_hist", "apsNo"},
        {"alarm rules", "YVWhsAdd_DelWhs", "whs_alarm", "whsNo"},
    };
    for (int i = 0; i < rows.size(); ++i) {
        if (YVTestShare::takes(i, int(rows.size())))
            QTest::newRow(rows.at(i)[0]) << rows.at(i)[1] << rows.at(i)[2] << rows.at(i)[3];
    }
}

void TestStandinDeletes::aDroppedCascadeFailsTheCheck()
{
    QFETCH(QString, service);
    QFETCH(QString, table);
    QFETCH(QString, column);
    const QList<Delete> all = deletes();
    const auto del = std::find_if(all.cbegin(), all.cend(), [&](const Delete &d) { return d.service == service; });
    QVERIFY(del != all.cend());

    QTemporaryDir modules;
    const QDir own(YVTestStandin::moduleFiles());
    bool dropped = false;
    for (const QString &name : own.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile in(own.filePath(name));
        QVERIFY(in.open(QIODevice::ReadOnly));
        QJsonObject file = QJsonDocument::fromJson(in.readAll()).object();
        QJsonObject tables = file.value("tables").toObject();
        QJsonObject declaration = tables.value(table).toObject();
        QJsonObject onDelete = declaration.value("onDelete").toObject();
        if (onDelete.contains(column)) {
            onDelete.remove(column);
            declaration.insert("onDelete", onDelete);
            // Why it went along goes with the cascade.
            QJsonObject goesWith = declaration.value("goesWith").toObject();
            goesWith.remove(column);
            declaration.insert("goesWith", goesWith);
            tables.insert(table, declaration);
            file.insert("tables", tables);
            dropped = true;
        }
        QFile out(modules.filePath(name));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(file).toJson());
    }
    QVERIFY(dropped);
    QVERIFY(startStandin([&](YVTestStandin &standin) { standin.settings().modulesDir = modules.path(); }));
    QVERIFY(login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
    const QString fault = goesWhole(*del);
    QVERIFY2(fault.startsWith(kInUse), qPrintable(fault));
}

// A row made for the test that a row of every table that keeps it names stays, and the refusal
// says, in English and in Chinese, which tables use it, each of which holds a row naming it. The
// rows naming it are those that keep it (a plan somebody has worked on); a row naming it that
// would go with it stays too, as does everything else.
void TestStandinDeletes::madeRowsInUseAreRefused()
{
    QFETCH(Delete, del);
    Params params;
    QList<Made> made;
    const QVariantMap row = makeRow(del, &params, &made);
    QVERIFY(!row.isEmpty());
    QList<Made> users;
    QVERIFY(addNaming(del.table, row, false, &users, {del.operation.namingKeeps}));
    // Rows that would go with it stay as well (a plan nobody has worked on).
    QVERIFY(addNaming(del.table, row, false, &made, {del.operation.namingGoes, true}));
    QStringList usingTables; // in name order, as the refusal lists them
    for (const Made &m : std::as_const(users)) {
        if (!usingTables.contains(m.first))
            usingTables << m.first;
    }
    usingTables.sort();

    const Snapshot before = m_standin->snapshot({});
    for (const Language &language : kLanguages) {
        Params asked = params;
        if (!language.param.isEmpty())
            asked.insert(QStringLiteral("language"), language.param);
        const YVTestAnswer answer = post(del.group, del.service, QString(), asked);
        const Snapshot after = m_standin->snapshot({});
        if (del.operation.leavesUsed) { // it leaves the row as it is, and says nothing of it
            QVERIFY2(answer.ok(), qPrintable(answer.message));
            for (const Made &m : made + users)
                QVERIFY2(after.value(m.first).value(m.second) == before.value(m.first).value(m.second),
                         qPrintable(m.first + QLatin1Char(' ') + m.second));
            continue;
        }
        QCOMPARE(answer.errorCode, del.operation.refusedAs.isEmpty() ? kInUse : del.operation.refusedAs);
        QVERIFY(after == before);
        if (!del.operation.refusedAs.isEmpty())
            continue;
        QStringList titles;
        for (const QString &table : std::as_const(usingTables)) {
            const QVariantMap declaration = m_demo->tableDeclaration(table);
            QString title = declaration.value(language.param.isEmpty() ? "title" : "titleChn").toString();
            if (title.isEmpty())
                title = language.param.isEmpty() ? QStringLiteral("other records") : QStringLiteral("其他记录");
            if (!titles.contains(title))
                titles << title;
        }
        const auto [opening, closing] = language.around(del.operation.inUse);
        QVERIFY2(!opening.isEmpty(), qPrintable(del.operation.inUse));
        QCOMPARE(answer.message, opening + titles.join(language.separator) + closing);
        // Each table the message names holds a row naming the row asked.
        for (const QString &title : language.titles(answer.message, del.operation.inUse)) {
            QVERIFY2(uses(title, language.param.isEmpty() ? QStringLiteral("title") : QStringLiteral("titleChn"),
                          del.table, row, before),
                     qPrintable(title));
        }
    }
}

namespace {
// Rows that another change of the stand-in makes refused, each switched on once it is in: false
// keeps the rows below that wait for it as expected failures (a pass then fails the test, saying
// to switch it on).
constexpr bool kHeldDictionaryRowsAreReferences = true;
constexpr bool kNeededRowsAreDeclared = true;

enum class Waits { Nothing, HeldReferences, NeededRows };

// A row written before the delete: of the table, the row of the key (or every row whose column
// holds `from`, when the key is empty) gets the value in the column.
struct Write
{
    QString table, key, column, value, from = {};
};
} // namespace

Q_DECLARE_METATYPE(QList<Write>)
Q_DECLARE_METATYPE(Waits)

// A row other rows hold, or that the stand-in itself needs (a status its workflows move records to),
// is refused on delete with nothing removed, in the demo store or as the writes leave it.
void TestStandinDeletes::heldAndNeededRowsAreRefused_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<Write>>("writes");
    QTest::addColumn<Waits>("waits");
    struct Case
    {
        const char *name, *service, *table, *key;
        QList<Write> writes;
        Waits waits;
    };
    const char *currencies = "YVSysCmnCurrencyList_DeleteBpTypeInfo";
    const char *duties = "YVSysDutyList_DeleteShipDutyInfo";
    const char *dictionary = "YVSysDictList_DeleteDictInfo";
    const QList<Case> cases = {
        {"currency an application line holds", currencies, "cmn_currency", "USD001", {}, Waits::Nothing},
        {"ship duty a job holds", duties, "cmn_ship_duties", "100003", {}, Waits::Nothing},
        {"ship duty a crew assignment holds by its code", duties, "cmn_ship_duties", "100005",
         {{"psn_employee_on_ship", "EOS003", "shipDutiesNo", "COOK"}}, Waits::Nothing},
        {"Female, held by employees", dictionary, "cmn_dict", "010002", {}, Waits::HeldReferences},
        {"In progress, held by a job", dictionary, "cmn_dict", "110002", {}, Waits::HeldReferences},
        {"currency an application line approves in", currencies, "cmn_currency", "GBP001",
         {{"prt_apply_detail", "100001", "approveCostUnit", "GBP001"}}, Waits::HeldReferences},
        // Needed, held or not: the currency settlement lines are kept in, the sex the family member
        // dialog preselects.
        {"the base currency", currencies, "cmn_currency", "CNY001", {}, Waits::NeededRows},
        {"Male, which a dialog preselects", dictionary, "cmn_dict", "010001", {}, Waits::NeededRows},
        // Needed though nothing holds them any more.
        {"Invalid, which an exchange writes", "YVSysDictCrtStatusList_DeleteCrtStatusInfo",
         "crt_certificate_status", "100002", {{"crt_certificate", {}, "crtStatusNo", "100001", "100002"}},
         Waits::NeededRows},
        {"Done, which a recorded check writes", "YVSysDictCrtCheckStatusList_DeleteInfo",
         "crt_certificate_chk_status", "100002", {{"crt_check_info", {}, "crtChkStatusNo", "100001", "100002"}},
         Waits::NeededRows},
    };
    for (const Case &c : cases)
        QTest::newRow(c.name) << c.service << c.table << c.key << c.writes << c.waits;
}

void TestStandinDeletes::heldAndNeededRowsAreRefused()
{
    QFETCH(QString, service);
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(QList<Write>, writes);
    QFETCH(Waits, waits);
    for (const Write &w : std::as_const(writes)) {
        QStringList keys{w.key};
        if (w.key.isEmpty()) {
            keys.clear();
            for (const QVariantMap &row : m_server->records(w.table)) {
                if (row.value(w.column).toString() == w.from)
                    keys << row.value(m_server->tableKey(w.table)).toString();
            }
        }
        for (const QString &k : std::as_const(keys))
            QVERIFY2(m_server->writeRecord(w.table, k, {{w.column, w.value}}),
                     qPrintable(w.table + QLatin1Char(' ') + k));
    }
    const QList<QVariantMap> routes = m_server->routes();
    const auto route = std::find_if(routes.cbegin(), routes.cend(), [&](const QVariantMap &r) {
        return r.value("service").toString() == service;
    });
    QVERIFY(route != routes.cend());
    QCOMPARE(route->value("table").toString(), table);
    QVERIFY(!m_server->record(table, key).isEmpty());
    const QString keyParam = route->value("keyParam").toString();

    const Snapshot before = m_standin->snapshot({});
    const YVTestAnswer answer = post(route->value("group").toString(), service, QString(),
                                     {{keyParam.isEmpty() ? route->value("key").toString() : keyParam, key}});
    if (waits == Waits::HeldReferences && !kHeldDictionaryRowsAreReferences)
        QEXPECT_FAIL("", "refused once held dictionary rows are references", Abort);
    if (waits == Waits::NeededRows && !kNeededRowsAreDeclared)
        QEXPECT_FAIL("", "refused once the rows the workflows need are declared", Abort);
    QVERIFY2(!answer.ok(), qPrintable(table + QLatin1Char(' ') + key));
    if (waits != Waits::NeededRows)
        QCOMPARE(answer.errorCode, kInUse);
    QVERIFY(m_standin->snapshot({}) == before);
}

// A user's roles and data-access departments go with him; his log-ins stay as the history of who
// logged in, under his number and login name.
void TestStandinDeletes::deletedUserLeavesHisLoginsAsHistory()
{
    auto ofJchen = [this](const QString &table) {
        const QList<QVariantMap> rows = m_server->records(table);
        return std::count_if(rows.cbegin(), rows.cend(), [](const QVariantMap &row) {
            return row.value("userNo").toString() == QLatin1String("U003");
        });
    };
    const auto logins = ofJchen(QStringLiteral("auth_login_log"));
    QVERIFY(logins > 0);
    QVERIFY(ofJchen(QStringLiteral("auth_user_role")) > 0);
    QVERIFY(ofJchen(QStringLiteral("auth_user_dept")) > 0);
    QVERIFY(post(QStringLiteral("auth"), QStringLiteral("YVAuthUserList_DelUserList"), QString(),
                 {{QStringLiteral("loginName"), QStringLiteral("C001-jchen")}})
                .ok());
    QCOMPARE(m_server->record(QStringLiteral("auth_user"), QStringLiteral("U003")).value("closed").toString(),
             QStringLiteral("1"));
    QCOMPARE(ofJchen(QStringLiteral("auth_user_role")), 0);
    QCOMPARE(ofJchen(QStringLiteral("auth_user_dept")), 0);
    QCOMPARE(ofJchen(QStringLiteral("auth_login_log")), logins);
}

QTEST_MAIN(TestStandinDeletes)
#include "tst_standin_deletes.moc"
