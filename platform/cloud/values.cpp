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

namespace {

bool isInteger(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return true;
        default:
            return false;
    }
}

}  // namespace

QString stringField(const QVariantMap& data, const QString& key, const QString& fallback) {
    const QVariant value = data.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : fallback;
}

qint64 intField(const QVariantMap& data, const QString& key, qint64 fallback) {
    const QVariant value = data.value(key);
    if (isInteger(value))
        return value.toLongLong();
    if (value.typeId() == QMetaType::Double)
        return static_cast<qint64>(value.toDouble());
    return fallback;
}

double doubleField(const QVariantMap& data, const QString& key, double fallback) {
    const QVariant value = data.value(key);
    if (value.typeId() == QMetaType::Double || isInteger(value))
        return value.toDouble();
    return fallback;
}

bool boolField(const QVariantMap& data, const QString& key, bool fallback) {
    const QVariant value = data.value(key);
    return value.typeId() == QMetaType::Bool ? value.toBool() : fallback;
}

std::optional<QDateTime> dateTimeField(const QVariantMap& data, const QString& key) {
    const QVariant value = data.value(key);
    if (value.typeId() != qMetaTypeId<Timestamp>())
        return std::nullopt;
    return value.value<Timestamp>().toDateTime();
}

QVariantMap mapField(const QVariantMap& data, const QString& key) {
    const QVariant value = data.value(key);
    return value.typeId() == QMetaType::QVariantMap ? value.toMap() : QVariantMap();
}

QVariantList listField(const QVariantMap& data, const QString& key) {
    const QVariant value = data.value(key);
    if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList)
        return value.toList();
    return {};
}

}  // namespace quillory::cloud
