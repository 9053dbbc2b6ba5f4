/*
 * Moves a record from one status to another as declared in JSON. At load, parseWorkflow reads what
 * a table's records have in common, parseRoute reads the moves one route offers and links them to
 * their workflow, and validate compares the names with the tables' columns and the known rights.
 * For a request, run loads the record, picks a move, tests its conditions, gathers the new column
 * values in a Move and saves them with a history row in one transaction. The order in which those
 * values are gathered matters, because later steps read or replace what earlier ones put there.
 */
#include "StandinTransitions.h"

#include "StandinAuth.h"
#include "StandinOperations.h"
#include "StandinRoutes.h"
#include "StandinStore.h"

#include <QDateTime>
#include <QJsonArray>

namespace {

// Returns false so that a caller can report and leave in one statement; the error pointer may be
// null.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// The counterpart of fail for parsers that return a pointer. T appears only in the return type, so
// each call has to name it.
template<class T> std::shared_ptr<const T> failed(QString *error, const QString &text)
{
    fail(error, text);
    return nullptr;
}

// Any field other than the two named here gives the company number.
QString sessionValue(const StandinContext &ctx, const QString &field)
{
    if (field == QLatin1String("userNo"))
        return ctx.session.userNo;
    if (field == QLatin1String("loginName"))
        return ctx.session.loginName;
    return ctx.session.companyNo;
}

// Lets the JSON give one string or an array: "a" and ["a"] both give one entry. A missing value
// gives an empty list, but "" gives a list holding one empty string, which counts as present in
// the isEmpty tests of parseRoute.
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

// A value that is not a string becomes an empty string, and anything but an object gives an empty
// map.
QMap<QString, QString> stringMap(const QJsonValue &v)
{
    QMap<QString, QString> out;
    const QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it)
        out.insert(it.key(), it.value().toString());
    return out;
}

// Turns a misspelt key into an error when the JSON is parsed, instead of a setting that is
// silently ignored. A new setting must therefore be added to the caller's list as well as read
// there.
bool knownKeys(const QJsonObject &o, const QStringList &known, const QString &where, QString *error)
{
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (!known.contains(it.key()))
            return fail(error, QStringLiteral("%1: unknown key \"%2\"").arg(where, it.key()));
    }
    return true;
}

// A source is either a bare word from the table or a prefix with an argument: "now" gives Now, and
// "param:memo" gives Param with the argument "memo".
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
    // Only the first colon separates, so "text:a:b" keeps "a:b" as its text.
    source->argument = text.mid(colon + 1);
    if (prefix == QLatin1String("param"))
        source->kind = StandinSource::Param;
    else if (prefix == QLatin1String("row"))
        source->kind = StandinSource::Row;
    else if (prefix == QLatin1String("text"))
        source->kind = StandinSource::Text;
    else
        return false;
    // "text:" on its own is valid and writes an empty value, while "param:" and "row:" need a name
    // to read.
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
        // Since an empty list is refused here, callers may take the first source of a column
        // without testing for one.
        if (sources.isEmpty())
            return fail(error, QStringLiteral("%1: no source for %2").arg(where, it.key()));
        out->insert(it.key(), sources);
    }
    return true;
}

// What one transition knows while it runs.
struct Move
{
    StandinContext &ctx;
    const StandinWorkflow &workflow;
    // The record's key from the request, trimmed.
    QString key;
    // The record as loaded; it is not updated during the move, so "row" sources give the old
    // values.
    QVariantMap row;
    // The status before the move, or the workflow's initial status when the column is empty.
    QString from;
    // Columns to be written. The map grows step by step in run, and an insert for the same column
    // replaces the earlier value.
    QVariantMap values;
    // The item being decided on for a holder's route, replaced by the new number once the route
    // assigns one; otherwise empty.
    QString workItem;
};

// The session supplies only the number here, so the name costs a store lookup each time it is
// asked for.
QString userName(StandinContext &ctx)
{
    return ctx.services.store
        ->selectOne(QStringLiteral("auth_user"), QStringLiteral("userNo"), ctx.session.userNo)
        .value(QStringLiteral("empName"))
        .toString();
}

// Works out one source at the moment of the call. From, Key and Row do not change during a move,
// but To and WorkItem depend on how far run has come.
QString evaluate(const Move &m, const StandinSource &s)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(m.ctx.services.now());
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
        // Gives the status about to be written, so it is right only after run has put the target
        // into the values. A move without a target leaves the status out, and From is the answer.
        return m.values.value(m.workflow.status, m.from).toString();
    case StandinSource::WorkItem:
        return m.workItem;
    case StandinSource::Param:
        return m.ctx.param(s.argument);
    case StandinSource::Row:
        return m.row.value(s.argument).toString();
    case StandinSource::Text:
        return s.argument;
    }
    return QString();
}

// With ["param:memo", "text:none"] a request without a memo yields "none". Blanks count as a
// value, since nothing is trimmed here.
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

// Falls back to the code itself when the workflow has no names table or the table has no name for
// it, so messages and the name column still get something readable.
QString statusName(const Move &m, const QString &code)
{
    const StandinWorkflow &w = m.workflow;
    if (w.namesTable.isEmpty() || code.isEmpty())
        return code;
    const QString name =
        m.ctx.services.store->selectOne(w.namesTable, m.ctx.services.store->table(w.namesTable)->key, code)
            .value(w.namesValue)
            .toString();
    return name.isEmpty() ? code : name;
}

StandinResult wrongStatus(const Move &m, const StandinMove *move)
{
    const StandinWorkflow &w = m.workflow;
    // The text shows the column people know the record by if the workflow declares one, otherwise
    // its key.
    const QString code = w.code.isEmpty() ? m.key : m.row.value(w.code).toString();
    return refuse(QStringLiteral("wrongStatus"),
                  QStringLiteral("%1 %2 is \"%3\" and cannot be %4.")
                      .arg(w.noun, code, statusName(m, m.from),
                           move && !move->verb.isEmpty() ? move->verb : QStringLiteral("changed so")));
}

// The move the request asks for and the record's status allows, or the refusal.
StandinResult chooseMove(Move &m, const StandinTransitionSpec &spec, const StandinMove **chosen)
{
    // These point into spec.moves, which outlives the request's use of the chosen move; a copied
    // list would leave them dangling.
    QList<const StandinMove *> candidates;
    const QString choice = spec.choose.isEmpty() ? QString() : m.ctx.param(spec.choose).trimmed();
    QStringList values;
    for (const StandinMove &move : spec.moves) {
        values << move.when;
        // Without a choosing parameter, each move is a candidate and the status and rights alone
        // decide.
        if (spec.choose.isEmpty() || move.when.contains(choice))
            candidates << &move;
    }
    if (candidates.isEmpty()) {
        // A move whose "when" holds an empty string matches a request without a choice; that blank
        // is left out of the list shown to the user.
        values.removeAll(QString());
        return refuse(
            QStringLiteral("badChoice"),
            QStringLiteral("\"%1\" must be one of %2.").arg(spec.choose, values.join(QStringLiteral(", "))));
    }
    // A move of a further right is not open to a user without it, whatever the record's status.
    const StandinMove *refusedRight = nullptr;
    // The first candidate that fits wins, so the order in the JSON matters. If two moves share a
    // choice and the first needs a right the user lacks, the second can still be taken.
    for (const StandinMove *move : std::as_const(candidates)) {
        if (!move->right.isEmpty() &&
            !StandinAuth::holds(m.ctx.services, m.ctx.session.userNo, move->right)) {
            refusedRight = refusedRight ? refusedRight : move;
            continue;
        }
        if (move->from.isEmpty() || move->from.contains(m.from)) {
            *chosen = move;
            return {};
        }
    }
    // The missing right is named only if it belonged to the sole candidate. With several, the
    // refusal speaks of the status and uses the verb of the first.
    if (refusedRight && candidates.size() == 1)
        return StandinResult::failure(
            QStringLiteral("tiv-standin-right-missing"),
            QStringLiteral("You may not do this: it needs the right %1.").arg(refusedRight->right));
    return wrongStatus(m, candidates.first());
}

// The user the assignment names, when that is a user of the session's company.
QString assignee(const Move &m, const StandinTransitionSpec &spec)
{
    QString user = evaluate(m, spec.assign);
    if (spec.assignByLookup) {
        // With a lookup the source gives a key rather than a user: the matching row of the lookup
        // table holds the user's number in its value column.
        const StandinLookup &l = spec.assignLookup;
        user = user.isEmpty()
                   ? QString()
                   : m.ctx.services.store->selectOne(l.table, l.key, user).value(l.value).toString();
    }
    if (user.isEmpty())
        return QString();
    // The number may come from the request or from another table, so it counts only if that user
    // exists in the session's company. Otherwise the result is empty and run refuses with
    // noHolder.
    StandinStore::Query query;
    query.table = QStringLiteral("auth_user");
    query.equals = {{QStringLiteral("userNo"), user}, {QStringLiteral("companyNo"), m.ctx.session.companyNo}};
    query.limit = 1;
    return m.ctx.services.store->select(query).isEmpty() ? QString() : user;
}

} // namespace

// Reads one workflow and returns null with an error text at the first fault, so a half-read
// workflow is never handed out. Nested objects get their own key test, with their name added to
// the error's place.
std::shared_ptr<const StandinWorkflow> StandinTransitions::parseWorkflow(const QString &name,
                                                                         const QJsonObject &o,
                                                                         const QString &where, QString *error)
{
    if (!knownKeys(o,
                   {"table", "key", "keyParam", "status", "initial", "session", "noun", "code", "statusNames",
                    "workItem", "history", "comment"},
                   where, error))
        return nullptr;
    auto w = std::make_shared<StandinWorkflow>();
    w->name = name;
    w->table = o.value("table").toString();
    w->key = o.value("key").toString();
    // The request parameter is named like the key column unless the JSON says otherwise.
    w->keyParam = o.value("keyParam").toString(w->key);
    w->status = o.value("status").toString();
    w->initial = o.value("initial").toString();
    w->session = stringMap(o.value("session"));
    w->noun = o.value("noun").toString(QStringLiteral("The record"));
    w->code = o.value("code").toString();
    const QJsonObject names = o.value("statusNames").toObject();
    if (!knownKeys(names, {"column", "table", "value"}, where + QStringLiteral(": statusNames"), error))
        return nullptr;
    w->nameColumn = names.value("column").toString();
    w->namesTable = names.value("table").toString();
    w->namesValue = names.value("value").toString();
    const QJsonObject item = o.value("workItem").toObject();
    if (!knownKeys(item, {"id", "holder"}, where + QStringLiteral(": workItem"), error))
        return nullptr;
    w->workItem = item.value("id").toString();
    w->holder = item.value("holder").toString();
    const QJsonObject history = o.value("history").toObject();
    if (!knownKeys(history, {"table", "values"}, where + QStringLiteral(": history"), error))
        return nullptr;
    w->historyTable = history.value("table").toString();
    QMap<QString, QList<StandinSource>> values;
    if (!parseSources(history.value("values"), &values, where + QStringLiteral(": history"), error))
        return nullptr;
    // A history column has one source, not a list of fallbacks, so the first is kept; parseSources
    // has made sure there is one.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        w->history.insert(it.key(), it.value().first());
    if (w->table.isEmpty() || w->key.isEmpty() || w->status.isEmpty())
        return failed<StandinWorkflow>(error,
                                       where + QStringLiteral(" needs a table, a key and a status column"));
    // Comparing the two isEmpty results demands both or neither. Code further on can then test one
    // of the pair and rely on the other; the history test below works the same way.
    if (w->workItem.isEmpty() != w->holder.isEmpty())
        return failed<StandinWorkflow>(error,
                                       where + QStringLiteral(": a work item needs its id and its holder"));
    if (w->historyTable.isEmpty() != w->history.isEmpty())
        return failed<StandinWorkflow>(error,
                                       where + QStringLiteral(": a history needs its table and its values"));
    return w;
}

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
    // The route shares the parsed workflow, so the workflows have to be parsed before the routes
    // that name them.
    spec->workflow = workflows.value(o.value("workflow").toString());
    if (!spec->workflow)
        return failed<StandinTransitionSpec>(
            error,
            where + QStringLiteral(" names unknown workflow \"%1\"").arg(o.value("workflow").toString()));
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
    // An absent "assign" means that the route hands the record to nobody. A string is the source
    // of the user; an object adds a lookup table that the source's value is looked up in.
    if (!assign.isUndefined()) {
        spec->assigns = true;
        QString from = assign.toString();
        if (assign.isObject()) {
            const QJsonObject a = assign.toObject();
            if (!knownKeys(a, {"table", "key", "from", "value"}, where + QStringLiteral(": assign"), error))
                return nullptr;
            spec->assignByLookup = true;
            // Filled by position, so the order must follow the members of StandinLookup; the first
            // and fourth are not needed here and stay empty.
            spec->assignLookup = {QString(), a.value("table").toString(), a.value("key").toString(),
                                  QString(), a.value("value").toString()};
            from = a.value("from").toString();
        }
        if (!parseSource(from, &spec->assign))
            return failed<StandinTransitionSpec>(
                error, where + QStringLiteral(": unknown assignment \"%1\"").arg(from));
    }
    const QJsonArray moves = o.value("moves").toArray();
    for (const QJsonValue &v : moves) {
        const QJsonObject mo = v.toObject();
        if (!knownKeys(mo, {"when", "right", "from", "to", "verb", "refuseWhen", "set", "comment"},
                       where + QStringLiteral(": move"), error))
            return nullptr;
        StandinMove move;
        move.when = strings(mo.value("when"));
        move.right = mo.value("right").toString();
        move.from = strings(mo.value("from"));
        move.to = mo.value("to").toString();
        move.verb = mo.value("verb").toString();
        move.set = stringMap(mo.value("set"));
        for (const QJsonValue &r : mo.value("refuseWhen").toArray()) {
            const QJsonObject ro = r.toObject();
            move.refuseWhen.append({ro.value("column").toString(), ro.value("equals").toString(),
                                    ro.value("message").toString()});
        }
        // Each move must state where it starts, so that forgetting "from" does not open it to
        // records of any status.
        if (move.from.isEmpty())
            return failed<StandinTransitionSpec>(
                error, where + QStringLiteral(": a move names no status it leaves from"));
        // If the route has a choosing parameter, each move must say which choices it answers to;
        // if it has none, no move may, since the condition would never be looked at.
        if (spec->choose.isEmpty() != move.when.isEmpty())
            return failed<StandinTransitionSpec>(
                error, where + QStringLiteral(": a move's \"when\" goes with the route's \"choose\""));
        spec->moves.append(move);
    }
    if (spec->moves.isEmpty())
        return failed<StandinTransitionSpec>(error, where + QStringLiteral(" makes no move"));
    // Both settings make run write the work item and holder columns, so the workflow must declare
    // them; parseWorkflow guarantees that the holder comes with the item.
    if ((spec->holder || spec->assigns) && spec->workflow->workItem.isEmpty())
        return failed<StandinTransitionSpec>(error,
                                             where + QStringLiteral(": its workflow has no work item"));
    return spec;
}

// Tests names against the tables and rights through the two callbacks, so it needs no store of its
// own. The first unknown name ends it with an error.
bool StandinTransitions::validate(const StandinTransitionSpec &spec,
                                  const std::function<bool(const QString &, const QString &)> &hasColumn,
                                  const std::function<bool(const QString &)> &knownRight,
                                  const QString &where, QString *error)
{
    const StandinWorkflow &w = *spec.workflow;
    QStringList columns{w.key, w.status};
    columns << spec.params << spec.given << spec.stamp.keys() << spec.fill.keys();
    // These three are optional, so an empty name means the feature is not used and is passed over.
    for (const QString &c : {w.nameColumn, w.workItem, w.holder})
        if (!c.isEmpty())
            columns << c;
    for (const StandinMove &move : spec.moves) {
        columns << move.set.keys();
        // A misspelt column here would read as empty in run, and a refusal that waits for a
        // particular value would never take effect.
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
    if (spec.assignByLookup && !hasColumn(spec.assignLookup.table, spec.assignLookup.value))
        return fail(error, where + QStringLiteral(" assigns from unknown column %1 of %2")
                                       .arg(spec.assignLookup.value, spec.assignLookup.table));
    return true;
}

// Conditions that need no writing come first and return directly. Once the transaction is opened,
// a refusal must roll back before it returns.
StandinResult StandinTransitions::run(StandinContext &ctx)
{
    const StandinTransitionSpec &spec = *ctx.route.transition;
    const StandinWorkflow &w = *spec.workflow;
    StandinStore &store = *ctx.services.store;
    Move m{ctx, w, ctx.param(w.keyParam).trimmed(), {}, {}, {}, {}};

    // The record, within the session's company (or whatever the workflow keeps it to).
    StandinStore::Query query;
    query.table = w.table;
    query.equals = {{w.key, m.key}};
    // Each pair limits the query by a value of the session, so a record outside those limits is
    // reported as not existing.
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
    // A record whose status column was never filled is treated as standing at the workflow's
    // initial status, which the moves' "from" lists can then name.
    if (m.from.isEmpty())
        m.from = w.initial;

    const StandinMove *move = nullptr;
    // When the result is ok, move has been set, so it is used below without a null test.
    StandinResult r = chooseMove(m, spec, &move);
    if (!r.ok)
        return r;
    for (const StandinMove::Refusal &refusal : move->refuseWhen) {
        if (m.row.value(refusal.column).toString() == refusal.equals)
            return refuse(QStringLiteral("refused"), refusal.message);
    }
    if (spec.holder) {
        // Only the user the work item waits for may act on it, and only on the work item as it is
        // now (not one that has passed on meanwhile).
        const QString held = m.row.value(w.workItem).toString();
        // The request must also send the current item number: if the record has passed from one
        // item to the next, a form opened for the earlier one is refused, even for the same
        // holder.
        if (held.isEmpty() || m.row.value(w.holder).toString() != ctx.session.userNo ||
            ctx.param(w.workItem).trimmed() != held)
            return refuse(QStringLiteral("notHolder"),
                          QStringLiteral("This waits for another user's decision."));
        m.workItem = held;
    }
    // Maps a parameter to the message shown when it is missing or blank.
    for (auto it = spec.required.cbegin(); it != spec.required.cend(); ++it) {
        if (ctx.param(it.key()).trimmed().isEmpty())
            return refuse(QStringLiteral("missing"), it.value());
    }

    // The values are laid down in order of rising precedence: the target status, the request's
    // parameters, then the move's fixed values. A column in both "params" and "set" ends up with
    // the value from "set".
    if (!move->to.isEmpty())
        m.values.insert(w.status, move->to);
    // A parameter that was sent is written even if empty, so the client can clear the column.
    for (const QString &p : spec.params) {
        if (ctx.hasParam(p))
            m.values.insert(p, ctx.param(p));
    }
    // In contrast to "params", a blank here is skipped and the stored value stays.
    for (const QString &p : spec.given) {
        if (!ctx.param(p).trimmed().isEmpty())
            m.values.insert(p, ctx.param(p));
    }
    for (auto it = move->set.cbegin(); it != move->set.cend(); ++it)
        m.values.insert(it.key(), it.value());
    // What a check writes besides the record (stock it books, say) joins the move's transaction.
    store.transaction();
    if (!spec.check.isEmpty()) {
        const StandinTransitions::Check *check =
            ctx.services.operations ? ctx.services.operations->findCheck(spec.check) : nullptr;
        if (!check) {
            store.rollback();
            return StandinResult::failure(QStringLiteral("tiv-standin-route-broken"),
                                          QStringLiteral("The request's check is not available."));
        }
        // The check runs before stamps, fills and the assignment, so the values it receives do not
        // hold those yet.
        r = (*check)(ctx, m.row, m.values);
        if (!r.ok) {
            store.rollback();
            return r;
        }
    }
    // Stamps are written whatever the column held and replace a value the request gave; if no
    // source has one, the column is emptied.
    for (auto it = spec.stamp.cbegin(); it != spec.stamp.cend(); ++it)
        m.values.insert(it.key(), firstValue(m, it.value()));
    for (auto it = spec.fill.cbegin(); it != spec.fill.cend(); ++it) {
        // A fill gives way both to what is stored and to what this move already writes, so it sets
        // a column once and leaves it alone afterwards.
        if (m.row.value(it.key()).toString().isEmpty() && !m.values.contains(it.key()))
            m.values.insert(it.key(), firstValue(m, it.value()));
    }
    if (spec.assigns) {
        const QString user = assignee(m, spec);
        if (user.isEmpty()) {
            store.rollback();
            return refuse(QStringLiteral("noHolder"),
                          QStringLiteral("Nobody is named to decide on %1 %2.").arg(w.noun.toLower(), m.key));
        }
        // The number changes only here, after the stamps. On a holder's route that also assigns, a
        // "workItem" source therefore gives the finished item in a stamp but the new one in the
        // history.
        m.workItem = store.nextNumber(QStringLiteral("WI"));
        m.values.insert(w.workItem, m.workItem);
        m.values.insert(w.holder, user);
    } else if (spec.holder) {
        // Decided: the work item is done.
        m.values.insert(w.workItem, QString());
        // Only the columns are cleared; m.workItem keeps the finished number, so the history can
        // still record it.
        m.values.insert(w.holder, QString());
    }
    // Taken from the values, not from the move, so the name matches the code that will really be
    // stored. If the move leaves the status alone, the name is left alone too.
    if (!w.nameColumn.isEmpty() && m.values.contains(w.status))
        m.values.insert(w.nameColumn, statusName(m, m.values.value(w.status).toString()));

    // The record and its history change together, or not at all.
    bool saved = m.values.isEmpty() || store.update(w.table, {{w.key, m.key}}, m.values) == 1;
    if (saved && !w.historyTable.isEmpty()) {
        QVariantMap step;
        // Evaluated after all the values are known, so "to" is the new status, while "from" and
        // "row" still give the record as it was.
        for (auto it = w.history.cbegin(); it != w.history.cend(); ++it)
            step.insert(it.key(), evaluate(m, it.value()));
        const StandinTable *history = store.table(w.historyTable);
        // Set after the declared columns, so the store's new key wins over a value the workflow
        // may give for that column.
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
    // The record is read again after saving, so the reply shows the stored row rather than the
    // request's values. A route without a list key answers with no data.
    if (!ctx.route.listKey.isEmpty())
        result.data = StandinRoutes::rowToJson(*store.table(w.table), store.selectOne(w.table, w.key, m.key));
    return result;
}
