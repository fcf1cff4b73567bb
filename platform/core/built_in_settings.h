#pragma once

#include <QString>

namespace quillory {

// Built-in settings (service addresses, client identities, keys, the demo account) with their shipped
// defaults. Each can be replaced, in this order of precedence, by the environment variable
// QUILLORY_<KEY> (key upper-cased, dots as underscores) or by the key in the per-user settings file
// (QUILLORY_SETTINGS_FILE, else <config folder>/quillory/settings.ini). Values are never logged.
class BuiltInSettings {
public:
    static QString value(const QString& key, const QString& defaultValue = {});
    // A secret generated once per user and kept in the settings file (readable by the user only)
    // when neither the environment nor the file holds one.
    static QString generatedSecret(const QString& key);
    static QString settingsFilePath();
};

}  // namespace quillory
