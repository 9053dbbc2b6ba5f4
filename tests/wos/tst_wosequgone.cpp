// "Wos. Management" with the equipment plug-in lending its detail: a plan chosen after its
// equipment was deleted (the plan went with it) is said to be gone once, by the work order's
// detail; the equipment's detail empties without a word of its own, and the list reads itself again.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQAppMainWin.h"
#include "YVQDialogSeam.h"
#include "YVQRadioButton.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordListPane.h"
#include "YVQShipSelect.h"

#include "YVStandinServer.h"

#include <QPointer>
#include <QtTest>

#include "YVTestPath.h"

using namespace YVTestPanes;

namespace {
const QString kTitle = QStringLiteral("Wos. Management");
const QString kListGet = QStringLiteral("YVWosInfoList_GetInfoList");
// The read behind the equipment's detail; the test waits for it as well as for the list.
const QString kEquGet = QStringLiteral("YVEquInfoDetail_GetEquInfo");
const QString kDelete = QStringLiteral("YVEquInfoList_DelInfoList");
// Keys of the two records made for this test; the plan's compNo holds the equipment's key, which
// is what ties them together.
const QString kEquipment = QStringLiteral("TCGONE");
const QString kPlan = QStringLiteral("WOGONE");
} // namespace

// The slots build on each other: initTestCase leaves the window listing the plan, and the test
// needs that list to go stale when the equipment is deleted behind it.
class TstWosEquGone : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void planOfDeletedEquipmentSaysSoOnce();

private:
    YVQRecordListPane *list() const { return find<YVQRecordListPane>(m_win, "wosInfoList"); }
    YVQRecordDetailPane *equDetail() const { return find<YVQRecordDetailPane>(m_win, "equInfoDetail"); }
    // rowOf gives -1 for a code that is not in the list, so row 0 counts as listed.
    bool listed(const QString &woCd) const { return rowOf(list(), woCd) >= 0; }

    YVTestEnv m_env{yvTestPath(YV_WOS_PLUGIN), QStringLiteral("Yorvan.TivApp.Wos")};
    // Becomes null by itself when the window is destroyed, which cleanupTestCase relies on.
    QPointer<YVQAppMainWin> m_win;
};

void TstWosEquGone::initTestCase()
{
    // The equipment plug-in itself, not the recording lender, so that its detail really asks the
    // server for the deleted equipment.
    m_env.addPlugin(yvTestPath(YV_EQU_PLUGIN));
    m_env.addPlugin(yvTestPath(YV_WOS_TEST_PRT));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    // Equipment of ship S001 with one plan made for it that nobody has worked on.
    YVStandinServer *server = m_env.server();
    // Both records are stored before the window opens, so its first read of the list can already
    // bring the plan.
    QVERIFY(server->insertRecord(QStringLiteral("equ_component"),
                                 {{QStringLiteral("compNo"), kEquipment},
                                  {QStringLiteral("compCd"), QStringLiteral("999.001")},
                                  {QStringLiteral("compName"), QStringLiteral("Spare boiler pump")},
                                  {QStringLiteral("shipNo"), QStringLiteral("S001")},
                                  {QStringLiteral("companyNo"), QStringLiteral("C001")}}));
    QVERIFY(server->insertRecord(QStringLiteral("wos_work_order"),
                                 {{QStringLiteral("woNo"), kPlan},
                                  {QStringLiteral("woCd"), QStringLiteral("WO-GONE")},
                                  {QStringLiteral("woName"), QStringLiteral("Overhaul of the spare pump")},
                                  {QStringLiteral("woSrcCd"), QStringLiteral("1")},
                                  {QStringLiteral("woStatusCd"), QStringLiteral("100001")},
                                  {QStringLiteral("woPlanDate"), QStringLiteral("2027-01-15")},
                                  {QStringLiteral("compNo"), kEquipment},
                                  {QStringLiteral("shipNo"), QStringLiteral("S001")},
                                  {QStringLiteral("companyNo"), QStringLiteral("C001")}}));
    m_env.open(QStringLiteral("WOS_WosManagementInfo"));
    m_win = qobject_cast<YVQAppMainWin *>(m_env.window(kTitle));
    QVERIFY(m_win);
    QVERIFY(equDetail());
    QWidget *panel = find(m_win, "wosCommandSelect");
    // The plan's date is fixed at 2027-01-15; a period around today could leave it out, so every
    // order is listed.
    find<YVQRadioButton>(panel, "wosAll")->setChecked(true);
    panel->findChild<YVQShipSelect *>()->changeByKey(QStringLiteral("S001"), QStringLiteral("S001"));
    // Waits for the row as well as for the end of the read, so the test starts from a list that
    // surely shows the plan.
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(kListGet) && listed(QStringLiteral("WO-GONE")), YVTestWaitMs);
}

void TstWosEquGone::cleanupTestCase()
{
    // Runs even when initTestCase failed before it had a window.
    if (m_win)
        QVERIFY(m_env.closeWindows({kTitle}));
    m_env.stop();
}

void TstWosEquGone::planOfDeletedEquipmentSaysSoOnce()
{
    // The equipment is deleted elsewhere; its plan goes with it, and the list still shows it.
    QVERIFY(m_win->request(kDelete, QStringLiteral("equ"), kDelete, QString(),
                           {{QStringLiteral("compNo"), kEquipment}}));
    // The request is answered later; the store is checked only once the answer is in.
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(kDelete), YVTestWaitMs);
    // Only the equipment's key was sent, so an empty record here shows that the server removed the
    // plan along with it.
    QVERIFY(m_env.server()->record(QStringLiteral("wos_work_order"), kPlan).isEmpty());
    QVERIFY(m_env.server()->record(QStringLiteral("equ_component"), kEquipment).isEmpty());
    // The precondition of what follows: had the list already dropped the row, there would be
    // nothing stale to choose.
    QVERIFY(listed(QStringLiteral("WO-GONE")));

    // Forgets the dialogs shown so far, so the count below covers only what choosing the plan
    // brings up.
    YVQDialogSeam::reset();
    QVERIFY(selectRow(list(), QStringLiteral("WO-GONE")));
    // The equipment's read is awaited too: a message of its own could otherwise come after the
    // count and go unnoticed.
    QTRY_VERIFY_WITH_TIMEOUT(!listed(QStringLiteral("WO-GONE")) && !m_win->isPending(kListGet) &&
                                 !m_win->isPending(kEquGet),
                             YVTestWaitMs);
    // Both details were asked; one message says what happened.
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    // The text names the work order, so the one message is the work order detail's and not the
    // equipment's.
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("The work order does not exist any more."));
}

QTEST_MAIN(TstWosEquGone)
#include "tst_wosequgone.moc"
