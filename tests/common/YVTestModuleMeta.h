#ifndef YVTESTMODULEMETA_H
#define YVTESTMODULEMETA_H

#include "YVTestEnv.h"
#include "YVTestMetaScan.h"

#include <QObject>

#include <functional>

// One module's meta test, as a table: a row per class of the loaded plug-in (found among its
// application, the windows its function keys open with their panes, and the panes and dialogs its
// families join) with its base and the signals and slots its callers name, checked by name and by a
// string connection; and a few forwarded slots called by name, doing their work.
namespace YVTestModuleMeta {

// A forwarded slot called by name as a peer would: the application's open slot opens its window, a
// list's add slot the family's form, a delete slot asks and sends the delete, a window's tab slot
// brings the list of its tab to the front, read again.
struct CallCase
{
    enum Kind { OpensWindow, OpensDialog, Deletes, BringsTab };
    const char *function; // the function key of the list's window (OpensWindow: none)
    const char *window;   // that window's title, or the one the application's slot opens
    const char *pane;     // the pane's object or class name (OpensWindow: none; BringsTab: the list
                          // of the tab, whose index the window's slot is given)
    const char *follow;   // "param=value&..." the list follows first, as from the pane linked to it; or null
    const char *row;      // the key of the row a delete chooses (null: the first row)
    const char *slot;
    Kind kind;
    // OpensDialog: the form's class. Deletes: "table.column" of the stand-in's store where the
    // row's key stands, gone afterwards (null: the store is not looked at).
    const char *form;
};

// A slot of a list that opens a form, called to meet the form's class; the form's own slot, when
// named, is called then to meet the picker or dialog it opens in turn.
struct Opener
{
    const char *function; // the function key of the list's window
    const char *window;   // that window's title
    const char *pane;     // the list's object or class name
    const char *slot;
    const char *formSlot; // or null
    const char *follow; // "param=value&..." the list follows first, or null
};

struct Module
{
    QString plugin; // the built plug-in file
    QString appKey;
    QStringList prefixes;  // the module's class names
    QStringList functions; // the function keys whose windows are opened for the scan
    QList<YVTestMeta::ClassCase> classes;
    YVTestMeta::Mended mended;
    // "Class::listed" names not carried yet; each must still be missing, so a name carried comes
    // off the list.
    QStringList left;
    QList<CallCase> calls;
};

// What a module's windows need besides: further plug-ins (lenders, peers), module folders the
// stand-in serves, the state its calls act in, and the forms opened to meet their classes.
struct Setup
{
    QStringList plugins;
    QStringList moduleDirs;
    // Brings the windows into the state the openers and calls act in (a ship chosen, a row
    // current), after the windows of the functions are open and before each call but the
    // application's own; false when it could not.
    std::function<bool(YVTestEnv &env)> ready;
    QList<Opener> openers;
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
    void forwardedSlotsDoTheirWork_data();
    void forwardedSlotsDoTheirWork();

private:
    // The first open window of the module's functions (the owner of the dialogs made directly).
    YVQAppWinBase *firstWindow() const;
    // Meets the comment dialogs the module's workflows show, made as a decision makes them.
    void collectCommentDialogs();

    Module m_module;
    Setup m_setup;
    YVTestEnv m_env;
    YVTestMeta::Scan m_scan;
};

// Runs the module's test as a test program's main does.
int run(int argc, char **argv, Module module, Setup setup = {});

} // namespace YVTestModuleMeta

#endif
