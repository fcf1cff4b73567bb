#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace quillory {

// Whole calendar days from startDate's day to endDate's day, both included.
struct DateRange {
    QDateTime startDate;
    QDateTime endDate;
    std::optional<QString> label;

    // The day of `date` is not before the start's day and not after the end's day.
    bool contains(const QDateTime& date) const;

    // Unreadable bounds read as the epoch instant.
    static DateRange fromMap(const QVariantMap& data);
    QVariantMap toMap() const;

    friend bool operator==(const DateRange&, const DateRange&) = default;
};

}  // namespace quillory
