#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

namespace quillory::test {

// Points the built-in settings file at a fresh temporary file while it lives, so tests never read or
// write the user's own settings.
class IsolatedSettings {
public:
    IsolatedSettings() : previous_(qgetenv("QUILLORY_SETTINGS_FILE")) {
        qputenv("QUILLORY_SETTINGS_FILE", dir_.filePath(QStringLiteral("settings.ini")).toUtf8());
    }
    ~IsolatedSettings() {
        if (previous_.isEmpty()) {
            qunsetenv("QUILLORY_SETTINGS_FILE");
        } else {
            qputenv("QUILLORY_SETTINGS_FILE", previous_);
        }
    }
    IsolatedSettings(const IsolatedSettings&) = delete;
    IsolatedSettings& operator=(const IsolatedSettings&) = delete;

    QString filePath() const { return dir_.filePath(QStringLiteral("settings.ini")); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

// Sets one environment variable while it lives.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)) {
        previous_ = qgetenv(name);
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_) {
            qputenv(name_, previous_);
        } else {
            qunsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray previous_;
};

}  // namespace quillory::test
