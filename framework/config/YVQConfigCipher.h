#ifndef YVQCONFIGCIPHER_H
#define YVQCONFIGCIPHER_H

#include "yvqtcore_global.h"
#include <QByteArray>

class QString;

// The configuration files of the installation (config/*.xml, *.dat) are stored enciphered with
// Blowfish in CFB64 mode: a stream mode, so the enciphered file has exactly the length of the plain one.
// The key and the initialisation vector are settings: the environment variables YV_CONFIG_KEY and
// YV_CONFIG_IV override the shipped defaults, and setKey() overrides both for the running process.
// Every program that reads or writes these files must use the same pair. An override of the
// wrong length is an error, never replaced by the defaults: settingsError() says what is wrong, and
// the programs stop with that message at start.
class YVQTCORE_EXPORT YVQConfigCipher
{
public:
    enum Direction { Encipher = 0, Decipher = 1 };

    static QByteArray defaultKey();
    static QByteArray defaultIv();
    static QByteArray key();
    static QByteArray iv();
    // The key must be 4 to 56 bytes, the vector 8 bytes; anything else is refused (false).
    static bool setKey(const QByteArray &key, const QByteArray &iv);
    // Empty when the environment's overrides are usable (or absent); else a message for the user.
    static QString settingsError();
    // Back to the environment settings or, without them, the defaults.
    static void resetKey();

    // The deciphered contents of a configuration file; empty when the file cannot be read or
    // deciphered.
    static QByteArray readFile(const QString &path);
};

// flag 0 enciphers (for writing a file), flag 1 deciphers (for reading one). The output is replaced.
// Returns false when a step of the cipher failed; the output then holds what was processed so far.
YVQTCORE_EXPORT bool cipherConfigData(const QByteArray &input, QByteArray &output, int flag);

#endif
