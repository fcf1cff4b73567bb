/*
 * Picks the homeroom's subject list: a custom class uses its stored choice, any other record its
 * grade's catalogue list, and no record at all grade 5's list.
 */
#include "app/features/class_management/utils/homeroom_subjects.h"

#include "app/core/constants/subject_catalog.h"

namespace quillory {

namespace {
constexpr int kGradeWithoutRecord = 5;
}

QStringList homeroomSubjectsFor(const std::optional<ClassInfo>& info, const QStringList& ownSubjects) {
    if (info && info->isCustom())
        return SubjectCatalog::forCustomClass(info->customSubjects, ownSubjects, info->customKnownMine);
    return SubjectCatalog::forTimetable(info ? info->grade : kGradeWithoutRecord, ownSubjects);
}

}  // namespace quillory
