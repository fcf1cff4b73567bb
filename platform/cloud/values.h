#pragma once

#include "platform/core/app_exception.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

namespace quillory::cloud {

// Where a read is served from: locally the same store, kept apart so tests can fail one of them.
enum class Source { Default, Server, Cache };

enum class WhereOp { EqualTo, LessThan, LessThanOrEqualTo, GreaterThan, GreaterThanOrEqualTo };

// A stored instant with microsecond precision. Documents hold it inside a QVariant.
struct Timestamp {
    qint64 microsSinceEpoch = 0;

    static Timestamp fromDateTime(const QDateTime& dateTime);
    static Timestamp fromMicros(qint64 micros) { return Timestamp{micros}; }
    QDateTime toDateTime() const;  // local time, millisecond precision
    friend bool operator==(const Timestamp&, const Timestamp&) = default;
    friend auto operator<=>(const Timestamp&, const Timestamp&) = default;
};

// Write-time markers placed as field values in set, set-with-merge and update.
class FieldValue {
public:
    enum class Kind { Delete, ServerTimestamp, ArrayUnion, ArrayRemove };

    static QVariant delete_();
    static QVariant serverTimestamp();
    static QVariant arrayUnion(const QVariantList& elements);
    static QVariant arrayRemove(const QVariantList& elements);

    Kind kind() const { return kind_; }
    const QVariantList& elements() const { return elements_; }
    friend bool operator==(const FieldValue&, const FieldValue&) = default;

    FieldValue() = default;

private:
    FieldValue(Kind kind, QVariantList elements) : kind_(kind), elements_(std::move(elements)) {}
    Kind kind_ = Kind::Delete;
    QVariantList elements_;
};

// A failure of the document store, with the service's code ("permission-denied", "not-found",
// "unavailable", "deadline-exceeded", "invalid-argument", "internal", ...). message() is the store's
// own words for the log; userMessage() says what happened in Korean, by the code.
class CloudError : public AppException {
public:
    CloudError(QString code, QString message);
    const QString& message() const { return message_; }

private:
    QString message_;
};

}  // namespace quillory::cloud

Q_DECLARE_METATYPE(quillory::cloud::Timestamp)
Q_DECLARE_METATYPE(quillory::cloud::FieldValue)
