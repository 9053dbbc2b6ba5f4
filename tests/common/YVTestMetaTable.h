#ifndef YVTESTMETATABLE_H
#define YVTESTMETATABLE_H

#include <QHash>
#include <QMap>
#include <QMetaObject>
#include <QStringList>

class QObject;
class YVQApp;
class YVTestEnv;

// A module's classes as other code reaches them by name: a row per class with its base and the
// signals and slots its callers name, checked on the meta-objects of the loaded plug-in's live
// objects (its application, its windows with their panes, the panes and dialogs its families join).
namespace YVTestMetaTable {

struct ClassCase
{
    const char *name;
    const char *base;
    QStringList signalList;
    QStringList slotList;
};

class Collector
{
public:
    // prefixes: the class names of the module ("YVWhs", ...).
    explicit Collector(const QStringList &prefixes);

    // The object's class and those of its bases that are the module's.
    void collect(const QObject *object);
    // The object and every object below it.
    void collectTree(const QObject *root);
    // The application, the windows its function keys open (with their panes), every top-level
    // widget then shown, and the panes and dialogs of the module's families.
    void collectApp(YVQApp *app, const QStringList &functions);
    const QMetaObject *meta(const QString &className) const;

private:
    bool ofModule(const char *className) const;

    QStringList m_prefixes;
    QHash<QString, const QMetaObject *> m_metas;
};

// What the class lacks of the row, less those the module leaves for now (left: "Class::listed";
// each must still be lacking, so the list shrinks as they come): the signatures it does not carry as the kind
// listed (its own or inherited), as a connection by name would find them; empty when it carries all. A listed
// signature the design replaced (mended: "Class::listed" to the carried one) is looked up as
// carried.
QStringList missing(const QMetaObject *meta, const ClassCase &row, const QMap<QString, QString> &mended = {},
                    const QStringList &left = {});

// A forwarded slot called by name as a peer would, and what must follow: the application's open
// slot opens its window, a list's add or edit slot opens the family's dialog as a child of the
// list's window, a delete slot asks (the question) and, answered Yes, deletes the stored record.
struct CallCase
{
    enum Kind { OpensWindow, OpensDialog, Deletes };
    const char *function; // the function key of the pane's window (OpensWindow: none)
    const char *window;   // that window's title, or the one the application's slot opens
    const char *pane;     // the pane's object or class name (null for the application)
    const char *follow;   // "param=value" the pane follows first, as from the pane it is linked to; or null
    const char *row;      // the first column of the row to choose (null: the first row, for a delete)
    const char *slot;
    Kind kind;
    const char *expected; // OpensDialog: the dialog's class; Deletes: the question
    const char *table;    // Deletes: the stand-in's table and the record's key
    const char *key;
};

// Runs the call against the module's application; failures are the test's (QTest), so the caller
// returns when QTest::currentTestFailed().
void run(YVTestEnv &env, YVQApp *app, const CallCase &call);

} // namespace YVTestMetaTable

#endif
