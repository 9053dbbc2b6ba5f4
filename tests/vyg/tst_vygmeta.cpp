// The voyage classes as other code reaches them: by the names of their signals and slots, a row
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
        {"YVVygPlanInfoList",
         "YVQDataListView",
         {},
         {"changeByShip(QString)", "itemClicked(QModelIndex,QModelIndex)", "openAddWin()", "openEditWin()",
          "openAssignWin()", "deletePlanInfo()", "reply(QString,YVQReply*)", "refresh()", "startNavigation()",
          "finishNavigation()", "filedNavigation()", "openSelfPrintDlg()"}},
        {"YVVygNumInfoDetail",
         "YVQWidget",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)"}},
        {"YVVygFinishEdit",
         "YVQAppSubWin",
         {"vygFinishUpdateSignal()"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "changeDateTime(QDateTime)"}},
        {"YVVygApp",
         "YVQApp",
         {},
         {"openLineManagementWin()", "openPlanManagementWin()", "openTraceManagementWin()",
          "openItemManagementWin(int)"}},
        {"YVVygPlanInfoAdd",
         "YVQAppSubWin",
         {"vygPlanInfoUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "openComLineWin()",
          "getLineInfo(QString,QString,QString,QString,QString,QString)", "changeDateTime(QDateTime)",
          "addFromExistVyg()", "getExistVygNo(QString)"}},
        {"YVVygPrePareList",
         "YVQDataListView",
         {},
         {"changeByKey(QString)", "refresh()", "finishedPrepare()", "openPrepareAddWin()",
          "openPrepareEditWin()", "deletePrepare()", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVVygPrePareAdd",
         "YVQAppSubWin",
         {"prepareDetailListUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVVygPlanAnchorList",
         "YVQDataListView",
         {},
         {"changeByKey(QString,QString)", "openPlanAnchorAddWin()", "openPlanAnchorEditWin()",
          "deletePlanAnchor()", "refresh()", "reply(QString,YVQReply*)", "openSelfPrintDlg()",
          "changeByTime(QString)"}},
        {"YVVygPlanAnchorAdd",
         "YVQAppSubWin",
         {"anchorDetailListUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "changeDateTime(QDateTime)"}},
        {"YVVygPlanItemList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString,QString)"},
         {"changeByKey(QString,QString)", "refresh()", "openPlanItemAddWin()", "openPlanItemEditWin()",
          "deletePlanItem()", "finishedPlanItem()", "reply(QString,YVQReply*)",
          "itemClicked(QModelIndex,QModelIndex)", "openSelfPrintDlg()"}},
        {"YVVygPlanItemAdd",
         "YVQAppSubWin",
         {"planItemDetailListUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVVygLineInfoList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)",
          "selectedLineInfoSignal(QString,QString,QString,QString,QString,QString)"},
         {"refresh()", "itemClicked(QModelIndex,QModelIndex)", "openShipLineAddWin()", "editShipLineAddWin()",
          "delShipLine()", "reply(QString,YVQReply*)", "getSelectLineInfo()", "openSelfPrintDlg()"}},
        {"YVVygLineInfoAdd",
         "YVQAppSubWin",
         {"shipLineUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVVygLineInfoDetail", "YVQWidget", {}, {"changeByKey(QString)", "reply(QString,YVQReply*)"}},
        {"YVVygLinePrePareList",
         "YVQDataListView",
         {},
         {"changeByKey(QString)", "openPrepareAddWin()", "openPrepareEditWin()", "deletePrepare()",
          "refresh()", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVVygLinePrePareAdd",
         "YVQAppSubWin",
         {"prepareAddUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVVygPersonList",
         "YVQDataListView",
         {},
         {"changeByVyg(QString)", "refresh()", "openEditWin()", "deleteInfo()", "reply(QString,YVQReply*)",
          "openSelfPrintDlg()"}},
        {"YVVygAssignmentWin",
         "YVQAppSubWin",
         {"assignmentUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "openPsnSlectWin()",
          "setEmpInfo(QString,QString)", "setPsnInfo(QVariant)"}},
        {"YVVygTraceItemList", "YVQDataListView", {"selectedItemChangedSignal(QString)"}, {}},
        {"YVVygTraceItemAdd",
         "YVQAppSubWin",
         {"traceItemUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVVygItemVygNumList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString)"},
         {"refresh()", "changeByKey(QString)", "itemClicked(QModelIndex,QModelIndex)",
          "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVVygItemAlarmList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString,QString)"},
         {"refresh()", "itemClicked(QModelIndex,QModelIndex)", "reply(QString,YVQReply*)",
          "changeByKey(QString)", "openSelfPrintDlg()"}},
        {"YVVygLineManagementWin", "YVQAppMainWin", {}, {}},
        {"YVVygPlanManagementWin", "YVQAppMainWin", {}, {}},
        {"YVVygTraceManagementWin", "YVQAppMainWin", {}, {}},
        {"YVVygItemManagementWin", "YVQAppMainWin", {}, {}},
    };
}

// Names not carried yet: the forms' pickers hand back through the kit's declared pickers, and their
// date inputs announce no change of their own. Each must still be missing; carried, it is taken off
// here.
const QStringList kLeft = {
    QStringLiteral("YVVygFinishEdit::changeDateTime(QDateTime)"),
    QStringLiteral("YVVygPlanInfoAdd::openComLineWin()"),
    QStringLiteral("YVVygPlanInfoAdd::getLineInfo(QString,QString,QString,QString,QString,QString)"),
    QStringLiteral("YVVygPlanInfoAdd::changeDateTime(QDateTime)"),
    QStringLiteral("YVVygPlanInfoAdd::getExistVygNo(QString)"),
    QStringLiteral("YVVygPlanAnchorAdd::changeDateTime(QDateTime)"),
    QStringLiteral("YVVygAssignmentWin::openPsnSlectWin()"),
    QStringLiteral("YVVygAssignmentWin::setEmpInfo(QString,QString)"),
    QStringLiteral("YVVygAssignmentWin::setPsnInfo(QVariant)"),
};

const QStringList kFunctions = {QStringLiteral("VYG_ShippingLine"), QStringLiteral("VYG_PassagePlan"),
                                QStringLiteral("VYG_PassageTrace"), QStringLiteral("VYG_ItemImplement")};

QList<CallCase> callCases()
{
    return {
        {nullptr, "Vyg. LineManagement", nullptr, nullptr, nullptr, "openLineManagementWin",
         CallCase::OpensWindow, nullptr, nullptr, nullptr},
        {"VYG_ShippingLine", "Vyg. LineManagement", "YVVygLineInfoList", nullptr, nullptr,
         "openShipLineAddWin", CallCase::OpensDialog, "YVVygLineInfoAdd", nullptr, nullptr},
    };
}

} // namespace

class TstVygMeta : public QObject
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
    YVTestEnv m_env{QStringLiteral(YV_VYG_PLUGIN), QStringLiteral("Yorvan.TivApp.Vyg")};
    YVTestMetaTable::Collector m_metas{{QStringLiteral("YVVyg")}};
    YVQApp *m_app = nullptr;
};

void TstVygMeta::initTestCase()
{
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_app = YVQWorkbench::instance()->findAppByKey(QStringLiteral("Yorvan.TivApp.Vyg"));
    QVERIFY(m_app);
    m_metas.collectApp(m_app, kFunctions);
}

void TstVygMeta::cleanupTestCase()
{
    m_env.stop();
}

void TstVygMeta::everyClassCarriesItsSignalsAndSlots_data()
{
    QTest::addColumn<int>("index");
    const QList<ClassCase> cases = classCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).name) << i;
}

void TstVygMeta::everyClassCarriesItsSignalsAndSlots()
{
    QFETCH(int, index);
    const ClassCase c = classCases().at(index);
    const QMetaObject *meta = m_metas.meta(QLatin1String(c.name));
    QVERIFY2(meta, c.name);
    QVERIFY2(YVTestMeta::derives(meta, c.base), c.base);
    const QStringList missing = YVTestMetaTable::missing(meta, c, {}, kLeft);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void TstVygMeta::forwardedSlotsDoTheirWork_data()
{
    QTest::addColumn<int>("index");
    const QList<CallCase> cases = callCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).slot) << i;
}

void TstVygMeta::forwardedSlotsDoTheirWork()
{
    QFETCH(int, index);
    YVTestMetaTable::run(m_env, m_app, callCases().at(index));
}

QTEST_MAIN(TstVygMeta)
#include "tst_tst_vygmeta.moc"
