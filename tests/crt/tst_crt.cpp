// The certificates plug-in loaded by the workbench against the stand-in: the register "Certificate
// Info" (type tree, the valid and the out-of-date certificates, the card following the list in
// front), the certificate dialog (add, edit, exchange, its defaults and checks), invalidation, the
// overdue alarm and the rights of the actions. Every change is checked in the store.
#include "YVQRecordFamily.h"
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQClock.h"
#include "YVQLinkEditor.h"
#include "YVQPaneWindow.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordListPane.h"
#include "YVQReply.h"
#include "YVQWorkbench.h"

#include "YVQAction.h"
#include "YVQComboBox.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"
#include "YVQTabWidget.h"
#include "YVQTreeView.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>

#include "YVTestPath.h"
#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMutex>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardItem>
#include <QTableView>
#include <QUrlQuery>
#include <QtTest>

using namespace YVTestPanes;

namespace {
// Drives the certificates plug-in through its windows and compares what the panes show with what
// the server's store holds. The free functions read lists and search the captured log; the helpers
// of the class open windows and wait until their requests are answered. The cases share one
// session, one store and the register window in m_win, and Qt Test runs them in the order in which
// the slots are declared, so a check recorded by one case stays recorded for the next. Expected
// dates are worked out from kToday, to which the clock is set. The last case changes the user and
// replaces m_win.
const QString kInfo = QStringLiteral("Certificate Info");
const QString kOverdue = QStringLiteral("Certificate Alarm Overdue");
const QString kCheck = QStringLiteral("Certificate Check");
const QString kDueChecks = QStringLiteral("Certificate Alarm Check");
// One table holds the open schedules and the checks carried out. Recording a check changes its
// status in place: CHK003 goes from 100001 to 100002 under the same key.
const QString kChecks = QStringLiteral("crt_check_info");
const QString kTypeWin = QStringLiteral("Certificate Type");
const QString kApplyWin = QStringLiteral("Certificate Apply");
const QString kTypes = QStringLiteral("crt_certificate_type");
// Links between types: a row names the parent in stdParent and the type filed under it in
// crtStdNo, so one type can be filed under several parents.
const QString kChildren = QStringLiteral("crt_type_child");
const QString kRequests = QStringLiteral("crt_request");

// The types filed under a node of the type tree, by the number of the type filed.
QStringList filedUnder(YVStandinServer *server, const QString &node)
{
    QStringList types;
    for (const QVariantMap &child : server->records(kChildren)) {
        if (child.value(QStringLiteral("stdParent")).toString() == node)
            types.append(child.value(QStringLiteral("crtStdNo")).toString());
    }
    // Sorted, so that a comparison with a fixed list does not depend on the order in which the
    // store returns its rows.
    types.sort();
    return types;
}
const QString kCertificates = QStringLiteral("crt_certificate");
// One form serves adding, editing and exchanging a certificate; the cases tell the three apart by
// the window title.
const char *const kDialog = "YVCrtInfoAdd";
// The day the expected values are measured from. LL-03, due on 2025-02-28, is out of date on it
// and CLS-04, due on 2031-05-31, is not; a new certificate gets 2031-12-14, five years on, as its
// due date.
const QDate kToday(2026, 12, 14);

// Dialog fields, list cells and the store are all compared as text in this form, so expected dates
// have to be written the same way.
QString isoDate(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// The codes (first column) of a list's rows.
QStringList codes(YVQDataListView *list)
{
    // A row count below zero, which settled() reckons with, leaves the loop unentered and gives an
    // empty list, just as a loaded list without rows does.
    QStringList texts;
    for (int row = 0; row < rows(list); ++row)
        texts.append(cell(list, row, 0));
    // The order on the screen is given up here: callers compare sets of codes, not the sorting of
    // the list.
    texts.sort();
    return texts;
}

// Gives the sorted record keys instead of the shown text. The first cell of a row carries a map
// under KeyRole, and the list's family says which entry of it is the key, so the same function
// yields CHK002 for a check list and REQ001 for the applications.
QStringList keys(YVQRecordListPane *list)
{
    QStringList all;
    for (int row = 0; row < rows(list); ++row)
        all.append(list->getTableView()
                       ->model()
                       ->index(row, 0)
                       .data(YVQDtoModel::KeyRole)
                       .toMap()
                       .value(list->family().keyProperty)
                       .toString());
    all.sort();
    return all;
}

// What the client sent, as the data engine logs each request: the parameters of the last request
// to the service ("" when none went out).
QMutex g_logLock;
// Grows over the whole run and is not cleared between cases, so that a number taken from
// loggedCount() remains a valid start for loggedSince().
QStringList g_log;
// The handler that was in place before collect() was installed. It stays null when there was none
// or when initTestCase stopped before installing collect().
QtMessageHandler g_previous = nullptr;

// Qt calls a message handler from whichever thread logs, hence the lock around the list. Messages
// are passed on afterwards, so that the usual test output is kept.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        // The inner block frees the lock before the earlier handler runs. The mutex is not
        // recursive: a message logged from within that handler would come back here and block on
        // it.
        QMutexLocker lock(&g_logLock);
        g_log.append(message);
    }
    if (g_previous)
        g_previous(type, context, message);
}

// How many messages have been logged.
int loggedCount()
{
    // Taken before an action, the number is the index of the first message the action can add, and
    // is handed to loggedSince() as it stands.
    QMutexLocker lock(&g_logLock);
    return g_log.size();
}

// Whether a message logged after the first `from` holds the text.
bool loggedSince(int from, const QString &text)
{
    QMutexLocker lock(&g_logLock);
    // With nothing logged since, from equals the size, the loop does not start and the answer is
    // false.
    for (int i = from; i < g_log.size(); ++i) {
        if (g_log.at(i).contains(text))
            return true;
    }
    return false;
}

// Goes back from the newest message to the first that holds the service between a slash and a
// question mark, and takes the text up to the next double quote as the query. From
// .../YVCrtTypeList_GetList?stdParent=100101&crtStdNoAst=1" it returns those two items. The two
// marks keep a service whose name merely begins or ends the same from matching.
QUrlQuery lastSent(const QString &service)
{
    QMutexLocker lock(&g_logLock);
    const QString marker = QLatin1Char('/') + service + QLatin1Char('?');
    for (auto it = g_log.crbegin(); it != g_log.crend(); ++it) {
        const int at = it->indexOf(marker);
        if (at >= 0)
            return QUrlQuery(it->mid(at + marker.size()).section(QLatin1Char('"'), 0, 0));
    }
    // The empty query yields empty values, so a caller comparing an item with an expected value
    // fails there with both values printed.
    return QUrlQuery();
}

} // namespace

// Each private slot is a case, except the four set-up and tear-down slots and those ending in
// _data, which supply the rows for the case of the same name. init() and cleanup() also run around
// every single row, so a dialog left by a failed row does not reach the next one. A new case
// belongs before officerSeesAndDoesLess if it needs the administrator's rights.
class TstCrt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void menuAndWindowKeys();
    void registerFollowsTreeAndTab();
    void tabSlotBringsItsList_data();
    void tabSlotBringsItsList();
    void cardSaysWhyItFailed();
    void addEditInvalidateDelete();
    void dialogDefaultsAndDates();
    void dialogChecks_data();
    void dialogChecks();
    void editACertificateForGood();
    void overdueAlarmExchanges();
    void schedulesInTheRegister();
    void aPeriodUnitGivingNoLengthIsRefused();
    void scheduleResetByName_data();
    void scheduleResetByName();
    void checkWindowRecordsWithTheNextCheck();
    void dueCheckAlarmRecords();
    void recordingKeepsALongPlace();
    void typeTreeAddEditDelete();
    void childTypesConfigured();
    void applicationsPerType();
    void editOfAKeyGivenByName_data();
    void editOfAKeyGivenByName();
    void checkListEditsTheKeyGiven_data();
    void checkListEditsTheKeyGiven();
    void emptyChoiceKeepsWhatTheListsShowed();
    void listsShowAModelGivenByName_data();
    void listsShowAModelGivenByName();
    void officerSeesAndDoesLess();

private:
    YVQPaneWindow *openInfo();
    // The panes are looked up by object name at each call and not kept, so that they belong to the
    // present m_win also after the last case has opened a new window.
    YVQRecordListPane *valid() const { return find<YVQRecordListPane>(m_win, "crtInfoList"); }
    YVQRecordListPane *outOfDate() const { return find<YVQRecordListPane>(m_win, "crtInfoOutOfDateList"); }
    YVQRecordDetailPane *card() const { return find<YVQRecordDetailPane>(m_win, "crtInfo"); }
    QWidget *tree() const { return find(m_win, "crtTree"); }
    // Clicks the type and waits until both lists and the card are in.
    bool showType(const QString &stdNo);
    bool settled() const;
    // An add dialog under the type, ready.
    QPointer<YVQAppWinBase> addDialog(const QString &stdNo);
    // "Due Checks" (opened if need be) once it lists the check; null when it does not come.
    YVQRecordListPane *dueChecks(const QString &chkNo);
    // The recording dialog of the check chosen in the list, ready; null when it does not come.
    QPointer<YVQAppWinBase> recordingDialog(YVQRecordListPane *list, const QString &chkNo);
    // "Certificate Check" (opened if need be) with the type chosen in its tree and its check list
    // loaded; null when it does not come.
    YVQRecordListPane *checksOfType(const QString &stdNo);
    // Reads the store and not the client, so it shows what the server accepted. For a key the
    // store does not hold the result is an empty string.
    QString status(const QString &crtNo) const
    {
        return m_env.server()->record(kCertificates, crtNo).value(QStringLiteral("crtStatusNo")).toString();
    }

    YVTestEnv m_env{yvTestPath(YV_CRT_PLUGIN), QStringLiteral("Yorvan.TivApp.Crt")};
    // Becomes null by itself when the window is destroyed, as happens when the last case closes
    // the windows before the other user opens the register again.
    QPointer<YVQPaneWindow> m_win;
};

// The order matters: the server must run before the login, the clock must be set before a window
// works out a default date, and the message handler must be in place before the register sends its
// first requests.
void TstCrt::initTestCase()
{
    // A pointer type has to be known to Qt's meta-type system before a signal argument of that
    // type can be queued or recorded by a spy.
    qRegisterMetaType<YVQReply *>();
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    YVQClock::setNow(QDateTime(kToday, QTime(9, 0)));
    // From here on messages are kept in g_log; what starting and logging in wrote is not in it.
    g_previous = qInstallMessageHandler(collect);
    m_win = openInfo();
    QVERIFY(m_win);
}

// Undoes initTestCase. The windows close while the server still runs, and the environment is
// stopped after them.
void TstCrt::cleanupTestCase()
{
    YVQClock::setNow(QDateTime());
    // If collect() was not installed, g_previous is null, and passing null gives back Qt's default
    // handler.
    qInstallMessageHandler(g_previous);
    m_env.closeWindows({kInfo, kOverdue});
    m_env.stop();
}

// Forgets the dialogs shown so far, so that a check such as shownCount() being 0 speaks of the
// present case or data row alone.
void TstCrt::init()
{
    YVQDialogSeam::reset();
}

// Runs after a failed case as well. A dialog it left behind would otherwise remain among the child
// windows and break the checks that none is open, or be taken for the dialog the next case opens.
// The windows themselves stay open, since the register is shared.
void TstCrt::cleanup()
{
    for (const QString &title : {kInfo, kOverdue, kCheck, kDueChecks, kTypeWin, kApplyWin}) {
        if (YVQAppWinBase *win = m_env.window(title)) {
            for (YVQAppWinBase *child : win->childWins())
                delete child;
        }
    }
}

// Opens the register by the name of its function, or gets the one already open; calling it again
// is therefore also the way to reach the present window. Null when no window came or when it is of
// another class.
YVQPaneWindow *TstCrt::openInfo()
{
    m_env.open(QStringLiteral("CRT_BasicInfo"));
    return qobject_cast<YVQPaneWindow *>(m_env.window(kInfo));
}

// The tree, the two lists and the card are asked about together because they load in a chain: the
// tree chooses a type, the lists follow it and the card follows a row. Waiting for one of them
// could let a case go on between two requests.
bool TstCrt::settled() const
{
    for (const char *request : {"YVCrtTree_GetTreeList", "YVCrtInfoList_GetCrtList",
                                "YVCrtInfoOutOfDateList_GetCrtList", "YVCrtInfo_GetCrt"}) {
        if (m_win->isPending(QLatin1String(request)))
            return false;
    }
    // No pending request does not yet mean loaded: a list whose row count is below zero still has
    // no rows to read, while 0 is a loaded list without certificates.
    return rows(valid()) >= 0 && rows(outOfDate()) >= 0;
}

// The wait looks at settled() before it lets time pass, so this relies on the click marking its
// requests as pending at once. False means that the node was not clicked or that the answers did
// not come in time.
bool TstCrt::showType(const QString &stdNo)
{
    if (!clickTreeNode(tree(), QStringLiteral("stdNo"), stdNo))
        return false;
    return QTest::qWaitFor([&] { return settled(); }, YVTestWaitMs);
}

// The type is chosen first, because the new certificate is filed under the type current in the
// tree. The dialog is handed out once its state is 2, from when on the cases read and fill it; a
// null pointer covers a type not shown, a dialog not opened and a dialog not ready in time.
QPointer<YVQAppWinBase> TstCrt::addDialog(const QString &stdNo)
{
    if (!showType(stdNo))
        return nullptr;
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, valid(), "YVQSYSACTION_ADD", kDialog);
    if (dialog && !QTest::qWaitFor([&] { return state(dialog) == 2; }, YVTestWaitMs))
        return nullptr;
    return dialog;
}

// Each step that can fail leads to null: no window, no list, no such node, or no answer in time.
// Callers test the pointer once and may then rely on the rows being those of the type asked for.
YVQRecordListPane *TstCrt::checksOfType(const QString &stdNo)
{
    m_env.open(QStringLiteral("CRT_Check"));
    YVQAppWinBase *win = m_env.window(kCheck);
    auto *checks = win ? find<YVQRecordListPane>(win, "crtCheckList") : nullptr;
    if (!checks || !clickTreeNode(find(win, "crtTree"), QStringLiteral("stdNo"), stdNo))
        return nullptr;
    const bool loaded = QTest::qWaitFor(
        [&] {
            // All three conditions are needed. The parameter changes before the answer is in, a
            // list with no pending request may still show the earlier type, and the row count says
            // whether there are rows to read.
            return checks->listParam(QStringLiteral("stdNo")) == stdNo &&
                   !win->isPending(checks->family().listGet.id) && rows(checks) >= 0;
        },
        YVTestWaitMs);
    return loaded ? checks : nullptr;
}

void TstCrt::menuAndWindowKeys()
{
    // Opened again, the window is the one open.
    QCOMPARE(openInfo(), m_win.data());
    // The function name is matched with its case: crt_basicinfo in lower case opens nothing and is
    // answered with false, while CRT_BasicInfo opens the register.
    QCOMPARE(
        m_env.app()->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                                  QVariantMap{{QStringLiteral("function"), QStringLiteral("crt_basicinfo")}}),
        QVariant(false));
    // The plug-in fills a bar of the test's own, apart from any window. The comparison fixes the
    // entries and their order; the two alarm windows are opened by function name and have no entry
    // here.
    QMenuBar bar;
    QVERIFY(m_env.app()->createMenus(&bar));
    QCOMPARE(bar.actions().first()->text(), QStringLiteral("Certificate"));
    QStringList entries;
    for (QAction *a : bar.actions().first()->menu()->actions())
        entries.append(a->text());
    QCOMPARE(entries, (QStringList{kInfo, kApplyWin, kCheck, kTypeWin}));
}

void TstCrt::registerFollowsTreeAndTab()
{
    // The root type is chosen once the tree is in: both lists load every certificate of the company.
    QTRY_VERIFY_WITH_TIMEOUT(settled() && rows(valid()) > 0, YVTestWaitMs);
    // The tree pane wraps a plain tree view. Its current index carries the record's key as a map,
    // from which the type number is read without depending on the text shown.
    auto *view = tree()->findChild<QTreeView *>();
    QCOMPARE(
        view->currentIndex().data(YVQDtoModel::KeyRole).toMap().value(QStringLiteral("stdNo")).toString(),
        QStringLiteral("100000"));
    QVERIFY(codes(valid()).contains(QStringLiteral("CLS-04")));
    QVERIFY(codes(valid()).contains(QStringLiteral("MSM-05")));
    QVERIFY(!codes(valid()).contains(QStringLiteral("LL-03")));
    // Out of date, whatever the status: the exchanged one too.
    for (const char *code : {"LL-03", "HULL-08", "IOPP-07"})
        QVERIFY2(codes(outOfDate()).contains(QLatin1String(code)), code);
    QVERIFY(!codes(outOfDate()).contains(QStringLiteral("CLS-04")));

    // The card follows the valid list, in front.
    QVERIFY(selectRow(valid(), QStringLiteral("CLS-04")));
    QTRY_COMPARE_WITH_TIMEOUT(value(card(), QStringLiteral("crtCd")), QStringLiteral("CLS-04"), YVTestWaitMs);
    QCOMPARE(value(card(), QStringLiteral("stdName")), QStringLiteral("Classification Certificate"));
    QCOMPARE(value(card(), QStringLiteral("crtProvideOrgName")), QStringLiteral("Flag State Registry"));
    QCOMPARE(value(card(), QStringLiteral("crtOwnerName")), QStringLiteral("Technical Department"));
    QCOMPARE(value(card(), QStringLiteral("crtInvalidateDate")), QStringLiteral("2031-05-31"));

    // The out-of-date tab to the front: its list is read again, and the card shows its row.
    YVQTabWidget *upper = m_win->getTabWidget(YVQAppMainWinRightTop);
    upper->setCurrentWidget(outOfDate());
    // No row has been chosen since the tab changed, so the card is compared with whichever row the
    // list made current after reading itself again.
    QTRY_VERIFY_WITH_TIMEOUT(settled() && value(card(), QStringLiteral("crtNo")) == outOfDate()->currentKey(),
                             YVTestWaitMs);
    QVERIFY(selectRow(outOfDate(), QStringLiteral("HULL-08")));
    QTRY_COMPARE_WITH_TIMEOUT(value(card(), QStringLiteral("crtCd")), QStringLiteral("HULL-08"),
                              YVTestWaitMs);
    // A row chosen in the list behind does not reach the card.
    QVERIFY(selectRow(valid(), QStringLiteral("MSM-05")));
    // Asked directly after the selection and without a wait: a card that followed the row would
    // have its request pending now. The unchanged code on the card says the same.
    QVERIFY(!m_win->isPending(QStringLiteral("YVCrtInfo_GetCrt")));
    QCOMPARE(value(card(), QStringLiteral("crtCd")), QStringLiteral("HULL-08"));

    // Back to the valid list (read again); a type of its own: both lists follow it.
    upper->setCurrentWidget(valid());
    // Settled alone would not do, since it says nothing of what the list holds: CLS-04 must be
    // back in it and the card must show the current row before the next type is clicked.
    QTRY_VERIFY_WITH_TIMEOUT(settled() && codes(valid()).contains(QStringLiteral("CLS-04")) &&
                                 value(card(), QStringLiteral("crtNo")) == valid()->currentKey(),
                             YVTestWaitMs);
    QVERIFY(showType(QStringLiteral("100301")));
    QCOMPARE(codes(valid()), QStringList{QStringLiteral("MSM-05")});
    // Zero and not below zero: the list has been loaded for the type and is empty.
    QCOMPARE(rows(outOfDate()), 0);
    // No due date: in force for good.
    QTRY_COMPARE_WITH_TIMEOUT(value(card(), QStringLiteral("crtInvalidateDate")),
                              QStringLiteral("effictive forever"), YVTestWaitMs);
    // Counts from init(), so the whole walk through types, tabs and rows must have gone without a
    // warning.
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

// The window's tab slot, as callers name it: the list of the index comes to the front, is read
// again and reaches the card, also when it is in front already; an index of no tab changes nothing.
void TstCrt::tabSlotBringsItsList_data()
{
    // The tab in front when the slot is called; index is the argument handed to the slot.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("index");
    // The tab expected in front afterwards. -1 marks the rows in which the slot must leave the tab
    // alone and read nothing.
    QTest::addColumn<int>("after");
    QTest::newRow("out of date to the front") << 0 << 1 << 1;
    QTest::newRow("valid to the front") << 1 << 0 << 0;
    QTest::newRow("in front already") << 1 << 1 << 1;
    // There are two tabs, 0 and 1, so 2 is the first index past them and -1 the first below.
    QTest::newRow("beyond the tabs") << 1 << 2 << -1;
    QTest::newRow("below the tabs") << 0 << -1 << -1;
}

void TstCrt::tabSlotBringsItsList()
{
    QFETCH(int, before);
    QFETCH(int, index);
    QFETCH(int, after);
    // The root type: both lists have certificates.
    QTRY_VERIFY_WITH_TIMEOUT(settled(), YVTestWaitMs);
    // With the root chosen both lists have rows, so that each tab has a current certificate for
    // the card to follow.
    QVERIFY(showType(QStringLiteral("100000")));
    YVQTabWidget *upper = m_win->getTabWidget(YVQAppMainWinRightTop);
    upper->setCurrentIndex(before);
    QTRY_VERIFY_WITH_TIMEOUT(settled() && rows(valid()) > 0 && rows(outOfDate()) > 0, YVTestWaitMs);
    // Left as the next tests find it: the valid list in front, its row on the card.
    const auto restore = qScopeGuard([this, upper] {
        // The guard runs on every way out of the case, the early return for an index of no tab and
        // a failed check included. It waits for the card as well, since a late answer could
        // otherwise fill the card during the next case.
        upper->setCurrentIndex(0);
        (void)QTest::qWaitFor(
            [this] {
                return settled() && !valid()->currentKey().isEmpty() &&
                       value(card(), QStringLiteral("crtNo")) == valid()->currentKey();
            },
            YVTestWaitMs);
    });
    // Set up after the lists have settled, as is the log position below, so that the reads caused
    // by the preparation are not taken for an effect of the slot.
    QSignalSpy answers(m_win.data(), &YVQAppWinBase::requestEnd);
    const int logged = loggedCount();
    // Called through the meta-object, by name: the call returns false when the window has no
    // invokable method of that name taking one int.
    QVERIFY(QMetaObject::invokeMethod(m_win, "tabIndexChangedSlot", Q_ARG(int, index)));
    if (after < 0) {
        QCOMPARE(upper->currentIndex(), before);
        // Checked at once and not waited for: a read started by the slot would be pending at this
        // point.
        QVERIFY(settled());
        // The message must be new, which is why the search starts at the position taken before the
        // call, and it must name the index, for example 2 or -1.
        QVERIFY(loggedSince(
            logged,
            QStringLiteral("YVCrtManageWin::tabIndexChangedSlot>> unexpected index = %1").arg(index)));
        return;
    }
    YVQRecordListPane *list = after == 0 ? valid() : outOfDate();
    QCOMPARE(upper->currentWidget(), list);
    QTRY_VERIFY_WITH_TIMEOUT(settled() && !list->currentKey().isEmpty() &&
                                 value(card(), QStringLiteral("crtNo")) == list->currentKey(),
                             YVTestWaitMs);
    // When the tab was in front already, tab and card looked right before the call too and prove
    // nothing. The spy decides: among the finished requests there must be the one with which the
    // list reads its rows.
    bool read = false;
    for (const QList<QVariant> &answer : std::as_const(answers))
        read = read || answer.at(0).toString() == list->family().listGet.id;
    QVERIFY(read);
}

void TstCrt::cardSaysWhyItFailed()
{
    // A certificate the server does not know: the server's word first, then the card's; the card
    // is left empty. The window's first reads are in first, so that none of them fills the card after.
    QTRY_VERIFY_WITH_TIMEOUT(settled() && rows(valid()) > 0, YVTestWaitMs);
    card()->changeByKey(QStringLiteral("CRT999"));
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                              QStringLiteral("Failed to get the certificate's detail info."), YVTestWaitMs);
    // The dialogs in the order in which they were shown, so first() is the server's message and
    // last() the card's.
    const QList<YVQShownDialog> shown = YVQDialogSeam::shown();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.first().icon, int(QMessageBox::Warning));
    // The wording of the server's message is left open; it must merely not be the card's sentence
    // a second time.
    QVERIFY(shown.first().text != shown.last().text);
    QCOMPARE(value(card(), QStringLiteral("crtCd")), QString());
}

// Takes one certificate through its whole life, and each step builds on the one before: added, it
// is edited; edited, it is made invalid; invalid, it is deleted. The key in added ties the steps
// together.
void TstCrt::addEditInvalidateDelete()
{
    // Counted in the store and not in the list, which shows just the certificates of the chosen
    // type.
    const int before = m_env.server()->records(kCertificates).size();
    QPointer<YVQAppWinBase> dialog = addDialog(QStringLiteral("100201"));
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Certificate"));
    fill(dialog, {{QStringLiteral("crtName"), QStringLiteral("Cargo Gear Certificate")},
                  {QStringLiteral("crtCharge"), QStringLiteral("Chief Mate Zhou")},
                  {QStringLiteral("crtWarrantOrgNo"), QStringLiteral("100001")},
                  {QStringLiteral("crtOwnerNo"), QStringLiteral("110")},
                  {QStringLiteral("crtMemo"), QStringLiteral("Kept with the gear register")}});
    save(dialog);
    // The dialog closes itself after a successful save and the guarded pointer then turns null. A
    // dialog that refused its input would stay and let the wait run out.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("A certificate has been added successfully.")),
                             YVTestWaitMs);
    QCOMPARE(m_env.server()->records(kCertificates).size(), before + 1);
    // The list reads itself again and makes the new certificate current.
    QTRY_VERIFY_WITH_TIMEOUT(settled() && valid()->currentKey().startsWith(QStringLiteral("CRT1")),
                             YVTestWaitMs);
    // Keys the server gives to new certificates begin with CRT1, those of the prepared ones such
    // as CRT004 with CRT0; this is how the wait above tells the new row from one that was current
    // before.
    const QString added = valid()->currentKey();
    QVariantMap stored = m_env.server()->record(kCertificates, added);
    QCOMPARE(stored.value("crtStatusNo").toString(), QStringLiteral("100001"));
    QCOMPARE(stored.value("stdNo").toString(), QStringLiteral("100201"));
    // Not typed by the test: the dialog proposes CRT- and the last two characters of the type,
    // here 01 from 100201.
    QCOMPARE(stored.value("crtCd").toString(), QStringLiteral("CRT-01"));
    QCOMPARE(stored.value("crtOwnerNo").toString(), QStringLiteral("110"));
    // This and the next three values were not filled in either. They show that the dialog's
    // defaults are sent along: the issuer, the keeping place, today as the issue date and
    // 2031-12-14 as the due date.
    QCOMPARE(stored.value("crtProvideOrgNo").toString(), QStringLiteral("1000002"));
    QCOMPARE(stored.value("crtKeepPlace").toString(), QStringLiteral("Save On Ship"));
    QCOMPARE(stored.value("crtLastInspDate").toString(), isoDate(kToday));
    QCOMPARE(stored.value("crtInvalidateDate").toString(), isoDate(kToday.addYears(5)));
    QCOMPARE(stored.value("companyNo").toString(), QStringLiteral("C001"));
    QTRY_COMPARE_WITH_TIMEOUT(value(card(), QStringLiteral("crtOwnerName")),
                              QStringLiteral("Marine Engineering"), YVTestWaitMs);

    // Edit: the record as stored, a keep place with blanks kept as typed.
    dialog = openDialog(m_win, valid(), "YVQSYSACTION_EDIT", kDialog);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Certificate"));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("crtName")), QStringLiteral("Cargo Gear Certificate"));
    QCOMPARE(value(dialog, QStringLiteral("crtOwnerNo")), QStringLiteral("110"));
    fill(dialog, QStringLiteral("crtKeepPlace"), QStringLiteral("Chart room, second drawer"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    stored = m_env.server()->record(kCertificates, added);
    QCOMPARE(stored.value("crtKeepPlace").toString(), QStringLiteral("Chart room, second drawer"));
    // An edit of another field must leave the status as it was.
    QCOMPARE(stored.value("crtStatusNo").toString(), QStringLiteral("100001"));
    QTRY_VERIFY_WITH_TIMEOUT(settled() && valid()->currentKey() == added, YVTestWaitMs);

    // Invalidate after the question; the list keeps the certificate chosen, now invalid.
    YVQAction *invalid = action(valid(), "INVALID");
    QVERIFY(invalid);
    // The answer is queued before the action is triggered, because the question is asked and
    // answered while trigger() runs.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    invalid->trigger();
    // The store is asked first, then the list: the status there must change, and the row must be
    // current again after the list has been read anew.
    QTRY_COMPARE_WITH_TIMEOUT(status(added), QStringLiteral("100002"), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(settled() && valid()->currentKey() == added &&
                                 valid()->getCurrentRowData().value(QStringLiteral("crtStatusNo")) ==
                                     QStringLiteral("100002"),
                             YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("A certificate has been Invalid successfully.")),
                             YVTestWaitMs);
    // Not twice.
    invalid->trigger();
    // No answer was queued this time: the client refuses from the status in the current row,
    // before it asks a question.
    QVERIFY(
        dialogShown(QStringLiteral("This certificate has already been  invalid.you can not invalid again.")));
    QVERIFY(!m_win->isPending(QStringLiteral("YVCrtInfoList_InvalidCrt")));
    // The server holds to the move from valid only, whatever a client sends.
    const Answer again = ask(m_win, QStringLiteral("test_again"), QStringLiteral("crt"),
                             QStringLiteral("YVCrtInfoList_InvalidCrt"), {{QStringLiteral("crtNo"), added}});
    // The request is sent straight to the server, past the check in the list, and must be refused
    // there by its own rule; the status read next shows that nothing was changed.
    QCOMPARE(again.errorCode, QStringLiteral("tiv-standin-transition-wrongStatus"));
    QCOMPARE(status(added), QStringLiteral("100002"));
    // A certificate with open checks stays, and the refusal says where they are.
    const Answer used =
        ask(m_win, QStringLiteral("test_used"), QStringLiteral("crt"), QStringLiteral("YVCrtInfoList_DelCrt"),
            {{QStringLiteral("crtNo"), QStringLiteral("CRT001")}});
    // A different code from the one above: here it is not the status that stands in the way but
    // the checks filed for CRT001.
    QCOMPARE(used.errorCode, QStringLiteral("tiv-standin-request-refused"));
    QCOMPARE(used.message,
             QStringLiteral(
                 "The certificate still has open checks: cancel them on its Check Schedule tab first."));
    QVERIFY(!m_env.server()->record(kCertificates, QStringLiteral("CRT001")).isEmpty());
    // The status is named as the command names it, not as one out of date.
    QVERIFY2(again.message.endsWith(QStringLiteral(" is \"Invalid\" and cannot be made invalid.")),
             qPrintable(again.message));

    // Delete after the question; No keeps it.
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    action(valid(), "YVQSYSACTION_DEL")->trigger();
    // After No there must be no request on its way. Looking right after trigger() is enough, as a
    // deletion would have been sent within it.
    QVERIFY(!m_win->isPending(QStringLiteral("YVCrtInfoList_DelCrt")));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(valid(), "YVQSYSACTION_DEL")->trigger();
    // The store answers with an empty map for a key it does not hold, so an empty record means
    // deleted.
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(kCertificates, added).isEmpty(), YVTestWaitMs);
    // With the certificate gone, type 100201 is again as the later cases expect it when they
    // choose CLS-04 under it.
    QTRY_VERIFY_WITH_TIMEOUT(settled() && !codes(valid()).contains(QStringLiteral("CRT-01")), YVTestWaitMs);
}

void TstCrt::dialogDefaultsAndDates()
{
    // The code ends in the type's last two characters; the issuer and the status are chosen.
    QPointer<YVQAppWinBase> dialog = addDialog(QStringLiteral("100112"));
    QVERIFY(dialog);
    // The type number 100112 ends in 12, which gives CRT-12.
    QCOMPARE(value(dialog, QStringLiteral("crtCd")), QStringLiteral("CRT-12"));
    QCOMPARE(value(dialog, QStringLiteral("stdNo")), QStringLiteral("100112"));
    QCOMPARE(value(dialog, QStringLiteral("crtKeepPlace")), QStringLiteral("Save On Ship"));
    QCOMPARE(value(dialog, QStringLiteral("crtProvideOrgNo")), QStringLiteral("1000002"));
    QCOMPARE(value(dialog, QStringLiteral("crtStatusNo")), QStringLiteral("100001"));
    // The status is shown but cannot be chosen: a new certificate starts as valid, and the field
    // is disabled.
    QVERIFY(!dialog->findChild<QWidget *>(QStringLiteral("crtStatusNo"))->isEnabled());
    QCOMPARE(value(dialog, QStringLiteral("crtLastInspDate")), isoDate(kToday));
    QCOMPARE(value(dialog, QStringLiteral("crtInvalidateDate")), isoDate(kToday.addYears(5)));
    // The due date follows the issue date five years on.
    fill(dialog, QStringLiteral("crtLastInspDate"), QStringLiteral("2011-03-31"));
    QCOMPARE(value(dialog, QStringLiteral("crtInvalidateDate")), QStringLiteral("2016-03-31"));
    // In force for good: the due date is hidden, and a reset brings the defaults back.
    auto *forGood = dialog->findChild<QAbstractButton *>(QStringLiteral("effectiveForever"));
    QVERIFY(forGood);
    forGood->click();
    // isHidden() asks about the widget's own setting. isVisible() would also be false whenever the
    // dialog around it is not shown.
    QVERIFY(dialog->findChild<QWidget *>(QStringLiteral("crtInvalidateDate"))->isHidden());
    fill(dialog, QStringLiteral("crtName"), QStringLiteral("Typed"));
    // Brings back at one stroke what was changed above: the typed name goes, the issue date moves
    // from 2011-03-31 to today, and the choice of a due date returns together with its field.
    press(dialog, "YVQSYSACTION_RESET");
    QCOMPARE(value(dialog, QStringLiteral("crtName")), QString());
    QCOMPARE(value(dialog, QStringLiteral("crtLastInspDate")), isoDate(kToday));
    QVERIFY(!forGood->isChecked());
    // The dialog was not saved and is left open here; cleanup() deletes it.
    QVERIFY(!dialog->findChild<QWidget *>(QStringLiteral("crtInvalidateDate"))->isHidden());
}

void TstCrt::dialogChecks_data()
{
    QTest::addColumn<QVariantMap>("input");
    QTest::addColumn<bool>("forGood");
    // The sentence the dialog must show on saving. An empty one means that the input is accepted
    // and the certificate stored.
    QTest::addColumn<QString>("warning");
    // Input that passes the checks together with the dialog's default dates, so that a row changes
    // just the values its rule is about.
    const QVariantMap named{{QStringLiteral("crtName"), QStringLiteral("Test certificate")},
                            {QStringLiteral("crtWarrantOrgNo"), QStringLiteral("100001")},
                            {QStringLiteral("crtOwnerNo"), QStringLiteral("200")}};
    // Inserting under a key that is already there replaces its value, so a row can overwrite a
    // valid entry: crtName becomes two blanks in the first row and an empty string in the last.
    auto with = [named](const QVariantMap &more) {
        QVariantMap all = named;
        for (auto it = more.begin(); it != more.end(); ++it)
            all.insert(it.key(), it.value());
        return all;
    };
    // Two blanks count as no name: the check must not be content with a text that is merely not
    // empty.
    QTest::newRow("no name at all")
        << with({{QStringLiteral("crtName"), QStringLiteral("  ")}}) << false
        << "Please input Chinese name or English name of the certificate at least one";
    QTest::newRow("no warrant") << with({{QStringLiteral("crtWarrantOrgNo"), QString()}}) << false
                                << "Please select a warrant";
    QTest::newRow("no owner") << with({{QStringLiteral("crtOwnerNo"), QString()}}) << false
                              << "Please select a owner of crt.";
    // 2026-12-15, one day past kToday. Today itself is allowed, as the last row shows with the
    // issue date left at its default.
    QTest::newRow("issued tomorrow") << with(
                                            {{QStringLiteral("crtLastInspDate"), isoDate(kToday.addDays(1))}})
                                     << false << "Issue date can't be later than today.";
    // The boundary case: equal dates are refused, so the due date has to be later by a day at
    // least.
    QTest::newRow("due on the issue date")
        << with({{QStringLiteral("crtLastInspDate"), QStringLiteral("2020-01-01")},
                 {QStringLiteral("crtInvalidateDate"), QStringLiteral("2020-01-01")}})
        << false << "Please make sure the expiration date later than the date of issue";
    // In force for good: the hidden due date is not judged.
    QTest::newRow("for good, whatever the due date")
        << with({{QStringLiteral("crtLastInspDate"), QStringLiteral("2020-01-01")},
                 {QStringLiteral("crtInvalidateDate"), QStringLiteral("2019-01-01")}})
        << true << QString();
    // One of the two names is enough, and the dates stay as the dialog proposes them.
    QTest::newRow("only the English name, issued today")
        << with({{QStringLiteral("crtName"), QString()},
                 {QStringLiteral("crtNameEn"), QStringLiteral("English only")}})
        << false << QString();
}

// One body serves both outcomes. A row with a warning ends after checking that the dialog is still
// ready and the store unchanged; the others go on to the stored certificate.
void TstCrt::dialogChecks()
{
    QFETCH(QVariantMap, input);
    QFETCH(bool, forGood);
    QFETCH(QString, warning);
    QPointer<YVQAppWinBase> dialog = addDialog(QStringLiteral("100104"));
    QVERIFY(dialog);
    if (forGood)
        dialog->findChild<QAbstractButton *>(QStringLiteral("effectiveForever"))->click();
    const int before = m_env.server()->records(kCertificates).size();
    // A QVariantMap is ordered by key, which puts crtInvalidateDate before crtLastInspDate. Filled
    // in that order, an issue date of 2020-01-01 would turn the due date given into 2025-01-01,
    // hence the second filling below.
    fill(dialog, input);
    // The issue date moves the due date of a new certificate: the due date given goes last.
    if (input.contains(QStringLiteral("crtInvalidateDate")))
        fill(dialog, QStringLiteral("crtInvalidateDate"),
             input.value(QStringLiteral("crtInvalidateDate")).toString());
    save(dialog);
    if (!warning.isEmpty()) {
        QCOMPARE(YVQDialogSeam::lastShown().text, warning);
        // Read straight after save() without waiting: the refusal comes from the dialog itself,
        // which remains open and ready.
        QCOMPARE(state(dialog), 2);
        QCOMPARE(m_env.server()->records(kCertificates).size(), before);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.server()->records(kCertificates).size(), before + 1);
    QTRY_VERIFY_WITH_TIMEOUT(settled() && valid()->currentKey().startsWith(QStringLiteral("CRT1")),
                             YVTestWaitMs);
    const QVariantMap stored = m_env.server()->record(kCertificates, valid()->currentKey());
    // Holds in both directions: in force for good nothing is stored as the due date, although
    // 2019-01-01 was filled in; in the other accepted row the proposed date is stored.
    QCOMPARE(stored.value("crtInvalidateDate").toString().isEmpty(), forGood);
}

void TstCrt::editACertificateForGood()
{
    // Type 100301 holds one certificate, MSM-05, which has no due date; its key in the store is
    // CRT005.
    QVERIFY(showType(QStringLiteral("100301")));
    QVERIFY(selectRow(valid(), QStringLiteral("MSM-05")));
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, valid(), "YVQSYSACTION_EDIT", kDialog);
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // No due date: "effictive forever" is chosen and the due date hidden; saved, it stays empty.
    QVERIFY(dialog->findChild<QAbstractButton *>(QStringLiteral("effectiveForever"))->isChecked());
    QVERIFY(dialog->findChild<QWidget *>(QStringLiteral("crtInvalidateDate"))->isHidden());
    // The stored issue date and not today's: the defaults of a new certificate must not be put
    // over the values of an existing one.
    QCOMPARE(value(dialog, QStringLiteral("crtLastInspDate")), QStringLiteral("2019-05-10"));
    fill(dialog, QStringLiteral("crtCharge"), QStringLiteral("Capt. Zhao"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QVariantMap stored = m_env.server()->record(kCertificates, QStringLiteral("CRT005"));
    QCOMPARE(stored.value("crtCharge").toString(), QStringLiteral("Capt. Zhao"));
    // Changing the person in charge must not give the certificate a due date on the way.
    QCOMPARE(stored.value("crtInvalidateDate").toString(), QString());
}

void TstCrt::overdueAlarmExchanges()
{
    // This window is not in the plug-in's menu and is opened by its function name.
    m_env.open(QStringLiteral("CRT_AlarmOverdue"));
    QPointer<YVQPaneWindow> alarm = qobject_cast<YVQPaneWindow *>(m_env.window(kOverdue));
    QVERIFY(alarm);
    auto *list = find<YVQRecordListPane>(alarm, "crtAlarmOverdueList");
    auto *alarmCard = find<YVQRecordDetailPane>(alarm, "crtInfo");
    QVERIFY(list && alarmCard);
    QTRY_VERIFY_WITH_TIMEOUT(
        rows(list) > 0 && !alarm->isPending(QStringLiteral("YVCrtAlarmOverdueList_GetCrtOutOfDateAlarm")),
        YVTestWaitMs);
    // The valid certificates out of date, in dark red; an invalid one is no alarm.
    QVERIFY(codes(list).contains(QStringLiteral("LL-03")));
    QVERIFY(codes(list).contains(QStringLiteral("HULL-08")));
    QVERIFY(!codes(list).contains(QStringLiteral("IOPP-07")));
    QVERIFY(!codes(list).contains(QStringLiteral("CLS-04")));
    // The colour is set for the whole table through its style sheet, so the test looks for it
    // there and not in the single cells.
    QVERIFY(list->getTableView()->styleSheet().contains(QStringLiteral("rgb(170, 0, 0)")));
    // Column 4 shows the due date. The row is looked up by its code, as the order of the list is
    // not fixed here.
    QCOMPARE(cell(list, rowOf(list, QStringLiteral("LL-03")), 4), QStringLiteral("2025-02-28"));

    // Change: the renewal proposes the day after the old due date, five years on.
    QVERIFY(selectRow(list, QStringLiteral("LL-03")));
    // Waits until the alarm's own card has followed the row, so that no answer is outstanding when
    // the dialog opens.
    QTRY_COMPARE_WITH_TIMEOUT(value(alarmCard, QStringLiteral("crtCd")), QStringLiteral("LL-03"),
                              YVTestWaitMs);
    const int before = m_env.server()->records(kCertificates).size();
    QPointer<YVQAppWinBase> dialog = openDialog(alarm, list, "CHANGECERTIFICATE", kDialog);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Exchange Certificate"));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("crtName")), QStringLiteral("International Load Line Certificate"));
    // The old due date 2025-02-28 plus one day gives 2025-03-01. The new due date is the old one
    // moved by five years, 2030-02-28, and not the new issue date moved by five years, which would
    // be 2030-03-01.
    QCOMPARE(value(dialog, QStringLiteral("crtLastInspDate")), QStringLiteral("2025-03-01"));
    QCOMPARE(value(dialog, QStringLiteral("crtInvalidateDate")), QStringLiteral("2030-02-28"));
    QCOMPARE(value(dialog, QStringLiteral("crtStatusNo")), QStringLiteral("100001"));
    QVERIFY(dialog->findChild<QAbstractButton *>(QStringLiteral("effectiveUntilDue"))->isChecked());
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("A certificate has been exchanged successfully.")),
                             YVTestWaitMs);
    // The new certificate, valid, on the old one's ship and type; the old one invalid.
    QCOMPARE(m_env.server()->records(kCertificates).size(), before + 1);
    // The key of the new certificate is not known here, so it is searched for by the issue date
    // proposed above. Without a match renewed stays empty and the comparisons below fail.
    QVariantMap renewed;
    for (const QVariantMap &c : m_env.server()->records(kCertificates)) {
        if (c.value("crtLastInspDate").toString() == QLatin1String("2025-03-01"))
            renewed = c;
    }
    QCOMPARE(renewed.value("crtStatusNo").toString(), QStringLiteral("100001"));
    QCOMPARE(renewed.value("stdNo").toString(), QStringLiteral("100103"));
    QCOMPARE(renewed.value("shipNo").toString(), QStringLiteral("S001"));
    QCOMPARE(renewed.value("crtInvalidateDate").toString(), QStringLiteral("2030-02-28"));
    // CRT003 is the key of LL-03. The exchange is one save with two effects: a record is added and
    // this one changes its status.
    QCOMPARE(status(QStringLiteral("CRT003")), QStringLiteral("100002"));
    // The alarm reads itself again: the renewed certificate is no alarm any more.
    QTRY_VERIFY_WITH_TIMEOUT(!codes(list).contains(QStringLiteral("LL-03")), YVTestWaitMs);
    QVERIFY(m_env.closeWindows({kOverdue}));
}

// A period in a unit whose data gives no length of time (an exchange of 0, whatever its name says)
// is refused before anything is sent, in the words the server's refusal has too. (The units the
// dialogs preselect keep their exchange: a unit of the users' own is stored so, past the routes.)
void TstCrt::aPeriodUnitGivingNoLengthIsRefused()
{
    const QString halfYear = QStringLiteral("101601");
    // A copy of the unit the dialog proposes, changed in number, name and exchange. What else
    // makes a unit usable stays as it was, so a refusal can be due to the exchange of 0 alone.
    QVariantMap noLength = m_env.server()->record(QStringLiteral("cmn_unit"), halfYear);
    const QString unit = QStringLiteral("101699");
    noLength.insert(QStringLiteral("unitNo"), unit);
    noLength.insert(QStringLiteral("unitName"), QStringLiteral("Half year, no length"));
    noLength.insert(QStringLiteral("unitExchange"), QStringLiteral("0"));
    // Written to the store directly and before the dialog opens, because the dialog must find the
    // unit when it reads its choices.
    QVERIFY(m_env.server()->insertRecord(QStringLiteral("cmn_unit"), noLength));
    auto *schedules = find<YVQRecordListPane>(m_win, "crtCheckSchedule");
    QVERIFY(showType(QStringLiteral("100201")));
    // selectRow() fails while the row is not in the list; it is tried again until the list has it.
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(valid(), QStringLiteral("CLS-04")), YVTestWaitMs);
    // The schedules follow the certificate. Rows in them show that a certificate has been taken
    // over, to which the new schedule can belong.
    QTRY_VERIFY_WITH_TIMEOUT(!keys(schedules).isEmpty(), YVTestWaitMs);
    const int before = m_env.server()->records(kChecks).size();
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, schedules, "YVQSYSACTION_ADD", "YVCrtCheckAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    fill(dialog, {{QStringLiteral("crtOrgNo"), QStringLiteral("100004")},
                  {QStringLiteral("crtChkTypeNo"), QStringLiteral("100003")},
                  {QStringLiteral("crtChkFrequency"), QStringLiteral("1")}});
    // The period is 1 by now, but its unit is still the proposed one, so it is the next line that
    // brings in the unit without a length.
    QCOMPARE(value(dialog, QStringLiteral("crtChkFrequencyUnit")), halfYear);
    fill(dialog, QStringLiteral("crtChkFrequencyUnit"), unit);
    save(dialog);
    // Read without waiting, as the dialog refuses before it sends anything; the unchanged number
    // of checks in the store confirms it.
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral(
                 "The chosen unit gives no length of time: choose a unit whose standard and exchange say "
                 "how long it is."));
    QCOMPARE(state(dialog), 2);
    QCOMPARE(m_env.server()->records(kChecks).size(), before);
    // The dialog is still open after the refusal and is removed by hand. The added unit stays in
    // the store for the later cases, whose dialogs go on proposing 101601.
    delete dialog;
}

// Goes through the schedules beside the register for the certificate CLS-04, whose key is CRT004:
// what the two lists show, the defaults of a new schedule, its checks, saving and cancelling. The
// last part moves to the out-of-date list and must bring the valid one to the front again.
void TstCrt::schedulesInTheRegister()
{
    auto *schedules = find<YVQRecordListPane>(m_win, "crtCheckSchedule");
    auto *history = find<YVQRecordListPane>(m_win, "crtCheckHistory");
    QVERIFY(schedules && history);
    // The certificate's open schedules and the checks carried out on it.
    QVERIFY(showType(QStringLiteral("100201")));
    QVERIFY(selectRow(valid(), QStringLiteral("CLS-04")));
    QTRY_COMPARE_WITH_TIMEOUT(
        keys(schedules), (QStringList{QStringLiteral("CHK002"), QStringLiteral("CHK004")}), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(keys(history), QStringList{QStringLiteral("CHK006")}, YVTestWaitMs);
    // Column 1 of the history is the date of the check and column 5 its result.
    QCOMPARE(cell(history, 0, 1), QStringLiteral("2024-11-28"));
    QCOMPARE(cell(history, 0, 5), QStringLiteral("Passed"));

    // Add: the defaults; a period of 0 is asked about, and No keeps the dialog.
    const int before = m_env.server()->records(kChecks).size();
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, schedules, "YVQSYSACTION_ADD", "YVCrtCheckAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // A certificate's own schedule names its dialogs after the check.
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Check"));
    // Each unit beside its value, without a caption of its own.
    for (const char *value : {"crtChkFerr", "crtChkBerr", "crtChkFrequency"}) {
        // A unit's box is named after its value with Unit added: crtChkFerr goes with
        // crtChkFerrUnit.
        const QString unit = QLatin1String(value) + QStringLiteral("Unit");
        QWidget *box = dialog->findChild<QWidget *>(unit);
        // The same parent widget for both means that they sit together in one field of the form
        // and not in two.
        QVERIFY2(box && box->parentWidget() ==
                            dialog->findChild<QWidget *>(QLatin1String(value))->parentWidget(),
                 value);
    }
    // Looks at the labels of the whole dialog, so a caption for a unit is found wherever the form
    // would put it.
    for (QLabel *label : dialog->findChildren<QLabel *>())
        QVERIFY2(!label->text().contains(QLatin1String("Unit")), qPrintable(label->text()));
    QCOMPARE(value(dialog, QStringLiteral("crtName")), QStringLiteral("Classification Certificate"));
    QCOMPARE(value(dialog, QStringLiteral("crtChkFerr")), QStringLiteral("1"));
    QCOMPARE(value(dialog, QStringLiteral("crtChkBerr")), QStringLiteral("1"));
    QCOMPARE(value(dialog, QStringLiteral("crtChkFrequency")), QStringLiteral("0"));
    QCOMPARE(value(dialog, QStringLiteral("crtChkFerrUnit")), QStringLiteral("101501"));
    QCOMPARE(value(dialog, QStringLiteral("crtChkBerrUnit")), QStringLiteral("101501"));
    QCOMPARE(value(dialog, QStringLiteral("crtChkFrequencyUnit")), QStringLiteral("101601"));
    // The period unit "Half year", and every other unit, is shown whole beside its value.
    QCOMPARE(dialog->findChild<QComboBox *>(QStringLiteral("crtChkFrequencyUnit"))->currentText(),
             QStringLiteral("Half year"));
    QTRY_VERIFY2(cutChoices(dialog).isEmpty(), qPrintable(cutChoices(dialog).join(QStringLiteral("; "))));
    QCOMPARE(value(dialog, QStringLiteral("crtChkNextDate")), isoDate(kToday));
    // Saved with the defaults: the missing organisation is reported, and not the period of 0,
    // which is asked about once the rest is complete.
    save(dialog);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please set the cerficicate's check org"));
    fill(dialog, {{QStringLiteral("crtOrgNo"), QStringLiteral("100004")},
                  {QStringLiteral("crtChkTypeNo"), QStringLiteral("100003")},
                  {QStringLiteral("crtChkAddr"), QStringLiteral("Rotterdam, berth 12")},
                  {QStringLiteral("crtChkNextDate"), QStringLiteral("2031-04-01")},
                  // One unit for both tolerances: chosen in the backward box.
                  {QStringLiteral("crtChkBerrUnit"), QStringLiteral("100016")}});
    // Just the backward box was filled, and the forward box must have taken over 100016 from it.
    QCOMPARE(value(dialog, QStringLiteral("crtChkFerrUnit")), QStringLiteral("100016"));
    // The question is about the period, still 0. The other entries are complete, so it is the
    // answer No that keeps the dialog open and the store unchanged.
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    save(dialog);
    QCOMPARE(state(dialog), 2);
    QCOMPARE(m_env.server()->records(kChecks).size(), before);
    // With a period of 5 there is nothing to ask, so no answer is queued before this save.
    fill(dialog, QStringLiteral("crtChkFrequency"), QStringLiteral("5"));
    fill(dialog, QStringLiteral("crtChkFrequencyUnit"), QStringLiteral("100018"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.server()->records(kChecks).size(), before + 1);
    QTRY_VERIFY_WITH_TIMEOUT(schedules->currentKey().startsWith(QStringLiteral("CHK1")), YVTestWaitMs);
    // The list has made the new schedule current. Its key begins with CHK1, unlike the prepared
    // ones such as CHK002, and is needed to cancel exactly this one.
    const QString added = schedules->currentKey();
    const QVariantMap stored = m_env.server()->record(kChecks, added);
    // The certificate was not entered in the dialog; the schedule takes it from the one the list
    // follows.
    QCOMPARE(stored.value("crtNo").toString(), QStringLiteral("CRT004"));
    QCOMPARE(stored.value("crtChkStatusNo").toString(), QStringLiteral("100001"));
    QCOMPARE(stored.value("crtChkAddr").toString(), QStringLiteral("Rotterdam, berth 12"));
    QCOMPARE(stored.value("crtChkFerrUnit").toString(), QStringLiteral("100016"));
    QCOMPARE(stored.value("crtChkNextDate").toString(), QStringLiteral("2031-04-01"));
    // The name of the check type is stored beside its number: 100003 was filled in, and the name
    // was added to it.
    QCOMPARE(stored.value("crtChkTypeName").toString(), QStringLiteral("Renewal survey"));

    // Cancel it again after the question.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(schedules, "CANCEL")->trigger();
    // Cancelling removes the record from the store; it does not turn it into a check with another
    // status.
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(kChecks, added).isEmpty(), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(
        keys(schedules), (QStringList{QStringLiteral("CHK002"), QStringLiteral("CHK004")}), YVTestWaitMs);

    // An invalid certificate takes no new schedule (the out-of-date list in front).
    m_win->getTabWidget(YVQAppMainWinRightTop)->setCurrentWidget(outOfDate());
    // The tab was changed first, since a row chosen in the list behind reaches neither the card
    // nor the panes that follow it.
    QVERIFY(showType(QStringLiteral("100102")));
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(outOfDate(), QStringLiteral("IOPP-07")), YVTestWaitMs);
    // Makes sure that the schedules have arrived at IOPP-07, whose key is CRT007. Before that the
    // refusal would be judged on the certificate chosen earlier.
    QTRY_COMPARE_WITH_TIMEOUT(schedules->listParam(QStringLiteral("crtNo")), QStringLiteral("CRT007"),
                              YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(schedules->getToolbar()->isEnabled(), YVTestWaitMs);
    // Triggered directly, as no dialog is to open; the check on the child windows confirms that
    // none did.
    action(schedules, "YVQSYSACTION_ADD")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("This Crt is Invalid and can not add"));
    QVERIFY(m_win->childWins().isEmpty());
    // The later cases choose their certificates in the valid list and need it in front.
    m_win->getTabWidget(YVQAppMainWinRightTop)->setCurrentWidget(valid());
}

// The schedule dialog's reset, as callers name it: a new schedule's defaults (its certificate's
// names stay), or the schedule as loaded.
void TstCrt::scheduleResetByName_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariantMap>("expected");
    // The part both rows expect alike: the certificate's name, which the reset must not clear, and
    // the unit of the two tolerances.
    const QVariantMap common{{"crtName", "Classification Certificate"},
                             {"crtChkFerrUnit", "101501"},
                             {"crtChkBerrUnit", "101501"}};
    QVariantMap added = common;
    // The defaults a new schedule opens with. Empty strings stand for fields that nobody has
    // filled yet, and they are compared like the rest.
    added.insert({{"crtOrgNo", ""},
                  {"crtChkTypeNo", ""},
                  {"crtChkAddr", ""},
                  {"crtChkPeople", ""},
                  {"crtChkFerr", "1"},
                  {"crtChkBerr", "1"},
                  {"crtChkFrequency", "0"},
                  {"crtChkFrequencyUnit", "101601"},
                  {"crtChkNextDate", isoDate(kToday)}});
    // The schedule CHK004 as the store holds it; the reset must come back to these values and not
    // to the defaults above.
    QVariantMap edited = common;
    edited.insert({{"crtOrgNo", "100004"},
                   {"crtChkTypeNo", "100003"},
                   {"crtChkAddr", "Hamburg"},
                   {"crtChkPeople", ""},
                   {"crtChkFerr", "3"},
                   {"crtChkBerr", "3"},
                   {"crtChkFrequency", "5"},
                   {"crtChkFrequencyUnit", "100018"},
                   {"crtChkNextDate", "2030-05-01"}});
    // The name of the action does double duty: it opens the dialog in the wanted mode and so
    // decides which set of values the reset has to restore.
    QTest::newRow("new schedule") << "YVQSYSACTION_ADD" << added;
    QTest::newRow("stored schedule") << "YVQSYSACTION_EDIT" << edited;
}

void TstCrt::scheduleResetByName()
{
    QFETCH(QString, action);
    QFETCH(QVariantMap, expected);
    auto *schedules = find<YVQRecordListPane>(m_win, "crtCheckSchedule");
    QTRY_VERIFY_WITH_TIMEOUT(settled(), YVTestWaitMs);
    QVERIFY(showType(QStringLiteral("100201")));
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(valid(), QStringLiteral("CLS-04")), YVTestWaitMs);
    // The row matters for the stored schedule. For the new one it is chosen too, but its values
    // must not turn up among the defaults.
    QTRY_VERIFY_WITH_TIMEOUT(selectKey(schedules, QStringLiteral("CHK004")), YVTestWaitMs);
    // The byte array made by toLatin1() lives until the end of the whole statement, so the pointer
    // taken from it is valid during the call.
    QPointer<YVQAppWinBase> dialog =
        openDialog(m_win, schedules, action.toLatin1().constData(), "YVCrtCheckAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // For a new schedule each value filled here differs from the default expected later. For the
    // stored one the organisation and the period unit equal what is stored, and the other fields
    // show that the reset worked.
    fill(dialog, {{QStringLiteral("crtOrgNo"), QStringLiteral("100004")},
                  {QStringLiteral("crtChkTypeNo"), QStringLiteral("100001")},
                  {QStringLiteral("crtChkAddr"), QStringLiteral("Changed")},
                  {QStringLiteral("crtChkPeople"), QStringLiteral("Surveyor Lee")},
                  {QStringLiteral("crtChkFerr"), QStringLiteral("7")},
                  {QStringLiteral("crtChkFrequency"), QStringLiteral("9")},
                  {QStringLiteral("crtChkFrequencyUnit"), QStringLiteral("100018")},
                  {QStringLiteral("crtChkBerrUnit"), QStringLiteral("100016")},
                  {QStringLiteral("crtChkNextDate"), QStringLiteral("2040-01-01")}});
    // The forward unit has followed the backward one, so the reset has two units to put back and
    // not one.
    QCOMPARE(value(dialog, QStringLiteral("crtChkFerrUnit")), QStringLiteral("100016"));
    // Called by its name and without arguments, as code that does not know the dialog's class can
    // do; false would mean that there is no such method.
    QVERIFY(QMetaObject::invokeMethod(dialog, "resetCrtCheck"));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(value(dialog, it.key()), it.value().toString());
    // Nothing went out; the dialog stays open and ready.
    QCOMPARE(state(dialog), 2);
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
    delete dialog.data();
}

// Works in the window that lists checks by type: refuses changes to a check carried out, edits an
// open one, records CHK003 together with its successor and shows that CHK007 offers none. The list
// is read again after each save, so the row has to be chosen anew before the next step.
void TstCrt::checkWindowRecordsWithTheNextCheck()
{
    m_env.open(QStringLiteral("CRT_Check"));
    QPointer<YVQPaneWindow> win = qobject_cast<YVQPaneWindow *>(m_env.window(kCheck));
    QVERIFY(win);
    auto *checks = find<YVQRecordListPane>(win, "crtCheckList");
    auto *history = find<YVQRecordListPane>(win, "crtCheckHistory");
    auto *checkCard = find<YVQRecordDetailPane>(win, "crtInfo");
    QVERIFY(checks && history && checkCard);
    // The schedules of every certificate under the root, done or not.
    QTRY_VERIFY_WITH_TIMEOUT(keys(checks).contains(QStringLiteral("CHK003")) &&
                                 keys(checks).contains(QStringLiteral("CHK005")),
                             YVTestWaitMs);
    // A check carried out is neither edited nor checked again.
    QVERIFY(selectKey(checks, QStringLiteral("CHK005")));
    action(checks, "YVQSYSACTION_EDIT")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("This Crt is Check Over and can not edit"));
    // Editing and recording have refusals of their own. Both come from the status in the current
    // row, without a dialog opening.
    action(checks, "CHECK")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("This Crt is Check Over and can not check again"));
    QVERIFY(win->childWins().isEmpty());

    // Edit an open one: its plan as stored.
    QVERIFY(selectKey(checks, QStringLiteral("CHK007")));
    QTRY_COMPARE_WITH_TIMEOUT(value(checkCard, QStringLiteral("crtCd")), QStringLiteral("HULL-08"),
                              YVTestWaitMs);
    QPointer<YVQAppWinBase> dialog = openDialog(win, checks, "YVQSYSACTION_EDIT", "YVCrtCheckAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Certificate Check"));
    QCOMPARE(value(dialog, QStringLiteral("crtName")), QStringLiteral("Hull Class Certificate"));
    QCOMPARE(value(dialog, QStringLiteral("crtChkNextDate")), QStringLiteral("2029-09-30"));
    QCOMPARE(value(dialog, QStringLiteral("crtChkBerrUnit")), QStringLiteral("101501"));
    fill(dialog, QStringLiteral("crtChkPeople"), QStringLiteral("Surveyor Sun"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.server()->record(kChecks, QStringLiteral("CHK007")).value("crtChkPeople").toString(),
             QStringLiteral("Surveyor Sun"));
    // After the save the list is read again and must come back to the same check, not to its first
    // row.
    QTRY_COMPARE_WITH_TIMEOUT(checks->currentKey(), QStringLiteral("CHK007"), YVTestWaitMs);

    // Record the repeating check of the safety management certificate, with its next one.
    QVERIFY(selectKey(checks, QStringLiteral("CHK003")));
    dialog = openDialog(win, checks, "CHECK", "YVCrtCheckCrt");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // optType is 1 and shown where a next check can be created along with the recording; for
    // CHK007 further down it is 0 and hidden.
    QCOMPARE(value(dialog, QStringLiteral("optType")), QStringLiteral("1"));
    QVERIFY(!dialog->findChild<QWidget *>(QStringLiteral("optType"))->isHidden());
    // The schedule's own organisation; the first result; checked today.
    QCOMPARE(value(dialog, QStringLiteral("crtOrgNo")), QStringLiteral("100004"));
    QCOMPARE(value(dialog, QStringLiteral("dictId")), QStringLiteral("020001"));
    QCOMPARE(value(dialog, QStringLiteral("crtChkDate")), isoDate(kToday));
    QCOMPARE(value(dialog, QStringLiteral("crtName")), QStringLiteral("Safety Management Certificate"));
    // Counted before saving: recording changes one row in place and adds one for the next check,
    // so the total must grow by exactly one.
    const int before = m_env.server()->records(kChecks).size();
    // A check date other than today, so that the next date shows what it is measured from: half a
    // year after 2026-03-08 is 2026-09-08, half a year after today would be 2027-06-14.
    fill(dialog, {{QStringLiteral("crtChkDate"), QStringLiteral("2026-03-08")},
                  {QStringLiteral("crtChkAddr"), QStringLiteral("Shanghai, Yangshan")},
                  {QStringLiteral("crtChkPeople"), QStringLiteral("Surveyor Wu")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QVariantMap recorded = m_env.server()->record(kChecks, QStringLiteral("CHK003"));
    QCOMPARE(recorded.value("crtChkStatusNo").toString(), QStringLiteral("100002"));
    QCOMPARE(recorded.value("dictId").toString(), QStringLiteral("020001"));
    QCOMPARE(recorded.value("crtChkDate").toString(), QStringLiteral("2026-03-08"));
    QCOMPARE(recorded.value("crtChkAddr").toString(), QStringLiteral("Shanghai, Yangshan"));
    // The next check, half a year after the check date.
    QCOMPARE(m_env.server()->records(kChecks).size(), before + 1);
    // The next check has a key of the server's choosing and is found by certificate and open
    // status. CHK003 belongs to the same certificate, but its status is 100002 by now and it no
    // longer matches.
    QVariantMap next;
    for (const QVariantMap &c : m_env.server()->records(kChecks)) {
        if (c.value("crtNo") == QLatin1String("CRT001") &&
            c.value("crtChkStatusNo") == QLatin1String("100001"))
            next = c;
    }
    QCOMPARE(next.value("crtChkNextDate").toString(), QStringLiteral("2026-09-08"));
    // The check just recorded becomes the last inspection of the next one, and the type of check
    // is carried over.
    QCOMPARE(next.value("crtChkLastInspDate").toString(), QStringLiteral("2026-03-08"));
    QCOMPARE(next.value("crtChkTypeNo").toString(), QStringLiteral("100002"));
    // The list is read again; the certificate's history shows the check.
    QVERIFY(selectKey(checks, QStringLiteral("CHK003")));
    QTRY_VERIFY_WITH_TIMEOUT(keys(history).contains(QStringLiteral("CHK003")), YVTestWaitMs);
    // A check of another type offers no next check.
    QVERIFY(selectKey(checks, QStringLiteral("CHK007")));
    dialog = openDialog(win, checks, "CHECK", "YVCrtCheckCrt");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("optType")), QStringLiteral("0"));
    QVERIFY(dialog->findChild<QWidget *>(QStringLiteral("optType"))->isHidden());
    // Opened just to look at the choice; the dialog is deleted unsaved and CHK007 stays open.
    delete dialog.data();
    QVERIFY(m_env.closeWindows({kCheck}));
}

// Opening the window again gives the one already there, so a case may call this whether or not the
// alarm is open. On a timeout the result is null and the window stays open.
YVQRecordListPane *TstCrt::dueChecks(const QString &chkNo)
{
    m_env.open(QStringLiteral("CRT_AlarmCheck"));
    auto *alarm = qobject_cast<YVQPaneWindow *>(m_env.window(kDueChecks));
    auto *list = alarm ? find<YVQRecordListPane>(alarm, "crtAlarmCheckList") : nullptr;
    // Waits for the one key and not for rows in general, because a list still showing an earlier
    // state may have rows as well.
    if (!list || !QTest::qWaitFor([&] { return keys(list).contains(chkNo); }, YVTestWaitMs))
        return nullptr;
    return list;
}

// The window is taken from the list itself and not from m_win, as the list belongs to a window of
// its own. Null covers a key not in the list, a dialog that did not open and one that was not
// ready in time.
QPointer<YVQAppWinBase> TstCrt::recordingDialog(YVQRecordListPane *list, const QString &chkNo)
{
    if (!selectKey(list, chkNo))
        return nullptr;
    QPointer<YVQAppWinBase> dialog = openDialog(list->owningWindow(), list, "CHECK", "YVCrtCheckCrt");
    if (dialog && !QTest::qWaitFor([&] { return state(dialog) == 2; }, YVTestWaitMs))
        return nullptr;
    return dialog;
}

void TstCrt::dueCheckAlarmRecords()
{
    // Due: an open check past its date; not one years ahead, nor one carried out.
    YVQRecordListPane *list = dueChecks(QStringLiteral("CHK002"));
    QVERIFY(list);
    // CHK004 is open but planned for 2030-05-01, and CHK006 is in the past but carried out. A
    // check must be both open and past its date to be listed.
    QVERIFY(!keys(list).contains(QStringLiteral("CHK004")));
    QVERIFY(!keys(list).contains(QStringLiteral("CHK006")));
    QVERIFY(list->getTableView()->styleSheet().contains(QStringLiteral("rgb(170, 0, 0)")));
    QVERIFY(selectKey(list, QStringLiteral("CHK002")));
    // The alarm has a card of its own, which must show the certificate of the check chosen, here
    // CLS-04.
    QTRY_COMPARE_WITH_TIMEOUT(value(find(list->owningWindow(), "crtInfo"), QStringLiteral("crtCd")),
                              QStringLiteral("CLS-04"), YVTestWaitMs);
    QPointer<YVQAppWinBase> dialog = recordingDialog(list, QStringLiteral("CHK002"));
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Modify Check"));
    // Saved with what the dialog proposes: the defaults must be enough to record a check.
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.server()->record(kChecks, QStringLiteral("CHK002")).value("crtChkStatusNo").toString(),
             QStringLiteral("100002"));
    // Recorded, it is due no more; the list has read itself again.
    QTRY_VERIFY_WITH_TIMEOUT(!keys(list).contains(QStringLiteral("CHK002")), YVTestWaitMs);
    QVERIFY(m_env.closeWindows({kDueChecks}));
}

// The schedule takes a longer place than the recording dialog used to: recorded with its place
// untouched, the check keeps every character of it (35 Chinese ones, 105 bytes).
void TstCrt::recordingKeepsALongPlace()
{
    const QString place =
        QStringLiteral("上海市浦东新区洋山深水港区冠东码头三号泊位船舶检验处办公楼二层东会议室");
    // Guards the literal itself: each of these characters is one UTF-16 unit in a QString and
    // three bytes in UTF-8, 35 and 105 in all. A text cut short by an edit of this source would no
    // longer test the length.
    QCOMPARE(place.size(), 35);
    // An open check past its date, whatever an earlier case recorded.
    QVERIFY(m_env.server()->writeRecord(kChecks, QStringLiteral("CHK002"),
                                        {{QStringLiteral("crtChkAddr"), place},
                                         {QStringLiteral("crtChkStatusNo"), QStringLiteral("100001")},
                                         {QStringLiteral("dictId"), QString()}}));
    // The list is opened after the store was written, so that it reads the check as open and with
    // the long place.
    YVQRecordListPane *list = dueChecks(QStringLiteral("CHK002"));
    QVERIFY(list);
    QPointer<YVQAppWinBase> dialog = recordingDialog(list, QStringLiteral("CHK002"));
    QVERIFY(dialog);
    // Checked before saving as well: a place cut on loading would be told apart from one cut on
    // sending.
    QCOMPARE(value(dialog, QStringLiteral("crtChkAddr")), place);
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QVariantMap recorded = m_env.server()->record(kChecks, QStringLiteral("CHK002"));
    QCOMPARE(recorded.value("crtChkStatusNo").toString(), QStringLiteral("100002"));
    // Compared in full, since the loss of a few characters at the end would not show in the
    // status.
    QCOMPARE(recorded.value("crtChkAddr").toString(), place);
    QVERIFY(m_env.closeWindows({kDueChecks}));
}

void TstCrt::typeTreeAddEditDelete()
{
    m_env.open(QStringLiteral("CRT_Type"));
    QPointer<YVQPaneWindow> win = qobject_cast<YVQPaneWindow *>(m_env.window(kTypeWin));
    QVERIFY(win);
    QWidget *typeTree = find(win, "crtTypeTree");
    QVERIFY(typeTree);
    // A type other than the root is current on purpose: the new type must go below the root all
    // the same, as the request for the parent 100000 shows.
    QVERIFY(clickTreeNode(typeTree, QStringLiteral("stdNo"), QStringLiteral("100300")));
    // Add: always under the root.
    const int before = m_env.server()->records(kTypes).size();
    // The tree is not a record list, so its actions are found by their full object names inside
    // the tree pane.
    YVQAction *add = typeTree->findChild<YVQAction *>(QStringLiteral("CRT_TYPEMANAGE_TYPETREE_ADD"));
    QVERIFY(add);
    add->trigger();
    // The dialog just opened is the last child window. With none there the pointer is null and the
    // next check stops the case.
    QPointer<YVQAppWinBase> dialog = win->childWins().isEmpty() ? nullptr : win->childWins().last();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Certificate Type"));
    // Ready once its parent, the root, is read.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(lastSent(QStringLiteral("YVCrtTypeAdd_GetTypeInfo")).queryItemValue(QStringLiteral("stdNo")),
             QStringLiteral("100000"));
    save(dialog);
    // The name is missing and the dialog says so itself; filled in, the same dialog is saved a
    // second time.
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please input certificate type name"));
    fill(dialog, {{QStringLiteral("stdName"), QStringLiteral("Radio Certificates")},
                  {QStringLiteral("stdNameEn"), QStringLiteral("Radio Certificates")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.server()->records(kTypes).size(), before + 1);
    // The server chooses the number of the new type, so the record is found by its name. If none
    // matches, added stays empty and the comparisons fail.
    QVariantMap added;
    for (const QVariantMap &t : m_env.server()->records(kTypes)) {
        if (t.value("stdName") == QLatin1String("Radio Certificates"))
            added = t;
    }
    QCOMPARE(added.value("stdParent").toString(), QStringLiteral("100000"));
    // Level 1 lies directly below the root, and the type is a leaf because nothing is filed below
    // it yet.
    QCOMPARE(added.value("stdLevel").toString(), QStringLiteral("1"));
    QCOMPARE(added.value("stdLeaf").toString(), QStringLiteral("1"));
    const QString addedNo = added.value("stdNo").toString();
    // The tree is read again with it; edit its English name.
    QVERIFY(clickTreeNode(typeTree, QStringLiteral("stdNo"), addedNo));
    typeTree->findChild<YVQAction *>(QStringLiteral("CRT_TYPEMANAGE_TYPETREE_EDIT"))->trigger();
    dialog = win->childWins().isEmpty() ? nullptr : win->childWins().last();
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("stdName")), QStringLiteral("Radio Certificates"));
    fill(dialog, QStringLiteral("stdNameEn"), QStringLiteral("GMDSS Radio Certificates"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.server()->record(kTypes, addedNo).value("stdNameEn").toString(),
             QStringLiteral("GMDSS Radio Certificates"));
    // The edit must not move the type: its parent is still the root.
    QCOMPARE(m_env.server()->record(kTypes, addedNo).value("stdParent").toString(), QStringLiteral("100000"));

    // A type certificates are filed under stays: the server says why.
    QVERIFY(clickTreeNode(typeTree, QStringLiteral("stdNo"), QStringLiteral("100201")));
    YVQAction *del = typeTree->findChild<YVQAction *>(QStringLiteral("CRT_TYPEMANAGE_TYPETREE_DEL"));
    // The user agrees, so the request goes out and it is the server that refuses. The text is
    // waited for, as the answer comes later than the click.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    del->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(YVQDialogSeam::lastShown().text.contains(QStringLiteral("cannot be deleted")),
                             YVTestWaitMs);
    QVERIFY(!m_env.server()->record(kTypes, QStringLiteral("100201")).isEmpty());
    // The new one goes.
    QVERIFY(clickTreeNode(typeTree, QStringLiteral("stdNo"), addedNo));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    del->trigger();
    // The store is checked first. The message arrives separately, which is why it is waited for as
    // well.
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(kTypes, addedNo).isEmpty(), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                              QStringLiteral("A type has been delete successfully."), YVTestWaitMs);
}

void TstCrt::childTypesConfigured()
{
    // The case before leaves the window open, and it is used as it is. Run alone, this case opens
    // it.
    if (!m_env.window(kTypeWin))
        m_env.open(QStringLiteral("CRT_Type"));
    QPointer<YVQPaneWindow> win = qobject_cast<YVQPaneWindow *>(m_env.window(kTypeWin));
    QVERIFY(win);
    QWidget *typeTree = find(win, "crtTypeTree");
    auto *types = find<YVQRecordListPane>(win, "crtTypeList");
    YVQAction *config = action(types, "CONFIG");
    QVERIFY(config);
    // The tree read again has no type chosen: the list empties and its actions wait for a leaf.
    QVERIFY(clickTreeNode(typeTree, QStringLiteral("stdNo"), QStringLiteral("100101")));
    // Rows must be there first; otherwise the empty list after the refresh would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(rows(types) > 0, YVTestWaitMs);
    typeTree->findChild<YVQAction *>(QStringLiteral("CRT_TYPEMANAGE_TYPETREE_REFRESH"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!win->isPending(QStringLiteral("YVCrtTypeTree_GetTreeList")) && rows(types) <= 0,
                             YVTestWaitMs);
    // Emptied is not enough: the list must also have let go of its parent type, and the toolbar is
    // greyed until a type is chosen.
    QCOMPARE(types->listParam(QStringLiteral("stdParent")), QString());
    QVERIFY(!types->getToolbar()->isEnabled());
    // An inner node: its list, but neither Config nor Refresh nor Print.
    QVERIFY(clickTreeNode(typeTree, QStringLiteral("stdNo"), QStringLiteral("100100")));
    QTRY_VERIFY_WITH_TIMEOUT(types->listParam(QStringLiteral("stdParent")) == QLatin1String("100100") &&
                                 !win->isPending(QStringLiteral("YVCrtTypeList_GetList")),
                             YVTestWaitMs);
    // The list has been read for the inner node 100100, and its toolbar is disabled all the same;
    // with the leaf below it is enabled.
    QVERIFY(!types->getToolbar()->isEnabled());
    // A leaf: the types filed under it, asked for as types.
    QVERIFY(clickTreeNode(typeTree, QStringLiteral("stdNo"), QStringLiteral("100101")));
    QTRY_VERIFY_WITH_TIMEOUT(rows(types) == 3 && !win->isPending(QStringLiteral("YVCrtTypeList_GetList")),
                             YVTestWaitMs);
    // Checks the request that went out and not just the rows that came back, as the same rows
    // could result from a question put differently.
    const QUrlQuery listed = lastSent(QStringLiteral("YVCrtTypeList_GetList"));
    QCOMPARE(listed.queryItemValue(QStringLiteral("stdParent")), QStringLiteral("100101"));
    QCOMPARE(listed.queryItemValue(QStringLiteral("crtStdNoAst")), QStringLiteral("1"));
    QCOMPARE(codes(types),
             (QStringList{QStringLiteral("100103"), QStringLiteral("100104"), QStringLiteral("100300")}));
    QCOMPARE(cell(types, rowOf(types, QStringLiteral("100103")), 1),
             QStringLiteral("International Load Line Certificate"));
    QVERIFY(types->getToolbar()->isEnabled() && config->isEnabled());

    config->trigger();
    QPointer<YVQLinkEditor> editor = win->findChild<YVQLinkEditor *>(QStringLiteral("crtTypeChild"));
    QVERIFY(editor);
    QTRY_COMPARE_WITH_TIMEOUT(editor->winState(), 2, YVTestWaitMs);
    QCOMPARE(
        lastSent(QStringLiteral("YVCrtTypeChild_GetChildList")).queryItemValue(QStringLiteral("crtStdNoAst")),
        QStringLiteral("1"));
    YVQDtoModel *catalogue = editor->candidates();
    QStringList ticked = catalogue->getSelectedKeyList();
    ticked.sort();
    // Three types are filed under 100101 but two are ticked: 100300 is an inner node, which the
    // catalogue does not offer.
    QCOMPARE(ticked, (QStringList{QStringLiteral("100103"), QStringLiteral("100104")}));
    // The type is not offered under itself; the server refuses it there and under a type filed
    // below it, whatever a client sends.
    QCOMPARE(
        lastSent(QStringLiteral("YVCrtTypeChild_GetAllList")).queryItemValue(QStringLiteral("stdParent")),
        QStringLiteral("100101"));
    // The request names 100101 as the parent, and the answer must leave that type out of the rows
    // offered.
    for (int row = 0; row < catalogue->rowCount(); ++row)
        QVERIFY(catalogue->item(row, 0)->data(YVQDtoModel::KeyRole).toString() != QLatin1String("100101"));
    // The two ways to close a circle: 100101 under itself, and 100101 under 100103, which is filed
    // below 100101 already.
    for (const char *parent : {"100101", "100103"})
        QCOMPARE(answerCode(win, QStringLiteral("crt"), QStringLiteral("YVCrtTypeChild_AddCrtType"),
                            {{QStringLiteral("crtCertificateType.stdParent"), QLatin1String(parent)},
                             {QStringLiteral("crtCertificateType.crtStdNo"), QStringLiteral("100101")}}),
                 QStringLiteral("tiv-standin-request-refused"));
    // Both requests were refused, so the links must be as before: three under 100101 and none
    // under 100103.
    QVERIFY(filedUnder(m_env.server(), QStringLiteral("100101")).size() == 3 &&
            filedUnder(m_env.server(), QStringLiteral("100103")).isEmpty());
    // Untick one, tick another: the store holds exactly the ticked set, and the type the catalogue
    // does not show (an inner node) stays filed.
    for (int row = 0; row < catalogue->rowCount(); ++row) {
        // The tick and the key both sit in the first column. The rows are found by key, because
        // their order in the catalogue is not fixed here.
        QStandardItem *item = catalogue->item(row, 0);
        const QString key = item->data(YVQDtoModel::KeyRole).toString();
        if (key == QLatin1String("100104"))
            item->setCheckState(Qt::Unchecked);
        else if (key == QLatin1String("100201"))
            item->setCheckState(Qt::Checked);
    }
    // Called directly on the editor, which closes after a successful save; the guarded pointer
    // turning null shows it.
    editor->saveInfo();
    QTRY_VERIFY_WITH_TIMEOUT(!editor, YVTestWaitMs);
    // 100103 was left ticked, 100104 has gone, 100201 has come, and 100300 is still there although
    // the editor could not show it.
    QCOMPARE(filedUnder(m_env.server(), QStringLiteral("100101")),
             (QStringList{QStringLiteral("100103"), QStringLiteral("100201"), QStringLiteral("100300")}));
    // There are three rows before and after, so the number says nothing about the change; the wait
    // is there to let the list finish before the window closes.
    QTRY_VERIFY_WITH_TIMEOUT(rows(types) == 3 && !win->isPending(QStringLiteral("YVCrtTypeList_GetList")),
                             YVTestWaitMs);
    QVERIFY(m_env.closeWindows({kTypeWin}));
}

void TstCrt::applicationsPerType()
{
    m_env.open(QStringLiteral("CRT_Apply"));
    QPointer<YVQPaneWindow> win = qobject_cast<YVQPaneWindow *>(m_env.window(kApplyWin));
    QVERIFY(win);
    auto *applications = find<YVQRecordListPane>(win, "crtApplyList");
    auto *detail = find<YVQRecordDetailPane>(win, "crtApplyDetail");
    QVERIFY(applications && detail);
    // The root: every application of the company; no new one for the root itself.
    QTRY_COMPARE_WITH_TIMEOUT(
        keys(applications), (QStringList{QStringLiteral("REQ001"), QStringLiteral("REQ002")}), YVTestWaitMs);
    // With the root chosen the action may be triggered but must answer with a message, and no
    // dialog opens.
    action(applications, "YVQSYSACTION_ADD")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("You can't add certificate apply before you choose a specific crt. type."));
    QVERIFY(win->childWins().isEmpty());

    QVERIFY(clickTreeNode(find(win, "crtTree"), QStringLiteral("stdNo"), QStringLiteral("100103")));
    QTRY_COMPARE_WITH_TIMEOUT(keys(applications), QStringList{QStringLiteral("REQ001")}, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, QStringLiteral("crtReqPeople")), QStringLiteral("Capt. Wang"),
                              YVTestWaitMs);
    QCOMPARE(value(detail, QStringLiteral("crtReqOperationTime")), QStringLiteral("2026-11-20 09:30:00"));
    QCOMPARE(value(detail, QStringLiteral("stdName")), QStringLiteral("International Load Line Certificate"));
    // The application is read with its type.
    QCOMPARE(
        lastSent(QStringLiteral("YVCrtApplyDetail_GetCrtApplyInfo")).queryItemValue(QStringLiteral("stdNo")),
        QStringLiteral("100103"));

    // Add for the chosen type: applied for, entered by the user.
    QPointer<YVQAppWinBase> dialog = openDialog(win, applications, "YVQSYSACTION_ADD", "YVCrtApplyAdd");
    QVERIFY(dialog);
    // A new application has state 0 as soon as the dialog is open, with its fields filled; the
    // edit further down is waited for until its state is 2.
    QCOMPARE(state(dialog), 0);
    QCOMPARE(value(dialog, QStringLiteral("stdNo")), QStringLiteral("100103"));
    QCOMPARE(value(dialog, QStringLiteral("crtReqDate")), isoDate(kToday));
    fill(dialog, {{QStringLiteral("crtReqPeople"), QStringLiteral("Chief Mate Zhou")},
                  {QStringLiteral("crtReqMemo"), QStringLiteral("Second load line certificate")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(applications->currentKey().startsWith(QStringLiteral("REQ1")), YVTestWaitMs);
    // The list has made the new application current. Its key begins with REQ1, unlike the prepared
    // REQ001 and REQ002.
    const QString added = applications->currentKey();
    QVariantMap stored = m_env.server()->record(kRequests, added);
    QCOMPARE(stored.value("stdNo").toString(), QStringLiteral("100103"));
    // The test did not fill in the state or the operator; both are in the record all the same.
    QCOMPARE(stored.value("dictId").toString(), QStringLiteral("160001"));
    QCOMPARE(stored.value("crtReqPeople").toString(), QStringLiteral("Chief Mate Zhou"));
    QVERIFY(!stored.value("crtReqOperatorNo").toString().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, QStringLiteral("crtReqPeople")),
                              QStringLiteral("Chief Mate Zhou"), YVTestWaitMs);

    // Edit: checked as an add is, a date after today refused.
    dialog = openDialog(win, applications, "YVQSYSACTION_EDIT", "YVCrtApplyAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("crtReqPeople")), QStringLiteral("Chief Mate Zhou"));
    // 2026-12-15, one day past the clock's date and so the first date to be refused.
    fill(dialog, QStringLiteral("crtReqDate"), isoDate(kToday.addDays(1)));
    save(dialog);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Apply date can't be later than today."));
    QCOMPARE(state(dialog), 2);
    // The same dialog goes on after the refusal, with a date in the past and another applicant.
    fill(dialog, {{QStringLiteral("crtReqDate"), QStringLiteral("2026-12-01")},
                  {QStringLiteral("crtReqPeople"), QStringLiteral("Capt. Zhao")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    stored = m_env.server()->record(kRequests, added);
    QCOMPARE(stored.value("crtReqPeople").toString(), QStringLiteral("Capt. Zhao"));
    QCOMPARE(stored.value("crtReqDate").toString(), QStringLiteral("2026-12-01"));
    // Editing the applicant and the date leaves the state of the application as it was.
    QCOMPARE(stored.value("dictId").toString(), QStringLiteral("160001"));

    // Delete after the question.
    QTRY_COMPARE_WITH_TIMEOUT(applications->currentKey(), added, YVTestWaitMs);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(applications, "YVQSYSACTION_DEL")->trigger();
    // Deletes what the case added, so that REQ001 and REQ002 are left for the later cases.
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(kRequests, added).isEmpty(), YVTestWaitMs);
    QVERIFY(m_env.closeWindows({kApplyWin}));
}

// The schedule and application lists edit a record given by its key, whichever row is current and
// also without one; without a key nothing opens.
void TstCrt::editOfAKeyGivenByName_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("window");
    // What the list is told to follow, by parameter name. Empty for the applications, which load
    // for the root of their tree without being told.
    QTest::addColumn<QVariantMap>("follow");
    QTest::addColumn<QByteArray>("pane");
    // The row made current, always another than the key edited. If the slot used the current row,
    // the dialog would show the wrong record.
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("form");
    // Table and field say where the expected value is read from the store; the dialog has a field
    // of the same name.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");
    // The schedules of the Classification Certificate CLS-04 (CRT004).
    QTest::newRow("check schedule") << QStringLiteral("CRT_BasicInfo") << kInfo
                                    << QVariantMap{{"crtNo", "CRT004"}} << QByteArray("crtCheckSchedule")
                                    << QStringLiteral("CHK002") << QStringLiteral("CHK004")
                                    << QByteArray("YVCrtCheckAdd") << kChecks << QStringLiteral("crtChkAddr");
    // The applications of the whole company (the tree's root).
    QTest::newRow("application") << QStringLiteral("CRT_Apply") << kApplyWin << QVariantMap()
                                 << QByteArray("crtApplyList") << QStringLiteral("REQ001")
                                 << QStringLiteral("REQ002") << QByteArray("YVCrtApplyAdd") << kRequests
                                 << QStringLiteral("crtReqPeople");
}

// Calls the slot three times: with another row current, with no row current and with an empty key.
// Both lists answer to the same slot name, so one body serves them.
void TstCrt::editOfAKeyGivenByName()
{
    QFETCH(QString, function);
    QFETCH(QString, window);
    QFETCH(QVariantMap, follow);
    QFETCH(QByteArray, pane);
    QFETCH(QString, current);
    QFETCH(QString, key);
    QFETCH(QByteArray, form);
    QFETCH(QString, table);
    QFETCH(QString, field);
    m_env.open(function);
    YVQAppWinBase *win = m_env.window(window);
    QVERIFY(win);
    auto *list = find<YVQRecordListPane>(win, pane.constData());
    QVERIFY(list);
    // Followed again while the panes linked to the list still announce what they load.
    const auto shown = [&] {
        // If the list stands at another certificate, it is told to follow the right one and the
        // check ends for this round; the answer is awaited in a later round. An empty map skips
        // the loop.
        for (auto it = follow.cbegin(); it != follow.cend(); ++it) {
            if (list->listParam(it.key()) != it.value().toString()) {
                list->follow(follow);
                return false;
            }
        }
        // The order counts: selectKey() changes the current row and comes last, once the list has
        // been read and holds the key.
        return !win->isPending(list->family().listGet.id) && keys(list).contains(key) &&
               selectKey(list, current);
    };
    QVERIFY(QTest::qWaitFor(shown, YVTestWaitMs));
    // No dialog may be open beforehand, since the one opened next is taken as the first and single
    // child window.
    QVERIFY(win->childWins().isEmpty());
    QVERIFY(QMetaObject::invokeMethod(list, "openCrtChkEditWin", Q_ARG(QString, key)));
    QCOMPARE(win->childWins().size(), 1);
    QPointer<YVQAppWinBase> dialog = win->childWins().first();
    QVERIFY(dialog->inherits(form.constData()));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    const QString stored = m_env.server()->record(table, key).value(field).toString();
    // An empty field in the store would equal an empty field in a dialog that loaded nothing, and
    // the comparison would prove nothing.
    QVERIFY(!stored.isEmpty());
    QCOMPARE(value(dialog, field), stored);
    delete dialog;

    // No current row: the key's record opens all the same.
    list->getTableView()->setCurrentIndex(QModelIndex());
    QVERIFY(list->currentKey().isEmpty());
    // Forgets what was shown so far; the counts of 0 and then 1 below are meant from here on.
    YVQDialogSeam::reset();
    QVERIFY(QMetaObject::invokeMethod(list, "openCrtChkEditWin", Q_ARG(QString, key)));
    QCOMPARE(win->childWins().size(), 1);
    dialog = win->childWins().first();
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, field), stored);
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
    delete dialog;

    // No key: the edit says what to select and nothing opens, though a row is current.
    QVERIFY(QTest::qWaitFor(shown, YVTestWaitMs));
    QVERIFY(QMetaObject::invokeMethod(list, "openCrtChkEditWin", Q_ARG(QString, QString())));
    QVERIFY(win->childWins().isEmpty());
    // Exactly one message since the reset, and it must not be empty; its wording differs between
    // the two lists and is left open.
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QVERIFY(!YVQDialogSeam::lastShown().text.isEmpty());
    // The register is shared by the cases through m_win and stays open; the application window was
    // opened here and is closed again.
    if (window != kInfo)
        QVERIFY(m_env.closeWindows({window}));
}

// The check list's edit of a schedule given by name with its certificate, whichever row is
// current: a done schedule the list shows is refused as Edit refuses it; one the list does not
// show opens, the dialog loading it. The list shows the oil pollution certificates' schedules
// (CHK001 open, CHK005 done, both of CRT002).
void TstCrt::checkListEditsTheKeyGiven_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("crtNo");
    QTest::addColumn<QString>("certificate"); // the name the dialog shows (empty: none opens)
    QTest::addColumn<QString>("warning");
    QTest::newRow("open, a done one current") << "CHK005"
                                              << "CHK001"
                                              << "CRT002"
                                              << "Oil Pollution Prevention Certificate" << QString();
    // Key and current row are exchanged against the row before. The refusal must follow the status
    // of the key given, not that of the row chosen.
    QTest::newRow("done, an open one current")
        << "CHK001"
        << "CHK005"
        << "CRT002" << QString() << "This Crt is Check Over and can not edit";
    QTest::newRow("not shown") << "CHK001"
                               << "CHK007"
                               << "CRT008"
                               << "Hull Class Certificate" << QString();
    // CHK006 is carried out like CHK005, but it is not among the rows shown, so the list does not
    // refuse it and the dialog opens.
    QTest::newRow("not shown, done") << "CHK001"
                                     << "CHK006"
                                     << "CRT004"
                                     << "Classification Certificate" << QString();
    QTest::newRow("no key") << "CHK001" << QString() << QString() << QString()
                            << "Please select a check schedule to edit.";
}

void TstCrt::checkListEditsTheKeyGiven()
{
    QFETCH(QString, current);
    QFETCH(QString, key);
    QFETCH(QString, crtNo);
    QFETCH(QString, certificate);
    QFETCH(QString, warning);
    YVQRecordListPane *checks = checksOfType(QStringLiteral("100102"));
    QVERIFY(checks);
    YVQAppWinBase *win = m_env.window(kCheck);
    // Fixes what the list shows before the slot is called, as the rows of the table differ in
    // whether their key is in it.
    QCOMPARE(keys(checks), (QStringList{QStringLiteral("CHK001"), QStringLiteral("CHK005")}));
    QVERIFY(selectKey(checks, current));
    QVERIFY(win->childWins().isEmpty());
    // The slot takes the certificate together with the schedule, since for a schedule that is not
    // shown the list has no row to take it from.
    QVERIFY(
        QMetaObject::invokeMethod(checks, "openCrtChkEditWin", Q_ARG(QString, key), Q_ARG(QString, crtNo)));
    // The column for the certificate's name also decides the outcome: where it is empty, a message
    // is expected instead of a dialog.
    if (certificate.isEmpty()) {
        QCOMPARE(YVQDialogSeam::lastShown().text, warning);
        QVERIFY(win->childWins().isEmpty());
    } else {
        QCOMPARE(YVQDialogSeam::shownCount(), 0);
        QCOMPARE(win->childWins().size(), 1);
        QPointer<YVQAppWinBase> dialog = win->childWins().first();
        QVERIFY(dialog->inherits("YVCrtCheckAdd"));
        QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
        QCOMPARE(value(dialog, QStringLiteral("crtName")), certificate);
        // The expected date is read from the store, which also shows that the dialog loaded the
        // schedule asked for and not the current one.
        QCOMPARE(value(dialog, QStringLiteral("crtChkNextDate")),
                 m_env.server()->record(kChecks, key).value("crtChkNextDate").toString());
        delete dialog.data();
    }
    // The row current before stays current.
    QCOMPARE(checks->currentKey(), current);
    QVERIFY(m_env.closeWindows({kCheck}));
}

// A list that follows a choice elsewhere and is handed none (no certificate, no type) empties
// and greys its toolbar, but keeps what it showed: a later refresh (the paging bar, a dialog's
// save) shows it again.
void TstCrt::emptyChoiceKeepsWhatTheListsShowed()
{
    // The register's schedules: a type without certificates leaves no certificate chosen.
    auto *schedules = find<YVQRecordListPane>(m_win, "crtCheckSchedule");
    QVERIFY(schedules);
    // Worked out from the store and not written down, because earlier cases record checks of this
    // certificate: CHK002 is open or done depending on which cases ran.
    QStringList open;
    for (const QVariantMap &check : m_env.server()->records(kChecks)) {
        if (check.value("crtNo") == QLatin1String("CRT004") &&
            check.value("crtChkStatusNo") == QLatin1String("100001"))
            open.append(check.value("crtChkInfoNo").toString());
    }
    open.sort();
    // With no open check the list would be empty in any event, and its emptying could not be seen.
    QVERIFY(!open.isEmpty());
    QVERIFY(showType(QStringLiteral("100201")));
    QVERIFY(selectRow(valid(), QStringLiteral("CLS-04")));
    QTRY_COMPARE_WITH_TIMEOUT(keys(schedules), open, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(schedules->getToolbar()->isEnabled(), YVTestWaitMs);
    // Type 100112 has no certificates, so the valid list has no current row and hands none on to
    // the schedules.
    QVERIFY(showType(QStringLiteral("100112")));
    QCOMPARE(rows(valid()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(rows(schedules), 0, YVTestWaitMs);
    QVERIFY(!schedules->getToolbar()->isEnabled());
    // The list empties itself without asking the server; a request for no certificate must not go
    // out.
    QVERIFY(!m_win->isPending(schedules->family().listGet.id));
    // Called without arguments: the list has to remember by itself which certificate it showed
    // last.
    QVERIFY(QMetaObject::invokeMethod(schedules, "refresh"));
    QTRY_COMPARE_WITH_TIMEOUT(keys(schedules), open, YVTestWaitMs);
    QVERIFY(schedules->getToolbar()->isEnabled());
    // Still the certificate's: a new schedule is added to it.
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, schedules, "YVQSYSACTION_ADD", "YVCrtCheckAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("crtName")), QStringLiteral("Classification Certificate"));
    delete dialog.data();

    // The check list: a type handed over without its root number, or none at all, is no choice.
    YVQRecordListPane *checks = checksOfType(QStringLiteral("100102"));
    QVERIFY(checks);
    const QStringList shown{QStringLiteral("CHK001"), QStringLiteral("CHK005")};
    QCOMPARE(keys(checks), shown);
    YVQAppWinBase *win = m_env.window(kCheck);
    // The type without its root number, then neither of the two. The list must treat both as no
    // choice, although the first names a type.
    const QList<QPair<QString, QString>> noChoice{{QStringLiteral("100202"), QString()},
                                                  {QString(), QString()}};
    for (const auto &[type, root] : noChoice) {
        QVERIFY(
            QMetaObject::invokeMethod(checks, "changeByType", Q_ARG(QString, type), Q_ARG(QString, root)));
        // Checked at once, as the list is emptied within the call and nothing is sent.
        QCOMPARE(rows(checks), 0);
        QVERIFY(!win->isPending(checks->family().listGet.id));
        QVERIFY(QMetaObject::invokeMethod(checks, "refresh"));
        // The old type's checks come back, and so does the starting point for the second round of
        // the loop.
        QTRY_COMPARE_WITH_TIMEOUT(keys(checks), shown, YVTestWaitMs);
    }
    QVERIFY(m_env.closeWindows({kCheck}));
}

void TstCrt::listsShowAModelGivenByName_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("list");
    QTest::newRow("check schedules by type") << "CRT_Check" << kCheck << "crtCheckList";
    QTest::newRow("a certificate's check schedules") << "CRT_BasicInfo" << kInfo << "crtCheckSchedule";
    QTest::newRow("a certificate's check history") << "CRT_BasicInfo" << kInfo << "crtCheckHistory";
    QTest::newRow("applications") << "CRT_Apply" << kApplyWin << "crtApplyList";
}

void TstCrt::listsShowAModelGivenByName()
{
    QFETCH(QString, function);
    QFETCH(QString, title);
    QFETCH(QString, list);
    // Remembered before the window is opened, because afterwards it can no longer be told whether
    // it was there already.
    const bool wasOpen = m_env.window(title);
    m_env.open(function);
    YVQAppWinBase *win = m_env.window(title);
    QVERIFY(win);
    auto *pane = find<YVQRecordListPane>(win, list.toLatin1().constData());
    QVERIFY(pane);
    // A late answer to the list's own read would replace the model that is about to be handed
    // over.
    QTRY_VERIFY_WITH_TIMEOUT(!win->isPending(pane->family().listGet.id), YVTestWaitMs);
    // Left as the next tests find it: a window opened here is closed, one open before reads its
    // list again.
    const auto restore = qScopeGuard([this, wasOpen, title, win, pane] {
        // A window opened by this case is closed with the foreign model in it. One that was open
        // before keeps its window, and the refresh replaces the row given here with the list's
        // real ones.
        if (!wasOpen) {
            m_env.closeWindows({title});
            return;
        }
        pane->refresh();
        (void)QTest::qWaitFor([&] { return !win->isPending(pane->family().listGet.id); }, YVTestWaitMs);
    });
    auto *model = new YVQDtoModel;
    auto *item = new QStandardItem(QStringLiteral("Given by name"));
    // The key is filed under the property the list's family names, so that the list finds it like
    // one of its own; GIVEN is a key made up for this test.
    item->setData(QVariantMap{{pane->family().keyProperty, QStringLiteral("GIVEN")}}, YVQDtoModel::KeyRole);
    model->appendRow(item);
    QVERIFY(QMetaObject::invokeMethod(pane, "refreshList", Q_ARG(YVQDtoModel *, model)));
    // The same pointer: the list must show the model handed over and not a copy of its rows.
    QCOMPARE(pane->getTableModel(), model);
    QCOMPARE(cell(pane, 0, 0), QStringLiteral("Given by name"));
    // The list makes the first row current and reads its key, though the model did not come from
    // the server.
    QCOMPARE(pane->currentKey(), QStringLiteral("GIVEN"));
}

// Logs in with fewer rights and checks each limit twice: the action is hidden in the window, and
// the server refuses the same request when it is sent past the window. Each refusal is followed by
// a look at the store. It replaces the session and m_win, so no case that needs the administrator
// may come after it.
void TstCrt::officerSeesAndDoesLess()
{
    // As a change of user does, the last user's windows close first: one left open would show the
    // officer the rights it was opened with.
    QVERIFY(m_env.closeWindows({kInfo, kOverdue, kCheck, kDueChecks, kTypeWin, kApplyWin}));
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    m_win = openInfo();
    QVERIFY(m_win);
    // The rights may be in already or may still come. The spy is set up before the state is read,
    // so that a signal arriving in the meantime is not missed.
    QSignalSpy rights(m_win.data(), &YVQAppMainWin::rightsApplied);
    QVERIFY(m_win->rightsState() == YVQAppMainWin::RightsGranted || rights.wait(YVTestWaitMs));
    for (const char *name :
         {"CRT_INFO_NORMALCERTIFICATELIST_ADD", "CRT_INFO_NORMALCERTIFICATELIST_EDIT",
          "CRT_INFO_NORMALCERTIFICATELIST_DEL", "CRT_INFO_NORMALCERTIFICATELIST_INVALID"}) {
        YVQAction *a = m_win->findChild<YVQAction *>(QLatin1String(name));
        // The action must exist and be hidden. Testing for a missing action instead would also
        // pass if its name were misspelt here.
        QVERIFY2(a && !a->isVisible(), name);
    }
    for (const char *name : {"CRT_INFO_NORMALCERTIFICATELIST_REFRESH", "CRT_INFO_NORMALCERTIFICATELIST_PRINT",
                             "CRT_INFO_OUTOFDATECERTIFICATELIST_REFRESH", "CRT_TYPETREE_REFRESH",
                             "CRT_INFO_CHECKSCHEDULE_REFRESH", "CRT_CHECK_CHECKHISTORY_REFRESH"}) {
        YVQAction *a = m_win->findChild<YVQAction *>(QLatin1String(name));
        QVERIFY2(a && a->isVisible(), name);
    }
    // The officer reads the register.
    QTRY_VERIFY_WITH_TIMEOUT(settled() && rows(valid()) > 0, YVTestWaitMs);
    // What is hidden, the stand-in refuses.
    const QString missing = QStringLiteral("tiv-standin-right-missing");
    QCOMPARE(answerCode(m_win, QStringLiteral("crt"), QStringLiteral("YVCrtInfoList_InvalidCrt"),
                        {{QStringLiteral("crtNo"), QStringLiteral("CRT004")}}),
             missing);
    QCOMPARE(answerCode(m_win, QStringLiteral("crt"), QStringLiteral("YVCrtInfoAdd_AddCrt"),
                        {{QStringLiteral("CrtCertificateInfo.crtName"), QStringLiteral("Sneaked in")},
                         {QStringLiteral("CrtCertificateInfo.stdNo"), QStringLiteral("100101")}}),
             missing);
    // CRT004 was the target of the refused request to make it invalid and must still be valid.
    QCOMPARE(status(QStringLiteral("CRT004")), QStringLiteral("100001"));
    QCOMPARE(answerCode(m_win, QStringLiteral("crt"), QStringLiteral("YVCrtChkAdd_AddCrtChk"),
                        {{QStringLiteral("crtCertificateChkInfo.crtNo"), QStringLiteral("CRT004")}}),
             missing);
    QCOMPARE(answerCode(m_win, QStringLiteral("crt"), QStringLiteral("YVCrtCheckCrt_SaveCrtChkInfo"),
                        {{QStringLiteral("crtChkInfoNo"), QStringLiteral("CHK004")},
                         {QStringLiteral("dictId"), QStringLiteral("020001")},
                         {QStringLiteral("crtChkDate"), QStringLiteral("2026-12-01")},
                         {QStringLiteral("crtOrgNo"), QStringLiteral("100004")}}),
             missing);
    // CHK004 must still be open after the refused recording.
    QCOMPARE(m_env.server()->record(kChecks, QStringLiteral("CHK004")).value("crtChkStatusNo").toString(),
             QStringLiteral("100001"));

    // The alarm: no Change; a renewal sent all the same is refused and the old certificate stays valid.
    m_env.open(QStringLiteral("CRT_AlarmOverdue"));
    QPointer<YVQPaneWindow> alarm = qobject_cast<YVQPaneWindow *>(m_env.window(kOverdue));
    QVERIFY(alarm);
    QSignalSpy alarmRights(alarm.data(), &YVQAppMainWin::rightsApplied);
    // Each window applies the rights for itself, so the wait made for the register does not cover
    // the alarm.
    QVERIFY(alarm->rightsState() == YVQAppMainWin::RightsGranted || alarmRights.wait(YVTestWaitMs));
    auto *change = alarm->findChild<YVQAction *>(QStringLiteral("CRT_ALARMOVERDUE_LIST_CHANGECERTIFICATE"));
    QVERIFY(change && !change->isVisible());
    auto *list = find<YVQRecordListPane>(alarm, "crtAlarmOverdueList");
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(list, QStringLiteral("HULL-08")) >= 0, YVTestWaitMs);
    QVERIFY(selectRow(list, QStringLiteral("HULL-08")));
    const int before = m_env.server()->records(kCertificates).size();
    // The action that leads here is hidden, so the slot is called by name; the dialog opens, and
    // the refusal is left to the server.
    QVERIFY(QMetaObject::invokeMethod(list, "openChangeWin"));
    QPointer<YVQAppWinBase> dialog = alarm->childWins().isEmpty() ? nullptr : alarm->childWins().last();
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // The number so far is the mark for the wait below: the next message is recognised by the
    // number growing, without fixing its text.
    const int shownBefore = YVQDialogSeam::shownCount();
    save(dialog);
    // The server's refusal is shown; the dialog stays with its input.
    QTRY_VERIFY_WITH_TIMEOUT(YVQDialogSeam::shownCount() > shownBefore, YVTestWaitMs);
    // The dialog must become ready again after the refused save, so that the input can be changed
    // or sent once more.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QVERIFY(dialog && dialog->isVisible());
    // CRT008 is the key of HULL-08. Neither half of the exchange may have happened: the old
    // certificate is still valid, and no new one was added.
    QCOMPARE(status(QStringLiteral("CRT008")), QStringLiteral("100001"));
    QCOMPARE(m_env.server()->records(kCertificates).size(), before);
    delete dialog.data();
    QVERIFY(m_env.closeWindows({kOverdue}));

    // The type and application windows: the changes hidden, and refused.
    for (const auto &[function, title, hidden] :
         {std::tuple<QString, QString, QStringList>{QStringLiteral("CRT_Type"),
                                                    kTypeWin,
                                                    {QStringLiteral("CRT_TYPEMANAGE_TYPETREE_ADD"),
                                                     QStringLiteral("CRT_TYPEMANAGE_TYPETREE_DEL"),
                                                     QStringLiteral("CRT_TYPEMANAGE_TYPELIST_CONFIG")}},
          std::tuple<QString, QString, QStringList>{QStringLiteral("CRT_Apply"),
                                                    kApplyWin,
                                                    {QStringLiteral("CRT_APPLY_LIST_ADD"),
                                                     QStringLiteral("CRT_APPLY_LIST_EDIT"),
                                                     QStringLiteral("CRT_APPLY_LIST_DEL")}}}) {
        m_env.open(function);
        QPointer<YVQPaneWindow> other = qobject_cast<YVQPaneWindow *>(m_env.window(title));
        QVERIFY(other);
        // Set up anew for each window in the loop, since the signal comes from the window just
        // opened.
        QSignalSpy applied(other.data(), &YVQAppMainWin::rightsApplied);
        QVERIFY(other->rightsState() == YVQAppMainWin::RightsGranted || applied.wait(YVTestWaitMs));
        for (const QString &name : hidden) {
            YVQAction *a = other->findChild<YVQAction *>(name);
            QVERIFY2(a && !a->isVisible(), qPrintable(name));
        }
        QVERIFY(m_env.closeWindows({title}));
    }
    // Counted before the two requests, so that an added type would show in the comparison at the
    // end.
    const int types = m_env.server()->records(kTypes).size();
    QCOMPARE(answerCode(m_win, QStringLiteral("crt"), QStringLiteral("YVCrtTypeAdd_AddCrtType"),
                        {{QStringLiteral("CrtCertificateType.stdParent"), QStringLiteral("100000")},
                         {QStringLiteral("CrtCertificateType.stdName"), QStringLiteral("Sneaked in")}}),
             missing);
    QCOMPARE(answerCode(m_win, QStringLiteral("crt"), QStringLiteral("YVCrtApplyList_DelCrtChk"),
                        {{QStringLiteral("reqListNo"), QStringLiteral("REQ002")}}),
             missing);
    QCOMPARE(m_env.server()->records(kTypes).size(), types);
    QVERIFY(!m_env.server()->record(kRequests, QStringLiteral("REQ002")).isEmpty());
}

QTEST_MAIN(TstCrt)
#include "tst_crt.moc"
