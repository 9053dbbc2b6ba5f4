#ifndef STANDINAUTH_H
#define STANDINAUTH_H

#include "StandinContext.h"

#include <QSet>

class StandinModules;
class StandinOperations;
class StandinStore;

// The framework's own services: log-in, user information, login history, menu, rights, log-out
// and password change; and the passwords of the demo users.
namespace StandinAuth {
void registerOperations(StandinOperations &operations);

struct NewPassword
{
    QString loginName;
    QString password;
};
// Gives every user without a password one (the settings' for "admin" and "officer", else a random
// one), and resets the admin's to the setting when one is given. Appends what was set to `set`;
// false with a reason when a password could not be stored.
bool ensurePasswords(StandinServices &services, QList<NewPassword> *set, QString *error);

// What a user's roles of the user's own company hold: every right, the granted names (menus,
// actions, window codes) and those of the roles' authorities.
struct Grants
{
    bool all = false;
    QSet<QString> names;
    // Names the role's authorities hold through their resources; never a system right.
    QSet<QString> byAuthority;
};
Grants grants(StandinStore &store, const QString &userNo);
// An action is held when granted by name; unless it is a system right, also through every right or
// a grant of a window that declares it.
bool holdsAction(const StandinModules &modules, const Grants &g, const QString &action);
// A route's right: "session", an action name, or a window code (held with any of its actions).
bool holds(StandinServices &services, const QString &userNo, const QString &right);

// A new password (changed or reset) is long enough; else false with the refusal to answer.
bool acceptablePassword(const StandinServices &services, const QString &password, StandinResult *refusal);

// The menu XML for a session's user.
QString menuXml(StandinServices &services, const StandinSession &session, bool chinese = false);
} // namespace StandinAuth

#endif
