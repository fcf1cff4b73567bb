#pragma once

#include <QDateTime>
#include <QString>

namespace quillory::cloud_native {

struct GoogleIdentity {
    QString subject;
    QString email;
    QString name;
    QString pictureUrl;
};

// Checks the claims of an id token from Google's token endpoint: issuer, audience (our desktop client)
// and expiry, and takes the identity from it. The signature is not checked: that needs Google's current
// keys from the network, which the embedded service does not reach; the token comes straight from the
// token endpoint over TLS in the desktop flow. Throws AccountError "invalid-credential".
GoogleIdentity verifyGoogleIdToken(const QString& idToken, const QString& clientId, const QDateTime& now);

}  // namespace quillory::cloud_native
