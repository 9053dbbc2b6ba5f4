#ifndef STANDINAUTH_H
#define STANDINAUTH_H

#include "StandinContext.h"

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

// True when one of the user's roles has every right or is granted the resource name.
bool hasRight(StandinStore &store, const QString &userNo, const QString &resourceName);

// The menu XML for a session's user.
QString menuXml(StandinServices &services, const StandinSession &session);
} // namespace StandinAuth

#endif
