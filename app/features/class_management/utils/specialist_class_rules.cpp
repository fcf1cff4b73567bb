/*
 * Name rules for a specialist teacher's class list. They detect a custom class whose name reads
 * like an ordinary grade-and-class pair, word the prompt shown before removing a class, and gather
 * the labels a custom name must not repeat. Every comparison goes through both labelFor and
 * compactLabelFor, so either spelling of a class counts.
 */
#include "app/features/class_management/utils/specialist_class_rules.h"

namespace quillory {

std::optional<SpecialistClass> findCustomClassNameClash(const QList<SpecialistClass>& classes, int grade,
                                                        int classNumber) {
    // Both spellings of the ordinary class are trimmed and lowercased once. Each custom
    // candidate's two spellings are then tested against both.
    const QStringList wanted = {SpecialistClass::labelFor(grade, classNumber).trimmed().toLower(),
                                SpecialistClass::compactLabelFor(grade, classNumber).trimmed().toLower()};
    for (const SpecialistClass& candidate : classes) {
        // Only custom classes can clash here; ordinary classes are skipped even when their grade
        // and number match.
        if (candidate.grade != SpecialistClass::customGrade)
            continue;
        const QString label =
            SpecialistClass::labelFor(candidate.grade, candidate.classNumber, candidate.name)
                .trimmed()
                .toLower();
        const QString compact =
            SpecialistClass::compactLabelFor(candidate.grade, candidate.classNumber, candidate.name)
                .trimmed()
                .toLower();
        if (wanted.contains(label) || wanted.contains(compact))
            return candidate;
    }
    return std::nullopt;
}

QString removeClassConfirmMessage(const SpecialistClass& specialistClass) {
    // Only the last sentence depends on whether the class is custom.
    const bool custom = specialistClass.grade == SpecialistClass::customGrade;
    return SpecialistClass::labelFor(specialistClass.grade, specialistClass.classNumber,
                                     specialistClass.name) +
           QStringLiteral(" 학급을 담당 학급에서 뺄까요?\n\n학생 명단과 수업일지는 지워지지 않아요.\n") +
           (custom ? QStringLiteral("같은 이름으로 다시 만들어도 옛 기록은 이어지지 않아요.")
                   : QStringLiteral("같은 학년·반을 다시 추가하면 옛 기록이 다시 보여요."));
}

QStringList classLabels(const QList<SpecialistClass>& classes, const QString& exceptId) {
    QStringList labels;
    for (const SpecialistClass& each : classes) {
        // An empty exceptId excludes nothing. Each counted class adds two labels.
        if (!exceptId.isEmpty() && each.id == exceptId)
            continue;
        labels.append(SpecialistClass::labelFor(each.grade, each.classNumber, each.name));
        labels.append(SpecialistClass::compactLabelFor(each.grade, each.classNumber, each.name));
    }
    return labels;
}

}  // namespace quillory
