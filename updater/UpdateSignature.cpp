/*
 * Builds the exact bytes that an update's change list is signed over, and makes and checks Ed25519
 * signatures of them through OpenSSL's EVP calls. The publishing side goes through
 * generatePrivateKey, publicKey and sign; the checking side passes the result of message to
 * verify. No state is kept between calls, and OpenSSL objects sit in unique_ptr wrappers, so an
 * early return frees them. Failure is reported as an empty value or false.
 */
#include "UpdateSignature.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <algorithm>
#include <memory>

namespace {

// Sizes in bytes, fixed by Ed25519. verify compares the decoded input with them before OpenSSL
// reads it.
const int kRawKeySize = 32;
const int kSignatureSize = 64;

struct PkeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree
{
    void operator()(EVP_MD_CTX *ctx) const { EVP_MD_CTX_free(ctx); }
};
struct BioFree
{
    void operator()(BIO *bio) const { BIO_free(bio); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;
using Bio = std::unique_ptr<BIO, BioFree>;

// Gives null for empty text, unreadable PEM and keys of another type alike, so callers need one
// test. The type check matters because publicKey and sign use buffers sized for Ed25519.
Pkey readPrivateKey(const QByteArray &pem)
{
    if (pem.isEmpty())
        return nullptr;
    // The BIO reads from pem's own buffer without copying it, so pem must outlive the BIO.
    Bio bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    if (!bio)
        return nullptr;
    Pkey key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_ED25519)
        return nullptr;
    return key;
}

QString hashHex(QCryptographicHash &hash)
{
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

QByteArray UpdateSignature::message(const QString &versionId, const QString &version,
                                    const QList<SignedFile> &files)
{
    // Sorting a copy makes the signed bytes independent of the caller's order: b, a and a, b give
    // the same text.
    QList<SignedFile> sorted = files;
    std::sort(sorted.begin(), sorted.end(),
              [](const SignedFile &a, const SignedFile &b) { return a.fileName < b.fileName; });
    QJsonArray list;
    for (const SignedFile &f : qAsConst(sorted))
        list.append(QJsonObject{{"fileName", f.fileName},
                                {"newMD5", f.md5.trimmed().toLower()},
                                {"newSHA256", f.sha256.trimmed().toLower()}});
    // The purpose names what is signed, so a signature made for anything else never fits here.
    const QJsonObject text{{"purpose", "yorvan update change list 1"},
                           {"versionId", versionId},
                           {"version", version},
                           {"files", list}};
    // QJsonObject keeps its keys sorted, so they come out as files, purpose, version, versionId.
    // Changing a key, the purpose or the format makes existing signatures fail.
    return QJsonDocument(text).toJson(QJsonDocument::Compact);
}

bool UpdateSignature::verify(const QString &publicKeyBase64, const QByteArray &message,
                             const QString &signatureBase64)
{
    // Strict decoding: a stray character inside the text fails the check instead of being skipped.
    const auto decodedKey = QByteArray::fromBase64Encoding(publicKeyBase64.trimmed().toLatin1(),
                                                           QByteArray::AbortOnBase64DecodingErrors);
    const auto decodedSignature = QByteArray::fromBase64Encoding(signatureBase64.trimmed().toLatin1(),
                                                                 QByteArray::AbortOnBase64DecodingErrors);
    if (!decodedKey || !decodedSignature)
        return false;
    const QByteArray *key = &decodedKey.decoded;
    const QByteArray *signature = &decodedSignature.decoded;
    if (key->size() != kRawKeySize || signature->size() != kSignatureSize)
        return false;
    Pkey pkey(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                          reinterpret_cast<const unsigned char *>(key->constData()),
                                          size_t(key->size())));
    MdCtx ctx(EVP_MD_CTX_new());
    // Ed25519 does its own hashing, so the digest stays null and the message is passed whole in
    // one call.
    if (!pkey || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1)
        return false;
    // OpenSSL may return 0 or a negative number on failure, so the result is compared with 1 and
    // not used as a truth value.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(signature->constData()),
                            size_t(signature->size()),
                            reinterpret_cast<const unsigned char *>(message.constData()),
                            size_t(message.size())) == 1;
}

QByteArray UpdateSignature::generatePrivateKey()
{
    Pkey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    Bio bio(BIO_new(BIO_s_mem()));
    if (!key || !bio ||
        PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return QByteArray();
    char *data = nullptr;
    // data points into the BIO's memory; the QByteArray copies it before bio is freed on return.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return size > 0 ? QByteArray(data, int(size)) : QByteArray();
}

QString UpdateSignature::publicKey(const QByteArray &privateKeyPem)
{
    Pkey key = readPrivateKey(privateKeyPem);
    unsigned char raw[kRawKeySize];
    size_t size = sizeof raw;
    if (!key || EVP_PKEY_get_raw_public_key(key.get(), raw, &size) != 1 || size != sizeof raw)
        return QString();
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(raw), int(size)).toBase64());
}

QString UpdateSignature::sign(const QByteArray &privateKeyPem, const QByteArray &message)
{
    Pkey key = readPrivateKey(privateKeyPem);
    MdCtx ctx(EVP_MD_CTX_new());
    if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return QString();
    unsigned char signature[kSignatureSize];
    // Goes in as the buffer's capacity and comes back as the number of bytes written.
    size_t size = sizeof signature;
    if (EVP_DigestSign(ctx.get(), signature, &size,
                       reinterpret_cast<const unsigned char *>(message.constData()),
                       size_t(message.size())) != 1)
        return QString();
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(signature), int(size)).toBase64());
}

QString UpdateSignature::fileSha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A read error gives an empty result, not the hash of the part read so far.
    if (!hash.addData(&file))
        return QString();
    return hashHex(hash);
}

QString UpdateSignature::sha256(const QByteArray &data)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(data);
    return hashHex(hash);
}
