/*
 * Makes the PKCE values. Random bytes come from the system generator and are encoded as base64url
 * without padding. The S256 challenge is the base64url SHA-256 of the verifier's UTF-8 text.
 */
#include "app/services/pkce.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>

namespace quillory {
namespace {

QString base64Url(const QByteArray& bytes) {
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

}  // namespace

QString Pkce::generateRandom(int bytes) {
    QByteArray random(bytes, Qt::Uninitialized);
    // bounded(256) lets each byte take any of its 256 values.
    for (char& byte : random)
        byte = char(QRandomGenerator::system()->bounded(256));
    return base64Url(random);
}

QString Pkce::generateCodeVerifier() {
    return generateRandom(64);
}

QString Pkce::computeS256Challenge(const QString& verifier) {
    return base64Url(QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256));
}

}  // namespace quillory
