// Material application sheets against the stand-in, with the spare-parts plug-in lending its
// organisation tree: "Mtr. Apply" (a department's sheets with those below it, the sheet dialog,
// lines through the company-material picker, submit only with lines, copy into the editor,
// delete), "Mtr. Approve" (the approver's inbox, pass and refuse with their history), the
// server's refusals, and the actions a user without them neither sees nor may use.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQAppMainWin.h"
#include "YVQClock.h"
#include "YVQFieldBinding.h"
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
#include <YVQDtoRtn.h>

#include <QCheckBox>
#include <QMessageBox>
#include <QPointer>
#include <QTreeView>
#include <QtTest>

using namespace YVTestPanes;

namespace {
// Titles double as lookup keys: openWindow() and closeAll() hand them to m_env.window(), so they
// have to match the window captions exactly.
const QString kApply = QStringLiteral("Mtr. Apply");
const QString kApprove = QStringLiteral("Mtr. Approve");
const QString kSheets = QStringLiteral("mtr_apply_sheet");
const QString kLines = QStringLiteral("mtr_apply_detail");
const QString kHistory = QStringLiteral("mtr_apply_hist");

// Compares whole texts, so one changed character in a message fails the caller. The search covers
// the dialogs recorded since the last YVQDialogSeam::reset(), which init() calls; an earlier
// message of the same test function therefore still counts as shown.
bool shownWith(const QString &text)
{
    for (const YVQShownDialog &s : YVQDialogSeam::shown()) {
        if (s.text == text)
            return true;
    }
    return false;
}

// Depth-first search: a row is compared first, then its subtree, then the next sibling. It sees
// the rows the model holds at this moment, so a tree still being filled yields an invalid index
// and clickNode() has to ask again.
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

// Selects a tree node as a user would, after waiting for it to appear. False means there is no
// pane, no QTreeView in it, or no such node within YVTestWaitMs.
bool clickNode(QWidget *treePane, const QString &stdNo)
{
    QTreeView *view = treePane ? treePane->findChild<QTreeView *>() : nullptr;
    QModelIndex node;
    // The model is fetched anew on each try, since the view may have none at first. After a
    // successful wait, node still holds the index found by the last try.
    if (!view || !QTest::qWaitFor(
                     [&] {
                         node = view->model() ? nodeOf(view->model(), QModelIndex(), stdNo) : QModelIndex();
                         return node.isValid();
                     },
                     YVTestWaitMs))
        return false;
    view->setCurrentIndex(node);
    // setCurrentIndex() does not emit clicked(), and it changes nothing when the node is already
    // current. Emitting the signal by hand lets a second click on the same department count, which
    // the include-children check relies on.
    emit view->clicked(node);
    return true;
}

// Searches the whole child tree and returns the first action with exactly this text, or null. It
// serves the picker's OK action, which the test knows by its caption.
YVQAction *toolAction(QWidget *window, const QString &text)
{
    for (YVQAction *a : window->findChildren<YVQAction *>()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// Takes the name of a bound field and looks up its input in the record dialog. The result is also
// false when the widget is no YVQRecordDialog.
bool readOnly(QWidget *dialog, const char *property)
{
    auto *form = qobject_cast<YVQRecordDialog *>(dialog);
    return form && YVQFieldBinding::isReadOnly(form->input(QLatin1String(property)));
}
} // namespace

// Qt Test runs the private slots in the order they are declared, against one server started in
// initTestCase(). The order matters: serverRefuses() needs sheets 100003 and 100004 still
// submitted, and decide() then passes the one and refuses the other. New tests should use sheets
// of their own or be placed with this in mind.
class TstMtrApply : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void editAddLinesSubmitCopyDelete();
    // Qt Test pairs a slot with its _data twin by name: the twin fills a table and the slot runs
    // once for each row of it.
    void serverRefuses_data();
    void serverRefuses();
    void decide_data();
    void decide();
    void rightsHideAndRefuse();

private:
    // Returns null when the window does not appear or its rights do not arrive in time, so callers
    // need to check just one pointer.
    YVQAppMainWin *openWindow(const QString &function, const QString &title);
    bool closeAll();
    // The stand-in's answer to a request sent through the window: its status and error code.
    QPair<QString, QString> post(YVQAppWinBase *win, const QString &service,
                                 const QMap<QString, QString> &params);
    // Compares the column's text, so a number and a string of the same digits match. No match
    // gives an empty list.
    QList<QVariantMap> rowsOf(const QString &table, const QString &column, const QString &value) const;
    // One column of a sheet as text. A sheet that is gone, or a column it does not have, reads as
    // an empty string.
    QString stored(const QString &apsNo, const char *column) const;

    // One environment for the whole class: the server's data and the login carry over from one
    // test function to the next.
    YVTestEnv m_env{QStringLiteral(YV_MTR_PLUGIN), QStringLiteral("Yorvan.TivApp.Mtr")};
};

// Runs once before the tests. A failed check here makes Qt Test skip the test functions, so a
// server that does not start is reported once, with its error text.
void TstMtrApply::initTestCase()
{
    // Qt can copy a signal argument for a queued connection only if its type is registered;
    // requestEnd carries such a YVQReply pointer.
    qRegisterMetaType<YVQReply *>();
    m_env.addPlugin(QStringLiteral(YV_PRT_PLUGIN));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    // The login goes through m_env and not through the login window, so the session value that
    // window would leave has to be set by hand. The dialog for a new sheet later shows this name
    // as applier.
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    // What the login window keeps of the user.
    YVQWorkbench::instance()->setAppSession(QStringLiteral("EMPLOYEE_NAME"),
                                            QStringLiteral("System Administrator"));
}

void TstMtrApply::cleanupTestCase()
{
    // A null date-time lifts the fixed clock. A failed check leaves its test function at once,
    // possibly between setting the clock and lifting it, so this is done here as well. The windows
    // are then closed while the server is still running.
    YVQClock::setNow(QDateTime());
    closeAll();
    m_env.stop();
}

// Runs before each test function and each data row, so shownWith() cannot match a message left by
// an earlier one.
void TstMtrApply::init()
{
    YVQDialogSeam::reset();
}

YVQAppMainWin *TstMtrApply::openWindow(const QString &function, const QString &title)
{
    m_env.open(function);
    auto *win = qobject_cast<YVQAppMainWin *>(m_env.window(title));
    // Which actions are visible depends on the rights, so the window is handed out only after they
    // have been granted. A null win skips the wait and is returned as it is.
    if (win &&
        !QTest::qWaitFor([&] { return win->rightsState() == YVQAppMainWin::RightsGranted; }, YVTestWaitMs))
        return nullptr;
    return win;
}

// Closes both main windows, whichever are open. Tests that log in as someone else call it first,
// so that no window opened under the former user's rights is used again.
bool TstMtrApply::closeAll()
{
    for (const QString &title : {kApply, kApprove}) {
        // The cast gives null for a window that is not open, which skips it. Child dialogs are
        // deleted rather than closed, so they do not go through their own closing steps.
        if (auto *win = qobject_cast<YVQAppWinBase *>(m_env.window(title))) {
            for (YVQAppWinBase *child : win->childWins())
                delete child;
        }
    }
    return m_env.closeWindows({kApply, kApprove});
}

// Sends a request past the dialogs and their checks and waits for its reply. The connection must
// be cut before returning, because the lambda holds references to the local answer and key.
QPair<QString, QString> TstMtrApply::post(YVQAppWinBase *win, const QString &service,
                                          const QMap<QString, QString> &params)
{
    QPair<QString, QString> answer;
    // The window sends requests of its own and requestEnd reports those too. The prefix keeps this
    // id apart from theirs, and the handler ignores other ids.
    const QString key = QStringLiteral("test_") + service;
    QMetaObject::Connection c =
        connect(win, &YVQAppWinBase::requestEnd, this, [&](QString id, YVQReply *reply) {
            if (id == key && reply) {
                answer.first = QString::number(reply->rtnStatus());
                answer.second = reply->rtn() ? reply->rtn()->errorCode() : QString();
            }
        });
    win->request(key, QStringLiteral("mtr"), service, QString(), params);
    // The status is a number turned into text and so is not empty once the reply is in. On a
    // timeout the status reads "no answer" and the error code stays empty, so a caller comparing
    // the code fails too.
    if (!QTest::qWaitFor([&] { return !answer.first.isEmpty(); }, YVTestWaitMs))
        answer.first = QStringLiteral("no answer");
    disconnect(c);
    return answer;
}

QList<QVariantMap> TstMtrApply::rowsOf(const QString &table, const QString &column,
                                       const QString &value) const
{
    QList<QVariantMap> found;
    for (const QVariantMap &row : m_env.server()->records(table)) {
        if (row.value(column).toString() == value)
            found.append(row);
    }
    return found;
}

QString TstMtrApply::stored(const QString &apsNo, const char *column) const
{
    return m_env.server()->record(kSheets, apsNo).value(QLatin1String(column)).toString();
}

// One continuous story: the sheet created here gets its lines, is submitted and copied, and the
// copy is deleted, so a step cannot be moved without those before it. Dialogs are held in a
// QPointer, which turns null when the dialog is destroyed; that is how the test sees that a save
// went through.
void TstMtrApply::editAddLinesSubmitCopyDelete()
{
    YVQAppMainWin *win = openWindow(QStringLiteral("MTR_MtrApply"), kApply);
    QVERIFY(win);
    QWidget *tree = find(win, "prtStdTree");
    auto *list = find<YVQWorkflowList>(win, "mtrApplyList");
    auto *lines = find<YVQRecordListPane>(win, "mtrApplyDetailList");
    QVERIFY(tree && list && lines);
    QCheckBox *withChildren = tree->findChild<QCheckBox *>();
    QVERIFY(withChildren && !withChildren->isHidden());
    QCOMPARE(withChildren->text(), QStringLiteral("Include Child Department Apply Sheet"));

    // With the departments below it, the technical department lists marine engineering's sheets
    // too; one edited there stays in its own department.
    withChildren->setChecked(true);
    QVERIFY(clickNode(tree, QStringLiteral("100")));
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(list, QStringLiteral("M-APS-110-20261202090000")) >= 0, YVTestWaitMs);
    QVERIFY(selectRow(list, QStringLiteral("M-APS-110-20261202090000")));
    QPointer<YVQAppWinBase> dialog = openDialog(win, list, "YVQSYSACTION_EDIT", "YVMtrApplyAdd");
    QVERIFY(dialog);
    // The dialog has to reach state 2 before its fields are read or filled; the same wait is
    // repeated for the other dialogs that load or prepare data.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // The tree stands on 100, but the sheet belongs to 110. Taking the department from the tree
    // would move the sheet on saving, which the check on the stored row would show.
    QCOMPARE(value(dialog, QStringLiteral("applyDepart")), QStringLiteral("110"));
    // While the sheet is not submitted its code may be changed; decide() checks the opposite on a
    // submitted one.
    QVERIFY(!readOnly(dialog, "apsCd"));
    fill(dialog, QStringLiteral("wantedAddr"), QStringLiteral("Hamburg"));
    save(dialog);
    // A refused save leaves the dialog open, so its disappearance stands for success. Only then is
    // the stored row worth reading.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(stored(QStringLiteral("100002"), "wantedAddr"), QStringLiteral("Hamburg"));
    QCOMPARE(stored(QStringLiteral("100002"), "applyDepart"), QStringLiteral("110"));

    // Only the department itself.
    withChildren->setChecked(false);
    QVERIFY(clickNode(tree, QStringLiteral("100")));
    // The second condition is needed: the 110 sheet is also absent from a list that is just being
    // emptied. Seeing the 100 sheet shows that the new rows have arrived.
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(list, QStringLiteral("M-APS-110-20261202090000")) < 0 &&
                                 rowOf(list, QStringLiteral("M-APS-100-20261201090000")) >= 0,
                             YVTestWaitMs);

    // A new sheet proposes its code from the department and the clock, and the user as applicant.
    YVQClock::setNow(QDateTime(QDate(2027, 5, 6), QTime(7, 8, 9)));
    dialog = openDialog(win, list, "YVQSYSACTION_ADD", "YVMtrApplyAdd");
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Mtr. Apply"));
    QCOMPARE(value(dialog, QStringLiteral("apsCd")), QStringLiteral("M-APS-100-20270506070809"));
    QCOMPARE(value(dialog, QStringLiteral("applier")), QStringLiteral("System Administrator"));
    QCOMPARE(value(dialog, QStringLiteral("applyDepart")), QStringLiteral("100"));
    // The code was proposed when the dialog opened, so the clock may run again. The dates checked
    // next are filled in by hand and do not depend on it.
    YVQClock::setNow(QDateTime());
    // Wanted on 6 May but applied for on 7 May: one day too early, so the save is refused and the
    // dialog stays open for the next try.
    fill(dialog, {{QStringLiteral("applyDate"), QStringLiteral("2027-05-07")},
                  {QStringLiteral("wantedDate"), QStringLiteral("2027-05-06")}});
    save(dialog);
    QVERIFY(shownWith(QStringLiteral("Please ensure wanted date not earlier than apply date.")));
    // Equal dates are the limit case and must be accepted, since the rule is "not earlier".
    fill(dialog, QStringLiteral("wantedDate"), QStringLiteral("2027-05-07"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QList<QVariantMap> added =
        rowsOf(kSheets, QStringLiteral("apsCd"), QStringLiteral("M-APS-100-20270506070809"));
    // Exactly one row also shows that the refused first save stored nothing under this code.
    QCOMPARE(added.size(), 1);
    // The server gives the sheet its key; apsCd is just the visible code. The key is what links
    // lines and history to the sheet from here on.
    const QString apsNo = added.first().value(QStringLiteral("apsNo")).toString();
    QCOMPARE(added.first().value(QStringLiteral("apsStatCd")).toString(), QStringLiteral("100001"));
    QCOMPARE(added.first().value(QStringLiteral("applyDepart")).toString(), QStringLiteral("100"));
    // After the save the list has to move to the new sheet by itself. The lines added below go to
    // the current sheet, so the test waits for it.
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), apsNo, YVTestWaitMs);
    QVERIFY(waitForRows(lines, 0));

    // Without lines Submit is refused, also when another sheet's count comes in.
    QVERIFY(QMetaObject::invokeMethod(list, "submitOrNot", Q_ARG(QString, QStringLiteral("100001")),
                                      Q_ARG(QString, QStringLiteral("2"))));
    // The pointer is kept and triggered again later, once the sheet has a line and once after it
    // is submitted.
    YVQAction *submit = action(list, "SUBMIT");
    QVERIFY(submit && submit->isEnabled());
    submit->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(
        shownWith(QStringLiteral("This piece of mtr apply has no detail list.can not submit")), YVTestWaitMs);
    QCOMPARE(stored(apsNo, "apsStatCd"), QStringLiteral("100001"));

    // A line through the company-material picker: the material brings its unit.
    dialog = openDialog(win, lines, "YVQSYSACTION_ADD", "YVMtrApplyDetailAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    auto *pick = dialog->findChild<YVQToolButton *>(QStringLiteral("pickMaterial"));
    QVERIFY(pick);
    pick->click();
    QPointer<QWidget> picker =
        qobject_cast<YVQRecordDialog *>(dialog.data())->pickWindow(QStringLiteral("materialInfoName"));
    QVERIFY(picker);
    auto *materials = find<YVQRecordListPane>(picker, "mtrCorpInfoList");
    QVERIFY(materials);
    // This is the picker's own material tree, not the department tree of the main window. The node
    // leads to two materials, one of which is chosen.
    QVERIFY(clickNode(find(picker, "mtrCorpTree"), QStringLiteral("200200")));
    QVERIFY(waitForRows(materials, 2));
    QVERIFY(selectRow(materials, QStringLiteral("232001")));
    YVQAction *ok = toolAction(picker, QStringLiteral("OK"));
    QVERIFY(ok);
    // OK becomes enabled some time after the row is selected; triggering a disabled action would
    // do nothing.
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), YVTestWaitMs);
    ok->trigger();
    QCOMPARE(value(dialog, QStringLiteral("materialInfoName")), QStringLiteral("Cotton waste"));
    QCOMPARE(value(dialog, QStringLiteral("asdQtyUnit")), QStringLiteral("100007"));
    // Zero written with a decimal place: the check has to compare the number, not the text "0".
    fill(dialog, QStringLiteral("asdPrtQty"), QStringLiteral("0.0"));
    save(dialog);
    QVERIFY(shownWith(QStringLiteral("The quantity of mtr can not <=0.")));
    // A fraction is allowed, and it has to reach the server unrounded, as the comparison with 2.5
    // shows.
    fill(dialog, QStringLiteral("asdPrtQty"), QStringLiteral("2.5"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QList<QVariantMap> storedLines = rowsOf(kLines, QStringLiteral("apsNo"), apsNo);
    QCOMPARE(storedLines.size(), 1);
    // The dialog showed the material's name; the line stores its number, which came along with the
    // pick.
    QCOMPARE(storedLines.first().value(QStringLiteral("materialInfoNo")).toString(),
             QStringLiteral("MI0004"));
    QCOMPARE(storedLines.first().value(QStringLiteral("asdPrtQty")).toDouble(), 2.5);
    QVERIFY(waitForRows(lines, 1));
    QCOMPARE(cell(lines, 0, 0), QStringLiteral("Cotton waste"));

    // Edited, the line keeps its material; a second line added and deleted.
    dialog = openDialog(win, lines, "YVQSYSACTION_EDIT", "YVMtrApplyDetailAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("materialInfoName")), QStringLiteral("Cotton waste"));
    // With the pick button disabled the material of a stored line cannot be exchanged; the
    // quantity can.
    QVERIFY(!dialog->findChild<YVQToolButton *>(QStringLiteral("pickMaterial"))->isEnabled());
    fill(dialog, QStringLiteral("asdPrtQty"), QStringLiteral("3"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    storedLines = rowsOf(kLines, QStringLiteral("apsNo"), apsNo);
    QCOMPARE(storedLines.first().value(QStringLiteral("asdPrtQty")).toDouble(), 3.0);
    QCOMPARE(storedLines.first().value(QStringLiteral("materialInfoNo")).toString(),
             QStringLiteral("MI0004"));
    dialog = openDialog(win, lines, "YVQSYSACTION_ADD", "YVMtrApplyDetailAdd");
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // The picker window has been tested above, so this line hands takePick() the values of a
    // chosen material directly.
    qobject_cast<YVQRecordDialog *>(dialog.data())
        ->takePick(QStringLiteral("materialInfoName"),
                   {{QStringLiteral("materialInfoNo"), QStringLiteral("MI0006")},
                    {QStringLiteral("materialInfoName"), QStringLiteral("Paper towels")},
                    {QStringLiteral("unitNo"), QStringLiteral("100007")}});
    fill(dialog, QStringLiteral("asdPrtQty"), QStringLiteral("1"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QVERIFY(waitForRows(lines, 2));
    QVERIFY(selectRow(lines, QStringLiteral("Paper towels")));
    // The answer is queued before the action is triggered, because the confirmation takes it from
    // the seam as soon as it is asked. The other confirmations in these tests work the same way.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(lines, "YVQSYSACTION_DEL")->trigger();
    QVERIFY(waitForRows(lines, 1));
    QCOMPARE(rowsOf(kLines, QStringLiteral("apsNo"), apsNo).size(), 1);

    // With a line the sheet goes to an approver, and its lines are locked: its department's
    // approver wrote it, so the approver above takes it.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    submit->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(stored(apsNo, "apsStatCd"), QStringLiteral("100002"), YVTestWaitMs);
    QCOMPARE(stored(apsNo, "workHolder"), QStringLiteral("U002"));
    QCOMPARE(rowsOf(kHistory, QStringLiteral("apsNo"), apsNo).size(), 1);
    // The lock reaches the lines pane after the status has changed on the server, so it is waited
    // for separately.
    QTRY_VERIFY_WITH_TIMEOUT(!action(lines, "YVQSYSACTION_ADD")->isEnabled(), YVTestWaitMs);
    // Submit stays enabled and says why it does nothing.
    YVQDialogSeam::reset();
    // The message is expected as soon as trigger() returns, and no submit request is pending
    // afterwards: the list refuses by itself, without asking the server. The reset before it makes
    // lastShown() belong to this attempt.
    submit->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("This application has been submitted ,you can not submitted again."));
    QVERIFY(!win->isPending(QStringLiteral("YVMtrApplyList_SubmitApplyList")));
    // A submitted sheet is neither edited nor deleted.
    action(list, "YVQSYSACTION_EDIT")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(
        shownWith(QStringLiteral("This application has been submitted ,you can not edit again.")),
        YVTestWaitMs);
    action(list, "YVQSYSACTION_DEL")->trigger();
    QVERIFY(shownWith(QStringLiteral("This application has been submitted ,you can not delete .")));
    QVERIFY(m_env.server()->record(kSheets, apsNo).size() > 0);

    // Copy: the server's new sheet opens in the editor, with its stored applicant, whoever is
    // logged in.
    YVQWorkbench::instance()->setAppSession(QStringLiteral("EMPLOYEE_NAME"), QStringLiteral("Somebody Else"));
    // Counted before the copy, so that exactly one more sheet can be expected whatever the earlier
    // steps added.
    const int before = m_env.server()->records(kSheets).size();
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list, "COPY")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_env.server()->records(kSheets).size(), before + 1, YVTestWaitMs);
    YVQRecordDialog *editor = nullptr;
    // The pointer is assigned inside the retried expression, so the try that finds the editor also
    // leaves it in the variable for the lines below.
    QTRY_VERIFY_WITH_TIMEOUT(
        (editor = qobject_cast<YVQRecordDialog *>(find(win, "mtrApplySheetEdit"))) != nullptr, YVTestWaitMs);
    QCOMPARE(editor->windowTitle(), QStringLiteral("Copy Mtr Apply Send Sheet"));
    const QString copyNo = editor->key();
    QVERIFY(copyNo != apsNo);
    QCOMPARE(stored(copyNo, "apsStatCd"), QStringLiteral("100001"));
    // The source has one line left after the deletion above, so the copy must bring exactly one of
    // its own.
    QCOMPARE(rowsOf(kLines, QStringLiteral("apsNo"), copyNo).size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(state(editor), 2, YVTestWaitMs);
    QCOMPARE(value(editor, QStringLiteral("applier")), QStringLiteral("System Administrator"));
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), copyNo, YVTestWaitMs);
    // Reset shows the copy again, wanted today.
    fill(editor, {{QStringLiteral("wantedAddr"), QStringLiteral("Kiel")},
                  {QStringLiteral("wantedDate"), QStringLiteral("2030-01-01")}});
    press(editor, "YVQSYSACTION_RESET");
    // The address goes back to the stored one, but the wanted date does not: it becomes the
    // clock's current day instead of the 2030 date typed in.
    QCOMPARE(value(editor, QStringLiteral("wantedAddr")), stored(copyNo, "wantedAddr"));
    QCOMPARE(value(editor, QStringLiteral("wantedDate")), YVQClock::today().toString(QStringLiteral("yyyy-MM-dd")));
    // Using the copy's own apply date satisfies the "not earlier" rule without the test having to
    // know that date.
    fill(editor, {{QStringLiteral("wantedAddr"), QStringLiteral("Bremen")},
                  {QStringLiteral("wantedDate"), value(editor, QStringLiteral("applyDate"))}});
    save(editor);
    QTRY_COMPARE_WITH_TIMEOUT(stored(copyNo, "wantedAddr"), QStringLiteral("Bremen"), YVTestWaitMs);
    // Saving must not replace the applicant with the "Somebody Else" of the session.
    QCOMPARE(stored(copyNo, "applier"), QStringLiteral("System Administrator"));
    // The header pane follows the current sheet.
    QTRY_COMPARE_WITH_TIMEOUT(value(find(win, "mtrApplyDetail"), QStringLiteral("wantedAddr")),
                              QStringLiteral("Bremen"), YVTestWaitMs);
    YVQWorkbench::instance()->setAppSession(QStringLiteral("EMPLOYEE_NAME"),
                                            QStringLiteral("System Administrator"));

    // The copy, still new, goes with its line.
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), copyNo, YVTestWaitMs);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(kSheets, copyNo).isEmpty(), YVTestWaitMs);
    // Deleting the sheet takes its line with it. The source sheet and its line stay on the server
    // for the rest of the run.
    QCOMPARE(rowsOf(kLines, QStringLiteral("apsNo"), copyNo).size(), 0);
}

void TstMtrApply::serverRefuses_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("apsNo");
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QString>("code");
    // Builds the parameter map from plain literals, so that a whole request fits into the
    // expression of its row.
    const auto p = [](std::initializer_list<std::pair<const char *, const char *>> values) {
        QVariantMap m;
        for (const auto &v : values)
            m.insert(QLatin1String(v.first), QLatin1String(v.second));
        return m;
    };
    QTest::newRow("submit an approved sheet") << "YVMtrApplyList_SubmitApplyList"
                                              << "100005" << p({{"apsNo", "100005"}}) << "wrongStatus";
    QTest::newRow("submit a sheet without lines") << "YVMtrApplyList_SubmitApplyList"
                                                  << "100006" << p({{"apsNo", "100006"}}) << "noLines";
    // The tests run as the admin here, while this sheet waits for the second approver, who decides
    // on it in decide().
    QTest::newRow("pass another's work item")
        << "YVMtrApproveAdd_Approve"
        << "100004" << p({{"apsNo", "100004"}, {"workItemId", "100002"}, {"comment", "Pass"}}) << "notHolder";
    // The admin may decide on this sheet, but the work item does not belong to it. Being the right
    // approver is therefore not enough; the item has to match too.
    QTest::newRow("pass with a wrong work item")
        << "YVMtrApproveAdd_Approve"
        << "100003" << p({{"apsNo", "100003"}, {"workItemId", "999"}, {"comment", "Pass"}}) << "notHolder";
    // Sheet and work item are right, so the comment is what is refused: two blanks count as no
    // comment.
    QTest::newRow("pass without a comment")
        << "YVMtrApproveAdd_Approve"
        << "100003" << p({{"apsNo", "100003"}, {"workItemId", "100001"}, {"comment", "  "}}) << "missing";
    QTest::newRow("refuse a new sheet")
        << "YVMtrApproveAdd_Reject"
        << "100001" << p({{"apsNo", "100001"}, {"workItemId", ""}, {"comment", "Fail"}}) << "wrongStatus";
    QTest::newRow("delete a submitted sheet") << "YVMtrApplyList_DelApplyList"
                                              << "100003" << p({{"apsNo", "100003"}}) << "wrongStatus";
    QTest::newRow("a line for an approved sheet") << "YVMtrApplyDetailAdd_AddApplyDetail"
                                                  << "100005"
                                                  << p({{"TDto.apsNo", "100005"},
                                                        {"TDto.materialInfoNo", "MI0001"},
                                                        {"TDto.asdPrtQty", "1"},
                                                        {"TDto.asdQtyUnit", "100005"}})
                                                  << "wrongStatus";
    // Same material and unit as in the row above, but on a new sheet, so neither the status nor
    // the material can be the cause. The next row turns this round, with a good quantity and an
    // unknown material.
    QTest::newRow("a line of no quantity") << "YVMtrApplyDetailAdd_AddApplyDetail"
                                           << "100001"
                                           << p({{"TDto.apsNo", "100001"},
                                                 {"TDto.materialInfoNo", "MI0001"},
                                                 {"TDto.asdPrtQty", "0"},
                                                 {"TDto.asdQtyUnit", "100005"}})
                                           << "quantity";
    QTest::newRow("a line of no material") << "YVMtrApplyDetailAdd_AddApplyDetail"
                                           << "100001"
                                           << p({{"TDto.apsNo", "100001"},
                                                 {"TDto.materialInfoNo", "NOSUCH"},
                                                 {"TDto.asdPrtQty", "1"},
                                                 {"TDto.asdQtyUnit", "100005"}})
                                           << "material";
    QTest::newRow("edit an approved sheet")
        << "YVMtrApplyAdd_EditApply"
        << "100005" << p({{"apsNo", "100005"}, {"memo", "changed"}}) << "wrongStatus";
}

// Sends the request through post(), so the checks of the windows cannot stop it first and the
// server has to refuse on its own. Sheet and line count are compared with their state before the
// request.
void TstMtrApply::serverRefuses()
{
    QFETCH(QString, service);
    QFETCH(QString, apsNo);
    QFETCH(QVariantMap, params);
    QFETCH(QString, code);
    YVQAppMainWin *win = openWindow(QStringLiteral("MTR_MtrApply"), kApply);
    QVERIFY(win);
    const QVariantMap before = m_env.server()->record(kSheets, apsNo);
    const int lines = rowsOf(kLines, QStringLiteral("apsNo"), apsNo).size();
    QMap<QString, QString> sent;
    // The data column holds variants, while post() takes strings.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        sent.insert(it.key(), it.value().toString());
    const QPair<QString, QString> answer = post(win, service, sent);
    QVERIFY2(answer.first != QLatin1String("0"), qPrintable(answer.second));
    // A timeout would pass the check above, as "no answer" is not "0", but it fails here because
    // its error code is empty. Only the ending is compared, so the table can leave out the common
    // start of the codes.
    QVERIFY2(answer.second.endsWith(code), qPrintable(answer.second));
    // The whole record is compared, so a change to a column the request did not name would show as
    // well.
    QCOMPARE(m_env.server()->record(kSheets, apsNo), before);
    QCOMPARE(rowsOf(kLines, QStringLiteral("apsNo"), apsNo).size(), lines);
}

// In the first row 100003 appears twice with different meanings: first as the sheet's number, then
// as the status it has after passing. The last column is the text the decision dialog proposes by
// itself.
void TstMtrApply::decide_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QString>("apsCd");
    QTest::addColumn<QString>("apsNo");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("comment");
    QTest::newRow("the admin passes") << "C001-admin" << YVTestEnv::adminPassword() << "100"
                                      << "M-APS-100-20261203090000"
                                      << "100003"
                                      << "PASS"
                                      << "100003"
                                      << "Approve Pass";
    // Refused, the sheet is new again for its applicant to mend.
    QTest::newRow("the second approver refuses") << "C001-officer" << YVTestEnv::officerPassword() << "110"
                                                 << "M-APS-110-20261204090000"
                                                 << "100004"
                                                 << "REFUSE"
                                                 << "100001"
                                                 << "Approve Fail";
}

// Plays the approver's side as the row's user, then looks at the result as the admin in the other
// window. The rows use different sheets, so neither depends on the other.
void TstMtrApply::decide()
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
    YVQAppMainWin *win = openWindow(QStringLiteral("MTR_MtrApprove"), kApprove);
    QVERIFY(win);
    auto *inbox = find<YVQWorkflowList>(win, "mtrApproveList");
    auto *steps = find<YVQWorkflowHistory>(win, "mtrApplyHistoryList");
    QWidget *tree = find(win, "prtStdTree");
    QVERIFY(inbox && steps && tree);
    // An inbox is one department's: the tree offers no include-children box.
    QVERIFY(!tree->findChild<QCheckBox *>() || tree->findChild<QCheckBox *>()->isHidden());
    QVERIFY(clickNode(tree, dept));
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(inbox, apsCd) >= 0, YVTestWaitMs);
    QVERIFY(selectRow(inbox, apsCd));
    QCOMPARE(cell(inbox, rowOf(inbox, apsCd), 6), QStringLiteral("Submitted"));
    // Steps already recorded, for example the one written by submitting. The later checks expect
    // one more than this, on the server as well as in the pane.
    const int before = rowsOf(kHistory, QStringLiteral("apsNo"), apsNo).size();
    QVERIFY(waitForRows(steps, before));
    // The approver may mend the lines of a submitted sheet (where his rights show the action).
    YVQAction *editLine = action(find<YVQRecordListPane>(win, "mtrApplyDetailList"), "YVQSYSACTION_EDIT");
    // The action is hidden from a user without the right to it, as rightsHideAndRefuse() checks
    // for the officer, and then it need not be enabled.
    QTRY_VERIFY_WITH_TIMEOUT(editLine->isEnabled() || !editLine->isVisible(), YVTestWaitMs);
    // The header's edit knows the sheet is submitted: who asked, when and where stay.
    YVQAction *edit = action(inbox, "YVQSYSACTION_EDIT");
    // Skipped for the officer, who does not see this action.
    if (edit->isVisible()) {
        QPointer<YVQAppWinBase> header = openDialog(win, inbox, "YVQSYSACTION_EDIT", "YVMtrApplyAdd");
        QVERIFY(header);
        QTRY_COMPARE_WITH_TIMEOUT(state(header), 2, YVTestWaitMs);
        for (const char *locked : {"apsCd", "applier", "applyDate", "applyDepart"})
            QVERIFY2(readOnly(header, locked), locked);
        QVERIFY(!readOnly(header, "wantedAddr"));
        // Discards the dialog without saving. It has to be gone before the child windows are
        // counted below.
        delete header.data();
    }
    const int children = win->childWins().size();
    YVQAction *decision = action(inbox, command.toLatin1().constData());
    QVERIFY(decision);
    decision->trigger();
    // The decision must open exactly one child window, and must do so before trigger() returns.
    // That makes the last entry of the list the new dialog.
    QCOMPARE(win->childWins().size(), children + 1);
    QPointer<YVQAppWinBase> dialog = win->childWins().last();
    QVERIFY(qobject_cast<YVQTransitionDialog *>(dialog.data()));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // The proposed comment is left as it is, and the history is searched for the same text at the
    // end.
    QCOMPARE(value(dialog, QStringLiteral("comment")), comment);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    save(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(stored(apsNo, "apsStatCd"), status, YVTestWaitMs);
    const QList<QVariantMap> history = rowsOf(kHistory, QStringLiteral("apsNo"), apsNo);
    QCOMPARE(history.size(), before + 1);
    // Decided, the sheet leaves the inbox; its history shows the new step in the other window.
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(inbox, apsCd) < 0, YVTestWaitMs);
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    // Logged in as the admin again, the test looks for the sheet in its own department's list, so
    // the include-children box plays no part.
    win = openWindow(QStringLiteral("MTR_MtrApply"), kApply);
    QVERIFY(win);
    auto *list = find<YVQWorkflowList>(win, "mtrApplyList");
    QVERIFY(clickNode(find(win, "prtStdTree"), dept));
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(list, apsCd) >= 0, YVTestWaitMs);
    QVERIFY(selectRow(list, apsCd));
    steps = find<YVQWorkflowHistory>(win, "mtrApplyHistoryList");
    QVERIFY(waitForRows(steps, before + 1));
    bool shown = false;
    // Looks through the rows for the comment in column 1, so the check does not depend on whether
    // the newest step is shown first or last.
    for (int row = 0; row < rows(steps); ++row)
        shown = shown || cell(steps, row, 1) == comment;
    QVERIFY(shown);
}

// Checks the officer's rights twice: in the windows, where the actions are hidden, and on the
// server, which must turn down the same work when it is requested directly.
void TstMtrApply::rightsHideAndRefuse()
{
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    YVQAppMainWin *apply = openWindow(QStringLiteral("MTR_MtrApply"), kApply);
    QVERIFY(apply);
    for (const char *name :
         {"MTR_APPLY_LIST_ADD", "MTR_APPLY_LIST_COPY", "MTR_APPLY_LIST_EDIT", "MTR_APPLY_LIST_DEL",
          "MTR_APPLY_LIST_SUBMIT", "MTR_APPLY_DETAILLIST_ADD", "MTR_APPLY_DETAILLIST_DEL"}) {
        YVQAction *a = apply->findChild<YVQAction *>(QLatin1String(name));
        // The action has to exist and be hidden; a misspelt name would give null and fail rather
        // than pass as hidden.
        QVERIFY2(a && !a->isVisible(), name);
    }
    // The counterpart: these must be visible, so a window that simply hides everything does not
    // pass.
    for (const char *name : {"MTR_APPLY_LIST_REFRESH", "MTR_APPLY_DETAILLIST_REFRESH",
                             "MTR_APPLY_APPROVEHISTORY_REFRESH", "COMBINATION_STD_REFRESH"}) {
        YVQAction *a = apply->findChild<YVQAction *>(QLatin1String(name));
        QVERIFY2(a && a->isVisible(), name);
    }
    YVQAppMainWin *approve = openWindow(QStringLiteral("MTR_MtrApprove"), kApprove);
    QVERIFY(approve);
    for (const char *name : {"MTR_APPROVE_LIST_APPROVE", "MTR_APPROVE_LIST_REJECT",
                             "MTR_APPROVE_LIST_REFRESH", "COMBINATION_STD_REFRESH"}) {
        YVQAction *a = approve->findChild<YVQAction *>(QLatin1String(name));
        QVERIFY2(a && a->isVisible(), name);
    }
    for (const char *name :
         {"MTR_APPROVE_LIST_EDIT", "MTR_APPROVE_DETAILLIST_ADD", "MTR_APPROVE_DETAILLIST_EDIT"}) {
        YVQAction *a = approve->findChild<YVQAction *>(QLatin1String(name));
        QVERIFY2(a && !a->isVisible(), name);
    }
    // What is hidden the stand-in refuses.
    const QList<QPair<QString, QMap<QString, QString>>> hidden = {
        {QStringLiteral("YVMtrApplyAdd_AddApply"), {{QStringLiteral("TDto.apsCd"), QStringLiteral("X")}}},
        {QStringLiteral("YVMtrApplyList_SubmitApplyList"),
         {{QStringLiteral("apsNo"), QStringLiteral("100002")}}},
        {QStringLiteral("YVMtrApplyList_CopyApplySheetOrNot"),
         {{QStringLiteral("apsNo"), QStringLiteral("100002")}}},
        {QStringLiteral("YVMtrApplyList_DelApplyList"),
         {{QStringLiteral("apsNo"), QStringLiteral("100002")}}},
        {QStringLiteral("YVMtrApplyAdd_EditApply"), {{QStringLiteral("apsNo"), QStringLiteral("100002")}}},
        {QStringLiteral("YVMtrApplyDetailAdd_AddApplyDetail"),
         {{QStringLiteral("TDto.apsNo"), QStringLiteral("100002")},
          {QStringLiteral("TDto.materialInfoNo"), QStringLiteral("MI0001")},
          {QStringLiteral("TDto.asdPrtQty"), QStringLiteral("1")}}},
        {QStringLiteral("YVMtrApplyDetailList_DeleteMtrApplyDetail"),
         {{QStringLiteral("asdNo"), QStringLiteral("100003")}}}};
    const int sheets = m_env.server()->records(kSheets).size();
    const int lines = m_env.server()->records(kLines).size();
    // The new sheet "X" carries nothing but its code, yet the expected answer is the lacking right
    // and not a complaint about data. The right has to be checked before the content.
    for (const auto &request : hidden) {
        const QPair<QString, QString> answer = post(apply, request.first, request.second);
        QVERIFY2(answer.second == QLatin1String("tiv-standin-right-missing"), qPrintable(request.first));
    }
    // Equal counts show that no sheet or line was added, copied or deleted by the refused
    // requests.
    QCOMPARE(m_env.server()->records(kSheets).size(), sheets);
    QCOMPARE(m_env.server()->records(kLines).size(), lines);
    QVERIFY(closeAll());
    // Leaves the admin logged in, as initTestCase() did, so a test added after this one starts
    // from the same user.
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

// Supplies main() with the application object that widgets need. The .moc include below it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstMtrApply)
#include "tst_mtrapply.moc"
