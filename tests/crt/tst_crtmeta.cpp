// The certificate classes as other code reaches them: a row per class with its base and the signals and
// slots callers name, and the forwarded slots called by name doing their work (YVTestModuleMeta).
#include "YVTestModuleMeta.h"
#include "YVTestPanes.h"

#include "YVQAppWinBase.h"
#include "YVTestPath.h"

using YVTestMeta::ClassCase;
using YVTestModuleMeta::bringsTab;
using YVTestModuleMeta::Call;
using YVTestModuleMeta::Opener;
using YVTestModuleMeta::opensDialog;
using YVTestModuleMeta::opensWindow;

namespace {

// Signals and slots in the order of their declaration.
QList<ClassCase> classCases()
{
    return {
        {"YVCrtApp",
         "YVQApp",
         {},
         {"openManageWin()", "openApplyWin()", "openCheckWin()", "openTypeWin()", "openAlarmCheckWin()",
          "openAlarmOverdueWin()"}},
        {"YVCrtInfo", "YVQWidget", {}, {}},
        {"YVCrtCheckAdd",
         "YVQAppSubWin",
         {"crtChkUpdatedSignal(QString,int)", "refreshParentSignal()"},
         {"saveInfo()", "resetCrtCheck()", "reply(QString,YVQReply*)"}},
        {"YVCrtAlarmCheckWin", "YVQAppMainWin", {}, {}},
        {"YVCrtManageWin", "YVQAppMainWin", {}, {"tabIndexChangedSlot(int)"}},
        {"YVCrtTypeWin", "YVQAppMainWin", {}, {}},
        {"YVCrtTypeList",
         "YVQDataListView",
         {},
         {"changeByType(QString,QString,bool)", "refresh()", "openTypeEditWin()", "reply(QString,YVQReply*)",
          "openSelfPrintDlg()"}},
        {"YVCrtInfoAdd",
         "YVQAppSubWin",
         {"crtUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "dateChange(QDate)", "effictiveWay(bool)",
          "effictiveNotWay(bool)"}},
        {"YVCrtCheckWin", "YVQAppMainWin", {}, {"openEditWin()", "reply(QString,YVQReply*)"}},
        {"YVCrtCheckList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByType(QString,QString)", "refresh()", "modifyCheck()", "openCrtChkEditWin(QString,QString)",
          "deleteCheck()", "openCheckWin()", "refreshList(YVQDtoModel*)", "itemClicked(QModelIndex,QModelIndex)",
          "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVCrtCheckCrt",
         "YVQAppSubWin",
         {"crtApplyUpdatedSignal(QString,int)", "refreshParentSignal()"},
         {"saveInfo()", "resetCrtCheckCrt()", "reply(QString,YVQReply*)"}},
        {"YVCrtCheckSchedule",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByCrtId(QString,QString)", "changeByCrtType(QString)", "refresh()",
          "itemClicked(QModelIndex,QModelIndex)", "openAddWin()", "modifyCheck()",
          "openCrtChkEditWin(QString)", "deleteCheck()", "openSelfPrintDlg()", "reply(QString,YVQReply*)"}},
        {"YVCrtCheckHistorySchedule",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByCrtId(QString)", "refresh()", "reply(QString,YVQReply*)",
          "itemClicked(QModelIndex,QModelIndex)", "openSelfPrintDlg()"}},
        {"YVCrtAlarmCheckList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"itemClicked(QModelIndex,QModelIndex)", "reply(QString,YVQReply*)", "refresh()", "openCheckWin()",
          "openSelfPrintDlg()"}},
        {"YVCrtApplyWin", "YVQAppMainWin", {}, {"openEditWin()", "reply(QString,YVQReply*)", "initUI()"}},
        {"YVCrtApplyList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString)", "selectedItemStdNoSignal(QString,QString)"},
         {"changeByType(QString,QString)", "modifyCheck()", "openAddWin()", "deleteCheck()",
          "itemClicked(QModelIndex,QModelIndex)", "openCrtChkEditWin(QString)", "reply(QString,YVQReply*)",
          "refresh()", "openSelfPrintDlg()"}},
        {"YVCrtApplyAdd",
         "YVQAppSubWin",
         {"crtApplyUpdatedSignal(QString,int)", "refreshParentSignal()"},
         {"saveInfo()", "resetCrtApply()", "reply(QString,YVQReply*)"}},
        {"YVCrtApplyDetail",
         "YVQWidget",
         {"crtApplyUpdatedSignal(int,QString)"},
         {"changeByApplyId(QString,QString)", "reply(QString,YVQReply*)"}},
        {"YVCrtAlarmOverdueWin", "YVQAppMainWin", {}, {"initUI()"}},
        {"YVCrtAlarmOverdueList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"openChangeWin()", "reply(QString,YVQReply*)", "itemClicked(QModelIndex,QModelIndex)",
          "openSelfPrintDlg()"}},
        {"YVCrtTree",
         "YVQWidget",
         {"selectedItemChangedSignal(QString,QString)"},
         {"refreshTree()", "reply(QString,YVQReply*)", "nodeItemClicked(QModelIndex)"}},
        {"YVCrtInfoList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString)", "crtInvalidSignal(QString,int)"},
         {"changeByType(QString,QString)", "refresh()", "itemClicked(QModelIndex,QModelIndex)",
          "openCrtAddWin()", "openCrtEditWin()", "deleteCrt()", "reply(QString,YVQReply*)", "invalidCrt()",
          "openSelfPrintDlg()"}},
        {"YVCrtInfoOutOfDateList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString)"},
         {"changeByType(QString,QString)", "refresh()", "itemClicked(QModelIndex,QModelIndex)",
          "openSelfPrintDlg()", "reply(QString,YVQReply*)"}},
        {"YVCrtTypeTree",
         "YVQWidget",
         {"selectedItemChangedSignal(QString,QString,bool)"},
         {"refreshTree()", "reply(QString,YVQReply*)", "nodeItemClicked(QModelIndex)", "openAddWin()",
          "openEditWin()", "delCrtType()"}},
        {"YVCrtTypeAdd",
         "YVQAppSubWin",
         {"crtTypeUpdatedSignal()"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVCrtTypeChild",
         "YVQAppSubWin",
         {"crtTypeUpdatedSignal()"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
    };
}

const QStringList kFunctions = {QStringLiteral("CRT_BasicInfo"),  QStringLiteral("CRT_Apply"),
                                QStringLiteral("CRT_Check"),      QStringLiteral("CRT_Type"),
                                QStringLiteral("CRT_AlarmCheck"), QStringLiteral("CRT_AlarmOverdue")};

const char *const kTypes = "Certificate Type";

// The child types of the chosen type.
const QList<Opener> kOpeners = {{"CRT_Type", kTypes, "crtTypeList", "openTypeEditWin", nullptr, nullptr}};

QList<Call> callCases()
{
    return {
        opensWindow(kTypes, "openTypeWin"),
        opensDialog("CRT_Type", kTypes, "crtTypeList", "openTypeEditWin", "YVCrtTypeChild"),
        bringsTab("CRT_BasicInfo", "Certificate Info", "crtInfoOutOfDateList", "tabIndexChangedSlot"),
    };
}

// The type window's list on the Safety Management Certificate, a leaf of the tree, as the tree
// announces it.
bool chooseType(YVTestEnv &env)
{
    QWidget *win = env.window(QLatin1String(kTypes));
    QObject *types = win ? YVTestPanes::find(win, "crtTypeList") : nullptr;
    return types && QMetaObject::invokeMethod(types, "changeByType", Q_ARG(QString, QStringLiteral("100101")),
                                              Q_ARG(QString, QStringLiteral("Safety Management Certificate")),
                                              Q_ARG(bool, true));
}

} // namespace

int main(int argc, char **argv)
{
    return YVTestModuleMeta::run(argc, argv,
                                 {yvTestPath(YV_CRT_PLUGIN),
                                  QStringLiteral("Yorvan.TivApp.Crt"),
                                  {QStringLiteral("YVCrt")},
                                  kFunctions,
                                  classCases(),
                                  {},
                                  callCases()},
                                 {{}, {}, chooseType, kOpeners});
}
