/*
 * Builds a lookup from (grade, class number) to a display name once, then answers label requests
 * through SpecialistClass's label functions. Removed custom names go in first with a deleted
 * marker. Current class names are inserted after them, so a live class with the same key
 * overwrites the removed entry.
 */
#include "app/data/models/specialist_class_labeler.h"

namespace quillory {

SpecialistClassLabeler::SpecialistClassLabeler(const QList<SpecialistClass>& classes,
                                               const QMap<int, QString>& removedCustomNames) {
    for (auto removed = removedCustomNames.cbegin(); removed != removedCustomNames.cend(); ++removed) {
        // Removed names are keyed under the custom grade only, because the settings map holds them
        // by class number alone.
        names_.insert({SpecialistClass::customGrade, removed.key()},
                      removed.value() + QStringLiteral(" (삭제됨)"));
    }
    for (const SpecialistClass& specialistClass : classes) {
        if (specialistClass.name)
            names_.insert({specialistClass.grade, specialistClass.classNumber}, *specialistClass.name);
    }
}

// An unknown pair yields nullopt, which lets labelFor and compactLabelFor fall back to their
// generic forms.
std::optional<QString> SpecialistClassLabeler::nameOf(int grade, int classNumber) const {
    const auto found = names_.constFind({grade, classNumber});
    if (found == names_.cend())
        return std::nullopt;
    return *found;
}

QString SpecialistClassLabeler::label(int grade, int classNumber) const {
    return SpecialistClass::labelFor(grade, classNumber, nameOf(grade, classNumber));
}

QString SpecialistClassLabeler::compact(int grade, int classNumber) const {
    return SpecialistClass::compactLabelFor(grade, classNumber, nameOf(grade, classNumber));
}

}  // namespace quillory
