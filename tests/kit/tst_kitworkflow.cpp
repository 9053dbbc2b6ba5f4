// The kit's status workflow through the sample plug-in's approval family against the stand-in:
// a submit that gives the application's work item to the approver of its department, the
// approver's inbox with approve and reject in their comment dialog (the module's thin class), the
// history of every step; the declared refusals of the commands, the list's actions and the lines
// (by the application's status, without a row, without what they need chosen), which warn with
// their messages and send nothing; and the stand-in's refusals (the same locks, another user's
// work item, no approver, a missing right) that change nothing in the store.
#include "YVQRecordFamily.h"
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQAppMainWin.h"
#include "YVQDecision.h"
#include "YVQSendSheets.h"
#include "YVQStatusLegend.h"
#include "YVQTransitionDialog.h"
#include "YVQWorkflowCommands.h"
#include "YVQWorkflowHistory.h"
#include "YVQWorkflowList.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQFamilyRegistry.h"
#include "YVQListToolBar.h"
#include "YVQRecordDialog.h"
#include "YVQSelectionSource.h"
#include "YVQToolBar.h"
#include "YVQWidget.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>
#include <YVQDtoObject.h>

#include "YVTestPath.h"
#include <QBrush>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTranslator>
#include <QtTest>
#include <algorithm>
#include <memory>

using namespace YVTestPanes;

namespace {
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
    void refusalsSendNothing_data();
    void refusalsSendNothing();
    void commandsLoseTheRowTheFollowersKeep();
    void linesTakeTheirContext();
    void serverHoldsTheSameLocks_data();
    void serverHoldsTheSameLocks();
    void decisionRefusedToOthers();
    void thinDialogKeepsTheKitsTexts();
    void inboxApproveAndReject();
    void commentFromTheStore_data();
    void commentFromTheStore();
    void decisionRefusedFromWrongStatus();
    void rightsHideAndRefuse();
    void sendSheetsFromTheirSpec();
    void unknownCommandNameIsAnError();
    void legendGoesOnToMoreRowsWhole();

private:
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
    // KA001 and KA002 wait for the approver, as the first function leaves them; run alone, a
    // function that needs them submits them as the administrator.
    bool waitingForTheApprover();

    YVTestEnv m_env{yvTestPath(YV_KIT_SAMPLE), QStringLiteral("Yorvan.TivApp.KitSample")};
};

void TstKitWorkflow::initTestCase()
{
    m_env.addModuleDir(yvTestPath(YV_KIT_MODULES));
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
    QPointer<YVQTransitionDialog> dialog = new YVQTransitionDialog(YVQTransitionDialog::staticMetaObject, win,
                                                                   win, approving(), applyNo, workItem);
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

bool TstKitWorkflow::waitingForTheApprover()
{
    const QStringList waiting{QStringLiteral("KA001"), QStringLiteral("KA002")};
    const auto submitted = [this](const QString &applyNo) {
        return record(applyNo).value("applyStatCd").toString() == QLatin1String("100002");
    };
    if (std::all_of(waiting.cbegin(), waiting.cend(), submitted))
        return true;
    if (!m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()))
        return false;
    YVQAppMainWin *win = m_env.openGranted(QStringLiteral("KIT_Apply"), QStringLiteral("Kit Apply"));
    for (const QString &applyNo : waiting) {
        if (!win || (!submitted(applyNo) &&
                     !answerCode(win, QStringLiteral("kit"), QStringLiteral("YVKitApplyList_Submit"),
                                 {{QStringLiteral("applyNo"), applyNo},
                                  {QStringLiteral("submitDept"), QStringLiteral("110")}})
                          .isEmpty()))
            return false;
    }
    return true;
}

void TstKitWorkflow::submitFollowsStatus()
{
    YVQAppMainWin *win = m_env.openGranted(QStringLiteral("KIT_Apply"), QStringLiteral("Kit Apply"));
    QVERIFY(win);
    auto *list = find<YVQWorkflowList>(win, "kitApplyList");
    auto *steps = find<YVQWorkflowHistory>(win, "kitApplyHistory");
    QVERIFY(waitForRows(list, 4));
    YVQAction *submit = action(list, "SUBMIT");
    QVERIFY(submit && submit->isVisible());
    // The commands stand before the list's own actions.
    QCOMPARE(list->getToolbar()->actions().first(), static_cast<QAction *>(submit));

    QVERIFY(selectRow(list, QStringLiteral("APP-001")));
    // A value the list has from upstream goes with the transition, as it stands when it runs.
    list->setListParam(QStringLiteral("chosenDept"), QStringLiteral("200"));
    list->setListParam(QStringLiteral("chosenDept"), QStringLiteral("110"));
    submit->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Submit the application?"));
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("The application has been submitted.")),
                             YVTestWaitMs);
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
    // The list is read again with the application chosen again, in its new status and colour;
    // its history shows the step.
    QTRY_VERIFY_WITH_TIMEOUT(list->currentKey() == QLatin1String("KA001") &&
                                 list->getCurrentRowData().value("applyStatCd") == QLatin1String("100002"),
                             YVTestWaitMs);
    const int row = rowOf(list, QStringLiteral("APP-001"));
    QCOMPARE(cell(list, row, 2), QStringLiteral("Submitted"));
    QCOMPARE(list->getTableView()->model()->index(row, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
             QColor(255, 255, 171));
    QVERIFY(waitForRows(steps, 1));

    // A second submit stays enabled and says why it does nothing; the server refuses it too, and
    // an application nobody can decide.
    const QVariantMap before = record(QStringLiteral("KA001"));
    YVQDialogSeam::reset();
    QVERIFY(submit->isEnabled());
    submit->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("The application has been submitted, it cannot be submitted again."));
    QVERIFY(!win->isPending(QStringLiteral("YVKitApplyList_Submit")));
    QCOMPARE(answerCode(win, QStringLiteral("kit"), QStringLiteral("YVKitApplyList_Submit"),
                        {{QStringLiteral("applyNo"), QStringLiteral("KA001")}}),
             QStringLiteral("tiv-standin-transition-wrongStatus"));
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

namespace {
// A record put into the state a case needs, and back as it was when the case ends.
class Staged
{
public:
    Staged(YVStandinServer *server, const QString &table, const QString &key, const QVariantMap &values)
        : m_server(server)
        , m_table(table)
        , m_key(key)
    {
        const QVariantMap before = server->record(table, key);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            m_before.insert(it.key(), before.value(it.key()));
        m_written = server->writeRecord(table, key, values);
    }
    ~Staged() { m_server->writeRecord(m_table, m_key, m_before); }
    bool written() const { return m_written; }

private:
    YVStandinServer *m_server;
    QString m_table;
    QString m_key;
    QVariantMap m_before;
    bool m_written = false;
};

QVariantMap inStatus(const char *status, bool heldByAdmin = false)
{
    QVariantMap values{{QStringLiteral("applyStatCd"), QLatin1String(status)}};
    if (heldByAdmin) {
        values.insert(QStringLiteral("workHolder"), QStringLiteral("U001"));
        values.insert(QStringLiteral("workItemId"), QStringLiteral("WI-TEST"));
    }
    return values;
}
} // namespace

void TstKitWorkflow::refusalsSendNothing_data()
{
    QTest::addColumn<bool>("inbox");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QVariantMap>("state");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("request");

    const QByteArray apps = "kitApplyList";
    const QByteArray lines = "kitApplyLineList";
    const QString submitted =
        QStringLiteral("The application has been submitted, it cannot be submitted again.");
    const QString edited = QStringLiteral("The application has been submitted, it cannot be edited.");
    const QString deleted = QStringLiteral("Only a new or rejected application can be deleted.");
    const QString linesLocked =
        QStringLiteral("The lines of a submitted or approved application cannot change.");
    QTest::newRow("submit a submitted one") << false << apps << QByteArray("SUBMIT") << inStatus("100002")
                                            << submitted << "YVKitApplyList_Submit";
    QTest::newRow("submit an approved one") << false << apps << QByteArray("SUBMIT") << inStatus("100003")
                                            << "The application has been approved, it cannot be submitted."
                                            << "YVKitApplyList_Submit";
    QTest::newRow("edit a submitted one") << false << apps << QByteArray("YVQSYSACTION_EDIT")
                                          << inStatus("100002") << edited << "YVKitApplyAdd_Get";
    QTest::newRow("edit an approved one")
        << false << apps << QByteArray("YVQSYSACTION_EDIT") << inStatus("100003")
        << "The application has been approved, it cannot be edited."
        << "YVKitApplyAdd_Get";
    QTest::newRow("delete a submitted one") << false << apps << QByteArray("YVQSYSACTION_DEL")
                                            << inStatus("100002") << deleted << "YVKitApplyList_Delete";
    // Delete acts only from the statuses it names: one nobody declared is refused too.
    QTest::newRow("delete in an unknown status") << false << apps << QByteArray("YVQSYSACTION_DEL")
                                                 << inStatus("100009") << deleted << "YVKitApplyList_Delete";
    QTest::newRow("add a line to a submitted one")
        << false << lines << QByteArray("YVQSYSACTION_ADD") << inStatus("100002") << linesLocked
        << "YVKitApplyLineAdd_Add";
    QTest::newRow("delete a line of an approved one")
        << false << lines << QByteArray("YVQSYSACTION_DEL") << inStatus("100003") << linesLocked
        << "YVKitApplyLineList_Delete";
    QTest::newRow("approve a new one") << true << QByteArray("kitApproveList") << QByteArray("APPROVE")
                                       << inStatus("100001", true) << "The application waits for no decision."
                                       << "YVKitApproveAdd_Approve";
    QTest::newRow("approver edits a line of an approved one")
        << true << lines << QByteArray("YVQSYSACTION_EDIT") << inStatus("100003", true)
        << "Only the lines of a submitted application can change here."
        << "YVKitApplyLineAdd_Get";
}

void TstKitWorkflow::refusalsSendNothing()
{
    QFETCH(bool, inbox);
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, command);
    QFETCH(QVariantMap, state);
    QFETCH(QString, warning);
    QFETCH(QString, request);

    // A fresh window reads the staged application; none is left to the next case.
    QVERIFY(closeAll());
    const auto closing = qScopeGuard([this] { closeAll(); });
    const Staged staged(m_env.server(), QStringLiteral("kit_apply"), QStringLiteral("KA003"), state);
    QVERIFY(staged.written());
    YVQAppMainWin *win = inbox
                             ? m_env.openGranted(QStringLiteral("KIT_Approve"), QStringLiteral("Kit Approve"))
                             : m_env.openGranted(QStringLiteral("KIT_Apply"), QStringLiteral("Kit Apply"));
    QVERIFY(win);
    auto *applications = find<YVQWorkflowList>(win, inbox ? "kitApproveList" : "kitApplyList");
    auto *pane = find<YVQRecordListPane>(win, list.constData());
    QVERIFY(applications && pane);
    // The window reads its rows after it opens.
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(applications, QStringLiteral("APP-003")), YVTestWaitMs);
    QCOMPARE(applications->getCurrentRowData().value("applyStatCd"), state.value("applyStatCd"));
    if (pane != applications)
        QVERIFY(waitForRows(pane, 1));

    YVQDialogSeam::reset();
    const int children = win->childWins().size();
    YVQAction *clicked = action(pane, command.constData());
    QVERIFY(clicked && clicked->isEnabled());
    clicked->trigger();
    // The declared message, and nothing asked, opened or sent.
    QCOMPARE(YVQDialogSeam::lastShown().text, warning);
    QCOMPARE(YVQDialogSeam::shown().size(), 1);
    QCOMPARE(win->childWins().size(), children);
    QVERIFY(!win->isPending(request));
}

// A list whose followers keep their record when an upstream choice empties it (the users of a tree
// node that is no department): the panes below go on showing the application, but the list's
// commands have no row to act on and say so, whatever the application's status.
void TstKitWorkflow::commandsLoseTheRowTheFollowersKeep()
{
    const QList<YVQFamilyRegistry::Entry> entries = YVQFamilyRegistry::entries();
    const auto entry = std::find_if(entries.cbegin(), entries.cend(), [](const YVQFamilyRegistry::Entry &e) {
        return e.name == QLatin1String("KitApplyList");
    });
    QVERIFY(entry != entries.cend() && entry->workflow);
    YVQRecordFamily f = entry->family();
    f.options |= YVQRecordFamily::NoFirstLoad | YVQRecordFamily::FollowersKeepWhenEmptied;
    f.upstreamParams = {QStringLiteral("chosenDept")};
    auto owner = std::make_unique<YVQAppMainWin>(nullptr, Qt::WindowFlags());
    auto *list =
        new YVQWorkflowList(QStringLiteral("applications"), owner.get(), owner.get(), f, entry->workflow());
    list->setListParam(QStringLiteral("chosenDept"), QStringLiteral("D1"));
    const std::unique_ptr<YVQDtoObject> prototype(
        YVQRecordListPane::prototypeOf(f, [](const QString &s) { return s; }));
    auto *model = new YVQDtoModel(list, prototype.get());
    // A new application: Submit would ask and send.
    QVariant rows = QVariantList{QVariantMap{{QStringLiteral("applyNo"), QStringLiteral("KA9")},
                                             {QStringLiteral("applyStatCd"), QStringLiteral("100001")}}};
    QVERIFY(model->fillDataToList(&rows));
    static_cast<YVQDataListView *>(list)->updateModel(model);
    QCOMPARE(list->commands()->row().value(QStringLiteral("applyNo")), QStringLiteral("KA9"));

    QSignalSpy followers(YVQSelectionSource::of(list), &YVQSelectionSource::selected);
    list->follow({{QStringLiteral("chosenDept"), QString()}});
    QCOMPARE(followers.count(), 0);
    QCOMPARE(YVQSelectionSource::of(list)->current().value(QStringLiteral("applyNo")), QStringLiteral("KA9"));
    QVERIFY(list->commands()->row().isEmpty());

    YVQDialogSeam::reset();
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    list->getToolbar()->findActionByName(QStringLiteral("SUBMIT"))->trigger();
    QCOMPARE(YVQDialogSeam::shown().size(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select an application."));
    QVERIFY(!owner->isPending(QStringLiteral("YVKitApplyList_Submit")));
}

void TstKitWorkflow::linesTakeTheirContext()
{
    QVERIFY(closeAll());
    YVQAppMainWin *win = m_env.openGranted(QStringLiteral("KIT_Apply"), QStringLiteral("Kit Apply"));
    QVERIFY(win);
    auto *applications = find<YVQWorkflowList>(win, "kitApplyList");
    auto *lines = find<YVQRecordListPane>(win, "kitApplyLineList");
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(applications, QStringLiteral("APP-003")), YVTestWaitMs);
    QVERIFY(waitForRows(lines, 1));
    // The application's status is held, not sent with the lines' request.
    QCOMPARE(lines->listValue(QStringLiteral("applyStatCd")), QStringLiteral("100001"));
    QCOMPARE(lines->listParam(QStringLiteral("applyStatCd")), QString());

    // A new line goes to the application the list shows: the dialog gets it from the list.
    const QPointer<YVQAppWinBase> dialog = openDialog(win, lines, "YVQSYSACTION_ADD", "YVQRecordDialog");
    QVERIFY(dialog);
    QCOMPARE(qobject_cast<YVQRecordDialog *>(dialog.data())->contextValue(QStringLiteral("applyNo")),
             QStringLiteral("KA003"));
    fill(dialog, QStringLiteral("lineName"), QStringLiteral("Spare gasket"));
    save(dialog);
    QVERIFY(waitForRows(lines, 2));
    bool stored = false;
    for (const QVariantMap &line : m_env.server()->records(QStringLiteral("kit_apply_line")))
        stored = stored || (line.value("lineName") == QLatin1String("Spare gasket") &&
                            line.value("applyNo") == QLatin1String("KA003"));
    QVERIFY(stored);
    closeChildren(win);

    // Without an application the lines' toolbar stays usable and says what to choose first.
    lines->follow({{QStringLiteral("applyNo"), QString()}, {QStringLiteral("applyStatCd"), QString()}});
    YVQDialogSeam::reset();
    action(lines, "YVQSYSACTION_ADD")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select an application first."));
    action(lines, "YVQSYSACTION_EDIT")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select a line."));
    QCOMPARE(YVQDialogSeam::shown().size(), 2);
    QVERIFY(!win->isPending(QStringLiteral("YVKitApplyLineAdd_Get")));
}

void TstKitWorkflow::serverHoldsTheSameLocks_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QString>("code");

    const QString locked = QStringLiteral("tiv-standin-record-wrongStatus");
    QTest::newRow("edit a submitted application")
        << "100002"
        << "YVKitApplyAdd_Edit" << QVariantMap{{"applyNo", "KA003"}, {"applyName", "Renamed"}} << locked;
    QTest::newRow("delete an approved application")
        << "100003"
        << "YVKitApplyList_Delete" << QVariantMap{{"applyNo", "KA003"}} << locked;
    // Each lines right opens its own statuses; the administrator holds both, and neither opens an
    // approved application.
    QTest::newRow("add a line to an approved application")
        << "100003"
        << "YVKitApplyLineAdd_Add" << QVariantMap{{"TDto.applyNo", "KA003"}, {"TDto.lineName", "More"}}
        << locked;
    QTest::newRow("edit a line of an approved application")
        << "100003"
        << "YVKitApplyLineAdd_Edit" << QVariantMap{{"lineNo", "KL002"}, {"lineName", "Changed"}} << locked;
    QTest::newRow("delete a line of an approved application")
        << "100003"
        << "YVKitApplyLineList_Delete" << QVariantMap{{"lineNo", "KL002"}} << locked;
    // Nor may a line move from an open application to a locked one.
    QTest::newRow("move a line to an approved application")
        << "100003"
        << "YVKitApplyLineAdd_Edit"
        << QVariantMap{{"lineNo", "KL001"}, {"applyNo", "KA003"}, {"lineName", "Moved"}} << locked;
    QTest::newRow("add a line to no application")
        << "100001"
        << "YVKitApplyLineAdd_Add" << QVariantMap{{"TDto.applyNo", "KA999"}, {"TDto.lineName", "Orphan"}}
        << "tiv-standin-record-notFound";
}

void TstKitWorkflow::serverHoldsTheSameLocks()
{
    QFETCH(QString, status);
    QFETCH(QString, service);
    QFETCH(QVariantMap, params);
    QFETCH(QString, code);

    YVQAppMainWin *win = m_env.openGranted(QStringLiteral("KIT_Apply"), QStringLiteral("Kit Apply"));
    QVERIFY(win);
    const Staged staged(m_env.server(), QStringLiteral("kit_apply"), QStringLiteral("KA003"),
                        {{QStringLiteral("applyStatCd"), status}});
    // KL001 belongs to KA001, open to the administrator whatever it is now.
    const Staged open(m_env.server(), QStringLiteral("kit_apply"), QStringLiteral("KA001"),
                      {{QStringLiteral("applyStatCd"), QStringLiteral("100001")}});
    QVERIFY(staged.written() && open.written());
    const qint64 changes = m_env.server()->changeCount();
    QMap<QString, QString> sent;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        sent.insert(it.key(), it.value().toString());
    QCOMPARE(answerCode(win, QStringLiteral("kit"), service, sent), code);
    QCOMPARE(m_env.server()->changeCount(), changes);
}

void TstKitWorkflow::decisionRefusedToOthers()
{
    // The administrator holds every right, but not the approver's work item: his inbox is empty,
    // and the server refuses his decision on it.
    QVERIFY(waitingForTheApprover());
    YVQAppMainWin *win = m_env.openGranted(QStringLiteral("KIT_Approve"), QStringLiteral("Kit Approve"));
    QVERIFY(win);
    QVERIFY(waitForRows(find<YVQWorkflowList>(win, "kitApproveList"), 0));
    const QString workItem = record(QStringLiteral("KA001")).value("workItemId").toString();
    QVERIFY(approvalRefused(win, QStringLiteral("KA001"), workItem, "notHolder"));
}

void TstKitWorkflow::inboxApproveAndReject()
{
    QVERIFY(waitingForTheApprover());
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    YVQAppMainWin *win = m_env.openGranted(QStringLiteral("KIT_Approve"), QStringLiteral("Kit Approve"));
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
    // The module's thin class of the comment dialog, with its own signal.
    QCOMPARE(dialog->metaObject()->className(), "KitApproveAdd");
    QSignalSpy announced(dialog, SIGNAL(kitApproveUpdateSignal()));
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
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("The application has been approved.")), YVTestWaitMs);
    QCOMPARE(announced.size(), 1);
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
    // Nothing waits any more: the commands say what to choose, the history is empty.
    QVERIFY(waitForRows(inbox, 0));
    QVERIFY(waitForRows(steps, 0));
    const int open = win->childWins().size();
    action(inbox, "REJECT")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select an application to decide."));
    QCOMPARE(win->childWins().size(), open);

    // The approver's lines right opens only submitted applications: a new one's lines stay the
    // applicant's, on the server too.
    const qint64 changes = m_env.server()->changeCount();
    QCOMPARE(answerCode(win, QStringLiteral("kit"), QStringLiteral("YVKitApplyLineAdd_Add"),
                        {{QStringLiteral("TDto.applyNo"), QStringLiteral("KA003")},
                         {QStringLiteral("TDto.lineName"), QStringLiteral("Not mine")}}),
             QStringLiteral("tiv-standin-record-wrongStatus"));
    QCOMPARE(m_env.server()->changeCount(), changes);
}

void TstKitWorkflow::thinDialogKeepsTheKitsTexts()
{
    // The module's class named after its comment dialog speaks its own translation of a text where
    // it has one, and the kit dialog's where it has none.
    class Texts : public QTranslator
    {
    public:
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            const QByteArray c(context);
            const QByteArray s(source);
            if (c == "KitApproveAdd" && s == "Approve")
                return QStringLiteral("Own title");
            if (c == "YVQTransitionDialog" && s == "Approve")
                return QStringLiteral("Kit title");
            if (c == "YVQTransitionDialog" && s == "Please input the comments of approve.")
                return QStringLiteral("Kit warning");
            return QString();
        }
        bool isEmpty() const override { return false; }
    } texts;
    QCoreApplication::installTranslator(&texts);
    const auto removed = qScopeGuard([&texts] { QCoreApplication::removeTranslator(&texts); });
    QVERIFY(waitingForTheApprover());
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    YVQAppMainWin *win = m_env.openGranted(QStringLiteral("KIT_Approve"), QStringLiteral("Kit Approve"));
    QVERIFY(win);
    auto *inbox = find<YVQWorkflowList>(win, "kitApproveList");
    QVERIFY(waitForRows(inbox, 2));
    QVERIFY(selectRow(inbox, QStringLiteral("APP-001")));
    action(inbox, "APPROVE")->trigger();
    QPointer<YVQTransitionDialog> dialog = qobject_cast<YVQTransitionDialog *>(win->childWins().last());
    QVERIFY(dialog);
    QCOMPARE(dialog->metaObject()->className(), "KitApproveAdd");
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), int(YVQTransitionDialog::StateReady), YVTestWaitMs);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Own title"));
    fill(dialog, QStringLiteral("comment"), QString());
    save(dialog);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Kit warning"));
    delete dialog.data();
}

void TstKitWorkflow::commentFromTheStore_data()
{
    QTest::addColumn<QString>("applyNo");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<bool>("fails");
    QTest::newRow("a note stored") << "KA001"
                                   << "Seen by the chief engineer." << false;
    QTest::newRow("none stored") << "KA002"
                                 << "Pass" << false;
    // A record the server does not know: its word, and the dialog closes.
    QTest::newRow("no such record") << "KA999" << QString() << true;
}

void TstKitWorkflow::commentFromTheStore()
{
    // A comment dialog that reads the record's stored comment starts with it (or with its own
    // when there is none), Reset brings it back, and it counts as no change.
    QFETCH(QString, applyNo);
    QFETCH(QString, comment);
    QFETCH(bool, fails);
    YVQAppMainWin *win = m_env.openGranted(QStringLiteral("KIT_Approve"), QStringLiteral("Kit Approve"));
    QVERIFY(win);
    YVQTransition t = approving();
    t.comment.param = QStringLiteral("approveNote");
    t.comment.stored = {QStringLiteral("YVKitApproveAdd_GetNote"), QStringLiteral("kitApplyList")};
    QPointer<YVQTransitionDialog> dialog =
        new YVQTransitionDialog(YVQTransitionDialog::staticMetaObject, win, win, t, applyNo, QString());
    win->addChildWin(dialog);
    if (fails) {
        QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
        QCOMPARE(YVQDialogSeam::lastShown().icon, int(QMessageBox::Warning));
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), int(YVQTransitionDialog::StateReady), YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("comment")), comment);
    QVERIFY(!dialog->getSaveOrNot());
    fill(dialog, QStringLiteral("comment"), QStringLiteral("Changed"));
    press(dialog, "YVQSYSACTION_RESET");
    QCOMPARE(value(dialog, QStringLiteral("comment")), comment);
    delete dialog.data();
}

void TstKitWorkflow::decisionRefusedFromWrongStatus()
{
    // A new application has no decision to take, whoever asks.
    YVQAppMainWin *win = m_env.openGranted(QStringLiteral("KIT_Approve"), QStringLiteral("Kit Approve"));
    QVERIFY(win);
    QVERIFY(approvalRefused(win, QStringLiteral("KA003"), QString(), "wrongStatus"));
}

void TstKitWorkflow::rightsHideAndRefuse()
{
    // The approver may read the applications but not submit them: hidden, and refused.
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    YVQAppMainWin *win = m_env.openGranted(QStringLiteral("KIT_Apply"), QStringLiteral("Kit Apply"));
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
    // A started sheet refuses to start again, with the spec's message.
    QVERIFY(w.refusal(*start, {{"sdsNo", "S1"}, {"sdsStatusCd", QLatin1String(YVQSendSheets::Started)}}));
    QVERIFY(!w.refusal(*start, {{"sdsNo", "S1"}, {"sdsStatusCd", QLatin1String(YVQSendSheets::NotSent)}}));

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

void TstKitWorkflow::unknownCommandNameIsAnError()
{
    // A forward or strip naming a command the workflow lacks is told so, and the log says which.
    YVQWidget host;
    YVQToolBar bar(&host);
    YVQWorkflow w;
    w.keyProperty = QStringLiteral("applyNo");
    w.transitions << YVQDecision()
                         .named(QStringLiteral("KNOWN"), QStringLiteral("Known"))
                         .withoutRow()
                         .sentDirectly()
                         .transition();
    int ran = 0;
    QVERIFY(w.runs(QStringLiteral("KNOWN"), [&ran](const QVariantMap &) { ++ran; }));
    QTest::ignoreMessage(QtCriticalMsg, "YVQWorkflow::runs: the workflow has no command \"GONE\".");
    QVERIFY(!w.runs(QStringLiteral("GONE"), [&ran](const QVariantMap &) { ++ran; }));
    QVERIFY(!w.transition(QStringLiteral("GONE")));

    YVQWorkflowCommands commands(YVQWidget::staticMetaObject, w, nullptr, &bar, &host);
    QVERIFY(commands.trigger(QStringLiteral("KNOWN")));
    QCOMPARE(ran, 1);
    QVERIFY(bar.findActionByName(QStringLiteral("KNOWN")));
    QTest::ignoreMessage(QtCriticalMsg, "YVQWidget: the workflow has no command \"GONE\".");
    QVERIFY(!commands.trigger(QStringLiteral("GONE")));
    QTest::ignoreMessage(QtCriticalMsg, "YVQWidget: the workflow has no command \"Known\".");
    QVERIFY(!commands.start(QStringLiteral("Known")));
    QCOMPARE(ran, 1);
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

// A legend of long captions in a host narrower than them all: each caption whole, in their order
// row after row, and the legend as high as its rows; given the room, one row again.
void TstKitWorkflow::legendGoesOnToMoreRowsWhole()
{
    YVQWorkflow workflow;
    workflow.textContext = "TstKitWorkflow";
    for (int i = 0; i < 6; ++i)
        workflow.statuses.append({QString::number(100001 + i),
                                  QStringLiteral("A status of a long name %1").arg(i),
                                  QColor(200, 200 + i * 8, 200), true});
    QWidget host;
    auto *row = new QHBoxLayout(&host);
    row->addStretch();
    auto *legend = new YVQStatusLegend(workflow, &host);
    row->addWidget(legend);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QList<QLabel *> captions;
    for (const YVQStatusSpec &status : std::as_const(workflow.statuses))
        captions << legend->findChild<QLabel *>(QStringLiteral("legend_") + status.code);
    const int oneRow = captions.first()->height();
    for (int width : {2400, 500, 250}) {
        host.resize(width, 200);
        QTRY_COMPARE_WITH_TIMEOUT(host.width(), width, YVTestWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(legend->geometry().right() < width, YVTestWaitMs);
        QRect last;
        for (QLabel *caption : std::as_const(captions)) {
            const QRect shown(caption->mapTo(&host, QPoint(0, 0)), caption->size());
            QVERIFY2(caption->width() >= caption->fontMetrics().horizontalAdvance(caption->text()),
                     qPrintable(caption->text()));
            QVERIFY2(host.rect().contains(shown), qPrintable(caption->text()));
            // After the one before it on its row, or below it.
            QVERIFY(last.isNull() || shown.left() > last.right() || shown.top() > last.bottom());
            last = shown;
        }
        const bool oneLine = captions.first()->mapTo(&host, QPoint(0, 0)).y() ==
                             captions.last()->mapTo(&host, QPoint(0, 0)).y();
        QCOMPARE(oneLine, width == 2400);
        QVERIFY(legend->height() >= (width == 250 ? 6 : width == 500 ? 2 : 1) * oneRow);
    }
}

QTEST_MAIN(TstKitWorkflow)

#include "tst_kitworkflow.moc"
