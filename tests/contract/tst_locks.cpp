// Every refusal of every module plug-in of the tree, walked from the kit's registry: each
// status-bound command of a workflow and each locked list action, clicked without a row, on a row
// in each status (or state) a refusal names, and without what it needs chosen, warns with its
// declared message and asks, opens and sends nothing; a command a Part greys is greyed instead.
// The panes are the kit's own list and commands, made from each family and workflow as the module
// joins them, against the stand-in with a logged-in session, so that a request that went out would
// be pending.
#include "YVTestEnv.h"

#include "YVQAppMainWin.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordDialog.h"
#include "YVQRecordFamily.h"
#include "YVQRecordListPane.h"
#include "YVQWorkflowCommands.h"
#include "YVQWorkflowList.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"

#include <YVQDtoModel.h>
#include <YVQDtoObject.h>

#include <QDir>
#include <QMessageBox>
#include <QPluginLoader>
#include <QtTest>

#include "YVTestPath.h"
#include <memory>

namespace {

// One click of a case: the command (a transition's name, or a list action), the row it acts on
// (empty: none chosen), the list's values, and what it must answer.
struct Case
{
    int entry = -1;
    QString command;
    bool transition = false;
    QVariantMap row;
    QMap<QString, QString> listValues;
    QString warning; // the message shown (a refusal without one: the kit's text naming the status)
    bool noRow = false;
    bool greyed = false;
    QStringList requests; // what must not be pending afterwards
};

const QStringList kRowActions = {QStringLiteral("YVQSYSACTION_EDIT"), QStringLiteral("YVQSYSACTION_DEL"),
                                 QStringLiteral("COPY")};

// The value of the property a refusal refuses (for onlyWhile, a status nobody declared).
QString refusedValue(const YVQRefusal &refusal)
{
    return refusal.rule == YVQRefusal::While ? refusal.values.value(0) : QStringLiteral("?undeclared");
}

// The cases of one command's refusals: for each, a row and list values that every other refusal
// lets pass and this one refuses. status: the property of the status (read from the list with
// statusFromList); statuses: codes a row may be in, tried first for the values that pass.
QList<Case> refusalCases(const QList<YVQRefusal> &refusals, const QString &status, bool statusFromList,
                         const QString &key, const QStringList &statuses, bool greys)
{
    struct Read
    {
        QString property;
        bool fromList;
    };
    const auto readOf = [&](const YVQRefusal &r) {
        return r.property.isEmpty() ? Read{status, statusFromList} : Read{r.property, r.fromList};
    };
    // Every value read, with one that no refusal reading it refuses.
    QVariantMap row{{key, QStringLiteral("K1")}};
    QMap<QString, QString> list;
    for (const YVQRefusal &r : refusals) {
        const Read read = readOf(r);
        QString passing;
        for (const QString &candidate : statuses + QStringList{QStringLiteral("x"), QString()}) {
            const bool refused = std::any_of(refusals.cbegin(), refusals.cend(), [&](const YVQRefusal &o) {
                const Read other = readOf(o);
                return other.property == read.property && other.fromList == read.fromList &&
                       o.refuses(candidate);
            });
            if (!refused) {
                passing = candidate;
                break;
            }
        }
        if (read.fromList)
            list.insert(read.property, passing);
        else
            row.insert(read.property, passing);
    }
    QList<Case> cases;
    for (const YVQRefusal &r : refusals) {
        const Read read = readOf(r);
        Case c;
        c.warning = r.message;
        c.greyed = greys;
        c.row = row;
        c.listValues = list;
        if (read.fromList)
            c.listValues.insert(read.property, refusedValue(r));
        else
            c.row.insert(read.property, refusedValue(r));
        // An earlier refusal of the same value is the one the user meets.
        if (yvqRefusalFor(
                refusals, c.row, [&](const QString &n) { return c.listValues.value(n); }, status,
                statusFromList) == &r)
            cases.append(c);
    }
    return cases;
}

// List values that every choice the refusals ask for has (what is asked before the row).
QMap<QString, QString> choicesMade(const QList<YVQRefusal> &refusals)
{
    QMap<QString, QString> values;
    for (const YVQRefusal &r : refusals) {
        if (r.asksChoice())
            values.insert(r.property, QStringLiteral("x"));
    }
    return values;
}

QList<Case> allCases()
{
    QList<Case> cases;
    const QList<YVQFamilyRegistry::Entry> entries = YVQFamilyRegistry::entries();
    for (int e = 0; e < entries.size(); ++e) {
        const YVQFamilyRegistry::Entry &entry = entries.at(e);
        if (entry.panes.isEmpty())
            continue;
        const YVQRecordFamily f = entry.family();
        const bool list =
            entry.panes.first()->inherits(&YVQRecordListPane::staticMetaObject) || entry.workflow;
        if (!list)
            continue;
        QStringList statuses;
        YVQWorkflow w;
        if (entry.workflow) {
            w = entry.workflow();
            for (const YVQStatusSpec &s : w.statuses)
                statuses << s.code;
            for (const YVQTransition &t : w.transitions) {
                if (t.needsRow && !t.greys) {
                    Case none;
                    none.noRow = true;
                    none.command = t.name;
                    none.transition = true;
                    none.warning = t.selectFirst;
                    none.listValues = choicesMade(t.refusals);
                    none.requests = {t.request.id};
                    cases.append(none);
                }
                for (Case c :
                     refusalCases(t.refusals, w.statusProperty, false, w.keyProperty, statuses, t.greys)) {
                    c.command = t.name;
                    c.transition = true;
                    c.requests = {t.request.id};
                    cases.append(c);
                }
            }
        }
        const QString familyStatus = f.statusProperty.isEmpty() ? w.statusProperty : f.statusProperty;
        for (const YVQLock &lock : f.locks) {
            // A command the pane's class adds to the family's toolbar is greyed by that class; the
            // window's own test walks it, as the pane made here from the family alone lacks it.
            if (lock.greys && !f.toolbar.contains(lock.action))
                continue;
            QStringList requests;
            for (const YVQRequestSpec &g : lock.guards)
                requests << g.id;
            if (lock.action == QLatin1String("YVQSYSACTION_DEL"))
                requests << f.listDelete.id;
            if (kRowActions.contains(lock.action) || !lock.selectFirst.isEmpty()) {
                Case none;
                none.noRow = true;
                none.command = lock.action;
                const bool deleting = lock.action == QLatin1String("YVQSYSACTION_DEL");
                none.warning = !lock.selectFirst.isEmpty() ? lock.selectFirst
                               : deleting                  ? f.selectToDelete
                                                           : f.selectToEdit;
                none.requests = requests;
                none.listValues = choicesMade(lock.refusals);
                if (!lock.greys)
                    cases.append(none);
            }
            const QString status = lock.status.isEmpty() ? familyStatus : lock.status;
            for (Case c : refusalCases(lock.refusals, status, lock.statusFromList, f.keyProperty,
                                       lock.statusFromList ? QStringList() : statuses, lock.greys)) {
                c.command = lock.action;
                c.requests = requests;
                cases.append(c);
            }
        }
        for (int i = cases.size() - 1; i >= 0 && cases.at(i).entry < 0; --i)
            cases[i].entry = e;
    }
    return cases;
}

} // namespace

class TstLocks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void everyRefusalSaysWhyAndSendsNothing_data();
    void everyRefusalSaysWhyAndSendsNothing();
    void listsWaitingForTheirParentAnswer_data();
    void listsWaitingForTheirParentAnswer();
    void deleteWithoutRowSaysWhich_data();
    void deleteWithoutRowSaysWhich();
    void rowCommandsRefuseOnceTheParentEmptiesTheList_data();
    void rowCommandsRefuseOnceTheParentEmptiesTheList();

private:
    QList<std::shared_ptr<QPluginLoader>> m_plugins;
    YVTestEnv m_env;
    QList<Case> m_cases;
};

void TstLocks::initTestCase()
{
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    const QDir pluginDir(yvTestPath(YV_CONTRACT_PLUGINS));
    for (const QString &file : pluginDir.entryList({QStringLiteral("*.so")}, QDir::Files, QDir::Name)) {
        auto loader = std::make_shared<QPluginLoader>(pluginDir.filePath(file));
        QVERIFY2(loader->load(), qPrintable(loader->errorString()));
        m_plugins.append(loader);
    }
    m_cases = allCases();
    QVERIFY(!m_cases.isEmpty());
}

void TstLocks::cleanupTestCase()
{
    qInfo("%d refusals clicked", int(m_cases.size()));
    m_env.stop();
}

void TstLocks::init()
{
    YVQDialogSeam::reset();
}

void TstLocks::everyRefusalSaysWhyAndSendsNothing_data()
{
    QTest::addColumn<int>("index");
    const QList<YVQFamilyRegistry::Entry> entries = YVQFamilyRegistry::entries();
    for (int i = 0; i < m_cases.size(); ++i) {
        const Case &c = m_cases.at(i);
        QStringList values;
        for (auto it = c.row.cbegin(); it != c.row.cend(); ++it)
            values << it.key() + QLatin1Char('=') + it.value().toString();
        for (auto it = c.listValues.cbegin(); it != c.listValues.cend(); ++it)
            values << QStringLiteral("list ") + it.key() + QLatin1Char('=') + it.value();
        const QString state = c.noRow ? QStringLiteral("no row") : values.join(QLatin1Char(' '));
        QTest::newRow(qPrintable(
            QStringLiteral("%1 %2 %3 (%4)").arg(entries.at(c.entry).name, c.command).arg(i).arg(state)))
            << i;
    }
}

// The kit's list pane of a joined family with the module's declarations, its texts in the module
// pane's context, not loading by itself.
YVQRecordListPane *walkedList(const YVQFamilyRegistry::Entry &entry, YVQAppMainWin *owner)
{
    const QByteArray paneClass = entry.panes.first()->className();
    YVQRecordFamily f = entry.family();
    f.options |= YVQRecordFamily::NoFirstLoad;
    if (f.textContext.isEmpty())
        f.textContext = paneClass;
    if (!entry.workflow)
        return new YVQRecordListPane(QStringLiteral("walked"), owner, owner, f);
    YVQWorkflow w = entry.workflow();
    if (w.textContext.isEmpty())
        w.textContext = paneClass;
    return new YVQWorkflowList(QStringLiteral("walked"), owner, owner, f, w);
}

// The walked list of the family joined under the name (null: none is).
YVQRecordListPane *walkedList(const QString &name, YVQAppMainWin *owner)
{
    const QList<YVQFamilyRegistry::Entry> entries = YVQFamilyRegistry::entries();
    const auto entry = std::find_if(entries.cbegin(), entries.cend(),
                                    [&](const YVQFamilyRegistry::Entry &e) { return e.name == name; });
    return entry == entries.cend() ? nullptr : walkedList(*entry, owner);
}

void TstLocks::everyRefusalSaysWhyAndSendsNothing()
{
    QFETCH(int, index);
    const Case c = m_cases.at(index);
    const YVQFamilyRegistry::Entry entry = YVQFamilyRegistry::entries().at(c.entry);
    auto owner = std::make_unique<YVQAppMainWin>(nullptr, Qt::WindowFlags());
    YVQRecordListPane *list = walkedList(entry, owner.get());
    const YVQRecordFamily &f = list->family();
    list->getToolbar()->setEnabled(true);
    for (auto it = c.listValues.cbegin(); it != c.listValues.cend(); ++it) {
        if (f.contextParams.contains(it.key()))
            list->setContextValue(it.key(), it.value());
        else
            list->setListParam(it.key(), it.value());
    }

    // The row (or none), as a list answer shows it.
    const std::unique_ptr<YVQDtoObject> prototype(
        YVQRecordListPane::prototypeOf(list->family(), [](const QString &s) { return s; }));
    QVERIFY(prototype);
    auto *model = new YVQDtoModel(list, prototype.get());
    QVariant rows = c.row.isEmpty() ? QVariantList() : QVariantList{c.row};
    QVERIFY(model->fillDataToList(&rows));
    static_cast<YVQDataListView *>(list)->updateModel(model);
    // A list without a key (the work orders an order affects) has no current key to compare.
    if (!f.keyProperty.isEmpty())
        QCOMPARE(list->currentKey(), c.row.value(f.keyProperty).toString());

    YVQDialogSeam::reset();
    const int children = owner->childWins().size();
    YVQAction *action = list->getToolbar()->findActionByName(c.command);
    if (c.greyed) {
        // A Part greys the command for this row instead of saying why.
        QVERIFY(action);
        QVERIFY(!action->isEnabled());
        return;
    }
    if (c.transition) {
        auto *workflowList = qobject_cast<YVQWorkflowList *>(list);
        QVERIFY(workflowList);
        workflowList->commands()->trigger(c.command);
    } else if (action &&
               (c.command.startsWith(QLatin1String("YVQSYSACTION_")) || c.command == QLatin1String("COPY"))) {
        QVERIFY(action && action->isEnabled());
        action->trigger();
    } else {
        QVERIFY(!list->permits(c.command));
    }

    const QByteArray context = f.textContext;
    const QString expected =
        c.warning.isEmpty()
            ? QString()
            : QCoreApplication::translate(context.constData(), c.warning.toUtf8().constData());
    Q_UNUSED(action);
    QCOMPARE(YVQDialogSeam::shown().size(), 1);
    if (c.noRow || !expected.isEmpty())
        QCOMPARE(YVQDialogSeam::lastShown().text, expected);
    else
        QVERIFY2(YVQDialogSeam::lastShown().text.contains(QLatin1Char('"')),
                 qPrintable(YVQDialogSeam::lastShown().text));
    QCOMPARE(owner->childWins().size(), children);
    for (const QString &request : c.requests) {
        if (!request.isEmpty())
            QVERIFY2(!owner->isPending(request), qPrintable(request));
    }
}

void TstLocks::listsWaitingForTheirParentAnswer_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("warning"); // empty: the command says nothing
    QTest::addColumn<bool>("greyed");     // the toolbar is greyed instead

    const struct
    {
        const char *list, *parent, *command, *warning;
        bool greyed;
    } rows[] = {
        {"YVFinBillInfoList", "orgNo", "YVQSYSACTION_ADD", "Please select a ship.", false},
        {"YVFinBillInfoList", "orgNo", "YVQSYSACTION_EDIT", "Please select a bill information to edit.",
         false},
        {"YVFinBillInfoList", "orgNo", "YVQSYSACTION_DEL", "Please select a bill information to delete.",
         false},
        {"YVFinBillInfoList", "orgNo", "APPLYPAYMENT", "Please select a bill information to apply.", false},
        {"YVFinBillInfoList", "orgNo", "YVQSYSACTION_REFRESH", "", false},
        {"YVFinBillApprovalList", "orgNo", "APPROVE", "Please select a bill of unapproved.", false},
        {"YVFinBillPaymentInfoList", "orgNo", "YVQSYSACTION_REFRESH", "", false},
        {"YVFinBudgetList", "orgNo", "YVQSYSACTION_ADD", "Please select a ship.", false},
        {"YVFinBudgetList", "orgNo", "YVQSYSACTION_EDIT", "Please select a ship.", false},
        {"YVFinBudgetList", "orgNo", "YVQSYSACTION_DEL", "Please select a ship.", false},
        {"YVFinBudgetList", "orgNo", "SUBMIT", "Please select a ship.", false},
        {"YVFinBudgetList", "orgNo", "YVQSYSACTION_REFRESH", "", false},
        {"YVFinExpenseList", "orgNo", "YVQSYSACTION_ADD", "Please select a ship.", false},
        {"YVFinExpenseList", "orgNo", "YVQSYSACTION_EDIT", "Please select a expense to edit.", false},
        {"YVFinExpenseList", "orgNo", "YVQSYSACTION_DEL", "Please select a Fin Expense number to delete.",
         false},
        {"YVFinSettleList", "orgNo", "INITSETTLE", "Please select a ship.", false},
        {"YVFinSettleList", "orgNo", "SETTLE", "Please select a ship.", false},
        {"YVFinSettleList", "orgNo", "YVQSYSACTION_REFRESH", "", false},
        // The ship's budget items grey their toolbar while no ship is chosen.
        {"YVFinShipBudgetList", "orgNo", "CONFIG", "", true},
        {"YVPsnCrtAlarmList", "stdNo", "YVQSYSACTION_REFRESH", "", false},
        {"YVPsnContractAlarmList", "stdNo", "YVQSYSACTION_REFRESH", "", false},
        {"YVVygItemAlarmList", "voyageNo", "YVQSYSACTION_REFRESH", "", false},
        {"YVRepProjectList", "shipNo", "YVQSYSACTION_ADD", "Please select a ship.", false},
        {"YVVygPlanInfoList/plan", "shipNo", "YVQSYSACTION_ADD", "Please select a ship.", false},
    };
    for (const auto &r : rows)
        QTest::newRow(
            qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(r.list), QLatin1String(r.command))))
            << QString::fromLatin1(r.list) << QString::fromLatin1(r.parent) << QString::fromLatin1(r.command)
            << QString::fromLatin1(r.warning) << r.greyed;
}

void TstLocks::listsWaitingForTheirParentAnswer()
{
    QFETCH(QString, list);
    QFETCH(QString, parent);
    QFETCH(QString, command);
    QFETCH(QString, warning);
    QFETCH(bool, greyed);
    auto owner = std::make_unique<YVQAppMainWin>(nullptr, Qt::WindowFlags());
    YVQRecordListPane *pane = walkedList(list, owner.get());
    QVERIFY2(pane, qPrintable(list));
    // The parent's choice arrives empty (no ship known, no unit or voyage chosen yet).
    pane->follow({{parent, QString()}});
    QVERIFY(pane->currentKey().isEmpty());
    QCOMPARE(pane->getToolbar()->isEnabled(), !greyed);
    if (greyed)
        return;

    // A command of the module's own, which the kit's pane leaves unwired, asks the pane's lock as
    // the module's slot does.
    YVQDialogSeam::reset();
    YVQAction *action = pane->getToolbar()->findActionByName(command);
    QVERIFY(action && action->isEnabled());
    if (command.startsWith(QLatin1String("YVQSYSACTION_")) || !pane->family().lock(command))
        action->trigger();
    else
        QVERIFY(!pane->permits(command));
    if (warning.isEmpty()) {
        QVERIFY(YVQDialogSeam::shown().isEmpty());
    } else {
        QCOMPARE(YVQDialogSeam::shown().size(), 1);
        QCOMPARE(YVQDialogSeam::lastShown().text, warning);
    }
    // Nothing asked of the server and no dialog opened.
    QVERIFY(owner->childWins().isEmpty());
    QVERIFY(!owner->isPending(pane->family().listGet.id));
}

void TstLocks::deleteWithoutRowSaysWhich_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("detail");
    QTest::newRow("dictionaries") << "YVSysDictList"
                                  << "Please select a dict to delete."
                                  << "Please select dict to delete.";
    QTest::newRow("certificate owners") << "YVSysSpecCrtOwnerList"
                                        << "Please select a crtowner to delete."
                                        << "Please select crtowner to delete.";
    QTest::newRow("counter entity types") << "YVSysCETCList"
                                          << "Please select a cet. to delete."
                                          << "Please select cet. to delete.";
    QTest::newRow("bills") << "YVFinBillInfoList"
                           << "Please select a bill information to delete."
                           << "Please select a bill information to delete,or you won't delete";
}

void TstLocks::deleteWithoutRowSaysWhich()
{
    QFETCH(QString, list);
    QFETCH(QString, text);
    QFETCH(QString, detail);
    auto owner = std::make_unique<YVQAppMainWin>(nullptr, Qt::WindowFlags());
    YVQRecordListPane *pane = walkedList(list, owner.get());
    QVERIFY2(pane, qPrintable(list));
    pane->getToolbar()->setEnabled(true);
    YVQDialogSeam::reset();
    YVQAction *remove = pane->getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_DEL"));
    QVERIFY(remove);
    remove->trigger();
    QCOMPARE(YVQDialogSeam::shown().size(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().text, text);
    QCOMPARE(YVQDialogSeam::lastShown().detail.section(QStringLiteral("DetailedMessage:"), 1), detail);
    QVERIFY(!owner->isPending(pane->family().listDelete.id));
}

// A command of a list that acts on the current row, with what it says without one and the requests
// it must then not send.
struct RowCommand
{
    QString name;
    bool transition = false;
    QString warning;
    QStringList requests;
    // What the command asks to be chosen before the row: a parent emptied asks it first.
    QList<YVQRefusal> refusals;
};

// The row commands of a joined list: its workflow's commands that need a row, the kit's edit,
// delete and copy on its toolbar, and the actions whose lock asks for a row first. Commands greyed
// by their lock are left out (the walk of every refusal covers them).
QList<RowCommand> rowCommands(const YVQFamilyRegistry::Entry &entry)
{
    QList<RowCommand> commands;
    const YVQRecordFamily f = entry.family();
    QStringList transitions;
    if (entry.workflow) {
        for (const YVQTransition &t : entry.workflow().transitions) {
            transitions << t.name;
            if (t.needsRow)
                commands.append({t.name, true, t.selectFirst, {t.request.id}, t.refusals});
        }
    }
    const QStringList toolbar = f.toolbarLayout();
    for (const QString &action : kRowActions) {
        const YVQLock *lock = f.lock(action);
        if (!toolbar.contains(action) || transitions.contains(action) || (lock && lock->greys))
            continue;
        RowCommand c{action, false, f.selectToEdit, {}, lock ? lock->refusals : QList<YVQRefusal>()};
        if (action == QLatin1String("YVQSYSACTION_DEL")) {
            c.warning = f.selectToDelete;
            c.requests << f.listDelete.id;
        } else if (action == QLatin1String("COPY") && !f.selectToCopy.isEmpty()) {
            c.warning = f.selectToCopy;
        }
        if (lock && !lock->selectFirst.isEmpty())
            c.warning = lock->selectFirst;
        commands.append(c);
    }
    for (const YVQLock &lock : f.locks) {
        if (lock.selectFirst.isEmpty() || lock.greys || kRowActions.contains(lock.action) ||
            transitions.contains(lock.action))
            continue;
        RowCommand c{lock.action, false, lock.selectFirst, {}, lock.refusals};
        for (const YVQRequestSpec &g : lock.guards)
            c.requests << g.id;
        commands.append(c);
    }
    return commands;
}

void TstLocks::rowCommandsRefuseOnceTheParentEmptiesTheList_data()
{
    QTest::addColumn<int>("entry");
    const QList<YVQFamilyRegistry::Entry> entries = YVQFamilyRegistry::entries();
    for (int e = 0; e < entries.size(); ++e) {
        const YVQFamilyRegistry::Entry &entry = entries.at(e);
        if (entry.panes.isEmpty() ||
            !(entry.panes.first()->inherits(&YVQRecordListPane::staticMetaObject) || entry.workflow) ||
            rowCommands(entry).isEmpty())
            continue;
        QTest::newRow(qPrintable(entry.name)) << e;
    }
}

// A list whose parent changes to a choice that lists nothing (a tree node that is no department, a
// ship left behind) has no row, though it had one and the panes below may keep showing it: each
// command on a row says that none is chosen (or that the parent's choice is missing, where it asks
// for that first), and asks, opens and sends nothing.
void TstLocks::rowCommandsRefuseOnceTheParentEmptiesTheList()
{
    QFETCH(int, entry);
    const YVQFamilyRegistry::Entry e = YVQFamilyRegistry::entries().at(entry);
    auto owner = std::make_unique<YVQAppMainWin>(nullptr, Qt::WindowFlags());
    YVQRecordListPane *list = walkedList(e, owner.get());
    const YVQRecordFamily &f = list->family();
    const QList<RowCommand> commands = rowCommands(e);
    // What a command asks to be chosen before the row is chosen, so that the row is what it misses.
    for (const YVQLock &lock : f.locks) {
        for (auto [name, value] : choicesMade(lock.refusals).asKeyValueRange())
            list->setListParam(name, value);
    }
    if (e.workflow) {
        for (const YVQTransition &t : e.workflow().transitions) {
            for (auto [name, value] : choicesMade(t.refusals).asKeyValueRange())
                list->setListParam(name, value);
        }
    }

    // The parent's choice listed one record, and it became current.
    QVariantMap row{{f.keyProperty, QStringLiteral("K1")}};
    if (auto *workflowList = qobject_cast<YVQWorkflowList *>(list))
        row.insert(workflowList->workflow().keyProperty, QStringLiteral("K1"));
    const std::unique_ptr<YVQDtoObject> prototype(
        YVQRecordListPane::prototypeOf(f, [](const QString &s) { return s; }));
    QVERIFY(prototype);
    auto *model = new YVQDtoModel(list, prototype.get());
    QVariant rows = QVariantList{row};
    QVERIFY(model->fillDataToList(&rows));
    static_cast<YVQDataListView *>(list)->updateModel(model);
    QCOMPARE(list->currentKey(), QStringLiteral("K1"));

    // The parent changes to a choice that lists nothing.
    list->follow(f.upstreamParams.isEmpty() ? QVariantMap()
                                            : QVariantMap{{f.upstreamParams.first(), QString()}});
    QVERIFY(list->currentKey().isEmpty());

    const QByteArray context = f.textContext;
    for (const RowCommand &c : commands) {
        YVQDialogSeam::reset();
        // A question answered Yes would act on the record no longer listed.
        YVQDialogSeam::pushAnswer(QMessageBox::Yes);
        if (c.transition) {
            qobject_cast<YVQWorkflowList *>(list)->commands()->trigger(c.name);
        } else if (c.name.startsWith(QLatin1String("YVQSYSACTION_")) || c.name == QLatin1String("COPY")) {
            YVQAction *action = list->getToolbar()->findActionByName(c.name);
            QVERIFY2(action && action->isEnabled(), qPrintable(c.name));
            action->trigger();
        } else {
            QVERIFY2(!list->permits(c.name), qPrintable(c.name));
        }
        QVERIFY2(YVQDialogSeam::shown().size() == 1, qPrintable(c.name));
        const YVQRefusal *missing =
            yvqMissingChoice(c.refusals, [list](const QString &name) { return list->listValue(name); });
        const QString warning = missing ? missing->message : c.warning;
        QCOMPARE(YVQDialogSeam::lastShown().text,
                 QCoreApplication::translate(context.constData(), warning.toUtf8().constData()));
        QVERIFY2(owner->childWins().isEmpty(), qPrintable(c.name));
        for (const QString &request : c.requests) {
            if (!request.isEmpty())
                QVERIFY2(!owner->isPending(request), qPrintable(request));
        }
    }
}

QTEST_MAIN(TstLocks)
#include "tst_locks.moc"
