// The users-and-rights classes as other code reaches them: by the names of their signals and slots.
// Each class, as the module's windows place and open it, derives from the base its callers take it
// for, carries every listed signal and slot under its normalised signature (an inherited one
// counts), and a string connection by each of them succeeds. The forwarded slots do their work
// when called by name: the application's open slots open their windows, the add and edit slots the
// form, the delete slots ask and send the delete.
#include "YVTestEnv.h"
#include "YVTestMetaScan.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQDialogSeam.h"
#include "YVQRecordListPane.h"
#include "YVQWorkbench.h"

#include <QFileInfo>
#include <QPluginLoader>
#include <QtTest>

using namespace YVTestMeta;
using namespace YVTestPanes;

namespace {

const QStringList kEditorSlots = {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"};
const QStringList kTreeEditorSlots = kEditorSlots + QStringList{"changeCheckBoxState(QModelIndex)"};
const QStringList kRolePaneSlots = {"changeByKey(QString,QString)", "refresh()", "openEditWin()",
                                    "reply(QString,YVQReply*)", "openSelfPrintDlg()"};

// Signals and slots in the order of their declaration.
QList<ClassCase> classCases()
{
    return {
        {"YVAuthAppPlugin", "QObject", {}, {}},
        {"YVAuthApp",
         "YVQApp",
         {},
         {"openInfoWin()", "openRoleWin()", "openUserWin()", "openConfigWin()", "openRoleMenuWin()",
          "openReportInfoWin()", "openCompanyResource()"}},
        {"YVAuthUserWin", "YVQAppMainWin", {}, {}},
        {"YVAuthUserList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString,QString,QString,QString)", "refresh()", "itemClicked(QModelIndex,QModelIndex)",
          "openAddWin()", "openEditWin()", "deleteUser()", "reply(QString,YVQReply*)", "openResetPwdWin()",
          "openPsnDetailWin()", "startUser()", "stopUser()", "openSelfPrintDlg()",
          "changeModelList(QAbstractItemModel*)"}},
        {"YVAuthUserDetail",
         "YVQWidget",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)", "fixChkIsLock()"}},
        {"YVAuthUserAdd",
         "YVQAppSubWin",
         {"userUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "printUserInfo()", "reply(QString,YVQReply*)", "selectEmployeeWin()",
          "getEmployee(QString,QString)"}},
        {"YVAuthSelectEmployeeWin",
         "YVQAppSubWin",
         {"sendEmployeeSignal(QString,QString)"},
         {"sendEmployeeInfo()", "printEmp()", "refresh()", "reply(QString,YVQReply*)",
          "nodeDoubleClicked(QModelIndex)"}},
        {"YVAuthUserResetPsw", "YVQAppSubWin", {"userUpdateSignal()"}, kEditorSlots},
        {"YVAuthUserRoleList",
         "YVQDataListView",
         {},
         {"changeByKey(QString)", "openRoleEditWin()", "refresh()", "reply(QString,YVQReply*)",
          "openSelfPrintDlg()"}},
        {"YVAuthRoleMenuEdit", "YVQAppSubWin", {"authRoleMenuEditSignal()"}, kTreeEditorSlots},
        {"YVAuthReportConfigAdd", "YVQAppSubWin", {"authReportConfigSignal()"}, kTreeEditorSlots},
        {"YVAuthResourceEdit", "YVQAppSubWin", {"authResourceEditSignal()"}, kTreeEditorSlots},
        {"YVAuthDeptUpdateList", "YVQAppSubWin", {"userRoleUpdatedSignal()"}, kTreeEditorSlots},
        {"YVAuthResourceUpdateList", "YVQAppSubWin", {"authResUpdatedSignal()"}, kEditorSlots},
        {"YVAuthRoleAuthUpdateList", "YVQAppSubWin", {"roleAuthUpdatedSignal()"}, kEditorSlots},
        {"YVAuthUserRoleUpdateList", "YVQAppSubWin", {"userRoleUpdatedSignal()"}, kEditorSlots},
        {"YVCompanyMenuConfig", "YVQAppSubWin", {"comMenuUpdatedSignal()"}, kTreeEditorSlots},
        {"YVCompanyActionConfig", "YVQAppSubWin", {"comActionUpdatedSignal()"}, kTreeEditorSlots},
        {"YVCompanyReportConfig", "YVQAppSubWin", {"comReportUpdatedSignal()"}, kTreeEditorSlots},
        {"YVAuthRoleWin", "YVQAppMainWin", {}, {}},
        {"YVAuthRoleList",
         "YVQDataListView",
         {"selectItemSignals(QString,QString)"},
         {"openRoleAddWin()", "openRoleEditWin()", "deleteRole()", "openPrintWin()", "refresh()",
          "itemClicked(QModelIndex)", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVAuthRoleAdd",
         "YVQAppSubWin",
         {"roleAddUpdateSignal(QString,int)"},
         kEditorSlots + QStringList{"initRequest()"}},
        {"YVAuthRoleAuthList", "YVQDataListView", {}, kRolePaneSlots},
        {"YVAuthDeptDataAccessList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString)", "refresh()", "itemClicked(QModelIndex,QModelIndex)", "openEditWin()",
          "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVAuthInfoWin", "YVQAppMainWin", {}, {}},
        {"YVAuthInfoList",
         "YVQDataListView",
         {"selectItemSignals(QString,QString)"},
         {"openAuthAddWin()", "openAuthEditWin()", "deleteAuth()", "refresh()", "itemClicked(QModelIndex)",
          "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVAuthInfoAdd",
         "YVQAppSubWin",
         {"authAddUpdateSignal(QString,int)"},
         kEditorSlots + QStringList{"initRequest()"}},
        {"YVAuthInfoResourceList", "YVQDataListView", {}, kRolePaneSlots},
        {"YVAuthResourceWin", "YVQAppMainWin", {}, {}},
        {"YVAuthResourceList", "YVQDataListView", {}, kRolePaneSlots},
        {"YVAuthRoleMenuWin", "YVQAppMainWin", {}, {}},
        {"YVAuthRoleMenuList", "YVQDataListView", {}, kRolePaneSlots},
        {"YVAuthReportConfigWin", "YVQAppMainWin", {}, {}},
        {"YVAuthReportConfigList", "YVQDataListView", {}, kRolePaneSlots},
        {"YVCompanyResourceWin", "YVQAppMainWin", {}, {}},
        {"YVCompanyList",
         "YVQDataListView",
         {},
         {"openMenuWin()", "openActionWin()", "openReportWin()", "reply(QString,YVQReply*)",
          "openSelfPrintDlg()", "refresh()"}},
        {"YVAuthLoginHisList",
         "YVQDataListView",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)", "openSelfPrintDlg()",
          "changeModelList(QAbstractItemModel*)"}},
    };
}

// The windows by function key and title.
const QList<QPair<QString, QString>> kWindows = {
    {"AUTH_AuthInfo", "Auth Management"},       {"AUTH_RoleInfo", "Role Management"},
    {"AUTH_UserInfo", "User Management"},       {"AUTH_ConfigInfo", "Configure Management"},
    {"AUTH_RoleMenu", "Role Menu Management"},  {"AUTH_ReportInfo", "Role Report Win"},
    {"AUTH_CompanyResource", "Company Resource Win"}};

// A pane's slot that opens a form, called to meet the form: window title, pane class, slot.
struct Opener
{
    const char *window;
    const char *pane;
    const char *slot;
};
const QList<Opener> kOpeners = {
    {"User Management", "YVAuthUserList", "openAddWin"},
    {"User Management", "YVAuthUserList", "openResetPwdWin"},
    {"User Management", "YVAuthUserRoleList", "openRoleEditWin"},
    {"User Management", "YVAuthDeptDataAccessList", "openEditWin"},
    {"Role Management", "YVAuthRoleList", "openRoleAddWin"},
    {"Role Management", "YVAuthRoleAuthList", "openEditWin"},
    {"Auth Management", "YVAuthInfoList", "openAuthAddWin"},
    {"Auth Management", "YVAuthInfoResourceList", "openEditWin"},
    {"Configure Management", "YVAuthResourceList", "openEditWin"},
    {"Role Menu Management", "YVAuthRoleMenuList", "openEditWin"},
    {"Role Report Win", "YVAuthReportConfigList", "openEditWin"},
    {"Company Resource Win", "YVCompanyList", "openMenuWin"},
    {"Company Resource Win", "YVCompanyList", "openActionWin"},
    {"Company Resource Win", "YVCompanyList", "openReportWin"},
};

} // namespace

class TstAuthMeta : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { YVQDialogSeam::reset(); }
    void everyClassCarriesItsSignalsAndSlots_data();
    void everyClassCarriesItsSignalsAndSlots();
    void forwardedSlotsDoTheirWork_data();
    void forwardedSlotsDoTheirWork();

private:
    QObject *pane(const QString &window, const char *paneClass) const;
    bool rowsIn(const QString &window, const char *paneClass) const;

    YVTestEnv m_env{QStringLiteral(YV_AUTH_PLUGIN), QStringLiteral("Yorvan.TivApp.Auth")};
    Scan m_scan{{QStringLiteral("YVAuth"), QStringLiteral("YVCompany")}};
};

QObject *TstAuthMeta::pane(const QString &window, const char *paneClass) const
{
    return find(m_env.window(window), paneClass);
}

bool TstAuthMeta::rowsIn(const QString &window, const char *paneClass) const
{
    auto *list = qobject_cast<YVQDataListView *>(pane(window, paneClass));
    return list && QTest::qWaitFor([list] { return rows(list) > 0; }, YVTestWaitMs);
}

void TstAuthMeta::initTestCase()
{
    m_env.addPlugin(QStringLiteral(YV_AUTH_LENDER));
    m_env.addModuleDir(QStringLiteral(YV_AUTH_TEST_MODULES));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    YVQWorkbench::instance()->setAppSession(QStringLiteral("COMPANY_NO"), QStringLiteral("C001"));
    m_scan.collect(m_env.app());
    QPluginLoader loader(m_env.root() + QStringLiteral("/plugins/") +
                         QFileInfo(QStringLiteral(YV_AUTH_PLUGIN)).fileName());
    QVERIFY(loader.instance());
    m_scan.collect(loader.instance());
    m_scan.collectRegistry();
    for (const auto &window : kWindows) {
        m_env.open(window.first);
        QVERIFY2(m_env.window(window.second), qPrintable(window.second));
    }
    // The users of the whole company, so that the user panes have a row to act on.
    QVERIFY(QMetaObject::invokeMethod(pane(QStringLiteral("User Management"), "YVAuthUserList"), "changeByKey",
                                      Q_ARG(QString, QStringLiteral("1")), Q_ARG(QString, QStringLiteral("1")),
                                      Q_ARG(QString, QString()), Q_ARG(QString, QStringLiteral("1"))));
    // Each form opens once the pane has what it acts on (a row, or the owner its selection names).
    for (const Opener &opener : kOpeners) {
        YVQAppWinBase *owner = m_env.window(QLatin1String(opener.window));
        QObject *from = pane(QLatin1String(opener.window), opener.pane);
        QVERIFY2(owner && from, opener.pane);
        const bool opened = QTest::qWaitFor(
            [&] {
                const int before = owner->childWins().size();
                QMetaObject::invokeMethod(from, opener.slot);
                return owner->childWins().size() > before;
            },
            YVTestWaitMs);
        QVERIFY2(opened, opener.slot);
    }
    // The employee picker opens from the user dialog.
    YVQAppWinBase *users = m_env.window(QStringLiteral("User Management"));
    for (YVQAppWinBase *child : users->childWins()) {
        if (child->inherits("YVAuthUserAdd"))
            QVERIFY(QMetaObject::invokeMethod(child, "selectEmployeeWin"));
    }
    m_scan.collectTopLevel();
}

void TstAuthMeta::cleanupTestCase()
{
    QStringList titles;
    for (const auto &window : kWindows)
        titles << window.second;
    m_env.closeWithChildren(titles);
    m_env.stop();
}

void TstAuthMeta::everyClassCarriesItsSignalsAndSlots_data()
{
    addClassRows(classCases());
}

void TstAuthMeta::everyClassCarriesItsSignalsAndSlots()
{
    QFETCH(int, index);
    const QString fault = YVTestMeta::fault(m_scan, classCases().at(index), {});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TstAuthMeta::forwardedSlotsDoTheirWork_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QByteArray>("pane");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QByteArray>("form"); // the form it opens; "delete": it asks and deletes
    QTest::newRow("YVAuthApp::openRoleMenuWin()") << QStringLiteral("Role Menu Management") << QByteArray() << QByteArray("openRoleMenuWin")
                                                  << QByteArray();
    QTest::newRow("YVAuthRoleList::openRoleAddWin()")
        << QStringLiteral("Role Management") << QByteArray("YVAuthRoleList") << QByteArray("openRoleAddWin") << QByteArray("YVAuthRoleAdd");
    QTest::newRow("YVAuthInfoList::openAuthEditWin()")
        << QStringLiteral("Auth Management") << QByteArray("YVAuthInfoList") << QByteArray("openAuthEditWin") << QByteArray("YVAuthInfoAdd");
    QTest::newRow("YVAuthUserRoleList::openRoleEditWin()")
        << QStringLiteral("User Management") << QByteArray("YVAuthUserRoleList") << QByteArray("openRoleEditWin")
        << QByteArray("YVAuthUserRoleUpdateList");
    QTest::newRow("YVAuthInfoList::deleteAuth()")
        << QStringLiteral("Auth Management") << QByteArray("YVAuthInfoList") << QByteArray("deleteAuth") << QByteArray("delete");
    QTest::newRow("YVAuthUserList::deleteUser()")
        << QStringLiteral("User Management") << QByteArray("YVAuthUserList") << QByteArray("deleteUser") << QByteArray("delete");
}

void TstAuthMeta::forwardedSlotsDoTheirWork()
{
    QFETCH(QString, window);
    QFETCH(QByteArray, pane);
    QFETCH(QByteArray, slot);
    QFETCH(QByteArray, form);
    if (pane.isEmpty()) {
        // The application's slot: the window closed first, so the slot has to make it.
        QVERIFY(reopensWindow(m_env, window, slot.constData()));
        return;
    }
    QObject *object = this->pane(window, pane.constData());
    QVERIFY(object);
    if (form == "delete") {
        QVERIFY(rowsIn(window, pane.constData()));
        QVERIFY(asksAndSendsDelete(qobject_cast<YVQRecordListPane *>(object), slot.constData()));
    } else
        QVERIFY(opensForm(m_env.window(window), object, slot.constData(), form.constData()));
}

QTEST_MAIN(TstAuthMeta)
#include "tst_authmeta.moc"
