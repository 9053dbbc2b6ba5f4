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
// Gives every user without a password one (random, or for the demo company's own "admin" and
// "officer" the settings'), and resets theirs to the setting when one is given; a
// password any other user chose is never touched. Appends what was set to `set`; false with a
// reason when a password could not be stored.
bool ensurePasswords(StandinServices &services, QList<NewPassword> *set, QString *error);

// A route's right: "session", an action name, or a window code (held with one of the window's
// actions that shows its reads); of several, any one (StandinRights).
bool holds(StandinServices &services, const QString &userNo, const QString &right);
bool holds(StandinServices &services, const QString &userNo, const QStringList &rights);

// A new password (changed or reset) is long enough; else false with the refusal to answer.
bool acceptablePassword(const StandinServices &services, const QString &password, StandinResult *refusal);

// The user of a company by his own login name (without the company number and "-"); never a
// closed record. Empty when there is none.
QVariantMap openUser(StandinStore &store, const QString &companyNo, const QString &userName);
// A user of the session's company by the full login name (company number, "-", own name); never a
// closed record.
QVariantMap companyUser(const StandinContext &ctx, const QString &loginName);

// The menu XML for a session's user.
QString menuXml(StandinServices &services, const StandinSession &session, bool chinese = false);
} // namespace StandinAuth

#endif
