// The repair classes as other code reaches them: by the names of their signals and slots, a row
// per class. Each class of the loaded plug-in (its application, its windows with their panes, the
// panes and dialogs its families join) must derive from the base its callers take it for and
// carry every listed signal and slot under its normalised signature, so a connection by that
// signature succeeds. The forwarded slots do their work when called by name.
#include "YVTestEnv.h"
#include "YVTestMeta.h"
#include "YVTestMetaTable.h"

#include "YVQApp.h"
#include "YVQWorkbench.h"

#include <QtTest>

using YVTestMetaTable::CallCase;
using YVTestMetaTable::ClassCase;

namespace {

// Signals and slots in the order of their declaration.
QList<ClassCase> classCases()
{
    return {
        {"YVRepAnnualPlanArrangeDetail", "YVQWidget", {}, {}},
        {"YVRepProjectDetail", "YVQAppSubWin", {}, {}},
        {"YVRepEffectWosUpdateList", "YVQAppSubWin", {}, {}},
        {"YVRepApp",
         "YVQApp",
         {},
         {"openRepProjectWin()", "openArrangeWin()", "openManagemetnWin()", "openRepFinWin()",
          "openAnnualPlanApproveWin()"}},
        {"YVRepAnnualPlanList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString)"},
         {"changeByShip(QString)", "itemClicked(QModelIndex,QModelIndex)", "openAddWin()", "openCopyWin()",
          "openEditWin()", "deleteRepAnnualPlan()", "reply(QString,YVQReply*)", "refresh()",
          "openSelfPrintDlg()", "submitAnnualPlan()"}},
        {"YVRepAnnualPlanDetail",
         "YVQWidget",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)"}},
        {"YVRepAnnualPlanAdd",
         "YVQAppSubWin",
         {"planUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVRepAnnualPlanApproveAdd",
         "YVQAppSubWin",
         {"repApproveUpdateSignal()"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVRepAnnualPlanApproveHistoryList", "YVQDataListView", {"selectedItemChangedSignal(QString)"}, {}},
        {"YVRepAnnualPlanApproveList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByShip(QString)", "refresh()", "itemClicked(QModelIndex,QModelIndex)", "openEditWin()",
          "reply(QString,YVQReply*)", "openSelfPrintDlg()", "approvePass()", "approveFail()"}},
        {"YVRepAnnualPlanArrangeList",
         "YVQDataListView",
         {"selectItemSignals(QString)"},
         {"changeByKey(QString,QString)", "refresh()", "itemClicked(QModelIndex,QModelIndex)",
          "openArrangeAddWin()", "openArrangeEditWin()", "deleteArrange()", "arrange()",
          "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVRepAnnualPlanArrangeAdd",
         "YVQAppSubWin",
         {"arrangeUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVRepProjectList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString,QString)"},
         {"changeByShip(QString,QString)", "refresh()", "itemClicked(QModelIndex)",
          "itemDoubleClick(QModelIndex,QModelIndex)", "openAddWin()", "openEditWin()", "openCopyWin()",
          "openDetailWin()", "deleteProject()", "reply(QString,YVQReply*)", "openSelfPrintDlg()",
          "finishProject()"}},
        {"YVRepProjectAdd",
         "YVQAppSubWin",
         {"projectUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVRepWorkComposeList",
         "YVQWidget",
         {"sendProjectID(QString,QString,QString)"},
         {"getProjectID(QString,QString,QString)"}},
        {"YVRepWorkList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString)"},
         {"reply(QString,YVQReply*)", "changeByKey(QString,QString,QString)", "refresh()",
          "itemClicked(QModelIndex,QModelIndex)", "openAddWin()", "openEditWin()", "openCopyWin()",
          "deleteEngineering()", "openDetailWin()", "openSelfPrintDlg()", "finishWork()"}},
        {"YVRepWorkAdd",
         "YVQAppSubWin",
         {"workUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVRepWorkDetail", "YVQAppSubWin", {}, {"reply(QString,YVQReply*)"}},
        {"YVRepInfoDetail",
         "YVQWidget",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)"}},
        {"YVRepEffectWosList",
         "YVQDataListView",
         {},
         {"hideToolBar()", "signalToSetInitValue()", "setUIInitEndTime()", "openUpdateWin()"}},
        {"YVRepInfoList",
         "YVQDataListView",
         {},
         {"changeByKey(QString,QString)", "itemClicked(QModelIndex,QModelIndex)", "openAddWin()",
          "openCopyWin()", "openEditWin()", "deleteRepAnnualPlan()", "reply(QString,YVQReply*)", "refresh()",
          "addFinishInfoWin()", "confirmFinish()", "openSelfPrintDlg()"}},
        {"YVRepInfoAdd",
         "YVQAppSubWin",
         {"repUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "selectEquWin()",
          "selectEquInfo(QString,QString)", "setUIInitEndTime()"}},
        {"YVRepAPManagementWin", "YVQAppMainWin", {}, {}},
        {"YVRepAnnualPlanApproveWin", "YVQAppMainWin", {}, {}},
        {"YVRepAPArrangeWin", "YVQAppMainWin", {}, {}},
        {"YVRepProjectWin", "YVQAppMainWin", {}, {}},
    };
}

// Names not carried yet: the repair order dialog picks its equipment through the kit's declared
// picker, and the affected work orders' start values are the kit dialog's own. Each must still be
// missing; carried, it is taken off here.
const QStringList kLeft = {
    QStringLiteral("YVRepInfoAdd::selectEquWin()"),
    QStringLiteral("YVRepInfoAdd::selectEquInfo(QString,QString)"),
    QStringLiteral("YVRepInfoAdd::setUIInitEndTime()"),
    QStringLiteral("YVRepEffectWosList::signalToSetInitValue()"),
    QStringLiteral("YVRepEffectWosList::setUIInitEndTime()"),
};

const QStringList kFunctions = {QStringLiteral("REP_ProjectInfo"), QStringLiteral("REP_ArrangeInfo"),
                                QStringLiteral("REP_PlanManagementInfo"),
                                QStringLiteral("REP_YearPlanApprove")};

QList<CallCase> callCases()
{
    return {
        {nullptr, "Annual Plan Arrange", nullptr, nullptr, nullptr, "openArrangeWin", CallCase::OpensWindow,
         nullptr, nullptr, nullptr},
    };
}

} // namespace

class TstRepMeta : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyClassCarriesItsSignalsAndSlots_data();
    void everyClassCarriesItsSignalsAndSlots();
    void forwardedSlotsDoTheirWork_data();
    void forwardedSlotsDoTheirWork();

private:
    YVTestEnv m_env{QStringLiteral(YV_REP_PLUGIN), QStringLiteral("Yorvan.TivApp.Rep")};
    YVTestMetaTable::Collector m_metas{{QStringLiteral("YVRep")}};
    YVQApp *m_app = nullptr;
};

void TstRepMeta::initTestCase()
{
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_app = YVQWorkbench::instance()->findAppByKey(QStringLiteral("Yorvan.TivApp.Rep"));
    QVERIFY(m_app);
    m_metas.collectApp(m_app, kFunctions);
}

void TstRepMeta::cleanupTestCase()
{
    m_env.stop();
}

void TstRepMeta::everyClassCarriesItsSignalsAndSlots_data()
{
    QTest::addColumn<int>("index");
    const QList<ClassCase> cases = classCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).name) << i;
}

void TstRepMeta::everyClassCarriesItsSignalsAndSlots()
{
    QFETCH(int, index);
    const ClassCase c = classCases().at(index);
    const QMetaObject *meta = m_metas.meta(QLatin1String(c.name));
    QVERIFY2(meta, c.name);
    QVERIFY2(YVTestMeta::derives(meta, c.base), c.base);
    const QStringList missing = YVTestMetaTable::missing(meta, c, {}, kLeft);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void TstRepMeta::forwardedSlotsDoTheirWork_data()
{
    QTest::addColumn<int>("index");
    const QList<CallCase> cases = callCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).slot) << i;
}

void TstRepMeta::forwardedSlotsDoTheirWork()
{
    QFETCH(int, index);
    YVTestMetaTable::run(m_env, m_app, callCases().at(index));
}

QTEST_MAIN(TstRepMeta)
#include "tst_tst_repmeta.moc"
