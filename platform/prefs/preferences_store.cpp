#include "platform/prefs/preferences_store.h"

#include "platform/core/owner_only.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace quillory::prefs {

namespace {

// INI files keep every value as text; a value reads as the type its text spells.
std::optional<QString> textOf(const QVariant& value) {
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

// The file holds the NEIS key: only its owner may read it or list its folder, an older, looser folder or
// file included.
void keepPrivate(const QString& filePath) {
    const QFileInfo file(filePath);
    if (file.dir().exists())
        restrictToOwner(file.path());
    if (file.exists())
        restrictToOwner(filePath);
}

}  // namespace

PreferencesStore::PreferencesStore(QString filePath)
    : filePath_(std::move(filePath)),
      settings_(std::make_unique<QSettings>(filePath_, QSettings::IniFormat)) {
    if (settings_->status() != QSettings::NoError) {
        throw PreferencesError(QStringLiteral("cannot read the preferences file ") + filePath_);
    }
    keepPrivate(filePath_);
}

PreferencesStore::~PreferencesStore() = default;

QString PreferencesStore::defaultFilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("preferences.ini"));
}

std::optional<QString> PreferencesStore::getString(const QString& key) const {
    return textOf(settings_->value(key));
}

std::optional<bool> PreferencesStore::getBool(const QString& key) const {
    const std::optional<QString> text = getString(key);
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return std::nullopt;
}

std::optional<int> PreferencesStore::getInt(const QString& key) const {
    const std::optional<QString> text = getString(key);
    if (!text)
        return std::nullopt;
    bool isInt = false;
    const int value = text->toInt(&isInt);
    return isInt ? std::optional<int>(value) : std::nullopt;
}

bool PreferencesStore::contains(const QString& key) const {
    return settings_->contains(key);
}

QCoro::Task<> PreferencesStore::setString(QString key, QString value) {
    return write(std::move(key), value);
}

QCoro::Task<> PreferencesStore::setBool(QString key, bool value) {
    return write(std::move(key), value);
}

QCoro::Task<> PreferencesStore::setInt(QString key, int value) {
    return write(std::move(key), value);
}

QCoro::Task<> PreferencesStore::remove(QString key) {
    settings_->remove(key);
    flush();
    co_return;
}

QCoro::Task<> PreferencesStore::write(QString key, QVariant value) {
    settings_->setValue(key, value);
    flush();
    co_return;
}

void PreferencesStore::flush() {
    // The folder is private before the file is written into it.
    QDir().mkpath(QFileInfo(filePath_).path());
    keepPrivate(filePath_);
    settings_->sync();
    if (settings_->status() == QSettings::NoError) {
        keepPrivate(filePath_);
        return;
    }
    // QSettings reports its first error for ever after; a new one holds what the file really holds, so
    // the failed value is not read back and later writes report their own outcome.
    settings_.reset();
    settings_ = std::make_unique<QSettings>(filePath_, QSettings::IniFormat);
    throw PreferencesError(QStringLiteral("cannot write the preferences file ") + filePath_);
}

}  // namespace quillory::prefs
