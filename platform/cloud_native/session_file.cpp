#include "platform/cloud_native/session_file.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QtGlobal>

namespace quillory::cloud_native {

std::optional<QString> SessionFile::read() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString uid =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("uid")).toString();
    if (uid.isEmpty())
        return std::nullopt;
    return uid;
}

void SessionFile::write(const QString& uid) const {
    QSaveFile file(path_);
    const bool saved =
        file.open(QIODevice::WriteOnly) &&
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("uid"), uid}}).toJson(QJsonDocument::Compact)) >
            0 &&
        file.commit();
    // The sign-in itself stands; it is only not restored at the next start.
    if (!saved)
        qWarning("The session could not be saved: %s", qPrintable(file.errorString()));
}

void SessionFile::clear() const {
    QFile::remove(path_);
}

}  // namespace quillory::cloud_native
