#pragma once

#include "platform/cloud/cloud_app.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quillory {

// The application's built-in settings. Every value is read through BuiltInSettings, so the environment
// (QUILLORY_<KEY>) or the settings file can replace it. Secrets among them are never logged or shown.
class AppConfig {
public:
    static constexpr int kDefaultPeriods = 6;
    static constexpr int kMinPeriods = 4;
    static constexpr int kMaxPeriods = 8;

    // The one periods-per-day rule: none gives 6, otherwise clamped to 4..8.
    static int clampPeriods(std::optional<int> periods);

    static cloud::CloudOptions cloudOptions();

    static QString googleClientId();
    static QString googleClientSecret();  // secret
    static QString googleAuthorizationEndpoint();
    static QString googleTokenEndpoint();

    // The domain that completes a bare login ID into an e-mail address.
    static QString loginIdDomain();

    static QString demoEmail();
    static QString demoUid();
    static QString demoPassword();  // secret; generated once per user, shared with the account service

    // The NEIS Open API key (secret); none when the build carries none.
    static std::optional<QString> neisApiKey();
    static QString neisServiceRoot();

    static QString updateManifestUrl();
    static QStringList updateAllowedHosts();
    static QString guideUrl();
    static QString developerCredit();
    static QString webFontServiceUrl();
};

}  // namespace quillory
