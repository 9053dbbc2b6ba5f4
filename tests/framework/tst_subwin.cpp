// Window frames without a server: module main window panes, dialog edit tracking, the close protocol.
#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQAppSubWin.h"
#include "YVQEscapeCloses.h"
#include "YVTestWait.h"

#include "YVQComboBox.h"
#include "YVQDataListView.h"
#include "YVQDateEdit.h"
#include "YVQDialogSeam.h"
#include "YVQLineEdit.h"
#include "YVQStatusBar.h"
#include "YVQTabWidget.h"
#include "YVQToolButton.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Builds window frames in-process, changes their inputs, closes or deletes them and checks what is
// left, while message boxes are answered from a script. This dialog is the common subject: its
// getSaveOrNot() passes on contentIsModify(), so the question on closing depends on the edit
// tracking, and saveInfo() just counts its calls. Tests of that question fill the inputs, call
// setInitValue() to fix the starting values, change something, queue an answer and then close.
// Closing and deletion are separate steps, so tests check registration at once and wait for a
// deferred delete through a QPointer.
class Dialog : public YVQAppSubWin
{
public:
    Dialog()
    {
        QVBoxLayout *layout = new QVBoxLayout;
        line = new YVQLineEdit;
        combo = new YVQComboBox;
        date = new YVQDateEdit;
        tool = new YVQToolButton;
        layout->addWidget(line);
        layout->addWidget(combo);
        layout->addWidget(date);
        layout->addWidget(tool);
        setAppLayout(layout);
        // Index 1 of three leaves 0 and 2 free, so a test can move the combo either way and back
        // again.
        combo->addItems({"a", "b", "c"});
        combo->setCurrentIndex(1); // loaded by the program before tracking starts
    }
    bool getSaveOrNot() override { return contentIsModify(); }
    void saveInfo() override { ++saves; }

    YVQLineEdit *line;
    YVQComboBox *combo;
    YVQDateEdit *date;
    YVQToolButton *tool;
    int saves = 0;
};

} // namespace

class TstSubWin : public QObject
{
    Q_OBJECT
private slots:
    // QTest runs this before each data row as well as before each plain slot. An answer that one
    // row queued but did not use, and the count of shown boxes, therefore do not reach the next.
    void init()
    {
        YVQDialogSeam::setScripted(true);
        YVQDialogSeam::reset();
    }

    void panes();
    void editTrackingComparesValues();
    void lineEditTypingCountsWithoutTracking();
    void embeddedListIsNoInput();
    void statusTipsStayInTheDialog();
    void contentReplacement();
    void closeAsksOnlyWhenModified_data();
    void closeAsksOnlyWhenModified();
    void escapeClosesAsTheCloseButtonDoes_data();
    void escapeClosesAsTheCloseButtonDoes();
    void mainWindowWithChildRefusesToClose();
    void resizeFixesAndCentres();
    void childrenAndWindowSession();
    void applicationKeepsItsMainWindows();
    void mainWindowDeletedWithoutClosingIsForgotten();
};

void TstSubWin::panes()
{
    YVQAppMainWin win;
    YVQWidget *left = new YVQWidget;
    YVQWidget *top1 = new YVQWidget;
    YVQWidget *top2 = new YVQWidget;
    YVQWidget *bottom = new YVQWidget;
    // The window is not shown in this test, so isVisible() would be false for every pane.
    // isHidden() reads the pane's own hide flag and tells an empty pane from a used one.
    QVERIFY(win.getTabWidget(YVQAppMainWinLeft)->isHidden());

    win.addAppWidget("Left", YVQAppMainWinLeft, left);
    win.addAppWidget("Top 1", YVQAppMainWinRightTop, top1);
    QVERIFY(!win.getTabWidget(YVQAppMainWinRightTop)->isHidden());
    // A pane with a single page shows no tab bar; the second page added below brings it out.
    QVERIFY(win.getTabWidget(YVQAppMainWinRightTop)->tabBar()->isHidden());
    win.addAppWidget("Top 2", YVQAppMainWinRightTop, top2);
    QVERIFY(!win.getTabWidget(YVQAppMainWinRightTop)->tabBar()->isHidden());
    win.addAppWidget("Bottom", YVQAppMainWinRightBottom, bottom);
    QCOMPARE(win.getTabWidget(YVQAppMainWinRightBottom)->count(), 1);
    QVERIFY(win.findAppWidget("Bottom") == bottom);

    // A name already used is ignored.
    YVQWidget *dup = new YVQWidget(&win);
    // The refused widget is not put into a pane, so it was given the window as parent and is
    // deleted with it.
    win.addAppWidget("Left", YVQAppMainWinRightBottom, dup);
    QVERIFY(win.findAppWidget("Left") == left);
    QCOMPARE(win.getTabWidget(YVQAppMainWinRightBottom)->count(), 1);

    win.removeAppWidget("Bottom");
    QCOMPARE(win.getTabWidget(YVQAppMainWinRightBottom)->count(), 0);
    QVERIFY(!win.findAppWidget("Bottom"));
    // Removing the last page empties the pane but does not hide it again, unlike a pane that has
    // not been filled yet.
    QVERIFY(!win.getTabWidget(YVQAppMainWinRightBottom)->isHidden());
    win.removeAppWidget("Top 1");
    QCOMPARE(win.getTabWidget(YVQAppMainWinRightTop)->count(), 1);
    // A position without a pane gives null, so callers that compute a position must check the
    // result.
    QVERIFY(!win.getTabWidget(YVQAppMainWinPos(3)));
    QVERIFY(!win.shipSelect());

    YVQAppMainWin withShip(true);
    QVERIFY(withShip.shipSelect());
}

// The question on closing compares each input with the value it was filled with: what the program
// or a reply put there before setInitValue() is no change, nor is a change the user took back.
void TstSubWin::editTrackingComparesValues()
{
    Dialog dlg;
    // The constructor already moved the combo to index 1, yet without setInitValue() such a change
    // by the program does not count.
    QVERIFY(!dlg.contentIsModify());
    dlg.date->setDate(QDate(2020, 1, 1)); // before tracking: does not count
    dlg.setInitValue();
    QVERIFY(!dlg.contentIsModify());

    dlg.combo->setCurrentIndex(2);
    QVERIFY(dlg.contentIsModify());
    dlg.combo->setCurrentIndex(1); // changed back: the value it was filled with
    QVERIFY(!dlg.contentIsModify());

    Dialog other;
    other.setInitValue();
    other.date->setDate(QDate(2021, 5, 6)); // by program code after tracking: counts
    QVERIFY(other.contentIsModify());
}

// Unlike the combo and the date, a line edit counts as changed here although setInitValue() was
// not called. The text must come from key events, since typing is what this case is about.
void TstSubWin::lineEditTypingCountsWithoutTracking()
{
    Dialog dlg;
    dlg.show();
    QTest::keyClicks(dlg.line, "typed");
    QVERIFY(dlg.contentIsModify());
}

// A list pane inside the dialog (a sheet's lines) changes its own search and paging inputs with
// every load; the form's question on closing does not count them.
void TstSubWin::embeddedListIsNoInput()
{
    Dialog dlg;
    auto *lines = new YVQDataListView(nullptr, true);
    // The list joins the layout before setInitValue(), so its inputs are already inside the dialog
    // when the starting values are taken.
    dlg.appLayout()->addWidget(lines);
    dlg.setInitValue();
    const QList<YVQComboBox *> own = lines->findChildren<YVQComboBox *>();
    // Without this check a list that had no combo boxes would let the loop below run zero times
    // and prove nothing.
    QVERIFY(!own.isEmpty());
    for (YVQComboBox *combo : own) {
        combo->addItems({"x", "y"});
        // The last index moves the selection for certain: an empty combo selects 0 when the two
        // items arrive and then goes to 1.
        combo->setCurrentIndex(combo->count() - 1);
    }
    QVERIFY(!dlg.contentIsModify());
    // The counterpart: leaving out the list's inputs must not switch off tracking for the form's
    // own.
    dlg.combo->setCurrentIndex(2);
    QVERIFY(dlg.contentIsModify());
}

// Qt passes a status tip event up the parents until a widget takes it. The dialog has to take it
// itself and show the text in its own bar. sendEvent() delivers at once, so no waiting is needed.
void TstSubWin::statusTipsStayInTheDialog()
{
    Dialog dlg;
    QStatusTipEvent tip("a tip");
    QCoreApplication::sendEvent(&dlg, &tip);
    YVQStatusBar *bar = dlg.findChild<YVQStatusBar *>();
    QVERIFY(bar);
    QCOMPARE(bar->currentMessage(), QString("a tip"));
    dlg.hideStatusBar();
    QVERIFY(bar->isHidden());
}

void TstSubWin::contentReplacement()
{
    YVQAppSubWin win;
    QPointer<QVBoxLayout> first = new QVBoxLayout;
    win.setAppLayout(first);
    QVERIFY(win.appLayout() == first);
    QVERIFY(!win.appWidget());
    QWidget *w = new QWidget;
    win.setAppWidget(w);
    // The layout set before is deleted on the spot when a widget replaces it, so callers must not
    // keep a pointer to it. The QPointer turning null shows this.
    QVERIFY(first.isNull());
    QVERIFY(win.appWidget() == w);
    QVERIFY(!win.appLayout());
    QVERIFY(w->parent() == &win);
}

void TstSubWin::closeAsksOnlyWhenModified_data()
{
    QTest::addColumn<bool>("modify");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("saves");
    // Answer 0 means that no answer is queued, because no question is expected.
    QTest::newRow("unmodified closes without question") << false << 0 << true << 0;
    // Yes calls saveInfo() once and refuses the close; the window stays until something else
    // closes it.
    QTest::newRow("yes saves and stays") << true << int(QMessageBox::Yes) << false << 1;
    QTest::newRow("no closes") << true << int(QMessageBox::No) << true << 0;
    QTest::newRow("cancel stays") << true << int(QMessageBox::Cancel) << false << 0;
}

void TstSubWin::closeAsksOnlyWhenModified()
{
    QFETCH(bool, modify);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(int, saves);
    Dialog dlg;
    dlg.show();
    // The starting value is index 1, so the change to 0 below counts. Calling this after the
    // change would make 0 the starting value and no question would come.
    dlg.setInitValue();
    if (modify)
        dlg.combo->setCurrentIndex(0);
    if (answer)
        YVQDialogSeam::pushAnswer(answer);
    // The signal reports an accepted close, not the end of the object: the dialog is a local
    // variable and still exists when the count is read.
    QSignalSpy destroyed(&dlg, &YVQAppWinBase::winDestroyed);
    const bool closed = dlg.close();
    QCOMPARE(closed, closes);
    QCOMPARE(destroyed.count(), closes ? 1 : 0);
    QCOMPARE(dlg.saves, saves);
    QCOMPARE(YVQDialogSeam::shownCount(), modify ? 1 : 0);
    if (modify)
        QCOMPARE(YVQDialogSeam::lastShown().title, QString("Saved Message"));
}

void TstSubWin::escapeClosesAsTheCloseButtonDoes_data()
{
    QTest::addColumn<bool>("modify");
    QTest::addColumn<bool>("closes");
    QTest::newRow("unmodified closes") << false << true;
    QTest::newRow("modified asks, cancel stays") << true << false;
}

// Escape takes the window's own close, with its question when something was changed.
void TstSubWin::escapeClosesAsTheCloseButtonDoes()
{
    QFETCH(bool, modify);
    QFETCH(bool, closes);
    Dialog dlg;
    new YVQEscapeCloses(&dlg);
    dlg.show();
    dlg.setInitValue();
    dlg.activateWindow();
    // focusWidget() is null while no window of the program is active, so the key needs an active
    // window to have a target.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    if (modify)
        dlg.combo->setCurrentIndex(0);
    // Queued for both rows. The unmodified row asks nothing and leaves it unused, which the next
    // init() clears.
    YVQDialogSeam::pushAnswer(QMessageBox::Cancel);
    dlg.combo->setFocus();
    // The key goes to the focused combo box rather than to the dialog, as it does for a user who
    // is in the middle of the form.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(dlg.isVisible(), !closes);
    QCOMPARE(YVQDialogSeam::shownCount(), modify ? 1 : 0);
}

void TstSubWin::mainWindowWithChildRefusesToClose()
{
    YVQAppMainWin *win = new YVQAppMainWin;
    win->show();
    Dialog *dlg = new Dialog;
    QPointer<Dialog> guard(dlg);
    win->addChildWin(dlg);
    QVERIFY(dlg->parentWin() == win);
    QVERIFY(!win->close());
    QCOMPARE(YVQDialogSeam::lastShown().text, QString("Child windows exist, could not close.\n"));

    QVERIFY(dlg->close()); // unmodified
    // The owner drops the dialog as soon as it closes, before the object is deleted. That is why
    // the owner can close even if the delete were still to come.
    QVERIFY(win->childWins().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), YVTestWaitMs); // deleted after it closed
    QVERIFY(win->close());
    delete win;

    // A window deleted while its dialog is still open takes the dialog with it.
    auto *owner = new YVQAppMainWin;
    QPointer<Dialog> open = new Dialog;
    // Registering with addChildWin() is separate from Qt ownership. The explicit parent is what
    // makes the delete of the owner take the dialog along.
    open->setParent(owner, Qt::Dialog);
    owner->addChildWin(open);
    delete owner;
    QVERIFY(open.isNull());

    // A dialog that closed but whose deferred delete has not run yet dies inside its owner's
    // destructor; it must not reach back into the owner's state (caught by the sanitizer build).
    auto *closingOwner = new YVQAppMainWin;
    QPointer<Dialog> closed = new Dialog;
    closed->setParent(closingOwner, Qt::Dialog);
    closingOwner->addChildWin(closed);
    closed->show();
    QVERIFY(closed->close());
    QVERIFY(closingOwner->childWins().isEmpty());
    // No event loop runs between close() and this line, so the deferred delete cannot have
    // happened yet. Waiting here would lose the case.
    QVERIFY(!closed.isNull()); // its delete is still pending
    delete closingOwner;
    QVERIFY(closed.isNull());
}

// A resize fixes the size by setting minimum and maximum alike, and moves the window to the middle
// of the whole primary screen. On a 1920 x 1080 screen at 0,0 a window of 400 x 300 lands at
// 760,390.
void TstSubWin::resizeFixesAndCentres()
{
    YVQAppSubWin win;
    win.resize(400, 300);
    QCOMPARE(win.minimumSize(), QSize(400, 300));
    QCOMPARE(win.maximumSize(), QSize(400, 300));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(win.pos(),
             QPoint(screen.x() + (screen.width() - 400) / 2, screen.y() + (screen.height() - 300) / 2));
}

void TstSubWin::childrenAndWindowSession()
{
    YVQAppWinBase win;
    auto *a = new YVQAppSubWin(&win);
    auto *b = new YVQAppSubWin(&win);
    a->setName("Same");
    b->setName("Same");
    win.addChildWin(a);
    win.addChildWin(b);
    // With two children of one name the first registered is found. The application's lookup of
    // main windows does the opposite and gives the last.
    QVERIFY(win.findChildWinByName("Same") == a);
    QVERIFY(!win.findChildWinByName("same"));
    QCOMPARE(a->windowTitle(), QString("Same"));

    QVERIFY(!win.getWinSession("k").isValid());
    win.setWinSession("k", 1);
    // A second value under the same key replaces the first, even with another type: the number 1
    // gives way to a text.
    win.setWinSession("k", "two");
    QCOMPARE(win.getWinSession("k"), QVariant("two"));
}

// Follows an application without a workbench from its first window to its last: it counts as
// started while at least one main window is registered.
void TstSubWin::applicationKeepsItsMainWindows()
{
    YVQApp app(nullptr);
    QVERIFY(!app.workbench());
    QPointer<YVQAppMainWin> first = new YVQAppMainWin;
    QPointer<YVQAppMainWin> second = new YVQAppMainWin;
    first->setName("Win");
    second->setName("Win");
    QVERIFY(app.addWindow(first));
    QVERIFY(app.isStarted());
    QVERIFY(app.addWindow(second));
    QVERIFY(app.findWindowByName("Win") == second); // the one registered last
    QVERIFY(first->app() == &app);

    auto *dialog = new YVQAppSubWin;
    QVERIFY(app.addWindow(dialog)); // given the application, but not kept
    QVERIFY(dialog->app() == &app);
    dialog->setName("Dialog");
    QVERIFY(!app.findWindowByName("Dialog"));
    delete dialog;

    QVERIFY(second->close());
    QVERIFY(app.isStarted());
    // The lookup falls back to the earlier window at once, although the closed one is still
    // waiting to be deleted.
    QVERIFY(app.findWindowByName("Win") == first);
    QTRY_VERIFY_WITH_TIMEOUT(second.isNull(), YVTestWaitMs); // deleted later by the application
    QVERIFY(first->close());
    QVERIFY(!app.isStarted());
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), YVTestWaitMs);
    QCOMPARE(app.externalCall("ANY", QVariant()), QVariant(0));
}

void TstSubWin::mainWindowDeletedWithoutClosingIsForgotten()
{
    // As when its Qt parent goes first: the window never reports its end, it is only destroyed.
    YVQApp app(nullptr);
    auto *win = new YVQAppMainWin;
    win->setName("Win");
    QVERIFY(app.addWindow(win));
    QVERIFY(app.isStarted());
    delete win;
    // The application must have let go of the pointer during the delete; a window still listed
    // would be read here after its end.
    QVERIFY(!app.findWindowByName("Win"));
    QVERIFY(!app.isStarted());
}

QTEST_MAIN(TstSubWin)
#include "tst_subwin.moc"
