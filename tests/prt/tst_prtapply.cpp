// Spare-part application sheets against the stand-in: "Part Apply" (a department's sheets, the
// sheet dialog, lines through the part picker, submit only with lines, copy into the editor),
// "Part Approve" (the approver's inbox, approve and reject with their history), the server's
// refusals, and the actions a user without them neither sees nor may use.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQAppMainWin.h"
#include "YVQClock.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQReply.h"
#include "YVQTransitionDialog.h"
#include "YVQWorkbench.h"
#include "YVQWorkflowHistory.h"
#include "YVQWorkflowList.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"
#include "YVQToolButton.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>

#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

using namespace YVTestPanes;

namespace {
// The same two names open a window through openGranted and close it again in closeAll, so a window
// opened under any other name would stay open when the user changes.
const QString kApply = QStringLiteral("Part Apply");
const QString kApprove = QStringLiteral("Part Approve");
const QString kSheets = QStringLiteral("prt_apply_sheet");
const QString kLines = QStringLiteral("prt_apply_detail");

// Compares whole texts, including odd spacing, against everything recorded since the last reset.
// init() resets before each test, but within one test a message from an earlier step still
// matches, so the same text can't prove two steps without a reset between them.
bool shownWith(const QString &text)
{
    for (const YVQShownDialog &s : YVQDialogSeam::shown()) {
        if (s.text == text)
            return true;
    }
    return false;
}

// Searches depth first and returns the first match, a parent before its children and an upper
// branch before a lower one. Only rows the model holds at that moment are seen; an invalid index
// means none matched. A node whose key has no stdNo reads as an empty string, so an empty argument
// would match it.
QModelIndex nodeOf(QAbstractItemModel *model, const QModelIndex &parent, const QString &stdNo)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data(YVQDtoModel::KeyRole).toMap().value(QStringLiteral("stdNo")).toString() == stdNo)
            return index;
        const QModelIndex found = nodeOf(model, index, stdNo);
        if (found.isValid())
            return found;
    }
    return {};
}

// Selects a tree node the way a user's click does. False means there is no pane or view, or that
// the node did not turn up within YVTestWaitMs, so callers wrap it in QVERIFY.
bool clickNode(QWidget *treePane, const QString &stdNo)
{
    QTreeView *view = treePane ? treePane->findChild<QTreeView *>() : nullptr;
    QModelIndex node;
    if (!view || !QTest::qWaitFor(
                     [&] {
                         // The lookup starts afresh on every poll, because the model may be set or
                         // filled only after the window opens, and a plain QModelIndex must not be
                         // kept across such changes.
                         node = view->model() ? nodeOf(view->model(), QModelIndex(), stdNo) : QModelIndex();
                         return node.isValid();
                     },
                     YVTestWaitMs))
        return false;
    // Making the index current does not emit clicked, and a signal emitted by hand does not move
    // the current index. Both are done so that panes listening to either one react.
    view->setCurrentIndex(node);
    emit view->clicked(node);
    return true;
}
} // namespace

class TstPrtApply : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void addLinesSubmitAndCopy();
    void serverRefuses_data();
    void serverRefuses();
    void decide_data();
    void decide();
    void rightsHideAndRefuse();

private:
    bool closeAll();
    // The stand-in's answer to a request sent through the window: its status and error code.
    QPair<QString, QString> post(YVQAppWinBase *win, const QString &service,
                                 const QMap<QString, QString> &params);

    // Lives as long as the test object and is started once. YV_PRT_PLUGIN must expand to a string
    // literal, since QStringLiteral accepts nothing else.
    YVTestEnv m_env{QStringLiteral(YV_PRT_PLUGIN), QStringLiteral("Yorvan.TivApp.Prt")};
};

void TstPrtApply::initTestCase()
{
    // Makes the pointer type known to Qt's meta system, which queued signals need to carry it as
    // an argument.
    qRegisterMetaType<YVQReply *>();
    QString error;
    // A failed check in initTestCase makes Qt Test skip all the test functions, so none of them
    // has to test again whether the server is up.
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    // What the login window keeps of the user.
    YVQWorkbench::instance()->setAppSession(QStringLiteral("EMPLOYEE_NAME"),
                                            QStringLiteral("System Administrator"));
}

void TstPrtApply::cleanupTestCase()
{
    // Repeats the release done in addLinesSubmitAndCopy: a check failing there returns at once and
    // would leave the clock at its fixed time.
    YVQClock::setNow(QDateTime());
    // The windows go before the server stops, so none of them is left talking to a server that is
    // gone.
    closeAll();
    m_env.stop();
}

void TstPrtApply::init()
{
    // Runs before each test function and before each data row, so shownWith can't match a message
    // from an earlier one.
    YVQDialogSeam::reset();
}

bool TstPrtApply::closeAll()
{
    // Names both windows, so it can be called without knowing which of them a test has opened.
    // Tests check the result before they log in as somebody else.
    return m_env.closeWithChildren({kApply, kApprove});
}

QPair<QString, QString> TstPrtApply::post(YVQAppWinBase *win, const QString &service,
                                          const QMap<QString, QString> &params)
{
    // The test_ prefix keeps this request's name apart from the service's own name, which is what
    // isPending is asked about for the window's requests.
    const Answer answer = ask(win, QStringLiteral("test_") + service, QStringLiteral("prt"), service, params);
    // The status becomes text so that a missing answer can be told from a number: "0" is success,
    // a negative status turns into "no answer". The error code travels along for the callers to
    // compare.
    return {answer.status < 0 ? QStringLiteral("no answer") : QString::number(answer.status),
            answer.errorCode};
}

// Follows one sheet through its life: added, refused without lines, given lines, submitted, locked
// and copied. Each stage needs the one before it, as all of them work on the list's current sheet.
void TstPrtApply::addLinesSubmitAndCopy()
{
    YVQAppMainWin *win = m_env.openGranted(QStringLiteral("PRT_PrtApply"), kApply);
    QVERIFY(win);
    auto *list = find<YVQWorkflowList>(win, "prtApplyList");
    auto *lines = find<YVQRecordListPane>(win, "prtApplyDetailList");
    QVERIFY(list && lines);
    // Nothing before a department is chosen.
    QVERIFY(!list->getToolbar()->isEnabled());
    QVERIFY(clickNode(find(win, "prtStdTree"), QStringLiteral("100")));
    QVERIFY(waitForRows(list, 4));

    // A new sheet proposes its code from the department and the clock, and the user as applicant.
    YVQClock::setNow(QDateTime(QDate(2027, 5, 6), QTime(7, 8, 9)));
    // A QPointer turns null when the dialog is deleted. The later waits for !dialog use this as
    // the sign that a save went through, where a raw pointer would dangle.
    QPointer<YVQAppWinBase> dialog = openDialog(win, list, "YVQSYSACTION_ADD", "YVPrtApplyAdd");
    QVERIFY(dialog);
    // The proposed code is P-APS, the department and the time down to the second: 100 at
    // 2027-05-06 07:08:09 gives P-APS-100-20270506070809. Hence the fixed clock while the dialog
    // opens.
    QCOMPARE(value(dialog, QStringLiteral("apsCd")), QStringLiteral("P-APS-100-20270506070809"));
    QCOMPARE(value(dialog, QStringLiteral("applier")), QStringLiteral("System Administrator"));
    QCOMPARE(value(dialog, QStringLiteral("applyDepart")), QStringLiteral("100"));
    YVQClock::setNow(QDateTime());
    // The wanted date may not come before the application's.
    fill(dialog, {{QStringLiteral("applyDate"), QStringLiteral("2027-05-07")},
                  {QStringLiteral("wantedDate"), QStringLiteral("2027-05-06")}});
    // The wanted date lies one day before the application's, so this save must be stopped. The
    // message is checked without waiting, which means it has to appear within the call itself.
    save(dialog);
    QVERIFY(shownWith(QStringLiteral("Please ensure wanted date not earlier than apply date.")));
    // The same day for both dates is the limit that still passes.
    fill(dialog, {{QStringLiteral("wantedDate"), QStringLiteral("2027-05-07")},
                  {QStringLiteral("wantedAddr"), QStringLiteral("Hamburg")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    // Found by its code, because the number apsNo is known only once the row is stored. From here
    // on apsNo identifies the sheet.
    const QList<QVariantMap> added =
        m_env.rowsOf(kSheets, QStringLiteral("apsCd"), QStringLiteral("P-APS-100-20270506070809"));
    QCOMPARE(added.size(), 1);
    const QString apsNo = added.first().value(QStringLiteral("apsNo")).toString();
    QCOMPARE(added.first().value(QStringLiteral("apsStatCd")).toString(), QStringLiteral("100001"));
    QCOMPARE(added.first().value(QStringLiteral("oprPerson")).toString(), QStringLiteral("U001"));
    // The list has to move to the new sheet by itself: the lines pane, Submit and Copy all act on
    // the current one.
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), apsNo, YVTestWaitMs);
    QVERIFY(waitForRows(lines, 0));

    // Without lines Submit is refused, also when another sheet's count comes in.
    QVERIFY(QMetaObject::invokeMethod(list, "submitOrNot", Q_ARG(QString, QStringLiteral("100001")),
                                      Q_ARG(QString, QStringLiteral("2"))));
    // Kept for the whole test and triggered three times: refused without lines, carried out with
    // one, and refused again once the sheet is submitted.
    YVQAction *submit = action(list, "SUBMIT");
    QVERIFY(submit && submit->isEnabled());
    submit->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(shownWith(QStringLiteral("This application has no detail info,can not submit")),
                             YVTestWaitMs);
    // The message alone would not prove that nothing was sent, so the stored status is read as
    // well.
    QCOMPARE(m_env.server()->record(kSheets, apsNo).value(QStringLiteral("apsStatCd")).toString(),
             QStringLiteral("100001"));

    // A line through the part picker: the part brings its unit.
    dialog = openDialog(win, lines, "YVQSYSACTION_ADD", "YVPrtApplyDetailAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    auto *pick = dialog->findChild<YVQToolButton *>(QStringLiteral("pickPart"));
    QVERIFY(pick);
    pick->click();
    auto *form = qobject_cast<YVQRecordDialog *>(dialog.data());
    // The picker belongs to a form field and is asked for by that field's name, the same name
    // takePick uses further down.
    QPointer<QWidget> picker = form->pickWindow(QStringLiteral("prtName"));
    QVERIFY(picker);
    // This part type holds a single part, so the list below must show exactly one row.
    QVERIFY(clickNode(find(picker, "prtTypeTree"), QStringLiteral("100031")));
    QVERIFY(waitForRows(find<YVQRecordListPane>(picker, "prtInfoList"), 1));
    YVQAction *ok = nullptr;
    // The action is looked up by its visible text, so renaming the button breaks this step.
    // Without a match ok stays null and the next check fails.
    for (YVQAction *a : picker->findChildren<YVQAction *>()) {
        if (a->text() == QLatin1String("OK"))
            ok = a;
    }
    QVERIFY(ok);
    // The test selects no row itself. OK has to become usable once the one part is listed.
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), YVTestWaitMs);
    ok->trigger();
    QCOMPARE(value(dialog, QStringLiteral("prtName")), QStringLiteral("Lube oil filter element"));
    QCOMPARE(value(dialog, QStringLiteral("asdQtyUnit")), QStringLiteral("100007"));
    // Written as 0.0 so that the quantity has to be judged as a number and not compared with the
    // text 0.
    fill(dialog, QStringLiteral("asdPrtQty"), QStringLiteral("0.0"));
    save(dialog);
    QVERIFY(shownWith(QStringLiteral("The quantity of  material can not <=0")));
    fill(dialog, QStringLiteral("asdPrtQty"), QStringLiteral("2.5"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QList<QVariantMap> stored = m_env.rowsOf(kLines, QStringLiteral("apsNo"), apsNo);
    QCOMPARE(stored.size(), 1);
    // The part's number was never typed: it comes from the picker along with the name and the
    // unit.
    QCOMPARE(stored.first().value(QStringLiteral("prtNo")).toString(), QStringLiteral("100004"));
    QCOMPARE(stored.first().value(QStringLiteral("asdPrtQty")).toDouble(), 2.5);
    QVERIFY(waitForRows(lines, 1));

    // Edited, and a second line added and deleted.
    dialog = openDialog(win, lines, "YVQSYSACTION_EDIT", "YVPrtApplyDetailAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("prtName")), QStringLiteral("Lube oil filter element"));
    // An existing line keeps its part, so the picker can't be opened and only the quantity is
    // changed here.
    QVERIFY(!dialog->findChild<YVQToolButton *>(QStringLiteral("pickPart"))->isEnabled());
    fill(dialog, QStringLiteral("asdPrtQty"), QStringLiteral("3"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.rowsOf(kLines, QStringLiteral("apsNo"), apsNo)
                 .first()
                 .value(QStringLiteral("asdPrtQty"))
                 .toDouble(),
             3.0);
    dialog = openDialog(win, lines, "YVQSYSACTION_ADD", "YVPrtApplyDetailAdd");
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // Hands over a part directly under the keys the form expects. The way through the picker
    // window is already covered by the first line.
    qobject_cast<YVQRecordDialog *>(dialog.data())
        ->takePick(QStringLiteral("prtName"),
                   {{QStringLiteral("prtNo"), QStringLiteral("100001")},
                    {QStringLiteral("prtName"), QStringLiteral("Fuel injection valve")},
                    {QStringLiteral("unitNo"), QStringLiteral("100005")}});
    fill(dialog, QStringLiteral("asdPrtQty"), QStringLiteral("1"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QVERIFY(waitForRows(lines, 2));
    // The row must be selected by name, as Delete acts on the selection and the lube oil line has
    // to survive.
    QVERIFY(selectRow(lines, QStringLiteral("Fuel injection valve")));
    // Queued before the trigger, so the answer is ready when the confirmation asks for it.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(lines, "YVQSYSACTION_DEL")->trigger();
    QVERIFY(waitForRows(lines, 1));
    QCOMPARE(m_env.rowsOf(kLines, QStringLiteral("apsNo"), apsNo).size(), 1);

    // With a line the sheet goes to its department's approver, and its lines are locked.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    submit->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(
        m_env.server()->record(kSheets, apsNo).value(QStringLiteral("apsStatCd")).toString(),
        QStringLiteral("100002"), YVTestWaitMs);
    // Submitting writes the sheet's first history step; saving the sheet and its lines wrote none.
    QCOMPARE(m_env.rowsOf(QStringLiteral("prt_apply_hist"), QStringLiteral("apsNo"), apsNo).size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!action(lines, "YVQSYSACTION_ADD")->isEnabled(), YVTestWaitMs);
    // Submit stays enabled and says why it does nothing.
    YVQDialogSeam::reset();
    submit->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("This application has been submitted, can't be submitted again."));
    // Nothing may be under way either: the refusal has to come before a request is sent.
    QVERIFY(!win->isPending(QStringLiteral("YVPrtApplyList_SubmitApplyList")));

    // Copy: the server's new sheet opens in the editor, with its stored applicant, whoever is logged in.
    YVQWorkbench::instance()->setAppSession(QStringLiteral("EMPLOYEE_NAME"), QStringLiteral("Somebody Else"));
    // Counted before the copy, since the sheet added above is already among the records.
    const int before = m_env.server()->records(kSheets).size();
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list, "COPY")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_env.server()->records(kSheets).size(), before + 1, YVTestWaitMs);
    // The editor opens only after the server has answered, so the lookup is repeated until it is
    // found. The pointer is a plain one and is not used again after save, which may close the
    // dialog.
    YVQRecordDialog *editor = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (editor = qobject_cast<YVQRecordDialog *>(find(win, "prtApplySheetEdit"))) != nullptr, YVTestWaitMs);
    const QString copyNo = editor->key();
    QVERIFY(copyNo != apsNo);
    // The source sheet is at 100002 by now, yet the copy starts over at 100001, with its own
    // number and the source's one line.
    QCOMPARE(m_env.server()->record(kSheets, copyNo).value(QStringLiteral("apsStatCd")).toString(),
             QStringLiteral("100001"));
    QCOMPARE(m_env.rowsOf(kLines, QStringLiteral("apsNo"), copyNo).size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(state(editor), 2, YVTestWaitMs);
    QCOMPARE(value(editor, QStringLiteral("applier")), QStringLiteral("System Administrator"));
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), copyNo, YVTestWaitMs);
    fill(editor, QStringLiteral("wantedAddr"), QStringLiteral("Bremen"));
    save(editor);
    QTRY_COMPARE_WITH_TIMEOUT(
        m_env.server()->record(kSheets, copyNo).value(QStringLiteral("wantedAddr")).toString(),
        QStringLiteral("Bremen"), YVTestWaitMs);
    // The header pane follows the current sheet.
    QTRY_COMPARE_WITH_TIMEOUT(value(find(win, "prtSheetDetail"), QStringLiteral("wantedAddr")),
                              QStringLiteral("Bremen"), YVTestWaitMs);
}

// Each row names a service, the sheet that must stay as it is, the request's parameters and the
// expected end of the error code. The sheet has its own column because the parameters name it
// under different keys, apsNo or TDto.apsNo.
void TstPrtApply::serverRefuses_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("apsNo");
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QString>("code");
    // Builds the QVariantMap that the params column declares; Qt Test insists on the exact type
    // when a row is filled. A key given twice keeps its last value.
    const auto p = [](std::initializer_list<std::pair<const char *, const char *>> values) {
        QVariantMap m;
        for (const auto &v : values)
            m.insert(QLatin1String(v.first), QLatin1String(v.second));
        return m;
    };
    QTest::newRow("submit an approved sheet") << "YVPrtApplyList_SubmitApplyList"
                                              << "100005" << p({{"apsNo", "100005"}}) << "wrongStatus";
    QTest::newRow("submit a sheet without lines") << "YVPrtApplyList_SubmitApplyList"
                                                  << "100006" << p({{"apsNo", "100006"}}) << "noLines";
    // Item 100002 belongs to another user than the admin who sends this; decide lets the officer
    // reject that sheet. The next row has the user's own sheet but a wrong item.
    QTest::newRow("approve another's work item")
        << "YVPrtApproveAdd_Approve"
        << "100004" << p({{"apsNo", "100004"}, {"workItemId", "100002"}, {"comment", "Pass"}}) << "notHolder";
    QTest::newRow("approve with a wrong work item")
        << "YVPrtApproveAdd_Approve"
        << "100003" << p({{"apsNo", "100003"}, {"workItemId", "999"}, {"comment", "Pass"}}) << "notHolder";
    // The work item is empty here as well, yet the expected code is wrongStatus, so the sheet's
    // status has to be judged before the item's holder.
    QTest::newRow("reject a new sheet")
        << "YVPrtApproveAdd_Reject"
        << "100001" << p({{"apsNo", "100001"}, {"workItemId", ""}, {"comment", "Fail"}}) << "wrongStatus";
    QTest::newRow("delete a submitted sheet") << "YVPrtApplyList_DelApplyList"
                                              << "100003" << p({{"apsNo", "100003"}}) << "wrongStatus";
    QTest::newRow("a line for an approved sheet") << "YVPrtApplyDetailAdd_AddApplyDetail"
                                                  << "100005"
                                                  << p({{"TDto.apsNo", "100005"},
                                                        {"TDto.prtNo", "100001"},
                                                        {"TDto.asdPrtQty", "1"},
                                                        {"TDto.asdQtyUnit", "100005"}})
                                                  << "wrongStatus";
    // Uses a new sheet, which may still take lines, so the quantity is the only reason left to
    // refuse. The row above does the reverse, with a valid quantity on an approved sheet.
    QTest::newRow("a line of no quantity") << "YVPrtApplyDetailAdd_AddApplyDetail"
                                           << "100001"
                                           << p({{"TDto.apsNo", "100001"},
                                                 {"TDto.prtNo", "100001"},
                                                 {"TDto.asdPrtQty", "0"},
                                                 {"TDto.asdQtyUnit", "100005"}})
                                           << "quantity";
    QTest::newRow("edit an approved sheet")
        << "YVPrtApplyAdd_EditApply"
        << "100005" << p({{"apsNo", "100005"}, {"memo", "changed"}}) << "wrongStatus";
}

// Sends the request past the dialogs, whose own checks would stop some of these cases before the
// server saw them.
void TstPrtApply::serverRefuses()
{
    QFETCH(QString, service);
    QFETCH(QString, apsNo);
    QFETCH(QVariantMap, params);
    QFETCH(QString, code);
    YVQAppMainWin *win = m_env.openGranted(QStringLiteral("PRT_PrtApply"), kApply);
    QVERIFY(win);
    const QVariantMap before = m_env.server()->record(kSheets, apsNo);
    const int lines = m_env.rowsOf(kLines, QStringLiteral("apsNo"), apsNo).size();
    QMap<QString, QString> sent;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        sent.insert(it.key(), it.value().toString());
    const QPair<QString, QString> answer = post(win, service, sent);
    // A missing answer also differs from "0" and passes here; it is the comparison of the error
    // code that has to catch it.
    QVERIFY2(answer.first != QLatin1String("0"), qPrintable(answer.second));
    // Only the end is compared, because the codes carry a prefix, as in tiv-standin-right-missing.
    QVERIFY2(answer.second.endsWith(code), qPrintable(answer.second));
    // Compares the whole record and not just its status, so a refused edit of the memo would show
    // up too.
    QCOMPARE(m_env.server()->record(kSheets, apsNo), before);
    QCOMPARE(m_env.rowsOf(kLines, QStringLiteral("apsNo"), apsNo).size(), lines);
}

// The comment column serves twice: as the text the dialog must propose for the command, and as the
// text looked for in the history afterwards.
void TstPrtApply::decide_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QString>("apsCd");
    QTest::addColumn<QString>("apsNo");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("comment");
    // The two values 100003 are unrelated: the first is the sheet's number, the second the status
    // it must reach.
    QTest::newRow("the admin approves") << "C001-admin" << YVTestEnv::adminPassword() << "100"
                                        << "P-APS-100-20261203080000"
                                        << "100003"
                                        << "APPROVE"
                                        << "100003"
                                        << "Pass";
    // Rejected, the sheet is new again for its applicant to mend.
    QTest::newRow("the second approver rejects") << "C001-officer" << YVTestEnv::officerPassword() << "110"
                                                 << "P-APS-110-20261204140000"
                                                 << "100004"
                                                 << "REJECT"
                                                 << "100001"
                                                 << "Fail";
}

// Decides one sheet as its approver and then looks at the result as the admin in the other window.
// It logs in by itself for each row, so a row does not depend on how the one before it ended.
void TstPrtApply::decide()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, dept);
    QFETCH(QString, apsCd);
    QFETCH(QString, apsNo);
    QFETCH(QString, command);
    QFETCH(QString, status);
    QFETCH(QString, comment);
    QVERIFY(closeAll());
    QVERIFY(m_env.login(user, password));
    YVQAppMainWin *win = m_env.openGranted(QStringLiteral("PRT_PrtApprove"), kApprove);
    QVERIFY(win);
    auto *inbox = find<YVQWorkflowList>(win, "prtApproveList");
    auto *steps = find<YVQWorkflowHistory>(win, "prtApplyApproveHis");
    QVERIFY(clickNode(find(win, "prtStdTree"), dept));
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(inbox, apsCd) >= 0, YVTestWaitMs);
    QVERIFY(selectRow(inbox, apsCd));
    // The sheet already has steps from its submission. Counting them first lets the checks below
    // ask for exactly one more, whatever number the data starts with.
    const int before = m_env.rowsOf(QStringLiteral("prt_apply_hist"), QStringLiteral("apsNo"), apsNo).size();
    QVERIFY(waitForRows(steps, before));
    // The approver may mend the lines of a submitted sheet (where his rights show the action).
    YVQAction *editLine = action(find<YVQRecordListPane>(win, "prtApplyDetailList"), "YVQSYSACTION_EDIT");
    QTRY_VERIFY_WITH_TIMEOUT(editLine->isEnabled() || !editLine->isVisible(), YVTestWaitMs);
    // The dialog is recognised as the newest child window, which works only because the trigger
    // opens it at once and the count is compared before last() is taken.
    const int children = win->childWins().size();
    action(inbox, command.toLatin1().constData())->trigger();
    QCOMPARE(win->childWins().size(), children + 1);
    QPointer<YVQAppWinBase> dialog = win->childWins().last();
    QVERIFY(qobject_cast<YVQTransitionDialog *>(dialog.data()));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // The proposed comment depends on the command: Pass for APPROVE, Fail for REJECT. It is saved
    // unchanged.
    QCOMPARE(value(dialog, QStringLiteral("comment")), comment);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    save(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(
        m_env.server()->record(kSheets, apsNo).value(QStringLiteral("apsStatCd")).toString(), status,
        YVTestWaitMs);
    // Read once without waiting, so the step must be stored by the time the new status can be
    // seen.
    const QList<QVariantMap> history =
        m_env.rowsOf(QStringLiteral("prt_apply_hist"), QStringLiteral("apsNo"), apsNo);
    QCOMPARE(history.size(), before + 1);
    // Decided, the sheet leaves the inbox; its history shows the new step in the other window.
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(inbox, apsCd) < 0, YVTestWaitMs);
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    win = m_env.openGranted(QStringLiteral("PRT_PrtApply"), kApply);
    QVERIFY(win);
    auto *list = find<YVQWorkflowList>(win, "prtApplyList");
    QVERIFY(clickNode(find(win, "prtStdTree"), dept));
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(list, apsCd) >= 0, YVTestWaitMs);
    QVERIFY(selectRow(list, apsCd));
    // Looked up again, because the earlier pane went away with the approval window.
    steps = find<YVQWorkflowHistory>(win, "prtApplyApproveHis");
    QVERIFY(waitForRows(steps, before + 1));
    bool shown = false;
    // Searches every row, so the test does not rely on whether new steps come first or last.
    for (int row = 0; row < rows(steps); ++row)
        shown = shown || cell(steps, row, 1) == comment;
    QVERIFY(shown);
}

// Checks the officer's rights from both sides: what the windows hide, and what the server answers
// when the same services are called regardless.
void TstPrtApply::rightsHideAndRefuse()
{
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    YVQAppMainWin *apply = m_env.openGranted(QStringLiteral("PRT_PrtApply"), kApply);
    QVERIFY(apply);
    for (const char *name :
         {"PRT_APPLY_LIST_ADD", "PRT_APPLY_LIST_COPY", "PRT_APPLY_LIST_EDIT", "PRT_APPLY_LIST_DEL",
          "PRT_APPLY_LIST_SUBMIT", "PRT_APPLY_DETAILLIST_ADD", "PRT_APPLY_DETAILLIST_DEL"}) {
        YVQAction *a = apply->findChild<YVQAction *>(QLatin1String(name));
        // The action has to exist and be hidden. A misspelt name would yield null and fail instead
        // of passing as hidden; the name is printed to tell which one it was.
        QVERIFY2(a && !a->isVisible(), name);
    }
    // Refresh stays visible in all three panes, which shows that single actions are hidden and not
    // whole toolbars.
    for (const char *name :
         {"PRT_APPLY_LIST_REFRESH", "PRT_APPLY_DETAILLIST_REFRESH", "PRT_APPLY_APPROVEHISTORY_REFRESH"}) {
        YVQAction *a = apply->findChild<YVQAction *>(QLatin1String(name));
        QVERIFY2(a && a->isVisible(), name);
    }
    YVQAppMainWin *approve = m_env.openGranted(QStringLiteral("PRT_PrtApprove"), kApprove);
    QVERIFY(approve);
    for (const char *name :
         {"PRT_APPROVE_LIST_APPROVE", "PRT_APPROVE_LIST_REJECT", "PRT_APPROVE_LIST_REFRESH"}) {
        YVQAction *a = approve->findChild<YVQAction *>(QLatin1String(name));
        QVERIFY2(a && a->isVisible(), name);
    }
    for (const char *name :
         {"PRT_APPROVE_LIST_EDIT", "PRT_APPROVE_DETAILLIST_ADD", "PRT_APPROVE_DETAILLIST_EDIT"}) {
        YVQAction *a = approve->findChild<YVQAction *>(QLatin1String(name));
        QVERIFY2(a && !a->isVisible(), name);
    }
    // What is hidden the stand-in refuses.
    const QList<QPair<QString, QMap<QString, QString>>> hidden = {
        {QStringLiteral("YVPrtApplyAdd_AddApply"), {{QStringLiteral("TDto.apsCd"), QStringLiteral("X")}}},
        {QStringLiteral("YVPrtApplyList_SubmitApplyList"),
         {{QStringLiteral("apsNo"), QStringLiteral("100002")}}},
        {QStringLiteral("YVPrtApplyList_CopyApplySheetOrNot"),
         {{QStringLiteral("apsNo"), QStringLiteral("100002")}}},
        {QStringLiteral("YVPrtApplyAdd_EditApply"), {{QStringLiteral("apsNo"), QStringLiteral("100002")}}},
        {QStringLiteral("YVPrtApplyDetailList_DelDetail"),
         {{QStringLiteral("asdNo"), QStringLiteral("100003")}}}};
    // Counted just before the requests, so an added, copied or deleted row would be noticed below.
    const int sheets = m_env.server()->records(kSheets).size();
    const int lines = m_env.server()->records(kLines).size();
    for (const auto &request : hidden) {
        const QPair<QString, QString> answer = post(apply, request.first, request.second);
        // Demands the complete code, so a refusal for the sheet's status or for bad input does not
        // count. The first request carries nothing but a code, so the right must be judged before
        // the content.
        QVERIFY2(answer.second == QLatin1String("tiv-standin-right-missing"), qPrintable(request.first));
    }
    QCOMPARE(m_env.server()->records(kSheets).size(), sheets);
    QCOMPARE(m_env.server()->records(kLines).size(), lines);
    // Leaves the admin logged in, the state initTestCase set up, for whatever test may be added
    // after this one.
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

// Supplies main() with an application object, which the windows need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TstPrtApply)
#include "tst_prtapply.moc"
