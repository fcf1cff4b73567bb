#pragma once

#include "platform/core/app_exception.h"

#include <QString>
#include <QVariant>

#include <QCoroTask>

#include <memory>
#include <optional>
#include <stdexcept>

class QSettings;

namespace quillory::prefs {

// The preferences file could not be read or written.
class PreferencesError : public AppException {
public:
    explicit PreferencesError(const QString& detail)
        : AppException(QStringLiteral("preferences"), QStringLiteral("설정 파일을 읽거나 저장하지 못했어요"),
                       detail) {}
};

// Small key-value preferences of this machine user, kept in an INI file. Reads are immediate; a write's
// task completes once the value is on disk and throws PreferencesError when it could not be stored.
class PreferencesStore {
public:
    // Opens (or starts) the file; throws PreferencesError when an existing file cannot be read.
    explicit PreferencesStore(QString filePath = defaultFilePath());
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // "preferences.ini" in the user's configuration folder for this application.
    static QString defaultFilePath();
    const QString& filePath() const { return filePath_; }

    // None when the key is missing or its value is not of the asked type.
    std::optional<QString> getString(const QString& key) const;
    std::optional<bool> getBool(const QString& key) const;
    std::optional<int> getInt(const QString& key) const;
    bool contains(const QString& key) const;

    QCoro::Task<> setString(QString key, QString value);
    QCoro::Task<> setBool(QString key, bool value);
    QCoro::Task<> setInt(QString key, int value);
    QCoro::Task<> remove(QString key);

private:
    QCoro::Task<> write(QString key, QVariant value);
    void flush();

    QString filePath_;
    std::unique_ptr<QSettings> settings_;
};

}  // namespace quillory::prefs
