#include "platform/core/built_in_settings.h"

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
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString secret = randomSecret();
    {
        QSettings file(path, QSettings::IniFormat);
        file.setValue(key, secret);
        file.sync();
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return secret;
}

}  // namespace quillory
