// The pick fields and the money field in a sample dialog, against the stand-in with its demo data.
#include "YVTestEnv.h"
#include "YVTestStandin.h"
#include "YVTestWait.h"

#include "YVQAppSubWin.h"
#include "YVQDeptSelect.h"
#include "YVQMoneyEdit.h"
#include "YVQReply.h"
#include "YVQSelect.h"
#include "YVQShipList.h"
#include "YVQShipSelect.h"
#include "YVQWorkbench.h"

#include "YVQAction.h"
#include "YVQComboBox.h"
#include "YVQDialogSeam.h"
#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQToolBar.h"
#include "YVQToolButton.h"

#include <YVQDtoModel.h>
#include <YVQDtoObject.h>

#include <QGridLayout>
#include <QPointer>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTreeView>
#include <QLabel>
#include <QtTest>
#include "YVTestPath.h"

// A unit of measure, as the sample dialog's pick field shows it.
class TstUnit : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString unitNo MEMBER m_unitNo)
    Q_PROPERTY(QString unitName MEMBER m_unitName)
    Q_PROPERTY(QString unitNameEn MEMBER m_unitNameEn)
public:
    // Gives a bare object: the key, columns and titles that prototype() sets are not carried over
    // here.
    YVQDtoObject *getInstance() override { return new TstUnit; }

    // The caller owns the result. The order of the shown properties sets the columns of the pick
    // list, and the tests rely on it: column 0 is the number and column 1 the name. The English
    // name is a property but not a column.
    static TstUnit *prototype()
    {
        auto *p = new TstUnit;
        p->setKeyProperty("unitNo");
        p->setShowProperties({"unitNo", "unitName"});
        p->setBindProperties({"unitNo", "unitName"});
        p->setPropertyAlias({{"unitNo", "Number"}, {"unitName", "Name"}});
        return p;
    }

private:
    QString m_unitNo, m_unitName, m_unitNameEn;
};

// The row type of the money field's currency list. It has no prototype() of its own;
// moneyTypingAndCurrency() sets the key and the shown columns on a local object.
class TstCurrency : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString currencyNo MEMBER m_currencyNo)
    Q_PROPERTY(QString currencyName MEMBER m_currencyName)
public:
    YVQDtoObject *getInstance() override { return new TstCurrency; }

private:
    QString m_currencyNo, m_currencyName;
};

// A module dialog that embeds every picker.
class SampleDialog : public YVQAppSubWin
{
    Q_OBJECT
public:
    // Builds the fields with the dialog as their parent and lays them out one to a row. The first
    // four span six columns because the money field's row below them has six separate parts.
    SampleDialog()
    {
        // Shared by the two unit fields, so it must last through both constructor calls; it is
        // deleted when this constructor ends.
        std::unique_ptr<TstUnit> proto(TstUnit::prototype());
        unit = new YVQSelect(this, nullptr, "YVTstUnitSelect_GetList", "tstUnitList", "tst", proto.get(),
                             "unitNo", "unitName");
        // The same unit table through a service that answers one record or fails.
        single = new YVQSelect(this, nullptr, "YVTstUnitSelect_GetUnit", "tstUnitList", "tst",
                               {{"unitNo", "U003"}}, proto.get(), "unitNo", "unitName");
        dept = new YVQDeptSelect(this);
        ship = new YVQShipSelect(this);
        // The money field is never laid out as a whole. Its label, boxes and unit are placed one
        // by one, while the object itself is parented to the dialog, which then deletes it, and is
        // hidden so that it does not show up on its own.
        money = new YVQMoneyEdit(this, nullptr, true, QString());
        money->setParent(this);
        money->hide();
        auto *layout = new QGridLayout;
        layout->addWidget(unit, 0, 0, 1, 6);
        layout->addWidget(single, 1, 0, 1, 6);
        layout->addWidget(dept, 2, 0, 1, 6);
        layout->addWidget(ship, 3, 0, 1, 6);
        layout->addWidget(money->getMoney(), 4, 0);
        layout->addWidget(money->getMoneyLineEdit(), 4, 1);
        layout->addWidget(money->getComboBox(), 4, 2);
        layout->addWidget(money->getCount(), 4, 3);
        layout->addWidget(money->getMoneyCountEdit(), 4, 4);
        layout->addWidget(money->getCountUnit(), 4, 5);
        setAppLayout(layout);
        setName("Sample");
    }

    // Public so that the tests can work on each field directly. The constructor sets all five.
    YVQSelect *unit = nullptr;
    YVQSelect *single = nullptr;
    YVQDeptSelect *dept = nullptr;
    YVQShipSelect *ship = nullptr;
    YVQMoneyEdit *money = nullptr;
};

namespace {

// A window can hold more than one tool bar; the list's own is known by its refresh action. Returns
// null if no bar has one. The department tree's bar is fetched another way, since its action is
// named OK.
YVQToolBar *listToolBar(QWidget *window)
{
    for (YVQToolBar *bar : window->findChildren<YVQToolBar *>()) {
        if (bar->findActionByName("YVQSYSACTION_REFRESH"))
            return bar;
    }
    return nullptr;
}

// The text a user sees in that cell. The view must already have its model, so the tests first wait
// until the rows have arrived.
QString cell(QAbstractItemView *view, int row, int column)
{
    return view->model()->index(row, column).data().toString();
}

} // namespace

// The environment and its data are shared by the whole run, while each test gets a new dialog. Qt
// Test runs the slots in the order they are declared, and that order counts:
// selectFailedListSaysSo() deletes unit U003 and nothing puts it back, so the tests that expect
// three units stand before it.
class TstPickers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void selectPicksFromStandinList();
    void selectDoubleClickTakesThatRow();
    void selectLooksUpNameOfStoredKey();
    void selectFailedListSaysSo();
    void emptyPickListSaysWhereItsRecordsAreMade();
    void deptTreeTakesOnlyDepartments();
    void deptLookup_data();
    void deptLookup();
    void deptLookupServesEveryWaitingField();
    void deptLookupWithoutWindowKeepsNumber();
    void shipPickBecomesCurrentShip();
    void emptyShipListKeepsShip();
    void moneyConversions_data();
    void moneyConversions();
    void moneyTypingAndCurrency();
    void picksMarkDialogModified();

private:
    QWidget *openPickWindow(YVQToolButton *button);

    YVTestEnv m_fixture;
    SampleDialog *m_dialog = nullptr;
};

// The module files and the picker module directory are set before start(), and the login follows
// once the environment is up.
void TstPickers::initTestCase()
{
    QString error;
    m_fixture.setModuleFiles(YVTestEnv::FrameworkModuleFile);
    m_fixture.addModuleDir(yvTestPath(YV_PICKER_MODULES));
    QVERIFY2(m_fixture.start(&error), qPrintable(error));
    QVERIFY(m_fixture.login("C001-admin", YVTestEnv::adminPassword()));
}

void TstPickers::cleanupTestCase()
{
    m_fixture.stop();
}

// Puts back what outlives a test: the record of shown boxes and the workbench's current ship.
// shipPickBecomesCurrentShip() leaves S002 set there, and a ship field takes the current ship when
// it is built, so the reset has to come before the new dialog.
void TstPickers::init()
{
    YVQDialogSeam::reset();
    YVQWorkbench::instance()->setShipNo(QString(), false);
    YVQWorkbench::instance()->setShipName(QString());
    m_dialog = new SampleDialog;
    m_dialog->show();
    // The tests send mouse and key events to the fields, which needs a window that is really on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
}

// Waits for the pick windows that are closed but not yet deleted, then deletes the dialog. Windows
// still visible are not waited for.
void TstPickers::cleanup()
{
    // Pick windows closed by a test go before their dialog, as they do when a user works.
    QList<QPointer<QObject>> closing;
    // The children are gathered as weak pointers first, because the waiting below runs the event
    // loop, which may delete any of them.
    for (YVQAppWinBase *child : m_dialog->findChildren<YVQAppWinBase *>())
        closing << QPointer<QObject>(child);
    for (const QPointer<QObject> &child : closing) {
        if (child && !static_cast<QWidget *>(child.data())->isVisible())
            QTRY_VERIFY_WITH_TIMEOUT(child.isNull(), YVTestWaitMs);
    }
    delete m_dialog;
    m_dialog = nullptr;
}

// Clicks a field's button and returns the window this opened. The result is null if the click did
// not add exactly one child window or if the window was never exposed, so callers verify it.
QWidget *TstPickers::openPickWindow(YVQToolButton *button)
{
    // Counted anew on each call, since a window from an earlier pick may still be among the
    // children.
    const int before = m_dialog->childWins().size();
    button->click();
    if (m_dialog->childWins().size() != before + 1)
        return nullptr;
    QWidget *win = m_dialog->childWins().last();
    return QTest::qWaitForWindowExposed(win) ? win : nullptr;
}

// Picks with OK and then opens the list a second time to take the same row, counting signals
// across both rounds.
void TstPickers::selectPicksFromStandinList()
{
    YVQSelect *unit = m_dialog->unit;
    QSignalSpy changed(unit, &YVQSelect::itemChanged);
    QWidget *win = openPickWindow(unit->findChild<YVQToolButton *>());
    QVERIFY(win);
    QCOMPARE(win->windowTitle(), QString("Select List"));
    auto *table = win->findChild<QTableView *>();
    // The model may be missing until the answer arrives, so a missing one counts as 0 rows and the
    // wait goes on.
    QTRY_COMPARE_WITH_TIMEOUT(table->model() ? table->model()->rowCount() : 0, 3, YVTestWaitMs);
    // The list opens with its first row current; OK takes it.
    QCOMPARE(table->currentIndex().row(), 0);
    // Read before OK, because the window closes once the item is taken.
    const QString firstNo = cell(table, 0, 0);
    const QString firstName = cell(table, 0, 1);
    YVQToolBar *bar = listToolBar(win);
    QVERIFY(bar);
    // The list's OK button goes under the name of the reset action, which is why the tests trigger
    // that one to take a row.
    QCOMPARE(bar->findActionByName("YVQSYSACTION_RESET")->text(), QString("OK"));
    QVERIFY(!bar->findActionByName("YVQSYSACTION_ADD"));
    bar->findActionByName("YVQSYSACTION_RESET")->trigger();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toString(), firstNo);
    QCOMPARE(unit->getItemNo(), firstNo);
    QCOMPARE(unit->getItemName(), firstName);
    QCOMPARE(unit->findChild<YVQLineEdit *>()->text(), firstName);
    // The window does not have to leave the dialog's list within the click, so its going is waited
    // for.
    QTRY_VERIFY_WITH_TIMEOUT(m_dialog->childWins().isEmpty(), YVTestWaitMs);

    // Taking the same item again changes nothing.
    win = openPickWindow(unit->findChild<YVQToolButton *>());
    QVERIFY(win);
    table = win->findChild<QTableView *>();
    QTRY_COMPARE_WITH_TIMEOUT(table->model() ? table->model()->rowCount() : 0, 3, YVTestWaitMs);
    listToolBar(win)->findActionByName("YVQSYSACTION_RESET")->trigger();
    // Still the one signal from the first round: the field compares the item with the one it has.
    QCOMPARE(changed.size(), 1);
    QVERIFY(!unit->isModify());
}

// Works on the third row, as the first is current from the start and would be taken even if the
// click were ignored.
void TstPickers::selectDoubleClickTakesThatRow()
{
    YVQSelect *unit = m_dialog->unit;
    QWidget *win = openPickWindow(unit->findChild<YVQToolButton *>());
    QVERIFY(win);
    auto *table = win->findChild<QTableView *>();
    QTRY_COMPARE_WITH_TIMEOUT(table->model() ? table->model()->rowCount() : 0, 3, YVTestWaitMs);
    const QString no = cell(table, 2, 0);
    // The click lands in the name column, yet the number expected is the one from column 0: the
    // row counts, not the cell.
    const QRect rect = table->visualRect(table->model()->index(2, 1));
    // visualRect() speaks in viewport coordinates, so the events go to the viewport and not to the
    // table.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(unit->getItemNo(), no);
    QCOMPARE(unit->getItemName(), cell(table, 2, 1));
}

// setItem() loads a stored value and sends no itemChanged, whereas changeByKey() acts like a pick
// and does. The number and the name can part for a while: after U001 Piece, setting U002 without a
// name gives U002 with Piece until the answer turns it into Kilogram.
void TstPickers::selectLooksUpNameOfStoredKey()
{
    YVQSelect *unit = m_dialog->unit;
    QSignalSpy changed(unit, &YVQSelect::itemChanged);
    unit->setItem("U001", "Piece");
    QCOMPARE(unit->getItemName(), QString("Piece"));
    // Without a name the field asks the server; until then the old name stays.
    unit->setItem("U002", QString());
    QCOMPARE(unit->getItemNo(), QString("U002"));
    QCOMPARE(unit->getItemName(), QString("Piece"));
    QTRY_COMPARE_WITH_TIMEOUT(unit->getItemName(), QString("Kilogram"), YVTestWaitMs);
    QCOMPARE(unit->findChild<YVQLineEdit *>()->text(), QString("Kilogram"));
    // An empty number changes nothing.
    unit->setItem(QString(), "Other");
    QCOMPARE(unit->getItemNo(), QString("U002"));
    // Covers all the setItem() calls so far, the one with a looked-up name included.
    QCOMPARE(changed.size(), 0);
    // After clear() the same item is a change again.
    unit->clear();
    QVERIFY(unit->getItemName().isEmpty());
    // The field held U002 Kilogram before clear(), so without the clearing this call would have
    // sent nothing.
    unit->changeByKey("U002", "Kilogram");
    QCOMPARE(changed.size(), 1);
    // A name longer than the box shows its beginning.
    unit->changeByKey("U003", QString(200, QLatin1Char('x')));
    // A cursor at position 0 keeps the start of the 200 characters in view instead of their end.
    QCOMPARE(unit->findChild<YVQLineEdit *>()->cursorPosition(), 0);
}

void TstPickers::selectFailedListSaysSo()
{
    YVQSelect *single = m_dialog->single;
    QWidget *win = openPickWindow(single->findChild<YVQToolButton *>());
    QVERIFY(win);
    auto *table = win->findChild<QTableView *>();
    QTRY_COMPARE_WITH_TIMEOUT(table->model() ? table->model()->rowCount() : 0, 1, YVTestWaitMs);
    QCOMPARE(cell(table, 0, 1), QString("Litre"));

    // The record goes; the service now answers "failed".
    QVERIFY(YVTestStandin::send(YVQWorkbench::instance()->getRequestUrl("tst", "YVTstUnitSelect_DelUnit"),
                                QString(), {{"unitNo", "U003"}})
                .ok());

    // Said in the pick list's own line, which keeps no row of the answer before; no box opens.
    YVQDialogSeam::reset();
    listToolBar(win)->findActionByName("YVQSYSACTION_REFRESH")->trigger();
    auto *notice = win->findChild<QLabel *>(QStringLiteral("noticeLine"));
    QVERIFY(notice);
    // The notice is the sign that the failed answer has arrived. Checking the row count first
    // could still see the old row.
    QTRY_VERIFY_WITH_TIMEOUT(!notice->text().isEmpty(), YVTestWaitMs);
    QCOMPARE(table->model()->rowCount(), 0);
    // The count was reset just before the refresh, so a box shown by that refresh would be seen
    // here.
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
    win->close();
}

// A pick list answered without a row says where such records are made, in its notice line; one
// with rows says nothing.
void TstPickers::emptyPickListSaysWhereItsRecordsAreMade()
{
    // Runs the same field twice. Asking for unit U999 matches nothing and brings up the text;
    // asking without parameters brings rows, and the notice stays empty and hidden.
    YVQSelect *unit = m_dialog->unit;
    unit->setEmptyText(QStringLiteral("Units are made in the units window."));
    for (const auto &[params, said] : QList<std::pair<QMap<QString, QString>, QString>>{
             {{{"unitNo", "U999"}}, QStringLiteral("Units are made in the units window.")}, {{}, QString()}}) {
        // Set before the window opens, as the opening sends the request.
        unit->setRequestParams(params);
        QWidget *win = openPickWindow(unit->findChild<YVQToolButton *>());
        QVERIFY(win);
        auto *table = win->findChild<QTableView *>();
        auto *notice = win->findChild<QLabel *>(QStringLiteral("noticeLine"));
        QVERIFY(table && notice);
        // Waits for the model and not for rows, because no rows is the right outcome in the first
        // round and could not be told from an answer still on its way.
        QTRY_VERIFY_WITH_TIMEOUT(table->model(), YVTestWaitMs);
        QCOMPARE(table->model()->rowCount() == 0, !said.isEmpty());
        QCOMPARE(notice->text(), said);
        QCOMPARE(notice->isVisible(), !said.isEmpty());
        win->close();
    }
}

// Walks through three kinds of node: the company, current from the start, where OK stays enabled
// but answers with a box; a fleet, which greys OK; and a department, which can be taken.
void TstPickers::deptTreeTakesOnlyDepartments()
{
    YVQDeptSelect *dept = m_dialog->dept;
    QSignalSpy changed(dept, &YVQDeptSelect::deptChanged);
    QWidget *win = openPickWindow(dept->findChild<YVQToolButton *>());
    QVERIFY(win);
    QCOMPARE(win->windowTitle(), QString("Dept Tree"));
    auto *tree = win->findChild<QTreeView *>();
    // The tree has a single root, the company; the rest hangs below it.
    QTRY_VERIFY_WITH_TIMEOUT(tree->model() && tree->model()->rowCount() == 1, YVTestWaitMs);
    const QModelIndex top = tree->model()->index(0, 0);
    QVERIFY(tree->isExpanded(top));
    QCOMPARE(tree->currentIndex(), top);
    QCOMPARE(top.data().toString(), QString("Yorvan Demo Shipping"));
    // What may be taken, said while a node that may not is current.
    auto *notice = win->findChild<QLabel *>(QStringLiteral("yvDeptNotice"));
    QVERIFY(notice);
    const QString onlyDepartments = QStringLiteral("Only a department can be taken: a company, fleet or ship is none. "
                                                   "Departments are made in Crew Management: Organization.");
    QCOMPARE(notice->text(), onlyDepartments);
    QVERIFY(notice->isVisible());

    // The company itself is no department.
    YVQToolBar *bar = win->findChild<YVQToolBar *>();
    YVQAction *ok = bar->findActionByName("OK");
    // The company is still current here, so the pick must be refused: a box says why and no
    // deptChanged is sent.
    ok->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QString("No right for this dept"));
    QCOMPARE(changed.size(), 0);

    // A click on the fleet greys OK; one on a department enables it, and OK takes it.
    QModelIndex fleet, technical;
    // The nodes are found by their text, so the test does not depend on the order in which the
    // server lists them.
    for (int row = 0; row < tree->model()->rowCount(top); ++row) {
        const QModelIndex child = tree->model()->index(row, 0, top);
        if (child.data().toString() == QLatin1String("Bulk Carrier Fleet"))
            fleet = child;
        if (child.data().toString() == QLatin1String("Technical Department"))
            technical = child;
    }
    // Both must have been found, or the clicks below would be aimed at empty rectangles.
    QVERIFY(fleet.isValid() && technical.isValid());
    // The department has a node below it and can be taken all the same, so taking is not limited
    // to the ends of the tree.
    QCOMPARE(tree->model()->rowCount(technical), 1);
    // The click can hit this node only because its parent is expanded, as checked above; a node
    // under a collapsed parent has no rectangle.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(fleet).center());
    QVERIFY(!ok->isEnabled());
    QCOMPARE(notice->text(), onlyDepartments);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(technical).center());
    QVERIFY(ok->isEnabled());
    QVERIFY(notice->isHidden());
    ok->trigger();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(dept->getDeptNo(), QString("100"));
    QCOMPARE(dept->getDeptName(), QString("Technical Department"));
    QTRY_VERIFY_WITH_TIMEOUT(m_dialog->childWins().isEmpty(), YVTestWaitMs);
}

// Three outcomes of a number without a name: 110 is a department and gets its name, 500 is known
// but is a fleet, and 999 is unknown. The last two end with both number and name empty.
void TstPickers::deptLookup_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("expectedNo");
    QTest::addColumn<QString>("expectedName");
    QTest::newRow("department") << "110"
                                << "110"
                                << "Marine Engineering";
    QTest::newRow("fleet is no department") << "500"
                                            << ""
                                            << "";
    QTest::newRow("unknown") << "999"
                             << ""
                             << "";
}

// A named department is set first, so that there is an old name to lose. Unlike the unit field,
// this one drops the old name at once while the new number stays until the answer decides on it.
void TstPickers::deptLookup()
{
    QFETCH(QString, number);
    QFETCH(QString, expectedNo);
    QFETCH(QString, expectedName);
    YVQDeptSelect *dept = m_dialog->dept;
    QSignalSpy changed(dept, &YVQDeptSelect::deptChanged);
    dept->setDept("300", "Finance Department");
    QCOMPARE(dept->getDeptName(), QString("Finance Department"));
    // Created after the first setDept(), so it counts only what the lookup sends.
    QSignalSpy lookedUp(dept, &YVQDeptSelect::lookedUp);
    dept->setDept(number, QString());
    QCOMPARE(dept->getDeptNo(), number);
    QVERIFY(dept->getDeptName().isEmpty());
    // The window keeps its requests by name, so the end of this one shows that the answer has been
    // dealt with.
    QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->isPending("YVQDeptSelect_GetDeptList"), YVTestWaitMs);
    QCOMPARE(dept->getDeptNo(), expectedNo);
    QCOMPARE(dept->getDeptName(), expectedName);
    // A lookup is no pick by the user, so deptChanged stays silent; lookedUp is the signal for it.
    QCOMPARE(changed.size(), 0);
    // Its owner hears what the lookup made of the number (a form lets a number that is no
    // department be chosen again).
    QCOMPARE(lookedUp.size(), 1);
    QCOMPARE(lookedUp.first(), (QVariantList{expectedNo, expectedName}));
}

// Three fields share one window. Two wait for a name, and the third was given its name and must
// not be touched by the answer, although 777 came without a lookup.
void TstPickers::deptLookupServesEveryWaitingField()
{
    YVQDeptSelect *first = m_dialog->dept;
    // Local objects with the dialog as parent: they are destroyed at the end of the test, before
    // cleanup() deletes the dialog, and leave its list of children by themselves.
    YVQDeptSelect second(m_dialog);
    YVQDeptSelect named(m_dialog);
    named.setDept("777", "Kept as given");
    first->setDept("110", QString());
    // The window refuses a second lookup while the first is pending; its answer serves both.
    second.setDept("200", QString());
    QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->isPending("YVQDeptSelect_GetDeptList"), YVTestWaitMs);
    QCOMPARE(first->getDeptName(), QString("Marine Engineering"));
    QCOMPARE(second.getDeptName(), QString("Crew Department"));
    // A field that was not waiting keeps what it was given.
    QCOMPARE(named.getDeptNo(), QString("777"));
    QCOMPARE(named.getDeptName(), QString("Kept as given"));
}

// Without a parent there is no window to send the lookup through, so the number is kept and shown
// in place of the name.
void TstPickers::deptLookupWithoutWindowKeepsNumber()
{
    YVQDeptSelect orphan(nullptr);
    orphan.setDept("110", QString());
    QCOMPARE(orphan.getDeptNo(), QString("110"));
    QCOMPARE(orphan.findChild<YVQLineEdit *>()->text(), QString("110"));
}

// A ship picked here reaches two places, the field and the workbench, and both are checked. The
// second half goes the other way: a field built after the workbench's ship was changed starts from
// that ship.
void TstPickers::shipPickBecomesCurrentShip()
{
    YVQShipSelect *ship = m_dialog->ship;
    QSignalSpy changed(ship, &YVQShipSelect::shipChanged);
    QWidget *win = openPickWindow(ship->findChild<YVQToolButton *>());
    QVERIFY(win);
    QCOMPARE(win->windowTitle(), QString("Ship List"));
    auto *table = win->findChild<QTableView *>();
    QTRY_COMPARE_WITH_TIMEOUT(table->model() ? table->model()->rowCount() : 0, 2, YVTestWaitMs);
    // 100 and 300 at least, and never narrower than the column titles.
    QCOMPARE(table->columnWidth(0), qMax(100, table->horizontalHeader()->sectionSizeHint(0)));
    QVERIFY(table->columnWidth(0) > 100); // "Ship Number" with its sort arrow needs more
    QCOMPARE(table->columnWidth(1), 300);
    const QString no = cell(table, 0, 0);
    const QString name = cell(table, 0, 1);
    listToolBar(win)->findActionByName("YVQSYSACTION_RESET")->trigger();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(ship->getShipNo(), no);
    QCOMPARE(ship->getShipName(), name);
    YVQWorkbench *wb = YVQWorkbench::instance();
    QCOMPARE(wb->getShipNo(), no);
    QCOMPARE(wb->getShipName(), name);
    QVERIFY(!wb->getIsShip());
    QTRY_VERIFY_WITH_TIMEOUT(m_dialog->childWins().isEmpty(), YVTestWaitMs);

    // The same ship again: nothing.
    ship->changeByKey(no, "Other name");
    QCOMPARE(changed.size(), 1);
    QCOMPARE(wb->getShipName(), name);

    // A field built later starts from the current ship; on board the button is hidden.
    wb->setShipNo("S002", true);
    wb->setShipName("Southern Cross");
    YVQShipSelect onBoard(m_dialog);
    QCOMPARE(onBoard.getShipNo(), QString("S002"));
    QCOMPARE(onBoard.findChild<YVQLineEdit *>()->text(), QString("Southern Cross"));
    QVERIFY(onBoard.findChild<YVQToolButton *>()->isHidden());
}

// Feeds a ship list by hand with a model that holds no rows, so no server answer is involved, and
// checks that neither the filling nor OK reports a ship.
void TstPickers::emptyShipListKeepsShip()
{
    YVQShipList list(nullptr);
    QSignalSpy picked(&list, &YVQShipList::selectedItemChangedSignal);
    TstUnit proto;
    auto *empty = new YVQDtoModel(nullptr, &proto);
    // An empty list is still a valid answer: fillDataToList() must return true for it and leave
    // the model without rows.
    QVariant none = QVariantList();
    QVERIFY(empty->fillDataToList(&none));
    // Gives the model to the list, which deletes it as its child.
    empty->setParent(&list);
    list.updateModel(empty);
    QCOMPARE(picked.size(), 0);
    // The first column is as wide as its title needs.
    QVERIFY(list.getTableView()->columnWidth(0) >= list.getTableView()->horizontalHeader()->sectionSizeHint(0));
    // OK without a ship says so.
    listToolBar(&list)->findActionByName("YVQSYSACTION_RESET")->trigger();
    // OK with no row current sends no signal; the box checked next is all that happens.
    QCOMPARE(picked.size(), 0);
    QCOMPARE(YVQDialogSeam::lastShown().text, QString("Please select a ship"));
}

// The count is the amount divided by 10000, so 12345 gives 1.2345. An amount has two decimals and
// a count six, which fit each other: the smallest amount, 0.01, is exactly the smallest count,
// 0.000001.
void TstPickers::moneyConversions_data()
{
    QTest::addColumn<bool>("typeAmount");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("other");
    QTest::newRow("amount 12345") << true << "12345" << "12345" << "1.2345";
    QTest::newRow("amount 10000") << true << "10000" << "10000" << "1";
    // The calculated side is written out in plain decimals, never as 1.5e-4, and without trailing
    // zeros, as 10000 giving 1 shows.
    QTest::newRow("amount 1.5") << true << "1.5" << "1.5" << "0.00015";
    QTest::newRow("amount 0.01") << true << "0.01" << "0.01" << "0.000001";
    // An amount takes what the server stores: two decimals; a third typed is not taken.
    QTest::newRow("amount five decimals") << true << "1.23456" << "1.23" << "0.000123";
    QTest::newRow("amount below a cent") << true << "0.009" << "0.00" << "0";
    // Ten digits before the point: the typed decimals stop at two, and 9999999999.99 divided by
    // 10000 is 999999.999999, which still comes out exact.
    QTest::newRow("largest amount") << true << "9999999999.99999" << "9999999999.99" << "999999.999999";
    QTest::newRow("count 2.5") << false << "2.5" << "2.5" << "25000";
    QTest::newRow("count 1.2345") << false << "1.2345" << "1.2345" << "12345";
    QTest::newRow("count of a cent") << false << "0.000001" << "0.000001" << "0.01";
    // The seventh decimal is not taken, so 0.000000 is left in the box and the amount becomes 0.
    // The typed side keeps its zeros as typed; only the calculated side is shortened.
    QTest::newRow("count below a cent") << false << "0.0000009" << "0.000000" << "0";
}

// Types into one box and reads the other, in the direction the row asks for.
void TstPickers::moneyConversions()
{
    QFETCH(bool, typeAmount);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, other);
    YVQMoneyEdit *money = m_dialog->money;
    YVQLineEdit *from = typeAmount ? money->getMoneyLineEdit() : money->getMoneyCountEdit();
    YVQLineEdit *to = typeAmount ? money->getMoneyCountEdit() : money->getMoneyLineEdit();
    from->setFocus();
    from->selectAll();
    // Empties the box first, so that the typed text does not mix with what was there.
    QTest::keyClick(from, Qt::Key_Backspace);
    // Sent as key presses, because setText() on a line edit passes by its validator and the
    // refused digits would get in.
    QTest::keyClicks(from, typed);
    QCOMPARE(from->text(), shown);
    QCOMPARE(to->text(), other);
}

void TstPickers::moneyTypingAndCurrency()
{
    YVQMoneyEdit *money = m_dialog->money;
    QCOMPARE(money->getMoney()->text().startsWith("Money"), true);
    QCOMPARE(money->getCountUnit()->text(), QString("Wan Yuan"));

    // Setting the amount from code updates the count as typing does.
    money->setMoneyText("10000");
    QCOMPARE(money->getMoneyText(), QString("10000"));
    QCOMPARE(money->getMoneyCountEdit()->text(), QString("1"));
    // Erasing the amount sets the count to 0; signs and letters are refused.
    money->getMoneyLineEdit()->selectAll();
    QTest::keyClick(money->getMoneyLineEdit(), Qt::Key_Backspace);
    QCOMPARE(money->getMoneyCountEdit()->text(), QString("0"));
    // Of the three keys only the digit gets in, so the box ends with 1.
    QTest::keyClicks(money->getMoneyLineEdit(), "-1a");
    QCOMPARE(money->getMoneyLineEdit()->text(), QString("1"));

    // The currencies come from a stand-in list.
    QSignalSpy replies(m_dialog, &YVQAppWinBase::requestEnd);
    QVERIFY(m_dialog->request("currencies", "tst", "YVTstCurrency_GetList", "tstCurrencyList", {}));
    QVariant body;
    // Takes the body out of the reply while the signal is being delivered, for use after the wait.
    connect(m_dialog, &YVQAppWinBase::requestEnd, this,
            [&body](const QString &, YVQReply *reply) { body = reply->bodyData(); });
    QVERIFY(replies.wait(YVTestWaitMs));
    TstCurrency proto;
    // The key is what setCurrentSelectCombox() and its getter work with, while the second shown
    // property, the name, is what the box displays.
    proto.setKeyProperty("currencyNo");
    proto.setShowProperties({"currencyNo", "currencyName"});
    auto *currencies = new YVQDtoModel(nullptr, &proto);
    currencies->setParent(m_dialog);
    QVERIFY(currencies->fillDataToList(&body));
    QCOMPARE(currencies->rowCount(), 2);
    // Column 1 is currencyName, so choosing USD shows Dollar in the box.
    money->setModel(currencies, 1);
    money->setCurrentSelectCombox("USD");
    QCOMPARE(money->getCurrentSelectCombox(), QString("USD"));
    QCOMPARE(money->getComboBox()->currentText(), QString("Dollar"));
    // The unit beside the count follows the currency's name, and the last check makes sure that it
    // also changes back.
    QCOMPARE(money->getCountUnit()->text(), QString("Wan Dollar"));
    money->setCurrentSelectCombox("CNY");
    QCOMPARE(money->getCountUnit()->text(), QString("Wan Yuan"));
}

// Checks that the dialog notices a change made inside one of its fields.
void TstPickers::picksMarkDialogModified()
{
    // Takes the present content as the starting point. Modified means different from this, so the
    // check that follows has to come before the pick.
    m_dialog->setInitValue();
    QVERIFY(!m_dialog->contentIsModify());
    m_dialog->unit->changeByKey("U001", "Piece");
    QVERIFY(m_dialog->contentIsModify());
}

QTEST_MAIN(TstPickers)
#include "tst_pickers.moc"
