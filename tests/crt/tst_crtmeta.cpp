// The certificate classes as other code reaches them: by the names of their signals and slots, a row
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
        {"YVCrtApp",
         "YVQApp",
         {},
         {"openManageWin()", "openApplyWin()", "openCheckWin()", "openTypeWin()", "openAlarmCheckWin()",
          "openAlarmOverdueWin()"}},
        {"YVCrtInfo", "YVQWidget", {}, {}},
        {"YVCrtCheckAdd", "YVQAppSubWin", {}, {}},
        {"YVCrtAlarmCheckWin", "YVQAppMainWin", {}, {}},
        {"YVCrtManageWin", "YVQAppMainWin", {}, {}},
        {"YVCrtTypeWin", "YVQAppMainWin", {}, {}},
        {"YVCrtTypeList", "YVQDataListView", {}, {}},
        {"YVCrtInfoAdd",
         "YVQAppSubWin",
         {"crtUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "dateChange(QDate)", "effictiveWay(bool)",
          "effictiveNotWay(bool)"}},
        {"YVCrtCheckWin", "YVQAppMainWin", {}, {"openEditWin()", "reply(QString,YVQReply*)"}},
        {"YVCrtCheckList", "YVQDataListView", {"selectedItemChangedSignal(QString)"}, {}},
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
        {"YVCrtApplyWin", "YVQAppMainWin", {}, {"openEditWin()", "reply(QString,YVQReply*)"}},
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
        {"YVCrtAlarmOverdueWin", "YVQAppMainWin", {}, {}},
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
         {"selectedItemChangedSignal(QString,QString)"},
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

// Names not carried yet: the windows' slots that do nothing, a schedule opened by its number alone,
// and signals no one connects. Each must still be missing; carried, it is taken off here.
const QStringList kLeft = {
    QStringLiteral("YVCrtCheckWin::openEditWin()"),
    QStringLiteral("YVCrtCheckWin::reply(QString,YVQReply*)"),
    QStringLiteral("YVCrtApplyWin::openEditWin()"),
    QStringLiteral("YVCrtApplyWin::reply(QString,YVQReply*)"),
    QStringLiteral("YVCrtCheckSchedule::changeByCrtType(QString)"),
    QStringLiteral("YVCrtCheckSchedule::openCrtChkEditWin(QString)"),
    QStringLiteral("YVCrtApplyList::openCrtChkEditWin(QString)"),
    QStringLiteral("YVCrtApplyList::selectedItemStdNoSignal(QString,QString)"),
    QStringLiteral("YVCrtApplyDetail::crtApplyUpdatedSignal(int,QString)"),
    QStringLiteral("YVCrtTypeTree::selectedItemChangedSignal(QString,QString,bool)"),
};

const QStringList kFunctions = {QStringLiteral("CRT_BasicInfo"),  QStringLiteral("CRT_Apply"),
                                QStringLiteral("CRT_Check"),      QStringLiteral("CRT_Type"),
                                QStringLiteral("CRT_AlarmCheck"), QStringLiteral("CRT_AlarmOverdue")};

QList<CallCase> callCases()
{
    return {
        {nullptr, "Certificate Type", nullptr, nullptr, nullptr, "openTypeWin", CallCase::OpensWindow,
         nullptr, nullptr, nullptr},
    };
}

} // namespace

class TstCrtMeta : public QObject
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
    YVTestEnv m_env{QStringLiteral(YV_CRT_PLUGIN), QStringLiteral("Yorvan.TivApp.Crt")};
    YVTestMetaTable::Collector m_metas{{QStringLiteral("YVCrt")}};
    YVQApp *m_app = nullptr;
};

void TstCrtMeta::initTestCase()
{
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_app = YVQWorkbench::instance()->findAppByKey(QStringLiteral("Yorvan.TivApp.Crt"));
    QVERIFY(m_app);
    m_metas.collectApp(m_app, kFunctions);
}

void TstCrtMeta::cleanupTestCase()
{
    m_env.stop();
}

void TstCrtMeta::everyClassCarriesItsSignalsAndSlots_data()
{
    QTest::addColumn<int>("index");
    const QList<ClassCase> cases = classCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).name) << i;
}

void TstCrtMeta::everyClassCarriesItsSignalsAndSlots()
{
    QFETCH(int, index);
    const ClassCase c = classCases().at(index);
    const QMetaObject *meta = m_metas.meta(QLatin1String(c.name));
    QVERIFY2(meta, c.name);
    QVERIFY2(YVTestMeta::derives(meta, c.base), c.base);
    const QStringList missing = YVTestMetaTable::missing(meta, c, {}, kLeft);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void TstCrtMeta::forwardedSlotsDoTheirWork_data()
{
    QTest::addColumn<int>("index");
    const QList<CallCase> cases = callCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).slot) << i;
}

void TstCrtMeta::forwardedSlotsDoTheirWork()
{
    QFETCH(int, index);
    YVTestMetaTable::run(m_env, m_app, callCases().at(index));
}

QTEST_MAIN(TstCrtMeta)
#include "tst_tst_crtmeta.moc"
