#pragma once

#include "app/data/models/class_info.h"

#include <QString>

#include <optional>

namespace quillory {

// What the class information inputs show: a grade of 1 to 6, the class number as typed, the maximum.
struct ClassInfoForm {
    int grade = 1;
    QString classNumberText;
    int maxPeriods = 6;

    // The inputs filled from a record (a grade outside 1 to 6, such as a custom class's 99, becomes 1).
    static ClassInfoForm from(const ClassInfo& info);
    // Whether the inputs show exactly the record's values ("007" does not show class 7).
    bool shows(const ClassInfo& info) const;

    friend bool operator==(const ClassInfoForm&, const ClassInfoForm&) = default;
};

// What the inputs do when a stored record arrives: take its values, only remember it as the record they
// follow, or keep the user's unsaved edits.
enum class RecordFollow { fill, remember, keep };

// Edits are never overwritten: a record changed elsewhere replaces the inputs only while they still show
// the record they were last filled from; a change of other fields (a custom name, say) is only noted.
RecordFollow followStoredRecord(const ClassInfoForm& form, const std::optional<ClassInfo>& lastSynced,
                                const ClassInfo& record);

// The class number typed, when it is a whole number from 1 to 99 ("007" is 7).
std::optional<int> parseClassNumber(const QString& text);

}  // namespace quillory
