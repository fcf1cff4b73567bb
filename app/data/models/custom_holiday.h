#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace quillory::cloud {
class DocumentSnapshot;
}

namespace quillory {

// A school holiday the teacher declares for one day; at most one per day (its id is the day).
struct CustomHoliday {
    QString id;  // the document id, not stored as a field
    QString name;
    QDate date;
    QDateTime createdAt;

    // "holiday_" + yyyyMMdd.
    static QString buildId(const QDate& date);

    static CustomHoliday fromFirestore(const cloud::DocumentSnapshot& snapshot);
    static CustomHoliday fromMap(const QString& id, const QVariantMap& data);
    QVariantMap toFirestore() const;

    friend bool operator==(const CustomHoliday&, const CustomHoliday&) = default;
};

}  // namespace quillory
