// Spare-part send sheets against the stand-in: "Part Send Detail Sheet" (a department's sheets,
// the header dialog with its proposed number, lines through the part picker with decimal counts,
// start only with lines, after which the sheet and its lines stay as they are), the wizard that
// makes a sheet from approved application lines, the server's refusals, and the actions a user
// without them neither sees nor may use.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestSendSheets.h"
#include "YVTestWait.h"

#include "YVQAppMainWin.h"
#include "YVQClock.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordWizard.h"
#include "YVQReply.h"
#include "YVQWorkflowList.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"
#include "YVQTableView.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>
#include <YVQDtoRtn.h>

#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

using namespace YVTestPanes;

namespace {
const QString kTitle = QStringLiteral("Part Send Detail Sheet");
const QString kSheets = QStringLiteral("prt_send_sheet");
const QString kLines = QStringLiteral("prt_send_detail");

} // namespace

class TstPrtSds : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void addLinesAndStart();
    void wizardFromApprovedLines();
    void serverRefuses_data();
    void serverRefuses();
    void rightsHideAndRefuse();

private:
    // m_sds is built from m_env, and members are initialised in the order they are declared, so
    // m_env has to stay first.
    YVTestEnv m_env{QStringLiteral(YV_PRT_PLUGIN), QStringLiteral("Yorvan.TivApp.Prt")};
    YVTestSendSheets m_sds{m_env, QStringLiteral("prt"), QStringLiteral("PRT_PrtSendSheet"), kTitle};
};

void TstPrtSds::initTestCase()
{
    // Queued signals and QSignalSpy can carry an argument only if its type is known to Qt's
    // meta-type system.
    qRegisterMetaType<YVQReply *>();
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_sds.setTables(kSheets, kLines);
}

// A failed QVERIFY leaves its test at once, possibly with the clock still set, so the clock is
// released here as well. The windows are closed while the environment they work against is still
// running.
void TstPrtSds::cleanupTestCase()
{
    YVQClock::setNow(QDateTime());
    m_sds.closeAll();
    m_env.stop();
}

// Qt Test calls this before each test and again before each data row, so none of them starts with
// the dialog seam as another left it.
void TstPrtSds::init()
{
    YVQDialogSeam::reset();
}

// Takes one sheet through its whole life: created, refused a start while empty, given a line,
// started, then locked. Each part needs the state the part before it left, and sdsNo, read from
// the store after the first save, is the key for all later lookups.
void TstPrtSds::addLinesAndStart()
{
    YVQAppMainWin *win = m_sds.openWindow();
    QVERIFY(win);
    auto *list = find<YVQWorkflowList>(win, "prtSdsList");
    auto *lines = find<YVQRecordListPane>(win, "prtSdsDetailList");
    QVERIFY(list && lines);
    QVERIFY(YVTestSendSheets::clickNode(find(win, "prtStdTree"), QStringLiteral("100")));
    // Two is what the department has before this test adds its own sheet.
    QVERIFY(waitForRows(list, 2));

    // A new sheet proposes its number from the department and the clock.
    YVQClock::setNow(QDateTime(QDate(2027, 5, 6), QTime(7, 8, 9)));
    // A QPointer turns null when its object is destroyed, so waiting for !dialog is how the test
    // learns that a save was accepted. A refused save leaves the dialog open, and the same one is
    // corrected and saved again.
    QPointer<YVQAppWinBase> dialog = openDialog(win, list, "YVQSYSACTION_ADD", "YVPrtSdsAdd");
    QVERIFY(dialog);
    // Prefix, department, then the time as yyyyMMddhhmmss: 6 May 2027 at 07:08:09 in department
    // 100 gives P-SDS-100-20270506070809.
    QCOMPARE(value(dialog, QStringLiteral("sdsCd")), QStringLiteral("P-SDS-100-20270506070809"));
    QCOMPARE(value(dialog, QStringLiteral("sdsReceiveDept")), QStringLiteral("100"));
    YVQClock::setNow(QDateTime());
    // Blanks are no receiver; the receive date may not come before the send date.
    fill(dialog, {{QStringLiteral("sdsReceivePerson"), QStringLiteral("   ")}});
    save(dialog);
    QVERIFY(YVTestSendSheets::shownWith(QStringLiteral("Please input a Receiver.")));
    fill(dialog, {{QStringLiteral("sdsReceivePerson"), QStringLiteral("Master")},
                  {QStringLiteral("sdsSendDate"), QStringLiteral("2027-05-08")},
                  {QStringLiteral("sdsReceiveDate"), QStringLiteral("2027-05-07")}});
    save(dialog);
    QVERIFY(YVTestSendSheets::shownWith(
        QStringLiteral("Please ensure receive date not earlier than send date.")));
    // Both dates are now 2027-05-08: receiving on the day of sending is accepted, while the day
    // before, tried above, was not.
    fill(dialog, {{QStringLiteral("sdsReceiveDate"), QStringLiteral("2027-05-08")},
                  {QStringLiteral("sdsReceiveAddr"), QStringLiteral("Hamburg")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QList<QVariantMap> added =
        m_sds.rowsOf(kSheets, QStringLiteral("sdsCd"), QStringLiteral("P-SDS-100-20270506070809"));
    // Exactly one row also shows that the two refused saves stored nothing.
    QCOMPARE(added.size(), 1);
    const QString sdsNo = added.first().value(QStringLiteral("sdsNo")).toString();
    QCOMPARE(added.first().value(QStringLiteral("sdsStatusCd")).toString(), QStringLiteral("100001"));
    // Who made it and when is the server's to say.
    QCOMPARE(added.first().value(QStringLiteral("oprPerson")).toString(), QStringLiteral("U001"));
    QVERIFY(!added.first().value(QStringLiteral("oprTime")).toString().isEmpty());
    // The list has to move to the new sheet by itself, because the line pane and the detail pane
    // checked next follow the current sheet.
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), sdsNo, YVTestWaitMs);
    QVERIFY(waitForRows(lines, 0));
    QTRY_COMPARE_WITH_TIMEOUT(value(find(win, "prtSdsDetail"), QStringLiteral("sdsReceiveAddr")),
                              QStringLiteral("Hamburg"), YVTestWaitMs);

    // Without lines Start is refused, also when another sheet's count comes in.
    QVERIFY(QMetaObject::invokeMethod(list, "ifCanSubmitSlot", Q_ARG(QString, QStringLiteral("100001")),
                                      Q_ARG(QString, QStringLiteral("2"))));
    // The slot call above tells the list of status 100001 with a count of 2, although this sheet
    // has no lines. Start is therefore enabled, and the refusal has to come after the click. The
    // pointer is kept for the later starts.
    YVQAction *start = action(list, "STARTSDS");
    QVERIFY(start && start->isEnabled());
    start->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(
        YVTestSendSheets::shownWith(QStringLiteral("There are no detail ,you can not commit.")),
        YVTestWaitMs);
    // 100001 is the status the sheet was created with; a successful start changes it to 100002.
    QCOMPARE(m_sds.sheet(sdsNo).value(QStringLiteral("sdsStatusCd")).toString(), QStringLiteral("100001"));

    // A line: the part from the picker brings its unit; the count is a decimal above 0.
    dialog = openDialog(win, lines, "YVQSYSACTION_ADD", "YVPrtSdsDetailAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // The picked row is handed straight to the dialog, so no picker window is driven here. The
    // first argument names the input that was picked for, and the row's unitNo has to arrive in
    // the dialog's qtyUnit.
    qobject_cast<YVQRecordDialog *>(dialog.data())
        ->takePick(QStringLiteral("prtName"),
                   {{QStringLiteral("prtNo"), QStringLiteral("100004")},
                    {QStringLiteral("prtName"), QStringLiteral("Lube oil filter element")},
                    {QStringLiteral("unitNo"), QStringLiteral("100007")}});
    QCOMPARE(value(dialog, QStringLiteral("qtyUnit")), QStringLiteral("100007"));
    // Zero written as a decimal has to be refused by its value, not by its spelling.
    fill(dialog, QStringLiteral("prtQty"), QStringLiteral("0.0"));
    save(dialog);
    QVERIFY(YVTestSendSheets::shownWith(QStringLiteral("count can not be zero.or less zero.")));
    fill(dialog, QStringLiteral("prtQty"), QStringLiteral("2.5"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QList<QVariantMap> stored = m_sds.linesOf(sdsNo);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().value(QStringLiteral("prtNo")).toString(), QStringLiteral("100004"));
    QCOMPARE(stored.first().value(QStringLiteral("prtQty")).toDouble(), 2.5);
    QVERIFY(waitForRows(lines, 1));

    // Edited, and a second line added and deleted.
    dialog = openDialog(win, lines, "YVQSYSACTION_EDIT", "YVPrtSdsDetailAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // The same dialog class serves adding and editing; the name already filled in shows that it
    // has loaded the stored line.
    QCOMPARE(value(dialog, QStringLiteral("prtName")), QStringLiteral("Lube oil filter element"));
    fill(dialog, QStringLiteral("prtQty"), QStringLiteral("3"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    // The sheet still has a single line, so first() is the edited one.
    QCOMPARE(m_sds.linesOf(sdsNo).first().value(QStringLiteral("prtQty")).toDouble(), 3.0);
    dialog = openDialog(win, lines, "YVQSYSACTION_ADD", "YVPrtSdsDetailAdd");
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    qobject_cast<YVQRecordDialog *>(dialog.data())
        ->takePick(QStringLiteral("prtName"),
                   {{QStringLiteral("prtNo"), QStringLiteral("100001")},
                    {QStringLiteral("prtName"), QStringLiteral("Fuel injection valve")},
                    {QStringLiteral("unitNo"), QStringLiteral("100005")}});
    fill(dialog, QStringLiteral("prtQty"), QStringLiteral("1"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QVERIFY(waitForRows(lines, 2));
    // With two lines present the row to delete is chosen by name, otherwise the edited line, which
    // the start below needs, could be the one to go.
    QVERIFY(selectRow(lines, QStringLiteral("Fuel injection valve")));
    // The answer is pushed before the action runs, so that it is waiting when the question comes
    // up.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(lines, "YVQSYSACTION_DEL")->trigger();
    QVERIFY(waitForRows(lines, 1));
    QCOMPARE(m_sds.linesOf(sdsNo).size(), 1);

    // With a line the sheet starts; then it and its lines stay as they are.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    start->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_sds.sheet(sdsNo).value(QStringLiteral("sdsStatusCd")).toString(),
                              QStringLiteral("100002"), YVTestWaitMs);
    // The store can change before the window has caught up. The clicks below test what the window
    // knows of the new status, so they wait until the list is back on this sheet and its lines can
    // no longer be added to.
    QTRY_VERIFY_WITH_TIMEOUT(list->currentKey() == sdsNo && !action(lines, "YVQSYSACTION_ADD")->isEnabled(),
                             YVTestWaitMs);
    // Taken before the refused actions and compared after them, to show that the refused edit
    // opened no dialog.
    const int children = win->childWins().size();
    start->trigger();
    QVERIFY(YVTestSendSheets::shownWith(QStringLiteral("The piece of sds has already start.")));
    // No start request is under way, so the second start was turned down in the window itself.
    QVERIFY(!win->isPending(QStringLiteral("YVPrtSdsList_StartSds")));
    action(list, "YVQSYSACTION_EDIT")->trigger();
    QVERIFY(
        YVTestSendSheets::shownWith(QStringLiteral("The piece of sds has already start.you can not edit.")));
    action(list, "YVQSYSACTION_DEL")->trigger();
    QVERIFY(YVTestSendSheets::shownWith(
        QStringLiteral("The piece of sds has already start.you can not delete.")));
    QCOMPARE(win->childWins().size(), children);
    // The refused delete has left the sheet in the store.
    QVERIFY(!m_sds.sheet(sdsNo).isEmpty());
}

// Walks the wizard's three steps, applications (0), their lines (1) and the header form (2), and
// has one of the ticked lines fail on purpose. The sheet has to be stored with the remaining
// lines, the user told about the missing one, and the result has to start like a sheet made by
// hand.
void TstPrtSds::wizardFromApprovedLines()
{
    YVQAppMainWin *win = m_sds.openWindow();
    QVERIFY(win);
    auto *list = find<YVQWorkflowList>(win, "prtSdsList");
    QVERIFY(YVTestSendSheets::clickNode(find(win, "prtStdTree"), QStringLiteral("100")));
    // At least two, not exactly two as in addLinesAndStart, because that test has added a sheet to
    // the same department.
    QTRY_VERIFY_WITH_TIMEOUT(rows(list) >= 2, YVTestWaitMs);
    YVQClock::setNow(QDateTime(QDate(2027, 6, 1), QTime(8, 0, 0)));
    action(list, "NEWSDSBYAPS")->trigger();
    // The action returns while the wizard is still open, so the wizard can be found as a child of
    // the list and driven from here.
    QPointer<YVQRecordWizard> wizard = list->findChild<YVQRecordWizard *>();
    QVERIFY(wizard);
    QCOMPARE(wizard->windowModality(), Qt::WindowModal);
    // Attached before finish(), so that the signal carrying the new sheet's key is not missed.
    QSignalSpy added(wizard.data(), &YVQRecordWizard::recordAdded);
    // The approved applications of the department and those below it.
    QTRY_COMPARE_WITH_TIMEOUT(YVTestSendSheets::wizardRows(wizard, 0), 2, YVTestWaitMs);
    wizard->tick(0, {QStringLiteral("100005"), QStringLiteral("100008")});
    wizard->next();
    // The two ticked applications bring three lines between them, and all three are ticked next.
    QTRY_COMPARE_WITH_TIMEOUT(YVTestSendSheets::wizardRows(wizard, 1), 3, YVTestWaitMs);
    wizard->tick(1, {QStringLiteral("100006"), QStringLiteral("100007"), QStringLiteral("100009")});
    // A line the server will refuse (as if its approval had been withdrawn meanwhile).
    QVERIFY(YVTestSendSheets::spoilLine(wizard, QStringLiteral("100009"),
                                        {QStringLiteral("approvePrtQty"), QStringLiteral("asdPrtQty")}));
    wizard->next();
    QCOMPARE(wizard->currentId(), 2);
    QCOMPARE(value(wizard->form(), QStringLiteral("sdsCd")), QStringLiteral("P-SDS-100-20270601080000"));
    YVQClock::setNow(QDateTime());
    fill(wizard->form(), QStringLiteral("sdsReceivePerson"), QStringLiteral("Chief Engineer"));
    wizard->finish();
    // wait() looks for an emission that comes after it is called, so this relies on recordAdded
    // arriving through the event loop and not from within finish().
    QVERIFY(added.wait(YVTestWaitMs));
    // The first argument of the first emission is the key of the new sheet.
    const QString sdsNo = added.first().first().toString();
    QCOMPARE(m_sds.sheet(sdsNo).value(QStringLiteral("sdsCd")).toString(),
             QStringLiteral("P-SDS-100-20270601080000"));
    // One line per ticked line that the server took, with the approved quantity where there is one.
    QMap<QString, double> counts;
    // Keyed by part number, so two lines of the same part would count as one here.
    for (const QVariantMap &line : m_sds.linesOf(sdsNo))
        counts.insert(line.value(QStringLiteral("prtNo")).toString(),
                      line.value(QStringLiteral("prtQty")).toDouble());
    // Three lines were ticked and one was spoiled, which leaves two: 5 of part 100001 and 2.5 of
    // part 100003.
    QCOMPARE(counts.size(), 2);
    QCOMPARE(counts.value(QStringLiteral("100001")), 5.0);
    QCOMPARE(counts.value(QStringLiteral("100003")), 2.5);
    // The user is told which line is missing, and not that all went well.
    const YVQShownDialog last = YVQDialogSeam::lastShown();
    const QStringList said = last.text.split(QLatin1Char('\n'));
    QCOMPARE(said.value(0),
             QStringLiteral("The send sheet has been added, but these parts could not be added to it:"));
    // One heading and one text line per refused part, so a single refusal makes two.
    QCOMPARE(said.size(), 2);
    QVERIFY2(said.value(1).startsWith(QStringLiteral("Lube oil filter element: ")), qPrintable(last.text));
    QVERIFY(!YVTestSendSheets::shownWith(
        QStringLiteral("A piece of prt. Send Sheet. has been added successfully.")));
    QTRY_VERIFY_WITH_TIMEOUT(!wizard, YVTestWaitMs);
    // Start acts on the list's current sheet and is given no key, so the list has to be on the
    // wizard's sheet before the action is triggered.
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), sdsNo, YVTestWaitMs);

    // Started, the wizard's sheet lands in the store with its lines.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list, "STARTSDS")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_sds.sheet(sdsNo).value(QStringLiteral("sdsStatusCd")).toString(),
                              QStringLiteral("100002"), YVTestWaitMs);
}

// Each row names a service, the sheet that must come out unchanged, the parameters sent and the
// refusal code expected. The rows lean on the stored sheets: 100002 is started, 100003 has no
// lines, and 100001 is open, so that a bad count or department is what gets refused there and not
// the status.
void TstPrtSds::serverRefuses_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("sdsNo");
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QString>("code");
    // Points to the helper that turns the name and value pairs of a row into the QVariantMap its
    // column holds.
    const auto p = &YVTestSendSheets::values;
    QTest::newRow("start a sheet without lines") << "YVPrtSdsList_StartSds"
                                                 << "100003" << p({{"sdsNo", "100003"}}) << "noLines";
    QTest::newRow("start a started sheet") << "YVPrtSdsList_StartSds"
                                           << "100002" << p({{"sdsNo", "100002"}}) << "wrongStatus";
    QTest::newRow("delete a started sheet") << "YVPrtSdsList_DelSds"
                                            << "100002" << p({{"sdsNo", "100002"}}) << "wrongStatus";
    // The memo is sent with a new value, so an edit that went through would show in the stored
    // sheet.
    QTest::newRow("edit a started sheet")
        << "YVPrtSdsAdd_EditSds"
        << "100002" << p({{"sdsNo", "100002"}, {"memo", "changed"}}) << "wrongStatus";
    QTest::newRow("a receiving department of no company")
        << "YVPrtSdsAdd_EditSds"
        << "100001" << p({{"sdsNo", "100001"}, {"sdsReceiveDept", "999"}}) << "department";
    // Everything but the sheet is in order, count 1 included, so the status is the reason left for
    // refusing. The services that add a line take their fields with the TDto. prefix, those that
    // change or delete one take plain names.
    QTest::newRow("a line for a started sheet") << "YVPrtSdsDetailAdd_AddSdsDetail"
                                                << "100002"
                                                << p({{"TDto.sdsNo", "100002"},
                                                      {"TDto.prtNo", "100001"},
                                                      {"TDto.prtQty", "1"},
                                                      {"TDto.qtyUnit", "100005"}})
                                                << "wrongStatus";
    QTest::newRow("a line of no count") << "YVPrtSdsDetailAdd_AddSdsDetail"
                                        << "100001"
                                        << p({{"TDto.sdsNo", "100001"},
                                              {"TDto.prtNo", "100001"},
                                              {"TDto.prtQty", "0"},
                                              {"TDto.qtyUnit", "100005"}})
                                        << "count";
    // A decimal comma is no number to the server: 2,5 is refused with the same code as 0, and is
    // not cut down to 2.
    QTest::newRow("a line of a count that is no number") << "YVPrtSdsDetailAdd_AddSdsDetail"
                                                         << "100001"
                                                         << p({{"TDto.sdsNo", "100001"},
                                                               {"TDto.prtNo", "100001"},
                                                               {"TDto.prtQty", "2,5"},
                                                               {"TDto.qtyUnit", "100005"}})
                                                         << "count";
    // ssdNo is the key of a line, so 100003 here is not the sheet of that number used above. The
    // request does not name the sheet; the server has to find the started sheet 100002 through the
    // line.
    QTest::newRow("change a line of a started sheet")
        << "YVPrtSdsDetailAdd_EditSdsDetail"
        << "100002" << p({{"ssdNo", "100003"}, {"prtQty", "2"}}) << "wrongStatus";
    QTest::newRow("delete a line of a started sheet") << "YVPrtSdsDetailList_DeleteSendSheetDetail"
                                                      << "100002" << p({{"ssdNo", "100003"}}) << "wrongStatus";
}

void TstPrtSds::serverRefuses()
{
    QFETCH(QString, service);
    QFETCH(QString, sdsNo);
    QFETCH(QVariantMap, params);
    QFETCH(QString, code);
    // An empty string means the service refused with the expected code and the sheet stayed the
    // same; any other text says what went wrong and becomes the failure message.
    const QString failed = m_sds.refusedUnchanged(service, sdsNo, params, code);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

// The windows are closed before each change of login, so that none opened with one user's rights
// is used with another's.
void TstPrtSds::rightsHideAndRefuse()
{
    // The officer adds sheets and changes lines, but neither starts, edits nor deletes sheets.
    QVERIFY(m_sds.closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    YVQAppMainWin *win = m_sds.openWindow();
    QVERIFY(win);
    // Besides the window, the helper is given the three services, so that the refusal is checked
    // for the requests as well as for the actions.
    const QString failed = m_sds.startEditDeleteRefused(win, QStringLiteral("PRT_SENDSHEET"),
                                                        {QStringLiteral("YVPrtSdsList_StartSds"),
                                                         QStringLiteral("YVPrtSdsList_DelSds"),
                                                         QStringLiteral("YVPrtSdsAdd_EditSds")});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QVERIFY(m_sds.closeAll());
    // The login is shared by all tests, so the one set in initTestCase is put back for whatever
    // runs afterwards.
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

QTEST_MAIN(TstPrtSds)
#include "tst_prtsds.moc"
