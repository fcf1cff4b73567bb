#include "platform/cloud_native/document_codec.h"

#include "platform/cloud/values.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QVariantList>

namespace quillory::cloud_native {
namespace {

// A tag from the private range: "microseconds since the epoch".
constexpr auto kTimestampTag = QCborTag(0x51554c54);

QCborValue toCbor(const QVariant& value);

QCborMap mapToCbor(const QVariantMap& map) {
    QCborMap out;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        out.insert(it.key(), toCbor(it.value()));
    return out;
}

QCborValue toCbor(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return QCborValue(value.toBool());
        case QMetaType::LongLong:
            return QCborValue(value.toLongLong());
        case QMetaType::Double:
            return QCborValue(value.toDouble());
        case QMetaType::QString:
            return QCborValue(value.toString());
        case QMetaType::QVariantList: {
            QCborArray out;
            for (const QVariant& element : value.toList())
                out.append(toCbor(element));
            return out;
        }
        case QMetaType::QVariantMap:
            return mapToCbor(value.toMap());
        default:
            if (value.typeId() == qMetaTypeId<cloud::Timestamp>()) {
                return QCborValue(kTimestampTag,
                                  QCborValue(value.value<cloud::Timestamp>().microsSinceEpoch));
            }
            return QCborValue(QCborValue::Null);
    }
}

QVariant fromCbor(const QCborValue& value);

QVariantMap mapFromCbor(const QCborMap& map) {
    QVariantMap out;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        out.insert(it.key().toString(), fromCbor(it.value()));
    return out;
}

QVariant fromCbor(const QCborValue& value) {
    switch (value.type()) {
        case QCborValue::False:
            return false;
        case QCborValue::True:
            return true;
        case QCborValue::Integer:
            return value.toInteger();
        case QCborValue::Double:
            return value.toDouble();
        case QCborValue::String:
            return value.toString();
        case QCborValue::Array: {
            QVariantList out;
            const QCborArray array = value.toArray();
            out.reserve(array.size());
            for (const QCborValue& element : array)
                out.append(fromCbor(element));
            return out;
        }
        case QCborValue::Map:
            return mapFromCbor(value.toMap());
        case QCborValue::Tag:
            if (value.tag() == kTimestampTag) {
                return QVariant::fromValue(cloud::Timestamp{value.taggedValue().toInteger()});
            }
            return QVariant::fromValue(nullptr);
        default:
            return QVariant::fromValue(nullptr);
    }
}

}  // namespace

QByteArray encodeDocument(const QVariantMap& data) {
    return QCborValue(mapToCbor(data)).toCbor();
}

QVariantMap decodeDocument(const QByteArray& bytes) {
    QCborParserError error;
    const QCborValue value = QCborValue::fromCbor(bytes, &error);
    if (error.error != QCborError::NoError || !value.isMap()) {
        throw cloud::CloudError(QStringLiteral("data-loss"),
                                QStringLiteral("A stored document cannot be read."));
    }
    return mapFromCbor(value.toMap());
}

}  // namespace quillory::cloud_native
