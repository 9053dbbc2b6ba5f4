#include "YVQConfigCipher.h"
#include "YVQInputLimits.h"

#include <QDebug>
#include <QFile>
#include <QStringList>

#include <mutex>
#include <openssl/evp.h>
#include <openssl/provider.h>

namespace {

struct CipherKey
{
    bool loaded = false;
    QByteArray key;
    QByteArray iv;
};

// A key override must have 4 to 56 bytes, a vector override exactly 8.
bool keyLengthOk(const QByteArray &key)
{
    return key.size() >= 4 && key.size() <= 56;
}

CipherKey &cipherKey()
{
    static CipherKey k;
    if (!k.loaded) {
        k.loaded = true;
        const QByteArray envKey = qgetenv("YV_CONFIG_KEY");
        const QByteArray envIv = qgetenv("YV_CONFIG_IV");
        k.key = envKey.isEmpty() ? YVQConfigCipher::defaultKey() : envKey;
        k.iv = envIv.isEmpty() ? YVQConfigCipher::defaultIv() : envIv;
        // A wrong override is never replaced by the built-in pair: the files would be read or
        // written with a key the installation does not use. The programs stop at start with
        // YVQConfigCipher::settingsError(); anything that still gets here finds every cipher step
        // failing.
        if (!keyLengthOk(k.key) || k.iv.size() != 8) {
            qWarning("%s", qUtf8Printable(YVQConfigCipher::settingsError()));
            k.key.clear();
            k.iv.clear();
        }
    }
    return k;
}

// Blowfish lives in OpenSSL 3's legacy provider. Loading a provider explicitly stops the default
// one from being loaded implicitly, so both are loaded, once per process. The handles are kept
// for the life of the process, so the providers stay owned rather than dropped.
bool loadProviders()
{
    static std::once_flag once;
    static bool ok = false;
    static OSSL_PROVIDER *legacy = nullptr;
    static OSSL_PROVIDER *deflt = nullptr;
    std::call_once(once, [] {
        legacy = OSSL_PROVIDER_load(nullptr, "legacy");
        deflt = OSSL_PROVIDER_load(nullptr, "default");
        ok = legacy && deflt;
        if (!ok)
            qWarning("YVQConfigCipher: could not load the OpenSSL legacy and default providers.");
    });
    return ok;
}

} // namespace

QByteArray YVQConfigCipher::defaultKey()
{
    return QByteArrayLiteral("5937204618");
}

QByteArray YVQConfigCipher::defaultIv()
{
    return QByteArrayLiteral("71930582");
}

QByteArray YVQConfigCipher::key()
{
    return cipherKey().key;
}

QByteArray YVQConfigCipher::iv()
{
    return cipherKey().iv;
}

QString YVQConfigCipher::settingsError()
{
    const QByteArray envKey = qgetenv("YV_CONFIG_KEY");
    const QByteArray envIv = qgetenv("YV_CONFIG_IV");
    QStringList faults;
    if (!envKey.isEmpty() && !keyLengthOk(envKey))
        faults << QStringLiteral("YV_CONFIG_KEY has %1 bytes but must have 4 to 56").arg(envKey.size());
    if (!envIv.isEmpty() && envIv.size() != 8)
        faults << QStringLiteral("YV_CONFIG_IV has %1 bytes but must have exactly 8").arg(envIv.size());
    if (faults.isEmpty())
        return QString();
    return QStringLiteral("The configuration cipher setting is wrong: %1. Correct or remove it; every "
                          "program of the installation must use the same key and vector.")
        .arg(faults.join(QStringLiteral("; ")));
}

bool YVQConfigCipher::setKey(const QByteArray &key, const QByteArray &iv)
{
    if (!keyLengthOk(key) || iv.size() != 8)
        return false;
    CipherKey &k = cipherKey();
    k.key = key;
    k.iv = iv;
    return true;
}

void YVQConfigCipher::resetKey()
{
    cipherKey().loaded = false;
    cipherKey();
}

QByteArray YVQConfigCipher::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // No configuration file comes near this; a larger one is not read into memory at all.
    if (file.size() > YVQInputLimits::kMaxXmlBytes) {
        qWarning("YVQConfigCipher: %s refused: it has %lld bytes.", qUtf8Printable(path),
                 static_cast<long long>(file.size()));
        return QByteArray();
    }
    QByteArray plain;
    if (!cipherConfigData(file.readAll(), plain, Decipher))
        return QByteArray();
    return plain;
}

bool cipherConfigData(const QByteArray &input, QByteArray &output, int flag)
{
    output.clear();
    if (!loadProviders())
        return false;

    const QByteArray key = YVQConfigCipher::key();
    const QByteArray iv = YVQConfigCipher::iv();
    if (key.isEmpty() || iv.isEmpty())
        return false;
    const int enc = flag == YVQConfigCipher::Encipher ? 1 : 0;

    EVP_CIPHER *cipher = EVP_CIPHER_fetch(nullptr, "BF-CFB", nullptr);
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    bool ok =
        cipher && ctx && EVP_CipherInit_ex(ctx, cipher, nullptr, nullptr, nullptr, enc) == 1 &&
        EVP_CIPHER_CTX_set_key_length(ctx, key.size()) == 1 &&
        EVP_CipherInit_ex(ctx, nullptr, nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                          reinterpret_cast<const unsigned char *>(iv.constData()), enc) == 1;
    if (ok && !input.isEmpty()) {
        // A stream mode adds nothing, but leave the cipher a block of head room all the same.
        QByteArray buffer(input.size() + 34, '\0');
        int written = 0;
        ok = EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char *>(buffer.data()), &written,
                              reinterpret_cast<const unsigned char *>(input.constData()), input.size()) == 1;
        if (ok) {
            output = buffer.left(written);
            int tail = 0;
            ok = EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char *>(buffer.data()), &tail) == 1;
        }
    }
    if (!ok)
        qWarning("YVQConfigCipher: a cipher step failed.");
    EVP_CIPHER_CTX_free(ctx);
    EVP_CIPHER_free(cipher);
    return ok;
}
