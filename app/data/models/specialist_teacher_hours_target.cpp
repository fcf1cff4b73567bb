/*
 * Reads and writes per-class subject-hour targets for two semesters while keeping anything it
 * cannot read. parseNested splits each semester into readable hours and an Unread record, and
 * toStored merges the two back so unread values are written as they were stored. setClass drops a
 * class's unread value when that class is replaced. targetFor looks up one subject by the class id
 * that SpecialistClass::makeId builds.
 */
#include "app/data/models/specialist_teacher_hours_target.h"

#include "app/data/models/specialist_class.h"

namespace quillory {

namespace {

struct ReadSemester {
    SpecialistTeacherHoursTarget::ByClass byClass;
    SpecialistTeacherHoursTarget::Unread unread;
};

// A missing key leaves both parts empty. A class goes into Unread unless every entry parsed:
// {"music": 2, "art": "x"} puts music 2 into byClass and the whole original map into Unread.
ReadSemester parseNested(const QVariantMap& data, const QString& key) {
    ReadSemester read;
    if (!data.contains(key))
        return read;
    const QVariant value = data.value(key);
    if (value.typeId() != QMetaType::QVariantMap) {
        read.unread.semester = value;
        return read;
    }
    const QVariantMap classes = value.toMap();
    for (auto entry = classes.cbegin(); entry != classes.cend(); ++entry) {
        const SubjectHours hours = subject_hours::parse(entry.value());
        if (!hours.isEmpty())
            read.byClass.insert(entry.key(), hours);
        // parse keeps only numeric entries, so a smaller count than the stored map's means at
        // least one entry was dropped.
        const bool readWhole =
            entry.value().typeId() == QMetaType::QVariantMap && hours.size() == entry.value().toMap().size();
        if (!readWhole)
            read.unread.classes.insert(entry.key(), entry.value());
    }
    return read;
}

QVariant toStored(const SpecialistTeacherHoursTarget::ByClass& byClass,
                  const SpecialistTeacherHoursTarget::Unread& unread) {
    // A non-map semester value is written back only while no class is set; once byClass has
    // entries, the map form is written.
    if (unread.semester && byClass.isEmpty())
        return *unread.semester;
    QVariantMap map = unread.classes;
    for (auto entry = byClass.cbegin(); entry != byClass.cend(); ++entry) {
        // For the same class, an unread entry takes precedence over the parsed hours, so its
        // original shape is written back.
        if (!map.contains(entry.key()))
            map.insert(entry.key(), subject_hours::toVariantMap(entry.value()));
    }
    return map;
}

}  // namespace

SpecialistTeacherHoursTarget SpecialistTeacherHoursTarget::fromMap(const QVariantMap& data) {
    ReadSemester first = parseNested(data, QStringLiteral("semester1"));
    ReadSemester second = parseNested(data, QStringLiteral("semester2"));
    return SpecialistTeacherHoursTarget{
        .semester1 = std::move(first.byClass),
        .semester2 = std::move(second.byClass),
        .unread1 = std::move(first.unread),
        .unread2 = std::move(second.unread),
    };
}

QVariantMap SpecialistTeacherHoursTarget::toFirestore() const {
    return {{QStringLiteral("semester1"), toStored(semester1, unread1)},
            {QStringLiteral("semester2"), toStored(semester2, unread2)}};
}

std::optional<int> SpecialistTeacherHoursTarget::targetFor(int grade, int classNumber, int semester,
                                                           const QString& subject) const {
    // Any semester number other than 2 reads semester 1.
    const ByClass& byClass = semester == 2 ? semester2 : semester1;
    const auto hours = byClass.constFind(SpecialistClass::makeId(grade, classNumber));
    if (hours == byClass.cend())
        return std::nullopt;
    const auto target = hours->constFind(subject);
    if (target == hours->cend())
        return std::nullopt;
    return *target;
}

void SpecialistTeacherHoursTarget::setClass(int semester, const QString& classKey,
                                            const SubjectHours& hours) {
    ByClass& byClass = semester == 2 ? semester2 : semester1;
    Unread& unread = semester == 2 ? unread2 : unread1;
    // Removing the unread entry first lets toStored write the new hours instead of the old stored
    // value.
    unread.classes.remove(classKey);
    // Empty hours remove the class and leave any unread semester value in place.
    if (hours.isEmpty()) {
        byClass.remove(classKey);
        return;
    }
    byClass.insert(classKey, hours);
    // A value that is no map cannot hold the class.
    unread.semester.reset();
}

}  // namespace quillory
