#ifndef STANDINRIGHTS_H
#define STANDINRIGHTS_H

#include "StandinTypes.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class StandinModules;
class StandinStore;
struct StandinMenu;
struct StandinMenuAction;

// What a user may do. A user holds what the roles of the user's own company grant (every right, a
// grant of the name, of a window code or a menu that holds it, or a resource of one of the roles'
// authorities), narrowed to what the company may use at all (the company's resource grants). A
// system right comes only from a grant of its own name. And the rule that nobody gives or takes away
// more than he holds: a role, a resource or a user's account is handed to, taken from or changed
// only by a user holding all of it, and nothing takes the last administrator away.
class StandinRights
{
public:
    StandinRights(StandinStore &store, const StandinModules &modules);

    struct Grants
    {
        bool all = false;          // a role of every right
        QSet<QString> names;       // granted to the roles by name
        QSet<QString> byAuthority; // the roles' authorities' resources; never a system right
        QString companyNo;         // the user's company
        QSet<QString> company;     // the resource tree nodes the user's company may use
    };
    // The user's grants, kept until the store's tables of roles and grants change.
    Grants of(const QString &userNo);
    // The company's resource grants were changed (else any change of them forgets every company's).
    void companyChanged(const QString &companyNo);

    // A route's rights, any one of them: "session", action names, or a window code.
    bool holds(const QString &userNo, const QStringList &rights);
    bool holdsAction(const Grants &g, const QString &action) const;
    // A window code: the reads the window opens with, held with any of its actions that shows them
    // (a print only prints what another action showed).
    bool holdsWindow(const Grants &g, const QString &code) const;
    bool seesMenuEntry(const Grants &g, const StandinMenu &menu, const StandinMenuAction &entry) const;

    // The user holds whole what a grant of the name gives (a window code: each of its own actions;
    // a menu: each of its entries; a report). Names of no right (the trees' group nodes, report
    // folders) give nothing.
    bool holdsName(const Grants &g, const QString &name) const;
    bool holdsEverySystemRight(const Grants &g) const;
    // The role gives nothing the holder of g lacks: every right only to one who holds every right,
    // a system right only to one who holds every system right.
    bool mayGiveRole(const Grants &g, const QString &roleNo);
    // The user holds every right of the other: his password, lock and account are the holder's to
    // change.
    bool holdsAllOf(const Grants &g, const QString &otherUserNo);
    // The names a role gives: its grants and its authorities' resources.
    QStringList roleNames(const QString &roleNo);

    // An unlocked user of the company holds a role of every right of it.
    bool companyHasAdministrator(const QString &companyNo);
    // An unlocked user holds every system right (true when the modules declare none).
    bool someoneHoldsEverySystemRight();
    // Runs a change that takes rights or users away in one transaction, and undoes it when it left
    // the company without an administrator or the store without a holder of every system right
    // that it had before: nobody could give them back through the windows. The change answers its
    // own refusal or failure, which undoes it too.
    StandinResult takeAway(const QString &companyNo, const std::function<StandinResult()> &change);


private:
    quint64 stamp() const;
    void forget();
    Grants compute(const QString &userNo);
    // The codes of the resource tree nodes the company is given.
    QSet<QString> companyNames(const QString &companyNo);

    StandinStore &m_store;
    const StandinModules &m_modules;
    quint64 m_stamp = 0;
    QHash<QString, Grants> m_cache;
    QHash<QString, QSet<QString>> m_companies;
    quint64 m_companiesStamp = 0;
    // The resource tree's node codes by number; the trees change only at start.
    QHash<QString, QString> m_nodeCodes;
    quint64 m_nodesStamp = ~quint64(0);
};

#endif
