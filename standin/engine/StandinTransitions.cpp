/*
 * Moves a workflow's record from one status to another as a route's JSON declares it, and passes
 * work items on when their holder leaves. parseWorkflow() and parseRoute() build the specs and
 * refuse contradictory ones, validate() compares them with the tables and rights through
 * callbacks, and run() executes one for a request. A run collects what it read and what it will
 * write in a Move; the helpers evaluate sources against it, so the order in which its values are
 * filled matters. run() opens its own transaction, while handOver() opens none and writes within
 * whatever its caller holds.
 */
#include "StandinTransitions.h"

#include "StandinAuth.h"
#include "StandinMessages.h"
#include "StandinModules.h"
#include "StandinOperations.h"
#include "StandinResourceNames.h"
#include "StandinRoutes.h"
#include "StandinStore.h"

#include <QDateTime>
#include <QJsonArray>
#include <QSet>

namespace {

// Returns false so that a parser can report and give up in one statement. A null error pointer
// just drops the text.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

template<class T> std::shared_ptr<const T> failed(QString *error, const QString &text)
{
    fail(error, text);
    return nullptr;
}

// Any word other than the two tested gives the company number, so a workflow's "session" entry
// falls back to the company and not to an empty value.
QString sessionValue(const StandinContext &ctx, const QString &field)
{
    if (field == QLatin1String("userNo"))
        return ctx.session.userNo;
    if (field == QLatin1String("loginName"))
        return ctx.session.loginName;
    return ctx.session.companyNo;
}

// Lets the JSON give one string where a list is expected. "a" gives a list of one, and so does "",
// whose single entry is empty; a missing value or another type gives an empty list, which the
// parsers take as not declared.
QStringList strings(const QJsonValue &v)
{
    QStringList out;
    if (v.isString()) {
        out << v.toString();
        return out;
    }
    for (const QJsonValue &e : v.toArray())
        out << e.toString();
    return out;
}

// A value that is no string becomes an empty one, since QJsonValue::toString() does not convert:
// the number 1 must be written "1" in the JSON.
QMap<QString, QString> stringMap(const QJsonValue &v)
{
    QMap<QString, QString> out;
    const QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it)
        out.insert(it.key(), it.value().toString());
    return out;
}

// Makes a misspelt key an error at parse time, where it would otherwise be ignored without a word.
// It does not ask for missing keys; the parsers test those themselves. Several lists include
// "comment" so that the JSON can carry remarks.
bool knownKeys(const QJsonObject &o, const QStringList &known, const QString &where, QString *error)
{
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (!known.contains(it.key()))
            return fail(error, QStringLiteral("%1: unknown key \"%2\"").arg(where, it.key()));
    }
    return true;
}

// Text without a colon must be one of the fixed words. With one, it is split at the first colon
// only, so "text:a:b" is the literal "a:b". On failure the source may be half filled, so it must
// not be used.
bool parseSource(const QString &text, StandinSource *source)
{
    static const QMap<QString, StandinSource::Kind> words = {{"now", StandinSource::Now},
                                                             {"today", StandinSource::Today},
                                                             {"userNo", StandinSource::UserNo},
                                                             {"userName", StandinSource::UserName},
                                                             {"loginName", StandinSource::LoginName},
                                                             {"companyNo", StandinSource::CompanyNo},
                                                             {"key", StandinSource::Key},
                                                             {"from", StandinSource::From},
                                                             {"to", StandinSource::To},
                                                             {"workItem", StandinSource::WorkItem}};
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        if (!words.contains(text))
            return false;
        source->kind = words.value(text);
        return true;
    }
    const QString prefix = text.left(colon);
    source->argument = text.mid(colon + 1);
    if (prefix == QLatin1String("param"))
        source->kind = StandinSource::Param;
    else if (prefix == QLatin1String("row"))
        source->kind = StandinSource::Row;
    else if (prefix == QLatin1String("text"))
        source->kind = StandinSource::Text;
    else
        return false;
    // "param:" and "row:" need a name, but "text:" alone is allowed: it stands for the empty
    // string, and a stamp with it clears a column.
    return source->kind == StandinSource::Text || !source->argument.isEmpty();
}

// "column": "source", or "column": ["source", "source", ...] (the first with a value).
bool parseSources(const QJsonValue &v, QMap<QString, QList<StandinSource>> *out, const QString &where,
                  QString *error)
{
    const QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        QList<StandinSource> sources;
        for (const QString &text : strings(it.value())) {
            StandinSource s;
            if (!parseSource(text, &s))
                return fail(error,
                            QStringLiteral("%1: unknown source \"%2\" for %3").arg(where, text, it.key()));
            sources << s;
        }
        // An empty array or a value of another type ends here, so every list stored has at least
        // one source, and callers may take its first().
        if (sources.isEmpty())
            return fail(error, QStringLiteral("%1: no source for %2").arg(where, it.key()));
        out->insert(it.key(), sources);
    }
    return true;
}

// What one transition knows while it runs.
struct Move
{
    // The context and the workflow are held by reference, so a Move must not outlive the call that
    // builds it.
    StandinContext &ctx;
    const StandinWorkflow &workflow;
    QString key;
    // The record as it was read, before the move. It is not updated when values are set, so "row:"
    // sources give the old contents.
    QVariantMap row;
    // The status the move leaves; the workflow's initial one where the record's status column is
    // empty.
    QString from;
    // The columns to be written. Later steps overwrite earlier ones, and evaluate() and isAuthor()
    // look in here too.
    QVariantMap values;
    // The work item that is being decided, or the new one once the record has been assigned; empty
    // until then.
    QString workItem;
    QMap<QString, QString> params; // parameters the server puts in place of the request's
};

QString userName(StandinContext &ctx)
{
    return ctx.services.store
        ->selectOne(QStringLiteral("auth_user"), QStringLiteral("userNo"), ctx.session.userNo)
        .value(QStringLiteral("empName"))
        .toString();
}

// Evaluated when it is needed and not beforehand, so the same source can give different results
// early and late in a run: To depends on the values set so far, WorkItem on whether the assignment
// has been made.
QString evaluate(const Move &m, const StandinSource &s)
{
    const QDateTime now = m.ctx.services.time();
    switch (s.kind) {
    case StandinSource::Now:
        return now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    case StandinSource::Today:
        return now.date().toString(QStringLiteral("yyyy-MM-dd"));
    case StandinSource::UserNo:
        return m.ctx.session.userNo;
    case StandinSource::UserName:
        return userName(m.ctx);
    case StandinSource::LoginName:
        return m.ctx.session.loginName;
    case StandinSource::CompanyNo:
        return m.ctx.session.companyNo;
    case StandinSource::Key:
        return m.key;
    case StandinSource::From:
        return m.from;
    case StandinSource::To:
        // The status about to be written, or the old one where none is set. A move from "1" to "2"
        // gives "2"; a move without "to", or a handover, gives "1".
        return m.values.value(m.workflow.status, m.from).toString();
    case StandinSource::WorkItem:
        return m.workItem;
    case StandinSource::Param:
        // The server's own parameter wins over the request's, even when it is empty. handOver()
        // uses this to put its remark where a history expects the user's comment.
        return m.params.contains(s.argument) ? m.params.value(s.argument) : m.ctx.param(s.argument);
    case StandinSource::Row:
        return m.row.value(s.argument).toString();
    case StandinSource::Text:
        return s.argument;
    }
    return QString();
}

// Only an empty result passes to the next source; a blank one counts as a value. With
// "param:remark" before "text:none", a missing remark gives "none", but a remark of one space
// stays a space.
QString firstValue(const Move &m, const QList<StandinSource> &sources)
{
    for (const StandinSource &s : sources) {
        const QString v = evaluate(m, s);
        if (!v.isEmpty())
            return v;
    }
    return QString();
}

StandinResult refuse(const QString &code, const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-standin-transition-") + code, message);
}

StandinResult wrongStatus(const Move &m, const StandinMove *move)
{
    return refuse(
        QStringLiteral("wrongStatus"),
        StandinTransitions::wrongStatusText(m.ctx, m.workflow, m.row, m.from, move ? move->verb : QString()));
}

// The move the request asks for and the record's status allows, or the refusal.
StandinResult chooseMove(Move &m, const StandinTransitionSpec &spec, const StandinMove **chosen)
{
    // Without "choose" every move is a candidate and the record's status decides. With it, only
    // moves whose "when" lists the parameter are: for moves listing "pass" and "pass", "back", the
    // choice "back" leaves the second. The order of the JSON is kept, and the first candidate that
    // fits wins.
    QList<const StandinMove *> candidates;
    const QString choice = spec.choose.isEmpty() ? QString() : m.ctx.param(spec.choose).trimmed();
    QStringList values;
    for (const StandinMove &move : spec.moves) {
        values << move.when;
        if (spec.choose.isEmpty() || move.when.contains(choice))
            candidates << &move;
    }
    // parseRoute() refuses a route without moves, so this happens only with "choose". A missing
    // parameter counts as the empty choice and is refused unless a move lists "". The empty entry
    // is taken out of the choices shown to the user.
    if (candidates.isEmpty()) {
        values.removeAll(QString());
        return refuse(
            QStringLiteral("badChoice"),
            QStringLiteral("\"%1\" must be one of %2.").arg(spec.choose, values.join(QStringLiteral(", "))));
    }
    // A move of a further right is not open to a user without it, whatever the record's status.
    const StandinMove *refusedRight = nullptr;
    // A missing right skips the move and does not end the search, since a later candidate may lead
    // from the same status without that right.
    for (const StandinMove *move : std::as_const(candidates)) {
        if (!move->right.isEmpty() &&
            !StandinAuth::holds(m.ctx.services, m.ctx.session.userNo, move->right)) {
            // Keeps the first move refused for its right.
            refusedRight = refusedRight ? refusedRight : move;
            continue;
        }
        if (move->from.isEmpty() || move->from.contains(m.from)) {
            *chosen = move;
            return {};
        }
    }
    // The right is named only when the request could mean a single move. Among several candidates
    // the answer speaks of the record's status instead, with the verb of the first.
    if (refusedRight && candidates.size() == 1)
        return StandinResult::failure(
            QStringLiteral("tiv-standin-right-missing"),
            QStringLiteral("You may not do this: it needs the right %1.")
                .arg(StandinResourceNames::rights(*m.ctx.services.modules, {refusedRight->right},
                                                  m.ctx.chinese())));
    return wrongStatus(m, candidates.first());
}

// An empty value is not looked up, so a missing link in a chain gives an empty result, which ends
// walk() with nobody found.
QString lookedUp(const Move &m, const StandinLookup &l, const QString &value)
{
    return value.isEmpty() ? QString()
                           : m.ctx.services.store->selectOne(l.table, l.key, value).value(l.value).toString();
}

// The user whose record it is (as it was, or as the move stamps it): he never decides on it.
bool isAuthor(const Move &m, const QString &userNo)
{
    // Both the stored row and the pending values count: where the author column is still empty and
    // the move stamps "U7" into it, U7 is already the author. Stamps must therefore be set before
    // an approver is sought. An empty userNo would match an empty column, so walk() rules that out
    // before it asks.
    for (const QString &column : m.workflow.authors) {
        if (m.row.value(column).toString() == userNo || m.values.value(column).toString() == userNo)
            return true;
    }
    return false;
}

// An unlocked user of the session's company.
bool isActiveUser(const Move &m, const QString &userNo)
{
    // An empty number is nobody, and a user of another company is not found because the company is
    // part of the query. Any "enabled" value but "0" counts as unlocked, an empty one included.
    if (userNo.isEmpty())
        return false;
    StandinStore::Query query;
    query.table = QStringLiteral("auth_user");
    query.equals = {{QStringLiteral("userNo"), userNo},
                    {QStringLiteral("companyNo"), m.ctx.session.companyNo}};
    query.limit = 1;
    const QList<QVariantMap> users = m.ctx.services.store->select(query);
    return !users.isEmpty() &&
           users.first().value(QStringLiteral("enabled")).toString() != QLatin1String("0");
}

struct Assignee
{
    // Empty when nobody could be found; callers test this first.
    QString user;
    QString unit;     // where the user was found
    bool own = false; // the one named was the record's author
};

// From `unit` on, the user the approvers name, when that is an unlocked user of the session's
// company other than the record's author (and `leaving`, whose work items pass on); where that is
// nobody, the unit above is asked, as far as the assignment goes up. `entity`: the unit is the
// record's own (a ship), whose node is found by the entity column before the walk goes up.
Assignee walk(const Move &m, const StandinTransitionSpec &spec, QString unit, bool entity,
              const QString &leaving = QString())
{
    // Suppose unit D3 names the author and its parent D1 names U2: the first round sets `own`, the
    // second returns U2 with unit D1. `own` stays set but matters only when no user is found, to
    // tell "only the author is named" from "nobody is named".
    Assignee a;
    QSet<QString> seen;
    bool first = true;
    // The set of units seen ends a walk through parents that form a circle, and the limit of 32
    // units bounds a long chain.
    while (!unit.isEmpty() && !seen.contains(unit) && seen.size() < 32) {
        seen.insert(unit);
        // Without a lookup the unit is itself the user's number, as when the request names the
        // approver directly.
        const QString user = spec.assignByLookup ? lookedUp(m, spec.assignLookup, unit) : unit;
        if (!user.isEmpty() && isAuthor(m, user)) {
            a.own = true;
        } else if (user != leaving && isActiveUser(m, user)) {
            a.user = user;
            a.unit = unit;
            return a;
        }
        // Without "up" only the first unit is asked.
        if (!spec.assignGoesUp)
            break;
        // A ship S5 may be no key of the tree. The first step then finds the node whose entity
        // column holds S5 and reads its parent, say D2; from there on units are keys of the tree,
        // so D2 is looked up by the ordinary key column. Using the entity column for later steps
        // would miss those nodes.
        StandinLookup up = spec.assignUp;
        if (first && entity && !spec.assignUpEntity.isEmpty())
            up.key = spec.assignUpEntity;
        first = false;
        unit = lookedUp(m, up, unit);
    }
    return a;
}

// The user the assignment names for the record the move is about (see walk()).
Assignee assignee(const Move &m, const StandinTransitionSpec &spec, const QString &leaving = QString())
{
    // The source may give something that only leads to a unit; "via" translates it first. An empty
    // result at either step starts no walk, so the assignment names nobody.
    QString unit = evaluate(m, spec.assign);
    if (spec.assignByVia)
        unit = lookedUp(m, spec.assignVia, unit);
    return walk(m, spec, unit, true, leaving);
}

// Where the approvers are named, in the client's language.
QString approversWindow(const StandinContext &ctx)
{
    return StandinResourceNames::rights(*ctx.services.modules, {QStringLiteral("SYS_APPROVER")}, ctx.chinese());
}

StandinResult ownRecord(const StandinContext &ctx)
{
    return refuse(QStringLiteral("ownRecord"),
                  QStringLiteral("This record is your own: nobody else is named to decide on it. Name "
                                 "another approver in %1.")
                      .arg(approversWindow(ctx)));
}

// An unlocked administrator of the session's company (a role of every right) other than the author
// and `leaving`, the first by number.
QString administrator(const Move &m, const QString &leaving)
{
    // The last resort of handOver(). The links are read by role alone; the company and the lock of
    // each user are tested afterwards by isActiveUser(). A user with two such roles is listed
    // twice, which does not change who comes first.
    StandinStore &store = *m.ctx.services.store;
    StandinStore::Query roles;
    roles.table = QStringLiteral("auth_role");
    roles.equals = {{QStringLiteral("companyNo"), m.ctx.session.companyNo},
                    {QStringLiteral("allRights"), "1"}};
    QStringList users;
    for (const QVariantMap &role : store.select(roles)) {
        StandinStore::Query links;
        links.table = QStringLiteral("auth_user_role");
        links.equals = {{QStringLiteral("roleNo"), role.value(QStringLiteral("roleNo")).toString()}};
        for (const QVariantMap &link : store.select(links))
            users << link.value(QStringLiteral("userNo")).toString();
    }
    // Numbers are compared as text, so "U10" comes before "U2". Sorting makes the choice
    // independent of the order in which the store returns its rows.
    users.sort();
    for (const QString &user : std::as_const(users)) {
        if (user != leaving && !isAuthor(m, user) && isActiveUser(m, user))
            return user;
    }
    return QString();
}

} // namespace

// Returns null at the first contradiction, with `error` set. The tests that compare sections with
// one another come after those sections have been read, so a new test belongs below the fields it
// needs.
std::shared_ptr<const StandinWorkflow> StandinTransitions::parseWorkflow(const QString &name,
                                                                         const QJsonObject &o,
                                                                         const QString &where, QString *error)
{
    if (!knownKeys(o,
                   {"table", "key", "keyParam", "status", "initial", "session", "noun", "code", "statusNames",
                    "workItem", "author", "history", "reader", "deleteWhile", "rules", "comment"},
                   where, error))
        return nullptr;
    auto w = std::make_shared<StandinWorkflow>();
    w->name = name;
    w->table = o.value("table").toString();
    w->key = o.value("key").toString();
    // The request's parameter is named like the key column unless the JSON says otherwise.
    w->keyParam = o.value("keyParam").toString(w->key);
    w->status = o.value("status").toString();
    w->initial = o.value("initial").toString();
    w->session = stringMap(o.value("session"));
    w->noun = o.value("noun").toString(QStringLiteral("The record"));
    w->code = o.value("code").toString();
    const QJsonObject names = o.value("statusNames").toObject();
    if (!knownKeys(names, {"column", "table", "value", "names"}, where + QStringLiteral(": statusNames"),
                   error))
        return nullptr;
    w->nameColumn = names.value("column").toString();
    w->namesTable = names.value("table").toString();
    w->namesValue = names.value("value").toString();
    // Exactly one way to name statuses is allowed: a map here, or a table with its value column.
    // Both together are refused, as is neither. A table without its value column counts as no
    // table.
    w->names = stringMap(names.value("names"));
    // Refusals name a record's status by its name, never by its code.
    if (w->names.isEmpty() == (w->namesTable.isEmpty() || w->namesValue.isEmpty()))
        return failed<StandinWorkflow>(
            error, where + QStringLiteral(": statusNames needs a table and its value column, or names"));
    const QJsonObject deleteWhile = o.value("deleteWhile").toObject();
    if (!knownKeys(deleteWhile, {"statuses", "verb", "message", "messages", "comment"},
                   where + QStringLiteral(": deleteWhile"), error))
        return nullptr;
    for (const QJsonValue &status : deleteWhile.value("statuses").toArray())
        w->deleteStatuses << status.toString();
    // A section that is present must list a status. An empty deleteStatuses then means just one
    // thing, that the workflow declares no "deleteWhile".
    if (o.contains("deleteWhile") && w->deleteStatuses.isEmpty())
        return failed<StandinWorkflow>(error, where + QStringLiteral(": deleteWhile allows no status"));
    w->deleteVerb = deleteWhile.value("verb").toString(QStringLiteral("deleted"));
    w->deleteMessage = deleteWhile.value("message").toString();
    w->deleteMessages = stringMap(deleteWhile.value("messages"));
    const QJsonObject rules = o.value("rules").toObject();
    for (auto it = rules.begin(); it != rules.end(); ++it) {
        const QJsonObject rule = it.value().toObject();
        const QString at = where + QStringLiteral(": rules: ") + it.key();
        if (!knownKeys(rule, {"statuses", "message", "comment"}, at, error))
            return nullptr;
        // Creates the rule under its name and fills it in place; if it allows no status the whole
        // workflow is dropped with it.
        StandinWorkflow::Rule &r = w->rules[it.key()];
        r.statuses = strings(rule.value("statuses"));
        r.message = rule.value("message").toString();
        if (r.statuses.isEmpty())
            return failed<StandinWorkflow>(error, at + QStringLiteral(" allows no status"));
    }
    const QJsonObject item = o.value("workItem").toObject();
    if (!knownKeys(item, {"id", "holder"}, where + QStringLiteral(": workItem"), error))
        return nullptr;
    w->workItem = item.value("id").toString();
    w->holder = item.value("holder").toString();
    w->authors = strings(o.value("author"));
    w->reader = o.value("reader").toString();
    const QJsonObject history = o.value("history").toObject();
    if (!knownKeys(history, {"table", "values"}, where + QStringLiteral(": history"), error))
        return nullptr;
    w->historyTable = history.value("table").toString();
    QMap<QString, QList<StandinSource>> values;
    if (!parseSources(history.value("values"), &values, where + QStringLiteral(": history"), error))
        return nullptr;
    // A history column uses a single source. Where the JSON gives a list, the first is taken,
    // without the fallback that stamps and fills have.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        w->history.insert(it.key(), it.value().first());
    if (w->table.isEmpty() || w->key.isEmpty() || w->status.isEmpty())
        return failed<StandinWorkflow>(error,
                                       where + QStringLiteral(" needs a table, a key and a status column"));
    // Both or neither: code further down tests only the work item column and then reads and writes
    // the holder's as well.
    if (w->workItem.isEmpty() != w->holder.isEmpty())
        return failed<StandinWorkflow>(error,
                                       where + QStringLiteral(": a work item needs its id and its holder"));
    // Whoever decides must not be the one the record is of: a workflow of decisions says who that is.
    if (!w->workItem.isEmpty() && w->authors.isEmpty())
        return failed<StandinWorkflow>(
            error, where + QStringLiteral(": a work item needs the record's \"author\" column"));
    // run() and handOver() write a step wherever a history table is named, so a table without
    // values would get rows that hold nothing but their key.
    if (w->historyTable.isEmpty() != w->history.isEmpty())
        return failed<StandinWorkflow>(error,
                                       where + QStringLiteral(": a history needs its table and its values"));
    return w;
}

// Needs the workflows parsed before it, since a route refers to one by name and then shares
// ownership of it. As with parseWorkflow(), the first contradiction gives null and sets `error`.
std::shared_ptr<const StandinTransitionSpec> StandinTransitions::parseRoute(const QJsonObject &o,
                                                                            const Workflows &workflows,
                                                                            const QString &where,
                                                                            QString *error)
{
    if (!knownKeys(o,
                   {"workflow", "choose", "moves", "params", "given", "required", "stamp", "fill", "holder",
                    "assign", "check", "comment"},
                   where, error))
        return nullptr;
    auto spec = std::make_shared<StandinTransitionSpec>();
    spec->workflow = workflows.value(o.value("workflow").toString());
    if (!spec->workflow)
        return failed<StandinTransitionSpec>(
            error,
            where + QStringLiteral(" names unknown workflow \"%1\"").arg(o.value("workflow").toString()));
    // A reader's workflow has no moves of its own, so a route that tries to make one is a mistake
    // in the JSON.
    if (!spec->workflow->reader.isEmpty())
        return failed<StandinTransitionSpec>(
            error, where + QStringLiteral(": workflow \"%1\" is read by a reader and moves by no transition")
                               .arg(spec->workflow->name));
    spec->choose = o.value("choose").toString();
    spec->params = strings(o.value("params"));
    spec->given = strings(o.value("given"));
    spec->required = stringMap(o.value("required"));
    spec->holder = o.value("holder").toBool(false);
    spec->check = o.value("check").toString();
    if (!parseSources(o.value("stamp"), &spec->stamp, where + QStringLiteral(": stamp"), error) ||
        !parseSources(o.value("fill"), &spec->fill, where + QStringLiteral(": fill"), error))
        return nullptr;
    const QJsonValue assign = o.value("assign");
    // Comes in two forms. A string such as "param:approver" gives the user's number itself. An
    // object gives a starting unit in "from" and the table that names each unit's approver, with
    // optional steps to reach the unit ("via") and to climb from it ("up").
    if (!assign.isUndefined()) {
        spec->assigns = true;
        QString from = assign.toString();
        if (assign.isObject()) {
            const QJsonObject a = assign.toObject();
            if (!knownKeys(a, {"table", "key", "from", "value", "via", "up", "unit", "comment"},
                           where + QStringLiteral(": assign"), error))
                return nullptr;
            spec->assignByLookup = true;
            // StandinLookup is filled by position: the table, the key column and the value column
            // are the entries used here, the others stay empty.
            spec->assignLookup = {QString(), a.value("table").toString(), a.value("key").toString(),
                                  QString(), a.value("value").toString(), QString()};
            from = a.value("from").toString();
            const QJsonObject via = a.value("via").toObject();
            const QJsonObject up = a.value("up").toObject();
            if (!knownKeys(via, {"table", "key", "value"}, where + QStringLiteral(": assign via"), error) ||
                !knownKeys(up, {"table", "key", "parent", "entity"}, where + QStringLiteral(": assign up"),
                           error))
                return nullptr;
            // An empty "via" or "up" object counts as none.
            spec->assignByVia = !via.isEmpty();
            spec->assignVia = {QString(), via.value("table").toString(), via.value("key").toString(),
                               QString(), via.value("value").toString(), QString()};
            spec->assignGoesUp = !up.isEmpty();
            // The value read from the tree is the parent's key, so one lookup climbs one level.
            spec->assignUp = {QString(), up.value("table").toString(),  up.value("key").toString(),
                              QString(), up.value("parent").toString(), QString()};
            spec->assignUpEntity = up.value("entity").toString();
            spec->assignUnit = a.value("unit").toString();
        }
        // An object without "from" fails here too, since the empty text is no source.
        if (!parseSource(from, &spec->assign))
            return failed<StandinTransitionSpec>(
                error, where + QStringLiteral(": unknown assignment \"%1\"").arg(from));
    }
    const QJsonArray moves = o.value("moves").toArray();
    for (const QJsonValue &v : moves) {
        const QJsonObject mo = v.toObject();
        if (!knownKeys(mo, {"when", "right", "from", "to", "verb", "refuseWhen", "set", "holder", "comment"},
                       where + QStringLiteral(": move"), error))
            return nullptr;
        StandinMove move;
        move.when = strings(mo.value("when"));
        move.right = mo.value("right").toString();
        move.from = strings(mo.value("from"));
        move.to = mo.value("to").toString();
        move.verb = mo.value("verb").toString();
        move.set = stringMap(mo.value("set"));
        move.holder = mo.value("holder").toBool(false);
        // The move's "holder" compares the session's user with the workflow's holder column, which
        // exists only together with a work item.
        if (move.holder && spec->workflow->workItem.isEmpty())
            return failed<StandinTransitionSpec>(error,
                                                 where + QStringLiteral(": its workflow has no work item"));
        for (const QJsonValue &r : mo.value("refuseWhen").toArray()) {
            const QJsonObject ro = r.toObject();
            move.refuseWhen.append({ro.value("column").toString(), ro.value("equals").toString(),
                                    ro.value("message").toString()});
        }
        // The statuses must be spelt out, so that no move is open from every status because a line
        // was forgotten.
        if (move.from.isEmpty())
            return failed<StandinTransitionSpec>(
                error, where + QStringLiteral(": a move names no status it leaves from"));
        // With "choose", a move without "when" could never be picked; without it, a "when" would
        // be ignored and the move would be open to any request.
        if (spec->choose.isEmpty() != move.when.isEmpty())
            return failed<StandinTransitionSpec>(
                error, where + QStringLiteral(": a move's \"when\" goes with the route's \"choose\""));
        spec->moves.append(move);
    }
    if (spec->moves.isEmpty())
        return failed<StandinTransitionSpec>(error, where + QStringLiteral(" makes no move"));
    // Acting as the holder and assigning a new one both write the work item's columns, so the
    // workflow has to name them.
    if ((spec->holder || spec->assigns) && spec->workflow->workItem.isEmpty())
        return failed<StandinTransitionSpec>(error,
                                             where + QStringLiteral(": its workflow has no work item"));
    return spec;
}

// Finds names in the JSON that the tables or rights do not have, before a request meets them. The
// callbacks keep this independent of where the tables are described. It stops at the first unknown
// name.
bool StandinTransitions::validate(const StandinTransitionSpec &spec,
                                  const std::function<bool(const QString &, const QString &)> &hasColumn,
                                  const std::function<bool(const QString &)> &knownRight,
                                  const QString &where, QString *error)
{
    const StandinWorkflow &w = *spec.workflow;
    QStringList columns{w.key, w.status};
    columns << spec.params << spec.given << spec.stamp.keys() << spec.fill.keys();
    // These are optional, so an empty name means not declared and is left out of the test.
    for (const QString &c : {w.nameColumn, w.workItem, w.holder, spec.assignUnit})
        if (!c.isEmpty())
            columns << c;
    columns << w.authors;
    for (const StandinMove &move : spec.moves) {
        columns << move.set.keys();
        for (const StandinMove::Refusal &r : move.refuseWhen)
            columns << r.column;
        if (!move.right.isEmpty() && !knownRight(move.right))
            return fail(error, where + QStringLiteral(" names unknown right %1").arg(move.right));
    }
    for (const QString &c : std::as_const(columns)) {
        if (!hasColumn(w.table, c))
            return fail(error, where + QStringLiteral(" names unknown column %1 of %2").arg(c, w.table));
    }
    for (auto it = w.history.cbegin(); it != w.history.cend(); ++it) {
        if (!hasColumn(w.historyTable, it.key()))
            return fail(
                error,
                where +
                    QStringLiteral(" writes unknown history column %1 of %2").arg(it.key(), w.historyTable));
    }
    if (!w.namesTable.isEmpty() && !hasColumn(w.namesTable, w.namesValue))
        return fail(error, where + QStringLiteral(" reads status names from unknown column %1 of %2")
                                       .arg(w.namesValue, w.namesTable));
    QList<StandinLookup> lookups;
    if (spec.assignByLookup)
        lookups << spec.assignLookup;
    if (spec.assignByVia)
        lookups << spec.assignVia;
    if (spec.assignGoesUp)
        lookups << spec.assignUp;
    // The first step up searches the tree by the entity column in place of the key, so that pair
    // of columns is tested as a lookup of its own.
    if (!spec.assignUpEntity.isEmpty())
        lookups.append(
            {QString(), spec.assignUp.table, spec.assignUpEntity, QString(), spec.assignUp.value, QString()});
    for (const StandinLookup &l : lookups) {
        for (const QString &c : {l.key, l.value}) {
            if (!hasColumn(l.table, c))
                return fail(error,
                            where +
                                QStringLiteral(" assigns through unknown column %1 of %2").arg(c, l.table));
        }
    }
    return true;
}

// The name as it is stored beside the code, the same for every client: the workflow's own map
// first, then the table's row, else the code itself. With names {"1": "Open"}, "1" gives "Open"
// and "9" gives "9". The names table must exist in the store, as its key column is read without a
// test.
QString StandinTransitions::statusName(StandinContext &ctx, const StandinWorkflow &w, const QString &code)
{
    if (w.names.contains(code))
        return w.names.value(code);
    if (w.namesTable.isEmpty() || code.isEmpty())
        return code;
    const QString name =
        ctx.services.store->selectOne(w.namesTable, ctx.services.store->table(w.namesTable)->key, code)
            .value(w.namesValue)
            .toString();
    return name.isEmpty() ? code : name;
}

// The name as a client reads it, used in refusals. statusName() is what gets written to the
// record, so the two must not be exchanged: this one depends on the language of whoever asks.
QString StandinTransitions::shownStatusName(StandinContext &ctx, const StandinWorkflow &w,
                                            const QString &code)
{
    const bool chinese = ctx.chinese();
    if (w.names.contains(code) || w.namesTable.isEmpty() || code.isEmpty()) {
        // A name the module file gives, one of its words.
        const QString name = statusName(ctx, w, code);
        // Words that have no pair in the list are shown as they are, also to a Chinese client.
        for (const auto &[english, chineseName] : StandinMessages::statusNames()) {
            if (chinese && english == name)
                return chineseName;
        }
        return name;
    }
    // A status of a table is named as its row names it, whatever its name says: its Chinese name
    // for a Chinese client, its English one for an English client, each where the row holds one,
    // else the stored name.
    const StandinTable *table = ctx.services.store->table(w.namesTable);
    const QVariantMap row = ctx.services.store->selectOne(w.namesTable, table->key, code);
    // For a value column "name", an English client reads "nameEn" and a Chinese one the column the
    // table declares as its Chinese name. Where the table lacks that column, or the cell is blank,
    // "name" is used, and where that is blank too, the code.
    const QString english = w.namesValue + QStringLiteral("En");
    const QString own = chinese ? table->chineseNames.value(w.namesValue) : english;
    QString name = row.value(table->hasColumn(own) ? own : w.namesValue).toString();
    if (name.trimmed().isEmpty())
        name = row.value(w.namesValue).toString();
    return name.trimmed().isEmpty() ? code : name;
}

QString StandinTransitions::wrongStatusText(StandinContext &ctx, const StandinWorkflow &w,
                                            const QVariantMap &row, const QString &status,
                                            const QString &verb)
{
    // Records with a code of their own are shown by it, others by their key.
    const QString code = row.value(w.code.isEmpty() ? w.key : w.code).toString();
    // The sentence in the client's language around the status's own name, which no table of words
    // translates.
    const QString name = QStringLiteral("\x01");
    // The placeholder passes through the translation and is replaced only afterwards. All parts go
    // into one arg() call, which fills the places in a single pass, so a "%2" inside a record's
    // code stays as it is. Without a verb the text ends in "cannot be changed so".
    QString text = StandinMessages::text(
        QStringLiteral("%1 %2 is \"%3\" and cannot be %4.")
            .arg(w.noun, code, name, verb.isEmpty() ? QStringLiteral("changed so") : verb),
        ctx.chinese());
    return text.replace(name, shownStatusName(ctx, w, status));
}

// Everything that can be refused from the record and the request alone is refused before the
// transaction opens; from there on each early return has to roll back first. Then the order
// counts: the check, the stamps, the fills, the assignment, the status's name, the record, its
// history.
StandinResult StandinTransitions::run(StandinContext &ctx)
{
    const StandinTransitionSpec &spec = *ctx.route.transition;
    const StandinWorkflow &w = *spec.workflow;
    StandinStore &store = *ctx.services.store;
    Move m{ctx, w, ctx.param(w.keyParam).trimmed(), {}, {}, {}, {}, {}};

    // The record, within the session's company (or whatever the workflow keeps it to).
    StandinStore::Query query;
    query.table = w.table;
    query.equals = {{w.key, m.key}};
    // These conditions are part of the search, so a record outside them is answered as one that
    // does not exist, which tells the user nothing about it.
    for (auto it = w.session.cbegin(); it != w.session.cend(); ++it)
        query.equals.append({it.key(), sessionValue(ctx, it.value())});
    query.limit = 1;
    // A request without the record's number names no record; the refusal says so, rather than
    // that a record without a number does not exist.
    if (m.key.isEmpty())
        return refuse(QStringLiteral("notFound"), QStringLiteral("No record was named."));
    const QList<QVariantMap> rows = store.select(query);
    if (rows.isEmpty())
        return refuse(QStringLiteral("notFound"), QStringLiteral("%1 %2 does not exist.").arg(w.noun, m.key));
    m.row = rows.first();
    m.from = m.row.value(w.status).toString();
    // A record never moved may have no status yet; it is treated as standing at the initial one,
    // and the moves' "from" is compared with that.
    if (m.from.isEmpty())
        m.from = w.initial;

    const StandinMove *move = nullptr;
    StandinResult r = chooseMove(m, spec, &move);
    if (!r.ok)
        return r;
    // Compares the stored record, not what the request sends. A refusal without "equals" matches
    // an empty column, which is a way to demand that a column be filled before the move.
    for (const StandinMove::Refusal &refusal : move->refuseWhen) {
        if (m.row.value(refusal.column).toString() == refusal.equals)
            return refuse(QStringLiteral("refused"), refusal.message);
    }
    // A record that waits for someone's decision is his to change.
    if (move->holder && m.row.value(w.holder).toString() != ctx.session.userNo)
        return refuse(QStringLiteral("notHolder"), QStringLiteral("This waits for another user's decision."));
    // The route's "holder" asks more than the move's: the number of the work item must match as
    // well, and the author is turned away. It also sets m.workItem, which the history can then
    // name.
    if (spec.holder) {
        // Only the user the work item waits for may act on it, and only on the work item as it is
        // now (not one that has passed on meanwhile).
        const QString held = m.row.value(w.workItem).toString();
        // The number matters even for the right user: if his page shows item 12 and the record has
        // since come back to him as item 15, a decision sent for 12 is refused.
        if (held.isEmpty() || m.row.value(w.holder).toString() != ctx.session.userNo ||
            ctx.param(w.workItem).trimmed() != held)
            return refuse(QStringLiteral("notHolder"),
                          QStringLiteral("This waits for another user's decision."));
        // Nobody decides on his own record, however the work item came to him.
        if (isAuthor(m, ctx.session.userNo))
            return refuse(QStringLiteral("ownRecord"),
                          QStringLiteral("You cannot decide on your own record."));
        m.workItem = held;
    }
    // The text for a missing parameter is the one the route declares. Spaces alone count as
    // missing.
    for (auto it = spec.required.cbegin(); it != spec.required.cend(); ++it) {
        if (ctx.param(it.key()).trimmed().isEmpty())
            return refuse(QStringLiteral("missing"), it.value());
    }

    if (!move->to.isEmpty())
        m.values.insert(w.status, move->to);
    // "params" are written whenever they are sent, even empty, so they can clear a column. "given"
    // below are written only with something in them: an empty remark clears the old one under
    // "params" and keeps it under "given".
    for (const QString &p : spec.params) {
        if (ctx.hasParam(p))
            m.values.insert(p, ctx.param(p));
    }
    for (const QString &p : spec.given) {
        if (!ctx.param(p).trimmed().isEmpty())
            m.values.insert(p, ctx.param(p));
    }
    // Set after the request's parameters, so that what the move fixes wins over what was sent for
    // the same column.
    for (auto it = move->set.cbegin(); it != move->set.cend(); ++it)
        m.values.insert(it.key(), it.value());
    // A code the route keeps unique stays the record's own.
    if (const StandinTable *table = store.table(w.table)) {
        // The record's own key is passed along so that keeping its code unchanged is no clash with
        // itself.
        r = StandinRoutes::uniqueClash(ctx, *table, m.values, m.key);
        if (!r.ok)
            return r;
    }
    // What a check writes besides the record (stock it books, say) joins the move's transaction.
    store.transaction();
    if (!spec.check.isEmpty()) {
        // Checks are registered by name with the operations. One that cannot be found stops the
        // move, so a route never runs without the check it declares.
        const StandinTransitions::Check *check =
            ctx.services.operations ? ctx.services.operations->findCheck(spec.check) : nullptr;
        if (!check) {
            store.rollback();
            return StandinResult::failure(QStringLiteral("tiv-standin-route-broken"),
                                          QStringLiteral("The request's check is not available."));
        }
        // The check sees the record as stored and the values of the request and the move. Stamps,
        // fills and the new work item are not among them yet.
        r = (*check)(ctx, m.row, m.values);
        if (!r.ok) {
            store.rollback();
            return r;
        }
    }
    // Stamps always overwrite, whether the column was sent or not; if no source has a value, the
    // column is emptied.
    for (auto it = spec.stamp.cbegin(); it != spec.stamp.cend(); ++it)
        m.values.insert(it.key(), firstValue(m, it.value()));
    // A fill writes only where the record has nothing and nothing is pending. A stored "U3" stays;
    // an empty column gets the first value. A parameter sent empty under "params" is pending too,
    // so it is not filled.
    for (auto it = spec.fill.cbegin(); it != spec.fill.cend(); ++it) {
        if (m.row.value(it.key()).toString().isEmpty() && !m.values.contains(it.key()))
            m.values.insert(it.key(), firstValue(m, it.value()));
    }
    if (spec.assigns) {
        // Must follow the stamps: a first submission may stamp its author only now, and he must
        // not become his own approver. A "row:" source still reads the unit from the record as
        // stored, not one sent with this request.
        const Assignee a = assignee(m, spec);
        if (a.user.isEmpty()) {
            store.rollback();
            // The author was the only one named, which calls for another answer than an approver
            // never set up.
            if (a.own)
                return ownRecord(ctx);
            // The record as the user knows it (its code where it has one), what is missing and where
            // it is set up.
            const QString shown = m.row.value(w.code.isEmpty() ? w.key : w.code).toString();
            return refuse(QStringLiteral("noHolder"),
                          QStringLiteral("Nobody is named to decide on %1 %2: no approver is set up for its "
                                         "department or ship. Ask your administrator to name one in %3.")
                              .arg(w.noun.toLower(), shown.isEmpty() ? m.key : shown, approversWindow(ctx)));
        }
        // Each assignment gets a fresh number, and with it a decision prepared for the former work
        // item no longer passes the holder test above.
        m.workItem = store.nextNumber(QStringLiteral("WI"));
        m.values.insert(w.workItem, m.workItem);
        m.values.insert(w.holder, a.user);
        // The unit whose approver was found, which may lie above the one the walk began with.
        if (!spec.assignUnit.isEmpty())
            m.values.insert(spec.assignUnit, a.unit);
    } else if (spec.holder) {
        // Decided: the work item is done.
        m.values.insert(w.workItem, QString());
        // Only the record's columns are emptied. m.workItem keeps the number, so the history step
        // below can still name the item that was decided.
        m.values.insert(w.holder, QString());
    }
    // Stores the name beside the code whenever the status is written, so the two columns do not
    // drift apart.
    if (!w.nameColumn.isEmpty() && m.values.contains(w.status))
        m.values.insert(w.nameColumn,
                        StandinTransitions::statusName(m.ctx, w, m.values.value(w.status).toString()));

    // The record and its history change together, or not at all.
    bool saved = m.values.isEmpty() || store.update(w.table, {{w.key, m.key}}, m.values) == 1;
    // A move that changes no column skips the update but still leaves its step in the history.
    if (saved && !w.historyTable.isEmpty()) {
        QVariantMap step;
        for (auto it = w.history.cbegin(); it != w.history.cend(); ++it)
            step.insert(it.key(), evaluate(m, it.value()));
        const StandinTable *history = store.table(w.historyTable);
        // The key is set last, so a history value declared for that column cannot replace it.
        step.insert(history->key, store.nextKey(w.historyTable));
        saved = store.insert(w.historyTable, step);
    }
    if (!saved) {
        store.rollback();
        return StandinResult::failure(QStringLiteral("tiv-standin-save-failed"),
                                      QStringLiteral("The record could not be saved."));
    }
    store.commit();
    StandinResult result;
    // Read again after the commit, so the answer shows the record as it was saved, with stamps and
    // names the client did not send.
    if (!ctx.route.listKey.isEmpty())
        result.data = StandinRoutes::rowToJson(*store.table(w.table), store.selectOne(w.table, w.key, m.key));
    return result;
}

// Gives each work item the user holds to somebody else, workflow by workflow. A failure can come
// after earlier records have been written, and they stay written unless the caller rolls back.
StandinResult StandinTransitions::handOver(StandinContext &ctx, const QString &userNo)
{
    StandinStore &store = *ctx.services.store;
    // Each workflow of work items once, with the submission that opens them.
    QMap<QString, std::shared_ptr<const StandinWorkflow>> workflows;
    QMap<QString, const StandinTransitionSpec *> opening;
    for (const StandinRoute &route : ctx.services.modules->routes()) {
        if (!route.transition || route.transition->workflow->workItem.isEmpty())
            continue;
        const QString name = route.transition->workflow->name;
        workflows.insert(name, route.transition->workflow);
        // Where several routes of a workflow assign, the first one found tells how its approver is
        // looked up.
        if (route.transition->assigns && !opening.contains(name))
            opening.insert(name, route.transition.get());
    }
    const QString leaving = store.selectOne(QStringLiteral("auth_user"), QStringLiteral("userNo"), userNo)
                                .value(QStringLiteral("empName"))
                                .toString();
    // Workflows that open work items first: others of the same table (a header's edits) share them.
    QList<std::shared_ptr<const StandinWorkflow>> ordered;
    for (const auto &workflow : std::as_const(workflows)) {
        // Suppose an "edit" workflow that assigns nothing shares table and holder column with a
        // "request" workflow that does. With "request" first, its items find their approver by the
        // route's rules and "edit" is then skipped; the other way round they would all go to an
        // administrator.
        if (opening.contains(workflow->name))
            ordered.prepend(workflow);
        else
            ordered.append(workflow);
    }
    QSet<QString> handed;
    for (const auto &workflow : std::as_const(ordered)) {
        const StandinWorkflow &w = *workflow;
        if (handed.contains(w.table + QLatin1Char('.') + w.holder))
            continue;
        handed.insert(w.table + QLatin1Char('.') + w.holder);
        StandinStore::Query query;
        query.table = w.table;
        query.equals = {{w.holder, userNo}};
        // The session is that of the user making the request, not of the one leaving, so only
        // records within the former's reach are handed over.
        for (auto it = w.session.cbegin(); it != w.session.cend(); ++it)
            query.equals.append({it.key(), sessionValue(ctx, it.value())});
        for (const QVariantMap &row : store.select(query)) {
            Move m{ctx, w, row.value(w.key).toString(), row, row.value(w.status).toString(), {}, {}, {}};
            if (m.from.isEmpty())
                m.from = w.initial;
            const StandinTransitionSpec *spec = opening.value(w.name);
            // Asks for an approver as at a submission, but passes over the leaving user, so the
            // walk goes on to the unit above him. If that finds nobody, or the workflow has no
            // assigning route, an administrator takes the item.
            QString to = spec ? assignee(m, *spec, userNo).user : QString();
            if (to.isEmpty())
                to = administrator(m, userNo);
            if (to.isEmpty())
                return refuse(QStringLiteral("noHolder"),
                              QStringLiteral("Nobody may take over the work items of this user."));
            // The new number makes a decision still open under the old one fail in run().
            m.workItem = store.nextNumber(QStringLiteral("WI"));
            const QString taking = store.selectOne(QStringLiteral("auth_user"), QStringLiteral("userNo"), to)
                                       .value(QStringLiteral("empName"))
                                       .toString();
            // A history column that takes "param:comment" gets this remark in place of anything
            // the request carries under that name.
            m.params.insert(QStringLiteral("comment"),
                            QStringLiteral("Handed over from %1 to %2.").arg(leaving, taking));
            // The status is left alone, so in the history step From and To come out the same.
            if (store.update(w.table, {{w.key, m.key}}, {{w.workItem, m.workItem}, {w.holder, to}}) != 1)
                return StandinResult::failure(QStringLiteral("tiv-standin-save-failed"),
                                              QStringLiteral("The record could not be saved."));
            if (!w.historyTable.isEmpty()) {
                QVariantMap step;
                for (auto it = w.history.cbegin(); it != w.history.cend(); ++it)
                    step.insert(it.key(), evaluate(m, it.value()));
                step.insert(store.table(w.historyTable)->key, store.nextKey(w.historyTable));
                if (!store.insert(w.historyTable, step))
                    return StandinResult::failure(QStringLiteral("tiv-standin-save-failed"),
                                                  QStringLiteral("The record could not be saved."));
            }
        }
    }
    return {};
}

// Collects one route for each table that names approvers by unit and climbs through org_info.
// Routes that share such a table would lead to the same approvers table, so the first stands for
// them; tables the store does not know are left out. The pointers belong to the routes and must
// not be kept beyond them.
QList<const StandinTransitionSpec *> StandinTransitions::unitAssignments(StandinServices &services)
{
    QList<const StandinTransitionSpec *> specs;
    QSet<QString> tables;
    for (const StandinRoute &route : services.modules->routes()) {
        const StandinTransitionSpec *spec = route.transition.get();
        if (!spec || !spec->assigns || !spec->assignByLookup || !spec->assignGoesUp ||
            spec->assignUp.table != QLatin1String("org_info") || tables.contains(spec->assignLookup.table) ||
            !services.store->table(spec->assignLookup.table))
            continue;
        tables.insert(spec->assignLookup.table);
        specs.append(spec);
    }
    return specs;
}

StandinTransitions::Approver StandinTransitions::approverFrom(StandinContext &ctx, const StandinTransitionSpec &spec,
                                                              const QString &unit, bool entity)
{
    // There is no record here: with the row and the values empty nobody counts as its author, so
    // the result is whoever the unit's approvers name for other people's records.
    const Move m{ctx, *spec.workflow, QString(), {}, QString(), {}, {}, {}};
    const Assignee a = walk(m, spec, unit, entity);
    return {a.user, a.unit};
}
