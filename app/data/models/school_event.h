#pragma once

#include "app/data/models/event_period_detail.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace quillory::cloud {
class DocumentSnapshot;
}

namespace quillory {

// A named school day (or run of days), taking the whole day or only some periods.
struct SchoolEvent {
    QString id;  // the document id, not stored as a field
    QString title;
    QDate date;                                // the first (or only) day
    std::optional<QDate> endDate;              // the last day, when the event runs over several days
    QString scope = QStringLiteral("allDay");  // "allDay" or "periods"
    QList<EventPeriodDetail> periodDetails;
    QString category = QStringLiteral("행사");
    bool affectsHours = false;
    std::optional<QString> memo;

    // "event_" + yyyyMMdd + "_" + the first eight hex digits of the SHA-256 of the title's UTF-8 bytes.
    static QString buildId(const QDate& date, const QString& title);

    static SchoolEvent fromFirestore(const cloud::DocumentSnapshot& snapshot);
    static SchoolEvent fromMap(const QString& id, const QVariantMap& data);
    QVariantMap toFirestore() const;
    SchoolEvent copyWith(const QString& newId) const;

    friend bool operator==(const SchoolEvent&, const SchoolEvent&) = default;
};

}  // namespace quillory
