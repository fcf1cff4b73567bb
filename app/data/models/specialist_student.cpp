/*
 * Maps a pupil of a specialist class to and from its stored document. The id is built from grade,
 * class number and attendance number and is kept outside the fields. toFirestore always writes the
 * three numbers and the name, and writes gender only when it is set.
 */
#include "app/data/models/specialist_student.h"

#include "app/core/utils/stored_fields.h"
#include "platform/cloud/database.h"

namespace quillory {

// Grade 5, class 2, number 14 gives "5_2_14".
QString SpecialistStudent::makeId(int grade, int classNumber, int number) {
    return QStringLiteral("%1_%2_%3").arg(grade).arg(classNumber).arg(number);
}

SpecialistStudent SpecialistStudent::fromFirestore(const cloud::DocumentSnapshot& snapshot) {
    return fromMap(snapshot.id(), snapshot.data());
}

// The three numbers use the required reader, and gender is read as optional text.
SpecialistStudent SpecialistStudent::fromMap(const QString& id, const QVariantMap& data) {
    return SpecialistStudent{
        .id = id,
        .grade = stored::requiredInteger(data, QStringLiteral("grade")),
        .classNumber = stored::requiredInteger(data, QStringLiteral("classNumber")),
        .number = stored::requiredInteger(data, QStringLiteral("number")),
        .name = stored::text(data, QStringLiteral("name")),
        .gender = stored::optionalText(data, QStringLiteral("gender")),
    };
}

QVariantMap SpecialistStudent::toFirestore() const {
    QVariantMap map{
        {QStringLiteral("grade"), grade},
        {QStringLiteral("classNumber"), classNumber},
        {QStringLiteral("number"), number},
        {QStringLiteral("name"), name},
    };
    if (gender)
        map.insert(QStringLiteral("gender"), *gender);
    return map;
}

}  // namespace quillory
