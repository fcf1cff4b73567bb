/*
 * Implements the stored-field readers and writers. Each reader looks its key up once and tests the
 * QVariant's type id, then returns the value, a fallback or none, or throws RecordTypeError naming
 * the field and the kind it expected. Numbers of every integer and floating-point type go through
 * asInteger, which checks them against the range of int. Timestamps pass through cloud::Timestamp
 * in both directions, and the writers produce exactly the forms the readers accept.
 */
#include "app/core/utils/stored_fields.h"

#include "platform/cloud/values.h"
#include "platform/core/clock.h"

#include <cmath>
#include <limits>

namespace quillory {

// The user sees only the general damaged-data text. The field and the expected kind go into the
// developer text; for example, field "date" and "a timestamp" give: stored field "date" is not a
// timestamp.
RecordTypeError::RecordTypeError(const QString& field, const char* expected)
    : AppException(QStringLiteral("record-type"), QStringLiteral("저장된 데이터가 손상되어 읽을 수 없어요"),
                   QStringLiteral("stored field \"%1\" is not %2").arg(field, QLatin1String(expected))) {}

namespace stored {

namespace {

QVariant fieldOf(const QVariantMap& data, const QString& key) {
    // QVariantMap::value gives an invalid QVariant for a missing key, which isAbsent treats the
    // same as a stored null.
    return data.value(key);
}

}  // namespace

bool isAbsent(const QVariant& value) {
    return !value.isValid() || value.isNull();
}

bool isText(const QVariant& value) {
    // Only the QString type id passes; a QByteArray or another type that converts to text does not
    // count.
    return value.typeId() == QMetaType::QString;
}

bool isNumber(const QVariant& value) {
    // Bool and char types are not listed, so a stored true is not a number.
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Double:
        case QMetaType::Float:
            return true;
        default:
            return false;
    }
}

QString text(const QVariantMap& data, const QString& key, const QString& fallback) {
    // Only absence falls back; a value of another kind throws inside optionalText.
    return optionalText(data, key).value_or(fallback);
}

std::optional<QString> optionalText(const QVariantMap& data, const QString& key) {
    const QVariant value = fieldOf(data, key);
    if (isAbsent(value))
        return std::nullopt;
    if (!isText(value))
        throw RecordTypeError(key, "text");
    return value.toString();
}

bool flag(const QVariantMap& data, const QString& key, bool fallback) {
    const QVariant value = fieldOf(data, key);
    if (isAbsent(value))
        return fallback;
    // Only a real bool passes; 0, 1 or "true" throw rather than convert.
    if (value.typeId() != QMetaType::Bool)
        throw RecordTypeError(key, "a bool");
    return value.toBool();
}

int integer(const QVariantMap& data, const QString& key, int fallback) {
    const QVariant value = fieldOf(data, key);
    if (isAbsent(value))
        return fallback;
    return requiredInteger(data, key);
}

int requiredInteger(const QVariantMap& data, const QString& key) {
    // A missing key reaches asInteger as an invalid QVariant, which isNumber rejects, so absence
    // throws here as well.
    const auto number = asInteger(fieldOf(data, key));
    if (!number)
        throw RecordTypeError(key, "a number within int");
    return *number;
}

std::optional<QDateTime> optionalDateTime(const QVariantMap& data, const QString& key) {
    const QVariant value = fieldOf(data, key);
    if (isAbsent(value))
        return std::nullopt;
    // The type test is left to lenientDateTime. A present value that is not a cloud::Timestamp
    // comes back as none and is turned into a throw here.
    const auto dateTime = lenientDateTime(data, key);
    if (!dateTime)
        throw RecordTypeError(key, "a timestamp");
    return dateTime;
}

QVariantMap map(const QVariantMap& data, const QString& key) {
    const QVariant value = fieldOf(data, key);
    if (isAbsent(value))
        return {};
    // Only the QVariantMap type id passes; a QVariantHash throws.
    if (value.typeId() != QMetaType::QVariantMap)
        throw RecordTypeError(key, "a map");
    return value.toMap();
}

QVariantList list(const QVariantMap& data, const QString& key) {
    const QVariant value = fieldOf(data, key);
    if (isAbsent(value))
        return {};
    // Unlike lenientList, this reader throws on a QStringList value.
    if (value.typeId() != QMetaType::QVariantList)
        throw RecordTypeError(key, "a list");
    return value.toList();
}

std::optional<QString> lenientText(const QVariantMap& data, const QString& key) {
    const QVariant value = fieldOf(data, key);
    // An absent value has no QString type id, so absence also reads as none without a separate
    // test.
    if (!isText(value))
        return std::nullopt;
    return value.toString();
}

std::optional<int> lenientInteger(const QVariantMap& data, const QString& key) {
    return asInteger(fieldOf(data, key));
}

std::optional<bool> lenientFlag(const QVariantMap& data, const QString& key) {
    const QVariant value = fieldOf(data, key);
    if (value.typeId() != QMetaType::Bool)
        return std::nullopt;
    return value.toBool();
}

std::optional<QDateTime> lenientDateTime(const QVariantMap& data, const QString& key) {
    const QVariant value = fieldOf(data, key);
    // The type id is compared with the registered id of cloud::Timestamp, so a date stored as text
    // or as a number reads as none.
    if (value.typeId() != qMetaTypeId<cloud::Timestamp>())
        return std::nullopt;
    return value.value<cloud::Timestamp>().toDateTime();
}

QVariantList lenientList(const QVariantMap& data, const QString& key) {
    const QVariant value = fieldOf(data, key);
    // A QStringList is accepted as well; toList turns it into a QVariantList of texts.
    if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList)
        return value.toList();
    return {};
}

std::optional<QStringList> lenientTrimmedTexts(const QVariantMap& data, const QString& key) {
    const QVariant value = fieldOf(data, key);
    // Unlike lenientList, a QStringList value gives none here.
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QStringList texts;
    for (const QVariant& entry : value.toList()) {
        // Entries that are not text are skipped rather than failing the list. For example, [" a ",
        // 3, "", "b"] gives ["a", "b"].
        if (!isText(entry))
            continue;
        const QString trimmed = entry.toString().trimmed();
        if (!trimmed.isEmpty())
            texts.append(trimmed);
    }
    return texts;
}

std::optional<int> asInteger(const QVariant& value) {
    if (!isNumber(value))
        return std::nullopt;
    constexpr auto least = std::numeric_limits<int>::min();
    constexpr auto most = std::numeric_limits<int>::max();
    // Floating-point values are truncated toward zero before the range check. For example, -2.9
    // becomes -2, and 2147483647.9 becomes 2147483647, which fits. NaN and infinities give none.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        const double number = std::trunc(value.toDouble());
        if (!std::isfinite(number) || number < least || number > most)
            return std::nullopt;
        return static_cast<int>(number);
    }
    // Unsigned 64-bit values are read unsigned, because toLongLong would turn a value above the
    // signed range into a negative number that could then pass the range check; 2^64 - 1 would
    // read as -1.
    if (value.typeId() == QMetaType::ULongLong || value.typeId() == QMetaType::ULong) {
        const qulonglong number = value.toULongLong();
        return number > qulonglong(most) ? std::nullopt : std::optional<int>(int(number));
    }
    // Every remaining integer type fits in qlonglong, so one signed comparison covers them all.
    const qlonglong number = value.toLongLong();
    if (number < least || number > most)
        return std::nullopt;
    return static_cast<int>(number);
}

QString asText(const QVariant& value) {
    if (isAbsent(value))
        return {};
    // Values that are not text use QVariant's own text conversion, which gives empty text for
    // types it cannot convert.
    return value.toString();
}

std::optional<int> asDayKey(const QString& key) {
    bool ok = false;
    // "05" reads as 5. Text that is not a whole number, including empty text, gives none.
    const int day = key.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return day;
}

QVariant timestamp(const QDateTime& moment) {
    // The moment is wrapped as a cloud::Timestamp, the form that lenientDateTime and
    // optionalDateTime read back.
    return QVariant::fromValue(cloud::Timestamp::fromDateTime(moment));
}

QVariantList textList(const QStringList& texts) {
    // Each text becomes its own QVariant element, which gives the QVariantList kind that the
    // strict list reader accepts.
    QVariantList list;
    list.reserve(texts.size());
    for (const QString& text : texts)
        list.append(text);
    return list;
}

QVariant clockNow() {
    // The time comes from Clock::current(), the same source that records use for today's date.
    return timestamp(Clock::current().now());
}

}  // namespace stored
}  // namespace quillory
