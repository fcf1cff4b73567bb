/*
 * Keeps the NEIS key in the preferences under one name. Reads prefer a saved, non-empty value and
 * otherwise fall back to the built-in setting. Saves trim the key, check its shape and only then
 * write, so a rejected key never reaches the preferences.
 */
#include "app/data/repositories/neis_key_store.h"

#include "app/core/constants/app_config.h"
#include "app/core/utils/state_error.h"
#include "platform/prefs/preferences_store.h"

#include <QRegularExpression>

namespace quillory {
namespace {

const QString kPreference = QStringLiteral("neis_api_key");

}  // namespace

NeisKeyStore::NeisKeyStore(prefs::PreferencesStore* preferences) : preferences_(preferences) {}

bool NeisKeyStore::isWellFormed(const QString& key) {
    // The pattern is static, so it is compiled once. It is anchored at both ends, so uppercase
    // letters, spaces or a 33-character key do not match.
    static const QRegularExpression shape(QStringLiteral("^[0-9a-f]{32}$"));
    return shape.match(key).hasMatch();
}

std::optional<QString> NeisKeyStore::getNeisApiKey() const {
    const std::optional<QString> saved = preferences_->getString(kPreference);
    // A saved empty string counts as no key, so an empty preference falls back to the built-in
    // setting.
    if (saved && !saved->isEmpty())
        return saved;
    return AppConfig::neisApiKey();
}

QCoro::Task<> NeisKeyStore::saveNeisApiKey(QString key) const {
    const QString trimmed = key.trimmed();
    if (!isWellFormed(trimmed)) {
        throw ArgumentError(QStringLiteral(
            "NEIS 인증키는 숫자와 영문 소문자(a~f)로 된 32자리예요. 발급받은 키를 그대로 붙여넣어 주세요"));
    }
    auto stored = preferences_->setString(kPreference, trimmed);
    co_await stored;
}

}  // namespace quillory
