// The spare-parts classes as other code reaches them: by the names of their signals and slots.
// Each class of the loaded plug-in (found among the panes of its registry, its windows, the panes
// it lends, its application and plug-in objects) must derive from the base its callers take it for
// and carry every listed signal and slot under its normalised signature; a connection by that
// signature succeeds. Where the design mends a fault by a signature of its own, the table names
// the one the class carries instead. The plug-in object answers the interface's casts, and the
// library exports its named class.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQAppPlugin.h"
#include "YVQFamilyRegistry.h"
#include "YVQWorkbench.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QMetaMethod>
#include <QPluginLoader>
#include <QPointer>
#include <QtTest>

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
};

// Classes the record pane kit's workflow stands in for: submitting is a transition of the list,
// approving and rejecting the kit's comment dialog.
const QStringList kByWorkflow = {QStringLiteral("YVPrtApplySubmit"), QStringLiteral("YVPrtApproveAdd")};
// A class no window places (the component code tree kept for later part windows).
const QStringList kPlacedNowhere = {QStringLiteral("YVPrtCwbtTree")};

bool derives(const QMetaObject *meta, const char *base)
{
    for (; meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), base) == 0)
            return true;
    }
    return false;
}

QString pluginFile(const YVTestEnv &env)
{
    return env.root() + QStringLiteral("/plugins/") + QFileInfo(QStringLiteral(YV_PRT_PLUGIN)).fileName();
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
    void pluginCastsAndExportedClass();

private:
    void collect(const QObject *object);

    YVTestEnv m_env{QStringLiteral(YV_PRT_PLUGIN), QStringLiteral("Yorvan.TivApp.Prt")};
    QHash<QString, const QMetaObject *> m_metas;
    QList<QPointer<QObject>> m_lent;
};

void TstPrtMeta::collect(const QObject *object)
{
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (QByteArray(meta->className()).startsWith("YVPrt"))
            m_metas.insert(QLatin1String(meta->className()), meta);
    }
}

void TstPrtMeta::initTestCase()
{
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    YVQApp *app = YVQWorkbench::instance()->findAppByKey(QStringLiteral("Yorvan.TivApp.Prt"));
    QVERIFY(app);
    collect(app);
    QPluginLoader loader(pluginFile(m_env));
    QVERIFY(loader.instance());
    collect(loader.instance());
    for (const YVQFamilyRegistry::Entry &entry : YVQFamilyRegistry::entries()) {
        for (const QMetaObject *meta : entry.panes) {
            if (QByteArray(meta->className()).startsWith("YVPrt"))
                m_metas.insert(QLatin1String(meta->className()), meta);
        }
    }
    // Every window with its panes, and what the plug-in lends.
    for (const char *function : {"PRT_BasicInfo", "PRT_PrtApply", "PRT_PrtApprove", "PRT_PrtSendSheet",
                                 "PRT_ShipPartInfo", "PRT_PrtShipSetting", "PRT_StockAlarm"}) {
        app->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                          QVariantMap{{QStringLiteral("function"), QLatin1String(function)}});
    }
    for (QWidget *top : QApplication::topLevelWidgets()) {
        collect(top);
        for (const QObject *child : top->findChildren<QObject *>())
            collect(child);
    }
    QObject *borrower = m_env.window(QStringLiteral("Part Apply"));
    QVERIFY(borrower);
    for (const char *command : {"YVPRT_NewPrtCmnWin", "YVPRT_NewOrgTree"}) {
        const QVariant lent =
            app->externalCall(QLatin1String(command),
                              QVariantMap{{QStringLiteral("parentWin"), QVariant::fromValue(borrower)},
                                          {QStringLiteral("pParentAppWin"), QVariant::fromValue(borrower)},
                                          {QStringLiteral("parent"), QVariant::fromValue(borrower)}});
        QObject *object = lent.value<QObject *>();
        QVERIFY2(object, command);
        collect(object);
        m_lent.append(object);
    }
    // The send-sheet wizard opens from its list once a department is chosen.
    QObject *sds = YVTestPanes::find(m_env.window(QStringLiteral("Part Send Detail Sheet")), "prtSdsList");
    QVERIFY(sds);
    QVERIFY(QMetaObject::invokeMethod(
        sds, "changeByKey", Q_ARG(QString, QStringLiteral("100")), Q_ARG(QString, QStringLiteral("1")),
        Q_ARG(QString, QStringLiteral("Technical")), Q_ARG(QString, QStringLiteral("1"))));
    QVERIFY(QMetaObject::invokeMethod(sds, "openNewSenSheet"));
    for (QWidget *top : QApplication::topLevelWidgets())
        collect(top);
    for (QObject *child : sds->findChildren<QObject *>())
        collect(child);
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
    if (kByWorkflow.contains(name))
        QSKIP("the kit's workflow stands in for this class");
    if (kPlacedNowhere.contains(name))
        QSKIP("no window places this class");
    const QMetaObject *meta = m_metas.value(name);
    QVERIFY2(meta, qPrintable(name + QStringLiteral(" was not found")));
    QVERIFY2(derives(meta, c.base),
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

void TstPrtMeta::pluginCastsAndExportedClass()
{
    QPluginLoader loader(pluginFile(m_env));
    QObject *plugin = loader.instance();
    QVERIFY(plugin);
    void *byId = plugin->qt_metacast(YVQAppPlugin_iid);
    QVERIFY(byId);
    QCOMPARE(byId, plugin->qt_metacast("YVQAppPlugin"));
    QCOMPARE(static_cast<YVQAppPlugin *>(byId), qobject_cast<YVQAppPlugin *>(plugin));
    QCOMPARE(plugin->qt_metacast("YVPrtAppPlugin"), static_cast<void *>(plugin));
    QCOMPARE(plugin->qt_metacast("YVQNoSuchInterface"), nullptr);
    QCOMPARE(plugin->qt_metacast(nullptr), nullptr);
    // The library exports its named class (its default constructor, by the system's C++ names).
    QLibrary library(pluginFile(m_env));
    QVERIFY(library.load());
    QVERIFY(library.resolve("_ZN8YVTivPrtC1Ev"));
    QVERIFY(library.resolve("_ZN8YVTivPrtD1Ev"));
}

QTEST_MAIN(TstPrtMeta)
#include "tst_prtmeta.moc"
