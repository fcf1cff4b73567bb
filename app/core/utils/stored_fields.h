#pragma once

#include "platform/core/app_exception.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace quillory {

// A stored field holds a value of another kind than its record expects; the snapshot cannot be read.
// Code "record-type"; the teacher reads that the saved data is damaged.
class RecordTypeError : public AppException {
public:
    RecordTypeError(const QString& field, const char* expected);
};

// The one set of readers and writers of stored document fields; every record reads through it.
// "Absent" means a missing key or a null value.
//
// Strict readers (plain names) are for fields whose kind a record relies on: an absent field gives
// the fallback (or none), a value of another kind throws RecordTypeError, which fails the read of
// the whole snapshot (the page shows its error instead of made-up values).
//
// Lenient readers (named lenient...) are for fields a record tolerates when damaged or written by
// older versions: an absent field and a value of another kind both give none.
//
// Which one a field uses is the record's contract: keep one reader per intent within a record.
namespace stored {

// Kinds of a stored value.
bool isAbsent(const QVariant& value);
bool isText(const QVariant& value);
bool isNumber(const QVariant& value);  // an integer or a floating-point number

// --- Strict readers ---
QString text(const QVariantMap& data, const QString& key, const QString& fallback = {});
std::optional<QString> optionalText(const QVariantMap& data, const QString& key);
bool flag(const QVariantMap& data, const QString& key, bool fallback = false);
// Any number, truncated toward zero; one an int cannot hold throws, as a value of another kind does.
int integer(const QVariantMap& data, const QString& key, int fallback);
// As integer(); an absent field throws as well.
int requiredInteger(const QVariantMap& data, const QString& key);
// A stored timestamp in local time; none when absent.
std::optional<QDateTime> optionalDateTime(const QVariantMap& data, const QString& key);
QVariantMap map(const QVariantMap& data, const QString& key);
QVariantList list(const QVariantMap& data, const QString& key);

// --- Lenient readers ---
std::optional<QString> lenientText(const QVariantMap& data, const QString& key);
// Any number within int, truncated toward zero.
std::optional<int> lenientInteger(const QVariantMap& data, const QString& key);
std::optional<bool> lenientFlag(const QVariantMap& data, const QString& key);
// A stored timestamp in local time.
std::optional<QDateTime> lenientDateTime(const QVariantMap& data, const QString& key);
// A list; empty when the field is not one.
QVariantList lenientList(const QVariantMap& data, const QString& key);
// A list's texts, trimmed, empty ones and other entries dropped; none without a list.
std::optional<QStringList> lenientTrimmedTexts(const QVariantMap& data, const QString& key);

// --- Lenient conversions of one value (a map entry, a list element) ---
// A number truncated toward zero, or none; also none for a number an int cannot hold, so that no stored
// value ever reads as a wrapped one (2^63 - 1 as -1).
std::optional<int> asInteger(const QVariant& value);
// Texts as they are, other scalars in their text form; absent gives the empty text.
QString asText(const QVariant& value);
// A day key ("1" .. "31", "05" reads as 5) or none.
std::optional<int> asDayKey(const QString& key);

// --- Writers: values in their stored form ---
QVariant timestamp(const QDateTime& moment);
QVariantList textList(const QStringList& texts);
QVariant clockNow();  // the device clock now, as a timestamp

}  // namespace stored
}  // namespace quillory
