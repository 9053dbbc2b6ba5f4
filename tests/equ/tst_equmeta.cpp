// The equipment classes as other code reaches them: a row per class with its base and the signals
// and slots callers name, and the forwarded slots called by name doing their work
// (YVTestModuleMeta): the application's open slots open the window, the add slots the form, the
// delete slots ask and send the delete.
#include "YVTestModuleMeta.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQDtoModel.h"
#include "YVQRecordListPane.h"
#include "YVQShipSelect.h"

#include <QCheckBox>
#include <algorithm>
#include <QTableView>
#include <QTreeView>
#include <QtTest>
#include "YVTestPath.h"

using YVTestMeta::ClassCase;
using YVTestModuleMeta::Call;
using YVTestModuleMeta::deletes;
using YVTestModuleMeta::Opener;
using YVTestModuleMeta::opensDialog;
using YVTestModuleMeta::opensWindow;
using namespace YVTestPanes;

namespace {

const QString kTitle = QStringLiteral("Equ.");

// Signals and slots in the order of their declaration.
QList<ClassCase> classCases()
{
    return {
        {"YVEquAppPlugin", "QObject", {}, {}},
        {"YVEquApp",
         "YVQApp",
         {},
         {"openManageWin()", "openEquPartWin()", "openEquJobWin()", "openEquCounterWin()", "openEquBluprintWin()"}},
        {"YVEquMainWin", "YVQAppMainWin", {}, {}},
        {"YVEquCwbtTree",
         "YVQWidget",
         {"selectedItemChangedSignalThree(QString,QString,QString)"},
         {"refreshTree()", "reply(QString,YVQReply*)", "nodeItemClicked(QModelIndex)"}},
        {"YVEquInfoList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)", "sendShipEquSingal(QString,QString)",
          "selectedEquInfo(QString,QString)"},
         {"changeByStdID(QString,QString,QString)", "changeByShip(QString)", "refresh()", "openAddWin()",
          "openEditWin()", "openCopyWin()", "openSelfPrintDlg()", "itemClicked(QModelIndex,QModelIndex)"}},
        {"YVEquInfoAdd",
         "YVQAppSubWin",
         {"equUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVEquJobList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString,QString)", "itemClicked(QModelIndex,QModelIndex)", "refresh()",
          "reply(QString,YVQReply*)", "openAddWin()", "openEditWin()", "openCopyWin()", "deleteJobInfo()",
          "openSelfPrintDlg()"}},
        {"YVEquJobAdd",
         "YVQAppSubWin",
         {"jobUpdatedSignal(QString,int)"},
         {"getJobByKey(QString)", "saveInfo()", "resetInput()", "selectFromtemplate()", "reply(QString,YVQReply*)",
          "requestWorkInfo(int)", "startTime(int)"}},
        {"YVEquJobSelectWin",
         "YVQAppSubWin",
         {"sendJobSignal(QString)"},
         {"setJobId(QString)", "selected()", "refresh()"}},
        {"YVEquPmsTree",
         "YVQWidget",
         {"selectedItemChangedSignal(QString,QString)"},
         {"refreshTree()", "reply(QString,YVQReply*)", "nodeItemClicked(QModelIndex)"}},
        {"YVEquPmsList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString,QString)", "refresh()", "reply(QString,YVQReply*)",
          "itemClicked(QModelIndex,QModelIndex)"}},
        {"YVEquPmsDetail", "YVQWidget", {}, {"changeByKey(QString)", "reply(QString,YVQReply*)"}},
        {"YVEquPartList",
         "YVQDataListView",
         {},
         {"changeByKey(QString,QString)", "openPartAddWin()", "openPartEditWin()", "deletePart()", "refresh()",
          "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVEquPartAdd",
         "YVQAppSubWin",
         {"partUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "openSelectWin()", "reply(QString,YVQReply*)",
          "getPrtInfo(QString,QString,QString)"}},
        {"YVEquCounterList",
         "YVQDataListView",
         {},
         {"changeByKey(QString)", "openCounterAddWin()", "openTimeSum()", "deleteCounter()", "refresh()",
          "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVEquBlueprintSelectList",
         "YVQAppSubWin",
         {"blueprintSelected(QString)"},
         {"changeByType(QString)", "refresh()", "reply(QString,YVQReply*)", "confirmBlueprint()",
          "nodeDoubleClicked(QModelIndex)"}},
        {"YVEquInfoDetail", "YVQWidget", {}, {"changeByKey(QString)"}},
        {"YVEquCounterAdd", "YVQAppSubWin", {"counterUpdatedSignal()"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVEquBlueprintPreview", "YVQAppSubWin", {}, {"reply(QString,YVQReply*)"}},
        {"YVEquCounterTimeSumList",
         "YVQAppSubWin",
         {"timeSumUpdatedSignal(QString)"},
         {"openTimeSumAdd()", "deleteTimeSum()", "printTimeSum()", "refresh()", "reply(QString,YVQReply*)"}},
        {"YVEquCmnWin",
         "YVQAppSubWin",
         {"sendEquInfoSignal(QString,QString)", "sendShipSignal(QString)"},
         {"setEqu(QString,QString)", "selected()", "refresh()", "printPage()"}},
        {"YVEquCounterTimeSumAdd",
         "YVQAppSubWin",
         {"timeSumUpdatedSignal()"},
         {"saveInfo()", "resetInput()", "printTimeSum()", "countSum(QString)", "reply(QString,YVQReply*)",
          "changeDateTime(QDateTime)"}},
        {"YVEquBlueprintList",
         "YVQDataListView",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)", "openAddWin()", "openEditWin()",
          "deleteEquBlueprint()", "previewEquBlueprint()", "openSelfPrintDlg()"}},
        {"YVEquBlueprintAdd",
         "YVQAppSubWin",
         {"blueprintAddRefresh(QString,int)"},
         {"scanBlueprint()", "selectBlueprint()", "reply(QString,YVQReply*)", "saveBlueprintInfo()", "resetInput()",
          "selectBlueprintID(QString)", "saveInfo()", "setBlueprintInfo(QVariant)"}},
    };
}

// A pane's slot that opens a form, called to meet the form; a form's slot, called on the form the
// pane opened, to meet the picker it opens.
const QList<Opener> kOpeners = {
    {"EQU_BasicInfo", "Equ.", "YVEquInfoList", "openAddWin", nullptr, nullptr},
    {"EQU_BasicInfo", "Equ.", "YVEquJobList", "openAddWin", "selectFromtemplate", nullptr},
    {"EQU_BasicInfo", "Equ.", "YVEquPartList", "openPartAddWin", nullptr, nullptr},
    {"EQU_BasicInfo", "Equ.", "YVEquBlueprintList", "openAddWin", "selectBlueprint", nullptr},
    {"EQU_BasicInfo", "Equ.", "YVEquCounterList", "openTimeSum", nullptr, nullptr},
    {"EQU_BasicInfo", "Equ.", "YVEquBlueprintList", "previewEquBlueprint", nullptr, nullptr},
};

QList<Call> callCases()
{
    return {
        opensWindow("Equ.", "openEquJobWin"),
        opensDialog("EQU_BasicInfo", "Equ.", "YVEquPartList", "openPartAddWin", "YVEquPartAdd"),
        deletes("EQU_BasicInfo", "Equ.", "YVEquJobList", "deleteJobInfo"),
        deletes("EQU_BasicInfo", "Equ.", "YVEquBlueprintList", "deleteEquBlueprint")
            .goneFrom("equ_comp_bp.cbpNo"),
    };
}

// The window open on the ship S001 with its equipment 100001 current.
bool showEquipment(YVTestEnv &env)
{
    auto *win = qobject_cast<YVQAppMainWin *>(env.window(kTitle));
    if (!win || !win->shipSelect())
        return false;
    auto *list = find<YVQRecordListPane>(win, "YVEquInfoList");
    if (list && list->currentKey() == QLatin1String("100001"))
        return true;
    win->shipSelect()->changeByKey(QStringLiteral("S001"), QStringLiteral("Northern Star"));
    QWidget *tree = find(win, "YVEquCwbtTree");
    auto *view = tree ? tree->findChild<QTreeView *>() : nullptr;
    auto *box = tree ? tree->findChild<QCheckBox *>(QStringLiteral("includeChildren")) : nullptr;
    if (!view || !box || !QTest::qWaitFor([&] { return view->model() && view->model()->rowCount() > 0; }, YVTestWaitMs))
        return false;
    box->setChecked(true);
    if (!list || !clickTreeNode(tree, 6))
        return false;
    return QTest::qWaitFor(
        [&] {
            QAbstractItemModel *model = list->getTableView()->model();
            for (int row = 0; model && row < model->rowCount(); ++row) {
                const QVariant data = model->index(row, 0).data(YVQDtoModel::KeyRole);
                const QString key = data.toMap().value(QStringLiteral("compNo"), data).toString();
                if (key == QLatin1String("100001")) {
                    list->getTableView()->setCurrentIndex(model->index(row, 0));
                    return list->currentKey() == key;
                }
            }
            return false;
        },
        YVTestWaitMs);
}

// The window ready, and the equipment picker that other plug-ins borrow lent once into it, so that
// the scan meets the picker too.
bool showEquipmentAndLendPicker(YVTestEnv &env)
{
    if (!showEquipment(env))
        return false;
    auto *win = env.window(kTitle);
    const QList<QWidget *> held = win->findChildren<QWidget *>();
    if (std::any_of(held.cbegin(), held.cend(), [](QWidget *w) { return w->inherits("YVEquCmnWin"); }))
        return true;
    const QVariantMap arg{{QStringLiteral("parentWin"), QVariant::fromValue<QObject *>(win)},
                          {QStringLiteral("parent"), QVariant::fromValue<QObject *>(win)},
                          {QStringLiteral("param"), QStringLiteral("S001")}};
    return env.app()->externalCall(QStringLiteral("YVEQU_NewCmnWin"), arg).value<QObject *>();
}

} // namespace

int main(int argc, char **argv)
{
    return YVTestModuleMeta::run(
        argc, argv,
        {yvTestPath(YV_EQU_PLUGIN),
         QStringLiteral("Yorvan.TivApp.Equ"),
         {QStringLiteral("YVEqu")},
         {QStringLiteral("EQU_BasicInfo")},
         classCases(),
         {},
         callCases()},
        {{yvTestPath(YV_EQU_PART_PICKER)}, {}, showEquipmentAndLendPicker, kOpeners});
}
