// The approvers' window in a company made by the company wizard, with a second user of its own: its
// administrator names that user to decide on the spare-part applications of a department, and takes
// him away again. The store keeps the approver named, and the window shows who decides, named where.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestPath.h"
#include "YVTestStandin.h"
#include "YVTestWait.h"
#include "YVTestWizardCompany.h"

#include "YVQAppMainWin.h"
#include "YVQRecordListPane.h"
#include "YVQWorkbench.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"

#include "YVStandinServer.h"

#include <QComboBox>
#include <QMessageBox>
#include <QtTest>

using namespace YVTestPanes;

namespace {

const QString kCompany = QStringLiteral("C061");
const QString kBoss = QStringLiteral("C061-boss");
const QString kBossPassword = QStringLiteral("Boss-of-C061");
const QString kTitle = QStringLiteral("Approvers");

} // namespace

class TstAuthApprovers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void approverNamedAndTakenAway();

private:
    YVTestAnswer call(const QString &module, const QString &service, const QString &listKey,
                      const QMap<QString, QString> &params);
    // The rows of a table whose column holds the value.
    QList<QVariantMap> rowsWhere(const QString &table, const QString &column, const QString &value) const;

    YVTestEnv m_env{yvTestPath(YV_AUTH_PLUGIN), QStringLiteral("Yorvan.TivApp.Auth")};
    QString m_department;
    QString m_mateNo;
};

void TstAuthApprovers::initTestCase()
{
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    QVERIFY2(YVTestWizardCompany::make(m_env.server(), kCompany, QStringLiteral("Sixty One Lines"), kBoss, kBossPassword, &error),
             qPrintable(error));

    // The second user, of the administrator's role.
    const QList<QVariantMap> roles = rowsWhere("auth_role", "companyNo", kCompany);
    QCOMPARE(roles.size(), 1);
    m_mateNo = QStringLiteral("U061M");
    QVERIFY(m_env.server()->insertRecord("auth_user", {{"userNo", m_mateNo},
                                                       {"companyNo", kCompany},
                                                       {"loginName", "mate"},
                                                       {"empName", "Mate"},
                                                       {"enabled", "1"}}));
    QVERIFY(m_env.server()->insertRecord(
        "auth_user_role",
        {{"userRoleNo", "UR061M"}, {"userNo", m_mateNo}, {"roleNo", roles.first().value("roleNo")}}));

    QVERIFY(m_env.login(kBoss, kBossPassword));
    YVQWorkbench::instance()->setAppSession(QStringLiteral("COMPANY_NO"), kCompany);
    QString root;
    for (const QVariantMap &node : rowsWhere("org_info", "companyNo", kCompany))
        root = node.value("stdNo").toString();
    QVERIFY(!root.isEmpty());
    QVERIFY(call("psn", "YVPsnCorpDeptAdd_AddCurInfo", "orgDept",
                 {{"TDto.StdParent", root}, {"TDto.deptName", "Technical"}, {"TDto.deptNameEn", "Technical"}})
                .ok());
    for (const QVariantMap &node : rowsWhere("org_info", "companyNo", kCompany)) {
        if (node.value("stdName") == QLatin1String("Technical"))
            m_department = node.value("stdNo").toString();
    }
    QVERIFY(!m_department.isEmpty());
}

void TstAuthApprovers::cleanupTestCase()
{
    m_env.closeWindows({kTitle});
    m_env.stop();
}

void TstAuthApprovers::init()
{
    YVQDialogSeam::reset();
}

YVTestAnswer TstAuthApprovers::call(const QString &module, const QString &service, const QString &listKey,
                                    const QMap<QString, QString> &params)
{
    return YVTestWizardCompany::call(module, service, listKey, params);
}

QList<QVariantMap> TstAuthApprovers::rowsWhere(const QString &table, const QString &column,
                                               const QString &value) const
{
    return m_env.rowsOf(table, column, value);
}

void TstAuthApprovers::approverNamedAndTakenAway()
{
    m_env.open(QStringLiteral("AUTH_Approver"));
    auto *win = qobject_cast<YVQAppMainWin *>(m_env.window(kTitle));
    QVERIFY(win);
    auto *list = find<YVQRecordListPane>(win, "approverList");
    QVERIFY(list);
    QVERIFY(clickTreeNode(win, QStringLiteral("stdNo"), m_department));
    // A row for each kind of record approved by unit; the administrator, named at the root by the
    // wizard, decides on everything submitted from the department.
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(list, QStringLiteral("Spare-part applications")) >= 0, YVTestWaitMs);
    QVERIFY(rowOf(list, QStringLiteral("Material applications")) >= 0);
    const int parts = rowOf(list, QStringLiteral("Spare-part applications"));
    QCOMPARE(cell(list, parts, 1), QString());
    QCOMPARE(cell(list, parts, 2), QStringLiteral("boss"));
    QCOMPARE(cell(list, parts, 3), QStringLiteral("Sixty One Lines"));

    QVERIFY(selectRow(list, QStringLiteral("Spare-part applications")));
    QWidget *dialog = openDialog(win, list, "YVQSYSACTION_EDIT", "YVAuthApproverAdd");
    QVERIFY(dialog);
    QVERIFY(ready(dialog));
    QCOMPARE(value(dialog, QStringLiteral("unitName")), QStringLiteral("Technical"));
    // Those who may decide on such records: both users hold every right.
    auto *users = find<QComboBox>(dialog, "userNo");
    QVERIFY(users);
    QStringList offered;
    for (int i = 0; i < users->count(); ++i)
        offered << users->itemText(i);
    offered.sort();
    QCOMPARE(offered, (QStringList{"Mate", "boss"}));
    fill(dialog, QStringLiteral("userNo"), m_mateNo);
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!m_env.rowsOf("prt_approver", "deptNo", m_department).isEmpty(), YVTestWaitMs);
    QCOMPARE(m_env.rowsOf("prt_approver", "deptNo", m_department).first().value("userNo").toString(), m_mateNo);
    QTRY_COMPARE_WITH_TIMEOUT(cell(list, rowOf(list, QStringLiteral("Spare-part applications")), 1),
                              QStringLiteral("Mate"), YVTestWaitMs);
    const int named = rowOf(list, QStringLiteral("Spare-part applications"));
    QCOMPARE(cell(list, named, 2), QStringLiteral("Mate"));
    QCOMPARE(cell(list, named, 3), QStringLiteral("Technical"));
    // The other kinds stay with the administrator.
    QCOMPARE(cell(list, rowOf(list, QStringLiteral("Material applications")), 2), QStringLiteral("boss"));

    // Taken away, what the department submits goes to the approver above again.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    QVERIFY(selectRow(list, QStringLiteral("Spare-part applications")));
    action(list, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.rowsOf("prt_approver", "deptNo", m_department).isEmpty(), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(cell(list, rowOf(list, QStringLiteral("Spare-part applications")), 2),
                              QStringLiteral("boss"), YVTestWaitMs);
    // Nobody named there any more: nothing to take away.
    action(list, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("Nobody is named here to decide on spare-part applications.")),
                             YVTestWaitMs);
}

QTEST_MAIN(TstAuthApprovers)
#include "tst_authapprovers.moc"
