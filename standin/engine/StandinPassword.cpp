/*
 * Makes and checks salted password hashes and draws random passwords, using OpenSSL. hash and
 * verify both go through derive, and the stored text carries the salt and rounds from one to the
 * other. A failure in OpenSSL comes back as an empty text, or as false from verify, so callers of
 * hash and generate must test for empty.
 */
#include "StandinPassword.h"

#include <QByteArray>
#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

const int kHashBytes = 32;

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    const QByteArray pw = password.toUtf8();
    QByteArray out(kHashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(pw.constData(), int(pw.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
                          iterations, EVP_sha256(), kHashBytes,
                          reinterpret_cast<unsigned char *>(out.data())) != 1)
        return {};
    return out;
}

} // namespace

QString StandinPassword::hash(const QString &password, int iterations)
{
    QByteArray salt(16, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), int(salt.size())) != 1)
        return {};
    const QByteArray h = derive(password, salt, iterations);
    if (h.isEmpty())
        return {};
    // Base64 has no dollar sign, so verify's split gives exactly four parts.
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(h.toBase64()));
}

bool StandinPassword::verify(const QString &password, const QString &stored, int iterations)
{
    const QStringList parts = stored.split('$');
    if (parts.size() != 4 || parts.at(0) != QLatin1String("pbkdf2-sha256")) {
        derive(password, QByteArray(16, 'x'), iterations); // same cost whether or not the user exists
        return false;
    }
    bool ok = false;
    const int rounds = parts.at(1).toInt(&ok);
    // The rounds come from the stored text, so their bound limits how long one check can hold its
    // thread.
    if (!ok || rounds < 1 || rounds > 10000000)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts.at(3).toLatin1());
    const QByteArray actual = derive(password, salt, rounds);
    // Without the empty test, a failed derivation would equal an empty stored hash. The sizes must
    // match before the comparison reads both buffers, and its time does not tell where they
    // differ.
    return !actual.isEmpty() && actual.size() == expected.size() &&
           CRYPTO_memcmp(actual.constData(), expected.constData(), size_t(actual.size())) == 0;
}

QString StandinPassword::generate(int length)
{
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    const int n = int(sizeof alphabet) - 1;
    QString out;
    while (out.size() < length) {
        unsigned char b = 0;
        if (RAND_bytes(&b, 1) != 1)
            return {};
        // With 57 characters, 256 % 57 is 28, so bytes from 228 up are drawn again. Each character
        // then has exactly four byte values: 3, 60, 117 and 174 all give D.
        if (b < 256 - (256 % n)) // no bias toward the first letters
            out.append(QLatin1Char(alphabet[b % n]));
    }
    return out;
}
