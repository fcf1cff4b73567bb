#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace quillory {

// A stored timestamp of a moment.
QVariant timestampValue(const QDateTime& moment);

// Lenient readers of optional stored fields: a missing or wrongly typed value reads as none.
std::optional<QString> optionalString(const QVariantMap& data, const QString& key);
std::optional<int> optionalInt(const QVariantMap& data, const QString& key);  // a number is truncated
// An array of strings: other entries skipped, strings trimmed, empty ones dropped; none without an array.
std::optional<QStringList> optionalTrimmedStrings(const QVariantMap& data, const QString& key);

}  // namespace quillory
