#pragma once

#include "app/data/models/subject_hours.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace quillory {

// A specialist teacher's targets per class ("<grade>_<classNumber>") and subject, per semester.
struct SpecialistTeacherHoursTarget {
    using ByClass = QMap<QString, SubjectHours>;

    // What a semester held that could not be read. The document is saved whole, so this is written back
    // as it was stored rather than lost with the next save.
    struct Unread {
        // Class entries not read whole (not a map, or a subject whose value is no number within int), as
        // stored; their readable subjects are in the semester's ByClass as well.
        QVariantMap classes;
        // The semester's value when it is not a map at all.
        std::optional<QVariant> semester;

        friend bool operator==(const Unread&, const Unread&) = default;
    };

    ByClass semester1;
    ByClass semester2;
    Unread unread1;
    Unread unread2;

    static SpecialistTeacherHoursTarget empty() { return {}; }
    static SpecialistTeacherHoursTarget fromMap(const QVariantMap& data);
    // An unread class entry is written as stored unless setClass replaced it; an unread semester value
    // stays until a class is set into the semester.
    QVariantMap toFirestore() const;

    // Semester 2 for 2, semester 1 for anything else.
    std::optional<int> targetFor(int grade, int classNumber, int semester, const QString& subject) const;

    // Replaces one class's targets of a semester (2 for 2, 1 for anything else), its unread stored value
    // with them; no targets remove the class. Edits of a class go through here so that its unread value
    // cannot outlive them.
    void setClass(int semester, const QString& classKey, const SubjectHours& hours);

    friend bool operator==(const SpecialistTeacherHoursTarget&,
                           const SpecialistTeacherHoursTarget&) = default;
};

}  // namespace quillory
