// Repair projects and their works against the stand-in: "Repair Project Management" (a ship's
// projects, the project dialog in its four modes, the detail windows), the works of the chosen
// project (the work dialog in its four modes), the statuses the server keeps, and the actions a
// user without them neither sees nor may use.
#include "YVTestEnv.h"
#include "YVQRecordFamily.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQAppMainWin.h"
#include "YVQBorrow.h"
#include "YVQPaneRequest.h"
#include "YVQClock.h"
#include "YVQFieldBinding.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQReply.h"
#include "YVQWorkbench.h"
#include "YVQWorkflowList.h"

#include "YVQAction.h"
#include "YVQDataListView.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"
#include "YVQTabWidget.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>
#include <YVQDtoRtn.h>

#include "YVTestPath.h"
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace YVTestPanes;

namespace {
// What a repair work dialog shows of what was done: the real dates, the cost and the remark.
const char *const kDone[] = {"repairStartDate", "repairFinishDate", "cost", "memo"};

// Whether the dialog shows each of them, and whether the user may change them.
bool showsDone(YVQAppWinBase *window, bool editable)
{
    // A null window or one of another class gives a null dialog, and the loop then answers false
    // at the first property instead of reading through a null pointer.
    auto *dialog = qobject_cast<YVQRecordDialog *>(window);
    for (const char *property : kDone) {
        // Each field has to be present, not hidden, and writable exactly when editable is true.
        // The comparison looks for the mismatch: with editable false, a writable input gives false
        // == false and the answer is false. isHidden tells whether the field itself was hidden, so
        // a dialog that is not on screen yet can be checked too.
        QWidget *input = dialog ? dialog->input(QLatin1String(property)) : nullptr;
        if (!input || input->isHidden() || YVQFieldBinding::isReadOnly(input) == editable)
            return false;
    }
    return true;
}
} // namespace

namespace {
// The title serves twice: openBorrowed asks the environment for the window granted under it, and
// the tests close the window by it. It has to stay equal to the title the window is opened with.
const QString kTitle = QStringLiteral("Repair Project Management");
const QString kProjects = QStringLiteral("rep_project");
const QString kWorks = QStringLiteral("rep_work");

// The code a project dialog proposes is shown whole in its field: no wider than the room within
// the line's frame.
bool codeShownWhole(QWidget *dialog)
{
    // Either cast may give null, for a window that is no record dialog or a dialog without a line
    // edit for the code; both count as not shown whole.
    auto *form = qobject_cast<YVQRecordDialog *>(dialog);
    auto *edit = form ? qobject_cast<QLineEdit *>(form->input(QStringLiteral("projectCd"))) : nullptr;
    if (!edit)
        return false;
    // The option is put together by hand because a line edit's own initStyleOption is protected.
    // The style needs the field's state, rectangle and frame width to tell where the text may
    // stand.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    // A field without a frame gets a line width of 0, so the style does not take off room for a
    // frame that is not drawn.
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    // The style's contents rectangle knows nothing of the margins set on the field itself, so
    // those are taken off separately.
    const QRect room = edit->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                           .marginsRemoved(edit->textMargins());
    // The width is measured in the field's own font, so the result depends on the platform's fonts
    // and style and is never compared with a fixed number of pixels.
    const int needed = edit->fontMetrics().horizontalAdvance(edit->text());
    // Four pixels of the room are held back: in a room of 200 px a code of 196 px passes and one
    // of 197 px does not.
    if (needed <= room.width() - 4)
        return true;
    // The caller's QVERIFY would report no more than a false, so the text and both widths are
    // written to the log here.
    qWarning("\"%s\" needs %d px, its field gives %d", qPrintable(edit->text()), needed, room.width() - 4);
    return false;
}

} // namespace

// The test object of the repair project window. Its environment is started once, in initTestCase,
// and Qt Test runs the slots in the order they are declared, so records added or completed in one
// function are still there in the next. A new function, or a change of order, has to allow for the
// row counts and statuses the others expect. A failed check returns from its function at once, so
// the helpers that give pointers return null and leave the checking to the test.
class TstRepProjects : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void windowLayout();
    void projects();
    void works();
    // Qt Test pairs a function with the one of the same name ending in _data and runs it once for
    // each row that one adds, so the two names have to change together.
    void copyWithoutARow_data();
    void copyWithoutARow();
    void deleteLeavesAnUnknownStatus_data();
    void deleteLeavesAnUnknownStatus();
    void serverKeepsStatus_data();
    void serverKeepsStatus();
    void rightsHideAndRefuse();

private:
    // Gives the window, or null when opening was refused or no window of that title was granted.
    // Callers check the pointer before they use it.
    YVQAppMainWin *openBorrowed();
    // Points the project list at a ship and returns it, or null when the window has no such list.
    // The rows may come later than the return, so callers wait for a row count or a key before
    // going on.
    YVQWorkflowList *projectList(YVQAppMainWin *win, const QString &ship, const QString &name);

    // Construction only names the plugin and the module; the server is started in initTestCase and
    // stopped in cleanupTestCase.
    YVTestEnv m_env{yvTestPath(YV_REP_PLUGIN), QStringLiteral("Yorvan.TivApp.Rep")};
};

// When a check fails here, Qt Test skips the test functions, so none of them has to ask whether
// the server runs or the user is logged in.
void TstRepProjects::initTestCase()
{
    // Queued signals and signal spies can carry a custom type only once it is registered with Qt's
    // meta-type system.
    qRegisterMetaType<YVQReply *>();
    QString error;
    // start fills in the error text, which becomes the failure message; without it the log would
    // show just that the start failed.
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

// Runs after the last test function, also when some of them failed.
void TstRepProjects::cleanupTestCase()
{
    // A test that failed between its two setNow calls has left the clock fixed; the null date-time
    // is what the tests themselves use to end a fixed moment.
    YVQClock::setNow(QDateTime());
    m_env.closeWithChildren({kTitle});
    m_env.stop();
}

// Runs before each test function and again before each of its data rows, so neither an answer
// queued for a message box nor a message shown earlier can reach the next run.
void TstRepProjects::init()
{
    YVQDialogSeam::reset();
}

YVQAppMainWin *TstRepProjects::openBorrowed()
{
    // As the work orders' "Add RepWorkOrder" opens it.
    return YVQBorrow::openOrTell(nullptr, QStringLiteral("Add RepWorkOrder"), QStringLiteral("Yorvan.TivApp.Rep"),
                                 QStringLiteral("REP_ProjectInfo"))
               ? m_env.granted(kTitle)
               : nullptr;
}

// The ship number and name are handed over as followed values, so the test needs no ship list of
// its own. The list is returned even though its rows may not have arrived.
YVQWorkflowList *TstRepProjects::projectList(YVQAppMainWin *win, const QString &ship, const QString &name)
{
    auto *list = find<YVQWorkflowList>(win, "repProjectList");
    if (list)
        list->follow({{QStringLiteral("shipNo"), ship}, {QStringLiteral("shipName"), name}});
    return list;
}

// Checks the arrangement first and the sizes after it: which pane sits in which tab or splitter,
// and then whether it all still fits on two small frames.
void TstRepProjects::windowLayout()
{
    YVQAppMainWin *win = openBorrowed();
    QVERIFY(win);
    // Climbs from a page to the nearest tab widget around it, or to null. A single step up would
    // not do, since QTabWidget keeps its pages in an inner stack that is their direct parent.
    const auto tabsOf = [](QWidget *page) {
        QWidget *w = page;
        while (w && !qobject_cast<QTabWidget *>(w))
            w = w->parentWidget();
        return qobject_cast<QTabWidget *>(w);
    };
    // Right of the projects, one tab: the works beside the orders.
    YVQTabWidget *right = win->getTabWidget(YVQAppMainWinRightTop);
    QCOMPARE(right->count(), 1);
    QCOMPARE(right->tabText(0), QStringLiteral("Work & Repair list"));
    QVERIFY(win->getTabWidget(YVQAppMainWinRightBottom)->isHidden());
    // The works in a tab of their own, its bar below them.
    QTabWidget *workTabs = tabsOf(find(win, "repWorkList"));
    // The inequality proves the nesting: were the works placed straight in the right-hand tab, the
    // climb would end at that outer tab widget.
    QVERIFY(workTabs && workTabs != right);
    QCOMPARE(workTabs->tabPosition(), QTabWidget::South);
    QCOMPARE(workTabs->count(), 1);
    QCOMPARE(workTabs->tabText(0), QStringLiteral("Work List"));
    // The orders over the order's four tabs, their bar below them as well.
    QWidget *orders = find(win, "repInfoList");
    // A splitter is the direct parent of the widgets it divides, so one step up has to reach it; a
    // wrapper placed around the orders would fail here.
    auto *side = qobject_cast<QSplitter *>(orders->parentWidget());
    QVERIFY(side);
    QCOMPARE(side->orientation(), Qt::Vertical);
    // In a vertical splitter index 0 is the topmost widget, so the orders stand above their
    // detail.
    QCOMPARE(side->indexOf(orders), 0);
    QTabWidget *orderTabs = tabsOf(find(win, "repInfoDetail"));
    // Three things at once: the detail has tabs, they are not the outer ones, and they belong to
    // the same splitter as the orders.
    QVERIFY(orderTabs && orderTabs != right && side->isAncestorOf(orderTabs));
    QCOMPARE(orderTabs->tabPosition(), QTabWidget::South);
    // The titles are gathered and compared as one list, so a missing tab, an extra one and a
    // changed order all fail and show in the message.
    QStringList titles;
    for (int i = 0; i < orderTabs->count(); ++i)
        titles.append(orderTabs->tabText(i));
    QCOMPARE(titles, (QStringList{"Repair Sheet Detail", "Scheduled Part List", "Part Consumption List",
                                  "Effect Wos List"}));
    // On a screen of 1280 by 800, alone and beside the work station (the main window's work area
    // left of it), the window needs no sideways scrolling and every list's commands are in view:
    // none behind a toolbar's "»", the paging bar's controls shown.
    QWidget *frame = win->window();
    // The whole top-level window is resized, because the pane's size follows from its frame. The
    // second size is the narrower and lower one, so it is the stricter pass.
    for (const QSize &size : {QSize(1280, 800), QSize(1000, 630)}) {
        frame->resize(size);
        frame->show();
        QTRY_VERIFY(win->isVisible());
        // Checked before the width itself: a top-level layout does not let its window go below its
        // minimum, so this message tells how many pixels the contents ask for.
        QVERIFY2(frame->minimumSizeHint().width() <= size.width(),
                 qPrintable(QString::number(frame->minimumSizeHint().width())));
        // The resize may take effect only once events are handled, hence a check that is repeated
        // for a while.
        QTRY_COMPARE(frame->width(), size.width());
        for (const char *name : {"repProjectList", "repWorkList", "repInfoList"}) {
            auto *list = find<YVQDataListView>(win, name);
            QVERIFY2(list, name);
            for (QToolBar *bar : list->findChildren<QToolBar *>()) {
                // This is the object name Qt itself gives the extension button of a toolbar. No
                // button passes, and so does a hidden one; a visible one means that some command
                // did not fit.
                auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
                QTRY_VERIFY2(!more || !more->isVisible(), name);
            }
            // isVisible also asks that every ancestor is shown, so a paging control inside a
            // hidden bar fails here although it was not hidden itself.
            QTRY_VERIFY2(list->findChild<QWidget *>(QStringLiteral("allDisplayBox"))->isVisible(), name);
            QTRY_VERIFY2(list->findChild<QWidget *>(QStringLiteral("pageEdit"))->isVisible(), name);
        }
        // The order's detail shows every field whole (it scrolls where the room is short), and
        // the orders above it keep room for their rows.
        auto *detail = find<YVQRecordDetailPane>(win, "repInfoDetail");
        QVERIFY(detail);
        // The fields are taken from the pane's own description, so a field added there is measured
        // here without a change to the test.
        for (const YVQFieldSpec &spec : detail->family().detailFields) {
            const QString &property = spec.property;
            const QWidget *field = detail->field(property);
            // A field squeezed to 18 px whose hint is 22 px fails, and the message names the
            // property with both heights.
            QTRY_VERIFY2(field->height() >= field->sizeHint().height(),
                         qPrintable(QStringLiteral("%1: %2 px of %3").arg(property).arg(field->height())
                                        .arg(field->sizeHint().height())));
        }
        // The room is measured on the viewport, which leaves out the header and the scroll bars.
        // With rows of 24 px it has to be at least 72 px high.
        const QTableView *orderRows = find<YVQDataListView>(win, "repInfoList")->getTableView();
        QVERIFY2(orderRows->viewport()->height() >= 3 * orderRows->verticalHeader()->defaultSectionSize(),
                 qPrintable(QString::number(orderRows->viewport()->height())));
    }
    QVERIFY(m_env.closeWithChildren({kTitle}));
}

// Follows one project through its life: added, edited, completed, copied, shown and deleted. The
// steps build on one another through the project's key and the list's current row. Completing
// comes before copying on purpose, since only a completed source shows that the copy takes over
// neither status nor cost.
void TstRepProjects::projects()
{
    YVQAppMainWin *win = openBorrowed();
    QVERIFY(win);
    // The ship as the window names it (its English name), whatever name the records give it.
    YVQWorkflowList *list = projectList(win, QStringLiteral("S001"), QStringLiteral("NORTHERN STAR"));
    auto *works = find<YVQWorkflowList>(win, "repWorkList");
    QVERIFY(list && works);
    QVERIFY(waitForRows(list, 2));
    QVERIFY(waitForKey(list, QStringLiteral("RP0001")));
    // Two rows here belong to RP0001, the project just chosen; the works follow the list's current
    // row without being asked.
    QVERIFY(waitForRows(works, 2));

    // A new project: its code from the ship and the clock; its plan may not end before it starts.
    YVQClock::setNow(QDateTime(QDate(2027, 2, 3), QTime(4, 5, 6)));
    // A QPointer turns null when its dialog is destroyed. That is how each step below sees that a
    // save went through and the dialog is gone.
    QPointer<YVQAppWinBase> dialog = openDialog(win, list, "YVQSYSACTION_ADD", "YVRepProjectAdd");
    QVERIFY(dialog);
    // The fields are read and filled only after the dialog has reached state 2; every dialog
    // opened here is waited for in the same way.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // The code has been proposed by now, so the fixed moment is given up before anything else asks
    // for the time.
    YVQClock::setNow(QDateTime());
    // The parts are the prefix, the ship number and the fixed moment: 2027-02-03 at 04:05:06 gives
    // 20270203040506.
    QCOMPARE(value(dialog, QStringLiteral("projectCd")), QStringLiteral("PRO-S001-20270203040506"));
    QVERIFY(codeShownWhole(dialog));
    QCOMPARE(value(dialog, QStringLiteral("shipName")), QStringLiteral("NORTHERN STAR"));
    QCOMPARE(value(dialog, QStringLiteral("moneyUnit")), QStringLiteral("100801"));
    // The plan is wrong by one day: it starts on 2 May and finishes on 1 May.
    fill(dialog, {{QStringLiteral("projectName"), QStringLiteral("2027 boiler repairs")},
                  {QStringLiteral("budget"), QStringLiteral("80000")},
                  {QStringLiteral("repairPlanStartDate"), QStringLiteral("2027-05-02")},
                  {QStringLiteral("repairPlanFinishDate"), QStringLiteral("2027-05-01")}});
    save(dialog);
    // The refusal is expected as soon as save returns, without waiting, unlike the refusals
    // further down that come from the server.
    QVERIFY(dialogShown(QStringLiteral("Plan start date should be earlier than plan end date.")));
    // Only the finish date is typed again. The dialog has stayed open with its other entries, and
    // the next save sends them along.
    fill(dialog, QStringLiteral("repairPlanFinishDate"), QStringLiteral("2027-05-06"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QList<QVariantMap> added = m_env.rowsOf(kProjects, QStringLiteral("projectCd"), QStringLiteral("PRO-S001-20270203040506"));
    // Exactly one record: the refused save stored nothing, and the accepted one stored the project
    // once.
    QCOMPARE(added.size(), 1);
    // projectNo is the key of the record and is not the code the user sees in projectCd; the later
    // steps find the project by this key.
    const QString projectNo = added.first().value(QStringLiteral("projectNo")).toString();
    QCOMPARE(added.first().value(QStringLiteral("projectStatCd")).toString(), QStringLiteral("100010"));
    QCOMPARE(added.first().value(QStringLiteral("shipNo")).toString(), QStringLiteral("S001"));
    // After the save the list loads again and moves to the new project by itself. The steps below
    // act on the current row, so they depend on it.
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), projectNo, YVTestWaitMs);
    // Its works: none yet.
    QVERIFY(waitForRows(works, 0));

    // Edited; a plan that ends before it starts is refused here as well.
    dialog = openDialog(win, list, "YVQSYSACTION_EDIT", "YVRepProjectAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("shipName")), QStringLiteral("NORTHERN STAR"));
    // This time the start is moved past the stored finish: 1 June against 6 May.
    fill(dialog, QStringLiteral("repairPlanStartDate"), QStringLiteral("2027-06-01"));
    save(dialog);
    QVERIFY(dialogShown(QStringLiteral("Plan start date should be earlier than plan end date.")));
    fill(dialog, {{QStringLiteral("repairPlanStartDate"), QStringLiteral("2027-05-03")},
                  {QStringLiteral("projectContent"), QStringLiteral("Boiler tubes and burner")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.stored(kProjects, projectNo, "projectContent"), QStringLiteral("Boiler tubes and burner"));
    // The stored start is the corrected 3 May, not the refused 1 June.
    QCOMPARE(m_env.stored(kProjects, projectNo, "repairPlanStartDate"), QStringLiteral("2027-05-03"));

    // Completed with its real dates and cost; then neither edited nor completed again.
    YVQAction *complete = action(list, "COMPLETE");
    // The list may still be loading after the edit, so both the row and the action are waited for.
    // Triggering a disabled action does nothing, and no dialog would follow.
    QTRY_VERIFY_WITH_TIMEOUT(list->currentKey() == projectNo && complete->isEnabled(), YVTestWaitMs);
    const int children = win->childWins().size();
    complete->trigger();
    QCOMPARE(win->childWins().size(), children + 1);
    // A newly opened window is found as the last child, which is trusted only because the count
    // has just grown by one.
    dialog = win->childWins().last();
    QCOMPARE(dialog->objectName(), QStringLiteral("repProjectComplete"));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("projectName")), QStringLiteral("2027 boiler repairs"));
    fill(dialog, {{QStringLiteral("repairStartDate"), QStringLiteral("2027-05-03")},
                  {QStringLiteral("repairFinishDate"), QStringLiteral("2027-05-05")},
                  {QStringLiteral("cost"), QStringLiteral("76500.5")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    // Completing moves the project from 100010 to 100020, the two statuses the tests work with.
    QCOMPARE(m_env.stored(kProjects, projectNo, "projectStatCd"), QStringLiteral("100020"));
    QCOMPARE(m_env.stored(kProjects, projectNo, "cost"), QStringLiteral("76500.5"));
    QCOMPARE(m_env.stored(kProjects, projectNo, "repairFinishDate"), QStringLiteral("2027-05-05"));
    // The server already has the new status, but the refusals below are expected at once, so the
    // list's own row has to show it first.
    QTRY_VERIFY_WITH_TIMEOUT(list->currentKey() == projectNo &&
                                 list->getCurrentRowData().value("projectStatCd").toString() == QLatin1String("100020"),
                             YVTestWaitMs);
    // Clears the messages shown so far, so the next one read cannot come from an earlier step.
    YVQDialogSeam::reset();
    // Completed once: Complete says so and opens nothing.
    const int opened = win->childWins().size();
    complete->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("It couldn't be edited since it has been completed."));
    QCOMPARE(win->childWins().size(), opened);
    action(list, "YVQSYSACTION_EDIT")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("It couldn't be edited since it has been completed."));

    // A copy of a completed project is a new one, under a code of its own; the copied code, typed
    // back, is refused by the server and the form stays.
    YVQClock::setNow(QDateTime(QDate(2028, 1, 2), QTime(3, 4, 5)));
    dialog = openDialog(win, list, "COPY", "YVRepProjectAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    YVQClock::setNow(QDateTime());
    QCOMPARE(value(dialog, QStringLiteral("projectName")), QStringLiteral("2027 boiler repairs"));
    // The name is copied but the code is not: it is made anew from the moment fixed above,
    // 2028-01-02 at 03:04:05.
    QCOMPARE(value(dialog, QStringLiteral("projectCd")), QStringLiteral("PRO-S001-20280102030405"));
    QVERIFY(codeShownWhole(dialog));
    fill(dialog, {{QStringLiteral("projectName"), QStringLiteral("2028 boiler repairs")},
                  {QStringLiteral("projectCd"), QStringLiteral("PRO-S001-20270203040506")}});
    save(dialog);
    // That a code is taken is known to the server, not the form, so this message is waited for.
    QTRY_VERIFY_WITH_TIMEOUT(
        dialogShown(QStringLiteral("\"PRO-S001-20270203040506\" is in use by another record already.")),
        YVTestWaitMs);
    // The dialog comes back to state 2 after the refusal, so the user can correct the code and
    // save again without typing the rest.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QVERIFY(m_env.rowsOf(kProjects, QStringLiteral("projectName"), QStringLiteral("2028 boiler repairs")).isEmpty());
    fill(dialog, QStringLiteral("projectCd"), QStringLiteral("PRO-S001-20280102030405"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    added = m_env.rowsOf(kProjects, QStringLiteral("projectName"), QStringLiteral("2028 boiler repairs"));
    QCOMPARE(added.size(), 1);
    const QString copyNo = added.first().value(QStringLiteral("projectNo")).toString();
    // The source stands at 100020 with a cost of 76500.5; the copy starts at 100010 with no cost.
    QCOMPARE(added.first().value(QStringLiteral("projectStatCd")).toString(), QStringLiteral("100010"));
    QCOMPARE(added.first().value(QStringLiteral("projectCd")).toString(), QStringLiteral("PRO-S001-20280102030405"));
    QVERIFY(added.first().value(QStringLiteral("cost")).toString().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), copyNo, YVTestWaitMs);

    // Two detail windows each show their own project.
    QVERIFY(waitForKey(list, QStringLiteral("RP0001")));
    action(list, "DETAIL")->trigger();
    QPointer<YVQAppWinBase> first = win->childWins().last();
    QVERIFY(waitForKey(list, QStringLiteral("RP0002")));
    action(list, "DETAIL")->trigger();
    QPointer<YVQAppWinBase> second = win->childWins().last();
    // The second Detail has to open a window of its own and not reuse the first one.
    QVERIFY(first && second && first != second);
    // The size asked for, grown to show every field whole.
    QVERIFY(first->width() >= 500 && first->height() >= 350);
    // Equal to itself after expansion means at least as large as the hint both ways. A window of
    // 500 by 350 with a hint of 480 by 400 would expand to 500 by 400 and fail.
    QCOMPARE(first->size(), first->size().expandedTo(first->minimumSizeHint()));
    QTRY_COMPARE_WITH_TIMEOUT(value(first, QStringLiteral("projectCd")), QStringLiteral("PRO-S001-20261120080000"),
                              YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(value(second, QStringLiteral("projectCd")), QStringLiteral("PRO-S001-20261101080000"),
                              YVTestWaitMs);
    QCOMPARE(value(second, QStringLiteral("projectStatName")), QStringLiteral("Completed"));
    // Read once more after the second window has its data: the answer for RP0002 must not have
    // reached the window of RP0001.
    QCOMPARE(value(first, QStringLiteral("projectCd")), QStringLiteral("PRO-S001-20261120080000"));
    QCOMPARE(value(first, QStringLiteral("shipNameCn")), QStringLiteral("NORTHERN STAR"));

    // The completed copy source stays; the new copy goes.
    QVERIFY(waitForKey(list, copyNo));
    // The answer is queued before the trigger, because the question comes up while the action runs
    // and no user is there to press a button.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(kProjects, copyNo).isEmpty(), YVTestWaitMs);
    // Three are left: the ship's two from the start and the project completed above.
    QVERIFY(waitForRows(list, 3));
    // A project that still has works stays.
    QVERIFY(waitForKey(list, QStringLiteral("RP0001")));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list, "YVQSYSACTION_DEL")->trigger();
    // The question is answered with Yes, so it is the server that refuses, and its refusal arrives
    // later as a warning.
    QTRY_VERIFY_WITH_TIMEOUT(YVQDialogSeam::lastShown().icon == QMessageBox::Warning, YVTestWaitMs);
    QVERIFY(!m_env.server()->record(kProjects, QStringLiteral("RP0001")).isEmpty());
    QVERIFY(m_env.closeWithChildren({kTitle}));
}

// Each row names the list to copy from and the warning expected when nothing is chosen there.
void TstRepProjects::copyWithoutARow_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("warning");
    QTest::newRow("projects") << "repProjectList"
                              << "Please select a repair project to copy.";
    QTest::newRow("works") << "repWorkList"
                           << "Please select a repair work to copy.";
}

void TstRepProjects::copyWithoutARow()
{
    QFETCH(QString, list);
    QFETCH(QString, warning);
    YVQAppMainWin *win = openBorrowed();
    QVERIFY(win);
    YVQWorkflowList *projects = projectList(win, QStringLiteral("S001"), QStringLiteral("Northern Star"));
    auto *pane = find<YVQWorkflowList>(win, list.toLatin1().constData());
    QVERIFY(waitForKey(projects, QStringLiteral("RP0001")));
    // Both lists must have their rows before the choice is cleared; rows arriving afterwards could
    // bring a current row back.
    QVERIFY(waitForRows(find<YVQWorkflowList>(win, "repWorkList"), 2));
    // An invalid index leaves the table without a current row while its rows stay, which is the
    // case the Copy action has to notice.
    pane->getTableView()->setCurrentIndex(QModelIndex());
    QVERIFY(pane->currentKey().isEmpty());
    const int children = win->childWins().size();
    action(pane, "COPY")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, warning);
    // The details end with the same text behind a fixed label, so a change of the warning has to
    // reach both places.
    QVERIFY(YVQDialogSeam::lastShown().detail.endsWith(QStringLiteral("DetailedMessage:") + warning));
    QCOMPARE(win->childWins().size(), children);
    QVERIFY(m_env.closeWithChildren({kTitle}));
}

// The same check for a project and for a work; each row gives the list, the record, the column of
// its status and the server's table.
void TstRepProjects::deleteLeavesAnUnknownStatus_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("table");
    QTest::newRow("project without a status") << "repProjectList"
                                              << "RP0001"
                                              << "projectStatCd" << kProjects;
    QTest::newRow("work without a status") << "repWorkList"
                                           << "RW0001"
                                           << "workStatCd" << kWorks;
}

void TstRepProjects::deleteLeavesAnUnknownStatus()
{
    // A row whose status the list does not know (none, or one of no meaning here) is not deleted,
    // and nothing is asked.
    QFETCH(QString, list);
    QFETCH(QString, key);
    QFETCH(QString, status);
    QFETCH(QString, table);
    YVQAppMainWin *win = openBorrowed();
    QVERIFY(win);
    YVQWorkflowList *projects = projectList(win, QStringLiteral("S001"), QStringLiteral("Northern Star"));
    QVERIFY(waitForKey(projects, QStringLiteral("RP0001")));
    auto *pane = find<YVQWorkflowList>(win, list.toLatin1().constData());
    QVERIFY(waitForKey(pane, key));
    // The empty status and 100099 both differ from 100010 and 100020, the statuses the other tests
    // meet.
    for (const QString &unknown : {QString(), QStringLiteral("100099")}) {
        QAbstractItemModel *model = pane->getTableView()->model();
        const int row = pane->getTableView()->currentIndex().row();
        // Every cell of the row carries the whole record under KeyRole, so the status is replaced
        // in each column; whichever cell the list reads, it finds the changed one. The server's
        // record is left as it was.
        for (int column = 0; column < model->columnCount(); ++column) {
            QVariantMap bound = model->index(row, column).data(YVQDtoModel::KeyRole).toMap();
            bound.insert(status, unknown);
            model->setData(model->index(row, column), bound, YVQDtoModel::KeyRole);
        }
        // Makes sure the change has reached the data the list decides by; otherwise a row with its
        // old status would be tried.
        QCOMPARE(pane->getCurrentRowData().value(status).toString(), unknown);
        // Cleared in each pass, so the check for no question at all covers this status alone.
        YVQDialogSeam::reset();
        action(pane, "YVQSYSACTION_DEL")->trigger();
        QVERIFY(YVQDialogSeam::shown().isEmpty());
        // The record still being there could just mean that the delete had not been answered yet;
        // this rules out a delete request under way.
        QVERIFY(!pane->requests()->isWaiting(pane->family().listDelete.id));
        QVERIFY(!m_env.server()->record(table, key).isEmpty());
    }
    QVERIFY(m_env.closeWithChildren({kTitle}));
}

// The same life as in projects, for the works of RP0003 on another ship: added, edited, copied,
// completed, shown and deleted. The ship has one work at the start, and the row counts below add
// up from there.
void TstRepProjects::works()
{
    YVQAppMainWin *win = openBorrowed();
    QVERIFY(win);
    YVQWorkflowList *list = projectList(win, QStringLiteral("S002"), QStringLiteral("Southern Cross"));
    auto *works = find<YVQWorkflowList>(win, "repWorkList");
    QVERIFY(waitForKey(list, QStringLiteral("RP0003")));
    QVERIFY(waitForRows(works, 1));

    // The clock is fixed before the dialog opens, since the proposed code takes in the moment.
    YVQClock::setNow(QDateTime(QDate(2027, 2, 3), QTime(4, 5, 6)));
    QPointer<YVQAppWinBase> dialog = openDialog(win, works, "YVQSYSACTION_ADD", "YVRepWorkAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    YVQClock::setNow(QDateTime());
    // What was done is shown in every mode and written only by Complete.
    QVERIFY(showsDone(dialog, false));
    // A work's code names the ship and the project's key before the moment, so it also shows that
    // the dialog knows the chosen project.
    QCOMPARE(value(dialog, QStringLiteral("workCd")), QStringLiteral("WORK-S002-RP0003-20270203040506"));
    fill(dialog, {{QStringLiteral("workName"), QStringLiteral("Unit 4 piston overhaul")},
                  {QStringLiteral("workTypeCd"), QStringLiteral("100003")},
                  {QStringLiteral("budget"), QStringLiteral("95000")}});
    save(dialog);
    // Everything but the vendor was filled in; the save is refused within the dialog, and the
    // entries stay for the second try.
    QVERIFY(dialogShown(QStringLiteral("Please select repair vendor.")));
    fill(dialog, QStringLiteral("repairVendor"), QStringLiteral("100002"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QList<QVariantMap> added = m_env.rowsOf(kWorks, QStringLiteral("workName"), QStringLiteral("Unit 4 piston overhaul"));
    QCOMPARE(added.size(), 1);
    const QString workNo = added.first().value(QStringLiteral("workNo")).toString();
    // Project and ship were never typed: they come from the project chosen in the list.
    QCOMPARE(added.first().value(QStringLiteral("projectNo")).toString(), QStringLiteral("RP0003"));
    QCOMPARE(added.first().value(QStringLiteral("shipNo")).toString(), QStringLiteral("S002"));
    QCOMPARE(added.first().value(QStringLiteral("workStatCd")).toString(), QStringLiteral("100010"));
    QCOMPARE(added.first().value(QStringLiteral("repairVendor")).toString(), QStringLiteral("100002"));
    QTRY_COMPARE_WITH_TIMEOUT(works->currentKey(), workNo, YVTestWaitMs);

    dialog = openDialog(win, works, "YVQSYSACTION_EDIT", "YVRepWorkAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("workTypeCd")), QStringLiteral("100003"));
    QVERIFY(showsDone(dialog, false));
    fill(dialog, QStringLiteral("chargePerson"), QStringLiteral("Second Engineer"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.stored(kWorks, workNo, "chargePerson"), QStringLiteral("Second Engineer"));

    dialog = openDialog(win, works, "COPY", "YVRepWorkAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    fill(dialog, QStringLiteral("workName"), QStringLiteral("Unit 5 piston overhaul"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    added = m_env.rowsOf(kWorks, QStringLiteral("workName"), QStringLiteral("Unit 5 piston overhaul"));
    QCOMPARE(added.size(), 1);
    const QString copyNo = added.first().value(QStringLiteral("workNo")).toString();
    QCOMPARE(added.first().value(QStringLiteral("projectNo")).toString(), QStringLiteral("RP0003"));
    // The work from the start, the added one and its copy make three.
    QVERIFY(waitForRows(works, 3));

    // Completed: real dates that run backwards are refused.
    QVERIFY(waitForKey(works, workNo));
    YVQAction *complete = action(works, "COMPLETE");
    // The current row has just changed, and the action may be enabled only afterwards.
    QTRY_VERIFY_WITH_TIMEOUT(complete->isEnabled(), YVTestWaitMs);
    complete->trigger();
    dialog = win->childWins().last();
    QCOMPARE(dialog->objectName(), QStringLiteral("repWorkComplete"));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // Here the same four fields that were read-only in Add and Edit have to be writable.
    QVERIFY(showsDone(dialog, true));
    // The finish is one day before the start, 4 January against 5 January, while the cost is
    // already valid; after the refusal only the finish is typed again.
    fill(dialog, {{QStringLiteral("repairStartDate"), QStringLiteral("2027-01-05")},
                  {QStringLiteral("repairFinishDate"), QStringLiteral("2027-01-04")},
                  {QStringLiteral("cost"), QStringLiteral("91000")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(
        dialogShown(QStringLiteral("Execute start date should be earlier than finish end date.")),
        YVTestWaitMs);
    fill(dialog, QStringLiteral("repairFinishDate"), QStringLiteral("2027-01-08"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.stored(kWorks, workNo, "workStatCd"), QStringLiteral("100020"));
    QCOMPARE(m_env.stored(kWorks, workNo, "cost"), QStringLiteral("91000"));
    // The row in the list has to carry the new status before Complete is tried again, because that
    // second try is expected to be refused at once.
    QTRY_VERIFY_WITH_TIMEOUT(works->currentKey() == workNo &&
                                 works->getCurrentRowData().value("workStatCd").toString() == QLatin1String("100020"),
                             YVTestWaitMs);
    YVQDialogSeam::reset();
    const int opened = win->childWins().size();
    complete->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("It couldn't be finished since it has been completed."));
    QCOMPARE(win->childWins().size(), opened);

    // Its detail window.
    action(works, "DETAIL")->trigger();
    QPointer<YVQAppWinBase> detail = win->childWins().last();
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, QStringLiteral("workStatName")), QStringLiteral("Completed"),
                              YVTestWaitMs);
    QVERIFY(detail->width() >= 500 && detail->height() >= 350);
    QCOMPARE(detail->size(), detail->size().expandedTo(detail->minimumSizeHint()));
    QCOMPARE(value(detail, QStringLiteral("vendorName")), QStringLiteral("North Sea Engine Parts"));

    // The copy goes; the completed work asks the stronger question first.
    QVERIFY(waitForKey(works, copyNo));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(works, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(kWorks, copyNo).isEmpty(), YVTestWaitMs);
    QVERIFY(waitForKey(works, workNo));
    YVQDialogSeam::reset();
    // No is queued this time, so the completed work has to survive the question it is asked.
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    action(works, "YVQSYSACTION_DEL")->trigger();
    // The longer question shows that the list has looked at the status of the row before asking.
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("Are you sure to delete a repair work? This repair project has been completed."));
    QVERIFY(!m_env.server()->record(kWorks, workNo).isEmpty());

    // An empty ship empties the projects and every pane downstream.
    list->follow({{QStringLiteral("shipNo"), QString()}, {QStringLiteral("shipName"), QString()}});
    QVERIFY(waitForRows(list, 0));
    // With no project left to follow, the works must not keep showing those of the last one.
    QVERIFY(waitForRows(works, 0));
    QVERIFY(m_env.closeWithChildren({kTitle}));
}

// Each row gives a request, the record it aims at, its parameters, the status the record must have
// afterwards and the end of the expected error code. An empty code means the request is accepted.
void TstRepProjects::serverKeepsStatus_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("code");
    const auto p = &values;
    // The status a client sends is never taken.
    QTest::newRow("an edit sending completed") << "YVRepProjectAdd_EditProject" << kProjects << "RP0003"
                                               << p({{"projectNo", "RP0003"}, {"projectStatCd", "100020"},
                                                     {"projectName", "2026 main engine overhaul"}})
                                               << "100010" << "";
    QTest::newRow("a work edit sending completed")
        << "YVRepWorkAdd_EditWork" << kWorks << "RW0004"
        << p({{"workNo", "RW0004"}, {"workStatCd", "100020"}, {"workName", "Unit 3 liner renewal"}}) << "100010" << "";
    // A completed record does not change.
    QTest::newRow("edit a completed project") << "YVRepProjectAdd_EditProject" << kProjects << "RP0002"
                                              << p({{"projectNo", "RP0002"}, {"projectName", "x"}}) << "100020"
                                              << "wrongStatus";
    // A project code is the company's one project's, another ship's project's too.
    QTest::newRow("an edit taking another project's code")
        << "YVRepProjectAdd_EditProject" << kProjects << "RP0003"
        << p({{"projectNo", "RP0003"}, {"projectCd", "PRO-S001-20261120080000"}}) << "100010" << "exists";
    // RW0003 stands at 100020 before the request, so the cost of 1 must not be written either.
    QTest::newRow("complete a completed work") << "YVRepWorkAdd_CompleteWork" << kWorks << "RW0003"
                                               << p({{"workNo", "RW0003"}, {"cost", "1"}}) << "100020"
                                               << "wrongStatus";
}

// Sends the request straight to the server, past the dialogs and their own checks, so what is
// tested is the server's rule. The window is opened because the request is sent through it.
void TstRepProjects::serverKeepsStatus()
{
    QFETCH(QString, service);
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(QVariantMap, params);
    QFETCH(QString, status);
    QFETCH(QString, code);
    YVQAppMainWin *win = openBorrowed();
    QVERIFY(win);
    // The data column holds variants, while a request carries plain strings.
    QMap<QString, QString> sent;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        sent.insert(it.key(), it.value().toString());
    // Kept whole, so that a refused request can be shown to have changed no field at all, not just
    // not the status.
    const QVariantMap before = m_env.server()->record(table, key);
    const QString answer = answerCode(win, QStringLiteral("rep"), service, sent);
    const char *statusColumn = table == kProjects ? "projectStatCd" : "workStatCd";
    // Checked for accepted and refused requests alike: an accepted edit may change other fields,
    // but the status it sends is left out.
    QCOMPARE(m_env.stored(table, key, statusColumn), status);
    if (code.isEmpty()) {
        QCOMPARE(answer, QString());
    } else {
        // Only the end of the answer is compared, so whatever the server puts before the code does
        // not matter.
        QVERIFY2(answer.endsWith(code), qPrintable(answer));
        QCOMPARE(m_env.server()->record(table, key), before);
    }
    // An add sending a status gets a new record all the same.
    QCOMPARE(answerCode(win, QStringLiteral("rep"), QStringLiteral("YVRepProjectAdd_AddProject"),
                        {{QStringLiteral("TDto.shipNo"), QStringLiteral("S002")},
                         {QStringLiteral("TDto.projectName"), QStringLiteral("Sent as completed")},
                         {QStringLiteral("TDto.projectStatCd"), QStringLiteral("100020")}}),
             QString());
    // The add above runs once for each data row, so the projects of this name pile up: in the
    // fifth run there are five, and each of them must have started at 100010.
    for (const QVariantMap &row : m_env.rowsOf(kProjects, QStringLiteral("projectName"), QStringLiteral("Sent as completed")))
        QCOMPARE(row.value(QStringLiteral("projectStatCd")).toString(), QStringLiteral("100010"));
}

// Tested from both sides: the actions are hidden from a user without the rights, and the server
// refuses the same requests when they are sent without the actions.
void TstRepProjects::rightsHideAndRefuse()
{
    // A window opened for the administrator must not be left over, or its visible actions would be
    // taken for the officer's.
    QVERIFY(m_env.closeWithChildren({kTitle}));
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    YVQAppMainWin *win = openBorrowed();
    QVERIFY(win);
    for (const char *pane : {"PROJECTLIST", "WORKLIST"}) {
        for (const char *name : {"ADD", "COPY", "EDIT", "DEL", "COMPLETE"}) {
            // The right's name is also the object name of its action: WORKLIST and DEL give
            // REP_PROJECT_WORKLIST_DEL.
            const QString right = QStringLiteral("REP_PROJECT_%1_%2").arg(QLatin1String(pane), QLatin1String(name));
            YVQAction *a = win->findChild<YVQAction *>(right);
            // The action has to exist and be hidden. A missing one fails too, so a misspelt name
            // cannot pass for a hidden action.
            QVERIFY2(a && !a->isVisible(), qPrintable(right));
        }
        // The two reading actions stay visible, which shows that the user does have the window and
        // not simply an empty toolbar.
        for (const char *name : {"REFRESH", "DETAIL"}) {
            const QString right = QStringLiteral("REP_PROJECT_%1_%2").arg(QLatin1String(pane), QLatin1String(name));
            YVQAction *a = win->findChild<YVQAction *>(right);
            QVERIFY2(a && a->isVisible(), qPrintable(right));
        }
    }
    const QList<QPair<QString, QMap<QString, QString>>> hidden = {
        {QStringLiteral("YVRepProjectAdd_AddProject"), {{QStringLiteral("TDto.projectName"), QStringLiteral("X")}}},
        {QStringLiteral("YVRepProjectAdd_EditProject"), {{QStringLiteral("projectNo"), QStringLiteral("RP0003")}}},
        {QStringLiteral("YVRepProjectAdd_CompleteProject"), {{QStringLiteral("projectNo"), QStringLiteral("RP0003")}}},
        {QStringLiteral("YVRepProjectList_DelProjectList"), {{QStringLiteral("projectNo"), QStringLiteral("RP0003")}}},
        {QStringLiteral("YVRepWorkAdd_AddWork"), {{QStringLiteral("TDto.workName"), QStringLiteral("X")}}},
        {QStringLiteral("YVRepWorkAdd_CompleteWork"), {{QStringLiteral("workNo"), QStringLiteral("RW0004")}}},
        {QStringLiteral("YVRepWorkList_DelInfoList"), {{QStringLiteral("workNo"), QStringLiteral("RW0004")}}}};
    // The state before the refused requests, for comparison after them: a stored add or delete
    // would change the count of projects, and a completed or deleted RW0004 would differ from its
    // record.
    const int projects = m_env.server()->records(kProjects).size();
    const QVariantMap work = m_env.server()->record(kWorks, QStringLiteral("RW0004"));
    for (const auto &request : hidden) {
        // The exact code is asked for, because a refusal for another reason, such as a missing
        // field, would say nothing about rights.
        QVERIFY2(answerCode(win, QStringLiteral("rep"), request.first, request.second) ==
                     QLatin1String("tiv-standin-right-missing"),
                 qPrintable(request.first));
    }
    QCOMPARE(m_env.server()->records(kProjects).size(), projects);
    QCOMPARE(m_env.server()->record(kWorks, QStringLiteral("RW0004")), work);
    QVERIFY(m_env.closeWithChildren({kTitle}));
    // The administrator is logged in again, as initTestCase left it, for whatever runs afterwards.
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

// Supplies main with the application object the widgets need. The class with Q_OBJECT is declared
// in a source file and not in a header, so the output of moc has to be included after it.
QTEST_MAIN(TstRepProjects)
#include "tst_repprojects.moc"
