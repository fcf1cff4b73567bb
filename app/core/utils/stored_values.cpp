/*
 * Provides a smaller set of lenient field readers and a timestamp writer. Each reader returns none
 * for a missing key or a value of another type instead of throwing. Integers are read only from
 * the Int, LongLong, UInt, ULongLong and Double type ids, so a Float or Short value reads as none.
 */
#include "app/core/utils/stored_values.h"

#include "platform/cloud/values.h"

#include <cmath>

namespace quillory {

QVariant timestampValue(const QDateTime& moment) {
    return QVariant::fromValue(cloud::Timestamp::fromDateTime(moment));
}

std::optional<QString> optionalString(const QVariantMap& data, const QString& key) {
    const QVariant value = data.value(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

std::optional<int> optionalInt(const QVariantMap& data, const QString& key) {
    const QVariant value = data.value(key);
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return int(value.toLongLong());
        case QMetaType::Double: {
            const double number = value.toDouble();
            // A double is rejected once its magnitude reaches 2147483647. Otherwise the cast
            // truncates it toward zero, so 12.7 gives 12 and -12.7 gives -12.
            if (!std::isfinite(number) || std::abs(number) >= 2147483647.0)
                return std::nullopt;
            return int(number);
        }
        default:
            return std::nullopt;
    }
}

std::optional<QStringList> optionalTrimmedStrings(const QVariantMap& data, const QString& key) {
    const QVariant value = data.value(key);
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QStringList names;
    for (const QVariant& entry : value.toList()) {
        // Entries that are not strings are skipped, and blank strings are dropped after trimming.
        // For example, [" a ", 2, "  "] gives ["a"].
        if (entry.typeId() != QMetaType::QString)
            continue;
        const QString name = entry.toString().trimmed();
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

}  // namespace quillory
