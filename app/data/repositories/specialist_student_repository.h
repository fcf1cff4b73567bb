#pragma once

#include "app/data/models/specialist_student.h"
#include "app/data/repositories/repository_scope.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QList>

#include <optional>

namespace quillory {

// The pupils of the specialist teacher's classes (users/{uid}/years/{year}/specialistStudents).
class SpecialistStudentRepository {
public:
    SpecialistStudentRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear);

    // One class's pupils by number.
    Stream<QList<SpecialistStudent>> watchStudents(int grade, int classNumber) const;
    // Replaces one class's roster: the class of the first pupil, or the given one for an empty list
    // (nothing happens without a class). One commit: the whole new roster, or on failure the old one.
    // Stored pupils that cannot be read are kept as they are; a pupil whose id is held by one of them (or
    // by any document not being replaced) is written under a generated id.
    QCoro::Task<> batchSet(QList<SpecialistStudent> roster, std::optional<int> grade = std::nullopt,
                           std::optional<int> classNumber = std::nullopt) const;

private:
    cloud::CollectionReference students() const;

    YearScope scope_;
};

}  // namespace quillory
