/*
 * Converts between QDateTime and microsecond timestamps, builds the write-time markers as
 * QVariants, and picks a CloudError's user text by its code.
 */
#include "platform/cloud/values.h"

#include <QHash>
#include <QVariantList>
#include <QVariantMap>

namespace quillory::cloud {

Timestamp Timestamp::fromDateTime(const QDateTime& dateTime) {
    // Milliseconds are scaled to microseconds, e.g. 1234 ms becomes 1234000 µs, so the
    // sub-millisecond part is always zero.
    return Timestamp{dateTime.toMSecsSinceEpoch() * 1000};
}

QDateTime Timestamp::toDateTime() const {
    // Floor division, so instants before the epoch do not round towards it.
    qint64 millis = microsSinceEpoch / 1000;
    // E.g. -1500 µs: truncation gives -1 ms, the remainder -500 is negative, so the result is -2
    // ms.
    if (microsSinceEpoch % 1000 < 0)
        --millis;
    return QDateTime::fromMSecsSinceEpoch(millis);
}

QVariant FieldValue::delete_() {
    // Delete and serverTimestamp carry no elements; the wrapped FieldValue is what the codec
    // recognizes by its meta type.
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

namespace {

QString cloudErrorText(const QString& code) {
    static const QHash<QString, QString> texts{
        {QStringLiteral("permission-denied"), QStringLiteral("권한이 없어 처리하지 못했어요")},
        {QStringLiteral("not-found"), QStringLiteral("찾는 데이터가 없어요")},
        {QStringLiteral("already-exists"), QStringLiteral("이미 있는 데이터예요")},
        {QStringLiteral("unavailable"),
         QStringLiteral("저장소에 연결하지 못했어요. 잠시 후 다시 시도해주세요")},
        {QStringLiteral("deadline-exceeded"),
         QStringLiteral("응답 시간이 초과되었어요. 잠시 후 다시 시도해주세요")},
        {QStringLiteral("data-loss"), QStringLiteral("저장된 데이터를 읽을 수 없어요")},
        {QStringLiteral("resource-exhausted"), QStringLiteral("저장 공간이 부족해요")},
        {QStringLiteral("invalid-argument"), QStringLiteral("잘못된 요청이에요")},
    };
    // A code missing from the table, such as "internal", falls back to a general text.
    return texts.value(code, QStringLiteral("데이터를 처리하지 못했어요"));
}

}  // namespace

// The log text joins the code and the store's message, e.g. "not-found: ...", while message_ keeps
// the store's words alone.
CloudError::CloudError(QString code, QString message)
    : AppException(code, cloudErrorText(code), code + QStringLiteral(": ") + message),
      message_(std::move(message)) {}

}  // namespace quillory::cloud
