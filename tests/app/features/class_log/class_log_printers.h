/*
 * Provides gtest PrintTo overloads for the class log's value types. They sit in namespace quillory
 * beside those types, so argument-dependent lookup finds them and a failed EXPECT_EQ prints fields
 * instead of raw bytes. A summary row reads subject target/regular+specialist, and a change reads
 * date period from->to. A stat reads subject target current +added -removed, plus managed when
 * set.
 */
#pragma once

#include "app/features/class_log/services/auto_hours_adjuster.h"
#include "app/features/class_log/utils/specialist_hours_tally.h"
#include "app/features/class_log/utils/subject_hours_tally.h"

#include <ostream>

// Failed expectations on the class log's values show them as text.
namespace quillory {

inline void PrintTo(const SubjectHoursSummary& row, std::ostream* out) {
    *out << row.subject.toStdString() << " " << row.target << "/" << row.regularCount << "+"
         << row.specialistCount;
}

inline void PrintTo(const SpecialistClassHoursGroup& group, std::ostream* out) {
    *out << group.grade << "-" << group.classNumber << " " << group.label.value_or(QString()).toStdString()
         << " [";
    for (const SpecialistClassSubjectRow& row : group.rows)
        *out << row.subject.toStdString() << " " << row.count << "/" << row.target << "; ";
    *out << "]";
}

inline void PrintTo(const AutoAdjustCellChange& change, std::ostream* out) {
    *out << change.date.toString(Qt::ISODate).toStdString() << " " << change.period << " "
         << change.fromSubject.toStdString() << "->" << change.toSubject.toStdString();
}

inline void PrintTo(const AutoAdjustSubjectStat& stat, std::ostream* out) {
    *out << stat.subject.toStdString() << " target " << stat.target << " current " << stat.current << " +"
         << stat.added << " -" << stat.removed << (stat.managed ? " managed" : "");
}

// Prints changes, then stats, then warnings joined by " | ", reusing the overloads above.
inline void PrintTo(const AutoAdjustPreview& preview, std::ostream* out) {
    *out << "changes:";
    for (const AutoAdjustCellChange& change : preview.changes) {
        *out << " ";
        PrintTo(change, out);
    }
    *out << " stats:";
    for (const AutoAdjustSubjectStat& stat : preview.stats) {
        *out << " (";
        PrintTo(stat, out);
        *out << ")";
    }
    *out << " warnings: " << preview.warnings.join(" | ").toStdString();
}

}  // namespace quillory
