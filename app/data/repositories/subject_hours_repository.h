#pragma once

#include "app/data/models/semester_hours_target.h"
#include "app/data/repositories/semester_hours_repository.h"

namespace quillory {

// The homeroom teacher's hour targets (subjectHours/current below the year document).
class SubjectHoursRepository : public SemesterHoursRepository<SubjectHoursTarget> {
public:
    SubjectHoursRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear)
        : SemesterHoursRepository(auth, database, schoolYear, QStringLiteral("subjectHours"),
                                  "SubjectHoursRepository") {}
};

}  // namespace quillory
