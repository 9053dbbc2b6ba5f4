/*
 * Checks classes through their Qt meta-objects against listed signal and slot signatures, and
 * tries slots by name. A Scan gathers, for class names with the given prefixes, the meta-object
 * and, where one was met, a live object. fault() looks a class up there and checks its base, its
 * names, their order and trial connections, returning the first failure as text and an empty
 * string when there is none. The functions after it invoke slots and judge them by the windows,
 * dialogs, requests or signals that follow.
 */
#include "YVTestMetaScan.h"

#include "YVTestEnv.h"
#include "YVTestMeta.h"

#include "YVQApp.h"
#include "YVQAppWinBase.h"
#include "YVQDialogSeam.h"
#include "YVQDtoModel.h"
#include "YVQFamilyRegistry.h"
#include "YVQPickerWin.h"
#include "YVQRecordFamily.h"
#include "YVQRecordListPane.h"
#include "YVQRecordTreePane.h"
#include "YVQReply.h"
#include "YVQSignalObject.h"
#include "YVQTreeView.h"
#include "YVTestWait.h"

#include <QAbstractItemModel>
#include <QContextMenuEvent>
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMetaMethod>
#include <QModelIndex>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTableView>
#include <QTest>
#include <QTreeWidgetItem>
#include <QVariant>
#include <QWidget>

namespace {

// What a peer connects to a class's signals and from its slots: a slot taking nothing (any signal
// may drive it) and signals whose leading arguments serve every slot of the tables.
class MetaProbe : public QObject
{
    Q_OBJECT
signals:
    // A signal can drive a slot that takes fewer arguments, so this one serves slots taking up to
    // six strings. A slot whose leading argument types match no signal here is refused by
    // unconnectable(), unless a child of its object has a fitting signal.
    void texts(QString, QString, QString, QString, QString, QString);
    void textThenNumber(QString, int, QString, QString, QString, QString);
    void textsThenNumber(QString, QString, int);
    void textThenReply(QString, YVQReply *);
    void indexes(QModelIndex, QModelIndex);
    void number(int);
    void flag(bool);
    void textList(QStringList);
    void variant(QVariant);
    void model(QAbstractItemModel *);
    void date(QDate);
    void dateTime(QDateTime);
    void networkReply(QNetworkReply *);
    void app(YVQApp *);
    void window(YVQAppWinBase *);
    void request(YVQSignalObject *);
    void textAndFlag(QString, bool);
    void textAndValue(QString, QVariant);
    void textsAndFlag(QString, QString, bool);
    void valueMap(QVariantMap);
    void valueMaps(QList<QVariantMap>);
    void dtoModel(YVQDtoModel *);
    void subWindow(QMdiSubWindow *);
    void trayActivation(QSystemTrayIcon::ActivationReason);
    void treeItem(QTreeWidgetItem *, int);
    void point(QPoint);
    void keyEvent(QKeyEvent *);
    void contextMenu(QContextMenuEvent *);

public slots:
    void hit() {}
};

// Makes the first row (or node, walking the tree) current that the picker may hand back: it has
// the values a pick cannot lack, and the picker's rule keeps it. False while there is none.
bool choosePickable(YVQPickerWin *picker)
{
    const YVQPickerSpec &spec = picker->spec();
    auto *tree =
        spec.pickFromTree ? qobject_cast<YVQRecordTreePane *>(picker->pane(QStringLiteral("tree"))) : nullptr;
    QAbstractItemView *view = tree ? static_cast<QAbstractItemView *>(tree->treeView())
                                   : static_cast<QAbstractItemView *>(picker->list()->getTableView());
    QAbstractItemModel *model = view->model();
    // When the spec requires nothing, a list row must still have its key property filled; a tree
    // node gets no such demand.
    QStringList required = spec.required;
    if (required.isEmpty() && !tree)
        required.append(picker->list()->family().keyProperty);
    // Walks depth first, a node before its children. Each index is made current before its values
    // are read, because both panes give only the current row's data. Stopping at the first match
    // leaves that row current for the pick that follows.
    const std::function<bool(const QModelIndex &)> below = [&](const QModelIndex &parent) {
        for (int row = 0; model && row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            view->setCurrentIndex(index);
            const QVariantMap values =
                tree ? tree->currentNodeData().toMap() : picker->list()->getCurrentRowData();
            // A spec without an acceptable rule lets every row with values through. Under
            // leavesOnly a node with children is not pickable itself, but the walk still goes
            // below it.
            bool pickable = !values.isEmpty() && (!spec.acceptable || spec.acceptable(values)) &&
                            !(spec.leavesOnly && model->hasChildren(index));
            for (const QString &property : std::as_const(required))
                pickable = pickable && !values.value(property).toString().isEmpty();
            if (pickable || below(index))
                return true;
        }
        return false;
    };
    return below(QModelIndex());
}

} // namespace

namespace YVTestMeta {

namespace {
QMap<QString, Names (*)()> &tables()
{
    // Created at the first call, so registerNames() works during static initialisation whatever
    // the order of the translation units.
    static QMap<QString, Names (*)()> registered;
    return registered;
}
} // namespace

bool registerNames(const char *table, Names (*make)())
{
    // A second table under the same name replaces the first. The constant result lets a call
    // initialise a static variable.
    tables().insert(QLatin1String(table), make);
    return true;
}

QMap<QString, Names> registeredNames()
{
    QMap<QString, Names> names;
    // The tables are built only here, and anew at each call.
    for (auto it = tables().cbegin(); it != tables().cend(); ++it)
        names.insert(it.key(), it.value()());
    return names;
}

Scan::Scan(const QStringList &prefixes)
    : m_prefixes(prefixes)
{}

bool Scan::ofModules(const char *className) const
{
    const QString name = QLatin1String(className);
    for (const QString &prefix : m_prefixes) {
        if (name.startsWith(prefix))
            return true;
    }
    return false;
}

void Scan::collect(const QObject *object)
{
    if (!object)
        return;
    // The walk up the base classes records each matching base under its own name too, so a base
    // may be represented by an object of a derived class.
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (!ofModules(meta->className()))
            continue;
        const QString name = QLatin1String(meta->className());
        m_metas.insert(name, meta);
        // An object already kept for the name stays; later ones do not replace it. The const is
        // cast away because the trial connections need a mutable object.
        if (!m_objects.value(name))
            m_objects.insert(name, const_cast<QObject *>(object));
    }
}

void Scan::collectTree(const QObject *object)
{
    collect(object);
    if (!object)
        return;
    // findChildren() searches recursively by default, so grandchildren are covered as well.
    for (const QObject *child : object->findChildren<QObject *>())
        collect(child);
}

void Scan::collectTopLevel()
{
    for (const QWidget *top : QApplication::topLevelWidgets())
        collectTree(top);
}

void Scan::collectRegistry()
{
    for (const YVQFamilyRegistry::Entry &entry : YVQFamilyRegistry::entries()) {
        // Only the registered pane class itself is recorded, not its bases, and no object comes
        // with it.
        for (const QMetaObject *meta : entry.panes) {
            if (ofModules(meta->className()))
                m_metas.insert(QLatin1String(meta->className()), meta);
        }
    }
}

const QMetaObject *Scan::meta(const QString &className) const
{
    return m_metas.value(className);
}

QObject *Scan::object(const QString &className) const
{
    return m_objects.value(className).data();
}

QString carried(const ClassCase &c, const QString &listed, const Mended &mended)
{
    // The key joins class and listed signature: "done(int)" of class Foo is looked up as
    // "Foo::done(int)". Without an entry the listed signature stands.
    return mended.value(QLatin1String(c.name) + QStringLiteral("::") + listed, listed);
}

QStringList missing(const QMetaObject *meta, const ClassCase &c, const Mended &mended)
{
    QStringList absent;
    const auto check = [&](const QString &listed, QMetaMethod::MethodType type) {
        const QString signature = carried(c, listed, mended);
        // Normalising makes spellings comparable: "done(const QString &)" becomes "done(QString)".
        // A method found as the other kind, a slot listed as a signal for instance, counts as
        // absent.
        const QByteArray normal = QMetaObject::normalizedSignature(signature.toLatin1().constData());
        const int i = meta->indexOfMethod(normal.constData());
        if (i < 0 || meta->method(i).methodType() != type)
            absent.append(signature);
    };
    for (const QString &signal : c.signalList)
        check(signal, QMetaMethod::Signal);
    for (const QString &slot : c.slotList)
        check(slot, QMetaMethod::Slot);
    return absent;
}

QString misordered(const QMetaObject *meta, const ClassCase &c, const Mended &mended)
{
    // Method indexes follow the order of declaration within signals and within slots, so each list
    // is checked by itself. If a, b and c have indexes 12, 14 and 13, the result is "c before b".
    for (const QStringList *listed : {&c.signalList, &c.slotList}) {
        int before = -1;
        QString previous;
        for (const QString &name : *listed) {
            const QString signature = carried(c, name, mended);
            const int i =
                meta->indexOfMethod(QMetaObject::normalizedSignature(signature.toLatin1().constData()));
            // Inherited methods have indexes below the class's own offset and say nothing about
            // its order. Names not found (-1) are passed over here too; missing() reports those.
            if (i < meta->methodOffset())
                continue;
            if (i < before)
                return signature + QStringLiteral(" before ") + previous;
            before = i;
            previous = signature;
        }
    }
    return QString();
}

QStringList unconnectable(QObject *object, const ClassCase &c, const Mended &mended)
{
    // Being local, the probe takes its trial connections with it when the function returns.
    MetaProbe probe;
    QStringList refused;
    for (const QString &listed : c.signalList) {
        // The leading "2" marks a signal and "1" a slot, as the SIGNAL() and SLOT() macros do for
        // string-based connect().
        const QByteArray signal = "2" + QMetaObject::normalizedSignature(carried(c, listed, mended).toLatin1());
        if (!QObject::connect(object, signal.constData(), &probe, SLOT(hit())))
            refused.append(listed);
    }
    const QMetaObject *probeMeta = probe.metaObject();
    for (const QString &listed : c.slotList) {
        const QByteArray slot = QMetaObject::normalizedSignature(carried(c, listed, mended).toLatin1());
        bool connected = false;
        // Starting at methodOffset() leaves out the signals inherited from QObject. The arguments
        // are checked first because connect() prints a warning for a pair that does not fit.
        for (int i = probeMeta->methodOffset(); !connected && i < probeMeta->methodCount(); ++i) {
            const QMetaMethod signal = probeMeta->method(i);
            if (signal.methodType() != QMetaMethod::Signal ||
                !QMetaObject::checkConnectArgs(signal.methodSignature().constData(), slot.constData()))
                continue;
            connected = QObject::connect(&probe, QByteArray("2" + signal.methodSignature()).constData(), object,
                                         QByteArray("1" + slot).constData());
        }
        // A slot taking a module's own type is reached from a signal of that type among the
        // object's own panes (the organisation window's unit list, say); the trial connection
        // goes again at once.
        const QList<QObject *> children = object->findChildren<QObject *>();
        for (auto child = children.cbegin(); !connected && child != children.cend(); ++child) {
            const QMetaObject *childMeta = (*child)->metaObject();
            for (int i = 0; !connected && i < childMeta->methodCount(); ++i) {
                const QMetaMethod signal = childMeta->method(i);
                const QByteArray from = "2" + signal.methodSignature();
                // Signals without arguments fit only slots without arguments, and the probe has
                // already tried those.
                if (signal.methodType() != QMetaMethod::Signal || signal.parameterCount() == 0 ||
                    !QMetaObject::checkConnectArgs(signal.methodSignature().constData(), slot.constData()))
                    continue;
                connected = QObject::connect(*child, from.constData(), object, QByteArray("1" + slot).constData());
                if (connected)
                    QObject::disconnect(*child, from.constData(), object, QByteArray("1" + slot).constData());
            }
        }
        if (!connected)
            refused.append(listed);
    }
    return refused;
}

QString fault(const Scan &scan, const ClassCase &c, const Mended &mended)
{
    const QString name = QLatin1String(c.name);
    const QMetaObject *meta = scan.meta(name);
    if (!meta)
        return name + QStringLiteral(" was not found");
    if (!derives(meta, c.base))
        return name + QStringLiteral(" does not derive from ") + QLatin1String(c.base);
    // Absent names must be ruled out before the order is checked, since misordered() skips them
    // silently.
    const QStringList absent = missing(meta, c, mended);
    if (!absent.isEmpty())
        return name + QStringLiteral(" lacks ") + absent.join(QStringLiteral(", "));
    const QString order = misordered(meta, c, mended);
    if (!order.isEmpty())
        return name + QStringLiteral(" declares ") + order +
               QStringLiteral(", in another order than its row");
    // A class met only in the family registry (no window opened it here) is held to its
    // meta-object alone.
    QObject *object = scan.object(name);
    if (!object)
        return QString();
    const QStringList refused = unconnectable(object, c, mended);
    if (!refused.isEmpty())
        return name + QStringLiteral(" refuses connections by ") + refused.join(QStringLiteral(", "));
    return QString();
}

void addClassRows(const QList<ClassCase> &cases)
{
    // A row carries only its position, so the test function must look it up in the same list in
    // the same order.
    QTest::addColumn<int>("index");
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).name) << i;
}

bool reopensWindow(YVTestEnv &env, const QString &title, const char *slot)
{
    // The old window must be gone first, or finding it by its title would pass for a reopening.
    if (!env.closeWithChildren({title}) || env.window(title))
        return false;
    return opensWindow(env.app(), slot, [&] { return env.window(title); });
}

bool opensWindow(QObject *object, const char *slot, const std::function<QObject *()> &window)
{
    // The window is looked up only after the slot has been found and invoked, and just once, so
    // any waiting has to be done by the callback.
    return QMetaObject::invokeMethod(object, slot) && window();
}

bool opensForm(YVQAppWinBase *owner, QObject *pane, const char *slot, const char *formClass)
{
    const int before = owner->childWins().size();
    // Exactly one child window more must be there right after the call; it is taken to be the last
    // in the list.
    if (!QMetaObject::invokeMethod(pane, slot) || owner->childWins().size() != before + 1)
        return false;
    QPointer<YVQAppWinBase> form = owner->childWins().last();
    const bool opened = form->inherits(formClass) && form->isVisible();
    // The form is deleted whether or not it was the right one, so that it does not stay open for
    // later checks.
    delete form.data();
    return opened;
}

bool asksAndSendsDelete(YVQRecordListPane *list, const char *slot)
{
    const QString del = list->family().listDelete.id;
    YVQAppWinBase *owner = list->owningWindow();
    // A delete already pending would make the later checks meaningless, so it fails at once.
    if (del.isEmpty() || !owner || owner->isPending(del))
        return false;
    const int asked = YVQDialogSeam::shownCount();
    // The answer is pushed before the slot runs, ready for the question it asks. After No, one
    // question must have been shown and nothing sent; after Yes, a second question and a pending
    // delete must follow.
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    if (!QMetaObject::invokeMethod(list, slot) || YVQDialogSeam::shownCount() != asked + 1 || owner->isPending(del))
        return false;
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    return QMetaObject::invokeMethod(list, slot) && YVQDialogSeam::shownCount() == asked + 2 && owner->isPending(del);
}

bool handsBackPick(QObject *object, const char *slot, const QByteArray &signal)
{
    QPointer<YVQPickerWin> picker = qobject_cast<YVQPickerWin *>(object);
    if (!picker || !picker->isVisible() ||
        !QTest::qWaitFor([&] { return choosePickable(picker); }, YVTestWaitMs))
        return false;
    // The spy must be in place before the slot runs, or the signal would be missed. It is invalid
    // when the picker has no such signal.
    QSignalSpy handed(picker, QByteArray("2" + QMetaObject::normalizedSignature(signal.constData())).constData());
    if (!handed.isValid() || !QMetaObject::invokeMethod(picker, slot))
        return false;
    // The pick must be signalled once with a non-empty first argument. The guarded pointer allows
    // for a picker that is deleted as it closes, which counts as closed.
    return handed.count() == 1 && !handed.first().value(0).toString().isEmpty() &&
           QTest::qWaitFor([&] { return !picker || !picker->isVisible(); }, YVTestWaitMs);
}

} // namespace YVTestMeta

#include "YVTestMetaScan.moc"
