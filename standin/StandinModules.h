#ifndef STANDINMODULES_H
#define STANDINMODULES_H

#include "StandinTypes.h"

#include <QJsonArray>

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

struct StandinSeedRows
{
    QString module;
    QString table;
    QJsonArray rows;
};

// The module files: one JSON file per module declares its tables, routes, demo rows, menu
// entries, window codes with their action names, and the demo roles' grants.
class StandinModules
{
public:
    bool loadDirectory(const QString &dir, QString *error);
    bool loadJson(const QByteArray &json, const QString &origin, QString *error);
    // Checks what can only be checked once every file is read (routes naming tables).
    bool validate(QString *error) const;

    const QList<StandinTable> &tables() const { return m_tables; }
    const QList<StandinRoute> &routes() const { return m_routes; }
    const QList<StandinSeedRows> &seedRows() const { return m_rows; }
    QList<StandinMenu> menus() const;
    const QMap<QString, QStringList> &windows() const { return m_windows; }
    const QList<StandinGrant> &grants() const { return m_grants; }
    const StandinRoute *route(const QString &group, const QString &service) const;
    const StandinMenuAction *action(const QString &name) const;

private:
    QList<StandinTable> m_tables;
    QList<StandinRoute> m_routes;
    QList<StandinSeedRows> m_rows;
    QMap<QString, StandinMenu> m_menus;
    QMap<QString, QStringList> m_windows;
    QList<StandinGrant> m_grants;
};

#endif
