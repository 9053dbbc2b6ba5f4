// The spare-parts and materials classes as other code reaches them: by the names of their signals
// and slots, a row per class of each module. Each class of the loaded plug-ins (found among the
// panes of their registries and the comment dialogs of their workflows, their windows, the panes
// they lend, their application and plug-in objects) must derive from the base its callers take it
// for and carry every listed signal and slot under its normalised signature; a connection by that
// signature succeeds. Where the design mends a fault by a signature of its own, the table names
// the one the class carries instead. The plug-in objects answer the interface's casts, and the
// spare-parts library exports its named class.
#include "YVTestMeta.h"
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQAppPlugin.h"
#include "YVQFamilyRegistry.h"
#include "YVQTransitionDialog.h"
#include "YVQWorkbench.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QMetaMethod>
#include <QPluginLoader>
#include <QPointer>
#include <QtTest>

#include <memory>
#include "YVTestPath.h"

namespace {

struct ClassCase
{
    const char *name;
    const char *base;
    QStringList signalList;
    QStringList slotList;
};

// Signals and slots in the order of their declaration.
QList<ClassCase> classCases()
{
    return {
        {"YVPrtApp",
         "YVQApp",
         {},
         {"openApplyWin()", "openApproveWin()", "openInfoWin()", "openShipPartWin()", "openSdsWin()",
          "openPrtWhsWin()", "openPrtFinWin()", "openPrtShipSettingWin()", "openPrtStockAlarmWin()"}},
        {"YVPrtApplyAdd",
         "YVQAppSubWin",
         {"prtApplyUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "changeByDisburseExpense(QString)"}},
        {"YVPrtApplyApproveHis",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString)", "itemClicked(QModelIndex,QModelIndex)", "openPrintWin()",
          "reply(QString,YVQReply*)", "refresh()", "openSelfPrintDlg()"}},
        {"YVPrtApplyDetailAdd",
         "YVQAppSubWin",
         {"applyDetailUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "selectPrtWin()",
          "selectPrtID(QString,QString,QString)"}},
        {"YVPrtApplyDetailList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)", "canNotSubmitSignal(QString)", "listDataGetFinish()"},
         {"changeByKey(QString,QString)", "refresh()", "reply(QString,YVQReply*)", "openAddWin()",
          "openEditWin()", "deleteApplyDetail()", "itemClicked(QModelIndex,QModelIndex)",
          "openSelfPrintDlg()"}},
        {"YVPrtApplyList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString)", "prtApplyCopyCompleteSignal(QString,int)"},
         {"changeByKey(QString,QString,QString,QString)", "refresh()", "submitOrNot(QString)",
          "itemClicked(QModelIndex,QModelIndex)", "openAddWin()", "openEditWin()", "deletePrtApply()",
          "submitApply()", "reply(QString,YVQReply*)", "openCopyWinRequest()", "openCopyWin(QString)",
          "openSelfPrintDlg()"}},
        {"YVPrtApplySheetEdit",
         "YVQAppSubWin",
         {"prtApplyUpdateSignal(QString,int)", "changeByKey(QString,QString)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "prtApplyUpdateSlot()",
          "listDataFinishSlot()"}},
        {"YVPrtApplySubmit",
         "YVQAppSubWin",
         {"applyUpdatedSignal(QString)"},
         {"getApplySubmitByKey(QString)", "resetInput()", "reply(QString,YVQReply*)", "saveInfo()"}},
        {"YVPrtApplyWin", "YVQAppMainWin", {}, {}},
        {"YVPrtAppPlugin", "QObject", {}, {}},
        {"YVPrtApproveAdd",
         "YVQAppSubWin",
         {"prtApproveUpdateSignal()"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVPrtApproveList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString)"},
         {"changeByKey(QString,QString,QString,QString)", "refresh()", "itemClicked(QModelIndex,QModelIndex)",
          "openApproveWin()", "openRejectWin()", "openEditWin()", "reply(QString,YVQReply*)",
          "openSelfPrintDlg()"}},
        {"YVPrtApproveWin", "YVQAppMainWin", {}, {}},
        {"YVPrtCmnWin",
         "YVQAppSubWin",
         {"sendPrtSignal(QString,QString)", "sendPrtInfoSignal(QString,QString,QString)"},
         {"setPrt(QString,QString,QString)", "selected()", "refresh()"}},
        {"YVPrtCwbtTree",
         "YVQWidget",
         {"selectedItemChangedSignalThree(QString,QString,QString,QString)"},
         {"refreshTree()", "reply(QString,YVQReply*)", "nodeItemClicked(QModelIndex)",
          "changeChildStatus()"}},
        {"YVPrtInfoAdd",
         "YVQAppSubWin",
         {"prtUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVPrtInfoDetail", "YVQWidget", {}, {"changeByKey(QString)", "reply(QString,YVQReply*)"}},
        {"YVPrtInfoList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)", "selectedPrtInfo(QString,QString,QString)"},
         {"changeByStdID(QString,QString,QString,QString)", "changeByType(QString)", "refresh()",
          "itemClicked(QModelIndex,QModelIndex)", "openPrtAddWin()", "openPrtEditWin()", "openPrtCopyWin()",
          "deletePart()", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVPrtInfoWin", "YVQAppMainWin", {}, {}},
        {"YVPrtNewSendSheet",
         "QWizard",
         {"refreshPrtSdsListSignal()"},
         {"saveSendSheet()", "resetInput()", "reply(QString,YVQReply*)", "showPage(int)",
          "closeSendSheetWin()", "reject()", "accept()"}},
        {"YVPrtSdsAdd",
         "YVQAppSubWin",
         {"refreshSdsListSignal(QString,int)"},
         {"reply(QString,YVQReply*)", "saveInfo()", "resetSdsInfo()"}},
        {"YVPrtSdsDetail", "YVQWidget", {}, {"changeByKey(QString)", "reply(QString,YVQReply*)"}},
        {"YVPrtSdsDetailAdd",
         "YVQAppSubWin",
         {"refreshSdsDetailListSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "openPrtSelect()",
          "selectPrtID(QString,QString,QString)"}},
        {"YVPrtSdsDetailList",
         "YVQDataListView",
         {"detailCount(QString)"},
         {"changeByKey(QString,QString)", "openSendSheetAddWin()", "openSendSheetEditWin()",
          "deleteSendSheet()", "refresh()", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVPrtSdsList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString)"},
         {"changeByKey(QString,QString,QString,QString)", "ifCanSubmitSlot(QString)",
          "itemClicked(QModelIndex,QModelIndex)", "refresh()", "reply(QString,YVQReply*)", "openAddWin()",
          "openEditWin()", "deleteSds()", "createSds()", "openNewSenSheet()", "openStartSenSheet()",
          "openSelfPrintDlg()"}},
        {"YVPrtSdsWin", "YVQAppMainWin", {}, {}},
        {"YVPrtSheetDetail",
         "YVQWidget",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)"}},
        {"YVPrtShipPartList",
         "YVQDataListView",
         {"selectItemSignal(QString)"},
         {"changeByStdID(QString,QString,QString,QString)", "changeByShip(QString)",
          "changeByWhsID(QString,QString)", "itemClicked(QModelIndex,QModelIndex)", "refresh()",
          "reply(QString,YVQReply*)", "editApplySheet(QString)", "editApplySheetRequest()",
          "openSelfPrintDlg()"}},
        {"YVPrtShipPartWin", "YVQAppMainWin", {}, {}},
        {"YVPrtShipSettingAdd",
         "YVQAppSubWin",
         {"prtUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "selectPrtInfo(QString,QString)",
          "selectPrtWin()"}},
        {"YVPrtShipSettingDetail", "YVQWidget", {}, {"changeByKey(QString)", "reply(QString,YVQReply*)"}},
        {"YVPrtShipSettingList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)", "selectedPrtInfo(QString,QString)"},
         {"changeByStdID(QString,QString,QString,QString)", "changeByType(QString)", "refresh()",
          "changeByShip(QString)", "itemClicked(QModelIndex,QModelIndex)", "openPrtAddWin()",
          "openPrtEditWin()", "deletePart()", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVPrtShipSettingWin", "YVQAppMainWin", {}, {}},
        {"YVPrtStatusTraceList",
         "YVQDataListView",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVPrtStdTree",
         "YVQWidget",
         {"selectedItemChangedSignal(QString,QString)",
          "selectedItemChangedSignalAddName(QString,QString,QString,QString)"},
         {"refreshTree()", "reply(QString,YVQReply*)", "nodeItemClicked(QModelIndex)"}},
        {"YVPrtStockAlarmList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"refresh()", "itemClicked(QModelIndex,QModelIndex)", "reply(QString,YVQReply*)",
          "openSelfPrintDlg()", "changeByShip(QString)"}},
        {"YVPrtStockAlarmWin", "YVQAppMainWin", {}, {}},
        {"YVPrtTypeList",
         "YVQDataListView",
         {"selectItemSignals(QString)"},
         {"refresh()", "itemClicked(QModelIndex)", "itemDoubleClick(QModelIndex,QModelIndex)",
          "reply(QString,YVQReply*)"}},
        {"YVPrtTypeTree",
         "YVQWidget",
         {"selectedItemChangedSignalThree(QString,QString,QString,QString)"},
         {"reply(QString,YVQReply*)", "nodeItemClicked(QModelIndex)", "refreshTree()"}},
        {"YVMtrApp",
         "YVQApp",
         {},
         {"openCorpManualWin()", "openShipConfigureWin()", "openApplyWin(QString,QString)", "openSdsWin()",
          "openApproveWin()", "openMtrFinWin()", "openMtrShipSettingWin()", "openMtrStockAlarmWin()"}},
        {"YVMtrAppPlugin", "QObject", {}, {}},
        {"YVMtrCorpSelect", "YVQWidget", {"corpSelectIDSignal(QString)"},
         {"changeByKey(QString)", "reply(QString,YVQReply*)", "openCorpWin()"}},
        {"YVMtrApplyWin", "YVQAppMainWin", {"sendStdNoSignal(QString)"}, {}},
        {"YVMtrApplyList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString)", "mtrApplyCopyCompleteSignal(QString,int)"},
         {"changeByKey(QString,QString,QString,QString)", "refresh()", "detailListCount(QString)",
          "itemClicked(QModelIndex,QModelIndex)", "openAddWin()", "openEditWin()", "deletePrtApply()",
          "submitApply()", "reply(QString,YVQReply*)", "openCopyWinRequest()", "openCopyWin(QString)",
          "openSelfPrintDlg()"}},
        {"YVMtrApplyAdd",
         "YVQAppSubWin",
         {"mtrApplyUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "changeByDisburseExpense(QString)"}},
        {"YVMtrApplyDetail", "YVQWidget", {}, {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)"}},
        {"YVMtrApplyDetailList",
         "YVQDataListView",
         {"canNotSubmitSignal(QString)", "listDataGetFinish()"},
         {"changeByKey(QString,QString)", "openAddWin()", "openEditWin()", "deleteMtrApplyDetail()", "refresh()",
          "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVMtrApplyDetailAdd",
         "YVQAppSubWin",
         {"applyDetailUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "selectMtrWin()",
          "getMaterial(QString,QString,QString)"}},
        {"YVMtrApplySheetEdit",
         "YVQAppSubWin",
         {"mtrApplyUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "mtrApplyUpdateSlot()", "listDataFinishSlot()"}},
        {"YVMtrApproveWin", "YVQAppMainWin", {}, {}},
        {"YVMtrApproveList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString)"},
         {"changeByKey(QString,QString,QString,QString)", "refresh()", "itemClicked(QModelIndex,QModelIndex)",
          "openPassWin()", "openRefuseWin()", "openEditWin()", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVMtrApproveAdd",
         "YVQAppSubWin",
         {"mtrApproveUpdateSignal()"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVMtrApplyHistoryList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString)", "itemClicked(QModelIndex,QModelIndex)", "reply(QString,YVQReply*)", "refresh()",
          "openSelfPrintDlg()"}},
        {"YVMtrCorpManaulWin", "YVQAppMainWin", {}, {}},
        {"YVMtrCorpTree",
         "YVQWidget",
         {"selectedItemChangedSignal(QString,QString,QString)"},
         {"getShipID(QString,QString)", "refreshTree()", "reply(QString,YVQReply*)", "nodeItemClicked(QModelIndex)"}},
        {"YVMtrCorpInfoList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)", "selectedItemChangedSignalTwo(QString,QString,QString)"},
         {"changeByTree(QString,QString,QString)", "refresh()", "itemClicked(QModelIndex,QModelIndex)",
          "openAddWin()", "openEditWin()", "deleteMtrCorpInfo()", "reply(QString,YVQReply*)",
          "openSelfPrintDlg()"}},
        {"YVMtrCorpInfoAdd",
         "YVQAppSubWin",
         {"corpInfoUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "getMaterial(QStringList)", "selectMtrWin()",
          "setQuantityUnit(QVariant)"}},
        {"YVMtrCorpInfoDetail", "YVQWidget", {}, {"changeByKey(QString)", "reply(QString,YVQReply*)"}},
        {"YVMtrCorpManualSubWin",
         "YVQAppSubWin",
         {"sendMtrSignal(QString)", "sendMtrInfoSignal(QString,QString,QString)"},
         {"setMaterial(QString,QString,QString)", "selected()", "refresh()"}},
        {"YVMtrManualWin",
         "YVQAppSubWin",
         {"sendMtrSignal(QString)", "sendMtrInfoSignal(QStringList)"},
         {"setMaterial(QStringList)", "selected()", "refresh()"}},
        {"YVMtrManualTypeTree",
         "YVQWidget",
         {"selectedItemChangedSignal(QString)"},
         {"reply(QString,YVQReply*)", "nodeItemClicked(QModelIndex)", "refreshTree()"}},
        {"YVMtrManualInfoList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)", "sendMaterialSingal(QStringList)"},
         {"changeByKey(QString)", "refresh()", "itemClicked(QModelIndex,QModelIndex)", "reply(QString,YVQReply*)"}},
        {"YVMtrManualInfoDetail", "YVQWidget", {}, {"changeByKey(QString)", "reply(QString,YVQReply*)"}},
        {"YVMtrSendSheetWin", "YVQAppMainWin", {}, {}},
        {"YVMtrSendSheetList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString)"},
         {"changeByKey(QString,QString,QString,QString)", "ifCanSubmitSlot(QString)",
          "itemClicked(QModelIndex,QModelIndex)", "refresh()", "reply(QString,YVQReply*)", "openAddWin()",
          "openEditWin()", "deleteSds()", "outputSds()", "createSds()", "openNewSenSheet()",
          "openStartSenSheet()", "openSelfPrintDlg()"}},
        {"YVMtrSendSheetDetailList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)", "ifSubmitSignal(QString)"},
         {"changeByKey(QString,QString)", "itemClicked(QModelIndex,QModelIndex)", "openAddWin()", "openEditWin()",
          "deleteMtrSdsDetailInfo()", "reply(QString,YVQReply*)", "refresh()", "openSelfPrintDlg()"}},
        {"YVMtrSendSheetAdd",
         "YVQAppSubWin",
         {"refreshSdsListSignal(QString,int)"},
         {"reply(QString,YVQReply*)", "saveInfo()", "resetSdsInfo()"}},
        {"YVMtrSendSheetDetail", "YVQWidget", {}, {"changeByKey(QString)", "reply(QString,YVQReply*)"}},
        {"YVMtrSendSheetDetailAdd",
         "YVQAppSubWin",
         {"refreshSdsDetailListSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "openMtrSelect()",
          "selectMtrID(QString,QString,QString)"}},
        {"YVMtrNewSendSheet",
         "QWizard",
         {"refreshSdsListSignal()"},
         {"saveSendSheet()", "closeSendSheetWin()", "resetInput()", "reply(QString,YVQReply*)", "showPage(int)",
          "accept()", "reject()"}},
        {"YVMtrShipSettingWin", "YVQAppMainWin", {}, {}},
        {"YVMtrShipSettingList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)", "selectedItemChangedSignalTwo(QString,QString)"},
         {"changeByTree(QString,QString,QString)", "refresh()", "changeByShip(QString)",
          "itemClicked(QModelIndex,QModelIndex)", "openAddWin()", "openEditWin()", "deleteMtrCorpInfo()",
          "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVMtrShipSettingAdd",
         "YVQAppSubWin",
         {"corpInfoUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "getMaterial(QString,QString)",
          "selectMtrWin()"}},
        {"YVMtrShipConfigWin", "YVQAppMainWin", {}, {}},
        {"YVMtrShipConfigList",
         "YVQDataListView",
         {"selectItemSignal(QString)"},
         {"changeByKey(QString,QString,QString)", "changeByWhsID(QString,QString)", "refresh()",
          "editApplySheetRequest()", "editApplySheet(QString)", "itemClicked(QModelIndex,QModelIndex)",
          "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVMtrStockAlarmWin", "YVQAppMainWin", {}, {}},
        {"YVMtrStockAlarmList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"refresh()", "itemClicked(QModelIndex,QModelIndex)", "reply(QString,YVQReply*)", "openSelfPrintDlg()",
          "changeByShip(QString)"}},
        {"YVMtrStatusTraceList",
         "YVQDataListView",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
    };
}

// Signatures the design replaced to mend a fault: the listed one, the one the class carries.
// Counts of lines travel with the sheet they were counted for, so a count that arrives for another
// sheet never lets a submit or start through.
const QMap<QString, QString> kMended = {
    {QStringLiteral("YVPrtApplyList::submitOrNot(QString)"), QStringLiteral("submitOrNot(QString,QString)")},
    {QStringLiteral("YVPrtApplyDetailList::canNotSubmitSignal(QString)"),
     QStringLiteral("canNotSubmitSignal(QString,QString)")},
    {QStringLiteral("YVPrtSdsDetailList::detailCount(QString)"),
     QStringLiteral("detailCount(QString,QString)")},
    {QStringLiteral("YVPrtSdsList::ifCanSubmitSlot(QString)"),
     QStringLiteral("ifCanSubmitSlot(QString,QString)")},
    {QStringLiteral("YVMtrApplyList::detailListCount(QString)"), QStringLiteral("detailListCount(QString,QString)")},
    {QStringLiteral("YVMtrApplyDetailList::canNotSubmitSignal(QString)"),
     QStringLiteral("canNotSubmitSignal(QString,QString)")},
    {QStringLiteral("YVMtrSendSheetDetailList::ifSubmitSignal(QString)"),
     QStringLiteral("detailCount(QString,QString)")},
    {QStringLiteral("YVMtrSendSheetList::ifCanSubmitSlot(QString)"),
     QStringLiteral("ifCanSubmitSlot(QString,QString)")},
};

// A class no window places (the component code tree kept for later part windows).
const QStringList kPlacedNowhere = {QStringLiteral("YVPrtCwbtTree")};

QString pluginFile(const YVTestEnv &env, const char *built)
{
    return env.root() + QStringLiteral("/plugins/") + QFileInfo(QLatin1String(built)).fileName();
}

bool ofModules(const char *className)
{
    const QByteArray name(className);
    return name.startsWith("YVPrt") || name.startsWith("YVMtr");
}

} // namespace

class TstPrtMeta : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyClassCarriesItsSignalsAndSlots_data();
    void everyClassCarriesItsSignalsAndSlots();
    void pluginCastsAndExportedClass_data();
    void pluginCastsAndExportedClass();

private:
    void collect(const QObject *object);
    void collectWindows(YVQApp *app, const QStringList &functions);
    void collectLent(YVQApp *app, QObject *borrower, const QStringList &commands);
    // Makes the pane's wizard or dialog appear by its slot and collects what is then on screen.
    void collectOpened(QObject *pane, const char *slot);

    YVTestEnv m_env{yvTestPath(YV_PRT_PLUGIN), QStringLiteral("Yorvan.TivApp.Prt")};
    QHash<QString, const QMetaObject *> m_metas;
    QList<QPointer<QObject>> m_lent;
};

void TstPrtMeta::collect(const QObject *object)
{
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (ofModules(meta->className()))
            m_metas.insert(QLatin1String(meta->className()), meta);
    }
}

void TstPrtMeta::collectWindows(YVQApp *app, const QStringList &functions)
{
    for (const QString &function : functions)
        app->externalCall(QStringLiteral("YVQCORE_OpenAppWin"), QVariantMap{{QStringLiteral("function"), function}});
    for (QWidget *top : QApplication::topLevelWidgets()) {
        collect(top);
        for (const QObject *child : top->findChildren<QObject *>())
            collect(child);
    }
}

void TstPrtMeta::collectLent(YVQApp *app, QObject *borrower, const QStringList &commands)
{
    for (const QString &command : commands) {
        const QVariant lent =
            app->externalCall(command, QVariantMap{{QStringLiteral("parentWin"), QVariant::fromValue(borrower)},
                                                   {QStringLiteral("pParentAppWin"), QVariant::fromValue(borrower)},
                                                   {QStringLiteral("parent"), QVariant::fromValue(borrower)}});
        QObject *object = lent.value<QObject *>();
        QVERIFY2(object, qPrintable(command));
        collect(object);
        m_lent.append(object);
    }
}

void TstPrtMeta::collectOpened(QObject *pane, const char *slot)
{
    QVERIFY(pane);
    QVERIFY(QMetaObject::invokeMethod(
        pane, "changeByKey", Q_ARG(QString, QStringLiteral("100")), Q_ARG(QString, QStringLiteral("1")),
        Q_ARG(QString, QStringLiteral("Technical")), Q_ARG(QString, QStringLiteral("1"))));
    QVERIFY(QMetaObject::invokeMethod(pane, slot));
    for (QWidget *top : QApplication::topLevelWidgets())
        collect(top);
    for (QObject *child : pane->findChildren<QObject *>())
        collect(child);
}

void TstPrtMeta::initTestCase()
{
    m_env.addPlugin(yvTestPath(YV_MTR_PLUGIN));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    YVQApp *prt = YVQWorkbench::instance()->findAppByKey(QStringLiteral("Yorvan.TivApp.Prt"));
    YVQApp *mtr = YVQWorkbench::instance()->findAppByKey(QStringLiteral("Yorvan.TivApp.Mtr"));
    QVERIFY(prt && mtr);
    collect(prt);
    collect(mtr);
    for (const char *built : {YV_PRT_PLUGIN, YV_MTR_PLUGIN}) {
        QPluginLoader loader(pluginFile(m_env, built));
        QVERIFY(loader.instance());
        collect(loader.instance());
    }
    // The registries' panes, and the comment dialogs the workflows' decisions open.
    for (const YVQFamilyRegistry::Entry &entry : YVQFamilyRegistry::entries()) {
        for (const QMetaObject *meta : entry.panes) {
            if (ofModules(meta->className()))
                m_metas.insert(QLatin1String(meta->className()), meta);
        }
        if (!entry.workflow || !ofModules(entry.panes.value(0)->className()))
            continue;
        for (const YVQTransition &transition : entry.workflow().transitions) {
            if (!transition.commentDialog)
                continue;
            YVQAppWinBase *owner = m_env.window(QStringLiteral("Part Apply"));
            if (!owner) {
                prt->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                                  QVariantMap{{QStringLiteral("function"), QStringLiteral("PRT_PrtApply")}});
                owner = m_env.window(QStringLiteral("Part Apply"));
            }
            QVERIFY(owner);
            std::unique_ptr<QObject> dialog(transition.commentDialog(owner, transition, QString(), QString()));
            collect(dialog.get());
        }
    }
    // Every window with its panes, and what the plug-ins lend.
    collectWindows(prt, {QStringLiteral("PRT_BasicInfo"), QStringLiteral("PRT_PrtApply"), QStringLiteral("PRT_PrtApprove"),
                         QStringLiteral("PRT_PrtSendSheet"), QStringLiteral("PRT_ShipPartInfo"),
                         QStringLiteral("PRT_PrtShipSetting"), QStringLiteral("PRT_StockAlarm")});
    collectWindows(mtr, {QStringLiteral("MTR_BasicInfo"), QStringLiteral("MTR_ShipMtrInfo"), QStringLiteral("MTR_MtrApply"),
                         QStringLiteral("MTR_MtrSendSheet"), QStringLiteral("MTR_MtrApprove"),
                         QStringLiteral("MTR_MtrShipSetting"), QStringLiteral("MTR_StockAlarm")});
    QObject *borrower = m_env.window(QStringLiteral("Part Apply"));
    QVERIFY(borrower);
    collectLent(prt, borrower, {QStringLiteral("YVPRT_NewPrtCmnWin"), QStringLiteral("YVPRT_NewOrgTree")});
    collectLent(mtr, borrower, {QStringLiteral("MTR_NewMtrCmnWin")});
    // The send-sheet wizards open from their lists once a department is chosen.
    collectOpened(YVTestPanes::find(m_env.window(QStringLiteral("Part Send Detail Sheet")), "prtSdsList"),
                  "openNewSenSheet");
    collectOpened(YVTestPanes::find(m_env.window(QStringLiteral("Mtr. Send sheet")), "mtrSendSheetList"),
                  "openNewSenSheet");
    // The standard manual's picker opens from a new company material of a node.
    YVQAppWinBase *catalogue = m_env.window(QStringLiteral("Mtr. Corporation Manaul"));
    QObject *materials = YVTestPanes::find(catalogue, "mtrCorpInfoList");
    QVERIFY(materials);
    QVERIFY(QMetaObject::invokeMethod(materials, "changeByTree", Q_ARG(QString, QStringLiteral("200110")),
                                      Q_ARG(QString, QString()), Q_ARG(QString, QStringLiteral("200000"))));
    QVERIFY(QMetaObject::invokeMethod(materials, "openAddWin"));
    QVERIFY(!catalogue->childWins().isEmpty());
    QVERIFY(QMetaObject::invokeMethod(catalogue->childWins().last(), "selectMtrWin"));
    collectWindows(mtr, {});
}

void TstPrtMeta::cleanupTestCase()
{
    for (const QPointer<QObject> &lent : std::as_const(m_lent))
        delete lent.data();
    m_env.stop();
}

void TstPrtMeta::everyClassCarriesItsSignalsAndSlots_data()
{
    QTest::addColumn<int>("index");
    const QList<ClassCase> cases = classCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).name) << i;
}

void TstPrtMeta::everyClassCarriesItsSignalsAndSlots()
{
    QFETCH(int, index);
    const ClassCase c = classCases().at(index);
    const QString name = QLatin1String(c.name);
    if (kPlacedNowhere.contains(name))
        QSKIP("no window places this class");
    const QMetaObject *meta = m_metas.value(name);
    QVERIFY2(meta, qPrintable(name + QStringLiteral(" was not found")));
    QVERIFY2(YVTestMeta::derives(meta, c.base),
             qPrintable(name + QStringLiteral(" does not derive from ") + QLatin1String(c.base)));
    QStringList missing;
    const auto check = [&](const QString &signature, QMetaMethod::MethodType type) {
        QString carried = signature;
        const QString qualified = name + QStringLiteral("::") + signature;
        if (kMended.contains(qualified))
            carried = kMended.value(qualified);
        const QByteArray normal = QMetaObject::normalizedSignature(carried.toLatin1().constData());
        const int i = meta->indexOfMethod(normal.constData());
        if (i < 0 || meta->method(i).methodType() != type)
            missing.append(carried);
    };
    for (const QString &signal : c.signalList)
        check(signal, QMetaMethod::Signal);
    for (const QString &slot : c.slotList)
        check(slot, QMetaMethod::Slot);
    QVERIFY2(missing.isEmpty(), qPrintable(name + QStringLiteral(": ") + missing.join(QStringLiteral(", "))));
}

void TstPrtMeta::pluginCastsAndExportedClass_data()
{
    QTest::addColumn<QString>("built");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("exported");
    QTest::newRow("prt") << yvTestPath(YV_PRT_PLUGIN) << QByteArray("YVPrtAppPlugin") << QByteArray("8YVTivPrt");
    QTest::newRow("mtr") << yvTestPath(YV_MTR_PLUGIN) << QByteArray("YVMtrAppPlugin") << QByteArray();
}

void TstPrtMeta::pluginCastsAndExportedClass()
{
    QFETCH(QString, built);
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, exported);
    const QString file = pluginFile(m_env, built.toUtf8().constData());
    QPluginLoader loader(file);
    QObject *plugin = loader.instance();
    QVERIFY(plugin);
    void *byId = plugin->qt_metacast(YVQAppPlugin_iid);
    QVERIFY(byId);
    QCOMPARE(byId, plugin->qt_metacast("YVQAppPlugin"));
    QCOMPARE(static_cast<YVQAppPlugin *>(byId), qobject_cast<YVQAppPlugin *>(plugin));
    QCOMPARE(plugin->qt_metacast(className.constData()), static_cast<void *>(plugin));
    QCOMPARE(plugin->qt_metacast("YVQNoSuchInterface"), nullptr);
    QCOMPARE(plugin->qt_metacast(nullptr), nullptr);
    if (exported.isEmpty())
        return;
    // The library exports its named class (its default constructor, by the system's C++ names).
    QLibrary library(file);
    QVERIFY(library.load());
    QVERIFY(library.resolve(QByteArray("_ZN" + exported + "C1Ev").constData()));
    QVERIFY(library.resolve(QByteArray("_ZN" + exported + "D1Ev").constData()));
}

QTEST_MAIN(TstPrtMeta)
#include "tst_prtmeta.moc"
