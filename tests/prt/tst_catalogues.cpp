// The company catalogues of the spare-parts and the materials plug-ins, loaded by the workbench
// against the stand-in: the catalogue window (the tree of types or standards, the paged list, the
// detail with its drawing, the warehouse movements), the item dialog (for materials with the
// standard manual), the panes each lends to other plug-ins, the hand-overs to the warehouse and
// finance plug-ins (two test peers, peer/whs.json and peer/fin.json, stand for those) and the rights
// of the catalogue's actions. A case both catalogues share has a row per module; CTest runs the
// program as tst_prt and as tst_mtr, YV_TEST_MODULES ("prt", "mtr") keeping the rows and cases of
// that module only.
#include "YVTestEnv.h"
#include "YVTestModules.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQAppSubWin.h"
#include "YVQDownloadCache.h"
#include "YVQPickerWin.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQReply.h"
#include "YVQSelect.h"
#include "YVQWorkbench.h"

#include "YVQAction.h"
#include "YVQComboBox.h"
#include "YVQDataListView.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"
#include "YVQTabWidget.h"
#include "YVQToolBar.h"
#include "YVQWidget.h"

#include "YVStandinServer.h"

#include <YVQDataEngine.h>
#include <YVQDtoModel.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTreeView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "YVTestPath.h"

using namespace YVTestPanes;

namespace {

// What differs between the two catalogues.
struct Module
{
    // All members are plain C strings, so two of them swapped in a table row still compile. The
    // first four are the QTest row name, the name checked against YV_TEST_MODULES, the plug-in
    // handed to yvTestPath, and the key under which the workbench finds the application.
    const char *row, *module, *plugin, *appKey;
    // The catalogue window: function key and title, the stand-in's table, its requests.
    const char *function, *title, *table, *listGet, *detailGet, *traceGet, *drawing;
    // The item dialog's class, and the panes by object name.
    const char *dialog, *list, *trace, *detail, *tree;
    // The detail's name field (empty while no item is chosen).
    const char *nameProperty;
};

// The entries are filled by position and must follow the member order of Module. Their own order
// counts too: the data rows name a module by 0 or 1, and m_wins is indexed the same way.
const Module kModules[] = {
    {"spare parts", "prt", YV_PRT_PLUGIN, "Yorvan.TivApp.Prt", "PRT_BasicInfo", "Part Information",
     "prt_part_info", "YVPrtInfoList_GetPrtInfoList", "YVPrtInfoDetail_GetPrtInfoDetail",
     "YVPrtStatusTraceList_GetStatusInfo", "YVPrtInfoDetail_DownBlueprint", "YVPrtInfoAdd", "prtInfoList",
     "prtStatusTraceList", "prtInfoDetail", "prtTypeTree", "prtName"},
    {"materials", "mtr", YV_MTR_PLUGIN, "Yorvan.TivApp.Mtr", "MTR_BasicInfo", "Mtr. Corporation Manaul",
     "mtr_material_info", "YVMtrCorpInfoList_GetCorpInfoList", "YVMtrCorpInfoDetail_GetCorpMtrInfoDetail",
     "YVMtrStatusTraceList_GetStatusInfo", "YVMtrCorpInfoDetail_DownBlueprint", "YVMtrCorpInfoAdd",
     "mtrCorpInfoList", "mtrStatusTraceList", "mtrCorpInfoDetail", "mtrCorpTree", "materialInfoName"},
};
// References, not copies: indexOf tells the modules apart by address, so these must stay bound to
// the table's own elements.
const Module &kPrt = kModules[0];
const Module &kMtr = kModules[1];

// Shortens the table's C strings to QString where the workbench, the server and the window helpers
// want one.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// Cases with a row per module ask this while adding rows, those of a single module ask it to skip
// themselves. initTestCase uses the same answer to decide which plug-ins to load.
bool runs(const Module &m)
{
    return yvTestModuleRuns(m.module);
}

// Compares addresses, not contents. A copy of the spare-parts entry would be taken for the
// materials and give 1, so pass Module by reference, as kPrt, kMtr or kModules[index].
int indexOf(const Module &m)
{
    return &m == &kPrt ? 0 : 1;
}

// Callers use the result at once without a check, so ask only for a module whose plug-in
// initTestCase has loaded.
YVQApp *lender(const Module &m)
{
    return YVQWorkbench::instance()->findAppByKey(s(m.appKey));
}

// The calls a test peer took, by its application key.
QVariantList callsOf(const char *appKey)
{
    // The list is a snapshot. A test that wants to see a new call has to ask again after
    // triggering it. An entry is a map holding the "command" and its "arg". The peer must be
    // loaded, as the found application is used unchecked.
    return YVQWorkbench::instance()->findAppByKey(s(appKey))->property("calls").toList();
}

// Matches the visible text rather than an object name, so it depends on the caption staying as it
// is. The first match wins, and without one the result is null, which the caller has to verify.
YVQAction *toolAction(QWidget *window, const QString &text)
{
    for (YVQAction *a : window->findChildren<YVQAction *>()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

} // namespace

// One environment, one login and one catalogue window per module serve the whole run. The cases
// therefore share the server's records and the chosen tree node. A case chooses the node it needs
// itself, usually with showNode, and takes record counts before it acts instead of assuming fixed
// ones. The slots' names and order matter: QTest pairs a case with its _data slot by name and runs
// the cases in the order declared here.
class TstCatalogues : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void openOnceMenuAndHandOvers_data();
    void openOnceMenuAndHandOvers();
    // This case and the next wait for what the tree announces by itself after opening, so they
    // must run before a case that clicks a node. The list of type 100001 would also be one part
    // longer once addCopyEditDelete has added its part under 100011.
    void catalogueFollowsTypeNodes();
    void catalogueFollowsTreeNodes();
    void emptiedNodeKeepsTheCommands_data();
    void emptiedNodeKeepsTheCommands();
    void detailAndTraceFollowTheRow();
    void addCopyEditDelete();
    void addByHandAndFromManualEditDelete();
    void addNeedsANodeBelowTheRoot_data();
    void addNeedsANodeBelowTheRoot();
    void failedSaveKeepsTheDialog();
    void dialogChecks_data();
    void dialogChecks();
    void drawingFetchedOnce_data();
    void drawingFetchedOnce();
    void drawingCache_data();
    void drawingCache();
    void borrowOrganisationTree();
    void borrowPicker_data();
    void borrowPicker();
    void pickerRecordsAPartHandedInByName();
    void pickersRecordAMaterialHandedInByName_data();
    void pickersRecordAMaterialHandedInByName();
    void materialPickersKeepTheLastPick_data();
    void materialPickersKeepTheLastPick();
    void applicationSlotsInTheirOrder();
    void lendCommandsRefuseMissingArguments();
    void applyWithoutTheTree();
    void rightsShowOrHideActions_data();
    void rightsShowOrHideActions();

private:
    // A row per module that runs; the column "index" names it.
    void modules();
    YVQAppMainWin *openCatalogue(const Module &m);
    // Null when the window could not be opened, and again once it has been closed. The rights case
    // puts a new window in the same place, so ask here each time rather than keeping the pointer
    // over such a change.
    YVQAppMainWin *win(const Module &m) const { return m_wins[indexOf(m)]; }
    // The panes are looked up by object name in the module's own catalogue window, so a pane of
    // the same name inside a lent picker is not meant here. Cases with a picker search the picker
    // itself.
    YVQRecordListPane *list(const Module &m) const { return find<YVQRecordListPane>(win(m), m.list); }
    YVQRecordListPane *trace(const Module &m) const { return find<YVQRecordListPane>(win(m), m.trace); }
    QWidget *detail(const Module &m) const { return find(win(m), m.detail); }
    QWidget *tree(const Module &m) const { return find(win(m), m.tree); }
    // Clicks the node and waits until its items (and the detail of the first) are in.
    bool showNode(const Module &m, const QString &stdNo);
    // Says whether the catalogue has finished reading; it looks once and does not wait.
    bool settled(const Module &m) const;
    // The add dialog under the node, ready.
    YVQRecordDialog *openAdd(const Module &m, const QString &stdNo);
    // A materials picker: the standard manual's, from an add dialog it leaves in *dialog, or the
    // company materials' lent to the borrower.
    YVQPickerWin *openMaterialPicker(bool manual, YVQAppMainWin *borrower, QPointer<YVQRecordDialog> *dialog);

    // Created in initTestCase by the first module that runs. It stays null when YV_TEST_MODULES
    // names neither, which cleanupTestCase has to allow for.
    std::unique_ptr<YVTestEnv> m_env;
    // Indexed by indexOf. The place of a module that does not run stays null, and cleanup passes
    // that null on to closeChildren. As guarded pointers they turn null by themselves when a
    // window is destroyed.
    QPointer<YVQAppMainWin> m_wins[2];
};

// The order is fixed: plug-ins and peers are added first, then the environment starts, then the
// administrator logs in, and last the catalogues open. If a check here fails, QTest runs none of
// the cases but still calls cleanupTestCase.
void TstCatalogues::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariant, so a pointer type that a signal carries has
    // to be known to the meta-type system before a spy listens.
    qRegisterMetaType<YVQReply *>();
    for (const Module &m : kModules) {
        if (!runs(m))
            continue;
        // The first running module supplies the plug-in and application key the environment is
        // built with; a second one is merely added. With YV_TEST_MODULES=mtr the materials take
        // the first place, with both modules the spare parts do.
        if (!m_env)
            m_env = std::make_unique<YVTestEnv>(yvTestPath(m.plugin), s(m.appKey));
        else
            m_env->addPlugin(yvTestPath(m.plugin));
    }
    // Must come before the lines below, which use m_env without asking.
    QVERIFY2(m_env, "YV_TEST_MODULES names neither prt nor mtr");
    // The warehouse peer is needed for the spare parts alone, whose menu has an entry that calls
    // it. The finance peer below is called from both menus.
    if (runs(kPrt))
        m_env->addPlugin(yvTestPath(YV_PRT_PEER_WHS));
    m_env->addPlugin(yvTestPath(YV_PRT_PEER_FIN));
    QString error;
    // The error text is filled by start and becomes the failure message.
    QVERIFY2(m_env->start(&error), qPrintable(error));
    // The administrator, because the cases add, edit and delete through actions that are hidden
    // from a user without those rights.
    QVERIFY(m_env->login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    for (const Module &m : kModules) {
        if (!runs(m))
            continue;
        // Stored before it is checked, since win() reads the stored pointer.
        m_wins[indexOf(m)] = openCatalogue(m);
        QVERIFY(win(m));
    }
}

// QTest calls this even when initTestCase failed, hence the test for a missing environment.
void TstCatalogues::cleanupTestCase()
{
    if (!m_env)
        return;
    // Goes through both titles, including that of a module that was not loaded, and does not look
    // at the result. The windows go before the environment that serves them is stopped.
    for (const Module &m : kModules)
        m_env->closeWindows({s(m.title)});
    m_env->stop();
}

// QTest runs this before every data row, not once per case. The checks for "no message shown" and
// the reading of the last message can therefore speak of the current row alone.
void TstCatalogues::init()
{
    YVQDialogSeam::reset();
}

// Runs after every data row, even one that stopped at a failed check. Some cases rely on it and
// leave a dialog open on purpose, such as dialogChecks and failedSaveKeepsTheDialog; without it
// the dialog would still be there for the next row.
void TstCatalogues::cleanup()
{
    for (YVQAppMainWin *w : m_wins)
        closeChildren(w);
}

void TstCatalogues::modules()
{
    QTest::addColumn<int>("index");
    for (const Module &m : kModules) {
        if (runs(m))
            QTest::newRow(m.row) << indexOf(m);
    }
}

// Asks the module's application to open its window by function key and then looks the window up by
// title. With the window already open the same one comes back, so this serves both to open and to
// find. The result is null if no main window has that title.
YVQAppMainWin *TstCatalogues::openCatalogue(const Module &m)
{
    // Through the module's own application: both may be loaded.
    lender(m)->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                            QVariantMap{{QStringLiteral("function"), s(m.function)}});
    return qobject_cast<YVQAppMainWin *>(m_env->window(s(m.title)));
}

// True when the list, the detail and the movements have no request under way. A count of 0 passes,
// so an empty node counts as settled. The drawing's request is left out: drawingFetchedOnce waits
// for that one itself.
bool TstCatalogues::settled(const Module &m) const
{
    return !win(m)->isPending(s(m.listGet)) && !win(m)->isPending(s(m.detailGet)) &&
           !win(m)->isPending(s(m.traceGet)) && rows(list(m)) >= 0;
}

// Gives false at once if the tree has no such node, or after YVTestWaitMs if the answers do not
// come.
bool TstCatalogues::showNode(const Module &m, const QString &stdNo)
{
    if (!clickTreeNode(tree(m), QStringLiteral("stdNo"), stdNo))
        return false;
    // qWaitFor tests the condition before it waits, so this relies on the list's request being
    // pending as soon as the click returns. If the request started later, the old rows would pass
    // for the new node's.
    return QTest::qWaitFor([&] { return settled(m); }, YVTestWaitMs);
}

// Chooses the node first, because Add files the new item under it and is refused at the root. Null
// stands for a failure at any of the steps: the node, the dialog or its getting ready.
YVQRecordDialog *TstCatalogues::openAdd(const Module &m, const QString &stdNo)
{
    if (!showNode(m, stdNo))
        return nullptr;
    // The cast also turns a dialog that did not open into null, in which case the wait below is
    // skipped and null returned.
    auto *dialog = qobject_cast<YVQRecordDialog *>(openDialog(win(m), list(m), "YVQSYSACTION_ADD", m.dialog));
    // The tests wait for state 2 before they read or fill a form, as the defaults and choices come
    // from the server. If that takes too long the dialog stays open as a child window, and cleanup
    // closes it.
    if (dialog && !QTest::qWaitFor([&] { return state(dialog) == 2; }, YVTestWaitMs))
        return nullptr;
    return dialog;
}

// The entry numbers are positions in "entries", counted from 0, and -1 means the menu has no such
// entry to try. A menu entry inserted in front of them moves these numbers as well as the list.
void TstCatalogues::openOnceMenuAndHandOvers_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("leftTab");
    QTest::addColumn<QString>("unknownKey");
    QTest::addColumn<QString>("unknownCommand");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("entries");
    // The windows the lender opens by their function keys, and the entry that opens one.
    QTest::addColumn<QStringList>("keys");
    // Runs parallel to "keys": the window opened by keys.at(i) must bear the title keyed.at(i).
    // Both lists are empty for the materials, so the loop over them does nothing there.
    QTest::addColumn<QStringList>("keyed");
    QTest::addColumn<int>("windowEntry");
    QTest::addColumn<QString>("entryWindow");
    // The hand-overs: the warehouse's stock-in and stock-out window, the finance's expenses.
    QTest::addColumn<int>("whsEntry");
    QTest::addColumn<int>("finEntry");
    // The titles belonging, in this order, to PRT_ShipPartInfo, PRT_PrtShipSetting and
    // PRT_StockAlarm in the row below.
    const QStringList ship = {"Ship Part Information", "Part Ship Setting", "Part Stock Alarm"};
    // Here 5 is "Part Warehouse" and 6 is "Part Finance". No window entry is tried (-1), because
    // the three windows are opened by key instead.
    if (runs(kPrt))
        QTest::newRow(kPrt.row) << 0 << "Cwbt Tree"
                                << "PRT_NoSuchKey"
                                << "YVPRT_NoSuchCommand"
                                << "Part Management"
                                << QStringList{kPrt.title,     "Ship Part Information",  "Part Apply",
                                               "Part Approve", "Part Send Detail Sheet", "Part Warehouse",
                                               "Part Finance", "Part Ship Setting",      "Part Stock Alarm"}
                                << QStringList{"PRT_ShipPartInfo", "PRT_PrtShipSetting", "PRT_StockAlarm"}
                                << ship << -1 << QString() << 5 << 6;
    // Here 7 is "Mtr. Stock Alarm", the entry that opens a window, and 5 is "Mtr. Finance". There
    // is no warehouse entry, hence the -1 before the 5.
    if (runs(kMtr))
        QTest::newRow(kMtr.row)
            << 1 << QString() << "MTR_NoSuchKey"
            << "MTR_NoSuchCommand"
            << "Mtr. Management"
            << QStringList{"Mtr. Corporation Manual", "Mtr. Ship Configure", "Mtr. Apply",
                           "Mtr. Send Sheet",         "Mtr. Approve",        "Mtr. Finance",
                           "Mtr. Ship Setting",       "Mtr. Stock Alarm"}
            << QStringList() << QStringList() << 7 << "Mtr. Stock Alarm" << -1 << 5;
}

// The menu's actions are taken from a bar of the test's own and then triggered for real, so the
// entries' texts and their effects are checked on the same objects.
void TstCatalogues::openOnceMenuAndHandOvers()
{
    QFETCH(int, index);
    QFETCH(QString, leftTab);
    QFETCH(QString, unknownKey);
    QFETCH(QString, unknownCommand);
    QFETCH(QString, menu);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, keyed);
    QFETCH(int, windowEntry);
    QFETCH(QString, entryWindow);
    QFETCH(int, whsEntry);
    QFETCH(int, finEntry);
    const Module &m = kModules[index];
    // Opened again, the window is found by its title, not made twice.
    QCOMPARE(openCatalogue(m), win(m));
    // An empty name means the tab is not looked at for this module.
    if (!leftTab.isEmpty())
        QCOMPARE(win(m)->getTabWidget(YVQAppMainWinLeft)->tabText(0), leftTab);
    // An unknown function key and an unknown command must both answer a false value, not an empty
    // variant; QCOMPARE tells the two apart.
    QCOMPARE(lender(m)->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                                     QVariantMap{{QStringLiteral("function"), unknownKey}}),
             QVariant(false));
    QCOMPARE(lender(m)->externalCall(unknownCommand, QVariant()), QVariant(false));

    // Without a menu bar the application has to decline. The bar below is a local one, so the
    // workbench's own menu is not touched.
    QVERIFY(!lender(m)->createMenus(nullptr));
    QMenuBar bar;
    QVERIFY(lender(m)->createMenus(&bar));
    QCOMPARE(bar.actions().size(), 1);
    QCOMPARE(bar.actions().first()->text(), menu);
    QStringList texts;
    // Kept until the end of the case, since the entries are triggered further down by their
    // position in this list.
    const QList<QAction *> items = bar.actions().first()->menu()->actions();
    for (QAction *a : items)
        texts.append(a->text());
    QCOMPARE(texts, entries);
    // The messages are cleared on each turn, so that the check below concerns the opening of this
    // window and a failure points at the right key. The window is looked up directly after the
    // call: it has to be there when the call returns.
    for (int i = 0; i < keys.size(); ++i) {
        YVQDialogSeam::reset();
        lender(m)->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                                QVariantMap{{QStringLiteral("function"), keys.at(i)}});
        QVERIFY2(m_env->window(keyed.at(i)), qPrintable(keyed.at(i)));
        QVERIFY(YVQDialogSeam::shown().isEmpty());
    }
    // The windows opened by key are closed again, so that only the catalogue stays for the rest of
    // the run.
    if (!keyed.isEmpty())
        QVERIFY(m_env->closeWindows(keyed));
    // The window's title is polled, not read at once, unlike after the calls by function key
    // above.
    if (windowEntry >= 0) {
        items.at(windowEntry)->trigger();
        QTRY_VERIFY(m_env->window(entryWindow));
    }
    // The peers keep their calls for the whole run, and the finance peer gets one from both rows.
    // Counting before and after is what makes "exactly one more" hold in either order.
    const int whsBefore = whsEntry >= 0 ? int(callsOf("Yorvan.TivApp.Whs").size()) : 0;
    const int finBefore = int(callsOf("Yorvan.TivApp.Fin").size());
    if (whsEntry >= 0)
        items.at(whsEntry)->trigger();
    // The counts below are compared without waiting, as the peers are called directly while the
    // entry is being triggered.
    items.at(finEntry)->trigger();
    if (whsEntry >= 0) {
        const QVariantList whs = callsOf("Yorvan.TivApp.Whs");
        QCOMPARE(whs.size(), whsBefore + 1);
        // The warehouse is reached by a command of its own, while the finance peer below gets the
        // general command for opening a window, with the function key in its argument.
        QCOMPARE(whs.last().toMap().value("command").toString(), QStringLiteral("YVWHS_OpenIOWin"));
    }
    const QVariantList fin = callsOf("Yorvan.TivApp.Fin");
    QCOMPARE(fin.size(), finBefore + 1);
    QCOMPARE(fin.last().toMap().value("command").toString(), QStringLiteral("YVQCORE_OpenAppWin"));
    QCOMPARE(fin.last().toMap().value("arg").toMap().value(QStringLiteral("function")).toString(),
             QStringLiteral("FIN_Expense"));
    // The menu entry of the window brings the open one forward.
    items.at(0)->trigger();
    QCOMPARE(m_env->window(s(m.title)), win(m));
}

void TstCatalogues::catalogueFollowsTypeNodes()
{
    // A skip shows in the test's output as such, so a run for the materials alone does not pass
    // this case off as having succeeded.
    if (!runs(kPrt))
        QSKIP("The spare parts' case.");
    const Module &m = kPrt;
    // The root type is announced once the tree is in: every part of the company.
    QTRY_VERIFY_WITH_TIMEOUT(rows(list(m)) >= 5 && settled(m), YVTestWaitMs);
    // The node is chosen by its number. showNode returns once the list, the detail and the
    // movements are in, which is why the columns below can be compared without waiting.
    QVERIFY(showNode(m, QStringLiteral("100001")));
    // "Mechanical" has no parts of its own: those of its child types are listed.
    QCOMPARE(sortedColumn(list(m), 0), (QStringList{QStringLiteral("Booster pump mechanical seal"),
                                                    QStringLiteral("Crosshead bearing shell"),
                                                    QStringLiteral("Fuel injection valve")}));
    // Only that the column is filled is checked, in whichever row comes first; the order of the
    // rows is not laid down here.
    QCOMPARE(cell(list(m), 0, 3).isEmpty(), false); // unit name
    // A different node with a single part is shown in between. Without it the list would still
    // hold the three parts of 100001, and the direct call below would prove nothing.
    QVERIFY(showNode(m, QStringLiteral("100031")));
    QCOMPARE(sortedColumn(list(m), 0), QStringList{QStringLiteral("Lube oil filter element")});

    // The announcement's second value is not read: a type always lists the parts below it too.
    QVERIFY(QMetaObject::invokeMethod(list(m), "changeByStdID", Q_ARG(QString, QStringLiteral("100001")),
                                      Q_ARG(QString, QStringLiteral("0")),
                                      Q_ARG(QString, QStringLiteral("100001")),
                                      Q_ARG(QString, QStringLiteral("100000"))));
    // The slot was called directly rather than through the tree, so the wait that showNode would
    // have done has to be done here.
    QVERIFY(QTest::qWaitFor([&] { return settled(m); }, YVTestWaitMs));
    QCOMPARE(sortedColumn(list(m), 0), (QStringList{QStringLiteral("Booster pump mechanical seal"),
                                                    QStringLiteral("Crosshead bearing shell"),
                                                    QStringLiteral("Fuel injection valve")}));
    // Changing nodes is ordinary use: no message may appear on the way.
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

// The message texts are those of the application, letter by letter, and the request name is the
// one a delete would send. The node must hold at least one item, or the emptying would not be
// seen.
void TstCatalogues::emptiedNodeKeepsTheCommands_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("deleteDetail");
    QTest::addColumn<QString>("deleteRequest");
    if (runs(kPrt))
        QTest::newRow(kPrt.row) << 0 << "100001"
                                << "Please select a part to delete."
                                << "YVPrtInfoList_DeletePrtInfo";
    if (runs(kMtr))
        QTest::newRow(kMtr.row)
            << 1 << "200110"
            << "Please select a piece of crop. mtr. Information to delete,or you won't delete"
            << "YVMtrCorpInfoList_DelCorpInfoList";
}

// Checks the state between two nodes: the list has lost its node and rows, but its commands must
// neither be switched off nor send a request without a target.
void TstCatalogues::emptiedNodeKeepsTheCommands()
{
    QFETCH(int, index);
    QFETCH(QString, node);
    QFETCH(QString, deleteDetail);
    QFETCH(QString, deleteRequest);
    const Module &m = kModules[index];
    QVERIFY(showNode(m, node));
    // The starting point: rows are there and the commands are on, so the emptiness further down is
    // the result of the announcement.
    QVERIFY(rows(list(m)) > 0);
    QVERIFY(list(m)->getToolbar()->isEnabled());
    // The tree takes its node away (a tree answered without nodes announces an empty one).
    const QString none;
    // The two lists listen through different slots, one with four strings and one with three.
    // invokeMethod finds a slot by name and argument types at run time and answers false on a
    // mismatch, so a changed signature fails here and not in the compiler.
    QVERIFY(index == 0
                ? QMetaObject::invokeMethod(list(m), "changeByStdID", Q_ARG(QString, none),
                                            Q_ARG(QString, none), Q_ARG(QString, none), Q_ARG(QString, none))
                : QMetaObject::invokeMethod(list(m), "changeByTree", Q_ARG(QString, none),
                                            Q_ARG(QString, none), Q_ARG(QString, none)));
    // Rows alone would not do: the next check makes sure the list was emptied without asking the
    // server for an empty node.
    QVERIFY(waitForRows(list(m), 0));
    QVERIFY(!win(m)->isPending(s(m.listGet)));
    // The commands stay on and say what is missing; Refresh asks for nothing.
    QVERIFY(list(m)->getToolbar()->isEnabled());
    // A request counts as pending from the moment it is sent, so looking right after the trigger
    // is enough to show that none was.
    action(list(m), "YVQSYSACTION_REFRESH")->trigger();
    QVERIFY(!win(m)->isPending(s(m.listGet)));
    action(list(m), "YVQSYSACTION_DEL")->trigger();
    QVERIFY(!win(m)->isPending(deleteRequest));
    // Checked first because last() below must not be called on an empty list.
    QVERIFY(!YVQDialogSeam::shown().isEmpty());
    // Compares the end of the detail text, as the general part in front of "DetailedMessage:" is
    // not this case's concern.
    QVERIFY2(YVQDialogSeam::shown().last().detail.endsWith(QStringLiteral("DetailedMessage:") + deleteDetail),
             qPrintable(YVQDialogSeam::shown().last().detail));
    // Gives the shared window a node again and shows that the list recovers from having had none.
    QVERIFY(showNode(m, node));
}

void TstCatalogues::catalogueFollowsTreeNodes()
{
    if (!runs(kMtr))
        QSKIP("The materials' case.");
    const Module &m = kMtr;
    // The root is announced once the tree is in; it holds no material of its own.
    QTRY_VERIFY_WITH_TIMEOUT(rows(list(m)) == 0 && settled(m), YVTestWaitMs);
    // The tree shows the names of its nodes.
    const QAbstractItemModel *nodes = tree(m)->findChild<QTreeView *>()->model();
    // A tree not yet filled would give an invalid index, whose data is an empty text, and the
    // comparison would fail. The second line goes one level down to the root's first child.
    QCOMPARE(nodes->index(0, 0).data().toString(), QStringLiteral("Company materials"));
    QCOMPARE(nodes->index(0, 0, nodes->index(0, 0)).data().toString(), QStringLiteral("Deck stores"));
    QVERIFY(showNode(m, QStringLiteral("200110")));
    // The materials' list has the code in column 0 and the name in column 1, whereas the spare
    // parts have the name in column 0. That is why rows are chosen by code here and by name there.
    QCOMPARE(sortedColumn(list(m), 1),
             (QStringList{QStringLiteral("Heaving line"), QStringLiteral("Mooring rope 64 mm")}));
    QVERIFY(selectRow(list(m), QStringLiteral("211464")));
    // The detail comes with a request of its own after the row is chosen. Once this first field
    // has arrived the others are in as well and are compared directly.
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(m), QStringLiteral("materialInfoModel")),
                              QStringLiteral("8-strand polypropylene, 220 m"), YVTestWaitMs);
    QCOMPARE(value(detail(m), QStringLiteral("unitName")), QStringLiteral("Piece"));
    QCOMPARE(value(detail(m), QStringLiteral("msiCd")), QStringLiteral("211464"));
    // The movements tab lists the material's movements, newest first.
    QVERIFY(waitForRows(trace(m), 2));
    // Fixed rows are compared, not a sorted column, because the order itself is under test.
    QCOMPARE(cell(trace(m), 0, 4), QStringLiteral("Send to ship"));
    QCOMPARE(cell(trace(m), 1, 4), QStringLiteral("Purchase stock-in"));
    QVERIFY(trace(m)->getToolbar()->isEnabled());
    // A material without movements, chosen after one with two: the old rows must go and not stay
    // beside the new detail.
    QVERIFY(selectRow(list(m), QStringLiteral("211801")));
    QVERIFY(waitForRows(trace(m), 0));

    // A node without materials empties the list, the detail and the movements, without a word.
    QVERIFY(showNode(m, QStringLiteral("200100")));
    // A node with one material comes first, so that the list and the detail have something to lose
    // when the root is chosen next.
    QVERIFY(waitForRows(list(m), 1));
    QVERIFY(showNode(m, QStringLiteral("200000")));
    QVERIFY(waitForRows(list(m), 0));
    // An empty name field is the sign that no item is on show.
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(m), s(m.nameProperty)), QString(), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(rows(trace(m)), 0, YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

// Follows two parts of the same node, one without movements and one with three, so that the second
// also shows the movements being filled after they were empty.
void TstCatalogues::detailAndTraceFollowTheRow()
{
    if (!runs(kPrt))
        QSKIP("The spare parts' case.");
    const Module &m = kPrt;
    QVERIFY(showNode(m, QStringLiteral("100001")));
    // showNode leaves the list on a row of its own choosing; the part wanted is selected by name.
    QVERIFY(selectRow(list(m), QStringLiteral("Crosshead bearing shell")));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(m), QStringLiteral("prtModel")), QStringLiteral("CBS-50"),
                              YVTestWaitMs);
    // The type shown is the part's own, "Bearings and seals", and not the chosen node "Mechanical"
    // under which it is merely listed.
    QCOMPARE(value(detail(m), QStringLiteral("stdName")), QStringLiteral("Bearings and seals"));
    QCOMPARE(value(detail(m), QStringLiteral("unitName")), QStringLiteral("Set"));
    // The maker appears under a name here; which name is left open.
    QVERIFY(!value(detail(m), QStringLiteral("prtMakerName")).isEmpty());
    // No movements for that part.
    QTRY_VERIFY_WITH_TIMEOUT(!win(m)->isPending(s(m.traceGet)) && rows(trace(m)) == 0, YVTestWaitMs);

    // From CBS-50 to FIV-50: the changed model tells that the detail now belongs to the second
    // part before its movements are counted.
    QVERIFY(selectRow(list(m), QStringLiteral("Fuel injection valve")));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(m), QStringLiteral("prtModel")), QStringLiteral("FIV-50"),
                              YVTestWaitMs);
    QVERIFY(waitForRows(trace(m), 3));
    // Compared as a sorted set, since this case is about which movements appear and not about
    // their order.
    QCOMPARE(sortedColumn(trace(m), 4),
             (QStringList{QStringLiteral("Purchase stock-in"), QStringLiteral("Return from ship"),
                          QStringLiteral("Send to ship")}));
    QCOMPARE(cell(trace(m), 0, 2), QStringLiteral("Fuel injection valve"));
    QVERIFY(trace(m)->getToolbar()->isEnabled());
}

// One part's life in four steps, building on one another: the copy is what gets edited and then
// deleted. The part added first, "Exhaust valve spindle", stays on the server under 100011, so
// later cases find one part more there.
void TstCatalogues::addCopyEditDelete()
{
    if (!runs(kPrt))
        QSKIP("The spare parts' case.");
    const Module &m = kPrt;
    const QString parts = s(m.table);
    QVERIFY(showNode(m, QStringLiteral("100011")));
    // Taken after the node is shown and before the dialog opens; the check after saving expects
    // exactly one more.
    const int before = m_env->server()->records(parts).size();

    // Add under the chosen type.
    QPointer<YVQAppWinBase> dialog = openDialog(win(m), list(m), "YVQSYSACTION_ADD", m.dialog);
    QVERIFY(dialog);
    // Copy opens its form under this same title, since it too makes a new part.
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Part"));
    QCOMPARE(qobject_cast<YVQRecordDialog *>(dialog.data())->input(QStringLiteral("prtSpec"))->statusTip(),
             QStringLiteral("Please input number of specification."));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // Maker and unit are given by their numbers, as stored in the record, not by the names the
    // user sees in the form.
    fill(dialog, {{QStringLiteral("prtName"), QStringLiteral("Exhaust valve spindle")},
                  {QStringLiteral("prtModel"), QStringLiteral("EVS-9")},
                  {QStringLiteral("prtMaker"), QStringLiteral("100001")},
                  {QStringLiteral("unitNo"), QStringLiteral("100006")},
                  {QStringLiteral("memo"), QStringLiteral("Spare for cylinder 3")}});
    save(dialog);
    // The pointer is a guarded one: it turns null when the dialog is destroyed, which the form
    // does itself after a successful save. A save that was refused would leave it set and end here
    // in a timeout.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    // No waiting is needed here: the dialog closes after the server has answered, so the record
    // already exists.
    QCOMPARE(m_env->server()->records(parts).size(), before + 1);
    // The list reads itself again and makes the new part current.
    QTRY_COMPARE_WITH_TIMEOUT(cell(list(m), list(m)->getTableView()->currentIndex().row(), 0),
                              QStringLiteral("Exhaust valve spindle"), YVTestWaitMs);
    // The new part's number is given by the server, so it has to be read from the row the list has
    // made current.
    const QString added = list(m)->currentKey();
    QVariantMap stored = m_env->server()->record(parts, added);
    // The chosen type goes into both columns, though the form was never told it by the test.
    QCOMPARE(stored.value("stdNo").toString(), QStringLiteral("100011"));
    QCOMPARE(stored.value("prtTypeCd").toString(), QStringLiteral("100011"));
    QCOMPARE(stored.value("prtMaker").toString(), QStringLiteral("100001"));
    QCOMPARE(stored.value("unitNo").toString(), QStringLiteral("100006"));
    QCOMPARE(stored.value("memo").toString(), QStringLiteral("Spare for cylinder 3"));
    // The detail follows the new current row without a click.
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(m), QStringLiteral("prtModel")), QStringLiteral("EVS-9"),
                              YVTestWaitMs);

    // Copy: the form is the source part's, saved as a new part of the chosen type.
    QVERIFY(showNode(m, QStringLiteral("100012")));
    // Crosshead bearing shell is part 100002, which the checks below compare against.
    QVERIFY(selectRow(list(m), QStringLiteral("Crosshead bearing shell")));
    dialog = openDialog(win(m), list(m), "COPY", m.dialog);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Part"));
    // openDialog does not wait for the form, openAdd does. Reading the copied fields before this
    // state could find them still empty.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("prtName")), QStringLiteral("Crosshead bearing shell"));
    QCOMPARE(value(dialog, QStringLiteral("unitNo")), QStringLiteral("100006"));
    // The user sees the unit's name, not its symbol.
    QCOMPARE(qobject_cast<YVQComboBox *>(
                 qobject_cast<YVQRecordDialog *>(dialog.data())->input(QStringLiteral("unitNo")))
                 ->currentText(),
             QStringLiteral("Set"));
    QCOMPARE(value(dialog, QStringLiteral("prtMaker")), QStringLiteral("100002"));
    // The maker's number is in the form at once, but its name comes with a separate answer and has
    // to be waited for.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->findChild<YVQSelect *>()->getItemName().isEmpty(), YVTestWaitMs);
    // Only the name is changed. The model CBS-50 found in the stored copy further down can then
    // only have come from the source part.
    fill(dialog, QStringLiteral("prtName"), QStringLiteral("Crosshead bearing shell copy"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(cell(list(m), list(m)->getTableView()->currentIndex().row(), 0),
                              QStringLiteral("Crosshead bearing shell copy"), YVTestWaitMs);
    const QString copied = list(m)->currentKey();
    // A number of its own proves that a part was created; the same number would mean the source
    // had been overwritten.
    QVERIFY(copied != QStringLiteral("100002"));
    stored = m_env->server()->record(parts, copied);
    QCOMPARE(stored.value("stdNo").toString(), QStringLiteral("100012"));
    QCOMPARE(stored.value("prtModel").toString(), QStringLiteral("CBS-50"));
    // The source part still has its old name on the server.
    QCOMPARE(m_env->server()->record(parts, QStringLiteral("100002")).value("prtName").toString(),
             QStringLiteral("Crosshead bearing shell"));

    // Edit: the request names the part's type node, never the part's own number.
    dialog = openDialog(win(m), list(m), "YVQSYSACTION_EDIT", m.dialog);
    // The edit starts from the current row, which is still the copy just saved.
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Part"));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    fill(dialog, QStringLiteral("prtName"), QStringLiteral("Crosshead shell, spare"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    stored = m_env->server()->record(parts, copied);
    QCOMPARE(stored.value("prtName").toString(), QStringLiteral("Crosshead shell, spare"));
    // Had the part's own number been sent as its type, this column would hold the value of
    // "copied" in place of 100012.
    QCOMPARE(stored.value("prtTypeCd").toString(), QStringLiteral("100012"));
    // Saving makes the list read itself again; the edited part must be the current one afterwards,
    // because the delete below acts on the current row.
    QTRY_COMPARE_WITH_TIMEOUT(list(m)->currentKey(), copied, YVTestWaitMs);

    // Delete, after the question; No sends nothing.
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    // Answers are queued before the trigger, since the question is put and answered while the
    // action is still running.
    action(list(m), "YVQSYSACTION_DEL")->trigger();
    // Looked at directly after the answer, when a request sent by mistake would still be under
    // way.
    QVERIFY(!win(m)->isPending(QStringLiteral("YVPrtInfoList_DeletePrtInfo")));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list(m), "YVQSYSACTION_DEL")->trigger();
    // An empty map is what the server's lookup gives for a number it no longer has.
    QTRY_VERIFY_WITH_TIMEOUT(m_env->server()->record(parts, copied).isEmpty(), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("A part has been deleted successfully.")),
                             YVTestWaitMs);
    // Back to the source part alone, which also shows that the deleted part was not the original.
    QTRY_COMPARE_WITH_TIMEOUT(sortedColumn(list(m), 0),
                              QStringList{QStringLiteral("Crosshead bearing shell")}, YVTestWaitMs);
}

// The materials' counterpart of addCopyEditDelete. They have no Copy; a second way to fill the
// form, the standard manual, is tried in its place. "Dish soap" stays on the server under 200300,
// while the material taken from the manual is deleted again.
void TstCatalogues::addByHandAndFromManualEditDelete()
{
    if (!runs(kMtr))
        QSKIP("The materials' case.");
    const Module &m = kMtr;
    const QString materials = s(m.table);
    const int before = m_env->server()->records(materials).size();

    // By hand: the unit is the first the server answers.
    QPointer<YVQRecordDialog> dialog = openAdd(m, QStringLiteral("200300"));
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Corporation Material"));
    // Read before the form is filled, while the unit is still the default. The fill below then
    // chooses another one, and 100007 in the stored record shows that the choice was taken over.
    QCOMPARE(value(dialog, QStringLiteral("unitNo")), QStringLiteral("100005"));
    fill(dialog, {{QStringLiteral("materialInfoName"), QStringLiteral("Dish soap")},
                  {QStringLiteral("materialInfoNameEn"), QStringLiteral("Dish soap")},
                  {QStringLiteral("otherName"), QStringLiteral("Detergent")},
                  {QStringLiteral("unitNo"), QStringLiteral("100007")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env->server()->records(materials).size(), before + 1);
    // Column 1 holds the name in this list. For the entry from the manual further down column 0,
    // the code, is compared.
    QTRY_COMPARE_WITH_TIMEOUT(cell(list(m), list(m)->getTableView()->currentIndex().row(), 1),
                              QStringLiteral("Dish soap"), YVTestWaitMs);
    const QString byHand = list(m)->currentKey();
    QVariantMap stored = m_env->server()->record(materials, byHand);
    QCOMPARE(stored.value("stdNo").toString(), QStringLiteral("200300"));
    QCOMPARE(stored.value("unitNo").toString(), QStringLiteral("100007"));
    QCOMPARE(stored.value("otherName").toString(), QStringLiteral("Detergent"));

    // From the manual: the entry's seven texts fill the form; the other names stay as typed.
    dialog = openAdd(m, QStringLiteral("200110"));
    QVERIFY(dialog);
    // Typed before the manual is opened, so that the check after picking can show whether it was
    // overwritten.
    fill(dialog, QStringLiteral("otherName"), QStringLiteral("Fibre rope"));
    // Opens the manual from the form. The picker is then asked of the dialog by the field it
    // fills, and is held by a guarded pointer because it may be destroyed on closing.
    press(dialog, "SELECTFROMMANUAL");
    QPointer<YVQPickerWin> manual =
        qobject_cast<YVQPickerWin *>(dialog->pickWindow(QStringLiteral("materialInfoName")));
    QVERIFY(manual);
    QCOMPARE(manual->windowTitle(), QStringLiteral("Select Material"));
    QVERIFY(
        clickTreeNode(find(manual, "mtrManualTypeTree"), QStringLiteral("stdNo"), QStringLiteral("300210")));
    // Looked up inside the picker, which has a tree, a list and a detail of its own beside those
    // of the catalogue window.
    auto *entries = find<YVQRecordListPane>(manual, "mtrManualInfoList");
    QVERIFY(waitForRows(entries, 2));
    QVERIFY(selectRow(entries, QStringLiteral("210101")));
    // Waits for the entry's detail before confirming, so that the pick is made with the entry
    // fully loaded.
    QTRY_COMPARE_WITH_TIMEOUT(value(find(manual, "mtrManualInfoDetail"), QStringLiteral("stdNo")),
                              QStringLiteral("300210"), YVTestWaitMs);
    manual->confirm();
    // Either end is accepted: the picker may be destroyed or just hidden.
    QTRY_VERIFY_WITH_TIMEOUT(!manual || !manual->isVisible(), YVTestWaitMs);
    // The form's names differ from the manual's: msiName becomes materialInfoName here, msiModel
    // becomes materialInfoModel. pickersRecordAMaterialHandedInByName has the list of the manual's
    // names.
    QCOMPARE(value(dialog, QStringLiteral("materialInfoName")), QStringLiteral("Manila rope 24 mm"));
    QCOMPARE(value(dialog, QStringLiteral("materialInfoNameEn")), QStringLiteral("Manila rope 24 mm"));
    QCOMPARE(value(dialog, QStringLiteral("materialInfoModel")), QStringLiteral("3-strand, 24 mm"));
    QCOMPARE(value(dialog, QStringLiteral("materialInfoModelEn")), QStringLiteral("3-strand, 24 mm, 220 m"));
    QCOMPARE(value(dialog, QStringLiteral("msiCd")), QStringLiteral("210101"));
    QCOMPARE(value(dialog, QStringLiteral("unitNo")), QStringLiteral("100005"));
    QCOMPARE(value(dialog, QStringLiteral("memo")), QStringLiteral("Coil of 220 m"));
    QCOMPARE(value(dialog, QStringLiteral("otherName")), QStringLiteral("Fibre rope"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(cell(list(m), list(m)->getTableView()->currentIndex().row(), 0),
                              QStringLiteral("210101"), YVTestWaitMs);
    const QString fromManual = list(m)->currentKey();
    stored = m_env->server()->record(materials, fromManual);
    // The material is filed under the node chosen in the catalogue, 200110, and not under the
    // manual's node 300210 from which it was picked.
    QCOMPARE(stored.value("stdNo").toString(), QStringLiteral("200110"));
    QCOMPARE(stored.value("msiCd").toString(), QStringLiteral("210101"));
    QCOMPARE(stored.value("unitNo").toString(), QStringLiteral("100005"));
    QCOMPARE(stored.value("materialInfoModelEn").toString(), QStringLiteral("3-strand, 24 mm, 220 m"));

    // Edit: the material stays under its node.
    dialog = qobject_cast<YVQRecordDialog *>(openDialog(win(m), list(m), "YVQSYSACTION_EDIT", m.dialog));
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Corporation Material"));
    // Edit goes through openDialog, which returns before the form is ready.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("msiCd")), QStringLiteral("210101"));
    fill(dialog, QStringLiteral("memo"), QStringLiteral("Spare coil"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    // Read again from the server, because "stored" is a copy made before the edit.
    stored = m_env->server()->record(materials, fromManual);
    QCOMPARE(stored.value("memo").toString(), QStringLiteral("Spare coil"));
    QCOMPARE(stored.value("stdNo").toString(), QStringLiteral("200110"));
    QTRY_COMPARE_WITH_TIMEOUT(list(m)->currentKey(), fromManual, YVTestWaitMs);

    // Delete after the question; No sends nothing.
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    // The same pair of answers as for the spare parts: the refusal first, while the record is
    // still there to be lost, then the consent.
    action(list(m), "YVQSYSACTION_DEL")->trigger();
    QVERIFY(!win(m)->isPending(QStringLiteral("YVMtrCorpInfoList_DelCorpInfoList")));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list(m), "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env->server()->record(materials, fromManual).isEmpty(), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(
        dialogShown(QStringLiteral("A piece of corp. information has been deleted successfully.")),
        YVTestWaitMs);
    // The two materials of the node from before, Heaving line and Mooring rope 64 mm, are left.
    QVERIFY(waitForRows(list(m), 2));
}

// An empty "copyRefused" means the module has no Copy action, so the case does not look for one;
// action() would otherwise be asked for something that is not there.
void TstCatalogues::addNeedsANodeBelowTheRoot_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("addRefused");
    QTest::addColumn<QString>("copyRefused");
    // The root lists items (of the types below it), which Edit works on all the same.
    QTest::addColumn<bool>("rootListsItems");
    // At the root 100000 the list shows the parts of the types below, so a row is current there
    // and Copy has a source. What is missing is a type to file the new part under.
    if (runs(kPrt))
        QTest::newRow(kPrt.row)
            << 0 << "100000"
            << "You can't add part. information before you choose a specific type."
            << "You can't copy and add part. information before you choose a specific CWBT." << true;
    // The root 200000 has no materials, so there is nothing to edit either, and the last part of
    // the case is left out.
    if (runs(kMtr))
        QTest::newRow(kMtr.row)
            << 1 << "200000"
            << "You can't add corporation material mannual before you choose a specific material."
            << QString() << false;
}

// Add needs a type, Edit needs a row. The root gives no type to file under but may give a row, and
// the two actions must treat it accordingly.
void TstCatalogues::addNeedsANodeBelowTheRoot()
{
    QFETCH(int, index);
    QFETCH(QString, root);
    QFETCH(QString, addRefused);
    QFETCH(QString, copyRefused);
    QFETCH(bool, rootListsItems);
    const Module &m = kModules[index];
    QVERIFY(showNode(m, root));
    if (rootListsItems)
        QVERIFY(rows(list(m)) > 0);
    // Counted before and after, so that a dialog opened in spite of the message would be noticed.
    const int children = int(win(m)->childWins().size());
    // Triggered directly and not through openDialog, which is for the cases where a dialog is
    // expected.
    action(list(m), "YVQSYSACTION_ADD")->trigger();
    QVERIFY(dialogShown(addRefused));
    if (!copyRefused.isEmpty()) {
        action(list(m), "COPY")->trigger();
        QVERIFY(dialogShown(copyRefused));
    }
    QCOMPARE(int(win(m)->childWins().size()), children);
    if (rootListsItems) {
        // That the dialog opens is the whole check; cleanup closes it.
        QPointer<YVQAppWinBase> dialog = openDialog(win(m), list(m), "YVQSYSACTION_EDIT", m.dialog);
        QVERIFY(dialog);
    }
}

// A save can fail long after the form was filled. The form must then stay open with the typed text
// and become usable again, and the failed edit must not bring the record back.
void TstCatalogues::failedSaveKeepsTheDialog()
{
    if (!runs(kPrt))
        QSKIP("The spare parts' case.");
    const Module &m = kPrt;
    const QString parts = s(m.table);
    // A part edited in a dialog while the list deletes it: the server refuses the edit.
    QVERIFY(showNode(m, QStringLiteral("100021")));
    // Works on a copy made for the purpose, since the part is deleted on the way and the original
    // is to stay.
    QPointer<YVQAppWinBase> copy = openDialog(win(m), list(m), "COPY", m.dialog);
    QVERIFY(copy);
    QTRY_COMPARE_WITH_TIMEOUT(state(copy), 2, YVTestWaitMs);
    fill(copy, QStringLiteral("prtName"), QStringLiteral("Fan motor, short-lived"));
    save(copy);
    QTRY_VERIFY_WITH_TIMEOUT(!copy, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(cell(list(m), list(m)->getTableView()->currentIndex().row(), 0),
                              QStringLiteral("Fan motor, short-lived"), YVTestWaitMs);
    // The number of the part that is about to go, kept because the list will have moved to another
    // row by then.
    const QString doomed = list(m)->currentKey();
    QPointer<YVQAppWinBase> edit = openDialog(win(m), list(m), "YVQSYSACTION_EDIT", m.dialog);
    QVERIFY(edit);
    // The form has to be loaded before the part is deleted; afterwards the server could no longer
    // supply it.
    QTRY_COMPARE_WITH_TIMEOUT(state(edit), 2, YVTestWaitMs);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    // The list deletes its current row, which is the part open in the dialog. The dialog does not
    // block the window behind it.
    action(list(m), "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("A part has been deleted successfully.")),
                             YVTestWaitMs);
    QVERIFY(m_env->server()->record(parts, doomed).isEmpty());
    QLineEdit *name = edit->findChild<QLineEdit *>(QStringLiteral("prtName"));
    name->clear();
    fill(edit, QStringLiteral("prtName"), QStringLiteral("Typed, not lost"));
    // The delete has already shown messages, so the wait is for one more than now and not for the
    // first.
    const int shown = YVQDialogSeam::shownCount();
    save(edit);
    QTRY_VERIFY_WITH_TIMEOUT(YVQDialogSeam::shownCount() > shown, YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::lastShown().icon, int(QMessageBox::Warning));
    // After the refusal the form returns to the state in which the tests fill and save it, so the
    // user could try again.
    QTRY_COMPARE_WITH_TIMEOUT(state(edit), 2, YVTestWaitMs);
    QVERIFY(edit && edit->isVisible());
    QCOMPARE(value(edit, QStringLiteral("prtName")), QStringLiteral("Typed, not lost"));
    // An edit of a missing number must not be stored as a new record.
    QVERIFY(m_env->server()->record(parts, doomed).isEmpty());
}

// A row leaves one requirement unmet and satisfies the others, so that the warning can be traced
// to a single check. A field not named in "inputs" keeps what the form opened with.
void TstCatalogues::dialogChecks_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QVariantMap>("inputs");
    // A unit box left without a choice.
    QTest::addColumn<bool>("noUnit");
    QTest::addColumn<QString>("warning");
    // The input that takes the focus (empty: not looked at).
    QTest::addColumn<QString>("focus");
    if (runs(kPrt)) {
        const QString type = QStringLiteral("100011");
        // Three blanks count as no name. The English name "Seal" does not make up for it, although
        // the message asks for at least one of the two.
        QTest::newRow("spare parts: name of blanks")
            << 0 << type
            << QVariantMap{{"prtName", "   "},
                           {"prtNameEn", "Seal"},
                           {"prtMaker", "100001"},
                           {"unitNo", "100005"}}
            << false << "Name in Chinese or English, Please fill at least one name ." << QString();
        QTest::newRow("spare parts: no maker")
            << 0 << type << QVariantMap{{"prtName", "Seal"}, {"prtNameEn", "Seal"}, {"unitNo", "100005"}}
            << false << "Please select a maker." << QString();
        // The unit is simply not filled in: the form for a part opens without one. The form for a
        // material preselects the first unit, which is why "noUnit" is needed there.
        QTest::newRow("spare parts: no unit")
            << 0 << type << QVariantMap{{"prtName", "Seal"}, {"prtNameEn", "Seal"}, {"prtMaker", "100001"}}
            << false << "Please select a part unit." << QString();
    }
    // The materials' form also moves the focus to the field at fault, so these rows name it.
    if (runs(kMtr)) {
        const QString node = QStringLiteral("200200");
        QTest::newRow("materials: no name")
            << 1 << node
            << QVariantMap{{"materialInfoName", ""}, {"materialInfoNameEn", "Rope"}, {"msiCd", ""}} << false
            << "Please input a name of mtr."
            << "materialInfoName";
        QTest::newRow("materials: no English name")
            << 1 << node
            << QVariantMap{{"materialInfoName", "Rope"}, {"materialInfoNameEn", ""}, {"msiCd", ""}} << false
            << "Please input a english name of mtr."
            << "materialInfoNameEn";
        // The code has to be six characters long: "21010" has five and is refused, "210101" in the
        // next row has six and passes, so that row gets as far as the unit. The rows before leave
        // the code empty.
        QTest::newRow("materials: IMPA of five")
            << 1 << node
            << QVariantMap{{"materialInfoName", "Rope"}, {"materialInfoNameEn", "Rope"}, {"msiCd", "21010"}}
            << false << "Please update the IMPA code set six chars."
            << "msiCd";
        QTest::newRow("materials: no unit")
            << 1 << node
            << QVariantMap{{"materialInfoName", "Rope"}, {"materialInfoNameEn", "Rope"}, {"msiCd", "210101"}}
            << true << "Please select the material unit."
            << "unitNo";
    }
}

// Nothing may reach the server: the warning appears, the form stays in its usable state and the
// number of records is unchanged. The dialog is left to cleanup.
void TstCatalogues::dialogChecks()
{
    QFETCH(int, index);
    QFETCH(QString, node);
    QFETCH(QVariantMap, inputs);
    QFETCH(bool, noUnit);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    const Module &m = kModules[index];
    const int before = m_env->server()->records(s(m.table)).size();
    QPointer<YVQRecordDialog> dialog = openAdd(m, node);
    QVERIFY(dialog);
    fill(dialog, inputs);
    // Done after the fill, so that it takes away the unit preselected when the form opened; index
    // -1 is a combo box with nothing chosen.
    if (noUnit)
        qobject_cast<YVQComboBox *>(dialog->input(QStringLiteral("unitNo")))->setCurrentIndex(-1);
    save(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text, warning, YVTestWaitMs);
    // focusWidget() names the child that last received setFocus, even if the window is not the
    // active one, so the check does not depend on the desktop giving the dialog the focus.
    if (!focus.isEmpty())
        QCOMPARE(dialog->focusWidget(), dialog->input(focus));
    QCOMPARE(state(dialog), 2);
    QCOMPARE(m_env->server()->records(s(m.table)).size(), before);
}

// "file" is the name under which the drawing lands in the download folder. "drawn" and "other" are
// what selectRow looks for: a name for the spare parts, a code for the materials.
void TstCatalogues::drawingFetchedOnce_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("node");
    // The item with a drawing and one without, and a field of theirs that shows which is on show.
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("drawnValue");
    QTest::addColumn<QString>("otherValue");
    // The detail shows the drawing beside its fields.
    QTest::addColumn<bool>("shown");
    if (runs(kPrt))
        QTest::newRow(kPrt.row) << 0 << "injection-valve.png"
                                << "100011"
                                << "Fuel injection valve"
                                << "Booster pump mechanical seal"
                                << "prtModel"
                                << "FIV-50"
                                << "MS-40" << false;
    if (runs(kMtr))
        QTest::newRow(kMtr.row) << 1 << "mooring-rope.png"
                                << "200110"
                                << "211464"
                                << "211801"
                                << "msiCd"
                                << "211464"
                                << "211801" << true;
}

// Goes from an item with a drawing to one without and back, and counts the finished downloads over
// the whole trip. One download means the return was served from disk.
void TstCatalogues::drawingFetchedOnce()
{
    QFETCH(int, index);
    QFETCH(QString, file);
    QFETCH(QString, node);
    QFETCH(QString, drawn);
    QFETCH(QString, other);
    QFETCH(QString, field);
    QFETCH(QString, drawnValue);
    QFETCH(QString, otherValue);
    QFETCH(bool, shown);
    const Module &m = kModules[index];
    // This is the program's real download folder and not a temporary one, so files from earlier
    // runs or earlier cases may be in it.
    const QDir folder(YVQDataEngine::downloadFolder());
    // With the file still there the first showing would need no download and the count at the end
    // would be 0 instead of 1.
    QFile::remove(folder.filePath(file));
    // Set up before the node is shown, because the list makes its first row current by itself and
    // that may already be the item with the drawing.
    QSignalSpy downloads(win(m), &YVQAppWinBase::requestEnd);
    QVERIFY(showNode(m, node));
    QVERIFY(selectRow(list(m), drawn));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder.filePath(file)), YVTestWaitMs);
    // The file can exist before its request has been reported as ended. The count below reads the
    // reports, so both are waited for.
    QTRY_VERIFY_WITH_TIMEOUT(!win(m)->isPending(s(m.drawing)), YVTestWaitMs);
    // The drawing is shown beside the fields; an item without one says so.
    QLabel *drawing = shown ? detail(m)->findChild<QLabel *>(QStringLiteral("drawing")) : nullptr;
    // For the spare parts the detail must have no drawing label; they fetch the file without
    // showing it here.
    QCOMPARE(drawing != nullptr, shown);
    if (shown)
        QTRY_VERIFY_WITH_TIMEOUT(!drawing->pixmap().isNull(), YVTestWaitMs);
    QVERIFY(selectRow(list(m), other));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(m), field), otherValue, YVTestWaitMs);
    if (shown) {
        // Not waited for: once the new item's fields are in, the previous item's picture has to be
        // gone already.
        QVERIFY(drawing->pixmap().isNull());
        QCOMPARE(drawing->text(), QStringLiteral("No drawing"));
    }
    // Shown again, the item's drawing is found in the download folder.
    QVERIFY(selectRow(list(m), drawn));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(m), field), drawnValue, YVTestWaitMs);
    // Not waited for either, as a picture read from disk has to be there together with the fields.
    if (shown)
        QVERIFY(!drawing->pixmap().isNull());
    int fetched = 0;
    // The signal's first argument is the name of the request. The list, detail and movement
    // requests end through the same signal and are passed over.
    for (const QList<QVariant> &signal : std::as_const(downloads))
        fetched += signal.first().toString() == s(m.drawing) ? 1 : 0;
    QCOMPARE(fetched, 1);
    // A second download kept under an altered name would show up as well. For injection-valve.png
    // the stem is "injection-valve", and the pattern "injection-valve*" must find that one file
    // and nothing else.
    const QString stem = QFileInfo(file).completeBaseName();
    QCOMPARE(folder.entryList({stem + QLatin1Char('*')}), QStringList{file});
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

// The path as the server names it and the file name left of it. An empty result means that the
// path names no file that could be kept.
void TstCatalogues::drawingCache_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("base");
    QTest::newRow("folder and name") << "0001/drawing.png"
                                     << "drawing.png";
    QTest::newRow("name alone") << "drawing.png"
                                << "drawing.png";
    // Backslashes separate folders too, whatever the platform: a\b\drawing.png gives drawing.png.
    QTest::newRow("backslashes") << "a\\b\\drawing.png"
                                 << "drawing.png";
    QTest::newRow("empty") << ""
                           << "";
    // This row and the two after it have no file name in their last part. Used as a name they
    // would point at the folder itself or the one above it, so the result must be empty.
    QTest::newRow("folder only") << "0001/"
                                 << "";
    QTest::newRow("dot dot") << "0001/.."
                             << "";
    QTest::newRow("dot") << "."
                         << "";
}

// Two paths can end in the same file name. The cache has to find a file again by its path without
// handing one item the drawing of another. The steps build on each other and are traced here with
// 0001/drawing.png.
void TstCatalogues::drawingCache()
{
    // The spare parts' drawing cache; the materials share it.
    if (!runs(kPrt))
        QSKIP("The spare parts' case.");
    QFETCH(QString, path);
    QFETCH(QString, base);
    QCOMPARE(YVQDownloadCache::baseName(path), base);

    // A fresh folder for each row, removed with its contents when the case ends, so the real
    // download folder plays no part.
    QTemporaryDir dir;
    YVQDownloadCache cache(dir.path(), QStringLiteral("drawings"));
    // An empty answer means the drawing has to be fetched.
    QVERIFY(cache.localFile(path).isEmpty());
    // Without a file name there is nothing further to look up, and dir.filePath("") below would
    // name the folder.
    if (base.isEmpty())
        return;
    // A file of the base name counts as the path's drawing ...
    QFile plain(dir.filePath(base));
    // An empty file will do, because the cache is asked where a file is and not what it holds.
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QCOMPARE(cache.localFile(path), dir.filePath(base));
    cache.remember(path, dir.filePath(base));
    // ... but not as another path's of the same base name, which is fetched anew and kept apart.
    const QString other = QStringLiteral("0002/") + base;
    // drawing.png is now remembered as that of 0001/drawing.png, so 0002/drawing.png must not get
    // it just for having the same base name.
    QVERIFY(cache.localFile(other).isEmpty());
    QFile second(dir.filePath(QStringLiteral("second-") + base));
    QVERIFY(second.open(QIODevice::WriteOnly));
    second.close();
    // The second path gets a file whose name differs from its own base name, second-drawing.png.
    // From now on only what was remembered can lead to it.
    cache.remember(other, second.fileName());
    QCOMPARE(cache.localFile(other), second.fileName());
    QCOMPARE(cache.localFile(path), dir.filePath(base));
    // A remembered file that has gone is fetched again.
    QVERIFY(QFile::remove(second.fileName()));
    // The answer is empty although drawing.png still lies in the folder: it belongs to the first
    // path, and the cache must not fall back on it.
    QVERIFY(cache.localFile(other).isEmpty());
}

// Follows a lent tree through its life: made in the borrower's widget, announcing its choices,
// handed back, lent again without the check box, and at last destroyed by the borrower's side.
void TstCatalogues::borrowOrganisationTree()
{
    if (!runs(kPrt))
        QSKIP("The spare parts' case.");
    const Module &m = kPrt;
    YVQAppMainWin borrower;
    // Declared after the borrower and therefore destroyed before it, which is the right order for
    // a child widget that lives on the stack.
    YVQWidget holder(&borrower);
    QVariant lent = lender(m)->externalCall(
        QStringLiteral("YVPRT_NewOrgTree"),
        QVariantMap{{QStringLiteral("parentWin"), QVariant::fromValue<QObject *>(&borrower)},
                    {QStringLiteral("parent"), QVariant::fromValue<QObject *>(&holder)},
                    {QStringLiteral("checkBoxShow"), QStringLiteral("Include Child Department")}});
    // Guarded, because the case later checks that handing the tree back has destroyed it.
    QPointer<QWidget> tree = qobject_cast<QWidget *>(lent.value<QObject *>());
    QVERIFY(tree);
    QCOMPARE(tree->parentWidget(), &holder);
    // The signals are named as text because the tree is known here just as a QWidget. A spy with a
    // misspelt signature would record nothing and the counts below would fail. Both spies are set
    // up before the event loop runs again, so the first announcement is not missed.
    QSignalSpy announced(tree.data(),
                         SIGNAL(selectedItemChangedSignalAddName(QString, QString, QString, QString)));
    QSignalSpy twoArgs(tree.data(), SIGNAL(selectedItemChangedSignal(QString, QString)));
    // Its root, the company, is no department: it opens on its first department.
    QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 1, YVTestWaitMs);
    // The first value is the department's number, the second the check box's flag and the third
    // the name.
    QCOMPARE(announced.first(),
             (QList<QVariant>{QStringLiteral("100"), QStringLiteral("0"),
                              QStringLiteral("Technical Department"), QStringLiteral("1")}));
    // The shorter signal goes out together with the longer one and carries its first two values.
    QCOMPARE(twoArgs.size(), 1);
    QCheckBox *box = tree->findChild<QCheckBox *>();
    // isHidden and not isVisible: the borrower is never shown, so no widget in it is visible,
    // while isHidden tells whether the box itself was hidden.
    QVERIFY(box && !box->isHidden());
    QCOMPARE(box->text(), QStringLiteral("Include Child Department"));

    QVERIFY(clickTreeNode(tree, QStringLiteral("stdNo"), QStringLiteral("110")));
    QCOMPARE(announced.last(), (QList<QVariant>{QStringLiteral("110"), QStringLiteral("0"),
                                                QStringLiteral("Marine Engineering"), QStringLiteral("1")}));
    // No waiting after a click on a node: the announcement is made while the click is handled.
    QCOMPARE(twoArgs.last(), (QList<QVariant>{QStringLiteral("110"), QStringLiteral("0")}));
    // A fleet is no department either.
    QVERIFY(clickTreeNode(tree, QStringLiteral("stdNo"), QStringLiteral("500")));
    // It is still announced, with an empty number, so that the borrower can drop the department it
    // had before. The flag keeps its value.
    QCOMPARE(announced.last(), (QList<QVariant>{QString(), QStringLiteral("0"), QString(), QString()}));
    // Ticking the box reads the tree again; the answer announces the first department with the new
    // flag.
    const int before = int(announced.size());
    // The number of announcements was taken just before, so the wait below is for the one made
    // after the tree has been read again.
    box->click();
    QTRY_COMPARE_WITH_TIMEOUT(int(announced.size()), before + 1, YVTestWaitMs);
    QCOMPARE(announced.last().at(1).toString(), QStringLiteral("1"));

    // Handed back once; a second time, or something never lent, answers false.
    QCOMPARE(lender(m)->externalCall(QStringLiteral("YVPRT_DelOrgTree"),
                                     QVariant::fromValue<QObject *>(tree.data())),
             QVariant(true));
    // The tree is gone as soon as the call returns, not at some later turn of the event loop, so
    // the borrower must not touch it afterwards.
    QVERIFY(!tree);
    QCOMPARE(
        lender(m)->externalCall(QStringLiteral("YVPRT_DelOrgTree"), QVariant::fromValue<QObject *>(&holder)),
        QVariant(false));

    // Without a caption there is no check box, and the flag is "0".
    lent = lender(m)->externalCall(
        QStringLiteral("YVPRT_NewOrgTree"),
        QVariantMap{{QStringLiteral("parentWin"), QVariant::fromValue<QObject *>(&borrower)},
                    {QStringLiteral("parent"), QVariant::fromValue<QObject *>(&holder)}});
    // The guarded pointer is used again for the second tree; the first one had already cleared it.
    tree = qobject_cast<QWidget *>(lent.value<QObject *>());
    QVERIFY(tree);
    // The box exists in this tree too but is hidden, so the number of children does not tell the
    // two uses apart.
    QVERIFY(tree->findChild<QCheckBox *>()->isHidden());
    // A new spy is needed, as the earlier ones were tied to the tree that has been destroyed.
    QSignalSpy plain(tree.data(), SIGNAL(selectedItemChangedSignal(QString, QString)));
    QVERIFY(clickTreeNode(tree, QStringLiteral("stdNo"), QStringLiteral("200")));
    QCOMPARE(plain.last(), (QList<QVariant>{QStringLiteral("200"), QStringLiteral("0")}));
    // The borrower's parent takes it down; handing it back then answers false.
    delete tree.data();
    // The lender must have noticed that the tree is gone. A null pointer is passed because the
    // guarded pointer has been cleared by the deletion.
    QCOMPARE(
        lender(m)->externalCall(QStringLiteral("YVPRT_DelOrgTree"), QVariant::fromValue<QObject *>(nullptr)),
        QVariant(false));
}

// "lend" and "handBack" are a pair of commands. The hand-back command of the parts begins with
// YVEQU and not with YVPRT, so it cannot be derived from the other.
void TstCatalogues::borrowPicker_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("lend");
    QTest::addColumn<QString>("handBack");
    QTest::addColumn<QVariantMap>("args");
    QTest::addColumn<QString>("title");
    // SIGNAL() makes plain text out of the signature. That allows the signature to travel as data
    // to a spy on a picker whose class is not known here.
    QTest::addColumn<QByteArray>("pickedSignal");
    QTest::addColumn<QByteArray>("shortSignal");
    QTest::addColumn<QString>("node");
    QTest::addColumn<int>("nodeRows");
    QTest::addColumn<QString>("row"); // chosen by the user (empty: the first, chosen by the list)
    QTest::addColumn<QString>("modelField");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QVariantList>("picked");
    QTest::addColumn<QVariantList>("pickedShort");
    // The picker's own window, which a lend without a parent does not make.
    QTest::addColumn<QString>("pickerName");
    // Type 100031 lists a single part, which the list makes current by itself, so no row is
    // chosen. The three values picked are the part's number, its name and its unit; the short
    // signal leaves out the name.
    if (runs(kPrt))
        QTest::newRow(kPrt.row) << 0 << "YVPRT_NewPrtCmnWin"
                                << "YVEQU_DelPrtCmnWin" << QVariantMap{{"param", QVariant()}} << "Select Prt"
                                << QByteArray(SIGNAL(sendPrtInfoSignal(QString, QString, QString)))
                                << QByteArray(SIGNAL(sendPrtSignal(QString, QString))) << "100031" << 1
                                << QString() << "prtModel"
                                << "LOF-23" << QVariantList{"100004", "Lube oil filter element", "100007"}
                                << QVariantList{"100004", "100007"} << "prtCmnWin";
    // Node 200200 has two materials, so the row is chosen by its code 232001. The short signal
    // carries nothing but the material's number, MI0004.
    if (runs(kMtr))
        QTest::newRow(kMtr.row) << 1 << "MTR_NewMtrCmnWin"
                                << "MTR_DelMtrCmnWin" << QVariantMap() << "Select Corp Material"
                                << QByteArray(SIGNAL(sendMtrInfoSignal(QString, QString, QString)))
                                << QByteArray(SIGNAL(sendMtrSignal(QString))) << "200200" << 2 << "232001"
                                << "materialInfoModel"
                                << "White, 5 kg bale" << QVariantList{"MI0004", "Cotton waste", "100007"}
                                << QVariantList{"MI0004"} << "mtrCorpManualSubWin";
}

// Takes a lent picker from opening to hand-back. The borrower learns of the choice through two
// signals, a long one and a short one, and has to get the picker off its hands afterwards.
void TstCatalogues::borrowPicker()
{
    QFETCH(int, index);
    QFETCH(QString, lend);
    QFETCH(QString, handBack);
    QFETCH(QVariantMap, args);
    QFETCH(QString, title);
    QFETCH(QByteArray, pickedSignal);
    QFETCH(QByteArray, shortSignal);
    QFETCH(QString, node);
    QFETCH(int, nodeRows);
    QFETCH(QString, row);
    QFETCH(QString, modelField);
    QFETCH(QString, model);
    QFETCH(QVariantList, picked);
    QFETCH(QVariantList, pickedShort);
    QFETCH(QString, pickerName);
    const Module &m = kModules[index];
    YVQAppMainWin borrower;
    // Added here and not in the data function, as the borrower does not exist before the case
    // runs.
    args.insert(QStringLiteral("pParentAppWin"), QVariant::fromValue<QObject *>(&borrower));
    args.insert(QStringLiteral("parent"), QVariant::fromValue<QObject *>(&borrower));
    const QVariant lent = lender(m)->externalCall(lend, args);
    QPointer<YVQAppSubWin> picker = qobject_cast<YVQAppSubWin *>(lent.value<QObject *>());
    QVERIFY(picker);
    QCOMPARE(picker->windowTitle(), title);
    // The spies look the signals up by their text from the data row, so a signal renamed in the
    // picker shows up as a spy without entries.
    QSignalSpy pickedSpy(picker.data(), pickedSignal.constData());
    QSignalSpy shortSpy(picker.data(), shortSignal.constData());
    picker->show();
    auto *items = find<YVQRecordListPane>(picker, m.list);
    QVERIFY(items);
    // The catalogue's actions are not offered; OK waits for an item.
    QVERIFY(items->getToolbar()->isHidden());
    // The tree's tool bar is hidden like the list's: a borrower is to choose an item and not to
    // change the catalogue.
    QVERIFY(find<QWidget>(picker, m.tree)->findChild<YVQToolBar *>()->isHidden());
    YVQAction *ok = toolAction(picker, QStringLiteral("OK"));
    QVERIFY(ok);
    QVERIFY(clickTreeNode(find(picker, m.tree), QStringLiteral("stdNo"), node));
    QVERIFY(waitForRows(items, nodeRows));
    if (!row.isEmpty())
        QVERIFY(selectRow(items, row));
    // OK becomes available after the item has been recorded, which is later than the arrival of
    // the rows.
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), YVTestWaitMs);
    // The picker's own detail must show the chosen item, checked before OK closes the window.
    QTRY_COMPARE_WITH_TIMEOUT(value(find(picker, m.detail), modelField), model, YVTestWaitMs);
    ok->trigger();
    // Exactly one, so a borrower does not take over the same item twice.
    QCOMPARE(pickedSpy.size(), 1);
    QCOMPARE(pickedSpy.first(), picked);
    QCOMPARE(shortSpy.first(), pickedShort);
    QTRY_VERIFY_WITH_TIMEOUT(!picker || !picker->isVisible(), YVTestWaitMs);
    // Handed back while it still exists; a second time answers false.
    if (picker)
        QCOMPARE(lender(m)->externalCall(handBack, QVariant::fromValue<QObject *>(picker.data())),
                 QVariant(true));
    // True either way: OK may have destroyed the picker itself, or the hand-back just above did.
    QVERIFY(!picker);
    QCOMPARE(lender(m)->externalCall(handBack, QVariant::fromValue<QObject *>(nullptr)), QVariant(false));
    // Without a parent nothing is made.
    QVERIFY(!lender(m)
                 ->externalCall(lend, QVariantMap{{QStringLiteral("pParentAppWin"),
                                                   QVariant::fromValue<QObject *>(&borrower)}})
                 .value<QObject *>());
    // Besides the null answer, no half-made picker may be left behind as a child of the borrower.
    QCOMPARE(borrower.findChildren<QWidget *>(pickerName).size(), 0);
}

// The picker has a slot through which an item can be handed in from outside. It only prepares the
// choice: the signal to the borrower waits for OK.
void TstCatalogues::pickerRecordsAPartHandedInByName()
{
    if (!runs(kPrt))
        QSKIP("The spare parts' case.");
    const Module &m = kPrt;
    YVQAppMainWin borrower;
    QPointer<YVQPickerWin> picker = qobject_cast<YVQPickerWin *>(
        lender(m)
            ->externalCall(
                QStringLiteral("YVPRT_NewPrtCmnWin"),
                QVariantMap{{QStringLiteral("pParentAppWin"), QVariant::fromValue<QObject *>(&borrower)},
                            {QStringLiteral("parent"), QVariant::fromValue<QObject *>(&borrower)}})
            .value<QObject *>());
    QVERIFY(picker);
    QSignalSpy picked(picker.data(), SIGNAL(sendPrtInfoSignal(QString, QString, QString)));
    picker->show();
    YVQAction *ok = picker->okAction();
    // Nothing has been chosen yet, so OK has to be off.
    QVERIFY(ok && !ok->isEnabled());

    // A part handed in is recorded for OK; the picker stays open.
    QVERIFY(QMetaObject::invokeMethod(picker, "setPrt", Q_ARG(QString, QStringLiteral("100004")),
                                      Q_ARG(QString, QStringLiteral("Lube oil filter element")),
                                      Q_ARG(QString, QStringLiteral("100007"))));
    QVERIFY(ok->isEnabled());
    QVERIFY(picker->isVisible());
    // Handing a part in is not a choice, so the borrower must have heard nothing so far.
    QCOMPARE(picked.size(), 0);
    // An empty one only greys OK; the part recorded before stays, and OK by name hands it back.
    QVERIFY(QMetaObject::invokeMethod(picker, "setPrt", Q_ARG(QString, QString()), Q_ARG(QString, QString()),
                                      Q_ARG(QString, QString())));
    QVERIFY(!ok->isEnabled());
    QVERIFY(picker->isVisible());
    // Calls the slot behind OK by name, since the greyed action would not fire. The part recorded
    // first comes back, so the empty one did not replace it.
    QVERIFY(QMetaObject::invokeMethod(picker, "selected"));
    QCOMPARE(picked.size(), 1);
    QCOMPARE(picked.first(),
             (QList<QVariant>{QStringLiteral("100004"), QStringLiteral("Lube oil filter element"),
                              QStringLiteral("100007")}));
    QTRY_VERIFY_WITH_TIMEOUT(!picker || !picker->isVisible(), YVTestWaitMs);
    // The pointer is null if the picker has destroyed itself, and deleting null does nothing. If
    // it was merely hidden it goes here, before its parent, the borrower.
    delete picker.data();
}

YVQPickerWin *TstCatalogues::openMaterialPicker(bool manual, YVQAppMainWin *borrower,
                                                QPointer<YVQRecordDialog> *dialog)
{
    const Module &m = kMtr;
    // For the manual "dialog" must point to a guarded pointer, which receives the add dialog that
    // the picker belongs to; "borrower" is not used. In the other branch it is the reverse.
    if (manual) {
        *dialog = openAdd(m, QStringLiteral("200110"));
        // Null is passed on so that the caller's check of the picker reports the failure.
        if (!*dialog)
            return nullptr;
        press(*dialog, "SELECTFROMMANUAL");
        return qobject_cast<YVQPickerWin *>((*dialog)->pickWindow(QStringLiteral("materialInfoName")));
    }
    // The borrower serves both as the window and as the parent, the two arguments without which
    // nothing is lent.
    return qobject_cast<YVQPickerWin *>(
        lender(m)
            ->externalCall(QStringLiteral("MTR_NewMtrCmnWin"),
                           QVariantMap{{QStringLiteral("pParentAppWin"), QVariant::fromValue<QObject *>(borrower)},
                                       {QStringLiteral("parent"), QVariant::fromValue<QObject *>(borrower)}})
            .value<QObject *>());
}

// The rows are added without asking which modules run; the case skips itself when the materials do
// not.
void TstCatalogues::pickersRecordAMaterialHandedInByName_data()
{
    QTest::addColumn<bool>("manual");
    QTest::newRow("company materials") << false;
    QTest::newRow("standard manual") << true;
}

// The counterpart of pickerRecordsAPartHandedInByName for two pickers, with one difference: there
// an empty item greys OK, here it is ignored.
void TstCatalogues::pickersRecordAMaterialHandedInByName()
{
    if (!runs(kMtr))
        QSKIP("The materials' case.");
    QFETCH(bool, manual);
    YVQAppMainWin borrower;
    QPointer<YVQRecordDialog> dialog;
    const QPointer<YVQPickerWin> picker = openMaterialPicker(manual, &borrower, &dialog);
    QVERIFY(picker);
    picker->show();
    // Once the list has its rows (its current row is what OK would hand back otherwise).
    QVERIFY(clickTreeNode(find(picker, manual ? "mtrManualTypeTree" : "mtrCorpTree"), QStringLiteral("stdNo"),
                          QString::fromLatin1(manual ? "300210" : "200200")));
    QVERIFY(waitForRows(picker->list(), 2));
    // From here on the list's current row is recorded for OK. The values checked below differ from
    // it, so they can only come from the material handed in.
    QTRY_VERIFY_WITH_TIMEOUT(picker->okAction()->isEnabled(), YVTestWaitMs);
    QSignalSpy picked(picker.data(), &YVQPickerWin::picked);

    // An empty material changes nothing; a material handed in is kept for OK, the picker open.
    const QStringList material =
        manual ? QStringList{"Hand lamp", "Hand lamp", "LED", "LED, 24 V", "219901", "100005", "Spare"}
               : QStringList{"MI0006", "Paper towels", "100007"};
    // The slot has one name but two forms: the manual's takes a list of seven texts, the company
    // materials' takes three strings. The lambda hides the difference and gives false if no slot
    // of that form exists.
    const auto handIn = [&](const QStringList &values) {
        if (manual)
            return QMetaObject::invokeMethod(picker, "setMaterial", Q_ARG(QStringList, values));
        return QMetaObject::invokeMethod(picker, "setMaterial", Q_ARG(QString, values.value(0)),
                                         Q_ARG(QString, values.value(1)), Q_ARG(QString, values.value(2)));
    };
    QVERIFY(handIn(manual ? QStringList() : QStringList{QString(), QString(), QString()}));
    QVERIFY(handIn(material));
    QVERIFY(picker->isVisible());
    QCOMPARE(picked.size(), 0);
    // Still on after the empty material, which is what sets these pickers apart from that of the
    // spare parts.
    QVERIFY(picker->okAction()->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(picker, "selected"));
    QCOMPARE(picked.size(), 1);
    // The first emission's first argument: a map from field name to value.
    const QVariantMap values = picked.first().first().toMap();
    // These names stand in the same order as the values in "material", and the loop compares the
    // two by position. For the manual the fourth, "LED, 24 V", belongs to materialInfoModelEn,
    // while the code "219901" is the fifth.
    const QStringList order = manual ? QStringList{"msiName", "msiNameEn", "msiModel", "materialInfoModelEn",
                                                   "msiCd",   "unitNo",    "memo"}
                                     : QStringList{"materialInfoNo", "materialInfoName", "unitNo"};
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(values.value(order.at(i)).toString(), material.at(i));
    QTRY_VERIFY_WITH_TIMEOUT(!picker || !picker->isVisible(), YVTestWaitMs);
    // The picker goes before the dialog it was opened from. Both pointers are guarded and null if
    // the window is already gone.
    delete picker.data();
    delete dialog.data();
}

// As with the case above, a run without the materials skips these rows in the case itself.
void TstCatalogues::materialPickersKeepTheLastPick_data()
{
    QTest::addColumn<bool>("manual");
    QTest::newRow("company materials") << false;
    QTest::newRow("standard manual") << true;
}

// A material picked, then a node without materials (the tree's root): the list has no row, but
// the material stays picked, OK stays offered and hands it back.
void TstCatalogues::materialPickersKeepTheLastPick()
{
    if (!runs(kMtr))
        QSKIP("The materials' case.");
    const Module &m = kMtr;
    QFETCH(bool, manual);
    YVQAppMainWin borrower;
    QPointer<YVQRecordDialog> dialog;
    const QPointer<YVQPickerWin> picker = openMaterialPicker(manual, &borrower, &dialog);
    QVERIFY(picker);
    picker->show();
    // Listens from the start, so the count of 1 below also covers the time of browsing: choosing
    // rows must not count as picking.
    QSignalSpy picked(picker.data(), &YVQPickerWin::picked);
    QWidget *tree = find(picker, manual ? "mtrManualTypeTree" : "mtrCorpTree");
    QVERIFY(clickTreeNode(tree, QStringLiteral("stdNo"), QString::fromLatin1(manual ? "300210" : "200200")));
    QVERIFY(waitForRows(picker->list(), 2));
    // The second row, not the one the list makes current by itself.
    const QString code = cell(picker->list(), 1, 0);
    // Choosing a row by its code makes the pick distinguishable from a default: the first row
    // handed back would not match.
    QVERIFY(selectRow(picker->list(), code));
    // The record's key, read while the row is there; the list has none to give once it is empty.
    const QString key = picker->list()->currentKey();
    QVERIFY(!key.isEmpty());
    // The trees have different roots, 300000 in the manual and 200000 for the company's materials.
    // Neither has entries of its own, so the list goes from two rows to none.
    QVERIFY(clickTreeNode(tree, QStringLiteral("stdNo"), QString::fromLatin1(manual ? "300000" : "200000")));
    QVERIFY(waitForRows(picker->list(), 0));
    // The list no longer knows the material, so what OK hands back must have been kept by the
    // picker.
    QVERIFY(picker->list()->currentKey().isEmpty());
    QVERIFY(picker->okAction()->isEnabled());
    picker->okAction()->trigger();
    QCOMPARE(picked.size(), 1);
    const QVariantMap values = picked.first().first().toMap();
    // Waited for before the form is read, and also so that no open picker is left behind the
    // dialog.
    QTRY_VERIFY_WITH_TIMEOUT(!picker || !picker->isVisible(), YVTestWaitMs);
    if (manual) {
        // The manual's entry fills the material's form.
        QVariantMap entry;
        // The entry is searched for by its code in the server's table, and the form is compared
        // with what the server has rather than with text written here.
        for (const QVariantMap &row : m_env->server()->records(QStringLiteral("mtr_std_info"))) {
            if (row.value("msiCd").toString() == key)
                entry = row;
        }
        // Without this check a key that was not found would leave both sides empty, and the name
        // comparison below could pass for the wrong reason.
        QVERIFY(!entry.isEmpty());
        QCOMPARE(values.value(QStringLiteral("msiCd")).toString(), code);
        QCOMPARE(value(dialog, QStringLiteral("msiCd")), code);
        QCOMPARE(value(dialog, QStringLiteral("materialInfoName")), entry.value("msiName").toString());
    } else {
        // The list's key is the record's number here, so the record can be fetched directly.
        const QVariantMap material = m_env->server()->record(s(m.table), key);
        QCOMPARE(values.value(QStringLiteral("materialInfoNo")).toString(), key);
        QCOMPARE(values.value(QStringLiteral("materialInfoName")).toString(),
                 material.value("materialInfoName").toString());
        QCOMPARE(values.value(QStringLiteral("unitNo")).toString(), material.value("unitNo").toString());
    }
    delete picker.data();
    delete dialog.data();
}

// Pins down the names and the order of the application's slots through Qt's meta-object. A slot
// added, removed, renamed or moved in the class makes this list differ.
void TstCatalogues::applicationSlotsInTheirOrder()
{
    if (!runs(kPrt))
        QSKIP("The spare parts' case.");
    const QMetaObject *meta = lender(kPrt)->metaObject();
    QCOMPARE(QByteArray(meta->className()), QByteArray("YVPrtApp"));
    QStringList declared;
    // methodOffset is where the class's own methods begin, so slots inherited from its base
    // classes are not counted.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Slot)
            declared.append(QString::fromLatin1(meta->method(i).methodSignature()));
    }
    QCOMPARE(declared, (QStringList{"openApplyWin()", "openApproveWin()", "openInfoWin()",
                                    "openShipPartWin()", "openSdsWin()", "openPrtWhsWin()", "openPrtFinWin()",
                                    "openPrtShipSettingWin()", "openPrtStockAlarmWin()"}));
}

// Leaves out one of the two required arguments at a time, for both lending commands. The answer
// must be empty and nothing may be created.
void TstCatalogues::lendCommandsRefuseMissingArguments()
{
    if (!runs(kPrt))
        QSKIP("The spare parts' case.");
    const Module &m = kPrt;
    YVQAppMainWin borrower;
    // The picker reads the window from "pParentAppWin" and the tree from "parentWin". The first
    // call passes both, so that "parent" is the one thing missing for either command.
    for (const QString &command :
         {QStringLiteral("YVPRT_NewPrtCmnWin"), QStringLiteral("YVPRT_NewOrgTree")}) {
        const QVariant noParent = lender(m)->externalCall(
            command, QVariantMap{{QStringLiteral("pParentAppWin"), QVariant::fromValue<QObject *>(&borrower)},
                                 {QStringLiteral("parentWin"), QVariant::fromValue<QObject *>(&borrower)}});
        QVERIFY(!noParent.value<QObject *>());
        const QVariant noWindow = lender(m)->externalCall(
            command, QVariantMap{{QStringLiteral("parent"), QVariant::fromValue<QObject *>(&borrower)}});
        QVERIFY(!noWindow.value<QObject *>());
    }
    // The borrower would own anything made in spite of the refusal, so it is searched for both by
    // their object names.
    QCOMPARE(borrower.findChildren<QWidget *>(QStringLiteral("prtStdTree")).size(), 0);
    QCOMPARE(borrower.findChildren<QWidget *>(QStringLiteral("prtCmnWin")).size(), 0);
}

void TstCatalogues::applyWithoutTheTree()
{
    if (!runs(kMtr))
        QSKIP("The materials' case.");
    // The opposite condition to the one above: with the spare parts loaded the tree could be
    // borrowed and there would be nothing to see, so this case needs the materials on their own.
    if (runs(kPrt))
        QSKIP("The spare-parts plug-in is loaded: run with YV_TEST_MODULES=mtr (CTest's tst_mtr).");
    const Module &m = kMtr;
    // Without the spare-parts plug-in no department can be chosen: the tree's tab says why, and
    // the list stays empty.
    m_env->open(QStringLiteral("MTR_MtrApply"));
    QPointer<YVQAppMainWin> apply =
        qobject_cast<YVQAppMainWin *>(m_env->window(QStringLiteral("Mtr. Apply")));
    QVERIFY(apply);
    QVERIFY(!find(apply, "YVPrtStdTree"));
    YVQTabWidget *left = apply->getTabWidget(YVQAppMainWinLeft);
    // The tab itself stays in its place, with an explanation where the tree would be, and no
    // second tab is added.
    QCOMPARE(left->count(), 1);
    QCOMPARE(left->tabText(0), QStringLiteral("Org Tree"));
    QLabel *said = left->widget(0)->findChild<QLabel *>();
    QVERIFY(said);
    QVERIFY(said->text().contains(QStringLiteral("spare-parts plug-in")));
    auto *sheets = find<YVQRecordListPane>(apply, "mtrApplyList");
    QVERIFY(sheets);
    // No department is chosen, so the list must not have asked the server at all.
    QVERIFY(!apply->isPending(QStringLiteral("YVMtrApplyList_GetApplyList")));
    // Accepts a count below zero as well as an empty list, since nothing has been read into it.
    QVERIFY(rows(sheets) <= 0);
    // A caller naming a department and a sheet brings the same window forward.
    lender(m)->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                            QVariantMap{{QStringLiteral("function"), QStringLiteral("MTR_MtrApply")},
                                        {QStringLiteral("stdNo"), QStringLiteral("100")},
                                        {QStringLiteral("apsNo"), QStringLiteral("100001")}});
    // The same pointer and not just the same title: a second window would be a different object.
    QCOMPARE(m_env->window(QStringLiteral("Mtr. Apply")), apply.data());
    QVERIFY(m_env->closeWindows({QStringLiteral("Mtr. Apply")}));
}

// "changing" and "reading" hold object names of actions. The first must be visible exactly when
// "changes" is true, the second for both users.
void TstCatalogues::rightsShowOrHideActions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<QStringList>("changing");
    QTest::addColumn<QStringList>("reading");
    // Both read the catalogue: the rows at the root, at least.
    QTest::addColumn<int>("rootRows");
    // A user who may change nothing is refused a delete: the node, the row and the record's key.
    QTest::addColumn<QStringList>("refused");
    // The spare parts have Copy among their changing actions, the materials do not. Five rows at
    // the root are expected, the least number that catalogueFollowsTypeNodes waits for as well.
    if (runs(kPrt)) {
        const QStringList changing = {"PRT_CORPLIST_LIST_ADD", "PRT_CORPLIST_LIST_COPY",
                                      "PRT_CORPLIST_LIST_EDIT", "PRT_CORPLIST_LIST_DEL"};
        const QStringList reading = {"PRT_CORPLIST_LIST_REFRESH", "PRT_CORPLIST_LIST_PRINT",
                                     "PRT_CORPLIST_STATUSLIST_REFRESH", "PRT_CORPLIST_STATUSLIST_PRINT",
                                     "PRT_TYPETREE_REFRESH"};
        QTest::newRow("spare parts: officer, no changes")
            << 0 << "C001-officer" << YVTestEnv::officerPassword() << false << changing << reading << 5
            << QStringList();
        QTest::newRow("spare parts: administrator, every action")
            << 0 << "C001-admin" << YVTestEnv::adminPassword() << true << changing << reading << 5
            << QStringList();
    }
    if (runs(kMtr)) {
        const QStringList changing = {"MTR_CORPLIST_LIST_ADD", "MTR_CORPLIST_LIST_EDIT",
                                      "MTR_CORPLIST_LIST_DEL"};
        const QStringList reading = {"MTR_CORPLIST_LIST_REFRESH", "MTR_CORPLIST_LIST_PRINT",
                                     "MTR_CORPLIST_STATUSLIST_REFRESH", "MTR_CORPLIST_STATUSLIST_PRINT",
                                     "MTR_IMPA_REFRESH"};
        // The root of the materials has no rows, hence 0. "refused" names node 200110, the row
        // with code 211801 and that material's record number MI0002.
        QTest::newRow("materials: officer, hidden and refused")
            << 1 << "C001-officer" << YVTestEnv::officerPassword() << false << changing << reading << 0
            << QStringList{"200110", "211801", "MI0002"};
    }
}

// Logs in as the row's user, opens the catalogue anew and compares the visible actions with the
// user's rights. For the officer of the materials it goes on to try a delete, which the server has
// to refuse by itself.
void TstCatalogues::rightsShowOrHideActions()
{
    QFETCH(int, index);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, changes);
    QFETCH(QStringList, changing);
    QFETCH(QStringList, reading);
    QFETCH(int, rootRows);
    QFETCH(QStringList, refused);
    const Module &m = kModules[index];
    const int i = indexOf(m);
    // The open window still has the previous user's rights applied, so it is closed before the
    // login and made again after it.
    QVERIFY(m_env->closeWindows({s(m.title)}));
    // The catalogue is the administrator's again afterwards.
    const auto asAdministrator = qScopeGuard([&] {
        // For the administrator the window opened by this case is already the right one. For the
        // officer the guard runs on every way out, also after a failed check, so later cases do
        // not inherit his rights.
        if (user == QLatin1String("C001-admin"))
            return;
        m_env->closeWindows({s(m.title)});
        m_env->login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword());
        m_wins[i] = openCatalogue(m);
    });
    QVERIFY(m_env->login(user, password));
    m_wins[i] = openCatalogue(m);
    QVERIFY(win(m));
    QSignalSpy rights(win(m), &YVQAppMainWin::rightsApplied);
    // The rights arrive after the window opens. They may already be in before the spy listens, so
    // the state is asked first and the signal waited for only if it is still to come.
    QVERIFY(win(m)->rightsState() == YVQAppMainWin::RightsGranted || rights.wait(YVTestWaitMs));
    // An action without the right must exist but be hidden, which is why finding it and seeing it
    // are checked separately.
    for (const QString &name : std::as_const(changing)) {
        YVQAction *a = win(m)->findChild<YVQAction *>(name);
        QVERIFY2(a, qPrintable(name));
        QVERIFY2(a->isVisible() == changes, qPrintable(name));
    }
    for (const QString &name : std::as_const(reading)) {
        YVQAction *a = win(m)->findChild<YVQAction *>(name);
        QVERIFY2(a, qPrintable(name));
        QVERIFY2(a->isVisible(), qPrintable(name));
    }
    // Hiding the actions must not stop a user from reading; the first node is announced and listed
    // as for the administrator.
    QTRY_VERIFY_WITH_TIMEOUT(rows(list(m)) >= rootRows && settled(m), YVTestWaitMs);
    if (refused.isEmpty())
        return;
    QVERIFY(showNode(m, refused.at(0)));
    QVERIFY(waitForRows(list(m), 2));
    // A particular row, so that the record looked up at the end is the one the delete was aimed
    // at.
    QVERIFY(selectRow(list(m), refused.at(1)));
    // The question is answered with Yes beforehand, so it cannot be what stops the delete.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list(m), "YVQSYSACTION_DEL")->trigger();
    // The text looked for comes from the server's refusal, so the request did go out and was
    // turned down there.
    QTRY_VERIFY_WITH_TIMEOUT(
        YVQDialogSeam::lastShown().detail.contains(QLatin1String("tiv-standin-right-missing")), YVTestWaitMs);
    // The message alone would not prove it: the record must still be on the server.
    QVERIFY(!m_env->server()->record(s(m.table), refused.at(2)).isEmpty());
}

// Supplies main() with a QApplication, which the windows need. The include after it brings in the
// moc code, because the class with Q_OBJECT stands in this source and not in a header.
QTEST_MAIN(TstCatalogues)
#include "tst_catalogues.moc"
