#include "platform/cloud/cloud_settings.h"

#include "platform/core/built_in_settings.h"

namespace quillory::cloud {

// Reads the demo account from the built-in settings: the e-mail and uid have fallbacks, and the
// password comes from generatedSecret.
DemoAccount demoAccount() {
    return DemoAccount{
        BuiltInSettings::value(QStringLiteral("demo.email"), QStringLiteral("demo@quillory.app")),
        BuiltInSettings::generatedSecret(QStringLiteral("demo.password")),
        BuiltInSettings::value(QStringLiteral("demo.uid"), QStringLiteral("QuilloryDemoAccountUid000001")),
    };
}

// Read without a fallback.
QString googleOAuthClientId() {
    return BuiltInSettings::value(QStringLiteral("google.oauth_client_id"));
}

}  // namespace quillory::cloud
