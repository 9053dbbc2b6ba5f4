// Material send sheets against the stand-in, with the spare-parts plug-in lending its
// organisation tree: "Mtr. Send sheet" (a department's sheets, the header dialog with its proposed
// number and kept receiving department, lines through the company-material picker with decimal
// counts, start only with lines, after which the sheet and its lines stay as they are), the wizard
// that makes a sheet from approved material application lines, the server's refusals, and the
// actions a user without them neither sees nor may use.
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

#include <QCheckBox>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

using namespace YVTestPanes;

namespace {
const QString kTitle = QStringLiteral("Mtr. Send sheet");
const QString kSheets = QStringLiteral("mtr_send_sheet");
const QString kLines = QStringLiteral("mtr_send_detail");

} // namespace

class TstMtrSds : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void addLinesAndStart();
    void editKeepsReceivingDepartment();
    void wizardFromApprovedLines();
    void serverRefuses_data();
    void serverRefuses();
    void rightsHideAndRefuse();

private:
    YVTestEnv m_env{QStringLiteral(YV_MTR_PLUGIN), QStringLiteral("Yorvan.TivApp.Mtr")};
    YVTestSendSheets m_sds{m_env, QStringLiteral("mtr"), QStringLiteral("MTR_MtrSendSheet"), kTitle};
};

void TstMtrSds::initTestCase()
{
    qRegisterMetaType<YVQReply *>();
    m_env.addPlugin(QStringLiteral(YV_PRT_PLUGIN));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_sds.setTables(kSheets, kLines);
}

void TstMtrSds::cleanupTestCase()
{
    YVQClock::setNow(QDateTime());
    m_sds.closeAll();
    m_env.stop();
}

void TstMtrSds::init()
{
    YVQDialogSeam::reset();
}

void TstMtrSds::addLinesAndStart()
{
    YVQAppMainWin *win = m_sds.openWindow();
    QVERIFY(win);
    auto *list = find<YVQWorkflowList>(win, "mtrSendSheetList");
    auto *lines = find<YVQRecordListPane>(win, "mtrSendSheetDetailList");
    QVERIFY(list && lines);
    QVERIFY(YVTestSendSheets::clickNode(find(win, "prtStdTree"), QStringLiteral("100")));
    QVERIFY(waitForRows(list, 2));

    // A new sheet proposes its number from the department and the clock.
    YVQClock::setNow(QDateTime(QDate(2027, 5, 6), QTime(7, 8, 9)));
    QPointer<YVQAppWinBase> dialog = openDialog(win, list, "YVQSYSACTION_ADD", "YVMtrSendSheetAdd");
    QVERIFY(dialog);
    QCOMPARE(value(dialog, QStringLiteral("sdsCd")), QStringLiteral("M-SDS-100-20270506070809"));
    QCOMPARE(value(dialog, QStringLiteral("sdsReceiveDept")), QStringLiteral("100"));
    YVQClock::setNow(QDateTime());
    // Blanks are no receiver; the receive date may not come before the send date.
    fill(dialog, {{QStringLiteral("sdsReceivePerson"), QStringLiteral("   ")}});
    save(dialog);
    QVERIFY(YVTestSendSheets::shownWith(QStringLiteral("Please input a receive.")));
    fill(dialog, {{QStringLiteral("sdsReceivePerson"), QStringLiteral("Master")},
                  {QStringLiteral("sdsSendDate"), QStringLiteral("2027-05-08")},
                  {QStringLiteral("sdsReceiveDate"), QStringLiteral("2027-05-07")}});
    save(dialog);
    QVERIFY(YVTestSendSheets::shownWith(
        QStringLiteral("Please ensure receive date not earlier than send date.")));
    fill(dialog, {{QStringLiteral("sdsReceiveDate"), QStringLiteral("2027-05-08")},
                  {QStringLiteral("sdsReceiveAddr"), QStringLiteral("Hamburg")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QList<QVariantMap> added =
        m_sds.rowsOf(kSheets, QStringLiteral("sdsCd"), QStringLiteral("M-SDS-100-20270506070809"));
    QCOMPARE(added.size(), 1);
    const QString sdsNo = added.first().value(QStringLiteral("sdsNo")).toString();
    QCOMPARE(added.first().value(QStringLiteral("sdsStatusCd")).toString(), QStringLiteral("100001"));
    // Who made it and when is the server's to say.
    QCOMPARE(added.first().value(QStringLiteral("oprPerson")).toString(), QStringLiteral("U001"));
    QVERIFY(!added.first().value(QStringLiteral("oprTime")).toString().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), sdsNo, YVTestWaitMs);
    QVERIFY(waitForRows(lines, 0));
    QTRY_COMPARE_WITH_TIMEOUT(value(find(win, "mtrSendSheetDetail"), QStringLiteral("sdsReceiveAddr")),
                              QStringLiteral("Hamburg"), YVTestWaitMs);

    // Without lines Start is refused, also when another sheet's count comes in.
    QVERIFY(QMetaObject::invokeMethod(list, "ifCanSubmitSlot", Q_ARG(QString, QStringLiteral("100001")),
                                      Q_ARG(QString, QStringLiteral("2"))));
    YVQAction *start = action(list, "STARTSDS");
    QVERIFY(start && start->isEnabled());
    start->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(
        YVTestSendSheets::shownWith(QStringLiteral("There are no detail ,you can not commit.")),
        YVTestWaitMs);
    QCOMPARE(m_sds.sheet(sdsNo).value(QStringLiteral("sdsStatusCd")).toString(), QStringLiteral("100001"));

    // A line: the part from the picker brings its unit; the count is a decimal above 0.
    dialog = openDialog(win, lines, "YVQSYSACTION_ADD", "YVMtrSendSheetDetailAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    qobject_cast<YVQRecordDialog *>(dialog.data())
        ->takePick(QStringLiteral("materialInfoName"),
                   {{QStringLiteral("materialInfoNo"), QStringLiteral("MI0004")},
                    {QStringLiteral("materialInfoName"), QStringLiteral("Cotton waste")},
                    {QStringLiteral("unitNo"), QStringLiteral("100007")}});
    QCOMPARE(value(dialog, QStringLiteral("qtyUnit")), QStringLiteral("100007"));
    fill(dialog, QStringLiteral("prtQty"), QStringLiteral("0.0"));
    save(dialog);
    QVERIFY(YVTestSendSheets::shownWith(QStringLiteral("mrt count can not be zero")));
    fill(dialog, QStringLiteral("prtQty"), QStringLiteral("2.5"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QList<QVariantMap> stored = m_sds.linesOf(sdsNo);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().value(QStringLiteral("materialInfoNo")).toString(), QStringLiteral("MI0004"));
    QCOMPARE(stored.first().value(QStringLiteral("qtyUnit")).toString(), QStringLiteral("100007"));
    QCOMPARE(stored.first().value(QStringLiteral("prtQty")).toDouble(), 2.5);
    QVERIFY(waitForRows(lines, 1));

    // Edited, and a second line added and deleted.
    dialog = openDialog(win, lines, "YVQSYSACTION_EDIT", "YVMtrSendSheetDetailAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("materialInfoName")), QStringLiteral("Cotton waste"));
    fill(dialog, QStringLiteral("prtQty"), QStringLiteral("3"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_sds.linesOf(sdsNo).first().value(QStringLiteral("prtQty")).toDouble(), 3.0);
    dialog = openDialog(win, lines, "YVQSYSACTION_ADD", "YVMtrSendSheetDetailAdd");
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    qobject_cast<YVQRecordDialog *>(dialog.data())
        ->takePick(QStringLiteral("materialInfoName"),
                   {{QStringLiteral("materialInfoNo"), QStringLiteral("MI0001")},
                    {QStringLiteral("materialInfoName"), QStringLiteral("Mooring rope 64 mm")},
                    {QStringLiteral("unitNo"), QStringLiteral("100005")}});
    fill(dialog, QStringLiteral("prtQty"), QStringLiteral("1"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QVERIFY(waitForRows(lines, 2));
    QVERIFY(selectRow(lines, QStringLiteral("Mooring rope 64 mm")));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(lines, "YVQSYSACTION_DEL")->trigger();
    QVERIFY(waitForRows(lines, 1));
    QCOMPARE(m_sds.linesOf(sdsNo).size(), 1);

    // With a line the sheet starts; then it and its lines stay as they are.
    start->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_sds.sheet(sdsNo).value(QStringLiteral("sdsStatusCd")).toString(),
                              QStringLiteral("100002"), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(list->currentKey() == sdsNo && !action(lines, "YVQSYSACTION_ADD")->isEnabled(),
                             YVTestWaitMs);
    const int children = win->childWins().size();
    start->trigger();
    QVERIFY(YVTestSendSheets::shownWith(QStringLiteral("The piece of sds has already start.")));
    QVERIFY(!win->isPending(QStringLiteral("YVMtrSendSheetList_StartSds")));
    action(list, "YVQSYSACTION_EDIT")->trigger();
    QVERIFY(
        YVTestSendSheets::shownWith(QStringLiteral("The piece of sds has already start.you can not edit.")));
    action(list, "YVQSYSACTION_DEL")->trigger();
    QVERIFY(YVTestSendSheets::shownWith(
        QStringLiteral("The piece of sds has already start.you can not delete.")));
    QCOMPARE(win->childWins().size(), children);
    QVERIFY(!m_sds.sheet(sdsNo).isEmpty());
}

void TstMtrSds::editKeepsReceivingDepartment()
{
    YVQAppMainWin *win = m_sds.openWindow();
    QVERIFY(win);
    auto *list = find<YVQWorkflowList>(win, "mtrSendSheetList");
    QWidget *tree = find(win, "prtStdTree");
    QVERIFY(list && tree);
    QCheckBox *withChildren = tree->findChild<QCheckBox *>();
    QVERIFY(withChildren);
    QCOMPARE(withChildren->text(), QStringLiteral("Include Child Department Send Sheet"));
    // Listed under the technical department with those below it, marine engineering's sheet is
    // edited and stays that department's.
    withChildren->setChecked(true);
    QVERIFY(YVTestSendSheets::clickNode(tree, QStringLiteral("100")));
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(list, QStringLiteral("M-SDS-110-20261209110000")) >= 0, YVTestWaitMs);
    QVERIFY(selectRow(list, QStringLiteral("M-SDS-110-20261209110000")));
    QPointer<YVQAppWinBase> dialog = openDialog(win, list, "YVQSYSACTION_EDIT", "YVMtrSendSheetAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("sdsReceiveDept")), QStringLiteral("110"));
    fill(dialog, QStringLiteral("sdsReceiveAddr"), QStringLiteral("Singapore, Pasir Panjang"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QVariantMap stored = m_env.server()->record(kSheets, QStringLiteral("100003"));
    QCOMPARE(stored.value(QStringLiteral("sdsReceiveDept")).toString(), QStringLiteral("110"));
    QCOMPARE(stored.value(QStringLiteral("sdsReceiveAddr")).toString(),
             QStringLiteral("Singapore, Pasir Panjang"));
    withChildren->setChecked(false);
}

void TstMtrSds::wizardFromApprovedLines()
{
    YVQAppMainWin *win = m_sds.openWindow();
    QVERIFY(win);
    auto *list = find<YVQWorkflowList>(win, "mtrSendSheetList");
    QVERIFY(YVTestSendSheets::clickNode(find(win, "prtStdTree"), QStringLiteral("100")));
    QTRY_VERIFY_WITH_TIMEOUT(rows(list) >= 2, YVTestWaitMs);
    YVQClock::setNow(QDateTime(QDate(2027, 6, 1), QTime(8, 0, 0)));
    action(list, "NEWSDSBYAPS")->trigger();
    QPointer<YVQRecordWizard> wizard = list->findChild<YVQRecordWizard *>();
    QVERIFY(wizard);
    QCOMPARE(wizard->windowModality(), Qt::WindowModal);
    QSignalSpy added(wizard.data(), &YVQRecordWizard::recordAdded);
    // The approved applications of the department and those below it.
    QTRY_COMPARE_WITH_TIMEOUT(YVTestSendSheets::wizardRows(wizard, 0), 2, YVTestWaitMs);
    wizard->tick(0, {QStringLiteral("100005"), QStringLiteral("100008")});
    wizard->next();
    QTRY_COMPARE_WITH_TIMEOUT(YVTestSendSheets::wizardRows(wizard, 1), 4, YVTestWaitMs);
    wizard->tick(1, {QStringLiteral("100006"), QStringLiteral("100009"), QStringLiteral("100010")});
    // A line the server will refuse (as if its approval had been withdrawn meanwhile).
    QVERIFY(YVTestSendSheets::spoilLine(wizard, QStringLiteral("100010"),
                                        {QStringLiteral("approvePrtQty"), QStringLiteral("asdPrtQty")}));
    wizard->next();
    QCOMPARE(wizard->currentId(), 2);
    QCOMPARE(value(wizard->form(), QStringLiteral("sdsCd")), QStringLiteral("M-SDS-100-20270601080000"));
    YVQClock::setNow(QDateTime());
    fill(wizard->form(), QStringLiteral("sdsReceivePerson"), QStringLiteral("Chief Engineer"));
    wizard->finish();
    QVERIFY(added.wait(YVTestWaitMs));
    const QString sdsNo = added.first().first().toString();
    QCOMPARE(m_sds.sheet(sdsNo).value(QStringLiteral("sdsCd")).toString(),
             QStringLiteral("M-SDS-100-20270601080000"));
    // One line per ticked line that the server took, with the approved quantity where there is one.
    QMap<QString, double> counts;
    for (const QVariantMap &line : m_sds.linesOf(sdsNo))
        counts.insert(line.value(QStringLiteral("materialInfoNo")).toString(),
                      line.value(QStringLiteral("prtQty")).toDouble());
    QCOMPARE(counts.size(), 2);
    QCOMPARE(counts.value(QStringLiteral("MI0001")), 1.0);
    QCOMPARE(counts.value(QStringLiteral("MI0004")), 6.0);
    // The user is told which line is missing, and not that all went well.
    const YVQShownDialog last = YVQDialogSeam::lastShown();
    const QStringList said = last.text.split(QLatin1Char('\n'));
    QCOMPARE(said.value(0),
             QStringLiteral("The send sheet has been added, but these materials could not be added to it:"));
    QCOMPARE(said.size(), 2);
    QVERIFY2(said.value(1).startsWith(QStringLiteral("Emery cloth: ")), qPrintable(last.text));
    QVERIFY(
        !YVTestSendSheets::shownWith(QStringLiteral("A piece of mtr. sds. has been added successfully.")));
    QTRY_VERIFY_WITH_TIMEOUT(!wizard, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), sdsNo, YVTestWaitMs);

    // Started, the wizard's sheet lands in the store with its lines.
    action(list, "STARTSDS")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_sds.sheet(sdsNo).value(QStringLiteral("sdsStatusCd")).toString(),
                              QStringLiteral("100002"), YVTestWaitMs);
}

void TstMtrSds::serverRefuses_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("sdsNo");
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QString>("code");
    const auto p = &YVTestSendSheets::values;
    QTest::newRow("start a sheet without lines") << "YVMtrSendSheetList_StartSds"
                                                 << "100003" << p({{"sdsNo", "100003"}}) << "noLines";
    QTest::newRow("start a started sheet") << "YVMtrSendSheetList_StartSds"
                                           << "100002" << p({{"sdsNo", "100002"}}) << "wrongStatus";
    QTest::newRow("delete a started sheet") << "YVMtrSendSheetList_DelSds"
                                            << "100002" << p({{"sdsNo", "100002"}}) << "wrongStatus";
    QTest::newRow("edit a started sheet")
        << "YVMtrSendSheetAdd_EditSds"
        << "100002" << p({{"sdsNo", "100002"}, {"memo", "changed"}}) << "wrongStatus";
    QTest::newRow("a receiving department of no company")
        << "YVMtrSendSheetAdd_EditSds"
        << "100001" << p({{"sdsNo", "100001"}, {"sdsReceiveDept", "999"}}) << "department";
    QTest::newRow("a line for a started sheet") << "YVMtrSendSheetDetailAdd_AddSdsDetail"
                                                << "100002"
                                                << p({{"TDto.sdsNo", "100002"},
                                                      {"TDto.materialInfoNo", "MI0001"},
                                                      {"TDto.prtQty", "1"},
                                                      {"TDto.qtyUnit", "100005"}})
                                                << "wrongStatus";
    QTest::newRow("a line of no count") << "YVMtrSendSheetDetailAdd_AddSdsDetail"
                                        << "100001"
                                        << p({{"TDto.sdsNo", "100001"},
                                              {"TDto.materialInfoNo", "MI0001"},
                                              {"TDto.prtQty", "0"},
                                              {"TDto.qtyUnit", "100005"}})
                                        << "count";
    QTest::newRow("a line of a count that is no number") << "YVMtrSendSheetDetailAdd_AddSdsDetail"
                                                         << "100001"
                                                         << p({{"TDto.sdsNo", "100001"},
                                                               {"TDto.materialInfoNo", "MI0001"},
                                                               {"TDto.prtQty", "2,5"},
                                                               {"TDto.qtyUnit", "100005"}})
                                                         << "count";
    QTest::newRow("change a line of a started sheet")
        << "YVMtrSendSheetDetailAdd_EditSdsDetail"
        << "100002" << p({{"ssdNo", "100003"}, {"prtQty", "2"}}) << "wrongStatus";
    QTest::newRow("delete a line of a started sheet") << "YVMtrSendSheetDetailList_DelssdDetailList"
                                                      << "100002" << p({{"ssdNo", "100003"}}) << "wrongStatus";
}

void TstMtrSds::serverRefuses()
{
    QFETCH(QString, service);
    QFETCH(QString, sdsNo);
    QFETCH(QVariantMap, params);
    QFETCH(QString, code);
    const QString failed = m_sds.refusedUnchanged(service, sdsNo, params, code);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void TstMtrSds::rightsHideAndRefuse()
{
    // The officer adds sheets and changes lines, but neither starts, edits nor deletes sheets.
    QVERIFY(m_sds.closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    YVQAppMainWin *win = m_sds.openWindow();
    QVERIFY(win);
    const QString failed = m_sds.startEditDeleteRefused(win, QStringLiteral("MTR_SENDSHEET"),
                                                        {QStringLiteral("YVMtrSendSheetList_StartSds"),
                                                         QStringLiteral("YVMtrSendSheetList_DelSds"),
                                                         QStringLiteral("YVMtrSendSheetAdd_EditSds")});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QVERIFY(m_sds.closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

QTEST_MAIN(TstMtrSds)
#include "tst_mtrsds.moc"
