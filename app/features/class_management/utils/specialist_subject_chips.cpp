/*
 * Builds the chip list for the specialist subjects card from a fixed built-in list, the teacher's
 * custom subjects and any stored or selected names, keeping first occurrences in that order.
 */
#include "app/features/class_management/utils/specialist_subject_chips.h"

#include "app/core/constants/subject_catalog.h"

#include <QSet>

namespace quillory {

const QStringList& specialistBuiltInSubjects() {
    static const QStringList subjects = {
        QStringLiteral("국어"),    QStringLiteral("영어"),         QStringLiteral("수학"),
        QStringLiteral("사회"),    QStringLiteral("과학"),         QStringLiteral("음악"),
        QStringLiteral("미술"),    QStringLiteral("체육"),         QStringLiteral("실과"),
        QStringLiteral("도덕"),    QStringLiteral("슬기로운생활"), QStringLiteral("즐거운생활"),
        QStringLiteral("바른생활")};
    return subjects;
}

QStringList chipSubjects(const QStringList& customSubjects, const QStringList& stored,
                         const QStringList& selection) {
    QStringList chips = specialistBuiltInSubjects();
    // Lower-cased names already offered, so a custom "Art" is dropped when "art" is built in or
    // came earlier.
    QSet<QString> lowered;
    for (const QString& subject : chips)
        lowered.insert(subject.toLower());
    for (const QString& custom : customSubjects) {
        if (SubjectCatalog::isReserved(custom) || lowered.contains(custom.toLower()))
            continue;
        lowered.insert(custom.toLower());
        chips.append(custom);
    }
    // Stored names come before selected ones. The exact-text check lists a name once even when
    // both hold it, but a case variant of an offered chip still gets its own chip.
    for (const QStringList* names : {&stored, &selection}) {
        for (const QString& name : *names) {
            if (!chips.contains(name))
                chips.append(name);
        }
    }
    return chips;
}

}  // namespace quillory
