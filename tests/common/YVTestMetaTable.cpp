/*
 * Checks by name that a module's classes carry the signals and slots listed for them, and that
 * forwarded slots do their work. A Collector gathers meta-objects under their class names from
 * live objects and from the family registry, and missing() then compares one of them with its row.
 * run() stands apart from the scan: it drives one slot through a window, pane or the application
 * and watches for the window, dialog or deletion that must follow. The meta-objects are kept as
 * plain pointers, so the plug-ins that define them must stay loaded while a Collector is in use.
 */
#include "YVTestMetaTable.h"
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppWinBase.h"
#include "YVQDataListView.h"
#include "YVQDialogSeam.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordListPane.h"

#include "YVStandinServer.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaMethod>
#include <QWidget>
#include <QtTest>

namespace YVTestMetaTable {

Collector::Collector(const QStringList &prefixes)
    : m_prefixes(prefixes)
{}

// A case-sensitive match on the start of the name: "YVWhs" takes in "YVWhsList" but not "YVQApp".
// With no prefixes nothing matches.
bool Collector::ofModule(const char *className) const
{
    const QString name = QLatin1String(className);
    for (const QString &prefix : m_prefixes) {
        if (name.startsWith(prefix))
            return true;
    }
    return false;
}

void Collector::collect(const QObject *object)
{
    // The walk goes on past a class outside the module, since a base further up may still match.
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (ofModule(meta->className()))
            m_metas.insert(QLatin1String(meta->className()), meta);
    }
}

void Collector::collectTree(const QObject *root)
{
    // findChildren() searches all levels below the root but leaves out the root itself.
    collect(root);
    for (const QObject *child : root->findChildren<QObject *>())
        collect(child);
}

void Collector::collectApp(YVQApp *app, const QStringList &functions)
{
    collect(app);
    // The windows have to be opened before the top-level widgets are scanned, or their panes would
    // not exist yet to be met.
    for (const QString &function : functions)
        app->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                          QVariantMap{{QStringLiteral("function"), function}});
    for (QWidget *top : QApplication::topLevelWidgets())
        collectTree(top);
    // The registry holds meta-objects rather than instances, so a pane or dialog that nobody has
    // opened is still found.
    for (const YVQFamilyRegistry::Entry &entry : YVQFamilyRegistry::entries()) {
        for (const QMetaObject *meta : entry.panes) {
            for (; meta; meta = meta->superClass()) {
                if (ofModule(meta->className()))
                    m_metas.insert(QLatin1String(meta->className()), meta);
            }
        }
    }
}

const QMetaObject *Collector::meta(const QString &className) const
{
    // Null when no class of that name was collected; missing() dereferences what it is given, so
    // test for null first.
    return m_metas.value(className);
}

QStringList missing(const QMetaObject *meta, const ClassCase &row, const QMap<QString, QString> &mended,
                    const QStringList &left)
{
    QStringList absent;
    const QString name = QLatin1String(row.name);
    const auto check = [&](const QString &signature, QMetaMethod::MethodType type) {
        const QString carried = mended.value(name + QStringLiteral("::") + signature, signature);
        // indexOfMethod() compares normalized text, so "f(const QString &)" must become
        // "f(QString)" to be found.
        const QByteArray normal = QMetaObject::normalizedSignature(carried.toLatin1().constData());
        const int i = meta->indexOfMethod(normal.constData());
        // A slot listed as a signal, or the reverse, counts as not carried even though the name
        // exists.
        const bool carries = i >= 0 && meta->method(i).methodType() == type;
        // A signature left for now reports only once it is carried, to be taken off the list.
        if (carries == left.contains(name + QStringLiteral("::") + signature))
            absent.append(carries ? QStringLiteral("(carried, no longer left) ") + carried : carried);
    };
    for (const QString &signal : row.signalList)
        check(signal, QMetaMethod::Signal);
    for (const QString &slot : row.slotList)
        check(slot, QMetaMethod::Slot);
    return absent;
}

// The QVERIFY family returns from this function on failure, so later steps can rely on the earlier
// ones having held.
void run(YVTestEnv &env, YVQApp *app, const CallCase &call)
{
    if (call.kind == CallCase::OpensWindow) {
        // Closed first, so that the window found afterwards can only be one the slot opened.
        QVERIFY(env.closeWindows({QLatin1String(call.window)}));
        QVERIFY(!env.window(QLatin1String(call.window)));
        QVERIFY(QMetaObject::invokeMethod(app, call.slot));
        QTRY_VERIFY_WITH_TIMEOUT(env.window(QLatin1String(call.window)), YVTestWaitMs);
        return;
    }
    env.open(QLatin1String(call.function));
    YVQAppWinBase *window = env.window(QLatin1String(call.window));
    QVERIFY2(window, call.window);
    auto *pane = YVTestPanes::find<YVQRecordListPane>(window, call.pane);
    QVERIFY2(pane, call.pane);
    if (call.follow) {
        const QStringList pair = QString::fromLatin1(call.follow).split(QLatin1Char('='));
        pane->follow({{pair.value(0), pair.value(1)}});
    }
    if (call.row) {
        QVERIFY2(YVTestPanes::selectRow(pane, QLatin1String(call.row)), call.row);
    } else if (call.kind == CallCase::Deletes) {
        // The first row's cell is read next to choose it, so the list must have loaded.
        QVERIFY(YVTestPanes::waitForRows(pane, 1));
        QVERIFY(YVTestPanes::selectRow(pane, YVTestPanes::cell(pane, 0, 0)));
    }
    if (call.kind == CallCase::OpensDialog) {
        // Children may be open already, so a rise in the count shows that the slot added one, and
        // the last in the list is taken as the new one.
        const int before = int(window->childWins().size());
        QVERIFY(QMetaObject::invokeMethod(pane, call.slot));
        QTRY_VERIFY_WITH_TIMEOUT(int(window->childWins().size()) > before, YVTestWaitMs);
        QCOMPARE(window->childWins().last()->metaObject()->className(), call.expected);
        YVTestPanes::closeChildren(window);
        return;
    }
    // A delete asks first: No sends nothing, Yes deletes.
    QVERIFY(!env.server()->record(QLatin1String(call.table), QLatin1String(call.key)).isEmpty());
    // The answer is queued before the slot runs because the question is put during the call; its
    // text is compared straight afterwards.
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    QVERIFY(QMetaObject::invokeMethod(pane, call.slot));
    QCOMPARE(YVQDialogSeam::lastShown().text, QString::fromUtf8(call.expected));
    QVERIFY(!env.server()->record(QLatin1String(call.table), QLatin1String(call.key)).isEmpty());
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    QVERIFY(QMetaObject::invokeMethod(pane, call.slot));
    // Polled, as the stored record may go only after the slot has returned.
    QTRY_VERIFY_WITH_TIMEOUT(
        env.server()->record(QLatin1String(call.table), QLatin1String(call.key)).isEmpty(), YVTestWaitMs);
}

} // namespace YVTestMetaTable
