#ifndef STANDINMODULES_H
#define STANDINMODULES_H

#include "StandinTypes.h"

#include <QJsonArray>
#include <QSet>
#include <memory>

class StandinRecords;
struct StandinWorkflow;

// One entry of the client's action file and of the server menu.
struct StandinMenuAction
{
    QString name;
    QString caption;
    QString captionChn;
    QString tip;
    QString image;
    QString module;
    QString func;
    QString param;
    QString shortcut;
};

// A top-level menu: modules that name the same menu add their entries to it.
struct StandinMenu
{
    QString name;
    QString caption;
    QString captionChn;
    int order = 100;
    QList<StandinMenuAction> actions;
};

// Demo grants of a module: resource names (menus, actions, window codes, window actions) for a role.
struct StandinGrant
{
    QString module;
    QString role;
    QStringList names;
};

// A report of the report server, or a folder of them: a node of the reports' resource tree under
// its fixed number (the client finds a report's address by that number). A report's page is served
// under its service (a "page" route of group "rpt"); it needs a ship or the company ("scope") and
// lists the rows of its table in that scope under the columns' captions.
struct StandinReportColumn
{
    QString name;
    QString caption;
    QString captionChn; // empty: the caption
};

struct StandinReport
{
    QString number;
    QString name; // the resource name a grant gives
    QString caption;
    QString captionChn; // for a client in Chinese; empty: the caption
    QString parent;     // the folder's number; empty for a folder (it stands under the root)
    bool folder = false;
    QString service;
    QString scope; // "ship", "company", or empty: the session's company
    QString table;
    QString sort;
    QList<StandinReportColumn> columns;
    // What a route's list has too: the values a shown row may hold in a column, and names looked
    // up in other tables.
    QMap<QString, QStringList> among;
    QList<StandinLookup> lookups;
    QString origin; // the module file that declared it
};

struct StandinSeedRows
{
    QString module;
    QString table;
    QJsonArray rows;
};

// The module files: one JSON file per module declares its tables, status workflows, routes, demo
// rows, menu entries, window codes with their action names, and the demo roles' grants.
class StandinModules
{
public:
    // The role that a pane's actions are granted to without being listed.
    static QString administratorRole() { return QStringLiteral("R_ADMIN"); }

    // The record tables that module tables may name with "record" (none: naming one is an error).
    void setRecords(const StandinRecords *records) { m_records = records; }
    bool loadDirectory(const QString &dir, QString *error);
    bool loadJson(const QByteArray &json, const QString &origin, QString *error);
    // The custom operations that only read (every other one changes data).
    void setReadingOperations(const QSet<QString> &operations) { m_readers = operations; }
    // Checks what can only be checked once every file is read (routes naming tables and rights).
    bool validate(QString *error) const;
    // A route that changes nothing: a list, a get, a page, or a custom operation that only reads.
    bool reads(const StandinRoute &route) const;
    // Gives the table of every workflow's status names a hidden column "<name>Cn" beside its name
    // column: the status's Chinese name, which a refusal names it by for a Chinese client while the
    // stored name and the lists keep the English one (before validate).
    void keepChineseNames();
    // Names each table's company column (the one routes keep to the session's company, else a
    // column "companyNo"; none for a table all companies share) and whether its key is a code each
    // company types for itself (after validate).
    void markCompanyTables();
    // Gives every add and edit route that names none the columns it writes: its table's, less those
    // the table's workflows and operations own; and every one the columns its table requires
    // (after validate).
    void resolveWrites();
    // Every table that names a row of another by its key's name declares the reference (after
    // markCompanyTables): a module without it does not load.
    bool checkReferences(QString *error) const;
    // Gathers the rows the system needs by number (after validate): those the tables declare under
    // "needed", the statuses a workflow makes and moves records to where a table of their own names
    // them, and the constants a route writes into or lists by a reference column. A module naming a
    // row that no demo row gives, or declaring a group no demo row starts, does not load.
    bool collectNeeded(QString *error);
    // Reads the demo rows each table's "companyRows" and "shipRows" copy for a new company or ship
    // (after markCompanyTables): the columns they name are the table's, the rows are the demo
    // company's (a ship's: any), and a copy names no row of a company but those copied with it (its
    // tree's nodes). A module file declaring otherwise, or a table's "madeIn" naming no menu entry,
    // does not load.
    bool checkStartRows(QString *error);
    const QList<StandinStartTable> &companyRows() const { return m_companyRows; }
    const QList<StandinStartTable> &shipRows() const { return m_shipRows; }
    // The company of the module files' first company row: the demo company, whose rows a new
    // company's copies are made from.
    QString demoCompany() const;
    // Table -> key -> what needs the row.
    const QMap<QString, QMap<QString, QList<StandinNeed>>> &needed() const { return m_needed; }

    // The columns of each table holding the stored paths of files its rows keep ("files"): a file
    // goes with the last row naming it (see StandinStoredFiles).
    const QMap<QString, QStringList> &fileColumns() const { return m_fileColumns; }
    // The column of each table that records uploads holding the upload's stored path ("uploads"):
    // such a row keeps nothing, and goes with its file.
    const QMap<QString, QString> &uploadColumns() const { return m_uploadColumns; }
    // The column of each table that holds when a row was added ("addedAt"): every add route stamps
    // it with the server's time, and no request writes it.
    const QMap<QString, QString> &addedAt() const { return m_addedAt; }

    const QList<StandinTable> &tables() const { return m_tables; }
    const QList<StandinRoute> &routes() const { return m_routes; }
    const QMap<QString, std::shared_ptr<const StandinWorkflow>> &workflows() const { return m_workflows; }
    const QList<StandinSeedRows> &seedRows() const { return m_rows; }
    QList<StandinMenu> menus() const;
    // Each window code with the actions its window shows: its own and those lent to it.
    const QMap<QString, QStringList> &windows() const { return m_windows; }
    // The window's own actions: a grant of the code gives these, and any of them but a print opens
    // the reads of the window. An action lent to a window (the pane of another window it shows)
    // belongs to its lender's code only.
    QStringList ownActions(const QString &code) const;
    bool isLent(const QString &code, const QString &action) const
    {
        return m_lent.value(code).contains(action);
    }
    static bool isPrint(const QString &action) { return action.endsWith(QLatin1String("_PRINT")); }
    const QList<StandinGrant> &grants() const { return m_grants; }
    // Folders first, each followed by its reports.
    const QList<StandinReport> &reports() const { return m_reports; }
    const StandinReport *reportOfService(const QString &service) const;
    // Rights that "every right" and a grant of their window or menu do not imply: only a grant of
    // the name itself gives them (creating companies, publishing updates).
    bool isSystemRight(const QString &name) const { return m_systemRights.contains(name); }
    const QSet<QString> &systemRights() const { return m_systemRights; }
    // The window codes that declare an action as their own.
    QStringList windowsOf(const QString &action) const { return m_actionWindows.value(action); }
    const StandinRoute *route(const QString &group, const QString &service) const;
    const StandinMenuAction *action(const QString &name) const;

private:
    bool loadTable(const QString &name, const QJsonObject &t, const QString &origin, QString *error);
    // The module file's workflows, before any file's routes: a route may lock by a workflow another
    // module declares (the sign-on of a voyage's crew by the voyage's).
    bool loadWorkflows(const QJsonObject &root, const QString &origin, QString *error);
    // The rest of a module file, once the workflows are read.
    bool loadModule(const QJsonObject &root, const QString &origin, QString *error);
    // A route of the "routes" list, or of a pane's (which gives defaults and names its action).
    bool loadRoute(const QJsonObject &o, const QString &module, const QString &origin,
                   const QJsonObject *pane, QString *error);
    bool loadPane(const QJsonObject &pane, const QString &module, const QString &origin, QString *error);
    bool loadReports(const QJsonArray &folders, const QString &origin, QString *error);
    void addWindowActions(const QString &code, const QStringList &actions, bool lent = false);
    // Whether a declaration of the table has the column.
    bool declared(const QString &table, const QString &column) const;
    // The lookups of a route or a report over the rows of `table`: each names a declared table, its
    // key and value columns there, and reads a column the row has (the table's, or one an earlier
    // lookup of the same list set) that declares a reference to that table by that key column.
    // False with the file, the place and the column named.
    bool checkLookups(const QList<StandinLookup> &lookups, const QString &table, const QString &where,
                      QString *error) const;
    // Whether a declaration of `table` names rows of `other` by `column`, as held in `otherColumn`
    // there (plainly or for one value of a reference by another column).
    bool refersTo(const QString &table, const QString &column, const QString &other,
                  const QString &otherColumn) const;
    // The columns of a table its workflows write themselves: the status and its name, the work item,
    // the record's author, and what the transitions' moves set and they stamp or fill.
    QSet<QString> workflowColumns(const QString &table) const;
    // The columns a table declares only its operations write ("owned": quantities, sums, totals),
    // and the one the server stamps with the time of an add ("addedAt").
    QSet<QString> operationColumns(const QString &table) const;
    // The columns an add or edit route writes: those it names, else its table's less those its
    // workflows and operations own.
    QStringList writtenColumns(const StandinRoute &r) const;
    // The columns every row of a table holds: those its declarations require, and each column
    // choosing the table of a reference by another column (a row naming nothing anybody can tell
    // otherwise, and which any later edit could fill).
    QStringList requiredColumns(const QString &table) const;
    // The references of a table's declaration: the columns, the tables they name and the columns
    // there, and what chooses the table of a reference by another column.
    bool checkTableReferences(const StandinTable &t, QString *error) const;
    // Each table once, its declarations merged as the store merges them.
    QMap<QString, StandinTable> mergedTables() const;

    const StandinRecords *m_records = nullptr;
    QList<StandinTable> m_tables;
    QList<StandinRoute> m_routes;
    // Each route's place in m_routes by its group and service: every request looks its route up.
    QHash<QPair<QString, QString>, qsizetype> m_routeIndex;
    QList<StandinSeedRows> m_rows;
    QMap<QString, StandinMenu> m_menus;
    QMap<QString, QStringList> m_windows;
    QList<StandinGrant> m_grants;
    QList<StandinReport> m_reports;
    QSet<QString> m_systemRights;
    QMap<QString, QStringList> m_actionWindows;
    QMap<QString, QSet<QString>> m_lent; // window code -> the actions lent to it
    QSet<QString> m_readers;
    QSet<QString> m_loaded; // the "module" names of the files loaded
    QMap<QString, std::shared_ptr<const StandinWorkflow>> m_workflows;
    QMap<QString, QMap<QString, QList<StandinNeed>>> m_needed;
    QMap<QString, QStringList> m_fileColumns;
    QMap<QString, QString> m_uploadColumns;
    QMap<QString, QString> m_addedAt;
    QList<StandinStartTable> m_companyRows;
    QList<StandinStartTable> m_shipRows;
};

#endif
