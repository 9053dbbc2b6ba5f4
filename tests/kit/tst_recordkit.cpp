// The framework's record pane kit through two test-only plug-ins loaded by the workbench against
// the stand-in: a window with a tree, a paged list, a detail and a dialog with lookups and every
// input kind, and a second plug-in that borrows the list. Every change is checked in the store.
#include "YVQFileUpload.h"
#include "YVQRecordFamily.h"
#include "YVTestEnv.h"
#include "YVTestHeldAnswer.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVLoginWin.h"
#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQAppSubWin.h"
#include "YVQClock.h"
#include "YVQDeptSelect.h"
#include "YVQFieldBinding.h"
#include "YVQNoticeLine.h"
#include "YVQPickerWin.h"
#include "YVQPickers.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQRecordTreePane.h"
#include "YVQReply.h"
#include "YVQSearch.h"
#include "YVQSelect.h"
#include "YVQTreeView.h"
#include "YVQWorkbench.h"

#include "YVQAction.h"
#include "YVQComboBox.h"
#include "YVQDataListView.h"
#include "YVQDialogSeam.h"
#include "YVQEditToolBar.h"
#include "YVQListToolBar.h"
#include "ZQPreviewDialog.h"

#include "YVStandinServer.h"

#include "sample/KitRecords.h"

#include <YVQDtoModel.h>
#include <YVQDtoPage.h>
#include <YVQDtoRtn.h>

#include "YVTestPath.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <memory>

using namespace YVTestPanes;

namespace {
const QString kTable = QStringLiteral("kit_part");
const char *const kDialog = "KitPartAdd";
const QString kListGet = QStringLiteral("YVKitPartList_GetList");
const QString kDetailGet = QStringLiteral("YVKitPartDetail_Get");

// A form over one part: the sample's part family without lookups, shown embedded. Its save sends
// the memo its context names.
struct KitFormFamily
{
    static YVQRecordFamily make()
    {
        YVQRecordFamily f;
        f.module = QStringLiteral("kit");
        f.record = [] {
            return new KitPart;
        };
        f.keyProperty = QStringLiteral("partNo");
        f.dialogGet = {QStringLiteral("YVKitPartAdd_Get"), QStringLiteral("kitPartList")};
        f.dialogEdit = {QStringLiteral("YVKitPartAdd_Edit")};
        f.edited = QStringLiteral("Saved.");
        f.inputs = {YVQFieldSpec::line("partNo", "Part No").at(0, 0).required().bytes(20).keyInput(),
                    YVQFieldSpec::line("partName", "Name").at(1, 0)};
        f.editParams = {{QStringLiteral("memo"), YVQValueSpec::context(QStringLiteral("memo"))}};
        return f;
    }
};

// An add dialog whose group comes from a pick window (the test's own, or one another plug-in
// lends): the box shows the group's name, the group's number goes into the record.
YVQRecordFamily pickWindowFamily(const YVQFieldPicker &picker)
{
    YVQRecordFamily f = KitFormFamily::make();
    f.dialogAdd = {QStringLiteral("YVKitPartAdd_Add"), QStringLiteral("kitPart")};
    f.added = QStringLiteral("Added.");
    f.inputs = {YVQFieldSpec::line("partNo", "Part No").at(0, 0),
                YVQFieldSpec::line("partName", "Name").at(1, 0),
                YVQFieldSpec::picker("groupLabel", "Group", picker).at(2, 0).span(2)};
    f.checks = {YVQCheckSpec::notEmpty("groupLabel", "Please pick a group.")};
    return f;
}

// The kit's picker window over the part groups: a pick hands back the group's number and name.
YVQPickerSpec groupPicker()
{
    YVQRecordFamily groups;
    groups.module = QStringLiteral("kit");
    groups.record = [] {
        return new KitNode;
    };
    groups.keyProperty = QStringLiteral("stdNo");
    groups.bound = {QStringLiteral("stdName")};
    groups.columns = {{QStringLiteral("stdNo"), QStringLiteral("Group No")},
                      {QStringLiteral("stdName"), QStringLiteral("Group Name")}};
    groups.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH")};
    groups.listGet = {QStringLiteral("YVKitGroupPick_GetGroups"), QStringLiteral("kitGroupList")};
    YVQPickerSpec spec;
    spec.title = QStringLiteral("Pick Group");
    spec.list = YVQPickerSpec::familyList(groups, QStringLiteral("groups"));
    spec.handBack = {QStringLiteral("stdNo"), QStringLiteral("stdName")};
    return spec;
}

// The keys a combo input offers, in order.
QStringList comboKeys(QWidget *dialog, const QString &property)
{
    QStringList keys;
    auto *combo = dialog->findChild<YVQComboBox *>(property);
    for (int row = 0; combo && combo->model() && row < combo->count(); ++row)
        keys.append(combo->model()->index(row, 0).data(YVQDtoModel::KeyRole).toString());
    return keys;
}

} // namespace

class TstRecordKit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void treeListDetailAndPaging();
    void answersBelongToTheirQuestion();
    void rowChosenWhileTheListIsReadStays();
    void listAsksItsQuestionAfterANewLogIn();
    void addEditCopyDelete();
    void faultCases_data();
    void faultCases();
    void lookupsInEitherOrder_data();
    void lookupsInEitherOrder();
    void inputKinds_data();
    void inputKinds();
    void closingAsksOnlyAfterAChange();
    void embeddedForm();
    void listParamsFromSelection();
    void emptySelectionKeepsWhatWasFollowed_data();
    void emptySelectionKeepsWhatWasFollowed();
    void dialogTakesWhatTheListKnows();
    void defaultsFromClockAndContext();
    void departmentInput();
    void fileUploadedBeforeSave();
    void fileInputAsDeclared();
    void refusedSaveInTheDialogsWords();
    void addedKeyReadFromTheAnswer();
    void printPreviewHeadedByTheListName_data();
    void printPreviewHeadedByTheListName();
    void pickerByRequest();
    void pickWindows_data();
    void pickWindows();
    void pickWindowKeepsAPickHandedIn();
    void twoPanesOneRequestName();
    void borrowAndHandBack();
    void treeSwitchesItsRequest();
    void treeNodeClickedByName();
    void nodeChosenWhileTheTreeIsReadStays();
    void treeOpensOnFirstChoosableWhereAsked_data();
    void treeOpensOnFirstChoosableWhereAsked();
    void treeSaysWhatMayBeChosen();
    void detailRefreshedByName();
    void dialogLoadsWhatItsKeyNames_data();
    void dialogLoadsWhatItsKeyNames();
    void storedChoiceKept_data();
    void storedChoiceKept();
    void emptyChoicesSayWhereTheyAreMade();
    void formReadsBeforeReady_data();
    void formReadsBeforeReady();
    void savedFirstThenLines_data();
    void savedFirstThenLines();

private:
    YVQRecordListPane *list() const { return find<YVQRecordListPane>(m_win, "kitPartList"); }
    QWidget *detail() const { return find(m_win, "kitPartDetail"); }
    bool showGroup(qint64 group);
    void pressRefreshAndWaitForRequest();

    YVTestEnv m_env{yvTestPath(YV_KIT_SAMPLE), QStringLiteral("Yorvan.TivApp.KitSample")};
    QPointer<YVQAppMainWin> m_win;
};

void TstRecordKit::initTestCase()
{
    m_env.addPlugin(yvTestPath(YV_KIT_BORROW));
    m_env.addModuleDir(yvTestPath(YV_KIT_MODULES));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_env.open(QStringLiteral("KIT_Manage"));
    m_win = qobject_cast<YVQAppMainWin *>(m_env.window(QStringLiteral("Kit Sample")));
    QVERIFY(m_win);
    // Opened again, the window is brought forward, not made twice, and the application says so.
    QSignalSpy forward(m_env.app(), SIGNAL(windowBroughtForward(QString, YVQAppWinBase *)));
    m_env.open(QStringLiteral("KIT_Manage"));
    QCOMPARE(m_env.window(QStringLiteral("Kit Sample")), m_win.data());
    QCOMPARE(forward.count(), 1);
    QCOMPARE(forward.at(0).at(0).toString(), QStringLiteral("KIT_Manage"));
}

void TstRecordKit::cleanupTestCase()
{
    YVQClock::setNow(QDateTime());
    delete m_win.data();
    m_env.stop();
}

void TstRecordKit::init()
{
    YVQDialogSeam::reset();
    // The window's rights are in before a function opens a dialog from it, as a user's Add can
    // only come after them (run alone, a function starts right after the window opened).
    QVERIFY(m_win);
    QTRY_VERIFY_WITH_TIMEOUT(m_win->rightsState() == YVQAppMainWin::RightsGranted, YVTestWaitMs);
}

void TstRecordKit::cleanup()
{
    if (m_win) {
        for (YVQAppWinBase *child : m_win->childWins())
            delete child;
    }
}

bool TstRecordKit::showGroup(qint64 group)
{
    if (!clickTreeNode(find(m_win, "kitGroupTree"), group))
        return false;
    // The click has sent the list's request; its answer (and the detail's) is in once none is out
    // and the list shows the group's first page.
    return QTest::qWaitFor(
        [&] {
            return !m_win->isPending(kListGet) && !m_win->isPending(kDetailGet) && rows(list()) >= 0 &&
                   (group != 101 || rows(list()) == 10);
        },
        YVTestWaitMs);
}

void TstRecordKit::pressRefreshAndWaitForRequest()
{
    action(list(), "YVQSYSACTION_REFRESH")->trigger();
    QVERIFY(m_win->isPending(kListGet));
}

void TstRecordKit::treeListDetailAndPaging()
{
    // The tree's first node (the root, no parts of its own) is chosen first: an empty list.
    QTRY_VERIFY_WITH_TIMEOUT(list()->getTableView()->model() && rows(list()) == 0, YVTestWaitMs);
    QCOMPARE(value(detail(), QStringLiteral("partNo")), QString());
    // The tree is wide enough to show its longest node name whole.
    const QTreeView *groups = find(m_win, "kitGroupTree")->findChild<QTreeView *>();
    QVERIFY(groups->minimumWidth() >=
            groups->fontMetrics().horizontalAdvance(QStringLiteral("All parts")) + groups->indentation());
    QVERIFY(showGroup(101));
    // Page 1 of 2, newest part number first; the first row is current and in the detail.
    QCOMPARE(cell(list(), 0, 0), QStringLiteral("P112"));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(), QStringLiteral("partNo")), QStringLiteral("P112"),
                              YVTestWaitMs);
    QVERIFY(selectRow(list(), QStringLiteral("P111")));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(), QStringLiteral("partName")), QStringLiteral("Valve 11"),
                              YVTestWaitMs);
    QCOMPARE(value(detail(), QStringLiteral("active")), QStringLiteral("1"));
    QCOMPARE(value(detail(), QStringLiteral("dueDate")), QStringLiteral("2027-01-11"));
    // A field narrower than its text shows the text's beginning, not its end.
    auto *name = detail()->findChild<QLineEdit *>(QStringLiteral("partName"));
    QVERIFY(name);
    name->setFixedWidth(name->fontMetrics().horizontalAdvance(QStringLiteral("Valve")));
    QVERIFY(selectRow(list(), QStringLiteral("P108")));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(), QStringLiteral("partName")), QStringLiteral("Valve 8"),
                              YVTestWaitMs);
    QCOMPARE(name->cursorPosition(), 0);
    name->setMinimumWidth(0);
    name->setMaximumWidth(QWIDGETSIZE_MAX);
    // A reload asked for from outside makes the named row current, not the first.
    list()->reloadSelecting(QStringLiteral("P110"), 1);
    QTRY_COMPARE_WITH_TIMEOUT(list()->currentKey(), QStringLiteral("P110"), YVTestWaitMs);
    QAction *next = nullptr;
    for (QAction *a : list()->findChildren<QAction *>()) {
        if (a->toolTip() == QLatin1String("Next"))
            next = a;
    }
    QVERIFY(next && next->isEnabled());
    next->trigger();
    QVERIFY(waitForRows(list(), 2));
    QCOMPARE(cell(list(), 1, 0), QStringLiteral("P101"));
    QCOMPARE(list()->currentPage(), QStringLiteral("2"));
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

// An answer belongs to the question it was asked for. While another group's list is on its way,
// the rows on show (another group's) are marked as waiting, under the page record they came with;
// asked anew meanwhile, the earlier answer is withdrawn and never shows; the page record, the rows
// and the current row come together, and a detail asked for another record marks its fields.
void TstRecordKit::answersBelongToTheirQuestion()
{
    QVERIFY(showGroup(101));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(), QStringLiteral("partNo")), QStringLiteral("P112"),
                              YVTestWaitMs);
    auto *label = list()->findChild<QLabel *>(QStringLiteral("pageLabel"));
    QCOMPARE(label->text(), QStringLiteral("1/2"));
    QWidget *tree = find(m_win, "kitGroupTree");

    QVERIFY(clickTreeNode(tree, 102));
    YVTestHeldAnswer filters(m_win, kListGet);
    QVERIFY(filters.waitForArrival());
    QTRY_VERIFY_WITH_TIMEOUT(!list()->getTableView()->isEnabled(), YVTestWaitMs);
    QCOMPARE(rows(list()), 10);
    QCOMPARE(label->text(), QStringLiteral("1/2"));
    QCOMPARE(list()->currentKey(), QStringLiteral("P112"));

    // The root instead, before the filters' list lands: theirs never shows.
    QVERIFY(clickTreeNode(tree, 100));
    QVERIFY(!filters.release());
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(kListGet) && rows(list()) == 0, YVTestWaitMs);
    QVERIFY(list()->getTableView()->isEnabled());
    QCOMPARE(label->text(), QStringLiteral("1/1"));
    QCOMPARE(list()->currentKey(), QString());

    // The valves again, the detail's answer held: the fields of no record are not marked, those of
    // another record are, until the answer for the chosen one is in.
    QVERIFY(showGroup(101));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(), QStringLiteral("partNo")), QStringLiteral("P112"),
                              YVTestWaitMs);
    QVERIFY(selectRow(list(), QStringLiteral("P111")));
    YVTestHeldAnswer part(m_win, kDetailGet);
    QVERIFY(part.waitForArrival());
    QTRY_VERIFY_WITH_TIMEOUT(!detail()->isEnabled(), YVTestWaitMs);
    QCOMPARE(value(detail(), QStringLiteral("partNo")), QStringLiteral("P112"));
    QVERIFY(part.release());
    QCOMPARE(value(detail(), QStringLiteral("partNo")), QStringLiteral("P111"));
    QVERIFY(detail()->isEnabled());

    // A long answer's rows are made aside: its page record shows with them, not before.
    pressRefreshAndWaitForRequest();
    const int count = 1005;
    QVariantList records;
    for (int r = 0; r < count; ++r)
        records << QVariantMap{{"partNo", QStringLiteral("L%1").arg(r)},
                               {"partName", QStringLiteral("Long %1").arg(r)}};
    YVQDtoPage page;
    page.setCurPage(QStringLiteral("1"));
    page.setPageCnt(QStringLiteral("7"));
    YVQReply reply;
    reply.setRtnStatus(YVQReplySuccess);
    reply.setPage(&page);
    reply.setBodyData(records);
    m_win->requestFinished(kListGet, &reply);
    QCOMPARE(rows(list()), 10);
    QCOMPARE(label->text(), QStringLiteral("1/2"));
    YV_TRY_VERIFY(rows(list()) == count, YVTestWaitMs);
    QCOMPARE(label->text(), QStringLiteral("1/7"));
    QCOMPARE(list()->currentKey(), cell(list(), 0, 0));
    QVERIFY(showGroup(101));
}

// The session ends (the user logged in elsewhere); the list's refresh is refused, the user ticks
// "All Display" meanwhile and logs in again: the list asks its question then, the whole list, and
// shows it (not the first page asked before).
// A row the user chooses while the list is read again (a Refresh on a slow link) stays current once
// the list lands, and the detail shows its record: the answer was asked before the choice. Without
// a choice meanwhile, the list lands on its first row.
void TstRecordKit::rowChosenWhileTheListIsReadStays()
{
    QVERIFY(showGroup(101));
    const QString first = cell(list(), 0, 0);
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(), QStringLiteral("partNo")), first, YVTestWaitMs);
    const QString other = cell(list(), 5, 0);
    QVERIFY(other != first);

    pressRefreshAndWaitForRequest();
    {
        YVTestHeldAnswer held(m_win, kListGet);
        QVERIFY(held.waitForArrival());
        QVERIFY(selectRow(list(), other));
        QVERIFY(held.release());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(kListGet) && !m_win->isPending(kDetailGet), YVTestWaitMs);
    QCOMPARE(rows(list()), 10);
    QCOMPARE(list()->currentKey(), other);
    QCOMPARE(value(detail(), QStringLiteral("partNo")), other);

    pressRefreshAndWaitForRequest();
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(kListGet) && !m_win->isPending(kDetailGet), YVTestWaitMs);
    QCOMPARE(list()->currentKey(), first);
    QCOMPARE(value(detail(), QStringLiteral("partNo")), first);
}

void TstRecordKit::listAsksItsQuestionAfterANewLogIn()
{
    QVERIFY(showGroup(101));
    auto *label = list()->findChild<QLabel *>(QStringLiteral("pageLabel"));
    QCOMPARE(label->text(), QStringLiteral("1/2"));
    {
        // Another client logs in as the same user: this one's session is over.
        QNetworkAccessManager other;
        QNetworkRequest request(QUrl(m_env.server()->baseUrl() + QStringLiteral("/auth/YVTIVlogin_Login")));
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        request.setRawHeader(QByteArrayLiteral("X-Yorvan-Client"), QByteArrayLiteral("1"));
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("j_username"), QStringLiteral("C001-admin"));
        form.addQueryItem(QStringLiteral("j_password"),
                          QString::fromLatin1(QUrl::toPercentEncoding(YVTestEnv::adminPassword())));
        QNetworkReply *reply = other.post(request, form.query(QUrl::FullyEncoded).toUtf8());
        QSignalSpy done(reply, &QNetworkReply::finished);
        QVERIFY(done.wait(YVTestWaitMs));
        delete reply;
    }
    YVLoginWin *login = YVQWorkbench::instance()->loginWin();
    YVQDialogSeam::pushAnswer(QMessageBox::Yes); // log in again
    action(list(), "YVQSYSACTION_REFRESH")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(login->loginMode(), int(YVLoginWin::ReloginMode), YVTestWaitMs);
    // Refused, the first page waits to be asked for again; the user asks for the whole list now.
    list()->findChild<QCheckBox *>(QStringLiteral("allDisplayBox"))->setChecked(true);
    QCOMPARE(rows(list()), 10);

    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    login->completeLogin();
    QTRY_VERIFY_WITH_TIMEOUT(rows(list()) == 12 && label->text() == QLatin1String("1/1"), YVTestWaitMs);
    list()->findChild<QCheckBox *>(QStringLiteral("allDisplayBox"))->setChecked(false);
    QVERIFY(showGroup(101));
}

void TstRecordKit::addEditCopyDelete()
{
    QVERIFY(showGroup(101));
    YVQClock::setNow(QDateTime(QDate(2027, 2, 3), QTime(4, 5, 6)));
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(), "YVQSYSACTION_ADD", kDialog);
    QVERIFY(dialog);
    QVERIFY(!dialog->isModal());
    // Defaults from the clock; ready once both lookups are in.
    QCOMPARE(value(dialog, QStringLiteral("partNo")), QStringLiteral("P20270203040506"));
    QCOMPARE(value(dialog, QStringLiteral("dueDate")), QStringLiteral("2027-02-03"));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    fill(dialog, {{QStringLiteral("partName"), QStringLiteral("Gasket")},
                  {QStringLiteral("unitCd"), QStringLiteral("SET")},
                  {QStringLiteral("groupNo"), QStringLiteral("101")},
                  {QStringLiteral("active"), QStringLiteral("1")},
                  {QStringLiteral("memo"), QStringLiteral("Kept in store 2")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("The part has been added.")), YVTestWaitMs);
    const QVariantMap added = m_env.server()->record(kTable, QStringLiteral("P20270203040506"));
    QCOMPARE(added.value("partName").toString(), QStringLiteral("Gasket"));
    QCOMPARE(added.value("unitCd").toString(), QStringLiteral("SET"));
    QCOMPARE(added.value("groupNo").toString(), QStringLiteral("101"));
    QCOMPARE(added.value("active").toString(), QStringLiteral("1"));
    QCOMPARE(added.value("dueDate").toString(), QStringLiteral("2027-02-03"));
    // The list is read again and the new part is current.
    QTRY_COMPARE_WITH_TIMEOUT(list()->currentKey(), QStringLiteral("P20270203040506"), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(), QStringLiteral("partName")), QStringLiteral("Gasket"),
                              YVTestWaitMs);

    // Edit the part on show (which is not row 0 after the re-read): it is current again after.
    QVERIFY(selectRow(list(), QStringLiteral("P105")));
    dialog = openDialog(m_win, list(), "YVQSYSACTION_EDIT", kDialog);
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("unitCd")), QStringLiteral("PC"));
    fill(dialog, QStringLiteral("partName"), QStringLiteral("Valve five"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.server()->record(kTable, QStringLiteral("P105")).value("partName").toString(),
             QStringLiteral("Valve five"));
    QTRY_COMPARE_WITH_TIMEOUT(list()->currentKey(), QStringLiteral("P105"), YVTestWaitMs);

    // Copy, an action of the kit's own with its icon: the current part's values under a new number.
    QVERIFY(!action(list(), "COPY")->icon().isNull());
    dialog = openDialog(m_win, list(), "COPY", kDialog);
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QVERIFY(!YVQFieldBinding::isReadOnly(dialog->findChild<QWidget *>(QStringLiteral("partNo"))));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Copy Part"));
    QCOMPARE(value(dialog, QStringLiteral("partName")), QStringLiteral("Valve five"));
    fill(dialog, QStringLiteral("partNo"), QStringLiteral("P105B"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.server()->record(kTable, QStringLiteral("P105B")).value("partName").toString(),
             QStringLiteral("Valve five"));
    QCOMPARE(m_env.server()->record(kTable, QStringLiteral("P105")).value("partName").toString(),
             QStringLiteral("Valve five"));

    // Delete, pressed before the detail's read of the row is in: once the delete is answered the
    // detail lets the deleted record go with its read, which would otherwise show the record after
    // it is gone (or, read after the delete, say "not found" as a failure). The list read again
    // after the copy was saved shows the copy first.
    QTRY_VERIFY_WITH_TIMEOUT(
        !YVTestPanes::asking(list()) && YVTestPanes::rowOf(list(), QStringLiteral("P105B")) >= 0, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(list(), QStringLiteral("P105")), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(kDetailGet), YVTestWaitMs);
    QVERIFY(selectRow(list(), QStringLiteral("P105B")));
    YVTestHeldAnswer read(m_win, kDetailGet);
    QVERIFY(read.waitForArrival());
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list(), "YVQSYSACTION_DEL")->trigger();
    YVTestHeldAnswer deleted(m_win, QStringLiteral("YVKitPartList_Delete"));
    QVERIFY(deleted.waitForArrival());
    QVERIFY(m_env.server()->record(kTable, QStringLiteral("P105B")).isEmpty());
    QVERIFY(deleted.release());
    QVERIFY(dialogShown(QStringLiteral("The part has been deleted.")));
    const int shown = YVQDialogSeam::shownCount();
    QVERIFY(!read.release());
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(kListGet) && !m_win->isPending(kDetailGet), YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::shownCount(), shown);
    QVERIFY(value(detail(), QStringLiteral("partNo")) != QStringLiteral("P105B"));
    YVQClock::setNow(QDateTime());
}

void TstRecordKit::faultCases_data()
{
    QTest::addColumn<QString>("fault");
    for (const char *fault :
         {"list status 1", "list status 2", "refused dialog request", "failed save", "stale detail reply",
          "missing saved key", "empty model", "failed detail", "empty tree answer", "refused reads"})
        QTest::newRow(fault) << QString::fromLatin1(fault);
}

void TstRecordKit::faultCases()
{
    QFETCH(QString, fault);
    QVERIFY(showGroup(101));
    const int before = rows(list());
    if (fault.startsWith(QLatin1String("list status"))) {
        // A failed list answer is no list: the rows on show go and the list says it could not be
        // read, in its own line, without a box.
        pressRefreshAndWaitForRequest();
        YVQReply reply;
        reply.setRtnStatus(fault.endsWith(QLatin1Char('1')) ? YVQReplyFailed : YVQReplyOther);
        reply.setBodyData(QVariantList());
        m_win->requestFinished(kListGet, &reply);
        QCOMPARE(rows(list()), 0);
        QVERIFY(before > 0);
        QCOMPARE(list()->noticeLine()->text(), QStringLiteral("Could not be read."));
        QVERIFY(!list()->noticeLine()->isHidden());
        QCOMPARE(YVQDialogSeam::shownCount(), 0);
    } else if (fault == QLatin1String("refused reads")) {
        // A read refused with the server's message is said by the list itself each time, never in
        // a box: refused, answered, refused again in one window, the second refusal is said as the
        // first was and leaves none of the rows the answer between brought. A tree says it too.
        const auto refuse = [this](const QString &id, const QString &message) {
            YVQDtoRtn rtn;
            rtn.setStatus(QStringLiteral("failed"));
            rtn.setErrorCode(QStringLiteral("right-missing"));
            rtn.setMessage(message);
            YVQReply reply;
            reply.setRtnStatus(YVQReplyFailed);
            reply.setRtn(&rtn);
            m_win->requestFinished(id, &reply);
        };
        const QString lacking = QStringLiteral("You may not read the parts.");
        const QString said = QStringLiteral("Could not be read: ") + lacking;
        QVERIFY(before > 0);
        for (int time = 0; time < 2; ++time) {
            pressRefreshAndWaitForRequest();
            // Asked again: the last refusal is no longer on show.
            QVERIFY(list()->noticeLine()->isHidden());
            refuse(kListGet, lacking);
            QCOMPARE(list()->noticeLine()->text(), said);
            QVERIFY(!list()->noticeLine()->isHidden());
            QCOMPARE(rows(list()), 0);
            QVERIFY(list()->currentKey().isEmpty());
            QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(kListGet), YVTestWaitMs);
            if (time == 0) {
                // Answered between the two refusals: its rows, and the line gone.
                pressRefreshAndWaitForRequest();
                QTRY_COMPARE_WITH_TIMEOUT(rows(list()), before, YVTestWaitMs);
                QVERIFY(list()->noticeLine()->isHidden());
            }
        }
        auto *tree = find<YVQRecordTreePane>(m_win, "kitGroupTree");
        const QString treeGet = QStringLiteral("YVKitGroupTree_GetTree");
        QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(treeGet), YVTestWaitMs);
        tree->refreshTree();
        QVERIFY(m_win->isPending(treeGet));
        refuse(treeGet, lacking);
        QCOMPARE(tree->noticeLine()->text(), said);
        QVERIFY(!tree->treeView()->model() || tree->treeView()->model()->rowCount() == 0);
        QCOMPARE(YVQDialogSeam::shownCount(), 0);
        // Read again, the tree is back for what follows.
        QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(treeGet), YVTestWaitMs);
        tree->refreshTree();
        QVERIFY(treeLoaded(m_win));
        QVERIFY(tree->noticeLine()->isHidden());
    } else if (fault == QLatin1String("refused dialog request")) {
        // A save that cannot be sent leaves the dialog editable with its input.
        QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(), "YVQSYSACTION_ADD", kDialog);
        QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
        fill(dialog, {{QStringLiteral("partName"), QStringLiteral("Refused")},
                      {QStringLiteral("unitCd"), QStringLiteral("PC")}});
        QVERIFY(dialog->request(QStringLiteral("YVKitPartAdd_Add"), QStringLiteral("kit"),
                                QStringLiteral("YVKitPartAdd_GetUnits"), QStringLiteral("kitUnitList"),
                                QMap<QString, QString>()));
        save(dialog);
        QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("The request could not be sent."));
        QCOMPARE(state(dialog), 2);
        QVERIFY(dialog->findChild<YVQEditToolBar *>()->isEnabled());
        QCOMPARE(value(dialog, QStringLiteral("partName")), QStringLiteral("Refused"));
    } else if (fault == QLatin1String("failed save")) {
        // The server refuses: the dialog stays open with the input, ready to save again.
        QVERIFY(selectRow(list(), QStringLiteral("P108")));
        QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(), "YVQSYSACTION_EDIT", kDialog);
        QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
        fill(dialog, QStringLiteral("partName"), QStringLiteral("Not stored"));
        save(dialog);
        QCOMPARE(state(dialog), 1);
        YVQReply refused;
        refused.setRtnStatus(YVQReplyFailed);
        dialog->requestFinished(QStringLiteral("YVKitPartAdd_Edit"), &refused);
        QCOMPARE(YVQDialogSeam::shownCount(), 1);
        QCOMPARE(state(dialog), 2);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(value(dialog, QStringLiteral("partName")), QStringLiteral("Not stored"));
    } else if (fault == QLatin1String("stale detail reply")) {
        // Two rows chosen at once: only the later one's record is shown.
        QVERIFY(selectRow(list(), QStringLiteral("P104")));
        QVERIFY(selectRow(list(), QStringLiteral("P106")));
        QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(kDetailGet), YVTestWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(value(detail(), QStringLiteral("partNo")), QStringLiteral("P106"),
                                  YVTestWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(kDetailGet), YVTestWaitMs);
        QCOMPARE(value(detail(), QStringLiteral("partName")), QStringLiteral("Valve 6"));
    } else if (fault == QLatin1String("missing saved key")) {
        // A saved key the reloaded list does not hold is forgotten: the first row is current,
        // and stays so after the next load.
        QVERIFY(QMetaObject::invokeMethod(list(), "reloadSelecting", Q_ARG(QString, QStringLiteral("P999")),
                                          Q_ARG(int, 1)));
        QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(kListGet), YVTestWaitMs);
        QCOMPARE(list()->getTableView()->currentIndex().row(), 0);
        pressRefreshAndWaitForRequest();
        QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(kListGet), YVTestWaitMs);
        QCOMPARE(list()->getTableView()->currentIndex().row(), 0);
    } else if (fault == QLatin1String("empty model")) {
        // A list that becomes empty announces an empty selection: the detail clears.
        QTRY_VERIFY_WITH_TIMEOUT(!value(detail(), QStringLiteral("partNo")).isEmpty(), YVTestWaitMs);
        QSignalSpy announced(list(), &YVQRecordListPane::rowSelected);
        QVERIFY(showGroup(100));
        QTRY_COMPARE_WITH_TIMEOUT(rows(list()), 0, YVTestWaitMs);
        QVERIFY(!announced.isEmpty());
        QCOMPARE(announced.last().at(0).toMap(), QVariantMap());
        QCOMPARE(value(detail(), QStringLiteral("partNo")), QString());
        QCOMPARE(YVQDialogSeam::shownCount(), 0);
    } else if (fault == QLatin1String("failed detail")) {
        // The failure box empties the detail and hands the focus to the field the family names.
        QVERIFY(selectRow(list(), QStringLiteral("P104")));
        QVERIFY(m_win->isPending(kDetailGet));
        list()->getTableView()->setFocus();
        YVQReply refused;
        refused.setRtnStatus(YVQReplyFailed);
        m_win->requestFinished(kDetailGet, &refused);
        QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("The part could not be read."));
        QCOMPARE(value(detail(), QStringLiteral("partNo")), QString());
        QCOMPARE(m_win->focusWidget(), detail()->findChild<QWidget *>(QStringLiteral("partName")));
    } else if (fault == QLatin1String("empty tree answer")) {
        // An empty or unreadable answer to the request the tree on show answered leaves the tree
        // and tells nobody: the list below keeps the group's rows.
        auto *tree = find<YVQRecordTreePane>(m_win, "kitGroupTree");
        const QString treeGet = QStringLiteral("YVKitGroupTree_GetTree");
        const QTreeView *view = tree->findChild<QTreeView *>();
        QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(treeGet) && view->model(), YVTestWaitMs);
        const int nodes = view->model()->rowCount();
        QSignalSpy announced(tree, &YVQRecordTreePane::nodeSelected);
        for (const QVariant &body : {QVariant(QVariantList()), QVariant(QStringLiteral("no tree"))}) {
            // (The stand-in's own answer to the request answered here is no longer the tree's.)
            QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(treeGet), YVTestWaitMs);
            tree->refreshTree();
            QVERIFY(m_win->isPending(treeGet));
            YVQReply empty;
            empty.setRtnStatus(YVQReplySuccess);
            empty.setBodyData(body);
            m_win->requestFinished(treeGet, &empty);
            QVERIFY(view->model());
            QCOMPARE(view->model()->rowCount(), nodes);
        }
        QCOMPARE(announced.count(), 0);
        QCOMPARE(rows(list()), before);
        // Asked with other parameters, the tree on show is another request's: an empty answer
        // shows no node, and the panes below it follow.
        QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(treeGet), YVTestWaitMs);
        tree->follow({{QStringLiteral("groupKind"), QStringLiteral("none")}});
        QVERIFY(m_win->isPending(treeGet));
        YVQReply empty;
        empty.setRtnStatus(YVQReplySuccess);
        empty.setBodyData(QVariantList());
        m_win->requestFinished(treeGet, &empty);
        QVERIFY(!view->model() || view->model()->rowCount() == 0);
        QTRY_COMPARE_WITH_TIMEOUT(rows(list()), 0, YVTestWaitMs);
        // The next answer with nodes shows them again.
        QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(treeGet), YVTestWaitMs);
        tree->setRequestParam(QStringLiteral("groupKind"), QString());
        tree->refreshTree();
        QTRY_VERIFY_WITH_TIMEOUT(view->model() && view->model()->rowCount() > 0, YVTestWaitMs);
    }
}

void TstRecordKit::lookupsInEitherOrder_data()
{
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<bool>("failFirst");
    QTest::newRow("units, then groups")
        << QStringList{"YVKitPartAdd_GetUnits", "YVKitPartAdd_GetGroups"} << false;
    QTest::newRow("groups, then units")
        << QStringList{"YVKitPartAdd_GetGroups", "YVKitPartAdd_GetUnits"} << false;
    QTest::newRow("units fail") << QStringList{"YVKitPartAdd_GetUnits"} << true;
}

void TstRecordKit::lookupsInEitherOrder()
{
    QFETCH(QStringList, order);
    QFETCH(bool, failFirst);
    QVERIFY(showGroup(101));
    QVERIFY(selectRow(list(), QStringLiteral("P109")));
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(), "YVQSYSACTION_EDIT", kDialog);
    QVERIFY(dialog);
    QCOMPARE(state(dialog), 1);
    // The record is asked for only once both lookups are in, whatever their order.
    QVERIFY(!dialog->isPending(QStringLiteral("YVKitPartAdd_Get")));
    const QVariantList units{QVariantMap{{"unitCd", "PC"}, {"unitName", "Piece"}}};
    for (int i = 0; i < order.size(); ++i) {
        YVQReply reply;
        reply.setRtnStatus(failFirst ? YVQReplyFailed : YVQReplySuccess);
        reply.setBodyData(order.at(i).endsWith(QLatin1String("Units")) ? QVariant(units)
                                                                       : QVariant(QVariantList()));
        dialog->requestFinished(order.at(i), &reply);
        if (failFirst)
            break;
        QCOMPARE(dialog->isPending(QStringLiteral("YVKitPartAdd_Get")), i == order.size() - 1);
        QCOMPARE(state(dialog), 1);
    }
    if (failFirst) {
        // A failed lookup shows the return record and closes the dialog.
        QCOMPARE(YVQDialogSeam::shownCount(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("partName")), QStringLiteral("Valve 9"));
    QCOMPARE(value(dialog, QStringLiteral("unitCd")), QStringLiteral("PC"));
    QVERIFY(!qobject_cast<YVQAppSubWin *>(dialog.data())->contentIsModify());
}

void TstRecordKit::inputKinds_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("loaded"); // P107 in the store
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("cleared"); // after a reset of an add dialog
    QTest::newRow("line edit") << "partName"
                               << "Valve 7"
                               << "Valve seven"
                               << "";
    QTest::newRow("memo") << "memo"
                          << ""
                          << "Two lines\nof memo"
                          << "";
    QTest::newRow("combo box") << "unitCd"
                               << "PC"
                               << "KG"
                               << "";
    QTest::newRow("check box") << "active"
                               << "1"
                               << "0"
                               << "0";
    // A new part's date starts as today again.
    QTest::newRow("date edit") << "dueDate"
                               << "2027-01-07"
                               << "2027-06-30" << YVQClock::today().toString(Qt::ISODate);
    // Last: the part moves to the other group.
    QTest::newRow("picker") << "groupNo"
                            << "101"
                            << "102"
                            << "";
}

void TstRecordKit::inputKinds()
{
    QFETCH(QString, property);
    QFETCH(QString, loaded);
    QFETCH(QString, changed);
    QFETCH(QString, cleared);
    QVERIFY(showGroup(101));
    QVERIFY(m_env.server()->record(kTable, QStringLiteral("P107")).value(property).toString() == loaded ||
            property == QLatin1String("partName"));
    QVERIFY(selectRow(list(), QStringLiteral("P107")));
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(), "YVQSYSACTION_EDIT", kDialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // The family's size, grown to what the inputs need: none is squashed.
    QVERIFY(dialog->width() >= 420 && dialog->height() >= 320);
    QVERIFY(dialog->width() >= dialog->sizeHint().width() && dialog->height() >= dialog->sizeHint().height());
    auto *sub = qobject_cast<YVQAppSubWin *>(dialog.data());
    QWidget *input = dialog->findChild<QWidget *>(property);
    // Load, and no change counted for it; only the key is read-only when editing.
    QCOMPARE(value(dialog, property),
             m_env.server()->record(kTable, QStringLiteral("P107")).value(property).toString());
    QVERIFY(!sub->contentIsModify());
    QVERIFY(!YVQFieldBinding::isReadOnly(input));
    QVERIFY(YVQFieldBinding::isReadOnly(dialog->findChild<QWidget *>(QStringLiteral("partNo"))));
    const QString stored = value(dialog, property);
    // A change is tracked; reset brings the loaded value back.
    fill(dialog, property, changed);
    QCOMPARE(value(dialog, property), changed);
    QVERIFY(sub->contentIsModify());
    press(dialog, "YVQSYSACTION_RESET");
    QCOMPARE(value(dialog, property), stored);
    // Back to what was loaded, nothing is left to save.
    QVERIFY(!sub->contentIsModify());
    // Saved as shown.
    fill(dialog, property, changed);
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.server()->record(kTable, QStringLiteral("P107")).value(property).toString(), changed);

    // In an add dialog a reset clears it.
    dialog = openDialog(m_win, list(), "YVQSYSACTION_ADD", kDialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    fill(dialog, property, changed);
    press(dialog, "YVQSYSACTION_RESET");
    QCOMPARE(value(dialog, property), cleared);
}

// Closing a dialog asks to save only when an input holds another value than the dialog was
// filled with: its set-up, its defaults and the replies that fill its inputs are no change.
void TstRecordKit::closingAsksOnlyAfterAChange()
{
    QVERIFY(showGroup(101));
    // Closes the dialog, answering No if it asks: "quiet" or "asked", once it is gone.
    const auto closing = [](QPointer<YVQAppWinBase> &dialog) {
        const int shown = YVQDialogSeam::shownCount();
        YVQDialogSeam::pushAnswer(QMessageBox::No);
        dialog->close();
        const bool asked = YVQDialogSeam::shownCount() > shown &&
                           YVQDialogSeam::lastShown().text ==
                               QLatin1String("Content has been modified.\nDo you want to save your changes?");
        if (!QTest::qWaitFor([&] { return dialog.isNull(); }, YVTestWaitMs))
            return QStringLiteral("still open");
        return asked ? QStringLiteral("asked") : QStringLiteral("quiet");
    };
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(), "YVQSYSACTION_ADD", kDialog);
    QVERIFY(dialog);
    // Values taken before the lookups fill the combo boxes, as a dialog's constructor does.
    QCOMPARE(state(dialog), 1);
    qobject_cast<YVQAppSubWin *>(dialog.data())->setInitValue();
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(closing(dialog), QStringLiteral("quiet"));

    const QList<QPair<QStringList, QString>> edits = {
        {{QStringLiteral("Valve 12"), QString()}, QStringLiteral("quiet")}, // changed and changed back
        {{QStringLiteral("Valve 12")}, QStringLiteral("asked")}};
    for (const auto &[typed, closed] : edits) {
        dialog = openDialog(m_win, list(), "YVQSYSACTION_ADD", kDialog);
        QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
        for (const QString &text : typed)
            fill(dialog, QStringLiteral("partName"), text);
        QCOMPARE(closing(dialog), closed);
    }
}

void TstRecordKit::embeddedForm()
{
    // A form in a pane: no mode, no Close, disabled until its record is in, never closes itself.
    YVQWidget *pane = new YVQWidget(m_win);
    YVQRecordFamily family = KitFormFamily::make();
    QPointer<YVQRecordDialog> form =
        new YVQRecordDialog(m_win, pane, YVQRecordDialog::Embedded, QStringLiteral("P110"), family,
                            {{QStringLiteral("memo"), QStringLiteral("Bay 4")}});
    auto *bar = form->findChild<YVQEditToolBar *>();
    QVERIFY(!bar->findActionByName(QStringLiteral("YVQSYSACTION_CLOSE")));
    QVERIFY(!bar->isEnabled());
    QVERIFY(!form->isWindow());
    QTRY_VERIFY_WITH_TIMEOUT(bar->isEnabled(), YVTestWaitMs);
    QCOMPARE(value(form, QStringLiteral("partName")), QStringLiteral("Valve 10"));
    QVERIFY(YVQFieldBinding::isReadOnly(form->findChild<QWidget *>(QStringLiteral("partNo"))));
    fill(form, QStringLiteral("partName"), QStringLiteral("Valve ten"));
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("Saved.")), YVTestWaitMs);
    QCOMPARE(m_env.server()->record(kTable, QStringLiteral("P110")).value("partName").toString(),
             QStringLiteral("Valve ten"));
    // A save parameter taken from the form's context.
    QCOMPARE(m_env.server()->record(kTable, QStringLiteral("P110")).value("memo").toString(),
             QStringLiteral("Bay 4"));
    QVERIFY(form && bar->isEnabled());
    QVERIFY(!form->getSaveOrNot());
    delete pane;
}

void TstRecordKit::listParamsFromSelection()
{
    QVERIFY(showGroup(101));
    // Followed without the group the list needs: empty, its actions off, nothing asked.
    list()->follow(
        {{QStringLiteral("other"), QStringLiteral("Valves")}, {QStringLiteral("groupNo"), QString()}});
    QCOMPARE(rows(list()), 0);
    QVERIFY(!list()->getToolbar()->isEnabled());
    QVERIFY(!m_win->isPending(kListGet));
    QCOMPARE(value(detail(), QStringLiteral("partNo")), QString());
    list()->follow({{QStringLiteral("groupNo"), QStringLiteral("102")}});
    QVERIFY(m_win->isPending(kListGet));
    int inGroup = 0;
    for (const QVariantMap &part : m_env.server()->records(kTable))
        inGroup += part.value("groupNo").toString() == QLatin1String("102") ? 1 : 0;
    QVERIFY(waitForRows(list(), inGroup));
    QVERIFY(rowOf(list(), QStringLiteral("P201")) >= 0);
    QVERIFY(list()->getToolbar()->isEnabled());
    // A parameter the family needs but nothing has handed over yet: a list that waits for it.
    YVQRecordFamily family = KitFormFamily::make();
    family.listGet = {kListGet, QStringLiteral("kitPartList")};
    family.upstreamParams = {QStringLiteral("groupNo")};
    QPointer<YVQRecordListPane> waiting =
        new YVQRecordListPane(QStringLiteral("waiting"), m_win, m_win, family);
    QVERIFY(waiting->getToolbar()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(rows(waiting) <= 0 && !waiting->getToolbar()->isEnabled(), YVTestWaitMs);
    QVERIFY(!m_win->isPending(kListGet));
    delete waiting.data();
    // A list whose rows announce another property than their key: its selection signal carries it.
    family.announced = QStringLiteral("partName");
    QPointer<YVQRecordListPane> naming =
        new YVQRecordListPane(QStringLiteral("naming"), m_win, m_win, family);
    QSignalSpy selected(naming.data(), &YVQRecordListPane::selectedItemChangedSignal);
    naming->follow({{QStringLiteral("groupNo"), QStringLiteral("102")}});
    QVERIFY(waitForRows(naming, inGroup));
    QVERIFY(selectRow(naming, QStringLiteral("P201")));
    const QString name = m_env.server()->record(kTable, QStringLiteral("P201")).value("partName").toString();
    QVERIFY(!name.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!selected.isEmpty() && selected.last().first().toString() == name, YVTestWaitMs);
    QCOMPARE(naming->currentKey(), QStringLiteral("P201"));
    delete naming.data();
}

void TstRecordKit::emptySelectionKeepsWhatWasFollowed_data()
{
    QTest::addColumn<bool>("keeps");
    QTest::newRow("forgets") << false;
    QTest::newRow("keeps the last followed") << true;
}

// Handed an empty selection, a list empties, greys its toolbar and asks nothing; one that keeps
// the last followed values loads them again at its next refresh, one that does not stays empty.
void TstRecordKit::emptySelectionKeepsWhatWasFollowed()
{
    QFETCH(bool, keeps);
    YVQRecordFamily family = KitFormFamily::make();
    family.listGet = {kListGet, QStringLiteral("kitPartList")};
    family.upstreamParams = {QStringLiteral("groupNo")};
    family.options = YVQRecordFamily::NoFirstLoad;
    if (keeps)
        family.options |= YVQRecordFamily::KeepsLastFollowed;
    const std::unique_ptr<YVQRecordListPane> parts(
        new YVQRecordListPane(QStringLiteral("parts"), m_win, m_win, family));
    int inGroup = 0;
    for (const QVariantMap &part : m_env.server()->records(kTable))
        inGroup += part.value("groupNo").toString() == QLatin1String("102") ? 1 : 0;
    QVERIFY(inGroup > 0);
    const auto loaded = [&] {
        return QTest::qWaitFor([&] { return !m_win->isPending(kListGet) && rows(parts.get()) == inGroup; },
                               YVTestWaitMs);
    };
    // No values at all, or the one the list needs empty.
    for (const QVariantMap &none : {QVariantMap(), QVariantMap{{QStringLiteral("groupNo"), QString()}}}) {
        parts->follow({{QStringLiteral("groupNo"), QStringLiteral("102")}});
        QVERIFY(loaded());
        QVERIFY(selectRow(parts.get(), QStringLiteral("P201")));
        QSignalSpy selected(parts.get(), &YVQRecordListPane::selectedItemChangedSignal);
        parts->follow(none);
        QCOMPARE(rows(parts.get()), 0);
        QVERIFY(!parts->getToolbar()->isEnabled());
        QVERIFY(!m_win->isPending(kListGet));
        QVERIFY(!selected.isEmpty());
        QCOMPARE(selected.last().first().toString(), QString());
        // A refresh (Refresh, the paging bar, a dialog's save).
        parts->refresh();
        if (keeps) {
            QVERIFY(m_win->isPending(kListGet));
            QVERIFY(loaded());
            QVERIFY(parts->getToolbar()->isEnabled());
            QCOMPARE(parts->listParam(QStringLiteral("groupNo")), QStringLiteral("102"));
        } else {
            QVERIFY(!m_win->isPending(kListGet));
            QCOMPARE(rows(parts.get()), 0);
            QVERIFY(!parts->getToolbar()->isEnabled());
        }
    }
}

void TstRecordKit::dialogTakesWhatTheListKnows()
{
    // A list hands its dialog a value it follows, one it keeps without sending, the chosen row's
    // name (not when adding) and its first row's number whatever row is chosen.
    YVQRecordFamily family = KitFormFamily::make();
    family.listGet = {kListGet, QStringLiteral("kitPartList")};
    family.columns = {{QStringLiteral("partNo"), QStringLiteral("Part No")},
                      {QStringLiteral("partName"), QStringLiteral("Name")}};
    family.bound = {QStringLiteral("partName")};
    family.upstreamParams = {QStringLiteral("groupNo")};
    family.dialogContext = {{QStringLiteral("group"), YVQValueSpec::listValue(QStringLiteral("groupNo"))},
                            {QStringLiteral("shelf"), YVQValueSpec::listValue(QStringLiteral("shelf"))},
                            {QStringLiteral("name"), YVQValueSpec::row(QStringLiteral("partName"))},
                            {QStringLiteral("newest"), YVQValueSpec::firstRow(QStringLiteral("partNo"))}};
    family.dialog = [](YVQAppWinBase *owner, int mode, const QString &key,
                       const QMap<QString, QString> &context) {
        return new YVQRecordDialog(owner, owner, mode, key, KitFormFamily::make(), context);
    };
    // One part may not be edited.
    const QString locked = QStringLiteral("P102");
    family.locks = {YVQLock::on(QStringLiteral("YVQSYSACTION_EDIT"))
                        .refusedWhere(QStringLiteral("partNo"), {locked}, QStringLiteral("Locked."))};
    QPointer<YVQRecordListPane> handing =
        new YVQRecordListPane(QStringLiteral("handing"), m_win, m_win, family);
    handing->setContextValue(QStringLiteral("shelf"), QStringLiteral("S1"));
    handing->follow({{QStringLiteral("groupNo"), QStringLiteral("101")}});
    QTRY_VERIFY_WITH_TIMEOUT(rows(handing) > 2, YVTestWaitMs);
    const QString newest = cell(handing, 0, 0);
    const QString chosen = cell(handing, 2, 0);
    QVERIFY(locked != newest && locked != chosen);
    QVERIFY(selectRow(handing, chosen));

    action(handing, "YVQSYSACTION_EDIT")->trigger();
    QPointer<YVQRecordDialog> edit = handing->lastDialog();
    QVERIFY(edit);
    QCOMPARE(edit->contextValue(QStringLiteral("group")), QStringLiteral("101"));
    QCOMPARE(edit->contextValue(QStringLiteral("shelf")), QStringLiteral("S1"));
    QCOMPARE(edit->contextValue(QStringLiteral("name")),
             m_env.server()->record(kTable, chosen).value("partName").toString());
    QCOMPARE(edit->contextValue(QStringLiteral("newest")), newest);

    action(handing, "YVQSYSACTION_ADD")->trigger();
    QPointer<YVQRecordDialog> add = handing->lastDialog();
    QVERIFY(add && add != edit);
    QVERIFY(add->contextValue(QStringLiteral("name")).isEmpty());
    QCOMPARE(add->contextValue(QStringLiteral("newest")), newest);

    // The edit of a key given by name reads the row of that key, whichever row is current: its
    // lock and its dialog's context.
    YVQDialogSeam::reset();
    handing->openEditWinOf(locked);
    QCOMPARE(handing->lastDialog(), add.data());
    QVERIFY(dialogShown(QStringLiteral("Locked.")));
    handing->openEditWinOf(newest);
    QPointer<YVQRecordDialog> keyed = handing->lastDialog();
    QVERIFY(keyed && keyed != add);
    QCOMPARE(keyed->key(), newest);
    QCOMPARE(keyed->contextValue(QStringLiteral("name")),
             m_env.server()->record(kTable, newest).value("partName").toString());
    QCOMPARE(handing->currentKey(), chosen);

    delete keyed.data();
    delete edit.data();
    delete add.data();
    delete handing.data();
}

void TstRecordKit::defaultsFromClockAndContext()
{
    QVERIFY(showGroup(102));
    YVQClock::setNow(QDateTime(QDate(2027, 5, 6), QTime(7, 8, 9)));
    QPointer<YVQAppWinBase> opened = openDialog(m_win, list(), "YVQSYSACTION_ADD", kDialog);
    auto *dialog = qobject_cast<YVQRecordDialog *>(opened.data());
    QVERIFY(dialog);
    QCOMPARE(value(dialog, QStringLiteral("partNo")), QStringLiteral("P20270506070809"));
    QCOMPARE(value(dialog, QStringLiteral("dueDate")), QStringLiteral("2027-05-06"));
    // A choice default waits for its choices: the list's group, once the groups are in.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("storeGroup")), QStringLiteral("102"));
    QCOMPARE(dialog->resolve(YVQValueSpec::documentNumber(QStringLiteral("K"), {QStringLiteral("groupNo")})),
             QStringLiteral("K10220270506070809"));
    QVERIFY(!dialog->contentIsModify());
    // A reset starts the new part again from its defaults, the clock read anew.
    fill(dialog, {{QStringLiteral("partNo"), QStringLiteral("P1")},
                  {QStringLiteral("dueDate"), QStringLiteral("2027-12-31")},
                  {QStringLiteral("storeGroup"), QStringLiteral("100")}});
    YVQClock::setNow(QDateTime(QDate(2027, 5, 7), QTime(0, 0, 1)));
    press(dialog, "YVQSYSACTION_RESET");
    QCOMPARE(value(dialog, QStringLiteral("partNo")), QStringLiteral("P20270507000001"));
    QCOMPARE(value(dialog, QStringLiteral("dueDate")), QStringLiteral("2027-05-07"));
    QCOMPARE(value(dialog, QStringLiteral("storeGroup")), QStringLiteral("102"));
    YVQClock::setNow(QDateTime());
}

// A department field is bound like every input: its value is the department's number, and it
// looks the name up itself.
void TstRecordKit::departmentInput()
{
    YVQDeptSelect dept(m_win);
    YVQFieldBinding::setValue(&dept, QStringLiteral("110"));
    QCOMPARE(YVQFieldBinding::value(&dept), QStringLiteral("110"));
    QTRY_COMPARE_WITH_TIMEOUT(dept.getDeptName(), QStringLiteral("Marine Engineering"), YVTestWaitMs);
    YVQFieldBinding::setValue(&dept, QString());
    QVERIFY(YVQFieldBinding::value(&dept).isEmpty());
    QVERIFY(dept.getDeptName().isEmpty());
}

// A file input: a refused check sends neither the file nor the record; a save sends the file
// first and the record names where the server stored it.
void TstRecordKit::fileUploadedBeforeSave()
{
    YVQRecordFamily family;
    family.module = QStringLiteral("kit");
    family.record = [] {
        return new KitPart;
    };
    family.keyProperty = QStringLiteral("partNo");
    family.dialogAdd = {QStringLiteral("YVKitPartAdd_Add"), QStringLiteral("kitPart")};
    family.addTitle = QStringLiteral("Add Part");
    family.added = QStringLiteral("The part has been added.");
    family.inputs = {YVQFieldSpec::line("partNo", "Code").at(0, 0),
                     YVQFieldSpec::line("partName", "Name").at(1, 0),
                     YVQFieldSpec::file("memo", "Scan",
                                        YVQFileUpload({QStringLiteral("YVKitPartAdd_FileUpload"),
                                                       QStringLiteral("cmnAttachment")})
                                            .choosing(QStringLiteral("Images (*.png)")))
                         .at(2, 0)};
    family.checks = {YVQCheckSpec::notEmpty("partName", "Please input the name.")};
    QPointer<YVQRecordDialog> dialog =
        new YVQRecordDialog(m_win, m_win, YVQRecordDialog::AddMode, QString(), family);
    m_win->addChildWin(dialog);
    dialog->show();

    QTemporaryDir dir;
    const QString scan = dir.filePath(QStringLiteral("scan-p950.png"));
    QFile file(scan);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not really a picture");
    file.close();
    YVQDialogSeam::pushFile(scan);
    dialog->findChild<QToolButton *>(QStringLiteral("memoBrowse"))->click();
    QCOMPARE(value(dialog, QStringLiteral("memo")), scan);
    fill(dialog, QStringLiteral("partNo"), QStringLiteral("P950"));

    save(dialog);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please input the name."));
    QVERIFY(dialog->editToolBar()->isEnabled());
    QVERIFY(
        m_env
            .rowsOf(QStringLiteral("kit_file"), QStringLiteral("attachName"), QStringLiteral("scan-p950.png"))
            .isEmpty());

    fill(dialog, QStringLiteral("partName"), QStringLiteral("Scanned part"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QList<QVariantMap> files = m_env.rowsOf(QStringLiteral("kit_file"), QStringLiteral("attachName"),
                                                  QStringLiteral("scan-p950.png"));
    QCOMPARE(files.size(), 1);
    const QList<QVariantMap> parts =
        m_env.rowsOf(QStringLiteral("kit_part"), QStringLiteral("partNo"), QStringLiteral("P950"));
    QCOMPARE(parts.size(), 1);
    QVERIFY(!files.first().value(QStringLiteral("attachPath")).toString().isEmpty());
    QCOMPARE(parts.first().value(QStringLiteral("memo")), files.first().value(QStringLiteral("attachPath")));
}

// A file input as a dialog declares it: its own names, button and warning, a picture beside it
// that shows the stored file on every load and reset and the chosen one once chosen, and no input
// at all in an edit where only a new record takes a file.
void TstRecordKit::fileInputAsDeclared()
{
    QStringList previewed;
    const auto family = [&previewed](bool addingOnly) {
        YVQFileUpload upload =
            YVQFileUpload({QStringLiteral("YVKitPartAdd_FileUpload"), QStringLiteral("cmnAttachment")})
                .answering(QStringLiteral("scanPath")) // an answer the server never gives
                .shownIn(QStringLiteral("scanFile"))
                .browsedBy(QStringLiteral("scan"), QStringLiteral("Scan"), YVQFileUpload::PushButton)
                .saying(QStringLiteral("The scan could not be sent."),
                        QStringLiteral("The server did not say where it stored the scan."))
                .previewedBy(
                    [](YVQRecordDialog *dialog) {
                        auto *label = new QLabel(dialog);
                        label->setObjectName(QStringLiteral("scanPreview"));
                        return label;
                    },
                    [&previewed](QWidget *, const QString &path, bool stored) {
                        previewed.append((stored ? QStringLiteral("stored:") : QStringLiteral("file:")) +
                                         path);
                    },
                    0, 3, 2, 1);
        if (addingOnly)
            upload.onlyWhenAdding();
        YVQRecordFamily f = KitFormFamily::make();
        f.dialogAdd = {QStringLiteral("YVKitPartAdd_Add"), QStringLiteral("kitPart")};
        f.added = QStringLiteral("Added.");
        f.inputs.append(YVQFieldSpec::file("memo", "Scan", upload).at(2, 0));
        return f;
    };

    QPointer<YVQRecordDialog> dialog =
        new YVQRecordDialog(m_win, m_win, YVQRecordDialog::AddMode, QString(), family(true));
    m_win->addChildWin(dialog);
    dialog->show();
    auto *scan = dialog->findChild<QPushButton *>(QStringLiteral("scan"));
    QVERIFY(scan && dialog->findChild<QLineEdit *>(QStringLiteral("scanFile")));
    QCOMPARE(scan->text(), QStringLiteral("Scan"));
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("scanPreview")));
    QVERIFY(!previewed.isEmpty());
    QCOMPARE(previewed.last(), QStringLiteral("stored:"));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("scan-p951.png"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write("bytes") == 5);
    out.close();
    YVQDialogSeam::pushFile(file);
    scan->click();
    QCOMPARE(value(dialog, QStringLiteral("scanFile")), file);
    QCOMPARE(previewed.last(), QStringLiteral("file:") + file);
    // Hidden with its caption, and back.
    dialog->setInputShown(QStringLiteral("memo"), false);
    QVERIFY(!scan->isVisibleTo(dialog) &&
            !dialog->findChild<QLineEdit *>(QStringLiteral("scanFile"))->isVisibleTo(dialog));
    dialog->setInputShown(QStringLiteral("memo"), true);
    QVERIFY(scan->isVisibleTo(dialog));
    // The file goes up; without the stored path the part is not saved and says so in its words.
    fill(dialog, QStringLiteral("partNo"), QStringLiteral("P951"));
    fill(dialog, QStringLiteral("partName"), QStringLiteral("Scanned part"));
    save(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                              QStringLiteral("The server did not say where it stored the scan."),
                              YVTestWaitMs);
    QCOMPARE(state(dialog), int(YVQRecordDialog::StateReady));
    QVERIFY(
        m_env.rowsOf(QStringLiteral("kit_part"), QStringLiteral("partNo"), QStringLiteral("P951")).isEmpty());
    dialog->resetInput();
    QCOMPARE(value(dialog, QStringLiteral("scanFile")), QString());
    QCOMPARE(previewed.last(), QStringLiteral("stored:"));
    delete dialog.data();

    // An edit: the adding-only input is not there; otherwise the picture shows the stored file.
    for (const bool addingOnly : {true, false}) {
        previewed.clear();
        dialog = new YVQRecordDialog(m_win, m_win, YVQRecordDialog::EditMode, QStringLiteral("P101"),
                                     family(addingOnly));
        m_win->addChildWin(dialog);
        dialog->show();
        QTRY_COMPARE_WITH_TIMEOUT(state(dialog), int(YVQRecordDialog::StateReady), YVTestWaitMs);
        QCOMPARE(!dialog->findChild<QLineEdit *>(QStringLiteral("scanFile")), addingOnly);
        QCOMPARE(!dialog->findChild<QPushButton *>(QStringLiteral("scan")), addingOnly);
        QCOMPARE(previewed.contains(QStringLiteral("stored:Spare for pump 1")), !addingOnly);
        delete dialog.data();
    }
}

// A family that names its save's failure warns in its own words with the server's reason below
// them, and the dialog stays with what was typed; one that names none shows the server's return
// record as it is.
void TstRecordKit::refusedSaveInTheDialogsWords()
{
    for (const bool named : {true, false}) {
        YVQRecordFamily family = KitFormFamily::make();
        family.dialogGet = YVQRequestSpec(); // nothing to load: the edit goes out under the key
        family.editParams.clear();
        if (named)
            family.saveFailed = QStringLiteral("The part could not be saved.");
        QPointer<YVQRecordDialog> dialog =
            new YVQRecordDialog(m_win, m_win, YVQRecordDialog::EditMode, QStringLiteral("P999"), family);
        m_win->addChildWin(dialog);
        dialog->show();
        QTRY_COMPARE_WITH_TIMEOUT(state(dialog), int(YVQRecordDialog::StateReady), YVTestWaitMs);
        fill(dialog, QStringLiteral("partName"), QStringLiteral("Nowhere"));
        YVQDialogSeam::reset();
        save(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), 1, YVTestWaitMs);
        const YVQShownDialog shown = YVQDialogSeam::lastShown();
        QVERIFY2(!shown.detail.isEmpty(), qPrintable(shown.text));
        if (named) {
            QCOMPARE(shown.text, QStringLiteral("The part could not be saved."));
            QVERIFY(shown.detail != shown.text);
        } else {
            QVERIFY(shown.text != QStringLiteral("The part could not be saved."));
        }
        QTRY_COMPARE_WITH_TIMEOUT(state(dialog), int(YVQRecordDialog::StateReady), YVTestWaitMs);
        QCOMPARE(value(dialog, QStringLiteral("partName")), QStringLiteral("Nowhere"));
        delete dialog.data();
    }
}

// An add that stores more than its record names what the list shows next by a property of its
// answer.
void TstRecordKit::addedKeyReadFromTheAnswer()
{
    YVQRecordFamily family = KitFormFamily::make();
    family.dialogAdd = {QStringLiteral("YVKitPartAdd_Add"), QStringLiteral("kitPart")};
    family.added = QStringLiteral("Added.");
    family.addedKeyAnswer = QStringLiteral("partName");
    QPointer<YVQRecordDialog> dialog =
        new YVQRecordDialog(m_win, m_win, YVQRecordDialog::AddMode, QString(), family);
    m_win->addChildWin(dialog);
    dialog->show();
    QSignalSpy saved(dialog.data(), &YVQRecordDialog::updatedSignal);
    fill(dialog, QStringLiteral("partNo"), QStringLiteral("P952"));
    fill(dialog, QStringLiteral("partName"), QStringLiteral("Answered part"));
    save(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, YVTestWaitMs);
    QCOMPARE(saved.first().first().toString(), QStringLiteral("Answered part"));
}

// The preview is headed with the list's name as the user knows it (its tab), never its class,
// whether the toolbar opens it or a caller reaches it by the slot's name.
void TstRecordKit::printPreviewHeadedByTheListName_data()
{
    QTest::addColumn<bool>("byName");
    QTest::newRow("print action") << false;
    QTest::newRow("openSelfPrintDlg()") << true;
}

void TstRecordKit::printPreviewHeadedByTheListName()
{
    QFETCH(bool, byName);
    QVERIFY(showGroup(101));
    QTRY_VERIFY_WITH_TIMEOUT(rows(list()) > 0, YVTestWaitMs);
    QString header;
    QString title;
    YVQDialogSeam::setDialogHandler([&](QDialog *dialog) {
        if (auto *preview = qobject_cast<ZQPreviewDialog *>(dialog))
            header = preview->headerText();
        title = dialog->windowTitle();
        return int(QDialog::Rejected);
    });
    if (byName)
        QVERIFY(QMetaObject::invokeMethod(list(), "openSelfPrintDlg"));
    else
        action(list(), "YVQSYSACTION_PRINT")->trigger();
    YVQDialogSeam::setDialogHandler(nullptr);
    QCOMPARE(header, QStringLiteral("Parts"));
    QCOMPARE(title, QStringLiteral("Print Preview"));
}

void TstRecordKit::pickerByRequest()
{
    QVERIFY(showGroup(101));
    QVERIFY(selectRow(list(), QStringLiteral("P103")));
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(), "YVQSYSACTION_EDIT", kDialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    auto *select = dialog->findChild<YVQSelect *>(QStringLiteral("groupNo"));
    QVERIFY(select);
    QTRY_COMPARE_WITH_TIMEOUT(select->getItemName(), QStringLiteral("Valves"), YVTestWaitMs);
    // The pick list holds the declared columns with their titles.
    select->findChild<QToolButton *>()->click();
    // The pick window is a window of the owner's application.
    YVQDataListView *pick = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!pick && widget->isVisible())
            pick = find<YVQDataListView>(widget, "YVQSelectList");
    }
    QVERIFY(pick);
    QVERIFY(waitForRows(pick, 3));
    QCOMPARE(pick->getTableView()->model()->headerData(1, Qt::Horizontal).toString(),
             QStringLiteral("Group Name"));
    QVERIFY(pick->getTableView()->columnWidth(1) >= 160);
    // Its search shows the rows that hold the text (the first of them current); a sort orders
    // them; a search cleared shows every row again.
    YVQSearch *search = pick->getSearchBar();
    QVERIFY(search->isVisible());
    auto *text = search->findChild<QLineEdit *>();
    text->setText(QStringLiteral("AL"));
    QTest::keyClick(text, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(rows(pick), 2, YVTestWaitMs);
    QCOMPARE(pick->getTableView()->currentIndex().row(), 0);
    pick->getTableView()->sortByColumn(1, Qt::AscendingOrder);
    QCOMPARE(QStringList({cell(pick, 0, 1), cell(pick, 1, 1)}), QStringList({"All parts", "Valves"}));
    pick->getTableView()->sortByColumn(1, Qt::DescendingOrder);
    QCOMPARE(QStringList({cell(pick, 0, 1), cell(pick, 1, 1)}), QStringList({"Valves", "All parts"}));
    text->clear();
    QTest::keyClick(text, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(rows(pick), 3, YVTestWaitMs);
    QVERIFY(selectRow(pick, QStringLiteral("102")));
    pick->getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_RESET"))->trigger();
    // The pick: its key into the field, its name handed back into the record.
    QCOMPARE(value(dialog, QStringLiteral("groupNo")), QStringLiteral("102"));
    QCOMPARE(select->getItemName(), QStringLiteral("Filters"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QVariantMap stored = m_env.server()->record(kTable, QStringLiteral("P103"));
    QCOMPARE(stored.value("groupNo").toString(), QStringLiteral("102"));
    QCOMPARE(stored.value("groupName").toString(), QStringLiteral("Filters"));
}

void TstRecordKit::pickWindows_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("own window") << "own";
    QTest::newRow("lent") << "lent";
    QTest::newRow("lender not installed") << "absent";
}

void TstRecordKit::pickWindows()
{
    QFETCH(QString, way);
    const QString partNo =
        QStringLiteral("P30") + QString::number(QStringList{"own", "lent"}.indexOf(way) + 1);
    YVQFieldPicker picker =
        way == QLatin1String("own")
            ? YVQPickers::window(groupPicker())
            : YVQFieldPicker::lent(way == QLatin1String("lent") ? QStringLiteral("Yorvan.TivApp.KitSample")
                                                                : QStringLiteral("Yorvan.TivApp.Nobody"),
                                   QStringLiteral("YVKIT_NewGroupPicker"));
    picker.showing(QStringLiteral("stdName"))
        .handing(QStringLiteral("stdNo"), QStringLiteral("groupNo"))
        .handing(QStringLiteral("stdName"), QStringLiteral("groupName"))
        .button(QStringLiteral("pickGroup"))
        .onlyWhenAdding();
    QPointer<YVQRecordDialog> dialog =
        new YVQRecordDialog(m_win, m_win, YVQRecordDialog::AddMode, QString(), pickWindowFamily(picker));
    m_win->addChildWin(dialog);
    dialog->show();
    fill(dialog,
         {{QStringLiteral("partNo"), partNo}, {QStringLiteral("partName"), QStringLiteral("Strainer")}});
    save(dialog);
    QVERIFY(dialogShown(QStringLiteral("Please pick a group.")));
    auto *button = dialog->findChild<QToolButton *>(QStringLiteral("pickGroup"));
    QVERIFY(button && button->isEnabled());
    button->click();
    QPointer<YVQPickerWin> window =
        qobject_cast<YVQPickerWin *>(dialog->pickWindow(QStringLiteral("groupLabel")));
    if (way == QLatin1String("absent")) {
        // Nothing opens and nothing is chosen; the dialog stays as it was.
        QVERIFY(!window);
        QCOMPARE(value(dialog, QStringLiteral("groupLabel")), QString());
        QCOMPARE(state(dialog), 0);
        return;
    }
    QVERIFY(window && window->isVisible());
    // The window works through the dialog that opened it.
    QCOMPARE(window->owningWindow(), dialog.data());
    QVERIFY(waitForRows(window->list(), 3));
    QVERIFY(selectRow(window->list(), QStringLiteral("102")));
    QTRY_VERIFY_WITH_TIMEOUT(window->okAction()->isEnabled(), YVTestWaitMs);
    window->okAction()->trigger();
    QCOMPARE(value(dialog, QStringLiteral("groupLabel")), QStringLiteral("Filters"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QVariantMap stored = m_env.server()->record(kTable, partNo);
    QCOMPARE(stored.value("groupNo").toString(), QStringLiteral("102"));
    QCOMPARE(stored.value("groupName").toString(), QStringLiteral("Filters"));
    QVERIFY(!stored.contains(QStringLiteral("groupLabel")));
    if (way != QLatin1String("own"))
        return;
    // In an edit the window for new records stays shut and its pick changes nothing, called by name
    // as by its disabled button.
    QPointer<YVQRecordDialog> edit =
        new YVQRecordDialog(m_win, m_win, YVQRecordDialog::EditMode, partNo, pickWindowFamily(picker));
    m_win->addChildWin(edit);
    edit->show();
    QTRY_COMPARE_WITH_TIMEOUT(value(edit, QStringLiteral("partName")), QStringLiteral("Strainer"),
                              YVTestWaitMs);
    QVERIFY(!edit->findChild<QToolButton *>(QStringLiteral("pickGroup"))->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(edit, "openPicker", Q_ARG(QString, QStringLiteral("groupLabel"))));
    QVERIFY(!edit->pickWindow(QStringLiteral("groupLabel")));
    const QString shown = value(edit, QStringLiteral("groupLabel"));
    const QVariantMap other = {{QStringLiteral("stdNo"), QStringLiteral("101")},
                               {QStringLiteral("stdName"), QStringLiteral("Pumps")}};
    QVERIFY(QMetaObject::invokeMethod(edit, "takePick", Q_ARG(QString, QStringLiteral("groupLabel")),
                                      Q_ARG(QVariantMap, other)));
    QCOMPARE(value(edit, QStringLiteral("groupLabel")), shown);
    delete edit.data();
}

void TstRecordKit::pickWindowKeepsAPickHandedIn()
{
    // A pick handed in by name goes back on OK (or the window's save) until the list's row
    // changes; then the row on show goes back.
    YVQFieldPicker picker = YVQPickers::window(groupPicker());
    picker.showing(QStringLiteral("stdName"))
        .handing(QStringLiteral("stdNo"), QStringLiteral("groupNo"))
        .button(QStringLiteral("pickGroup"));
    QPointer<YVQRecordDialog> dialog =
        new YVQRecordDialog(m_win, m_win, YVQRecordDialog::AddMode, QString(), pickWindowFamily(picker));
    m_win->addChildWin(dialog);
    dialog->show();
    const auto open = [&]() -> YVQPickerWin * {
        dialog->findChild<QToolButton *>(QStringLiteral("pickGroup"))->click();
        auto *window = qobject_cast<YVQPickerWin *>(dialog->pickWindow(QStringLiteral("groupLabel")));
        return window && waitForRows(window->list(), 3) ? window : nullptr;
    };
    const QVariantMap handedIn = {{QStringLiteral("stdNo"), QStringLiteral("109")},
                                  {QStringLiteral("stdName"), QStringLiteral("Handed in")}};
    QPointer<YVQPickerWin> window = open();
    QVERIFY(window);
    window->keepPick(handedIn);
    QVERIFY(window->okAction()->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(window, "saveInfo"));
    QCOMPARE(value(dialog, QStringLiteral("groupLabel")), QStringLiteral("Handed in"));
    QTRY_VERIFY_WITH_TIMEOUT(!window || !window->isVisible(), YVTestWaitMs);
    window = open();
    QVERIFY(window);
    window->keepPick(handedIn);
    QVERIFY(selectRow(window->list(), QStringLiteral("101")) &&
            selectRow(window->list(), QStringLiteral("102")));
    window->okAction()->trigger();
    QCOMPARE(value(dialog, QStringLiteral("groupLabel")), QStringLiteral("Filters"));
    delete dialog.data();
}

void TstRecordKit::twoPanesOneRequestName()
{
    // Two lists of one window send the same request name at once: each gets its own answer.
    QVERIFY(showGroup(101));
    YVQWidget *pane = new YVQWidget(m_win);
    auto *second = qobject_cast<YVQRecordListPane *>(
        m_env.app()
            ->externalCall(QStringLiteral("YVKIT_NewPartList"),
                           QVariantMap{{"parentWin", QVariant::fromValue<QObject *>(m_win.data())},
                                       {"parent", QVariant::fromValue<QObject *>(pane)},
                                       {"groupNo", "102"}})
            .value<QObject *>());
    QVERIFY(second);
    action(list(), "YVQSYSACTION_REFRESH")->trigger();
    int filters = 0;
    for (const QVariantMap &part : m_env.server()->records(kTable))
        filters += part.value("groupNo").toString() == QLatin1String("102") ? 1 : 0;
    QVERIFY(waitForRows(second, filters));
    QVERIFY(rowOf(second, QStringLiteral("P201")) >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(kListGet), YVTestWaitMs);
    QVERIFY(rows(list()) == 10 && rowOf(list(), QStringLiteral("P201")) < 0);
    QVERIFY(m_env.app()
                ->externalCall(QStringLiteral("YVKIT_DelPartList"), QVariant::fromValue<QObject *>(second))
                .toBool());
    delete pane;
}

void TstRecordKit::borrowAndHandBack()
{
    YVQApp *lender = YVQWorkbench::instance()->findAppByKey(QStringLiteral("Yorvan.TivApp.KitSample"));
    YVQApp *borrower = YVQWorkbench::instance()->findAppByKey(QStringLiteral("Yorvan.TivApp.KitBorrow"));
    QVERIFY(lender && borrower);
    borrower->externalCall(QStringLiteral("YVQCORE_OpenAppWin"), QVariantMap{{"function", "KIT_Borrow"}});
    QPointer<YVQAppWinBase> win = m_env.window(QStringLiteral("Kit Borrower"));
    QVERIFY(win);
    QObject *pane = nullptr;
    QVERIFY(QMetaObject::invokeMethod(win, "borrowed", Q_RETURN_ARG(QObject *, pane)));
    QPointer<YVQRecordListPane> borrowed = qobject_cast<YVQRecordListPane *>(pane);
    QVERIFY(borrowed);
    // The borrowed list asks through the borrower's window and shows the group it was given.
    QVERIFY(waitForRows(borrowed, 10));

    // Without both pointers nothing is made; a Del of an object not lent deletes nothing.
    QCOMPARE(lender
                 ->externalCall(QStringLiteral("YVKIT_NewPartList"),
                                QVariantMap{{"parentWin", QVariant::fromValue<QObject *>(win.data())}})
                 .value<QObject *>(),
             nullptr);
    QCOMPARE(
        lender->externalCall(QStringLiteral("YVKIT_DelPartList"), QVariant::fromValue<QObject *>(win.data())),
        QVariant(false));
    QVERIFY(win);

    // Handed back: deleted, and a second Del of it finds nothing.
    bool back = false;
    QVERIFY(QMetaObject::invokeMethod(win, "handBack", Q_RETURN_ARG(bool, back)));
    QVERIFY(back);
    QVERIFY(!borrowed);
    QCOMPARE(lender->externalCall(QStringLiteral("YVKIT_DelPartList"), QVariant::fromValue<QObject *>(pane)),
             QVariant(false));

    // A pane whose parent went first: the later Del deletes nothing and does not crash.
    QWidget *parent = new QWidget;
    QObject *second =
        lender
            ->externalCall(QStringLiteral("YVKIT_NewPartList"),
                           QVariantMap{{"parentWin", QVariant::fromValue<QObject *>(win.data())},
                                       {"parent", QVariant::fromValue<QObject *>(parent)}})
            .value<QObject *>();
    QVERIFY(second);
    delete parent;
    QCOMPARE(
        lender->externalCall(QStringLiteral("YVKIT_DelPartList"), QVariant::fromValue<QObject *>(second)),
        QVariant(false));
    delete win.data();
}

void TstRecordKit::treeSwitchesItsRequest()
{
    auto *tree = find<YVQRecordTreePane>(m_win, "kitGroupTree");
    QVERIFY(tree);
    const YVQRequestSpec own = tree->request();
    const QString other = QStringLiteral("YVKitGroupPick_GetGroups");
    // The tree's first read, which the window starts, is in.
    QTRY_VERIFY_WITH_TIMEOUT(tree->treeView()->model() && tree->treeView()->model()->rowCount() > 0 &&
                                 !m_win->isPending(own.id),
                             YVTestWaitMs);
    // The answer of the request still out when the tree switches is no longer the tree's.
    tree->refreshTree();
    QVERIFY(m_win->isPending(own.id));
    tree->setRequest(YVQRequestSpec(other, QStringLiteral("kitGroupList")), QStringLiteral("kit"));
    QSignalSpy selected(tree, &YVQRecordTreePane::nodeSelected);
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(own.id), YVTestWaitMs);
    QCOMPARE(selected.count(), 0);
    tree->refreshTree();
    QVERIFY(m_win->isPending(other));
    QVERIFY(selected.wait(YVTestWaitMs));
    QVERIFY(tree->treeView()->model()->rowCount() >= 1);

    tree->setRequest(own, QStringLiteral("kit"));
    tree->refreshTree();
    QVERIFY(m_win->isPending(own.id));
    QVERIFY(selected.wait(YVTestWaitMs));
    QVERIFY(tree->treeView()->model()->rowCount() >= 1);
}

// A caller that reaches a node by the slot's name announces it as a click does; an invalid index
// announces nothing.
void TstRecordKit::treeNodeClickedByName()
{
    auto *tree = find<YVQRecordTreePane>(m_win, "kitGroupTree");
    QVERIFY(tree);
    const QAbstractItemModel *model = tree->treeView()->model();
    QTRY_VERIFY_WITH_TIMEOUT((model = tree->treeView()->model()) && model->rowCount() > 0, YVTestWaitMs);
    QModelIndex node = model->index(0, 0);
    while (model->rowCount(node) > 0)
        node = model->index(model->rowCount(node) - 1, 0, node);
    QVERIFY(node != tree->treeView()->currentIndex());
    QSignalSpy announced(tree, &YVQRecordTreePane::nodeSelected);
    QVERIFY(QMetaObject::invokeMethod(tree, "nodeItemClicked", Q_ARG(QModelIndex, QModelIndex())));
    QCOMPARE(announced.count(), 0);
    QVERIFY(QMetaObject::invokeMethod(tree, "nodeItemClicked", Q_ARG(QModelIndex, node)));
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().first(), node.data(YVQDtoModel::KeyRole));
}

// A node the user chooses while the tree is being read again (on a slow link, or just after a save
// asked for it) stays chosen once the tree's answer lands, and the list below shows its rows: the
// answer was asked before the choice. A node chosen before the tree was asked again, or one the
// new tree no longer holds, gives way to the load's first node.
void TstRecordKit::nodeChosenWhileTheTreeIsReadStays()
{
    auto *tree = find<YVQRecordTreePane>(m_win, "kitGroupTree");
    QVERIFY(tree);
    const QString treeGet = QStringLiteral("YVKitGroupTree_GetTree");
    const auto chosen = [tree] {
        const QVariant node = tree->currentNodeData();
        return node.typeId() == QMetaType::QVariantMap
                   ? node.toMap().value(QStringLiteral("stdNo")).toString()
                   : node.toString();
    };
    QVERIFY(showGroup(101));
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(treeGet), YVTestWaitMs);

    // Chosen while the answer is out: it stays, and the filters' list is the one shown.
    tree->refreshTree();
    {
        YVTestHeldAnswer held(m_win, treeGet);
        QVERIFY(held.waitForArrival());
        QVERIFY(clickTreeNode(tree, 102));
        QCOMPARE(list()->listParam(QStringLiteral("groupNo")), QStringLiteral("102"));
        QVERIFY(held.release());
    }
    QCOMPARE(chosen(), QStringLiteral("102"));
    QCOMPARE(list()->listParam(QStringLiteral("groupNo")), QStringLiteral("102"));
    int filters = 0;
    for (const QVariantMap &part : m_env.server()->records(kTable))
        filters += part.value(QStringLiteral("groupNo")) == QLatin1String("102") ? 1 : 0;
    QVERIFY(filters > 0);
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(kListGet) && rows(list()) == filters, YVTestWaitMs);

    // Chosen before the tree was asked again: the load's first node.
    QVERIFY(showGroup(101));
    tree->refreshTree();
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(treeGet) && chosen() == QLatin1String("100"), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(kListGet) &&
                                 list()->listParam(QStringLiteral("groupNo")) == QLatin1String("100"),
                             YVTestWaitMs);

    // Chosen while the answer is out, but gone from the tree it brings: the load's first node.
    tree->refreshTree();
    YVTestHeldAnswer held(m_win, treeGet);
    QVERIFY(held.waitForArrival());
    QVERIFY(clickTreeNode(tree, 102));
    YVQReply without;
    without.setRtnStatus(YVQReplySuccess);
    without.setBodyData(QVariantList{
        QVariantMap{{"stdNo", "100"}, {"stdName", "All parts"}, {"stdParent", ""}, {"stdLevel", "0"}},
        QVariantMap{{"stdNo", "101"}, {"stdName", "Valves"}, {"stdParent", "100"}, {"stdLevel", "1"}}});
    m_win->requestFinished(treeGet, &without);
    QCOMPARE(chosen(), QStringLiteral("100"));
    QCOMPARE(list()->listParam(QStringLiteral("groupNo")), QStringLiteral("100"));
    // (The stand-in's own answer, handed on now, is no longer the tree's.)
    QVERIFY(held.release());
    QCOMPARE(chosen(), QStringLiteral("100"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(kListGet) && rows(list()) == 0, YVTestWaitMs);
}

namespace {
// A tree in which only the node of the given key may be chosen (a unit below a company root).
class KitChoosingTree : public YVQRecordTreePane
{
public:
    KitChoosingTree(YVQAppWinBase *owner, const QVariant &choosableKey)
        : YVQRecordTreePane(owner, nullptr,
                            {QStringLiteral("YVKitGroupTree_GetTree"), QStringLiteral("kitGroupList")},
                            QStringLiteral("kit"),
                            [] {
                                KitNode *node = new KitNode;
                                node->setKeyProperty(QStringLiteral("stdNo"));
                                node->setShowProperties({QStringLiteral("stdName")});
                                node->setBindProperties({QStringLiteral("stdNo")});
                                return node;
                            })
        , m_key(choosableKey)
    {}

protected:
    bool choosable(const QVariant &node) const override { return node == m_key; }

private:
    QVariant m_key;
};
} // namespace

// Only a window that asks for it opens on the first choosable node (expanded down to it); every
// other tree opens on its first top node, whatever it may choose.
void TstRecordKit::treeOpensOnFirstChoosableWhereAsked_data()
{
    QTest::addColumn<bool>("asked");
    QTest::newRow("asked") << true;
    QTest::newRow("not asked") << false;
}

void TstRecordKit::treeOpensOnFirstChoosableWhereAsked()
{
    QFETCH(bool, asked);
    auto *shown = find<YVQRecordTreePane>(m_win, "kitGroupTree");
    const QAbstractItemModel *model = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((model = shown->treeView()->model()) && model->rowCount() > 0, YVTestWaitMs);
    // The last node at the deepest level of the last branch: neither a top node nor the first.
    QModelIndex deep = model->index(model->rowCount() - 1, 0);
    while (model->rowCount(deep) > 0)
        deep = model->index(model->rowCount(deep) - 1, 0, deep);
    QVERIFY(deep.parent().isValid());
    const QVariant key = deep.data(YVQDtoModel::KeyRole);

    KitChoosingTree tree(m_win, key);
    tree.setOpensOnFirstChoosable(asked);
    QSignalSpy announced(&tree, &YVQRecordTreePane::nodeSelected);
    // It loads itself once the event loop runs.
    QVERIFY(announced.wait(YVTestWaitMs));
    const QModelIndex current = tree.treeView()->currentIndex();
    if (asked) {
        QCOMPARE(announced.first().first(), key);
        QCOMPARE(current.data(YVQDtoModel::KeyRole), key);
        QVERIFY(tree.treeView()->isExpanded(current.parent()));
    } else {
        QCOMPARE(current, tree.treeView()->model()->index(0, 0));
        QCOMPARE(announced.first().first(), current.data(YVQDtoModel::KeyRole));
        QVERIFY(announced.first().first() != key);
    }
}

// A tree says which nodes may be chosen while another is current, and where they are made while it
// holds none.
void TstRecordKit::treeSaysWhatMayBeChosen()
{
    auto *shown = find<YVQRecordTreePane>(m_win, "kitGroupTree");
    const QAbstractItemModel *model = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((model = shown->treeView()->model()) && model->rowCount() > 0, YVTestWaitMs);
    QModelIndex deep = model->index(model->rowCount() - 1, 0);
    while (model->rowCount(deep) > 0)
        deep = model->index(model->rowCount(deep) - 1, 0, deep);
    const QString choose = QStringLiteral("Choose a unit.");
    const QString none = QStringLiteral("There is no unit yet.");
    for (const QVariant &choosable : {deep.data(YVQDtoModel::KeyRole), QVariant(QStringLiteral("nowhere"))}) {
        KitChoosingTree tree(m_win, choosable);
        tree.setOpensOnFirstChoosable(true);
        tree.setChoiceNotices(choose, none);
        tree.show();
        QSignalSpy announced(&tree, &YVQRecordTreePane::nodeSelected);
        QVERIFY(announced.wait(YVTestWaitMs));
        const bool any = choosable != QVariant(QStringLiteral("nowhere"));
        // Opened on the node that may be chosen, or on the top one of a tree without one.
        QCOMPARE(tree.noticeLine()->text(), any ? QString() : none);
        const QModelIndex opened = tree.treeView()->currentIndex();
        tree.nodeItemClicked(tree.treeView()->model()->index(0, 0));
        QCOMPARE(tree.noticeLine()->text(), any ? choose : none);
        QVERIFY(tree.noticeLine()->isVisible());
        if (any) {
            tree.nodeItemClicked(opened);
            QVERIFY(tree.noticeLine()->isHidden());
        }
    }
}

// A caller that asks the detail pane by name to refresh reads the record on show again.
void TstRecordKit::detailRefreshedByName()
{
    QVERIFY(showGroup(101));
    QTRY_VERIFY_WITH_TIMEOUT(!value(detail(), QStringLiteral("partNo")).isEmpty(), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(kDetailGet), YVTestWaitMs);
    const QString shown = value(detail(), QStringLiteral("partNo"));
    QVERIFY(QMetaObject::invokeMethod(detail(), "refresh"));
    QVERIFY(m_win->isPending(kDetailGet));
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(kDetailGet), YVTestWaitMs);
    QCOMPARE(value(detail(), QStringLiteral("partNo")), shown);
}

namespace {
// An embedded form whose key is not the record's: it names the record through loadParams().
class KitLinkForm : public YVQRecordDialog
{
public:
    KitLinkForm(YVQAppWinBase *owner, QWidget *parent)
        : YVQRecordDialog(staticMetaObject, owner, parent, Embedded, QStringLiteral("LINK-7"),
                          KitFormFamily::make(), Deferred)
    {
        setUp();
    }

protected:
    QMap<QString, QString> loadParams() const override
    {
        return {{QStringLiteral("partNo"), QStringLiteral("P101")}};
    }
};
} // namespace

void TstRecordKit::dialogLoadsWhatItsKeyNames_data()
{
    QTest::addColumn<bool>("declared");
    QTest::newRow("a hook of the class") << false;
    QTest::newRow("the family's getKey") << true;
}

void TstRecordKit::dialogLoadsWhatItsKeyNames()
{
    QFETCH(bool, declared);
    YVQWidget *pane = new YVQWidget(m_win);
    YVQRecordFamily family = KitFormFamily::make();
    family.getKey = YVQValueSpec::context(QStringLiteral("partNo"));
    QPointer<YVQRecordDialog> form =
        declared ? new YVQRecordDialog(m_win, pane, YVQRecordDialog::Embedded, QStringLiteral("LINK-7"),
                                       family, {{QStringLiteral("partNo"), QStringLiteral("P101")}})
                 : new KitLinkForm(m_win, pane);
    QTRY_COMPARE_WITH_TIMEOUT(value(form, QStringLiteral("partName")), QStringLiteral("Valve 1"),
                              YVTestWaitMs);
    QCOMPARE(form->key(), QStringLiteral("LINK-7"));
    delete pane;
}

void TstRecordKit::storedChoiceKept_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");       // the text the edit's combo shows
    QTest::addColumn<QStringList>("editing"); // what the edit offers
    QTest::addColumn<QStringList>("adding");  // what a new record is offered
    QTest::newRow("withheld, held by the record")
        << "withheld"
        << "P201"
        << "SET"
        << "Set" << QStringList{"KG", "PC", "SET"} << QStringList{"KG", "PC"};
    QTest::newRow("filtered out, held by the record")
        << "filtered"
        << "P104"
        << "PC"
        << "Piece" << QStringList{"KG", "PC"} << QStringList{"KG"};
    QTest::newRow("unknown to the answer: shown by its key")
        << "kept"
        << "P105"
        << "BOX"
        << "BOX" << QStringList{"KG", "PC", "SET", "BOX"} << QStringList{"KG", "PC", "SET"};
    QTest::newRow("not kept: the stored value is not offered")
        << "plain"
        << "P106"
        << ""
        << "" << QStringList{"KG"} << QStringList{"KG"};
}

void TstRecordKit::storedChoiceKept()
{
    QFETCH(QString, kind);
    QFETCH(QString, part);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QStringList, editing);
    QFETCH(QStringList, adding);
    if (stored == QLatin1String("BOX"))
        QVERIFY(m_env.server()->writeRecord(kTable, part, {{"unitCd", stored}}));
    YVQLookupSpec units =
        YVQLookupSpec({QStringLiteral("YVKitPartAdd_GetUnits"), QStringLiteral("kitUnitList")})
            .of<KitUnit>(QStringLiteral("unitCd"), QStringLiteral("unitName"));
    if (kind == QLatin1String("withheld"))
        units.withholding({QStringLiteral("SET")});
    else if (kind == QLatin1String("kept"))
        units.keepingStored();
    else
        units.onlyWhere(QStringLiteral("unitCd"), QStringLiteral("KG"));
    if (kind == QLatin1String("filtered"))
        units.keepingStored();
    YVQRecordFamily family = KitFormFamily::make();
    family.dialogAdd = {QStringLiteral("YVKitPartAdd_Add"), QStringLiteral("kitPart")};
    family.inputs.append(YVQFieldSpec::combo("unitCd", "Unit").at(2, 0).choices(units));

    QPointer<YVQRecordDialog> dialog =
        new YVQRecordDialog(m_win, m_win, YVQRecordDialog::EditMode, part, family);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("unitCd")), stored);
    QCOMPARE(dialog->findChild<YVQComboBox *>(QStringLiteral("unitCd"))->currentText(), shown);
    QCOMPARE(comboKeys(dialog, QStringLiteral("unitCd")), editing);
    // Loaded, nothing counts as changed; saved, the record keeps its value.
    QVERIFY(!dialog->getSaveOrNot());
    if (!stored.isEmpty()) {
        fill(dialog, QStringLiteral("partName"), QStringLiteral("Renamed"));
        save(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("Saved.")), YVTestWaitMs);
        QCOMPARE(m_env.server()->record(kTable, part).value("unitCd").toString(), stored);
        QCOMPARE(m_env.server()->record(kTable, part).value("partName").toString(),
                 QStringLiteral("Renamed"));
    }
    delete dialog;

    dialog = new YVQRecordDialog(m_win, m_win, YVQRecordDialog::AddMode, QString(), family);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(comboKeys(dialog, QStringLiteral("unitCd")), adding);
    delete dialog;
}

// A combo whose lookup offers none of its choices says where they are made, above the form and in
// its tooltip; offered some, it says nothing.
void TstRecordKit::emptyChoicesSayWhereTheyAreMade()
{
    const QString where = QStringLiteral("Units are made in the units window.");
    for (const QString &only : {QStringLiteral("NONE"), QStringLiteral("KG")}) {
        YVQRecordFamily family = KitFormFamily::make();
        family.dialogAdd = {QStringLiteral("YVKitPartAdd_Add"), QStringLiteral("kitPart")};
        family.inputs.append(YVQFieldSpec::combo("unitCd", "Unit")
                                 .at(2, 0)
                                 .choices(YVQLookupSpec({QStringLiteral("YVKitPartAdd_GetUnits"),
                                                         QStringLiteral("kitUnitList")})
                                              .of<KitUnit>(QStringLiteral("unitCd"), QStringLiteral("unitName"))
                                              .onlyWhere(QStringLiteral("unitCd"), only)
                                              .madeIn(where)));
        const std::unique_ptr<YVQRecordDialog> dialog(
            new YVQRecordDialog(m_win, m_win, YVQRecordDialog::AddMode, QString(), family));
        dialog->show();
        QTRY_COMPARE_WITH_TIMEOUT(state(dialog.get()), 2, YVTestWaitMs);
        const bool none = only == QLatin1String("NONE");
        auto *notice = dialog->findChild<QLabel *>(QStringLiteral("yvNoChoices"));
        auto *combo = dialog->findChild<YVQComboBox *>(QStringLiteral("unitCd"));
        QVERIFY(notice && combo);
        QCOMPARE(combo->count(), none ? 0 : 1);
        QCOMPARE(notice->isVisible(), none);
        QCOMPARE(notice->text(), none ? where : QString());
        QCOMPARE(combo->toolTip(), none ? where : QString());
    }
}

void TstRecordKit::formReadsBeforeReady_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("owner"); // the group the read names
    QTest::addColumn<bool>("needing");
    QTest::addColumn<QString>("refusal"); // the warning that closes the dialog, if any
    QTest::newRow("add: the owner's name shown, its number given")
        << int(YVQRecordDialog::AddMode) << "102" << true << "";
    QTest::newRow("add: an owner the server does not know")
        << int(YVQRecordDialog::AddMode) << "999" << true << "The owner could not be read.";
    QTest::newRow("add: no owner at all, nothing sent")
        << int(YVQRecordDialog::AddMode) << "" << true << "The owner could not be read.";
    QTest::newRow("add: an unknown owner not needed")
        << int(YVQRecordDialog::AddMode) << "999" << false << "";
    QTest::newRow("edit: a read only when adding is not sent")
        << int(YVQRecordDialog::EditMode) << "102" << true << "";
}

void TstRecordKit::formReadsBeforeReady()
{
    QFETCH(int, mode);
    QFETCH(QString, owner);
    QFETCH(bool, needing);
    QFETCH(QString, refusal);
    // The owner group, read under a name of its own: its name into an input, its number into the
    // context, which the add's parameters read.
    YVQFormRead read =
        YVQFormRead(YVQRequestSpec(QStringLiteral("YVKitPartAdd_GetOwner"), QStringLiteral("kitGroupList"))
                        .mappedTo(QStringLiteral("YVKitGroupPick_GetGroups")))
            .with(QStringLiteral("stdNo"), YVQValueSpec::context(QStringLiteral("owner")))
            .onlyWhenAdding()
            .filling(QStringLiteral("stdName"), QStringLiteral("groupName"))
            .giving(QStringLiteral("stdNo"), QStringLiteral("ownerGroup"));
    if (needing)
        read.needing(QStringLiteral("stdName"), QStringLiteral("The owner could not be read."));
    YVQRecordFamily family = KitFormFamily::make();
    family.dialogAdd = {QStringLiteral("YVKitPartAdd_Add"), QStringLiteral("kitPart")};
    family.added = QStringLiteral("Added.");
    family.inputs.append(YVQFieldSpec::line("groupName", "Owner").at(2, 0).readOnly());
    family.addParams = {{QStringLiteral("groupNo"), YVQValueSpec::context(QStringLiteral("ownerGroup"))}};
    family.reads = {read};

    QPointer<YVQRecordDialog> dialog = new YVQRecordDialog(
        m_win, m_win, mode, mode == YVQRecordDialog::AddMode ? QString() : QStringLiteral("P102"), family,
        {{QStringLiteral("owner"), owner}});
    QSignalSpy readIn(dialog.data(), &YVQRecordDialog::formRead);
    m_win->addChildWin(dialog);
    dialog->show();
    if (!refusal.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
        QCOMPARE(YVQDialogSeam::lastShown().text, refusal);
        QCOMPARE(readIn.count(), 0);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    if (mode == YVQRecordDialog::EditMode) {
        QCOMPARE(readIn.count(), 0);
        QCOMPARE(value(dialog, QStringLiteral("partName")), QStringLiteral("Valve 2"));
        QVERIFY(dialog->contextValue(QStringLiteral("ownerGroup")).isEmpty());
        delete dialog;
        return;
    }
    QCOMPARE(readIn.count(), 1);
    const bool known = owner == QLatin1String("102");
    QCOMPARE(value(dialog, QStringLiteral("groupName")), known ? QStringLiteral("Filters") : QString());
    QCOMPARE(dialog->contextValue(QStringLiteral("ownerGroup")), known ? owner : QString());
    // What the read filled is no change of the user's.
    QVERIFY(!dialog->getSaveOrNot());
    if (!known) {
        delete dialog;
        return;
    }
    fill(dialog, {{QStringLiteral("partNo"), QStringLiteral("P960")},
                  {QStringLiteral("partName"), QStringLiteral("Gasket")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("Added.")), YVTestWaitMs);
    QCOMPARE(m_env.server()->record(kTable, QStringLiteral("P960")).value("groupNo").toString(), owner);
    delete dialog;
}

void TstRecordKit::savedFirstThenLines_data()
{
    QTest::addColumn<QString>("answerKey");
    QTest::addColumn<bool>("opens");
    QTest::newRow("the answer names the record") << "kitPart" << true;
    // An add whose answer carries no record: its lines would hang on nothing.
    QTest::newRow("the answer names none") << "noSuchKey" << false;
}

void TstRecordKit::savedFirstThenLines()
{
    QFETCH(QString, answerKey);
    QFETCH(bool, opens);
    // A part saved first, then "its lines": the parts filed under its number.
    YVQRecordFamily f = KitFormFamily::make();
    f.dialogAdd = {QStringLiteral("YVKitPartAdd_Add"), answerKey};
    f.added = QStringLiteral("Added.");
    YVQRecordFamily parts;
    parts.module = QStringLiteral("kit");
    parts.record = [] {
        return new KitPart;
    };
    parts.keyProperty = QStringLiteral("partNo");
    parts.listGet = {QStringLiteral("YVKitPartList_GetList"), QStringLiteral("kitPartList")};
    parts.upstreamParams = {QStringLiteral("groupNo")};
    parts.options = YVQRecordFamily::NoFirstLoad;
    f.lines = [parts](YVQRecordDialog *dialog) -> QWidget * {
        return new YVQRecordListPane(QStringLiteral("lines"), dialog, dialog, parts);
    };
    f.linesParam = QStringLiteral("groupNo");
    f.linesHint = QStringLiteral("Save the part first.");
    const QString partNo = opens ? QStringLiteral("P900") : QStringLiteral("P901");
    QPointer<YVQRecordDialog> dialog =
        new YVQRecordDialog(m_win, m_win, YVQRecordDialog::AddMode, QString(), f);
    m_win->addChildWin(dialog);
    dialog->show();
    auto *lines = qobject_cast<YVQRecordListPane *>(dialog->linesPane());
    QVERIFY(lines);
    QVERIFY(!lines->isEnabled());
    auto *hint = dialog->findChild<QLabel *>(QStringLiteral("yvLinesHint"));
    QVERIFY(hint && hint->isVisible());
    QCOMPARE(hint->text(), QStringLiteral("Save the part first."));
    fill(dialog,
         {{QStringLiteral("partNo"), partNo}, {QStringLiteral("partName"), QStringLiteral("Header")}});
    QSignalSpy updated(dialog.data(), &YVQRecordDialog::updatedSignal);
    save(dialog);
    if (!opens) {
        QTRY_VERIFY_WITH_TIMEOUT(
            dialogShown(QStringLiteral("The server did not say which number the record has.")), YVTestWaitMs);
        QCOMPARE(state(dialog), int(YVQRecordDialog::StateReady));
        QCOMPARE(value(dialog, QStringLiteral("partName")), QStringLiteral("Header"));
        QVERIFY(!lines->isEnabled());
        QVERIFY(lines->listParam(QStringLiteral("groupNo")).isEmpty());
        QCOMPARE(updated.count(), 0);
        QVERIFY(!dialogShown(QStringLiteral("Added.")));
        delete dialog;
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), int(YVQRecordDialog::StateSaved), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("Added.")), YVTestWaitMs);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.first().at(0).toString(), partNo);
    // Still open: the inputs locked, Save and Reset off, Close and the lines left.
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->input(QStringLiteral("partName"))->isEnabled());
    QVERIFY(!dialog->editToolBar()->findActionByName(QStringLiteral("YVQSYSACTION_SAVE"))->isEnabled());
    QVERIFY(!dialog->editToolBar()->findActionByName(QStringLiteral("YVQSYSACTION_RESET"))->isEnabled());
    QVERIFY(dialog->editToolBar()->findActionByName(QStringLiteral("YVQSYSACTION_CLOSE"))->isEnabled());
    QVERIFY(hint->isHidden());
    QVERIFY(lines->isEnabled());
    QCOMPARE(lines->listParam(QStringLiteral("groupNo")), partNo);
    QVERIFY(m_env.server()->record(kTable, partNo).value("partName").toString() == QStringLiteral("Header"));
    // A second save sends nothing.
    dialog->saveInfo();
    QCOMPARE(state(dialog), int(YVQRecordDialog::StateSaved));
    // Nothing asks on closing: the record is saved.
    QVERIFY(!dialog->getSaveOrNot());
    delete dialog;
}

QTEST_MAIN(TstRecordKit)
#include "tst_recordkit.moc"
