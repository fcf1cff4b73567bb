/*
 * Builds the specialist cell dialog's drop-down items from the live subject and class lists. A
 * record's or timetable cell's subject and class stay selectable even when they are no longer
 * listed. The initial values come from the record first, then the timetable cell. A missing class
 * is appended with a removal mark and a missing subject is appended as is. The caller's chosen
 * values are shown only when they appear among the options, which decides canSave.
 */
#include "app/features/class_log/utils/specialist_cell_options.h"

#include <algorithm>

namespace quillory {

namespace {

const QString kRemovedMark = QStringLiteral("(삭제됨)");

}  // namespace

std::optional<QString> SpecialistCellRequest::initialSubject() const {
    if (existing)
        return existing->subject;
    if (timetableEntry)
        return timetableEntry->subject;
    return std::nullopt;
}

std::optional<SpecialistClassKey> SpecialistCellRequest::initialClass() const {
    if (existing)
        return SpecialistClassKey{existing->grade, existing->classNumber};
    if (timetableEntry)
        return SpecialistClassKey{timetableEntry->grade, timetableEntry->classNumber};
    return std::nullopt;
}

SpecialistCellOptions specialistCellOptions(const SpecialistCellRequest& request, const QStringList& subjects,
                                            const QList<SpecialistClass>& classes,
                                            const SpecialistClassLabeler& labeler,
                                            const std::optional<QString>& chosenSubject,
                                            const std::optional<SpecialistClassKey>& chosenClass) {
    SpecialistCellOptions options;
    // This looks at the live lists only, so a kept orphan class or subject cannot make an unset
    // dialog savable.
    options.noSetUp = subjects.isEmpty() || classes.isEmpty();
    for (const SpecialistClass& listed : classes) {
        options.classes.append({{listed.grade, listed.classNumber},
                                SpecialistClass::labelFor(listed.grade, listed.classNumber, listed.name)});
    }
    const std::optional<SpecialistClassKey> initialClass = request.initialClass();
    const bool orphan =
        initialClass && std::none_of(classes.cbegin(), classes.cend(), [&](const SpecialistClass& listed) {
            return listed.grade == initialClass->grade && listed.classNumber == initialClass->classNumber;
        });
    if (orphan) {
        QString label = labeler.label(initialClass->grade, initialClass->classNumber);
        // The labeler may already return a marked label; this check keeps the mark from appearing
        // twice.
        if (!label.endsWith(kRemovedMark))
            label += QLatin1Char(' ') + kRemovedMark;
        options.classes.append({*initialClass, label});
    }

    options.subjects = subjects;
    const std::optional<QString> initialSubject = request.initialSubject();
    // A blank subject is never offered, and a listed one is not repeated.
    if (initialSubject && !initialSubject->trimmed().isEmpty() && !subjects.contains(*initialSubject))
        options.subjects.append(*initialSubject);

    // A chosen value missing from the options leaves the shown value empty, so canSave stays
    // false.
    if (chosenSubject && options.subjects.contains(*chosenSubject))
        options.shownSubject = chosenSubject;
    if (chosenClass &&
        std::any_of(options.classes.cbegin(), options.classes.cend(),
                    [&](const SpecialistClassOption& option) { return option.key == *chosenClass; }))
        options.shownClass = chosenClass;
    // The notice shows only while the orphan class is the one selected; picking a listed class
    // hides it.
    options.showsOrphanNotice = orphan && options.shownClass == initialClass;
    return options;
}

}  // namespace quillory
