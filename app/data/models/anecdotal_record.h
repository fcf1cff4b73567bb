/*
 * Declares the anecdotal-record value type, its conversions to and from the stored form, and a
 * Changes struct for partial edits. Equality compares every field, including the id.
 */
#pragma once

#include "app/data/models/anecdotal_record_kind.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace quillory::cloud {
// Declared only, because fromFirestore takes the snapshot by reference.
class DocumentSnapshot;
}

namespace quillory {

// A dated note about one pupil.
struct AnecdotalRecord {
    // The fields a copy replaces; the id always stays.
    struct Changes {
        std::optional<QString> content;
        std::optional<QDateTime> createdAt;
        std::optional<QDate> date;
        std::optional<AnecdotalRecordKind> kind;
        std::optional<QString> studentId;
        std::optional<QDateTime> updatedAt;
    };

    QString id;  // generated on add; empty before
    QString studentId;
    // A calendar day with no time of day; it is stored as local midnight.
    QDate date;
    QString content;
    // This is also the kind that a stored record with an unknown kind reads as.
    AnecdotalRecordKind kind = AnecdotalRecordKind::observation;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    static AnecdotalRecord fromFirestore(const cloud::DocumentSnapshot& snapshot);
    static AnecdotalRecord fromMap(const QString& id, const QVariantMap& data);
    QVariantMap toFirestore() const;
    AnecdotalRecord copyWith(const Changes& changes) const;

    // The defaulted equality compares all fields in declaration order, including the id and the
    // optional timestamps.
    friend bool operator==(const AnecdotalRecord&, const AnecdotalRecord&) = default;
};

}  // namespace quillory
