#ifndef YVTESTMODULEMETA_H
#define YVTESTMODULEMETA_H

#include "YVTestEnv.h"
#include "YVTestMetaScan.h"

#include <QObject>
#include <QSet>

#include <functional>

// One module's meta test, as a table: a row per class of the loaded plug-in (found among its
// application, the windows its function keys open with their panes, and the panes and dialogs its
// families join) with its base and the signals and slots its callers name, checked by name, by a
// string connection and, for those the class declares itself, in the row's order (a row with two of
// them swapped is shown to fail); and a few forwarded slots called by name, doing their work. The class rows
// are the module's names table, which the test program compiles (yv_names_rows), or hand rows of a module not
// converted yet.
namespace YVTestModuleMeta {

// A slot called by name as a peer would, doing its work; made by the makers below.
struct Call
{
    enum Kind { OpensWindow, OpensDialog, Deletes, HandsBack, BringsTab, RereadsTab, OpensPicker, BringsUp };
    Kind kind;
    QByteArray slot;
    QString function; // the function key of the pane's window (OpensWindow, HandsBack: none)
    QString window;   // that window's title, or the one the application's slot opens
    QString pane;     // the pane's object or class name; HandsBack: the picker's class; BringsTab: the
                      // list of the tab, whose index the window's slot is given; OpensPicker: the form
    QByteArray made;  // OpensDialog: the form's class; HandsBack: the signal the pick goes back by;
                      // OpensPicker: the picker's class
    QString follow;   // "param=value&..." the list follows first, as from the pane linked to it;
                      // BringsUp: the values the slot makes it follow
    QString row;      // Deletes: the key of the row chosen (empty: the first row)
    QString stored;   // Deletes: "table.column" of the stand-in's store where the row's key stands
    // BringsUp: the slot's arguments.
    QStringList texts;

    // The list follows "param=value&param=value..." first.
    Call &following(const QString &paramValue);
    // Deletes the row of the key rather than the first.
    Call &choosing(const QString &key);
    // The store holds the row's key at "table.column" before, and no longer after.
    Call &goneFrom(const QString &tableColumn);
};

// The application's slot opens the window of the title (closed first): a window of the workspace,
// or a dialog of its own.
Call opensWindow(const QString &title, const char *slot);
// The pane's slot opens a form of the class as a child window of the pane's window.
Call opensDialog(const QString &function, const QString &window, const QString &pane, const char *slot,
                 const char *form);
// The list's slot asks first: answered No it sends nothing, answered Yes the family's delete goes out.
Call deletes(const QString &function, const QString &window, const QString &pane, const char *slot);
// The open picker of the class (an opener opened it), with a row it can hand back current: its slot
// hands the pick back through the signal, once, and the picker closes.
Call handsBack(const char *picker, const char *slot, const char *signal);
// The open form of the class (an opener opened it): its slot opens a picker of the class, shown as
// a window of its own (it is closed again).
Call opensPicker(const char *form, const char *slot, const char *picker);
// The window's slot, given the index of the list's tab, brings it to the front and the list reads
// itself again, also while it is in front already; an index beyond the tabs changes nothing.
Call bringsTab(const QString &function, const QString &window, const QString &list, const char *slot);
// The window's slot, given the index of the list's tab, makes the list read itself again without
// changing the tab in front; given another tab's index, it sends nothing.
Call rereadsTab(const QString &function, const QString &window, const QString &list, const char *slot);
// The open form of the class in the window (an opener opened it): its slot opens a picker of the
// class, shown as a window of its own (it is closed again).
Call opensPicker(const QString &function, const QString &window, const char *form, const char *slot,
                 const char *picker);
// The list's slot, called with the texts, brings the list up: it follows "param=value&..." and shows
// the rows it loads for them (it held none of the values before).
Call bringsUp(const QString &function, const QString &window, const QString &pane, const char *slot,
              const QStringList &texts, const QString &paramValue);

// A slot of a list that opens a form, called to meet the form's class; the form's own slot, when
// named, is called then to meet the picker or dialog it opens in turn.
struct Opener
{
    const char *function; // the function key of the list's window
    const char *window;   // that window's title
    const char *pane;     // the list's object or class name
    const char *slot;
    const char *formSlot; // or null
    const char *follow;   // "param=value" the list follows first, or null
};

struct Module
{
    QString plugin; // the built plug-in file
    QString appKey;
    QStringList prefixes;  // the module's class names
    QStringList functions; // the function keys whose windows are opened for the scan
    // Hand rows, besides those of the names tables the program compiles.
    QList<YVTestMeta::ClassCase> classes;
    YVTestMeta::Mended mended;
    QList<Call> calls;
};

// What a module's windows need besides: further plug-ins (lenders, peers), module folders the
// stand-in serves, the state its calls act in, and the forms opened to meet their classes.
struct Setup
{
    QStringList plugins;
    QStringList moduleDirs;
    // Brings the windows into the state the openers and calls act in (a ship chosen, a row
    // current, a form's input filled, a picker's list filled), after the windows of the functions
    // are open and before each call on a window's pane or on an open form or picker; false when it
    // could not.
    std::function<bool(YVTestEnv &env)> ready;
    QList<Opener> openers;
    // Objects no window of the module makes (a singleton, a kit widget or window no pane builds),
    // met besides once the windows and forms are open; the caller keeps them alive.
    std::function<QObjectList(YVTestEnv &env)> meet = {};
};

class Test : public QObject
{
    Q_OBJECT
public:
    Test(Module module, Setup setup);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void everyClassCarriesItsSignalsAndSlots_data();
    void everyClassCarriesItsSignalsAndSlots();
    void aRowInAnotherOrderFails();
    void forwardedSlotsDoTheirWork_data();
    void forwardedSlotsDoTheirWork();

private:
    // The first open window of the module's functions (the owner of the dialogs made directly).
    YVQAppWinBase *firstWindow() const;
    // Meets the comment dialogs the module's workflows show, made as a decision makes them.
    void collectCommentDialogs();

    // What is wrong with a row of a names table beyond the class's fault: it lists no slots while
    // the class declares some of its own (a row written from the code, not from the names its
    // callers know); empty when nothing is.
    QString tableFault(const YVTestMeta::ClassCase &row) const;

    Module m_module;
    QSet<QString> m_tabled;
    Setup m_setup;
    YVTestEnv m_env;
    YVTestMeta::Scan m_scan;
};

// Runs the module's test as a test program's main does.
int run(int argc, char **argv, Module module, Setup setup = {});

} // namespace YVTestModuleMeta

#endif
