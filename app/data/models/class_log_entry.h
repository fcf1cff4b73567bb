#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace quillory {

// What was taught in one period of one day in the homeroom class; stored as "yyyy-MM-dd_<period>".
// A cleared entry marks a period in which no lesson took place.
struct ClassLogEntry {
    QDateTime date;
    int period = 1;
    QString subject;
    QString unit;
    QString activity;
    bool isSpecialistTime = false;
    bool isCleared = false;

    static QString buildId(const QDateTime& date, int period);
    QString id() const { return buildId(date, period); }

    static ClassLogEntry fromFirestore(const QVariantMap& data);
    // The date as local midnight of its day, plus updatedAt as the server time.
    QVariantMap toFirestore() const;

    friend bool operator==(const ClassLogEntry&, const ClassLogEntry&) = default;
};

}  // namespace quillory
