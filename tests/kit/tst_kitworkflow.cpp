// The kit's status workflow through the sample plug-in's approval family against the stand-in:
// commands that follow the row's status, a submit that gives the application's work item to the
// approver of its department, the approver's inbox with approve and reject and their comment
// dialog, the history of every step, and the refusals (another user's work item, a wrong status,
// no approver, a missing right) that change nothing in the store.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQAppMainWin.h"
#include "YVQSendSheets.h"
#include "YVQTransitionDialog.h"
#include "YVQWorkflowCommands.h"
#include "YVQWorkflowHistory.h"
#include "YVQWorkflowList.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"

#include "YVStandinServer.h"

#include <QBrush>
#include <QMessageBox>
#include <QPointer>
#include <QTableView>
#include <QtTest>

using namespace YVTestPanes;

namespace {
bool shownWith(const QString &text)
{
    for (const YVQShownDialog &s : YVQDialogSeam::shown()) {
        if (s.text == text)
            return true;
    }
    return false;
}

// The approve transition as the inbox's command sends it.
YVQTransition approving()
{
    YVQTransition t;
    t.name = QStringLiteral("APPROVE");
    t.request = YVQRequestSpec(QStringLiteral("YVKitApproveAdd_Approve")).inModule(QStringLiteral("kit"));
    t.keyParam = QStringLiteral("applyNo");
    t.params = {{QStringLiteral("approveFlag"), QStringLiteral("true")}};
    t.workItemParam = QStringLiteral("workItemId");
    t.input = YVQTransition::Comment;
    t.comment.caption = QStringLiteral("Approve Comments");
    t.comment.initial = QStringLiteral("Pass");
    return t;
}
} // namespace

class TstKitWorkflow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void submitFollowsStatus();
    void decisionRefusedToOthers();
    void inboxApproveAndReject();
    void decisionRefusedFromWrongStatus();
    void rightsHideAndRefuse();
    void sendSheetsFromTheirSpec();

private:
    YVQAppMainWin *openWindow(const char *function, const char *title);
    bool closeAll();
    QVariantMap record(const QString &applyNo) const
    {
        return m_env.server()->record(QStringLiteral("kit_apply"), applyNo);
    }
    QList<QVariantMap> history(const QString &applyNo) const;
    // Sends the approval of the record with the work item through a comment dialog of the window,
    // and waits for the server's refusal; false when the server did not refuse.
    bool approvalRefused(YVQAppMainWin *win, const QString &applyNo, const QString &workItem,
                         const char *code);

    YVTestEnv m_env{QStringLiteral(YV_KIT_SAMPLE), QStringLiteral("Yorvan.TivApp.KitSample")};
    QPointer<YVQAppMainWin> m_win;
};

void TstKitWorkflow::initTestCase()
{
    m_env.addModuleDir(QStringLiteral(YV_KIT_MODULES));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

void TstKitWorkflow::cleanupTestCase()
{
    closeAll();
    m_env.stop();
}

void TstKitWorkflow::init()
{
    YVQDialogSeam::reset();
}

YVQAppMainWin *TstKitWorkflow::openWindow(const char *function, const char *title)
{
    m_env.open(QLatin1String(function));
    m_win = qobject_cast<YVQAppMainWin *>(m_env.window(QLatin1String(title)));
    if (m_win &&
        !QTest::qWaitFor([&] { return m_win->rightsState() == YVQAppMainWin::RightsGranted; }, YVTestWaitMs))
        return nullptr;
    return m_win;
}

bool TstKitWorkflow::closeAll()
{
    for (QWidget *w :
         {m_env.window(QStringLiteral("Kit Apply")), m_env.window(QStringLiteral("Kit Approve"))}) {
        if (auto *win = qobject_cast<YVQAppWinBase *>(w)) {
            for (YVQAppWinBase *child : win->childWins())
                delete child;
        }
    }
    return m_env.closeWindows({QStringLiteral("Kit Apply"), QStringLiteral("Kit Approve")});
}

QList<QVariantMap> TstKitWorkflow::history(const QString &applyNo) const
{
    QList<QVariantMap> steps;
    for (const QVariantMap &row : m_env.server()->records(QStringLiteral("kit_apply_hist"))) {
        if (row.value(QStringLiteral("applyNo")).toString() == applyNo)
            steps.append(row);
    }
    return steps;
}

bool TstKitWorkflow::approvalRefused(YVQAppMainWin *win, const QString &applyNo, const QString &workItem,
                                     const char *code)
{
    const QVariantMap before = record(applyNo);
    const int steps = history(applyNo).size();
    QPointer<YVQTransitionDialog> dialog = new YVQTransitionDialog(win, win, approving(), applyNo, workItem);
    win->addChildWin(dialog);
    if (!QTest::qWaitFor([&] { return dialog && state(dialog) == YVQTransitionDialog::StateReady; },
                         YVTestWaitMs))
        return false;
    save(dialog);
    const bool refused = QTest::qWaitFor(
        [&] {
            return dialog && YVQDialogSeam::lastShown().detail.contains(QLatin1String(code)) &&
                   state(dialog) == YVQTransitionDialog::StateReady;
        },
        YVTestWaitMs);
    // Refused: the dialog stays open as it was, and nothing changed on the server.
    const bool kept = dialog && value(dialog, QStringLiteral("comment")) == QLatin1String("Pass");
    delete dialog.data();
    return refused && kept && record(applyNo) == before && history(applyNo).size() == steps;
}

void TstKitWorkflow::submitFollowsStatus()
{
    YVQAppMainWin *win = openWindow("KIT_Apply", "Kit Apply");
    QVERIFY(win);
    auto *list = find<YVQWorkflowList>(win, "kitApplyList");
    auto *steps = find<YVQWorkflowHistory>(win, "kitApplyHistory");
    QVERIFY(waitForRows(list, 4));
    YVQAction *submit = action(list, "SUBMIT");
    QVERIFY(submit && submit->isVisible());
    // The commands stand before the list's own actions.
    QCOMPARE(list->getToolbar()->actions().first(), static_cast<QAction *>(submit));

    QVERIFY(selectRow(list, QStringLiteral("APP-001")));
    QVERIFY(submit->isEnabled());
    // A value the list has from upstream goes with the transition, as it stands when it runs.
    list->setListParam(QStringLiteral("chosenDept"), QStringLiteral("200"));
    list->setListParam(QStringLiteral("chosenDept"), QStringLiteral("110"));
    submit->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Submit the application?"));
    QTRY_VERIFY_WITH_TIMEOUT(shownWith(QStringLiteral("The application has been submitted.")), YVTestWaitMs);
    // The work item goes to the approver of the application's department; the step is recorded.
    const QVariantMap submitted = record(QStringLiteral("KA001"));
    QCOMPARE(submitted.value("applyStatCd").toString(), QStringLiteral("100002"));
    QCOMPARE(submitted.value("applyStatName").toString(), QStringLiteral("Submitted"));
    QCOMPARE(submitted.value("workHolder").toString(), QStringLiteral("U002"));
    QCOMPARE(submitted.value("submitDept").toString(), QStringLiteral("110"));
    QVERIFY(!submitted.value("workItemId").toString().isEmpty());
    QCOMPARE(history(QStringLiteral("KA001")).size(), 1);
    QCOMPARE(history(QStringLiteral("KA001")).first().value("empName").toString(),
             QStringLiteral("System Administrator"));
    // The list is read again with the application chosen again, in its new status and colour:
    // no second submit; its history shows the step.
    QTRY_VERIFY_WITH_TIMEOUT(list->currentKey() == QLatin1String("KA001") && !submit->isEnabled(),
                             YVTestWaitMs);
    const int row = rowOf(list, QStringLiteral("APP-001"));
    QCOMPARE(cell(list, row, 2), QStringLiteral("Submitted"));
    QCOMPARE(list->getTableView()->model()->index(row, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
             QColor(255, 255, 171));
    QVERIFY(waitForRows(steps, 1));

    // The server refuses what the status does not allow, and an application nobody can decide.
    const QVariantMap before = record(QStringLiteral("KA001"));
    YVQDialogSeam::reset();
    list->commands()->start(QStringLiteral("SUBMIT"));
    QTRY_VERIFY_WITH_TIMEOUT(YVQDialogSeam::lastShown().detail.contains(QLatin1String("wrongStatus")),
                             YVTestWaitMs);
    QCOMPARE(record(QStringLiteral("KA001")), before);
    QCOMPARE(history(QStringLiteral("KA001")).size(), 1);
    QVERIFY(selectRow(list, QStringLiteral("APP-004")));
    submit->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(YVQDialogSeam::lastShown().detail.contains(QLatin1String("noHolder")),
                             YVTestWaitMs);
    QCOMPARE(record(QStringLiteral("KA004")).value("applyStatCd").toString(), QStringLiteral("100001"));
    QVERIFY(history(QStringLiteral("KA004")).isEmpty());

    // A second application for the approver.
    QVERIFY(selectRow(list, QStringLiteral("APP-002")));
    submit->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(record(QStringLiteral("KA002")).value("applyStatCd").toString(),
                              QStringLiteral("100002"), YVTestWaitMs);
}

void TstKitWorkflow::decisionRefusedToOthers()
{
    // The administrator holds every right, but not the approver's work item: his inbox is empty,
    // and the server refuses his decision on it.
    YVQAppMainWin *win = openWindow("KIT_Approve", "Kit Approve");
    QVERIFY(win);
    QVERIFY(waitForRows(find<YVQWorkflowList>(win, "kitApproveList"), 0));
    const QString workItem = record(QStringLiteral("KA001")).value("workItemId").toString();
    QVERIFY(approvalRefused(win, QStringLiteral("KA001"), workItem, "notHolder"));
}

void TstKitWorkflow::inboxApproveAndReject()
{
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    YVQAppMainWin *win = openWindow("KIT_Approve", "Kit Approve");
    QVERIFY(win);
    auto *inbox = find<YVQWorkflowList>(win, "kitApproveList");
    auto *steps = find<YVQWorkflowHistory>(win, "kitApplyHistory");
    // What waits for the approver, each row with its work item.
    QVERIFY(waitForRows(inbox, 2));
    QVERIFY(selectRow(inbox, QStringLiteral("APP-001")));
    QCOMPARE(inbox->getCurrentRowData().value("workItemId").toString(),
             record(QStringLiteral("KA001")).value("workItemId").toString());
    QVERIFY(waitForRows(steps, 1));

    // The comment dialog: its first comment, the check of an empty one, Reset, a declined question.
    const int children = win->childWins().size();
    action(inbox, "APPROVE")->trigger();
    QCOMPARE(win->childWins().size(), children + 1);
    auto *dialog = qobject_cast<YVQTransitionDialog *>(win->childWins().last());
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), int(YVQTransitionDialog::StateReady), YVTestWaitMs);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Approve"));
    QCOMPARE(value(dialog, QStringLiteral("comment")), QStringLiteral("Pass"));
    QVERIFY(!dialog->getSaveOrNot());
    fill(dialog, QStringLiteral("comment"), QString());
    save(dialog);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please input the comments of approve."));
    fill(dialog, QStringLiteral("comment"), QStringLiteral("Changed"));
    press(dialog, "YVQSYSACTION_RESET");
    QCOMPARE(value(dialog, QStringLiteral("comment")), QStringLiteral("Pass"));
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    save(dialog);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Are you sure to decide the application?"));
    QVERIFY(!dialog->isPending(QStringLiteral("YVKitApproveAdd_Approve")));
    QCOMPARE(state(dialog), int(YVQTransitionDialog::StateReady));

    // Approved with the first comment: the work item is done, the step recorded, the inbox
    // reads again without it.
    QPointer<YVQTransitionDialog> guard(dialog);
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!guard || !guard->isVisible(), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(shownWith(QStringLiteral("The application has been approved.")), YVTestWaitMs);
    const QVariantMap approved = record(QStringLiteral("KA001"));
    QCOMPARE(approved.value("applyStatCd").toString(), QStringLiteral("100003"));
    QCOMPARE(approved.value("workItemId").toString(), QString());
    QCOMPARE(approved.value("workHolder").toString(), QString());
    const QList<QVariantMap> approval = history(QStringLiteral("KA001"));
    QCOMPARE(approval.size(), 2);
    QCOMPARE(approval.last().value("applyComment").toString(), QStringLiteral("Pass"));
    QCOMPARE(approval.last().value("empName").toString(), QStringLiteral("Chief Engineer"));
    QVERIFY(waitForRows(inbox, 1));
    QCOMPARE(inbox->currentKey(), QStringLiteral("KA002"));

    // Rejected with a comment of the approver's.
    action(inbox, "REJECT")->trigger();
    dialog = qobject_cast<YVQTransitionDialog *>(win->childWins().last());
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), int(YVQTransitionDialog::StateReady), YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("comment")), QStringLiteral("Fail"));
    fill(dialog, QStringLiteral("comment"), QStringLiteral("  Missing quote"));
    save(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(record(QStringLiteral("KA002")).value("applyStatCd").toString(),
                              QStringLiteral("100004"), YVTestWaitMs);
    QCOMPARE(history(QStringLiteral("KA002")).last().value("applyComment").toString(),
             QStringLiteral("  Missing quote"));
    // Nothing waits any more: the commands have no row to act on, the history is empty.
    QVERIFY(waitForRows(inbox, 0));
    QTRY_VERIFY_WITH_TIMEOUT(!action(inbox, "APPROVE")->isEnabled() && !action(inbox, "REJECT")->isEnabled(),
                             YVTestWaitMs);
    QVERIFY(waitForRows(steps, 0));
}

void TstKitWorkflow::decisionRefusedFromWrongStatus()
{
    // A new application has no decision to take, whoever asks.
    YVQAppMainWin *win = openWindow("KIT_Approve", "Kit Approve");
    QVERIFY(win);
    QVERIFY(approvalRefused(win, QStringLiteral("KA003"), QString(), "wrongStatus"));
}

void TstKitWorkflow::rightsHideAndRefuse()
{
    // The approver may read the applications but not submit them: hidden, and refused.
    YVQAppMainWin *win = openWindow("KIT_Apply", "Kit Apply");
    QVERIFY(win);
    auto *list = find<YVQWorkflowList>(win, "kitApplyList");
    QVERIFY(waitForRows(list, 4));
    QVERIFY(!action(list, "SUBMIT")->isVisible());
    QVERIFY(action(list, "YVQSYSACTION_REFRESH")->isVisible());
    QVERIFY(selectRow(list, QStringLiteral("APP-003")));
    const QVariantMap before = record(QStringLiteral("KA003"));
    list->commands()->start(QStringLiteral("SUBMIT"));
    QTRY_VERIFY_WITH_TIMEOUT(
        YVQDialogSeam::lastShown().detail.contains(QLatin1String("tiv-standin-right-missing")), YVTestWaitMs);
    QCOMPARE(record(QStringLiteral("KA003")), before);
}

void TstKitWorkflow::sendSheetsFromTheirSpec()
{
    // What differs between two plug-ins' send sheets comes from the spec alone.
    YVQSendSheetSpec spec;
    spec.module = QStringLiteral("kit");
    spec.window = QStringLiteral("KIT_SENDSHEET");
    spec.numberPrefix = QStringLiteral("K-SDS-");
    spec.startService = QStringLiteral("YVKitSdsList_StartSds");
    spec.receiverMissing = QStringLiteral("no receiver");
    spec.startQuestion = QStringLiteral("start it?");
    spec.started = QStringLiteral("started");
    const YVQWorkflow w = YVQSendSheets::workflow(spec);
    QCOMPARE(w.module, QStringLiteral("kit"));
    QCOMPARE(w.transition(QStringLiteral("NEWSDSBYAPS"))->right, QStringLiteral("KIT_SENDSHEET_LIST_ADD"));
    QCOMPARE(w.transition(QStringLiteral("YVQSYSACTION_REFRESH"))->right,
             QStringLiteral("KIT_SENDSHEET_LIST_REFRSH"));
    const YVQTransition *start = w.transition(QStringLiteral("STARTSDS"));
    QVERIFY(start);
    QCOMPARE(start->right, QStringLiteral("KIT_SENDSHEET_LIST_START"));
    QCOMPARE(start->request.id, QStringLiteral("YVKitSdsList_StartSds"));
    QCOMPARE(start->question, QStringLiteral("start it?"));
    QCOMPARE(start->done, QStringLiteral("started"));
    QCOMPARE(start->to, QLatin1String(YVQSendSheets::Started));
    QCOMPARE(start->except, QStringList{QLatin1String(YVQSendSheets::Started)});

    const YVQRecordFamily form = YVQSendSheets::headerForm(spec);
    QCOMPARE(form.module, QStringLiteral("kit"));
    bool proposed = false;
    for (const YVQFieldSpec &field : form.inputs) {
        if (field.property == QLatin1String("sdsCd"))
            proposed = field.defaultValue.source == YVQValueSpec::DocumentNumber &&
                       field.defaultValue.text == QStringLiteral("K-SDS-");
    }
    QVERIFY(proposed);
    // Brief checks by default, the department among them; the wizard's (and a detailed dialog's)
    // say why and leave the department to the server.
    const auto checked = [](const YVQRecordFamily &f) {
        QMap<QString, QPair<QString, QString>> checks;
        for (const YVQCheckSpec &check : f.checks)
            checks.insert(check.property, {check.text, check.detail});
        return checks;
    };
    const auto brief = checked(form);
    QCOMPARE(brief.value(QStringLiteral("sdsReceivePerson")).first, spec.receiverMissing);
    QVERIFY(brief.value(QStringLiteral("sdsCd")).second.isEmpty());
    QVERIFY(brief.contains(QStringLiteral("sdsReceiveDept")));
    const auto wizard = checked(YVQSendSheets::wizardForm(spec));
    QCOMPARE(wizard.value(QStringLiteral("sdsCd")).second,
             QStringLiteral("physical number can not be null, length limited to 100 characters."));
    QCOMPARE(wizard.value(QStringLiteral("sdsReceivePerson")),
             qMakePair(QStringLiteral("Please input a receive."),
                       QStringLiteral("Receiver can not be null, length limited to 100 characters.")));
    QVERIFY(!wizard.contains(QStringLiteral("sdsReceiveDept")));
    spec.detailedChecks = true;
    QCOMPARE(checked(YVQSendSheets::headerForm(spec)), wizard);
}

QTEST_MAIN(TstKitWorkflow)
#include "tst_kitworkflow.moc"
