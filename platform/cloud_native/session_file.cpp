/*
 * Saves, reads and removes the signed-in uid as a one-key JSON object {"uid": ...} at a single
 * path.
 */
#include "platform/cloud_native/session_file.h"

#include "platform/core/owner_only.h"
#include "platform/core/whole_file.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtGlobal>

namespace quillory::cloud_native {

std::optional<QString> SessionFile::read() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // An unopenable file, bad JSON, or a missing or empty uid all read as no session.
    const QString uid =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("uid")).toString();
    if (uid.isEmpty())
        return std::nullopt;
    return uid;
}

void SessionFile::write(const QString& uid) const {
    const QByteArray session =
        QJsonDocument(QJsonObject{{QStringLiteral("uid"), uid}}).toJson(QJsonDocument::Compact);
    // The sign-in itself stands; it is only not restored at the next start.
    if (const std::optional<QString> failure = writeWholeFile(path_, session)) {
        qWarning("The session could not be saved: %s", qPrintable(*failure));
        return;
    }
    // The file is restricted to its owner only after a successful write; a failed write returns
    // before this point.
    restrictToOwner(path_);
}

void SessionFile::clear() const {
    QFile::remove(path_);
}

}  // namespace quillory::cloud_native
