/*
 * Decodes the payload of a Google id token, checks its issuer, audience and expiry, and builds an
 * identity from its claims. payloadOf splits the token into its three dot-separated parts and
 * reads the middle one as base64url JSON. verifyGoogleIdToken then tests the claims in turn. Any
 * failure goes through reject, which throws AccountError "invalid-credential" with the reason.
 */
#include "platform/cloud_native/google_id_token.h"

#include "platform/cloud_native/account.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quillory::cloud_native {
namespace {

[[noreturn]] void reject(const QString& why) {
    throw AccountError(QStringLiteral("invalid-credential"),
                       QStringLiteral("The Google credential is not valid: ") + why);
}

QJsonObject payloadOf(const QString& idToken) {
    const QStringList parts = idToken.split(QLatin1Char('.'));
    if (parts.size() != 3)
        reject(QStringLiteral("not a token"));
    // With AbortOnBase64DecodingErrors the result tests false on bad input, so a malformed payload
    // is refused rather than partly decoded.
    const auto decoded = QByteArray::fromBase64Encoding(
        parts[1].toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        reject(QStringLiteral("not a token"));
    const QJsonDocument json = QJsonDocument::fromJson(*decoded);
    if (!json.isObject())
        reject(QStringLiteral("not a token"));
    return json.object();
}

bool audienceMatches(const QJsonValue& audience, const QString& clientId) {
    if (audience.isArray())
        return audience.toArray().contains(QJsonValue(clientId));
    return audience.toString() == clientId;
}

}  // namespace

GoogleIdentity verifyGoogleIdToken(const QString& idToken, const QString& clientId, const QDateTime& now) {
    const QJsonObject claims = payloadOf(idToken);
    const QString issuer = claims.value(QStringLiteral("iss")).toString();
    if (issuer != QLatin1String("accounts.google.com") &&
        issuer != QLatin1String("https://accounts.google.com")) {
        reject(QStringLiteral("wrong issuer"));
    }
    // An empty client id is refused outright, so a token whose aud is missing or empty can never
    // match it.
    if (clientId.isEmpty() || !audienceMatches(claims.value(QStringLiteral("aud")), clientId)) {
        reject(QStringLiteral("wrong audience"));
    }
    // A missing or non-numeric exp reads as 0 and counts as expired; an exp equal to now is
    // already expired.
    const qint64 expiry = qint64(claims.value(QStringLiteral("exp")).toDouble(0));
    if (expiry <= now.toSecsSinceEpoch())
        reject(QStringLiteral("expired"));
    const QString subject = claims.value(QStringLiteral("sub")).toString();
    if (subject.isEmpty())
        reject(QStringLiteral("no subject"));
    return GoogleIdentity{subject, claims.value(QStringLiteral("email")).toString().trimmed().toLower(),
                          claims.value(QStringLiteral("name")).toString(),
                          claims.value(QStringLiteral("picture")).toString()};
}

}  // namespace quillory::cloud_native
