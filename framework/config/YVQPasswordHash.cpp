/*
 * Turns a password into a text that holds what is needed to check it later, and checks a password
 * against such a text. hash() draws a new salt and runs derive(); verify() takes salt and
 * iteration count out of the text, runs derive() again and compares the results.
 */
#include "YVQPasswordHash.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

const char *const kScheme = "pbkdf2-sha256";
const int kIterations = 60000;
const int kSaltBytes = 16;
const int kHashBytes = 32;

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    const QByteArray pw = password.toUtf8();
    QByteArray out(kHashBytes, Qt::Uninitialized);
    // OpenSSL returns 1 on success; the empty array returned otherwise can't be mistaken for a
    // hash, which has 32 bytes.
    if (PKCS5_PBKDF2_HMAC(pw.constData(), int(pw.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
                          iterations, EVP_sha256(), int(out.size()),
                          reinterpret_cast<unsigned char *>(out.data())) != 1)
        return QByteArray();
    return out;
}

} // namespace

QString YVQPasswordHash::hash(const QString &password)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), int(salt.size())) != 1)
        return QString();
    const QByteArray derived = derive(password, salt, kIterations);
    if (derived.isEmpty())
        return QString();
    // A dollar sign can't occur in base 64, so splitting at it gives back exactly four parts.
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(kScheme))
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(derived.toBase64()));
}

bool YVQPasswordHash::verify(const QString &password, const QString &stored)
{
    // The empty text that hash() returns on failure splits into one part and so matches no
    // password.
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != QLatin1String(kScheme))
        return false;
    bool ok = false;
    // The stored count is used, not kIterations, so texts made with another count still verify.
    const int iterations = parts.at(1).toInt(&ok);
    if (!ok || iterations < 1)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts.at(3).toLatin1());
    const QByteArray derived = derive(password, salt, iterations);
    // The lengths must be settled first, because the comparison below reads 32 bytes from each
    // array.
    if (salt.isEmpty() || expected.size() != kHashBytes || derived.size() != kHashBytes)
        return false;
    return CRYPTO_memcmp(derived.constData(), expected.constData(), size_t(kHashBytes)) == 0;
}
