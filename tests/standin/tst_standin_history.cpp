// What a delete keeps as history and what it takes along. A deleted user stays in the records that
// keep him as history: every sheet and list that names him (founder, operator, applicant) shows his
// name after the delete. He himself is gone: nobody logs in as him, the user list leaves him out,
// nothing is granted to him, and his login name is free for a new user. A contract's delete takes
// its attachment and stored file along (freeing its uploader's quota) unless another record names
// them.
#include "YVStandinServer.h"
#include "YVTestStandinSuite.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

using Params = YVTestStandinSuite::Params;

const QString kName = QStringLiteral("Jian Chen"); // C001-jchen, U003 of the demo data
const QString kPassword = QStringLiteral("Chen-secret-1");
const QString kNewPassword = QStringLiteral("Chen-secret-2");

} // namespace

class TestStandinHistory : public QObject, public YVTestStandinSuite
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void deletedUsersNameStays_data();
    void deletedUsersNameStays();
    void deletedUserIsNoUser();
    void closedRecordFindsNobody_data();
    void closedRecordFindsNobody();
    void closedRecordIsNamedByNothingNew_data();
    void closedRecordIsNamedByNothingNew();
    void contractDeleteTakesItsAttachment();

private:
    Answer deleteJchen() const
    {
        return post("auth", "YVAuthUserList_DelUserList", QString(), {{"loginName", "C001-jchen"}});
    }
    // Another user (of another employee) under his login name.
    Answer addNewJchen() const
    {
        return post("auth", "YVAuthUserAdd_AddUser", "authUser",
                    {{"TDto.loginName", "C001-jchen"},
                     {"TDto.empNo", "E004"},
                     {"TDto.password", kPassword},
                     {"TDto.validDate", "2030-12-31"}});
    }
};

void TestStandinHistory::initTestCase()
{
    QVERIFY(makeInstallRoot());
}

void TestStandinHistory::init()
{
    QVERIFY(startStandin());
    QVERIFY(login("C001-admin", YVTestStandin::adminPassword()).ok());
}

void TestStandinHistory::cleanup()
{
    dropStandin();
}

void TestStandinHistory::deletedUsersNameStays_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("listKey");
    QTest::addColumn<Params>("params");
    QTest::addColumn<QString>("keyColumn"); // the row of the answer that names him
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("nameColumn");

    QTest::newRow("part application detail")
        << "prt" << "YVPrtSheetDetail_GetPrtSheetInfo" << "prtFindDetailInfoApsList" << Params{{"apsNo", "100003"}}
        << "apsNo" << "100003" << "empName";
    QTest::newRow("material application detail")
        << "mtr" << "YVMtrApplyDetail_GetMtrSheetInfo" << "mtrFindApsInfoList" << Params{{"apsNo", "100003"}}
        << "apsNo" << "100003" << "oprPerson";
    QTest::newRow("part applications")
        << "prt" << "YVPrtApplyList_GetApplyList" << "prtFindListApsList"
        << Params{{"stdNo", "100"}, {"queryType", "0"}, {"curPage", "1"}, {"pageSize", "50"}} << "apsNo"
        << "100003" << "empName";
    QTest::newRow("part approvals")
        << "prt" << "YVPrtApproveList_GetApproveList" << "prtApsApproveList"
        << Params{{"stdNo", "100"}, {"queryType", "0"}, {"curPage", "1"}, {"pageSize", "50"}} << "apsNo"
        << "100003" << "empName";
    QTest::newRow("material approvals")
        << "mtr" << "YVMtrApproveList_GetApplyList" << "mtrApsApproveList"
        << Params{{"stdNo", "100"}, {"queryType", "0"}, {"curPage", "1"}, {"pageSize", "50"}} << "apsNo"
        << "100003" << "empName";
    QTest::newRow("generation history")
        << "wos" << "YVWosInitHistoryList_GetWosInitHisList" << "wosWoInitHistoryListList"
        << Params{{"curPage", "1"}, {"pageSize", "10"}} << "wihNo" << "WIH001" << "empName";
}

void TestStandinHistory::deletedUsersNameStays()
{
    QFETCH(QString, group);
    QFETCH(QString, service);
    QFETCH(QString, listKey);
    QFETCH(Params, params);
    QFETCH(QString, keyColumn);
    QFETCH(QString, key);
    QFETCH(QString, nameColumn);
    // The demo's generation run is his.
    QVERIFY(m_server->writeRecord("wos_wo_init_history", "WIH001", {{"oprNo", "U003"}}));
    auto nameShown = [&] {
        const Answer answer = post(group, service, listKey, params);
        for (const QVariant &row : answer.list()) {
            if (row.toMap().value(keyColumn).toString() == key)
                return row.toMap().value(nameColumn).toString();
        }
        return QStringLiteral("(no row %1 in %2)").arg(key, answer.message);
    };
    QCOMPARE(nameShown(), kName);
    QVERIFY(deleteJchen().ok());
    QCOMPARE(nameShown(), kName);
}

void TestStandinHistory::deletedUserIsNoUser()
{
    QVERIFY(post("auth", "YVAuthUserResetPsw_ResetPassword", QString(),
                 {{"loginName", "C001-jchen"}, {"password", kPassword}})
                .ok());
    QVERIFY(login("C001-jchen", kPassword).ok());
    QVERIFY(login("C001-admin", YVTestStandin::adminPassword()).ok());
    auto listed = [this] {
        return post("auth", "YVAuthUserList_GetUserList", "authUserDetailList",
                    {{"stdNo", "1"}, {"queryType", "1"}, {"curPage", "1"}, {"pageSize", "100"}})
            .column("empName");
    };
    QVERIFY(listed().contains(kName));
    QVERIFY(deleteJchen().ok());

    // Closed: no login name, password, department or roles; locked.
    const QVariantMap closed = m_server->record("auth_user", "U003");
    QCOMPARE(closed.value("empName").toString(), kName);
    QCOMPARE(closed.value("loginName").toString(), QString());
    QCOMPARE(closed.value("passwordHash").toString(), QString());
    QCOMPARE(closed.value("enabled").toString(), QStringLiteral("0"));
    for (const char *table : {"auth_user_role", "auth_user_dept"}) {
        for (const QVariantMap &row : m_server->records(QString::fromLatin1(table)))
            QVERIFY2(row.value("userNo").toString() != QLatin1String("U003"), table);
    }

    QVERIFY(!listed().contains(kName));
    QCOMPARE(login("C001-jchen", kPassword).status, QStringLiteral("failed"));
    QCOMPARE(login("C001-", QString()).status, QStringLiteral("failed"));
    QVERIFY(login("C001-admin", YVTestStandin::adminPassword()).ok());
    // Neither his old name nor his closed record's blank one finds him.
    for (const QString &name : {QStringLiteral("C001-jchen"), QStringLiteral("C001-")}) {
        QCOMPARE(post("auth", "YVAuthUserRoleUpdateList_AddUserRole", QString(),
                      {{"TDto.loginName", name}, {"TDto.roleNo", "R_ADMIN"}})
                     .status,
                 QStringLiteral("failed"));
        QCOMPARE(post("auth", "YVAuthUserList_Enabled", QString(), {{"loginName", name}}).status,
                 QStringLiteral("failed"));
        QCOMPARE(post("auth", "YVAuthUserList_DelUserList", QString(), {{"loginName", name}}).status,
                 QStringLiteral("failed"));
    }
    QVERIFY(m_server->record("auth_user", "U003").value("enabled").toString() == QLatin1String("0"));

    // His login name is free; the new user is another, and the history still shows the old one.
    const Answer added = addNewJchen();
    QVERIFY2(added.ok(), qPrintable(added.message));
    QVERIFY(added.record().value("userNo").toString() != QLatin1String("U003"));
    QVERIFY(login("C001-jchen", kPassword).ok());
    QVERIFY(login("C001-admin", YVTestStandin::adminPassword()).ok());
    QCOMPARE(post("prt", "YVPrtSheetDetail_GetPrtSheetInfo", "prtFindDetailInfoApsList", {{"apsNo", "100003"}})
                 .record()
                 .value("empName")
                 .toString(),
             kName);
}

void TestStandinHistory::closedRecordFindsNobody_data()
{
    // How his closed record could come to hold his old login name again.
    QTest::addColumn<bool>("reseed");
    QTest::newRow("demo rows written again") << true;
    QTest::newRow("login name in the closed record") << false;
}

// A new user takes the login name of a deleted demo user: the demo rows written again give the
// closed record nothing back, and whatever it holds, every lookup by the name finds the new user.
void TestStandinHistory::closedRecordFindsNobody()
{
    QFETCH(bool, reseed);
    QVERIFY(deleteJchen().ok());
    const Answer added = addNewJchen();
    QVERIFY2(added.ok(), qPrintable(added.message));
    const QString userNo = added.record().value("userNo").toString();
    if (reseed) {
        // Another module file changes what the demo rows are: the next start writes them again.
        QTemporaryDir modules;
        QFile file(modules.filePath("reseed.json"));
        const QByteArray json = R"({"module": "reseed",
          "tables": {"tst_reseed": {"key": "reseedNo", "columns": ["reseedNo", "companyNo"]}},
          "rows": {"tst_reseed": [{"reseedNo": "RS1", "companyNo": "C001"}]}})";
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(json) == json.size());
        file.close();
        m_standin->stop();
        m_standin->addModuleDir(modules.path());
        QString error;
        QVERIFY2(m_standin->start(&error), qPrintable(error));
        m_server = m_standin->server();
        QCOMPARE(m_server->record("tst_reseed", "RS1").value("companyNo").toString(), QStringLiteral("C001"));
        QVERIFY(login("C001-admin", YVTestStandin::adminPassword()).ok());
    } else {
        QVERIFY(m_server->writeRecord("auth_user", "U003", {{"loginName", "jchen"}}));
    }
    const QVariantMap closedBefore = m_server->record("auth_user", "U003");
    QCOMPARE(closedBefore.value("closed").toString(), QStringLiteral("1"));
    if (reseed)
        QCOMPARE(closedBefore.value("loginName").toString(), QString());

    const Params name{{"loginName", "C001-jchen"}};
    QCOMPARE(post("auth", "YVAuthUserDetail_GetUserInfo", "authUserDetailList", name).record().value("userNo").toString(),
             userNo);
    auto enabled = [&] { return m_server->record("auth_user", userNo).value("enabled").toString(); };
    QVERIFY(post("auth", "YVAuthUserList_Disabled", QString(), name).ok());
    QCOMPARE(enabled(), QStringLiteral("0"));
    QVERIFY(post("auth", "YVAuthUserList_Enabled", QString(), name).ok());
    QCOMPARE(enabled(), QStringLiteral("1"));
    QVERIFY(post("auth", "YVAuthUserResetPsw_ResetPassword", QString(),
                 {{"loginName", "C001-jchen"}, {"password", kNewPassword}})
                .ok());
    QVERIFY(post("auth", "YVAuthUserRoleUpdateList_AddUserRole", QString(),
                 {{"TDto.loginName", "C001-jchen"}, {"TDto.roleNo", "R_ADMIN"}})
                .ok());
    QStringList granted;
    for (const QVariantMap &row : m_server->records("auth_user_role")) {
        if (row.value("roleNo").toString() == QLatin1String("R_ADMIN"))
            granted << row.value("userNo").toString();
    }
    QVERIFY(granted.contains(userNo));
    QVERIFY(!granted.contains("U003"));
    QCOMPARE(m_server->record("auth_user", "U003"), closedBefore);
    QCOMPARE(login("C001-jchen", kPassword).status, QStringLiteral("failed"));
    QVERIFY(login("C001-jchen", kNewPassword).ok());
}

void TestStandinHistory::closedRecordIsNamedByNothingNew_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("table");
    QTest::addColumn<Params>("params");
    QTest::addColumn<QString>("userColumn"); // the parameter naming a user

    QTest::newRow("stock-in sheet operator")
        << "whs" << "YVWhsStockSheetIn_AddIn" << "whs_sheet_in"
        << Params{{"whsStockSheetIn.whsNo", "WH001"}, {"whsStockSheetIn.ssiType", "WIO101"}}
        << "whsStockSheetIn.operatorNo";
    QTest::newRow("repair work in charge")
        << "rep" << "YVRepWorkAdd_AddWork" << "rep_work" << Params{{"TDto.workName", "Hull"}}
        << "TDto.chargePersonNo";
}

// His number names him in the records made before the delete; no new record names him.
void TestStandinHistory::closedRecordIsNamedByNothingNew()
{
    QFETCH(QString, group);
    QFETCH(QString, service);
    QFETCH(QString, table);
    QFETCH(Params, params);
    QFETCH(QString, userColumn);
    QVERIFY(deleteJchen().ok());
    const QList<QVariantMap> before = m_server->records(table);
    params.insert(userColumn, "U003");
    const Answer refused = post(group, service, QString(), params);
    QCOMPARE(refused.errorCode, QStringLiteral("tiv-standin-reference-foreign"));
    QVERIFY2(refused.message.startsWith("Choose one of your company's"), qPrintable(refused.message));
    QVERIFY(m_server->records(table) == before);
    // The same record naming a user that is one is stored.
    params.insert(userColumn, "U004");
    const Answer stored = post(group, service, QString(), params);
    QVERIFY2(stored.ok(), qPrintable(stored.message));
}

void TestStandinHistory::contractDeleteTakesItsAttachment()
{
    // Room for one upload of 40 KiB, not two.
    QVERIFY(startStandin([](YVTestStandin &standin) { standin.settings().uploadQuotaPerUser = 64 * 1024; }));
    QVERIFY(login("C001-admin", YVTestStandin::adminPassword()).ok());
    QTemporaryDir local;
    const QString scan = local.filePath(QStringLiteral("contract-scan.png"));
    {
        QFile file(scan);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(40 * 1024, 'c')) == 40 * 1024);
    }
    auto upload = [&] {
        return m_standin->upload("psn", "YVPsnContractInfoAdd_FileUpload", "cmnAttachment", scan);
    };
    auto addContract = [&](const QString &attachCode) {
        return post("psn", "YVPsnContractInfoAdd_AddContract", "psnContract",
                    {{"TDto.empNo", "E101"}, {"TDto.contractCd", "CON-TEST"}, {"TDto.attachCode", attachCode}})
            .record()
            .value("contractNo")
            .toString();
    };
    auto deleteContract = [&](const QString &contractNo) {
        return post("psn", "YVPsnContractInfoList_DelContract", QString(),
                    {{"contractNo", contractNo}, {"empNo", "E101"}});
    };

    const QVariantMap attachment = upload().record();
    const QString code = attachment.value("attachCode").toString();
    const QString path = attachment.value("attachPath").toString();
    QVERIFY(!code.isEmpty() && !path.isEmpty());
    QVERIFY(!upload().ok()); // the quota is used
    const QString first = addContract(code);
    const QString second = addContract(code);
    QVERIFY(!first.isEmpty() && !second.isEmpty());

    // Another contract names the attachment: it stays, with its file.
    QVERIFY(deleteContract(first).ok());
    QVERIFY(m_server->record("psn_contract", first).isEmpty());
    QCOMPARE(m_server->record("psn_contract_attach", code).value("attachPath").toString(), path);
    QCOMPARE(m_standin->downloadBytes(path).size(), 40 * 1024);
    // The last contract naming it takes it along, the file and its room in the quota too.
    QVERIFY(deleteContract(second).ok());
    QVERIFY(m_server->record("psn_contract_attach", code).isEmpty());
    QVERIFY(m_standin->downloadBytes(path).isEmpty());
    QVERIFY(upload().ok());

    // The demo's contract CT101: its attachment goes, but the file stays, since the attachment
    // CA102 names it too.
    const QString demoPath = m_server->record("psn_contract_attach", "CA101").value("attachPath").toString();
    QVERIFY(!m_standin->downloadBytes(demoPath).isEmpty());
    QVERIFY(deleteContract("CT101").ok());
    QVERIFY(m_server->record("psn_contract_attach", "CA101").isEmpty());
    QVERIFY(!m_standin->downloadBytes(demoPath).isEmpty());
}

QTEST_MAIN(TestStandinHistory)
#include "tst_standin_history.moc"
