#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace quillory {

// What the specialist teacher taught one class in one period of one day;
// stored as "yyyy-MM-dd_<period>_<grade>_<classNumber>".
struct SpecialistClassLogEntry {
    QString id;
    QDateTime date;
    int period = 1;
    QString subject;
    int grade = 1;
    int classNumber = 1;
    QString unit;
    QString content;
    QDateTime updatedAt;

    static QString makeId(const QDateTime& date, int period, int grade, int classNumber);

    // A missing or unreadable date reads as the epoch instant; a missing updatedAt as now.
    static SpecialistClassLogEntry fromFirestore(const QString& id, const QVariantMap& data);
    QVariantMap toFirestore() const;

    friend bool operator==(const SpecialistClassLogEntry&, const SpecialistClassLogEntry&) = default;
};

}  // namespace quillory
