#ifndef STANDINTRANSITIONS_H
#define STANDINTRANSITIONS_H

#include "StandinContext.h"

#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <functional>
#include <memory>

// Where a value a transition writes comes from: the clock, the session, the request, the record
// as it was, the transition itself, or a fixed text.
struct StandinSource
{
    enum Kind {
        Now,
        Today,
        UserNo,
        UserName,
        LoginName,
        CompanyNo,
        Key,
        From,
        To,
        WorkItem,
        Param,
        Row,
        Text
    };
    Kind kind = Text;
    QString argument; // Param, Row: the name; Text: the text
};

// A status workflow of one table, shared by the routes that move its records: the status column,
// the status a record without one is in, where the status names come from, the work item that
// names who must act next, and the history row every move writes.
struct StandinWorkflow
{
    QString name;
    QString table;
    QString key;
    QString keyParam;
    QString status;
    QString initial;
    QMap<QString, QString> session;
    QString noun;       // how refusals name a record ("The work order")
    QString code;       // the column refusals show (empty: the key)
    QString nameColumn; // written with each new status: its name from namesTable (or names)
    QString namesTable;
    QString namesValue;
    // The names of statuses no table holds (a dictionary's codes, a flag): code -> name.
    QMap<QString, QString> names;
    QString workItem; // the open work item's number
    QString holder;   // the user who holds it
    // The columns naming the user whose record it is (its author, who applied): he never decides
    // on it himself.
    QStringList authors;
    QString historyTable;
    QMap<QString, StandinSource> history;
    // A registered reader that finds the record by its key parameter and answers it as the client
    // reads it, the status a column of that answer (empty: the stored row by its key). Only
    // locks read such a record; no transition moves it.
    QString reader;
    // The delete rule by status ("deleteWhile"): a record goes only in these statuses, whoever
    // removes it (a route, an operation, or the remove of a record it belongs to); the refusal is the
    // message for its status, else `deleteMessage`, else one naming the record, its status and the
    // verb. A route's lock that names the workflow without statuses is this rule.
    QStringList deleteStatuses;
    QString deleteVerb;
    QString deleteMessage;
    QMap<QString, QString> deleteMessages;
    // Rules by status that the routes of other records name ("rules"): what may be done to or for a
    // record only in these statuses (crew assigned to a voyage not over), with the refusal's text.
    // A route's lock naming the rule takes its statuses, and its text unless it says its own.
    struct Rule
    {
        QStringList statuses;
        QString message;
    };
    QMap<QString, Rule> rules;
};

// One move of a route: the statuses it leaves from and the one it goes to (none: the status
// stays), a further right, refusals of rows in some state, and columns it sets.
struct StandinMove
{
    QStringList when; // values of the route's "choose" parameter that take this move
    QString right;
    QStringList from;
    QString to;
    QString verb; // "arranged": what refusals say could not be done
    struct Refusal
    {
        QString column;
        QString equals;
        QString message;
    };
    QList<Refusal> refuseWhen;
    QMap<QString, QString> set;
    bool holder = false; // only the holder of the record's work item makes it (the item stays open)
};

// The "transition" of a route: which moves it makes, what it takes from the request, what it
// stamps, and who may make it.
struct StandinTransitionSpec
{
    std::shared_ptr<const StandinWorkflow> workflow;
    QString choose;
    QList<StandinMove> moves;
    QStringList params;                        // written as sent, when sent
    QStringList given;                         // written when not blank (blank keeps the stored value)
    QMap<QString, QString> required;           // refused with the message when blank
    QMap<QString, QList<StandinSource>> stamp; // written always: the first source with a value
    QMap<QString, QList<StandinSource>> fill;  // written only where the record holds none yet
    bool holder = false;                       // only the holder of the record's work item may move it
    bool assigns = false;                      // opens a work item for the user the assignment names
    StandinSource assign;
    // The source's value first mapped through a table (the unit an applicant is filed under).
    StandinLookup assignVia;
    bool assignByVia = false;
    StandinLookup assignLookup; // assign through a table: its value where its key is the source
    bool assignByLookup = false;
    // Where nobody else may decide at the unit, the unit above it (its parent column) is asked.
    StandinLookup assignUp; // table, key, value: the parent column
    bool assignGoesUp = false;
    // The column of the unit table naming the source's own record (a ship's node names the ship):
    // where the source is no unit, the walk up starts at the parent of the unit naming it.
    QString assignUpEntity;
    QString assignUnit; // the column that keeps the unit whose approver got the work item
    QString check; // a registered check with logic of its own
};

// The route kind "transition": the declared status changes of a module's records (see
// standin/README.md, "Workflows").
namespace StandinTransitions {
using Workflows = QMap<QString, std::shared_ptr<const StandinWorkflow>>;
// What a check with logic does: refuse, or change the values the move writes (the status
// among them).
using Check = std::function<StandinResult(StandinContext &, const QVariantMap &row, QVariantMap &values)>;

std::shared_ptr<const StandinWorkflow> parseWorkflow(const QString &name, const QJsonObject &o,
                                                     const QString &where, QString *error);
std::shared_ptr<const StandinTransitionSpec> parseRoute(const QJsonObject &o, const Workflows &workflows,
                                                        const QString &where, QString *error);
// Checks the columns and rights a transition names once every module file is read.
bool validate(const StandinTransitionSpec &spec,
              const std::function<bool(const QString &, const QString &)> &hasColumn,
              const std::function<bool(const QString &)> &knownRight, const QString &where, QString *error);

StandinResult run(StandinContext &ctx);

// The name of a status (from the workflow's names, or its names table; the code where neither
// holds one).
QString statusName(StandinContext &ctx, const StandinWorkflow &workflow, const QString &code);
// The name of a status as a message shows it to the client: a status of a table as its row names
// it (its stored name for a Chinese client, its English name where the table keeps one for an
// English client), a status the workflow names itself in the client's language.
QString shownStatusName(StandinContext &ctx, const StandinWorkflow &workflow, const QString &code);
// "The application APP-001 is "Approved" and cannot be submitted.", in the client's language.
QString wrongStatusText(StandinContext &ctx, const StandinWorkflow &workflow, const QVariantMap &row,
                        const QString &status, const QString &verb);
// The work items a user holds pass to whom the submission would name now other than him (else an
// administrator of the company), each with a history row: a user about to be deleted or locked
// decides nothing any more. Runs within the caller's transaction, before the user goes; refuses
// when nobody may take one.
StandinResult handOver(StandinContext &ctx, const QString &userNo);

// The submissions that look for their approver by a unit of the organisation and up the tree from
// it, through a table of approvers by unit: each approver table once, in the order of the routes.
QList<const StandinTransitionSpec *> unitAssignments(StandinServices &services);
// Who decides, as things stand, on a record of the session's company submitted from `unit` (the
// record's own unit, or with `entity` the record's ship): the first unlocked user the approvers name
// from there up, and the unit naming him; both empty where nobody is named.
struct Approver
{
    QString user;
    QString unit;
};
Approver approverFrom(StandinContext &ctx, const StandinTransitionSpec &spec, const QString &unit, bool entity);
} // namespace StandinTransitions

#endif
