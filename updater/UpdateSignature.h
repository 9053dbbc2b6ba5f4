#ifndef UPDATESIGNATURE_H
#define UPDATESIGNATURE_H

#include <QByteArray>
#include <QList>
#include <QString>

// The signature of an update version's change list. The publisher signs, with its Ed25519 private
// key, a canonical text of the version and of every file with both of its checksums; an
// installation trusts one public key and installs only what that key signed. The same code signs
// and verifies, so both sides always build the same text.
namespace UpdateSignature {

struct SignedFile
{
    QString fileName;
    QString md5;    // hexadecimal, any letter case
    QString sha256; // hexadecimal, any letter case
};

// The bytes that are signed: compact JSON with sorted keys, files sorted by name, checksums in
// lower case.
QByteArray message(const QString &versionId, const QString &version, const QList<SignedFile> &files);

// True only for a well-formed key and a valid signature (both Base64) over the message.
bool verify(const QString &publicKeyBase64, const QByteArray &message, const QString &signatureBase64);

// A new private key in PEM form; empty on failure.
QByteArray generatePrivateKey();
// The raw public key of a PEM private key, in Base64; empty for an unusable key.
QString publicKey(const QByteArray &privateKeyPem);
// The signature of the message in Base64; empty for an unusable key.
QString sign(const QByteArray &privateKeyPem, const QByteArray &message);

// Lower-case hexadecimal SHA-256 of a file's content; empty when it cannot be read.
QString fileSha256(const QString &path);
QString sha256(const QByteArray &data);

} // namespace UpdateSignature

#endif
