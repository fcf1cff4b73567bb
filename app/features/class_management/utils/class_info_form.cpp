/*
 * Converts a stored class record into the values the inputs show and decides how the inputs react
 * when a stored record arrives, comparing the form with both the new record and the record last
 * synced.
 */
#include "app/features/class_management/utils/class_info_form.h"

namespace quillory {

namespace {

int shownGrade(int grade) {
    return grade >= 1 && grade <= 6 ? grade : 1;
}

// Records count as the same class when grade, number and effective maximum all match; every other
// field is ignored.
bool sameClass(const ClassInfo& a, const ClassInfo& b) {
    return a.grade == b.grade && a.classNumber == b.classNumber &&
           a.effectiveMaxPeriods() == b.effectiveMaxPeriods();
}

}  // namespace

ClassInfoForm ClassInfoForm::from(const ClassInfo& info) {
    return {shownGrade(info.grade), QString::number(info.classNumber), info.effectiveMaxPeriods()};
}

bool ClassInfoForm::shows(const ClassInfo& info) const {
    return *this == from(info);
}

RecordFollow followStoredRecord(const ClassInfoForm& form, const std::optional<ClassInfo>& lastSynced,
                                const ClassInfo& record) {
    if (!lastSynced)
        return RecordFollow::fill;
    // A record the inputs already show, or one that differs from the last synced record only in
    // ignored fields, changes nothing on screen.
    if (form.shows(record) || sameClass(record, *lastSynced))
        return RecordFollow::remember;
    if (form.shows(*lastSynced))
        return RecordFollow::fill;
    return RecordFollow::keep;
}

std::optional<int> parseClassNumber(const QString& text) {
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok || number < 1 || number > 99)
        return std::nullopt;
    return number;
}

}  // namespace quillory
