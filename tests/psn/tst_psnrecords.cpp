// The record tabs of the crew plug-in's employee window against the stand-in: family members,
// rewards and punishments with their relief, looks, training and wages with their payment and its
// history, each for the employee chosen in the employee list, and the rights of their actions.
#include "YVTestPanes.h"
#include "YVTestWait.h"
#include "YVTestWindowSuite.h"

#include "YVQAppMainWin.h"
#include "YVQAppSubWin.h"
#include "YVQClock.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>

#include "YVTestPath.h"
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

using namespace YVTestPanes;

namespace {
// The title finds the employee window twice: the constructor hands it to the suite, and
// officerHoldsOnlySomeActions closes the window by it.
const QString kTitle = QStringLiteral("Psn. Information");
// Name of the request that fills the employee list. The cases ask the window whether it is still
// pending, so that they do not judge rows that are about to be replaced.
const QString kListGet = QStringLiteral("YVPsnInfoList_GetPsnInfoList");
// The number by which the records name their employee. The employee list is searched by another
// form of it, EMP101, so a case that chooses EMP101 expects records stored under E101.
const QString kEmployee = QStringLiteral("E101");
// The table of paid wages. wagePaidAfterTheQuestion counts its rows before and after, to tell a
// declined payment from an agreed one.
const QString kPayments = QStringLiteral("psn_wage_provide");

// Today as YVQClock gives it, not the system date, in ISO form such as 2026-10-01. The cases
// compare it as text with dialog fields, list cells and stored values, so the form has to match
// exactly.
QString today()
{
    return YVQClock::today().toString(Qt::ISODate);
}

} // namespace

// Drives one window through the suite's m_win and checks the outcome in the server's tables
// through m_env. Qt Test runs the private slots in the order they are declared, and the cases
// share that server. addEditDelete takes away what it added, while punishmentRelieved leaves a
// relief stored and a commendation deleted. officerHoldsOnlySomeActions replaces the window and
// the login and does not put them back, so it stays last; a case placed after it would run with
// the officer's rights.
class TstPsnRecords : public QObject, public YVTestWindowSuite
{
    Q_OBJECT
public:
    TstPsnRecords()
        : YVTestWindowSuite(yvTestPath(YV_PSN_PLUGIN), QStringLiteral("Yorvan.TivApp.Psn"),
                            QStringLiteral("PSN_BasicInfo"), kTitle)
    {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void tabsFollowTheChosenEmployee();
    void nodeThatIsNoUnitKeepsTheEmployee();
    void addEditDelete_data();
    void addEditDelete();
    void checksRefuseBeforeSending_data();
    void checksRefuseBeforeSending();
    void recordsAreTheEmployees_data();
    void recordsAreTheEmployees();
    void punishmentRelieved();
    void wagePaidAfterTheQuestion();
    void officerHoldsOnlySomeActions();

private:
    // Looked up anew on each call instead of being kept, because officerHoldsOnlySomeActions
    // replaces the window and a stored pointer would belong to the closed one.
    YVQRecordListPane *employees() const { return find<YVQRecordListPane>(m_win, "psnInfoList"); }
    YVQRecordListPane *tab(const char *name) const { return find<YVQRecordListPane>(m_win, name); }
    // Shows the employees of unit 511 and chooses the employee; false when it never shows.
    bool chooseEmployee(const QString &empCd);
    // Returns the status of the answer, which is YVQReplySuccess when the server accepted. The
    // error code is wanted only where a refusal has to have a particular reason.
    int send(const QString &service, const QMap<QString, QString> &params, QString *errorCode = nullptr);
};

void TstPsnRecords::initTestCase()
{
    // When this fails, Qt Test skips the test functions, so they need not check for the first
    // window themselves.
    QVERIFY(startWindow());
}

void TstPsnRecords::cleanupTestCase()
{
    stopWindow();
}

// Qt Test calls this before every data row as well as before every plain case, so a row of
// addEditDelete starts without the dialogs of the row before it.
void TstPsnRecords::init()
{
    resetDialogs();
}

// Runs even when a check has left the case early, for example while an add dialog is still open.
void TstPsnRecords::cleanup()
{
    closeDialogs();
}

// Works in three steps: click unit 511 in the tree unless the list already shows it, wait for the
// employee's row, then select that row. The record tabs follow the selection later, so callers
// still have to wait for the tab they read.
bool TstPsnRecords::chooseEmployee(const QString &empCd)
{
    // A list that already shows unit 511 is not asked for again, which is the usual way through
    // for the rows of a data-driven case.
    if (employees()->listParam(QStringLiteral("deptNo")) != QLatin1String("511")) {
        QTreeView *view = nullptr;
        QModelIndex node;
        // The tree may have no view, no model or no unit 511 yet, so everything is looked up again
        // on each poll. An invalid index means "not yet", and the last poll leaves the view and
        // node used below.
        if (!QTest::qWaitFor(
                [&] {
                    view = m_win->findChild<QTreeView *>();
                    node = view && view->model()
                               ? treeNode(view->model(), QStringLiteral("stdNo"), QStringLiteral("511"))
                               : QModelIndex();
                    return node.isValid();
                },
                YVTestWaitMs))
            return false;
        view->setCurrentIndex(node);
        // setCurrentIndex does not emit clicked, which comes from the mouse, so the signal is sent
        // by hand for whatever listens to it.
        emit view->clicked(node);
    }
    // Both conditions are needed. A row found while the request is pending may belong to the
    // earlier reading and vanish after it has been selected, and a finished request alone does not
    // show that the employee is in the list.
    if (!QTest::qWaitFor([&] { return !m_win->isPending(kListGet) && rowOf(employees(), empCd) >= 0; },
                         YVTestWaitMs))
        return false;
    return selectRow(employees(), empCd);
}

// Sends a request without going through a list or a dialog, so a case can ask for what the window
// would not offer. The service name serves as both names that ask() takes.
int TstPsnRecords::send(const QString &service, const QMap<QString, QString> &params, QString *errorCode)
{
    const Answer answer = ask(m_win, service, QStringLiteral("psn"), service, params);
    // Filled on success as well as on refusal, so the caller's string is overwritten in either
    // case.
    if (errorCode)
        *errorCode = answer.errorCode;
    return answer.status;
}

// Chooses two employees one after the other, so the tabs have to move from the first to the second
// and not merely fill once. EMP101 comes last because the checks after the loop read that
// employee's rows.
void TstPsnRecords::tabsFollowTheChosenEmployee()
{
    struct Tab
    {
        const char *list;
        const char *table;
    };
    const Tab tabs[] = {{"psnFamilyList", "psn_family"},
                        {"psnRewardPunishmentList", "psn_rewards_punishments"},
                        {"psnSingalementList", "psn_looks"},
                        {"psnTrainingExpList", "psn_train_experience"},
                        {"psnSalaryList", "psn_wage"}};
    for (const QString &empCd : {QStringLiteral("EMP102"), QStringLiteral("EMP101")}) {
        QVERIFY(chooseEmployee(empCd));
        // Turns the number of the employee list into the one the records use: "EMP102" without its
        // first three characters is "102", which gives "E102".
        const QString empNo = QStringLiteral("E") + empCd.mid(3);
        for (const Tab &t : tabs) {
            YVQRecordListPane *list = tab(t.list);
            QVERIFY2(list, t.list);
            const int stored = m_env.rowsOf(QLatin1String(t.table), {{"empNo", empNo}}).size();
            // With no stored rows an empty tab would match the count below without having loaded
            // anything.
            QVERIFY2(stored > 0, t.table);
            // The parameter shows whom the tab was asked about, and the count shows that the rows
            // have arrived. Either alone could hold too early, for instance when both employees
            // have the same number of rows.
            QTRY_VERIFY2_WITH_TIMEOUT(list->listParam(QStringLiteral("empNo")) == empNo &&
                                          rows(list) == stored,
                                      t.list, YVTestWaitMs);
            QTRY_VERIFY2_WITH_TIMEOUT(list->getToolbar()->isEnabled(), t.list, YVTestWaitMs);
        }
    }
    // Names of codes the rows show: the looks' types with their units, the wages' currencies.
    YVQRecordListPane *looks = tab("psnSingalementList");
    // Stays -1 when no row shows the type, which the check after the loop catches before the index
    // is used.
    int height = -1;
    for (int row = 0; row < rows(looks); ++row)
        height = cell(looks, row, 1) == QLatin1String("Height") ? row : height;
    QVERIFY(height >= 0);
    QCOMPARE(cell(looks, height, 0), QStringLiteral("Wang Hai"));
    QCOMPARE(cell(looks, height, 3), QStringLiteral("cm"));
    YVQRecordListPane *wages = tab("psnSalaryList");
    QCOMPARE(cell(wages, rowOf(wages, QStringLiteral("100001")), 3), QStringLiteral("Yuan"));
}

// A tree node that is no organisation unit empties the employee list and disables its toolbar;
// the card and the record tabs keep the employee they show.
void TstPsnRecords::nodeThatIsNoUnitKeepsTheEmployee()
{
    QVERIFY(chooseEmployee(QStringLiteral("EMP101")));
    auto *card = find<QWidget>(m_win, "psnInfoDetail");
    // The card and the family tab must show the employee before the odd node is clicked, or the
    // later checks could not tell "kept" from "not loaded yet".
    QTRY_COMPARE_WITH_TIMEOUT(value(card, QStringLiteral("empName")), QStringLiteral("Wang Hai"),
                              YVTestWaitMs);
    YVQRecordListPane *family = tab("psnFamilyList");
    const int members = m_env.rowsOf(QStringLiteral("psn_family"), {{"empNo", kEmployee}}).size();
    QTRY_VERIFY_WITH_TIMEOUT(
        family->listParam(QStringLiteral("empNo")) == kEmployee && rows(family) == members, YVTestWaitMs);
    // Unit 512 shown as a node of no unit (its code no longer its number).
    auto *view = m_win->findChild<QTreeView *>();
    const QModelIndex node = treeNode(view->model(), QStringLiteral("stdNo"), QStringLiteral("512"));
    QVERIFY(node.isValid());
    // The untouched key data of the node, kept so that the last line can put it back.
    const QVariant unit = node.data(YVQDtoModel::KeyRole);
    QVariantMap notUnit = unit.toMap();
    // Only stdCode changes. stdNo stays 512, so the number alone cannot tell this node from a
    // unit.
    notUnit.insert(QStringLiteral("stdCode"), QStringLiteral("GROUP-512"));
    QVERIFY(view->model()->setData(node, notUnit, YVQDtoModel::KeyRole));
    view->setCurrentIndex(node);
    emit view->clicked(node);
    QTRY_COMPARE_WITH_TIMEOUT(rows(employees()), 0, YVTestWaitMs);
    QVERIFY(!employees()->getToolbar()->isEnabled());
    // The list became empty without a request under way, so no late answer can fill it again after
    // these checks.
    QVERIFY(!m_win->isPending(kListGet));
    // Compared at once and not waited for: the values were there before the click and must simply
    // not have changed.
    QCOMPARE(value(card, QStringLiteral("empName")), QStringLiteral("Wang Hai"));
    QCOMPARE(family->listParam(QStringLiteral("empNo")), kEmployee);
    QCOMPARE(rows(family), members);
    // The tree belongs to the window that the following cases go on using, so unit 512 has to
    // become a unit again.
    QVERIFY(view->model()->setData(node, unit, YVQDtoModel::KeyRole));
}

// Each row describes one kind of record. "key" is the field holding its number, "defaults" is what
// the add dialog must show before anything is typed, "added" is what is typed then, and "edited"
// is the one field changed afterwards to "editedTo".
void TstPsnRecords::addEditDelete_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("dialogClass");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariantMap>("added");
    QTest::addColumn<QVariantMap>("defaults");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("editedTo");
    // A past date, because the reward dialog refuses one after today. It also differs from the
    // default of today, so finding it stored proves that the typed date was taken.
    const QString lastWeek = YVQClock::today().addDays(-7).toString(Qt::ISODate);
    // The kinship typed differs from the default 100001, so the stored 100002 can only come from
    // the filled field.
    QTest::newRow("family member") << "psnFamilyList"
                                   << "YVPsnFamilyAdd"
                                   << "psn_family"
                                   << "memberNo"
                                   << QVariantMap{{"memberName", "Zhang Wei"},
                                                  {"birthday", "1990-05-01"},
                                                  {"kinshipCd", "100002"}}
                                   << QVariantMap{{"kinshipCd", "100001"}, {"sex", "010001"}} << "duties"
                                   << "Engineer";
    QTest::newRow("reward") << "psnRewardPunishmentList"
                            << "YVPsnRewardPunishmentAdd"
                            << "psn_rewards_punishments"
                            << "psnRpNo"
                            << QVariantMap{{"rpTypeCd", "100002"},
                                           {"psnRpCause", "Fuel saving"},
                                           {"psnRpDate", lastWeek}}
                            << QVariantMap{{"rpTypeCd", ""}, {"psnRpDate", today()}} << "psnRpOrg"
                            << "Fleet office";
    QTest::newRow("looks") << "psnSingalementList"
                           << "YVPsnSingalementAdd"
                           << "psn_looks"
                           << "psnLooksNo" << QVariantMap{{"looksTypeCd", "100003"}, {"looksValue", "43"}}
                           << QVariantMap{{"looksTypeCd", ""}} << "looksValue"
                           << "44.5";
    // Training that starts and ends on the same day is the shortest the dialog accepts;
    // checksRefuseBeforeSending covers an end one day before the start.
    QTest::newRow("training") << "psnTrainingExpList"
                              << "YVPsnTrainingExpAdd"
                              << "psn_train_experience"
                              << "trainNo"
                              << QVariantMap{{"trainName", "Fire fighting"},
                                             {"trainStartTime", "2026-10-01"},
                                             {"trainEndTime", "2026-10-01"}}
                              << QVariantMap{{"trainStartTime", today()}, {"trainEndTime", today()}}
                              << "trainAddr"
                              << "Dalian";
    QTest::newRow("wage") << "psnSalaryList"
                          << "YVPsnSalaryAdd"
                          << "psn_wage"
                          << "wageNo" << QVariantMap{{"wageTypeCd", "100003"}, {"wageAmount", "320.50"}}
                          << QVariantMap{{"unitNo", "100801"}, {"wageAmount", "0"}, {"wageDate", today()}}
                          << "memo"
                          << "Holiday overtime";
}

// Takes one record through its whole life in a single case: the number the server gives it on
// adding is used to edit it and then to delete it, which also brings the table back to its first
// count.
void TstPsnRecords::addEditDelete()
{
    QFETCH(QString, list);
    QFETCH(QString, dialogClass);
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(QVariantMap, added);
    QFETCH(QVariantMap, defaults);
    QFETCH(QString, edited);
    QFETCH(QString, editedTo);
    QVERIFY(chooseEmployee(QStringLiteral("EMP101")));
    YVQRecordListPane *pane = tab(list.toLatin1().constData());
    QVERIFY(pane);
    // Counted in the server's table and then awaited in the list, so that the later "before + 1"
    // and "before" do not start from a half-loaded tab.
    const int before = m_env.rowsOf(table, {{"empNo", kEmployee}}).size();
    QTRY_COMPARE_WITH_TIMEOUT(rows(pane), before, YVTestWaitMs);

    // Added for the chosen employee, starting from its defaults.
    QPointer<YVQAppWinBase> dialog =
        openDialog(m_win, pane, "YVQSYSACTION_ADD", dialogClass.toLatin1().constData());
    // The QPointer becomes null when the dialog is destroyed. The waits for !dialog below rely on
    // that to see that a save was accepted.
    QVERIFY(dialog);
    QVERIFY(ready(dialog));
    // An empty expected value, as for rpTypeCd of a reward, means the field must start without a
    // choice.
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        QCOMPARE(value(dialog, it.key()), it.value().toString());
    fill(dialog, added);
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    // The employee and the company are not typed in the dialog, so finding them in the stored row
    // shows that they were added on the way. Asking for exactly one match also catches a record
    // stored twice.
    QVariantMap wanted = added;
    wanted.insert(QStringLiteral("empNo"), kEmployee);
    wanted.insert(QStringLiteral("companyNo"), QStringLiteral("C001"));
    const QList<QVariantMap> stored = m_env.rowsOf(table, wanted);
    QCOMPARE(stored.size(), 1);
    // The test does not know this number beforehand; it is read from the stored row and names the
    // record from here on.
    const QString recordNo = stored.first().value(key).toString();
    // The list reads again and makes the new record current.
    QTRY_COMPARE_WITH_TIMEOUT(pane->currentKey(), recordNo, YVTestWaitMs);
    QCOMPARE(rows(pane), before + 1);

    // Edited: the change is stored under the same employee.
    dialog = openDialog(m_win, pane, "YVQSYSACTION_EDIT", dialogClass.toLatin1().constData());
    QVERIFY(dialog);
    // The edit dialog has to reach this state before its fields are compared, or they could be
    // read before the record is in them.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // QVariantMap sorts its keys, so the first is not the first one written in the data row. For
    // the wage it is wageAmount, whose field must show "320.50" with its final zero.
    QCOMPARE(value(dialog, added.firstKey()), added.first().toString());
    fill(dialog, edited, editedTo);
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    // Read by the number from the adding step, so an edit that stored a second record instead of
    // changing this one would fail here.
    const QVariantMap changed = m_env.server()->record(table, recordNo);
    QCOMPARE(changed.value(edited).toString(), editedTo);
    QCOMPARE(changed.value(QStringLiteral("empNo")).toString(), kEmployee);
    QTRY_COMPARE_WITH_TIMEOUT(pane->currentKey(), recordNo, YVTestWaitMs);

    // Deleted after the question.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    // The answer has to be queued before the trigger, because the question is asked while the
    // action runs. Without one the seam answers No, as the declined payment in
    // wagePaidAfterTheQuestion shows.
    action(pane, "YVQSYSACTION_DEL")->trigger();
    // record() gives an empty map for a number that is not in the table, which is how the deletion
    // shows.
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(table, recordNo).isEmpty(), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(rows(pane), before, YVTestWaitMs);
}

// Each row breaks one rule of a dialog and names the warning expected for it. The texts are
// compared exactly, including their spelling and double spaces.
void TstPsnRecords::checksRefuseBeforeSending_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("dialogClass");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QString>("warning");
    // One day ahead is the earliest date that counts as late; today itself is accepted, being the
    // default that addEditDelete checks.
    const QString tomorrow = YVQClock::today().addDays(1).toString(Qt::ISODate);
    // Today is the boundary here: a member's birthday of today is already refused, unlike the date
    // of a reward.
    QTest::newRow("member born today")
        << "psnFamilyList"
        << "YVPsnFamilyAdd" << QVariantMap{{"memberName", "Baby"}, {"birthday", today()}}
        << "Please input the Right Date.";
    QTest::newRow("member without birthday")
        << "psnFamilyList"
        << "YVPsnFamilyAdd" << QVariantMap{{"memberName", "Baby"}, {"birthday", ""}}
        << "Please input the Right Date.";
    QTest::newRow("reward tomorrow") << "psnRewardPunishmentList"
                                     << "YVPsnRewardPunishmentAdd"
                                     << QVariantMap{{"rpTypeCd", "100001"}, {"psnRpDate", tomorrow}}
                                     << "Reward Punishment  date can late today.";
    // The type is left alone because the add dialog starts with none chosen, so the value 70 is
    // given without saying what it measures.
    QTest::newRow("looks without type")
        << "psnSingalementList"
        << "YVPsnSingalementAdd" << QVariantMap{{"looksValue", "70"}} << "Please select a SingalementType.";
    QTest::newRow("training ends before it starts") << "psnTrainingExpList"
                                                    << "YVPsnTrainingExpAdd"
                                                    << QVariantMap{{"trainName", "Radar"},
                                                                   {"trainStartTime", "2026-10-02"},
                                                                   {"trainEndTime", "2026-10-01"}}
                                                    << "End date can not early than start date.";
    QTest::newRow("wage without type")
        << "psnSalaryList"
        << "YVPsnSalaryAdd" << QVariantMap{{"wageAmount", "100"}} << "Please select employ Salary Type.";
}

// A refusal has four signs: the warning, a dialog that is still open, its unchanged state, and a
// server that counted no change.
void TstPsnRecords::checksRefuseBeforeSending()
{
    QFETCH(QString, list);
    QFETCH(QString, dialogClass);
    QFETCH(QVariantMap, values);
    QFETCH(QString, warning);
    QVERIFY(chooseEmployee(QStringLiteral("EMP101")));
    YVQRecordListPane *pane = tab(list.toLatin1().constData());
    QPointer<YVQAppWinBase> dialog =
        openDialog(m_win, pane, "YVQSYSACTION_ADD", dialogClass.toLatin1().constData());
    QVERIFY(dialog);
    QVERIFY(ready(dialog));
    // Taken before the fields are filled, so neither typing nor the refused save may move the
    // dialog to another state.
    const int before = state(dialog);
    const qint64 changes = m_env.server()->changeCount();
    fill(dialog, values);
    save(dialog);
    // Read straight after save() without waiting, so the warning has to come from the dialog's own
    // check and not from a later answer of the server.
    QCOMPARE(YVQDialogSeam::lastShown().text, warning);
    QCOMPARE(state(dialog), before);
    QVERIFY(dialog);
    QCOMPARE(m_env.server()->changeCount(), changes);
}

void TstPsnRecords::recordsAreTheEmployees_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    // True for services that delete. For them the closing request under the right employee is left
    // out, since it would remove a record the employee holds.
    QTest::addColumn<bool>("deletes");
    QTest::newRow("member") << "YVPsnFamilyAdd_GetFamilyInfo"
                            << "psn_family"
                            << "memberNo" << false;
    QTest::newRow("reward") << "YVPsnRewardPunishmentAdd_GetRewardPunishmentListInfo"
                            << "psn_rewards_punishments"
                            << "psnRpNo" << false;
    QTest::newRow("looks") << "YVPsnSingalementAdd_GetSingalementInfo"
                           << "psn_looks"
                           << "psnLooksNo" << false;
    QTest::newRow("training") << "YVPsnTrainingExpAdd_GetTrainListInfo"
                              << "psn_train_experience"
                              << "trainNo" << false;
    QTest::newRow("wage") << "YVPsnSalaryAdd_GetSalaryInfoList"
                          << "psn_wage"
                          << "wageNo" << false;
    QTest::newRow("certificate") << "YVPsnCrtInfoAdd_GetCrtInfo"
                                 << "psn_cert"
                                 << "psnCertNo" << false;
    QTest::newRow("contract") << "YVPsnContractInfoAdd_GetContractInfo"
                              << "psn_contract"
                              << "contractNo" << false;
    QTest::newRow("certificate deleted") << "YVPsnCrtInfoList_DelCrtInfo"
                                         << "psn_cert"
                                         << "psnCertNo" << true;
    QTest::newRow("contract deleted") << "YVPsnContractInfoList_DelContract"
                                      << "psn_contract"
                                      << "contractNo" << true;
}

// A record is read or deleted only as the employee's it is: named under another employee, or
// under none, the server finds nothing and changes nothing.
void TstPsnRecords::recordsAreTheEmployees()
{
    QFETCH(QString, service);
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(bool, deletes);
    const QList<QVariantMap> held = m_env.rowsOf(table, {{"empNo", kEmployee}});
    // Without a record of the employee there would be no number to ask for, and the refusals below
    // would prove nothing.
    QVERIFY(!held.isEmpty());
    const QString recordNo = held.first().value(key).toString();
    const qint64 changes = m_env.server()->changeCount();
    // The record exists, but under E101, so only the employee number in the request is wrong.
    QVERIFY(send(service, {{key, recordNo}, {QStringLiteral("empNo"), QStringLiteral("E102")}}) != 0);
    QVERIFY(send(service, {{key, recordNo}}) != 0);
    // One comparison after both requests covers them together; the next line then makes sure that
    // this very record is still there.
    QCOMPARE(m_env.server()->changeCount(), changes);
    QVERIFY(!m_env.server()->record(table, recordNo).isEmpty());
    // The same number with the right employee is accepted, which shows that the refusals came from
    // the employee and not from a wrong service or key.
    if (!deletes)
        QCOMPARE(send(service, {{key, recordNo}, {QStringLiteral("empNo"), kEmployee}}), 0);
}

// Follows one punishment from a refused relief date to a stored relief and a second attempt, then
// uses another record to see what a dialog does when the server refuses.
void TstPsnRecords::punishmentRelieved()
{
    QVERIFY(chooseEmployee(QStringLiteral("EMP101")));
    YVQRecordListPane *pane = tab("psnRewardPunishmentList");
    const QString table = QStringLiteral("psn_rewards_punishments");
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(pane, QStringLiteral("Warning")) >= 0, YVTestWaitMs);
    QVERIFY(selectRow(pane, QStringLiteral("Warning")));
    const QString recordNo = pane->currentKey();
    // The date of the punishment is the lower limit for the relief. Taking it from the record
    // keeps both tries right whatever date is stored: the day before must fail and the day itself
    // must pass.
    const QString given = m_env.server()->record(table, recordNo).value("psnRpDate").toString();

    QPointer<YVQAppWinBase> dialog = openDialog(m_win, pane, "UNDO", "YVPsnRewardPunishmentRelief");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("reliefPDate")), today());
    // Not before the punishment itself.
    fill(dialog, {{QStringLiteral("reliefPDate"),
                   QDate::fromString(given, Qt::ISODate).addDays(-1).toString(Qt::ISODate)},
                  {QStringLiteral("reliefPCause"), QStringLiteral("Good conduct")}});
    save(dialog);
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("Relief Punishment  date can early than Reward Punishment Date."));
    // The warning alone would not show that nothing was sent, so the stored record is checked for
    // a relief date as well.
    QVERIFY(m_env.server()->record(table, recordNo).value("reliefPDate").toString().isEmpty());
    // The same day is fine.
    fill(dialog, QStringLiteral("reliefPDate"), given);
    // Only the date was typed again. The cause is still in the dialog from the refused try, and so
    // "Good conduct" is expected in the stored record.
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QVariantMap relieved = m_env.server()->record(table, recordNo);
    QCOMPARE(relieved.value("reliefPDate").toString(), given);
    QCOMPARE(relieved.value("reliefPCause").toString(), QStringLiteral("Good conduct"));
    // The relief is added to the record and leaves its kind as it was.
    QCOMPARE(relieved.value("rpTypeCd").toString(), QStringLiteral("100003"));
    // The list reads again and shows the relieved record as the current row.
    QTRY_VERIFY_WITH_TIMEOUT(pane->currentKey() == recordNo &&
                                 pane->getCurrentRowData().value("reliefPCause").toString() ==
                                     QLatin1String("Good conduct"),
                             YVTestWaitMs);

    // Relieved once is relieved for good: no dialog, a warning.
    const int children = m_win->childWins().size();
    action(pane, "UNDO")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("This  piece of rewardPunishment  info to has already relief."));
    // The same number of child windows as before the trigger means that no relief dialog was
    // opened beside the warning.
    QCOMPARE(m_win->childWins().size(), children);

    // A relief the server refuses (the record has gone meanwhile) leaves the dialog unsaved: closing
    // it still asks.
    QVERIFY(selectRow(pane, QStringLiteral("Commendation")));
    const QString other = pane->currentKey();
    dialog = openDialog(m_win, pane, "UNDO", "YVPsnRewardPunishmentRelief");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // Deletes the record while its relief dialog is open, so the save that follows names something
    // the server no longer has.
    QCOMPARE(send(QStringLiteral("YVPsnRewardPunishmentList_DelRewardPunishmentInfo"), {{"psnRpNo", other}}),
             int(YVQReplySuccess));
    fill(dialog, QStringLiteral("reliefPCause"), QStringLiteral("Too late"));
    save(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    auto *relief = qobject_cast<YVQRecordDialog *>(dialog.data());
    // The dialog must not take the refused save for a finished one: its flag stays "0" and it
    // still reports something to save.
    QCOMPARE(relief->savedFlag(), QStringLiteral("0"));
    QVERIFY(relief->getSaveOrNot());
}

void TstPsnRecords::wagePaidAfterTheQuestion()
{
    QVERIFY(chooseEmployee(QStringLiteral("EMP101")));
    YVQRecordListPane *pane = tab("psnSalaryList");
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(pane, QStringLiteral("100001")) >= 0, YVTestWaitMs);
    QVERIFY(selectRow(pane, QStringLiteral("100001")));
    // A copy of the wage as stored, from which the expected payment is built below.
    const QVariantMap wage = m_env.server()->record(QStringLiteral("psn_wage"), pane->currentKey());
    const int before = m_env.server()->records(kPayments).size();

    // Declined: the question names the employee and the wage, and nothing is paid.
    action(pane, "GRAND")->trigger();
    const YVQShownDialog asked = YVQDialogSeam::lastShown();
    QVERIFY2(asked.text.contains(QLatin1String("Wang Hai")) &&
                 asked.text.contains(QLatin1String("Basic wage")),
             qPrintable(asked.text));
    QCOMPARE(asked.answer, int(QMessageBox::No));
    // Checked before the count: a payment still on its way would leave the table unchanged for the
    // moment and hide the mistake.
    QVERIFY(!m_win->isPending(QStringLiteral("YVPsnSalaryList_SendSalary")));
    QCOMPARE(m_env.server()->records(kPayments).size(), before);

    // Agreed: one payment of that wage, dated today.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(pane, "GRAND")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_env.server()->records(kPayments).size(), before + 1, YVTestWaitMs);
    const QList<QVariantMap> paid = m_env.rowsOf(kPayments, {{"empNo", kEmployee},
                                                             {"wageTypeCd", wage.value("wageTypeCd")},
                                                             {"provideAmount", wage.value("wageAmount")},
                                                             {"unitNo", wage.value("unitNo")},
                                                             {"provideDate", today()}});
    QCOMPARE(paid.size(), 1);
    // This message follows the server's answer, so it is waited for, unlike the question, which is
    // already there when trigger() returns.
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                              QStringLiteral("This kind of Salary been send successfully."), YVTestWaitMs);

    // The history lists the employee's payments, the new one among them.
    action(pane, "GRANDRECORD")->trigger();
    auto *history = find<YVQAppSubWin>(m_win, "psnSalaryParollSelect");
    QVERIFY(history);
    auto *payments = find<YVQRecordListPane>(history, "psnSalaryParollList");
    // Counted after the payment, so the number includes the new one.
    const int mine = m_env.rowsOf(kPayments, {{"empNo", kEmployee}}).size();
    QVERIFY(waitForRows(payments, mine));
    QTRY_VERIFY_WITH_TIMEOUT(action(payments, "YVQSYSACTION_REFRESH")->isVisible(), YVTestWaitMs);
    // The payment made today is expected in the first row of the history.
    QCOMPARE(cell(payments, 0, 5), today());
    // Closing closes the whole window.
    QPointer<YVQAppSubWin> window = history;
    action(payments, "YVQSYSACTION_CLOSE")->trigger();
    // The window may be destroyed or only hidden; the QPointer lets both count as closed without
    // touching a deleted object.
    QTRY_VERIFY_WITH_TIMEOUT(!window || !window->isVisible(), YVTestWaitMs);
}

void TstPsnRecords::officerHoldsOnlySomeActions()
{
    // Rights belong to the login, so the administrator's window is closed first and a new one is
    // opened after the officer has logged in.
    QVERIFY(m_env.closeWindows({kTitle}));
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    window();
    QVERIFY(m_win);
    QSignalSpy rights(m_win.data(), &YVQAppMainWin::rightsApplied);
    // The rights may already be there, and then the signal would not come again and waiting for it
    // would time out. The state is therefore asked first.
    QVERIFY(m_win->rightsState() == YVQAppMainWin::RightsGranted || rights.wait(YVTestWaitMs));
    const struct
    {
        const char *name;
        bool shown;
    } actions[] = {{"PSN_INFO_TRAINLIST_ADD", true},      {"PSN_INFO_TRAINLIST_REFRESH", true},
                   {"PSN_INFO_TRAINLIST_EDIT", false},    {"PSN_INFO_FAMILYLIST_ADD", false},
                   {"PSN_INFO_FAMILYLIST_REFRESH", true}, {"PSN_INFO_PNSREWDLIST_UNDO", true},
                   {"PSN_INFO_PNSREWDLIST_EDIT", false},  {"PSN_INFO_SIGNALEMENTLIST_DEL", false},
                   {"PSN_INFO_SALARYLIST_GRAND", false},  {"PSN_INFO_SALARYLIST_GRANDRECORD", false},
                   {"PSN_INFO_SALARYLIST_REFRESH", true}};
    for (const auto &a : actions) {
        // A hidden action still exists as an object, so it has to be found even where it must not
        // be shown; a misspelt name fails here and cannot pass as hidden.
        YVQAction *found = m_win->findChild<YVQAction *>(QLatin1String(a.name));
        QVERIFY2(found, a.name);
        QVERIFY2(found->isVisible() == a.shown, a.name);
    }
    QVERIFY(chooseEmployee(QStringLiteral("EMP101")));
    // The officer may not pay wages or open their history, but the wages themselves still load.
    QTRY_VERIFY_WITH_TIMEOUT(rows(tab("psnSalaryList")) > 0, YVTestWaitMs);

    // What stays hidden, the stand-in refuses.
    const struct
    {
        const char *service;
        QMap<QString, QString> params;
    } refused[] = {{"YVPsnSalaryList_SendSalary", {{"empNo", "E101"}, {"wageNo", "WG101"}}},
                   {"YVPsnSalaryParollList_GetSalarySendList", {{"empNo", "E101"}}},
                   {"YVPsnFamilyAdd_AddFamily", {{"TDto.empNo", "E101"}, {"TDto.memberName", "Probe"}}},
                   {"YVPsnTrainingExpAdd_EditTrainList", {{"trainNo", "TR101"}, {"trainName", "Probe"}}}};
    for (const auto &r : refused) {
        QString code;
        QVERIFY2(send(QLatin1String(r.service), r.params, &code) != YVQReplySuccess, r.service);
        // The particular code matters: a request refused for a missing record or a bad parameter
        // would fail too, but would say nothing about rights.
        QCOMPARE(code, QStringLiteral("tiv-standin-right-missing"));
    }
    // One who may relieve but not edit changes the relief alone, whatever else the request says.
    QCOMPARE(send(QStringLiteral("YVPsnRewardPunishmentAdd_EditRewardPunishmentList"),
                  {{"psnRpNo", "RP103"},
                   {"rpTypeCd", "100001"},
                   {"psnRpCause", "Rewritten"},
                   {"reliefPDate", "2026-12-01"},
                   {"reliefPCause", "Probe"}}),
             int(YVQReplySuccess));
    // The request above was accepted although it also asked for type 100001 and another cause.
    // Read back, the record keeps type 100003 and its old cause, and only the relief has been
    // taken over.
    const QVariantMap row =
        m_env.server()->record(QStringLiteral("psn_rewards_punishments"), QStringLiteral("RP103"));
    QCOMPARE(row.value("rpTypeCd").toString(), QStringLiteral("100003"));
    QCOMPARE(row.value("psnRpCause").toString(), QStringLiteral("Missed a safety drill"));
    QCOMPARE(row.value("reliefPCause").toString(), QStringLiteral("Probe"));
    // The training the officer may add is stored.
    QCOMPARE(send(QStringLiteral("YVPsnTrainingExpAdd_AddTrainList"),
                  {{"TDto.empNo", "E101"}, {"TDto.trainName", "Officer probe"}}),
             int(YVQReplySuccess));
}

// Supplies main() with the application object the widgets need. The .moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstPsnRecords)
#include "tst_psnrecords.moc"
