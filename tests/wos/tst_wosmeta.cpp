// The work-order classes as other code reaches them: a row per class with its base and the signals
// and slots callers name, and the forwarded slots called by name doing their work
// (YVTestModuleMeta): the application's open slots open their windows, the add slots the form.
#include "YVTestModuleMeta.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQAppWinBase.h"
#include "YVQRadioButton.h"
#include "YVQRecordListPane.h"
#include "YVQShipSelect.h"

#include <QtTest>
#include "YVTestPath.h"

using YVTestMeta::ClassCase;
using YVTestModuleMeta::Call;
using YVTestModuleMeta::Opener;
using YVTestModuleMeta::opensDialog;
using YVTestModuleMeta::opensWindow;
using namespace YVTestPanes;

namespace {

const char *const kManagement = "Wos. Management";

// Signals and slots in the order of their declaration.
QList<ClassCase> classCases()
{
    return {
        {"YVWosAppPlugin", "QObject", {}, {}},
        {"YVWosApp",
         "YVQApp",
         {"windowRefreshSignal()"},
         {"openWosManageWin()", "openHistoryWin()", "openJobManagementWin()", "openInitHisWin()", "openTraceWin()",
          "openInitWin()"}},
        {"YVWosCurInfoAdd",
         "YVQAppSubWin",
         {"wosCurUpdateSignal()"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "openTempJobList()",
          "getJobName(QString,QString)"}},
        {"YVWosManagementWin", "YVQAppMainWin", {}, {"windowRefreshSlot()", "tabIndexChangedSlot(int)"}},
        {"YVWosInfoList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString,QString,QString,QString)", "selectedItemChangedEquSignal(QString)",
          "selectedItemChangedShipSignal(QString)", "selectedItemToCalendarSignal(QList<QVariantMap>,bool)"},
         {"changeByKey(QString,int,QString,QString,QString,QString)", "refresh()",
          "itemClicked(QModelIndex,QModelIndex)", "reply(QString,YVQReply*)", "openSelfPrintDlg(QString)",
          "changeColor(QAbstractItemModel*)"}},
        {"YVWosInfoDetail",
         "YVQAppSubWin",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)", "openPrintWin()"}},
        {"YVWosInfoAdd",
         "YVQAppSubWin",
         {"wosEditUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVWosScheduledPrtList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)", "openShdPrtAddWin()",
          "openShdPrtEditWin()", "deleteShdPart()", "openSelfPrintDlg()"}},
        {"YVWosInitHistoryList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"refresh()", "itemClicked(QModelIndex,QModelIndex)", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVWosInitHistoryDetail",
         "YVQWidget",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)", "openPrintWin()"}},
        {"YVWosHistoryList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString)", "refresh()", "openDetailWin()", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVWosHistoryInfoList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByEqu(QString)", "refresh()", "itemClicked(QModelIndex,QModelIndex)", "reply(QString,YVQReply*)",
          "openSelfPrintDlg()"}},
        {"YVWosCommandSelect",
         "YVQWidget",
         {"wosCommandSignal(QString,int,QString,QString,QString,QString)", "sendShipChangedSignal()",
          "sendPrintSignal(QString)", "wosInfoListUpdateSignal()"},
         {"setWosID(QString,QString,QString,QString,QString)", "changeByShip(QString)", "setShipID(QString)",
          "confirmToSearch(QString,int)", "refreshInfoList()", "reactToToggle(bool)", "dateChangedSlot(QDate)",
          "changeArrangeStatus()", "changeArrangeAgainStatus()", "changeCancelStatus()", "changeLeaveStatus()",
          "changeDefectStatus()", "changeDefectAddStatus()", "changeFinishStatus()", "openAddWin()", "openEditWin()",
          "changeFileStatus()", "openRepProjectWin()", "openSelfPrintDlg()", "reply(QString,YVQReply*)"}},
        {"YVWosScheduledPrtAdd",
         "YVQAppSubWin",
         {"shdPrtUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "openPartWin()", "openSelectWin()", "reply(QString,YVQReply*)",
          "getShdPrtInfo(QString,QString,QString)"}},
        {"YVWosPrtConsumption",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByType(QString)", "changeByCmnType(QString)", "openPrtCmpAddWin()", "openPrtCmpEditWin()",
          "deletePartCmp()", "refresh()", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVWosPrtConsumptionAdd",
         "YVQAppSubWin",
         {"shdPrtUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "openSelectWin()", "reply(QString,YVQReply*)",
          "getShdPrtInfo(QString,QString,QString)", "openPartWin()"}},
        {"YVWosCalenderWidget", "YVQWidget", {}, {"getWosInfo(QList<QVariantMap>)"}},
        {"YVWosTempJobList", "YVQAppSubWin", {"selectedItemChangedSignal(QString,QString)"}, {}},
        {"YVWosArrange", "YVQAppSubWin", {"arrangeStatusUpdateSignal(QString,int)"}, {}},
        {"YVWosCancelEdit", "YVQAppSubWin", {"wosCancelEditSignal(QString,int)"}, {}},
        {"YVWosCompleteEdit", "YVQAppSubWin", {"wosCompleteEditSignal(QString,int)"}, {}},
        {"YVWosDefectEdit", "YVQAppSubWin", {"wosDefectEditSignal(QString,int)"}, {}},
        {"YVWosCmnPrtWin",
         "YVQAppSubWin",
         {"selectedCommonPartSignal(QString,QString,QString)"},
         {"refresh()", "reply(QString,YVQReply*)", "saveInfo()", "itemClicked(QModelIndex,QModelIndex)"}},
    };
}

const QStringList kFunctions = {QStringLiteral("WOS_WosManagementInfo"), QStringLiteral("WOS_HistoryInfo"),
                                QStringLiteral("WOS_InitHistoryInfo"), QStringLiteral("WOS_TraceInfo")};

// The edit form of the current work order, the temporary work order with its job picker, and a
// scheduled part with the common-use parts.
const QList<Opener> kOpeners = {
    {"WOS_WosManagementInfo", kManagement, "wosCommandSelect", "openAddWin", "openTempJobList", nullptr},
    {"WOS_WosManagementInfo", kManagement, "YVWosScheduledPrtList", "openShdPrtAddWin", "openPartWin", nullptr},
    {"WOS_WosManagementInfo", kManagement, "YVWosPrtConsumption", "openPrtCmpAddWin", "openPartWin", nullptr},
};

QList<Call> callCases()
{
    return {
        opensWindow("Wos. Trace", "openTraceWin"),
        opensDialog("WOS_WosManagementInfo", kManagement, "YVWosScheduledPrtList", "openShdPrtAddWin",
                    "YVWosScheduledPrtAdd"),
        opensDialog("WOS_WosManagementInfo", kManagement, "wosCommandSelect", "changeArrangeStatus",
                    "YVWosArrange"),
    };
}

// The management window on the ship S001, all its work orders listed and the planned WO101 current.
bool showShip(YVTestEnv &env)
{
    QWidget *win = env.window(QLatin1String(kManagement));
    QWidget *panel = win ? find(win, "wosCommandSelect") : nullptr;
    auto *list = win ? find<YVQRecordListPane>(win, "wosInfoList") : nullptr;
    if (!panel || !list)
        return false;
    // A planned work order, which every command of the strip may act on.
    const auto planned = [&] {
        return list->currentKey() == QLatin1String("WO101") || selectRow(list, QStringLiteral("WO-S001-101"));
    };
    if (rows(list) > 0 && planned())
        return true;
    find<YVQRadioButton>(panel, "wosAll")->setChecked(true);
    panel->findChild<YVQShipSelect *>()->changeByKey(QStringLiteral("S001"), QStringLiteral("S001"));
    return QTest::qWaitFor([&] { return rows(list) > 0 && planned() && list->currentKey() == QLatin1String("WO101"); },
                           YVTestWaitMs);
}

} // namespace

int main(int argc, char **argv)
{
    return YVTestModuleMeta::run(argc, argv,
                                 {yvTestPath(YV_WOS_PLUGIN),
                                  QStringLiteral("Yorvan.TivApp.Wos"),
                                  {QStringLiteral("YVWos")},
                                  kFunctions,
                                  classCases(),
                                  {},
                                  callCases()},
                                 {{yvTestPath(YV_WOS_TEST_EQU), yvTestPath(YV_WOS_TEST_PRT)},
                                  {yvTestPath(YV_WOS_MODULES)},
                                  showShip,
                                  kOpeners});
}
