/*
 * Converts a homeroom pupil to and from its stored fields. The name and the three numbers are read
 * with defaults, 1 for each number, and the optional fields are read leniently into nullopt.
 * Writing includes each optional field only when it holds a value, so an unset field is left out
 * rather than stored empty.
 */
#include "app/data/models/student.h"

#include "app/core/utils/stored_fields.h"
#include "platform/cloud/values.h"

namespace quillory {

Student Student::fromFirestore(const QString& id, const QVariantMap& data) {
    Student student;
    student.id = id;
    student.name = stored::text(data, QStringLiteral("name"));
    student.grade = stored::integer(data, QStringLiteral("grade"), 1);
    student.classNumber = stored::integer(data, QStringLiteral("classNumber"), 1);
    student.number = stored::integer(data, QStringLiteral("number"), 1);
    student.photoUrl = stored::lenientText(data, QStringLiteral("photoUrl"));
    student.gender = stored::lenientText(data, QStringLiteral("gender"));
    student.birthDate = stored::lenientDateTime(data, QStringLiteral("birthDate"));
    student.parentPhone = stored::lenientText(data, QStringLiteral("parentPhone"));
    return student;
}

QVariantMap Student::toFirestore() const {
    QVariantMap data{{QStringLiteral("name"), name},
                     {QStringLiteral("grade"), grade},
                     {QStringLiteral("classNumber"), classNumber},
                     {QStringLiteral("number"), number}};
    if (photoUrl)
        data.insert(QStringLiteral("photoUrl"), *photoUrl);
    if (gender)
        data.insert(QStringLiteral("gender"), *gender);
    // The birth date is written through stored::timestamp, the form lenientDateTime reads back in
    // fromFirestore.
    if (birthDate)
        data.insert(QStringLiteral("birthDate"), stored::timestamp(*birthDate));
    if (parentPhone)
        data.insert(QStringLiteral("parentPhone"), *parentPhone);
    return data;
}

}  // namespace quillory
