// The crew plug-in's organisation window against the stand-in: the tree and its announcements, the
// units under a node with the add actions its type allows, the detail of each kind of unit, adding,
// editing and deleting company departments, fleets, ships and ship departments, the ship's
// particulars, and the rights of the window's actions.
#include "YVTestPanes.h"
#include "YVTestWait.h"
#include "YVTestWindowSuite.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQModuleApp.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQReply.h"
#include "YVQWorkbench.h"

#include "YVQAction.h"
#include "YVQComboBox.h"
#include "YVQDataListView.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"
#include "YVQPushButton.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>
#include <YVQDtoRtn.h>

#include "YVTestPath.h"
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

using namespace YVTestPanes;

namespace {
// Serves both as the title the suite is built with and as the key by which the tests look up and
// close the window, so the two cannot drift apart.
const QString kTitle = QStringLiteral("Psn. Department");
const QString kNodes = QStringLiteral("org_info");
// Request names double as keys: the window reports a request pending under this name, and a test
// can answer it under the same name.
const QString kListGet = QStringLiteral("YVPsnDeptList_GetDeptList");
const QString kTreeGet = QStringLiteral("YVPsnDeptTree_GetTreeList");

// Shown within its window, whether or not the window is on screen.
bool onShow(const QWidget *widget)
{
    // isVisible() would be false for every widget of a window that is not on screen. isVisibleTo()
    // asks only whether the widget, or a parent below the window, is hidden. A null widget counts
    // as not shown.
    return widget && widget->isVisibleTo(widget->window());
}

// Searches all recorded dialogs, not just the last one, so a message is found whatever was shown
// after it. The text must match in full, either as the main text or as the detail.
bool shownWith(const QString &text)
{
    for (const YVQShownDialog &s : YVQDialogSeam::shown()) {
        if (s.text == text || s.detail == text)
            return true;
    }
    return false;
}

} // namespace

class TstPsnDept : public QObject, public YVTestWindowSuite
{
    Q_OBJECT
public:
    TstPsnDept()
        : YVTestWindowSuite(yvTestPath(YV_PSN_PLUGIN), QStringLiteral("Yorvan.TivApp.Psn"),
                            QStringLiteral("PSN_Department"), kTitle)
    {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls init() and cleanup() around each row of a data-driven test as well, not just
    // around each function, so no row inherits dialogs from the row before.
    void init();
    void cleanup();

    // Qt Test runs the slots in the order of declaration here, not of definition below.
    // shipDatesAsTyped() therefore runs before the deletes and the rights, although its body
    // stands last.
    void menuAndOpenOnce();
    void treeAnnouncesItsRoot();
    void treeKeepsWhatItShows();
    // A slot ending in _data fills the table for the slot of the same name without the ending,
    // which then runs once per row.
    void addActionsFollowTheNode_data();
    void addActionsFollowTheNode();
    void detailFollowsTheUnitKind_data();
    void detailFollowsTheUnitKind();
    void windowShowsTheDetailItIsTold();
    void refusedDetailKeepsItsValues_data();
    void refusedDetailKeepsItsValues();
    void addEditDeleteEachKind_data();
    void addEditDeleteEachKind();
    void shipFormDatesAndCompany();
    void shipDatesAsTyped();
    void refusedDeletes_data();
    void refusedDeletes();
    void rightsShowOrHideActions_data();
    void rightsShowOrHideActions();

private:
    YVQRecordListPane *list() const { return find<YVQRecordListPane>(m_win, "psnDeptList"); }
    // Returned as a plain QWidget, so the tests reach the tree's own signals and methods by name,
    // through the meta-object.
    QWidget *tree() const { return find(m_win, "psnDeptTree"); }
    QTreeView *treeView() const { return tree()->findChild<QTreeView *>(); }
    // The tree's current node as callers ask for it by name.
    QVariantMap selectedDept() const
    {
        // If the call by name fails, the map stays empty, and the callers' comparisons of its
        // values fail instead.
        QVariantMap selected;
        QMetaObject::invokeMethod(tree(), "getSelectedDeptID", Q_RETURN_ARG(QVariantMap, selected));
        return selected;
    }
    bool settled() const
    {
        // Both requests must be over, since a tree read leads to a list read. An empty list is
        // settled too: a ship department has zero units under it.
        return !m_win->isPending(kListGet) && !m_win->isPending(kTreeGet) && rows(list()) >= 0;
    }
    // Clicks the tree node and waits for the units under it.
    bool showNode(const QString &stdNo);
    // The names of the add actions that are enabled, in a fixed order.
    QStringList enabledAdds() const;
    // Sends a request through the window and waits for its answer; the answer's status.
    int send(const QString &service, const QMap<QString, QString> &params, QString *errorCode = nullptr);
};

void TstPsnDept::initTestCase()
{
    QVERIFY(startWindow());
}

void TstPsnDept::cleanupTestCase()
{
    stopWindow();
}

void TstPsnDept::init()
{
    // Tests count and search the dialogs shown, and refusedDetailKeepsItsValues() expects exactly
    // one, so the record of earlier dialogs must not reach the next test.
    resetDialogs();
}

void TstPsnDept::cleanup()
{
    closeDialogs();
}

bool TstPsnDept::showNode(const QString &stdNo)
{
    // Declared outside the wait so that the index found by the last poll is still at hand for the
    // click.
    QModelIndex node;
    // The node is looked up only when nothing is pending: a tree read arriving later could replace
    // the model's contents and leave the index stale.
    if (!QTest::qWaitFor(
            [&] {
                node = treeView() && treeView()->model() && settled()
                           ? treeNode(treeView()->model(), QStringLiteral("stdNo"), stdNo)
                           : QModelIndex();
                return node.isValid();
            },
            YVTestWaitMs))
        return false;
    // Setting the current index does not emit clicked(), which a view emits for the mouse. Both
    // steps together do what a user's click does.
    treeView()->setCurrentIndex(node);
    emit treeView()->clicked(node);
    // Being settled is not enough, because the list may still be showing the previous node. Its
    // stdNo parameter tells that it has turned to the node asked for.
    return QTest::qWaitFor([&] { return settled() && list()->listParam("stdNo") == stdNo; }, YVTestWaitMs);
}

QStringList TstPsnDept::enabledAdds() const
{
    QStringList on;
    // The order of these names is the order of the result, and the expected lists in
    // addActionsFollowTheNode_data() are compared in that same order.
    for (const char *name : {"CORPDEPT", "FLEET", "SHIP", "SHIPDEPT"}) {
        if (list()->getToolbar()->findActionByName(QLatin1String(name))->isEnabled())
            on << QLatin1String(name);
    }
    return on;
}

int TstPsnDept::send(const QString &service, const QMap<QString, QString> &params, QString *errorCode)
{
    // Goes through the window's request path but past its buttons and dialogs, so a test can send
    // what the window itself would not offer.
    const Answer answer = ask(m_win, service, QStringLiteral("psn"), service, params);
    if (errorCode)
        *errorCode = answer.errorCode;
    return answer.status;
}

void TstPsnDept::menuAndOpenOnce()
{
    // A menu bar of the test's own, filled by the plug-in, so the entries can be triggered without
    // a main window around them.
    QMenuBar bar;
    QVERIFY(m_env.app()->createMenus(&bar));
    const QList<QAction *> menus = bar.actions();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus.first()->text(), QStringLiteral("Person Management"));
    const QList<QAction *> entries = menus.first()->menu()->actions();
    // Entries are addressed by position below, so the count and the texts are checked before an
    // entry is triggered.
    QCOMPARE(entries.size(), 7);
    QCOMPARE(entries.first()->text(), QStringLiteral("Psn. Management Information"));
    QCOMPARE(entries.last()->text(), QStringLiteral("Psn. Department"));
    // Each entry opens its window.
    QCOMPARE(entries.at(1)->text(), QStringLiteral("Psn. Apply"));
    entries.at(1)->trigger();
    QVERIFY(m_env.window(QStringLiteral("Psn. Apply")));
    QVERIFY(m_env.closeWindows({QStringLiteral("Psn. Apply")}));
    QCOMPARE(entries.at(3)->text(), QStringLiteral("Psn. Sign On Off"));
    entries.at(3)->trigger();
    QVERIFY(m_env.window(QStringLiteral("Psn. Sign On Off")));
    QVERIFY(m_env.closeWindows({QStringLiteral("Psn. Sign On Off")}));
    // A second open brings the window forward; no second one is made.
    QSignalSpy forward(qobject_cast<YVQModuleApp *>(m_env.app()), &YVQModuleApp::windowBroughtForward);
    // The window has been open since initTestCase(). The spy must count one signal, and the title
    // must still lead to the same object that m_win holds.
    m_env.open(QStringLiteral("PSN_Department"));
    QCOMPARE(forward.count(), 1);
    QCOMPARE(m_env.window(kTitle), m_win.data());
}

void TstPsnDept::treeAnnouncesItsRoot()
{
    // The arguments checked are the node's stdNo (0), whether the levels below are included, as
    // "0" or "1" (1), and the node's type code (3).
    QSignalSpy announced(tree(), SIGNAL(showChildDeptSignal(QString, QString, QString, QString)));
    // The spy is set up before the refresh, so the announcement cannot slip past it.
    QMetaObject::invokeMethod(tree(), "refreshTree");
    QVERIFY(announced.wait(YVTestWaitMs));
    QCOMPARE(announced.last().at(0).toString(), QStringLiteral("1"));
    QCOMPARE(announced.last().at(1).toString(), QStringLiteral("0"));
    QCOMPARE(announced.last().at(3).toString(), QStringLiteral("100001"));
    // The list follows the announcement: it turns to the root, "1", without any click on the tree.
    QTRY_VERIFY_WITH_TIMEOUT(settled() && list()->listParam("stdNo") == QStringLiteral("1"), YVTestWaitMs);
    QStringList units;
    for (int row = 0; row < rows(list()); ++row)
        units << cell(list(), row, 0);
    // Sorted so that the check is about which units are listed and not about the order in which
    // they arrive.
    units.sort();
    QCOMPARE(units, QStringList({"100", "200", "300", "500"}));
    QCOMPARE(cell(list(), rowOf(list(), "500"), 1), QStringLiteral("Fleet"));

    // Ticking the box reads the tree again; the root comes with every level below it.
    auto *box = tree()->findChild<QCheckBox *>(QStringLiteral("includeChildren"));
    QVERIFY(onShow(box));
    // The click switches the flag the tree announces from "0" to "1", and the list then reads more
    // than the root's direct units.
    box->click();
    QVERIFY(announced.wait(YVTestWaitMs));
    QCOMPARE(announced.last().at(1).toString(), QStringLiteral("1"));
    // Only four units lie directly under the company, so ten or more rows can only come from the
    // deeper levels.
    QTRY_VERIFY_WITH_TIMEOUT(settled() && rows(list()) >= 10, YVTestWaitMs);
    // Unit 521 is not among the company's four direct units; it is listed only because the lower
    // levels are included.
    QVERIFY(rowOf(list(), "521") >= 0);
    // Unticks the box for the tests that follow, which expect direct units only. Waiting for the
    // announcement keeps this read from running into the next test.
    box->click();
    QVERIFY(announced.wait(YVTestWaitMs));
}

// An empty or unreadable answer keeps the tree and the units listed, and announces nothing; a root
// that is no organisation unit is chosen, but not announced either.
void TstPsnDept::treeKeepsWhatItShows()
{
    QVERIFY(showNode(QStringLiteral("1")));
    const int units = rows(list());
    QVERIFY(units > 0);
    // Created after showNode(), so the count of zero below covers only the three answers given by
    // hand.
    QSignalSpy announced(tree(), SIGNAL(showChildDeptSignal(QString, QString, QString, QString)));
    // Starts a real tree read and then answers it in the server's place with the given body. It
    // returns false when the earlier read does not end in time or when the refresh puts no request
    // on its way, since the answer would then belong to nothing.
    const auto answer = [this](const QVariant &body) {
        // (The stand-in's own answer to the request answered here is no longer the tree's.)
        if (!QTest::qWaitFor([this] { return !m_win->isPending(kTreeGet); }, YVTestWaitMs))
            return false;
        QMetaObject::invokeMethod(tree(), "refreshTree");
        if (!m_win->isPending(kTreeGet))
            return false;
        // The reply lives only until the lambda returns, so the answer is handed over in a direct
        // call.
        YVQReply reply;
        reply.setRtnStatus(YVQReplySuccess);
        reply.setBodyData(body);
        m_win->requestFinished(kTreeGet, &reply);
        return true;
    };
    // The first body is a list without nodes, the second is text where a list belongs. After
    // either one the old tree must still hold a deep node such as 511.
    for (const QVariant &body : {QVariant(QVariantList()), QVariant(QStringLiteral("<html>"))}) {
        QVERIFY(answer(body));
        QVERIFY(treeView()->model() &&
                treeNode(treeView()->model(), QStringLiteral("stdNo"), QStringLiteral("511")).isValid());
        QCOMPARE(list()->listParam("stdNo"), QStringLiteral("1"));
        QCOMPARE(rows(list()), units);
    }
    // The type code is the one the company's root carries as well, so the type alone does not
    // decide whether a root is announced.
    const QVariantList notAUnit{QVariantMap{{"stdNo", 9},
                                            {"stdCode", "HOLDING"},
                                            {"stdName", "Holding"},
                                            {"stdLevel", 0},
                                            {"orgTypeCd", "100001"}}};
    QVERIFY(answer(notAUnit));
    QCOMPARE(treeView()->currentIndex().data().toString(), QStringLiteral("Holding"));
    // Covers all three answers: the empty one, the unreadable one and the root that is no unit.
    QCOMPARE(announced.count(), 0);
    // Current all the same, whether it is a unit or not.
    QCOMPARE(selectedDept().value(QStringLiteral("stdCode")).toString(), QStringLiteral("HOLDING"));
    QCOMPARE(selectedDept().value(QStringLiteral("stdName")).toString(), QStringLiteral("Holding"));
    // Without an announcement the list has no reason to read again, so it still holds the
    // company's units although the tree now shows another root.
    QCOMPARE(rows(list()), units);
    // Read again, the company's tree is back and its root announced.
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(kTreeGet), YVTestWaitMs);
    // Also puts the real tree back for the tests that follow, which look for nodes by their stdNo.
    QMetaObject::invokeMethod(tree(), "refreshTree");
    QVERIFY(announced.wait(YVTestWaitMs));
    QCOMPARE(announced.last().at(0).toString(), QStringLiteral("1"));
}

void TstPsnDept::addActionsFollowTheNode_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QStringList>("adds");
    QTest::addColumn<QStringList>("units");
    // The units are written in ascending text order because the test sorts what it reads before
    // comparing.
    QTest::newRow("company") << "1" << QStringList{"CORPDEPT", "FLEET", "SHIP"}
                             << QStringList{"100", "200", "300", "500"};
    QTest::newRow("company department") << "100" << QStringList{"CORPDEPT"} << QStringList{"110"};
    QTest::newRow("fleet") << "500" << QStringList{"SHIP"} << QStringList{"510", "520"};
    QTest::newRow("ship") << "510" << QStringList{"SHIPDEPT"} << QStringList{"511", "512"};
    // The lowest level: nothing can be added under a ship department, and the empty list must
    // still count as loaded.
    QTest::newRow("ship department") << "511" << QStringList{} << QStringList{};
}

void TstPsnDept::addActionsFollowTheNode()
{
    QFETCH(QString, node);
    QFETCH(QStringList, adds);
    QFETCH(QStringList, units);
    QVERIFY(showNode(node));
    // Compares the whole list, so an action enabled by mistake fails just as a missing one does.
    QCOMPARE(enabledAdds(), adds);
    // The node clicked is the tree's current one, with all its values.
    const QVariantMap selected = selectedDept();
    // For the nodes in the table stdNo and stdCode are the same number, hence one expected value
    // for both.
    QCOMPARE(selected.value(QStringLiteral("stdNo")).toString(), node);
    QCOMPARE(selected.value(QStringLiteral("stdCode")).toString(), node);
    QCOMPARE(selected.value(QStringLiteral("stdName")).toString(),
             treeView()->currentIndex().data().toString());
    // QVariantMap returns its keys sorted, so the expected names stand in alphabetical order. A
    // key added to or dropped from the tree's answer fails here.
    QCOMPARE(QStringList(selected.keys()),
             (QStringList{"orgTypeCd", "stdCode", "stdName", "stdNo", "stdRootNo"}));
    QStringList shown;
    for (int row = 0; row < rows(list()); ++row)
        shown << cell(list(), row, 0);
    shown.sort();
    QCOMPARE(shown, units);
}

void TstPsnDept::detailFollowsTheUnitKind_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("pane");
    // The number the list sends along with the record: 0 company department, 1 fleet, 2 ship, 3
    // ship department. windowShowsTheDetailItIsTold() also uses 4 for no detail.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariantMap>("values");
    QTest::newRow("company department")
        << "1"
        << "100"
        << "corpDeptDetail" << 0
        << QVariantMap{{"deptName", "Technical Department"}, {"deptTel", "+00 100 2010"}};
    QTest::newRow("fleet") << "1"
                           << "500"
                           << "fleetDetail" << 1
                           << QVariantMap{{"fleetName", "Bulk Carrier Fleet"},
                                          {"companyName", "Yorvan Demo Shipping"}};
    // The names of type, maker, vendor and port come from codes in the ship's record, so these
    // fields may fill later than the plain ones.
    QTest::newRow("ship, names of what it names by code")
        << "500"
        << "510"
        << "shipDetail" << 2
        << QVariantMap{{"shipNo", "S001"},
                       {"shipNameCn", "Northern Star"},
                       {"shipTypeName", "Bulk carrier"},
                       {"manufactureName", "Straits Ship Repair"},
                       {"vendorName", "Harbour Marine Supply"},
                       {"portName", "Yangshan"},
                       {"buildDate", "2011-03-15"},
                       {"ltonnage", "66400"}};
    QTest::newRow("ship department") << "510"
                                     << "511"
                                     << "shipDeptDetail" << 3
                                     << QVariantMap{{"deptName", "Deck Department"},
                                                    {"companyName", "Yorvan Demo Shipping"}};
}

void TstPsnDept::detailFollowsTheUnitKind()
{
    QFETCH(QString, node);
    QFETCH(QString, unit);
    QFETCH(QString, pane);
    QFETCH(int, kind);
    QFETCH(QVariantMap, values);
    // The list names the unit's own record and the kind of pane that shows it.
    QSignalSpy announced(list(), SIGNAL(selectedItemChangedSignal(QString, YVPSNDEPT_DETAIL_KEY)));
    // A signal string that matches no signal leaves the spy invalid. Checking it here tells a
    // changed signature apart from a signal that was not emitted.
    QVERIFY(announced.isValid());
    QVERIFY(showNode(node));
    QVERIFY(selectRow(list(), unit));
    QVERIFY(!announced.isEmpty());
    // The detail is looked up by the unit's own record number, not by its node number: ship 520 in
    // the tree is S002 in org_ship.
    QCOMPARE(announced.last().at(0).toString(), list()->getCurrentRowData().value("orgEntityNo").toString());
    QVERIFY(!announced.last().at(0).toString().isEmpty());
    // The enum is used here by name only, so its value is read from the variant's storage as an
    // int. This holds only while the enum is as large as an int.
    QCOMPARE(*static_cast<const int *>(announced.last().at(1).constData()), kind);
    QWidget *detail = find(m_win, qPrintable(pane));
    QVERIFY(detail);
    QTRY_VERIFY_WITH_TIMEOUT(onShow(detail), YVTestWaitMs);
    // Each field is waited for on its own, because record and looked-up names need not arrive
    // together.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        QTRY_COMPARE_WITH_TIMEOUT(value(detail, it.key()), it.value().toString(), YVTestWaitMs);
    // One detail at a time.
    int visible = 0;
    // Counts across all four panes, so a pane left over from an earlier row, where another kind
    // was selected, would make the sum 2.
    for (const char *name : {"corpDeptDetail", "fleetDetail", "shipDetail", "shipDeptDetail"})
        visible += onShow(find(m_win, name)) ? 1 : 0;
    QCOMPARE(visible, 1);
    if (pane == QLatin1String("shipDetail")) {
        // The technical boxes unfold and fold.
        auto *toggle = detail->findChild<YVQPushButton *>(QStringLiteral("foldToggle"));
        // The value of ltonnage was already compared above: folding hides the field but does not
        // keep it from being filled.
        QVERIFY(!onShow(detail->findChild<QWidget *>(QStringLiteral("ltonnage"))));
        toggle->click();
        QVERIFY(onShow(detail->findChild<QWidget *>(QStringLiteral("ltonnage"))));
        // Folds the boxes again, so the pane is left as it was found.
        toggle->click();
    }
}

// The window's changeByKey: "no detail" hides every pane, a kind it does not know changes nothing.
void TstPsnDept::windowShowsTheDetailItIsTold()
{
    QVERIFY(showNode(QStringLiteral("1")));
    QVERIFY(selectRow(list(), QStringLiteral("500")));
    QWidget *fleet = find(m_win, "fleetDetail");
    QTRY_VERIFY_WITH_TIMEOUT(onShow(fleet), YVTestWaitMs);
    const QString fleetNo = list()->getCurrentRowData().value("orgEntityNo").toString();
    // Builds the enum argument by hand from its type name and the address of an int. The name must
    // be spelled as in the slot's signature, otherwise the call finds no method and returns false.
    const auto tell = [this](const QString &number, int kind) {
        return QMetaObject::invokeMethod(m_win, "changeByKey", Q_ARG(QString, number),
                                         QGenericArgument("YVPSNDEPT_DETAIL_KEY", &kind));
    };
    // An unknown kind together with a valid record number: the fleet pane must stay, so the kind
    // is what counts.
    QVERIFY(tell(fleetNo, 9));
    QVERIFY(onShow(fleet));
    QVERIFY(tell(QString(), 4));
    for (const char *name : {"corpDeptDetail", "fleetDetail", "shipDetail", "shipDeptDetail"})
        QVERIFY2(!onShow(find(m_win, name)), name);
    // Showing works again after everything was hidden, and the pane gets its values once more.
    QVERIFY(tell(fleetNo, 1));
    QTRY_VERIFY_WITH_TIMEOUT(onShow(fleet), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(value(fleet, QStringLiteral("fleetName")), QStringLiteral("Bulk Carrier Fleet"),
                              YVTestWaitMs);
}

void TstPsnDept::refusedDetailKeepsItsValues_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("pane");
    // The request the pane sends for its record, needed to answer it by hand in the pane's own
    // name.
    QTest::addColumn<QString>("request");
    QTest::newRow("company department") << "1"
                                        << "100"
                                        << "corpDeptDetail"
                                        << "YVPsnCorpDeptDetail_GetCurInfo";
    QTest::newRow("ship department") << "510"
                                     << "511"
                                     << "shipDeptDetail"
                                     << "YVPsnShipDeptDetail_GetCurInfo";
}

// A department's detail that the server refuses shows the server's word; the values stay.
void TstPsnDept::refusedDetailKeepsItsValues()
{
    QFETCH(QString, node);
    QFETCH(QString, unit);
    QFETCH(QString, pane);
    QFETCH(QString, request);
    QVERIFY(showNode(node));
    QVERIFY(selectRow(list(), unit));
    QWidget *detail = find(m_win, qPrintable(pane));
    // The name must be there before the refusal. With an empty field, values that stay could not
    // be told from values that never came.
    QTRY_VERIFY_WITH_TIMEOUT(
        !m_win->isPending(request) && !value(detail, QStringLiteral("deptName")).isEmpty(), YVTestWaitMs);
    const QString shown = value(detail, QStringLiteral("deptName"));
    // Makes the pane ask again, so that a request is open which the refusal below can answer.
    QVERIFY(QMetaObject::invokeMethod(detail, "changeByKey", Q_ARG(QString, unit)));
    QVERIFY(m_win->isPending(request));
    // The reply refers to this object by pointer, so it is declared first and outlives the reply.
    YVQDtoRtn rtn;
    rtn.setStatus(QStringLiteral("failed"));
    rtn.setMessage(QStringLiteral("The department is being moved."));
    YVQReply refused;
    refused.setRtnStatus(YVQReplyFailed);
    refused.setRtn(&rtn);
    m_win->requestFinished(request, &refused);
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("The department is being moved."));
    QCOMPARE(value(detail, QStringLiteral("deptName")), shown);
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(request), YVTestWaitMs);
}

void TstPsnDept::addEditDeleteEachKind_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialogClass");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("table");
    // The field of the unit's own record that also becomes the node's stdName, so both places are
    // checked after adding and after renaming.
    QTest::addColumn<QString>("nameProperty");
    // What the server's number for the new record starts with. Both kinds of department share
    // table org_dept and prefix DP; only the node's type code tells them apart.
    QTest::addColumn<QString>("keyPrefix");
    QTest::addColumn<QVariantMap>("input");
    QTest::newRow("company department")
        << "1"
        << "CORPDEPT"
        << "YVPsnCorpDeptAdd"
        << "100002"
        << "org_dept"
        << "deptName"
        << "DP"
        << QVariantMap{{"deptName", "Purchasing"}, {"deptNameEn", "Purchasing"}, {"deptTel", "+00 100 2040"}};
    QTest::newRow("fleet") << "1"
                           << "FLEET"
                           << "YVPsnFleetDeptAdd"
                           << "100003"
                           << "org_fleet"
                           << "fleetName"
                           << "FL" << QVariantMap{{"fleetName", "Tanker Fleet"}, {"memo", "Product tankers"}};
    QTest::newRow("ship") << "500"
                          << "SHIP"
                          << "YVPsnShipAdd"
                          << "100004"
                          << "org_ship"
                          << "shipNameCn"
                          << "S"
                          << QVariantMap{{"shipTypeCd", "TANKER"},
                                         {"shipNameCn", "Eastern Dawn"},
                                         {"imoNum", "9000003"},
                                         {"grosston", "41000.25"}};
    // Added under ship 520, while ship 510 already has a Deck Department, unit 511. The same name
    // may thus occur under two ships.
    QTest::newRow("ship department") << "520"
                                     << "SHIPDEPT"
                                     << "YVPsnShipDeptAdd"
                                     << "100005"
                                     << "org_dept"
                                     << "deptName"
                                     << "DP" << QVariantMap{{"deptName", "Deck Department"}};
}

void TstPsnDept::addEditDeleteEachKind()
{
    QFETCH(QString, node);
    QFETCH(QString, action);
    QFETCH(QString, dialogClass);
    QFETCH(QString, type);
    QFETCH(QString, table);
    QFETCH(QString, nameProperty);
    QFETCH(QString, keyPrefix);
    QFETCH(QVariantMap, input);
    YVStandinServer *server = m_env.server();
    QVERIFY(showNode(node));
    const int nodesBefore = server->records(kNodes).size();

    // Add under the node.
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(), qPrintable(action), qPrintable(dialogClass));
    QVERIFY(dialog);
    // Ready: as built, or once its lookups are in.
    QTRY_VERIFY_WITH_TIMEOUT(state(dialog) == 0 || state(dialog) == 2, YVTestWaitMs);
    // Only fleets and ships come with a code already filled in. For both kinds of department the
    // name stays empty and the check is skipped.
    const QString codeProperty = type == QLatin1String("100003")   ? QStringLiteral("fleetCd")
                                 : type == QLatin1String("100004") ? QStringLiteral("shipCd")
                                                                   : QString();
    if (!codeProperty.isEmpty()) {
        // The proposed code names the parent node and ends in 14 digits: a fleet under node 1
        // starts with FLEET-1-, a ship under node 500 with SHIP-500-. The prefix is escaped so
        // that it is matched literally.
        const QString prefix =
            (type == QLatin1String("100003") ? QStringLiteral("FLEET-") : QStringLiteral("SHIP-")) + node +
            QLatin1Char('-');
        QVERIFY2(QRegularExpression(QStringLiteral("^%1\\d{14}$").arg(QRegularExpression::escape(prefix)))
                     .match(value(dialog, codeProperty))
                     .hasMatch(),
                 qPrintable(value(dialog, codeProperty)));
    }
    fill(dialog, input);
    // Set up before saving, because the tree may announce its root before the dialog is gone.
    QSignalSpy treeAnnounced(tree(), SIGNAL(showChildDeptSignal(QString, QString, QString, QString)));
    save(dialog);
    // The QPointer turns null when the dialog object is destroyed, so this waits for the dialog to
    // close after the save. A refused save would leave it open and run into the timeout.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(server->records(kNodes).size(), nodesBefore + 1);
    QVariantMap added;
    for (const QVariantMap &n : server->records(kNodes)) {
        // Parent, name and type are all needed: for the ship department the name alone would also
        // match unit 511 under ship 510.
        if (n.value("stdParent").toString() == node && n.value("stdName") == input.value(nameProperty) &&
            n.value("orgTypeCd").toString() == type)
            added = n;
    }
    QVERIFY(!added.isEmpty());
    QCOMPARE(added.value("stdCode"), added.value("stdNo"));
    // The link from the node to its record. It is kept because the edit and the delete below are
    // checked in both tables.
    const QString entityNo = added.value("orgEntityNo").toString();
    QVERIFY2(entityNo.startsWith(keyPrefix), qPrintable(entityNo)); // numbered by the server
    QVariantMap stored = server->record(table, entityNo);
    // Compared as text, so a number such as 41000.25 has to be stored exactly as it was entered.
    for (auto it = input.cbegin(); it != input.cend(); ++it)
        QCOMPARE(stored.value(it.key()).toString(), it.value().toString());
    // The tree reads itself again and announces its root; the new unit is one of its nodes.
    QVERIFY(treeAnnounced.count() > 0 || treeAnnounced.wait(YVTestWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(
        treeNode(treeView()->model(), QStringLiteral("stdNo"), added.value("stdNo").toString()).isValid(),
        YVTestWaitMs);

    // Edit: the dialog loads the unit's own record; the node takes the new name.
    QVERIFY(showNode(node));
    QVERIFY(selectRow(list(), added.value("stdNo").toString()));
    dialog = openDialog(m_win, list(), "YVQSYSACTION_EDIT", qPrintable(dialogClass));
    QVERIFY(dialog);
    // An edit has a record to load, so only state 2 will do here, whereas a new form may also be
    // ready in state 0.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, nameProperty), input.value(nameProperty).toString());
    // Purchasing becomes Purchasing II, for example. The name has to change in the unit's record
    // and in its node alike.
    const QString renamed = input.value(nameProperty).toString() + QStringLiteral(" II");
    fill(dialog, nameProperty, renamed);
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(server->record(table, entityNo).value(nameProperty).toString(), renamed);
    QCOMPARE(server->record(kNodes, added.value("stdNo").toString()).value("stdName").toString(), renamed);

    // Delete: list and tree are read again once the server has confirmed it.
    QVERIFY(showNode(node));
    QVERIFY(selectRow(list(), added.value("stdNo").toString()));
    // The answer to the question is queued before the action runs, because the dialog seam takes
    // it while the action is being handled.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    treeAnnounced.clear();
    list()->getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_DEL"))->trigger();
    QVERIFY(treeAnnounced.wait(YVTestWaitMs));
    QVERIFY(shownWith(QStringLiteral("An department information has been deleted successfully.")));
    // Both the node and the record it points to must be gone; one without the other would leave an
    // orphan.
    QVERIFY(server->record(kNodes, added.value("stdNo").toString()).isEmpty());
    QVERIFY(server->record(table, entityNo).isEmpty());
    // Waits for settled() too, so that the node's absence is judged on the tree as read after the
    // delete.
    QTRY_VERIFY_WITH_TIMEOUT(
        settled() && !treeNode(treeView()->model(), QStringLiteral("stdNo"), added.value("stdNo").toString())
                          .isValid(),
        YVTestWaitMs);
}

void TstPsnDept::shipFormDatesAndCompany()
{
    YVStandinServer *server = m_env.server();
    // A ship recorded as another company's, without dates (as another client may have left it).
    QCOMPARE(send(QStringLiteral("YVPsnShipAdd_EditShipInfo"),
                  {{"shipNo", "S002"}, {"shipCompany", "C777"}, {"buildDate", ""}, {"finishDate", ""}}),
             int(YVQReplySuccess));
    QVERIFY(showNode(QStringLiteral("500")));
    QVERIFY(selectRow(list(), QStringLiteral("520")));
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(), "YVQSYSACTION_EDIT", "YVPsnShipAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    auto *form = qobject_cast<YVQRecordDialog *>(dialog.data());
    QCOMPARE(value(dialog, QStringLiteral("buildDate")), QString());
    // The request above did not name this column, so its value is still there: an edit changes
    // only what it sends.
    QCOMPARE(value(dialog, QStringLiteral("serviceDate")), QStringLiteral("2015-01-10"));
    QCOMPARE(value(dialog, QStringLiteral("shipTypeCd")), QStringLiteral("BULK"));
    QCOMPARE(value(dialog, QStringLiteral("lengthoa")), QStringLiteral("179.9"));
    // Numbers take up to ten digits and five decimals, as typed.
    auto *number = qobject_cast<QLineEdit *>(form->input(QStringLiteral("crane")));
    number->clear();
    // The eleventh digit, 1, is refused, the point is taken, five decimals follow, and then 6, 7,
    // the minus and the x are refused. What remains is 1234567890.12345.
    QTest::keyClicks(number, QStringLiteral("12345678901.1234567-x"));
    QCOMPARE(number->text(), QStringLiteral("1234567890.12345"));
    // The persons' and contacts' columns stand wider apart; the ship's character spaces its rows too.
    const auto grid = [&dialog](const char *box) {
        // Gives null when the box is missing or not laid out as a grid, so the loop below fails
        // with the box's name before a spacing is read.
        auto *group = dialog->findChild<QGroupBox *>(QLatin1String(box));
        return group ? qobject_cast<QGridLayout *>(group->layout()) : nullptr;
    };
    for (const char *box : {"persons", "contact", "character"})
        QVERIFY2(grid(box), box);
    QCOMPARE(grid("persons")->horizontalSpacing(), 16);
    QCOMPARE(grid("contact")->horizontalSpacing(), 16);
    QCOMPARE(grid("character")->horizontalSpacing(), 8);
    QCOMPARE(grid("character")->verticalSpacing(), 10);
    // The technical boxes are folded away until ">>" unfolds them.
    QVERIFY(!onShow(number));
    // The width before unfolding, to measure the growth against.
    const int folded = dialog->width();
    dialog->findChild<YVQPushButton *>(QStringLiteral("foldToggle"))->click();
    QVERIFY(onShow(number));
    // It grows to show them, as far as the screen lets it, and stays on the screen.
    const QRect room = dialog->screen()->availableGeometry();
    // On a narrow screen the dialog may have no room to grow, so a frame that already fills the
    // available width is accepted as well.
    QTRY_VERIFY_WITH_TIMEOUT(dialog->width() > folded || dialog->frameGeometry().width() >= room.width(),
                             YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(room.contains(dialog->frameGeometry()), YVTestWaitMs);
    fill(dialog, QStringLiteral("supervisorSeaPsn"), QStringLiteral("Ana Silva"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QVariantMap stored = server->record(QStringLiteral("org_ship"), QStringLiteral("S002"));
    QCOMPARE(stored.value("supervisorSeaPsn").toString(), QStringLiteral("Ana Silva"));
    // The shortened number from the field is what reaches the record, not the text that was typed.
    QCOMPARE(stored.value("crane").toString(), QStringLiteral("1234567890.12345"));
    // The company the ship was loaded with, not the editor's session company.
    QCOMPARE(stored.value("shipCompany").toString(), QStringLiteral("C777"));
    // Two separate columns: shipCompany keeps C777 as loaded, while companyNo still names the
    // company the record is filed under.
    QCOMPARE(stored.value("companyNo").toString(), QStringLiteral("C001"));
    // Dates nobody gave stay empty.
    QCOMPARE(stored.value("buildDate").toString(), QString());
    QCOMPARE(stored.value("finishDate").toString(), QString());
    QCOMPARE(stored.value("serviceDate").toString(), QStringLiteral("2015-01-10"));
    // Gives the ship back to its company, since S002 stays on the server for the tests that
    // follow.
    QCOMPARE(send(QStringLiteral("YVPsnShipAdd_EditShipInfo"), {{"shipNo", "S002"}, {"shipCompany", "C001"}}),
             int(YVQReplySuccess));
}

void TstPsnDept::refusedDeletes_data()
{
    QTest::addColumn<QString>("stdNo");
    QTest::addColumn<QString>("errorCode");
    QTest::newRow("company") << "1"
                             << "tiv-psn-company-kept";
    // Fleet 500 has ships 510 and 520 under it.
    QTest::newRow("units under it") << "500"
                                    << "tiv-psn-unit-not-empty";
    QTest::newRow("records filed under it") << "110"
                                            << "tiv-standin-record-inUse";
    QTest::newRow("another company's or none") << "999"
                                               << "tiv-standin-record-notFound";
}

void TstPsnDept::refusedDeletes()
{
    QFETCH(QString, stdNo);
    QFETCH(QString, errorCode);
    QString code;
    // Sent as a bare request, without the list's delete action and its question, so the refusal is
    // the server's own.
    QVERIFY(send(QStringLiteral("YVPsnDeptList_DeleteDept"), {{"stdNo", stdNo}}, &code) != YVQReplySuccess);
    QCOMPARE(code, errorCode);
    // A refused delete must leave the node in place. Number 999 has no node to begin with, so
    // there is nothing to look for.
    if (stdNo != QLatin1String("999"))
        QVERIFY(!m_env.server()->record(kNodes, stdNo).isEmpty());
}

void TstPsnDept::rightsShowOrHideActions_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    // Says both whether the changing actions are visible and whether the server accepts a change
    // from this user.
    QTest::addColumn<bool>("changes");
    QTest::newRow("officer: reads only") << "C001-officer" << YVTestEnv::officerPassword() << false;
    QTest::newRow("administrator: every action") << "C001-admin" << YVTestEnv::adminPassword() << true;
}

void TstPsnDept::rightsShowOrHideActions()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, changes);
    // The window is closed before the login and opened again after it, so the rights checked are
    // those of the new user.
    QVERIFY(m_env.closeWindows({kTitle}));
    QVERIFY(m_env.login(user, password));
    window();
    QVERIFY(m_win);
    QSignalSpy rights(m_win.data(), &YVQAppMainWin::rightsApplied);
    // The rights may have been granted before the spy existed, in which case no further signal
    // comes. The state is therefore asked first and the signal awaited only if needed.
    QVERIFY(m_win->rightsState() == YVQAppMainWin::RightsGranted || rights.wait(YVTestWaitMs));
    for (const char *name : {"SYS_DEPT_LIST_CORPDEPT", "SYS_DEPT_LIST_FLEET", "SYS_DEPT_LIST_SHIP",
                             "SYS_DEPT_LIST_SHIPDEPT", "SYS_DEPT_LIST_EDIT", "SYS_DEPT_LIST_DEL"}) {
        YVQAction *a = m_win->findChild<YVQAction *>(QLatin1String(name));
        QVERIFY2(a, name);
        QVERIFY2(a->isVisible() == changes, name);
    }
    // Reading actions: refresh and print are there for both users.
    for (const char *name : {"SYS_DEPT_LIST_REFRESH", "SYS_DEPT_LIST_PRINT", "PSN_INFO_DEPT_STD_REFRESH"}) {
        YVQAction *a = m_win->findChild<YVQAction *>(QLatin1String(name));
        QVERIFY2(a, name);
        QVERIFY2(a->isVisible(), name);
    }
    // Both read the tree and the units.
    QTRY_VERIFY_WITH_TIMEOUT(settled() && rows(list()) >= 4, YVTestWaitMs);
    // What stays hidden, the stand-in refuses.
    QString code;
    // Sent without a button, so it tests the server's check on its own. The same request must
    // succeed for the administrator and fail for the officer.
    const int status = send(QStringLiteral("YVPsnFleetDeptAdd_AddFleet"),
                            {{"TDto.StdParent", "1"}, {"TDto.fleetName", "Rights probe"}}, &code);
    if (changes) {
        // The fleet added here is not removed again. This is the last row of the last test, so
        // nothing afterwards counts the company's units.
        QCOMPARE(status, int(YVQReplySuccess));
    } else {
        QVERIFY(status != YVQReplySuccess);
        QCOMPARE(code, QStringLiteral("tiv-standin-right-missing"));
    }
}

// Dates typed into Add Ship as a user types them, from the field's start, with their separators:
// the stand-in stores the dates typed.
void TstPsnDept::shipDatesAsTyped()
{
    QVERIFY(showNode(QStringLiteral("500")));
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(), "SHIP", "YVPsnShipAdd");
    QVERIFY(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(state(dialog) == 0 || state(dialog) == 2, YVTestWaitMs);
    fill(dialog, QVariantMap{{"shipTypeCd", "TANKER"},
                             {"shipNameCn", "Western Star"},
                             {"imoNum", "9000004"},
                             {"grosston", "1000"}});
    auto *form = qobject_cast<YVQRecordDialog *>(dialog.data());
    // Two ways of typing: with dashes and leading zeros, and with slashes and single digits.
    // 2026/3/5 has to be stored as 2026-03-05.
    const QList<QPair<QString, QString>> typings{{"buildDate", "2026-03-20"}, {"serviceDate", "2026/3/5"}};
    for (const auto &[property, typed] : typings) {
        auto *edit = qobject_cast<QDateTimeEdit *>(form->input(property));
        QVERIFY2(edit, qPrintable(property));
        // The button toggles, so it is pressed only for a field that is hidden; a second press
        // would fold the boxes away again.
        if (!onShow(edit))
            dialog->findChild<YVQPushButton *>(QStringLiteral("foldToggle"))->click();
        QVERIFY2(onShow(edit), qPrintable(property));
        auto *line = edit->findChild<QLineEdit *>();
        // Clicks about one character in from the left edge, which puts the cursor in the first
        // part of the date, so typing starts with the year.
        QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(line->fontMetrics().averageCharWidth(), line->height() / 2));
        QTest::keyClicks(edit, typed);
        // Tab leaves the date after its last part, which finishes the entry before the next field
        // is clicked.
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    QCOMPARE(value(dialog, QStringLiteral("buildDate")), QStringLiteral("2026-03-20"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QVariantMap stored;
    // The new ship's number is given by the server and not known here, so the record is found by
    // its name, which no other test uses.
    for (const QVariantMap &ship : m_env.server()->records(QStringLiteral("org_ship"))) {
        if (ship.value(QStringLiteral("shipNameCn")) == QLatin1String("Western Star"))
            stored = ship;
    }
    QCOMPARE(stored.value(QStringLiteral("buildDate")).toString(), QStringLiteral("2026-03-20"));
    QCOMPARE(stored.value(QStringLiteral("serviceDate")).toString(), QStringLiteral("2026-03-05"));
}

// The moc output is included below because a class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TstPsnDept)
#include "tst_psndept.moc"
