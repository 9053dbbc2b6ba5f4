#ifndef YVQPASSWORDHASH_H
#define YVQPASSWORDHASH_H

#include <QString>

// The session never keeps the user's password in clear: it keeps a salted PBKDF2-SHA256 hash,
// and the lock screen compares what the user types against it.
class YVQPasswordHash
{
public:
    // "pbkdf2-sha256$<iterations>$<salt>$<hash>" (salt and hash in base 64); empty on failure.
    static QString hash(const QString &password);
    // True when password hashes to the stored text; the comparison takes constant time.
    static bool verify(const QString &password, const QString &stored);
};

#endif
