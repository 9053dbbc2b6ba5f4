#ifndef STANDINPASSWORD_H
#define STANDINPASSWORD_H

#include <QString>

// Salted password hashes (PBKDF2-HMAC-SHA256) in the form "pbkdf2-sha256$<iterations>$<salt>$<hash>".
namespace StandinPassword {
QString hash(const QString &password);
bool verify(const QString &password, const QString &stored);
// A random password of letters and digits, for the first start of a store.
QString generate(int length = 14);
} // namespace StandinPassword

#endif
