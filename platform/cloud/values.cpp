#include "platform/cloud/values.h"

#include <QVariantList>
#include <QVariantMap>

namespace quillory::cloud {

Timestamp Timestamp::fromDateTime(const QDateTime& dateTime) {
    return Timestamp{dateTime.toMSecsSinceEpoch() * 1000};
}

QDateTime Timestamp::toDateTime() const {
    // Floor division, so instants before the epoch do not round towards it.
    qint64 millis = microsSinceEpoch / 1000;
    if (microsSinceEpoch % 1000 < 0)
        --millis;
    return QDateTime::fromMSecsSinceEpoch(millis);
}

QVariant FieldValue::delete_() {
    return QVariant::fromValue(FieldValue(Kind::Delete, {}));
}

QVariant FieldValue::serverTimestamp() {
    return QVariant::fromValue(FieldValue(Kind::ServerTimestamp, {}));
}

QVariant FieldValue::arrayUnion(const QVariantList& elements) {
    return QVariant::fromValue(FieldValue(Kind::ArrayUnion, elements));
}

QVariant FieldValue::arrayRemove(const QVariantList& elements) {
    return QVariant::fromValue(FieldValue(Kind::ArrayRemove, elements));
}

CloudError::CloudError(QString code, QString message)
    : code_(std::move(code)),
      message_(std::move(message)),
      what_((code_ + QStringLiteral(": ") + message_).toUtf8()) {}

}  // namespace quillory::cloud
