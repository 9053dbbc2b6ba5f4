#ifndef YVTESTMETASCAN_H
#define YVTESTMETASCAN_H

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QMetaMethod;
class QMetaObject;
class YVQAppWinBase;
class YVQRecordListPane;
class YVTestEnv;

// A module's classes as other code reaches them by name: the table of each class's base, signals
// and slots (in the order the class declares them), and the scan that finds the classes among what
// the loaded plug-ins made.
namespace YVTestMeta {

struct ClassCase
{
    const char *name;
    const char *base;
    QStringList signalList;
    QStringList slotList;
};

// Signatures the design replaced to mend a fault: "Class::listed(...)" to the one carried instead.
using Mended = QMap<QString, QString>;

// A module's names table (plugins/<module>/<module>.names), as tools/gen_names.py --rows writes it:
// a row per class with the base it must derive from (its callers', or the one a departure records),
// and the signatures carried instead of listed ones.
struct Names
{
    QList<ClassCase> classes;
    Mended mended;
};

// Registers a generated table under its name; its source does so as the program starts.
bool registerNames(const char *table, Names (*make)());
// The tables the program registered, by name.
QMap<QString, Names> registeredNames();

// The meta-objects of the classes whose names start with one of the prefixes, met on objects (and
// their bases), their children, the top-level widgets and the family registry's panes. An object
// met is kept (while it lives) so that connections can be made to it.
class Scan
{
public:
    explicit Scan(const QStringList &prefixes);

    void collect(const QObject *object);
    // The object and every object below it.
    void collectTree(const QObject *object);
    // Every top-level widget with everything below it.
    void collectTopLevel();
    void collectRegistry();

    const QMetaObject *meta(const QString &className) const;
    // A living object of the class (or of a class derived from it), null when none was met.
    QObject *object(const QString &className) const;
    bool ofModules(const char *className) const;

private:
    QStringList m_prefixes;
    QHash<QString, const QMetaObject *> m_metas;
    QHash<QString, QPointer<QObject>> m_objects;
};

// The listed signatures the class does not carry as the kind listed (the mended one where the
// table names one), empty when it carries them all.
QStringList missing(const QMetaObject *meta, const ClassCase &c, const Mended &mended);
// The listed signatures a string connection (SIGNAL/SLOT, as a peer plug-in makes one) to or from
// the object refuses: every signal to a probe slot, every slot from a probe signal of its argument
// types.
QStringList unconnectable(QObject *object, const ClassCase &c, const Mended &mended);
// The signature the class carries for the listed one.
QString carried(const ClassCase &c, const QString &listed, const Mended &mended);
// The first two listed signals, or slots, that the class declares itself in another order than the
// row's (its meta-object lists the later one first), as "later() before earlier()"; empty when its
// own follow the row. Those it inherits stand in their base's order and are not judged here.
QString misordered(const QMetaObject *meta, const ClassCase &c, const Mended &mended);
// What is wrong with the class as the row lists it: not met, another base, names missing or out
// of the row's order, or connections refused on the object met (a class only the family registry
// names is held to its meta-object); empty when nothing is.
QString fault(const Scan &scan, const ClassCase &c, const Mended &mended);

// The data rows of a table test: an "index" column, a row per class under its name.
void addClassRows(const QList<ClassCase> &cases);

// Real calls by name. Each invokes the slot on the object and says whether it did the work:
// a window of that title is open afterwards (and brought forward or made anew);
bool opensWindow(QObject *object, const char *slot, const std::function<QObject *()> &window);
// the window of the title is closed first, then the application's slot opens it anew;
bool reopensWindow(YVTestEnv &env, const QString &title, const char *slot);
// a new child window of the owner of that class is shown (it is closed again);
bool opensForm(YVQAppWinBase *owner, QObject *pane, const char *slot, const char *formClass);
// the list asks first: answered No it sends nothing, answered Yes the family's delete goes out;
bool asksAndSendsDelete(YVQRecordListPane *list, const char *slot);
// the open picker, once a row (or node) it may hand back is current, hands it back through the
// signal, once, and closes.
bool handsBackPick(QObject *picker, const char *slot, const QByteArray &signal);

} // namespace YVTestMeta

#endif
