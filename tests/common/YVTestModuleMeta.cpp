#include "YVTestModuleMeta.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppWinBase.h"
#include "YVQDialogSeam.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQTransitionDialog.h"
#include "YVQWorkflow.h"
#include "YVQRecordListPane.h"
#include "YVQReply.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QTableView>
#include <QFileInfo>
#include <QPluginLoader>
#include <QTabWidget>

#include <memory>
#include <QtTest>

using namespace YVTestMeta;
using namespace YVTestPanes;

namespace YVTestModuleMeta {

namespace {

// "param=value&param=value" as values to follow.
QVariantMap followed(const QString &follow)
{
    QVariantMap values;
    for (const QString &pair : follow.split(QLatin1Char('&')))
        values.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return values;
}

// The list follows "param=value&...", as from the pane linked to it; false when it is no list.
bool follows(QObject *pane, const QString &follow)
{
    auto *list = qobject_cast<YVQRecordListPane *>(pane);
    if (!list)
        return false;
    list->follow(followed(follow));
    return true;
}

// Whether the list holds those values now (as parameters or context values).
bool following(YVQRecordListPane *list, const QString &follow)
{
    const QVariantMap values = followed(follow);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (list->listValue(it.key()) != it.value().toString())
            return false;
    }
    return true;
}

// Makes the row of the key current; false when the list holds no such row.
bool selectKey(YVQRecordListPane *list, const QString &key)
{
    QAbstractItemModel *model = list->getTableView()->model();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        list->getTableView()->setCurrentIndex(model->index(row, 0));
        if (list->currentKey() == key)
            return true;
    }
    return false;
}

// The tab widget of the window that holds the pane as a tab (its index there), null without one.
QTabWidget *tabOf(QWidget *window, QWidget *pane, int *index)
{
    const QList<QTabWidget *> all = window->findChildren<QTabWidget *>();
    for (QWidget *page = pane; page && page != window; page = page->parentWidget()) {
        for (QTabWidget *tabs : all) {
            *index = tabs->indexOf(page);
            if (*index >= 0)
                return tabs;
        }
    }
    return nullptr;
}

// The tab widget of the window that holds the list as one of two tabs or more (its index there),
// null without one.
QTabWidget *listTabs(QWidget *window, YVQRecordListPane *list, int *index)
{
    QTabWidget *tabs = list ? tabOf(window, list, index) : nullptr;
    return tabs && tabs->count() >= 2 ? tabs : nullptr;
}

// Counts the window's answers to the list's own read while it lives.
class ReadCount
{
public:
    ReadCount(YVQAppWinBase *window, YVQRecordListPane *list)
        : m_connection(QObject::connect(
              window, &YVQAppWinBase::requestEnd, list,
              [this, get = list->family().listGet.id](const QString &name, YVQReply *) { m_read += name == get; }))
    {}
    ~ReadCount() { QObject::disconnect(m_connection); }
    int read() const { return m_read; }

private:
    int m_read = 0;
    QMetaObject::Connection m_connection;
};

// The window's slot, given the index of the list's tab, brings it to the front and the list reads
// itself again, as it does given that index while the tab is in front already; an index beyond
// the tabs changes nothing.
bool bringsTab(YVQAppWinBase *window, YVQRecordListPane *list, const char *slot)
{
    int index = -1;
    QTabWidget *tabs = listTabs(window, list, &index);
    if (!tabs)
        return false;
    const QString get = list->family().listGet.id;
    const auto ready = [&] {
        for (const QString &name : list->family().upstreamParams) {
            if (list->listParam(name).isEmpty())
                return false;
        }
        return !window->isPending(get);
    };
    tabs->setCurrentIndex(index == 0 ? 1 : 0);
    if (!QTest::qWaitFor(ready, YVTestWaitMs))
        return false;
    const ReadCount count(window, list);
    for (int call = 1; call <= 2; ++call) {
        if (!QMetaObject::invokeMethod(window, slot, Q_ARG(int, index)) || tabs->currentIndex() != index ||
            !QTest::qWaitFor([&] { return count.read() == call && ready(); }, YVTestWaitMs))
            return false;
    }
    return QMetaObject::invokeMethod(window, slot, Q_ARG(int, tabs->count())) &&
           tabs->currentIndex() == index && !window->isPending(get) && count.read() == 2;
}

// The window's slot, given the index of the list's tab, makes the list read itself again (the tab
// stays as it is); given another tab's index, it sends nothing.
bool rereadsTab(YVQAppWinBase *window, YVQRecordListPane *list, const char *slot)
{
    int index = -1;
    QTabWidget *tabs = listTabs(window, list, &index);
    const QString get = tabs ? list->family().listGet.id : QString();
    if (!tabs || !QTest::qWaitFor([&] { return !window->isPending(get); }, YVTestWaitMs))
        return false;
    const ReadCount count(window, list);
    const int shown = tabs->currentIndex();
    if (!QMetaObject::invokeMethod(window, slot, Q_ARG(int, index)) ||
        !QTest::qWaitFor([&] { return count.read() == 1 && !window->isPending(get); }, YVTestWaitMs))
        return false;
    return QMetaObject::invokeMethod(window, slot, Q_ARG(int, index == 0 ? 1 : 0)) &&
           !window->isPending(get) && count.read() == 1 && tabs->currentIndex() == shown;
}

// The child windows of the window and theirs, in the order they were added.
QList<YVQAppWinBase *> childWindows(YVQAppWinBase *window)
{
    QList<YVQAppWinBase *> windows;
    for (YVQAppWinBase *child : window->childWins())
        windows << child << childWindows(child);
    return windows;
}

// The form's slot opens a picker of the class: one more visible window of that class afterwards,
// which is closed again.
bool opensPicker(QObject *form, const char *slot, const char *picker)
{
    const auto shown = [picker] {
        QList<QWidget *> windows;
        for (QWidget *widget : QApplication::allWidgets()) {
            if (widget->isVisible() && widget->isWindow() && widget->inherits(picker))
                windows.append(widget);
        }
        return windows;
    };
    const QList<QWidget *> before = shown();
    if (!form || !QMetaObject::invokeMethod(form, slot))
        return false;
    QList<QWidget *> opened = shown();
    for (QWidget *window : before)
        opened.removeAll(window);
    if (opened.size() != 1)
        return false;
    delete opened.first();
    return true;
}

// Invokes the slot with the texts as its arguments.
bool invokeWithTexts(QObject *object, const char *slot, const QStringList &texts)
{
    QList<QGenericArgument> args;
    for (const QString &text : texts)
        args.append(Q_ARG(QString, text));
    args.resize(10);
    return QMetaObject::invokeMethod(object, slot, args[0], args[1], args[2], args[3], args[4], args[5],
                                     args[6], args[7], args[8], args[9]);
}

} // namespace

Test::Test(Module module, Setup setup)
    : m_module(std::move(module))
    , m_setup(std::move(setup))
    , m_env(m_module.plugin, m_module.appKey)
    , m_scan(m_module.prefixes)
{
    const QMap<QString, YVTestMeta::Names> tables = YVTestMeta::registeredNames();
    for (const YVTestMeta::Names &table : tables) {
        for (const ClassCase &row : table.classes) {
            m_module.classes.append(row);
            m_tabled.insert(QLatin1String(row.name));
        }
        m_module.mended.insert(table.mended);
    }
}

void Test::initTestCase()
{
    // Connections by name to the panes' reply slots carry the reply as a registered type.
    qRegisterMetaType<YVQReply *>();
    for (const QString &plugin : std::as_const(m_setup.plugins))
        m_env.addPlugin(plugin);
    for (const QString &dir : std::as_const(m_setup.moduleDirs))
        m_env.addModuleDir(dir);
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_scan.collect(m_env.app());
    QPluginLoader loader(m_env.root() + QStringLiteral("/plugins/") + QFileInfo(m_module.plugin).fileName());
    QVERIFY(loader.instance());
    m_scan.collect(loader.instance());
    m_scan.collectRegistry();
    for (const QString &function : std::as_const(m_module.functions))
        m_env.open(function);
    if (m_setup.ready)
        QVERIFY(m_setup.ready(m_env));
    // Each form opens once its list has what it acts on (a row, or what its owner has chosen).
    for (const Opener &opener : std::as_const(m_setup.openers)) {
        m_env.open(QLatin1String(opener.function));
        YVQAppWinBase *owner = m_env.window(QLatin1String(opener.window));
        QObject *from = owner ? find(owner, opener.pane) : nullptr;
        QVERIFY2(from, opener.pane);
        if (opener.follow)
            QVERIFY(follows(from, QLatin1String(opener.follow)));
        // The form is a child window of the list's window, or of the form the list stands in.
        YVQAppWinBase *form = nullptr;
        const bool opened = QTest::qWaitFor(
            [&] {
                const QList<YVQAppWinBase *> before = childWindows(owner);
                QMetaObject::invokeMethod(from, opener.slot);
                for (YVQAppWinBase *window : childWindows(owner)) {
                    if (!before.contains(window))
                        form = window;
                }
                return form != nullptr;
            },
            YVTestWaitMs);
        QVERIFY2(opened, opener.slot);
        if (opener.formSlot)
            QVERIFY2(QMetaObject::invokeMethod(form, opener.formSlot), opener.formSlot);
        m_scan.collectTopLevel();
    }
    collectCommentDialogs();
    m_scan.collectTopLevel();
    if (m_setup.meet) {
        for (const QObject *object : m_setup.meet(m_env))
            m_scan.collectTree(object);
        // And the windows they opened.
        m_scan.collectTopLevel();
    }
}

YVQAppWinBase *Test::firstWindow() const
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<YVQAppWinBase *>(top);
        if (window && window->isVisible() && m_scan.ofModules(window->metaObject()->className()))
            return window;
    }
    return nullptr;
}

void Test::collectCommentDialogs()
{
    for (const YVQFamilyRegistry::Entry &entry : YVQFamilyRegistry::entries()) {
        if (!entry.workflow || entry.panes.isEmpty() || !m_scan.ofModules(entry.panes.first()->className()))
            continue;
        for (const YVQTransition &transition : entry.workflow().transitions) {
            if (!transition.commentDialog)
                continue;
            YVQAppWinBase *owner = firstWindow();
            QVERIFY2(owner, "no window of the module is open to own a comment dialog");
            std::unique_ptr<QObject> dialog(
                transition.commentDialog(owner, transition, QString(), QString()));
            m_scan.collect(dialog.get());
        }
    }
}

void Test::cleanupTestCase()
{
    m_env.stop();
}

void Test::init()
{
    YVQDialogSeam::reset();
}

void Test::everyClassCarriesItsSignalsAndSlots_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_module.classes.size(); ++i)
        QTest::newRow(m_module.classes.at(i).name) << i;
}

void Test::everyClassCarriesItsSignalsAndSlots()
{
    QVERIFY2(!m_module.classes.isEmpty(),
             "no class rows: the program compiles no names table (yv_names_rows)");
    QFETCH(int, index);
    const ClassCase &row = m_module.classes.at(index);
    const QString fault = YVTestMeta::fault(m_scan, row, m_module.mended);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const QString table = tableFault(row);
    QVERIFY2(table.isEmpty(), qPrintable(table));
}

void Test::aRowInAnotherOrderFails()
{
    // The first row of a class that declares two of its listed slots (or signals) itself, with
    // those two swapped: the class no longer follows it.
    for (const ClassCase &row : std::as_const(m_module.classes)) {
        const QMetaObject *meta = m_scan.meta(QLatin1String(row.name));
        if (!meta || !YVTestMeta::fault(m_scan, row, m_module.mended).isEmpty())
            continue;
        for (QStringList ClassCase::*list : {&ClassCase::signalList, &ClassCase::slotList}) {
            QList<int> own;
            for (int i = 0; i < (row.*list).size(); ++i) {
                const QString signature = carried(row, (row.*list).at(i), m_module.mended);
                if (meta->indexOfMethod(QMetaObject::normalizedSignature(signature.toLatin1().constData())) >=
                    meta->methodOffset())
                    own.append(i);
            }
            if (own.size() < 2)
                continue;
            ClassCase swapped = row;
            (swapped.*list).swapItemsAt(own.at(0), own.at(1));
            QVERIFY(!misordered(meta, swapped, m_module.mended).isEmpty());
            QVERIFY(!YVTestMeta::fault(m_scan, swapped, m_module.mended).isEmpty());
            return;
        }
    }
    QSKIP("no class of the module declares two of its listed signals or slots itself");
}

QString Test::tableFault(const ClassCase &row) const
{
    const QString name = QLatin1String(row.name);
    if (!m_tabled.contains(name) || !row.slotList.isEmpty())
        return QString();
    const QMetaObject *meta = m_scan.meta(name);
    QStringList own;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Slot)
            own.append(QString::fromLatin1(meta->method(i).methodSignature()));
    }
    if (own.isEmpty())
        return QString();
    return name + QStringLiteral(" declares the slots ") + own.join(QStringLiteral(", ")) +
           QStringLiteral(
               " but its row in the names table lists none: write the row from the names its callers "
               "know");
}

void Test::forwardedSlotsDoTheirWork_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_module.calls.size(); ++i)
        QTest::newRow(m_module.calls.at(i).slot.constData()) << i;
}

void Test::forwardedSlotsDoTheirWork()
{
    if (m_module.calls.isEmpty())
        QSKIP("the module names no forwarded call here");
    QFETCH(int, index);
    const Call call = m_module.calls.at(index);
    const char *slot = call.slot.constData();
    if (call.kind == Call::OpensWindow) {
        // The application's slot: the window closed first, so the slot has to make it. A window
        // of the workspace, or a dialog of its own (the synchronisation windows).
        const auto shown = [&]() -> QObject * {
            if (YVQAppWinBase *window = m_env.window(call.window))
                return window;
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (widget->isVisible() && widget->windowTitle() == call.window)
                    return widget;
            }
            return nullptr;
        };
        QVERIFY(m_env.closeWithChildren({call.window}));
        while (QObject *dialog = shown())
            delete dialog;
        QVERIFY(YVTestMeta::opensWindow(m_env.app(), slot, shown));
        return;
    }
    if (call.kind == Call::HandsBack) {
        if (m_setup.ready)
            QVERIFY(m_setup.ready(m_env));
        QVERIFY(handsBackPick(m_scan.object(call.pane), slot, call.made));
        return;
    }
    if (call.kind == Call::OpensPicker && call.function.isEmpty()) {
        // A form an opener opened.
        if (m_setup.ready)
            QVERIFY(m_setup.ready(m_env));
        auto *form = qobject_cast<YVQAppWinBase *>(m_scan.object(call.pane));
        QVERIFY2(form && form->isVisible(), qPrintable(call.pane + QStringLiteral(" is not open")));
        QVERIFY(opensPicker(form, slot, call.made.constData()));
        return;
    }
    m_env.open(call.function);
    if (m_setup.ready)
        QVERIFY(m_setup.ready(m_env));
    YVQAppWinBase *window = m_env.window(call.window);
    QVERIFY(window);
    QObject *pane = find(window, call.pane.toLatin1().constData());
    QVERIFY(pane);
    auto *list = qobject_cast<YVQRecordListPane *>(pane);
    if (call.kind == Call::OpensPicker) {
        QVERIFY(opensPicker(pane, slot, call.made.constData()));
        return;
    }
    if (call.kind == Call::BringsUp) {
        // The list holds none of the values first, so that only the slot can bring it up.
        QVERIFY(list);
        QTRY_VERIFY_WITH_TIMEOUT(!window->isPending(list->family().listGet.id), YVTestWaitMs);
        const QVariantMap values = followed(call.follow);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            list->setListParam(it.key(), QString());
        QVERIFY(invokeWithTexts(list, slot, call.texts));
        QTRY_VERIFY_WITH_TIMEOUT(following(list, call.follow) &&
                                     !window->isPending(list->family().listGet.id) && rows(list) > 0,
                                 YVTestWaitMs);
        return;
    }
    if (!call.follow.isEmpty()) {
        // Followed again while the panes it is linked to still announce what they load.
        QVERIFY(list);
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (!following(list, call.follow))
                    follows(list, call.follow);
                return following(list, call.follow) && !window->isPending(list->family().listGet.id) &&
                       rows(list) > 0;
            },
            YVTestWaitMs));
    }
    if (call.kind == Call::OpensDialog) {
        QVERIFY(opensForm(window, pane, slot, call.made.constData()));
        return;
    }
    if (call.kind == Call::BringsTab) {
        QVERIFY(bringsTab(window, list, slot));
        return;
    }
    if (call.kind == Call::RereadsTab) {
        QVERIFY(rereadsTab(window, list, slot));
        return;
    }
    QVERIFY(list);
    QTRY_VERIFY_WITH_TIMEOUT(rows(list) > 0, YVTestWaitMs);
    QVERIFY(!call.row.isEmpty() ? selectKey(list, call.row) : selectRow(list, cell(list, 0, 0)));
    const QString key = list->currentKey();
    QVERIFY(!key.isEmpty());
    const QStringList stored = call.stored.split(QLatin1Char('.'));
    if (!call.stored.isEmpty())
        QVERIFY(!m_env.rowsOf(stored.value(0), stored.value(1), key).isEmpty());
    QVERIFY(asksAndSendsDelete(list, slot));
    if (call.stored.isEmpty())
        return;
    // The store no longer holds the row.
    QTRY_VERIFY_WITH_TIMEOUT(!window->isPending(list->family().listDelete.id), YVTestWaitMs);
    QVERIFY(m_env.rowsOf(stored.value(0), stored.value(1), key).isEmpty());
}

Call &Call::following(const QString &paramValue)
{
    follow = paramValue;
    return *this;
}

Call &Call::choosing(const QString &key)
{
    row = key;
    return *this;
}

Call &Call::goneFrom(const QString &tableColumn)
{
    stored = tableColumn;
    return *this;
}

Call opensWindow(const QString &title, const char *slot)
{
    return {Call::OpensWindow, slot, {}, title, {}, {}, {}, {}, {}, {}};
}

Call opensDialog(const QString &function, const QString &window, const QString &pane, const char *slot,
                 const char *form)
{
    return {Call::OpensDialog, slot, function, window, pane, form, {}, {}, {}, {}};
}

Call deletes(const QString &function, const QString &window, const QString &pane, const char *slot)
{
    return {Call::Deletes, slot, function, window, pane, {}, {}, {}, {}, {}};
}

Call handsBack(const char *picker, const char *slot, const char *signal)
{
    return {Call::HandsBack, slot, {}, {}, QLatin1String(picker), signal, {}, {}, {}, {}};
}

Call opensPicker(const QString &function, const QString &window, const char *form, const char *slot,
                 const char *picker)
{
    return {Call::OpensPicker, slot, function, window, QLatin1String(form), picker, {}, {}, {}, {}};
}

Call bringsUp(const QString &function, const QString &window, const QString &pane, const char *slot,
              const QStringList &texts, const QString &paramValue)
{
    return {Call::BringsUp, slot, function, window, pane, {}, paramValue, {}, {}, texts};
}

Call bringsTab(const QString &function, const QString &window, const QString &list, const char *slot)
{
    return {Call::BringsTab, slot, function, window, list, {}, {}, {}, {}, {}};
}

Call rereadsTab(const QString &function, const QString &window, const QString &list, const char *slot)
{
    return {Call::RereadsTab, slot, function, window, list, {}, {}, {}, {}, {}};
}

Call opensPicker(const char *form, const char *slot, const char *picker)
{
    return {Call::OpensPicker, slot, {}, {}, QLatin1String(form), picker, {}, {}, {}, {}};
}

int run(int argc, char **argv, Module module, Setup setup)
{
    QApplication app(argc, argv);
    Test test(std::move(module), std::move(setup));
    return QTest::qExec(&test, argc, argv);
}

} // namespace YVTestModuleMeta
