// The classes the finance, repair, warehouse, certificate, report and work-order plug-ins name, as
// other code reaches them: by their names and the signatures of their signals and slots. Each must
// be the class the plug-in really makes (found among the open windows and their panes, the dialogs
// the registry's workflows make for a row, and what a list's command opens), derive from the base
// its callers take it for, and carry every listed signal and slot under its normalised signature.
#include "YVTestEnv.h"
#include "YVTestMeta.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQTransitionDialog.h"
#include "YVQWorkbench.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>
#include "YVTestPath.h"

namespace {

// One expected class. The name is looked up in the table of meta-objects that initTestCase() fills
// while it opens windows and makes dialogs, the base goes to YVTestMeta::derives() and the two
// lists go to YVTestMeta::missing(). The test reaches a case by its index in classCases(), so only
// an int passes through the Qt Test data table and this type needs no meta-type registration.
struct ClassCase
{
    // Must equal QMetaObject::className() letter for letter, since it is the lookup key in
    // m_metas.
    const char *name;
    const char *base;
    // Signatures in Qt's normalised form: a parameter declared const QString & is written QString,
    // and no space follows a comma.
    QStringList signalList;
    QStringList slotList;
};

// Shared by the dialog rows below. A row with a slot of its own joins it with +, which builds a
// new list and leaves this one as it is.
const QStringList kDialogSlots = {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"};

// Builds the same list in the same order on each call, which lets the data function and the test
// agree on an index. A class added here must also be made or listed somewhere in initTestCase(),
// and its name must start with a prefix that ours() knows, or its row fails as not made.
QList<ClassCase> classCases()
{
    return {
        {"YVFinBillApprovalEdit", "YVQAppSubWin", {"billApprovalUpdatedSignal()"}, kDialogSlots},
        {"YVFinBillCheckEdit", "YVQAppSubWin", {"finBillCheckUpdatedSignal(QString)"}, kDialogSlots},
        {"YVFinBillPaymentInfoAdd", "YVQAppSubWin", {"finPaymentInfoUpdatedSignal(QString)"}, kDialogSlots},
        {"YVFinBudgetApprovalEdit", "YVQAppSubWin", {"BudgetApprovalUpdatedSignal()"}, kDialogSlots},
        {"YVFinShipBudgetUpdateList",
         "YVQAppSubWin",
         {"shipBudgetUpdatedSignal()"},
         kDialogSlots + QStringList{"changeCheckBoxState(QModelIndex)"}},
        {"YVFinBudgetItemTree",
         "YVQAppSubWin",
         {"selectedItemChangedSignal(QString,QString)"},
         {"refresh()", "reply(QString,YVQReply*)", "closeWin()", "nodeClicked(QModelIndex)"}},
        {"YVRepAnnualPlanApproveAdd", "YVQAppSubWin", {"repApproveUpdateSignal()"}, kDialogSlots},
        {"YVRepWorkComposeList",
         "YVQWidget",
         {"sendProjectID(QString,QString,QString)"},
         {"getProjectID(QString,QString,QString)"}},
        {"YVWhsStockInList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString)", "submitStockSheetIn()", "itemClicked(QModelIndex,QModelIndex)",
          "openEnterWhsWin()", "openEditSsiWin()", "deleteSheet()", "refresh()", "reply(QString,YVQReply*)",
          "openSelfPrintDlg()"}},
        {"YVWhsStockOutList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString)", "submitStockSheetOut()", "itemClicked(QModelIndex,QModelIndex)",
          "openOutOFWhsWin()", "openEditSsoWin()", "deleteSheet()", "refresh()", "reply(QString,YVQReply*)",
          "openSelfPrintDlg()"}},
        {"YVWhsOutEntitySelectList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString,QString)"},
         {"itemDoubleClicked(QModelIndex)", "selectItem()", "reply(QString,YVQReply*)", "refresh()"}},
        {"YVCrtTypeChild", "YVQAppSubWin", {"crtTypeUpdatedSignal()"}, kDialogSlots},
        {"YVRptTree",
         "YVQWidget",
         {"selectedItemChangedSignal(QString)"},
         {"refreshTree()", "reply(QString,YVQReply*)", "nodeItemClicked(QModelIndex)"}},
        {"YVWosHistoryGroup",
         "YVQWidget",
         {"sendParamInfo(QString,QString,QString)", "sendShipID(QString)", "sendWosID(QString)",
          "sendEquID(QString)"},
         {"changeByStdID(QString,QString,QString)", "getShipID(QString)", "getWosID(QString)",
          "getEquID(QString)"}},
        {"YVWosEquJobCompose",
         "YVQWidget",
         {"sendParamInfo(QString,QString,QString)", "sendShipID(QString)", "sendJobID(QString)",
          "sendEquID(QString)"},
         {"changeByStdID(QString,QString,QString)", "getShipID(QString)", "getJobID(QString)",
          "getEquID(QString)"}},
    };
}

// The windows of each plug-in that hold the classes above, by their function keys.
const QList<QPair<const char *, QStringList>> kWindows = {
    {"Yorvan.TivApp.Fin",
     {"FIN_BillBasic", "FIN_BillApprove", "FIN_BillCheck", "FIN_BillPay", "FIN_BudgetApprove", "FIN_Config"}},
    {"Yorvan.TivApp.Rep", {"REP_ProjectInfo", "REP_YearPlanApprove"}},
    {"Yorvan.TivApp.Whs", {"WHS_StockIn"}},
    {"Yorvan.TivApp.Crt", {"CRT_Type"}},
    {"Yorvan.TivApp.Rpt", {"RPT_System"}},
    {"Yorvan.TivApp.Wos", {"WOS_HistoryInfo", "WOS_JobInfo"}},
};

// Tells plug-in classes from framework and Qt ones by the start of the name: YVFinBudgetItemTree
// passes through YVFin, while YVQAppSubWin matches no prefix. Without it the tables would also
// fill with the bases met on the way up each inheritance chain.
bool ours(const QMetaObject *meta)
{
    const QByteArray name(meta->className());
    for (const char *prefix : {"YVFin", "YVRep", "YVWhs", "YVCrt", "YVRpt", "YVWos"}) {
        if (name.startsWith(prefix))
            return true;
    }
    return false;
}

} // namespace

// initTestCase() does the making and collecting once; the two tests only read what it gathered.
// The signature test needs just the meta-objects in m_metas, while the relay test needs a living
// object from m_objects to call and listen to.
class TstNamedClasses : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyClassIsMadeAndCarriesItsSignalsAndSlots_data();
    void everyClassIsMadeAndCarriesItsSignalsAndSlots();
    void compositesRelayTheKeys_data();
    void compositesRelayTheKeys();

private:
    void collect(QObject *object);
    void collectWindows();
    QObject *paneNamed(const char *name) const;

    // Starts out with the finance plug-in alone; initTestCase() adds the other five before it
    // starts the environment.
    YVTestEnv m_env{yvTestPath(YV_FIN_PLUGIN), QStringLiteral("Yorvan.TivApp.Fin")};
    // Class name to meta-object. Moc's meta-objects are static data of their library and do not
    // belong to an instance, so an entry stays usable after the dialog it came from is gone.
    QHash<QString, const QMetaObject *> m_metas;
    // One object of each class found on show.
    QHash<QString, QPointer<QObject>> m_objects;
    // The dialogs made from workflow transitions, deleted in cleanupTestCase(). They are held
    // weakly because one may already have gone, for example with its parent.
    QList<QPointer<QObject>> m_made;
};

// Records an object in two ways. It goes into m_objects under its own class only, but m_metas gets
// the plug-in classes along its whole inheritance chain. An object of a class derived from
// YVRptTree would thus satisfy the YVRptTree row, yet would not be found under that name by the
// relay test.
void TstNamedClasses::collect(QObject *object)
{
    // A later object of the same class replaces the earlier one, so the table keeps the last one
    // seen.
    if (ours(object->metaObject()))
        m_objects.insert(QLatin1String(object->metaObject()->className()), object);
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (ours(meta))
            m_metas.insert(QLatin1String(meta->className()), meta);
    }
}

// Walks each top-level widget and its descendants at any depth. A child window is met twice, once
// as a top-level widget and once below its parent, which does no harm because both tables are
// keyed by class name.
void TstNamedClasses::collectWindows()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        collect(top);
        // Asks for QObject, not QWidget, so that children which are not widgets are looked at too.
        for (QObject *child : top->findChildren<QObject *>())
            collect(child);
    }
}

// Returns the first match among the open windows, or null if none holds such a pane; callers
// verify the result before they use it.
QObject *TstNamedClasses::paneNamed(const char *name) const
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (QWidget *pane = YVTestPanes::find(top, name))
            return pane;
    }
    return nullptr;
}

// The order matters: the plug-ins are added before start(), login comes before the windows are
// opened, and the windows are open before the first collecting pass. The later steps work on panes
// found in those windows.
void TstNamedClasses::initTestCase()
{
    for (const char *plugin : {YV_REP_PLUGIN, YV_WHS_PLUGIN, YV_CRT_PLUGIN, YV_RPT_PLUGIN, YV_WOS_PLUGIN})
        m_env.addPlugin(yvTestPath(plugin));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    for (const auto &module : kWindows) {
        YVQApp *app = YVQWorkbench::instance()->findAppByKey(QLatin1String(module.first));
        // Stops with the module's key as the message, since the next line calls through this
        // pointer.
        QVERIFY2(app, module.first);
        for (const QString &function : module.second)
            app->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                              QVariantMap{{QStringLiteral("function"), function}});
    }
    collectWindows();

    // The dialogs each workflow's commands make for a row, over a window of the workflow's module.
    auto *owner = qobject_cast<YVQAppWinBase *>(m_env.window(QStringLiteral("Bill Management")));
    // The factories below get this window as their owner. The cast gives null both for a window
    // that is not there and for one of another type.
    QVERIFY(owner);
    for (const YVQFamilyRegistry::Entry &entry : YVQFamilyRegistry::entries()) {
        // The registry names its pane classes by meta-object, so these are recorded without an
        // instance. Only the listed class is entered here, not its bases as in collect().
        for (const QMetaObject *meta : entry.panes) {
            if (ours(meta))
                m_metas.insert(QLatin1String(meta->className()), meta);
        }
        if (!entry.workflow)
            continue;
        const YVQWorkflow workflow = entry.workflow();
        for (const YVQTransition &t : workflow.transitions) {
            QObject *dialog = nullptr;
            // A transition's comment dialog goes first, and its plain dialog is made only when
            // there is none. A transition with neither leaves the pointer null and is passed over.
            if (t.commentDialog)
                dialog = t.commentDialog(owner, t, QStringLiteral("1"), QStringLiteral("1"));
            else if (t.dialog)
                dialog = t.dialog(owner, {{workflow.keyProperty, QStringLiteral("1")}});
            if (dialog) {
                collect(dialog);
                m_made.append(dialog);
            }
        }
    }

    // What the lists' own commands open: the ship's budget items, a type's child types, and the
    // budget item picker of a new bill.
    for (const char *title : {"Ship Budget Config", "Bill Management"})
        YVTestPanes::chooseShip(m_env.window(QLatin1String(title)), QStringLiteral("S001"));
    // The ship was chosen in both windows just before, so that the commands below run with one.
    QObject *shipItems = paneNamed("finShipBudgetList");
    QVERIFY(shipItems);
    // Called by name, since this test does not include the pane's own class. invokeMethod()
    // returns false when no such slot exists, so a renamed slot fails here.
    QVERIFY(QMetaObject::invokeMethod(shipItems, "openEditWin"));
    QObject *types = paneNamed("crtTypeList");
    QVERIFY(types);
    // Hands the list its type before openConfigWin opens the child types for it.
    QVERIFY(QMetaObject::invokeMethod(types, "changeByType", Q_ARG(QString, QStringLiteral("1")),
                                      Q_ARG(QString, QStringLiteral("Type")),
                                      Q_ARG(QString, QStringLiteral("1"))));
    QVERIFY(QMetaObject::invokeMethod(types, "openConfigWin"));
    auto *bills = qobject_cast<YVQRecordListPane *>(paneNamed("finBillInfoList"));
    QVERIFY(bills);
    // The workflow dialogs made above were given the same owner and may be among its children. The
    // dialogs present now are noted so that the one openAddWin() adds can be told apart.
    const QList<YVQRecordDialog *> before = owner->findChildren<YVQRecordDialog *>();
    bills->openAddWin();
    YVQRecordDialog *bill = nullptr;
    // The search is repeated on each poll, and finding the dialog is not enough: the wait goes on
    // until its state is 2 as well.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (YVQRecordDialog *d : owner->findChildren<YVQRecordDialog *>()) {
                if (!before.contains(d) && !qobject_cast<YVQTransitionDialog *>(d))
                    bill = d;
            }
            return bill && YVTestPanes::state(bill) == 2;
        }(),
        YVTestWaitMs);
    // The picker window has to be open before the second collecting pass, which is what brings its
    // class into the tables.
    bill->openPicker(QStringLiteral("stdName"));
    QVERIFY(bill->pickWindow(QStringLiteral("stdName")));
    collectWindows();
}

// Deletes the workflow dialogs while the environment is still running. A dialog that has already
// gone reads as null, and deleting null does nothing.
void TstNamedClasses::cleanupTestCase()
{
    for (const QPointer<QObject> &made : std::as_const(m_made))
        delete made.data();
    m_env.stop();
}

// Names each row after its class, so a failure points to the class and a single one can be run
// from the command line.
void TstNamedClasses::everyClassIsMadeAndCarriesItsSignalsAndSlots_data()
{
    QTest::addColumn<int>("index");
    const QList<ClassCase> cases = classCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).name) << i;
}

// Goes from made, to derived, to signatures. Each failed check returns at once, so the later ones
// can rely on a meta-object that is not null.
void TstNamedClasses::everyClassIsMadeAndCarriesItsSignalsAndSlots()
{
    QFETCH(int, index);
    const ClassCase c = classCases().at(index);
    const QString name = QLatin1String(c.name);
    const QMetaObject *meta = m_metas.value(name);
    QVERIFY2(meta, qPrintable(name + QStringLiteral(" was not made")));
    QVERIFY2(YVTestMeta::derives(meta, c.base),
             qPrintable(name + QStringLiteral(" does not derive from ") + QLatin1String(c.base)));
    const QStringList missing = YVTestMeta::missing(meta, c.signalList, c.slotList);
    QVERIFY2(missing.isEmpty(), qPrintable(name + QStringLiteral(": ") + missing.join(QStringLiteral(", "))));
}

// The slot and signal columns hold bare names; the test works out the parameter list from the
// number of values.
void TstNamedClasses::compositesRelayTheKeys_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("relayed");
    const QStringList three{QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("C-100")};
    QTest::newRow("a project") << "YVRepWorkComposeList" << QByteArray("getProjectID")
                               << QByteArray("sendProjectID") << QStringList{"P1", "010001", "S001"}
                               << QStringList{"P1", "010001", "S001"};
    // Without a number nothing is chosen, whatever status and ship come with it.
    QTest::newRow("no project") << "YVRepWorkComposeList" << QByteArray("getProjectID")
                                << QByteArray("sendProjectID") << QStringList{"", "010001", "S001"}
                                << QStringList{"", "", ""};
    // Both composites share the code, ship and equipment slots. They differ in the fourth, work
    // order against job, which gets a row of its own for each after the loop.
    for (const char *composite : {"YVWosHistoryGroup", "YVWosEquJobCompose"}) {
        const QString name = QLatin1String(composite);
        QTest::addRow("%s code", composite)
            << name << QByteArray("changeByStdID") << QByteArray("sendParamInfo") << three << three;
        QTest::addRow("%s ship", composite) << name << QByteArray("getShipID") << QByteArray("sendShipID")
                                            << QStringList{"S001"} << QStringList{"S001"};
        QTest::addRow("%s equipment", composite) << name << QByteArray("getEquID") << QByteArray("sendEquID")
                                                 << QStringList{""} << QStringList{""};
    }
    QTest::newRow("a work order") << "YVWosHistoryGroup" << QByteArray("getWosID") << QByteArray("sendWosID")
                                  << QStringList{"W1"} << QStringList{"W1"};
    QTest::newRow("a job") << "YVWosEquJobCompose" << QByteArray("getJobID") << QByteArray("sendJobID")
                           << QStringList{"J1"} << QStringList{"J1"};
}

void TstNamedClasses::compositesRelayTheKeys()
{
    // Each composite hands on what it is given under its signal, unchanged and in order.
    QFETCH(QString, className);
    QFETCH(QByteArray, slot);
    QFETCH(QByteArray, signal);
    QFETCH(QStringList, given);
    QFETCH(QStringList, relayed);
    QObject *composite = m_objects.value(className);
    QVERIFY2(composite, qPrintable(className + QStringLiteral(" is not on show")));
    // Builds the signal's signature from the number of relayed values: three values for
    // sendProjectID give sendProjectID(QString,QString,QString).
    QByteArray signature = signal + '(';
    for (int i = 0; i < relayed.size(); ++i)
        signature += i ? ",QString" : "QString";
    signature += ')';
    // QSignalSpy expects the string that the SIGNAL() macro would make, which is the signature
    // with the signal code in front. It is put together by hand because the name is known only at
    // run time.
    QSignalSpy spy(composite, QByteArray(QByteArray::number(QSIGNAL_CODE) + signature).constData());
    // False if the class has no signal of that signature, which would otherwise look like a signal
    // that was never sent.
    QVERIFY(spy.isValid());
    bool invoked = false;
    // The rows give either three values or one, and a slot is found only when the arguments match
    // its parameters in number and type.
    if (given.size() == 3)
        invoked = QMetaObject::invokeMethod(composite, slot.constData(), Q_ARG(QString, given.at(0)),
                                            Q_ARG(QString, given.at(1)), Q_ARG(QString, given.at(2)));
    else
        invoked = QMetaObject::invokeMethod(composite, slot.constData(), Q_ARG(QString, given.at(0)));
    QVERIFY(invoked);
    // The composite lives in this thread, so the slot has run by the time invokeMethod() returns
    // and no wait is needed. Exactly one emission is allowed: a key relayed twice fails here too.
    QCOMPARE(spy.size(), 1);
    QStringList values;
    for (const QVariant &value : spy.first())
        values.append(value.toString());
    QCOMPARE(values, relayed);
}

QTEST_MAIN(TstNamedClasses)
#include "tst_namedclasses.moc"
