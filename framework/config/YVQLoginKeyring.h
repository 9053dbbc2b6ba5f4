#ifndef YVQLOGINKEYRING_H
#define YVQLOGINKEYRING_H

#include "yvqtcore_global.h"

#include <QString>
#include <functional>

class QObject;

// Where "Remember Password" keeps the password: the desktop's keyring, never a file of ours.
// Reading and writing are asynchronous. Where no keyring answers, nothing is read back and
// nothing is stored; the login settings then remember only the user name.
//
// The environment variable YV_KEYRING chooses another store: "none" (no keyring) or "memory"
// (kept in this process only); tests may also switch with setBackend().
class YVQTCORE_EXPORT YVQLoginKeyring
{
public:
    enum Backend { SystemKeyring, MemoryKeyring, NoKeyring };

    static Backend backend();
    static void setBackend(Backend backend);

    // Calls done with the stored password once it has been read, while context lives; never calls
    // it when there is none or no keyring answered.
    static void readPassword(const QString &account, QObject *context,
                             const std::function<void(const QString &)> &done);
    // Calls stored (while context lives) with whether a keyring took the password.
    static void writePassword(const QString &account, const QString &password, QObject *context = nullptr,
                              const std::function<void(bool)> &stored = {});
    static void removePassword(const QString &account);
};

#endif
