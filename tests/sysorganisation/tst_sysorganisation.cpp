// Settings nodes whose behaviour goes beyond the dictionary table: counter groups kept per ship,
// the company form, and duties and units whose department or unit type is not among the choices.
#include "YVTestPanes.h"
#include "YVTestWait.h"
#include "YVTestWindowSuite.h"

#include "YVQAction.h"
#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQAppWinBase.h"
#include "YVQComboBox.h"
#include "YVQDataListView.h"
#include "YVQDialogSeam.h"
#include "YVQShipSelect.h"
#include "YVQWorkbench.h"

#include "YVStandinServer.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTableView>
#include <YVQDtoModel.h>

#include "YVTestPath.h"
#include <QTreeView>
#include <QtTest>

using namespace YVTestPanes;

// Runs the settings window of the loaded plug-in against a test server: a test opens a node, works
// its list, form or dialog through the YVTestPanes helpers, and compares what is shown with the
// records the server holds. Qt Test calls initTestCase first, then the tests in the order
// declared, with init and cleanup around each test and each data row. They share one window and
// one store, and nothing here puts records back between tests, so a node left showing, a renamed
// duty or an added unit is still there for the tests that follow.
class TstSysOrganisation : public QObject, public YVTestWindowSuite
{
    Q_OBJECT
public:
    TstSysOrganisation()
        : YVTestWindowSuite(yvTestPath(YV_SYS_PLUGIN), QStringLiteral("Yorvan.TivApp.Sys"),
                            QStringLiteral("SYS_Settings"), QStringLiteral("System Settings"))
    {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void counterGroupsFollowTheListsShip();
    void companyFormLoadsAndSaves();
    void companyFormAsksBeforeLeaving();
    void missingChoiceRoundTrips_data();
    void missingChoiceRoundTrips();
    void heldDutyKeepsOnlyItsCode();
    void firstUnitOfAKindIsItsOwnStandard();

private:
    bool openNode(int node, const char *combine);
    QStringList firstColumn(YVQDataListView *list) const;
    // The counter groups stored for the ship, sorted.
    QStringList groupsOf(const QString &ship) const;
    // Sends a request through the settings window and waits for its answer.
    bool send(const QString &service, const QString &listKey, const QMap<QString, QString> &params);
};

void TstSysOrganisation::initTestCase()
{
    // Must come first: the lines below use the window. If it fails, Qt Test skips the tests.
    QVERIFY(startWindow());
    // The login window keeps the user's company in the application session; the company form reads it.
    YVQWorkbench::instance()->setAppSession(QStringLiteral("COMPANY_NO"), QStringLiteral("C001"));
    // The rights arrive some time after the window has started, so the wait is made once here
    // instead of in each test. The casts to int let a failure print both values.
    QTRY_COMPARE_WITH_TIMEOUT(int(m_win->rightsState()), int(YVQAppMainWin::RightsGranted), YVTestWaitMs);
}

void TstSysOrganisation::cleanupTestCase()
{
    stopWindow();
}

// Runs before each data row too, so the dialog counts the tests compare with 0 or 1 do not include
// boxes from an earlier test.
void TstSysOrganisation::init()
{
    resetDialogs();
}

// A failed check returns from the test at once and can leave its dialog open. Closing here, which
// happens after a failure as well, keeps that dialog out of the next test.
void TstSysOrganisation::cleanup()
{
    closeDialogs();
}

// Clicks the node in the tree unless its combine is already in the window. In that case nothing is
// rebuilt or reloaded: the list keeps the rows it had when the previous test ended, and a caller
// that needs newer ones must refresh. It waits for the combine alone, so callers wait for rows or
// for a form's state themselves.
bool TstSysOrganisation::openNode(int node, const char *combine)
{
    if (find(m_win, combine))
        return true;
    if (!clickTreeNode(find(m_win, "YVSysTree"), node))
        return false;
    return QTest::qWaitFor([&] { return find(m_win, combine) != nullptr; }, YVTestWaitMs);
}

// Sorted, like the result of groupsOf, so the two compare equal whatever order the list shows its
// rows in.
QStringList TstSysOrganisation::firstColumn(YVQDataListView *list) const
{
    QStringList result;
    for (int row = 0; row < rows(list); ++row)
        result.append(cell(list, row, 0));
    result.sort();
    return result;
}

// Read straight from the server's records, which gives the tests an expected value that does not
// depend on the window. The ctgNo values match what firstColumn reads from the counter list.
QStringList TstSysOrganisation::groupsOf(const QString &ship) const
{
    QStringList result;
    for (const QVariantMap &record :
         m_env.rowsOf(QStringLiteral("equ_counter_group"), QStringLiteral("shipNo"), ship))
        result.append(record.value(QStringLiteral("ctgNo")).toString());
    result.sort();
    return result;
}

// True means that the request went out and is no longer pending, not that the server accepted it;
// the caller has to look at the records for that. The service name is also the name under which
// the pending request is looked up.
bool TstSysOrganisation::send(const QString &service, const QString &listKey,
                              const QMap<QString, QString> &params)
{
    if (!m_win->request(service, QStringLiteral("sys"), service, listKey, params))
        return false;
    return QTest::qWaitFor([&] { return !m_win->isPending(service); }, YVTestWaitMs);
}

void TstSysOrganisation::counterGroupsFollowTheListsShip()
{
    // Set before the node opens, because the list is expected to start with the groups of the ship
    // that is current at that moment.
    YVQWorkbench::instance()->setShipNo(QStringLiteral("S001"), false);
    QVERIFY(openNode(30, "YVSysCounterCombine"));
    auto *list = find<YVQDataListView>(m_win, "YVSysCounterList");
    QVERIFY(list);
    const QString table = QStringLiteral("equ_counter_group");
    const QStringList first = groupsOf(QStringLiteral("S001"));
    // Without this an empty list would match an empty expectation, and the comparison below would
    // pass before anything had loaded.
    QVERIFY(!first.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(firstColumn(list), first, YVTestWaitMs);

    // Picking the other ship lists its groups.
    auto *select = find<YVQShipSelect>(list, "counterShipSelect");
    QVERIFY(select);
    select->changeByKey(QStringLiteral("S002"), QStringLiteral("Second ship"));
    const QStringList second = groupsOf(QStringLiteral("S002"));
    // The groups of the two ships have to differ. If they were the same, the rows still shown for
    // S001 would satisfy the next comparison though the list had not changed.
    QVERIFY(!second.isEmpty() && second != first);
    QTRY_COMPARE_WITH_TIMEOUT(firstColumn(list), second, YVTestWaitMs);

    // Another window makes the first ship current again: a group added here still goes to the
    // ship this list shows.
    YVQWorkbench::instance()->setShipNo(QStringLiteral("S001"), false);
    // The QPointer turns null when the dialog is destroyed, which is how the test knows that the
    // save went through and closed it.
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list, "YVQSYSACTION_ADD", "YVSysCounterAdd");
    QVERIFY(dialog);
    fill(dialog, QStringLiteral("ctgName"), QStringLiteral("Steering gear"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    // The group's number is not typed in the dialog, so the new record is found by its name. Its
    // shipNo must be S002, the ship picked in the list, although S001 is the workbench's current
    // ship by now.
    QString added;
    for (const QVariantMap &record : m_env.server()->records(table)) {
        if (record.value(QStringLiteral("ctgName")) == QStringLiteral("Steering gear")) {
            QCOMPARE(record.value(QStringLiteral("shipNo")).toString(), QStringLiteral("S002"));
            added = record.value(QStringLiteral("ctgNo")).toString();
        }
    }
    QVERIFY(!added.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(firstColumn(list).contains(added), YVTestWaitMs);
    // Both sides are worked out again on each try, so the row may still move while the list
    // reloads. In the end the new group must be the current row.
    QTRY_COMPARE_WITH_TIMEOUT(list->getTableView()->currentIndex().row(), rowOf(list, added), YVTestWaitMs);
}

void TstSysOrganisation::companyFormLoadsAndSaves()
{
    QVERIFY(openNode(28, "YVSysCompanyCombine"));
    QWidget *form = find(m_win, "YVSysCompany");
    QVERIFY(form);
    const QString table = QStringLiteral("org_company");
    // Taken before any edit, so it serves as the expected value for the loaded fields and later
    // for the name that must not change.
    const QVariantMap company = m_env.server()->record(table, QStringLiteral("C001"));
    QVERIFY(!company.isEmpty());
    // The fields are compared below without any further wait, so the form has to reach this state
    // first.
    QTRY_COMPARE_WITH_TIMEOUT(state(form), 2, YVTestWaitMs);
    for (const char *property : {"companyName", "companyNameEn", "companyNameShort", "companyLegalPerson",
                                 "companyLocation", "companyTel", "memo"})
        QCOMPARE(value(form, QLatin1String(property)), company.value(QLatin1String(property)).toString());

    // A saved field reaches the store; Reset then shows the saved value.
    fill(form, QStringLiteral("companyTel"), QStringLiteral("+86 21 5555 0100"));
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("A company has been edited successfully.")),
                             YVTestWaitMs);
    // The box repeats its text as its detail.
    QCOMPARE(YVQDialogSeam::lastShown().detail.section(QStringLiteral("DetailedMessage:"), 1),
             QStringLiteral("A company has been edited successfully."));
    // The success box marks the end of the save, so the store is read at once. The telephone must
    // be the new one and the name the old one: saving one changed field leaves the other as it
    // was.
    QCOMPARE(m_env.server()->record(table, QStringLiteral("C001")).value("companyTel").toString(),
             QStringLiteral("+86 21 5555 0100"));
    QCOMPARE(m_env.server()->record(table, QStringLiteral("C001")).value("companyName"),
             company.value("companyName"));
    QCOMPARE(state(form), 2);
    // The form must reset to what was last saved. Going back to the values it first loaded would
    // bring the old telephone number back.
    press(form, "YVQSYSACTION_RESET");
    QCOMPARE(value(form, QStringLiteral("companyTel")), QStringLiteral("+86 21 5555 0100"));

    // An empty name is refused and nothing is sent; Reset puts the stored name back.
    YVQDialogSeam::reset();
    fill(form, QStringLiteral("companyName"), QString());
    save(form);
    // Exactly one box, counted from the reset just above, so the earlier success box is not
    // included. There is no wait, as the refusal comes up while the save is being pressed.
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please input the company name."));
    QCOMPARE(state(form), 2);
    QCOMPARE(m_env.server()->record(table, QStringLiteral("C001")).value("companyName"),
             company.value("companyName"));
    // This also leaves the form without unsaved input. The next test finds the same form still
    // showing and expects to leave it without a question, which an edit left here would bring up.
    press(form, "YVQSYSACTION_RESET");
    QCOMPARE(value(form, QStringLiteral("companyName")), company.value("companyName").toString());
}

void TstSysOrganisation::companyFormAsksBeforeLeaving()
{
    QVERIFY(openNode(28, "YVSysCompanyCombine"));
    // Choosing another node destroys the form, so a null pointer shows that it has really gone and
    // is not merely hidden.
    QPointer<QWidget> form = find(m_win, "YVSysCompany");
    QVERIFY(form);
    QTRY_COMPARE_WITH_TIMEOUT(state(form), 2, YVTestWaitMs);

    // Unchanged: another node replaces the form without a question.
    QVERIFY(clickTreeNode(find(m_win, "YVSysTree"), 1));
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::shownCount(), 0);

    QVERIFY(openNode(28, "YVSysCompanyCombine"));
    // The pointer became null with the first form; opening the node again built a new one, which
    // has to be looked up.
    form = find(m_win, "YVSysCompany");
    QTRY_COMPARE_WITH_TIMEOUT(state(form), 2, YVTestWaitMs);
    // Once loaded, the first field has the focus; the memo boxes stay low.
    QCOMPARE(m_win->focusWidget(), form->findChild<QWidget *>(QStringLiteral("companyName")));
    for (const char *memo : {"companyLocation", "companyTel", "memo"})
        QVERIFY(form->findChild<QWidget *>(QLatin1String(memo))->height() <= 60);
    // Unsaved input in a single field is enough to make the window ask before it changes node.
    fill(form, QStringLiteral("memo"), QStringLiteral("Typed, not saved"));
    // No keeps the form with its input, and its node in the tree; Yes leaves it.
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    // The answer is queued beforehand because the question is asked and answered during the click.
    // The click itself succeeds even though the change of node is refused.
    QVERIFY(clickTreeNode(find(m_win, "YVSysTree"), 1));
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QVERIFY(form);
    // The click is on node 1, so after No the tree must have its current row back on 28. Otherwise
    // it would mark one node while the window shows another.
    QCOMPARE(find(m_win, "YVSysTree")
                 ->findChild<QTreeView *>()
                 ->currentIndex()
                 .data(YVQDtoModel::KeyRole)
                 .toString(),
             QStringLiteral("28"));
    QCOMPARE(value(form, QStringLiteral("memo")), QStringLiteral("Typed, not saved"));
    QVERIFY(!find(m_win, "YVSysDictCombine"));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    QVERIFY(clickTreeNode(find(m_win, "YVSysTree"), 1));
    QTRY_VERIFY_WITH_TIMEOUT(find(m_win, "YVSysDictCombine"), YVTestWaitMs);
    QVERIFY(!form);
}

void TstSysOrganisation::missingChoiceRoundTrips_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("combine");
    QTest::addColumn<QString>("listClass");
    QTest::addColumn<QString>("dialogClass");
    QTest::addColumn<QString>("table");
    // The field that holds the record's key in the table. It differs from the list's first column:
    // a duty is stored under shipDutiesNo but found in the list by shipDutiesCd.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("firstColumn"); // the list's first column
    QTest::addColumn<QString>("choice");      // the input whose value is not among the choices
    QTest::addColumn<QString>("addService");
    QTest::addColumn<QString>("addListKey");
    // The record as it should stand before the edit. The value of its choice is held back from the
    // add request and written to the store afterwards.
    QTest::addColumn<QVariantMap>("record");

    QTest::newRow("duty whose department is gone") << 29 << "YVSysDutyCombine"
                                                   << "YVSysDutyList"
                                                   << "YVSysCmnShipDutyAdd"
                                                   << "cmn_ship_duties"
                                                   << "shipDutiesNo"
                                                   << "shipDutiesCd"
                                                   << "supervisorDeptCd"
                                                   << "YVSysCmnShipDutyAdd_AddShipDuty"
                                                   << "cmnShipDuties"
                                                   << QVariantMap{{"shipDutiesCd", "PUMPMN"},
                                                                  {"supervisorDeptCd", "999999"},
                                                                  {"shipDutiesName", "Pumpman"},
                                                                  {"shipDutiesNameEn", "Pumpman"},
                                                                  {"memo", ""}};
    // The whole record apart from the memo is compared at the end, so the Std No 100001 and the
    // exchange 1.8288 must also come through the form unchanged.
    QTest::newRow("unit whose type is gone")
        << 54 << "YVSysCmnUnitCombine"
        << "YVSysCmnUnitList"
        << "YVSysCmnUnitAdd"
        << "cmn_unit"
        << "unitNo"
        << "unitName"
        << "unitTypeCd"
        << "YVSysCmnUnitAdd_AddUnit"
        << "cmnUnit"
        << QVariantMap{{"unitTypeCd", "999999"}, {"unitName", "Fathom"},     {"unitSymbol", "ftm"},
                       {"unitStd", "100001"},    {"unitExchange", "1.8288"}, {"memo", ""}};
}

// Works in three stages: add the record by request, write the unknown choice into the store, then
// edit the record through its dialog. In the duty row, PUMPMN is added with an empty
// supervisorDeptCd, has 999999 written into it, and must still hold 999999 after a save that
// changes the memo alone.
void TstSysOrganisation::missingChoiceRoundTrips()
{
    QFETCH(int, node);
    QFETCH(QString, combine);
    QFETCH(QString, listClass);
    QFETCH(QString, dialogClass);
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(QString, firstColumn);
    QFETCH(QString, choice);
    QFETCH(QString, addService);
    QFETCH(QString, addListKey);
    QFETCH(QVariantMap, record);

    // Saved without the choice, which then names a row that has gone (no route saves one that
    // names nothing).
    QMap<QString, QString> params;
    // Each field becomes a parameter with the TDto. prefix, so shipDutiesCd is sent as
    // TDto.shipDutiesCd with the value PUMPMN, while the choice is sent empty.
    for (auto it = record.begin(); it != record.end(); ++it)
        params.insert(QStringLiteral("TDto.") + it.key(),
                      it.key() == choice ? QString() : it.value().toString());
    QVERIFY(send(addService, addListKey, params));
    // The add request does not return the new key here, so the record is found by its first-column
    // value. The last match wins, which means the value in the data row must be one that no other
    // record has.
    QVariantMap before;
    for (const QVariantMap &r : m_env.server()->records(table)) {
        if (r.value(firstColumn) == record.value(firstColumn))
            before = r;
    }
    QVERIFY(
        m_env.server()->writeRecord(table, before.value(key).toString(), {{choice, record.value(choice)}}));
    // Read again so that it includes the choice just written; the copy found above still has it
    // empty and would make the last comparison fail.
    before = m_env.server()->record(table, before.value(key).toString());
    QCOMPARE(before.value(choice).toString(), QStringLiteral("999999"));

    QVERIFY(openNode(node, combine.toLatin1().constData()));
    auto *list = find<YVQDataListView>(m_win, listClass.toLatin1().constData());
    QVERIFY(list);
    // The record was added behind the list's back, and the node may have been open already, so the
    // list has to be told to load again.
    action(list, "YVQSYSACTION_REFRESH")->trigger();
    const QString shown = record.value(firstColumn).toString();
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(list, shown) >= 0, YVTestWaitMs);
    QVERIFY(selectRow(list, shown));
    QPointer<YVQAppWinBase> dialog =
        openDialog(m_win, list, "YVQSYSACTION_EDIT", dialogClass.toLatin1().constData());
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // The current value stands, and a duty's department stays open to a proper choice.
    QCOMPARE(value(dialog, choice), QStringLiteral("999999"));
    // Where the choice is not a YVQComboBox the lookup gives null and this check is passed over.
    if (auto *combo = dialog->findChild<YVQComboBox *>(choice))
        QVERIFY(combo->isEnabled());

    // The memo is the one field edited, which gives the save something to store without touching
    // the choice.
    fill(dialog, QStringLiteral("memo"), QStringLiteral("Saved with its own choice"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QVariantMap after = m_env.server()->record(table, before.value(key).toString());
    QCOMPARE(after.value(QStringLiteral("memo")).toString(), QStringLiteral("Saved with its own choice"));
    // The memo differs on purpose and is taken out of both copies. All that remains must be equal,
    // so a save that emptied the choice or swapped it for one on offer would fail here.
    after.remove(QStringLiteral("memo"));
    before.remove(QStringLiteral("memo"));
    QCOMPARE(after, before);
}

// A duty crew assignments name by its code (the Chief Engineer's): its edit keeps the code greyed and
// renames it, in another department.
void TstSysOrganisation::heldDutyKeepsOnlyItsCode()
{
    QVERIFY(openNode(29, "YVSysDutyCombine"));
    auto *list = find<YVQDataListView>(m_win, "YVSysDutyList");
    QVERIFY(list);
    // openNode does not wait for rows, so the duty has to appear before it can be selected.
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(list, QStringLiteral("CHENG")) >= 0, YVTestWaitMs);
    QVERIFY(selectRow(list, QStringLiteral("CHENG")));
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list, "YVQSYSACTION_EDIT", "YVSysCmnShipDutyAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QVERIFY(!dialog->findChild<QWidget *>(QStringLiteral("shipDutiesCd"))->isEnabled());
    // Goes through the inputs by name and passes the name as the message, so a failure tells which
    // one was greyed.
    for (const char *open : {"supervisorDeptCd", "shipDutiesName", "shipDutiesNameEn", "memo"})
        QVERIFY2(dialog->findChild<QWidget *>(QLatin1String(open))->isEnabled(), open);
    fill(dialog, {{QStringLiteral("shipDutiesName"), QStringLiteral("Chief Engineer Officer")},
                  {QStringLiteral("shipDutiesNameEn"), QStringLiteral("Chief Engineer Officer")},
                  {QStringLiteral("supervisorDeptCd"), QStringLiteral("100001")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    // Fetched by its number, with the code checked first: that ties record 100003 to the CHENG row
    // edited above and shows that the save left the code alone.
    const QVariantMap stored =
        m_env.server()->record(QStringLiteral("cmn_ship_duties"), QStringLiteral("100003"));
    QCOMPARE(stored.value(QStringLiteral("shipDutiesCd")).toString(), QStringLiteral("CHENG"));
    QCOMPARE(stored.value(QStringLiteral("shipDutiesName")).toString(),
             QStringLiteral("Chief Engineer Officer"));
    QCOMPARE(stored.value(QStringLiteral("supervisorDeptCd")).toString(), QStringLiteral("100001"));
}

// The first unit of a new kind measures the others: ticked as its own standard, its Std No and
// exchange are no longer typed, and the server numbers it with its own number as its standard. An
// edit shows the unit so, with its number.
void TstSysOrganisation::firstUnitOfAKindIsItsOwnStandard()
{
    // Put into the store before the dialog is opened, so that the dialog can offer the new type
    // when it loads its choices.
    QVERIFY(m_env.server()->insertRecord(QStringLiteral("cmn_unit_type"),
                                         {{"unitTypeCd", "100778"}, {"unitTypeName", "Weight"}}));
    QVERIFY(openNode(54, "YVSysCmnUnitCombine"));
    auto *list = find<YVQDataListView>(m_win, "YVSysCmnUnitList");
    QVERIFY(list);
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list, "YVQSYSACTION_ADD", "YVSysCmnUnitAdd");
    QVERIFY(dialog);
    QVERIFY(ready(dialog));
    auto *standard = dialog->findChild<QLineEdit *>(QStringLiteral("unitStd"));
    auto *exchange = dialog->findChild<QLineEdit *>(QStringLiteral("unitExchange"));
    QVERIFY(standard && exchange && !standard->isReadOnly());
    // A Std No is given together with the tick, so the checks below show that the tick prevails:
    // 100005 is gone and the exchange stands at 1.
    fill(dialog, {{QStringLiteral("unitTypeCd"), QStringLiteral("100778")},
                  {QStringLiteral("unitName"), QStringLiteral("Picul")},
                  {QStringLiteral("unitSymbol"), QStringLiteral("pcl")},
                  {QStringLiteral("unitStd"), QStringLiteral("100005")},
                  {QStringLiteral("ownStandard"), QStringLiteral("1")}});
    QVERIFY(standard->isReadOnly() && exchange->isReadOnly());
    QCOMPARE(standard->text(), QString());
    QCOMPARE(exchange->text(), QStringLiteral("1"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QList<QVariantMap> stored = m_env.rowsOf(QStringLiteral("cmn_unit"), QStringLiteral("unitName"),
                                                   QStringLiteral("Picul"));
    QCOMPARE(stored.size(), 1);
    // The unit's number is not known until the server has given it, so the standard is checked
    // against the record's own unitNo. The dialog's Std No field was empty when saved, yet the
    // stored one must be that number.
    const QString picul = stored.first().value("unitNo").toString();
    QCOMPARE(stored.first().value("unitStd").toString(), picul);
    QCOMPARE(stored.first().value("unitExchange").toString(), QStringLiteral("1"));

    action(list, "YVQSYSACTION_REFRESH")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(list, QStringLiteral("Picul")) >= 0, YVTestWaitMs);
    QVERIFY(selectRow(list, QStringLiteral("Picul")));
    // The pointer is free to be used again, since the add dialog has been destroyed by now.
    dialog = openDialog(m_win, list, "YVQSYSACTION_EDIT", "YVSysCmnUnitAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("ownStandard")), QStringLiteral("1"));
    // The add dialog left this field empty because the unit had no number yet; the edit has one to
    // show.
    QCOMPARE(value(dialog, QStringLiteral("unitStd")), picul);
    QVERIFY(dialog->findChild<QLineEdit *>(QStringLiteral("unitStd"))->isReadOnly());
    // Untied, it is measured against another unit again.
    fill(dialog, QStringLiteral("ownStandard"), QStringLiteral("0"));
    // Unticking must open both fields straight away. Nothing is saved after this, so the stored
    // unit stays its own standard, and cleanup closes the dialog.
    QVERIFY(!dialog->findChild<QLineEdit *>(QStringLiteral("unitStd"))->isReadOnly());
    QVERIFY(!dialog->findChild<QLineEdit *>(QStringLiteral("unitExchange"))->isReadOnly());
}

// Supplies main with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstSysOrganisation)
#include "tst_sysorganisation.moc"
