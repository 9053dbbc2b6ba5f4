/*
 * Holds the fixed table of lists that the work station panel shows: for each one its group, the
 * menu action that reveals it, its server request, record type, columns, window and notice texts.
 * Each entry is written as a chain of calls on a small builder, which fills one List and hands
 * over a copy when the entry is placed in the result. The table is built on the first call of
 * all(), and later calls share that one read-only copy. Texts are stored untranslated, so whoever
 * displays them has to translate them. The order of the entries is the list order, and lists of
 * one group stand next to each other.
 */
#include "YVQWorkStationLists.h"

#include "CrtCompleteChkInfo.h"
#include "CrtCompleteInfo.h"
#include "FinAccountApprove.h"
#include "FinAccountInfoDetail.h"
#include "FinBudgetApprove.h"
#include "FinBudgetInfoDetail.h"
#include "MtrApsApprove.h"
#include "MtrFindApsList.h"
#include "MtrShipMtrAlarm.h"
#include "PrtApsApprove.h"
#include "PrtFindListAps.h"
#include "PrtShipPartAlarm.h"
#include "PsnApplyApprove.h"
#include "PsnApplyInfo.h"
#include "RepAnnualPlan.h"
#include "RepAnnualPlanApprove.h"
#include "WhsAlarmedStockEntity.h"
#include "WosWorkOrderList.h"

namespace {

using Column = YVQWorkStationLists::Column;
using List = YVQWorkStationLists::List;

// Declares one list field by field, by name.
class ListBuilder
{
public:
    // The names match the slots and updaters of YVQWorkStation: "Wos" goes with findMyWos and
    // updateMyWosModel, "BillApprove" with findMyBillApprove and updateMyBillApproveModel. Like
    // the other keys here it is read as Latin-1, so keep it to plain ASCII.
    explicit ListBuilder(const char *name) { m_list.name = QLatin1String(name); }

    // Each setter returns the builder itself, so calls can be chained in whatever order reads
    // best. A setter that is left out leaves its field as List initialises it; nothing checks that
    // an entry is complete.
    ListBuilder &in(YVQWorkStationLists::Group group)
    {
        m_list.group = group;
        return *this;
    }
    // Takes the source text marked with QT_TR_NOOP, not a translated one. The table is built only
    // once, so a text translated here would stay in the language that was active at that moment.
    ListBuilder &title(const char *title)
    {
        m_list.title = title;
        return *this;
    }
    // This action decides only whether the list is shown, and it is not always the function that
    // opens() names: PrtApply is shown by PRT_Apply but opens PRT_PrtApply. Whole names have to be
    // compared because REP_YearPlan is also the beginning of REP_YearPlanApprove; a prefix match
    // would show RepPlanApply to a user who may only approve.
    ListBuilder &shownBy(const char *menuAction)
    {
        m_list.menuAction = QLatin1String(menuAction);
        return *this;
    }
    // The application key also steers YVQWorkStation::refreshOf. Several lists may share one:
    // ShipPrtAlarm, PrtApply and PrtApprove carry the same key, so a change in that application
    // asks again for whichever of the three are shown. The function key tells apart the windows
    // within the application.
    ListBuilder &opens(const char *appKey, const char *functionKey)
    {
        m_list.appKey = QLatin1String(appKey);
        m_list.functionKey = QLatin1String(functionKey);
        return *this;
    }
    // The request name must be unique in the table, because answers come back to
    // YVQWorkStation::reply under that name and the list is looked up from it. The list key mostly
    // follows the record class, as WosWorkOrderList gives wosWorkOrderListList, but CrtAlarm pairs
    // CrtCompleteChkInfo with crtFilteredChkInfoList, so it is spelled out and never derived.
    ListBuilder &request(const char *name, const char *listKey)
    {
        m_list.request = QLatin1String(name);
        m_list.listKey = QLatin1String(listKey);
        return *this;
    }
    // Adds a fixed parameter to the list's request. Only CrtOutOfDateAlarm needs one, to narrow
    // the certificates by status; the other lists leave the map empty.
    ListBuilder &param(const char *key, const char *value)
    {
        m_list.params.insert(QLatin1String(key), QLatin1String(value));
        return *this;
    }
    // T must derive from YVQDtoObject and have a default constructor, otherwise the entry does not
    // compile. The type can't be deduced from an argument, so it is named in the call, as in
    // record<WosWorkOrderList>().
    template<typename T> ListBuilder &record()
    {
        // Stores a factory, not an object: each call allocates a fresh T, and nothing here keeps
        // the pointer, so the caller has to see to its deletion. The written return type turns T*
        // into the base pointer, which gives the factories of all lists one signature whatever
        // record they make.
        m_list.newRecord = []() -> YVQDtoObject * {
            return new T;
        };
        return *this;
    }
    // Appends, so columns stand in the order of the calls. The width may be left out and is then
    // 0, as for the last column of both ship budget lists.
    ListBuilder &column(const char *property, const char *header, int width = 0)
    {
        m_list.columns.append({QLatin1String(property), header, width});
        return *this;
    }
    // Appends a shared set of columns after those already added, so it can be mixed with column()
    // without losing any.
    ListBuilder &columns(const QList<Column> &columns)
    {
        m_list.columns += columns;
        return *this;
    }
    // The list reads one of its records again by this key property (its request filters by it).
    ListBuilder &readsOneBy(const char *keyProperty)
    {
        // Only the Wos list sets this. In the others it stays unset, so a change to one of their
        // records is met by asking for the whole list again. Set it only where the server's
        // request really accepts this property as a filter.
        m_list.keyProperty = QLatin1String(keyProperty);
        return *this;
    }
    // Replaces what was set before, unlike column(), so all properties go into one call, as
    // MtrApply does with apsNo and applyDepart.
    ListBuilder &bind(const QStringList &properties)
    {
        m_list.bind = properties;
        return *this;
    }
    // Title and message of the notice asked for when a refresh brings the list more rows than it
    // had. Both are untranslated source texts.
    ListBuilder &tray(const char *title, const char *message)
    {
        m_list.trayTitle = title;
        m_list.trayMessage = message;
        return *this;
    }

    // Must stay implicit: it is what lets a finished chain stand directly as an element of the
    // QList<List> that declare() returns. It copies the list out, so the result does not depend on
    // the temporary builder.
    operator List() const { return m_list; }

private:
    List m_list;
};

// Starts an entry. The builder is a temporary that lives to the end of the full expression, long
// enough for the chained references and the final copy; a reference to the chain kept beyond that
// would dangle.
ListBuilder list(const char *name)
{
    return ListBuilder(name);
}

} // namespace

// Returns a pointer to a string literal, which the caller must not free. lupdate files these texts
// under the class they stand in, so a translation has to be looked up in the YVQWorkStationLists
// context; elsewhere the English text would come back.
const char *YVQWorkStationLists::groupTitle(Group group)
{
    // Indexed by the enumerator's value, so the titles must stand in the order of Group. A group
    // added to the enum without a title here would still compile and yield a null pointer, and
    // GroupCount itself is not a valid argument.
    static const char *const titles[GroupCount] = {QT_TR_NOOP("Work Order Sheet"), QT_TR_NOOP("Alarm"),
                                                   QT_TR_NOOP("Apply Sheet"),
                                                   QT_TR_NOOP("Pending Approve Item")};
    return titles[group];
}

const QList<YVQWorkStationLists::List> &YVQWorkStationLists::all()
{
    // A function-local static is initialised once, on first use, even when threads race for it.
    // The reference therefore stays valid until static objects are destroyed at exit, and a
    // position in the list means the same entry throughout the run. declare() must not call all(),
    // since that would re-enter this initialisation.
    static const QList<List> lists = declare();
    return lists;
}

// Used by RepPlanApply and RepPlanApprove. Their record types differ, so a property named in a
// shared set has to exist in both RepAnnualPlan and RepAnnualPlanApprove.
QList<YVQWorkStationLists::List> YVQWorkStationLists::declare()
{
    // Columns that a list of applications shares with another list of applications or with the
    // list of the same sheets waiting for approval.
    const QList<Column> repPlanColumns = {{"annualPlanName", QT_TR_NOOP("Plan Name"), 80},
                                          {"planYear", QT_TR_NOOP("Plan Year"), 80},
                                          {"shipNameCn", QT_TR_NOOP("Ship Name"), 80},
                                          {"annualPlanStatName", QT_TR_NOOP("Plan Status"), 0}};
    // Shared by PsnApply and PsnApprove; a change here alters both lists.
    const QList<Column> psnColumns = {{"empName", QT_TR_NOOP("Applicant"), 80},
                                      {"applyTypeName", QT_TR_NOOP("Apply Type"), 80},
                                      {"psnApplyContent", QT_TR_NOOP("Apply Context"), 80},
                                      {"applyStatusName", QT_TR_NOOP("Apply Status"), 0}};
    // Shared by BillApply and BillApprove. The ship budget lists have no such set, because they
    // show the same four properties in a different order.
    const QList<Column> billColumns = {{"accountCd", QT_TR_NOOP("Account Code"), 80},
                                       {"accountStatusName", QT_TR_NOOP("Account Status"), 80},
                                       {"accountCost", QT_TR_NOOP("Account Cost"), 80},
                                       {"unitName", QT_TR_NOOP("Currency"), 0}};
    // For the user's own part and material applications, where the status matters. The lists of
    // the same sheets waiting for approval use approveColumns instead, which shows the applying
    // department in place of the status.
    const QList<Column> apsColumns = {{"apsCd", QT_TR_NOOP("Aps. Code"), 80},
                                      {"applyDate", QT_TR_NOOP("Apply Date"), 80},
                                      {"apsStatName", QT_TR_NOOP("Aps. Status"), 80}};
    // Shared by PrtApprove and MtrApprove.
    const QList<Column> approveColumns = {{"apsCd", QT_TR_NOOP("Aps. Code"), 80},
                                          {"applyDepartName", QT_TR_NOOP("Apply Depart"), 80},
                                          {"applyDate", QT_TR_NOOP("Apply Date"), 80}};
    // Taking the first entry as an example: a menu holding WOS_WosManage shows the list,
    // YVTivGetMyWos_GetWos asks for it, its rows are WosWorkOrderList records under three columns,
    // and a double-click opens WOS_WosManagementInfo. To add a list, give it a request name of its
    // own and place it among the entries of its group; entries after it move up one position,
    // which matters to code that addresses lists by number.
    return {
        list("Wos")
            .in(WorkOrders)
            .title(QT_TR_NOOP("Work Order Sheet"))
            .shownBy("WOS_WosManage")
            .opens("Yorvan.TivApp.Wos", "WOS_WosManagementInfo")
            .request("YVTivGetMyWos_GetWos", "wosWorkOrderListList")
            .record<WosWorkOrderList>()
            .column("woCd", QT_TR_NOOP("Wos. Code"), 80)
            .column("woName", QT_TR_NOOP("Wos. Name"), 100)
            .column("woPlanDate", QT_TR_NOOP("Plan Date"), 80)
            .bind({"woNo"})
            .readsOneBy("woNo")
            .tray(QT_TR_NOOP("Work Order Sheet"), QT_TR_NOOP("You have new wos information.")),
        list("CrtOutOfDateAlarm")
            .in(Alarms)
            .title(QT_TR_NOOP("Certificate Out Of Date Alarm"))
            .shownBy("CRT_AlarmOverdue")
            .opens("Yorvan.TivApp.Crt", "CRT_AlarmOverdue")
            .request("YVTivGetMyAlarm_GetCrtOutOfDateAlarm", "crtCompleteInfoList")
            .param("crtStatusNo", "100001") // certificates whose status is "expired"
            .record<CrtCompleteInfo>()
            .column("crtCd", QT_TR_NOOP("Crt.Code"), 80)
            .column("crtName", QT_TR_NOOP("Crt.Name"), 80)
            .column("crtInvalidateDate", QT_TR_NOOP("Date"), 80)
            .bind({"crtNo"})
            .tray(QT_TR_NOOP("Crt Out Of Date"), QT_TR_NOOP("You have new crt out of date information.")),
        list("CrtAlarm")
            .in(Alarms)
            .title(QT_TR_NOOP("Certificate Check Alarm"))
            .shownBy("CRT_AlarmCheck")
            .opens("Yorvan.TivApp.Crt", "CRT_AlarmCheck")
            .request("YVTivGetMyAlarm_GetCrtCheckAlarm", "crtFilteredChkInfoList")
            .record<CrtCompleteChkInfo>()
            .column("crtName", QT_TR_NOOP("Crt.Name"), 80)
            .column("crtChkNextDate", QT_TR_NOOP("NextDate"), 80)
            .column("crtChkTypeName", QT_TR_NOOP("Check Type"), 80)
            .bind({"crtChkInfoNo"})
            .tray(QT_TR_NOOP("Crt Check Alarm"), QT_TR_NOOP("You have new crt check alarm information.")),
        list("WhsAlarm")
            .in(Alarms)
            .title(QT_TR_NOOP("Warehouse Stock Alarm"))
            .shownBy("WHS_StockAlarm")
            .opens("Yorvan.TivApp.Whs", "WHS_StockAlarm")
            .request("YVTivGetMyAlarm_GetWhsStockAlarm", "whsAlarmedStockEntityList")
            .record<WhsAlarmedStockEntity>()
            .column("whsName", QT_TR_NOOP("Warehouse Name"), 80)
            .column("entityName", QT_TR_NOOP("Material Name"), 80)
            .column("stockQuantity", QT_TR_NOOP("Stock Quantity"), 50)
            .column("unitName", QT_TR_NOOP("Unit"), 30)
            .bind({"stockNo"})
            .tray(QT_TR_NOOP("Whs Stock"), QT_TR_NOOP("You have new whs stock alarm information.")),
        list("ShipPrtAlarm")
            .in(Alarms)
            .title(QT_TR_NOOP("Ship Part Alarm"))
            .shownBy("PRT_StockAlarm")
            .opens("Yorvan.TivApp.Prt", "PRT_StockAlarm")
            .request("YVTivGetMyAlarm_GetShipPrtAlarm", "prtShipPartAlarmList")
            .record<PrtShipPartAlarm>()
            .column("shipNameCn", QT_TR_NOOP("Ship Name"), 80)
            .column("prtName", QT_TR_NOOP("Part Name"), 80)
            .column("stockQuantity", QT_TR_NOOP("Part Stock Quantity"), 50)
            .column("unitName", QT_TR_NOOP("Unit"), 30)
            .bind({"spcNo"})
            .tray(QT_TR_NOOP("Ship Part"), QT_TR_NOOP("You have new ship part alarm information.")),
        list("ShipMtrAlarm")
            .in(Alarms)
            .title(QT_TR_NOOP("Ship Material Alarm"))
            .shownBy("MTR_StockAlarm")
            .opens("Yorvan.TivApp.Mtr", "MTR_StockAlarm")
            .request("YVTivGetMyAlarm_GetShipMtrAlarm", "mtrShipMtrAlarmList")
            .record<MtrShipMtrAlarm>()
            .column("shipNameCn", QT_TR_NOOP("Ship Name"), 80)
            .column("materialInfoName", QT_TR_NOOP("Mtr. Name"), 80)
            .column("stockQuantity", QT_TR_NOOP("Stock Quantity"), 50)
            .column("unitName", QT_TR_NOOP("Unit"), 30)
            .bind({"smcNo"})
            .tray(QT_TR_NOOP("Ship Mtr"), QT_TR_NOOP("You have new ship mtr alarm information.")),
        list("PrtApply")
            .in(Applications)
            .title(QT_TR_NOOP("Part Apply"))
            .shownBy("PRT_Apply")
            .opens("Yorvan.TivApp.Prt", "PRT_PrtApply")
            .request("YVTivGetMyAps_GetMyPrtAps", "prtFindListApsList")
            .record<PrtFindListAps>()
            .columns(apsColumns)
            .bind({"apsNo"})
            .tray(QT_TR_NOOP("Prt Apply"), QT_TR_NOOP("You have new prt apply information.")),
        list("MtrApply")
            .in(Applications)
            .title(QT_TR_NOOP("Material Apply"))
            .shownBy("MTR_Apply")
            .opens("Yorvan.TivApp.Mtr", "MTR_MtrApply")
            .request("YVTivGetMyAps_GetMyMtrAps", "mtrFindApsListList")
            .record<MtrFindApsList>()
            .columns(apsColumns)
            .bind({"apsNo", "applyDepart"})
            .tray(QT_TR_NOOP("Mtr Apply"), QT_TR_NOOP("You have new mtr apply information.")),
        list("RepPlanApply")
            .in(Applications)
            .title(QT_TR_NOOP("Repair Plan Apply"))
            .shownBy("REP_YearPlan")
            .opens("Yorvan.TivApp.Rep", "REP_PlanManagementInfo")
            .request("YVTivGetMyAps_GetMyRepPlanAps", "repAnnualPlanList")
            .record<RepAnnualPlan>()
            .columns(repPlanColumns)
            .bind({"annualPlanNo"})
            .tray(QT_TR_NOOP("Repair Plan Apply"), QT_TR_NOOP("You have new repair plan apply information.")),
        list("PsnApply")
            .in(Applications)
            .title(QT_TR_NOOP("Person Apply"))
            .shownBy("PSN_PsnApply")
            .opens("Yorvan.TivApp.Psn", "PSN_Apply")
            .request("YVTivGetMyAps_GetMyPsnAps", "psnApplyInfoList")
            .record<PsnApplyInfo>()
            .columns(psnColumns)
            .bind({"psnApplyNo"})
            .tray(QT_TR_NOOP("Person Apply"), QT_TR_NOOP("You have new person apply information.")),
        list("ShipBudgetApply")
            .in(Applications)
            .title(QT_TR_NOOP("Ship Budget Apply"))
            .shownBy("FIN_ShipBudget")
            .opens("Yorvan.TivApp.Fin", "FIN_ShipBudget")
            .request("YVTivGetMyAps_GetMyShipBudgetAps", "finBudgetInfoDetailList")
            .record<FinBudgetInfoDetail>()
            .column("orgName", QT_TR_NOOP("Org Name"), 80)
            .column("startDate", QT_TR_NOOP("Start Date"), 80)
            .column("endDate", QT_TR_NOOP("End Date"), 80)
            .column("budgetStatusName", QT_TR_NOOP("Budget Status Name"))
            .bind({"budgetNo"})
            .tray(QT_TR_NOOP("Ship Budget Apply"), QT_TR_NOOP("You have new ship budget apply information.")),
        list("BillApply")
            .in(Applications)
            .title(QT_TR_NOOP("Bill Apply"))
            .shownBy("FIN_BillBasic")
            .opens("Yorvan.TivApp.Fin", "FIN_BillBasic")
            .request("YVTivGetMyAps_GetMyBillAps", "finAccountInfoDetailList")
            .record<FinAccountInfoDetail>()
            .columns(billColumns)
            .bind({"accountNo"})
            .tray(QT_TR_NOOP("Bill Apply"), QT_TR_NOOP("You have new bill apply information.")),
        list("PrtApprove")
            .in(Approvals)
            .title(QT_TR_NOOP("Part Approve"))
            .shownBy("PRT_Approve")
            .opens("Yorvan.TivApp.Prt", "PRT_PrtApprove")
            .request("YVTivGetMyAps_GetMyPrtApprove", "prtApsApproveList")
            .record<PrtApsApprove>()
            .columns(approveColumns)
            .bind({"apsNo"})
            .tray(QT_TR_NOOP("Prt Approve"), QT_TR_NOOP("You have new prt approve information.")),
        list("MtrApprove")
            .in(Approvals)
            .title(QT_TR_NOOP("Material Approve"))
            .shownBy("MTR_Approve")
            .opens("Yorvan.TivApp.Mtr", "MTR_MtrApprove")
            .request("YVTivGetMyAps_GetMyMtrApprove", "mtrApsApproveList")
            .record<MtrApsApprove>()
            .columns(approveColumns)
            .bind({"apsNo"})
            .tray(QT_TR_NOOP("Mtr Approve"), QT_TR_NOOP("You have new mtr approve information.")),
        list("RepPlanApprove")
            .in(Approvals)
            .title(QT_TR_NOOP("Repair Plan Approve"))
            .shownBy("REP_YearPlanApprove")
            .opens("Yorvan.TivApp.Rep", "REP_YearPlanApprove")
            .request("YVTivGetMyAps_GetMyRepPlanApprove", "repAnnualPlanApproveList")
            .record<RepAnnualPlanApprove>()
            .columns(repPlanColumns)
            .bind({"annualPlanNo"})
            .tray(QT_TR_NOOP("Repair Plan Approve"),
                  QT_TR_NOOP("You have new repair plan approve information.")),
        list("PsnApprove")
            .in(Approvals)
            .title(QT_TR_NOOP("Person Approve"))
            .shownBy("PSN_PsnApprove")
            .opens("Yorvan.TivApp.Psn", "PSN_Approve")
            .request("YVTivGetMyAps_GetMyPsnApprove", "psnApplyApproveList")
            .record<PsnApplyApprove>()
            .columns(psnColumns)
            .bind({"psnApplyNo"})
            .tray(QT_TR_NOOP("Person Approve"), QT_TR_NOOP("You have new person approve information.")),
        list("ShipBudgetApprove")
            .in(Approvals)
            .title(QT_TR_NOOP("Ship Budget Approve"))
            .shownBy("FIN_BudgetApprove")
            .opens("Yorvan.TivApp.Fin", "FIN_BudgetApprove")
            .request("YVTivGetMyAps_GetMyShipBudgetApprove", "finBudgetApproveList")
            .record<FinBudgetApprove>()
            .column("orgName", QT_TR_NOOP("Org Name"), 80)
            .column("budgetStatusName", QT_TR_NOOP("Budget Status Name"), 80)
            .column("startDate", QT_TR_NOOP("Start Date"), 80)
            .column("endDate", QT_TR_NOOP("End Date"))
            .bind({"budgetNo"})
            .tray(QT_TR_NOOP("Ship Budget Approve"),
                  QT_TR_NOOP("You have new ship budget approve information.")),
        list("BillApprove")
            .in(Approvals)
            .title(QT_TR_NOOP("Bill Approve"))
            .shownBy("FIN_BillApprove")
            .opens("Yorvan.TivApp.Fin", "FIN_BillApprove")
            .request("YVTivGetMyAps_GetMyBillApprove", "finAccountApproveList")
            .record<FinAccountApprove>()
            .columns(billColumns)
            .bind({"accountNo"})
            .tray(QT_TR_NOOP("Bill Approve"), QT_TR_NOOP("You have new bill approve information.")),
    };
}
