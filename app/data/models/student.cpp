#include "app/data/models/student.h"

#include "app/core/utils/stored_values.h"
#include "platform/cloud/values.h"

namespace quillory {

Student Student::fromFirestore(const QString& id, const QVariantMap& data) {
    Student student;
    student.id = id;
    student.name = optionalString(data, QStringLiteral("name")).value_or(QString());
    student.grade = optionalInt(data, QStringLiteral("grade")).value_or(1);
    student.classNumber = optionalInt(data, QStringLiteral("classNumber")).value_or(1);
    student.number = optionalInt(data, QStringLiteral("number")).value_or(1);
    student.photoUrl = optionalString(data, QStringLiteral("photoUrl"));
    student.gender = optionalString(data, QStringLiteral("gender"));
    student.birthDate = cloud::dateTimeField(data, QStringLiteral("birthDate"));
    student.parentPhone = optionalString(data, QStringLiteral("parentPhone"));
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
    if (birthDate)
        data.insert(QStringLiteral("birthDate"), timestampValue(*birthDate));
    if (parentPhone)
        data.insert(QStringLiteral("parentPhone"), *parentPhone);
    return data;
}

}  // namespace quillory
