#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

namespace quillory {

namespace prefs {
class PreferencesStore;
}

// The NEIS Open API key of this computer: the one the teacher saved in the preferences, else the built-in
// setting. It stays on the device (never in the cloud store) and is never logged.
class NeisKeyStore {
public:
    explicit NeisKeyStore(prefs::PreferencesStore* preferences);

    // 32 lowercase hexadecimal digits.
    static bool isWellFormed(const QString& key);

    // None when neither the preferences nor the built-in setting hold one.
    std::optional<QString> getNeisApiKey() const;
    // Stores `key` without its surrounding blanks. A key that is not well formed fails with ArgumentError
    // (its message is for the teacher) and nothing is stored; a failed write reaches the caller.
    QCoro::Task<> saveNeisApiKey(QString key) const;

private:
    prefs::PreferencesStore* preferences_;
};

}  // namespace quillory
