#pragma once

#include "app/data/models/specialist_teacher_hours_target.h"
#include "app/data/repositories/repository_scope.h"
#include "platform/core/stream.h"

#include <QCoroTask>

namespace quillory {

// A specialist teacher's hour targets (users/{uid}/years/{year}/specialistTeacherHours/current).
class SpecialistTeacherHoursRepository {
public:
    SpecialistTeacherHoursRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear);

    // The empty target while the document is missing.
    Stream<SpecialistTeacherHoursTarget> watch() const;
    // Replaces the stored document whole.
    QCoro::Task<> save(SpecialistTeacherHoursTarget target) const;

private:
    cloud::DocumentReference targetDoc() const;

    YearScope scope_;
};

}  // namespace quillory
