/*
 * Reads, writes, orders and labels the specialist teacher's classes. Both label methods first ask
 * customLabel, which prefers the class's own trimmed name and, for a custom-grade class without a
 * name, builds a label from its class number. Only when neither applies do they fall back to a
 * plain grade-and-class form. fromFirestore passes the snapshot's id and data to fromMap, which
 * trims the stored name so that a blank one reads as none.
 */
#include "app/data/models/specialist_class.h"

#include "app/core/utils/record_ids.h"
#include "app/core/utils/stored_fields.h"
#include "platform/cloud/database.h"

namespace quillory {

namespace {

// A missing, empty or whitespace-only name becomes nullopt, so a stored name is only ever
// non-empty trimmed text.
std::optional<QString> trimmedName(const std::optional<QString>& name) {
    if (!name)
        return std::nullopt;
    QString trimmed = name->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

// An own name wins over the grade. A grade-99 class with no name gets a label built from its class
// number. Any other grade without a name yields nullopt, so the caller picks its own fallback
// format.
std::optional<QString> customLabel(int grade, int classNumber, const std::optional<QString>& name) {
    if (auto own = trimmedName(name))
        return own;
    if (grade == SpecialistClass::customGrade)
        return QStringLiteral("사용자 학급 %1").arg(classNumber);
    return std::nullopt;
}

}  // namespace

QString SpecialistClass::makeId(int grade, int classNumber) {
    return numberPairId(grade, classNumber);
}

// Grade decides first and class numbers are compared only for equal grades, so (3, 7) sorts before
// (4, 1).
std::strong_ordering SpecialistClass::compare(const SpecialistClass& a, const SpecialistClass& b) {
    if (const auto byGrade = a.grade <=> b.grade; byGrade != 0)
        return byGrade;
    return a.classNumber <=> b.classNumber;
}

QString SpecialistClass::labelFor(int grade, int classNumber, const std::optional<QString>& name) {
    return customLabel(grade, classNumber, name)
        .value_or(QStringLiteral("%1학년 %2반").arg(grade).arg(classNumber));
}

// Uses the same precedence as labelFor and differs only in the fallback: grade 3, class 2 gives
// "3-2".
QString SpecialistClass::compactLabelFor(int grade, int classNumber, const std::optional<QString>& name) {
    return customLabel(grade, classNumber, name)
        .value_or(QStringLiteral("%1-%2").arg(grade).arg(classNumber));
}

SpecialistClass SpecialistClass::fromFirestore(const cloud::DocumentSnapshot& snapshot) {
    return fromMap(snapshot.id(), snapshot.data());
}

SpecialistClass SpecialistClass::fromMap(const QString& id, const QVariantMap& data) {
    return SpecialistClass{
        .id = id,
        .grade = stored::requiredInteger(data, QStringLiteral("grade")),
        .classNumber = stored::requiredInteger(data, QStringLiteral("classNumber")),
        .name = trimmedName(stored::lenientText(data, QStringLiteral("name"))),
    };
}

// The id is not written, and name is written only when set, so an unnamed class stores just its
// two numbers.
QVariantMap SpecialistClass::toFirestore() const {
    QVariantMap map{{QStringLiteral("grade"), grade}, {QStringLiteral("classNumber"), classNumber}};
    if (name)
        map.insert(QStringLiteral("name"), *name);
    return map;
}

}  // namespace quillory
