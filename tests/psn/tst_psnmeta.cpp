// The crew classes as other code reaches them: by the names of their signals and slots, a row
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
        {"YVPsnCorpDeptAdd", "YVQAppSubWin", {}, {}},
        {"YVPsnCorpDeptDetail", "YVQWidget", {}, {}},
        {"YVPsnFleetDeptAdd", "YVQAppSubWin", {}, {}},
        {"YVPsnFleetDeptDetail", "YVQWidget", {}, {}},
        {"YVPsnShipDeptAdd", "YVQAppSubWin", {}, {}},
        {"YVPsnShipDeptDetail", "YVQWidget", {}, {}},
        {"YVPsnShipAdd", "YVQAppSubWin", {}, {}},
        {"YVPsnInfoWin", "YVQAppMainWin", {}, {}},
        {"YVPsnRewardPunishmentList",
         "YVQDataListView",
         {},
         {"changeByKey(QString)", "refresh()", "openSelfPrintDlg()"}},
        {"YVPsnRewardPunishmentAdd",
         "YVQAppSubWin",
         {"rewardPunishmentUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVPsnCrtDetail", "YVQWidget", {}, {}},
        {"YVPsnCrtAlarmWin", "YVQAppMainWin", {}, {}},
        {"YVPsnContractAlarmWin", "YVQAppMainWin", {}, {}},
        {"YVPsnApplyWin", "YVQAppMainWin", {}, {}},
        {"YVPsnApproveWin", "YVQAppMainWin", {}, {}},
        {"YVPsnSignOnOffDetail", "YVQWidget", {}, {}},
        {"YVPsnAboardAdd",
         "YVQAppSubWin",
         {"psnAboardUpdateSignal()"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVPsnDisembarkAdd",
         "YVQAppSubWin",
         {"psnDisembarkUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVPsnSalaryParollSelect", "YVQAppSubWin", {}, {}},
        {"YVPsnApp",
         "YVQApp",
         {},
         {"openInfoWin()", "openShipOnOffWin(int)", "openPsnApplyWin()", "openPsnApproveWin()",
          "openPsnContractAlarmWin()", "openPsnCertAlarmWin()", "openDeptWin()"}},
        {"YVPsnShipDetail", "YVQWidget", {}, {"changeByKey(QString)", "reply(QString,YVQReply*)"}},
        {"YVPsnInfoAdd",
         "YVQAppSubWin",
         {"psnAddUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "upLoadImage()", "openScanWin()"}},
        {"YVPsnFamilyList",
         "YVQDataListView",
         {},
         {"changeByKey(QString)", "openFamilyListAddWin()", "openFamilyListEditWin()",
          "deleteFamilyListInfo()", "refresh()", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVPsnFamilyAdd",
         "YVQAppSubWin",
         {"familyUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVPsnRewardPunishmentRelief",
         "YVQAppSubWin",
         {"rewardRelief(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVPsnSingalementList",
         "YVQDataListView",
         {},
         {"changeByKey(QString)", "openSingalementAddWin()", "openSingalementEditWin()",
          "deleteSingalementInfo()", "refresh()", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVPsnSingalementAdd",
         "YVQAppSubWin",
         {},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVPsnTrainingExpList",
         "YVQDataListView",
         {},
         {"changeByKey(QString)", "openTraningAddWin()", "openTraningEditWin()", "deleteTraningInfo()",
          "refresh()", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVPsnTrainingExpAdd",
         "YVQAppSubWin",
         {},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVPsnCrtInfoList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString)"},
         {"changeByKey(QString)", "refresh()", "openPsnCreAddWin()", "openPsnCreEditWin()", "deleteCrtInfo()",
          "previewCrtInfo()", "reply(QString,YVQReply*)", "itemClicked(QModelIndex,QModelIndex)",
          "openSelfPrintDlg()"}},
        {"YVPsnCrtInfoAdd",
         "YVQAppSubWin",
         {"crtInfoUpdatedSignal(QString,int)"},
         {"resetInput()", "reply(QString,YVQReply*)", "openScanWin()", "saveCrtInfoUpLoad()"}},
        {"YVPsnCrtAlarmList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"itemClicked(QModelIndex,QModelIndex)", "reply(QString,YVQReply*)",
          "changeByKey(QString,QString,QString,QString)", "openSelfPrintDlg()"}},
        {"YVPsnContractInfoList",
         "YVQDataListView",
         {"selectedContractChangedSignal(QString,QString)"},
         {"changeByKey(QString)", "refresh()", "openContractAddWin()", "openContractEditWin()",
          "deleteContractItem()", "downLoadContractInfo()", "reply(QString,YVQReply*)",
          "openSelfPrintDlg()"}},
        {"YVPsnContractDetail", "YVQWidget", {}, {"changeByKey(QString)", "reply(QString,YVQReply*)"}},
        {"YVPsnContractAlarmList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"refresh()", "itemClicked(QModelIndex,QModelIndex)", "reply(QString,YVQReply*)",
          "changeByKey(QString,QString,QString,QString)", "openSelfPrintDlg()"}},
        {"YVPsnApplyList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString,QString,QString,QString)", "refresh()", "itemClicked(QModelIndex,QModelIndex)",
          "openAddWin()", "openEditWin()", "deletePsnApply()", "submitApply()", "reply(QString,YVQReply*)",
          "openSelfPrintDlg()"}},
        {"YVPsnApplyDetail",
         "YVQWidget",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)"}},
        {"YVPsnApplyHisList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString)", "itemClicked(QModelIndex,QModelIndex)", "openPrintWin()",
          "reply(QString,YVQReply*)", "refresh()", "openSelfPrintDlg()"}},
        {"YVPsnApplyAdd",
         "YVQAppSubWin",
         {},
         {"saveInfo()", "resetInput()", "openSelectEmpWin()", "getSelectEmpInfo(QString,QString)",
          "reply(QString,YVQReply*)"}},
        {"YVPsnApproveList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString,QString,QString,QString)", "refresh()", "itemClicked(QModelIndex,QModelIndex)",
          "approveApply()", "rejectApply()", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVPsnApproveMsgEdit",
         "YVQAppSubWin",
         {"psnApproveUpdateSignal()"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVPsnSignOnOffWin", "YVQAppMainWin", {}, {}},
        {"YVPsnVoyageList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"refresh()", "changeByKey(QString)", "itemClicked(QModelIndex,QModelIndex)",
          "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVPsnAboardList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString)", "refresh()", "itemClicked(QModelIndex,QModelIndex)", "openAddWin()",
          "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVPsnDisembarkList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString)", "refresh()", "itemClicked(QModelIndex,QModelIndex)", "openAddWin()",
          "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVPsnSalaryList",
         "YVQDataListView",
         {},
         {"changeByKey(QString)", "sendSalary()", "openSalarySendWin()", "openSalaryAddWin()",
          "openSalaryEditWin()", "deleteSalaryInfo()", "refresh()", "reply(QString,YVQReply*)",
          "openSelfPrintDlg()"}},
        {"YVPsnSalaryAdd", "YVQAppSubWin", {}, {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVPsnSalaryParollList",
         "YVQDataListView",
         {},
         {"refresh()", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVPsnContractInfoAdd",
         "YVQAppSubWin",
         {"contractListUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "openScanWin()", "upLoadContractInfo()"}},
    };
}

// Names not carried yet: the photo goes up with the employee's save. Each must still be missing;
// carried, it is taken off here.
const QStringList kLeft = {
    QStringLiteral("YVPsnInfoAdd::upLoadImage()"),
};

const QStringList kFunctions = {QStringLiteral("PSN_BasicInfo"),     QStringLiteral("PSN_Apply"),
                                QStringLiteral("PSN_Approve"),       QStringLiteral("PSN_ShipUp"),
                                QStringLiteral("PSN_ContractAlarm"), QStringLiteral("PSN_CrtAlarm"),
                                QStringLiteral("PSN_Department")};

QList<CallCase> callCases()
{
    return {
        {nullptr, "Psn. Department", nullptr, nullptr, nullptr, "openDeptWin", CallCase::OpensWindow, nullptr,
         nullptr, nullptr},
    };
}

} // namespace

class TstPsnMeta : public QObject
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
    YVTestEnv m_env{QStringLiteral(YV_PSN_PLUGIN), QStringLiteral("Yorvan.TivApp.Psn")};
    YVTestMetaTable::Collector m_metas{{QStringLiteral("YVPsn")}};
    YVQApp *m_app = nullptr;
};

void TstPsnMeta::initTestCase()
{
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_app = YVQWorkbench::instance()->findAppByKey(QStringLiteral("Yorvan.TivApp.Psn"));
    QVERIFY(m_app);
    m_metas.collectApp(m_app, kFunctions);
}

void TstPsnMeta::cleanupTestCase()
{
    m_env.stop();
}

void TstPsnMeta::everyClassCarriesItsSignalsAndSlots_data()
{
    QTest::addColumn<int>("index");
    const QList<ClassCase> cases = classCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).name) << i;
}

void TstPsnMeta::everyClassCarriesItsSignalsAndSlots()
{
    QFETCH(int, index);
    const ClassCase c = classCases().at(index);
    const QMetaObject *meta = m_metas.meta(QLatin1String(c.name));
    QVERIFY2(meta, c.name);
    QVERIFY2(YVTestMeta::derives(meta, c.base), c.base);
    const QStringList missing = YVTestMetaTable::missing(meta, c, {}, kLeft);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void TstPsnMeta::forwardedSlotsDoTheirWork_data()
{
    QTest::addColumn<int>("index");
    const QList<CallCase> cases = callCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).slot) << i;
}

void TstPsnMeta::forwardedSlotsDoTheirWork()
{
    QFETCH(int, index);
    YVTestMetaTable::run(m_env, m_app, callCases().at(index));
}

QTEST_MAIN(TstPsnMeta)
#include "tst_tst_psnmeta.moc"
