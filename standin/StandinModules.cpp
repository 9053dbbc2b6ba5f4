/*
 * Turns JSON module files into the lists and maps that the accessors hand out. loadDirectory
 * passes each file to loadJson, which appends to the members, so the files add up to one set. Any
 * failure returns false with a text in error, and what was appended before it stays in the
 * members. Call validate after the last file, because a route may name a table that a later file
 * declares. loadJson itself uses route and action to refuse a second declaration of the same name.
 */
#include "StandinModules.h"

#include "StandinStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// loadJson refuses a route of any other kind. Two of them have rules of their own: "custom" must
// name an operation, and "upload" may leave its table empty.
const QStringList kKinds = {"list", "get", "add", "edit", "delete", "set", "upload", "custom"};

// An absent key arrives as an undefined value and reads as an empty list, so callers need no test
// for it. An element that is not a string becomes an empty string and keeps its place.
QStringList stringList(const QJsonValue &v)
{
    QStringList out;
    const QJsonArray array = v.toArray();
    for (const QJsonValue &e : array)
        out << e.toString();
    return out;
}

// Values that are not strings go through QVariant, so a file may write 1 or true without quotes
// and get "1" or "true".
QMap<QString, QString> stringMap(const QJsonValue &v)
{
    QMap<QString, QString> out;
    const QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it)
        out.insert(it.key(),
                   it.value().isString() ? it.value().toString() : it.value().toVariant().toString());
    return out;
}

// Returns false so that a caller can set the text and leave in one statement. A null error pointer
// is allowed and drops the text.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// A misspelt key would otherwise be dropped without a word: every object names only known keys.
bool knownKeys(const QJsonObject &o, const QStringList &known, const QString &where, QString *error)
{
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (!known.contains(it.key()))
            return fail(error, QStringLiteral("%1: unknown key \"%2\"").arg(where, it.key()));
    }
    return true;
}

} // namespace

// Files are read in name order, which makes the result repeatable. The order matters, since menus
// shared between files take some properties from the first file and some from the last. A
// directory without JSON files counts as a failure, and the first bad file ends the load.
bool StandinModules::loadDirectory(const QString &dir, QString *error)
{
    const QFileInfoList files = QDir(dir).entryInfoList({"*.json"}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        return fail(error, QStringLiteral("no module files in %1").arg(dir));
    for (const QFileInfo &fi : files) {
        QFile f(fi.absoluteFilePath());
        if (!f.open(QIODevice::ReadOnly))
            return fail(error, QStringLiteral("cannot read %1").arg(fi.absoluteFilePath()));
        // The bare file name becomes the origin that starts loadJson's error texts.
        if (!loadJson(f.readAll(), fi.fileName(), error))
            return false;
    }
    return true;
}

// Sections are read in a fixed order: tables, routes, rows, menus, windows, grants. Names that
// cross from one section to another are left to validate, so a route may precede its table's file.
bool StandinModules::loadJson(const QByteArray &json, const QString &origin, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    // A text that does not parse gives a null document, which is no object either, so this one
    // test covers bad syntax and a wrong top-level type.
    if (!doc.isObject())
        return fail(error, QStringLiteral("%1: %2").arg(origin, parseError.errorString()));
    const QJsonObject root = doc.object();
    const QString module = root.value("module").toString();
    if (module.isEmpty())
        return fail(error, QStringLiteral("%1: no \"module\" name").arg(origin));
    // "comment" is accepted here and in the objects below but never read: JSON has no comment
    // syntax, so this is where a module file can keep its notes.
    if (!knownKeys(root, {"module", "tables", "routes", "rows", "menu", "windows", "grants", "comment"},
                   origin, error))
        return false;

    const QJsonObject tables = root.value("tables").toObject();
    // QJsonObject iterates in key order, so tables are appended by name and not in the order the
    // file lists them.
    for (auto it = tables.begin(); it != tables.end(); ++it) {
        const QJsonObject t = it.value().toObject();
        if (!knownKeys(t, {"key", "keyPrefix", "columns", "hidden", "publicFiles", "comment"},
                       origin + ": table " + it.key(), error))
            return false;
        StandinTable table;
        table.name = it.key();
        table.key = t.value("key").toString();
        table.keyPrefix = t.value("keyPrefix").toString();
        table.hidden = stringList(t.value("hidden"));
        table.publicFiles = t.value("publicFiles").toString();
        const QJsonArray columns = t.value("columns").toArray();
        for (const QJsonValue &c : columns) {
            StandinColumn col;
            // A column is either a bare name or an object. "memo" gives a text column, and
            // {"name": "qty", "type": "number"} a number column.
            if (c.isString()) {
                col.name = c.toString();
            } else {
                col.name = c.toObject().value("name").toString();
                col.type = c.toObject().value("type").toString();
            }
            // Runs after both forms, so a bare name and an object without a type both become text
            // before the check below.
            if (col.type.isEmpty())
                col.type = QStringLiteral("text");
            if (col.type != QLatin1String("text") && col.type != QLatin1String("number"))
                return fail(error, QStringLiteral("%1: column %2 has unknown type").arg(origin, col.name));
            table.columns.append(col);
        }
        // Needs the columns filled in above, because the key has to be one of them. An absent
        // "key" reads as empty and is refused here too.
        if (!StandinStore::validIdentifier(table.name) || !table.hasColumn(table.key))
            return fail(
                error,
                QStringLiteral("%1: table %2 needs a valid name and a key column").arg(origin, table.name));
        for (const StandinColumn &c : table.columns) {
            if (!StandinStore::validIdentifier(c.name))
                return fail(error, QStringLiteral("%1: bad column name %2").arg(origin, c.name));
        }
        // An empty publicFiles means that no column is made public, so only a given name is
        // checked.
        if (!table.publicFiles.isEmpty() && !table.writable(table.publicFiles))
            return fail(error, QStringLiteral("%1: table %2 makes the files of unknown column %3 public")
                                   .arg(origin, table.name, table.publicFiles));
        m_tables.append(table);
    }

    const QJsonArray routes = root.value("routes").toArray();
    for (const QJsonValue &v : routes) {
        const QJsonObject o = v.toObject();
        if (!knownKeys(o, {"group",    "service",   "kind",   "table",     "listKey",    "prefix",
                           "keyParam", "filters",   "search", "fixed",     "session",    "set",
                           "sort",     "paged",     "public", "operation", "nameColumn", "pathColumn",
                           "lookups",  "clientKey", "right",   "comment"},
                       origin + ": route " + o.value("service").toString(), error))
            return false;
        StandinRoute r;
        r.module = module;
        r.group = o.value("group").toString();
        r.service = o.value("service").toString();
        r.kind = o.value("kind").toString();
        r.table = o.value("table").toString();
        r.listKey = o.value("listKey").toString();
        // Only an add route gets the "TDto." default. toString falls back for an absent or
        // non-string value, so an add route that writes "prefix": "" really gets no prefix.
        r.prefix =
            o.value("prefix").toString(r.kind == QLatin1String("add") ? QStringLiteral("TDto.") : QString());
        r.keyParam = o.value("keyParam").toString();
        r.filters = stringList(o.value("filters"));
        r.search = stringList(o.value("search"));
        r.fixed = stringMap(o.value("fixed"));
        r.session = stringMap(o.value("session"));
        r.set = stringMap(o.value("set"));
        r.defaultSort = o.value("sort").toString();
        // Paging is on unless the file says false, while clientKey and public are off unless it
        // says true.
        r.paged = o.value("paged").toBool(true);
        r.clientKey = o.value("clientKey").toBool(false);
        r.isPublic = o.value("public").toBool(false);
        r.operation = o.value("operation").toString();
        r.nameColumn = o.value("nameColumn").toString();
        r.pathColumn = o.value("pathColumn").toString();
        const QJsonArray lookups = o.value("lookups").toArray();
        for (const QJsonValue &l : lookups) {
            const QJsonObject lo = l.toObject();
            // Filled by position, so this order has to match the order of the fields in
            // StandinLookup.
            r.lookups.append({lo.value("column").toString(), lo.value("table").toString(),
                              lo.value("key").toString(), lo.value("from").toString(),
                              lo.value("value").toString()});
        }
        const QString where = QStringLiteral("%1: route %2/%3").arg(origin, r.group, r.service);
        // A slash is refused because group and service are joined with one in texts such as "a/b".
        // With slashes allowed, "a/b" with "c" and "a" with "b/c" would both read "a/b/c".
        if (r.group.isEmpty() || r.service.isEmpty() || r.group.contains('/') || r.service.contains('/'))
            return fail(error, where + QStringLiteral(" needs a group and a service"));
        if (!kKinds.contains(r.kind))
            return fail(error, where + QStringLiteral(" has unknown kind \"%1\"").arg(r.kind));
        if (r.kind == QLatin1String("custom") && r.operation.isEmpty())
            return fail(error, where + QStringLiteral(" names no operation"));
        // The new route is not in m_routes yet, so a hit is an earlier one, from this file or from
        // one loaded before. Appending before this test would make each route collide with itself.
        if (route(r.group, r.service))
            return fail(error, where + QStringLiteral(" is declared twice"));
        // The values of "session" name fields of the session, and these three are the ones
        // accepted. The keys are not checked here.
        for (const QString &s : r.session.values()) {
            if (s != QLatin1String("companyNo") && s != QLatin1String("userNo") &&
                s != QLatin1String("loginName"))
                return fail(error, where + QStringLiteral(" binds unknown session field %1").arg(s));
        }
        m_routes.append(r);
    }

    const QJsonObject rows = root.value("rows").toObject();
    // Rows are kept as raw JSON with their module's name; validate later checks that the table
    // exists.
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
        // operator[] creates the menu the first time its name appears and finds it again
        // afterwards, which is how several modules fill one menu.
        StandinMenu &menu = m_menus[name];
        menu.name = name;
        // The first caption stays. A missing one falls back to the name, so a menu "parts" first
        // declared without a caption keeps "parts" even when a later file brings one.
        if (menu.caption.isEmpty())
            menu.caption = o.value("caption").toString(name);
        if (menu.captionChn.isEmpty())
            menu.captionChn = o.value("captionChn").toString();
        // Unlike the captions, the order is overwritten by each declaration that carries one, so
        // the last file read decides. With none it stays at the default of 100.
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
            // Caption and func both fall back to the action's name, so the name has to be read
            // before them.
            a.caption = io.value("caption").toString(a.name);
            a.captionChn = io.value("captionChn").toString();
            a.tip = io.value("tip").toString();
            a.image = io.value("image").toString();
            a.module = io.value("module").toString();
            a.func = io.value("func").toString(a.name);
            a.param = io.value("param").toString();
            a.shortcut = io.value("shortcut").toString();
            if (a.name.isEmpty())
                return fail(error, QStringLiteral("%1: a menu entry without action").arg(origin));
            // The search covers all menus, including the one being filled, since menu is a
            // reference into m_menus. A repeat within one menu is therefore caught as well.
            if (action(a.name))
                return fail(error, QStringLiteral("%1: action %2 is declared twice").arg(origin, a.name));
            menu.actions.append(a);
        }
    }

    const QJsonObject windows = root.value("windows").toObject();
    for (auto it = windows.begin(); it != windows.end(); ++it) {
        // Modules may add names to the same window. The lists are merged without duplicates, and
        // the first appearance sets a name's place.
        QStringList &names = m_windows[it.key()];
        for (const QString &n : stringList(it.value())) {
            if (!names.contains(n))
                names << n;
        }
    }
    const QJsonObject grants = root.value("grants").toObject();
    // Grants are not merged: two modules that grant to the same role leave two entries, each with
    // its module's name.
    for (auto it = grants.begin(); it != grants.end(); ++it)
        m_grants.append({module, it.key(), stringList(it.value())});
    return true;
}

// Stops at the first unknown table name among routes, lookups and seed rows. It changes nothing,
// so it can be run again after more files are loaded.
bool StandinModules::validate(QString *error) const
{
    QSet<QString> tables;
    for (const StandinTable &t : m_tables)
        tables.insert(t.name);
    for (const StandinRoute &r : m_routes) {
        // A custom route is exempt, whatever table it names. An upload route is exempt only while
        // its table is empty; once it names one, that table must exist.
        if (r.kind != QLatin1String("custom") && !(r.kind == QLatin1String("upload") && r.table.isEmpty()) &&
            !tables.contains(r.table))
            return fail(
                error,
                QStringLiteral("route %1/%2 names unknown table \"%3\"").arg(r.group, r.service, r.table));
        // Lookups are checked for custom routes too, as the exemption above covers only the
        // route's own table.
        for (const StandinLookup &l : r.lookups) {
            if (!tables.contains(l.table))
                return fail(
                    error,
                    QStringLiteral("route %1/%2 looks up unknown table %3").arg(r.group, r.service, l.table));
        }
    }
    for (const StandinSeedRows &rows : m_rows) {
        if (!tables.contains(rows.table))
            return fail(
                error,
                QStringLiteral("module %1 has rows for unknown table %2").arg(rows.module, rows.table));
    }
    return true;
}

// The map yields menus by name, and the stable sort keeps that order among equals. With b and a at
// 100 and c at 10 the result is c, a, b. The caller gets copies, so sorting leaves m_menus alone.
QList<StandinMenu> StandinModules::menus() const
{
    QList<StandinMenu> out = m_menus.values();
    std::stable_sort(out.begin(), out.end(),
                     [](const StandinMenu &a, const StandinMenu &b) { return a.order < b.order; });
    return out;
}

// The pointer leads into m_routes, and loading another file may move the list's elements. Fetch it
// after loading and do not keep it across a load. Null means no such pair; the comparison is
// case-sensitive.
const StandinRoute *StandinModules::route(const QString &group, const QString &service) const
{
    for (const StandinRoute &r : m_routes) {
        if (r.group == group && r.service == service)
            return &r;
    }
    return nullptr;
}

// Action names are unique across menus, as loadJson sees to it, so the first hit is the only one.
// The pointer is bound to m_menus in the same way as the one from route.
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
