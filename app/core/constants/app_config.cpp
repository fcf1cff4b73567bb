/*
 * Supplies the application's configured values. Most getters read one key from BuiltInSettings
 * with a built-in default and trim it, so surrounding whitespace in a setting never reaches
 * callers. The Google client id and the demo account come from the cloud layer instead. Nothing is
 * stored here, and every call goes back to its source.
 */
#include "app/core/constants/app_config.h"

#include "platform/cloud/cloud_settings.h"
#include "platform/core/built_in_settings.h"

#include <algorithm>

namespace quillory {
namespace {

// With the empty default, an unset or blank key yields an empty string.
QString setting(const char* key, const char* defaultValue = "") {
    return BuiltInSettings::value(QString::fromLatin1(key), QString::fromUtf8(defaultValue)).trimmed();
}

}  // namespace

int AppConfig::clampPeriods(std::optional<int> periods) {
    // No value gives kDefaultPeriods; otherwise the value is clamped to the range, so 3 becomes 4,
    // 10 becomes 8 and 6 stays 6.
    if (!periods)
        return kDefaultPeriods;
    return std::clamp(*periods, kMinPeriods, kMaxPeriods);
}

cloud::CloudOptions AppConfig::cloudOptions() {
    cloud::CloudOptions options;
    options.projectId = setting("cloud.project_id", "quillory");
    options.apiKey = setting("cloud.api_key", "quillory-desktop");
    options.appId = setting("cloud.app_id", "1:quillory:desktop");
    options.persistenceEnabled = true;
    options.cacheSizeBytes = -1;
    return options;
}

// Shared with the account service, which checks that Google's id tokens were issued to this client.
QString AppConfig::googleClientId() {
    return cloud::googleOAuthClientId();
}

// The client secret is issued per installation and never shipped in the source.
QString AppConfig::googleClientSecret() {
    return setting("google.client_secret");
}

QString AppConfig::googleAuthorizationEndpoint() {
    return setting("google.authorization_endpoint", "https://accounts.google.com/o/oauth2/v2/auth");
}

QString AppConfig::googleTokenEndpoint() {
    return setting("google.token_endpoint", "https://oauth2.googleapis.com/token");
}

QString AppConfig::loginIdDomain() {
    return setting("auth.login_id_domain", "id.quillory.app");
}

// The demo account is the account service's own: one definition serves both sides.
QString AppConfig::demoEmail() {
    return cloud::demoAccount().email;
}

QString AppConfig::demoUid() {
    return cloud::demoAccount().uid;
}

QString AppConfig::demoPassword() {
    return cloud::demoAccount().password;
}

std::optional<QString> AppConfig::neisApiKey() {
    const QString key = setting("neis.api_key");
    // A key that is empty after trimming counts as no key, so callers test the optional instead of
    // the string.
    if (key.isEmpty())
        return std::nullopt;
    return key;
}

QString AppConfig::neisServiceRoot() {
    return setting("neis.service_root", "https://open.neis.go.kr/hub");
}

QString AppConfig::updateManifestUrl() {
    return setting("update.manifest_url", "https://quillory.app/download/latest.json");
}

QStringList AppConfig::updateAllowedHosts() {
    QStringList hosts;
    // The value is a comma-separated list; each entry is trimmed and lowercased and empty ones are
    // dropped, so "A.com, ,b.org" gives a.com and b.org.
    const QStringList entries =
        setting("update.allowed_hosts", "quillory.app,www.quillory.app,download.quillory.app").split(u',');
    for (const QString& entry : entries) {
        const QString host = entry.trimmed().toLower();
        if (!host.isEmpty())
            hosts.append(host);
    }
    return hosts;
}

QString AppConfig::guideUrl() {
    return setting("guide.url", "https://quillory.app/downloads/2026-school-record-guide.pdf");
}

QString AppConfig::developerCredit() {
    return setting("app.developer_credit", "Quillory 개발팀");
}

QString AppConfig::webFontServiceUrl() {
    return setting("fonts.service_url", "https://fonts.googleapis.com/css2");
}

}  // namespace quillory
