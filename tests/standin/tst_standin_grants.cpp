// What users hold and hand on: nobody gives a role or right he does not hold, nor changes a user
// who holds more; the company resource grants narrow what a company's users hold; the role editors
// show the grants that give a role its menus; a read of a window needs an action that shows it; a
// company's records name only its own; a restart leaves chosen passwords alone; the messages come
// in the client's language.
#include "YVQDataEngine.h"
#include "YVStandinServer.h"
#include "YVTestStandin.h"
#include "YVTestWait.h"

#include "YVTestPath.h"
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Initialised before main runs, so before QTEST_MAIN has built the application object. The same
// values are used later for logins, for restarts and as the old password in a password change.
const QString kAdminPassword = YVTestStandin::adminPassword();
const QString kOfficerPassword = YVTestStandin::officerPassword();
using Params = YVTestStandin::Params;
using Snapshot = QMap<QString, QList<QVariantMap>>;
using Answer = YVTestAnswer;

} // namespace

class TestStandinGrants : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void nobodyGivesMoreThanHeHolds_data();
    void nobodyGivesMoreThanHeHolds();
    void nobodyTakesAwayMoreThanHeHolds_data();
    void nobodyTakesAwayMoreThanHeHolds();
    void copyIsSavedUnderCopy();
    void windowReadsNeedAnActionThatShowsThem();
    // Runs before roleMenuEditorShowsTheGrantsOfMenus, which takes EQU_BasicInfo from the
    // officer's role for good; this slot needs that entry in the officer's menu both before and
    // after its own change.
    void companyResourcesNarrowWhatUsersHold();
    void roleMenuEditorShowsTheGrantsOfMenus();
    void companyRecordsNameOnlyTheirOwn_data();
    void companyRecordsNameOnlyTheirOwn();
    void referencesNameRowsOfTheCompany_data();
    void referencesNameRowsOfTheCompany();
    void namesAndCodesStayWithinTheCompany();
    void storedFilesStayWithTheirCompany_data();
    void storedFilesStayWithTheirCompany();
    void resourceTypesNamedInTheClientsLanguage_data();
    void resourceTypesNamedInTheClientsLanguage();
    void messagesComeInTheClientsLanguage_data();
    void messagesComeInTheClientsLanguage();
    // This slot and the next restart the server, which ends the sessions made in initTestCase and
    // gives C001-admin another password. A slot added after them would have to log its users in
    // again.
    void restartKeepsChosenPasswords();
    void lostAdministratorComesBackByCommandLineOnly();

private:
    void startServer(const QString &adminPassword);
    // Logs in and keeps the session cookie; as() makes it the data engine's again.
    bool login(const QString &user, const QString &password)
    {
        // Lets go of the user picked last, so the login request does not go out under another
        // user's session.
        as(QString());
        return m_standin.login(user, password).ok();
    }
    // Picks a user for the requests that follow and does not log him in, so he must have logged in
    // since the last start. The choice holds until the next as(), and node(), menuOf() and login()
    // change it too.
    void as(const QString &user) { m_standin.as(user); }
    Snapshot snapshot() const;
    // Sends an auth request as the user: with no refusal it succeeds and changes the store, else
    // it is refused with that code and the store stays as it was.
    void changesOrKeeps(const QString &user, const QString &service, const Params &params,
                        const QString &refusal);
    // The node of the resource tree for a code under a parent code ("WINDOW:EQU_MANAGE", "MENU:M_EQU").
    QString node(const QString &root, const QString &parent, const QString &code);
    // Leaves the user asked about as the current one; a caller that goes on as somebody else must
    // call as() again.
    QString menuOf(const QString &user);
    // Parameters naming nodes and grants by what they are: "ACTION:<window>:<action>",
    // "REPORT:<folder>:<report>", "ROOT:<root>" become the node's number, "GRANT:<role>:<name>" the
    // number of the role's grant of the name.
    Params resolved(Params params);

    // Owns the running server, its settings and the folder the tests write to; it lives through
    // all restarts, and with it the store.
    YVTestStandin m_standin;
    // Borrowed from m_standin and fetched anew after each start, since a restart replaces the
    // server. Used to read tables and window definitions directly, past the rights and company
    // checks of the services.
    YVStandinServer *m_server = nullptr;
    // Login name to password, filled once after the first start. Passwords changed by later tests
    // are not written back, so an entry is the password at the start of the run.
    QMap<QString, QString> m_passwords;
};

// A failure here makes Qt Test skip the test slots, so they may rely on the six sessions opened
// below.
void TestStandinGrants::initTestCase()
{
    const QString tree = m_standin.folder() + QStringLiteral("/tree");
    qputenv("YV_INSTALL_ROOT", tree.toLocal8Bit());
    QVERIFY(QDir().mkpath(tree + QStringLiteral("/data/tmp")));
    m_standin.addModuleDir(yvTestPath(YV_STANDIN_GRANTS_MODULES));
    startServer(kAdminPassword);
    // The first start reports pairs of login name and password for users it gave one. They are
    // collected now because later starts report their own list;
    // lostAdministratorComesBackByCommandLineOnly still needs C004-orphan's.
    for (const auto &p : m_standin.newPasswords())
        m_passwords.insert(p.first, p.second);
    // Inserted after the loop, so the fixed passwords win if the start reported these two users as
    // well.
    m_passwords.insert("C001-admin", kAdminPassword);
    m_passwords.insert("C001-officer", kOfficerPassword);
    // One login each keeps a session that as() can return to later. A user without an entry in
    // m_passwords gets an empty password and fails here under his name, not in some later test.
    for (const char *user :
         {"C001-admin", "C001-officer", "C001-manager", "C001-weak", "C001-chief", "C002-boss"})
        QVERIFY2(login(user, m_passwords.value(user)), user);
}

// The data engine is one object for the whole process, so its language is put back to the default.
// The borrowed pointer is cleared before stop() ends the server it points to.
void TestStandinGrants::cleanupTestCase()
{
    YVQDataEngine::getYVQDataEngine()->setLanguage(QString());
    m_server = nullptr;
    m_standin.stop();
}

// Used for the first start and for restarts. The first time there is nothing running yet and
// stop() merely comes first; on a restart it must end the old server before a new one opens the
// same store.
void TestStandinGrants::startServer(const QString &adminPassword)
{
    // The same store again: starting forgets the sessions.
    m_standin.stop();
    // Set between stop and start, because the start is what applies it: after a restart with
    // another value, C001-admin logs in with that value and no longer with the old one.
    m_standin.settings().adminPassword = adminPassword;
    QString error;
    QVERIFY2(m_standin.start(&error), qPrintable(error));
    m_server = m_standin.server();
}

// Copies the tables so that two moments can be compared with ==. The comparison covers the tables'
// names, their rows, the order of the rows and each value, so a single changed field anywhere
// makes two snapshots differ.
Snapshot TestStandinGrants::snapshot() const
{
    Snapshot out;
    for (const QString &table : m_server->tables()) {
        // The login log is left out, so a row added to it does not count as a change of the store.
        if (table != QLatin1String("auth_login_log"))
            out.insert(table, m_server->records(table));
    }
    return out;
}

// Checks one request from both sides: its answer, and whether the store moved. A failed check
// returns from this helper alone and the caller runs on, so a caller with more to do must ask
// QTest::currentTestFailed() first.
void TestStandinGrants::changesOrKeeps(const QString &user, const QString &service, const Params &params,
                                       const QString &refusal)
{
    // Callers pass resolved(params), which is worked out before this line, so its lookups fall
    // outside the before-and-after comparison.
    const Snapshot before = snapshot();
    // Must stay after the parameters are resolved: looking up a node switches to C001-admin, and
    // without this call the request would go out with the administrator's rights.
    as(user);
    const Answer answer = m_standin.post("auth", service, QString(), params);
    if (refusal.isEmpty()) {
        QVERIFY2(answer.status == QLatin1String("success"),
                 qPrintable(answer.errorCode + " " + answer.message));
        // An answer of success is not enough: a service that reports success but writes nothing
        // fails here.
        QVERIFY(snapshot() != before);
    } else {
        // The exact code is compared, so a request refused for another reason, such as a missing
        // right to the window itself, does not pass as the expected refusal.
        QCOMPARE(answer.errorCode, refusal);
        QVERIFY(snapshot() == before);
    }
}

// Finds a node by its code and its parent's code, because the same code may stand under more than
// one parent. Returns an empty string if there is none. The list is fetched as C001-admin, who
// stays the current user afterwards.
QString TestStandinGrants::node(const QString &root, const QString &parent, const QString &code)
{
    as("C001-admin");
    const QVariantList nodes =
        m_standin
            .post("auth", "YVCompanyResourceConfig_GetAllList", "authUiResourceList", {{"stdRootNo", root}})
            .data.toList();
    // Stays empty when no node carries the parent code. That is how the root is found: with an
    // empty parent, the second loop matches a node whose stdParent is empty too.
    QString parentNo;
    for (const QVariant &n : nodes) {
        if (n.toMap().value("stdCode").toString() == parent)
            parentNo = n.toMap().value("stdNo").toString();
    }
    // A second pass, since the list need not name a parent before its children; the parent's
    // number has to be known before any child can be matched.
    for (const QVariant &n : nodes) {
        if (n.toMap().value("stdCode").toString() == code &&
            n.toMap().value("stdParent").toString() == parentNo)
            return n.toMap().value("stdNo").toString();
    }
    return {};
}

// Returns the menu configuration as text, in which callers look for an entry such as
// action="EQU_BasicInfo". An entry the user may not use is expected to be absent from it.
QString TestStandinGrants::menuOf(const QString &user)
{
    as(user);
    return m_standin.post("auth", "YVQMainMenu_GetMenu", "menu")
        .data.toMap()
        .value("configString")
        .toString();
}

// Each row is one request: who asks, the service, its parameters and the refusal code. The rows
// that succeed come last, because they change the store for good, while refused rows must leave it
// as it was and can stand in any order.
void TestStandinGrants::nobodyGivesMoreThanHeHolds_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("service");
    QTest::addColumn<Params>("params");
    QTest::addColumn<QString>("refusal"); // empty: done

    const Params toWeak{{"TDto.loginName", "C001-weak"}};
    // He asks for himself here, so the refusal must come from what the role carries and not from
    // who receives it.
    QTest::newRow("the every-right role to himself")
        << "C001-manager"
        << "YVAuthUserRoleUpdateList_AddUserRole"
        << Params{{"TDto.loginName", "C001-manager"}, {"TDto.roleNo", "R_ADMIN"}}
        << "tiv-auth-grant-systemRight";
    QTest::newRow("a role with a right he lacks")
        << "C001-manager"
        << "YVAuthUserRoleUpdateList_AddUserRole"
        << Params{{"TDto.loginName", "C001-weak"}, {"TDto.roleNo", "R_WIDE"}} << "tiv-auth-grant-notHeld";
    QTest::newRow("a role with a system right")
        << "C001-manager"
        << "YVAuthUserRoleUpdateList_AddUserRole"
        << Params{{"TDto.loginName", "C001-weak"}, {"TDto.roleNo", "R_SYS"}} << "tiv-auth-grant-systemRight";
    // The chief holds every ordinary right, yet not the system's. He is refused R_ADMIN with the
    // system-right code, while further down he may hand on R_WIDE, the role that is refused to the
    // manager.
    QTest::newRow("the system rights' role by every right")
        << "C001-chief"
        << "YVAuthUserRoleUpdateList_AddUserRole"
        << Params{{"TDto.loginName", "C001-weak"}, {"TDto.roleNo", "R_ADMIN"}}
        << "tiv-auth-grant-systemRight";
    // Paired with the row for EQU_BASICINFO_LIST_COPY below: same user, service, role and window,
    // another action. One is refused and one goes through, so the decision rests on the single
    // action granted.
    QTest::newRow("an action he lacks to a role")
        << "C001-manager"
        << "YVAuthResourceEdit_AddAuthResource"
        << Params{{"TDto.roleNo", "R_NARROW"}, {"TDto.stdNo", "ACTION:EQU_MANAGE:EQU_BASICINFO_LIST_DEL"}}
        << "tiv-auth-grant-notHeld";
    // An authority bundles resources, so giving one to a role hands on what it contains. This row
    // and the next cover both steps of that detour: the authority to a role, and a resource into
    // an authority.
    QTest::newRow("an authority with rights he lacks")
        << "C001-manager"
        << "YVAuthRoleAuthUpdateList_AddRoleAuth"
        << Params{{"TDto.roleNo", "R_NARROW"}, {"TDto.authNo", "AU001"}} << "tiv-auth-grant-notHeld";
    QTest::newRow("a resource he lacks to an authority")
        << "C001-manager"
        << "YVAuthResourceUpdateList_AddAuthRes" << Params{{"TDto.authNo", "AU002"}, {"TDto.resNo", "RES005"}}
        << "tiv-auth-grant-notHeld";
    // Setting a user's password would let the manager act as him, so the target user's rights are
    // what count. The same code answers for locking, unlocking and deleting a user who holds more.
    QTest::newRow("the administrator's password")
        << "C001-manager"
        << "YVAuthUserResetPsw_ResetPassword"
        << Params{{"loginName", "C001-admin"}, {"password", "Taken-over-1"}} << "tiv-auth-user-stronger";
    QTest::newRow("lock a stronger user")
        << "C001-manager"
        << "YVAuthUserList_Disabled" << Params{{"loginName", "C001-chief"}} << "tiv-auth-user-stronger";
    QTest::newRow("unlock a stronger user")
        << "C001-manager"
        << "YVAuthUserList_Enabled" << Params{{"loginName", "C001-strong"}} << "tiv-auth-user-stronger";
    QTest::newRow("delete the administrator")
        << "C001-manager"
        << "YVAuthUserList_DelUserList" << Params{{"loginName", "C001-admin"}} << "tiv-auth-user-stronger";
    QTest::newRow("a report he lacks to a role")
        << "C001-manager"
        << "YVAuthReportConfigAdd_AddAuthReport"
        << Params{{"TDto.roleNo", "R_NARROW"}, {"TDto.stdNo", "REPORT:RPT_GROUP_MAINTENANCE:RPT_CWBT02"}}
        << "tiv-auth-grant-notHeld";
    // R_MGR is the manager's own role, so a grant to it would raise his own rights without
    // touching any user's record.
    QTest::newRow("a report he lacks to himself through his role")
        << "C001-manager"
        << "YVAuthReportConfigAdd_AddAuthReport"
        << Params{{"TDto.roleNo", "R_MGR"}, {"TDto.stdNo", "REPORT:RPT_GROUP_PARTS:RPT_PRT_APPLY"}}
        << "tiv-auth-grant-notHeld";
    // Same folder, role and service as the refused RPT_CWBT02 above; only the report differs, and
    // this one he holds.
    QTest::newRow("a report he holds to a role")
        << "C001-manager"
        << "YVAuthReportConfigAdd_AddAuthReport"
        << Params{{"TDto.roleNo", "R_NARROW"}, {"TDto.stdNo", "REPORT:RPT_GROUP_MAINTENANCE:RPT_CWBT01"}}
        << QString();
    QTest::newRow("a role within his rights")
        << "C001-manager"
        << "YVAuthUserRoleUpdateList_AddUserRole"
        << Params{{"TDto.loginName", "C001-weak"}, {"TDto.roleNo", "R_NARROW"}} << QString();
    QTest::newRow("an action he holds to a role")
        << "C001-manager"
        << "YVAuthResourceEdit_AddAuthResource"
        << Params{{"TDto.roleNo", "R_NARROW"}, {"TDto.stdNo", "ACTION:EQU_MANAGE:EQU_BASICINFO_LIST_COPY"}}
        << QString();
    // The root groups the nodes and counts as no right of its own: the manager lacks some actions
    // below it and may still grant it. Were it read as a grant of the whole tree, this row would
    // be refused.
    QTest::newRow("the tree's root, ticked above every node")
        << "C001-manager"
        << "YVAuthResourceEdit_AddAuthResource"
        << Params{{"TDto.roleNo", "R_NARROW"}, {"TDto.stdNo", "ROOT:200000"}} << QString();
    QTest::newRow("every right without the system's")
        << "C001-chief"
        << "YVAuthUserRoleUpdateList_AddUserRole"
        << Params{{"TDto.loginName", "C001-jchen"}, {"TDto.roleNo", "R_WIDE"}} << QString();
    // Changes the password of C001-weak for the rest of the run, and the next row locks him. Later
    // slots therefore name him as the target of a request and do not log in as him.
    QTest::newRow("the password of a user within his rights")
        << "C001-manager"
        << "YVAuthUserResetPsw_ResetPassword"
        << Params{{"loginName", "C001-weak"}, {"password", "Weak-pass-22"}} << QString();
    QTest::newRow("lock a user within his rights")
        << "C001-chief"
        << "YVAuthUserList_Disabled" << Params{{"loginName", "C001-weak"}} << QString();
}

// The store keeps what the refusal refused; what the giver holds himself goes through.
void TestStandinGrants::nobodyGivesMoreThanHeHolds()
{
    QFETCH(QString, user);
    QFETCH(QString, service);
    QFETCH(Params, params);
    QFETCH(QString, refusal);
    // The names are turned into numbers here and not in the data function, which runs once before
    // all rows; a grant's number is thus read from the store as the earlier rows have left it.
    changesOrKeeps(user, service, resolved(params), refusal);
}

// Works on its own copy of the parameters and replaces values in place. A value without a colon
// splits into one part, itself, so plain ones such as "R_NARROW" pass through unchanged, and so
// does an empty one.
Params TestStandinGrants::resolved(Params params)
{
    for (auto it = params.begin(); it != params.end(); ++it) {
        const QStringList parts = it.value().split(':');
        // ACTION:EQU_MANAGE:EQU_BASICINFO_LIST_DEL becomes the node EQU_BASICINFO_LIST_DEL under
        // WINDOW:EQU_MANAGE in tree 200000. A report's folder has no such prefix:
        // REPORT:RPT_GROUP_MAINTENANCE:RPT_CWBT02 is looked up under RPT_GROUP_MAINTENANCE in tree
        // 300000. For ROOT:200000 the whole text is the code, and the parent is empty.
        if (parts.first() == QLatin1String("ACTION"))
            *it = node("200000", "WINDOW:" + parts.at(1), parts.at(2));
        else if (parts.first() == QLatin1String("REPORT"))
            *it = node("300000", parts.at(1), parts.at(2));
        else if (parts.first() == QLatin1String("ROOT"))
            *it = node(parts.at(1), QString(), it.value());
        // Tests the parts split before the replacement, so a node number just written is not
        // examined again.
        if (parts.first() != QLatin1String("GRANT"))
            continue;
        // Read from the table and not through a service, so the number is found whatever the user
        // under test may see. GRANT:R_WIDE:EQU_BASICINFO_LIST_DEL becomes the grantNo of the row
        // with that role and that resource name.
        for (const QVariantMap &grant : m_server->records("auth_role_grant")) {
            if (grant.value("roleNo") == parts.at(1) && grant.value("resourceName") == parts.at(2))
                *it = grant.value("grantNo").toString();
        }
    }
    return params;
}

// The rows name what is taken by its record: the link of a user to a role, a role, a grant, an
// authority or a resource in an authority. As with giving, the three rows that succeed stand at
// the end.
void TestStandinGrants::nobodyTakesAwayMoreThanHeHolds_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("service");
    QTest::addColumn<Params>("params");
    QTest::addColumn<QString>("refusal"); // empty: done

    // The manager holds one action of each rights window he uses, never the administrator's rights.
    QTest::newRow("the administrator's role, by the user window's Config")
        << "C001-manager"
        << "YVAuthUserRoleUpdateList_DelUserRole" << Params{{"empRoleNo", "UR001"}}
        << "tiv-auth-grant-systemRight";
    QTest::newRow("the administrator's role deleted, by the role list's Delete")
        << "C001-manager"
        << "YVAuthRoleList_DelRoleInfo" << Params{{"roleNo", "R_ADMIN"}} << "tiv-auth-grant-systemRight";
    QTest::newRow("a role with a right he lacks, from its user")
        << "C001-manager"
        << "YVAuthUserRoleUpdateList_DelUserRole" << Params{{"empRoleNo", "UR914"}}
        << "tiv-auth-grant-notHeld";
    QTest::newRow("a role with a right he lacks, deleted")
        << "C001-manager"
        << "YVAuthRoleList_DelRoleInfo" << Params{{"roleNo", "R_WIDE"}} << "tiv-auth-grant-notHeld";
    // The same link UR001 is asked for by three users in this table. The manager and the chief are
    // refused for the system rights in it, the administrator because he would take them from
    // himself.
    QTest::newRow("the last holder of every system right, by every right")
        << "C001-chief"
        << "YVAuthUserRoleUpdateList_DelUserRole" << Params{{"empRoleNo", "UR001"}}
        << "tiv-auth-grant-systemRight";
    QTest::newRow("the system rights' role deleted, by every right")
        << "C001-chief"
        << "YVAuthRoleList_DelRoleInfo" << Params{{"roleNo", "R_ADMIN"}} << "tiv-auth-grant-systemRight";
    QTest::newRow("the last holder of every system right, by himself")
        << "C001-admin"
        << "YVAuthUserRoleUpdateList_DelUserRole" << Params{{"empRoleNo", "UR001"}} << "tiv-auth-grant-own";
    QTest::newRow("an action he lacks, from a role")
        << "C001-manager"
        << "YVAuthResourceEdit_DelAuthResource" << Params{{"roleUiNo", "GRANT:R_WIDE:EQU_BASICINFO_LIST_DEL"}}
        << "tiv-auth-grant-notHeld";
    // The single action is judged here, not the role it hangs on: the answer is "not held", while
    // deleting the whole of R_ADMIN is refused for its system rights.
    QTest::newRow("an action of the administrator's role")
        << "C001-manager"
        << "YVAuthResourceEdit_DelAuthResource" << Params{{"roleUiNo", "GRANT:R_ADMIN:SYS_USER_LIST_ADD"}}
        << "tiv-auth-grant-notHeld";
    QTest::newRow("a report he lacks, from a role")
        << "C001-manager"
        << "YVAuthReportConfigAdd_DelAuthReport" << Params{{"roleUiNo", "GRANT:R_CREW:RPT_System"}}
        << "tiv-auth-grant-notHeld";
    QTest::newRow("an authority with rights he lacks, from a role")
        << "C001-manager"
        << "YVAuthRoleAuthUpdateList_DelRoleAuth" << Params{{"roleAuthNo", "RA901"}}
        << "tiv-auth-grant-notHeld";
    QTest::newRow("an authority with rights he lacks, deleted")
        << "C001-manager"
        << "YVAuthInfoList_DelAuthInfo" << Params{{"authNo", "AU001"}} << "tiv-auth-grant-notHeld";
    QTest::newRow("a resource he lacks, from an authority")
        << "C001-manager"
        << "YVAuthResourceUpdateList_DelAuthRes" << Params{{"authResNo", "AR001"}}
        << "tiv-auth-grant-notHeld";
    // The counterpart of UR914 above: the same service and the same kind of record, but a role
    // whose rights the manager holds himself.
    QTest::newRow("a role within his rights, from its user")
        << "C001-manager"
        << "YVAuthUserRoleUpdateList_DelUserRole" << Params{{"empRoleNo", "UR915"}} << QString();
    QTest::newRow("an action he holds, from a role")
        << "C001-manager"
        << "YVAuthResourceEdit_DelAuthResource"
        << Params{{"roleUiNo", "GRANT:R_NARROW:EQU_BASICINFO_LIST_REFRESH"}} << QString();
    QTest::newRow("every right of another, by the administrator")
        << "C001-admin"
        << "YVAuthUserRoleUpdateList_DelUserRole" << Params{{"empRoleNo", "UR913"}} << QString();
}

// Taking away is guarded like giving: what he may not give, he may not take either, and the store
// keeps it; the administrator keeps every right.
void TestStandinGrants::nobodyTakesAwayMoreThanHeHolds()
{
    QFETCH(QString, user);
    QFETCH(QString, service);
    QFETCH(Params, params);
    QFETCH(QString, refusal);
    // Parameters are resolved first, as the administrator; changesOrKeeps() then switches to the
    // user of the row.
    changesOrKeeps(user, service, resolved(params), refusal);
    // A failed check inside changesOrKeeps() has returned only from there; without this stop, the
    // check below would run on and add a second failure to the first.
    if (QTest::currentTestFailed())
        return;
    as("C001-admin");
    // Compares the number of actions offered to the administrator with the number the server
    // defines for the role window. It runs after refused and successful rows alike, so a removal
    // that cost him one of these actions shows at the row that did it.
    QCOMPARE(m_standin
                 .post("auth", "YVQAppMainWin_GetActionList", "authUiResourceList",
                       {{"uiResourceName", "SYS_ROLE"}})
                 .column("uiResourceName")
                 .size(),
             m_server->windows().value("SYS_ROLE").size());
}

// Add and Copy send the same save: the right that shows Copy saves the copy.
void TestStandinGrants::copyIsSavedUnderCopy()
{
    // Both users send these same parameters, so the difference in the answers can come only from
    // their rights: the manager holds Copy and is served, the officer is refused.
    const Params equipment{{"TDto.shipNo", "S001"},
                           {"TDto.stdNo", "310220"},
                           {"TDto.compName", "Copied pump"},
                           {"TDto.compCd", "CP-1"}};
    as("C001-manager");
    QCOMPARE(m_standin.post("equ", "YVEquInfoAdd_AddEqu", "equComponentAdd", equipment).status,
             QStringLiteral("success"));
    as("C001-officer");
    QCOMPARE(m_standin.post("equ", "YVEquInfoAdd_AddEqu", "equComponentAdd", equipment).errorCode,
             QStringLiteral("tiv-standin-right-missing"));
}

// A user whose only action of the user window is the login history's Print reads no user's record
// nor anybody's log-ins, and the window offers him nothing (a Print of what he cannot see); the
// history's Refresh shows them, and the Print is offered with it.
void TestStandinGrants::windowReadsNeedAnActionThatShowsThem()
{
    // C001-mlee is not among the users logged in at the start; the administrator gives him a known
    // password so that he can be.
    as("C001-admin");
    QCOMPARE(m_standin
                 .post("auth", "YVAuthUserResetPsw_ResetPassword", QString(),
                       {{"loginName", "C001-mlee"}, {"password", "Mlee-pass-1"}})
                 .status,
             QStringLiteral("success"));
    QVERIFY(login("C001-mlee", "Mlee-pass-1"));
    const Params admin{{"loginName", "C001-admin"}};
    // The Print alone is not offered: the list is empty, not merely short.
    QCOMPARE(m_standin
                 .post("auth", "YVQAppMainWin_GetActionList", "authUiResourceList",
                       {{"uiResourceName", "SYS_USER"}})
                 .column("uiResourceName"),
             QStringList());
    // Asks for another user's data, the administrator's, through each of the window's reads, so
    // one read left unguarded is named by the failure.
    for (const char *read : {"YVAuthUserList_GetUserList", "YVAuthUserDetail_GetUserInfo",
                             "YVAuthLoginHisList_GetLoginHistoryList", "YVAuthUserRoleList_GetRoleList"})
        QCOMPARE(m_standin.post("auth", read, "authUserDetailList", admin).errorCode,
                 QStringLiteral("tiv-standin-right-missing"));

    // The grant goes to the role R_CREW, through which it reaches C001-mlee. node() switches to
    // C001-admin as well, so the user is the same before and after the lookup.
    as("C001-admin");
    QCOMPARE(
        m_standin
            .post("auth", "YVAuthResourceEdit_AddAuthResource", QString(),
                  {{"TDto.roleNo", "R_CREW"},
                   {"TDto.stdNo", node("200000", "WINDOW:SYS_USER", "SYS_USER_LOGINHISTORYLIST_REFRESH")}})
            .status,
        QStringLiteral("success"));
    // No new login in between: a grant takes effect in a session already open.
    as("C001-mlee");
    QCOMPARE(
        m_standin.post("auth", "YVAuthLoginHisList_GetLoginHistoryList", "authLoginLogList", admin).status,
        QStringLiteral("success"));
    QCOMPARE(m_standin
                 .post("auth", "YVQAppMainWin_GetActionList", "authUiResourceList",
                       {{"uiResourceName", "SYS_USER"}})
                 .column("uiResourceName"),
             (QStringList{"SYS_USER_LOGINHISTORYLIST_PRINT", "SYS_USER_LOGINHISTORYLIST_REFRESH"}));
}

// What the company resource window takes from the company its users no longer see nor do, the
// administrator of every right included; given back, they do again.
void TestStandinGrants::companyResourcesNarrowWhatUsersHold()
{
    // One node of each tree, a menu entry and a window action, since the company's grants narrow
    // both and each shows in a different answer.
    const QString menuNode = node("100000", "MENU:M_EQU", "EQU_BasicInfo");
    const QString actionNode = node("200000", "WINDOW:EQU_MANAGE", "EQU_BASICINFO_LIST_DEL");
    // Without this check, a code not found would go on as an empty number and fail later in a less
    // telling place.
    QVERIFY(!menuNode.isEmpty() && !actionNode.isEmpty());
    // Maps each node of the company to its link. Both are needed: a grant is taken away by its
    // link number, companyUiNo, but given back by the node's stdNo. The request goes out as
    // whoever is current, hence the as() before its use.
    auto grantsOfC001 = [this](const QString &service) {
        QMap<QString, QString> links; // node -> link
        for (const QVariant &row :
             m_standin.post("auth", service, "authCompanyUiResourceList", {{"companyNo", "C001"}})
                 .data.toList())
            links.insert(row.toMap().value("stdNo").toString(), row.toMap().value("companyUiNo").toString());
        return links;
    };
    as("C001-admin");
    const QString menuLink = grantsOfC001("YVCompanyMenuConfig_GetChildList").value(menuNode);
    const QString actionLink = grantsOfC001("YVCompanyActionConfig_GetChildList").value(actionNode);
    QVERIFY(!menuLink.isEmpty() && !actionLink.isEmpty());
    // Shows that the entry is there to begin with; otherwise its absence after the removal would
    // prove nothing. menuOf() leaves the officer current, which is why the administrator is picked
    // again below.
    QVERIFY(menuOf("C001-officer").contains("action=\"EQU_BasicInfo\""));

    as("C001-admin");
    for (const QString &link : {menuLink, actionLink})
        QCOMPARE(
            m_standin.post("auth", "YVCompanyResourceConfig_DelAuthRes", QString(), {{"companyUiNo", link}})
                .status,
            QStringLiteral("success"));
    // Asks for the current user and does not choose one, so it has to follow an as(). Both uses
    // below run as C001-admin.
    auto equipmentActions = [this] {
        return m_standin
            .post("auth", "YVQAppMainWin_GetActionList", "authUiResourceList",
                  {{"uiResourceName", "EQU_MANAGE"}})
            .column("uiResourceName");
    };
    const QString officerMenu = menuOf("C001-officer");
    QVERIFY(!officerMenu.contains("action=\"EQU_BasicInfo\""));
    // A neighbour in the same menu must remain, so that a menu lost as a whole does not pass for
    // one entry taken away.
    QVERIFY(officerMenu.contains("action=\"EQU_PartInfo\""));
    as("C001-admin");
    QVERIFY(!equipmentActions().contains("EQU_BASICINFO_LIST_DEL"));
    QVERIFY(equipmentActions().contains("EQU_BASICINFO_LIST_EDIT"));
    // Hiding the action is not enough: the service behind it must refuse as well, and the
    // equipment it names must still be in the store.
    QCOMPARE(m_standin.post("equ", "YVEquInfoList_DelInfoList", QString(), {{"compNo", "100006"}}).errorCode,
             QStringLiteral("tiv-standin-right-missing"));
    QVERIFY(!m_server->record("equ_component", "100006").isEmpty());

    // Undoes the removal by node. It is also what later slots rely on: the role menu editor's test
    // needs EQU_BasicInfo back among the company's menus.
    for (const QString &stdNo : {menuNode, actionNode})
        QCOMPARE(m_standin
                     .post("auth", "YVCompanyResourceConfig_AddAuthRes", QString(),
                           {{"TDto.companyNo", "C001"}, {"TDto.stdNo", stdNo}})
                     .status,
                 QStringLiteral("success"));
    // Still C001-admin's session from above; it has to be asked before menuOf() moves on to the
    // officer.
    QVERIFY(equipmentActions().contains("EQU_BASICINFO_LIST_DEL"));
    QVERIFY(menuOf("C001-officer").contains("action=\"EQU_BasicInfo\""));
}

// The officer's menus come from grants of the menus' nodes, which the role menu editor shows ticked
// and takes away.
void TestStandinGrants::roleMenuEditorShowsTheGrantsOfMenus()
{
    // A grant carrying the bare menu name would give the whole menu at once, and then taking away
    // one entry's grant would not remove that entry. The editor lists the menu itself by its
    // node's code, MENU:M_EQU.
    for (const QVariantMap &grant : m_server->records("auth_role_grant"))
        QVERIFY2(grant.value("resourceName") != QLatin1String("M_EQU"), "a grant of a whole menu is left");
    as("C001-admin");
    const Answer links = m_standin.post("auth", "YVAuthRoleMenuEdit_GetChildList", "authRoleUiResourceList",
                                        {{"roleNo", "R_OFFICER"}});
    QVERIFY(links.column("stdCode").contains("MENU:M_EQU"));
    // The position in one column is used as the row in another, so stdCode and roleUiNo must come
    // from the same answer. indexOf gives -1 for a missing code, which has to be caught before
    // at() is called with it.
    const int basic = int(links.column("stdCode").indexOf("EQU_BasicInfo"));
    QVERIFY(basic >= 0);
    QCOMPARE(m_standin
                 .post("auth", "YVAuthRoleMenuEdit_DelAuthResource", QString(),
                       {{"roleUiNo", links.column("roleUiNo").at(basic)}})
                 .status,
             QStringLiteral("success"));
    // The officer's session was opened long before, so this shows the change reaching him without
    // a new login. The entry stays removed for the rest of the run.
    const QString menu = menuOf("C001-officer");
    QVERIFY(!menu.contains("action=\"EQU_BasicInfo\""));
    QVERIFY(menu.contains("action=\"EQU_PartInfo\""));
}

// All rows are sent by C002-boss. Numbers such as S900 and G2001 are his own company's, and S001
// and the vendors 100001 to 100003 are the demo company's, so each row mixes at most one foreign
// number into an otherwise proper request.
void TestStandinGrants::companyRecordsNameOnlyTheirOwn_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("service");
    QTest::addColumn<Params>("params");
    QTest::addColumn<QString>("refusal"); // empty: any but a missing right

    // The second company saves with the demo company's numbers of ships, vendors, parts and counters.
    QTest::newRow("equipment on another company's ship")
        << "equ"
        << "YVEquInfoAdd_AddEqu" << Params{{"TDto.shipNo", "S001"}, {"TDto.compName", "Pump"}} << QString();
    QTest::newRow("equipment made by another company's vendor")
        << "equ"
        << "YVEquInfoAdd_AddEqu"
        << Params{{"TDto.shipNo", "S900"}, {"TDto.compName", "Pump"}, {"TDto.compMaker", "100001"}}
        << QString();
    // The record edited is his own and only the vendor is foreign, so checking whose equipment it
    // is would not be enough to refuse this.
    QTest::newRow("an own equipment given another company's vendor")
        << "equ"
        << "YVEquInfoAdd_EditEqu" << Params{{"compNo", "G2001"}, {"compVendor", "100002"}} << QString();
    QTest::newRow("another company's part fitted")
        << "equ"
        << "YVEquPartAdd_AddPart"
        << Params{{"TDto.shipNo", "S900"}, {"TDto.compNo", "G2001"}, {"TDto.ecpPartNo", "100001"}}
        << QString();
    QTest::newRow("a part made by another company's vendor")
        << "prt"
        << "YVPrtInfoAdd_AddPart" << Params{{"TDto.prtName", "Seal"}, {"TDto.prtMaker", "100003"}}
        << QString();
    QTest::newRow("a counter group on another company's ship")
        << "sys"
        << "YVSysCounterAdd_AddCounter" << Params{{"TDto.shipNo", "S001"}, {"TDto.ctgName", "Boiler"}}
        << QString();
    // Here, and in the row after it, no reference is foreign but the record itself: he changes or
    // deletes by the number of another company's group.
    QTest::newRow("another company's counter group renamed")
        << "sys"
        << "YVSysCounterAdd_EditCounter" << Params{{"ctgNo", "100001"}, {"ctgName", "Taken"}} << QString();
    QTest::newRow("another company's counter group deleted")
        << "sys"
        << "YVSysCounterList_DeleteCounterInfo" << Params{{"ctgNo", "100002"}} << QString();
    // Records of repair, crew and materials naming the demo company's ship, department and node.
    const QString foreign = QStringLiteral("tiv-standin-reference-foreign");
    QTest::newRow("an annual repair plan on another company's ship")
        << "rep"
        << "YVRepAnnualPlanAdd_AddPlan" << Params{{"TDto.shipNo", "S001"}, {"TDto.annualPlanName", "Taken"}}
        << foreign;
    QTest::newRow("a repair project on another company's ship")
        << "rep"
        << "YVRepProjectAdd_AddProject" << Params{{"TDto.shipNo", "S001"}, {"TDto.projectName", "Taken"}}
        << foreign;
    QTest::newRow("an employee in another company's department")
        << "psn"
        << "YVPsnInfoAdd_AddPsnInfo" << Params{{"TDto.deptNo", "100"}, {"TDto.empName", "Taken"}} << foreign;
    QTest::newRow("a material under another company's node")
        << "mtr"
        << "YVMtrCorpInfoAdd_AddCorpMaterial"
        << Params{{"TDto.stdNo", "200110"}, {"TDto.materialInfoName", "Taken"}} << foreign;
}

void TestStandinGrants::companyRecordsNameOnlyTheirOwn()
{
    QFETCH(QString, group);
    QFETCH(QString, service);
    QFETCH(Params, params);
    QFETCH(QString, refusal);
    const Snapshot before = snapshot();
    as("C002-boss");
    const Answer answer = m_standin.post(group, service, QString(), params);
    QCOMPARE(answer.status, QStringLiteral("failed"));
    // A user without the right would be refused before the company is looked at, and the row would
    // pass without testing anything. So that refusal counts as a failure here.
    QVERIFY2(answer.errorCode != QLatin1String("tiv-standin-right-missing"),
             "the second company may save these");
    if (!refusal.isEmpty())
        QCOMPARE(answer.errorCode, refusal);
    QVERIFY(snapshot() == before);
}

// Each row carries the language of the request as well, since the refusal is compared by its full
// text. An empty message stands for a request that must be saved.
void TestStandinGrants::referencesNameRowsOfTheCompany_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("service");
    QTest::addColumn<Params>("params");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message"); // empty: saved

    // The declared routes of equipment, as the second company: its vendor "109002", the demo
    // company's "100002", and a number of no vendor.
    const QString vendor =
        QStringLiteral("Choose one of your company's vendors: the one given is not among them.");
    // Takes the base by value, so the shared parameters stay as they are and each row gets its own
    // copy with the additions; a key present in both takes the added value.
    const auto with = [](Params params, const Params &more) {
        params.insert(more);
        return params;
    };
    // A complete piece of equipment except for its vendor, so each row that builds on it differs
    // in that one reference.
    const Params equipment{{"TDto.shipNo", "S900"}, {"TDto.stdNo", "390000"}, {"TDto.compName", "Pump"}};
    QTest::newRow("equipment added with a vendor of no company")
        << "C002-boss"
        << "equ"
        << "YVEquInfoAdd_AddEqu" << with(equipment, Params{{"TDto.compMaker", "ZZZ"}}) << "eng" << vendor;
    QTest::newRow("equipment added with its own vendor")
        << "C002-boss"
        << "equ"
        << "YVEquInfoAdd_AddEqu" << with(equipment, Params{{"TDto.compMaker", "109002"}}) << "eng"
        << QString();
    QTest::newRow("equipment edited to another company's vendor")
        << "C002-boss"
        << "equ"
        << "YVEquInfoAdd_EditEqu" << Params{{"compNo", "G2001"}, {"compVendor", "100002"}} << "eng" << vendor;
    QTest::newRow("equipment edited to a vendor of no company")
        << "C002-boss"
        << "equ"
        << "YVEquInfoAdd_EditEqu" << Params{{"compNo", "G2001"}, {"compVendor", "ZZZ"}} << "chn"
        << "请选择本公司的供应商：所给的不在其中。";
    // An empty reference means "none" and is allowed. The new name travels along so that the save
    // changes the record even if it had no vendor before, as the test demands a changed store.
    // compMaker is left alone, which namesAndCodesStayWithinTheCompany reads from this record
    // later.
    QTest::newRow("equipment edited to no vendor")
        << "C002-boss"
        << "equ"
        << "YVEquInfoAdd_EditEqu" << Params{{"compNo", "G2001"}, {"compVendor", ""}, {"compName", "Winch"}}
        << "eng" << QString();

    // The application sheets' operations, as the demo company: the second company's root "900", a
    // number of no unit, and the demo company's own department "110".
    const QString unit = QStringLiteral(
        "Choose one of your company's units of the organisation: the one given is not among them.");
    // The services that add take keys with the prefix TDto., those that edit take them without it,
    // so there is one base for each kind.
    const Params sheet{{"TDto.apsCd", "P-APS-REF"}, {"TDto.applier", "A"}};
    const Params header{{"apsNo", "100001"}};
    QTest::newRow("sheet added for another company's department")
        << "C001-admin"
        << "prt"
        << "YVPrtApplyAdd_AddApply" << with(sheet, Params{{"TDto.applyDepart", "900"}}) << "eng" << unit;
    QTest::newRow("sheet added for a department of no company")
        << "C001-admin"
        << "prt"
        << "YVPrtApplyAdd_AddApply" << with(sheet, Params{{"TDto.applyDepart", "ZZZ"}}) << "chn"
        << "请选择本公司的组织机构单位：所给的不在其中。";
    QTest::newRow("sheet added for its own department")
        << "C001-admin"
        << "prt"
        << "YVPrtApplyAdd_AddApply" << with(sheet, Params{{"TDto.applyDepart", "110"}}) << "eng" << QString();
    QTest::newRow("sheet edited to another company's department")
        << "C001-admin"
        << "prt"
        << "YVPrtApplyAdd_EditApply" << with(header, Params{{"applyDepart", "900"}}) << "eng" << unit;
    QTest::newRow("sheet edited to a department of no company")
        << "C001-admin"
        << "prt"
        << "YVPrtApplyAdd_EditApply" << with(header, Params{{"applyDepart", "ZZZ"}}) << "eng" << unit;
    // The number of the copy is unknown until it has been made, so COPY stands in its place and
    // the test puts in the real one.
    QTest::newRow("sheet copied, its copy edited to a department of no company")
        << "C001-admin"
        << "prt"
        << "YVPrtApplySheetEdit_EditApply" << Params{{"apsNo", "COPY"}, {"applyDepart", "ZZZ"}} << "eng"
        << unit;
    // The memo plays the part of the new name above: the row must change the store, even if the
    // sheet had this department already.
    QTest::newRow("sheet edited to its own department")
        << "C001-admin"
        << "prt"
        << "YVPrtApplyAdd_EditApply" << with(header, Params{{"applyDepart", "110"}, {"memo", "own"}}) << "eng"
        << QString();
    QTest::newRow("sheet edited to no department")
        << "C001-admin"
        << "prt"
        << "YVPrtApplyAdd_EditApply" << with(header, Params{{"applyDepart", ""}, {"memo", "none"}}) << "eng"
        << QString();
}

// A reference column names a row of the caller's company or none: another company's row and a
// number of no row are refused alike, in the caller's language, whether a declared route or an
// operation of its own writes it, and the store stays as it was.
void TestStandinGrants::referencesNameRowsOfTheCompany()
{
    QFETCH(QString, user);
    QFETCH(QString, group);
    QFETCH(QString, service);
    QFETCH(Params, params);
    QFETCH(QString, language);
    QFETCH(QString, message);
    as(user);
    // The copy is made before the snapshot and in the default language, so neither its new rows
    // nor its answer mix with the edit under test. The map parameters were fetched into a local,
    // so the other rows keep theirs.
    if (params.value("apsNo") == QLatin1String("COPY")) {
        // The caller's own copy, which the copy's editor saves.
        const Answer copy = m_standin.post("prt", "YVPrtApplyList_CopyApplySheetOrNot", "prtApplySheet",
                                           {{"apsNo", "100001"}});
        QVERIFY2(copy.ok(), qPrintable(copy.message));
        params.insert("apsNo", copy.record().value("apsNo").toString());
    }
    // The language belongs to the process-wide data engine. It is set for this one request and put
    // back before the checks, since a failed check returns at once and would leave it to the next
    // row.
    YVQDataEngine::getYVQDataEngine()->setLanguage(language);
    const Snapshot before = snapshot();
    const Answer answer = m_standin.post(group, service, QString(), params);
    YVQDataEngine::getYVQDataEngine()->setLanguage(QString());
    if (message.isEmpty()) {
        QVERIFY2(answer.ok(), qPrintable(answer.errorCode + " " + answer.message));
        QVERIFY(snapshot() != before);
        return;
    }
    QCOMPARE(answer.status, QStringLiteral("failed"));
    // The same code and text are expected for another company's row and for a number that does not
    // exist, so the answer does not tell the caller which of the two it was.
    QCOMPARE(answer.errorCode, QStringLiteral("tiv-standin-reference-foreign"));
    QCOMPARE(answer.message, message);
    QVERIFY(snapshot() == before);
}

// Stored paths from several parts of the program, since each kind of file has to be traced to its
// company; the empty row adds one that did not exist when the server started.
void TestStandinGrants::storedFilesStayWithTheirCompany_data()
{
    QTest::addColumn<QString>("stored"); // empty: a file the demo administrator uploads now
    QTest::newRow("equipment drawing") << "0000000000000000000d0001/engine-arrangement.png";
    QTest::newRow("material drawing") << "0000000000000000000d0004/mooring-rope.png";
    QTest::newRow("crew photo") << "0000000000000000000f0001/photo.png";
    QTest::newRow("certificate scan") << "0000000000000000000f0101/coc-wang.png";
    QTest::newRow("contract attachment") << "0000000000000000000f0201/contract-wang.png";
    QTest::newRow("synchronisation package") << "0000000000000000000e0001/S001_ship_5.zip";
    QTest::newRow("uploaded file") << QString();
}

// Another company's session gets the demo company's files as if they did not exist; the demo
// company gets them whole.
void TestStandinGrants::storedFilesStayWithTheirCompany()
{
    QFETCH(QString, stored);
    as("C001-admin");
    // The file is uploaded in the demo administrator's session, picked just above, which makes it
    // his company's. Closing it first writes out the buffered text before the upload reads it.
    if (stored.isEmpty()) {
        const QString local = m_standin.folder() + QStringLiteral("/contract.txt");
        QFile f(local);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Signed on both sides.");
        f.close();
        stored = m_standin.upload("sys", "YVFileUpload", "sysFile", local)
                     .data.toMap()
                     .value("filePath")
                     .toString();
        QVERIFY(!stored.isEmpty());
    }
    QByteArray body;
    as("C002-boss");
    // 404 and not a refusal, so the answer does not reveal that the file exists. The 200 below for
    // the same path shows that the path is right and that the company alone made the difference.
    QCOMPARE(m_standin.get("/files/" + stored, &body), 404);
    as("C001-admin");
    QCOMPARE(m_standin.get("/files/" + stored, &body), 200);
    QVERIFY(!body.isEmpty());
}

// References, lookups and typed codes read within the session's company only.
void TestStandinGrants::namesAndCodesStayWithinTheCompany()
{
    // Stays the current user down to the last check, where the demo company looks at its own list.
    as("C002-boss");
    // Its own vendor it may name.
    QCOMPARE(m_standin
                 .post("equ", "YVEquInfoAdd_AddEqu", "equComponentAdd",
                       {{"TDto.shipNo", "S900"},
                        {"TDto.stdNo", "390000"},
                        {"TDto.compName", "Pump"},
                        {"TDto.compMaker", "109002"}})
                 .status,
             QStringLiteral("success"));
    // An older record naming another company's vendor answers no name of it.
    const QVariantMap detail =
        m_standin.post("equ", "YVEquInfoDetail_GetEquInfo", "equDetailInfoFindList", {{"compNo", "G2001"}})
            .data.toList()
            .value(0)
            .toMap();
    // Checked before the name: on an empty answer value(0) gives an empty map, and an empty
    // makerName would then pass without any record having been read.
    QCOMPARE(detail.value("compNo").toString(), QStringLiteral("G2001"));
    QVERIFY(detail.value("makerName").toString().isEmpty());
    QVERIFY(m_standin.post("equ", "YVEquInfoAdd_GetManufacturer", "cmnVendorList", {{"vendorNo", "100001"}})
                .data.toList()
                .isEmpty());
    QVERIFY(
        m_standin
            .post("sys", "YVSysCounterList_GetCounterInfoList", "equCounterGroupList", {{"shipNo", "S001"}})
            .data.toList()
            .isEmpty());
    QVERIFY(
        m_standin.post("equ", "YVEquCounterAdd_GetCounterName", "equCounterGroupList", {{"shipNo", "S001"}})
            .data.toList()
            .isEmpty());
    // Counter groups of its own ships carry its company.
    const Answer group = m_standin.post("sys", "YVSysCounterAdd_AddCounter", "equCounterGroup",
                                        {{"TDto.shipNo", "S900"}, {"TDto.ctgName", "Main engine"}});
    QCOMPARE(group.status, QStringLiteral("success"));
    // The request named only a ship and a group name, so the company found in the store was set by
    // the server and not by the client.
    QCOMPARE(m_server->record("equ_counter_group", group.data.toMap().value("ctgNo").toString())
                 .value("companyNo"),
             QVariant("C002"));

    // A currency code is the company's own: another company's is neither told nor taken.
    const Params usd{{"TDto.cryCd", "USD001"}, {"TDto.cryName", "Dollar"}};
    // The demo company already has USD001, so this success shows that its code does not stand in
    // the way. The same request again is refused, now because of the row just added for C002.
    QCOMPARE(m_standin.post("sys", "YVSysCmnCurrencyAdd_AddCurrencyInfo", "cmnCurrency", usd).status,
             QStringLiteral("success"));
    QCOMPARE(m_standin.post("sys", "YVSysCmnCurrencyAdd_AddCurrencyInfo", "cmnCurrency", usd).errorCode,
             QStringLiteral("tiv-standin-record-exists"));
    QCOMPARE(m_standin.post("sys", "YVSysCmnCurrencyList_GetCurrencyList", "cmnCurrencyList").column("cryCd"),
             QStringList{"USD001"});
    // Names the record by its code alone, which two companies now share; the edit must find the
    // caller's row, as the table shows below.
    QCOMPARE(m_standin
                 .post("sys", "YVSysCmnCurrencyAdd_EditCurrencyInfo", QString(),
                       {{"cryCd", "USD001"}, {"cryName", "US dollar"}})
                 .status,
             QStringLiteral("success"));
    QStringList names;
    // Reads the table across companies, which no session can. The list is sorted so that the
    // comparison does not hang on the order of the rows.
    for (const QVariantMap &row : m_server->records("cmn_currency")) {
        if (row.value("cryCd") == QLatin1String("USD001"))
            names << row.value("companyNo").toString() + ":" + row.value("cryName").toString();
    }
    names.sort();
    QCOMPARE(names, (QStringList{"C001:Dollar", "C002:US dollar"}));
    as("C001-admin");
    // Exactly one: neither the other company's row of the same code is added nor its own lost.
    QCOMPARE(m_standin.post("sys", "YVSysCmnCurrencyList_GetCurrencyList", "cmnCurrencyList")
                 .column("cryCd")
                 .count("USD001"),
             1);
}

void TestStandinGrants::resourceTypesNamedInTheClientsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("types"); // the equipment authority's window and menu
    QTest::newRow("chn") << "chn" << QStringList{"窗口", "菜单"};
    QTest::newRow("eng") << "eng" << QStringList{"Window", "Menu"};
}

void TestStandinGrants::resourceTypesNamedInTheClientsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, types);
    // Both lists are requested under the row's language, which is put back before the first check
    // so that a failure does not carry it into the next row.
    YVQDataEngine::getYVQDataEngine()->setLanguage(language);
    as("C001-admin");
    const Answer grouped = m_standin.post("auth", "YVAuthInfoResourceList_GetResInfoList",
                                          "authResourceDetailList", {{"authNo", "AU001"}});
    const Answer all = m_standin.post("auth", "YVAuthResourceUpdateList_GetAllList", "authResourceList");
    YVQDataEngine::getYVQDataEngine()->setLanguage(QString());
    QCOMPARE(grouped.column("resTypeName"), types);
    // The English name and the code come out the same under both languages; only resTypeName
    // follows the client.
    QCOMPARE(grouped.column("resTypeNameEn"), (QStringList{"Window", "Menu"}));
    QCOMPARE(grouped.column("resTypeCd"), (QStringList{"WINDOW", "MENU"}));
    // An empty list contains no raw code either, so the check after it would pass without names to
    // look at.
    QVERIFY(!all.column("resTypeName").isEmpty());
    QVERIFY(!all.column("resTypeName").contains("WINDOW") && !all.column("resTypeName").contains("MENU"));
}

void TestStandinGrants::messagesComeInTheClientsLanguage_data()
{
    QTest::addColumn<QString>("language");
    // failed log-in, missing right (named by its window and what it does, not its code), password rule
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("chn") << "chn"
                         << QStringList{"用户名或密码错误。",
                                        "您无权执行此操作：需要“用户管理（列表：删除）”权限。",
                                        "新密码至少需要 8 个字符。"};
    QTest::newRow("eng") << "eng"
                         << QStringList{
                                "The user name or the password is wrong.",
                                "You may not do this: it needs the right User Management (List: Delete).",
                                "The new password must have at least 8 characters."};
}

void TestStandinGrants::messagesComeInTheClientsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, messages);
    YVQDataEngine::getYVQDataEngine()->setLanguage(language);
    // The failed login is sent without a session, as a client does before anybody has logged in.
    as(QString());
    const Answer wrong = m_standin.post("auth", "YVTIVlogin_Login", QString(),
                                        {{"j_username", "C001-nobody"}, {"j_password", "x"}});
    as("C001-officer");
    const Answer right =
        m_standin.post("auth", "YVAuthUserList_DelUserList", QString(), {{"loginName", "C001-weak"}});
    // The old password is the right one, so the refusal can only concern the new one: "short" has
    // 5 characters where 8 are needed.
    const Answer rule = m_standin.post(
        "auth", "YVTIVChangePwd_ChangePassword", QString(),
        {{"loginName", "C001-officer"}, {"passwordOld", kOfficerPassword}, {"password", "short"}});
    YVQDataEngine::getYVQDataEngine()->setLanguage(QString());
    QCOMPARE((QStringList{wrong.message, right.message, rule.message}), messages);
}

// The demo passwords are the demo company's own users': another company's "admin" keeps the
// password it chose, whatever the settings say at the next start.
void TestStandinGrants::restartKeepsChosenPasswords()
{
    as("C001-admin");
    // Creates a third company whose administrator chooses a password that appears nowhere in the
    // settings.
    QCOMPARE(m_standin
                 .post("sys", "YVSysInitCompany_InitCompany", QString(),
                       {{"TDto.companyNo", "C003"},
                        {"TDto.companyName", "Third Shipping"},
                        {"TDto.companyLegalPerson", "C. Third"},
                        {"loginName", "C003-admin"},
                        {"password", "Own-choice-3"}})
                 .status,
             QStringLiteral("success"));
    // The new setting differs from the first one, so a start that reset C003-admin along with the
    // demo users would be seen in the logins below.
    startServer("Next-Adm1n-pw");
    for (const auto &p : m_standin.newPasswords())
        QVERIFY2(!p.first.startsWith(QLatin1String("C003")), qPrintable(p.first));
    QVERIFY(login("C003-admin", "Own-choice-3"));
    // The negative login is the point: his own password working does not by itself rule out that
    // the setting's works too. The last line shows that the setting was applied, to the demo
    // company's administrator.
    QVERIFY(!login("C003-admin", "Next-Adm1n-pw"));
    QVERIFY(login("C001-admin", "Next-Adm1n-pw"));
}

// A company left without an administrator (a store from before its last one could be taken) gets
// none back by a restart, only by the stand-in's command line, which the store's operator runs.
void TestStandinGrants::lostAdministratorComesBackByCommandLineOnly()
{
    // The password reported at the first start. The guard makes the failed logins below
    // meaningful, since an empty password would be refused for its own sake.
    const QString password = m_passwords.value("C004-orphan");
    QVERIFY(!password.isEmpty());
    QVERIFY(!login("C004-orphan", password));
    // The same password as in the slot before, so this restart changes nothing but shows that
    // starting does not repair the user.
    startServer("Next-Adm1n-pw");
    QVERIFY(!login("C004-orphan", password));

    m_standin.stop();
    {
        // Works on the same store with the same settings, so the running server is stopped first,
        // and the braces end this one before the next start. It is prepared but not started.
        YVStandinServer repair(m_standin.settings());
        QString error;
        QVERIFY2(repair.prepare(&error), qPrintable(error));
        QStringList done;
        QVERIFY2(repair.restoreAdministrator("C004-orphan", &done, &error), qPrintable(error));
        QCOMPARE(done.size(), 3); // a role made, given, the user unlocked
        // A login name without a user is reported as a failure, so a mistyped name on the command
        // line does not look like a repair done.
        QVERIFY(!repair.restoreAdministrator("C004-nobody", &done, &error));
    }
    startServer("Next-Adm1n-pw");
    // The password that failed twice above now works, so the repair unlocked the user and left his
    // password as it was. He is also the one whose actions are counted next: all those of the role
    // window.
    QVERIFY(login("C004-orphan", password));
    QCOMPARE(m_standin
                 .post("auth", "YVQAppMainWin_GetActionList", "authUiResourceList",
                       {{"uiResourceName", "SYS_ROLE"}})
                 .column("uiResourceName")
                 .size(),
             m_server->windows().value("SYS_ROLE").size());
    // Every system right is held still (by the demo administrator): the role gets none.
    for (const QVariantMap &grant : m_server->records("auth_role_grant"))
        QVERIFY(!grant.value("resourceName").toString().startsWith("SYS_UPDATE_PUBLISH") ||
                grant.value("roleNo") == QLatin1String("R_ADMIN") ||
                grant.value("roleNo") == QLatin1String("R_SYS"));
}

// Builds the application object and runs the slots. The moc file is included after it because a
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestStandinGrants)
#include "tst_standin_grants.moc"
