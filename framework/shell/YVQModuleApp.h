#ifndef YVQMODULEAPP_H
#define YVQMODULEAPP_H

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "yvqtcore_global.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

class QWidget;
class YVQAppWinBase;

// The application object of a module plug-in, described by two tables instead of written out:
//
// - windows: a function key ("EQU_Manage"), the window's title (a source text, translated in the
//   context of the application's class) and how to make the window. "YVQCORE_OpenAppWin" with that
//   function key, or the window's menu entry, opens the window, or brings forward the one of that
//   title already open anywhere in the workbench, so each title exists once. Several function keys
//   may open one window on different tabs: a fixed tab, or the one "param" names. A dialog kind
//   instead makes a new window at every open, shown as a window-modal dialog over the main window,
//   bound to the application but not kept in its window table (so never found by its title) and
//   deleted once it has closed.
// - lendables: the pair of commands by which another plug-in borrows a pane ("YVEQU_NewEquList",
//   "YVEQU_DelEquList"). The New command reads the owner window under "parentWin" (or
//   "pParentAppWin") and the parent widget under "parent", each a QVariant holding a QObject*;
//   only with both it makes the pane, records it as lent and answers it as a QObject* variant
//   (otherwise an empty QObject* variant). The Del command takes that QObject* back: it deletes only
//   a pane this plug-in lent that still exists (the borrower's parent may have taken it down first)
//   and answers true, false for anything else.
//
// The menu lists the windows and the hand-overs, in the order they were added: a hand-over is an
// entry that sends a command to another plug-in (open one of its windows), and does nothing but
// log while that plug-in is absent.
//
// Any other command answers defaultResult().
class YVQTCORE_EXPORT YVQModuleApp : public YVQApp
{
    Q_OBJECT
public:
    using WindowMaker = std::function<YVQAppWinBase *()>;
    using PaneMaker = std::function<QWidget *(YVQAppWinBase *owner, QWidget *parent, const QVariantMap &arg)>;

    // The tab a window kind brings to the front.
    enum Tab {
        NoTab = -1,       // the tabs stay as they are
        TabFromParam = -2 // the number under "param" (absent or not a number: paramlessTab)
    };
    struct WindowKind
    {
        QString function;
        QString title; // the window's title; a source text
        // Without a maker the key and its menu entry say that the window is not built yet.
        WindowMaker make;
        QString menuText; // its menu entry (a source text; empty: the title)
        bool inMenu = true;
        // A tab of a pane of the window brought to the front when the key opens it: an index, or
        // one of Tab. An index the pane does not have leaves its current tab.
        YVQAppMainWinPos tabPane = YVQAppMainWinRightBottom;
        int tab = NoTab;
        // With TabFromParam: the tab when "param" is absent, empty or no number, so a key that
        // names one tab reaches it also from callers that pass no "param".
        int paramlessTab = 0;
        bool dialog = false; // a new window-modal dialog at every open (see the class comment)
        // The plug-in's own menu entry (createMenus()) opens the window on the tab it shows.
        bool menuKeepsTab = false;
    };

    YVQModuleApp(QObject *parent, YVQWorkbench *workbench, const QString &menuTitle);
    ~YVQModuleApp() override;

    // menuTitle, like window titles, is a source text translated in the class's context.
    void addWindowKind(const QString &function, const QString &title, WindowMaker make, bool inMenu = true);
    void addWindowKind(const WindowKind &kind);
    void addLendable(const QString &newCommand, const QString &deleteCommand, PaneMaker make);
    // A menu entry (a source text) that sends the command with its argument to the plug-in of the
    // key, after the entries of the windows added so far.
    void addHandOver(const QString &menuText, const QString &appKey, const QString &command,
                     const QVariant &arg);

    // Opens the window of the function key, or brings its open namesake forward, on the tab the
    // key names (a dialog kind: a new dialog); the window.
    YVQAppWinBase *openWindow(const QString &function, const QVariant &param = QVariant());
    // The panes lent and not handed back yet (those still alive).
    QList<QWidget *> lentPanes() const;

    bool createMenus(QMenuBar *menuBar) override;
    QVariant externalCall(const QString &command, const QVariant &arg) override;

signals:
    // openWindow() found the function's window open and brought it forward (not made anew).
    void windowBroughtForward(const QString &function, YVQAppWinBase *window);

protected:
    // The answer to a command no table names; false by default.
    virtual QVariant defaultResult(const QString &command, const QVariant &arg);
    QString text(const QString &source) const;

private:
    struct HandOver
    {
        QString menuText;
        QString appKey;
        QString command;
        QVariant arg;
        int afterWindows = 0; // the window kinds added before it
    };
    struct Lendable
    {
        QString newCommand;
        QString deleteCommand;
        PaneMaker make;
    };
    QVariant lend(const Lendable &lendable, const QVariant &arg);
    void showTab(const WindowKind &kind, YVQAppWinBase *window, const QVariant &param) const;
    YVQAppWinBase *openWindow(const QString &function, const QVariant &param, bool choosesTab);
    YVQAppWinBase *openDialog(const WindowKind &kind);
    bool takeBack(const QVariant &arg);

    QString m_menuTitle;
    QList<WindowKind> m_windows;
    QList<Lendable> m_lendables;
    QList<HandOver> m_handOvers;
    QList<QPointer<QWidget>> m_lent;
};

#endif
