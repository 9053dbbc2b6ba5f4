#ifndef STANDINLOCKS_H
#define STANDINLOCKS_H

#include "StandinContext.h"
#include "StandinTransitions.h"

#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <functional>
#include <memory>

// The lock of a route ("onlyWhile"): the request is answered only while the record of a status
// workflow it touches is in one of the allowed statuses, the same rule the client declares for
// the command that sends it. The record is the route's own (its key a request parameter) or, with
// "of", the one a column of the route's row names (the sheet of a line: the stored line's, and
// the one the request names when it names one). Statuses may be allowed per right ("statuses":
// {"<right>": [...]}): a user holding several has the union; in the statuses of "holderWhile" only
// the holder of the record's work item passes. See standin/README.md, "Locks".
struct StandinLock
{
    std::shared_ptr<const StandinWorkflow> workflow;
    struct Allowed
    {
        QString right; // empty: any right of the route
        QStringList statuses;
    };
    QList<Allowed> allowed;
    QString of;    // the column naming the workflow's record, of the route's table or of "table"
    QString table; // where "of" is read (empty: the route's table)
    QString key;   // the request parameter naming the record (empty: the workflow's key, or "of",
                   // each with the route's prefix or without)
    QString verb;  // what refusals say could not be done ("deleted")
    QString message; // the refusal's text (empty: one naming the record and its status)
    QMap<QString, QString> messages; // the refusal's text for a status ("messages"), before `message`
    QStringList holderWhile; // statuses in which only the holder of the record's work item passes
};

namespace StandinLocks {
std::shared_ptr<const StandinLock> parse(const QJsonObject &o, const StandinTransitions::Workflows &workflows,
                                         const QString &where, QString *error);
bool validate(const StandinLock &lock, const QString &routeTable,
              const std::function<bool(const QString &, const QString &)> &hasColumn,
              const std::function<bool(const QString &)> &knownRight, const QString &where, QString *error);
// Refuses the request ("failed", errorCode "tiv-standin-record-wrongStatus" or "tiv-standin-record-notFound",
// nothing written) unless the record is in a status the route allows the user.
StandinResult check(StandinContext &ctx, const StandinLock &lock);
// Why the workflow's delete rule keeps the stored row of its table (the record in a status the rule
// does not allow), whoever removes it; `code` is given how the refusal names the record. Empty: it
// may go.
QString deleteRefusal(StandinServices &services, const StandinWorkflow &w, const QVariantMap &stored,
                      QString *code);
} // namespace StandinLocks

#endif
