#ifndef STANDINPASSWORD_H
#define STANDINPASSWORD_H

#include <QString>

// Salted password hashes (PBKDF2-HMAC-SHA256) in the form "pbkdf2-sha256$<iterations>$<salt>$<hash>".
// A hash keeps the rounds it was made with, so a stored hash is checked with its own count whatever
// the count of new ones is.
namespace StandinPassword {
// A new hash of `iterations` rounds (YVStandinSettings::passwordIterations).
QString hash(const QString &password, int iterations);
// Whether the password gives the stored hash; a stored text that is no hash costs `iterations`
// rounds all the same, so that an unknown user takes as long as a known one.
bool verify(const QString &password, const QString &stored, int iterations);
// A random password of letters and digits, for the first start of a store.
QString generate(int length = 14);
} // namespace StandinPassword

#endif
