// Crew applications and their approval against the stand-in: an application added with its
// applicant from "Select Person", edited and submitted in "Psn. Apply", approved or rejected with a
// comment in the approver's "Psn. Approve", the history showing each step; the refusals of the
// server (a status that allows no change, another user's work item, a unit that does not hold the
// applicant); and the rights of a user holding only some of the windows' actions.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQAppMainWin.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordTreePane.h"
#include "YVQReply.h"
#include "YVQTransitionDialog.h"
#include "YVQTreeView.h"
#include "YVQWorkflowCommands.h"
#include "YVQWorkflowHistory.h"
#include "YVQWorkflowList.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"
#include "YVQToolButton.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>

#include "YVTestPath.h"
#include <QCheckBox>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTreeView>
#include <QtTest>

using namespace YVTestPanes;

using Params = QMap<QString, QString>;

namespace {
// The window names serve twice: openGranted opens a window under its name, and closeAll closes by
// the same names, so both uses must stay in step.
const QString kApply = QStringLiteral("Psn. Apply");
const QString kApprove = QStringLiteral("Psn. Approve");
const QString kApplies = QStringLiteral("psn_apply_info");

// Chooses the unit in the organisation tree under root, with or without the units below it.
bool chooseUnit(QWidget *root, const QString &stdNo, bool withChildren = false)
{
    QWidget *tree = find(root, "YVPsnDeptTree");
    // A missing tree or view ends in false, not in a crash, so callers can wrap the call in
    // QVERIFY.
    QTreeView *view = tree ? tree->findChild<QTreeView *>() : nullptr;
    QModelIndex node;
    // The tree may fill after the window has opened, so the lookup is repeated until the unit
    // appears or the time runs out. The model is asked for again on each pass because it may not
    // be set at first. The lambda leaves the index it found in node.
    if (!view || !QTest::qWaitFor(
                     [&] {
                         node = view->model() ? treeNode(view->model(), QStringLiteral("stdNo"), stdNo)
                                              : QModelIndex();
                         return node.isValid();
                     },
                     YVTestWaitMs))
        return false;
    // The tick is set before the unit is chosen, so the choice is made with it in place. A tree
    // without a check box is accepted, and withChildren then has no effect.
    if (auto *box = tree->findChild<QCheckBox *>())
        box->setChecked(withChildren);
    // Setting the current index does not emit clicked, which a view sends only for the mouse. The
    // signal is emitted by hand so that slots connected to it run as they would for a user.
    view->setCurrentIndex(node);
    emit view->clicked(node);
    return true;
}

} // namespace

class TstPsnApply : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void applyToDecision_data();
    void applyToDecision();
    void refusedByStatus();
    void serverRefuses_data();
    void serverRefuses();
    void rightsHideAndRefuse();
    void opensOnTheFirstUnit();

private:
    // Returns the number of the first application whose content matches exactly, or an empty
    // string when there is none. The server assigns the number, so a new application can only be
    // found by its content, which therefore has to be unique.
    QString applyByContent(const QString &content) const;
    // The stored history steps of one application, in the order in which the server returns its
    // records.
    QList<QVariantMap> history(const QString &no) const;
    // The error code of the server's answer to the request sent through the window; empty when
    // it succeeded.
    QString answerOf(YVQAppMainWin *win, const QString &service, const QMap<QString, QString> &params);
    // Takes the number of child windows counted before the action that opens the dialog, and waits
    // for one more to reach StateReady. The result is null when the new child is not a
    // YVQRecordDialog.
    YVQRecordDialog *newDialog(YVQAppMainWin *win, int before);
    bool closeAll();

    // Lives as long as the test object: started in initTestCase, stopped in cleanupTestCase, and
    // not restarted between tests or data rows.
    YVTestEnv m_env{yvTestPath(YV_PSN_PLUGIN), QStringLiteral("Yorvan.TivApp.Psn")};
};

// A failed check here makes Qt Test skip the test functions, so none of them runs without a server
// or a session.
void TstPsnApply::initTestCase()
{
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

void TstPsnApply::cleanupTestCase()
{
    closeAll();
    m_env.stop();
}

// Runs before each test function and each data row, so the dialogs recorded by an earlier one are
// not taken for those of the current one.
void TstPsnApply::init()
{
    YVQDialogSeam::reset();
}

bool TstPsnApply::closeAll()
{
    return m_env.closeWithChildren({kApply, kApprove});
}

QString TstPsnApply::applyByContent(const QString &content) const
{
    for (const QVariantMap &row : m_env.server()->records(kApplies)) {
        if (row.value(QStringLiteral("psnApplyContent")).toString() == content)
            return row.value(QStringLiteral("psnApplyNo")).toString();
    }
    return QString();
}

QList<QVariantMap> TstPsnApply::history(const QString &no) const
{
    QList<QVariantMap> steps;
    for (const QVariantMap &row : m_env.server()->records(QStringLiteral("psn_apply_hist"))) {
        if (row.value(QStringLiteral("psnApplyNo")).toString() == no)
            steps.append(row);
    }
    return steps;
}

QString TstPsnApply::answerOf(YVQAppMainWin *win, const QString &service,
                              const QMap<QString, QString> &params)
{
    const Answer answer = ask(win, QStringLiteral("test-") + service, QStringLiteral("psn"), service, params);
    // Silence gets a text of its own, since an empty string would read as success.
    if (answer.status < 0)
        return QStringLiteral("not answered");
    return answer.status != YVQReplySuccess ? answer.errorCode : QString();
}

YVQRecordDialog *TstPsnApply::newDialog(YVQAppMainWin *win, int before)
{
    return qobject_cast<YVQRecordDialog *>(
        newChild(win, before, "YVQRecordDialog", YVQRecordDialog::StateReady));
}

// The command is the name of the action in the inbox, the status is the code expected in the
// store, and the title is the name of the decision dialog. The contents must differ: the
// application of the first row is still stored when the second row runs, and applyByContent would
// return the older one.
void TstPsnApply::applyToDecision_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("title");
    QTest::newRow("approved") << "Shore leave in Shanghai"
                              << "Approved"
                              << "Are you sure to approve a piece of psn application?"
                              << "030001"
                              << "Approve";
    QTest::newRow("rejected") << "Extra rest days"
                              << "Rejected"
                              << "Are you sure to reject a piece of psn application?"
                              << "040001"
                              << "Reject";
}

void TstPsnApply::applyToDecision()
{
    QFETCH(QString, content);
    QFETCH(QString, command);
    QFETCH(QString, question);
    QFETCH(QString, status);
    QFETCH(QString, title);
    // The officer writes the application; the administrator, who approves for the unit, submits
    // and decides it (nobody decides on his own).
    QVERIFY(closeAll());
    // The author has to be someone other than the approver, so the test starts as the officer
    // although the session so far is the administrator's.
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    YVQAppMainWin *win = m_env.openGranted("PSN_Apply", kApply);
    QVERIFY(win);
    auto *list = find<YVQWorkflowList>(win, "psnApplyList");
    auto *detail = find<YVQRecordDetailPane>(win, "psnApplyDetail");
    auto *steps = find<YVQWorkflowHistory>(win, "psnApplyHisList");
    QVERIFY(list && detail && steps);
    // The engine department of "Northern Star": Liu Yang's applications.
    QVERIFY(chooseUnit(win, QStringLiteral("512")));
    // Being able to select a known application shows that the list has loaded for the chosen unit.
    QTRY_VERIFY_WITH_TIMEOUT(selectKey(list, QStringLiteral("PSA005")), YVTestWaitMs);

    // A new application closed untouched asks nothing.
    int children = win->childWins().size();
    action(list, "YVQSYSACTION_ADD")->trigger();
    // The QPointer turns null when the dialog is destroyed, which is how the test sees that it has
    // gone and not merely been hidden.
    QPointer<YVQRecordDialog> dialog = newDialog(win, children);
    QVERIFY(dialog);
    // Reset just before the close, so that the count of 0 covers the close alone.
    YVQDialogSeam::reset();
    dialog->close();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::shownCount(), 0);

    // Added: the applicant only from the person picker, the type from the server's list.
    action(list, "YVQSYSACTION_ADD")->trigger();
    // The same count still serves, because the first dialog has been destroyed and the number of
    // children is back where it was.
    dialog = newDialog(win, children);
    QVERIFY(dialog);
    // Either way of keeping the user from typing a name is accepted: a disabled field or a
    // read-only one.
    QVERIFY(!dialog->input(QStringLiteral("empName"))->isEnabled() ||
            dialog->input(QStringLiteral("empName"))->property("readOnly").toBool());
    fill(dialog, QStringLiteral("psnApplyContent"), content);
    // Applicant and type are both missing here. The applicant is asked for first, so the message
    // about the type can only be tested after the picker has filled the name.
    save(dialog);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select an applicant."));
    dialog->findChild<YVQToolButton *>(QStringLiteral("pickApplicant"))->click();
    QPointer<QWidget> picker = dialog->pickWindow(QStringLiteral("empName"));
    QVERIFY(picker);
    QVERIFY(chooseUnit(picker, QStringLiteral("512")));
    auto *people = find<YVQRecordListPane>(picker, "YVPsnInfoList");
    QVERIFY(people);
    QVERIFY(waitForRows(people, 1));
    YVQAction *ok = nullptr;
    // The action is found by its visible text. If several carried the text "OK", the last one
    // found would be used.
    for (YVQAction *a : picker->findChildren<YVQAction *>()) {
        if (a->text() == QLatin1String("OK"))
            ok = a;
    }
    QVERIFY(ok);
    // The test selects nobody itself. It waits until the picker enables OK and then expects the
    // person taken over to be Liu Yang.
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), YVTestWaitMs);
    ok->trigger();
    QCOMPARE(value(dialog, QStringLiteral("empName")), QStringLiteral("Liu Yang"));
    save(dialog);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select apply type"));
    fill(dialog, QStringLiteral("applyTypeCd"), QStringLiteral("100002"));
    save(dialog);
    // The save is answered later, so the test waits until the record can be found before it reads
    // the number that the server gave it.
    QTRY_VERIFY_WITH_TIMEOUT(!applyByContent(content).isEmpty(), YVTestWaitMs);
    const QString no = applyByContent(content);
    QCOMPARE(m_env.stored(kApplies, no, QStringLiteral("empNo")), QStringLiteral("E103"));
    // Only the code 100002 was filled in, so the name "Training" in the record shows that the code
    // was resolved to its type.
    QCOMPARE(m_env.stored(kApplies, no, QStringLiteral("applyTypeName")), QStringLiteral("Training"));
    // A new application starts at 010001. Submission takes it to 020001, and the decision to
    // 030001 when approved or 040001 when rejected.
    QCOMPARE(m_env.stored(kApplies, no, QStringLiteral("applyStatusCd")), QStringLiteral("010001"));
    QCOMPARE(m_env.stored(kApplies, no, QStringLiteral("applyUserNo")), QStringLiteral("U002"));
    // The list is expected to move to the new application by itself. The edit below acts on the
    // current row, so it must not start earlier.
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), no, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(detail->fieldText(QStringLiteral("empName")), QStringLiteral("Liu Yang"),
                              YVTestWaitMs);

    // Edited: the form shows the stored application, the applicant's name among it.
    children = win->childWins().size();
    action(list, "YVQSYSACTION_EDIT")->trigger();
    dialog = newDialog(win, children);
    QVERIFY(dialog);
    QCOMPARE(value(dialog, QStringLiteral("empName")), QStringLiteral("Liu Yang"));
    QCOMPARE(value(dialog, QStringLiteral("psnApplyContent")), content);
    fill(dialog, QStringLiteral("psnApplyCause"), QStringLiteral("Rest after a long voyage"));
    save(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(m_env.stored(kApplies, no, QStringLiteral("psnApplyCause")),
                              QStringLiteral("Rest after a long voyage"), YVTestWaitMs);
    // A successful save closes the form. It has to be gone before the windows are closed and the
    // user changes.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    win = m_env.openGranted("PSN_Apply", kApply);
    QVERIFY(win);
    // The earlier pointers belong to the closed window, so list and steps are looked up again. The
    // pointer detail is not renewed and must not be used from here on.
    list = find<YVQWorkflowList>(win, "psnApplyList");
    steps = find<YVQWorkflowHistory>(win, "psnApplyHisList");
    QVERIFY(chooseUnit(win, QStringLiteral("512")));
    QTRY_VERIFY_WITH_TIMEOUT(selectKey(list, no), YVTestWaitMs);

    // An edit opened before the submission is refused by the server once it is submitted.
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), no, YVTestWaitMs);
    children = win->childWins().size();
    // Opened while the status is still 010001, so the list lets the edit through. This form later
    // carries the outdated state to the server.
    action(list, "YVQSYSACTION_EDIT")->trigger();
    QPointer<YVQRecordDialog> late = newDialog(win, children);
    QVERIFY(late);

    // Submitted under the chosen unit, whose approver holds it.
    action(list, "SUBMIT")->trigger();
    // dialogShown looks for the confirmation question. Its text must match to the character,
    // including the space at the end.
    QVERIFY(dialogShown(QStringLiteral("Are you sure to submit a piece of crew application? ")));
    QTRY_COMPARE_WITH_TIMEOUT(m_env.stored(kApplies, no, QStringLiteral("applyStatusCd")),
                              QStringLiteral("020001"), YVTestWaitMs);
    QCOMPARE(m_env.stored(kApplies, no, QStringLiteral("deptNo")), QStringLiteral("512"));
    QCOMPARE(m_env.stored(kApplies, no, QStringLiteral("workHolder")), QStringLiteral("U001"));
    // The stored status can change before the list shows it. Waiting for the row as well ensures
    // that the list's own check below judges the new status, not 010001.
    QTRY_VERIFY_WITH_TIMEOUT(list->currentKey() == no &&
                                 list->getCurrentRowData().value("applyStatusCd").toString() ==
                                     QLatin1String("020001"),
                             YVTestWaitMs);
    fill(late, QStringLiteral("memo"), QStringLiteral("Too late"));
    save(late);
    // The last dialog recorded is still the submit question until the server's refusal arrives, so
    // the text is waited for, not compared at once.
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                              QStringLiteral("This application has been submitted and can not be edited."),
                              YVTestWaitMs);
    // After a refusal the form becomes ready again and stays open, unlike after a successful save.
    QTRY_COMPARE_WITH_TIMEOUT(state(late), int(YVQRecordDialog::StateReady), YVTestWaitMs);
    QCOMPARE(m_env.stored(kApplies, no, QStringLiteral("memo")), QString());
    // The form still holds the unsaved memo, so it is destroyed directly and not through close().
    delete late.data();
    // The list's own check says the same before anything is sent.
    action(list, "YVQSYSACTION_EDIT")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("This application has been submitted and can not be edited."));

    // Decided in the approver's inbox: the comment starts empty and must be given; the question
    // names the decision.
    YVQAppMainWin *approve = m_env.openGranted("PSN_Approve", kApprove);
    QVERIFY(approve);
    auto *box = find(approve, "YVPsnDeptTree")->findChild<QCheckBox *>();
    // The approver gets no choice of lower units. A tree without the check box passes as well as
    // one that hides it.
    QVERIFY(!box || !box->isVisible());
    auto *inbox = find<YVQWorkflowList>(approve, "psnApproveList");
    QTRY_VERIFY_WITH_TIMEOUT(selectKey(inbox, no), YVTestWaitMs);
    children = approve->childWins().size();
    action(inbox, command.toLatin1().constData())->trigger();
    QPointer<YVQTransitionDialog> decide;
    // newDialog only returns a YVQRecordDialog, so this dialog is awaited by the number of
    // children and taken as the last of them.
    QTRY_VERIFY_WITH_TIMEOUT(approve->childWins().size() == children + 1, YVTestWaitMs);
    decide = qobject_cast<YVQTransitionDialog *>(approve->childWins().last());
    QVERIFY(decide);
    // inherits compares the class name at run time, so the test needs no header of that class. The
    // string form of SIGNAL below serves the same end, and a misspelt name there would only show
    // when the test runs.
    QVERIFY(decide->inherits("YVPsnApproveMsgEdit"));
    QCOMPARE(decide->name(), title);
    // The spy has to listen before the decision is saved, or the signal could be missed.
    QSignalSpy decided(decide, SIGNAL(psnApproveUpdateSignal()));
    QTRY_COMPARE_WITH_TIMEOUT(state(decide), int(YVQTransitionDialog::StateReady), YVTestWaitMs);
    QCOMPARE(value(decide, QStringLiteral("comment")), QString());
    save(decide);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please input the comments of approve."));
    // The empty comment stops the decision, so the application still waits at 020001.
    QCOMPARE(m_env.stored(kApplies, no, QStringLiteral("applyStatusCd")), QStringLiteral("020001"));
    fill(decide, QStringLiteral("comment"), QStringLiteral("Decided by the superintendent"));
    save(decide);
    QVERIFY(dialogShown(question));
    QTRY_COMPARE_WITH_TIMEOUT(m_env.stored(kApplies, no, QStringLiteral("applyStatusCd")), status,
                              YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(decided.count(), 1, YVTestWaitMs);
    // Once decided, the application is held by nobody, and the inbox is expected to drop it.
    QCOMPARE(m_env.stored(kApplies, no, QStringLiteral("workHolder")), QString());
    QTRY_VERIFY_WITH_TIMEOUT(!selectKey(inbox, no), YVTestWaitMs);

    // The history shows both steps, the newest first.
    list->refresh();
    QTRY_VERIFY_WITH_TIMEOUT(selectKey(list, no), YVTestWaitMs);
    // Two steps are expected: the submission and the decision. Adding and editing the application
    // leave no step.
    QVERIFY(waitForRows(steps, 2));
    QCOMPARE(cell(steps, 0, 1), QStringLiteral("Decided by the superintendent"));
    QCOMPARE(history(no).size(), 2);
    QVERIFY(closeAll());
}

void TstPsnApply::refusedByStatus()
{
    // A submitted (PSA001) and an approved (PSA004) application are neither edited, deleted nor
    // submitted from the list; nothing is sent.
    YVQAppMainWin *win = m_env.openGranted("PSN_Apply", kApply);
    QVERIFY(win);
    auto *list = find<YVQWorkflowList>(win, "psnApplyList");
    // Unit 1 is taken together with the units below it, so one list can show both applications.
    QVERIFY(chooseUnit(win, QStringLiteral("1"), true));
    const struct
    {
        const char *key;
        const char *edit;
        const char *del;
        const char *submit;
    } cases[] = {{"PSA001", "This application has been submitted and can not be edited.",
                  "This application has been submitted and can not be deleted.",
                  "This application has been submitted."},
                 {"PSA004", "This application has passed approval and can not be edited.",
                  "This application has passed approval and can not be deleted.",
                  "This application has been pass approve.Can not be submitted again."}};
    for (const auto &c : cases) {
        QTRY_VERIFY_WITH_TIMEOUT(selectKey(list, QLatin1String(c.key)), YVTestWaitMs);
        // The whole record is kept, so a change to a field that no message mentions would show as
        // well.
        const QVariantMap before = m_env.server()->record(kApplies, QLatin1String(c.key));
        const int children = win->childWins().size();
        // The six texts differ from one another, so each comparison proves that the action just
        // triggered has spoken, not an earlier one. The texts are compared without waiting because
        // the list answers before anything is sent.
        action(list, "SUBMIT")->trigger();
        QCOMPARE(YVQDialogSeam::lastShown().text, QLatin1String(c.submit));
        action(list, "YVQSYSACTION_EDIT")->trigger();
        QCOMPARE(YVQDialogSeam::lastShown().text, QLatin1String(c.edit));
        action(list, "YVQSYSACTION_DEL")->trigger();
        QCOMPARE(YVQDialogSeam::lastShown().text, QLatin1String(c.del));
        QCOMPARE(win->childWins().size(), children);
        QCOMPARE(m_env.server()->record(kApplies, QLatin1String(c.key)), before);
    }
    QVERIFY(closeAll());
}

// These rows name services and parameters directly, so the requests reach the server without
// passing the checks of the windows.
void TstPsnApply::serverRefuses_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<Params>("params");
    QTest::addColumn<QString>("code");
    const QMap<QString, QString> form = {
        {"empNo", "E101"}, {"applyTypeCd", "100001"}, {"psnApplyDate", "2026-12-10"}};
    // The edit carries the full set of fields plus the number of a submitted application, so the
    // refusal points to the status and not to a missing value.
    QMap<QString, QString> edit = form;
    edit.insert("psnApplyNo", "PSA001");
    QTest::newRow("edit submitted") << "YVPsnApplyAdd_EditApply" << edit << "tiv-standin-record-wrongStatus";
    QTest::newRow("delete approved") << "YVPsnApplyList_DelApplyList"
                                     << QMap<QString, QString>{{"psnApplyNo", "PSA004"}}
                                     << "tiv-standin-record-wrongStatus";
    // A submission in the wrong status has a code of its own, with "transition" where edit and
    // delete have "record".
    QTest::newRow("submit approved") << "YVPsnApplyList_SubmitApplyList"
                                     << QMap<QString, QString>{{"psnApplyNo", "PSA004"}, {"deptNo", "200"}}
                                     << "tiv-standin-transition-wrongStatus";
    // rightsHideAndRefuse finds PSA002 under unit 511; here it is submitted under unit 300.
    QTest::newRow("submit under a unit without the applicant")
        << "YVPsnApplyList_SubmitApplyList"
        << QMap<QString, QString>{{"psnApplyNo", "PSA002"}, {"deptNo", "300"}} << "tiv-standin-psn-unit";
    // PSA003 waits for the officer: the administrator holds every right, not its work item.
    QTest::newRow("another user's work item")
        << "YVPsnApproveMsgEdit_Approve"
        << QMap<QString, QString>{{"psnApplyNo", "PSA003"}, {"workItemId", "WI-PSA003"}, {"comment", "Fine"}}
        << "tiv-standin-transition-notHolder";
    // The fields of a new application are sent under the prefix "TDto.", while the edit above
    // sends them without it.
    QTest::newRow("unknown applicant") << "YVPsnApplyAdd_AddApply"
                                       << QMap<QString, QString>{{"TDto.empNo", "E999"},
                                                                 {"TDto.applyTypeCd", "100001"},
                                                                 {"TDto.psnApplyDate", "2026-12-10"}}
                                       << "tiv-standin-psn-applicant";
}

void TstPsnApply::serverRefuses()
{
    QFETCH(QString, service);
    // The alias is needed because the comma in QMap<QString, QString> would split the arguments of
    // the macro.
    QFETCH(Params, params);
    QFETCH(QString, code);
    YVQAppMainWin *win = m_env.openGranted("PSN_Apply", kApply);
    QVERIFY(win);
    const QList<QVariantMap> before = m_env.server()->records(kApplies);
    QCOMPARE(answerOf(win, service, params), code);
    // All applications are compared, not only the one named, so a refused request may neither
    // alter a record nor add one.
    QCOMPARE(m_env.server()->records(kApplies), before);
    QVERIFY(closeAll());
}

// The company at the tree's root has no applications of its own: the window opens on its first
// unit, listing that unit's applications, not on an empty list that says nothing.
void TstPsnApply::opensOnTheFirstUnit()
{
    // The window has to be opened afresh, since the test is about the unit it chooses on opening.
    QVERIFY(closeAll());
    YVQAppMainWin *win = m_env.openGranted("PSN_Apply", kApply);
    QVERIFY(win);
    auto *list = find<YVQWorkflowList>(win, "psnApplyList");
    auto *tree = win->findChild<YVQRecordTreePane *>();
    QVERIFY(list && tree);
    // The test picks no unit. It waits until the list has been given one.
    QTRY_VERIFY_WITH_TIMEOUT(!list->listParam(QStringLiteral("deptNo")).isEmpty(), YVTestWaitMs);
    const QModelIndex current = tree->treeView()->currentIndex();
    // A valid parent means that the current node is not at the top level, so it is not the company
    // itself.
    QVERIFY(current.parent().isValid());
    // The list must ask for the very unit marked in the tree. The node keeps its key as a map,
    // from which stdNo is read.
    QCOMPARE(list->listParam(QStringLiteral("deptNo")),
             current.data(YVQDtoModel::KeyRole).toMap().value(QStringLiteral("stdNo")).toString());
    QVERIFY(list->getToolbar()->isEnabled());
    QVERIFY(closeAll());
}

void TstPsnApply::rightsHideAndRefuse()
{
    // The officer adds and edits applications but neither submits nor deletes them; he approves
    // what waits for him (PSA003) but does not reject.
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    YVQAppMainWin *win = m_env.openGranted("PSN_Apply", kApply);
    QVERIFY(win);
    auto *list = find<YVQWorkflowList>(win, "psnApplyList");
    QVERIFY(chooseUnit(win, QStringLiteral("511")));
    QTRY_VERIFY_WITH_TIMEOUT(selectKey(list, QStringLiteral("PSA002")), YVTestWaitMs);
    for (const char *shown : {"YVQSYSACTION_ADD", "YVQSYSACTION_EDIT", "YVQSYSACTION_REFRESH"})
        QVERIFY2(action(list, shown)->isVisible(), shown);
    for (const char *hidden : {"SUBMIT", "YVQSYSACTION_DEL"})
        QVERIFY2(!action(list, hidden)->isVisible(), hidden);
    const QVariantMap before = m_env.server()->record(kApplies, QStringLiteral("PSA002"));
    // The hidden action is passed by, and the command is started as if it had been offered. The
    // server must still refuse it, and its code appears in the detail of the dialog.
    list->commands()->start(QStringLiteral("SUBMIT"));
    QTRY_VERIFY_WITH_TIMEOUT(
        YVQDialogSeam::lastShown().detail.contains(QLatin1String("tiv-standin-right-missing")), YVTestWaitMs);
    QCOMPARE(answerOf(win, QStringLiteral("YVPsnApplyList_DelApplyList"), {{"psnApplyNo", "PSA002"}}),
             QStringLiteral("tiv-standin-right-missing"));
    QCOMPARE(m_env.server()->record(kApplies, QStringLiteral("PSA002")), before);

    YVQAppMainWin *approve = m_env.openGranted("PSN_Approve", kApprove);
    QVERIFY(approve);
    auto *inbox = find<YVQWorkflowList>(approve, "psnApproveList");
    QTRY_VERIFY_WITH_TIMEOUT(selectKey(inbox, QStringLiteral("PSA003")), YVTestWaitMs);
    // Only PSA003 waits for the officer. An earlier test that left another application with him
    // would break this count.
    QCOMPARE(rows(inbox), 1);
    QVERIFY(action(inbox, "Approved")->isVisible());
    QVERIFY(!action(inbox, "Rejected")->isVisible());
    // The work item is the officer's own and a comment is given, so the right to reject is what he
    // lacks.
    QCOMPARE(answerOf(approve, QStringLiteral("YVPsnApproveMsgEdit_Reject"),
                      {{"psnApplyNo", "PSA003"}, {"workItemId", "WI-PSA003"}, {"comment", "No"}}),
             QStringLiteral("tiv-standin-right-missing"));
    QCOMPARE(m_env.stored(kApplies, QStringLiteral("PSA003"), QStringLiteral("applyStatusCd")),
             QStringLiteral("020001"));
    QVERIFY(closeAll());
    // Gives the session back to the administrator for opensOnTheFirstUnit, which runs next and
    // does not log in.
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

// The moc output is included below because a class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(TstPsnApply)
#include "tst_psnapply.moc"
