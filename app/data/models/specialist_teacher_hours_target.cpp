#include "app/data/models/specialist_teacher_hours_target.h"

#include "app/data/models/specialist_class.h"

namespace quillory {

namespace {

SpecialistTeacherHoursTarget::ByClass parseNested(const QVariant& value) {
    SpecialistTeacherHoursTarget::ByClass byClass;
    if (value.typeId() != QMetaType::QVariantMap)
        return byClass;
    const QVariantMap classes = value.toMap();
    for (auto entry = classes.cbegin(); entry != classes.cend(); ++entry) {
        const SubjectHours hours = subject_hours::parse(entry.value());
        if (!hours.isEmpty())
            byClass.insert(entry.key(), hours);
    }
    return byClass;
}

QVariantMap toVariantMap(const SpecialistTeacherHoursTarget::ByClass& byClass) {
    QVariantMap map;
    for (auto entry = byClass.cbegin(); entry != byClass.cend(); ++entry) {
        map.insert(entry.key(), subject_hours::toVariantMap(entry.value()));
    }
    return map;
}

}  // namespace

SpecialistTeacherHoursTarget SpecialistTeacherHoursTarget::fromMap(const QVariantMap& data) {
    return SpecialistTeacherHoursTarget{
        .semester1 = parseNested(data.value(QStringLiteral("semester1"))),
        .semester2 = parseNested(data.value(QStringLiteral("semester2"))),
    };
}

QVariantMap SpecialistTeacherHoursTarget::toFirestore() const {
    return {{QStringLiteral("semester1"), toVariantMap(semester1)},
            {QStringLiteral("semester2"), toVariantMap(semester2)}};
}

std::optional<int> SpecialistTeacherHoursTarget::targetFor(int grade, int classNumber, int semester,
                                                           const QString& subject) const {
    const ByClass& byClass = semester == 2 ? semester2 : semester1;
    const auto hours = byClass.constFind(SpecialistClass::makeId(grade, classNumber));
    if (hours == byClass.cend())
        return std::nullopt;
    const auto target = hours->constFind(subject);
    if (target == hours->cend())
        return std::nullopt;
    return *target;
}

}  // namespace quillory
