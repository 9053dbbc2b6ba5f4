/*
 * Enciphers and deciphers through one helper around the framework's cipher; built without
 * YV_STANDIN_FRAMEWORK_CIPHER, all three functions just return false and leave the output alone.
 */
#include "StandinConfigCipher.h"

#ifdef YV_STANDIN_FRAMEWORK_CIPHER
#include "YVQConfigCipher.h"

namespace {
bool run(const QByteArray &in, const QString &key, const QString &iv, QByteArray *out, int flag)
{
    // The key belongs to the cipher class and is no argument of the call, so it must be set first,
    // and it is reset below whether the call succeeded or not.
    if (!YVQConfigCipher::setKey(key.toLatin1(), iv.toLatin1()))
        return false;
    const bool ok = cipherConfigData(in, *out, flag);
    YVQConfigCipher::resetKey();
    return ok;
}
} // namespace

bool StandinConfigCipher::available()
{
    return true;
}

bool StandinConfigCipher::encipher(const QByteArray &plain, const QString &key, const QString &iv,
                                   QByteArray *out)
{
    return run(plain, key, iv, out, 0);
}

bool StandinConfigCipher::decipher(const QByteArray &data, const QString &key, const QString &iv,
                                   QByteArray *out)
{
    return run(data, key, iv, out, 1);
}

#else

bool StandinConfigCipher::available()
{
    return false;
}

bool StandinConfigCipher::encipher(const QByteArray &, const QString &, const QString &, QByteArray *)
{
    return false;
}

bool StandinConfigCipher::decipher(const QByteArray &, const QString &, const QString &, QByteArray *)
{
    return false;
}

#endif
