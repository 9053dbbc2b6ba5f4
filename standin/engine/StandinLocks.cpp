/*
 * Keeps a route from touching a workflow's record unless that record is in a status the route
 * allows. parse turns a route's onlyWhile object into a lock, validate checks the names in it
 * against the columns and rights that exist, and check applies it to a request: it finds the
 * records the request touches, reads each within the session's scope and refuses at the first that
 * does not pass. deleteRefusal applies the workflow's own delete rule to a row already read, with
 * no request behind it. A record without a status counts as being in the workflow's initial one in
 * both.
 */
#include "StandinLocks.h"

#include "StandinAuth.h"
#include "StandinOperations.h"
#include "StandinStore.h"

#include <QJsonArray>

namespace {

// Returns false so that a caller can store the text and give up in one statement; a null `error`
// just drops the text.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// A value that is missing or no array gives an empty list, which lets optional keys be read
// without a test.
QStringList strings(const QJsonValue &v)
{
    QStringList out;
    for (const QJsonValue &e : v.toArray())
        out << e.toString();
    return out;
}

QString sessionValue(const StandinContext &ctx, const QString &field)
{
    // Any field other than these two yields the company number, so a scope with an unknown field
    // is still narrowed, by company.
    if (field == QLatin1String("userNo"))
        return ctx.session.userNo;
    if (field == QLatin1String("loginName"))
        return ctx.session.loginName;
    return ctx.session.companyNo;
}

// The first of the request parameters that holds a value.
QString firstParam(const StandinContext &ctx, const QStringList &names)
{
    for (const QString &name : names) {
        const QString value = ctx.param(name).trimmed();
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

// The parameter names a value of the route's record may come under: with the route's prefix, then
// plain.
QStringList paramNames(const StandinContext &ctx, const QString &name)
{
    QStringList names;
    if (!ctx.route.prefix.isEmpty())
        names << ctx.route.prefix + name;
    names << name;
    return names;
}

// The workflow's record the key names within the session's scope: through the workflow's reader,
// or the stored row (empty when there is none).
QVariantMap record(StandinContext &ctx, const StandinWorkflow &w, const QString &key)
{
    // A workflow with a reader is read through it alone. If the reader is not registered the row
    // is empty, which check answers as a record that does not exist, rather than falling back to
    // the table without the reader's own scoping.
    if (!w.reader.isEmpty()) {
        const StandinRecordReader *reader =
            ctx.services.operations ? ctx.services.operations->findRecordReader(w.reader) : nullptr;
        return reader ? (*reader)(ctx, key) : QVariantMap();
    }
    StandinStore::Query query;
    query.table = w.table;
    query.equals = {{w.key, key}};
    // The session's values become equalities beside the key, so a key outside the session's scope
    // finds no row, just like one that was never stored.
    for (auto it = w.session.cbegin(); it != w.session.cend(); ++it)
        query.equals.append({it.key(), sessionValue(ctx, it.value())});
    query.limit = 1;
    const QList<QVariantMap> rows = ctx.services.store->select(query);
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

// The workflow records the request touches (their keys); empty when it names none.
QStringList recordKeys(StandinContext &ctx, const StandinLock &lock)
{
    const StandinWorkflow &w = *lock.workflow;
    // Without `of`, the request names the workflow's record itself, by the lock's own parameter or
    // else by the workflow's. With it, the request is about a row, such as a sheet's line, whose
    // column `of` holds the record's key.
    if (lock.of.isEmpty()) {
        const QString key = firstParam(ctx, lock.key.isEmpty() ? paramNames(ctx, w.keyParam) : QStringList{lock.key});
        return key.isEmpty() ? QStringList() : QStringList{key};
    }
    QStringList keys;
    // The record the route's stored row belongs to.
    const StandinTable *table = ctx.services.store->table(lock.table.isEmpty() ? ctx.route.table : lock.table);
    if (table) {
        // The route's key parameter names a row of the route's own table. When the lock names
        // another table, or the route has no such parameter, the row is looked for under that
        // table's key column.
        const QString rowKey = firstParam(
            ctx, paramNames(ctx, ctx.route.keyParam.isEmpty() || !lock.table.isEmpty() ? table->key : ctx.route.keyParam));
        const QString stored = rowKey.isEmpty()
                                   ? QString()
                                   : ctx.services.store->selectOne(table->name, table->key, rowKey)
                                         .value(lock.of)
                                         .toString();
        // A line is the session's only through its record: one of another company's is answered
        // as one that does not exist, never with the number of the record it belongs to.
        if (!stored.isEmpty() && !record(ctx, w, stored).isEmpty())
            keys << stored;
    }
    // And the one the request names (a new line's sheet, or where an edit would move it).
    const QString named = firstParam(ctx, lock.key.isEmpty() ? paramNames(ctx, lock.of) : QStringList{lock.key});
    // An edit that moves a line from sheet A to sheet B yields both keys, and both must pass; one
    // that leaves it on A yields A once. The named key is not looked up here: check does that, and
    // its refusal repeats just what the client sent.
    if (!named.isEmpty() && !keys.contains(named))
        keys << named;
    return keys;
}

StandinResult refuse(const QString &code, const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-standin-record-") + code, message);
}

} // namespace

std::shared_ptr<const StandinLock> StandinLocks::parse(const QJsonObject &o,
                                                       const StandinTransitions::Workflows &workflows,
                                                       const QString &where, QString *error)
{
    // Unknown keys are refused so that a misspelt one stops the route from loading with a weaker
    // lock than was written. "comment" is accepted and read nowhere below.
    for (auto it = o.begin(); it != o.end(); ++it) {
        static const QStringList known = {"workflow", "statuses", "rule",     "of",          "table",  "key",
                                          "verb",     "message",  "messages", "holderWhile", "comment"};
        if (!known.contains(it.key())) {
            fail(error, QStringLiteral("%1: onlyWhile: unknown key \"%2\"").arg(where, it.key()));
            return nullptr;
        }
    }
    auto lock = std::make_shared<StandinLock>();
    lock->workflow = workflows.value(o.value("workflow").toString());
    if (!lock->workflow) {
        fail(error, where + QStringLiteral(": onlyWhile names unknown workflow \"%1\"")
                                .arg(o.value("workflow").toString()));
        return nullptr;
    }
    const QJsonValue statuses = o.value("statuses");
    // Without statuses, the workflow's own delete rule: declared once, for the route and for every
    // remove that takes such a record along.
    const StandinWorkflow &w = *lock->workflow;
    // A rule of the workflow, declared once for every route that names it: its statuses, and its
    // text unless the route says its own.
    const QString ruleName = o.value("rule").toString();
    // Tested by presence, not by an empty name, so that a "rule" left blank is looked up and
    // refused like any other undeclared one.
    if (o.contains("rule") && !w.rules.contains(ruleName)) {
        fail(error,
             where + QStringLiteral(": onlyWhile names rule \"%1\", which workflow %2 does not declare")
                         .arg(ruleName, w.name));
        return nullptr;
    }
    if (o.contains("rule") && o.contains("statuses")) {
        fail(error, where + QStringLiteral(": onlyWhile takes the statuses of rule \"%1\" of workflow %2, "
                                           "and lists its own")
                                .arg(ruleName, w.name));
        return nullptr;
    }
    // The delete rule is taken when the route gives neither statuses nor a rule and the workflow
    // declares one. If the workflow has none, the branches below find nothing to allow and the
    // lock is refused.
    const bool deleteRule = !o.contains("statuses") && !o.contains("rule") && !w.deleteStatuses.isEmpty();
    // An empty right means the statuses hold for everyone, as with a plain array. An object gives
    // statuses by right instead: {"approve": ["2", "3"]} opens 2 and 3 to users who hold approve.
    if (o.contains("rule")) {
        lock->allowed.append({QString(), w.rules.value(ruleName).statuses});
    } else if (deleteRule) {
        lock->allowed.append({QString(), w.deleteStatuses});
        lock->verb = w.deleteVerb;
        lock->message = w.deleteMessage;
        lock->messages = w.deleteMessages;
    } else if (statuses.isArray()) {
        lock->allowed.append({QString(), strings(statuses)});
    } else {
        const QJsonObject byRight = statuses.toObject();
        for (auto it = byRight.begin(); it != byRight.end(); ++it)
            lock->allowed.append({it.key(), strings(it.value())});
    }
    if (lock->allowed.isEmpty()) {
        fail(error, where + QStringLiteral(": onlyWhile allows no status"));
        return nullptr;
    }
    lock->of = o.value("of").toString();
    lock->table = o.value("table").toString();
    lock->key = o.value("key").toString();
    lock->holderWhile = strings(o.value("holderWhile"));
    // The delete rule brings its own verb and texts, so a route that also gives one is refused
    // instead of having it silently ignored. The return here also keeps the lines below from
    // overwriting the workflow's texts with empty ones.
    if (deleteRule) {
        for (const char *own : {"verb", "message", "messages"}) {
            if (o.contains(QLatin1String(own))) {
                fail(error, where + QStringLiteral(": onlyWhile takes the delete rule of workflow %1, which "
                                                   "says its %2")
                                        .arg(w.name, QLatin1String(own)));
                return nullptr;
            }
        }
        return lock;
    }
    lock->verb = o.value("verb").toString();
    // The route's own message wins; without one the rule's is used, and with neither it stays
    // empty and check makes up a text from the status and the verb.
    lock->message = o.value("message").toString(w.rules.value(ruleName).message);
    const QJsonObject messages = o.value("messages").toObject();
    for (auto it = messages.begin(); it != messages.end(); ++it)
        lock->messages.insert(it.key(), it.value().toString());
    return lock;
}

// Kept apart from parse because it needs the tables and rights, which it asks for through the two
// functions it is given. The lock must have come from parse, as its workflow is used without a
// test for null.
bool StandinLocks::validate(const StandinLock &lock, const QString &routeTable,
                            const std::function<bool(const QString &, const QString &)> &hasColumn,
                            const std::function<bool(const QString &)> &knownRight, const QString &where,
                            QString *error)
{
    const StandinWorkflow &w = *lock.workflow;
    // A reader's record is what the client reads: its status need be no stored column.
    if (w.reader.isEmpty() && !hasColumn(w.table, w.status))
        return fail(error, where + QStringLiteral(": onlyWhile reads unknown column %1 of %2").arg(w.status, w.table));
    const QString table = lock.table.isEmpty() ? routeTable : lock.table;
    if (!lock.of.isEmpty() && !hasColumn(table, lock.of))
        return fail(error, where + QStringLiteral(": onlyWhile names unknown column %1 of %2").arg(lock.of, table));
    // check compares the record's holder column with the user, so a workflow that names no such
    // column cannot serve holderWhile.
    if (!lock.holderWhile.isEmpty() && w.holder.isEmpty())
        return fail(error, where + QStringLiteral(": onlyWhile: holderWhile needs a workflow with a work item"));
    for (const StandinLock::Allowed &a : lock.allowed) {
        if (!a.right.isEmpty() && !knownRight(a.right))
            return fail(error, where + QStringLiteral(": onlyWhile names unknown right %1").arg(a.right));
    }
    return true;
}

// An empty answer means no refusal. `code` is written just when the record is refused, and must
// point to a string.
QString StandinLocks::deleteRefusal(StandinServices &services, const StandinWorkflow &w,
                                    const QVariantMap &stored, QString *code)
{
    // The record as its workflow reads it, within the company it is of.
    const StandinRequest request;
    const StandinRoute route;
    StandinContext ctx(services, request, route);
    const StandinTable *table = services.store->table(w.table);
    // No user is logged in here, so the company is taken from the row itself; a reader that scopes
    // by company then finds the record where it belongs.
    ctx.session.companyNo = table ? stored.value(table->companyColumn).toString() : QString();
    ctx.hasSession = true;
    // A reader may work the status out differently from what is stored, so its row is the one
    // judged; without a reader the row passed in will do.
    const QVariantMap row = w.reader.isEmpty() ? stored : record(ctx, w, stored.value(w.key).toString());
    if (row.isEmpty())
        return QString();
    QString status = row.value(w.status).toString();
    if (status.isEmpty())
        status = w.initial;
    if (w.deleteStatuses.contains(status))
        return QString();
    *code = row.value(w.code.isEmpty() ? w.key : w.code).toString();
    // The text for this very status comes first, then the workflow's general one, then one made
    // from the status and the verb.
    const QString message = w.deleteMessages.value(status, w.deleteMessage);
    return message.isEmpty() ? StandinTransitions::wrongStatusText(ctx, w, row, status, w.deleteVerb)
                             : message;
}

// An empty result lets the request go on; anything else is the refusal to answer with. Naming no
// record is refused too, so a request cannot get past the lock by leaving the key out.
StandinResult StandinLocks::check(StandinContext &ctx, const StandinLock &lock)
{
    const StandinWorkflow &w = *lock.workflow;
    const QStringList keys = recordKeys(ctx, lock);
    if (keys.isEmpty())
        return refuse(QStringLiteral("notFound"), QStringLiteral("No record was named."));
    // The statuses of every right the user holds add up: with ["1"] for everyone and ["2"] for a
    // right he holds, he may act in 1 and 2.
    QStringList allowed;
    for (const StandinLock::Allowed &a : lock.allowed) {
        if (a.right.isEmpty() || StandinAuth::holds(ctx.services, ctx.session.userNo, a.right))
            allowed << a.statuses;
    }
    for (const QString &key : keys) {
        const QVariantMap row = record(ctx, w, key);
        if (row.isEmpty())
            return refuse(QStringLiteral("notFound"), QStringLiteral("%1 %2 does not exist.").arg(w.noun, key));
        QString status = row.value(w.status).toString();
        if (status.isEmpty())
            status = w.initial;
        if (!allowed.contains(status)) {
            const QString message = lock.messages.value(status, lock.message);
            return refuse(QStringLiteral("wrongStatus"),
                          message.isEmpty()
                              ? StandinTransitions::wrongStatusText(ctx, w, row, status, lock.verb)
                              : message);
        }
        // Reached once the status itself is allowed: in the statuses holderWhile lists, the record
        // must also be waiting for this very user.
        if (lock.holderWhile.contains(status) && row.value(w.holder).toString() != ctx.session.userNo)
            return StandinResult::failure(QStringLiteral("tiv-standin-transition-notHolder"),
                                          QStringLiteral("This waits for another user's decision."));
    }
    return StandinResult();
}
