/*
 * Keeps a module's registered windows, menu hand-overs and lendable panes, and opens, lists or
 * lends them on request. Registration comes first, because createMenus turns the lists as they
 * stand into menu actions. Menu clicks and the open-window command of externalCall both end in
 * openWindow, which brings an open window forward or makes a new one. The other registered
 * commands lend a pane to another window or take it back. Lent panes are tracked by guarded
 * pointers, so a pane destroyed elsewhere does no harm here.
 */
#include "YVQModuleApp.h"

#include "YVQAppWinBase.h"
#include "YVQBorrow.h"
#include "YVQTabWidget.h"
#include "YVQWorkbench.h"

#include "YVQMainWindow.h"
#include "YVQMessageBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

// Gives null for a variant that holds no object pointer, so callers need only one null test for a
// missing key and a wrong type.
QObject *objectOf(const QVariant &value)
{
    return value.canConvert<QObject *>() ? value.value<QObject *>() : nullptr;
}

} // namespace

YVQModuleApp::YVQModuleApp(QObject *parent, YVQWorkbench *workbench, const QString &menuTitle)
    : YVQApp(parent, workbench)
    , m_menuTitle(menuTitle)
{}

YVQModuleApp::~YVQModuleApp() = default;

// The translation context is the class name of the running object's own meta-object, so a subclass
// with Q_OBJECT finds its strings under its own name. Without a translation the source text comes
// back unchanged.
QString YVQModuleApp::text(const QString &source) const
{
    return QCoreApplication::translate(metaObject()->className(), source.toUtf8().constData());
}

void YVQModuleApp::addWindowKind(const QString &function, const QString &title, WindowMaker make, bool inMenu)
{
    WindowKind kind;
    kind.function = function;
    kind.title = title;
    kind.make = std::move(make);
    kind.inMenu = inMenu;
    m_windows.append(kind);
}

void YVQModuleApp::addWindowKind(const WindowKind &kind)
{
    m_windows.append(kind);
}

// The number of windows registered so far fixes the menu position: added after two windows, the
// entry stands behind the second and before the third. Registration order therefore matters.
void YVQModuleApp::addHandOver(const QString &menuText, const QString &appKey, const QString &command,
                               const QVariant &arg)
{
    m_handOvers.append({menuText, appKey, command, arg, int(m_windows.size())});
}

void YVQModuleApp::addLendable(const QString &newCommand, const QString &deleteCommand, PaneMaker make)
{
    m_lendables.append({newCommand, deleteCommand, std::move(make)});
}

YVQAppWinBase *YVQModuleApp::openWindow(const QString &function, const QVariant &param)
{
    return openWindow(function, param, true);
}

YVQAppWinBase *YVQModuleApp::openWindow(const QString &function, const QVariant &param, bool choosesTab)
{
    for (const WindowKind &kind : std::as_const(m_windows)) {
        if (kind.function != function)
            continue;
        // Dialogs skip the search for an open window, so each call makes a new one, and param is
        // not used for them.
        if (kind.dialog)
            return openDialog(kind);
        const QString title = text(kind.title);
        // The search goes by translated title, not by function, so titles must differ within a
        // module for the right window to be found.
        YVQAppWinBase *open = workbench() ? workbench()->findAppWinByName(title) : findWindowByName(title);
        if (open) {
            open->show();
            open->raise();
            open->activateWindow();
            open->setFocus();
            if (choosesTab)
                showTab(kind, open, param);
            // Emitted only for a window that was already open; a newly made one is returned
            // without it.
            emit windowBroughtForward(function, open);
            return open;
        }
        if (!kind.make) {
            YVQMessageBox::information(workbench() ? workbench()->mainWin() : nullptr, tr("Not Built Yet"),
                                       tr("\"%1\" cannot be opened: its window is not built yet.").arg(title),
                                       QMessageBox::Ok);
            return nullptr;
        }
        YVQAppWinBase *window = kind.make();
        if (!window)
            return nullptr;
        // Must be the same translated title the search above uses, or the next call would open a
        // second window.
        window->setName(title);
        addWindow(window);
        window->show();
        if (choosesTab)
            showTab(kind, window, param);
        return window;
    }
    return nullptr;
}

YVQAppWinBase *YVQModuleApp::openDialog(const WindowKind &kind)
{
    YVQAppWinBase *window = kind.make ? kind.make() : nullptr;
    if (!window)
        return nullptr;
    window->setName(text(kind.title));
    window->setApp(this);
    // Nobody keeps the dialog: it goes when it has closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    YVQWorkbench::showDialogWin(window);
    // Without a main window to sit on it is shown on its own.
    if (!window->isVisible())
        window->show();
    return window;
}

// Leaves the current tab alone when the kind names none, the window has no such tab pane, or the
// index is out of range: with three tabs, 2 is selected and 3 is ignored.
void YVQModuleApp::showTab(const WindowKind &kind, YVQAppWinBase *window, const QVariant &param) const
{
    if (kind.tab == NoTab)
        return;
    auto *mainWin = qobject_cast<YVQAppMainWin *>(window);
    YVQTabWidget *tabs = mainWin ? mainWin->getTabWidget(kind.tabPane) : nullptr;
    if (!tabs)
        return;
    int tab = kind.tab;
    // A param of "2" selects tab 2; an empty or non-numeric one, as from a menu click, falls back
    // to paramlessTab.
    if (tab == TabFromParam) {
        bool number = false;
        tab = param.toString().toInt(&number, 10);
        if (!number)
            tab = kind.paramlessTab;
    }
    if (tab >= 0 && tab < tabs->count())
        tabs->setCurrentIndex(tab);
}

bool YVQModuleApp::createMenus(QMenuBar *menuBar)
{
    if (!menuBar)
        return false;
    QMenu *menu = menuBar->addMenu(text(m_menuTitle));
    // Adds the hand-overs that belong before the window at the given index; orLater also takes
    // those with a higher count.
    const auto addHandOvers = [this, menu](int afterWindows, bool orLater) {
        for (const HandOver &handOver : std::as_const(m_handOvers)) {
            if (handOver.afterWindows != afterWindows && !(orLater && handOver.afterWindows > afterWindows))
                continue;
            QAction *action = new QAction(text(handOver.menuText), this);
            menu->addAction(action);
            // The entry is captured by value, and the lending app is looked up at the click, so it
            // need not exist when the menu is built. Without one the click does nothing.
            connect(action, &QAction::triggered, this, [handOver] {
                if (YVQApp *app = YVQBorrow::lender(handOver.appKey))
                    app->externalCall(handOver.command, handOver.arg);
            });
        }
    };
    for (int i = 0; i < m_windows.size(); ++i) {
        addHandOvers(i, false);
        const WindowKind &kind = m_windows.at(i);
        if (!kind.inMenu)
            continue;
        QAction *action = new QAction(text(kind.menuText.isEmpty() ? kind.title : kind.menuText), this);
        menu->addAction(action);
        // Copied so that the action holds no reference into m_windows, which may reallocate when a
        // kind is added later.
        const QString function = kind.function;
        const bool choosesTab = !kind.menuKeepsTab;
        connect(action, &QAction::triggered, this,
                [this, function, choosesTab] { openWindow(function, QVariant(), choosesTab); });
    }
    // Hand-overs registered after the last window have a count equal to the list size, which the
    // loop never reaches.
    addHandOvers(int(m_windows.size()), true);
    return true;
}

QVariant YVQModuleApp::externalCall(const QString &command, const QVariant &arg)
{
    if (command == QLatin1String("YVQCORE_OpenAppWin")) {
        const QVariantMap map = arg.toMap();
        openWindow(map.value(QStringLiteral("function")).toString(), map.value(QStringLiteral("param")));
        // The answer is false whether or not a window opened, so it says nothing about success.
        return QVariant(false);
    }
    for (const Lendable &lendable : std::as_const(m_lendables)) {
        if (command == lendable.newCommand)
            return lend(lendable, arg);
        if (command == lendable.deleteCommand)
            return QVariant(takeBack(arg));
    }
    return defaultResult(command, arg);
}

QVariant YVQModuleApp::defaultResult(const QString &, const QVariant &)
{
    return QVariant(false);
}

// Every failure answers with a null QObject pointer inside the variant, not an invalid variant, so
// the caller unwraps both outcomes alike.
QVariant YVQModuleApp::lend(const Lendable &lendable, const QVariant &arg)
{
    const QVariantMap map = arg.toMap();
    QObject *ownerObject = objectOf(map.value(QStringLiteral("parentWin")));
    // The second key is tried only when the first yields no object; an object of the wrong type
    // under the first key ends in the null answer.
    if (!ownerObject)
        ownerObject = objectOf(map.value(QStringLiteral("pParentAppWin")));
    YVQAppWinBase *owner = qobject_cast<YVQAppWinBase *>(ownerObject);
    QWidget *parent = qobject_cast<QWidget *>(objectOf(map.value(QStringLiteral("parent"))));
    if (!owner || !parent || !lendable.make)
        return QVariant::fromValue<QObject *>(nullptr);
    QWidget *pane = lendable.make(owner, parent, map);
    if (!pane)
        return QVariant::fromValue<QObject *>(nullptr);
    m_lent.append(pane);
    return QVariant::fromValue<QObject *>(pane);
}

bool YVQModuleApp::takeBack(const QVariant &arg)
{
    QObject *object = objectOf(arg);
    if (!object)
        return false;
    // Only a pane of ours still alive: a QPointer of a pane already gone is null, so an address
    // reused by another object never matches.
    for (int i = 0; i < m_lent.size(); ++i) {
        if (m_lent.at(i) && m_lent.at(i).data() == object) {
            // Taken off the list before the delete, so the list no longer holds the pane while its
            // destructor runs. The deletion is immediate: the borrower's pointer is invalid on
            // return.
            QWidget *pane = m_lent.takeAt(i);
            delete pane;
            return true;
        }
    }
    // A miss is used to drop the entries of panes that have already gone.
    m_lent.removeAll(QPointer<QWidget>());
    return false;
}

QList<QWidget *> YVQModuleApp::lentPanes() const
{
    QList<QWidget *> panes;
    for (const QPointer<QWidget> &pane : m_lent) {
        if (pane)
            panes.append(pane);
    }
    return panes;
}
