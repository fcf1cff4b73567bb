#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace quillory {

// One cell of the homeroom timetable; stored under the id "<weekday>_<period>".
struct TimetableEntry {
    int weekday = 1;  // 1 = Monday .. 5 = Friday
    int period = 1;
    QString subject;
    std::optional<QString> room;
    std::optional<int> grade;
    std::optional<int> classNumber;
    bool isSpecialist = false;  // a period taught by a specialist teacher

    struct Changes {
        std::optional<int> weekday;
        std::optional<int> period;
        std::optional<QString> subject;
        std::optional<QString> room;
        std::optional<int> grade;
        std::optional<int> classNumber;
        std::optional<bool> isSpecialist;
    };

    static QString buildId(int weekday, int period);
    QString id() const { return buildId(weekday, period); }

    static TimetableEntry fromFirestore(const QVariantMap& data);
    QVariantMap toFirestore() const;
    TimetableEntry copyWith(const Changes& changes) const;

    friend bool operator==(const TimetableEntry&, const TimetableEntry&) = default;
};

}  // namespace quillory
