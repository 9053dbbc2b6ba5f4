// The sign-on and sign-off window of the crew plug-in against the stand-in: the tab its function
// keys open, the ship's voyages and the workbench's ship, a voyage's crew signed on and then off
// (checked in the store), the crew the voyage module assigns, the dialogs' checks, what
// the stand-in refuses whatever a client sends, and a user who may sign on but not off.
#include "YVQRecordFamily.h"
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQClock.h"
#include "YVQPaneRequest.h"
#include "YVQPaneWindow.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQReply.h"
#include "YVQShipSelect.h"
#include "YVQWorkbench.h"

#include "YVQAction.h"
#include "YVQComboBox.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"
#include "YVQTabWidget.h"

#include "YVStandinServer.h"

#include "YVTestPath.h"
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using namespace YVTestPanes;

namespace {
// The key under which m_env opens, looks up and closes the sign-on/off window; opening and closing
// must use the same text.
const QString kWin = QStringLiteral("Psn. Sign On Off");
const QString kCrew = QStringLiteral("psn_employee_on_ship");
// Pinned as the current date in initTestCase. The dialogs offer it as the default sign-on and
// sign-off date, so the tests can expect the fixed text 2026-12-14.
const QDate kToday(2026, 12, 14);

// The keys a list shows (sorted), once it has read the voyage and holds that many rows.
// The keys of the voyage's rows once the list holds count of them (any number: count < 0).
QStringList keysOnceLoaded(YVQRecordListPane *list, const QString &voyage, int count)
{
    // All three conditions are needed. A list may still hold the rows of the voyage before, so a
    // matching count alone could pass too early; the voyageNo parameter ties the rows to the
    // voyage asked for, and isLoading() rules out a read still on its way. On a timeout the marker
    // "<not loaded>" comes back, so a list that did not load is not taken for an empty one.
    if (!QTest::qWaitFor(
            [&] {
                return list->listParam(QStringLiteral("voyageNo")) == voyage &&
                       (count < 0 ? rows(list) >= 0 : rows(list) == count) &&
                       !list->isLoading();
            },
            YVTestWaitMs))
        return {QStringLiteral("<not loaded>")};
    QStringList keys;
    const QAbstractItemModel *model = list->getTableView()->model();
    // Each row's record is read as a map from the role Qt::UserRole + 1 of its first column. eosNo
    // is the key of an assignment and identifies it in the store as well.
    for (int row = 0; model && row < model->rowCount(); ++row)
        keys << model->index(row, 0).data(Qt::UserRole + 1).toMap().value(QStringLiteral("eosNo")).toString();
    // Sorting makes the result independent of the order on screen, so expected lists must be
    // written, or sorted, in ascending order too.
    keys.sort();
    return keys;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they share one window and one store.
// The order matters: shipVoyagesAndTheDetailInFront expects EOS501 and EOS502 both waiting on
// VY007, signedOnThenOff then uses up EOS502, the data rows need EOS501 still not signed on, and
// officerSignsOnButNotOff finally signs it on and leaves another user logged in. A new test should
// go where the data it changes is no longer expected.
class TstPsnShipOnOff : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void functionKeysOpenTheirTab();
    void shipVoyagesAndTheDetailInFront();
    void signedOnThenOff();
    void voyageAssignmentIsSignedOn();
    void dialogChecks();
    void standinKeepsTheOrder_data();
    void standinKeepsTheOrder();
    void aReasonAUserAddsIsOffered();
    void officerSignsOnButNotOff();

private:
    YVQPaneWindow *openWin(const char *function, const QString &param, const QString &shipNo = QString());
    // Looks the list up in the current m_win on each call. Pointers from it end with the window,
    // so they have to be fetched again after a window is closed and reopened.
    YVQRecordListPane *list(const char *name) const { return find<YVQRecordListPane>(m_win, name); }
    // Chooses the voyage in the window's voyage list.
    bool chooseVoyage(const QString &voyageNo);
    YVQTabWidget *tabs() const { return m_win->getTabWidget(YVQAppMainWinRightTop); }

    YVTestEnv m_env{yvTestPath(YV_PSN_PLUGIN), QStringLiteral("Yorvan.TivApp.Psn")};
    // A QPointer, because the window can be closed within a test: it turns null when the window is
    // deleted, which is how init() knows that it has to open a new one.
    QPointer<YVQPaneWindow> m_win;
};

void TstPsnShipOnOff::initTestCase()
{
    // Qt must know the pointer type by name before it can carry it as a signal argument in a
    // queued connection or a signal spy.
    qRegisterMetaType<YVQReply *>();
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    // The tests compare default dates with fixed texts, so the clock must be set before a dialog
    // is opened.
    YVQClock::setNow(QDateTime(kToday, QTime(9, 0)));
}

void TstPsnShipOnOff::cleanupTestCase()
{
    // Ends the fixed time with a null date-time, then closes the window while the server it talks
    // to is still running.
    YVQClock::setNow(QDateTime());
    m_env.closeWindows({kWin});
    m_env.stop();
}

void TstPsnShipOnOff::init()
{
    // Clears the recorded messages and prepared answers, so that lastShown() and shown() in a test
    // speak of that test alone.
    YVQDialogSeam::reset();
    // The window is opened just when there is none and is otherwise reused, with the tab, voyage
    // and selection the last test left. For that reason the tests set the tab they need
    // themselves. A failure in here makes Qt Test skip the test function.
    if (!m_win)
        m_win = openWin("PSN_ShipUp", QStringLiteral("0"), QStringLiteral("S002"));
    QVERIFY(m_win);
}

void TstPsnShipOnOff::cleanup()
{
    // Runs after a failed test as well, so a dialog left open by a check that returned early does
    // not stay in the way of the next test. The window itself stays open.
    closeChildren(m_env.window(kWin));
}

YVQPaneWindow *TstPsnShipOnOff::openWin(const char *function, const QString &param, const QString &shipNo)
{
    auto *win = m_env.openWindow<YVQPaneWindow>(QLatin1String(function), kWin, param);
    // Without a shipNo an empty text is handed on. shipVoyagesAndTheDetailInFront relies on this:
    // it opens the window without a ship and expects the workbench's ship in it.
    chooseShip(win, shipNo);
    return win;
}

bool TstPsnShipOnOff::chooseVoyage(const QString &voyageNo)
{
    auto *voyages = list("psnVoyageList");
    if (!voyages)
        return false;
    if (!waitForKey(voyages, voyageNo))
        return false;
    return true;
}

void TstPsnShipOnOff::functionKeysOpenTheirTab()
{
    // One window for both keys; "param" picks the tab, none (or no number) the sign-on tab, and a
    // tab the window lacks leaves the one in front.
    const struct
    {
        const char *function;
        const char *param;
        // The order of the rows is part of the test. The third shows that the function name does
        // not pick the tab: PSN_ShipDown with an empty param gives tab 0. The fourth brings tab 1
        // to the front, so that "5" leaving it at 1 can be told from falling back to 0, and "x"
        // then has to move it from 1 to 0.
        int tab;
    } opens[] = {{"PSN_ShipDown", "1", 1}, {"PSN_ShipUp", "0", 0}, {"PSN_ShipDown", "", 0},
                 {"PSN_ShipDown", "1", 1}, {"PSN_ShipUp", "5", 1}, {"PSN_ShipUp", "x", 0}};
    for (const auto &open : opens) {
        // Comparing the pointers proves that the second key brings back the same window instead of
        // opening another.
        QCOMPARE(openWin(open.function, QLatin1String(open.param)), m_win.data());
        QCOMPARE(tabs()->currentIndex(), open.tab);
    }
    QCOMPARE(tabs()->tabText(0), QStringLiteral("Crew Aboard List"));
    QCOMPARE(tabs()->tabText(1), QStringLiteral("Crew Disembark List"));
}

void TstPsnShipOnOff::shipVoyagesAndTheDetailInFront()
{
    tabs()->setCurrentIndex(0);
    auto *voyages = list("psnVoyageList");
    // S002 has four voyages and S001 three. Waiting for the four first means that the three seen
    // later come from the change of ship and not from a half-filled list.
    QTRY_COMPARE_WITH_TIMEOUT(rows(voyages), 4, YVTestWaitMs);
    // The ship chosen here is the workbench's, so the next window starts with it.
    m_win->findChild<YVQShipSelect *>()->changeByKey(QStringLiteral("S001"), QStringLiteral("Northern Star"));
    QCOMPARE(YVQWorkbench::instance()->getShipNo(), QStringLiteral("S001"));
    QTRY_VERIFY_WITH_TIMEOUT(rows(voyages) == 3 && selectKey(voyages, QStringLiteral("VY002")), YVTestWaitMs);
    // Closing the window also ends the list that voyages points to, which is why the list is
    // looked up anew below.
    QVERIFY(m_env.closeWindows({kWin}));
    // No ship is given here, so the S001 found next can only come from the workbench.
    m_win = openWin("PSN_ShipUp", QStringLiteral("0"));
    QVERIFY(m_win);
    QCOMPARE(m_win->findChild<YVQShipSelect *>()->getShipNo(), QStringLiteral("S001"));
    QTRY_COMPARE_WITH_TIMEOUT(rows(list("psnVoyageList")), 3, YVTestWaitMs);
    QCOMPARE(cell(list("psnVoyageList"), 0, 0), QStringLiteral("Shanghai - Hamburg_2027-01-05"));
    // Back to S002: the window stays open for the tests that follow, init() does not choose the
    // ship again, and their voyages VY005 to VY007 belong to this ship.
    m_win->findChild<YVQShipSelect *>()->changeByKey(QStringLiteral("S002"),
                                                     QStringLiteral("Southern Cross"));

    // A voyage of the other ship: its crew to sign on, and those signed on (here one signed off).
    QVERIFY(chooseVoyage(QStringLiteral("VY005")));
    auto *aboard = list("psnAboardList");
    auto *disembark = list("psnDisembarkList");
    // VY005 has nobody left to sign on and one assignment in the sign-off list. An empty list
    // still has to leave its toolbar enabled.
    QCOMPARE(keysOnceLoaded(aboard, QStringLiteral("VY005"), 0), QStringList());
    QVERIFY(aboard->getToolbar()->isEnabled());
    QCOMPARE(keysOnceLoaded(disembark, QStringLiteral("VY005"), 1), QStringList({QStringLiteral("EOS503")}));
    // The detail follows the list in front only.
    auto *detail = find<YVQRecordDetailPane>(m_win, "psnSignOnOffDetail");
    // The sign-on tab is in front and its list is empty, so the detail must be empty although the
    // list behind it holds EOS503. Bringing tab 1 to the front is then enough to fill it.
    QTRY_COMPARE_WITH_TIMEOUT(detail->currentKey(), QString(), YVTestWaitMs);
    tabs()->setCurrentIndex(1);
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, QStringLiteral("downCauseName")),
                              QStringLiteral("End of contract"), YVTestWaitMs);
    QCOMPARE(value(detail, QStringLiteral("empName")), QStringLiteral("Wang Hai"));
    QCOMPARE(value(detail, QStringLiteral("realDownPortName")), QStringLiteral("Tilbury"));
    QCOMPARE(value(detail, QStringLiteral("planUpPortName")), QStringLiteral("Pasir Panjang"));
    QCOMPARE(value(detail, QStringLiteral("workAppraise")),
             QStringLiteral("Reliable watchkeeping; passage plan kept."));
    // Signed off already: the client says so and opens nothing.
    const int children = m_win->childWins().size();
    disembark->getToolbar()->findActionByName(QStringLiteral("DISEMBARK"))->trigger();
    // Compared without waiting, as the message has to be there when trigger() returns: the client
    // decides this from the row it already has.
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("Wang Hai has been signed off on 2026-11-29 already."));
    QCOMPARE(m_win->childWins().size(), children);

    QVERIFY(chooseVoyage(QStringLiteral("VY007")));
    QCOMPARE(keysOnceLoaded(disembark, QStringLiteral("VY007"), 0), QStringList());
    // The detail must drop Wang Hai when the list in front becomes empty, or it would show a
    // person who does not belong to VY007.
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, QStringLiteral("empName")), QString(), YVTestWaitMs);
    // Nothing to sign off: the action says what to choose.
    disembark->getToolbar()->findActionByName(QStringLiteral("DISEMBARK"))->trigger();
    // The message before this one is still the last shown until the new one arrives, so the text
    // is waited for.
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                              QStringLiteral("Please select the employee which will off aboard."),
                              YVTestWaitMs);
    QCOMPARE(m_win->childWins().size(), children);
    tabs()->setCurrentIndex(0);
    QCOMPARE(keysOnceLoaded(aboard, QStringLiteral("VY007"), 2),
             QStringList({QStringLiteral("EOS501"), QStringLiteral("EOS502")}));
    // The list may choose its row before the detail has read it. The keys are therefore compared
    // together with a filled empName, which shows that the record itself has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(!aboard->currentKey().isEmpty() &&
                                 detail->currentKey() == aboard->currentKey() &&
                                 !value(detail, QStringLiteral("empName")).isEmpty(),
                             YVTestWaitMs);
}

void TstPsnShipOnOff::signedOnThenOff()
{
    // A voyage's assignment, signed on from the sign-on tab.
    tabs()->setCurrentIndex(0);
    QVERIFY(chooseVoyage(QStringLiteral("VY007")));
    auto *aboard = list("psnAboardList");
    const QString eosNo = QStringLiteral("EOS502");
    QCOMPARE(keysOnceLoaded(aboard, QStringLiteral("VY007"), 2),
             QStringList({QStringLiteral("EOS501"), eosNo}));
    // Two assignments are waiting, so the wanted one is chosen explicitly; the dialog works on the
    // selected row.
    QVERIFY(selectKey(aboard, eosNo));
    // Held in a QPointer so that the dialog's end can be observed: after a successful save it is
    // deleted and form turns null, while a refused save leaves it in place.
    QPointer<YVQAppWinBase> form = openDialog(m_win, aboard, "ABOARD", "YVPsnAboardAdd");
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Add Crew Aboard"));
    // The defaults are today's date from the fixed clock and the port planned for boarding. Only
    // the date and the memo are changed below, so the stored port 100003 proves that an untouched
    // default is saved too.
    QCOMPARE(value(form, QStringLiteral("realUpDate")), QStringLiteral("2026-12-14"));
    QCOMPARE(value(form, QStringLiteral("realUpPort")), QStringLiteral("100003"));
    fill(form, QStringLiteral("realUpDate"), QStringLiteral("2027-01-09"));
    fill(form, QStringLiteral("memo"), QStringLiteral("Joined at anchorage."));
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    QVariantMap stored = m_env.server()->record(kCrew, eosNo);
    QCOMPARE(stored.value("realUpDate").toString(), QStringLiteral("2027-01-09"));
    QCOMPARE(stored.value("realUpPort").toString(), QStringLiteral("100003"));
    QCOMPARE(stored.value("memo").toString(), QStringLiteral("Joined at anchorage."));
    // Signed on, the person leaves the sign-on list for the sign-off list.
    QCOMPARE(keysOnceLoaded(aboard, QStringLiteral("VY007"), 1), QStringList({QStringLiteral("EOS501")}));
    tabs()->setCurrentIndex(1);
    auto *disembark = list("psnDisembarkList");
    QCOMPARE(keysOnceLoaded(disembark, QStringLiteral("VY007"), 1), QStringList({eosNo}));
    QCOMPARE(cell(disembark, 0, 3), QStringLiteral("Pasir Panjang"));

    // Signed off with a reason: the dialog reads the reasons and the assignment first.
    QVERIFY(selectKey(disembark, eosNo));
    form = openDialog(m_win, disembark, "DISEMBARK", "YVPsnDisembarkAdd");
    QVERIFY(form);
    // The fields are filled from answers of the server, so they are not read before the form has
    // reached this state.
    QTRY_COMPARE_WITH_TIMEOUT(state(form), 2, YVTestWaitMs);
    QCOMPARE(form->windowTitle(), QStringLiteral("Add Crew Disembark"));
    auto *reasons = form->findChild<YVQComboBox *>(QStringLiteral("downCause"));
    QVERIFY(reasons);
    // Three is right only while aReasonAUserAddsIsOffered has not run, since that test adds a
    // further reason to the dictionary.
    QCOMPARE(reasons->count(), 3);
    // No reason is preselected, so the user has to choose one; dialogChecks covers a save without
    // it.
    QCOMPARE(value(form, QStringLiteral("downCause")), QString());
    // The default is again today, 2026-12-14, which lies before the sign-on of 2027-01-09. It has
    // to be replaced here, or the dialog's date check would turn the save down.
    QCOMPARE(value(form, QStringLiteral("realDownDate")), QStringLiteral("2026-12-14"));
    QCOMPARE(value(form, QStringLiteral("realDownPort")), QStringLiteral("100005"));
    QCOMPARE(value(form, QStringLiteral("memo")), QStringLiteral("Joined at anchorage."));
    fill(form, {{QStringLiteral("realDownDate"), QStringLiteral("2027-02-21")},
                {QStringLiteral("downCause"), QStringLiteral("130002")},
                {QStringLiteral("workAppraise"), QStringLiteral("Kept the engine room in good order.")}});
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                              QStringLiteral("A piece of signOff has been added successfully."),
                              YVTestWaitMs);
    stored = m_env.server()->record(kCrew, eosNo);
    QCOMPARE(stored.value("realDownDate").toString(), QStringLiteral("2027-02-21"));
    QCOMPARE(stored.value("realDownPort").toString(), QStringLiteral("100005"));
    QCOMPARE(stored.value("downCause").toString(), QStringLiteral("130002"));
    QCOMPARE(stored.value("workAppraise").toString(), QStringLiteral("Kept the engine room in good order."));
    // The sign-off writes to the same record as the sign-on, so this checks that the earlier date
    // survives it.
    QCOMPARE(stored.value("realUpDate").toString(), QStringLiteral("2027-01-09"));
    // The list keeps the signed-off assignment chosen, and the detail shows the sign-off.
    auto *detail = find<YVQRecordDetailPane>(m_win, "psnSignOnOffDetail");
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, QStringLiteral("downCauseName")), QStringLiteral("Leave"),
                              YVTestWaitMs);
    QCOMPARE(disembark->currentKey(), eosNo);
    QCOMPARE(value(detail, QStringLiteral("realDownDate")), QStringLiteral("2027-02-21"));
}

// The crew the voyage module's plan window assigns to a voyage are the ones signed on here.
void TstPsnShipOnOff::voyageAssignmentIsSignedOn()
{
    // Marco Rossi is on board another voyage: one ashore is assigned. Who is to board the voyage before (what
    // earlier functions left): the assignment joins them.
    tabs()->setCurrentIndex(0);
    QVERIFY(chooseVoyage(QStringLiteral("VY007")));
    auto *aboard = list("psnAboardList");
    // Any number of rows is accepted, because it depends on what ran earlier: after
    // signedOnThenOff only EOS501 is left, while this function run alone finds EOS502 as well.
    const QStringList before = keysOnceLoaded(aboard, QStringLiteral("VY007"), -1);
    // With a count of -1 a timeout would otherwise pass unnoticed, and the marker would be carried
    // into the lists expected below.
    QVERIFY(!before.contains(QStringLiteral("<not loaded>")));
    // answerCode sends the request directly, without a window of the voyage module. An empty code
    // means that it was accepted; refusals return a text such as "tiv-standin-request-refused".
    QCOMPARE(answerCode(m_win, QStringLiteral("vyg"), QStringLiteral("YVVygAssignmentWin_AddPersonOnShip"),
                        {{QStringLiteral("TDto.voyageNo"), QStringLiteral("VY007")},
                         {QStringLiteral("TDto.empNo"), QStringLiteral("E005")},
                         {QStringLiteral("TDto.shipDutiesNo"), QStringLiteral("2NDENG")},
                         {QStringLiteral("TDto.planUpDate"), QStringLiteral("2027-01-10")},
                         {QStringLiteral("TDto.planUpPort"), QStringLiteral("100002")},
                         {QStringLiteral("TDto.planDownDate"), QStringLiteral("2027-02-20")},
                         {QStringLiteral("TDto.planDownPort"), QStringLiteral("100005")}}),
             QString());
    QString eosNo;
    // The server gives the new assignment its key, so it is found through the pair of person and
    // voyage.
    for (const QVariantMap &row : m_env.server()->records(kCrew)) {
        if (row.value("empNo").toString() == QLatin1String("E005") &&
            row.value("voyageNo").toString() == QLatin1String("VY007"))
            eosNo = row.value("eosNo").toString();
    }
    QVERIFY(!eosNo.isEmpty());
    // The assignment was made behind the list's back, so the list has to be told to read again.
    aboard->refresh();
    QStringList listed = before + QStringList{eosNo};
    listed.sort();
    // If EOS501 alone was waiting before, two rows are expected here: EOS501 and the new key,
    // sorted as keysOnceLoaded returns them.
    QCOMPARE(keysOnceLoaded(aboard, QStringLiteral("VY007"), int(listed.size())), listed);
    QVERIFY(selectKey(aboard, eosNo));
    auto *detail = find<YVQRecordDetailPane>(m_win, "psnSignOnOffDetail");
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, QStringLiteral("empName")), QStringLiteral("Tomas Berg"),
                              YVTestWaitMs);
    QCOMPARE(value(detail, QStringLiteral("shipDutiesName")), QStringLiteral("Second Engineer"));
    QCOMPARE(value(detail, QStringLiteral("planUpPortName")), QStringLiteral("Qianwan"));
    QPointer<YVQAppWinBase> form = openDialog(m_win, aboard, "ABOARD", "YVPsnAboardAdd");
    QVERIFY(form);
    // The planned port of the request, 100002, comes back as the default of the dialog, so the
    // plan made in one module reaches the other.
    QCOMPARE(value(form, QStringLiteral("realUpPort")), QStringLiteral("100002"));
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    const QVariantMap stored = m_env.server()->record(kCrew, eosNo);
    // Nothing was filled in, so the stored date is the fixed clock's day and not the planned
    // 2027-01-10.
    QCOMPARE(stored.value("realUpDate").toString(), QStringLiteral("2026-12-14"));
    QCOMPARE(stored.value("realUpPort").toString(), QStringLiteral("100002"));
    QCOMPARE(stored.value("empNo").toString(), QStringLiteral("E005"));
    // The new person has left the sign-on list and the others are untouched, so the list equals
    // the one read at the start.
    QCOMPARE(keysOnceLoaded(aboard, QStringLiteral("VY007"), int(before.size())), before);
}

void TstPsnShipOnOff::dialogChecks()
{
    // An assignment without planned ports: the sign-on dialog starts without a port and asks for one.
    QCOMPARE(answerCode(m_win, QStringLiteral("vyg"), QStringLiteral("YVVygAssignmentWin_AddPersonOnShip"),
                        {{QStringLiteral("TDto.voyageNo"), QStringLiteral("VY006")},
                         {QStringLiteral("TDto.empNo"), QStringLiteral("E003")},
                         {QStringLiteral("TDto.shipDutiesNo"), QStringLiteral("COOK")}}),
             QString());
    tabs()->setCurrentIndex(0);
    QVERIFY(chooseVoyage(QStringLiteral("VY006")));
    auto *aboard = list("psnAboardList");
    aboard->refresh();
    QCOMPARE(keysOnceLoaded(aboard, QStringLiteral("VY006"), 1).size(), 1);
    // This is the only row waiting on VY006, so the list's current key is the assignment just made
    // and needs no search in the store.
    const QString eosNo = aboard->currentKey();
    QPointer<YVQAppWinBase> form = openDialog(m_win, aboard, "ABOARD", "YVPsnAboardAdd");
    QVERIFY(form);
    QCOMPARE(value(form, QStringLiteral("realUpPort")), QString());
    save(form);
    // The dialog checks the port itself and stays open; the assignment is still not signed on,
    // which the next step depends on.
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select a port of crew aboard."));
    QVERIFY(form->isVisible());
    // Signed on meanwhile elsewhere: the server refuses, the dialog stays with its input.
    QCOMPARE(answerCode(m_win, QStringLiteral("psn"), QStringLiteral("YVPsnAboardAdd_AddAboardInfo"),
                        {{QStringLiteral("eosNo"), eosNo},
                         {QStringLiteral("realUpDate"), QStringLiteral("2026-12-10")},
                         {QStringLiteral("realUpPort"), QStringLiteral("100003")}}),
             QString());
    fill(form, QStringLiteral("realUpPort"), QStringLiteral("100002"));
    fill(form, QStringLiteral("memo"), QStringLiteral("Second try"));
    save(form);
    // Named as the windows show it: the person, and the voyage.
    const QString person = m_env.server()
                               ->record(QStringLiteral("psn_employee"),
                                        m_env.server()->record(kCrew, eosNo).value("empNo").toString())
                               .value("empName")
                               .toString();
    QVERIFY(!person.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                              QStringLiteral("The assignment %1 (VY006) is signed on already.").arg(person),
                              YVTestWaitMs);
    // After the refusal the form has to return to the state in which it can be edited, with the
    // memo still in it, so that the user loses no input.
    QTRY_COMPARE_WITH_TIMEOUT(state(form), 2, YVTestWaitMs);
    QVERIFY(form->isVisible());
    QCOMPARE(value(form, QStringLiteral("memo")), QStringLiteral("Second try"));
    // 100003 is the port of the first sign-on: the refused second one, with 100002, has changed
    // nothing.
    QCOMPARE(m_env.server()->record(kCrew, eosNo).value("realUpPort").toString(), QStringLiteral("100003"));
    // The form has changed fields, so closing it asks a question. The answer must be queued before
    // close(), as nobody is there to give it.
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    form->close();
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);

    // The sign-off: a reason, and a date not before the sign-on (the same day will do).
    tabs()->setCurrentIndex(1);
    auto *disembark = list("psnDisembarkList");
    // Two rows are expected, the assignment signed on above and one that was in the list already,
    // so eosNo is chosen explicitly. The whole condition is retried because a reload can come
    // between finding the row and selecting it.
    QTRY_VERIFY_WITH_TIMEOUT(keysOnceLoaded(disembark, QStringLiteral("VY006"), 2).contains(eosNo) &&
                                 selectKey(disembark, eosNo),
                             YVTestWaitMs);
    form = openDialog(m_win, disembark, "DISEMBARK", "YVPsnDisembarkAdd");
    QVERIFY(form);
    QTRY_COMPARE_WITH_TIMEOUT(state(form), 2, YVTestWaitMs);
    // Opened and closed untouched, it asks nothing.
    const int asked = YVQDialogSeam::shown().size();
    form->close();
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::shown().size(), asked);
    form = openDialog(m_win, disembark, "DISEMBARK", "YVPsnDisembarkAdd");
    QTRY_COMPARE_WITH_TIMEOUT(state(form), 2, YVTestWaitMs);
    save(form);
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                              QStringLiteral("Please select employ down reason."), YVTestWaitMs);
    // The sign-on was on 2026-12-10, so 2026-12-09 is one day too early. The reason is filled in
    // as well, so that the date is all that is left to object to.
    fill(form, {{QStringLiteral("downCause"), QStringLiteral("130003")},
                {QStringLiteral("realDownDate"), QStringLiteral("2026-12-09")}});
    save(form);
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("realUpDate date can't be later than realDownDate."));
    QCOMPARE(state(form), 2);
    // No port planned, none chosen: the sign-off goes without one.
    QCOMPARE(value(form, QStringLiteral("realDownPort")), QString());
    // The boundary case: signing off on 2026-12-10, the very day of the sign-on, is accepted.
    fill(form, QStringLiteral("realDownDate"), QStringLiteral("2026-12-10"));
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    const QVariantMap stored = m_env.server()->record(kCrew, eosNo);
    QCOMPARE(stored.value("realDownDate").toString(), QStringLiteral("2026-12-10"));
    QCOMPARE(stored.value("downCause").toString(), QStringLiteral("130003"));
    // Unlike the sign-on, which insists on a port, the sign-off is stored with an empty one.
    QCOMPARE(stored.value("realDownPort").toString(), QString());
}

// Whatever a client sends: each move once, in order, with dates and a reason that hold together,
// on an assignment of the caller's company.
void TstPsnShipOnOff::standinKeepsTheOrder_data()
{
    // Each row is one request that must be refused. The rows rest on three assignments: EOS501 is
    // not signed on yet, EOS004 is signed on but not off, and EOS503 is signed off. The remaining
    // values are mostly acceptable, so that the refusal comes from the point the row is named
    // after.
    QTest::addColumn<QString>("service");
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QString>("refusal");
    const QString on = QStringLiteral("YVPsnAboardAdd_AddAboardInfo");
    const QString off = QStringLiteral("YVPsnDisembarkAdd_EditDsb");
    const QString refused = QStringLiteral("tiv-standin-request-refused");
    QTest::newRow("signed on twice") << on
                                     << QVariantMap{{"eosNo", "EOS004"},
                                                    {"realUpDate", "2026-12-01"},
                                                    {"realUpPort", "100003"}}
                                     << refused;
    QTest::newRow("sign-on without a port")
        << on << QVariantMap{{"eosNo", "EOS501"}, {"realUpDate", "2026-12-01"}} << refused;
    QTest::newRow("sign-on at an unknown port")
        << on << QVariantMap{{"eosNo", "EOS501"}, {"realUpDate", "2026-12-01"}, {"realUpPort", "999999"}}
        << refused;
    QTest::newRow("sign-on without a date")
        << on << QVariantMap{{"eosNo", "EOS501"}, {"realUpDate", "soon"}, {"realUpPort", "100003"}}
        << refused;
    // The one row with another code: an assignment that does not exist is reported as not found,
    // not as refused.
    QTest::newRow("unknown assignment")
        << on << QVariantMap{{"eosNo", "EOS999"}, {"realUpDate", "2026-12-01"}, {"realUpPort", "100003"}}
        << QStringLiteral("tiv-standin-record-notFound");
    QTest::newRow("off before on") << off
                                   << QVariantMap{{"eosNo", "EOS501"},
                                                  {"realDownDate", "2027-02-20"},
                                                  {"downCause", "130001"}}
                                   << refused;
    // The date, 2026-12-01, lies after the stored sign-off of 2026-11-29, so it is the repetition
    // that is refused and not the order of the dates.
    QTest::newRow("signed off twice")
        << off << QVariantMap{{"eosNo", "EOS503"}, {"realDownDate", "2026-12-01"}, {"downCause", "130001"}}
        << refused;
    QTest::newRow("off before the sign-on day")
        << off << QVariantMap{{"eosNo", "EOS004"}, {"realDownDate", "2026-11-29"}, {"downCause", "130001"}}
        << refused;
    QTest::newRow("no reason") << off << QVariantMap{{"eosNo", "EOS004"}, {"realDownDate", "2026-12-20"}}
                               << refused;
    // 010001 does not begin with 13 as the codes of the sign-off reasons used here do, so the
    // server has to check the group and not just that a code was sent.
    QTest::newRow("a reason of another group")
        << off << QVariantMap{{"eosNo", "EOS004"}, {"realDownDate", "2026-12-20"}, {"downCause", "010001"}}
        << refused;
}

void TstPsnShipOnOff::standinKeepsTheOrder()
{
    QFETCH(QString, service);
    QFETCH(QVariantMap, params);
    QFETCH(QString, refusal);
    // The table holds variants, while the request is sent as plain texts, so the values are
    // converted first. "soon" therefore reaches the server as it stands.
    QMap<QString, QString> sent;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        sent.insert(it.key(), it.value().toString());
    const QVariantMap before = m_env.server()->record(kCrew, sent.value(QStringLiteral("eosNo")));
    QCOMPARE(answerCode(m_win, QStringLiteral("psn"), service, sent), refusal);
    // The whole record is compared, not just the date, so a refusal that had already written some
    // of its fields would be noticed.
    QCOMPARE(m_env.server()->record(kCrew, sent.value(QStringLiteral("eosNo"))), before);
}

// A reason of signing off the users add to the dictionary under the group's digits is offered by
// the sign-off dialog and taken; one under a code of another group is neither.
void TstPsnShipOnOff::aReasonAUserAddsIsOffered()
{
    // Both entries are accepted by the dictionary itself. What sets them apart is the code: 130009
    // shares its leading digits with the other sign-off reasons, 990009 does not.
    for (const auto &[code, name] : {std::pair{"130009", "Transferred ashore"}, std::pair{"990009", "Rest"}})
        QCOMPARE(answerCode(m_win, QStringLiteral("sys"), QStringLiteral("YVSysDictAdd_AddDict"),
                            {{QStringLiteral("TDto.dictId"), QLatin1String(code)},
                             {QStringLiteral("TDto.dictName"), QLatin1String(name)},
                             {QStringLiteral("TDto.dictDscr"), QStringLiteral("Added by a user")}}),
                 QString());
    // A person of the voyage's own, signed on for it.
    QCOMPARE(answerCode(m_win, QStringLiteral("vyg"), QStringLiteral("YVVygAssignmentWin_AddPersonOnShip"),
                        {{QStringLiteral("TDto.voyageNo"), QStringLiteral("VY007")},
                         {QStringLiteral("TDto.empNo"), QStringLiteral("E006")},
                         {QStringLiteral("TDto.shipDutiesNo"), QStringLiteral("COOK")}}),
             QString());
    QString eosNo;
    for (const QVariantMap &row : m_env.server()->records(kCrew)) {
        if (row.value("voyageNo") == QLatin1String("VY007") && row.value("empNo") == QLatin1String("E006"))
            eosNo = row.value("eosNo").toString();
    }
    QVERIFY(!eosNo.isEmpty());
    // Signed on by a direct request, since the sign-on dialog is covered elsewhere and this test
    // is about the reasons.
    QCOMPARE(answerCode(m_win, QStringLiteral("psn"), QStringLiteral("YVPsnAboardAdd_AddAboardInfo"),
                        {{QStringLiteral("eosNo"), eosNo},
                         {QStringLiteral("realUpDate"), QStringLiteral("2027-01-09")},
                         {QStringLiteral("realUpPort"), QStringLiteral("100003")}}),
             QString());
    // This must come before the successful sign-off below. Afterwards the request would be refused
    // for signing off twice, with the same code, and would say nothing about the reason.
    QCOMPARE(answerCode(m_win, QStringLiteral("psn"), QStringLiteral("YVPsnDisembarkAdd_EditDsb"),
                        {{QStringLiteral("eosNo"), eosNo},
                         {QStringLiteral("realDownDate"), QStringLiteral("2027-02-21")},
                         {QStringLiteral("downCause"), QStringLiteral("990009")}}),
             QStringLiteral("tiv-standin-request-refused"));
    tabs()->setCurrentIndex(1);
    QVERIFY(chooseVoyage(QStringLiteral("VY007")));
    auto *disembark = list("psnDisembarkList");
    disembark->refresh();
    // The number of rows depends on the tests before, so any count will do as long as the new
    // assignment is among them.
    QTRY_VERIFY_WITH_TIMEOUT(keysOnceLoaded(disembark, QStringLiteral("VY007"), -1).contains(eosNo) &&
                                 selectKey(disembark, eosNo),
                             YVTestWaitMs);
    QPointer<YVQAppWinBase> form = openDialog(m_win, disembark, "DISEMBARK", "YVPsnDisembarkAdd");
    QVERIFY(form);
    QTRY_COMPARE_WITH_TIMEOUT(state(form), 2, YVTestWaitMs);
    auto *reasons = form->findChild<YVQComboBox *>(QStringLiteral("downCause"));
    QVERIFY(reasons);
    // The reason is looked for by its name, which shows that the dialog offers the text the user
    // entered; findText gives -1 for one that is not offered.
    QVERIFY(reasons->findText(QStringLiteral("Transferred ashore")) >= 0);
    QCOMPARE(reasons->findText(QStringLiteral("Rest")), -1);
    fill(form, {{QStringLiteral("realDownDate"), QStringLiteral("2027-02-21")},
                {QStringLiteral("downCause"), QStringLiteral("130009")}});
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    QCOMPARE(m_env.server()->record(kCrew, eosNo).value("downCause").toString(), QStringLiteral("130009"));
}

void TstPsnShipOnOff::officerSignsOnButNotOff()
{
    // The window is closed before the login and opened again after it, so that the rights checked
    // below are the officer's and not those of the administrator. m_win is set again, since the
    // old window is gone.
    QVERIFY(m_env.closeWindows({kWin}));
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    m_win = openWin("PSN_ShipDown", QStringLiteral("1"), QStringLiteral("S002"));
    QVERIFY(m_win);
    // The rights may be applied before or after this point. The spy is set up first and the state
    // checked next, so a signal arriving in between is not missed, and wait() is only needed when
    // they have not been granted yet.
    QSignalSpy rights(m_win.data(), &YVQAppMainWin::rightsApplied);
    QVERIFY(m_win->rightsState() == YVQAppMainWin::RightsGranted || rights.wait(YVTestWaitMs));
    for (const char *shown : {"PSN_SHIPONOFF_VOYAGELIST_REFRESH", "PSN_SHIPONOFF_ONLIST_ABOARD",
                              "PSN_SHIPONOFF_ONLIST_REFRESH", "PSN_SHIPONOFF_OFFLIST_REFRESH"}) {
        // A missing action fails as well as a hidden one, and the name is printed with the
        // failure.
        YVQAction *a = m_win->findChild<YVQAction *>(QLatin1String(shown));
        QVERIFY2(a && a->isVisible(), shown);
    }
    for (const char *hidden : {"PSN_SHIPONOFF_OFFLIST_DISEMBARK", "PSN_SHIPONOFF_VOYAGELIST_PRINT",
                               "PSN_SHIPONOFF_ONLIST_PRINT"}) {
        YVQAction *a = m_win->findChild<YVQAction *>(QLatin1String(hidden));
        // The action must exist and be invisible: a misspelt name finds nothing and fails here
        // instead of passing for a hidden action.
        QVERIFY2(a && !a->isVisible(), hidden);
    }
    // What is hidden, the stand-in refuses; what is shown, it does.
    QCOMPARE(answerCode(m_win, QStringLiteral("psn"), QStringLiteral("YVPsnDisembarkAdd_EditDsb"),
                        {{QStringLiteral("eosNo"), QStringLiteral("EOS004")},
                         {QStringLiteral("realDownDate"), QStringLiteral("2026-12-20")},
                         {QStringLiteral("downCause"), QStringLiteral("130001")}}),
             QStringLiteral("tiv-standin-right-missing"));
    QCOMPARE(m_env.server()->record(kCrew, QStringLiteral("EOS004")).value("realDownDate").toString(),
             QString());
    QVERIFY(chooseVoyage(QStringLiteral("VY005")));
    QCOMPARE(keysOnceLoaded(list("psnDisembarkList"), QStringLiteral("VY005"), 1),
             QStringList({QStringLiteral("EOS503")}));
    // Needs EOS501 still waiting to be signed on, as the tests before have left it; a second
    // sign-on would be refused whatever the rights.
    QCOMPARE(answerCode(m_win, QStringLiteral("psn"), QStringLiteral("YVPsnAboardAdd_AddAboardInfo"),
                        {{QStringLiteral("eosNo"), QStringLiteral("EOS501")},
                         {QStringLiteral("realUpDate"), QStringLiteral("2027-01-10")},
                         {QStringLiteral("realUpPort"), QStringLiteral("100003")}}),
             QString());
    QCOMPARE(m_env.server()->record(kCrew, QStringLiteral("EOS501")).value("realUpDate").toString(),
             QStringLiteral("2027-01-10"));
}

// The tests use widgets, so this main() has to create a full QApplication. The class is declared
// in a source file, which is why the generated moc code is included after it.
QTEST_MAIN(TstPsnShipOnOff)
#include "tst_psnshiponoff.moc"
