/*
 * Loads JSON module files into tables, routes, panes, menus, windows, grants, reports and demo
 * rows, and checks that the declarations agree. loadDirectory and loadJson judge what a
 * declaration shows by itself; validate, checkReferences, checkStartRows and collectNeeded compare
 * declarations across files, so they need the loading done. Several files may declare the same
 * table and m_tables keeps one entry per declaration, so lookups by table scan the whole list or
 * go through mergedTables. resolveWrites, keepChineseNames and markCompanyTables fill in what
 * follows from the declarations together, and checkReferences and checkStartRows rely on the
 * company columns markCompanyTables sets. A failing step returns false with its reason, and what
 * was loaded before it stays in the members.
 */
#include "StandinModules.h"

#include "StandinLocks.h"
#include "StandinQuantities.h"

#include "StandinRecords.h"
#include "StandinStore.h"
#include "StandinTransitions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

// The kinds loadRoute accepts; another text is refused there. Some bring duties of their own:
// "custom" and "page" must name an operation, and "transition" must carry a transition block,
// which the other kinds may not have.
const QStringList kKinds = {"list", "get",    "add",    "edit",       "delete",
                            "set",  "upload", "custom", "transition", "page"};

// The strings of a JSON array. A value that is no array, a missing key included, gives an empty
// list, and an element that is no string becomes an empty string that keeps its place, so callers
// that mind blanks check for them.
QStringList stringList(const QJsonValue &v)
{
    QStringList out;
    const QJsonArray array = v.toArray();
    for (const QJsonValue &e : array)
        out << e.toString();
    return out;
}

// One name or a list of them.
QStringList names(const QJsonValue &v)
{
    // An empty string counts as no name, not as one blank name: a route with "right": "" is
    // therefore treated as naming no right at all.
    if (v.isString())
        return v.toString().isEmpty() ? QStringList() : QStringList{v.toString()};
    return stringList(v);
}

// An object as text pairs. Numbers and booleans are turned into text, so {"state": 3} gives "3",
// while a nested object or list gives an empty text. A value that is no object gives an empty map,
// which loadTable uses where a key may hold either a list or an object.
QMap<QString, QString> stringMap(const QJsonValue &v)
{
    QMap<QString, QString> out;
    const QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it)
        out.insert(it.key(),
                   it.value().isString() ? it.value().toString() : it.value().toVariant().toString());
    return out;
}

// The values a column may hold, by column. A column given a single value instead of a list stays
// in the map with no values, so its name is still checked by validate.
QMap<QString, QStringList> amongOf(const QJsonValue &v)
{
    QMap<QString, QStringList> out;
    const QJsonObject among = v.toObject();
    for (auto it = among.begin(); it != among.end(); ++it)
        out.insert(it.key(), stringList(it.value()));
    return out;
}

// Reads lookups without judging them: the tables and columns they name may be declared by a file
// loaded later, so checkLookups examines them from validate.
QList<StandinLookup> lookupsOf(const QJsonValue &v)
{
    QList<StandinLookup> out;
    for (const QJsonValue &l : v.toArray()) {
        const QJsonObject lo = l.toObject();
        // The values are matched to the members of StandinLookup by position, so this order has to
        // follow the order of the struct.
        out.append({lo.value("column").toString(), lo.value("table").toString(), lo.value("key").toString(),
                    lo.value("from").toString(), lo.value("value").toString(),
                    lo.value("module").toString()});
    }
    return out;
}

// "<table>" or "<table>.<column>": the table and the column (empty: its key).
std::pair<QString, QString> referredTable(const QString &text)
{
    // Splits at the first dot: "cmn_unit.unitNo" gives "cmn_unit" and "unitNo", and "cmn_unit"
    // alone gives an empty column, which readers of references take as the table's key.
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    return {dot < 0 ? text : text.left(dot), dot < 0 ? QString() : text.mid(dot + 1)};
}

// Stores the reason and returns false, so that a check can end with "return fail(...)". The caller
// may pass no place for the reason.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// A misspelt key would otherwise be dropped without a word: every object names only known keys.
bool knownKeys(const QJsonObject &o, const QStringList &known, const QString &where, QString *error)
{
    // Compares names and not values, and stops at the first unknown key. Whether an object may
    // carry a "comment" is up to the list passed in: a report's columns, for one, may not.
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (!known.contains(it.key()))
            return fail(error, QStringLiteral("%1: unknown key \"%2\"").arg(where, it.key()));
    }
    return true;
}

// A module file's object; false, with the reason, for anything else.
bool moduleObject(const QByteArray &json, const QString &origin, QJsonObject *root, QString *error)
{
    // Bad syntax and a well-formed file whose top level is a list both fail here, since neither
    // gives an object. The caller's root is then left as it was.
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (!doc.isObject())
        return fail(error, QStringLiteral("%1: %2").arg(origin, parseError.errorString()));
    *root = doc.object();
    return true;
}

} // namespace

// Two passes over the files in name order. The first reads each file and its workflows, the second
// the rest, so a route in "a.json" may use a workflow of "b.json". The name order also settles
// what depends on who comes first or last, such as a menu's caption and its place.
bool StandinModules::loadDirectory(const QString &dir, QString *error)
{
    const QFileInfoList files = QDir(dir).entryInfoList({"*.json"}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        return fail(error, QStringLiteral("no module files in %1").arg(dir));
    QList<QJsonObject> roots;
    for (const QFileInfo &fi : files) {
        QFile f(fi.absoluteFilePath());
        if (!f.open(QIODevice::ReadOnly))
            return fail(error, QStringLiteral("cannot read %1").arg(fi.absoluteFilePath()));
        QJsonObject root;
        if (!moduleObject(f.readAll(), fi.fileName(), &root, error) ||
            !loadWorkflows(root, fi.fileName(), error))
            return false;
        // Each file adds exactly one object or ends the load, so the second pass can pair roots
        // and files by index.
        roots << root;
    }
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (!loadModule(roots.at(i), files.at(i).fileName(), error))
            return false;
    }
    return true;
}

// Adds one module to what is already loaded. Its routes can use its own workflows and those loaded
// before it, but not those of a module added afterwards.
bool StandinModules::loadJson(const QByteArray &json, const QString &origin, QString *error)
{
    QJsonObject root;
    return moduleObject(json, origin, &root, error) && loadWorkflows(root, origin, error) &&
           loadModule(root, origin, error);
}

// Workflow names are shared by all files, because routes and locks find a workflow by its name
// alone. They have to be in m_workflows before loadRoute runs, as it resolves them at once.
bool StandinModules::loadWorkflows(const QJsonObject &root, const QString &origin, QString *error)
{
    const QJsonObject workflows = root.value("workflows").toObject();
    for (auto it = workflows.begin(); it != workflows.end(); ++it) {
        const QString where = QStringLiteral("%1: workflow %2").arg(origin, it.key());
        // Without this check the later declaration would replace the earlier in the map, while
        // routes already parsed would go on using the earlier one.
        if (m_workflows.contains(it.key()))
            return fail(error, where + QStringLiteral(" is declared twice"));
        const auto workflow =
            StandinTransitions::parseWorkflow(it.key(), it.value().toObject(), where, error);
        if (!workflow)
            return false;
        m_workflows.insert(it.key(), workflow);
    }
    return true;
}

// Reads everything of a file but its workflows. Names that cross sections or files, such as a
// route's table or its window right, are not looked up here, so the order of files and sections
// does not matter to them; validate does that once all is loaded.
bool StandinModules::loadModule(const QJsonObject &root, const QString &origin, QString *error)
{
    const QString module = root.value("module").toString();
    if (module.isEmpty())
        return fail(error, QStringLiteral("%1: no \"module\" name").arg(origin));
    // checkLookups asks this set whether a lookup's module is there at all, to tell a name that is
    // merely absent from this setup from a misspelt table.
    m_loaded.insert(module);
    if (!knownKeys(root,
                   {"module", "tables", "workflows", "routes", "panes", "rows", "menu", "windows", "lent",
                    "grants", "systemRights", "reports", "comment"},
                   origin, error))
        return false;

    const QJsonObject tables = root.value("tables").toObject();
    for (auto it = tables.begin(); it != tables.end(); ++it) {
        if (!loadTable(it.key(), it.value().toObject(), origin, error))
            return false;
    }

    const QJsonArray routes = root.value("routes").toArray();
    for (const QJsonValue &v : routes) {
        // No pane is passed, so the route gets no default group, table, session or right and has
        // to name what it needs itself.
        if (!loadRoute(v.toObject(), module, origin, nullptr, error))
            return false;
    }
    const QJsonArray panes = root.value("panes").toArray();
    for (const QJsonValue &v : panes) {
        if (!loadPane(v.toObject(), module, origin, error))
            return false;
    }

    // Demo rows stay as JSON, one entry per file and table. validate checks that the table exists;
    // checkStartRows and collectNeeded read the rows later, across the entries of all files.
    const QJsonObject rows = root.value("rows").toObject();
    for (auto it = rows.begin(); it != rows.end(); ++it)
        m_rows.append({module, it.key(), it.value().toArray()});

    const QJsonArray menus = root.value("menu").toArray();
    for (const QJsonValue &v : menus) {
        const QJsonObject o = v.toObject();
        if (!knownKeys(o, {"name", "caption", "captionChn", "order", "items", "comment"}, origin + ": menu",
                       error))
            return false;
        const QString name = o.value("name").toString();
        if (name.isEmpty())
            return fail(error, QStringLiteral("%1: a menu without name").arg(origin));
        // Finds the menu or creates it, so several files can add entries to one menu by using the
        // same name.
        StandinMenu &menu = m_menus[name];
        menu.name = name;
        // The first file naming a menu settles its caption. If that file gives none, the caption
        // becomes the menu's name, and a later file's caption is not taken any more.
        if (menu.caption.isEmpty())
            menu.caption = o.value("caption").toString(name);
        // Here no default is filled in, so the Chinese caption comes from the first file that
        // gives one, even if an earlier file named the menu without it.
        if (menu.captionChn.isEmpty())
            menu.captionChn = o.value("captionChn").toString();
        // Set when given, so a file that merely adds entries leaves the menu's place alone. Of
        // several files giving an order, the last one loaded counts.
        if (o.contains("order"))
            menu.order = o.value("order").toInt();
        const QJsonArray items = o.value("items").toArray();
        for (const QJsonValue &iv : items) {
            const QJsonObject io = iv.toObject();
            if (!knownKeys(io,
                           {"action", "caption", "captionChn", "tip", "image", "module", "func", "param",
                            "shortcut", "comment"},
                           origin + ": menu entry " + io.value("action").toString(), error))
                return false;
            StandinMenuAction a;
            a.name = io.value("action").toString();
            a.caption = io.value("caption").toString(a.name);
            a.captionChn = io.value("captionChn").toString();
            a.tip = io.value("tip").toString();
            a.image = io.value("image").toString();
            a.module = io.value("module").toString();
            // An entry without "func" uses its action name, so an entry whose two names are the
            // same states it once.
            a.func = io.value("func").toString(a.name);
            a.param = io.value("param").toString();
            a.shortcut = io.value("shortcut").toString();
            if (a.name.isEmpty())
                return fail(error, QStringLiteral("%1: a menu entry without action").arg(origin));
            // action searches all menus, this one included, because entries are appended one by
            // one. A name repeated within the same list is therefore found as well as one from
            // another file.
            if (action(a.name))
                return fail(error, QStringLiteral("%1: action %2 is declared twice").arg(origin, a.name));
            menu.actions.append(a);
        }
    }

    const QJsonObject windows = root.value("windows").toObject();
    for (auto it = windows.begin(); it != windows.end(); ++it)
        addWindowActions(it.key(), stringList(it.value()));
    // A window showing another window's pane lists the pane's actions as lent to it.
    const QJsonObject lent = root.value("lent").toObject();
    // The last argument marks the actions as lent: the window shows them but does not become their
    // owner, which validate relies on when it looks for each action's own window.
    for (auto it = lent.begin(); it != lent.end(); ++it)
        addWindowActions(it.key(), stringList(it.value()), true);
    // Grants at module level name actions in full, as the windows list them. The short names
    // inside a pane's own "grants" are expanded by loadPane before they reach the same list.
    const QJsonObject grants = root.value("grants").toObject();
    for (auto it = grants.begin(); it != grants.end(); ++it)
        m_grants.append({module, it.key(), stringList(it.value())});
    for (const QString &name : stringList(root.value("systemRights")))
        m_systemRights.insert(name);
    return loadReports(root.value("reports").toArray(), origin, error);
}

// Folders of reports, each with its reports under "items".
bool StandinModules::loadReports(const QJsonArray &folders, const QString &origin, QString *error)
{
    // Keeps folders and reports in one flat list, each folder followed by its reports, which name
    // it by its number in "parent". Tables, columns and the page route are checked by validate,
    // since another file may declare them.
    const QStringList nodeKeys{"number", "name", "caption", "captionChn", "comment"};
    // Reads what a folder and a report have in common; "more" lists the further keys the caller
    // allows. It compares the node with those already in m_reports, so it has to run before the
    // node itself is appended.
    auto node = [&](const QJsonObject &o, const QStringList &more, StandinReport *r) {
        if (!knownKeys(o, nodeKeys + more, origin + ": report " + o.value("name").toString(), error))
            return false;
        r->number = o.value("number").toString();
        r->name = o.value("name").toString();
        r->caption = o.value("caption").toString(r->name);
        r->captionChn = o.value("captionChn").toString();
        bool numeric = false;
        // The conversion is just a test and the number stays text. An unquoted 12 in the file is
        // read as an empty text and refused, as is "12a"; "12" passes.
        r->number.toLongLong(&numeric);
        if (!numeric || r->name.isEmpty())
            return fail(error, QStringLiteral("%1: a report needs a number and a name").arg(origin));
        for (const StandinReport &other : std::as_const(m_reports)) {
            if (other.number == r->number || other.name == r->name)
                return fail(
                    error,
                    QStringLiteral("%1: report %2 (%3) is declared twice").arg(origin, r->name, r->number));
        }
        return true;
    };
    for (const QJsonValue &fv : folders) {
        const QJsonObject fo = fv.toObject();
        StandinReport folder;
        folder.folder = true;
        if (!node(fo, {"items"}, &folder))
            return false;
        // Appended before its reports are read, so that a report repeating the number or name of
        // its own folder is refused too.
        m_reports.append(folder);
        const QJsonArray items = fo.value("items").toArray();
        for (const QJsonValue &rv : items) {
            const QJsonObject ro = rv.toObject();
            StandinReport report;
            if (!node(ro, {"service", "scope", "table", "sort", "columns", "among", "lookups"}, &report))
                return false;
            report.among = amongOf(ro.value("among"));
            report.lookups = lookupsOf(ro.value("lookups"));
            report.parent = folder.number;
            report.origin = origin;
            report.service = ro.value("service").toString();
            report.scope = ro.value("scope").toString();
            report.table = ro.value("table").toString();
            report.sort = ro.value("sort").toString();
            const QJsonArray columns = ro.value("columns").toArray();
            for (const QJsonValue &cv : columns) {
                const QJsonObject co = cv.toObject();
                if (!knownKeys(co, {"name", "caption", "captionChn"}, origin + ": report " + report.name,
                               error))
                    return false;
                report.columns.append({co.value("name").toString(), co.value("caption").toString(),
                                       co.value("captionChn").toString()});
            }
            // An empty scope is allowed and differs from a missing table or column, which is not.
            // validate uses "ship" to ask for a ship column besides the company's.
            if (report.service.isEmpty() || report.table.isEmpty() || report.columns.isEmpty() ||
                !QStringList{"", "ship", "company"}.contains(report.scope))
                return fail(error,
                            QStringLiteral("%1: report %2 needs a service, a table, columns and a known "
                                           "scope")
                                .arg(origin, report.name));
            m_reports.append(report);
        }
    }
    return true;
}

// The first report whose page is this service, or null. Folders are passed over because their
// service is empty. The pointer leads into m_reports, so loading further modules can make it
// dangle.
const StandinReport *StandinModules::reportOfService(const QString &service) const
{
    for (const StandinReport &r : m_reports) {
        if (!r.folder && r.service == service)
            return &r;
    }
    return nullptr;
}

// Records actions in up to three places: m_windows lists what a window shows, own and lent; m_lent
// marks the lent ones; m_actionWindows tells which windows own an action. Repeated calls for a
// window add to it, so "windows", "lent" and panes can each give a part.
void StandinModules::addWindowActions(const QString &code, const QStringList &actions, bool lent)
{
    // The lookup creates the entry even when the list is empty, so a window without actions is
    // still a known code and can serve as a route's right.
    QStringList &names = m_windows[code];
    for (const QString &n : actions) {
        if (!names.contains(n))
            names << n;
        // A lent action gets no owner here. If no other window declares it as its own, it is
        // missing from m_actionWindows, and validate refuses it for that reason.
        if (lent) {
            m_lent[code].insert(n);
            continue;
        }
        QStringList &codes = m_actionWindows[n];
        if (!codes.contains(code))
            codes << code;
    }
}

// What the window lists less what is lent to it, in the order declared. An unknown code gives an
// empty list.
QStringList StandinModules::ownActions(const QString &code) const
{
    QStringList own;
    for (const QString &action : m_windows.value(code)) {
        if (!isLent(code, action))
            own << action;
    }
    return own;
}

// Reads one declaration of a table, which may not be the only one. Checks made here see just this
// declaration's columns, so "meaning", "groups", "notGroups", "publicFiles" and "publicWhile"
// belong in the file that lists their columns; references, money, quantities and required columns
// wait for validate, which looks at all declarations.
bool StandinModules::loadTable(const QString &name, const QJsonObject &t, const QString &origin,
                               QString *error)
{
    if (!knownKeys(t,
                   {"key",           "keyPrefix", "record",     "columns",       "hidden",     "publicFiles",
                    "publicWhile",   "files",     "uploads",    "addedAt",       "references", "onDelete",
                    "notReferences", "money",     "quantities", "quantityUnits", "countedIn",  "goesWith",
                    "owned",         "indexes",   "required",   "title",         "titleChn",   "needed",
                    "meaning",       "notNeeded", "groups",     "notGroups",     "timeCounts", "cycles",
                    "companyRows",   "shipRows",  "madeIn",     "comment"},
                   origin + ": table " + name, error))
        return false;
    StandinTable table;
    table.name = name;
    table.key = t.value("key").toString();
    table.keyPrefix = t.value("keyPrefix").toString();
    table.hidden = stringList(t.value("hidden"));
    table.publicFiles = t.value("publicFiles").toString();
    table.origin = origin;
    // File columns add up over all declarations of a table. For "uploads" and "addedAt" below, a
    // table has one column, and a later declaration giving another replaces it.
    for (const QString &column : stringList(t.value("files"))) {
        if (!m_fileColumns.value(name).contains(column))
            m_fileColumns[name] << column;
    }
    if (t.contains("uploads"))
        m_uploadColumns.insert(name, t.value("uploads").toString());
    if (t.contains("addedAt"))
        m_addedAt.insert(name, t.value("addedAt").toString());
    // "<table>" names the other table's row by its key, "<table>.<column>" by that column; an
    // object {"by": "<column>", "to": {"<value>": "<table>", ...}} names a row of the table that
    // the row's value in "by" chooses.
    const QJsonObject references = t.value("references").toObject();
    for (auto it = references.begin(); it != references.end(); ++it) {
        if (it.value().isString()) {
            const auto [to, column] = referredTable(it.value().toString());
            table.references.insert(it.key(), to);
            // An entry is made for the dotted form alone. collectNeeded takes a missing entry to
            // mean that the column holds the other table's key.
            if (!column.isEmpty())
                table.referredColumns.insert(it.key(), column);
            continue;
        }
        const QJsonObject by = it.value().toObject();
        const QString where =
            QStringLiteral("%1: table %2: reference of column %3").arg(origin, name, it.key());
        if (!knownKeys(by, {"by", "to", "none", "comment"}, where, error))
            return false;
        // With {"by": "kind", "to": {"1": "a", "2": "b.code"}, "none": ["3"]}, a row of kind 1
        // names a row of "a" by its key, one of kind 2 a row of "b" by "code", and one of kind 3
        // names nothing.
        StandinReferenceBy reference;
        reference.by = by.value("by").toString();
        reference.none = stringList(by.value("none"));
        const QJsonObject tables = by.value("to").toObject();
        for (auto to = tables.begin(); to != tables.end(); ++to) {
            const auto [referred, column] = referredTable(to.value().toString());
            if (to.key().isEmpty() || referred.isEmpty())
                return fail(error,
                            where + QStringLiteral(" names no table for the value \"%1\"").arg(to.key()));
            reference.tables.insert(to.key(), referred);
            if (!column.isEmpty())
                reference.columns.insert(to.key(), column);
        }
        if (reference.by.isEmpty() || reference.tables.isEmpty())
            return fail(error,
                        where + QStringLiteral(" needs \"by\", a column, and \"to\", its values' tables"));
        // A value cannot both name nothing and choose a table, and a blank value is refused in
        // "none" as it is in "to".
        for (const QString &value : std::as_const(reference.none)) {
            if (value.isEmpty() || reference.tables.contains(value))
                return fail(
                    error,
                    where + QStringLiteral(" says the value \"%1\" names nothing and a table").arg(value));
        }
        table.referencesBy.insert(it.key(), reference);
    }
    // "needed": {"<key>": "<what needs the row>"}: rows an operation writes or reads by number.
    const QJsonObject needed = t.value("needed").toObject();
    for (auto it = needed.begin(); it != needed.end(); ++it) {
        // The reason must be a text that is not blank, because it is kept as what the row is
        // needed for. Whether the row exists is checked by collectNeeded against the demo rows.
        if (it.key().isEmpty() || !it.value().isString() || it.value().toString().trimmed().isEmpty())
            return fail(error, QStringLiteral("%1: table %2: a needed row needs its key and what needs it")
                                   .arg(origin, name));
        // The second member stays empty because this text stands by itself; collectNeeded fills it
        // with a table when its text has a place for one.
        table.needed[it.key()].append({it.value().toString(), QString()});
    }
    table.onDelete = stringMap(t.value("onDelete"));
    // "indexes": [["<column>", ...], ...]: lists read often by these columns together.
    for (const QJsonValue &index : t.value("indexes").toArray()) {
        const QStringList columns = stringList(index);
        if (columns.isEmpty())
            return fail(error, QStringLiteral("%1: table %2: an index needs its columns").arg(origin, name));
        table.indexes.append(columns);
    }
    table.money = stringList(t.value("money"));
    table.quantities = stringList(t.value("quantities"));
    // "timeCounts": {"<count>": "<its unit>"}: counts of time in a unit of "cmn_unit"; "cycles": those
    // of them that, given, are above 0.
    const QJsonObject timeCounts = t.value("timeCounts").toObject();
    // The value is the name of the column holding the unit, not a unit itself.
    // checkTableReferences later asks that this column refers to "cmn_unit".
    for (auto it = timeCounts.begin(); it != timeCounts.end(); ++it)
        table.timeCounts.insert(it.key(), it.value().toString());
    table.cycles = stringList(t.value("cycles"));
    // "quantityUnits": {"of": "<the item's column>", "counts": {"<quantity>": "<its unit>"}}; "countedIn":
    // the column of an item's table giving the unit (or the item) its quantities are counted in;
    // "goesWith": {"<cascading column>": "<why the quantities or money may go along>"}.
    const QJsonObject quantities = t.value("quantityUnits").toObject();
    if (!knownKeys(quantities, {"of", "counts", "comment"}, origin + ": table " + name + ": quantityUnits", error))
        return false;
    table.quantityOf = quantities.value("of").toString();
    table.quantityUnits = stringMap(quantities.value("counts"));
    // A quantity's unit is found through its item, so listing units without naming the item's
    // column is refused. Naming the column without any units is allowed.
    if (!table.quantityUnits.isEmpty() && table.quantityOf.isEmpty())
        return fail(error, QStringLiteral("%1: table %2: quantities name no column of their item (\"of\")")
                               .arg(origin, name));
    table.countedIn = t.value("countedIn").toString();
    table.goesWith = stringMap(t.value("goesWith"));
    table.owned = stringList(t.value("owned"));
    // A list of the columns, or each column with the sentence its refusal says.
    const QJsonValue required = t.value("required");
    // Both forms end as a list of columns. For a plain list, stringMap finds no object and leaves
    // the refusals empty; for an object, its keys are the columns and its texts the refusals.
    table.required = required.isObject() ? required.toObject().keys() : stringList(required);
    table.requiredRefusals = stringMap(required);
    // Either the columns, or each column with what it holds instead (why it names no row).
    const QJsonValue notReferences = t.value("notReferences");
    // The reasons given in the object form serve the reader of the file; just the column names are
    // kept.
    table.notReferences =
        notReferences.isObject() ? notReferences.toObject().keys() : stringList(notReferences);
    table.title = t.value("title").toString();
    table.titleChn = t.value("titleChn").toString();
    table.madeIn = t.value("madeIn").toString();
    const QJsonObject publicWhile = t.value("publicWhile").toObject();
    table.publicWhileTable = publicWhile.value("table").toString();
    table.publicWhileColumn = publicWhile.value("column").toString();
    // A named record gives the columns (and the key) the table does not list itself.
    const QString recordName = t.value("record").toString();
    if (!recordName.isEmpty()) {
        // If no records were handed to this object, any record name counts as unknown, so a table
        // naming one cannot load.
        const StandinRecords::Record *record = m_records ? m_records->record(recordName) : nullptr;
        if (!record)
            return fail(error,
                        QStringLiteral("%1: table %2 names unknown record %3").arg(origin, name, recordName));
        // Taken over before the table's own columns are read, so that those can replace or extend
        // them. The record's key fills in only where the table names none.
        table.columns = record->columns;
        if (table.key.isEmpty())
            table.key = record->key;
    }
    const QJsonArray columns = t.value("columns").toArray();
    for (const QJsonValue &c : columns) {
        StandinColumn col;
        if (c.isString()) {
            col.name = c.toString();
        } else {
            col.name = c.toObject().value("name").toString();
            col.type = c.toObject().value("type").toString();
        }
        // A column written as a plain string, or as an object without a type, is text. "number" is
        // the one other type accepted.
        if (col.type.isEmpty())
            col.type = QStringLiteral("text");
        if (col.type != QLatin1String("text") && col.type != QLatin1String("number"))
            return fail(error, QStringLiteral("%1: column %2 has unknown type").arg(origin, col.name));
        bool replaced = false;
        // Replacing in place keeps the record's column order and keeps the name from appearing
        // twice. The same loop lets a column listed twice in the table's own list end up once,
        // with the later type.
        for (StandinColumn &existing : table.columns) {
            if (existing.name == col.name) {
                existing = col; // the module's own type wins over the record's
                replaced = true;
            }
        }
        if (!replaced)
            table.columns.append(col);
    }
    // Has to follow the merge with the record, which may supply both the key and the column it
    // names. A key that is not among this declaration's columns is refused even if another file
    // lists it.
    if (!StandinStore::validIdentifier(table.name) || !table.hasColumn(table.key))
        return fail(
            error,
            QStringLiteral("%1: table %2 needs a valid name and a key column").arg(origin, table.name));
    for (const StandinColumn &c : table.columns) {
        if (!StandinStore::validIdentifier(c.name))
            return fail(error, QStringLiteral("%1: bad column name %2").arg(origin, c.name));
    }
    if (!table.publicFiles.isEmpty() && !table.writable(table.publicFiles))
        return fail(error, QStringLiteral("%1: table %2 makes the files of unknown column %3 public")
                               .arg(origin, table.name, table.publicFiles));
    // The condition narrows when the files of "publicFiles" are public, so it has no meaning
    // without them.
    if (!table.publicWhileTable.isEmpty() &&
        (table.publicFiles.isEmpty() || !table.hasColumn(table.publicWhileColumn)))
        return fail(error,
                    QStringLiteral("%1: table %2: \"publicWhile\" needs \"publicFiles\" and a column of "
                                   "its own")
                        .arg(origin, table.name));
    // "meaning": {"<column>": "<how a refusal names it>"}: what a needed row keeps as it is.
    const QJsonObject meaning = t.value("meaning").toObject();
    for (auto it = meaning.begin(); it != meaning.end(); ++it) {
        // The key is excluded since it identifies the row; "meaning" is for the other columns a
        // needed row has to keep.
        if (!table.hasColumn(it.key()) || it.key() == table.key || it.value().toString().trimmed().isEmpty())
            return fail(error, QStringLiteral("%1: table %2: \"meaning\" names %3, which is to be a column "
                                              "besides the key, with how a refusal names it")
                                   .arg(origin, name, it.key()));
        table.meaning.insert(it.key(), it.value().toString());
    }
    // "groups": {"<name>": {"column": "<column>", "prefix" or "value": "<text>", "title": "<how a
    // refusal names its rows>", "needs": "<what needs one>"}}: rows the code reads together, by a
    // prefix of a column (the key when none is named) or a value of it.
    const QJsonObject groups = t.value("groups").toObject();
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        const QJsonObject g = it.value().toObject();
        const QString where = QStringLiteral("%1: table %2: group %3").arg(origin, name, it.key());
        if (!knownKeys(g, {"column", "prefix", "value", "title", "needs", "comment"}, where, error))
            return false;
        // A group without a column uses the table's key, which is why groups are read after a
        // record may have supplied that key.
        StandinGroup group{it.key(),
                           g.value("column").toString(table.key),
                           g.value("prefix").toString(),
                           g.value("value").toString(),
                           g.value("title").toString(),
                           g.value("needs").toString()};
        // The comparison of the two isEmpty() results is true when both or neither of "prefix" and
        // "value" are given, so a group must have exactly one of them.
        if (!StandinStore::validIdentifier(group.name) || !table.hasColumn(group.column) ||
            group.prefix.isEmpty() == group.value.isEmpty() || group.title.trimmed().isEmpty() ||
            group.needs.trimmed().isEmpty() || table.group(group.name))
            return fail(error, where + QStringLiteral(" needs a name of its own, a column of the table, a "
                                                      "\"prefix\" or a \"value\", its \"title\" and what "
                                                      "\"needs\" it"));
        table.groups.append(group);
    }
    // "notGroups": {"<column>": "<why>"}: a column the code reads rows by whose values make no group.
    const QJsonObject notGroups = t.value("notGroups").toObject();
    for (auto it = notGroups.begin(); it != notGroups.end(); ++it) {
        if (!table.hasColumn(it.key()) || it.value().toString().trimmed().isEmpty())
            return fail(error, QStringLiteral("%1: table %2: \"notGroups\" names %3, which is to be a "
                                              "column, with why its values make no group")
                                   .arg(origin, name, it.key()));
        table.notGroups.insert(it.key(), it.value().toString());
    }
    // "notNeeded": why the code's numbers that are keys of the table's rows make no row needed: a
    // text for the whole table, which then needs none, or {"<key>": "<why>"} for keys not needed.
    const QJsonValue notNeeded = t.value("notNeeded");
    // As a text, the mark covers the whole table: it is bad when blank or when this declaration
    // lists needed rows. Otherwise it may be absent or an object; a number or a list is bad.
    bool badMark = notNeeded.isString() ? notNeeded.toString().trimmed().isEmpty() || !table.needed.isEmpty()
                                        : !notNeeded.isUndefined() && !notNeeded.isObject();
    const QJsonObject marked = notNeeded.toObject();
    // For the text form toObject gives an empty object and this loop does nothing. For the object
    // form a key needs a reason and may not also stand under "needed", which would say the
    // opposite.
    for (auto it = marked.begin(); it != marked.end(); ++it)
        badMark = badMark || it.key().isEmpty() || it.value().toString().trimmed().isEmpty() ||
                  table.needed.contains(it.key());
    if (badMark)
        return fail(error,
                    QStringLiteral("%1: table %2: \"notNeeded\" says why no row is needed (of a table "
                                   "needing none), or why each key it names, none of them needed, is not")
                        .arg(origin, name));
    // "companyRows", "shipRows": the demo rows a new company or ship gets copies of.
    for (const char *key : {"companyRows", "shipRows"}) {
        // Presence counts, not content: an empty object still declares start rows, without any
        // condition on which demo rows are copied.
        if (!t.contains(QLatin1String(key)))
            continue;
        const QJsonObject o = t.value(QLatin1String(key)).toObject();
        const QString where = QStringLiteral("%1: table %2: \"%3\"").arg(origin, name, QLatin1String(key));
        const bool ship = qstrcmp(key, "shipRows") == 0;
        // "root" is accepted for ships alone, because checkStartRows reads its values as columns
        // of the ship the copies are made for.
        if (!knownKeys(o,
                       ship ? QStringList{"where", "set", "tree", "root", "comment"}
                            : QStringList{"where", "set", "tree", "comment"},
                       where, error))
            return false;
        QList<StandinStartTable> &declared = ship ? m_shipRows : m_companyRows;
        // A table may be declared in several files, but its start rows for companies, and likewise
        // those for ships, in one of them, or a new company or ship could get them twice.
        for (const StandinStartTable &other : std::as_const(declared)) {
            if (other.table == name)
                return fail(error, where + QStringLiteral(" is declared twice"));
        }
        // The last member, the chosen demo rows, starts empty: those rows may be in files not read
        // yet, and checkStartRows fills them in.
        declared.append({name,
                         origin,
                         stringMap(o.value("where")),
                         stringMap(o.value("set")),
                         stringList(o.value("tree")),
                         stringMap(o.value("root")),
                         {}});
    }
    // Appended as it is, beside other declarations of the same table. Code that needs one view of
    // a table has to combine them itself or ask mergedTables.
    m_tables.append(table);
    return true;
}

// Most actions of a pane are named "<window>_<pane>_<action>"; a pane shown by several windows, or
// whose actions were named apart from its window, gives its own prefix.
static QString paneActionPrefix(const QJsonObject &pane)
{
    const QString window = pane.value("window").toString();
    const QString name = pane.value("pane").toString();
    // An explicit prefix replaces the whole combination. Without one, window "w" and pane "p" give
    // "w_p", so the action "add" becomes "w_p_add"; a pane without a name uses "w" alone.
    return pane.value("prefix").toString(name.isEmpty() ? window : window + QLatin1Char('_') + name);
}

// Builds a route from its object and, inside a pane, from the pane's defaults for group, table,
// session and right. The route enters m_routes after its last check, so a refused one cannot be
// found by route. Tables, columns and rights are not looked up here but by validate.
bool StandinModules::loadRoute(const QJsonObject &o, const QString &module, const QString &origin,
                               const QJsonObject *pane, QString *error)
{
    static const QStringList known = {
        "group",      "service",   "kind",      "table",  "listKey", "prefix",     "keyParam",  "filters",
        "search",     "fixed",     "session",   "set",    "sort",    "public",     "operation", "nameColumn",
        "pathColumn", "lookups",   "clientKey", "unique", "right",   "transition", "comment",   "upload",
        "among",      "onlyWhile", "belongsTo", "writes", "orders"};
    static const QStringList knownInPane = known + QStringList{QStringLiteral("action")};
    if (!knownKeys(o, pane ? knownInPane : known, origin + ": route " + o.value("service").toString(), error))
        return false;
    StandinRoute r;
    r.module = module;
    r.origin = origin;
    r.group = o.value("group").toString(pane ? pane->value("group").toString() : QString());
    r.service = o.value("service").toString();
    r.kind = o.value("kind").toString();
    r.table = o.value("table").toString();
    // A custom route does not inherit the pane's table. This matters because markCompanyTables
    // learns a table's company column from the routes that name it, and checkLookups refuses
    // lookups of a route without a table.
    if (pane && r.table.isEmpty() && r.kind != QLatin1String("custom"))
        r.table = pane->value("table").toString();
    r.listKey = o.value("listKey").toString();
    // The default is used when the key is missing, so an add route can still ask for no prefix by
    // writing an empty string.
    r.prefix =
        o.value("prefix").toString(r.kind == QLatin1String("add") ? QStringLiteral("TDto.") : QString());
    r.keyParam = o.value("keyParam").toString();
    r.filters = stringList(o.value("filters"));
    r.search = stringList(o.value("search"));
    r.fixed = stringMap(o.value("fixed"));
    r.among = amongOf(o.value("among"));
    r.session = stringMap(o.value("session"));
    // Presence decides: a route that writes "session": {} is not bound to the session even though
    // its pane is, while one that leaves the key out takes the pane's binding.
    if (pane && !o.contains("session"))
        r.session = stringMap(pane->value("session"));
    r.set = stringMap(o.value("set"));
    r.defaultSort = o.value("sort").toString();
    r.orders = stringList(o.value("orders"));
    r.clientKey = o.value("clientKey").toBool(false);
    // A code is a column, or several held together.
    for (const QJsonValue &code : o.value("unique").toArray())
        r.unique << (code.isArray() ? stringList(code) : QStringList{code.toString()});
    r.belongsTo = stringList(o.value("belongsTo"));
    r.writes = stringList(o.value("writes"));
    // Remembers that the list was given, even if it is empty. writtenColumns then takes it as the
    // full answer instead of working the columns out from the table.
    r.writesOnly = o.contains("writes");
    r.isPublic = o.value("public").toBool(false);
    r.operation = o.value("operation").toString();
    r.upload = o.value("upload").toBool(false);
    r.nameColumn = o.value("nameColumn").toString();
    r.pathColumn = o.value("pathColumn").toString();
    r.rights = names(o.value("right"));
    r.lookups = lookupsOf(o.value("lookups"));
    const QString where = QStringLiteral("%1: route %2/%3").arg(origin, r.group, r.service);
    if (!r.belongsTo.isEmpty() && r.kind != QLatin1String("get") && r.kind != QLatin1String("delete") &&
        r.kind != QLatin1String("set"))
        return fail(error, where + QStringLiteral(" names an owner but is no get, delete or set"));
    // For the kinds other than add and edit resolveWrites does not fill in a column list, so one
    // given there is refused.
    if (r.writesOnly && r.kind != QLatin1String("add") && r.kind != QLatin1String("edit"))
        return fail(error, where + QStringLiteral(" names the columns it writes but is no add or edit"));
    if (r.upload && r.kind != QLatin1String("custom"))
        return fail(error, where + QStringLiteral(" takes an upload but is not a custom route"));
    if (pane) {
        // A pane's route needs its window when it names no action: the reads the window opens with.
        // Several actions: any of them (Add and Copy send the same save).
        const QStringList actions = names(o.value("action"));
        // Inside a pane an action is itself turned into a right, so giving both would leave two
        // statements about who may use the route.
        if (!actions.isEmpty() && !r.rights.isEmpty())
            return fail(error, where + QStringLiteral(" names both an action and a right"));
        for (const QString &action : actions) {
            // Checked against the pane's short names before the prefix is added, so the error
            // shows the name as the file has it.
            if (!stringList(pane->value("actions")).contains(action))
                return fail(error,
                            where + QStringLiteral(" names action %1 that its pane lacks").arg(action));
            r.rights << paneActionPrefix(*pane) + QLatin1Char('_') + action;
        }
        // Whether the window alone is enough depends on the route's kind; validate refuses this
        // default for a route that changes data.
        if (r.rights.isEmpty() && !r.isPublic)
            r.rights << pane->value("window").toString();
    }
    // Routes are named "group/service" in messages; a slash inside either part would blur where
    // one ends and the other begins.
    if (r.group.isEmpty() || r.service.isEmpty() || r.group.contains('/') || r.service.contains('/'))
        return fail(error, where + QStringLiteral(" needs a group and a service"));
    if (!kKinds.contains(r.kind))
        return fail(error, where + QStringLiteral(" has unknown kind \"%1\"").arg(r.kind));
    if ((r.kind == QLatin1String("custom") || r.kind == QLatin1String("page")) && r.operation.isEmpty())
        return fail(error, where + QStringLiteral(" names no operation"));
    if (r.kind == QLatin1String("transition")) {
        // The workflow names the table, the key parameter and the session's scope.
        r.transition =
            StandinTransitions::parseRoute(o.value("transition").toObject(), m_workflows, where, error);
        if (!r.transition)
            return false;
        // Replaces whatever table and key parameter the route or its pane gave, so that the
        // transition works on the records its workflow is about.
        r.table = r.transition->workflow->table;
        r.keyParam = r.transition->workflow->keyParam;
        // Takes precedence over the pane's session, which was filled in further up. A "session"
        // written in the route itself stays.
        if (!o.contains("session"))
            r.session = r.transition->workflow->session;
    } else if (o.contains("transition")) {
        return fail(error, where + QStringLiteral(" is no transition"));
    }
    if (o.contains("onlyWhile")) {
        // A transition's moves say the statuses it leaves from.
        if (r.transition)
            return fail(error, where + QStringLiteral(" is a transition: its moves name their statuses"));
        // Parsed here because the workflow it refers to is already in m_workflows; its columns and
        // rights are checked from validate, when all tables and windows are known.
        r.lock = StandinLocks::parse(o.value("onlyWhile").toObject(), m_workflows, where, error);
        if (!r.lock)
            return false;
        // A workflow's delete rule is declared once: its records' delete takes it as it is.
        const StandinWorkflow &w = *r.lock->workflow;
        // Applies when the lock is on the record itself ("of" is empty) and the workflow has
        // delete statuses. Stating statuses again on the route would give one rule two sources
        // that could drift apart. A workflow without such a rule leaves the route free to name
        // them.
        if (r.kind == QLatin1String("delete") && r.lock->of.isEmpty() && !w.deleteStatuses.isEmpty() &&
            o.value("onlyWhile").toObject().contains("statuses"))
            return fail(error,
                        where + QStringLiteral(" deletes records of workflow %1, whose delete rule names the "
                                               "statuses: its onlyWhile names none")
                                    .arg(w.name));
    }
    if (route(r.group, r.service))
        return fail(error, where + QStringLiteral(" is declared twice"));
    // Runs after the pane's and the workflow's bindings are in place, so a wrong field is found
    // wherever it was written. The map goes from column to session field; the fields are its
    // values.
    for (const QString &s : r.session.values()) {
        if (s != QLatin1String("companyNo") && s != QLatin1String("userNo") &&
            s != QLatin1String("loginName"))
            return fail(error, where + QStringLiteral(" binds unknown session field %1").arg(s));
    }
    // The size before the append is the position the new route gets. Removing or reordering routes
    // in m_routes would make the stored positions point at other routes.
    m_routeIndex.insert({r.group, r.service}, m_routes.size());
    m_routes.append(r);
    return true;
}

// The short form of a pane: its window code, its pane name and its actions' short names give the
// action names (<window>_<pane>_<action>) the window declares; its routes need the action they name
// or else the window; the administrator is granted every action, other roles what "grants" lists.
bool StandinModules::loadPane(const QJsonObject &pane, const QString &module, const QString &origin,
                              QString *error)
{
    const QString window = pane.value("window").toString();
    const QString name = pane.value("pane").toString();
    const QString prefix = paneActionPrefix(pane);
    // Uses the action prefix, not the pane's name, so that errors name the pane as its actions do,
    // also where it has a prefix of its own.
    const QString where = QStringLiteral("%1: pane %2 of %3").arg(origin, prefix, window);
    if (!knownKeys(pane,
                   {"window", "pane", "prefix", "actions", "grants", "group", "table", "session", "routes",
                    "lent", "comment"},
                   where, error))
        return false;
    // A pane another window owns, shown here: its actions are that window's, lent to this one.
    const bool lent = pane.value("lent").toBool(false);
    // A missing pane name is fine as long as there is a window, since the prefix then falls back
    // to the window code. An explicit empty prefix is not, as its actions would start with a bare
    // underscore.
    if (window.isEmpty() || prefix.isEmpty())
        return fail(error,
                    QStringLiteral("%1: a pane needs a \"window\" and a \"pane\" or \"prefix\"").arg(origin));
    const QStringList actions = stringList(pane.value("actions"));
    auto named = [&prefix](const QString &a) -> QString {
        return prefix + QLatin1Char('_') + a;
    };
    QStringList names;
    for (const QString &a : actions)
        names << named(a);
    // With a lent pane the window shows the actions without owning them. The routes read further
    // down get the same full names as their rights, because both use paneActionPrefix.
    addWindowActions(window, names, lent);
    // Granting a lent pane's actions to the administrator is left to the window that owns them.
    if (!lent)
        m_grants.append({module, administratorRole(), names});
    const QJsonObject grants = pane.value("grants").toObject();
    for (auto it = grants.begin(); it != grants.end(); ++it) {
        QStringList granted;
        for (const QString &a : stringList(it.value())) {
            // Grants inside a pane use short names, which must be among its own actions. A grant
            // for "add" in a pane with prefix "w_p" is stored as "w_p_add".
            if (!actions.contains(a))
                return fail(error, where + QStringLiteral(" grants action %1 that it lacks").arg(a));
            granted << named(a);
        }
        m_grants.append({module, it.key(), granted});
    }
    const QJsonArray routes = pane.value("routes").toArray();
    for (const QJsonValue &v : routes) {
        if (!loadRoute(v.toObject(), module, origin, &pane, error))
            return false;
    }
    return true;
}

// Whether a route leaves data unchanged, so that holding its window is enough. A custom route
// qualifies when its operation is among m_readers, which therefore must be filled before validate
// runs; any other custom route counts as a change.
bool StandinModules::reads(const StandinRoute &route) const
{
    if (route.kind == QLatin1String("list") || route.kind == QLatin1String("get") ||
        route.kind == QLatin1String("page"))
        return true;
    return route.kind == QLatin1String("custom") && m_readers.contains(route.operation);
}

// Checks what can be judged once all files are loaded and stops at the first failure. It goes
// through files and uploads, then routes, rights, transitions and locks, then windows and lent
// actions, table references, reports and demo rows, and leaves the quantities to StandinQuantities
// at the end.
bool StandinModules::validate(QString *error) const
{
    QSet<QString> tables;
    for (const StandinTable &t : m_tables)
        tables.insert(t.name);
    // The columns of stored files a table declares are its own, and a table records uploads in one.
    for (auto it = m_fileColumns.cbegin(); it != m_fileColumns.cend(); ++it) {
        // A column keeps either files of the rows or the record of uploads, so one that is listed
        // as both is refused here.
        for (const QString &column : it.value()) {
            if (!declared(it.key(), column) || m_uploadColumns.value(it.key()) == column)
                return fail(error,
                            QStringLiteral("table %1 declares unknown column %2 of files, or one of uploads")
                                .arg(it.key(), column));
        }
    }
    for (auto it = m_addedAt.cbegin(); it != m_addedAt.cend(); ++it) {
        if (!declared(it.key(), it.value()))
            return fail(error, QStringLiteral("table %1 stamps the time of an add into unknown column %2")
                                   .arg(it.key(), it.value()));
    }
    for (auto it = m_uploadColumns.cbegin(); it != m_uploadColumns.cend(); ++it) {
        if (!declared(it.key(), it.value()))
            return fail(
                error,
                QStringLiteral("table %1 records uploads in unknown column %2").arg(it.key(), it.value()));
    }
    for (const StandinRoute &r : m_routes) {
        // Custom and page routes may do without a table, as may an upload that names none. An
        // upload that does name a table is held to it like the other kinds.
        if (r.kind != QLatin1String("custom") && r.kind != QLatin1String("page") &&
            !(r.kind == QLatin1String("upload") && r.table.isEmpty()) && !tables.contains(r.table))
            return fail(
                error,
                QStringLiteral("route %1/%2 names unknown table \"%3\"").arg(r.group, r.service, r.table));
        // What an upload stores, its table declares: a file its rows keep, or the record of an upload.
        const QString path = r.pathColumn.isEmpty() ? QStringLiteral("filePath") : r.pathColumn;
        // Applies when the table has the path column, "filePath" unless the route names another.
        // It then has to be under "files" or be the table's "uploads" column, so that the table
        // tells which of its columns hold stored paths.
        if (r.kind == QLatin1String("upload") && declared(r.table, path) &&
            !m_fileColumns.value(r.table).contains(path) && m_uploadColumns.value(r.table) != path)
            return fail(error,
                        QStringLiteral("route %1/%2 stores files in column %3 of %4, which declares it "
                                       "neither under \"files\" nor under \"uploads\"")
                            .arg(r.group, r.service, path, r.table));
        // A table may be declared by several modules; its columns are those of all of them.
        for (const QStringList &code : r.unique) {
            if (code.isEmpty())
                return fail(
                    error,
                    QStringLiteral("route %1/%2 keeps a code of no column unique").arg(r.group, r.service));
            for (const QString &column : code) {
                const bool declared =
                    std::any_of(m_tables.cbegin(), m_tables.cend(), [&](const StandinTable &t) {
                        return t.name == r.table && t.writable(column);
                    });
                if (!declared)
                    return fail(error, QStringLiteral("route %1/%2 keeps unknown column %3 unique")
                                           .arg(r.group, r.service, column));
            }
        }
        // A route adding rows gives every column they hold: a required one it never writes would
        // leave it nothing to add.
        if (r.kind == QLatin1String("add")) {
            // Uses the same calculation as resolveWrites, so the check sees the columns the route
            // will really write, whether listed in the file or worked out from the table.
            const QStringList written = writtenColumns(r);
            for (const QString &column : requiredColumns(r.table)) {
                // A required column may also come from the route's constants or the session. With
                // "writes": ["a"] on a table requiring "a" and "b", the route passes if "b" is
                // under "fixed" or "session".
                if (!written.contains(column) && !r.fixed.contains(column) && !r.session.contains(column))
                    return fail(error, QStringLiteral("%1: route %2/%3 adds rows of %4 but does not write "
                                                      "column %5, which they require")
                                           .arg(r.origin, r.group, r.service, r.table, column));
            }
        }
        // A list is ordered by the request only on columns its table has.
        for (const QString &column : r.orders) {
            const bool declared = std::any_of(m_tables.cbegin(), m_tables.cend(), [&](const StandinTable &t) {
                return t.name == r.table && t.writable(column);
            });
            if (!declared)
                return fail(error, QStringLiteral("%1: route %2/%3 is ordered by unknown column %4 of %5")
                                       .arg(r.origin, r.group, r.service, column, r.table));
        }
        // A route writes what the client's dialog sends, never what a workflow or an operation keeps.
        const QSet<QString> moved = workflowColumns(r.table);
        const QSet<QString> booked = operationColumns(r.table);
        // Concerns the columns a route lists itself. For a route without a list, writtenColumns
        // leaves out workflow and operation columns on its own.
        for (const QString &column : r.writes) {
            const QString where = QStringLiteral("%1: route %2/%3 writes").arg(r.origin, r.group, r.service);
            const bool declared = std::any_of(m_tables.cbegin(), m_tables.cend(), [&](const StandinTable &t) {
                return t.name == r.table && t.writable(column);
            });
            if (!declared)
                return fail(error, where + QStringLiteral(" unknown column %1 of %2").arg(column, r.table));
            if (moved.contains(column))
                return fail(
                    error,
                    where + QStringLiteral(" column %1, which a workflow of %2 writes").arg(column, r.table));
            if (booked.contains(column))
                return fail(
                    error,
                    where +
                        QStringLiteral(" column %1, which only operations of %2 write").arg(column, r.table));
        }
        if (!checkLookups(r.lookups, r.table,
                          QStringLiteral("%1: route %2/%3").arg(r.origin, r.group, r.service), error))
            return false;
    }
    for (const StandinRoute &r : m_routes) {
        const QString where = QStringLiteral("route %1/%2").arg(r.group, r.service);
        // A public route has no user whose rights could be tested, so a right on it would promise
        // a check that makes no sense. "session" is let through as the one exception.
        if (r.isPublic) {
            if (!r.rights.isEmpty() && r.rights != QStringList{QStringLiteral("session")})
                return fail(error,
                            where + QStringLiteral(" is public and names right %1").arg(r.rights.join(',')));
            continue;
        }
        // The server enforces what the client only hides: no business route goes without its right.
        if (r.rights.isEmpty())
            return fail(error, where + QStringLiteral(" names no right (an action, a window code or "
                                                      "\"session\")"));
        // "session" names no window or action and needs no declaration. Any other right must be
        // known, or a misspelt one would be a right that no grant can give.
        for (const QString &right : r.rights) {
            if (right != QLatin1String("session") && !m_windows.contains(right) &&
                !m_actionWindows.contains(right))
                return fail(error, where + QStringLiteral(" names unknown right %1").arg(right));
            // A window code is held with any of the window's actions; a change needs the action that
            // shows it, or one user's grant of a window would let him do all it does.
            if (m_windows.contains(right) && !reads(r))
                return fail(error, where + QStringLiteral(" changes data and needs an action, not the window "
                                                          "code %1")
                                               .arg(right));
        }
    }
    // Handed to the checks of transitions and locks, which have no access to the tables here. Like
    // declared, it looks through all declarations of a table.
    const auto hasColumn = [this](const QString &table, const QString &column) {
        return std::any_of(m_tables.cbegin(), m_tables.cend(),
                           [&](const StandinTable &t) { return t.name == table && t.hasColumn(column); });
    };
    const auto knownRight = [this](const QString &right) {
        return m_windows.contains(right) || m_actionWindows.contains(right);
    };
    for (const StandinRoute &r : m_routes) {
        const QString where = QStringLiteral("route %1/%2").arg(r.group, r.service);
        if (r.transition && !StandinTransitions::validate(*r.transition, hasColumn, knownRight, where, error))
            return false;
        if (r.lock && !StandinLocks::validate(*r.lock, r.table, hasColumn, knownRight, where, error))
            return false;
    }
    for (const QString &name : m_systemRights) {
        if (!m_actionWindows.contains(name))
            return fail(error, QStringLiteral("system right %1 is no action of a window").arg(name));
    }
    // An action belongs to one window: its grant opens that window's reads and no other's. A window
    // showing another's pane borrows its actions as lent (prints, which open no reads, may repeat).
    for (auto it = m_actionWindows.cbegin(); it != m_actionWindows.cend(); ++it) {
        // m_actionWindows has an action's owning windows alone, so two entries mean two owners and
        // not one owner with a borrower.
        if (it.value().size() > 1 && !isPrint(it.key()))
            return fail(error, QStringLiteral("action %1 is declared under the window codes %2: it is one "
                                              "window's own, and lent to the others")
                                   .arg(it.key(), it.value().join(QStringLiteral(", "))));
    }
    // Both checks need all windows loaded, since the owner may be in a later file. A lent action
    // must have an owner, and the borrowing window may not be that owner.
    for (auto it = m_lent.cbegin(); it != m_lent.cend(); ++it) {
        for (const QString &action : it.value()) {
            if (!m_actionWindows.contains(action))
                return fail(
                    error,
                    QStringLiteral("action %1 is lent to %2 by no window of its own").arg(action, it.key()));
            if (m_actionWindows.value(action).contains(it.key()))
                return fail(error,
                            QStringLiteral("action %1 is %2's own and lent to it").arg(action, it.key()));
        }
    }
    for (const StandinTable &t : m_tables) {
        if (!checkTableReferences(t, error))
            return false;
        // The column may come from another file's declaration of the same table, which is why this
        // waits until here instead of being done in loadTable.
        for (const QString &column : t.required) {
            if (!declared(t.name, column))
                return fail(
                    error,
                    QStringLiteral("%1: table %2 requires unknown column %3").arg(t.origin, t.name, column));
        }
    }
    // A report lists columns of a table within the session's company (and ship), under a page route.
    for (const StandinReport &report : m_reports) {
        // A folder has no service, table or columns that could be checked.
        if (report.folder)
            continue;
        const QString where = QStringLiteral("report %1").arg(report.name);
        const StandinRoute *page = route(QStringLiteral("rpt"), report.service);
        if (!page || page->kind != QLatin1String("page"))
            return fail(error, where + QStringLiteral(" names no page route rpt/%1").arg(report.service));
        // The company's column: "companyNo", or the one the table's routes keep to the company.
        QString company = QStringLiteral("companyNo");
        for (const StandinRoute &r : m_routes) {
            // The session map goes from column to session field, so the key of "companyNo" is the
            // column. A route with {"ownerNo": "companyNo"} makes "ownerNo" the company's column.
            // If routes of the table differ, the last one counts.
            if (r.table == report.table && !r.session.key(QStringLiteral("companyNo")).isEmpty())
                company = r.session.key(QStringLiteral("companyNo"));
        }
        // Collects the columns the table must have: the company's, the ship's for a ship report,
        // the listed ones, the sorting one and those the rows are chosen by.
        QStringList needed{company};
        if (report.scope == QLatin1String("ship"))
            needed << QStringLiteral("shipNo");
        if (!checkLookups(report.lookups, report.table, report.origin + QStringLiteral(": ") + where, error))
            return false;
        QStringList lookedUp;
        for (const StandinLookup &l : report.lookups)
            lookedUp << l.column;
        // A column set by a lookup is not stored in the table, so it is left out here;
        // checkLookups has already examined where it comes from.
        for (const StandinReportColumn &c : report.columns) {
            if (!lookedUp.contains(c.name))
                needed << c.name;
        }
        if (!report.sort.isEmpty())
            needed << report.sort;
        needed << report.among.keys();
        for (const QString &column : std::as_const(needed)) {
            const bool declared = std::any_of(m_tables.cbegin(), m_tables.cend(), [&](const StandinTable &t) {
                return t.name == report.table && t.hasColumn(column);
            });
            if (!declared)
                return fail(error,
                            where +
                                QStringLiteral(" lists unknown column %1 of %2").arg(column, report.table));
        }
        // Reports share one space of names with menu entries, windows and actions, so that a right
        // of that name means one thing.
        if (action(report.name) || m_windows.contains(report.name) || m_actionWindows.contains(report.name))
            return fail(error, where + QStringLiteral(" has the name of a menu entry or a window right"));
    }
    for (const StandinSeedRows &rows : m_rows) {
        if (!tables.contains(rows.table))
            return fail(
                error,
                QStringLiteral("module %1 has rows for unknown table %2").arg(rows.module, rows.table));
    }
    return StandinQuantities::check(m_tables, error);
}

// Whether some declaration of the table has the column. Checking a single StandinTable instead
// would miss columns another file adds.
bool StandinModules::declared(const QString &table, const QString &column) const
{
    return std::any_of(m_tables.cbegin(), m_tables.cend(),
                       [&](const StandinTable &t) { return t.name == table && t.hasColumn(column); });
}

// Goes through the lookups in order, since a later one may start from a column an earlier one has
// set. "set" remembers the stored column behind each such name, so that the reference can be
// demanded where the value is really kept.
bool StandinModules::checkLookups(const QList<StandinLookup> &lookups, const QString &table,
                                  const QString &where, QString *error) const
{
    // What the lookups before have set in the row: the column -> the table and column it came from.
    QMap<QString, std::pair<QString, QString>> set;
    for (const StandinLookup &l : lookups) {
        if (!l.module.isEmpty() && !m_loaded.contains(l.module)) {
            // The pair stays empty on purpose: a later lookup starting from this column finds it
            // as set, and its empty holder skips the test for a reference.
            set.insert(l.column, {}); // absent from the rows, as the names of a module not loaded are
            continue;
        }
        const QString lookup = where + QStringLiteral(" looks up %1").arg(l.column);
        if (l.column.isEmpty())
            return fail(error, where + QStringLiteral(" has a lookup that sets no column"));
        if (std::none_of(m_tables.cbegin(), m_tables.cend(),
                         [&](const StandinTable &t) { return t.name == l.table; }))
            return fail(error, lookup + QStringLiteral(" in unknown table %1").arg(l.table));
        for (const QString &column : {l.key, l.value}) {
            if (!declared(l.table, column))
                return fail(error,
                            lookup + QStringLiteral(" by unknown column %1 of %2").arg(column, l.table));
        }
        // A route without a table has no rows with known columns to start from, so it cannot have
        // lookups into loaded modules.
        if (table.isEmpty())
            return fail(error, lookup + QStringLiteral(" from column %1 of no table").arg(l.from));
        // The start is a column of the table or one set by an earlier lookup. A lookup placed
        // before the one it depends on fails here.
        if (!declared(table, l.from) && !set.contains(l.from))
            return fail(error, lookup + QStringLiteral(" from unknown column %1 of %2").arg(l.from, table));
        // A name read by a column is of a row that column names: a declared reference, so that the
        // row is kept while named and the name never goes blank.
        const auto [holder, column] = set.contains(l.from) ? set.value(l.from) : std::pair{table, l.from};
        // Example: the first lookup reads "deptNo" from "users" by the row's "userNo", the second
        // starts from "deptNo". The holder is then "users", so it is users.deptNo that must refer
        // to the table of departments, not a column of the row's own table.
        if (!holder.isEmpty() && !refersTo(holder, column, l.table, l.key))
            return fail(error,
                        lookup + QStringLiteral(" from column %1 of %2, which declares no reference to %3.%4")
                                     .arg(column, holder, l.table, l.key));
        set.insert(l.column, {l.table, l.value});
    }
    return true;
}

// Whether the column names rows of the other table by that very column. A reference without a
// column means the other table's key, so that key is looked up first, among all declarations of
// that table. References chosen by another column's value count too.
bool StandinModules::refersTo(const QString &table, const QString &column, const QString &other,
                              const QString &otherColumn) const
{
    QString otherKey;
    for (const StandinTable &t : m_tables) {
        if (t.name == other && !t.key.isEmpty())
            otherKey = t.key;
    }
    return std::any_of(m_tables.cbegin(), m_tables.cend(), [&](const StandinTable &t) {
        if (t.name != table)
            return false;
        const QList<StandinReference> references = t.allReferences();
        // Example: if "unitNo" refers to "cmn_unit" with no column, it matches a question about
        // the key of "cmn_unit"; if it refers to "cmn_unit.code", it matches "code" and not the
        // key.
        return std::any_of(references.cbegin(), references.cend(), [&](const StandinReference &r) {
            return r.column == column && r.table == other &&
                   (r.referredColumn.isEmpty() ? otherKey : r.referredColumn) == otherColumn;
        });
    });
}

// Tests one declaration, but against the columns and references of all of them, so files may split
// a table between them. validate calls it for each declaration in turn.
bool StandinModules::checkTableReferences(const StandinTable &t, QString *error) const
{
    const QString where = QStringLiteral("%1: table %2").arg(t.origin, t.name);
    // The column may come from another module's declaration of the same table.
    for (const StandinReference &r : t.allReferences()) {
        const bool known = std::any_of(m_tables.cbegin(), m_tables.cend(),
                                       [&](const StandinTable &o) { return o.name == r.table; });
        if (!declared(t.name, r.column) || !known)
            return fail(
                error,
                where + QStringLiteral(" refers with unknown column %1 to table %2").arg(r.column, r.table));
        if (!r.referredColumn.isEmpty() && !declared(r.table, r.referredColumn))
            return fail(error,
                        where + QStringLiteral(" refers with column %1 to unknown column %2 of table %3")
                                    .arg(r.column, r.referredColumn, r.table));
        if (!r.by.isEmpty() && !declared(t.name, r.by))
            return fail(error,
                        where + QStringLiteral(" chooses the table column %1 refers to by unknown column %2")
                                    .arg(r.column, r.by));
    }
    // A column names rows one way, whichever file says it.
    for (auto it = t.referencesBy.cbegin(); it != t.referencesBy.cend(); ++it) {
        // Searches all declarations of the table, so the clash is found when one file declares the
        // plain reference and another the chosen one.
        const bool plain = std::any_of(m_tables.cbegin(), m_tables.cend(), [&](const StandinTable &o) {
            return o.name == t.name && o.references.contains(it.key());
        });
        if (plain)
            return fail(error,
                        where + QStringLiteral(" declares column %1 as a reference of one table and of "
                                               "a table chosen by %2")
                                    .arg(it.key(), it->by));
    }
    // The columns of all indexes are joined into one list, as here it matters just that each
    // exists; their grouping stays in the table.
    QStringList indexed;
    for (const QStringList &index : t.indexes)
        indexed += index;
    for (const QString &column :
         t.money + t.quantities + t.notReferences + t.owned + indexed + t.timeCounts.keys()) {
        if (!declared(t.name, column))
            return fail(error, where + QStringLiteral(" names unknown column %1").arg(column));
    }
    // A count of time is counted in a unit the column names by its number.
    for (auto it = t.timeCounts.cbegin(); it != t.timeCounts.cend(); ++it) {
        // The unit column has to refer to "cmn_unit" by its number. A reference by another column
        // of that table does not do, even though it would lead to a unit too.
        if (!refersTo(t.name, it.value(), QStringLiteral("cmn_unit"), QStringLiteral("unitNo")))
            return fail(error,
                        where + QStringLiteral(": the unit of count %1, %2, declares no reference to a unit")
                                    .arg(it.key(), it.value()));
    }
    for (const QString &cycle : t.cycles) {
        if (!t.timeCounts.contains(cycle))
            return fail(error, where + QStringLiteral(": cycle %1 is no count of time").arg(cycle));
    }
    for (auto it = t.onDelete.cbegin(); it != t.onDelete.cend(); ++it) {
        // The reference may be declared in another file than the delete rule, so all declarations
        // of this table are asked.
        const bool reference =
            std::any_of(m_tables.cbegin(), m_tables.cend(), [&](const StandinTable &other) {
                return other.name == t.name && other.refers(it.key());
            });
        if (!reference)
            return fail(
                error,
                where +
                    QStringLiteral(": onDelete names column %1, which declares no reference").arg(it.key()));
        if (it.value() != QLatin1String("cascade") && it.value() != QLatin1String("keep"))
            return fail(error, where + QStringLiteral(": onDelete of column %1 is \"%2\", not \"cascade\" or "
                                                      "\"keep\"")
                                           .arg(it.key(), it.value()));
    }
    return true;
}

// The columns a workflow keeps up: those named by the workflow itself and those its transition
// routes set, stamp or fill. validate forbids routes to list them, and writtenColumns leaves them
// out, so an edit cannot move a record past its workflow.
QSet<QString> StandinModules::workflowColumns(const QString &table) const
{
    QSet<QString> columns;
    for (const auto &w : m_workflows) {
        if (w->table != table)
            continue;
        for (const QString &c : QStringList{w->status, w->nameColumn, w->workItem, w->holder} + w->authors) {
            if (!c.isEmpty())
                columns.insert(c);
        }
    }
    for (const StandinRoute &r : m_routes) {
        // Goes by the workflow's table and looks at the routes of all modules, so a transition
        // declared in another file also protects its columns.
        if (!r.transition || r.transition->workflow->table != table)
            continue;
        for (const StandinMove &move : r.transition->moves) {
            for (auto it = move.set.cbegin(); it != move.set.cend(); ++it)
                columns.insert(it.key());
        }
        for (auto it = r.transition->stamp.cbegin(); it != r.transition->stamp.cend(); ++it)
            columns.insert(it.key());
        for (auto it = r.transition->fill.cbegin(); it != r.transition->fill.cend(); ++it)
            columns.insert(it.key());
    }
    return columns;
}

// The columns written by operations: the "owned" ones of all declarations and the one stamped with
// the time of an add. They are kept from clients in the same way as workflowColumns.
QSet<QString> StandinModules::operationColumns(const QString &table) const
{
    QSet<QString> columns;
    for (const StandinTable &t : m_tables) {
        if (t.name == table)
            columns.unite(QSet<QString>(t.owned.cbegin(), t.owned.cend()));
    }
    if (m_addedAt.contains(table))
        columns.insert(m_addedAt.value(table));
    return columns;
}

// The columns an add or edit takes. A list in the file is used as it stands; otherwise it is the
// table's columns, over all its declarations, less those a workflow or an operation keeps. With
// columns "a", "status" and "b" and a workflow on "status", the result is "a" and "b".
QStringList StandinModules::writtenColumns(const StandinRoute &r) const
{
    if (r.writesOnly)
        return r.writes;
    QStringList writes = r.writes;
    const QSet<QString> kept = workflowColumns(r.table) + operationColumns(r.table);
    for (const StandinTable &t : m_tables) {
        if (t.name != r.table)
            continue;
        for (const StandinColumn &c : t.columns) {
            // The second test keeps a column that several files declare from being listed twice.
            if (!kept.contains(c.name) && !writes.contains(c.name))
                writes << c.name;
        }
    }
    return writes;
}

// The required columns of all declarations, each once. validate uses them to check add routes, and
// resolveWrites copies them to the routes.
QStringList StandinModules::requiredColumns(const QString &table) const
{
    QStringList required;
    for (const StandinTable &t : m_tables) {
        if (t.name != table)
            continue;
        QStringList columns = t.required;
        // A column that chooses the table of a reference is required without being listed, because
        // without its value nobody could tell which table the reference names.
        for (const StandinReferenceBy &by : t.referencesBy)
            columns << by.by;
        for (const QString &column : std::as_const(columns)) {
            if (!required.contains(column))
                required << column;
        }
    }
    return required;
}

// Fixes on each add and edit route the columns it writes and requires. It has to run after
// loading, as a file loaded later can add columns or workflows that change the answer. Columns
// added by keepChineseNames are counted as well if that ran first, since hidden columns are not
// left out here.
void StandinModules::resolveWrites()
{
    for (StandinRoute &r : m_routes) {
        if (r.kind != QLatin1String("add") && r.kind != QLatin1String("edit"))
            continue;
        r.writes = writtenColumns(r);
        // From here on writtenColumns returns the stored list, so running this again does not
        // change it.
        r.writesOnly = true;
        r.required = requiredColumns(r.table);
        for (const StandinTable &t : std::as_const(m_tables)) {
            // Gathers the refusal sentences of all declarations. Where two files word the same
            // column differently, the later one is used.
            if (t.name == r.table)
                r.requiredRefusals.insert(t.requiredRefusals);
        }
    }
}

// Gives each table that holds a workflow's status names a second, hidden column for the Chinese
// name. All declarations of such a table get it, and one that has it already is passed over, so a
// second run or a second workflow on the same table adds nothing.
void StandinModules::keepChineseNames()
{
    for (const auto &w : std::as_const(m_workflows)) {
        for (StandinTable &t : m_tables) {
            if (w->namesTable.isEmpty() || t.name != w->namesTable || t.chineseNames.contains(w->namesValue))
                continue;
            // The column is named after the one it translates: "name" gets "nameCn".
            const QString chinese = w->namesValue + QStringLiteral("Cn");
            t.chineseNames.insert(w->namesValue, chinese);
            // A file may declare the column itself; then it is not added again, but it is still
            // hidden.
            if (!t.hasColumn(chinese))
                t.columns.append({chinese, QStringLiteral("text")});
            if (!t.hidden.contains(chinese))
                t.hidden.append(chinese);
        }
    }
}

// Works out for each table the column that names its company, and whether its keys are unique just
// within a company. checkReferences and checkStartRows read the result, so this has to run before
// them and after all routes are loaded.
void StandinModules::markCompanyTables()
{
    QMap<QString, QString> company;
    QSet<QString> typedKeys;
    for (const StandinRoute &r : m_routes) {
        for (auto it = r.session.cbegin(); it != r.session.cend(); ++it) {
            // A binding by a route comes first, whatever the column is called. The first one found
            // for a table is kept.
            if (it.value() == QLatin1String("companyNo") && !company.contains(r.table))
                company.insert(r.table, it.key());
        }
        // Keys the client types may be the same in two companies; this remembers the tables with
        // such keys for the decision below.
        if (r.clientKey)
            typedKeys.insert(r.table);
    }
    for (const StandinTable &t : m_tables) {
        // A table no route binds to the company still belongs to one if it has a "companyNo"
        // column.
        if (!company.contains(t.name) && t.hasColumn(QStringLiteral("companyNo")))
            company.insert(t.name, QStringLiteral("companyNo"));
    }
    for (StandinTable &t : m_tables) {
        t.companyColumn = company.value(t.name);
        // The company's own column as key is excluded: such a key names the company itself and
        // cannot repeat from one company to the next.
        t.keyPerCompany =
            typedKeys.contains(t.name) && !t.companyColumn.isEmpty() && t.companyColumn != t.key;
    }
}

// One entry per table, starting from its first declaration. Later ones add columns, references,
// "notReferences" and the company marks; other parts, "onDelete" and "referredColumns" among them,
// stay those of the first. Code needing these over all files therefore reads m_tables, as
// checkStartRows and collectNeeded do.
QMap<QString, StandinTable> StandinModules::mergedTables() const
{
    QMap<QString, StandinTable> merged;
    for (const StandinTable &t : m_tables) {
        // The lookup creates an empty entry for a name met for the first time; its empty name
        // shows that the declaration can be copied whole.
        StandinTable &m = merged[t.name];
        if (m.name.isEmpty()) {
            m = t;
            continue;
        }
        // A column known already keeps the type of the earlier declaration.
        for (const StandinColumn &c : t.columns) {
            if (!m.hasColumn(c.name))
                m.columns.append(c);
        }
        for (auto it = t.references.cbegin(); it != t.references.cend(); ++it)
            m.references.insert(it.key(), it.value());
        for (auto it = t.referencesBy.cbegin(); it != t.referencesBy.cend(); ++it)
            m.referencesBy.insert(it.key(), it.value());
        m.notReferences << t.notReferences;
        if (m.companyColumn.isEmpty())
            m.companyColumn = t.companyColumn;
        m.keyPerCompany = m.keyPerCompany || t.keyPerCompany;
    }
    return merged;
}

// Finds columns that carry the name of another table's key but do not say whether they refer to
// it. If "shipNo" is the key of "org_ship", a "shipNo" elsewhere must be a reference or stand
// under "notReferences". Needs markCompanyTables first, because the company column is exempt.
bool StandinModules::checkReferences(QString *error) const
{
    // Each table once, as the store merges its declarations.
    const QMap<QString, StandinTable> merged = mergedTables();
    // The keys of the tables: a column of that name in another table names one of their rows,
    // unless declared to hold something else.
    QMap<QString, QStringList> owners;
    // Several tables can have a key of the same name, so each name leads to a list, which the
    // error shows in full.
    for (const StandinTable &t : std::as_const(merged))
        owners[t.key] << t.name;
    for (const StandinTable &t : std::as_const(merged)) {
        for (const StandinColumn &c : t.columns) {
            if (c.name == t.key || c.name == t.companyColumn || !owners.contains(c.name) ||
                t.refers(c.name) || t.notReferences.contains(c.name))
                continue;
            return fail(
                error, QStringLiteral("%1: table %2: column %3 names a row of %4 but declares no reference "
                                      "(\"references\", or \"notReferences\" for another meaning)")
                           .arg(t.origin, t.name, c.name, owners.value(c.name).join(QStringLiteral(" or "))));
        }
    }
    return true;
}

// Checks the rows a new company or ship starts with and, in passing, stores the chosen demo rows
// in each declaration, which is why it is not const. Needs all files loaded and markCompanyTables
// run, since a table without a company column is refused.
bool StandinModules::checkStartRows(QString *error)
{
    // Where a table's rows are made is a window the menus open.
    for (const StandinTable &t : std::as_const(m_tables)) {
        if (!t.madeIn.isEmpty() && !action(t.madeIn))
            return fail(error, QStringLiteral("%1: table %2: \"madeIn\" names %3, no menu entry")
                                   .arg(t.origin, t.name, t.madeIn));
    }
    const QMap<QString, StandinTable> merged = mergedTables();
    const QString company = demoCompany();
    for (const bool ship : {false, true}) {
        for (StandinStartTable &start : ship ? m_shipRows : m_companyRows) {
            const QString where = QStringLiteral("%1: table %2: \"%3\"")
                                      .arg(start.origin, start.table,
                                           ship ? QStringLiteral("shipRows") : QStringLiteral("companyRows"));
            const StandinTable table = merged.value(start.table);
            // Columns from "where", "set", "tree" and "root" are checked together against the
            // merged table, so they may come from another file's declaration.
            const QStringList named = start.where.keys() + start.set.keys() + start.tree + start.root.keys();
            for (const QString &column : named) {
                if (!table.hasColumn(column))
                    return fail(error,
                                where + QStringLiteral(" names %1, no column of the table").arg(column));
            }
            if (table.companyColumn.isEmpty())
                return fail(error, where + QStringLiteral(": the table's rows are no company's own"));
            // A ship's copies name it in the one column naming a ship.
            QString shipColumn;
            if (ship) {
                // Just plain references to "org_ship" are considered, not those chosen by another
                // column. Should there be several, the last in the map's order is used, so a table
                // for ships is meant to have one.
                for (auto it = table.references.cbegin(); it != table.references.cend(); ++it) {
                    if (it.value() == QLatin1String("org_ship"))
                        shipColumn = it.key();
                }
                if (shipColumn.isEmpty())
                    return fail(error, where + QStringLiteral(": the table has no column naming a ship"));
                // What a ship starts with is its own: it goes with the ship, which nothing else keeps.
                bool cascades = false;
                // Reads m_tables and not the merged table, because merging keeps the "onDelete" of
                // the first declaration alone.
                for (const StandinTable &t : std::as_const(m_tables))
                    cascades = cascades || (t.name == start.table &&
                                            t.onDelete.value(shipColumn) == QLatin1String("cascade"));
                if (!cascades)
                    return fail(error,
                                where + QStringLiteral(": the copies go with their ship (\"onDelete\": "
                                                       "{\"%1\": \"cascade\"})")
                                            .arg(shipColumn));
                const StandinTable ships = merged.value(QStringLiteral("org_ship"));
                // Goes over the values of the map: its keys are columns of this table, checked
                // above, and its values are columns of the ship.
                for (const QString &column : start.root) {
                    if (!ships.hasColumn(column))
                        return fail(
                            error,
                            where + QStringLiteral(" gives the root %1, no column of a ship").arg(column));
                }
            }
            // Emptied first, so that running the check again does not gather the rows twice.
            start.rows.clear();
            for (const StandinSeedRows &rows : std::as_const(m_rows)) {
                if (rows.table != start.table)
                    continue;
                for (const QJsonValue &v : rows.rows) {
                    QVariantMap row;
                    const QJsonObject o = v.toObject();
                    for (auto it = o.begin(); it != o.end(); ++it) {
                        // Values become text, so a number in a demo row can be compared with the
                        // text of "where" and with keys. The file's "comment" is no column and is
                        // left out.
                        if (it.key() != QLatin1String("comment"))
                            row.insert(it.key(), it.value().isString() ? it.value().toString()
                                                                       : it.value().toVariant().toString());
                    }
                    // For companies the rows come from the demo company alone, or a new company
                    // would get copies of other companies' rows. For ships "where" alone decides.
                    // All conditions of "where" must hold.
                    bool chosen = ship || row.value(table.companyColumn).toString() == company;
                    for (auto it = start.where.cbegin(); it != start.where.cend(); ++it)
                        chosen = chosen && row.value(it.key()).toString() == it.value();
                    if (chosen)
                        start.rows.append(row);
                }
            }
            if (start.rows.isEmpty())
                return fail(error, where + QStringLiteral(" chooses no demo row"));
            // A copy names only rows it is copied with and rows every company shares.
            QSet<QString> keys, demoKeys;
            // "keys" holds the rows being copied, "demoKeys" all demo rows of the table; the
            // difference is what a copy must not point at.
            for (const QVariantMap &row : std::as_const(start.rows))
                keys.insert(row.value(table.key).toString());
            for (const StandinSeedRows &rows : std::as_const(m_rows)) {
                for (const QJsonValue &v : rows.rows) {
                    if (rows.table == start.table)
                        demoKeys.insert(v.toObject().value(table.key).toString());
                }
            }
            for (const QVariantMap &row : std::as_const(start.rows)) {
                for (auto it = row.cbegin(); it != row.cend(); ++it) {
                    const QString column = it.key();
                    const QString value = it.value().toString();
                    // The copies get these columns anew, from their company, their ship or "set",
                    // so what the demo row has there does not matter. An empty value names
                    // nothing.
                    if (value.isEmpty() || column == table.companyColumn || column == shipColumn ||
                        start.set.contains(column))
                        continue;
                    // A tree column names a row of the same table. If rows 1 and 2 are copied and
                    // 3 is not, the value "3" is refused, while "0" passes when no demo row has
                    // that key, as a mark for the top may.
                    if (start.tree.contains(column)) {
                        if (demoKeys.contains(value) && !keys.contains(value))
                            return fail(
                                error,
                                where + QStringLiteral(": row %1 names %2 in %3, a row not copied with it")
                                            .arg(row.value(table.key).toString(), value, column));
                        continue;
                    }
                    // The tables this value names: the one of a plain reference and the one chosen
                    // by the row's own value in "by". A value that chooses none gives an empty
                    // name, which the loop below lets pass.
                    QStringList referred;
                    if (table.references.contains(column))
                        referred << table.references.value(column);
                    if (table.referencesBy.contains(column))
                        referred << table.referencesBy.value(column).tables.value(
                            row.value(table.referencesBy.value(column).by).toString());
                    for (const QString &other : std::as_const(referred)) {
                        // A table with a company column holds rows of particular companies, and
                        // the new company has none of them yet. This includes the table itself, so
                        // a column naming its own rows has to be listed under "tree".
                        if (!merged.value(other).companyColumn.isEmpty())
                            return fail(error,
                                        where +
                                            QStringLiteral(": row %1 names %2 of %3 in %4, a row a new "
                                                           "company does not have")
                                                .arg(row.value(table.key).toString(), value, other, column));
                    }
                }
            }
        }
    }
    return true;
}

// The company of the first demo row of "org_company", in the order the files were loaded, or an
// empty text if there is none. Changing which row comes first changes whose rows new companies are
// given.
QString StandinModules::demoCompany() const
{
    for (const StandinSeedRows &rows : m_rows) {
        if (rows.table == QLatin1String("org_company") && !rows.rows.isEmpty())
            return rows.rows.first().toObject().value(QStringLiteral("companyNo")).toString();
    }
    return {};
}

// Gathers in m_needed, by table and key, the rows that module files, workflows, routes and reports
// name by a fixed value, each with the reasons it is needed. Then it checks that the demo rows
// hold every one, and that each group has at least one row. It starts from an empty map, so it can
// be run again.
bool StandinModules::collectNeeded(QString *error)
{
    m_needed.clear();
    QMap<QString, QString> keys, origins; // table -> its key, the file that declares it first
    for (const StandinTable &t : std::as_const(m_tables)) {
        // The first declaration decides a table's key and the file named for it here; later
        // declarations do not change them.
        if (!keys.contains(t.name)) {
            keys.insert(t.name, t.key);
            origins.insert(t.name, t.origin);
        }
    }
    QMap<QString, QMap<QString, QString>> where; // table -> key -> who names it, for the refusal below
    // Adds a reason for a row once, however many places give it, and remembers the first place
    // that named the row so that the error can point there.
    const auto need = [&](const QString &table, const QString &key, const StandinNeed &what,
                          const QString &by) {
        QList<StandinNeed> &needs = m_needed[table][key];
        if (!needs.contains(what))
            needs.append(what);
        if (!where[table].contains(key))
            where[table].insert(key, by);
    };
    // Rows the module files name.
    for (const StandinTable &t : std::as_const(m_tables)) {
        for (auto it = t.needed.cbegin(); it != t.needed.cend(); ++it) {
            for (const StandinNeed &n : it.value())
                need(t.name, it.key(), n, QStringLiteral("%1: table %2").arg(t.origin, t.name));
        }
    }
    // A workflow's statuses where a table of their own names them: the one a record is made in and
    // those it moves to.
    for (const auto &w : std::as_const(m_workflows)) {
        // A workflow without a table of status names has no rows that its statuses could stand
        // for.
        if (w->namesTable.isEmpty())
            continue;
        const QString by = QStringLiteral("workflow %1").arg(w->name);
        if (!w->initial.isEmpty())
            need(w->namesTable, w->initial, {QStringLiteral("%1 is made in this status.").arg(w->noun), {}},
                 by);
        for (const StandinRoute &r : std::as_const(m_routes)) {
            // Compares the workflow itself and not its name; a route holds the same object that
            // loadWorkflows put into m_workflows.
            if (!r.transition || r.transition->workflow != w)
                continue;
            for (const StandinMove &m : r.transition->moves) {
                // A move can state its new status as its target or among the values it sets. Both
                // are looked at, and an empty one is passed over.
                for (const QString &to : {m.to, m.set.value(w->status)}) {
                    if (!to.isEmpty())
                        need(w->namesTable, to,
                             {QStringLiteral("%1 is moved to this status.").arg(w->noun), {}},
                             QStringLiteral("%1: route %2/%3").arg(r.origin, r.group, r.service));
                }
            }
        }
    }
    // A constant a route writes into, or lists by, a column naming another table's row by its key.
    QMap<QString, QMap<QString, QString>> references; // table -> column -> the table it names by key
    for (const StandinTable &t : std::as_const(m_tables)) {
        // Leaves out references by another column, since there the constant is no key and could
        // not be looked up among the keys of the demo rows.
        for (auto it = t.references.cbegin(); it != t.references.cend(); ++it) {
            if (!t.referredColumns.contains(it.key()))
                references[t.name].insert(it.key(), it.value());
        }
    }
    // Turns constants into needed rows. With "unitNo" referring to "cmn_unit" by its key, a
    // route's fixed "unitNo" of "5" makes row "5" of "cmn_unit" needed. A column that is no such
    // reference is passed over, and so is an empty value.
    const auto constants = [&](const QString &table, const QMap<QString, QStringList> &values,
                               const QString &text, const QString &by) {
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            const QString named = references.value(table).value(it.key());
            if (named.isEmpty())
                continue;
            for (const QString &value : it.value()) {
                if (!value.isEmpty())
                    need(named, value, {text, table}, by);
            }
        }
    };
    const QString adds = QStringLiteral("New %1 take it.");
    const QString lists = QStringLiteral("Lists of %1 choose their rows by it.");
    for (const StandinRoute &r : std::as_const(m_routes)) {
        QMap<QString, QStringList> fixed;
        // Each single value is wrapped in a list, so that "fixed" can go through the same function
        // as "among", which has several values per column.
        for (auto it = r.fixed.cbegin(); it != r.fixed.cend(); ++it)
            fixed.insert(it.key(), {it.value()});
        const QString by = QStringLiteral("%1: route %2/%3").arg(r.origin, r.group, r.service);
        // On an add route the constant is written into new rows; on the others it is taken as a
        // choice of rows, and the reason is worded accordingly.
        constants(r.table, fixed, r.kind == QLatin1String("add") ? adds : lists, by);
        constants(r.table, r.among, lists, by);
        // What a move writes besides the status (a bill's check result).
        if (!r.transition || !r.transition->workflow)
            continue;
        const StandinWorkflow &w = *r.transition->workflow;
        for (const StandinMove &m : r.transition->moves) {
            QMap<QString, QStringList> set;
            for (auto it = m.set.cbegin(); it != m.set.cend(); ++it) {
                // The status was handled above through the table of its names, so it is left out
                // here and does not get a second reason.
                if (it.key() != w.status)
                    set.insert(it.key(), {it.value()});
            }
            constants(w.table, set, QStringLiteral("Moves of %1 write it."), by);
        }
    }
    // Folders are in this list too, but without "among" they add nothing.
    for (const StandinReport &report : std::as_const(m_reports))
        constants(report.table, report.among, lists,
                  QStringLiteral("%1: report %2").arg(report.origin, report.name));
    // Each is a demo row of its table, so that every store has it.
    QMap<QString, QSet<QString>> given;
    // The keys the demo rows give, per table and from all files. A key counts when it is written
    // as a string in the file; an unquoted number reads as empty and does not satisfy a need.
    for (const StandinSeedRows &rows : std::as_const(m_rows)) {
        for (const QJsonValue &row : rows.rows)
            given[rows.table].insert(row.toObject().value(keys.value(rows.table)).toString());
    }
    for (auto t = m_needed.cbegin(); t != m_needed.cend(); ++t) {
        // A table can get here without being declared, for instance as a workflow's table of
        // status names. It is refused before its rows are looked at.
        if (!keys.contains(t.key()))
            return fail(error, QStringLiteral("%1 needs rows of unknown table %2")
                                   .arg(where.value(t.key()).first(), t.key()));
        for (auto it = t->cbegin(); it != t->cend(); ++it) {
            if (!given.value(t.key()).contains(it.key()))
                return fail(error, QStringLiteral("%1 needs row %2 of table %3, which no demo row gives")
                                       .arg(where.value(t.key()).value(it.key()), it.key(), t.key()));
        }
    }
    // A group starts with a row, so that every store has one.
    for (const StandinTable &t : std::as_const(m_tables)) {
        // The row may come from any file, but its value must be a string that the group's prefix
        // or value fits. One such row is enough.
        for (const StandinGroup &group : t.groups) {
            bool found = false;
            for (const StandinSeedRows &rows : std::as_const(m_rows)) {
                for (const QJsonValue &row : rows.rows) {
                    const QJsonValue held = row.toObject().value(group.column);
                    found =
                        found || (rows.table == t.name && held.isString() && group.holds(held.toString()));
                }
            }
            if (!found)
                return fail(error, QStringLiteral("%1: table %2: group %3 has no demo row")
                                       .arg(t.origin, t.name, group.name));
        }
    }
    return true;
}

// The menus by their "order". The sort is stable, so menus with the same order keep the sequence
// in which m_menus lists them and do not change places from call to call.
QList<StandinMenu> StandinModules::menus() const
{
    QList<StandinMenu> out = m_menus.values();
    std::stable_sort(out.begin(), out.end(),
                     [](const StandinMenu &a, const StandinMenu &b) { return a.order < b.order; });
    return out;
}

// The route, or null if there is none. It is used while loading to find duplicates and afterwards
// to find a report's page. The pointer leads into m_routes, so it should not be kept across
// further loading.
const StandinRoute *StandinModules::route(const QString &group, const QString &service) const
{
    const qsizetype at = m_routeIndex.value({group, service}, -1);
    return at < 0 ? nullptr : &m_routes.at(at);
}

// Searches the entries of all menus, whose names loadModule keeps unique, and gives null if there
// is none. loadModule uses it against duplicates, validate against reports with the name of an
// entry, and checkStartRows to test "madeIn". The pointer stays good as long as no entries are
// added.
const StandinMenuAction *StandinModules::action(const QString &name) const
{
    for (const StandinMenu &m : m_menus) {
        for (const StandinMenuAction &a : m.actions) {
            if (a.name == name)
                return &a;
        }
    }
    return nullptr;
}
