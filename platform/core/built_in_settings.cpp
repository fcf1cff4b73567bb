#include "platform/core/built_in_settings.h"

#include "platform/core/owner_only.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>

namespace quillory {
namespace {

QByteArray environmentName(const QString& key) {
    QString name = QStringLiteral("QUILLORY_") + key.toUpper();
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return name.toLatin1();
}

QString randomSecret() {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString secret;
    for (int i = 0; i < 24; ++i) {
        secret += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof(alphabet) - 1))]);
    }
    return secret;
}

// The file may hold secrets (the Google client secret, the NEIS key): only its owner may read it, an
// older, looser file included. Its folder too when it is the program's own, or the program made it; a
// folder that QUILLORY_SETTINGS_FILE names may be shared and is left as it is.
void keepPrivate(const QString& path, bool madeFolder) {
    const QFileInfo file(path);
    if ((madeFolder || qEnvironmentVariableIsEmpty("QUILLORY_SETTINGS_FILE")) && file.dir().exists())
        restrictToOwner(file.path());
    constexpr QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (file.exists() && (file.permissions() & others))
        restrictToOwner(path);
}

}  // namespace

QString BuiltInSettings::settingsFilePath() {
    const QString overridden = qEnvironmentVariable("QUILLORY_SETTINGS_FILE");
    if (!overridden.isEmpty())
        return overridden;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quillory/settings.ini");
}

QString BuiltInSettings::value(const QString& key, const QString& defaultValue) {
    const QByteArray name = environmentName(key);
    if (qEnvironmentVariableIsSet(name.constData()))
        return qEnvironmentVariable(name.constData());
    const QString path = settingsFilePath();
    if (QFileInfo::exists(path)) {
        keepPrivate(path, false);
        QSettings file(path, QSettings::IniFormat);
        if (file.contains(key))
            return file.value(key).toString();
    }
    return defaultValue;
}

QString BuiltInSettings::generatedSecret(const QString& key) {
    const QString existing = value(key);
    if (!existing.isEmpty())
        return existing;
    const QString path = settingsFilePath();
    const QString folder = QFileInfo(path).absolutePath();
    const bool madeFolder = !QFileInfo::exists(folder) && QDir().mkpath(folder);
    // Owner-only before the secret goes in: the rewrite keeps the permissions of the file it replaces.
    QFile(path).open(QIODevice::Append, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    keepPrivate(path, madeFolder);
    const QString secret = randomSecret();
    QSettings file(path, QSettings::IniFormat);
    file.setValue(key, secret);
    file.sync();
    return secret;
}

}  // namespace quillory
