// Decisions that stay honest, on the stand-in's own module files: nobody decides on his own record
// (the submission passes it to the next approver up, or is refused), a crew application's approver
// comes from where its applicant is filed, a sheet waiting for a decision is changed only by the
// holder of its work item, and the work items of a user who is deleted or locked pass to another
// with a line in the record's history.
#include "YVStandinServer.h"
#include "YVTestStandin.h"
#include "YVTestWait.h"

#include "YVTestPath.h"
#include <QDir>
#include <QtTest>

namespace {

using Params = YVTestStandin::Params;
using Answer = YVTestAnswer;

// A record of a workflow and its history table, keyed by the record's key column.
struct Workflow
{
    QString table;
    QString key;
    QString history;
};

const QMap<QString, Workflow> kWorkflows = {
    {"prt", {"prt_apply_sheet", "apsNo", "prt_apply_hist"}},
    {"psn", {"psn_apply_info", "psnApplyNo", "psn_apply_hist"}},
    {"fin", {"fin_account_info", "accountNo", "fin_bill_hist"}},
    {"rep", {"rep_annual_plan", "annualPlanNo", "rep_plan_hist"}},
};

} // namespace

class TestStandinApprovals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void nobodyDecidesHisOwnRecord_data();
    void nobodyDecidesHisOwnRecord();
    void submissionGoesToTheNextApprover_data();
    void submissionGoesToTheNextApprover();
    void onlyTheHolderChangesASubmittedSheet_data();
    void onlyTheHolderChangesASubmittedSheet();
    void workItemsMoveWithTheirHolder_data();
    void workItemsMoveWithTheirHolder();
    void approversNamedByUnit();
    void approverNamedMayDecide_data();
    void approverNamedMayDecide();

private:
    YVTestStandin::Snapshot snapshot() const { return m_standin.snapshot(); }
    QVariantMap record(const QString &module, const QString &key) const
    {
        return m_standin->record(kWorkflows.value(module).table, key);
    }
    QList<QVariantMap> history(const QString &module, const QString &key) const;

    YVTestStandin m_standin;
};

void TestStandinApprovals::initTestCase()
{
    const QString tree = m_standin.folder() + QStringLiteral("/tree");
    qputenv("YV_INSTALL_ROOT", tree.toLocal8Bit());
    QVERIFY(QDir().mkpath(tree + QStringLiteral("/data/tmp")));
    m_standin.addModuleDir(yvTestPath(YV_STANDIN_CASE_MODULES));
    QString error;
    QVERIFY2(m_standin.start(&error), qPrintable(error));
    QVERIFY(m_standin.login("C001-admin", YVTestStandin::adminPassword()).ok());
    // The fixture's users get passwords the administrator sets.
    for (const char *user : {"C001-editor", "C001-leaver", "C001-locked"})
        QCOMPARE(m_standin
                     .post("auth", "YVAuthUserResetPsw_ResetPassword", QString(),
                           {{"loginName", user}, {"password", "Fixture-pass-1"}})
                     .status,
                 QStringLiteral("success"));
    QVERIFY(m_standin.login("C001-editor", "Fixture-pass-1").ok());
    m_standin.as("C001-admin");
}

void TestStandinApprovals::cleanupTestCase()
{
    m_standin.stop();
}

QList<QVariantMap> TestStandinApprovals::history(const QString &module, const QString &key) const
{
    QList<QVariantMap> rows;
    for (const QVariantMap &row : m_standin->records(kWorkflows.value(module).history)) {
        if (row.value(kWorkflows.value(module).key).toString() == key)
            rows << row;
    }
    return rows;
}

void TestStandinApprovals::nobodyDecidesHisOwnRecord_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("service");
    QTest::addColumn<Params>("params");

    // Records the administrator wrote that have come to him to decide.
    QTest::newRow("his sheet, approved")
        << "prt"
        << "YVPrtApproveAdd_Approve"
        << Params{{"apsNo", "900001"}, {"workItemId", "WI-900001"}, {"comment", "Fine"}};
    QTest::newRow("his sheet, rejected")
        << "prt"
        << "YVPrtApproveAdd_Reject"
        << Params{{"apsNo", "900001"}, {"workItemId", "WI-900001"}, {"comment", "No"}};
    QTest::newRow("his crew application")
        << "psn"
        << "YVPsnApproveMsgEdit_Approve"
        << Params{{"psnApplyNo", "PSA900"}, {"workItemId", "WI-PSA900"}, {"comment", "Fine"}};
    QTest::newRow("his bill") << "fin"
                              << "YVFinBillApprovalEdit_billApproval"
                              << Params{{"accountNo", "ACC900"},
                                        {"approveFlag", "true"},
                                        {"workItemId", "WI-ACC900"},
                                        {"comment", "Fine"}};
    QTest::newRow("his repair plan") << "rep"
                                     << "YVRepAnnualPlanApproveAdd_Approve"
                                     << Params{{"annualPlanNo", "RAP900"},
                                               {"workItemId", "WI-RAP900"},
                                               {"comment", "Fine"}};
    // Submissions that would come back to their author, every approver above being him too.
    QTest::newRow("his sheet, submitted") << "prt"
                                          << "YVPrtApplyList_SubmitApplyList" << Params{{"apsNo", "900003"}};
    QTest::newRow("his crew application, submitted under another unit")
        << "psn"
        << "YVPsnApplyList_SubmitApplyList" << Params{{"psnApplyNo", "PSA901"}, {"deptNo", "190"}};
    QTest::newRow("his bill, applied for payment")
        << "fin"
        << "YVFinBillInfoList_applyPayment" << Params{{"accountNo", "ACC901"}};
}

// Refused with its reason, and the store keeps what it had.
void TestStandinApprovals::nobodyDecidesHisOwnRecord()
{
    QFETCH(QString, group);
    QFETCH(QString, service);
    QFETCH(Params, params);
    const YVTestStandin::Snapshot before = snapshot();
    const Answer answer = m_standin.post(group, service, QString(), params);
    QCOMPARE(answer.errorCode, QStringLiteral("tiv-standin-transition-ownRecord"));
    QVERIFY(!answer.message.isEmpty());
    QVERIFY(snapshot() == before);
}

void TestStandinApprovals::submissionGoesToTheNextApprover_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("service");
    QTest::addColumn<Params>("params");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("unit"); // the unit a crew application keeps; empty: none

    // The officer's sheet of the department he approves himself goes up to the department above.
    QTest::newRow("an approver's own sheet")
        << "prt"
        << "YVPrtApplyList_SubmitApplyList" << Params{{"apsNo", "100002"}} << "100002"
        << "U001" << QString();
    // The unit the request names is not what chooses: the applicant is filed under 511, whose
    // approver is the officer.
    QTest::newRow("crew application named under the root")
        << "psn"
        << "YVPsnApplyList_SubmitApplyList" << Params{{"psnApplyNo", "PSA002"}, {"deptNo", "1"}} << "PSA002"
        << "U002"
        << "511";
}

void TestStandinApprovals::submissionGoesToTheNextApprover()
{
    QFETCH(QString, group);
    QFETCH(QString, service);
    QFETCH(Params, params);
    QFETCH(QString, key);
    QFETCH(QString, holder);
    QFETCH(QString, unit);
    const Answer answer = m_standin.post(group, service, QString(), params);
    QVERIFY2(answer.ok(), qPrintable(answer.errorCode + " " + answer.message));
    const QVariantMap stored = record(group, key);
    QCOMPARE(stored.value("workHolder").toString(), holder);
    QVERIFY(!stored.value("workItemId").toString().isEmpty());
    if (!unit.isEmpty())
        QCOMPARE(stored.value("deptNo").toString(), unit);
}

void TestStandinApprovals::onlyTheHolderChangesASubmittedSheet_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("service");
    QTest::addColumn<Params>("params");
    QTest::addColumn<QString>("refusal"); // empty: done

    // The editor holds the approval window's edit actions, but the sheets wait for the administrator.
    QTest::newRow("a part sheet's header")
        << "C001-editor"
        << "prt"
        << "YVPrtApplyAdd_EditApply" << Params{{"apsNo", "100003"}, {"memo", "Taken over"}}
        << "tiv-standin-transition-notHolder";
    QTest::newRow("a material sheet's header")
        << "C001-editor"
        << "mtr"
        << "YVMtrApplyAdd_EditApply" << Params{{"apsNo", "100003"}, {"memo", "Taken over"}}
        << "tiv-standin-transition-notHolder";
    QTest::newRow("a part sheet's line")
        << "C001-editor"
        << "prt"
        << "YVPrtApplyDetailAdd_EditApplyDetail" << Params{{"asdNo", "100004"}, {"asdPrtQty", "50"}}
        << "tiv-standin-transition-notHolder";
    QTest::newRow("a part sheet's line deleted")
        << "C001-editor"
        << "prt"
        << "YVPrtApplyDetailList_DelDetail" << Params{{"asdNo", "100004"}}
        << "tiv-standin-transition-notHolder";
    QTest::newRow("a line added to a material sheet") << "C001-editor"
                                                      << "mtr"
                                                      << "YVMtrApplyDetailAdd_AddApplyDetail"
                                                      << Params{{"TDto.apsNo", "100003"},
                                                                {"TDto.materialInfoNo", "MI0001"},
                                                                {"TDto.asdPrtQty", "1"},
                                                                {"TDto.asdQtyUnit", "100005"}}
                                                      << "tiv-standin-transition-notHolder";
    QTest::newRow("a material sheet's line")
        << "C001-editor"
        << "mtr"
        << "YVMtrApplyDetailAdd_EditApplyDetail" << Params{{"asdNo", "100004"}, {"asdPrtQty", "50"}}
        << "tiv-standin-transition-notHolder";
    QTest::newRow("by its holder") << "C001-admin"
                                   << "prt"
                                   << "YVPrtApplyAdd_EditApply"
                                   << Params{{"apsNo", "100003"}, {"memo", "Checked"}} << QString();
    QTest::newRow("its line, by its holder") << "C001-admin"
                                             << "prt"
                                             << "YVPrtApplyDetailAdd_EditApplyDetail"
                                             << Params{{"asdNo", "100004"}, {"asdPrtQty", "3"}} << QString();
}

void TestStandinApprovals::onlyTheHolderChangesASubmittedSheet()
{
    QFETCH(QString, user);
    QFETCH(QString, group);
    QFETCH(QString, service);
    QFETCH(Params, params);
    QFETCH(QString, refusal);
    const YVTestStandin::Snapshot before = snapshot();
    m_standin.as(user);
    const Answer answer = m_standin.post(group, service, QString(), params);
    m_standin.as("C001-admin");
    if (refusal.isEmpty()) {
        QVERIFY2(answer.ok(), qPrintable(answer.errorCode + " " + answer.message));
        QVERIFY(snapshot() != before);
    } else {
        QCOMPARE(answer.errorCode, refusal);
        QVERIFY(snapshot() == before);
    }
}

void TestStandinApprovals::workItemsMoveWithTheirHolder_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("records");    // "<module>:<key>"
    QTest::addColumn<QStringList>("newHolders"); // in the same order

    // The leaver approves department 130 himself: its sheet goes to the approver above it; the
    // bill to the approver of its ship.
    QTest::newRow("deleted") << "YVAuthUserList_DelUserList"
                             << "C001-leaver"
                             << "Leaver" << QStringList{"prt:900002", "fin:ACC950"}
                             << QStringList{"U001", "U002"};
    // The crew application to the approver of its applicant's unit; the plan to its ship's (the
    // officer).
    QTest::newRow("locked") << "YVAuthUserList_Disabled"
                            << "C001-locked"
                            << "Locked" << QStringList{"psn:PSA951", "rep:RAP951"}
                            << QStringList{"U002", "U002"};
}

// Each record waits for its new holder under a new work item, with a history line saying so; the
// new holder decides with it.
void TestStandinApprovals::workItemsMoveWithTheirHolder()
{
    QFETCH(QString, service);
    QFETCH(QString, user);
    QFETCH(QString, name);
    QFETCH(QStringList, records);
    QFETCH(QStringList, newHolders);
    QMap<QString, QString> oldItems;
    QMap<QString, int> historyBefore;
    for (const QString &r : records) {
        const QStringList parts = r.split(':');
        oldItems.insert(r, record(parts.at(0), parts.at(1)).value("workItemId").toString());
        historyBefore.insert(r, int(history(parts.at(0), parts.at(1)).size()));
    }
    const Answer answer = m_standin.post("auth", service, QString(), {{"loginName", user}});
    QVERIFY2(answer.ok(), qPrintable(answer.errorCode + " " + answer.message));
    for (int i = 0; i < records.size(); ++i) {
        const QStringList parts = records.at(i).split(':');
        const QVariantMap stored = record(parts.at(0), parts.at(1));
        QCOMPARE(stored.value("workHolder").toString(), newHolders.at(i));
        const QString item = stored.value("workItemId").toString();
        QVERIFY(!item.isEmpty() && item != oldItems.value(records.at(i)));
        const QList<QVariantMap> lines = history(parts.at(0), parts.at(1));
        const QString expectedComment = "Handed over from " + name + " to ";
        QCOMPARE(lines.size(), historyBefore.value(records.at(i)) + 1);
        bool told = false;
        for (const QVariantMap &line : lines)
            told = told || (line.value("applyComment").toString().startsWith(expectedComment) &&
                            line.value("workItemId").toString() == item);
        QVERIFY2(told, qPrintable(records.at(i)));
    }
    // The sheet that came to the administrator is his to decide now.
    if (records.contains("prt:900002")) {
        const QString item = record("prt", "900002").value("workItemId").toString();
        QCOMPARE(m_standin
                     .post("prt", "YVPrtApproveAdd_Approve", QString(),
                           {{"apsNo", "900002"}, {"workItemId", item}, {"comment", "Taken over"}})
                     .status,
                 QStringLiteral("success"));
    }
}

// The approvers' window's rows of a unit: one for each kind of record approved by unit, the user named
// there and who decides as things stand. A ship's node names the approvers of the ship's bills under
// the ship's number, as a bill names its ship; a department's under its own number.
void TestStandinApprovals::approversNamedByUnit()
{
    const auto rowOf = [this](const QString &stdNo, const QString &kind) {
        for (const QVariant &row :
             m_standin.post("auth", "YVAuthApproverList_GetApproverList", "authApproverList", {{"stdNo", stdNo}})
                 .list()) {
            if (row.toMap().value("approverKind") == kind)
                return row.toMap();
        }
        return QVariantMap();
    };
    const QVariantMap bills = rowOf("510", "fin_bill_approver");
    QCOMPARE(bills.value("unitKey").toString(), QStringLiteral("S001"));
    QCOMPARE(bills.value("userNo").toString(), QStringLiteral("U002"));
    QCOMPARE(bills.value("deciderNo").toString(), QStringLiteral("U002"));
    QCOMPARE(bills.value("kindName").toString(), QStringLiteral("Bills"));
    // Nobody named at the ship for its spare-part sheets: the approver of the company's root decides.
    QVariantMap parts = rowOf("510", "prt_approver");
    QCOMPARE(parts.value("unitKey").toString(), QStringLiteral("510"));
    QCOMPARE(parts.value("userNo").toString(), QString());
    QCOMPARE(parts.value("deciderNo").toString(), QStringLiteral("U002"));
    QCOMPARE(parts.value("deciderUnitName").toString(), QStringLiteral("Yorvan Demo Shipping"));

    QVERIFY(m_standin
                .post("auth", "YVAuthApproverAdd_SaveApprover", QString(),
                      {{"approverKey", "prt_approver:510"}, {"userNo", "U001"}})
                .ok());
    QCOMPARE(m_standin->record("prt_approver", "510").value("userNo").toString(), QStringLiteral("U001"));
    parts = rowOf("510", "prt_approver");
    QCOMPARE(parts.value("deciderNo").toString(), QStringLiteral("U001"));
    QCOMPARE(parts.value("deciderUnitName").toString(), QStringLiteral("Northern Star"));
    QVERIFY(m_standin.post("auth", "YVAuthApproverList_DelApprover", QString(), {{"approverKey", "prt_approver:510"}})
                .ok());
    QVERIFY(m_standin->record("prt_approver", "510").isEmpty());
    QCOMPARE(rowOf("510", "prt_approver").value("deciderNo").toString(), QStringLiteral("U002"));
    // Nothing to take away any more, and nothing taken from another unit.
    const Answer again =
        m_standin.post("auth", "YVAuthApproverList_DelApprover", QString(), {{"approverKey", "prt_approver:510"}});
    QCOMPARE(again.message, QStringLiteral("Nobody is named here to decide on spare-part applications."));
    QVERIFY(!m_standin->record("prt_approver", "100").isEmpty());
}

// An approver is a user of the company who may decide on the kind of record, at a unit of the
// company; anything else is refused and nothing stored.
void TestStandinApprovals::approverNamedMayDecide_data()
{
    QTest::addColumn<QString>("approverKey");
    QTest::addColumn<QString>("userNo");
    QTest::addColumn<QString>("refusal"); // its beginning
    QTest::newRow("a user without the right") << "prt_approver:100" << "U006"
                                              << "Ana Silva may not decide on spare-part applications: give him "
                                                 "the right ";
    QTest::newRow("a locked user") << "prt_approver:100" << "U005"
                                   << "Tomas Berg is locked: a locked user decides on nothing.";
    QTest::newRow("another company's user") << "prt_approver:100" << "U909"
                                            << "The approver is no user of your company.";
    QTest::newRow("nobody") << "prt_approver:100" << "" << "Please choose the approver.";
    QTest::newRow("another company's unit") << "prt_approver:9001" << "U002"
                                            << "No such place of an approver in your company.";
    QTest::newRow("a ship's bills under its node's number")
        << "fin_bill_approver:510" << "U002" << "No such place of an approver in your company.";
    QTest::newRow("a table of no approvers") << "cmn_vendor:100" << "U002"
                                             << "No such place of an approver in your company.";
}

void TestStandinApprovals::approverNamedMayDecide()
{
    QFETCH(QString, approverKey);
    QFETCH(QString, userNo);
    QFETCH(QString, refusal);
    if (m_standin->record("auth_user", "U909").isEmpty()) {
        QVERIFY(m_standin->insertRecord("auth_user", {{"userNo", "U909"},
                                                      {"companyNo", "C009"},
                                                      {"loginName", "clerk"},
                                                      {"empName", "Thames Clerk"},
                                                      {"enabled", "1"}}));
        QVERIFY(m_standin->insertRecord("org_info", {{"stdNo", "9001"},
                                                     {"stdCode", "9001"},
                                                     {"stdName", "Thames Holdings"},
                                                     {"orgTypeCd", "100001"},
                                                     {"orgEntityNo", "C009"},
                                                     {"companyNo", "C009"}}));
    }
    const YVTestStandin::Snapshot before = snapshot();
    const Answer answer = m_standin.post("auth", "YVAuthApproverAdd_SaveApprover", QString(),
                                         {{"approverKey", approverKey}, {"userNo", userNo}});
    QVERIFY(!answer.ok());
    QVERIFY2(answer.message.startsWith(refusal), qPrintable(answer.message));
    QVERIFY(snapshot() == before);
}

QTEST_MAIN(TestStandinApprovals)
#include "tst_standin_approvals.moc"
