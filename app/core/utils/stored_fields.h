#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <stdexcept>

namespace quillory {

// A stored field holds a value of another kind than its record expects; the snapshot cannot be read.
class RecordTypeError : public std::runtime_error {
public:
    RecordTypeError(const QString& field, const char* expected);
};

// Readers of stored document fields. "Absent" means missing or null. The strict readers take the
// fallback for an absent field and throw RecordTypeError for a value of another kind; the lenient
// ones (asNumber) give none for anything unexpected; lenient dates are cloud::dateTimeField.
namespace stored {

bool isAbsent(const QVariant& value);
bool isText(const QVariant& value);
bool isNumber(const QVariant& value);

QString text(const QVariantMap& data, const QString& key, const QString& fallback = {});
std::optional<QString> optionalText(const QVariantMap& data, const QString& key);
bool flag(const QVariantMap& data, const QString& key, bool fallback = false);
// Any number, truncated toward zero.
qint64 integer(const QVariantMap& data, const QString& key, qint64 fallback);
qint64 requiredInteger(const QVariantMap& data, const QString& key);
// A stored timestamp in local time; none when absent.
std::optional<QDateTime> optionalDateTime(const QVariantMap& data, const QString& key);
QVariantMap map(const QVariantMap& data, const QString& key);
QVariantList list(const QVariantMap& data, const QString& key);

std::optional<qint64> asNumber(const QVariant& value);
// Texts as they are, other scalars in their text form; absent gives the empty text.
QString asText(const QVariant& value);
// A day key ("1" .. "31", "05" reads as 5) or none.
std::optional<int> asDayKey(const QString& key);

// A list of texts in the stored form of an array.
QVariantList textList(const QStringList& texts);
QVariant clockNow();  // the device clock now, as a timestamp

}  // namespace stored
}  // namespace quillory
