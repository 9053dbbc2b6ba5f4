#include "YVQWorkStation.h"

#include "YVQApp.h"
#include "YVQMainMenu.h"
#include "YVQReply.h"
#include "YVQWorkbench.h"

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

#include "YVQDtoModel.h"
#include "YVQDtoRtn.h"
#include "YVQMessageBox.h"
#include "YVQTabWidget.h"
#include "YVQTableView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QScrollArea>
#include <QToolBox>
#include <QVBoxLayout>
#include <memory>

namespace {

constexpr int kGroups = 4;
constexpr int kLists = 18;

struct Column
{
    const char *property;
    const char *header;
};

// One list of the work station: where it is shown, when, what fills it and what it opens.
struct ListDef
{
    int group;
    const char *itemTitle;
    const char *menuAction; // shown when the user's menu holds this action
    const char *appKey;
    const char *funcKey;
    const char *request;
    const char *listKey;
    YVQDtoObject *(*prototype)();
    QList<Column> columns;
    QList<int> widths;
    QStringList bind;
    const char *trayTitle;
    const char *trayMessage;
};

template<typename T> YVQDtoObject *make()
{
    return new T;
}

const char *const kGroupTitles[kGroups] = {QT_TRANSLATE_NOOP("YVQWorkStation", "Work Order Sheet"),
                                           QT_TRANSLATE_NOOP("YVQWorkStation", "Alarm"),
                                           QT_TRANSLATE_NOOP("YVQWorkStation", "Apply Sheet"),
                                           QT_TRANSLATE_NOOP("YVQWorkStation", "Pending Approve Item")};

const QList<Column> kApsColumns = {{"apsCd", QT_TRANSLATE_NOOP("YVQWorkStation", "Aps. Code")},
                                   {"applyDate", QT_TRANSLATE_NOOP("YVQWorkStation", "Apply Date")},
                                   {"apsStatName", QT_TRANSLATE_NOOP("YVQWorkStation", "Aps. Status")}};
const QList<Column> kApproveColumns = {
    {"apsCd", QT_TRANSLATE_NOOP("YVQWorkStation", "Aps. Code")},
    {"applyDepartName", QT_TRANSLATE_NOOP("YVQWorkStation", "Apply Depart")},
    {"applyDate", QT_TRANSLATE_NOOP("YVQWorkStation", "Apply Date")}};
const QList<Column> kRepPlanColumns = {
    {"annualPlanName", QT_TRANSLATE_NOOP("YVQWorkStation", "Plan Name")},
    {"planYear", QT_TRANSLATE_NOOP("YVQWorkStation", "Plan Year")},
    {"shipNameCn", QT_TRANSLATE_NOOP("YVQWorkStation", "Ship Name")},
    {"annualPlanStatName", QT_TRANSLATE_NOOP("YVQWorkStation", "Plan Status")}};
const QList<Column> kPsnColumns = {{"empName", QT_TRANSLATE_NOOP("YVQWorkStation", "Applicant")},
                                   {"applyTypeName", QT_TRANSLATE_NOOP("YVQWorkStation", "Apply Type")},
                                   {"psnApplyContent", QT_TRANSLATE_NOOP("YVQWorkStation", "Apply Context")},
                                   {"applyStatusName", QT_TRANSLATE_NOOP("YVQWorkStation", "Apply Status")}};
const QList<Column> kBillColumns = {
    {"accountCd", QT_TRANSLATE_NOOP("YVQWorkStation", "Account Code")},
    {"accountStatusName", QT_TRANSLATE_NOOP("YVQWorkStation", "Account Status")},
    {"accountCost", QT_TRANSLATE_NOOP("YVQWorkStation", "Account Cost")},
    {"unitName", QT_TRANSLATE_NOOP("YVQWorkStation", "Currency")}};
const QList<int> kThree80 = {80, 80, 80};
const QList<int> kStock = {80, 80, 50, 30};

const ListDef &listDef(int i)
{
    static const ListDef defs[kLists] = {
        {0,
         QT_TRANSLATE_NOOP("YVQWorkStation", "Work Order Sheet"),
         "WOS_WosManage",
         "Yorvan.TivApp.Wos",
         "WOS_WosManagementInfo",
         "YVTivGetMyWos_GetWos",
         "wosWorkOrderListList",
         make<WosWorkOrderList>,
         {{"woCd", QT_TRANSLATE_NOOP("YVQWorkStation", "Wos. Code")},
          {"woName", QT_TRANSLATE_NOOP("YVQWorkStation", "Wos. Name")},
          {"woPlanDate", QT_TRANSLATE_NOOP("YVQWorkStation", "Plan Date")}},
         {80, 100, 80},
         {"woNo"},
         QT_TRANSLATE_NOOP("YVQWorkStation", "Work Order Sheet"),
         QT_TRANSLATE_NOOP("YVQWorkStation", "You have new wos information.")},
        {1,
         QT_TRANSLATE_NOOP("YVQWorkStation", "Certificate Out Of Date Alarm"),
         "CRT_AlarmOverdue",
         "Yorvan.TivApp.Crt",
         "CRT_AlarmOverdue",
         "YVTivGetMyAlarm_GetCrtOutOfDateAlarm",
         "crtCompleteInfoList",
         make<CrtCompleteInfo>,
         {{"crtCd", QT_TRANSLATE_NOOP("YVQWorkStation", "Crt.Code")},
          {"crtName", QT_TRANSLATE_NOOP("YVQWorkStation", "Crt.Name")},
          {"crtInvalidateDate", QT_TRANSLATE_NOOP("YVQWorkStation", "Date")}},
         kThree80,
         {"crtNo"},
         QT_TRANSLATE_NOOP("YVQWorkStation", "Crt Out Of Date"),
         QT_TRANSLATE_NOOP("YVQWorkStation", "You have new crt out of date information.")},
        {1,
         QT_TRANSLATE_NOOP("YVQWorkStation", "Certificate Check Alarm"),
         "CRT_AlarmCheck",
         "Yorvan.TivApp.Crt",
         "CRT_AlarmCheck",
         "YVTivGetMyAlarm_GetCrtCheckAlarm",
         "crtFilteredChkInfoList",
         make<CrtCompleteChkInfo>,
         {{"crtName", QT_TRANSLATE_NOOP("YVQWorkStation", "Crt.Name")},
          {"crtChkNextDate", QT_TRANSLATE_NOOP("YVQWorkStation", "NextDate")},
          {"crtChkTypeName", QT_TRANSLATE_NOOP("YVQWorkStation", "Check Type")}},
         kThree80,
         {"crtChkInfoNo"},
         QT_TRANSLATE_NOOP("YVQWorkStation", "Crt Check Alarm"),
         QT_TRANSLATE_NOOP("YVQWorkStation", "You have new crt check alarm information.")},
        {1,
         QT_TRANSLATE_NOOP("YVQWorkStation", "Warehouse Stock Alarm"),
         "WHS_StockAlarm",
         "Yorvan.TivApp.Whs",
         "WHS_StockAlarm",
         "YVTivGetMyAlarm_GetWhsStockAlarm",
         "whsAlarmedStockEntityList",
         make<WhsAlarmedStockEntity>,
         {{"whsName", QT_TRANSLATE_NOOP("YVQWorkStation", "Warehouse Name")},
          {"entityName", QT_TRANSLATE_NOOP("YVQWorkStation", "Material Name")},
          {"stockQuantity", QT_TRANSLATE_NOOP("YVQWorkStation", "Stock Quantity")},
          {"unitName", QT_TRANSLATE_NOOP("YVQWorkStation", "Unit")}},
         kStock,
         {"stockNo"},
         QT_TRANSLATE_NOOP("YVQWorkStation", "Whs Stock"),
         QT_TRANSLATE_NOOP("YVQWorkStation", "You have new whs stock alarm information.")},
        {1,
         QT_TRANSLATE_NOOP("YVQWorkStation", "Ship Part Alarm"),
         "PRT_StockAlarm",
         "Yorvan.TivApp.Prt",
         "PRT_StockAlarm",
         "YVTivGetMyAlarm_GetShipPrtAlarm",
         "prtShipPartAlarmList",
         make<PrtShipPartAlarm>,
         {{"shipNameCn", QT_TRANSLATE_NOOP("YVQWorkStation", "Ship Name")},
          {"prtName", QT_TRANSLATE_NOOP("YVQWorkStation", "Part Name")},
          {"stockQuantity", QT_TRANSLATE_NOOP("YVQWorkStation", "Part Stock Quantity")},
          {"unitName", QT_TRANSLATE_NOOP("YVQWorkStation", "Unit")}},
         kStock,
         {"spcNo"},
         QT_TRANSLATE_NOOP("YVQWorkStation", "Ship Part"),
         QT_TRANSLATE_NOOP("YVQWorkStation", "You have new ship part alarm information.")},
        {1,
         QT_TRANSLATE_NOOP("YVQWorkStation", "Ship Material Alarm"),
         "MTR_StockAlarm",
         "Yorvan.TivApp.Mtr",
         "MTR_StockAlarm",
         "YVTivGetMyAlarm_GetShipMtrAlarm",
         "mtrShipMtrAlarmList",
         make<MtrShipMtrAlarm>,
         {{"shipNameCn", QT_TRANSLATE_NOOP("YVQWorkStation", "Ship Name")},
          {"materialInfoName", QT_TRANSLATE_NOOP("YVQWorkStation", "Mtr. Name")},
          {"stockQuantity", QT_TRANSLATE_NOOP("YVQWorkStation", "Stock Quantity")},
          {"unitName", QT_TRANSLATE_NOOP("YVQWorkStation", "Unit")}},
         kStock,
         {"smcNo"},
         QT_TRANSLATE_NOOP("YVQWorkStation", "Ship Mtr"),
         QT_TRANSLATE_NOOP("YVQWorkStation", "You have new ship mtr alarm information.")},
        {2,
         QT_TRANSLATE_NOOP("YVQWorkStation", "Part Apply"),
         "PRT_Apply",
         "Yorvan.TivApp.Prt",
         "PRT_PrtApply",
         "YVTivGetMyAps_GetMyPrtAps",
         "prtFindListApsList",
         make<PrtFindListAps>,
         kApsColumns,
         kThree80,
         {"apsNo"},
         QT_TRANSLATE_NOOP("YVQWorkStation", "Prt Apply"),
         QT_TRANSLATE_NOOP("YVQWorkStation", "You have new prt apply information.")},
        {2,
         QT_TRANSLATE_NOOP("YVQWorkStation", "Material Apply"),
         "MTR_Apply",
         "Yorvan.TivApp.Mtr",
         "MTR_MtrApply",
         "YVTivGetMyAps_GetMyMtrAps",
         "mtrFindApsListList",
         make<MtrFindApsList>,
         kApsColumns,
         kThree80,
         {"apsNo", "applyDepart"},
         QT_TRANSLATE_NOOP("YVQWorkStation", "Mtr Apply"),
         QT_TRANSLATE_NOOP("YVQWorkStation", "You have new mtr apply information.")},
        {2,
         QT_TRANSLATE_NOOP("YVQWorkStation", "Repair Plan Apply"),
         "REP_YearPlan",
         "Yorvan.TivApp.Rep",
         "REP_PlanManagementInfo",
         "YVTivGetMyAps_GetMyRepPlanAps",
         "repAnnualPlanList",
         make<RepAnnualPlan>,
         kRepPlanColumns,
         kThree80,
         {"annualPlanNo"},
         QT_TRANSLATE_NOOP("YVQWorkStation", "Repair Plan Apply"),
         QT_TRANSLATE_NOOP("YVQWorkStation", "You have new repair plan apply information.")},
        {2,
         QT_TRANSLATE_NOOP("YVQWorkStation", "Person Apply"),
         "PSN_PsnApply",
         "Yorvan.TivApp.Psn",
         "PSN_Apply",
         "YVTivGetMyAps_GetMyPsnAps",
         "psnApplyInfoList",
         make<PsnApplyInfo>,
         kPsnColumns,
         kThree80,
         {"psnApplyNo"},
         QT_TRANSLATE_NOOP("YVQWorkStation", "Person Apply"),
         QT_TRANSLATE_NOOP("YVQWorkStation", "You have new person apply information.")},
        {2,
         QT_TRANSLATE_NOOP("YVQWorkStation", "Ship Budget Apply"),
         "FIN_ShipBudget",
         "Yorvan.TivApp.Fin",
         "FIN_ShipBudget",
         "YVTivGetMyAps_GetMyShipBudgetAps",
         "finBudgetInfoDetailList",
         make<FinBudgetInfoDetail>,
         {{"orgName", QT_TRANSLATE_NOOP("YVQWorkStation", "Org Name")},
          {"startDate", QT_TRANSLATE_NOOP("YVQWorkStation", "Start Date")},
          {"endDate", QT_TRANSLATE_NOOP("YVQWorkStation", "End Date")},
          {"budgetStatusName", QT_TRANSLATE_NOOP("YVQWorkStation", "Budget Status Name")}},
         kThree80,
         {"budgetNo"},
         QT_TRANSLATE_NOOP("YVQWorkStation", "Ship Budget Apply"),
         QT_TRANSLATE_NOOP("YVQWorkStation", "You have new ship budget apply information.")},
        {2,
         QT_TRANSLATE_NOOP("YVQWorkStation", "Bill Apply"),
         "FIN_BillBasic",
         "Yorvan.TivApp.Fin",
         "FIN_BillBasic",
         "YVTivGetMyAps_GetMyBillAps",
         "finAccountInfoDetailList",
         make<FinAccountInfoDetail>,
         kBillColumns,
         kThree80,
         {"accountNo"},
         QT_TRANSLATE_NOOP("YVQWorkStation", "Bill Apply"),
         QT_TRANSLATE_NOOP("YVQWorkStation", "You have new bill apply information.")},
        {3,
         QT_TRANSLATE_NOOP("YVQWorkStation", "Part Approve"),
         "PRT_Approve",
         "Yorvan.TivApp.Prt",
         "PRT_PrtApprove",
         "YVTivGetMyAps_GetMyPrtApprove",
         "prtApsApproveList",
         make<PrtApsApprove>,
         kApproveColumns,
         kThree80,
         {"apsNo"},
         QT_TRANSLATE_NOOP("YVQWorkStation", "Prt Approve"),
         QT_TRANSLATE_NOOP("YVQWorkStation", "You have new prt approve information.")},
        {3,
         QT_TRANSLATE_NOOP("YVQWorkStation", "Material Approve"),
         "MTR_Approve",
         "Yorvan.TivApp.Mtr",
         "MTR_MtrApprove",
         "YVTivGetMyAps_GetMyMtrApprove",
         "mtrApsApproveList",
         make<MtrApsApprove>,
         kApproveColumns,
         kThree80,
         {"apsNo"},
         QT_TRANSLATE_NOOP("YVQWorkStation", "Mtr Approve"),
         QT_TRANSLATE_NOOP("YVQWorkStation", "You have new mtr approve information.")},
        {3,
         QT_TRANSLATE_NOOP("YVQWorkStation", "Repair Plan Approve"),
         "REP_YearPlanApprove",
         "Yorvan.TivApp.Rep",
         "REP_YearPlanApprove",
         "YVTivGetMyAps_GetMyRepPlanApprove",
         "repAnnualPlanApproveList",
         make<RepAnnualPlanApprove>,
         kRepPlanColumns,
         kThree80,
         {"annualPlanNo"},
         QT_TRANSLATE_NOOP("YVQWorkStation", "Repair Plan Approve"),
         QT_TRANSLATE_NOOP("YVQWorkStation", "You have new repair plan approve information.")},
        {3,
         QT_TRANSLATE_NOOP("YVQWorkStation", "Person Approve"),
         "PSN_PsnApprove",
         "Yorvan.TivApp.Psn",
         "PSN_Approve",
         "YVTivGetMyAps_GetMyPsnApprove",
         "psnApplyApproveList",
         make<PsnApplyApprove>,
         kPsnColumns,
         kThree80,
         {"psnApplyNo"},
         QT_TRANSLATE_NOOP("YVQWorkStation", "Person Approve"),
         QT_TRANSLATE_NOOP("YVQWorkStation", "You have new person approve information.")},
        {3,
         QT_TRANSLATE_NOOP("YVQWorkStation", "Ship Budget Approve"),
         "FIN_BudgetApprove",
         "Yorvan.TivApp.Fin",
         "FIN_BudgetApprove",
         "YVTivGetMyAps_GetMyShipBudgetApprove",
         "finBudgetApproveList",
         make<FinBudgetApprove>,
         {{"orgName", QT_TRANSLATE_NOOP("YVQWorkStation", "Org Name")},
          {"budgetStatusName", QT_TRANSLATE_NOOP("YVQWorkStation", "Budget Status Name")},
          {"startDate", QT_TRANSLATE_NOOP("YVQWorkStation", "Start Date")},
          {"endDate", QT_TRANSLATE_NOOP("YVQWorkStation", "End Date")}},
         kThree80,
         {"budgetNo"},
         QT_TRANSLATE_NOOP("YVQWorkStation", "Ship Budget Approve"),
         QT_TRANSLATE_NOOP("YVQWorkStation", "You have new ship budget approve information.")},
        {3,
         QT_TRANSLATE_NOOP("YVQWorkStation", "Bill Approve"),
         "FIN_BillApprove",
         "Yorvan.TivApp.Fin",
         "FIN_BillApprove",
         "YVTivGetMyAps_GetMyBillApprove",
         "finAccountApproveList",
         make<FinAccountApprove>,
         kBillColumns,
         kThree80,
         {"accountNo"},
         QT_TRANSLATE_NOOP("YVQWorkStation", "Bill Approve"),
         QT_TRANSLATE_NOOP("YVQWorkStation", "You have new bill approve information.")},
    };
    return defs[i];
}

// Only the expired-certificate list is asked with a filter: certificates whose status is "expired".
constexpr int kCrtOutOfDateAlarm = 1;

using OpenSlot = void (YVQWorkStation::*)();
const OpenSlot kOpenSlots[kLists] = {&YVQWorkStation::findMyWos,
                                     &YVQWorkStation::findMyCrtOutOfDateAlarm,
                                     &YVQWorkStation::findMyCrtAlarm,
                                     &YVQWorkStation::findMyWhsAlarm,
                                     &YVQWorkStation::findMyShipPrtAlarm,
                                     &YVQWorkStation::findMyShipMtrAlarm,
                                     &YVQWorkStation::findMyPrtApply,
                                     &YVQWorkStation::findMyMtrApply,
                                     &YVQWorkStation::findMyRepPlanApply,
                                     &YVQWorkStation::findMyPsnApply,
                                     &YVQWorkStation::findMyShipBudgetApply,
                                     &YVQWorkStation::findMyBillApply,
                                     &YVQWorkStation::findMyPrtApprove,
                                     &YVQWorkStation::findMyMtrApprove,
                                     &YVQWorkStation::findMyRepPlanApprove,
                                     &YVQWorkStation::findMyPsnApprove,
                                     &YVQWorkStation::findMyShipBudgetApprove,
                                     &YVQWorkStation::findMyBillApprove};

// Empties the tool box, each page taken out of the scroll area the tool box made for it first.
// That area sizes its page from an event filter on the page's resizes, and the tool box deletes it
// only later, when the event loop comes round: a page put into a new item before then would be
// sized by its old area and its new one at once, each resizing it back to its own size inside the
// other's resize (without end, once a layout runs while the page is shown and the two sizes
// differ, as when the menu bar or the group in front changes the dock's size).
void takeItems(QToolBox *box)
{
    while (box->count() > 0) {
        QWidget *page = box->widget(0);
        QWidget *viewport = page->parentWidget();
        if (auto *area = qobject_cast<QScrollArea *>(viewport ? viewport->parentWidget() : nullptr))
            area->takeWidget();
        box->removeItem(0);
    }
}

void noMargins(QLayout *layout)
{
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

} // namespace

class YVQWorkStation::Private
{
public:
    YVQTabWidget *outerTabs = nullptr;
    YVQTabWidget *groupTabs = nullptr;
    YVQWidget *workPage = nullptr;
    YVQWidget *navigationPage = nullptr;
    QHBoxLayout *navigationLayout = nullptr;
    YVQWidget *groupPages[kGroups] = {};
    QToolBox *toolBoxes[kGroups] = {};
    YVQWidget *listPages[kLists] = {};
    YVQTableView *views[kLists] = {};
    YVQDtoModel *models[kLists] = {};
    bool shown[kLists] = {};
    // The last refresh of the list failed; the list shows what it had before.
    bool stale[kLists] = {};
    QString failure[kLists];
    QPointer<QWidget> navigation;
};

YVQWorkStation::YVQWorkStation(QWidget *parent)
    : YVQAppWinBase(parent)
    , d(new Private)
{
    setObjectName(QStringLiteral("YVQWorkStation"));
    setWindowTitle(tr("Work Station"));
    QVBoxLayout *layout = new QVBoxLayout(this);
    noMargins(layout);
    d->outerTabs = new YVQTabWidget(this);
    d->outerTabs->setObjectName(QStringLiteral("workStationTabs"));
    layout->addWidget(d->outerTabs);

    d->workPage = new YVQWidget(d->outerTabs);
    d->navigationPage = new YVQWidget(d->outerTabs);
    d->navigationLayout = new QHBoxLayout(d->navigationPage);
    noMargins(d->navigationLayout);
    d->outerTabs->addTab(d->workPage, tr("AgencyIssues"));
    d->outerTabs->addTab(d->navigationPage, tr("Navigation"));

    QVBoxLayout *workLayout = new QVBoxLayout(d->workPage);
    noMargins(workLayout);
    d->groupTabs = new YVQTabWidget(d->workPage);
    d->groupTabs->setObjectName(QStringLiteral("workStationGroups"));
    d->groupTabs->setTabPosition(QTabWidget::South);
    d->groupTabs->setUsesScrollButtons(false);
    workLayout->addWidget(d->groupTabs);

    for (int g = 0; g < kGroups; ++g) {
        d->groupPages[g] = new YVQWidget(this);
        d->groupPages[g]->hide();
        QVBoxLayout *pageLayout = new QVBoxLayout(d->groupPages[g]);
        noMargins(pageLayout);
        d->toolBoxes[g] = new QToolBox(d->groupPages[g]);
        d->toolBoxes[g]->setObjectName(QString::fromLatin1(kGroupTitles[g]));
        d->toolBoxes[g]->layout()->setContentsMargins(0, 0, 0, 0);
        d->toolBoxes[g]->layout()->setSpacing(2);
        d->toolBoxes[g]->setContentsMargins(0, 0, 0, 0);
        pageLayout->addWidget(d->toolBoxes[g]);
    }
    for (int i = 0; i < kLists; ++i) {
        const ListDef &def = listDef(i);
        d->listPages[i] = new YVQWidget(this);
        // The page's table scrolls itself: the page takes no size from it, only the room the tool
        // box gives it, so the tool box's scroll area around the page never needs scroll bars.
        d->listPages[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        d->listPages[i]->hide();
        QVBoxLayout *pageLayout = new QVBoxLayout(d->listPages[i]);
        noMargins(pageLayout);
        d->views[i] = new YVQTableView(d->listPages[i]);
        d->views[i]->setObjectName(QString::fromLatin1(def.request));
        pageLayout->addWidget(d->views[i]);
        connect(d->views[i], &QAbstractItemView::doubleClicked, this, kOpenSlots[i]);
    }
    d->outerTabs->setCurrentIndex(1);
    connect(this, &YVQAppWinBase::requestEnd, this, &YVQWorkStation::reply);
}

YVQWorkStation::~YVQWorkStation()
{
    for (int i = 0; i < kLists; ++i) {
        d->views[i]->setModel(nullptr);
        delete d->models[i];
    }
    delete d;
}

void YVQWorkStation::setNavigationWidget(QWidget *widget)
{
    if (!widget)
        return;
    d->navigation = widget;
    if (widget->parentWidget() != d->navigationPage) {
        widget->setParent(d->navigationPage);
        d->navigationLayout->addWidget(widget);
    }
    widget->show();
}

QWidget *YVQWorkStation::navigationWidget() const
{
    return d->navigation;
}

void YVQWorkStation::showGroups(const QString &menuText)
{
    // The pages are taken out and put back while their tool boxes are hidden, so that no layout
    // runs until every page sits in its new scroll area.
    for (int g = 0; g < kGroups; ++g)
        d->toolBoxes[g]->hide();
    while (d->groupTabs->count() > 0)
        d->groupTabs->removeTab(0);
    for (int g = 0; g < kGroups; ++g)
        takeItems(d->toolBoxes[g]);
    for (int i = 0; i < kLists; ++i) {
        d->listPages[i]->setParent(this);
        d->listPages[i]->hide();
        d->shown[i] = false;
    }

    setWindowTitle(tr("Work Station"));
    d->outerTabs->setTabText(0, tr("AgencyIssues"));
    d->outerTabs->setTabText(1, tr("Navigation"));

    const QSet<QString> granted = YVQMainMenu::actionNames(menuText);
    for (int i = 0; i < kLists; ++i)
        d->shown[i] = granted.contains(QLatin1String(listDef(i).menuAction));
    for (int g = 0; g < kGroups; ++g) {
        bool any = false;
        for (int i = 0; i < kLists; ++i)
            any = any || (d->shown[i] && listDef(i).group == g);
        if (!any)
            continue;
        d->groupTabs->addTab(d->groupPages[g], tr(kGroupTitles[g]));
        for (int i = 0; i < kLists; ++i) {
            if (!d->shown[i] || listDef(i).group != g)
                continue;
            d->toolBoxes[g]->addItem(d->listPages[i], QString());
            // Counts start again from zero until the list's next answer.
            d->stale[i] = false;
            d->failure[i].clear();
            d->toolBoxes[g]->setItemText(d->toolBoxes[g]->indexOf(d->listPages[i]),
                                         tr(listDef(i).itemTitle) + QStringLiteral(" (0)"));
        }
    }
    for (int g = 0; g < kGroups; ++g)
        d->toolBoxes[g]->show();
    refresh();
}

QStringList YVQWorkStation::shownRequests() const
{
    QStringList out;
    for (int i = 0; i < kLists; ++i) {
        if (d->shown[i])
            out << QString::fromLatin1(listDef(i).request);
    }
    return out;
}

void YVQWorkStation::refresh()
{
    refreshOf(QString());
}

void YVQWorkStation::refreshOf(const QString &appKey)
{
    for (int i = 0; i < kLists; ++i) {
        if (!d->shown[i] || (!appKey.isEmpty() && appKey != QLatin1String(listDef(i).appKey)))
            continue;
        QMap<QString, QString> params;
        if (i == kCrtOutOfDateAlarm)
            params.insert(QStringLiteral("crtStatusNo"), QStringLiteral("100001"));
        sendListRequest(QString::fromLatin1(listDef(i).request), params);
    }
}

int YVQWorkStation::listOfRequest(const QString &name) const
{
    for (int i = 0; i < kLists; ++i) {
        if (name == QLatin1String(listDef(i).request))
            return i;
    }
    return -1;
}

void YVQWorkStation::sendListRequest(const QString &name, const QMap<QString, QString> &params)
{
    const int list = listOfRequest(name);
    if (list < 0)
        return;
    if (request(name, QStringLiteral("sys"), name, QString::fromLatin1(listDef(list).listKey), params))
        qDebug("YVQWorkStation: %s request has been sent.", qUtf8Printable(name));
    else if (!isPending(name))
        qWarning("YVQWorkStation: %s request could not be sent.", qUtf8Printable(name));
}

void YVQWorkStation::reply(const QString &name, YVQReply *reply)
{
    const int list = listOfRequest(name);
    if (!reply || list < 0)
        return;
    qDebug("YVQWorkStation: %s request got reply.", qUtf8Printable(name));
    if (reply->rtnStatus() != YVQReplySuccess) {
        qWarning("YVQWorkStation: %s rtnStatus is not successful.", qUtf8Printable(name));
        d->stale[list] = true;
        d->failure[list] = reply->rtnMessage();
        updateItemText(list);
        return;
    }

    const ListDef &def = listDef(list);
    std::unique_ptr<YVQDtoObject> prototype(def.prototype());
    QStringList show;
    QMap<QString, QString> aliases;
    for (const Column &c : def.columns) {
        show << QString::fromLatin1(c.property);
        aliases.insert(QString::fromLatin1(c.property), tr(c.header));
    }
    prototype->setShowProperties(show);
    prototype->setPropertyAlias(aliases);
    prototype->setBindProperties(def.bind);

    YVQDtoModel *model = new YVQDtoModel(this, prototype.get());
    QVariant body = reply->bodyData();
    if (!model->fillDataToList(&body)) {
        delete model;
        qWarning("YVQWorkStation: Could not do fillDataToList of new data model.");
        d->stale[list] = true;
        d->failure[list].clear();
        updateItemText(list);
        return;
    }
    d->stale[list] = false;
    d->failure[list].clear();
    updateModel(list, model);
}

void YVQWorkStation::updateModel(int list, YVQDtoModel *model)
{
    if (!model) {
        qWarning("YVQWorkStation:pNewDataModel is null");
        return;
    }
    const ListDef &def = listDef(list);
    YVQDtoModel *old = d->models[list];
    if (old && model->rowCount() > old->rowCount())
        emit trayMessageSignal(tr(def.trayTitle), tr(def.trayMessage));
    model->setParent(this);
    YVQTableView *view = d->views[list];
    view->setModel(model);
    d->models[list] = model;
    delete old;
    qDebug(old ? "YVQWorkStation: Model has been updated, old model is not NULL."
               : "YVQWorkStation: Model has been updated, old model is NULL.");

    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Columns fit their titles and texts, within bounds: at least the width set for the list,
    // at most a width that leaves the other columns in sight.
    for (int c = 0; c < model->columnCount(); ++c) {
        view->resizeColumnToContents(c);
        const int least = c < def.widths.size() ? def.widths.at(c) : 60;
        view->setColumnWidth(c, qBound(least, view->columnWidth(c), 240));
    }
    updateItemText(list);
}

void YVQWorkStation::updateItemText(int list)
{
    const ListDef &def = listDef(list);
    QToolBox *box = d->toolBoxes[def.group];
    const int index = box->indexOf(d->listPages[list]);
    if (index < 0)
        return;
    const int rows = d->models[list] ? d->models[list]->rowCount() : 0;
    QString text = tr(def.itemTitle) + QStringLiteral(" (") + QString::number(rows) + QLatin1Char(')');
    if (d->stale[list]) {
        text += QLatin1Char(' ') + tr("- not refreshed");
        box->setItemToolTip(index, d->failure[list].isEmpty()
                                       ? tr("The list could not be refreshed; it shows the last answer.")
                                       : tr("The list could not be refreshed: %1").arg(d->failure[list]));
    } else {
        box->setItemToolTip(index, QString());
    }
    box->setItemText(index, text);
}

void YVQWorkStation::openList(int list)
{
    YVQWorkbench *wb = YVQWorkbench::instance();
    YVQApp *app = wb ? wb->findAppByKey(QString::fromLatin1(listDef(list).appKey)) : nullptr;
    if (!app) {
        qWarning("YVQWorkStation: %s is not loaded; %s not opened.", listDef(list).appKey,
                 listDef(list).funcKey);
        YVQMessageBox::information(
            window(), tr("Not Installed"),
            tr("\"%1\" cannot be opened: its module is not installed.").arg(tr(listDef(list).itemTitle)),
            QMessageBox::Ok);
        return;
    }
    QVariantMap arg;
    arg.insert(QStringLiteral("function"), QString::fromLatin1(listDef(list).funcKey));
    app->externalCall(QStringLiteral("YVQCORE_OpenAppWin"), arg);
}

void YVQWorkStation::findMyWos()
{
    openList(0);
}
void YVQWorkStation::findMyCrtOutOfDateAlarm()
{
    openList(1);
}
void YVQWorkStation::findMyCrtAlarm()
{
    openList(2);
}
void YVQWorkStation::findMyWhsAlarm()
{
    openList(3);
}
void YVQWorkStation::findMyShipPrtAlarm()
{
    openList(4);
}
void YVQWorkStation::findMyShipMtrAlarm()
{
    openList(5);
}
void YVQWorkStation::findMyPrtApply()
{
    openList(6);
}
void YVQWorkStation::findMyMtrApply()
{
    openList(7);
}
void YVQWorkStation::findMyRepPlanApply()
{
    openList(8);
}
void YVQWorkStation::findMyPsnApply()
{
    openList(9);
}
void YVQWorkStation::findMyShipBudgetApply()
{
    openList(10);
}
void YVQWorkStation::findMyBillApply()
{
    openList(11);
}
void YVQWorkStation::findMyPrtApprove()
{
    openList(12);
}
void YVQWorkStation::findMyMtrApprove()
{
    openList(13);
}
void YVQWorkStation::findMyRepPlanApprove()
{
    openList(14);
}
void YVQWorkStation::findMyPsnApprove()
{
    openList(15);
}
void YVQWorkStation::findMyShipBudgetApprove()
{
    openList(16);
}
void YVQWorkStation::findMyBillApprove()
{
    openList(17);
}
