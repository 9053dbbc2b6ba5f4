// Send sheets of spare parts and of materials against the stand-in, one design twice: the window
// (a department's sheets, the header dialog with its proposed number, lines through the item picker
// with decimal counts, start only with lines, after which the sheet and its lines stay as they
// are), the wizard that makes a sheet from approved application lines, the server's refusals, and
// the actions a user without them neither sees nor may use. Each test runs once for the spare parts
// and once for the materials; YV_TEST_MODULES ("prt", "mtr") keeps the rows of those modules only.
#include "YVTestEnv.h"
#include "YVTestModules.h"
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

#include "YVTestPath.h"
#include "YVTestStoreRows.h"
#include <QCheckBox>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

using namespace YVTestPanes;

namespace {

struct Item
{
    const char *number, *name, *unit;
};

// What differs between the spare-part and the material send sheets.
struct Module
{
    const char *row, *module, *function, *title, *sheets, *lines;
    const char *list, *lineList, *detail, *sheetDialog, *lineDialog;
    const char *numberPrefix, *receiverMissing, *countZero;
    // The line's item: its name input and number, and two items of the catalogue.
    const char *item, *itemNumber;
    Item first, second;
    // Whether Start asks first.
    bool startAsks;
    const char *startService, *deleteService, *editService, *lineAdd, *lineEdit, *lineDelete, *rightsWindow;
    // The wizard: the lines of the applications 100005 and 100008, those ticked, the one the server
    // will refuse with its item's name, what the new sheet holds (item -> count) and the texts.
    int applicationLines;
    QStringList ticked;
    const char *spoiled, *spoiledName;
    QMap<QString, double> counts;
    const char *linesRefused, *done;
    // Of 100005 and 100008, those with a line left to send once the wizard's sheet has started.
    QStringList stillToSend;
};

const Module kModules[] = {
    {"spare parts", "prt", "PRT_PrtSendSheet", "Part Send Detail Sheet", "prt_send_sheet", "prt_send_detail",
     "prtSdsList", "prtSdsDetailList", "prtSdsDetail", "YVPrtSdsAdd", "YVPrtSdsDetailAdd", "P-SDS-",
     "Please input a Receiver.", "count can not be zero.or less zero.", "prtName", "prtNo",
     {"100004", "Lube oil filter element", "100007"}, {"100001", "Fuel injection valve", "100005"}, true,
     "YVPrtSdsList_StartSds", "YVPrtSdsList_DelSds", "YVPrtSdsAdd_EditSds", "YVPrtSdsDetailAdd_AddSdsDetail",
     "YVPrtSdsDetailAdd_EditSdsDetail", "YVPrtSdsDetailList_DeleteSendSheetDetail", "PRT_SENDSHEET", 3,
     {"100006", "100007", "100009"}, "100009", "Lube oil filter element", {{"100001", 5.0}, {"100003", 2.5}},
     "The send sheet has been added, but these parts could not be added to it:",
     "A piece of prt. Send Sheet. has been added successfully.", {"100008"}},
    {"materials", "mtr", "MTR_MtrSendSheet", "Mtr. Send sheet", "mtr_send_sheet", "mtr_send_detail",
     "mtrSendSheetList", "mtrSendSheetDetailList", "mtrSendSheetDetail", "YVMtrSendSheetAdd",
     "YVMtrSendSheetDetailAdd", "M-SDS-", "Please input a receive.", "mrt count can not be zero",
     "materialInfoName", "materialInfoNo", {"MI0004", "Cotton waste", "100007"},
     {"MI0001", "Mooring rope 64 mm", "100005"}, false, "YVMtrSendSheetList_StartSds",
     "YVMtrSendSheetList_DelSds", "YVMtrSendSheetAdd_EditSds", "YVMtrSendSheetDetailAdd_AddSdsDetail",
     "YVMtrSendSheetDetailAdd_EditSdsDetail", "YVMtrSendSheetDetailList_DelssdDetailList", "MTR_SENDSHEET", 4,
     {"100006", "100009", "100010"}, "100010", "Emery cloth", {{"MI0001", 1.0}, {"MI0004", 6.0}},
     "The send sheet has been added, but these materials could not be added to it:",
     "A piece of mtr. sds. has been added successfully.", {"100005", "100008"}},
};

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

bool selected(const Module &m)
{
    return yvTestModuleRuns(m.module);
}

} // namespace

class TstSendSheets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void addLinesAndStart_data();
    void addLinesAndStart();
    void opensOnFirstDepartmentAfterLogIn_data();
    void opensOnFirstDepartmentAfterLogIn();
    void editKeepsReceivingDepartment_data();
    void editKeepsReceivingDepartment();
    void wizardFromApprovedLines_data();
    void wizardFromApprovedLines();
    void wizardListsEveryApprovedApplication_data();
    void wizardListsEveryApprovedApplication();
    void serverRefuses_data();
    void serverRefuses();
    void rightsHideAndRefuse_data();
    void rightsHideAndRefuse();

private:
    void modules(std::initializer_list<int> only = {0, 1});
    YVTestSendSheets sheets(const Module &m);
    // The window's list on the department 100 and the wizard its "New Sds By Aps" opens (null
    // when either did not come).
    YVQRecordWizard *openWizard(const Module &m);
    bool closeAll();

    YVTestEnv m_env{yvTestPath(YV_PRT_PLUGIN), QStringLiteral("Yorvan.TivApp.Prt")};
};

void TstSendSheets::initTestCase()
{
    qRegisterMetaType<YVQReply *>();
    m_env.addPlugin(yvTestPath(YV_MTR_PLUGIN));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    // Pictures of their own colours, so a test tells which one a command wears.
    const QList<QPair<QString, QColor>> pictures = {{QStringLiteral("add.png"), Qt::red},
                                                    {QStringLiteral("submit.png"), Qt::blue}};
    for (const auto &[name, colour] : pictures) {
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(colour);
        QVERIFY(picture.save(m_env.root() + QStringLiteral("/res/images/") + name));
    }
}

void TstSendSheets::cleanupTestCase()
{
    YVQClock::setNow(QDateTime());
    closeAll();
    m_env.stop();
}

void TstSendSheets::init()
{
    YVQDialogSeam::reset();
}

void TstSendSheets::modules(std::initializer_list<int> only)
{
    QTest::addColumn<int>("index");
    for (int index : only) {
        if (selected(kModules[index]))
            QTest::newRow(kModules[index].row) << index;
    }
}

YVTestSendSheets TstSendSheets::sheets(const Module &m)
{
    YVTestSendSheets sds(m_env, s(m.module), s(m.function), s(m.title));
    sds.setTables(s(m.sheets), s(m.lines));
    return sds;
}

YVQRecordWizard *TstSendSheets::openWizard(const Module &m)
{
    YVQAppMainWin *win = sheets(m).openWindow();
    auto *list = win ? find<YVQWorkflowList>(win, m.list) : nullptr;
    if (!list || !clickTreeNode(find(win, "prtStdTree"), QStringLiteral("stdNo"), QStringLiteral("100")) ||
        !QTest::qWaitFor([list] { return rows(list) >= 2; }, YVTestWaitMs))
        return nullptr;
    action(list, "NEWSDSBYAPS")->trigger();
    return list->findChild<YVQRecordWizard *>();
}

bool TstSendSheets::closeAll()
{
    bool closed = true;
    for (const Module &m : kModules)
        closed = sheets(m).closeAll() && closed;
    return closed;
}

void TstSendSheets::addLinesAndStart_data()
{
    modules();
}

void TstSendSheets::addLinesAndStart()
{
    QFETCH(int, index);
    const Module &m = kModules[index];
    YVTestSendSheets sds = sheets(m);
    YVQAppMainWin *win = sds.openWindow();
    QVERIFY(win);
    auto *list = find<YVQWorkflowList>(win, m.list);
    auto *lines = find<YVQRecordListPane>(win, m.lineList);
    QVERIFY(list && lines);
    QVERIFY(clickTreeNode(find(win, "prtStdTree"), QStringLiteral("stdNo"), QStringLiteral("100")));
    QVERIFY(waitForRows(list, 2));

    // A new sheet proposes its number from the department and the clock.
    YVQClock::setNow(QDateTime(QDate(2027, 5, 6), QTime(7, 8, 9)));
    QPointer<YVQAppWinBase> dialog = openDialog(win, list, "YVQSYSACTION_ADD", m.sheetDialog);
    QVERIFY(dialog);
    const QString number = s(m.numberPrefix) + QStringLiteral("100-20270506070809");
    QCOMPARE(value(dialog, QStringLiteral("sdsCd")), number);
    QCOMPARE(value(dialog, QStringLiteral("sdsReceiveDept")), QStringLiteral("100"));
    YVQClock::setNow(QDateTime());
    // Blanks are no receiver; the receive date may not come before the send date.
    fill(dialog, {{QStringLiteral("sdsReceivePerson"), QStringLiteral("   ")}});
    save(dialog);
    QVERIFY(dialogShown(s(m.receiverMissing)));
    fill(dialog, {{QStringLiteral("sdsReceivePerson"), QStringLiteral("Master")},
                  {QStringLiteral("sdsSendDate"), QStringLiteral("2027-05-08")},
                  {QStringLiteral("sdsReceiveDate"), QStringLiteral("2027-05-07")}});
    save(dialog);
    QVERIFY(dialogShown(
        QStringLiteral("Please ensure receive date not earlier than send date.")));
    fill(dialog, {{QStringLiteral("sdsReceiveDate"), QStringLiteral("2027-05-08")},
                  {QStringLiteral("sdsReceiveAddr"), QStringLiteral("Hamburg")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QList<QVariantMap> added = m_env.rowsOf(s(m.sheets), QStringLiteral("sdsCd"), number);
    QCOMPARE(added.size(), 1);
    const QString sdsNo = added.first().value(QStringLiteral("sdsNo")).toString();
    QCOMPARE(added.first().value(QStringLiteral("sdsStatusCd")).toString(), QStringLiteral("100001"));
    // Who made it and when is the server's to say.
    QCOMPARE(added.first().value(QStringLiteral("oprPerson")).toString(), QStringLiteral("U001"));
    QVERIFY(!added.first().value(QStringLiteral("oprTime")).toString().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), sdsNo, YVTestWaitMs);
    QVERIFY(waitForRows(lines, 0));
    QTRY_COMPARE_WITH_TIMEOUT(value(find(win, m.detail), QStringLiteral("sdsReceiveAddr")),
                              QStringLiteral("Hamburg"), YVTestWaitMs);

    // Without lines Start is refused, also when another sheet's count comes in.
    QVERIFY(QMetaObject::invokeMethod(list, "ifCanSubmitSlot", Q_ARG(QString, QStringLiteral("100001")),
                                      Q_ARG(QString, QStringLiteral("2"))));
    YVQAction *start = action(list, "STARTSDS");
    QVERIFY(start && start->isEnabled());
    // Start wears the picture of a new sheet, as the command beside it.
    const auto picture = [](const QIcon &icon) { return icon.pixmap(16, 16).toImage(); };
    QCOMPARE(picture(start->icon()), picture(YVQAction::installedIcon(QStringLiteral("add.png"))));
    QVERIFY(picture(start->icon()) != picture(YVQAction::installedIcon(QStringLiteral("submit.png"))));
    start->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(
        dialogShown(QStringLiteral("There are no detail ,you can not commit.")),
        YVTestWaitMs);
    QCOMPARE(sds.sheet(sdsNo).value(QStringLiteral("sdsStatusCd")).toString(), QStringLiteral("100001"));

    // A line: the item from the picker brings its unit; the count is a decimal above 0.
    const auto pick = [&m](YVQAppWinBase *dialog, const Item &item) {
        qobject_cast<YVQRecordDialog *>(dialog)->takePick(s(m.item), {{s(m.itemNumber), s(item.number)},
                                                                      {s(m.item), s(item.name)},
                                                                      {QStringLiteral("unitNo"), s(item.unit)}});
    };
    dialog = openDialog(win, lines, "YVQSYSACTION_ADD", m.lineDialog);
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    pick(dialog, m.first);
    QCOMPARE(value(dialog, QStringLiteral("qtyUnit")), s(m.first.unit));
    fill(dialog, QStringLiteral("prtQty"), QStringLiteral("0.0"));
    save(dialog);
    QVERIFY(dialogShown(s(m.countZero)));
    fill(dialog, QStringLiteral("prtQty"), QStringLiteral("2.5"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QList<QVariantMap> stored = sds.linesOf(sdsNo);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().value(s(m.itemNumber)).toString(), s(m.first.number));
    QCOMPARE(stored.first().value(QStringLiteral("qtyUnit")).toString(), s(m.first.unit));
    QCOMPARE(stored.first().value(QStringLiteral("prtQty")).toDouble(), 2.5);
    QVERIFY(waitForRows(lines, 1));

    // Edited, and a second line added and deleted.
    dialog = openDialog(win, lines, "YVQSYSACTION_EDIT", m.lineDialog);
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, s(m.item)), s(m.first.name));
    fill(dialog, QStringLiteral("prtQty"), QStringLiteral("3"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(sds.linesOf(sdsNo).first().value(QStringLiteral("prtQty")).toDouble(), 3.0);
    dialog = openDialog(win, lines, "YVQSYSACTION_ADD", m.lineDialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    pick(dialog, m.second);
    fill(dialog, QStringLiteral("prtQty"), QStringLiteral("1"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QVERIFY(waitForRows(lines, 2));
    QVERIFY(selectRow(lines, s(m.second.name)));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(lines, "YVQSYSACTION_DEL")->trigger();
    QVERIFY(waitForRows(lines, 1));
    QCOMPARE(sds.linesOf(sdsNo).size(), 1);

    // With a line the sheet starts; then it and its lines stay as they are.
    if (m.startAsks)
        YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    start->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(sds.sheet(sdsNo).value(QStringLiteral("sdsStatusCd")).toString(),
                              QStringLiteral("100002"), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(list->currentKey() == sdsNo && !action(lines, "YVQSYSACTION_ADD")->isEnabled(),
                             YVTestWaitMs);
    const int children = win->childWins().size();
    start->trigger();
    QVERIFY(dialogShown(QStringLiteral("The piece of sds has already start.")));
    QVERIFY(!win->isPending(s(m.startService)));
    action(list, "YVQSYSACTION_EDIT")->trigger();
    QVERIFY(
        dialogShown(QStringLiteral("The piece of sds has already start.you can not edit.")));
    action(list, "YVQSYSACTION_DEL")->trigger();
    QVERIFY(dialogShown(
        QStringLiteral("The piece of sds has already start.you can not delete.")));
    QCOMPARE(win->childWins().size(), children);
    QVERIFY(!sds.sheet(sdsNo).isEmpty());
}

void TstSendSheets::editKeepsReceivingDepartment_data()
{
    // Only the materials' demo data has a sheet of a department below another that is not sent.
    modules({1});
}

void TstSendSheets::opensOnFirstDepartmentAfterLogIn_data()
{
    modules();
}

// Logged in again and opened, the window shows its first department's sheets with their commands,
// before any click in the tree.
void TstSendSheets::opensOnFirstDepartmentAfterLogIn()
{
    QFETCH(int, index);
    const Module &m = kModules[index];
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    YVQAppMainWin *win = sheets(m).openWindow();
    QVERIFY(win);
    auto *list = find<YVQWorkflowList>(win, m.list);
    QWidget *tree = find(win, "prtStdTree");
    QVERIFY(list && tree);
    QTRY_VERIFY_WITH_TIMEOUT(rows(list) > 0, YVTestWaitMs);
    const QVariantMap chosen =
        tree->findChild<QTreeView *>()->currentIndex().data(YVQDtoModel::KeyRole).toMap();
    QCOMPARE(chosen.value(QStringLiteral("stdNo")).toString(), QStringLiteral("100"));
    QVERIFY(list->getToolbar()->isEnabled());
    QVERIFY(action(list, "YVQSYSACTION_ADD")->isEnabled());
}

void TstSendSheets::editKeepsReceivingDepartment()
{
    if (!QTest::currentDataTag())
        QSKIP("The materials' rows are not run.");
    QFETCH(int, index);
    const Module &m = kModules[index];
    YVTestSendSheets sds = sheets(m);
    YVQAppMainWin *win = sds.openWindow();
    QVERIFY(win);
    auto *list = find<YVQWorkflowList>(win, m.list);
    QWidget *tree = find(win, "prtStdTree");
    QVERIFY(list && tree);
    QCheckBox *withChildren = tree->findChild<QCheckBox *>();
    QVERIFY(withChildren);
    QCOMPARE(withChildren->text(), QStringLiteral("Include Child Department Send Sheet"));
    // Listed under the technical department with those below it, marine engineering's sheet is
    // edited and stays that department's.
    withChildren->setChecked(true);
    QVERIFY(clickTreeNode(tree, QStringLiteral("stdNo"), QStringLiteral("100")));
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(list, QStringLiteral("M-SDS-110-20261209110000")) >= 0, YVTestWaitMs);
    QVERIFY(selectRow(list, QStringLiteral("M-SDS-110-20261209110000")));
    QPointer<YVQAppWinBase> dialog = openDialog(win, list, "YVQSYSACTION_EDIT", m.sheetDialog);
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("sdsReceiveDept")), QStringLiteral("110"));
    fill(dialog, QStringLiteral("sdsReceiveAddr"), QStringLiteral("Singapore, Pasir Panjang"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QVariantMap stored = m_env.server()->record(s(m.sheets), QStringLiteral("100003"));
    QCOMPARE(stored.value(QStringLiteral("sdsReceiveDept")).toString(), QStringLiteral("110"));
    QCOMPARE(stored.value(QStringLiteral("sdsReceiveAddr")).toString(),
             QStringLiteral("Singapore, Pasir Panjang"));
    withChildren->setChecked(false);
}

void TstSendSheets::wizardFromApprovedLines_data()
{
    modules();
}

void TstSendSheets::wizardFromApprovedLines()
{
    QFETCH(int, index);
    const Module &m = kModules[index];
    YVTestSendSheets sds = sheets(m);
    YVQClock::setNow(QDateTime(QDate(2027, 6, 1), QTime(8, 0, 0)));
    QPointer<YVQRecordWizard> wizard = openWizard(m);
    QVERIFY(wizard);
    auto *list = find<YVQWorkflowList>(sds.openWindow(), m.list);
    QCOMPARE(wizard->windowModality(), Qt::WindowModal);
    QSignalSpy added(wizard.data(), &YVQRecordWizard::recordAdded);
    // The approved applications of the department and those below it.
    QTRY_COMPARE_WITH_TIMEOUT(YVTestSendSheets::wizardRows(wizard, 0), 2, YVTestWaitMs);
    wizard->tick(0, {QStringLiteral("100005"), QStringLiteral("100008")});
    wizard->next();
    QTRY_COMPARE_WITH_TIMEOUT(YVTestSendSheets::wizardRows(wizard, 1), m.applicationLines, YVTestWaitMs);
    wizard->tick(1, m.ticked);
    // A line the server will refuse (as if its approval had been withdrawn meanwhile).
    QVERIFY(YVTestSendSheets::spoilLine(
        wizard, s(m.spoiled),
        {QStringLiteral("leftPrtQty"), QStringLiteral("approvePrtQty"), QStringLiteral("asdPrtQty")}));
    wizard->next();
    QCOMPARE(wizard->currentId(), 2);
    const QString number = s(m.numberPrefix) + QStringLiteral("100-20270601080000");
    QCOMPARE(value(wizard->form(), QStringLiteral("sdsCd")), number);
    YVQClock::setNow(QDateTime());
    fill(wizard->form(), QStringLiteral("sdsReceivePerson"), QStringLiteral("Chief Engineer"));
    wizard->finish();
    QVERIFY(added.wait(YVTestWaitMs));
    const QString sdsNo = added.first().first().toString();
    QCOMPARE(sds.sheet(sdsNo).value(QStringLiteral("sdsCd")).toString(), number);
    // One line per ticked line that the server took, with the approved quantity where there is one.
    QMap<QString, double> counts;
    for (const QVariantMap &line : sds.linesOf(sdsNo))
        counts.insert(line.value(s(m.itemNumber)).toString(), line.value(QStringLiteral("prtQty")).toDouble());
    QCOMPARE(counts, m.counts);
    // The user is told which line is missing, and not that all went well.
    const YVQShownDialog last = YVQDialogSeam::lastShown();
    const QStringList said = last.text.split(QLatin1Char('\n'));
    QCOMPARE(said.value(0), s(m.linesRefused));
    QCOMPARE(said.size(), 2);
    QVERIFY2(said.value(1).startsWith(s(m.spoiledName) + QStringLiteral(": ")), qPrintable(last.text));
    QVERIFY(!dialogShown(s(m.done)));
    QTRY_VERIFY_WITH_TIMEOUT(!wizard, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), sdsNo, YVTestWaitMs);

    // Started, the wizard's sheet lands in the store with its lines.
    if (m.startAsks)
        YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list, "STARTSDS")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(sds.sheet(sdsNo).value(QStringLiteral("sdsStatusCd")).toString(),
                              QStringLiteral("100002"), YVTestWaitMs);

    // Sent once: the wizard offers no more the lines the started sheet sent whole, nor an application
    // all of whose lines it sent; the line refused is offered still, with all of it left to send.
    wizard = openWizard(m);
    QVERIFY(wizard);
    QTRY_VERIFY_WITH_TIMEOUT(YVTestSendSheets::wizardRows(wizard, 0) >= 1, YVTestWaitMs);
    wizard->tick(0, {QStringLiteral("100005"), QStringLiteral("100008")});
    QStringList offered = wizard->ticked(0);
    offered.sort();
    QCOMPARE(offered, m.stillToSend);
    wizard->next();
    QTRY_VERIFY_WITH_TIMEOUT(YVTestSendSheets::wizardRows(wizard, 1) > 0, YVTestWaitMs);
    wizard->tick(1, m.ticked);
    QCOMPARE(wizard->ticked(1), QStringList{s(m.spoiled)});
    wizard->close();
    QTRY_VERIFY_WITH_TIMEOUT(!wizard || !wizard->isVisible(), YVTestWaitMs);
}

void TstSendSheets::wizardListsEveryApprovedApplication_data()
{
    modules();
}

// More approved applications than a page of ten, all newer than the demo's: the wizard's first step
// lists every one, and the demo's oldest two (as far as anything is left of them to send) still go
// on to their lines.
void TstSendSheets::wizardListsEveryApprovedApplication()
{
    QFETCH(int, index);
    const Module &m = kModules[index];
    const QString table = s(m.module) + QStringLiteral("_apply_sheet");
    QStringList newer;
    for (int i = 1; i <= 11; ++i)
        newer << QString::number(200000 + i);
    QVERIFY(yvTestCopyRow(m_env.storePath(), table, QStringLiteral("apsNo"),
                          m_env.server()->record(table, QStringLiteral("100005")), newer));
    const auto removeNewer = qScopeGuard([this, &table, &newer] {
        yvTestDeleteRows(m_env.storePath(), table, QStringLiteral("apsNo"), newer);
    });
    QPointer<YVQRecordWizard> wizard = openWizard(m);
    QVERIFY(wizard);
    // Every copy, beside the demo's two where anything of them is left to send.
    QTRY_VERIFY_WITH_TIMEOUT(YVTestSendSheets::wizardRows(wizard, 0) >= 11, YVTestWaitMs);
    QVERIFY(YVTestSendSheets::wizardRows(wizard, 0) <= 13);
    wizard->tick(0, newer);
    QCOMPARE(wizard->ticked(0).size(), 11);
    wizard->tick(0, {QStringLiteral("100005"), QStringLiteral("100008")});
    QVERIFY(!wizard->ticked(0).isEmpty());
    wizard->next();
    QTRY_VERIFY_WITH_TIMEOUT(YVTestSendSheets::wizardRows(wizard, 1) > 0, YVTestWaitMs);
    QVERIFY(YVTestSendSheets::wizardRows(wizard, 1) <= m.applicationLines);
    wizard->close();
    QTRY_VERIFY_WITH_TIMEOUT(!wizard || !wizard->isVisible(), YVTestWaitMs);
}

void TstSendSheets::serverRefuses_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("sdsNo");
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QString>("code");
    const auto p = &values;
    for (int index = 0; index < 2; ++index) {
        const Module &m = kModules[index];
        if (!selected(m))
            continue;
        const auto row = [&m, index](const char *name, const char *service, const char *sdsNo) -> QTestData & {
            return QTest::addRow("%s: %s", m.row, name) << index << s(service) << s(sdsNo);
        };
        const auto line = [&m](const char *sdsNo, const char *count) {
            QVariantMap params{{QStringLiteral("TDto.sdsNo"), s(sdsNo)},
                               {QStringLiteral("TDto.") + s(m.itemNumber), s(m.second.number)},
                               {QStringLiteral("TDto.prtQty"), s(count)},
                               {QStringLiteral("TDto.qtyUnit"), QStringLiteral("100005")}};
            return params;
        };
        row("start a sheet without lines", m.startService, "100003") << p({{"sdsNo", "100003"}}) << "noLines";
        row("start a started sheet", m.startService, "100002") << p({{"sdsNo", "100002"}}) << "wrongStatus";
        row("delete a started sheet", m.deleteService, "100002") << p({{"sdsNo", "100002"}}) << "wrongStatus";
        row("edit a started sheet", m.editService, "100002")
            << p({{"sdsNo", "100002"}, {"memo", "changed"}}) << "wrongStatus";
        row("a receiving department of no company", m.editService, "100001")
            << p({{"sdsNo", "100001"}, {"sdsReceiveDept", "999"}}) << "department";
        row("a line for a started sheet", m.lineAdd, "100002") << line("100002", "1") << "wrongStatus";
        row("a line of no count", m.lineAdd, "100001") << line("100001", "0") << "count";
        row("a line of a count that is no number", m.lineAdd, "100001") << line("100001", "2,5") << "count";
        row("change a line of a started sheet", m.lineEdit, "100002")
            << p({{"ssdNo", "100003"}, {"prtQty", "2"}}) << "wrongStatus";
        row("delete a line of a started sheet", m.lineDelete, "100002") << p({{"ssdNo", "100003"}})
                                                                         << "wrongStatus";
    }
}

void TstSendSheets::serverRefuses()
{
    QFETCH(int, index);
    QFETCH(QString, service);
    QFETCH(QString, sdsNo);
    QFETCH(QVariantMap, params);
    QFETCH(QString, code);
    YVTestSendSheets sds = sheets(kModules[index]);
    const QString failed = sds.refusedUnchanged(service, sdsNo, params, code);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void TstSendSheets::rightsHideAndRefuse_data()
{
    modules();
}

void TstSendSheets::rightsHideAndRefuse()
{
    QFETCH(int, index);
    const Module &m = kModules[index];
    YVTestSendSheets sds = sheets(m);
    // The officer adds sheets and changes lines, but neither starts, edits nor deletes sheets.
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    YVQAppMainWin *win = sds.openWindow();
    QVERIFY(win);
    const QString failed =
        sds.startEditDeleteRefused(win, s(m.rightsWindow), {s(m.startService), s(m.deleteService), s(m.editService)});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

QTEST_MAIN(TstSendSheets)
#include "tst_sendsheets.moc"
