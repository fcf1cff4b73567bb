/*
 * Works out which subjects a custom class set-up starts with and the order its chosen subjects are
 * stored in, comparing names without regard to case through lower-cased sets.
 */
#include "app/features/class_management/utils/custom_class_subjects.h"

#include "app/core/constants/subject_catalog.h"
#include "app/core/constants/subject_order.h"

namespace quillory {

QStringList customClassInitialSelection(const std::optional<ClassInfo>& info,
                                        const QStringList& ownSubjects) {
    // Without a record, or when its customSubjects tests false, the set-up starts from every own
    // subject.
    if (info && info->customSubjects)
        return SubjectCatalog::forCustomClass(info->customSubjects, ownSubjects, info->customKnownMine);
    return ownSubjects;
}

QStringList orderedCustomClassSubjects(const QSet<QString>& chosenLower, const QStringList& ownSubjects) {
    QStringList ordered;
    QSet<QString> kept;
    // Standard subjects are walked first, so a name in both lists keeps the standard spelling;
    // kept stops a second spelling that differs only in case, e.g. "Art" and "art" give one entry.
    for (const QStringList* names : {&standardSubjectOrder(), &ownSubjects}) {
        for (const QString& name : *names) {
            const QString key = name.toLower();
            if (chosenLower.contains(key) && !kept.contains(key)) {
                kept.insert(key);
                ordered.append(name);
            }
        }
    }
    return ordered;
}

QStringList ownSubjectsBeyondStandard(const QStringList& ownSubjects) {
    const QSet<QString> standard = lowerCased(standardSubjectOrder());
    QStringList beyond;
    for (const QString& name : ownSubjects) {
        if (!standard.contains(name.toLower()))
            beyond.append(name);
    }
    return beyond;
}

QSet<QString> lowerCased(const QStringList& names) {
    QSet<QString> lowered;
    for (const QString& name : names)
        lowered.insert(name.toLower());
    return lowered;
}

}  // namespace quillory
