#ifndef STANDINCONFIGCIPHER_H
#define STANDINCONFIGCIPHER_H

#include <QByteArray>
#include <QString>

// The client's configuration files are enciphered with the framework's configuration cipher. The
// stand-in uses that very routine (linked from the framework library), so what it writes is what
// the client reads; a build without the framework cannot write configuration.
namespace StandinConfigCipher {
bool available();
bool encipher(const QByteArray &plain, const QString &key, const QString &iv, QByteArray *out);
bool decipher(const QByteArray &data, const QString &key, const QString &iv, QByteArray *out);
} // namespace StandinConfigCipher

#endif
